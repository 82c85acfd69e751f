#pragma once
// frmBlockBuffs: the four block buffers, the rich text of the last four
// selections stored (F4, Ctrl+Shift+C), each in a box of its own.  Not
// modal; a buffer stored while it is open shows at once.

#include <QDialog>

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

class frmBlockBuffs : public QDialog {
  Q_OBJECT
 public:
  frmBlockBuffs(Workbench &wb, QWidget *parent);
  // The open window, or nullptr.
  static frmBlockBuffs *current();
  // Shows the window (made once) and brings it to the front.
  static frmBlockBuffs *showFor(Workbench &wb);

  TextControl *cmdTextBox[4] = {nullptr, nullptr, nullptr, nullptr};
  // Puts buffer `number` (1 to 4) into its box.
  void showBuffer(int number);

 private:
  Workbench &wb_;
};

}  // namespace vh::workbench
