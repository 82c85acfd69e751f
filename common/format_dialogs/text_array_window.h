#pragma once
// frmListBox: the text array, a list file of ready-made phrases (ANSI, one
// a line; empty lines and lines beginning ";" are no entries), shown
// sorted.  The user finds an entry by its beginning, adds and removes
// entries, saves the list whole, and chooses one for the calling text.
//
// The file is the setting of role "TextArrayFile"; the position chosen
// last is kept for the run.

#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {

// The entries of a text array file, in file order.  Lines are read as the
// suite's list files are: UTF-8 where valid, else Windows-1252; a file in
// UTF-16 or UTF-32 after its byte-order mark by its characters.
QStringList readTextArrayLines(const QByteArray &bytes);
// Its comment lines (those beginning ";"), in file order.
QStringList readTextArrayComments(const QByteArray &bytes);
// Every entry on its own line ended by CR LF, in Windows-1252 where it
// holds the entry, else in UTF-8 (an entry read so from the file); nullopt
// when an entry is blank, begins ";" or holds a line break.
std::optional<QByteArray> textArrayBytes(const QStringList &entries);
// Why an entry cannot be added to the list ("" when it can): a blank entry,
// one beginning ";" (it would read back as a comment), a line break, or a
// character the ANSI file cannot keep.
QString textArrayEntryProblem(const QString &entry);
inline constexpr qint64 kTextArrayFileLimit = 16 << 20;

struct TextArrayChoice {
  QString text;  // empty: nothing chosen
  int index = -1;
};

// A program's own form of the window: its captions, its kept place, the
// font of its boxes and the question before unsaved changes go.
struct TextArrayEdition {
  QString copyCaption = QStringLiteral("&Copy to text");
  QString removeCaption = QStringLiteral("&Remove");
  QString saveCaption = QStringLiteral("&Save to disk");
  QString countCaption = QStringLiteral("No. of Items");
  // Asks "Discard the changes to the text array?" before an altered list
  // is closed without saving; No keeps the window.
  bool askBeforeDiscard = false;
  QString fontName;  // empty: the window's own font
  int fontSize = 0;
  std::function<void(QWidget *)> restorePlace, keepPlace;
  // The text tool's form: the entries in file order, no find box, several
  // entries picked at once (each followed by CR LF), a new-file button, the
  // file name and count in the caption, and "Save altered list before
  // exiting?" while the list is altered.
  bool sorted = true;
  bool findBox = true;
  bool pickSeveral = false;
  bool newFileButton = false;
  bool countInCaption = false;
  bool askSaveBeforeClosing = false;
  // Enter in the entry box adds it, Ctrl+Shift+F2 there centres the window,
  // and the docking keys in the list place it beside the main window.
  bool entryKeys = false;
  QString addLabel;  // empty: "&Item to add to list"
  // A file named without a folder lies in this folder ("" the current one).
  QString relativeTo;
  // "&New file": chooses another file into the setting; true when one was chosen.
  std::function<bool()> chooseNewFile;

  // The word processor's form: a menu bar of every command beside their
  // buttons, the entries in file order, several picked at once, the file's
  // name in the caption.  "Copy to text" puts the picked entries at the
  // text's caret and the window stays; the list can be summed, sorted,
  // reordered and edited; each activation from the main window takes the
  // text's selection in.  Opening another file and closing ask before an
  // altered list goes, unless it is saved on closing automatically.
  bool commandMenu = false;
  // The entries into the text at its caret, its selection kept; false when
  // no text is open.
  std::function<bool(const QString &text)> copyToText;
  std::function<QString()> documentSelection;
  // The switch for saving the list on closing without a question.
  std::function<bool()> autoSave;
  std::function<void(bool on)> keepAutoSave;
  // The name to save under ("" none chosen); empty: the suite's dialog.
  std::function<QString(const QString &proposed)> chooseSaveFile;
  // The program's tools; an empty one does nothing.
  std::function<void()> clipboardViewer, textEditor, smallExplorer, explorer, browser, webmail, toggleDesktop;
};

