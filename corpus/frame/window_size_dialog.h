#pragma once
// frmWindowSize: the ten window sizes of "Set screen size".  It opens on
// the entry chosen last; "&Ok", a double click or Enter in the list accepts
// the selected entry, "&Cancel" and Esc leave dialogResult() at 0.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh::corpus {

class WindowSizeDialog : public QDialog, public ModalDriver<WindowSizeDialog> {
 public:
  explicit WindowSizeDialog(int chosen, QWidget *parent = nullptr);

  QListWidget *List1 = nullptr;
  QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;

  void Accept();
  int dialogResult() const { return dialogResult_; }
  int chosen() const { return chosen_; }

  void run();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int dialogResult_ = 0;
  int chosen_ = 0;
};

}  // namespace vh::corpus
