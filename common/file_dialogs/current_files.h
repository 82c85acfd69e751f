#pragma once
// "Your current text files" (frmYourPrograms): a short personal list of 18
// working files (16 in the text tool's form) in a list file, one full path a
// line (an empty line for an empty place); lines past the last place are
// kept and written back as they were.  The file manager's form holds 48
// files and folders (a folder ends in "/") in a ".cfl" list: only its first
// 48 lines are read, and it is written as exactly 48 trimmed lines; a
// folder entry asked for with "&Goto directory" comes back in the host value
// "CurrentFilesGotoFolder".  The window hands the file to open back in the host value
// "CurrentFileChosen" ("" for none).  The list file is the setting of role
// "CurrentFiles.Path"; empty means "Varnholt.lst" in the program folder.
// The file manager's form asks the program's shared windows by name:
// "SetsOfLists" for "&Lists of current files" (DialogResult 1 and the list
// in "SetsOfListsChosen" make it the window's list), and "AskLoad" with
// "AskLoadFile" before a file is loaded with "Ask before loading file with
// program" ticked (the open-with window where the program has none).

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <initializer_list>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QVBoxLayout;
class QMenu;
class QMenuBar;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vh {

inline constexpr int kCurrentFilePlaces = 18;

inline constexpr int kTextToolCurrentFilePlaces = 16;
inline constexpr int kShelverCurrentFilePlaces = 48;

// At most `count` lines into places 0 to count - 1; the places past the
// file's lines stay empty.  The lines past the last place go to `rest`.
QStringList parseCurrentFiles(const QByteArray &bytes, int count = kCurrentFilePlaces, QStringList *rest = nullptr);
// With `rest` the file is read whole as a list window reads it (readListBytes):
// UTF-16 and UTF-32 by their characters; a pipe, a device, a file holding
// zero bytes or one too large is refused with the reason in `error` and is
// never written over afterwards.
bool readCurrentFiles(const QString &path, QStringList &places, int count = kCurrentFilePlaces,
                      QStringList *rest = nullptr, QString *error = nullptr);
// Exactly `count` lines and then `rest`, written whole or not at all.
bool writeCurrentFiles(const QString &path, const QStringList &places, QString *error = nullptr,
                       int count = kCurrentFilePlaces, const QStringList &rest = {});
// "List of files  --  " (the text tool's form: "List of files: ") + the
// path, "(cannot find: path)" or "(list empty)".
QString currentFilesCaption(const QString &listPath, bool textTool = false);

// A list of current files (".cfl"): one full path a line, of which only
// the first 48 lines count.
inline constexpr int kCurrentFilesListLines = 48;
QStringList parseCurrentFilesList(const QByteArray &bytes);
// The paths of the list that name files there now, each split into its
// folder (ending in "/") and its name; folders and gone files are left out.
struct ListedFile {
  QString folder, name;
};
QList<ListedFile> existingListedFiles(const QStringList &paths);
// False when the file cannot be read (`paths` then unchanged).
bool readCurrentFilesList(const QString &path, QStringList &paths);

// The text tool's form: 16 places, each with a "Load" button of its own
// (a double click or Enter in its box does the same), the menus "&Load",
// "&Save", "E&xplorer" and "&Close", the row picker titled "All files
// (*.*)" and list files "List files (*.lst)".
struct CurrentFilesForm {
  bool textTool = false;
  bool shelver = false;
};

// How the file manager's form shows an entry: a folder (ending in "/") as
// its whole path in italics, a file that is there by its name, a missing
// file as its whole path in bold.
struct CurrentEntryLook {
  QString text;
  bool bold = false, italic = false;
};
CurrentEntryLook currentEntryLook(const QString &entry);
// The file manager's form: `entry` put at `place`, the entries from there
// on one place down.  Refused (with the reason, "" when added) when an
// entry is already the same (exact case) or the last place is taken.
QString insertCurrentEntry(QStringList &places, int place, const QString &entry);
// The entry at `place` removed, the ones below moving up, the last place
// emptied.
void deleteCurrentEntry(QStringList &places, int place);

class frmYourPrograms : public QDialog, public ModalDriver<frmYourPrograms> {
 public:
  explicit frmYourPrograms(QWidget *parent = nullptr);
  frmYourPrograms(const CurrentFilesForm &form, QWidget *parent);
  static void showModal(QWidget *parent = nullptr);
  static void showModal(const CurrentFilesForm &form, QWidget *parent);

  int placeCount() const { return count_; }
  const QStringList &restLines() const { return rest_; }

