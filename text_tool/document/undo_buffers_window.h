#pragma once
// frmUndoBuffs: the four undo buffers, the rich text of the last four
// selections removed with Delete or Backspace; one of them is chosen to go
// back into the text.  The same window shows the block buffers to the
// secondary text window.

#include <QByteArray>
#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

class frmUndoBuffs : public QDialog, public ModalDriver<frmUndoBuffs> {
 public:
  frmUndoBuffs(Workbench &wb, QWidget *parent);
  // The same choice over four other buffers, under its own caption.
  frmUndoBuffs(Workbench &wb, const QByteArray *buffers, const QString &caption, QWidget *parent);
  // The buffer chosen, 1 to 4; 0 for none.
  static int choose(Workbench &wb, QWidget *parent);
  static int chooseFrom(Workbench &wb, const QByteArray *buffers, const QString &caption, QWidget *parent);
  // The buffers shown after a store, modally, with nothing to choose.
  static void showStored(Workbench &wb, const QByteArray *buffers, const QString &caption, QWidget *parent);

  TextControl *txtBuffer[4] = {nullptr, nullptr, nullptr, nullptr};
  QPushButton *cmdInsert[4] = {nullptr, nullptr, nullptr, nullptr};
  QPushButton *cmdCancel = nullptr;
  int choice() const { return choice_; }

 private:
  int choice_ = 0;
};

}  // namespace vh::workbench
