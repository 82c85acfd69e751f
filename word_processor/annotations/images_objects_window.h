#pragma once
// frmImagesObjects: the pictures, objects, text frames and signature
// fields of the active text in a list, by the kinds ticked; goes to one,
// deletes the chosen ones (one step to undo), and chooses what the
// document window inserts once it has closed: ImageInsertKind 0 picture
// fixed, 1 picture at the caret, 2 object fixed, 3 object at the caret
// with DialogStatus 1, or DialogStatus 33 for a signature field drawn with
// the mouse.  Its top and left are settings lines 1108 and 1109.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmImagesObjects : public QDialog, public ModalDriver<frmImagesObjects> {
  Q_OBJECT
 public:
  explicit frmImagesObjects(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);
  // The kind the document window inserts after the window (-1 none).
  static int &ImageInsertKind();

  int ImageSearchFlags() const;
  void ListObjects();
  void cmdGoto_Click();
  void cmdSelectAll_Click();
  void cmdDeselectAll_Click();
  void cmdDelete_Click();
  void chooseInsert(int kind);
  void cmdSignature_Click();
  void cmdExit_Click();

  QMenuBar *menuBar = nullptr;
  QListWidget *lstObjects = nullptr;
  QGroupBox *Frame1 = nullptr;
  QCheckBox *chkImages = nullptr, *chkObjects = nullptr, *chkTextFrames = nullptr, *chkSignatures = nullptr;
  QPushButton *cmdList = nullptr, *cmdGoto = nullptr, *cmdSelectAll = nullptr, *cmdDeselectAll = nullptr,
              *cmdDelete = nullptr, *cmdImageAtCaret = nullptr, *cmdImageFixed = nullptr, *cmdObjectAtCaret = nullptr,
              *cmdObjectFixed = nullptr, *cmdSignature = nullptr, *cmdExit = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QPointer<TextControl> target_;
};

}  // namespace vh::scribe
