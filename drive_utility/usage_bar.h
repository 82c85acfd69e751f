#pragma once
// The usage bar (cProgressBar): the used share of a drive in blue and the
// free share in light grey across a picture, with "Used: p %  ---  Free:
// q%" centred on it, black or white by the brightness under the text.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace vh::drive_utility {

inline const QColor kUsedColour(0, 0, 255);
inline const QColor kFreeColour(192, 192, 192);

// The percentage the text shows: Value / Max x 100, rounded; 100 when Max
// is below 1.
int usagePercent(double value, double min, double max);
QString usageBarText(int percent);

class cProgressBar {
 public:
  // Kept as the class keeps them; the drawing does not use them.
  void EndFarbe(int R0, int G0, int B0) { end_ = {R0, G0, B0}; }
  void StartFarbe(int R1, int G1, int B1) { start_ = {R1, G1, B1}; }

  // Draws into the picture (cleared to background first).  The value is
  // taken on a scale of 100; 0 or less leaves the picture cleared.
  void ShowProgress(QImage &PicProgress, const QColor &background, const QFont &font, double Value, double Min,
                    double Max, bool bShowProzent) const;

 private:
  QColor end_, start_;
};

// Picture1: a picture box that keeps what was drawn into it.
class UsageBarBox : public QWidget {
 public:
  explicit UsageBarBox(QWidget *parent = nullptr);
  void ShowProgress(const cProgressBar &bar, double value, double min, double max, bool showPercent);
  void Cls();
  const QImage &picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  // The picture has the box's size, also before the box was first shown.
  void fitPicture();
  QImage picture_;
};

}  // namespace vh::drive_utility
