#pragma once
// frmGetFileFromTree: the suite's small modal window for choosing a file to
// open or a name to save under.  The drives and folders stand as a tree on
// the left, the files of the shown folder that match the pattern box on the
// right, above them the folder box and below them the file name that is
// handed back.
//
// Programs differ in a handful of things, which TreePickerOptions carries:
// the names of the host values they talk through, the patterns offered, the
// list (a report with size and date and several files selectable, or a
// plain list of names) and whether the bar and menu of file commands (view,
// file information, rename, delete to the trash, file manager, window size,
// refresh) are there.
//
// Host values the caller sets before showing it (names by the options):
//   pattern value  a pattern, several separated by ";", or the index of an
//                  entry of the pattern box (reset to "*.*")
//   title value    the title; empty gives the options' default (reset)
//   path value     a proposed file; its folder, when it exists, is the start
//                  folder, and in save mode its name fills the name box
//   "PickerSaveMode"  1 for a save (reset to 0)
//   DialogResult   0
// and reads afterwards:
//   path value           the chosen full path, "" when cancelled
//   "PickerChosenPaths"  every selected file in list order (the chosen path
//                        alone when one file was chosen)
//   DialogResult         1 after a choice, else 0
//   "PickerFolder"       (keptValue) the folder of the choice; without a
//                        close-folder value, the folder last shown
//   close-folder value   when the options name one: the folder shown at the
//                        close, the start folder of the next opening
// Settings by role: "Picker.Left", ".Top", ".Width", ".Height" (twips, 0
// when never saved), the splitter role (pixels, at least 40),
// "Picker.BackColour" (0 or -1 for none) and, when named, the pattern box's
// last text.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vh {

class FolderTree;

// A folder and a name joined with exactly one "/" (a root keeps its own).
QString joinFolder(const QString &folder, const QString &name);

// The files of a folder whose names match the ";"-separated patterns, by
// name ignoring case; hidden files left out.
QStringList listMatchingFiles(const QString &folder, const QString &patternList);

// The 18 patterns of the suite's pattern box, in their order.
QStringList treePickerPatterns();

// Whether the quick view shows a file, by its ending.
bool isViewableImage(const QString &path);

// Looks for the next entry after `start` that holds the text, ignoring
// case; -1 when there is none.
int findInList(const QStringList &entries, const QString &text, int start);

struct TreePickerOptions {
  QString patternValue = QStringLiteral("PickerPattern");
  QString titleValue = QStringLiteral("PickerTitle");
  QString pathValue = QStringLiteral("PickerPath");
  // Empty: "PickerFolder" keeps the folder last shown, also after a cancel.
  QString closeFolderValue;
  QString defaultTitle = QStringLiteral("Save data to disk");
  QStringList patterns = treePickerPatterns();
  QString splitterRole = QStringLiteral("Picker.SplitterLeft");
  // Empty: the pattern box's text is not kept.
  QString patternBoxRole = QStringLiteral("Picker.PatternBox");
  // Name, size and date columns, a file count, several files selectable;
  // otherwise a plain list of names with one selectable.
  bool detailedList = true;
  // The bar and menu of file commands and the list's command keys.
  bool fileCommands = false;
  // Shows a file for "View file" (an image, by its ending).
  std::function<void(const QString &)> viewer;
  // Shows the file-information window; the picker has set "FileInfoTexts"
  // (name, date and time, size, folder, time now, date now) before.
  std::function<void(QWidget *picker)> fileInfo;
  // Further menu commands of a program's picker (caption, shortcut text,
  // what it does); shown with the file commands only.
  struct ExtraCommand {
    QString caption;
    QString shortcut;
    std::function<void(class frmGetFileFromTree &picker)> run;
  };
  QList<ExtraCommand> extraCommands;
  // When named: the host value that asks for a folder (89); Proceed then
  // hands back the folder shown, whatever file is selected, and the value
  // is cleared at the close.
  QString folderModeValue;
};

class frmGetFileFromTree : public QDialog, public ModalDriver<frmGetFileFromTree> {
 public:
  explicit frmGetFileFromTree(QWidget *parent = nullptr, TreePickerOptions options = {});
  static void showModal(QWidget *parent = nullptr, TreePickerOptions options = {});

  QMenuBar *menuBar = nullptr;  // only with the file commands
  QWidget *Picture1;
  QPushButton *cmdOk, *cmdCancel, *cmdRebuild, *cmdExplorer, *cmdDelete, *cmdRename, *cmdFileInfo, *cmdWindowSize,
      *cmdViewFile;
  QComboBox *txtSearchSpec;
  QLabel *lblFileCount;
  FolderTree *TreeView1;
  QSplitter *imgSplitV;
  QLineEdit *txtFullPath, *txtFileName;
  QTreeWidget *ListView1;

  const TreePickerOptions &options() const { return options_; }
  bool saveMode() const { return saveMode_; }
  QString currentFolder() const { return currentFolder_; }
  // The names listed, in list order.
  QStringList listedNames() const;
  // Makes the named entry (or the row) current; false when there is none.
  bool selectName(const QString &name);
  void selectRow(int row);
  QString currentName() const;

  // Shows the folder in the tree and lists its files.
  void SetTreePath(const QString &folder);
  void RefreshPicker();
  void ListFolder(const QString &folder);
  // Lists the shown folder's files that match the pattern box anew.
  void RefreshFileList() { ListFolder(currentFolder_); }
  // The folder and name boxes take the list's current file.
  void File1_Click();
  void TakeCurrentItem() { File1_Click(); }

  void Accept();  // cmdOk: "Proceed with operation"
  void Cancel();  // cmdCancel: "Close window"
  void Proceed() { Accept(); }
  void Close() { Cancel(); }
  void ViewFile();
  void FileInfo();
  void DeleteFile();
  void RenameFile();
  void WindowSize();
  void ToggleTemplateFocus();
  void CycleFocus();
  void FindInPickerList();
  void DateStamp();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  void finish();
  bool sharedKey(QKeyEvent *event);
  QString selectedPath() const;
  TreePickerOptions options_;
  QString currentFolder_;
  QString folderToShow_;
  bool saveMode_ = false;
  bool finished_ = false;
  int templateFocus_ = 0;
  int cycleState_ = 0;
};

}  // namespace vh
