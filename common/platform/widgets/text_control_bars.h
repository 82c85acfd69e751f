#pragma once
// The three bars the rich-text component puts around its text: a button bar
// for the character and paragraph format of the selection, a ruler with the
// indents and tab stops of the paragraph at the caret, and a status bar
// with the caret's line and column, the page, the zoom and the length.
// Each bar is connected to one TextControl, follows its caret, selection,
// text, zoom and scrolling, and changes the control's format through the
// control's own members, so the change reaches every paragraph the
// selection touches.  A hidden bar waits and catches up when shown.

#include <QStatusBar>
#include <QWidget>
#include <cmath>
#include <optional>

#include "common/platform/widgets/text_control.h"

class QButtonGroup;
class QComboBox;
class QFontComboBox;
class QLabel;
class QToolButton;

namespace vh {

class TextBarLink;

class TextButtonBar : public QWidget {
  Q_OBJECT
 public:
  explicit TextButtonBar(QWidget *parent = nullptr);
  ~TextButtonBar() override;

  // nullptr disconnects; a control deleted first disconnects itself.
  void setTextControl(TextControl *control);
  TextControl *textControl() const;
  // Shows the format of the connected control's selection now.
  void sync();

  QFontComboBox *cboFontName = nullptr;
  QComboBox *cboFontSize = nullptr;
  QToolButton *cmdBold = nullptr, *cmdItalic = nullptr, *cmdUnderline = nullptr;
  QToolButton *cmdAlignLeft = nullptr, *cmdAlignCentre = nullptr, *cmdAlignRight = nullptr,
              *cmdAlignJustify = nullptr;
  QToolButton *cmdBullets = nullptr, *cmdNumbering = nullptr;
  QToolButton *cmdIndentLess = nullptr, *cmdIndentMore = nullptr;

 Q_SIGNALS:
  // The user changed the text's format through the bar.
  void formatChanged();

 private:
  void applyFontName(const QString &name);
  void applyFontSize(const QString &text);
  void applyAlignment(int alignment);
  void applyList(bool numbered);
  template <typename Apply>
  void change(Apply apply);

  QButtonGroup *alignments_ = nullptr;
  TextBarLink *link_ = nullptr;
};

class TextRuler : public QWidget {
  Q_OBJECT
 public:
  // What the ruler shows of the paragraph at the caret, in pixels of the
  // ruler (x from its left edge) and twips.  The control's zoom enlarges
  // the characters and the tab stops but not the indents, so the two have
  // their own scales; the ruler shows each where the text has it.
  struct Geometry {
    double origin = 0;     // where an indent or a tab stop of 0 lies
    double rightEdge = 0;  // where a right indent of 0 lies
    double pixelsPerTwip = 1.0 / 15;        // the scale and the tab stops
    double indentPixelsPerTwip = 1.0 / 15;  // the indents
    int indentL = 0, indentFL = 0, indentR = 0;
    QList<int> tabs;
    double at(int twips) const { return origin + twips * pixelsPerTwip; }
    int twipsAt(double x) const { return int(std::lround((x - origin) / pixelsPerTwip)); }
    double atIndent(int twips) const { return origin + twips * indentPixelsPerTwip; }
    int indentTwipsAt(double x) const { return int(std::lround((x - origin) / indentPixelsPerTwip)); }
    double rightIndentAt(int twips) const { return rightEdge - twips * indentPixelsPerTwip; }
    bool operator==(const Geometry &) const = default;
  };

  explicit TextRuler(QWidget *parent = nullptr);
  ~TextRuler() override;

  void setTextControl(TextControl *control);
  TextControl *textControl() const;
  Geometry geometryNow() const;
  // A click snaps to this step (twips): an eighth of an inch, or a
  // quarter of a centimetre where the ruler measures in centimetres.
  int snapStep() const;
  // The ruler's unit: centimetres or inches as the user chose them
  // (nullopt: the system's measures).
  void setMetric(std::optional<bool> metric);
  bool isMetric() const;

  QSize sizeHint() const override;

 Q_SIGNALS:
  // While a tab stop is dragged: where it would go, as an x of the text
  // control; -1 when the drag ended or the stop was pulled off the ruler.
  void tabDragged(int controlX);
  // A tab stop was set, moved or removed.
  void tabsChanged();
  // An indent marker was moved.
  void indentsChanged();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  enum class Marker { None, FirstLine, Left, Right, Tab, NewTab };
  struct Drag {
    Marker marker = Marker::None;
    int tabIndex = -1;
    int twips = 0;         // where the marker is being dragged to
    bool outside = false;  // a tab dragged off the ruler goes
    bool moved = false;    // a tab only clicked stays where it was
    double pressX = 0;
  };
  Drag hit(const QPointF &at, const Geometry &g) const;
  int snapped(double x, const Geometry &g, bool indent) const;
  int dragTwips(double x, const Geometry &g) const;
  void reportTabDrag(const Geometry &g);
  void finishDrag();

  std::optional<Drag> drag_;
  std::optional<bool> metric_;
  // What was painted last: the ruler repaints only when it changes.
  std::optional<Geometry> shown_;
  TextBarLink *link_ = nullptr;
};

class TextStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit TextStatusBar(QWidget *parent = nullptr);
  ~TextStatusBar() override;

  void setTextControl(TextControl *control);
  TextControl *textControl() const;
  void sync();

  // The caret's line and column, from 1 (wrapped lines count as lines).
  int line() const { return line_; }
  int column() const { return column_; }
  // The words before the numbers; an empty section caption hides the
  // section field.
  void setCaptions(const QString &line, const QString &column, const QString &section, const QString &page);

  QLabel *lblLine = nullptr;    // "Line: 3"
  QLabel *lblColumn = nullptr;  // "Column: 7"
  QLabel *lblSection = nullptr;  // hidden unless given a caption
  QLabel *lblPage = nullptr;    // "Page: 1 of 2" in page view, else empty
  QLabel *lblZoom = nullptr;    // "Zoom: 100%"
  QLabel *lblLength = nullptr;  // "Characters: 1,234"

 private:
  int line_ = 1, column_ = 1;
  QString lineCaption_ = QStringLiteral("Line: "), columnCaption_ = QStringLiteral("Column: "), sectionCaption_,
          pageCaption_ = QStringLiteral("Page: ");
  TextBarLink *link_ = nullptr;
};

// A text's button bar, ruler and status bar, made in `parent` and bound to
// the text.
void makeTextBars(QWidget *parent, TextControl *text, TextButtonBar *&buttonBar, TextRuler *&ruler,
                  TextStatusBar *&statusBar);

}  // namespace vh
