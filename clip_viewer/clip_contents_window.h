#pragma once
// frmShowClip, " Current contents of Windows clipboard ": what the
// clipboard holds as the window opens (rich text, plain text, a picture or
// a list of file and folder names, the first of these it finds); a
// selection of the text goes back to the clipboard as rich text.  The main
// window shows it beside itself, the view-and-paste window over itself.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::snipwatch {

class frmShowClip : public QDialog, public ModalDriver<frmShowClip> {
 public:
  explicit frmShowClip(QWidget *parent = nullptr);
  ~frmShowClip() override;

  // Beside the owner; a window already open comes to the front as it is.
  static frmShowClip *showBeside(QWidget *owner);
  // Over the owner, which waits until it is closed.
  static void showModalOver(QWidget *owner);

  void SelectAll();
  void Copy();

  QPushButton *cmdExit = nullptr, *cmdSelectAll = nullptr, *cmdCopy = nullptr;
  QLabel *lblFormat = nullptr;
  QFrame *Frame1 = nullptr;
  TextControl *txtView = nullptr;
  QLabel *picView = nullptr;
  QAction *mnuExit = nullptr, *mnuSelectAll = nullptr, *mnuCopy = nullptr;

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void fill();
  void keepPlace();
};

}  // namespace vh::snipwatch
