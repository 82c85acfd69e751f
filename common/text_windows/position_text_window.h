#pragma once
// frmSetLeftOffset, "Position text": moves a text window's text away from
// its left edge in steps of 300 twips.  "&Left" and "&Right" (buttons and
// menus) take one step each and show it at once, "&Accept" keeps the
// offset, "&Cancel" puts back the offset the window opened with.  The
// offset is the setting role "EditorLeftOffset" (twips); the window keeps
// its top and left in "PositionText.Top" and "PositionText.Left" (twips).

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QMenuBar;
class QPushButton;

namespace vh {

inline constexpr int kLeftOffsetStepTwips = 300;

// The offset after one step (direction 0 left, 1 right, any other none),
// kept from 0 to `largest`: beyond it the text would leave the window.
int steppedLeftOffset(int offset, int direction, int largest);

// What the window moves: the offset it shows now (else the kept one), the
// largest offset that still shows the text, and how an offset is shown.
struct LeftOffsetTarget {
  std::function<int()> current;
  std::function<int()> largest;
  std::function<void(int twips)> apply;
};

class frmSetLeftOffset : public QDialog, public ModalDriver<frmSetLeftOffset> {
 public:
  frmSetLeftOffset(LeftOffsetTarget target, QWidget *parent = nullptr);
  static void showModal(LeftOffsetTarget target, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QAction *mnuLeft, *mnuright;
  QPushButton *cmdMoveLeft, *cmdMoveRight, *cmdAccept, *cmdCancel;

  int offset() const { return offset_; }
  void MoveText(int direction);
  void Cancel();

 protected:
  // Every way out (the buttons, the close box, Esc) keeps the window's place.
  void done(int result) override;

 private:
  LeftOffsetTarget target_;
  int opening_ = 0;
  int offset_ = 0;
};

}  // namespace vh
