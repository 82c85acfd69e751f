#pragma once
// The image display component of the viewers: loads a file by path, shows
// it unscaled, zoomed by two factors, or fitted to the width or the height
// of its window, scrolls what does not fit, and offers the operations the
// image commands need (levels, rotation, the picture as a copy, saving).
// A file is only measured when it is loaded; its pixels are decoded when
// they are drawn, at the size they are drawn when that is smaller than the
// picture, and at full size only when an operation needs every pixel.

#include <QAbstractScrollArea>
#include <QImage>
#include <QImageIOHandler>
#include <QString>
#include <optional>

namespace vh {

class ImageView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // FitWindow: the whole picture in the window, scaled down only, its
  // proportions kept; Stretch: the picture takes the window's width and
  // height.
  enum Mode { Normal, Zoomed, FitWidth, FitHeight, FitWindow, Stretch };

  explicit ImageView(QWidget *parent = nullptr);

  // Measures the file; false (and the display empty) when it cannot be
  // read or is too large, with the reason in lastError().
  bool load(const QString &path);
  void clear();
  // A photo stored as its camera held it is shown as it was taken, turned
  // and mirrored as its orientation asks; every pixel of picture() is then
  // the upright one.  Off: as stored.  Takes effect at the next load.
  void setCameraTurnApplied(bool on) { applyCameraTurn_ = on; }
  // The turn the file asks for and the view applied; none when off.
  QImageIOHandler::Transformations cameraTurn() const { return turn_; }
  QString path() const { return path_; }
  bool hasImage() const { return !size_.isEmpty(); }
  QString lastError() const { return error_; }
  bool lastLoadTooLarge() const { return tooLarge_; }

  Mode mode() const { return mode_; }
  void setMode(Mode mode);
  double zoomX() const { return zoomX_; }
  double zoomY() const { return zoomY_; }
  void setZoom(double x, double y);
  // Horizontal and vertical scale the picture is drawn at.
  double scaleX() const;
  double scaleY() const;
  QSize drawnSize() const;

  QSize imageSize() const { return size_; }
  int depth() const { return depth_; }
  bool isGreyscale() const { return greyscale_; }

  void setBackground(const QColor &colour);
  QColor background() const { return background_; }
  void setBorderShown(bool on);

  // Every pixel of the picture (decoded now when it was not yet).
  const QImage &picture();
  // The picture as loaded, before any change made here.
  QImage originalPicture();
  // Replaces the picture shown (restoring, a converted copy).
  void setPicture(const QImage &image);
  bool fullyDecoded() const { return !full_.isNull(); }

  // Adds the amounts to the red, green and blue levels, clamped to 0..255.
  bool adjustLevels(int red, int green, int blue);
  // A quarter turn; the picture's size swaps.
  bool rotate(bool clockwise);

  // The picture as it is drawn now, decoded for that size when it was not
  // yet (what a screen shows after a load); null, with the reader's reason
  // in lastError(), when the pixels cannot be read.
  QImage shownPicture();

 Q_SIGNALS:
  void keyPressed(QKeyEvent *event);
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  bool viewportEvent(QEvent *event) override;

 private:
  void updateScrollBars();
  void invalidateCache() { cache_ = QImage(); }
  // The area the picture is drawn in.
  QSize portSize() const;
  // Decoded from the file (within `drawn` when valid), with the camera's turn.
  std::optional<QImage> decodeTurned(QSize drawn, QString *error, Qt::AspectRatioMode aspect);
  bool applyCameraTurn_ = false;
  QImageIOHandler::Transformations turn_ = QImageIOHandler::TransformationNone;
  QString path_;
  QString error_;
  bool tooLarge_ = false;
  QSize size_;
  int depth_ = 0;
  bool greyscale_ = false;
  QImage full_;
  QImage original_;
  bool originalKept_ = false;
  QImage cache_;
  Mode mode_ = Normal;
  double zoomX_ = 1.0, zoomY_ = 1.0;
  QColor background_;
};

}  // namespace vh
