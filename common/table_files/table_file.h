#pragma once
// The text-database table file (.tbx), read and written the same way by
// every program that keeps tables in it: the text database program, the
// text tool, the word processor's table grid and the corpus search's
// returns.
//
// A table file is line-based text: three comment lines, four header lines
// ("!" + back colour, font name, font size, row height x 15.5), three
// comment lines, two "!" lines per column (name, width x 8), three comment
// lines, then per row "@row_<n>", "?" + tick + style letters, two "§"
// colour lines and per cell "@col_<m>" with the cell's text lines, and a
// three-line trailer that names the file.  Lines end in CR LF.
//
// The file is written in Windows-1252, or in UTF-8 (no byte-order mark)
// when a text holds a character that code page cannot; it is read as UTF-8
// when it is valid UTF-8, else as Windows-1252.  Cell texts come back with
// CR LF line breaks.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace vh {

inline constexpr int kTableFileMaxColumns = 24;
// The colour value of a colour line that leaves the row's colour as it is.
inline constexpr qint32 kTableFileKeepColour = -999;
// A row whose column-1 text is exactly this is left out of the file.
inline const QString kTableFileDeletedRow = QStringLiteral("---");

// The header: grid back colour, font name and size, row height.
struct TableFileHeader {
  qint32 backColour = 16777215;  // white
  QString fontName;
  qint16 fontSize = 0;
  qint16 rowHeight = 24;  // the grid's row height unit; written x 15.5
  friend bool operator==(const TableFileHeader &, const TableFileHeader &) = default;
};

// The width a column takes when the file gives none that the grid can use.
inline constexpr int kTableFileDefaultColumnWidth = 100;

struct TableFileColumn {
  QString name;
  int width = kTableFileDefaultColumnWidth;  // the grid's width unit; written x 8
  friend bool operator==(const TableFileColumn &, const TableFileColumn &) = default;
};

struct TableFileRow {
  // -1: the check box is in neither state (no flags line); 0 clear, 1 ticked.
  int check = -1;
  bool italic = false, bold = false, strikeout = false;
  std::optional<qint32> backColour, foreColour;
  // A second colour line centres the row's cells vertically.
  bool centred = false;
  // The cells the file gives, by column; a row may hold fewer cells than
  // the table has columns, and then its check box stays hidden when it has
  // none at all.
  QList<QString> cells;
  friend bool operator==(const TableFileRow &, const TableFileRow &) = default;
};

struct TableFile {
  TableFileHeader header;
  QList<TableFileColumn> columns;
  std::vector<TableFileRow> rows;
  friend bool operator==(const TableFile &, const TableFile &) = default;
};

// How a table file stands on disk beyond what the format fixes: its
// encoding and its line ends.  A table is saved in the form it was read
// in, so a file kept in UTF-8, in UTF-16 or with LF line ends does not
// come back in another one.
struct TableFileForm {
  enum class Encoding {
    Ansi,      // Windows-1252, or UTF-8 when a text needs it (the writer's own choice)
    Utf8,      // UTF-8 without a byte-order mark
    Utf8Mark,  // UTF-8 after its byte-order mark
    Utf16LE,   // the wide forms, each after its byte-order mark
    Utf16BE,
    Utf32LE,
    Utf32BE,
  };
  Encoding encoding = Encoding::Ansi;
  // "\r\n", "\n" or "\r": the one kind of line end the file uses.
  QByteArray lineEnd = QByteArrayLiteral("\r\n");
  // Line ends of more than one kind: no one form gives the file back.
  bool mixedLineEnds = false;
  friend bool operator==(const TableFileForm &, const TableFileForm &) = default;
};

// --- Reading ---

struct TableFileReadResult {
  TableFile table;
  // A 25th column record: the table holds no columns and no rows.
  bool tooManyColumns = false;
  // Every writer of the format begins each of the four header lines with
  // "!"; a file whose header lines do not (another kind of text, or none
  // at all) is no table, whatever the reader made of it.
  bool looksLikeTable = false;
  // Text that is no part of the table as the format reads it (the text of
  // a cell beyond the last column, a stray line): writing the table back
  // would lose it.
  bool passedOverText = false;
  TableFileForm form;
};
// `keepsForm`: the caller saves the table back in `form` (through
// tableFileBytesInForm), so a file in UTF-16 or UTF-32 is read by its
// characters; for any other caller such a file is no table, which its
// save would write back in another encoding.
TableFileReadResult readTableFile(const QByteArray &bytes, bool keepsForm = false);

// "Numbers of columns in this table exceeds the maximum of  24"
QString tableFileColumnLimitText();

// The refusal to save a table over a file that holds text the reader passed
// over (`TableFileReadResult::passedOverText`).
QString tableFileNotHeldWholeText(const QString &path);
// The file a table was read from when the reader passed over some of its
// text, "" when it held the whole file; then whether a save to `path`
// would write over such a file and lose that text.
QString notHeldWholePath(bool passedOverText, const QString &path);
bool savesOverNotHeldWhole(const QString &notHeldWhole, const QString &path);

// --- Writing ---

// A cell that the writer had to change: a line of its text began with a
// character that marks a record (";", "@", "?", "§", or "!" on its first
// line), and a blank now stands before that line.  Row and column are
// 1-based, the row numbered as in the table.
struct TableFileChangedCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const TableFileChangedCell &, const TableFileChangedCell &) = default;
};

struct TableFileWriteResult {
  QByteArray bytes;
  bool utf8 = false;  // a text held a character Windows-1252 cannot
  QList<TableFileChangedCell> changedCells;
};
// The file for the table; `path` is named in its trailer.  Rows whose first
// cell is the deletion mark ("---" in the text database program, three em
// dashes in the word processor's text database window) are left out; their
// numbers leave gaps in the row markers.
TableFileWriteResult writeTableFile(const TableFile &table, const QString &path,
                                    const QString &deletedRowMark = kTableFileDeletedRow);
