#pragma once
// frmHoldWordList: words and phrases kept beside the texts in a list file,
// from which entries are inserted into the active text (modeless) or picked
// for a caller (modal).  The list, its file, its font and its place live
// in a HeldWordListState that the program keeps for its run, so the file
// is read once and the list outlives the window.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QFont>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {

class PositionalSettings;
class TextControl;

struct HeldWordListState {
  QStringList entries;
  QString path;       // the list file; empty: not yet saved
  QString fontName;   // empty: the window's own font
  double fontSize = 0;
  bool fileRead = false;
  bool autoSave = false;
  int lastIndex = 0;  // the entry used last
  // Twips, 0 when never saved.
  int left = 0, top = 0, width = 0, height = 0;
  // Lines waiting for the list, each ended by a CR.
  QString waitingLines;
  // The comment lines (";") of the list file read last and that file: a
  // save over it writes them back ahead of the entries.
  QStringList commentLines;
  QString commentsOf;
};

// The settings lines a program keeps the list's file, font, autosave and
// place in; 0 for what it does not keep.
struct HeldWordListLines {
  int path = 0, fontName = 0, fontSize = 0, autoSave = 0, left = 0, top = 0, width = 0, height = 0;
};
// The list's file, font, autosave and place as the settings hold them;
// once the list has been read in the run, the state is the one in effect.
void readHeldWordListSettings(HeldWordListState &state, const PositionalSettings &settings,
                              const HeldWordListLines &lines);
void keepHeldWordListSettings(const HeldWordListState &state, PositionalSettings &settings,
                              const HeldWordListLines &lines);

// "File: " + the file name (or "(not yet saved!)") + "  | Items: " + count.
QString heldListCaption(const QString &path, qsizetype items);
// One entry as it is, several each followed by CR LF.
QString joinHeldEntries(const QStringList &selected);
// Appends the CR-ended waiting lines, leaving out blank lines, lines
// already in the list and lines a list file would not read back (those
// that begin with ";"); the number of those left out for that reason.
int addWaitingLines(QStringList &entries, const QString &waiting);
// Why an entry cannot be kept in a list file, or "" when it can: an empty
// or blank entry and one beginning with ";" (a comment line) would not read
// back, and a line break would make two entries of it.
QString heldEntryProblem(const QString &entry);
// The entries of a list file's bytes: CR LF, a lone CR or LF end a line;
// empty lines and lines beginning with ";" are left out.
QStringList readHeldWordListBytes(const QByteArray &bytes);
// The lines of a list file that begin with ";" (its comments), in order.
QStringList heldWordListComments(const QByteArray &bytes);
// The list as its file holds it: every entry followed by CR LF.
QByteArray heldWordListBytes(const QStringList &entries);
// The lines a save of the list writes to `path`: the comments of the file
// the list was read from ahead of the entries when `path` is that file, so
// that a save over it keeps them; the entries alone elsewhere.
QStringList heldWordListFileLines(const HeldWordListState &state, const QString &path);
// Keeps the comments of the list file `path` read as `bytes` for the next
// save over it.
void keepHeldWordListComments(HeldWordListState &state, const QString &path, const QByteArray &bytes);
// "So&rt": letter case ignored, equal entries in the order they had.
void sortHeldEntries(QStringList &entries);
// A list file with items put at its start or end, in the file's own
// encoding and line ends; nullopt (with the reason) for a file that is not
// text read whole (NUL bytes, bytes that do not read back) or items its
// encoding cannot hold.
std::optional<QByteArray> appendedListBytes(const QByteArray &file, const QStringList &items, bool atStart,
                                            QString *why = nullptr);
// Where an unnamed list is kept by autosave: "New_WordList.lst" in the
// program's folder.
QString unnamedHeldListPath();

