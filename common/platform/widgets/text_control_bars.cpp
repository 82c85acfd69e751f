#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_positions.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

// Ties a bar to the control it follows: every change of the control's
// caret, selection, text or view, and (for the bars that show places) every
// repaint, resize and scroll of its editor, runs the bar's update.  A
// hidden bar waits until it is shown: a long text taken into a hidden
// control is not laid out for it.
class TextBarLink : public QObject {
 public:
  TextBarLink(QWidget *owner, bool followView, std::function<void()> onChange)
      : QObject(owner), owner_(owner), followView_(followView), onChange_(std::move(onChange)) {
    owner->installEventFilter(this);
  }

  TextControl *control() const { return control_; }

  void connectTo(TextControl *control) {
    release();
    control_ = control;
    if (control) {
      QTextEdit *editor = control->editor();
      auto changed = [this] { fire(); };
      connections_ << connect(editor, &QTextEdit::cursorPositionChanged, this, changed)
                   << connect(editor, &QTextEdit::selectionChanged, this, changed)
                   << connect(editor, &QTextEdit::currentCharFormatChanged, this, changed)
                   << connect(editor, &QTextEdit::textChanged, this, changed)
                   << connect(control, &TextControl::ViewChanged, this, changed)
                   << connect(control, &TextControl::BarsReleased, this, changed)
                   << connect(control, &QObject::destroyed, this, [this] {
                        connections_.clear();
                        control_ = nullptr;
                        fire();
                      });
      if (followView_) {
        connections_ << connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, changed);
        editor->viewport()->installEventFilter(this);
        editor->installEventFilter(this);
      }
    }
    fire();
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == owner_) {
      if (event->type() == QEvent::Show && pending_) fire();
      return false;
    }
    switch (event->type()) {
      case QEvent::Paint:
      case QEvent::Resize:
      case QEvent::Move:
        fire();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void release() {
    for (const QMetaObject::Connection &c : std::as_const(connections_)) disconnect(c);
    connections_.clear();
    if (control_ && followView_) {
      control_->editor()->viewport()->removeEventFilter(this);
      control_->editor()->removeEventFilter(this);
    }
    control_ = nullptr;
  }

  void fire() {
    pending_ = !owner_->isVisible() || (control_ && control_->barsHeld());
    if (!pending_) onChange_();
  }

  QWidget *owner_;
  bool followView_;
  bool pending_ = true;
  std::function<void()> onChange_;
  QPointer<TextControl> control_;
  QList<QMetaObject::Connection> connections_;
};

namespace {

// An alignment picture: four lines set as the paragraph would set them.
QIcon alignmentIcon(int alignment) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(Qt::black, 1));
  const int widths[] = {12, 8, 12, 6};
  for (int i = 0; i < 4; ++i) {
    const int w = alignment == TextControl::AlignJustify ? 12 : widths[i];
    int left = 2;
    if (alignment == TextControl::AlignRight) left = 14 - w;
    if (alignment == TextControl::AlignCentre) left = 8 - w / 2;
    p.drawLine(left, 3 + i * 3, left + w, 3 + i * 3);
  }
  return QIcon(pixmap);
}

QToolButton *formatButton(QWidget *parent, const char *name, const QString &toolTip, bool checkable = true) {
  auto *b = objectNamed(new QToolButton(parent), name);
  b->setToolTip(toolTip);
  b->setCheckable(checkable);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QToolButton *letterButton(QWidget *parent, const char *name, const QString &letter, const QString &toolTip,
                          const std::function<void(QFont &)> &style = {}, bool checkable = true) {
  QToolButton *b = formatButton(parent, name, toolTip, checkable);
  b->setText(letter);
  if (style) {
    QFont f = b->font();
    style(f);
    b->setFont(f);
  }
  return b;
}

const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kIndentStepTwips = 720;  // the indent buttons' step, half an inch

bool isBulletStyle(int style) {
  return style == TextControl::ListBullet || style == TextControl::ListCircle || style == TextControl::ListSquare;
}

}  // namespace

// --- Button bar ---------------------------------------------------------------

