#pragma once
// Topical lists: a user's own index of files and folders under section
// headings, kept in a list file of the user's choosing ("TopicalList.lst"
// beside the program's settings until one is chosen), two lines an entry
// (the name, then the folder; a heading has an empty folder line), lines
// that begin with ";" left out.  Beside the list lies its note,
// "<list file name without its ending>_(notes).rtf".

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vh {

// 18 times "." and three blanks: the text of a separator entry.
QString topicalSeparatorText();
// The file manager's separator: "-" and 16 times "+-".
QString topicalShelverSeparatorText();

struct TopicalEntry {
  QString name;
  QString folder;  // with a trailing "/" when not empty
  // The row's check box (the recent-files modes only).
  bool checked = false;
  // The comment lines (";" first) the list file holds before this entry's
  // folder line, written back before its name so that none is lost.
  QStringList comments{};
  // A folder line in Windows form (X:\texts\) as the file holds it; the
  // entry's folder is its native form.  Written back as it stood while the
  // folder is still the one it names.
  QString folderLine{};
  QString path() const { return folder + name; }
  bool isHeading() const { return !name.isEmpty() && folder.isEmpty(); }
  bool isSeparator() const { return name == topicalSeparatorText() || name == topicalShelverSeparatorText(); }
};

enum class TopicalKind { Blank, Heading, File, MissingFile, Folder, Separator };

// The picture number of a file entry by its path: 12 when no file is
// there, else by the ending from its last "." (any case): 5 rich text, 6
// Word, 11 PDF, 7 presentations, 8 spreadsheets, 9 web pages, 10 plain
// text, 4 lists and logs, 13 dictionaries, 14 sounds, 15 pictures, 16
// videos, 17 corpus datasets, 18 to 22 the suite's own lists, 23 dBASE
// tables, 24 publisher files, 25 databases, 26 programs, 27 links, 1 any
// other or none.  (2 is a heading, 3 a folder or a new empty entry.)
int topicalIconNumber(const QString &path);
TopicalKind topicalKind(const TopicalEntry &entry);

// The list file of a program that has chosen none: "TopicalList.lst" in
// the program's folder, beside its settings, so that nothing added to the
// list is lost for want of a name.
QString topicalDefaultListPath();

// Why an entry cannot be kept in the list file (a name or folder line the
// reader would take for a comment, a line break), "" when it can.
QString topicalEntryProblem(const TopicalEntry &entry);

// A folder as the list shows and writes it: "/" appended unless empty or
// already there.
QString topicalFolderForm(const QString &folder);

// The entries of a list file's bytes: comments skipped wherever they stand
// (also between a name and its folder); a last name without its folder
// line is an entry without a folder; trailing entries whose names are
// blank are dropped.  The comments are kept with the entry they stand
// before; those after the last entry go to `trailingComments`.
QList<TopicalEntry> parseTopicalList(const QByteArray &bytes, QStringList *trailingComments = nullptr);
// False when the file is missing or unreadable (the list is then empty).
bool readTopicalListFile(const QString &path, QList<TopicalEntry> &entries);
// Each entry's name and folder lines, CR LF ended; written whole or not at
// all, so a failed write keeps the old list.  An entry the reader would not
// give back as it stands (topicalEntryProblem) is refused and nothing is
// written.  Each entry's comments stand before its name, the trailing
// comments at the end.
bool writeTopicalListFile(const QString &path, const QList<TopicalEntry> &entries, QString *error = nullptr,
                          const QStringList &trailingComments = {});

// The note beside a list: the list's own file name up to its last "."
// (the whole name without one) + "_(notes).rtf", in the list's folder; ""
// for an empty list path.
QString topicalNotePath(const QString &listPath);

// True when no entry's folder + name is the path (exact, with case).
bool topicalListHolds(const QList<TopicalEntry> &entries, const QString &path);

struct TopicalAddResult {
  QStringList alreadyListed;  // paths refused as already in the list
  QStringList unlistable;     // paths the list file could not hold (topicalEntryProblem)
  int added = 0;
  int selected = 0;  // the row to select (0-based)
};
// Appends each path not yet listed that the list file can hold (name after
// the last "/", folder up to and with it); the last one added moves up to stand right below the
// remembered row and is selected.  Without an addition the row after the
// remembered one is selected.
TopicalAddResult addTopicalPaths(QList<TopicalEntry> &entries, const QStringList &paths, int rememberedRow);

// A folder as an entry of its own: the name after its last "/", the whole
// path (with "/") its folder, so that opening it goes into the folder.
TopicalEntry topicalFolderEntry(const QString &folder);
// The folder entry appended and moved as addTopicalPaths moves the last
// path it adds; refused when an entry already names the same folder.
TopicalAddResult addTopicalFolder(QList<TopicalEntry> &entries, const QString &folder, int rememberedRow);

// "Item to clipboard" and "List to clipboard": folder + name, or name and
// folder on two lines; separators give nothing.
QString topicalClipText(const QList<TopicalEntry> &entries, bool pathFirst);

// Why bytes read from a list file are no topical list ("" when they can be
// one): a list is text, so a NUL byte marks a file of another kind or a
// damaged one, which the window neither shows nor writes over unasked.
QString topicalListDamage(const QByteArray &bytes);
// Why a file of this size is no topical list ("" when it can be one):
// larger than any list file (kLargestListFileBytes).
QString topicalListSizeProblem(qint64 size);

// The command bar's width in twips by this window's width step (0 to 6,
// 2000 to 3200 twips; a step outside that range counts as 0), and the step
// after it (6 is followed by 0).
int topicalBarWidthTwips(int step);
int topicalNextBarStep(int step);
// The bar's width by the main window's command-bar step: 0 the bar's own
// column, 1 to 7 2000 to 2900 twips.
int topicalMainBarWidthTwips(int step, int columnTwips);

// What "&View file before loading" does with a file, by its ending.
enum class TopicalViewer { TextWindow, Video, Image, WebPage, Sound, Word, PowerPoint, Publisher, Excel, Database,
                           Pdf, Program };
TopicalViewer topicalViewerFor(const QString &path);

// The separator line the note takes on Ctrl+Enter: 32 times "+-" and a
// line feed.
QString topicalNoteSeparatorLine();

}  // namespace vh
