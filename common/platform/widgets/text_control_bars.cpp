#include "common/platform/widgets/text_control_bars.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <QToolButton>
#include <cmath>

#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

constexpr int kRulerHeight = 24;
constexpr int kTabGrip = 4;  // pixels either side of a tab mark that take it
constexpr int kIndentStepTwips = 720;

// Watches a control's caret, format and view: calls back on any change.
void followControl(QObject *bar, TextControl *control, const std::function<void()> &changed) {
  QTextEdit *editor = control->editor();
  QObject::connect(editor, &QTextEdit::cursorPositionChanged, bar, changed);
  QObject::connect(editor, &QTextEdit::currentCharFormatChanged, bar, changed);
  QObject::connect(editor, &QTextEdit::selectionChanged, bar, changed);
  QObject::connect(control, &TextControl::Change, bar, changed);
  QObject::connect(control, &TextControl::ViewChanged, bar, changed);
}

}  // namespace

// ---- Ruler ------------------------------------------------------------------

TextRuler::TextRuler(QWidget *parent) : QWidget(parent) {
  setMouseTracking(false);
  setMinimumHeight(kRulerHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setToolTip(QStringLiteral("Click to set a tab stop; drag a tab stop to move it, off the ruler to remove it"));
}

QSize TextRuler::sizeHint() const { return {400, kRulerHeight}; }

void TextRuler::attach(TextControl *control) {
  control_ = control;
  if (!control) return;
  followControl(this, control, [this] { update(); });
  connect(control->editor()->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
  update();
}

int TextRuler::textLeft() const {
  if (!control_) return 0;
  QTextEdit *editor = control_->editor();
  const QPoint viewport = editor->viewport()->mapTo(control_, QPoint(0, 0));
  const int controlLeft = control_->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
  const double margin = control_->document()->documentMargin() * control_->zoomFactor() / 100.0;
  return controlLeft + viewport.x() + int(std::lround(margin)) - editor->horizontalScrollBar()->value();
}

int TextRuler::xOfTwips(int twips) const {
  const double zoom = control_ ? control_->zoomFactor() / 100.0 : 1.0;
  return textLeft() + int(std::lround(twips / 15.0 * zoom));
}

int TextRuler::twipsOfX(int x) const {
  const double zoom = control_ ? control_->zoomFactor() / 100.0 : 1.0;
  return int(std::lround((x - textLeft()) * 15.0 / zoom));
}

void TextRuler::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (!control_) return;
  const int h = height();
  // The text's width between the indents is white.
  const int right = control_->viewMode() == TextControl::PageView
                        ? xOfTwips(control_->pageWidth() - control_->pageMarginL() - control_->pageMarginR())
                        : width() - 4;
  const int left = xOfTwips(control_->indentL());
  const int rightIndent = xOfTwips(twipsOfX(right) - control_->indentR());
  p.fillRect(QRect(QPoint(left, 3), QPoint(rightIndent, h - 4)), Qt::white);
  p.setPen(palette().color(QPalette::WindowText));
  QFont f = font();
  f.setPixelSize(9);
  p.setFont(f);
  // A tick every quarter centimetre, a number every centimetre.
  for (int quarter = 0;; ++quarter) {
    const int x = xOfTwips(int(std::lround(quarter * 567 / 4.0)));
    if (x > width()) break;
    if (x < 0) continue;
    if (quarter % 4 == 0) {
      if (quarter > 0) p.drawText(QRect(x - 10, 2, 20, 12), Qt::AlignCenter, QString::number(quarter / 4));
    } else {
      p.drawLine(x, h - (quarter % 2 ? 7 : 10), x, h - 5);
    }
  }
  // Indents: first line above, left and right below.
  const int first = xOfTwips(control_->indentL() + control_->indentFL());
  p.setBrush(palette().color(QPalette::Mid));
  p.drawPolygon(QPolygon({QPoint(first - 4, 1), QPoint(first + 4, 1), QPoint(first, 6)}));
  p.drawPolygon(QPolygon({QPoint(left - 4, h - 1), QPoint(left + 4, h - 1), QPoint(left, h - 6)}));
  p.drawPolygon(QPolygon({QPoint(rightIndent - 4, h - 1), QPoint(rightIndent + 4, h - 1), QPoint(rightIndent, h - 6)}));
  // Tab stops: an L, the one being dragged where it is now.
  QList<int> tabs = control_->tabPos();
  if (dragged_ >= 0 && dragged_ < tabs.size()) tabs[dragged_] = dragOff_ ? -1 : dragTwips_;
  p.setPen(QPen(palette().color(QPalette::WindowText), 2));
  for (int t : tabs) {
    if (t < 0) continue;
    const int x = xOfTwips(t);
    p.drawLine(x, h - 12, x, h - 5);
    p.drawLine(x, h - 5, x + 5, h - 5);
  }
}

void TextRuler::mousePressEvent(QMouseEvent *event) {
  if (!control_ || event->button() != Qt::LeftButton) return;
  const int x = event->position().toPoint().x();
  const QList<int> tabs = control_->tabPos();
  for (int i = 0; i < tabs.size(); ++i)
    if (std::abs(xOfTwips(tabs[i]) - x) <= kTabGrip) {
      dragged_ = i;
      dragTwips_ = tabs[i];
      dragOff_ = false;
      Q_EMIT tabDragged(x - control_->mapTo(window(), QPoint(0, 0)).x() + mapTo(window(), QPoint(0, 0)).x());
      return;
    }
  // A click on the ruler sets a new tab stop there.
  const int at = twipsOfX(x);
  if (at <= 0) return;
  QList<int> changed = tabs;
  changed.append(at);
  std::sort(changed.begin(), changed.end());
  control_->setTabPos(changed);
  update();
  Q_EMIT tabsChanged();
}

void TextRuler::mouseMoveEvent(QMouseEvent *event) {
  if (!control_ || dragged_ < 0) return;
  const QPoint at = event->position().toPoint();
  dragOff_ = at.y() < -kRulerHeight || at.y() > 2 * kRulerHeight;
  dragTwips_ = std::max(1, twipsOfX(at.x()));
  update();
  Q_EMIT tabDragged(dragOff_ ? -1 : at.x() - control_->mapTo(window(), QPoint(0, 0)).x() + mapTo(window(), QPoint(0, 0)).x());
}

void TextRuler::mouseReleaseEvent(QMouseEvent *) {
  if (!control_ || dragged_ < 0) return;
  QList<int> tabs = control_->tabPos();
  if (dragged_ < tabs.size()) {
    if (dragOff_) tabs.removeAt(dragged_);
    else tabs[dragged_] = dragTwips_;
    std::sort(tabs.begin(), tabs.end());
    control_->setTabPos(tabs);
  }
  dragged_ = -1;
  update();
  Q_EMIT tabDragged(-1);
  Q_EMIT tabsChanged();
}

// ---- Format button bar ----------------------------------------------------------

TextButtonBar::TextButtonBar(QWidget *parent) : QWidget(parent) {
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  cboFontName = objectNamed(new QFontComboBox(this), "cboFontName");
  cboFontSize = objectNamed(new QComboBox(this), "cboFontSize");
  cboFontSize->setEditable(true);
  for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    cboFontSize->addItem(QString::number(size));
  cboFontSize->setMinimumContentsLength(3);
  row->addWidget(cboFontName);
  row->addWidget(cboFontSize);
  auto button = [&](QToolButton *&b, const char *name, const QString &face, const QString &tip, bool checkable) {
    b = objectNamed(new QToolButton(this), name);
    b->setText(face);
    b->setToolTip(tip);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
  };
  button(cmdBold, "cmdBold", QStringLiteral("B"), QStringLiteral("Bold"), true);
  button(cmdItalic, "cmdItalic", QStringLiteral("I"), QStringLiteral("Italic"), true);
  button(cmdUnderline, "cmdUnderline", QStringLiteral("U"), QStringLiteral("Underline"), true);
  QFont bold = cmdBold->font();
  bold.setBold(true);
  cmdBold->setFont(bold);
  QFont italic = cmdItalic->font();
  italic.setItalic(true);
  cmdItalic->setFont(italic);
  QFont underline = cmdUnderline->font();
  underline.setUnderline(true);
  cmdUnderline->setFont(underline);
  button(cmdAlignLeft, "cmdAlignLeft", QStringLiteral("\u2261L"), QStringLiteral("Align left"), true);
  button(cmdAlignCentre, "cmdAlignCentre", QStringLiteral("\u2261C"), QStringLiteral("Centre"), true);
  button(cmdAlignRight, "cmdAlignRight", QStringLiteral("\u2261R"), QStringLiteral("Align right"), true);
  button(cmdAlignJustify, "cmdAlignJustify", QStringLiteral("\u2261J"), QStringLiteral("Justify"), true);
  button(cmdBullets, "cmdBullets", QStringLiteral("\u2022"), QStringLiteral("Bullets"), true);
  button(cmdNumbering, "cmdNumbering", QStringLiteral("1."), QStringLiteral("Numbering"), true);
  button(cmdIndentLess, "cmdIndentLess", QStringLiteral("\u21e4"), QStringLiteral("Decrease indent"), false);
  button(cmdIndentMore, "cmdIndentMore", QStringLiteral("\u21e5"), QStringLiteral("Increase indent"), false);
  row->addStretch();

  auto act = [this](const std::function<void(TextControl &)> &change) {
    return [this, change] {
      if (refreshing_ || !control_) return;
      change(*control_);
      refresh();
      Q_EMIT formatChanged();
    };
  };
  connect(cboFontName, &QFontComboBox::currentFontChanged, this,
          act([this](TextControl &t) { t.setFontName(cboFontName->currentFont().family()); }));
  auto sizeChosen = act([this](TextControl &t) {
    bool ok = false;
    const double size = cboFontSize->currentText().trimmed().toDouble(&ok);
    if (ok && size >= 1 && size <= 1638) t.setFontSize(size);
  });
  connect(cboFontSize, &QComboBox::activated, this, sizeChosen);
  connect(cboFontSize->lineEdit(), &QLineEdit::returnPressed, this, sizeChosen);
  connect(cmdBold, &QToolButton::clicked, this, act([this](TextControl &t) { t.setFontBold(cmdBold->isChecked()); }));
  connect(cmdItalic, &QToolButton::clicked, this,
          act([this](TextControl &t) { t.setFontItalic(cmdItalic->isChecked()); }));
  connect(cmdUnderline, &QToolButton::clicked, this,
          act([this](TextControl &t) { t.setFontUnderline(cmdUnderline->isChecked()); }));
  const std::pair<QToolButton *, int> aligns[] = {{cmdAlignLeft, TextControl::AlignLeft},
                                                   {cmdAlignCentre, TextControl::AlignCentre},
                                                   {cmdAlignRight, TextControl::AlignRight},
                                                   {cmdAlignJustify, TextControl::AlignJustify}};
  for (const auto &[b, code] : aligns)
    connect(b, &QToolButton::clicked, this, act([code = code](TextControl &t) { t.setAlignment(code); }));
  connect(cmdBullets, &QToolButton::clicked, this, act([this](TextControl &) { setList(false); }));
  connect(cmdNumbering, &QToolButton::clicked, this, act([this](TextControl &) { setList(true); }));
  connect(cmdIndentLess, &QToolButton::clicked, this,
          act([](TextControl &t) { t.setIndentL(std::max(0, t.indentL() - kIndentStepTwips)); }));
  connect(cmdIndentMore, &QToolButton::clicked, this,
          act([](TextControl &t) { t.setIndentL(t.indentL() + kIndentStepTwips); }));
}

void TextButtonBar::attach(TextControl *control) {
  control_ = control;
  if (!control) return;
  followControl(this, control, [this] { refresh(); });
  refresh();
}

void TextButtonBar::setList(bool numbered) {
  QTextCursor cursor = control_->editor()->textCursor();
  const QTextListFormat::Style wanted = numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
  QTextList *list = cursor.currentList();
  cursor.beginEditBlock();
  if (list && list->format().style() == wanted) {
    // The same button again takes the paragraphs out of the list.
    const QTextBlock first = cursor.document()->findBlock(cursor.selectionStart());
    const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
      if (QTextList *l = b.textList()) l->remove(b);
      QTextCursor at(b);
      QTextBlockFormat f = b.blockFormat();
      f.setIndent(0);
      at.setBlockFormat(f);
      if (b == last) break;
    }
  } else if (list) {
    QTextListFormat f = list->format();
    f.setStyle(wanted);
    list->setFormat(f);
  } else {
    QTextListFormat f;
    f.setStyle(wanted);
    f.setIndent(1);
    cursor.createList(f);
  }
  cursor.endEditBlock();
}

