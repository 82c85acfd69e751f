#pragma once
// frmViewLogFile ("View lo&g file", Ctrl+Shift+F8): the log of files the
// user opened, as a sorted list of name, folder, time of the last access
// and whether the file is still there; its files viewed, opened with a
// chosen program, copied to the clipboard and taken out of the list, the
// list saved under a name of the user's, another log file loaded, the
// log's two settings (no double listings, line 416; the log file, line
// 417) and the window's place (lines 412 to 415).  Closing takes the list
// as edited into the program's log, which the program writes at its end.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::shelver {

class frmFileManager;

// The log window's help text.
QString accessLogHelpText();

class frmViewLogFile : public QDialog, public ModalDriver<frmViewLogFile> {
 public:
  enum Column { Name = 0, Path = 1, LastAccessed = 2, Present = 3 };
  explicit frmViewLogFile(frmFileManager &main, QWidget *parent = nullptr);
  static void showModal(frmFileManager &main, QWidget *parent = nullptr);

  // The log's entries as rows (the log path in the caption and the box).
  void FillList();
  // The rows in list order as the log's entries.
  void TakeListIntoLog();

  void ViewFile();
  void OpenFileWith();
  void ClipItems();
  void DeleteItem();
  // False when nothing was written (cancelled, or the write failed).
  bool SaveToDisk();
  void LoadLogFile();
  void ShowTimeAndDate();
  void ShowHelp();
  // A header click: sorts by the column (two rows at least), the other
  // way round when it sorted by it ascending already.
  void SortByColumn(int column);

  QMenuBar *menuBar = nullptr;
  QTreeWidget *AllFiles = nullptr;
  QLineEdit *txtLogFileName = nullptr;
  QCheckBox *chkOnlyUpdateFileInLogList = nullptr;
  QPushButton *cmdViewFile = nullptr, *cmdOpenFilesWith = nullptr, *cmdClipItems = nullptr, *cmdDelete = nullptr,
              *cmdSave = nullptr, *cmdLoadLogFile = nullptr, *cmdTimeAndDate = nullptr, *cmdHelpText = nullptr,
              *cmdClose = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int result) override;

 private:
  void firstActivation();
  // The command of a key in the list, none for a key that is not the list's.
  std::function<void()> listKeyCommand(const QKeyEvent *k);
  void sizeColumns();
  void showCaption();
  QString logPath() const;
  QString fullPathOf(const QTreeWidgetItem *item) const;
  frmFileManager &main_;
  int sortColumn_ = Name;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  bool firstActivation_ = true;
  bool closing_ = false;
};

}  // namespace vh::shelver