class frmListBox : public QDialog, public ModalDriver<frmListBox> {
  Q_OBJECT
 public:
  explicit frmListBox(QWidget *parent = nullptr, TextArrayEdition edition = {});
  static TextArrayChoice choose(QWidget *parent = nullptr, TextArrayEdition edition = {});
  // Modal (as choose) or beside the text: one such window at a time, the
  // one open brought to the front.  The modeless window, else nullptr.
  static frmListBox *open(QWidget *parent, TextArrayEdition edition, bool modal);
  static frmListBox *modelessWindow();

  QLineEdit *txtFindInList = nullptr, *txtAddToList = nullptr;
  QListWidget *lstItems = nullptr;
  QLabel *lblDisplay = nullptr;
  QPushButton *cmdCopy = nullptr, *cmdAdd = nullptr, *cmdRemove = nullptr, *cmdSave = nullptr, *cmdCancel = nullptr,
              *cmdNewFile = nullptr;
  TextArrayChoice choice;
  QStringList entries() const;

  void Add();
  void Remove();
  void Choose();
  bool SaveToDisk();
  void NewFile();
  bool altered() const { return altered_; }

  // The word processor's form (text_array_window_menu.cpp).
  QMenuBar *menuBar = nullptr;
  QAction *mnuInfo = nullptr, *mnuAutoSave = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuExit = nullptr,
          *mnuCopy = nullptr, *mnuCalc = nullptr, *mnuSort = nullptr, *mnuEditItem = nullptr, *mnuAddItem = nullptr,
          *mnuToClipboard = nullptr, *mnuSelectAll = nullptr, *mnuDelete = nullptr, *mnuMoveUp = nullptr,
          *mnuMoveDown = nullptr, *mnuTextEditor = nullptr, *mnuSmallExplorer = nullptr, *mnuExplorer = nullptr;
  QPushButton *cmdInfo = nullptr, *cmdAutoSave = nullptr, *cmdCalc = nullptr, *cmdToClipboard = nullptr,
              *cmdSelectAll = nullptr;
  void Info();
  void AskAutoSave();
  void CopyToText();
  void CalcSum();
  void SortList();
  void EditItem();
  void DeleteSelected();
  void CopySelectionToClipboard(int mode);
  void SelectAllItems();
  // One place up (-1) or down (1), the selection with it.
  void MoveItem(int step);
  void OpenTextEditor();
  // The text's selection: one line into the entry field, several (after
  // the question) appended as entries.
  void TakeDocumentSelection();
  // Writes the list to the file, whole; false (after saying why) when it
  // could not, the list still altered.
  bool WriteListFile(const QString &path);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  // The list's current index at the last copy, kept for the run.
  static int &lastIndex();
  void buildCommandMenu();
  // The keys of the list and the entry field, run (or, without `run`, only
  // recognised).  They go before the line edit's editing keys and before the
  // main window's keys for the whole program, which would otherwise take
  // them or make them ambiguous (Ctrl+U there is the symbol tables).
  bool commandMenuKey(QObject *watched, const class QKeyEvent *key, bool run = true);
  QAction *ownMenuAction(const class QKeyEvent *key) const;
  bool commandMenuClosing();
  QStringList selectedTexts() const;
  // Activations count only when the main window (or nothing of this
  // program) had the keyboard before: not when a question of this
  // window's own closes.
  bool firstActivation_ = true, cameFromMain_ = false;
  void showCount();
  void readFile();
  QString filePath() const;
  TextArrayEdition edition_;
  bool altered_ = false;
  void findTyped(const QString &text);
  // The comments of the file read, written back ahead of the entries when
  // the list is saved over that file.
  QStringList comments_;
  QString readFrom_;
  // A file that is there but could not be read: never saved over.
  QString unread_;
};

}  // namespace vh