void TextButtonBar::refresh() {
  if (!control_) return;
  refreshing_ = true;
  TextControl &t = *control_;
  if (!t.fontName().isEmpty()) cboFontName->setCurrentFont(QFont(t.fontName()));
  const double size = t.fontSize();
  cboFontSize->setEditText(size > 0 ? QString::number(size) : QString());
  cmdBold->setChecked(t.fontBold() == 1);
  cmdItalic->setChecked(t.fontItalic() == 1);
  cmdUnderline->setChecked(t.fontUnderline() == 1);
  const int align = t.alignment();
  cmdAlignLeft->setChecked(align == TextControl::AlignLeft);
  cmdAlignCentre->setChecked(align == TextControl::AlignCentre);
  cmdAlignRight->setChecked(align == TextControl::AlignRight);
  cmdAlignJustify->setChecked(align == TextControl::AlignJustify);
  const QTextList *list = t.editor()->textCursor().currentList();
  const QTextListFormat::Style style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
  cmdBullets->setChecked(list && (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                                  style == QTextListFormat::ListSquare));
  cmdNumbering->setChecked(list && !cmdBullets->isChecked());
  refreshing_ = false;
}

// ---- Status bar ---------------------------------------------------------------

TextStatusBar::TextStatusBar(QWidget *parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  auto label = [this](QLabel *&l, const char *name, int minimumWidth) {
    l = objectNamed(new QLabel(this), name);
    l->setMinimumWidth(minimumWidth);
    addPermanentWidget(l);
  };
  label(lblLine, "lblLine", 70);
  label(lblColumn, "lblColumn", 60);
  label(lblPage, "lblPage", 90);
  label(lblZoom, "lblZoom", 80);
  label(lblLength, "lblLength", 100);
}

