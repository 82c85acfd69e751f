#pragma once
// The word list as a table of texts, apart from its window: the columns by
// kind, the divider of the relative frequency, sorting, the row commands'
// arithmetic, the "Location" cells, and the outputs (list file, HTML,
// clipboard text, dBASE table, spreadsheet) and the reading of a saved list.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/documents/dbase_table.h"
#include "corpus/word_lists/word_list_build.h"

namespace vh::corpus {

// Column kinds, by which the outputs and the sort find a column.
namespace wl_kind {
inline constexpr int Frequency = 1, Relative = 2, Percentage = 3, File = 4, Label = 5, Location = 6, Reverse = 7,
                     WordTotal = 8;
}

struct WordDivider {
  int value = 1000;
  QString label = QStringLiteral("n/1000");
};
// The divider of index 0 to 7 ("n/1000" ... "n/100000"); nullopt otherwise.
std::optional<WordDivider> wordDividerOfIndex(qint64 index);

// A column's title: "Frequency", the divider label, "Percentage", "File",
// "Label", "Location", "Reverse", "Word_Total".
QString wordListKindTitle(int kind, const QString &dividerLabel);
// "Word" and one title per field that is on, "Word_Total" last.
QStringList wordListTitles(const WordListOptions &options, const QString &dividerLabel);
// The cells of a built row under those titles.
QStringList wordListCells(const WordListRow &row, const WordListOptions &options);
// The column (0 is "Word") whose title is the kind's; the relative
// frequency is any title beginning "n/".  -1 when the grid has none.
int findColumnOfKind(const QStringList &titles, int kind);

struct WordListTable {
  QStringList titles;
  QList<QStringList> rows;
  QList<bool> checked;  // one per row
  QString cell(int row, int column) const;
};

// Sorts by the column: numbers as numbers when the first row's key reads
// as one (a figure with a thousands comma sorts as text), text without
// regard to case.  Every row ends unchecked but the first.
void sortWordListTable(WordListTable &table, int column, bool descending);

// The relative frequencies anew for another divider: frequency / (word
// total / divider), four decimals; the column takes the divider's label.
// False, and nothing changed, when the grid lacks the relative, frequency
// or word-total column.  A word total of 0 or no number gives an empty
// cell.
bool recomputeRelativeFrequency(WordListTable &table, const WordDivider &divider);

// The row after `selectedRow` (-1: from the first) whose word holds the
// text, ignoring case; -1 when none does.
int findWordInRows(const WordListTable &table, const QString &text, int selectedRow);

// The occurrences of a "Location" cell ("n:position, n:position"): text
// index and position, in order.  Pieces without ":" or with no index are
// skipped.
struct TokenLocation {
  int text = 0;
  qint64 position = 0;
};
QList<TokenLocation> parseLocationCell(const QString &cell);

// What an output writes.
struct WordListOutputChoice {
  bool fields[9] = {};  // by kind 1 to 8
  bool onlySelectedRows = false;
  bool html = false;
  int border = 0;
  bool keywordBlue = false;
};
// The columns written after "Word", by kind in the output order, that the
// grid has.
QList<int> outputColumns(const QStringList &titles, const WordListOutputChoice &choice);

struct WordListSummary {
  qint64 typeCount = 0;
  qint64 tokenTotal = 0;
  bool useInputWordList = false;
  QStringList inputForms;
};

// The list text: header lines (a file only), one line per written row, the
// summary.  The header names the columns written.
// `everyHundredRows` hears of the 100th, 200th ... row of the table as the
// text reaches it.
QString wordListText(const WordListTable &table, const WordListOutputChoice &choice, const WordListSummary &summary,
                     const QString &commentIndicator, bool forFile, int *writtenRows = nullptr,
                     const std::function<void(int row)> &everyHundredRows = {});
// The titles of the fields a plain list's line carries after the word
// ("Frequency", "Percentage", "File", "Label", "Location", "Reverse" as
// they are on), "Word" first: it has no relative frequency and no word
// total.
QStringList plainListTitles(const WordListOptions &options);
// The plain list's lines as a list text; a file's header names the titles
// of the lines' fields, so that a reload puts each under its own.
QString plainListText(const QStringList &lines, const QList<bool> &selected, const QStringList &titles,
                      const WordListOutputChoice &choice, const WordListSummary &summary,
                      const QString &commentIndicator, bool forFile);
// How many of the lines an output writes (every one, or with
// `onlySelected` those selected) begin, trimmed, with the comment
// indicator: a list read back takes them for comments and leaves them out.
int linesReadAsComments(const QStringList &lines, const QList<bool> &selected, bool onlySelected,
                        const QString &commentIndicator);
// The HTML table fragment, words and cells escaped.
QString wordListHtml(const WordListTable &table, const WordListOutputChoice &choice, const WordListSummary &summary);


// A saved list read back: the header line's titles (from "Word" on), the
// rows of the lines that are neither empty nor comments, cut at TABs.  At
// most kWordListRowLimit rows; `truncated` tells when more were there.
struct LoadedWordList {
  QStringList titles;
  QList<QStringList> rows;
  bool truncated = false;
};
LoadedWordList readWordListText(const QString &text, const QString &commentIndicator);
// Why a file's bytes are no list this window saved, "" when they may be:
// its first line is not the header (the comment indicator, then the
// column names from "Word" on), or its last line is a row without a line
// end (a copy cut short).
QString wordListFileProblem(const QByteArray &bytes, const QString &commentIndicator);

// The dBASE fields and records of an export (WORD always).
struct WordListDbf {
  QStringList names;
  QList<int> widths;
  QList<QStringList> records;
};
WordListDbf wordListDbf(const WordListTable &table, const WordListOutputChoice &choice);
// Why the export refuses a value its field cannot hold: the word of the
// record, the field and what is wrong, and that nothing was written.
QString wordListDbfMisfitText(const WordListDbf &dbf, const dbase::CharacterMisfit &misfit);

}  // namespace vh::corpus
