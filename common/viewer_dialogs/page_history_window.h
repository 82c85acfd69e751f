#pragma once
// frmHistory, "History   (<file>)": the addresses opened in new tabs.
// Rows are removed, the list saved under another name or copied to the
// clipboard; "&Load item(s)" hands the chosen addresses back through the
// host (DialogResult 1 and "ChosenAddresses").  Its place is kept by the
// roles "History.Left", ".Top", ".Width", ".Height"; "ConfirmDeletions"
// (1) asks before rows go.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/viewer_dialogs/history_list.h"

class QMenuBar;
class QPushButton;
class QTreeWidget;

namespace vh::web_lists {

class frmHistory : public QDialog, public ModalDriver<frmHistory> {
 public:
  frmHistory(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent = nullptr);
  static void showModal(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent = nullptr);

  QMenuBar *SmartMenuXP1 = nullptr;
  QPushButton *cmdExit, *cmdInfo, *cmdCopy, *cmdDelete, *cmdSave, *cmdLoad;
  QTreeWidget *lstVisitedSites;

  void LoadItems();
  void RemoveItems();
  // True when written; a failure is said and the path stays.
  bool SaveList();
  void CopyList();
  void ShowInfo();
  void setCaption();

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  QList<HistoryEntry> rows() const;
  void fitColumns();
  QList<HistoryEntry> &list_;
  QString &path_;
  bool descending_ = true;
};

}  // namespace vh::web_lists
