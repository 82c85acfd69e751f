#pragma once
// frmBlockBuffs ("Text buffers"): four rich-text buffers a program keeps
// for its run, shown one above the other to view, edit, copy back into
// the active document, save to a file, enlarge one, or empty all four.
//
// The buffers live in blockBuffers() from program start to program end.
// The active document's text is the TextControl a program names with
// setBlockBufferDocument() (the word processor: its active document
// window's text control).  The window's place is kept in "BlockBuffers"
// (top, left, width, height), which the undo-buffer chooser shares.

#include <QByteArray>
#include <QDialog>
#include <array>
#include <functional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"
#include "common/text_windows/block_buffer_state.h"

class QLabel;
class QMenuBar;

namespace vh {

class TextControl;

BlockBufferState &blockBuffers();
// The text buffers' place (twips) as the program keeps it; the undo
// buffers' chooser opens there and leaves its own place there, so that
// whichever of the two closed last decides where the other opens.
TwipsRect keptBlockBuffersPlace();
void keepBlockBuffersPlace(const TwipsRect &place);
// The text "Block &1" .. "&4" copy into: the active document's, or nullptr.
void setBlockBufferDocument(std::function<TextControl *()> document);
// "St&ore in buffer": the document's selection into the next buffer (and
// into its box while the window is open, which otherwise opens beside the
// main window).  An empty selection stores nothing.
void StoreInBlockBuffer(TextControl &document);
// The same, with the caller opening the window when it is not open (a
// program whose windows come modal while a modal panel is up).
void StoreInBlockBuffer(TextControl &document, const std::function<void()> &openWindow);
// The lines of the key help.
QString blockBufferKeysText();

// Where a program's form of the window differs (the text tool's): the
// shorter key help, Ctrl+F asking for a string and finding it without
// regard to case from the last find on, Ctrl+R docking the window on the
// right as Ctrl+Alt+R does, Enter over a selection swallowed, and no
// "Centre scree&n" on the menu.  One form for every window of the run.
struct BlockBuffersForm {
  bool textTool = false;
};
void setBlockBuffersForm(const BlockBuffersForm &form);
const BlockBuffersForm &blockBuffersForm();
QString textToolBlockBufferKeysText();

// How a modal showing serves its caller: the buffers just filled by it
// (store: "Block &2" .. "&4" insert nothing), or one buffer to pick
// ("Block &1" .. "&4" pick it and close).
enum class BlockBuffersMode { Normal, Store, Choose };

class frmBlockBuffs : public QDialog, public ModalDriver<frmBlockBuffs> {
 public:
  explicit frmBlockBuffs(QWidget *parent = nullptr, BlockBuffersMode mode = BlockBuffersMode::Normal);
  ~frmBlockBuffs() override;
  static void showModal(QWidget *parent = nullptr);
  // Shown modally in `mode`; the buffer picked in choose mode (1 to 4), 0
  // for none.  A window open beside the main window is closed first (its
  // boxes become the buffers), so that only one window holds the buffers
  // and none writes older text over newer when it closes.
  static int showModal(QWidget *parent, BlockBuffersMode mode);
  // The window beside the main window (the one open already, if any).
  // `activate` false: shown beside the window that stores into it, which
  // keeps the focus (an open window is only raised).
  static frmBlockBuffs *showModeless(QWidget *parent = nullptr, bool activate = true);
  static frmBlockBuffs *loaded();

  void CopyBufferToDocument(int buffer);  // 1 to 4
  void ClearBuffers();
  void ToggleSingleBufferView(int box);   // 1 to 4
  bool SaveBufferAs(int box);
  bool WriteBufferFile(int box, const QString &path);
  void ShowBufferKeys();
  void CentreOnMain();
  // Ctrl+F of the text tool's form in box 1 to 4: the string asked for
  // (the last one offered), searched without regard to case from the next
  // search start, selected when found, said when not.  An empty string
  // finds nothing.
  void FindInBuffer(int box);
  QString searchText;
  int nextSearchStart = 1;  // 1-based

  QMenuBar *menuBar = nullptr;
  TextControl *cmdTextBox[4] = {nullptr, nullptr, nullptr, nullptr};
  QLabel *lblTextBox[4] = {nullptr, nullptr, nullptr, nullptr};
  bool expanded = false;
  int currentBox = 1;
  const BlockBuffersMode mode;
  int chosenBuffer = 0;  // choose mode: the buffer picked

 protected:
  // Every way of closing (Esc included) writes the boxes back.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void layoutBoxes();
  void writeBack();
  void boxKeyDown(int box, int &vkCode, int &shiftSum);
  QString saveName_[4];
  int lastFindAt_ = -1;
};

}  // namespace vh