TextButtonBar::TextButtonBar(QWidget *parent) : QWidget(parent) {
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  cboFontName = objectNamed(new QFontComboBox(this), "cboFontName");
  cboFontName->setToolTip(QStringLiteral("Font"));
  cboFontName->setFocusPolicy(Qt::ClickFocus);
  cboFontSize = objectNamed(new QComboBox(this), "cboFontSize");
  cboFontSize->setToolTip(QStringLiteral("Font size"));
  cboFontSize->setEditable(true);
  cboFontSize->setInsertPolicy(QComboBox::NoInsert);
  cboFontSize->setFocusPolicy(Qt::ClickFocus);
  for (int size : kFontSizes) cboFontSize->addItem(QString::number(size));
  cboFontSize->setMinimumContentsLength(3);

  cmdBold = letterButton(this, "cmdBold", QStringLiteral("B"), QStringLiteral("Bold"), [](QFont &f) { f.setBold(true); });
  cmdItalic = letterButton(this, "cmdItalic", QStringLiteral("I"), QStringLiteral("Italic"),
                           [](QFont &f) { f.setItalic(true); });
  cmdUnderline = letterButton(this, "cmdUnderline", QStringLiteral("U"), QStringLiteral("Underline"),
                              [](QFont &f) { f.setUnderline(true); });
  cmdAlignLeft = formatButton(this, "cmdAlignLeft", QStringLiteral("Align left"));
  cmdAlignCentre = formatButton(this, "cmdAlignCentre", QStringLiteral("Centre"));
  cmdAlignRight = formatButton(this, "cmdAlignRight", QStringLiteral("Align right"));
  cmdAlignJustify = formatButton(this, "cmdAlignJustify", QStringLiteral("Justify"));
  alignments_ = new QButtonGroup(this);
  alignments_->setExclusive(true);
  const std::pair<QToolButton *, int> aligns[] = {{cmdAlignLeft, TextControl::AlignLeft},
                                                  {cmdAlignCentre, TextControl::AlignCentre},
                                                  {cmdAlignRight, TextControl::AlignRight},
                                                  {cmdAlignJustify, TextControl::AlignJustify}};
  for (const auto &[button, alignment] : aligns) {
    button->setIcon(alignmentIcon(alignment));
    alignments_->addButton(button, alignment);
  }
  cmdBullets = letterButton(this, "cmdBullets", QStringLiteral("\u2022"), QStringLiteral("Bullets"));
  cmdNumbering = letterButton(this, "cmdNumbering", QStringLiteral("1."), QStringLiteral("Numbering"));
  cmdIndentLess = letterButton(this, "cmdIndentLess", QStringLiteral("\u21e4"), QStringLiteral("Decrease indent"),
                               {}, false);
  cmdIndentMore = letterButton(this, "cmdIndentMore", QStringLiteral("\u21e5"), QStringLiteral("Increase indent"),
                               {}, false);

  row->addWidget(cboFontName, 3);
  row->addWidget(cboFontSize, 1);
  row->addSpacing(6);
  for (QToolButton *b : {cmdBold, cmdItalic, cmdUnderline}) row->addWidget(b);
  row->addSpacing(6);
  for (const auto &[button, alignment] : aligns) row->addWidget(button);
  row->addSpacing(6);
  for (QToolButton *b : {cmdBullets, cmdNumbering, cmdIndentLess, cmdIndentMore}) row->addWidget(b);
  row->addStretch(2);

  connect(cboFontName, &QFontComboBox::currentFontChanged, this,
          [this](const QFont &font) { applyFontName(font.family()); });
  // A size from the list, or one typed and ended with Enter (a typed size
  // that is not on the list is no activation of the box).
  connect(cboFontSize, &QComboBox::textActivated, this, &TextButtonBar::applyFontSize);
  connect(cboFontSize->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { applyFontSize(cboFontSize->currentText()); });
  connect(cmdBold, &QToolButton::clicked, this, [this](bool on) { change([on](TextControl &c) { c.setFontBold(on); }); });
  connect(cmdItalic, &QToolButton::clicked, this,
          [this](bool on) { change([on](TextControl &c) { c.setFontItalic(on); }); });
  connect(cmdUnderline, &QToolButton::clicked, this,
          [this](bool on) { change([on](TextControl &c) { c.setFontUnderline(on); }); });
  connect(alignments_, &QButtonGroup::idClicked, this, &TextButtonBar::applyAlignment);
  connect(cmdBullets, &QToolButton::clicked, this, [this] { applyList(false); });
  connect(cmdNumbering, &QToolButton::clicked, this, [this] { applyList(true); });
  connect(cmdIndentLess, &QToolButton::clicked, this,
          [this] { change([](TextControl &c) { c.setIndentL(std::max(0, c.indentL() - kIndentStepTwips)); }); });
  connect(cmdIndentMore, &QToolButton::clicked, this,
          [this] { change([](TextControl &c) { c.setIndentL(c.indentL() + kIndentStepTwips); }); });

  link_ = new TextBarLink(this, false, [this] { sync(); });
  sync();
}

