#pragma once
// frmDelete, VH_Eraser's one main window: the list of files to delete
// (upper half) and the drives (lower half), the commands that fill, edit,
// save and search the list, and the deletion run with its log panel.

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QString>

#include "common/platform/system/positional_settings.h"
#include "file_deleter/deletion_list.h"
#include "file_deleter/eraser_settings.h"

class QAction;
namespace vh {
class CommandAvailability;
}
class QCheckBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace vh::eraser {

class frmDelete : public QMainWindow {
 public:
  explicit frmDelete(QWidget *parent = nullptr);
  ~frmDelete() override;

  // Start-up after the single-copy guard: drives, settings, placement, the
  // list file.
  void startUp();

  // The commands.
  void DeleteFiles();
  void ReadDrives();
  void OpenListFile();
  bool SaveListFileAs();
  bool QuickSaveList();
  void Info();
  void TakeNamesFromClipboard();
  void OpenFileWith();
  void EditFileName();
  void FindItem();
  void AddFileFromDisk();
  void RemoveCheckedItems();
  void RemoveCurrentItem();
  void CheckAllItems();
  void CheckExistingFiles();
  void UncheckAll();
  void CentreOnScreen();
  void WindowsExplorer();
  void MoveUp();
  void MoveDown();
  void ColumnClick(int column);

  // False, after saying so, for a file that is no list (nothing is read).
  bool ReadListFile();
  bool WriteListFile();
  void ShowTitle();

  // The entries in list order.
  QList<Entry> entries() const;
  void addEntry(const Entry &e);
  int currentIndex() const;
  bool changed() const { return changed_; }
  QString listPath() const { return listPath_; }
  bool running() const { return running_; }

  PositionalSettings settings{line::Count};

  QTreeWidget *ListView1, *ListView2;
  QCheckBox *chkFilesOnSelectedDrives, *chkAutoSaveOnExit;
  QGroupBox *Frame1;
  QPlainTextEdit *Text1;
  QPushButton *cmdClose;
  QToolButton *Image1, *Image2;  // move down, move up
  QMenu *mnuPopup;
  QAction *mnuDeleteFiles, *mnuReread, *mnuOpenList, *mnuSaveList, *mnuInfo, *mnuExit;
  QAction *mnuFromClip, *mnuOpenFileWith, *mnuEdit, *mnuFind, *mnuAddItem, *mnuRemoveChecked, *mnuDeleteCurr;
  QAction *mnuSelectAll, *mnuCheckPresent, *mnuUnselectAll, *mnuScreenSize, *mnuExplorer;

 protected:
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildCommands();
  void layOut();
  void SetColumnWidths();
  void firstActivation();
  void setCommandsEnabled(bool on);
  void sortList();
  QTreeWidgetItem *makeItem(const Entry &e) const;
  void setItem(QTreeWidgetItem *item, const Entry &e) const;
  Entry entryOf(const QTreeWidgetItem *item) const;
  void findNext(const QString &text);
  void moveCurrent(int step);
  void takeSettings();

  QIcon foundIcon_, missingIcon_;  // the found mark: "yes", "no"
  QStackedWidget *driveArea_;
  QVBoxLayout *listsLayout_ = nullptr;
  QList<QAction *> listCommands_;
  // Greys the commands on the list's entries while it has none (or no
  // current one).
  CommandAvailability *availability_ = nullptr;
  QString listPath_;
  bool changed_ = false;
  bool firstActivation_ = true;
  int sortColumn_ = 0;
  int sortOrderFlag_ = 0;
  int saveAnswer_ = 0;
  bool running_ = false;
  bool stopRequested_ = false;
  bool saveCancelled_ = false;  // the last save dialog was cancelled
};

// The caption: "Today:  <weekday, mon d yyyy>;  File:  <list path>".
QString titleText(const QString &listPath);

}  // namespace vh::eraser
