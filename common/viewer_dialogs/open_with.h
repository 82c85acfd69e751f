#pragma once
// The open-with window frmOpenFileWith: the user's programs from the list
// file "OpenFilePrograms.lst" in the program folder (pairs of lines: the
// program's file name, then its folder; ";" and empty lines left out),
// with the program that suits the file's type selected when it opens.
//
// The caller sets the host value "OpenWithFile" and DialogResult 0; after
// "&Load file" DialogResult is 1 and "OpenWithCommand" the program to start
// with the file as its one argument; 2 for a "rundll32.exe" entry (its
// name, then its own arguments), 3 for an Outlook entry with
// OpenWithOptions::outlookRule (the program, then "/f" and the file).  No
// code ever runs through a shell (StartOpenWithChoice, common/core).

#include <QByteArray>
#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QHash>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

inline const QString kOpenWithListName = QStringLiteral("OpenFilePrograms.lst");

// Settings of the window by role: the list file (empty: kOpenWithListName
// in the program folder), the window's height (twips) and the row chosen
// last.
namespace openwithrole {
inline const QString ListFile = QStringLiteral("OpenWith.ListFile");
inline const QString Height = QStringLiteral("OpenWith.Height");
inline const QString LastIndex = QStringLiteral("OpenWith.LastIndex");
}  // namespace openwithrole

struct OpenWithProgram {
  QString name;
  QString folder;
};
// Pairs of lines; a last name without its folder line gets an empty folder.
QList<OpenWithProgram> parseOpenWithPrograms(const QByteArray &bytes);
QList<OpenWithProgram> readOpenWithPrograms(const QString &listPath);

// A list file is read whole; one holding a zero byte is no text file, and
// one above this size is no list of programs: both are damaged, said in a
// box and never written over without asking.
inline constexpr qint64 kOpenWithListMaxBytes = 16 * 1024 * 1024;
enum class OpenWithListRead { Read, Missing, Unreadable, Damaged };
// `comments`, when given, takes the list's comment lines.
OpenWithListRead readOpenWithList(const QString &listPath, QList<OpenWithProgram> &programs,
                                  QString *error = nullptr, QStringList *comments = nullptr);
// The comment lines a user wrote into a list, to go back ahead of its
// programs when it is written; the bare ";" the writer puts after each
// program is none of them.
QStringList openWithListComments(const QByteArray &bytes);

// The row to select for the file: the last row whose name is the program
// the file's type asks for (its ending after the last ".", in small
// letters; a name without "." asks for the text tool), or `current` when
// none.
// A program written without ".exe" counts as the same program.
// Whose table of types decides: the suite's finds the office and media
// programs whatever their case; the text database's and the HTML editor's
// compare every name exactly, and only the HTML editor takes "xhtml" for
// its own (the text database leaves it to the text tool).  A program that
// compares names exactly and takes "xhtml" as HTML (the find-text program)
// reads the HTML editor's.
enum class OpenWithTypeTable { Suite, TextDatabase, HtmlEditor };
int preselectProgramForType(const QString &file, const QList<OpenWithProgram> &programs, int current,
                            OpenWithTypeTable table = OpenWithTypeTable::Suite);

// The list file's bytes: per program its name, its folder and a line ";",
// leaving out the entries marked "---"; an empty value is written as a
// blank, which reads back as empty.  A value no list line can hold (one
// beginning ";", a line break) is refused: `problem` says which, and
// nothing comes back.
// A list of the corpus program's edition leaves the ";" line out.
// `comments` go first, as they were read.
QByteArray serializeOpenWithPrograms(const QList<OpenWithProgram> &programs, QString *problem = nullptr,
                                     bool separatorLines = true, const QStringList &comments = {});
// Writes the list back as serializeOpenWithPrograms makes it; whole or not
// at all.
bool writeOpenWithPrograms(const QString &listPath, const QList<OpenWithProgram> &programs,
                           QString *error = nullptr, bool separatorLines = true, const QStringList &comments = {});