TextButtonBar::~TextButtonBar() = default;

void TextButtonBar::setTextControl(TextControl *control) { link_->connectTo(control); }
TextControl *TextButtonBar::textControl() const { return link_->control(); }

template <typename Apply>
void TextButtonBar::change(Apply apply) {
  TextControl *control = textControl();
  if (!control) return;
  apply(*control);
  control->setFocus();
  sync();
  Q_EMIT formatChanged();
}

void TextButtonBar::applyFontName(const QString &name) {
  if (name.trimmed().isEmpty()) return;
  change([&name](TextControl &c) { c.setFontName(name); });
}

void TextButtonBar::applyFontSize(const QString &text) {
  bool ok = false;
  const double points = QLocale().toDouble(text.trimmed(), &ok);
  const double size = ok ? points : text.trimmed().toDouble(&ok);
  // Sizes the rich text can hold; anything else shows the present size again.
  if (!ok || size < 1 || size > 1638) {
    sync();
    return;
  }
  TextControl *control = textControl();
  // Enter in the box both activates it and ends the typing: one change.
  if (control && control->fontSize() == size) {
    sync();
    return;
  }
  change([size](TextControl &c) { c.setFontSize(size); });
}

void TextButtonBar::applyAlignment(int alignment) {
  change([alignment](TextControl &c) { c.setAlignment(alignment); });
}

// The same button again takes the paragraphs out of their list; the other
// one changes the list's kind.
void TextButtonBar::applyList(bool numbered) {
  change([numbered](TextControl &c) {
    const int now = c.listStyle();
    const bool same = numbered ? (now != TextControl::ListNone && !isBulletStyle(now)) : isBulletStyle(now);
    c.setListStyle(same ? TextControl::ListNone : numbered ? TextControl::ListNumbers : TextControl::ListBullet);
  });
}

void TextButtonBar::sync() {
  TextControl *control = textControl();
  setEnabled(control != nullptr);
  const QSignalBlocker nameBlock(cboFontName), sizeBlock(cboFontSize), groupBlock(alignments_);
  if (!control) return;
  // A selection of several fonts or sizes shows an empty box.
  const QString name = control->fontName();
  if (name.isEmpty()) {
    cboFontName->setCurrentIndex(-1);
    cboFontName->setEditText(QString());
  } else {
    cboFontName->setCurrentFont(QFont(name));
    cboFontName->setEditText(name);
  }
  const double size = control->fontSize();
  cboFontSize->setEditText(size > 0 ? QLocale().toString(size, 'g', 4) : QString());
  cmdBold->setChecked(control->fontBold() == 1);
  cmdItalic->setChecked(control->fontItalic() == 1);
  cmdUnderline->setChecked(control->fontUnderline() == 1);
  if (QAbstractButton *b = alignments_->button(control->alignment())) {
    b->setChecked(true);
  } else if (QAbstractButton *on = alignments_->checkedButton()) {
    // An exclusive group keeps one button down: let go of it for a moment.
    alignments_->setExclusive(false);
    on->setChecked(false);
    alignments_->setExclusive(true);
  }
  const int list = control->listStyle();
  cmdBullets->setChecked(isBulletStyle(list));
  cmdNumbering->setChecked(list != TextControl::ListNone && !isBulletStyle(list));
}

