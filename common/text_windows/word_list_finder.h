#pragma once
// The find-text program's word list: short strings collected from the
// text windows' selections, kept in the held word list's state for the
// run, loaded from and saved to list files, and picked to go back into a
// text (several selected entries, or the current one alone).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

struct HeldWordListState;

// "Word list file: " and the file's name, or "(not yet saved!)".
QString finderWordListCaption(const QString &path);

class frmWordListFinder : public QDialog, public ModalDriver<frmWordListFinder> {
 public:
  frmWordListFinder(HeldWordListState &state, QWidget *parent = nullptr);
  // The lines waiting in the host value "HeldWordListText" join the list,
  // which is shown modally; the pick is left in "WordListPick".
  static void showForHost(HeldWordListState &state, QWidget *parent = nullptr);

  QListWidget *lstWordList;
  QPushButton *cmdOk, *cmdCancel, *cmdSelectAll, *cmdClip, *cmdClear, *cmdSave, *cmdLoad;
  QString pick;

  void InsertSelected();
  void InsertCurrent();
  void ToClipboard();
  void Clear();
  void Save();
  void Load();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void done(int result) override;

 private:
  void storeEntries();
  HeldWordListState &state_;
};

}  // namespace vh
