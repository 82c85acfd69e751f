#pragma once
// frmFindDbContents ("Find database contents on disk"): the tables of a
// folder and every folder below it searched for a text, one find a table
// with the row and column of its first place; a find viewed in place, the
// list copied, the tables found opened, or the file dialog sent to a
// find's folder.

#include <QDialog>
#include <QStringList>
#include <atomic>

#include "common/platform/system/modal_driver.h"
#include "database_editor/contents_search.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace vh::vault {

class VaultSettings;

struct ContentsSearchOutcome {
  int dialogResult = 0;  // 999: load ChosenFiles
  QStringList chosenFiles;
  QString foundFolder, foundFileName;
};

class frmFindDbContents : public QDialog, public ModalDriver<frmFindDbContents> {
 public:
  frmFindDbContents(VaultSettings &settings, int *valuesOnly, QWidget *parent = nullptr);
  static ContentsSearchOutcome showModal(VaultSettings &settings, int *valuesOnly, QWidget *parent = nullptr);

  QLineEdit *txtContents;
  QCheckBox *Check1;
  QComboBox *drvList;
  QTreeView *dirList;
  QListWidget *filList;
  QLabel *lblCount;
  QTreeWidget *ListView1;
  QPushButton *cmdSearch, *cmdView, *cmdLoad, *cmdCopyNames, *cmdChangeFolder, *cmdFinish;

  // The folder the search starts in.
  QString folder() const { return folder_; }
  void setFolder(const QString &folder);
  void Search();
  void ResetSearch();
  void ViewFind();
  void SelectAllFinds();
  void CopyFileNames();
  void LoadTables();
  void ChangeToFolder();
  void Finish();
  bool searching() const { return searching_; }
  ContentsSearchOutcome outcome;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void reject() override;
  void done(int result) override;

 private:
  void addFind(const TableFind &find);
  void listTables();
  VaultSettings &settings_;
  int *valuesOnly_;
  QFileSystemModel *folders_;
  QString folder_;
  int finds_ = 0;
  bool searching_ = false;
  bool closed_ = false;
  std::atomic<bool> stop_{false};
};

}  // namespace vh::vault