// --- Ruler --------------------------------------------------------------------

namespace {
constexpr int kRulerHeight = 24;
}  // namespace

TextRuler::TextRuler(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TextRuler"));
  setMouseTracking(false);
  setMinimumHeight(kRulerHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setToolTip(QStringLiteral("Click to set a tab stop; drag a tab stop to move it, off the ruler to remove it"));
  link_ = new TextBarLink(this, true, [this] {
    if (!shown_ || *shown_ != geometryNow()) update();
  });
}

TextRuler::~TextRuler() = default;

void TextRuler::setTextControl(TextControl *control) { link_->connectTo(control); }
TextControl *TextRuler::textControl() const { return link_->control(); }

QSize TextRuler::sizeHint() const { return QSize(400, kRulerHeight); }

bool TextRuler::isMetric() const {
  return metric_ ? *metric_ : QLocale::system().measurementSystem() == QLocale::MetricSystem;
}

void TextRuler::setMetric(std::optional<bool> metric) {
  metric_ = metric;
  shown_.reset();
  update();
}

int TextRuler::snapStep() const {
  return isMetric() ? 142 : 180;
}

TextRuler::Geometry TextRuler::geometryNow() const {
  Geometry g;
  g.rightEdge = width();
  TextControl *control = textControl();
  if (!control) return g;
  QTextEdit *editor = control->editor();
  QTextDocument *doc = control->document();
  g.pixelsPerTwip = control->zoomFactor() / 100.0 / kTwipsPerPixel;
  g.indentPixelsPerTwip = 1.0 / kTwipsPerPixel;
  g.indentL = control->indentL();
  g.indentFL = control->indentFL();
  g.indentR = control->indentR();
  g.tabs = control->tabPos();
  // The editor's text area in the ruler's own pixels.
  const double shift =
      mapFromGlobal(editor->viewport()->mapToGlobal(QPoint(0, 0))).x() - editor->horizontalScrollBar()->value();
  const QTextBlock block = doc->findBlock(editor->textCursor().selectionStart());
  const QRectF rect = doc->documentLayout()->blockBoundingRect(block);
  const QTextLayout *layout = block.layout();
  if (layout && layout->lineCount() > 0) {
    // The first line starts at the first-line indent and ends at the right
    // indent: the paragraph's own layout places the scale.
    const QTextLine first = layout->lineAt(0);
    const double firstLeft = shift + rect.x() + first.x();
    g.origin = firstLeft - (g.indentL + g.indentFL) * g.indentPixelsPerTwip;
    g.rightEdge = firstLeft + first.width() + g.indentR * g.indentPixelsPerTwip;
  } else {
    const double margin = doc->documentMargin() * control->zoomFactor() / 100.0;
    g.origin = shift + margin;
    g.rightEdge = shift + editor->viewport()->width() - margin;
  }
  return g;
}

int TextRuler::snapped(double x, const Geometry &g, bool indent) const {
  const int step = snapStep();
  const int twips = indent ? g.indentTwipsAt(x) : g.twipsAt(x);
  return int(std::lround(double(twips) / step)) * step;
}

// Where the dragged marker goes, in its own twips: a right indent counts
// from the right edge.
int TextRuler::dragTwips(double x, const Geometry &g) const {
  switch (drag_->marker) {
    case Marker::FirstLine:
    case Marker::Left:
      return snapped(x, g, true);
    case Marker::Right:
      return snapped(g.rightEdge - x + g.origin, g, true);
    default:
      return snapped(x, g, false);
  }
}

TextRuler::Drag TextRuler::hit(const QPointF &at, const Geometry &g) const {
  constexpr double reach = 5;
  const bool upper = at.y() < height() / 2.0;
  Drag d;
  d.pressX = at.x();
  if (upper) {
    if (std::abs(at.x() - g.atIndent(g.indentL + g.indentFL)) <= reach) {
      d.marker = Marker::FirstLine;
      return d;
    }
  } else if (std::abs(at.x() - g.atIndent(g.indentL)) <= reach) {
    d.marker = Marker::Left;
    return d;
  } else if (std::abs(at.x() - g.rightIndentAt(g.indentR)) <= reach) {
    d.marker = Marker::Right;
    return d;
  }
  // Tab stops are taken in either half: they are small.
  for (int i = 0; i < g.tabs.size(); ++i)
    if (std::abs(at.x() - g.at(g.tabs[i])) <= reach) {
      d.marker = Marker::Tab;
      d.tabIndex = i;
      break;
    }
  return d;
}

// The text's hairline follows the tab stop being dragged.
void TextRuler::reportTabDrag(const Geometry &g) {
  TextControl *control = textControl();
  if (!drag_ || !control || (drag_->marker != Marker::Tab && drag_->marker != Marker::NewTab)) return;
  if (drag_->outside) {
    Q_EMIT tabDragged(-1);
    return;
  }
  const double x = drag_->moved || drag_->marker == Marker::NewTab ? g.at(drag_->twips) : drag_->pressX;
  Q_EMIT tabDragged(int(std::lround(x)) + mapTo(window(), QPoint(0, 0)).x() - control->mapTo(window(), QPoint(0, 0)).x());
}

void TextRuler::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || !textControl()) return;
  const Geometry g = geometryNow();
  Drag d = hit(event->position(), g);
  if (d.marker == Marker::None) {
    // A click on the scale sets a tab stop there.
    if (event->position().x() < g.origin || event->position().x() > g.rightEdge) return;
    d.marker = Marker::NewTab;
  }
  drag_ = d;
  drag_->twips = dragTwips(event->position().x(), g);
  update();
  reportTabDrag(g);
}

