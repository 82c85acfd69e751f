#pragma once
// frmGetFileFromTree: the suite's small modal window for choosing files to
// open or a name to save under.  The folders stand as a tree on the left,
// the files of the shown folder that match the pattern as a list (name,
// size, date) on the right, and below the list the file name that is
// handed back.
//
// Host values the caller sets before showing it:
//   "PickerPattern"   the pattern, several separated by ";" (reset to "*.*")
//   "PickerTitle"     the title; empty gives "Save data to disk" (reset)
//   "PickerPath"      a proposed file; its folder, when it exists, is the
//                     start folder, and in save mode its name fills the
//                     name box
//   "PickerSaveMode"  1 for a save (reset to 0)
//   DialogResult      0
// and reads afterwards:
//   "PickerPath"         the chosen full path, "" when cancelled
//   "PickerChosenPaths"  in open mode every selected file, in list order
//                        (the chosen path alone when one file was chosen)
//   DialogResult         1 after a choice, else 0
// The folder last shown is kept as "PickerFolder" (keptValue: the host
// value, else the setting of that role), the start folder of the next
// opening when it still exists.
// Settings by role: "Picker.Left", ".Top", ".Width", ".Height" (twips, 0
// when never saved), "Picker.SplitterLeft" (pixels, at least 40),
// "Picker.BackColour" (a colour; 0 or -1 for none), "Picker.PatternBox"
// (the pattern box's text when the window last closed).

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTreeView;
class QTreeWidget;

namespace vh {

// The 18 patterns of the pattern box, in their order.
QStringList treePickerPatterns();

class frmGetFileFromTree : public QDialog, public ModalDriver<frmGetFileFromTree> {
 public:
  explicit frmGetFileFromTree(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QTreeView *TreeView1;
  QTreeWidget *ListView1;
  QLineEdit *txtFullPath, *txtFileName;
  QComboBox *txtSearchSpec;
  QLabel *lblFileCount;
  QPushButton *cmdOk, *cmdCancel;
  QSplitter *imgSplitV;

  bool saveMode() const { return saveMode_; }
  QString currentFolder() const { return folder_; }
  // Shows the folder in the tree and lists its files.
  void SetTreePath(const QString &folder);
  // Lists the shown folder's files that match the pattern box anew.
  void RefreshFileList();
  // The name box takes the list's current file.
  void TakeCurrentItem();

  void Accept();  // cmdOk: "Proceed with operation"
  void Cancel();  // cmdCancel: "Close window"

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void finish();
  QFileSystemModel *folders_;
  QString folder_;
  bool saveMode_ = false;
  bool finished_ = false;
};

}  // namespace vh
