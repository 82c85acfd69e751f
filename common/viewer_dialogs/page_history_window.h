#pragma once
// frmHistory, "History   (<file>)": the addresses a browser opened.
// Rows are removed, the list saved under another name or copied to the
// clipboard; "&Load item(s)" hands the chosen addresses back through the
// host (DialogResult 1 and "ChosenAddresses").  Its place is kept by the
// roles "History.Left", ".Top", ".Width", ".Height"; "ConfirmDeletions"
// (1) asks before rows go.

#include <QDialog>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/viewer_dialogs/history_list.h"

class QGroupBox;
class QMenu;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;

namespace vh::web_lists {

// The file manager's form of the window: the selected entry in a name and
// an address box (edits go into it at once), "&Add item", "&Open list",
// the number of items, and the list written whole when it closes after a
// change (a failure asks whether to close nonetheless).
struct HistoryEditForm {
  bool on = false;
  // The caller added an entry before the window opened.
  bool altered = false;
  // The entry selected at the start (from 1; none beyond the list).
  int startIndex = 1;
  // The program's own way of choosing a list file (its tree picker): the
  // title, the pattern, the proposed path, whether a file to write is
  // asked for; "" when cancelled.  Without it the system's dialog asks.
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> pickFile;
};

class frmHistory : public QDialog, public ModalDriver<frmHistory> {
 public:
  frmHistory(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent = nullptr);
  static void showModal(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent = nullptr);
  frmHistory(QList<HistoryEntry> &list, QString &path, const HistoryEditForm &form, QWidget *parent = nullptr);
  static void showModal(QList<HistoryEntry> &list, QString &path, const HistoryEditForm &form, QWidget *parent = nullptr);

  QMenuBar *SmartMenuXP1 = nullptr;
  QPushButton *cmdExit, *cmdInfo, *cmdCopy, *cmdDelete, *cmdSave, *cmdLoad;
  QTreeWidget *lstVisitedSites;
  // The file manager's form only.
  QPushButton *cmdAddItem = nullptr, *cmdGetList = nullptr;
  QLineEdit *txtName = nullptr, *txtURL = nullptr;
  QLabel *lblItems = nullptr;
  bool Altered = false;
  void AddItem();
  void OpenList();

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
  frmHistory(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent, const HistoryEditForm &form);
  QList<HistoryEntry> rows() const;
  // The list file to open or save to, nothing when the user cancelled.
  std::optional<QString> chooseListFile(const QString &title, bool save);
  void fitColumns();
  void buildEditForm(QMenu *menu, QGroupBox *frame);
  void showCount();
  void showSelected();
  void editSelected();
  void fillRows();

  QList<HistoryEntry> &list_;
  QString &path_;
  HistoryEditForm form_;
  bool closing_ = false;
  bool descending_ = true;
};

}  // namespace vh::web_lists