void TextRuler::mouseMoveEvent(QMouseEvent *event) {
  if (!drag_) return;
  const Geometry g = geometryNow();
  drag_->twips = dragTwips(event->position().x(), g);
  drag_->outside = event->position().y() < -12 || event->position().y() > height() + 12;
  if (std::abs(event->position().x() - drag_->pressX) >= 2) drag_->moved = true;
  update();
  reportTabDrag(g);
}

void TextRuler::mouseReleaseEvent(QMouseEvent *event) {
  if (!drag_ || event->button() != Qt::LeftButton) return;
  mouseMoveEvent(event);
  finishDrag();
}

void TextRuler::finishDrag() {
  const Drag d = *drag_;
  drag_.reset();
  const bool tabDrag = d.marker == Marker::Tab || d.marker == Marker::NewTab;
  if (tabDrag) Q_EMIT tabDragged(-1);
  TextControl *control = textControl();
  if (!control) return;
  const Geometry g = geometryNow();
  // The width the paragraph's lines may take, in twips: indents never
  // meet, and nothing lies left of the text area's edge.
  const int lineWidth = g.indentTwipsAt(g.rightEdge);
  const int least = 2 * snapStep();
  const Geometry before = g;
  switch (d.marker) {
    case Marker::FirstLine: {
      const int first = std::clamp(d.twips, 0, std::max(0, lineWidth - g.indentR - least));
      control->setIndentFL(first - g.indentL);
      break;
    }
    case Marker::Left: {
      const int left = std::clamp(d.twips, 0, std::max(0, lineWidth - g.indentR - least));
      // The first line keeps its place relative to the other lines.
      control->setIndentL(left);
      if (left + g.indentFL < 0) control->setIndentFL(-left);
      break;
    }
    case Marker::Right: {
      const int right = std::clamp(d.twips, 0,
                                   std::max(0, lineWidth - std::max(g.indentL, g.indentL + g.indentFL) - least));
      control->setIndentR(right);
      break;
    }
    case Marker::Tab:
      // A tab stop only clicked stays where it is, off the snapping grid or not.
      if (!d.moved && !d.outside) break;
      [[fallthrough]];
    case Marker::NewTab: {
      QList<int> tabs = g.tabs;
      if (d.marker == Marker::Tab && d.tabIndex < tabs.size()) tabs.removeAt(d.tabIndex);
      if (!d.outside && d.twips > 0 && d.twips < g.twipsAt(g.rightEdge) && !tabs.contains(d.twips))
        tabs.append(d.twips);
      std::sort(tabs.begin(), tabs.end());
      control->setTabPos(tabs);
      break;
    }
    case Marker::None:
      break;
  }
  control->setFocus();
  update();
  if (tabDrag) {
    if (control->tabPos() != before.tabs) Q_EMIT tabsChanged();
  } else if (control->indentL() != before.indentL || control->indentFL() != before.indentFL ||
             control->indentR() != before.indentR) {
    Q_EMIT indentsChanged();
  }
}

