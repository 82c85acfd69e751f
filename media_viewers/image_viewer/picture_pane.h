#pragma once
// The picture pane of the two preview windows: a picture control shown at
// the picture's own size or fitted to the pane, zoomed in steps of a tenth,
// with scroll bars for a picture larger than the pane.  Lengths are pixels
// of the pane (its top is the toolbar's bottom).

#include <QImage>
#include <QString>
#include <QWidget>

class QScrollBar;

namespace vh::pixelglance {

// The control that draws the picture at the control's size.
class PictureControl : public QWidget {
 public:
  explicit PictureControl(QWidget *parent) : QWidget(parent) {}
  QImage picture;

 protected:
  void paintEvent(QPaintEvent *event) override;
};

class PicturePane : public QWidget {
 public:
  explicit PicturePane(QWidget *parent = nullptr);

  PictureControl *Image1;
  QScrollBar *VScroll1, *HScroll1;

  // Loads the file at its own size; a file that cannot be read shows no
  // picture.  True when a picture is shown.
  bool load(const QString &path);
  QSize ownSize() const { return Image1->picture.size(); }
  QRect pictureRect() const { return Image1->geometry(); }
  bool hasPicture() const { return !Image1->picture.isNull(); }

  // fitted: the picture fills the pane's width (landscape) or height
  // (portrait); else it keeps its current size, centred.  A picture whose
  // top would come too close to the toolbar is zoomed out until it fits.
  // autoBars: the scroll bars as the picture needs them; else each bar
  // only when its direction overhangs.
  void ApplyDisplayMode(bool fitted, bool autoBars);
  void PlaceAtNaturalSize();
  // A tenth bigger or smaller; false when the step is refused (the
  // picture would vanish or outgrow what can be drawn).
  bool ZoomStep(bool in);
  void SetUpScrollBars();
  void HideScrollBars();
  // Arrow keys while a bar is shown: the picture moves by one small step.
  bool ScrollByKey(int virtualKey);

  void setBackground(const QColor &colour);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void placeScrollBars();
  void followV(int value);
  void followH(int value);
  int lastV_ = 0, lastH_ = 0;
};

}  // namespace vh::pixelglance
