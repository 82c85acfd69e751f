#pragma once
// frmAltTab: the desktop's task windows by title; "&Switch To" hands the
// chosen one back to the caller, which brings it to the front.

#include <QDialog>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh::xml {

// Fills the list with the desktop's task windows (each entry's data its
// handle) leaving out `own`; the number of entries, or nullopt when the
// desktop gives no list.
std::optional<int> FillTaskList(QListWidget *list, quint64 own);

class frmAltTab : public QDialog, public vh::ModalDriver<frmAltTab> {
 public:
  explicit frmAltTab(QWidget *owner);
  // The chosen window's handle; nothing when none was chosen.  Says so
  // when the desktop gives no list of windows.
  static std::optional<quint64> choose(QWidget *owner);

  QListWidget *lstTasks = nullptr;
  QPushButton *cmdSwitch = nullptr, *cmdRefresh = nullptr, *cmdClose = nullptr;
  // 99 when a window was chosen.
  int DialogResult = 0;
  quint64 ChosenWindowHandle = 0;

  // False (and said) when the desktop gives no list.
  bool RefreshTaskList();
  void SwitchTo();
  void placeBeside(const QWidget *owner);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh::xml