struct HeldWordListHooks {
  // Inserts the text at the caret of the active text in plain style; empty
  // when the window only picks.
  std::function<void(const QString &)> insert;
  // Asks for a list file (title, proposed path, save?); "" when cancelled.
  std::function<QString(const QString &, const QString &, bool)> chooseFile;
  QWidget *mainWindow = nullptr;
  // The word processor's full window: its "&File", "&Edit" and
  // "&Miscellaneous" menus and keys, "&Find string in text" in the active
  // text, "Text &editor", the explorers and the clipboard viewer after
  // "&To clipboard".
  bool fullWindow = false;
  // The text database's form of the same three menus under its captions
  // and keys: "Load &Scratchpad", "File &Scanner", its further keys and
  // buttons known by their tips.
  bool programMenus = false;
  // The HTML editor's form of the list-box window: the menu items
  // "&Insert", "&Save", "&Load", "&Add", "&Edit", "Select a&ll", "So&rt",
  // "&To clipboard", "&Delete", "&Cancel" and "&Font" (which does nothing
  // there), buttons known by their tips, and its edit prompt.
  bool editorForm = false;
  // The file manager's form: the list-box window's commands under "&File"
  // ("&Open", "&Save", "&Autosave", "E&xit"), "&Edit" ("&Insert", "&Edit
  // entry", "&Add entry", "&Delete entry") and "&Miscellaneous" ("Select
  // a&ll", "&To clipboard", "&Font", "So&rt"), and the list file read ahead
  // of the lines waiting from the texts.
  bool fileManagerMenus = false;
  // An entry picked into a text goes in without italic, bold and underline,
  // whatever the caret stands in.
  bool plainAtCaret = false;
  // The text "&Find string in text" (F5) searches from its caret on.
  std::function<TextControl *()> activeText;
  std::function<QString()> activeTextFolder;
  // "&Windows Explorer" in place of the active text's folder, and "File
  // &Scanner" in place of the small explorer there.
  std::function<void()> explore;
  std::function<void()> fileScanner;
  // The program's own box for a list file that could not be written (path,
  // reason); empty: the window's "Can't write file: ".
  std::function<void(const QString &, const QString &)> writeFailed;
  // "&Font" in the program's own font window: the list's font in, the one
  // chosen out (nullopt when cancelled); empty: the font dialog.
  std::function<std::optional<QFont>(const QFont &)> chooseFont;
};

// A program's own settings of the window, applied to the hooks of every
// opening (the file manager's form); none: the hooks as the opener gave.
void setProgramHeldWordListForm(std::function<void(HeldWordListHooks &)> adjust);
// Whether the program's form inserts picked entries in plain style.
bool heldWordListInsertsPlain();

// The lines waiting in the host value "HeldWordListText" join the list's
// waiting lines, and the host value is emptied: every way the list opens
// for a text takes them once.
void takeHostWaitingLines(HeldWordListState &state);
// The list as a text window asks for it through the host: the lines
// waiting in the host value "HeldWordListText" join the list, which is
// shown modally; the entry picked is left in "WordListPick".
void showHeldWordListForHost(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent);

class frmHoldWordList : public QDialog, public ModalDriver<frmHoldWordList> {
  Q_OBJECT
 public:
  frmHoldWordList(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent = nullptr);
  ~frmHoldWordList() override;

  // Modal: the entry the user picks, empty when none.
  static QString pickEntry(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent = nullptr);
  // Modal, each entry copied to the text going in through the hooks'
  // insert while the window stays open.
  static void showModal(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QListWidget *lstWordList;
  QPushButton *cmdOk, *cmdClear, *cmdLoad, *cmdSelectAll, *cmdSort, *cmdAutoSave, *cmdEntry, *cmdEdit, *cmdCancel,
      *cmdClip, *cmdSave, *cmdFont;
  // The full window's further buttons (null in the list-box window).
  QPushButton *cmdFind = nullptr, *cmdAppendToFile = nullptr, *cmdInfo = nullptr, *cmdNewList = nullptr;

  void mnuInsert_Click();
  void mnuEdit_Click();
  void mnuLoad_Click();
  void mnuSave_Click();
  void mnuSelectAll_Click();
  void mnuClip_Click();
  void mnuSort_Click();
  void mnuDelete_Click();
  void mnuEntry_Click();
  void mnuFont_Click();
  void mnuAutoSave_Click();
  void mnuInfo_Click();
  void mnuNewList_Click();
  void mnuAppend_Click();
  void mnuMoveUp_Click();
  void mnuMoveDown_Click();
  void mnuFindString_Click();
  void mnuScratchpad_Click();
  void ReadWordListFile();
  void WriteWordListFile();
  void ShowListCaption();

  // What "&Insert" handed back when the window picks for a caller.
  QString picked() const { return picked_; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Ctrl+L, Ctrl+R (with Alt or Shift) and Ctrl+Shift+F2 place the window
  // beside or over the main window; true when `key` was one of them.
  bool placingKey(int key, Qt::KeyboardModifiers mods);
  void storeEntries();
  QString activeFolder() const;
  QStringList selectedEntries() const;
  // The entries of a list file, or nullopt (said, and the file kept from
  // writes) for one that cannot be read or is not a list of lines.
  std::optional<QStringList> readListEntries(const QString &path);
  HeldWordListState &state_;
  HeldWordListHooks hooks_;
  bool picking_ = false;
  bool saved_ = false;  // the last write of the list file succeeded
  QString picked_;
};

}  // namespace vh