// What a program adds to the window.
struct OpenWithOptions {
  // "&Delete item" in the menu, a Delete button and Del in the list: the
  // selected entries are marked "---" and the list is written back without
  // them when the window closes.
  bool deleteItems = false;
  // What is said when no entry is selected, given the number of entries
  // the list holds (when none: the suite's "No items selected!", only for
  // a list with entries).
  std::function<void(int rows)> noneSelected;
  // The question asked before entries are marked, given their count; none
  // when empty.
  std::function<QString(int count)> deleteQuestion;
  // The list file; "" is kOpenWithListName in the program folder.
  QString listPath;
  // The window's width is fixed, its height kept at least this (twips, 0:
  // free); it opens with heightTwips when that is above 0.
  int fixedWidthTwips = 0, minHeightTwips = 0, heightTwips = 0;
  // Told the height (twips) when the window closes; the selected row is
  // then kept for the next opening whichever way it closes.
  std::function<void(int heightTwips)> keepHeight;
  // The user keeps the list in the window: "&Get list", "&Edit list", the
  // "x86" toggle, "&Add program" and their buttons, the keys Ins, Ctrl+D and
  // Ctrl+U in the list, the columns "Program" and "Location" with a mark for
  // a program that is (not) there, the "Program Files (x86)" twin of a
  // folder whose program is missing, and a missing or unreadable list file
  // said in a box.  The menu then begins with "&Close".
  bool keepList = false;
  // Told the list file chosen with "&Get list".
  std::function<void(const QString &listPath)> keepListPath;
  // "&Internal viewer" (and Space in the list).
  bool internalViewer = true;
  // "&Edit list" and the "x86" toggle with their buttons (with keepList).
  bool editListCommand = true, toggleCommand = true;
  // The load command's caption where a program words it its own way
  // (empty: "&Load file").
  QString loadCaption;
  // The buttons' tips by the buttons' object names, where a program words
  // them its own way.
  QHash<QString, QString> buttonTips;
  // The row selected when the window last closed in this session wins over
  // the program the file's type asks for.
  bool lastRowFirst = false;
  // "File to load" shows the whole path and "Directory" the current folder
  // (else the file's name and its folder).
  bool fullPathAndCurrentFolder = false;
  // A program missing below one program-files folder is looked for below
  // the other when the list is read (with keepList).
  bool twinFolders = true;
  // An empty listPath names no file (the cannot-locate box) rather than
  // the list beside the program.
  bool emptyListPathMissing = false;
  // Each program's record ends with a line ";" when the list is written.
  bool separatorLines = true;
  // An entry whose name holds "outlook" (any case) comes back as
  // DialogResult 3: its program, started with "/f" and the file as
  // arguments of their own (the file manager's rule).
  bool outlookRule = false;
  // With keepList: the menus "&File" ("&Load file" F12, the program's own
  // commands, "&Close"), "&Edit" ("&Edit list" F2, "&Get list" Ctrl+G,
  // "&Add program" Ctrl+A, "&Delete item" Shift+Del, "&Toggle \"x86\""
  // Ctrl+X) and "&View" ("&Internal viewer    ( SpaceBar )") rather than
  // one row of commands, the keys the window's own before the program's.
  bool groupedMenus = false;
  // Commands a program adds to the window: a menu entry with its key and a
  // button each, run on the window (they set the host's result values and
  // close it as "&Load file" does, or leave it open).
  struct ExtraCommand {
    QString caption;
    QKeySequence key;
    QString button;
    std::function<void(class frmOpenFileWith &)> run;
  };
  QList<ExtraCommand> extraCommands;
  // The row to select for the file before the suite's rule is asked; -1
  // for none.
  std::function<int(const QString &file, const QList<OpenWithProgram> &programs)> preselect;
  // The table of types the suite's rule reads.
  OpenWithTypeTable typeTable = OpenWithTypeTable::Suite;
  // A file whose type's program is not in the list opens on the first
  // entry, not on the row the window was last left at.
  bool firstRowForOtherTypes = false;
  // "&Edit list": the suite's other editor on the list file (the text
  // tool when empty; the text tool's window hands it to the word
  // processor).
  std::function<void(const QString &listPath)> editList;
  // "&Get list" and "&Add program" ask for their file here (title,
  // pattern, the path proposed; "" when given up) rather than in the
  // system's dialog; the current folder is kept across the question.
  std::function<QString(const QString &title, const QString &pattern, const QString &start)> pickFile;
  // "&Add program" alone asks here when set (before `pickFile`): a program
  // whose own picker chooses programs but not the list file.
  std::function<QString(const QString &title, const QString &pattern, const QString &start)> pickProgram;
};

// The editions of the window the programs carry: the whole window; the
// one without the program-files twin whose unset list file is a missing
// one (the text tool, the text database, the HTML editor); the one only
// without the twin (the two finders).
enum class OpenWithEdition { Standard, NoTwinUnsetMissing, NoTwin };
// The options of an edition from the host's settings of openwithrole.
OpenWithOptions standardOpenWithOptions(OpenWithEdition edition = OpenWithEdition::Standard);
// The window for "OpenWithFile" (DialogResult 0 first), as a host shows it.
// `adjust` changes what a program's window does differently.
void ShowOpenWithWindow(QWidget *parent, OpenWithEdition edition = OpenWithEdition::Standard,
                        const std::function<void(OpenWithOptions &)> &adjust = {});

// A program's file from its folder (native or Windows form) and name.
QString programFileOf(const QString &folder, const QString &name);

// The program to start: its folder + name, else the program folder + name,
// else the name found on the search path; "" when none exists.
QString resolveOpenWithProgram(const OpenWithProgram &program);

class frmOpenFileWith : public QDialog, public ModalDriver<frmOpenFileWith> {
 public:
  explicit frmOpenFileWith(QWidget *parent = nullptr, OpenWithOptions options = {});
  static void showModal(QWidget *parent = nullptr);
  static void showModal(const OpenWithOptions &options, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *lblFiletoLoad, *lblDirectory;
  QAction *mnuLoadFile, *mnuInternalViewer, *mnuExit;
  QAction *mnuDeleteItem = nullptr;  // with OpenWithOptions::deleteItems
  QPushButton *cmdDelete = nullptr;
  // With OpenWithOptions::keepList.
  QAction *mnuGetList = nullptr, *mnuEditList = nullptr, *mnuToggle = nullptr, *mnuAddProgram = nullptr;
  QPushButton *cmdGetList = nullptr, *cmdEditList = nullptr, *cmdToggle = nullptr, *cmdAddProgram = nullptr;
  QPushButton *cmdLoadFile = nullptr, *cmdInternalViewer = nullptr, *cmdExit = nullptr;

  void LoadFile();
  void InternalViewer();
  void DeleteItems();
  void ReadOpenFilesWithList();
  void GetList();
  void EditList();
  void Toggle();
  void AddProgram();
  void MoveItem(int step);
  QString listPath() const { return listPath_; }
  bool altered() const { return altered_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void showProgram(QTreeWidgetItem *item, const OpenWithProgram &program, bool markFound);
  void markWhetherFound(QTreeWidgetItem *item, const OpenWithProgram &program);
  QList<OpenWithProgram> programs_;
  QStringList listComments_;
  OpenWithOptions options_;
  QString listPath_;
  bool viewerOpen_ = false;
  bool altered_ = false;
  // The list file on disk could not be read as a list.
  bool damaged_ = false;
};

}  // namespace vh