// The same for a table kept elsewhere (a grid, a list of finds): `row`
// gives row `index` (0-based) of `rowCount`, one at a time; what it
// returns must stay valid until the next call.
using TableFileRowSource = std::function<const TableFileRow &(int index)>;
TableFileWriteResult writeTableFile(const TableFileHeader &header, const QList<TableFileColumn> &columns,
                                    int rowCount, const TableFileRowSource &row, const QString &path,
                                    const QString &deletedRowMark = kTableFileDeletedRow);

// The bytes the writer gave (`written`) in `form`: the same table in the
// encoding and with the line ends of the file it was read from.
QByteArray tableFileBytesInForm(const TableFileWriteResult &written, const TableFileForm &form);

// A cell text as the file keeps it: every line break CR LF, and a blank
// before each line that would otherwise be taken for a record.  `changed`
// tells whether a blank was put in.
QString tableFileCellText(const QString &text, bool *changed = nullptr);

// The message that names the cells the writer changed (at most 20 of them
// by row and column, then how many more).
QString tableFileChangedCellsText(const QList<TableFileChangedCell> &cells);

}  // namespace vh

namespace vh {

// --- The search returns' tables ---
//
// The corpus search keeps its returns in the same format with a few
// differences of its own: the header's font size may carry decimals, every
// row has a tick line ("?1" or "?0") and two unset colour lines ("§-1"),
// the cell markers are numbered through the whole file, a blank line
// closes each row, there is no trailer, and cell texts stand as they are
// (a reader takes every line after a cell marker as the cell's text, only
// a line that begins "@row" or "@col" ends it).

struct ReturnsTable {
  qint32 backColour = 16777215;
  QString fontName;
  double fontSize = 9;
  int rowHeight = 18;
  QList<TableFileColumn> columns;
  QList<QStringList> rows;
  QList<bool> ticks;  // one per row
};

// The file's bytes; `commentIndicator` begins the comment lines.
QByteArray writeReturnsTableFile(const ReturnsTable &table, const QString &commentIndicator);

struct ReturnsTableReadResult {
  ReturnsTable table;
  bool rowSeen = false;    // at least one "@row" marker
  bool truncated = false;  // rows beyond maxRows were passed over
  // The file breaks off: its last row has fewer cell markers than the file
  // names columns, or its end is neither the blank line that closes a row
  // nor the closing comment lines of the text database program.
  bool cutShort = false;
};
// Lines beginning with `commentIndicator` and blank lines are skipped
// outside cell texts; the tick and colour lines are read only in their
// places after "@row"; each cell ends with CR LF.  A row keeps as many
// cells as the file names columns.  The closing comment lines that the text
// database program writes when it saves such a table are no cell text.
ReturnsTableReadResult readReturnsTableFile(const QByteArray &bytes, const QString &commentIndicator, int maxRows);

}  // namespace vh

namespace vh {

// --- The text tool's tables ---
//
// The text tool keeps its tables in a smaller layout of the same file:
// five header values ("!" + back colour, font name, font size, cell height,
// cell width), one "!" line per column title, at most 16 columns, and rows
// of "@row_<n>" followed by "@col_<m>" and the cell's text lines, with no
// tick, style or colour lines.  Its own reader keeps the lines of a cell
// that begin with ";" or "!" (only the closing comment lines end the last
// cell), and its writer puts a blank before a cell line that begins with
// ";" or "@", the two a reader would take for a record.

inline constexpr int kTextToolTableMaxColumns = 16;

struct TextToolTableHeader {
  qint32 backColour = 16777215;
  QString fontName;
  int fontSize = 0;
  // Kept only to be written back.
  int cellHeight = 0;
  int cellWidth = 0;
  friend bool operator==(const TextToolTableHeader &, const TextToolTableHeader &) = default;
};

struct TextToolTable {
  TextToolTableHeader header;
  QStringList titles;
  // Each row holds one text per title.
  std::vector<QStringList> rows;
  friend bool operator==(const TextToolTable &, const TextToolTable &) = default;
};

struct TextToolTableReadResult {
  TextToolTable table;
  // A 17th title: nothing of the file is taken (the caller keeps what it
  // had, path included).
  bool tooManyColumns = false;
  // Five header lines that each begin with "!" and at least one title.
  bool looksLikeTable = false;
  // Text outside any cell, or in a cell beyond the last column: writing
  // the table back would lose it.
  bool passedOverText = false;
  // Text in two encodings (UTF-8 among Windows-1252, or a UTF-8 mark
  // before text that is none) or line ends of more than one kind: the
  // writer's one form would give the file back changed.
  bool mixedForm = false;
};
TextToolTableReadResult readTextToolTableFile(const QByteArray &bytes);

// "Numbers of columns in this table exceeds the maximum of  16"
QString textToolTableColumnLimitText();

// The file for the table, `path` named in its trailer.  Rows whose every
// cell reads `deletedCell` are left out.  changedCells names the cells
// that got a blank before a line.
TableFileWriteResult writeTextToolTableFile(const TextToolTable &table, const QString &path,
                                            const QString &deletedCell = QStringLiteral("- - -"));

// The next cell after (row, column) (0-based; in the start row from the
// column after, in later rows from the first) whose text holds `text`,
// any case; false when none up to the last row.
bool findInTextToolTable(const TextToolTable &table, int row, int column, const QString &text, int *foundRow,
                         int *foundColumn, int *position);

// A cell text as this layout keeps it: line breaks CR LF, a blank before
// each line that begins with ";" or "@".
QString textToolTableCellText(const QString &text, bool *changed = nullptr);

}  // namespace vh
