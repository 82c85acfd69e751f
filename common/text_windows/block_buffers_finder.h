#pragma once
// The find-text program's form of the text buffers: the four buffers of
// blockBuffers() side by side, two above two, to look at after a store or
// to choose one from ("Block &1" to "Block &4", or a double click on its
// box) to put into the text.

#include <QDialog>
#include <array>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh {

class TextControl;

// The selection into the next buffer (1, 2, 3, 4, then 1 again); false,
// and nothing stored, when nothing is selected.
bool StoreSelectionInNextBuffer(TextControl &text);

class frmBlockBuffsFinder : public QDialog, public ModalDriver<frmBlockBuffsFinder> {
  Q_OBJECT
 public:
  frmBlockBuffsFinder(bool retrieve, QWidget *parent = nullptr);
  // The buffer chosen (1 to 4), 0 for none; a store shows them only.
  static int show(bool retrieve, QWidget *parent = nullptr);

  std::array<TextControl *, 4> cmdTextBox{};
  std::array<QPushButton *, 4> cmdBlock{};
  QPushButton *cmdExit = nullptr;
  int chosen = 0;
  void Choose(int buffer);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void layoutBoxes();
  bool retrieve_;
};

}  // namespace vh