void TextRuler::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (!textControl()) return;
  Geometry g = geometryNow();
  shown_ = g;
  // The marker being dragged is drawn where it goes.
  if (drag_) {
    switch (drag_->marker) {
      case Marker::FirstLine:
        g.indentFL = drag_->twips - g.indentL;
        break;
      case Marker::Left:
        g.indentL = drag_->twips;
        break;
      case Marker::Right:
        g.indentR = drag_->twips;
        break;
      case Marker::Tab:
        if (!drag_->moved && !drag_->outside) break;
        if (drag_->tabIndex < g.tabs.size()) g.tabs.removeAt(drag_->tabIndex);
        [[fallthrough]];
      case Marker::NewTab:
        if (!drag_->outside) g.tabs.append(drag_->twips);
        break;
      case Marker::None:
        break;
    }
  }
  const int h = height();
  p.fillRect(QRectF(QPointF(g.origin, 3), QPointF(g.rightEdge, h - 4)), palette().color(QPalette::Base));

  // The scale: a tick every step, a longer one every half unit, the
  // number of units every whole one.
  const bool inCm = isMetric();
  const double unit = inCm ? 566.93 : 1440.0;  // twips
  const int parts = inCm ? 4 : 8;
  p.setPen(palette().color(QPalette::WindowText));
  QFont small = font();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
  p.setFont(small);
  const double step = unit / parts * g.pixelsPerTwip;
  if (step >= 2) {
    for (int i = 1; g.origin + i * step <= g.rightEdge; ++i) {
      const double x = g.origin + i * step;
      if (i % parts == 0) {
        const QString number = QString::number(i / parts);
        const QRectF box(x - 10, 3, 20, h - 7);
        p.drawText(box, Qt::AlignCenter, number);
      } else {
        // Whole pixels: a tick between two would blur.
        const int tick = i % (parts / 2) == 0 ? 3 : 1;
        const int px = int(std::lround(x));
        p.drawLine(px, h / 2 - tick, px, h / 2 + tick);
      }
    }
  }

  // The markers: the first-line indent above, the left and right indents
  // below, the tab stops as small corners.
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor marker = palette().color(QPalette::Dark);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1));
  p.setBrush(marker);
  auto triangle = [&p](double x, double tipY, double baseY) {
    QPainterPath path;
    path.moveTo(x, tipY);
    path.lineTo(x - 4, baseY);
    path.lineTo(x + 4, baseY);
    path.closeSubpath();
    p.drawPath(path);
  };
  triangle(g.atIndent(g.indentL + g.indentFL), 8, 1);
  triangle(g.atIndent(g.indentL), h - 9, h - 2);
  triangle(g.rightIndentAt(g.indentR), h - 9, h - 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette().color(QPalette::WindowText), 2));
  for (int tab : std::as_const(g.tabs)) {
    const double x = g.at(tab);
    p.drawLine(QPointF(x, h - 10), QPointF(x, h - 4));
    p.drawLine(QPointF(x, h - 4), QPointF(x + 5, h - 4));
  }
}

// --- Status bar ---------------------------------------------------------------

TextStatusBar::TextStatusBar(QWidget *parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  auto label = [this](const char *name, const QString &widest) {
    auto *l = objectNamed(new QLabel(this), name);
    l->setMinimumWidth(fontMetrics().horizontalAdvance(widest));
    addPermanentWidget(l);
    return l;
  };
  lblLine = label("lblLine", QStringLiteral("Line: 00000"));
  lblColumn = label("lblColumn", QStringLiteral("Column: 00000"));
  lblSection = label("lblSection", QStringLiteral("Section: 000"));
  lblSection->hide();
  lblPage = label("lblPage", QStringLiteral("Page: 000 of 000"));
  lblZoom = label("lblZoom", QStringLiteral("Zoom: 500%"));
  lblLength = label("lblLength", QStringLiteral("Characters: 0,000,000"));
  link_ = new TextBarLink(this, true, [this] { sync(); });
  sync();
}

