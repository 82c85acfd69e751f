#pragma once
// The find-text program's form of the text buffers: the four buffers of
// blockBuffers() side by side, two above two, to look at after a store or
// to choose one from ("Block &1" to "Block &4", or a double click on its
// box) to put into the text.

#include <QDialog>
#include <array>

#include "common/text_windows/block_buffers_window.h"

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh {

class TextControl;

// The selection into the next buffer (1, 2, 3, 4, then 1 again); false,
// and nothing stored, when nothing is selected.
bool StoreSelectionInNextBuffer(const TextControl &text);
// The same into another set of buffers.
bool StoreSelectionInNextBuffer(const TextControl &text, BlockBufferState &buffers);

// Where a program's form of the window differs: its own set of buffers
// (an undo set beside the block set), the undo form (its caption, Esc in a
// box closes), "&Clear", and boxes the user may type into (a copy: what a
// pick returns stays the buffer).
struct BlockBuffersFinderForm {
  BlockBufferState *buffers = nullptr;  // none: blockBuffers()
  bool undo = false;
  bool clearButton = false;
  bool editableBoxes = false;
  // Placed 800 twips right of and below the main window's corner, 1800
  // twips narrower and lower than it, in place of centred over it; Esc in
  // a block box is no key to close the window by.
  bool offMainCorner = false;
};

class frmBlockBuffsFinder : public QDialog, public ModalDriver<frmBlockBuffsFinder> {
  Q_OBJECT
 public:
  frmBlockBuffsFinder(bool retrieve, QWidget *parent = nullptr);
  frmBlockBuffsFinder(bool retrieve, BlockBuffersFinderForm form, QWidget *parent = nullptr);
  // The buffer chosen (1 to 4), 0 for none; a store shows them only.
  static int show(bool retrieve, QWidget *parent = nullptr);
  static int show(bool retrieve, const BlockBuffersFinderForm &form, QWidget *parent = nullptr);
  // "&Clear": after "Empty text boxes?", the four boxes and buffers empty,
  // the next store fills buffer 1, and nothing more is picked.
  void Clear();
  QPushButton *cmdClear = nullptr;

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
  BlockBufferState &buffers() const;
  bool retrieve_;
  BlockBuffersFinderForm form_;
};

}  // namespace vh
