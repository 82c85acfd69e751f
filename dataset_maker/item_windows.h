#pragma once
// The two windows where a dataset is completed: frmCheckFiles, where one
// item gets its label, first and second file (chosen, checked on disk,
// viewed), and frmEditHeader, where the dataset's eleven header values are
// changed.  Both are modal and work on a copy the main window takes back.

#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "dataset_maker/dataset_items.h"
#include "dataset_maker/item_files.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::grower {

class frmCheckFiles : public QDialog, public ModalDriver<frmCheckFiles> {
 public:
  frmCheckFiles(const DatasetItem &item, const QString &baseFolder, QWidget *parent = nullptr);
  static void showModal(frmCheckFiles &window);

  QLabel *lblVHXHomeDirectory;
  QLineEdit *txtEditNode, *Text1, *Text2;
  QPushButton *cmdGetText, *cmdEditFile, *cmdDummy, *cmdDelText;
  QPushButton *cmdGetImage, *cmdViewImage, *cmdDelImage;
  QLabel *lblTextPresent, *lblImagePresent;
  QPushButton *cmdOK, *cmdCancel;

  // The item as the window leaves it, and whether the user deleted it.
  DatasetItem item;
  bool deleteItem = false;
  // Anything typed or chosen (the dataset is then marked as changed).
  bool touched = false;

  void CheckItemFiles();
  void GetText();
  void GetImage();
  void Dummy();
  void DeleteItem();
  void DeleteImage();
  void EditFile();
  void ViewImage();
  void AcceptAndClose();
  void CancelWindow();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void reject() override;

 private:
  void finish();
  std::optional<QString> pickFile(int mode);
  // A file (1 first, 2 second) as chosen in the window.
  void setFile(int which, const QString &name);
  bool acceptLabel();
  QString base_;
  DatasetItem atOpening_;
  bool changedInWindow_ = false;
  bool closing_ = false;
};

class frmEditHeader : public QDialog, public ModalDriver<frmEditHeader> {
 public:
  frmEditHeader(const DatasetValues &values, const QString &datasetPath, QWidget *parent = nullptr);
  static void showModal(frmEditHeader &window);

  // The values as the window leaves them; changed when one was accepted.
  DatasetValues values;
  bool changed = false;

  QStackedWidget *Frame1;
  QLineEdit *txtHomeDir, *txtSplashFile, *txtManual, *txtFAQs, *txtFactSheet, *txtBasicFontName, *txtBasicFontSize,
      *txtZoomFactor, *txtFileExtension, *txtLevelsVisible, *txtNodeIcons;
  QList<QPushButton *> cmdChange;  // rows 1 to 11 at 0 to 10
  QPushButton *cmdOk;
  QListWidget *lstFontName, *lstFontSize, *lstZoomValue, *lstLevelValue;
  QRadioButton *IconOption1, *IconOption2;
  QPushButton *cmdIconOk;
  // Each pick panel's "&Accept" and "&Reject", in the order font name,
  // size, zoom, levels.
  QList<QPushButton *> cmdPanelAccept, cmdPanelReject;

  void ChangeFile(int row);
  void ShowPanel(int row);
  void AcceptPanel(int row);
  void RejectPanel(int row);
  void AcceptIcons();
  void AcceptExtension();
  void AcceptTypedHomeFolder();

 private:
  void showValues();
  void showRow(int row);
  QString datasetPath_;
};

// frmPreview: the items as the tree the corpus program builds; a click on
// a node tells the item's files.
class frmPreview : public QDialog, public ModalDriver<frmPreview> {
 public:
  frmPreview(const QList<DatasetItem> &items, const QString &datasetPath, QWidget *parent = nullptr);
  static void showModal(frmPreview &window);

  QTreeWidget *TreeView1;
  QAction *mnuExit, *mnuCentre;
  void NodeClick(QTreeWidgetItem *node);
  void CentreOnScreen();

 protected:
  void done(int result) override;

 private:
  QList<DatasetItem> items_;
};

// frmTxtInfo, "btnTreeInfo": the dataset's file, size and counts.
class frmTxtInfo : public QDialog, public ModalDriver<frmTxtInfo> {
 public:
  frmTxtInfo(const DatasetInfo &info, QWidget *parent = nullptr);
  static void showModal(frmTxtInfo &window);
  DatasetInfo info;
  QList<QLabel *> values;  // in the order of the captions
  QPushButton *cmdExplorer, *cmdClip, *cmdOk;
};

// A pick-list entry's leading number ("   100%   " -> 100).
int PickEntryNumber(const QString &entry);

}  // namespace vh::grower
