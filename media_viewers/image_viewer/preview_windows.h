#pragma once
// The two preview windows of PixelGlance: frmTempViewImage, opened from the
// main window's image list, walks through the images of that folder; and
// frmQuickView, opened from the tree file picker, shows one image.  Both
// show the picture fitted or at its own size in a picture pane, zoom in
// steps of a tenth, scroll, change the background, copy to the clipboard
// and show the image information.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QSlider;
class QMenuBar;

namespace vh::pixelglance {

class PicturePane;

class PreviewWindowBase : public QDialog {
 public:
  PicturePane *pane;
  QWidget *picToolbar;
  QMenuBar *menuBar;
  QSlider *ZoomSlider;
  int LastZoomValue = 0;

  QPushButton *toolButton(const QString &name) const;

  // Set by an activation; while set a resize lays the picture out again.
  bool RelayoutOnResize = false;

  void ZoomIn();
  void ZoomOut();
  void ApplyZoomSlider(int value);
  void ResetZoomSlider();
  void CopyPictureToClipboard();
  void ShowImageInfo();

 protected:
  PreviewWindowBase(QWidget *parent, bool quick);
  QPushButton *addButton(const char *name, const QString &tip, const QString &text, std::function<void()> run);
  void addMenuItem(const char *name, const QString &caption, std::function<void()> run);
  bool commonKey(QKeyEvent *event);
  // The window's own keys; true when handled.
  virtual bool windowKey(QKeyEvent *event) = 0;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  virtual void ShowPreviewImage() = 0;
  virtual void ApplyDisplayMode() = 0;
  bool quick_;
  int sliderEnd_;
};

class frmTempViewImage : public PreviewWindowBase, public ModalDriver<frmTempViewImage> {
 public:
  explicit frmTempViewImage(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QString folder;
  QStringList names;
  int NavigationIndex = 0;
  bool NaturalSize = false;

  void ShowPreviewImage() override;
  void ApplyDisplayMode() override;
  void GoFirst();
  void GoLast();
  void GoPrevious();
  void GoNext();
  void ToggleStretch();
  void ToggleBackground();

 protected:
  bool windowKey(QKeyEvent *event) override;
  void done(int r) override;

 private:
  void go(int index);
};

class frmQuickView : public PreviewWindowBase, public ModalDriver<frmQuickView> {
 public:
  explicit frmQuickView(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  bool StretchOn = false;

  void ShowPreviewImage() override;
  void ApplyDisplayMode() override;
  void ToggleStretch();
  void CycleBackground();
  void ExplorerOnFolder();

 protected:
  bool windowKey(QKeyEvent *event) override;
};

}  // namespace vh::pixelglance
