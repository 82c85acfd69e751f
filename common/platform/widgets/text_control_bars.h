#pragma once
// The bars the rich-text component puts around its text: the ruler with
// the indents and tab stops of the current paragraph, the format button
// bar, and the status bar.  Each is attached to one TextControl and follows
// its caret; what the user does on a bar goes to the text.

#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include "common/platform/widgets/text_control.h"

class QComboBox;
class QFontComboBox;
class QLabel;
class QToolButton;

namespace vh {

class TextRuler : public QWidget {
  Q_OBJECT
 public:
  explicit TextRuler(QWidget *parent = nullptr);
  void attach(TextControl *control);
  TextControl *control() const { return control_; }

  // Ruler x (pixels) of a distance from the text's left edge (twips), and
  // back; zoom and horizontal scrolling included.
  int xOfTwips(int twips) const;
  int twipsOfX(int x) const;

  QSize sizeHint() const override;

 Q_SIGNALS:
  // While a tab stop is dragged: where it is, in the text control's
  // coordinates; -1 when the drag ended.
  void tabDragged(int controlX);
  // A tab stop was set, moved or removed.
  void tabsChanged();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  int textLeft() const;  // ruler x of the text's left edge
  QPointer<TextControl> control_;
  int dragged_ = -1;     // index of the tab stop being dragged
  int dragTwips_ = 0;
  bool dragOff_ = false;  // pulled off the ruler: removed on release
};

class TextButtonBar : public QWidget {
  Q_OBJECT
 public:
  explicit TextButtonBar(QWidget *parent = nullptr);
  void attach(TextControl *control);
  // Shows the selection's font, size, styles, alignment and list.
  void refresh();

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
  void setList(bool numbered);
  QPointer<TextControl> control_;
  bool refreshing_ = false;
};

class TextStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit TextStatusBar(QWidget *parent = nullptr);
  void attach(TextControl *control);
  void refresh();

  QLabel *lblLine = nullptr;  // "Line 3"
  QLabel *lblColumn = nullptr;  // "Col 7"
  QLabel *lblPage = nullptr;  // "Page 1 of 2" in page view, else empty
  QLabel *lblZoom = nullptr;  // "Zoom 100%"
  QLabel *lblLength = nullptr;  // "1,234 chars"

 private:
  QPointer<TextControl> control_;
};

}  // namespace vh
