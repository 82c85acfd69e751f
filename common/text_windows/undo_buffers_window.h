#pragma once
// frmUndoBuffs: the four undo buffers, the rich text of the last four
// selections removed with Delete or Backspace, stacked one below the other;
// "Block &1" to "Block &4", or a double click on a box, chooses one to go
// back into the text.  What is typed into a box is never written back to
// its buffer: a choice returns the buffer as it was captured.

#include <QDialog>
#include <array>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"
#include "common/text_windows/block_buffers_window.h"

class QLabel;

namespace vh {

class TextControl;

// Where a program's form of the window differs: the word processor's has
// "Centre scree&n" on its menu and the program's window style; the text
// tool's its colours and Ctrl+Shift+F2 centring the window.
struct UndoBuffersForm {
  bool wordProcessor = false;
};

class frmUndoBuffs : public QDialog, public ModalDriver<frmUndoBuffs> {
 public:
  // `place` the window place the program keeps for it (twips; a width or
  // height of 0 for none): the window starts there and leaves its place in
  // it when it closes.
  frmUndoBuffs(BlockBufferState &buffers, TwipsRect *place, QWidget *parent = nullptr, UndoBuffersForm form = {});
  // The slot chosen, 1 to 4; 0 for none.
  static int choose(BlockBufferState &buffers, TwipsRect *place, QWidget *parent = nullptr, UndoBuffersForm form = {});
  // The same at the place the text buffers window keeps, which this window
  // shares in every program.
  static int chooseAtBuffersPlace(BlockBufferState &buffers, QWidget *parent = nullptr, UndoBuffersForm form = {});

  std::array<TextControl *, 4> cmdTextBox{};
  std::array<QLabel *, 4> lblTextBox{};
  int chosen = 0;

  void Choose(int block);
  void mnuClear_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int r) override;

 private:
  void layoutBoxes();
  BlockBufferState &buffers_;
  TwipsRect *place_;
  QWidget *main_;
  QWidget *bar_ = nullptr;
  UndoBuffersForm form_;
};

}  // namespace vh