  QList<QLineEdit *> txtFileName;
  // The word processor's form: the pop-up menu of the name boxes.
  QMenu *popupMenu = nullptr;
  QList<QPushButton *> GetFile_Button;
  // The file manager's form: the numbers left of the entries, and the frame
  // that holds the entries.
  QList<QLabel *> lblLeftMargin;
  QWidget *Frame1 = nullptr;
  QList<QPushButton *> Load_Button;  // the text tool's form only
  QToolButton *Image1 = nullptr, *Image2 = nullptr, *cmdExplorer = nullptr;
  QLineEdit *txtCurrentFile;
  QAction *mnuLoadCurrentFile, *mnuChooseProgram, *mnuLoadList, *mnuSaveList, *mnuQuit;
  // The file manager's form only.
  QAction *mnuAddItem = nullptr, *mnuAddFolder = nullptr, *mnuDeleteEntry = nullptr, *mnuGotoDir = nullptr,
          *mnuInfoOnList = nullptr, *mnuInfoOnFile = nullptr, *mnuPreview = nullptr, *mnuBrowse = nullptr;
  QCheckBox *chkAskBeforeLoad = nullptr, *chkLoadDOCXwithWord = nullptr;
  // The file manager's command bar: ten rows, each a command.
  QLabel *lblListBar = nullptr;
  QListWidget *iGridListBar = nullptr;

  const QStringList &places() const { return places_; }
  QString listPath() const { return listPath_; }
  bool altered() const { return altered_; }
  int currentPlace() const { return current_; }
  void setCurrentPlace(int place);

  void ReadFileList();
  bool SaveFileList();
  void PickFile(int place);
  void MoveEntryUp(int place);
  void MoveEntryDown(int place);
  void LoadCurrentFile();
  // Hands the row's file (a missing one mapped to its other drive) to the
  // caller in "CurrentFileChosen" and closes.
  void ReturnRowFile(int place);
  void ChooseProgram();
  void LoadList();
  void SaveList();
  // The file manager's form: a picked file (mode 1) or folder (mode 0) put
  // at the current place; the current entry deleted, after asking; its
  // folder handed to the main window, closing the window.
  void AddItemToList(int mode);
  void DeleteCurrentEntry();
  void GotoDirectory();
  void InfoOnList();
  void BrowseFiles();
  void PreviewCurrentFiles();
  // Row 0 to 9 of the command bar.
  void RunListBarCommand(int row);
  // Ctrl+Alt+S, Alt+X: the current entry, the current-file box, the bar.
  void CycleFocus();
  // The file manager's colour schemes: "&Set background colour" (F9) keeps
  // the colour chosen (role "CurrentFiles.BackColour") and paints the
  // window with it where the program's options let colours be used; "To&ggle
  // grid colour" (Shift+F9) switches the entries between the light and the
  // grey scheme (role "CurrentFiles.LightColours").
  void ChooseBackgroundColour();
  void ApplyBackgroundColour();
  void ApplyEntryColours();
  void ToggleEntryColours();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  void showPlaces();
  // False when the user cancelled.
  bool askToSave(const QString &question);
  void buildTextToolMenus(QMenuBar *bar);
  void buildShelverMenus(QMenuBar *bar);
  // A button for each row of `buttons` (name, caption, the caption of the
  // menu command it runs), `perRow` to a row.
  struct CommandButton {
    const char *button, *caption, *command;
  };
  QGridLayout *buildCommandButtons(std::initializer_list<CommandButton> buttons, int perRow);
  QGridLayout *buildShelverButtons();
  // The word processor's keys in a name box; true when one ran.
  bool scribeKey(int key, int shift);
  QVBoxLayout *buildListBar();
  // The list file to load or to save under, asked in the form's words.
  QString chooseList(bool save);
  // The file manager's form: what a text typed into place i makes of it.
  void updateEntryFromText(int place, const QString &text);
  // The file manager's keys in an entry; true when one ran.
  bool shelverKey(int key, int shift);
  // A list or file that is not there, told in the form's own box.
  void tellMissing(const QString &path) const;
  // An entry's margin number and box in the scheme's colours, those of
  // the entry with the focus when `focused`.
  void paintEntry(int place, bool focused);
  QString lastAddedFolder_;
  // The main window's folder when the window opened.
  QString mainFolder_;
  QStringList places_;
  QStringList rest_;
  QString listPath_;
  CurrentFilesForm form_;
  int count_ = kCurrentFilePlaces;
  int current_ = 0;
  int focusState_ = 0;
  bool altered_ = false;
  bool asked_ = false;
};

// The file manager's current files, modally: the file the user chose to
// load, or the folder "&Goto directory" asked for (both empty when the
// window was closed without either).
struct CurrentFilesAnswer {
  QString file;
  QString gotoFolder;
};
CurrentFilesAnswer askShelverCurrentFiles(QWidget *parent);

}  // namespace vh