TextStatusBar::~TextStatusBar() = default;

void TextStatusBar::setCaptions(const QString &line, const QString &column, const QString &section, const QString &page) {
  lineCaption_ = line;
  columnCaption_ = column;
  sectionCaption_ = section;
  pageCaption_ = page;
  lblSection->setVisible(!section.isEmpty());
  sync();
}

void TextStatusBar::setTextControl(TextControl *control) { link_->connectTo(control); }
TextControl *TextStatusBar::textControl() const { return link_->control(); }

void TextStatusBar::sync() {
  TextControl *control = textControl();
  int line = 1, column = 1, zoom = 100, length = 0, section = 1;
  QString page;
  if (control) {
    const QTextCursor cursor = control->editor()->textCursor();
    const QTextBlock block = cursor.block();
    control->document()->documentLayout()->blockBoundingRect(block);  // lays the text out up to here
    const QTextLayout *layout = block.layout();
    const int inBlock = cursor.positionInBlock();
    QTextLine textLine;
    if (layout && layout->lineCount() > 0) textLine = layout->lineForTextPosition(inBlock);
    // The lines of the paragraphs above, as laid out now (the blocks'
    // own line numbers are not kept up to date by the layout).
    int above = 0;
    for (QTextBlock b = control->document()->firstBlock(); b.isValid() && b != block; b = b.next()) {
      if (const QTextLayout *l = b.layout()) above += std::max(1, l->lineCount());
      section += b.blockFormat().intProperty(rtf::kSectionBreakProperty) > 0;
    }
    // A break's own paragraph opens the section it starts.
    section += block.blockFormat().intProperty(rtf::kSectionBreakProperty) > 0;
    line = above + (textLine.isValid() ? textLine.lineNumber() : 0) + 1;
    // In characters, as the control counts its positions: a character
    // beyond the basic plane is one column.
    const int lineStart = textLine.isValid() ? textLine.textStart() : 0;
    column = StringPositions::length(QStringView(block.text()).mid(lineStart, inBlock - lineStart)) + 1;
    zoom = control->zoomFactor();
    length = control->textLength();
    if (control->viewMode() == TextControl::PageView) {
      // Pages of the page's text height, laid out at the zoom shown.
      const double textHeight = std::max(1, control->pageHeight() - control->pageMarginT() - control->pageMarginB()) *
                                zoom / 100.0;
      const double docHeight =
          pixelsToTwips(int(control->document()->documentLayout()->documentSize().height()));
      const int at = int(control->linePosY(control->selStart()) / textHeight) + 1;
      const int pages = std::max(at, int(std::ceil(docHeight / textHeight)));
      page = pageCaption_ + QStringLiteral("%1 of %2").arg(at).arg(pages);
    }
  }
  line_ = line;
  column_ = column;
  // A label given its own text again does nothing: the bar follows every
  // repaint of the text cheaply.
  lblLine->setText(lineCaption_ + QString::number(line));
  lblColumn->setText(columnCaption_ + QString::number(column));
  if (!sectionCaption_.isEmpty()) lblSection->setText(sectionCaption_ + QString::number(section));
  lblPage->setText(page);
  // Only page view has pages: no empty gap in the bar otherwise.
  lblPage->setVisible(!page.isEmpty());
  lblZoom->setText(QStringLiteral("Zoom: %1%").arg(zoom));
  lblLength->setText(QStringLiteral("Characters: ") + formatCount(length, QStringLiteral("###,###,###")));
}

void makeTextBars(QWidget *parent, TextControl *text, TextButtonBar *&buttonBar, TextRuler *&ruler,
                  TextStatusBar *&statusBar) {
  buttonBar = new TextButtonBar(parent);
  ruler = new TextRuler(parent);
  statusBar = new TextStatusBar(parent);
  buttonBar->setTextControl(text);
  ruler->setTextControl(text);
  statusBar->setTextControl(text);
}

}  // namespace vh

#include "moc_text_control_bars.cpp"
