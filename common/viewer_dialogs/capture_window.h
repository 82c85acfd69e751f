#pragma once
// frmCaptureScreen: a picture of one of the program's windows, or of the
// whole screen, to look at, crop, put on the clipboard or save as an image
// file of the kind its name ends in; only a JPEG file asks for its quality
// (frmJpgQuality, common/format_dialogs).

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "common/format_dialogs/jpeg_quality_dialog.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QListWidget;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace vh {

// "ScreenCapture_" + the counter with at least two digits + ".jpg".
QString captureImageName(int counter);
// The path a chosen name is written to: ".jpg" added when the file's own
// name has no "." (a folder's dot does not count).
QString captureSavePath(const QString &chosen);
// The writer of a path's ending: "jpeg", "png", "bmp", "gif", "tiff"; ""
// for an ending no picture is written as.
QString captureFormatOf(const QString &path);

// How the whole screen is pictured: QScreen::grabWindow(0) of the primary
// screen unless a test puts its own grab in (an empty function restores it).
void setScreenGrabber(std::function<QImage()> grab);

// What the program gives the capture window: the settings roles of its
// place and of the JPEG quality, how long it lets the screen settle before
// the picture is taken, and how it asks for the file to save to.
struct CaptureForm {
  QString placeRole;    // roles placeRole + ".Left", ".Top", ".Width", ".Height"
  QString qualityRole;  // the JPEG quality, 10 to 100
  int settleMs = 2000;
  std::function<std::optional<QString>(const QString &proposed)> pickSavePath;
  // A name whose ending names no kind of picture is written as a JPEG
  // file rather than refused; one that names a kind keeps it, so that a
  // ".png" file holds a PNG picture.
  bool jpegWhateverEnding = false;
  // The JPEG quality is asked before every save, whatever kind of picture
  // the name asks for, so that cancelling it saves nothing in any kind.
  bool askQualityForEveryKind = false;
  // The whole screen instead of the target, the program's windows out of
  // the way meanwhile; and, while the picture is not saved, the question
  // before the window closes.
  bool wholeScreen = false;
  bool askBeforeClosingUnsaved = false;
  // "Image &editor" hands the picture (on the clipboard) to the program's
  // editor; without it the option is not available.
  std::function<void()> imageEditor;
  // The menus of the window's commands, the drag/select switch of the
  // mouse and the button that centres the window on the main window.
  bool commandMenus = false;
  // Keys of the picture that reach the program's other windows: Ctrl+Alt+K
  // a new rich-text document, Ctrl+Alt+L the user folders, Ctrl+Alt+I the
  // image viewer, Ctrl+Alt+X the main window's folder in the file manager;
  // Ctrl+Alt+D toggles the desktop whenever commandMenus is set.
  std::function<void()> newRichText, userFolders, imageViewer, exploreMainFolder;
  // Told of every picture saved (the program's recent files).
  std::function<void(const QString &path)> saved;
};

class CaptureImageView;

class frmCaptureScreen : public QDialog, public ModalDriver<frmCaptureScreen> {
 public:
  // Takes the picture of `target` while it is made.
  frmCaptureScreen(QWidget *target, CaptureForm form, QWidget *parent = nullptr);
  static void showModal(QWidget *target, const CaptureForm &form, QWidget *parent = nullptr);

  QToolButton *cmdExit, *cmdImageActualSize, *cmdImageStretch, *cmdCropImage, *cmdClipImage, *cmdSave,
      *cmdImageEditor, *cmdFileInfo;
  // Only with CaptureForm::commandMenus.
  QMenuBar *menuBar = nullptr;
  QToolButton *btnToggleDragEdit = nullptr, *cmdCentreOnScreen = nullptr;
  QAction *menuAction(const QString &caption) const;
  // The mouse pans the picture instead of selecting a rectangle.
  bool dragMode() const;
  void cmdCentreOnScreen_Click();
  bool unsaved() const { return unsaved_; }

  QImage image() const;
  // The selected rectangle in the picture's pixels; empty when none.
  QRect selection() const;
  void setSelection(const QRect &area);
  // 3 the picture at its own size, 2 stretched over the view.
  int displayMode() const;
  void setDisplayMode(int mode);

  void cmdCropImage_Click();
  void cmdClipImage_Click();
  void cmdSave_Click();
  void cmdImageEditor_Click();
  void cmdFileInfo_Click();

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void NewCaptureImage();
  void CaptureScreen(QWidget *target);

  CaptureForm form_;
  QScrollArea *scroll_;
  CaptureImageView *view_;
  bool unsaved_ = false;
  bool closing_ = false;
  // Asks the question while unsaved; true when the window may close.
  bool mayClose();
};

}  // namespace vh
