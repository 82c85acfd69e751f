#pragma once
// What the lexical tools share beyond the matcher: list-file items, input
// lists, the stop-word list, the punctuation conversion of a text buffer,
// blank-collapsing helpers and the sort of a result list by one column.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vh::corpus {

// ---- list files

// True when the line begins with the comment indicator, in any letter case.
bool isCommentLine(const QString &line, const QString &commentIndicator);

enum class ListLineRule {
  SkipEmpty,  // empty lines are skipped, others taken as they stand
  SkipBlank,  // lines that are blank after trimming are skipped too
};

// The items of a list file's lines: comment lines and empty (or blank)
// lines left out; with maxLength above 0 an item is cut to that length.
QStringList listItems(const QStringList &lines, const QString &commentIndicator, ListLineRule rule,
                      int maxLength = 0);

// A list's bytes for a window to load, or why it cannot be loaded (and
// whether because it is not there): a file holding NUL bytes, a pipe or a
// "Unicode" list cut inside a character is no list of lines.
std::optional<QByteArray> readListBytesToLoad(const QString &path, QString *why, bool *missing = nullptr);

// Reads an input list.  The result replaces the list the caller holds; on
// a missing or unreadable file ok is false and the caller keeps its list.
struct InputListRead {
  bool ok = false;
  QStringList items;
  QString why;  // when not ok
};
InputListRead readInputList(const QString &path, const QString &commentIndicator, ListLineRule rule,
                            int maxLength = 0);

// Input forms from clipboard text: cut at CR LF, lone CR and LF dropped,
// each piece trimmed (and cut to maxLength when above 0).  Empty pieces give
// no item: a form that matches nothing would only slow every search.  With
// keepEmpty (the word list's input forms) an empty line inside the text
// stays an empty item; only a last empty piece is dropped.
QStringList itemsFromClipboardText(const QString &text, int maxLength = 0, bool keepEmpty = false);

// ---- stop words

class StopWordList {
 public:
  static constexpr int kWordLimit = 64;

  // Lines that are comments or blank are skipped; every other line is a
  // word (at most 64 bytes).  Replaces the loaded list; false when the file
  // is missing or unreadable (the list is then empty, so every word passes).
  bool load(const QString &path, const QString &commentIndicator);
  void setWords(const QStringList &words);
  void clear() { setWords({}); }

  bool caseSensitive = false;

  // False when the word (its bytes, up to a first zero byte) is a stop
  // word.  Without case, bytes compare with bit 0x20 set in both, which
  // folds ASCII and Latin-1 letters.
  bool passes(QByteArrayView word) const;

  const QStringList &words() const { return words_; }
  // Each word with every character lowered so its lowest character is "0".
  const QStringList &shiftedWords() const { return shifted_; }
  int count() const { return int(words_.size()); }

 private:
  QStringList words_;
  QStringList shifted_;
  QSet<QByteArray> exact_;
  QSet<QByteArray> folded_;
};

// The masked form of a stop word: every character lowered by the shift.
// A word whose lowest character lies above "0" sets the shift so that this
// character becomes "0"; otherwise the shift of the word before stays in
// force (0 for the first).  Characters of code 254 and above never count as
// the lowest.
QString shiftedStopWord(const QString &word, int &shift);
// The same for a word that stands alone.
QString shiftedStopWord(const QString &word);

// ---- punctuation conversion before concordance and cluster building

struct PunctuationTables {
  std::array<bool, 257> toSpaces{};
  std::array<bool, 257> toUnderscores{};
  // Marks only; a character removed from the settings stays marked until
  // the tables are made anew.
  void build(const QString &punctuationToSpaces, const QString &punctuationToUnderscores);
  // What byte b becomes: a blank before "_", itself when neither table
  // marks it.  The apostrophe never becomes a blank, but may become "_".
  char converted(unsigned char b) const {
    if (toSpaces[b] && b != '\'') return ' ';
    return toUnderscores[b] ? '_' : static_cast<char>(b);
  }
  void convert(QByteArray &buffer) const;
};

// ---- blank helpers

// The word buffer's bytes but its last (the byte after the word), each run
// of blanks as one blank, trimmed.
QString wordBufferToString(QByteArrayView wordBuffer);
QString collapseSpaces(const QString &text);

// ---- sorting result lists

struct SortTable {
  QList<QStringList> rows;  // the cells of each row
  int column = 0;
  bool numeric = false;
  bool descending = false;
};

// Sorts rows first..last in place by the key column (equal keys keep no
// particular order).  Numbers are read as the number at the start of the
// text with "." as decimal point; text compares in the order of the list
// views' own sort (vh::listCollator: the user's language, letter case left
// aside).
void sortTableRows(SortTable &table, int first, int last);

// The number a numeric sort reads from the start of a cell, 0 when none.
double leadingNumber(const QString &text);
// Only digits, "-" and "." after trimming (an empty text counts).
bool isNumberText(const QString &cell);
// Tells the user when the system's decimal symbol is not a period.
int checkDecimalSymbol();

// ---- file names

// The name to save an output under, asked for with the standard save
// dialog ("Specify name for file to save", every file shown), never the
// program's own file window: a list window working on files chosen there
// has that window still open beneath it, waiting on its own request.  The
// chosen path; empty when the user cancelled.
QString askSaveFileName(const QString &proposedName);

}  // namespace vh::corpus
