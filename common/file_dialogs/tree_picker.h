#pragma once
// The tree file picker of the small programs (frmGetFileFromTree, "Select
// a file to load"): the drives and folders as a tree on the left, the
// files of the shown folder that match the template on the right, a folder
// box, a file-name box and a bar and menu of file commands (view, file
// information, rename, delete to the trash, the file manager, window size,
// refresh).
//
// Host values the caller sets: "PickerTemplate" (a pattern, or the index of
// a template list entry; reset to "*.*"), "PickerCaption" (empty: "Save
// image to disk"; reset), "PickedFile" (its folder, when it exists, is the
// start folder), DialogResult 0.  Afterwards: "PickedFile" the chosen path
// ("" when closed), DialogResult 1 after Proceed, "PickerFolder" (setting
// role "Picker.Folder") the folder of the choice, "PickerCloseFolder" the
// folder shown at the close.  Settings by role: "Picker.Left", ".Top",
// ".Width", ".Height" (twips), "Picker.SplitterPos" (pixels).

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSplitter;
class QWidget;

namespace vh {

class FolderTree;

// A folder and a name joined with exactly one "/" (a root keeps its own).
QString joinFolder(const QString &folder, const QString &name);

// The files of a folder whose names match the ";"-separated patterns, by
// name ignoring case; hidden files left out.
QStringList listMatchingFiles(const QString &folder, const QString &patternList);

// The entries of the template box, in their order.
QStringList treePickerTemplates();

// Whether the quick view shows a file, by its ending.
bool isViewableImage(const QString &path);

// Looks for the next entry after `start` that holds the text, ignoring
// case; -1 when there is none.
int findInList(const QStringList &entries, const QString &text, int start);

class TreeFilePicker : public QDialog, public ModalDriver<TreeFilePicker> {
 public:
  // viewer shows an image for the "&View file" command.
  explicit TreeFilePicker(QWidget *parent = nullptr, std::function<void(const QString &)> viewer = {});
  static void showModal(QWidget *parent = nullptr, std::function<void(const QString &)> viewer = {});

  QWidget *Picture1;
  QMenuBar *menuBar;
  QPushButton *cmdCancel, *cmdRebuild, *cmdExplorer, *cmdDelete, *cmdRename, *cmdFileInfo, *cmdWindowSize,
      *cmdViewFile, *cmdOk;
  QComboBox *txtSearchSpec;
  FolderTree *TreeView1;
  QSplitter *imgSplitV;
  QLineEdit *txtFullPath, *txtFileName;
  QListWidget *File1;

  QString currentFolder() const { return currentFolder_; }

  void RefreshPicker();
  void ListFolder(const QString &folder);
  void File1_Click();
  void Proceed();
  void Close();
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
  bool sharedKey(QKeyEvent *event);
  QString selectedPath() const;
  std::function<void(const QString &)> viewer_;
  QString currentFolder_;
  QString folderToShow_;
  int templateFocus_ = 0;
  int cycleState_ = 0;
};

}  // namespace vh
