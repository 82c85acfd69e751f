#pragma once
// frmSetsOfLists, "Group of lists": a group of lists of current files
// (".cfl"), kept in a group file (settings line 711), shown as a grid of
// their files; "&Select" hands one back to the current-files window.  The
// group is read when the window opens and written whole when it closes;
// a group file that exists but could not be read is never written over.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "file_manager/lists/sets_of_lists.h"

class QPushButton;
class QTreeWidget;

namespace vh::shelver {

class frmFileManager;

namespace sets_of_lists_line {
inline constexpr int GroupPath = 711;
}

class frmSetsOfLists : public QDialog, public ModalDriver<frmSetsOfLists> {
 public:
  explicit frmSetsOfLists(frmFileManager &main, QWidget *parent = nullptr);
  // Modally; DialogResult 1 and the chosen list in the host value
  // "SetsOfListsChosen" after "&Select", else DialogResult 0.
  static void showModal(frmFileManager &main, QWidget *parent);

  const QList<GroupListRow> &rows() const { return rows_; }
  QString groupPath() const;
  QString chosenPath() const { return chosen_; }
  int currentRow() const;
  void setCurrentRow(int row);

  // False when the group was not taken (the reason was said); the grid
  // then stays as it was.
  bool ReadGroup();
  // Whole or not at all; false when nothing was written.
  bool WriteGroup();
  void Select();
  void DeleteRow();
  void AddList();
  void ViewList();
  void ViewGroup();
  void InfoOnList();
  void InfoOnGroup();
  void GetGroup();
  void SaveGroup();

  QTreeWidget *lvSetsOfLists;
  QPushButton *cmdSelect, *cmdDelete, *cmdAdd, *cmdInfo, *cmdView;
  QPushButton *cmdCancel, *cmdGroupView, *cmdGroupInfo, *cmdGetGroupList, *cmdSaveGroupList;

 protected:
  void done(int r) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void refresh();
  void setColumnWidths();
  // The list or group file through the program's tree picker (the
  // system's dialog when the picker is open already), "" when given up.
  QString chooseFile(const QString &title, const QString &start, bool save);
  // What closing does with the group: written, or kept when the user
  // agrees to leave it unwritten.  False keeps the window open.
  bool settleGroupForClosing();
  // Rows added while the group has no file: whether the user lets them go.
  bool mayDropUnfiledGroup();
  frmFileManager &main_;
  QList<GroupListRow> rows_;
  QString chosen_;
  QString lastAdded_;
  bool altered_ = false;
  bool closing_ = false;
};

}  // namespace vh::shelver
