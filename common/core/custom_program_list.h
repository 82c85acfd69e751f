#pragma once
// The user's custom program list: 64 rows of a display name, a program
// path and a start-up folder, kept in a list file of exactly 192 lines
// (the 64 names, then the 64 paths, then the 64 folders), Windows-1252
// text with CR LF.  The file's path is the setting of role
// "CustomPrograms.ListFile".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace vh {

inline constexpr int kCustomProgramRows = 64;
inline constexpr int kCustomProgramLines = 3 * kCustomProgramRows;

namespace customlistrole {
inline const QString File = QStringLiteral("CustomPrograms.ListFile");
// The panel's place: "CustomPrograms.Left", ".Top", ".Width", ".Height".
inline const QString PanelPlace = QStringLiteral("CustomPrograms");
inline const QString Grid1Row = QStringLiteral("CustomPrograms.Grid1Row");
inline const QString Grid2Row = QStringLiteral("CustomPrograms.Grid2Row");
// The grids' font: a name, a size in points and a bold flag (non-zero);
// an empty name or a size of 0 leaves the grids' own.
inline const QString GridFontName = QStringLiteral("CustomPrograms.GridFontName");
inline const QString GridFontSize = QStringLiteral("CustomPrograms.GridFontSize");
inline const QString GridFontBold = QStringLiteral("CustomPrograms.GridFontBold");
}  // namespace customlistrole

class Host;

// A program's settings lines of the list and its panel (0: none);
// bindCustomProgramLines binds the roles of customlistrole to them.
struct CustomProgramLines {
  int file = 0, left = 0, top = 0, width = 0, height = 0, grid1Row = 0, grid2Row = 0;
  int gridFontName = 0, gridFontSize = 0, gridFontBold = 0;
};
void bindCustomProgramLines(Host &host, const CustomProgramLines &lines);

struct CustomProgramEntry {
  QString name, path, folder;
  bool named() const { return !name.trimmed().isEmpty(); }
};

class CustomProgramList {
 public:
  std::array<CustomProgramEntry, kCustomProgramRows> rows;
  // The lines read held text after line 192, which the list does not take
  // and a list written over them would lose.
  bool moreLinesInFile = false;

  // Lines 1-64 names, 65-128 paths, 129-192 folders; a short file leaves
  // the rest empty, lines after 192 are ignored.  A path holding ".exe"
  // that names no file takes the other Program Files folder
  // ("C:\Program Files\" <-> "C:\Program Files (x86)\").
  static CustomProgramList fromLines(const QStringList &lines);
  // The 192 lines; a row whose name is blank is written with an empty
  // path and folder.
  QStringList toLines() const;

  // An empty row at `row`, the rows from there on one place down.  Row 63
  // would be pushed out: refused (false) when it holds a name; an unnamed
  // last row is dropped.
  bool insertRow(int row);
  // Rows after `row` one place up; row 63 empty.
  void deleteRow(int row);
  // Swaps the row with the one above (delta -1) or below (+1); false at an
  // end.
  bool moveRow(int row, int delta);
  // "Add-Remove_x86": every path holding "Program Files" loses its first
  // " (x86)" or gains one after its first "Files", each in its own
  // direction; the row's start-up folder becomes the new path's folder.
  // The number of rows switched.
  int switchX86();

  // The rows the panel shows: up to the last named row (0 for none).
  int shownRowCount() const;
  bool operator==(const CustomProgramList &other) const;
};

// How the panel splits the shown rows over its two grids: grid 1 takes the
// extra row when the count is odd; grid 2's row r (1-based) is entry
// grid1Rows + r - 1.
struct CustomGridSplit {
  int grid1Rows = 0, grid2Rows = 0;
};
CustomGridSplit splitCustomRows(int shownRows);

// A program path moved between the two program-files folders: one holding
// "Program Files" loses its first " (x86)" or gains one after its first
// "Files"; any other path stays as it is.
QString switchedX86Path(const QString &path);

// The list file, and where it lies: a stored path that names no file is
// tried in its other drive-folder form.  `located` gets the path that was
// read (the stored one when none exists).
// A file holding binary data (a NUL byte) is Damaged: nothing of it is
// taken.
enum class CustomListRead { Read, Missing, Unreadable, Damaged };
// A larger file is no list of programs (192 lines of names and paths): it is
// Unreadable, and never written over.
inline constexpr qint64 kCustomListMaxBytes = 16 * 1024 * 1024;
// The lines of a list file as a list: Damaged (and `list` untouched) when
// one holds a NUL.
CustomListRead customListFromLines(const QStringList &lines, CustomProgramList &list);
CustomListRead readCustomProgramList(const QString &storedPath, CustomProgramList &list, QString *located = nullptr);
// Whole or not at all; false with the system's reason.
bool writeCustomProgramList(const QString &path, const CustomProgramList &list, QString *error = nullptr);

// Starts a custom program in its start-up folder (the current folder when
// the folder is empty or missing; this program's own folder never
// changes); the path as it stands first, then without its outer blanks; a
// bare name is a program on PATH, never one in the current folder; a
// missing program goes to `cannotLocate` (the suite's
// cannot-locate box when empty), a refused start is told with the
// system's reason.  True when it started.
bool StartCustomProgram(const QString &program, const QString &folder,
                        const std::function<void(const QString &)> &cannotLocate = {});

// The custom list through the settings role: reads the file of
// "CustomPrograms.ListFile" (a found other form replaces the setting); a
// stored file that is missing is told through `cannotLocate` (the suite's
// cannot-locate box when empty), a damaged one by its message; either
// leaves `list` as it was.  True when read; `outcome` gets how it went.
bool ReadCustomProgramList(CustomProgramList &list,
                           const std::function<void(const QString &)> &cannotLocate = {},
                           CustomListRead *outcome = nullptr);

}  // namespace vh
