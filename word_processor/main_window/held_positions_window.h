#pragma once
// The windows that keep places in the active text: "Locations in text"
// (frmHoldPosition), the one-slot quick reposition (frmQuickReposition)
// and "Position text" (frmSetLeftOffset), which moves the text column.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "word_processor/core/held_positions.h"

class QLabel;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace vh::scribe {

class DocumentWindow;

class frmHoldPosition : public QDialog, public ModalDriver<frmHoldPosition> {
 public:
  explicit frmHoldPosition(QWidget *parent = nullptr);
  ~frmHoldPosition() override;
  // Modal while a command panel is open, else beside the text (one window).
  static void show(QWidget *parent, bool modal);
  static frmHoldPosition *current();

  QTableWidget *igBookmarks = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdJumpTo, *cmdFind, *cmdSelectAll, *cmdDeselectAll, *cmdDeleteItem, *cmdEmpty, *cmdClip, *cmdSaveList,
      *cmdLoadList, *cmdBackColour, *cmdCancel, *Image1, *Image2;

  void Activate();  // takes the hand-over of the hold command
  void JumpTo();
  void FindRaw();
  void TickAll();
  void UntickAll();
  void DeleteTicked();
  void EmptyList();
  void ToClipboard();
  void SaveList();
  void LoadList();
  void MoveRow(int step);  // -1 up (Image2), 1 down (Image1)
  void ChooseColour();
  void ToggleTick(int row);
  QList<HeldEntry> rows() const;
  void refreshCaption();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fill(const QList<HeldEntry> &entries, bool append);
  void fitColumns(int innerWidth);
  void appendRow(const HeldEntry &e);
  void applyGridColour();
  void storeBack();
  bool stored_ = false;
};

class frmQuickReposition : public QDialog, public ModalDriver<frmQuickReposition> {
 public:
  // DialogStatus -1 on opening: the position has just been taken, the
  // window flashes "Holding position..." and closes.
  explicit frmQuickReposition(const QString &stretch, QWidget *parent = nullptr);
  static void showModal(const QString &stretch, QWidget *parent = nullptr);
  QLabel *lblTextStretch = nullptr;
  QPushButton *cmdGoto = nullptr, *cmdCancel = nullptr;
  bool holding() const { return holding_; }
  void Goto();
  void Cancel();

 private:
  bool holding_ = false;
};

class frmSetLeftOffset : public QDialog, public ModalDriver<frmSetLeftOffset> {
 public:
  explicit frmSetLeftOffset(DocumentWindow *document, QWidget *parent = nullptr);
  static void showModal(DocumentWindow *document);
  QPushButton *cmdMoveLeft, *cmdMoveRight, *cmdAccept, *cmdCancel;
  void MoveLeft();
  void MoveRight();
  void Accept();
  void Cancel();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  DocumentWindow *document_;
  qint64 remembered_;
};

}  // namespace vh::scribe
