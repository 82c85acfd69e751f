#pragma once
// frmFileFind, "Find files on disk", and frmGetFileSize, "Max file  size".

#include <QDialog>
#include <atomic>

#include "common/platform/system/modal_driver.h"
#include "find_text/search/file_find.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QAction;

namespace vh {
class FolderTree;
}

namespace vh::seeker {

class SeekerSettings;

class frmGetFileSize : public QDialog, public ModalDriver<frmGetFileSize> {
 public:
  frmGetFileSize(SeekerSettings &settings, QWidget *parent = nullptr);
  static void choose(SeekerSettings &settings, QWidget *parent = nullptr);
  void take();
  QListWidget *List1;
  QPushButton *cmdOk, *cmdCancel;

 private:
  SeekerSettings &settings_;
};

class frmFileFind : public QDialog, public ModalDriver<frmFileFind> {
  Q_OBJECT
 public:
  frmFileFind(SeekerSettings &settings, const QString &folder, QWidget *parent = nullptr);
  static void showWindow(SeekerSettings &settings, const QString &folder, QWidget *parent = nullptr);

  void cmdSearch_Click();
  void cmdDeleteItems_Click();
  // "C&opy items": the selected files into a folder chosen in the copy window.
  void cmdCopyItems_Click();
  void cmdClip_Click();
  void cmdSaveToDisk_Click();
  void cmdInfo_Click();
  void cmdViewFile_Click();
  void cmdExplorer_Click();
  void sortByColumn(int column);
  // The folder the search starts in: the tree shows it and the file list
  // holds its files that fit the template.
  void openFolder(const QString &folder);
  QString openFolderPath() const { return folder_; }
  void refreshFileList();
  // A file of the open folder double-clicked in the file list.
  void viewListedFile(const QString &name);
  const QList<FoundFile> &rows() const { return files_; }
  // The files of the rows in the list's present order.
  QList<int> selectedRows() const;

  QComboBox *txtSearchSpec = nullptr;
  QLineEdit *txtPartOfName = nullptr, *txtFolder = nullptr;
  QTreeWidget *ListView1 = nullptr;
  FolderTree *dirList = nullptr;
  QListWidget *filList = nullptr;
  QLabel *lblCount = nullptr, *lblFileSize = nullptr;
  QCheckBox *chkSearchForFileSize = nullptr;
  QToolButton *cmdFinish = nullptr, *cmdExplorer = nullptr, *cmdSetSize = nullptr, *cmdDeleteItems = nullptr,
              *cmdCopyItems = nullptr, *cmdClip = nullptr, *cmdSaveToDisk = nullptr, *cmdInfo = nullptr,
              *cmdViewFile = nullptr, *cmdStop = nullptr, *cmdSearch = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillList();
  void viewFile(const QString &path);
  void sizeColumns();
  int countSelected();
  int currentFile() const;

  SeekerSettings &settings_;
  QString folder_;
  QList<FoundFile> files_;
  std::atomic<bool> stop_{false};
  bool running_ = false;
  int sortColumn_ = -1;
  bool descending_ = false;
};

}  // namespace vh::seeker