void TextStatusBar::attach(TextControl *control) {
  control_ = control;
  if (!control) return;
  followControl(this, control, [this] { refresh(); });
  refresh();
}

void TextStatusBar::refresh() {
  if (!control_) return;
  TextControl &t = *control_;
  const QTextCursor cursor = t.editor()->textCursor();
  int column = cursor.positionInBlock();
  if (const QTextLayout *layout = cursor.block().layout(); layout && layout->lineCount() > 0) {
    const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
    if (line.isValid()) column -= line.textStart();
  }
  lblLine->setText(QStringLiteral("Line ") + QString::number(t.lineFromChar(t.selStart()) + 1));
  lblColumn->setText(QStringLiteral("Col ") + QString::number(column + 1));
  if (t.viewMode() == TextControl::PageView) {
    // Pages of the page's text height, laid out at the zoom shown.
    const double textHeight =
        std::max(1, t.pageHeight() - t.pageMarginT() - t.pageMarginB()) * t.zoomFactor() / 100.0;
    const double docHeight = pixelsToTwips(int(t.document()->documentLayout()->documentSize().height()));
    const int page = int(t.linePosY(t.selStart()) / textHeight) + 1;
    const int pages = std::max(page, int(std::ceil(docHeight / textHeight)));
    lblPage->setText(QStringLiteral("Page %1 of %2").arg(page).arg(pages));
  } else {
    lblPage->clear();
  }
  lblZoom->setText(QStringLiteral("Zoom ") + QString::number(t.zoomFactor()) + QLatin1Char('%'));
  const QString length = formatNumber(t.textLength(), QStringLiteral("###,###,###"));
  lblLength->setText((length.isEmpty() ? QStringLiteral("0") : length) + QStringLiteral(" chars"));
}

}  // namespace vh

#include "moc_text_control_bars.cpp"
