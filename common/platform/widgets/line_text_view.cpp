#include "common/platform/widgets/line_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

#include "common/platform/system/keys.h"

namespace vh {

namespace {
// Lines longer than this are shown up to it: a single line of many
// megabytes would otherwise be laid out whole on every paint.
constexpr int kMaxLaidOut = LineTextView::kMaxLineLength;
}  // namespace

LineTextView::LineTextView(QWidget *parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAutoFillBackground(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  lineStart_.push_back(0);
}

LineTextView::~LineTextView() = default;

void LineTextView::setStyleSource(QWidget *source, qreal tabStopDistance) {
  if (styleSource_) styleSource_->removeEventFilter(this);
  styleSource_ = source;
  tabStop_ = tabStopDistance > 0 ? tabStopDistance : 80;
  if (styleSource_) styleSource_->installEventFilter(this);
  updateScrollBars();
  viewport()->update();
}

bool LineTextView::eventFilter(QObject *watched, QEvent *event) {
  if (watched == styleSource_ && (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)) {
    updateScrollBars();
    viewport()->update();
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

void LineTextView::setText(const QString &text) {
  text_ = text;
  lineStart_.clear();
  paneStart_.clear();
  lineStart_.push_back(0);
  const char16_t *p = reinterpret_cast<const char16_t *>(text_.constData());
  const int n = int(text_.size());
  int lone = 0;  // lone line ends so far: each counts one more as a position
  longest_ = 0;
  // Without a CR every line end is a lone LF, found by Qt's vectorised
  // search rather than a look at every character.
  const QStringView view(text_);
  const bool anyCr = view.contains(u'\r');
  for (qsizetype i = anyCr ? -1 : view.indexOf(u'\n'); i >= 0; i = view.indexOf(u'\n', i + 1)) {
    longest_ = std::max(longest_, int(i) - lineStart_.back());
    lineStart_.push_back(int(i) + 1);
  }
  loneStep_ = 1;
  if (anyCr) paneStart_.push_back(0);
  for (int i = 0; anyCr && i < n; ++i) {
    const char16_t c = p[i];
    if (c != u'\n' && c != u'\r') continue;
    longest_ = std::max(longest_, i - lineStart_.back());
    if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
    else ++lone;
    lineStart_.push_back(i + 1);
    paneStart_.push_back(i + 1 + lone);
  }
  // Line ends all of one kind need no column of their own.
  if (anyCr && (lone == 0 || lone == lineCount() - 1)) {
    loneStep_ = lone == 0 ? 0 : 1;
    paneStart_.clear();
  }
  paneStart_.shrink_to_fit();
  longest_ = std::max(longest_, n - lineStart_.back());
  anchor_ = caret_ = 0;
  wantedColumn_ = -1;
  widest_ = 0;
  textReplaced();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  updateScrollBars();
  viewport()->update();
}

int LineTextView::lineOf(int offset) const {
  const auto it = std::upper_bound(lineStart_.begin(), lineStart_.end(), offset);
  return std::max(0, int(it - lineStart_.begin()) - 1);
}

int LineTextView::lineEnd(int line) const {
  if (size_t(line) + 1 >= lineStart_.size()) return int(text_.size());
  const int next = lineStart_[size_t(line) + 1];
  const bool crlf = next >= 2 && text_.at(next - 1) == u'\n' && text_.at(next - 2) == u'\r' &&
                    next - 2 >= lineStart_[size_t(line)];
  return next - (crlf ? 2 : 1);
}

int LineTextView::toControl(int offset) const {
  const int line = lineOf(offset);
  return paneStart(line) + std::min(offset, lineEnd(line)) - lineStart_[size_t(line)];
}

int LineTextView::toOffset(int position) const {
  position = std::clamp(position, 0, length());
  // The last line starting at or before the position.
  int low = 0, high = lineCount() - 1;
  while (low < high) {
    const int mid = low + (high - low + 1) / 2;
    if (paneStart(mid) <= position) low = mid;
    else high = mid - 1;
  }
  return lineStart_[size_t(low)] + std::min(position - paneStart(low), lineLength(low));
}

int LineTextView::length() const {
  const int last = lineCount() - 1;
  return paneStart(last) + lineLength(last);
}

int LineTextView::selStart() const { return toControl(std::min(anchor_, caret_)); }
int LineTextView::selLength() const { return toControl(std::max(anchor_, caret_)) - selStart(); }

void LineTextView::setSelStart(int position) {
  const int at = toOffset(position);
  anchor_ = caret_ = at;
  wantedColumn_ = -1;
  ensureCaretVisible();
}

void LineTextView::setSelLength(int length) {
  const int start = selStart();
  const int end = length < 0 ? this->length() : start + length;
  anchor_ = toOffset(start);
  caret_ = toOffset(end);
  wantedColumn_ = -1;
  ensureCaretVisible();
}

QString LineTextView::selText() const {
  const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
  QString out;
  out.reserve(to - from + 16);
  for (int line = lineOf(from); line < lineCount(); ++line) {
    const int s = std::max(from, lineStart_[size_t(line)]), e = std::min(to, lineEnd(line));
    if (e > s) out += QStringView(text_).mid(s, e - s);
    if (size_t(line) + 1 >= lineStart_.size() || lineStart_[size_t(line) + 1] > to) break;
    out += QStringLiteral("\r\n");
  }
  return out;
}

QString LineTextView::controlText() const {
  // Without a lone line end the text is the control's already: shared.
  if (length() == int(text_.size())) return text_;
  QString out;
  out.reserve(length());
  for (int line = 0; line < lineCount(); ++line) {
    if (line > 0) out += QStringLiteral("\r\n");
    out += QStringView(text_).mid(lineStart_[size_t(line)], lineLength(line));
  }
  return out;
}

void LineTextView::selectAll() {
  anchor_ = 0;
  caret_ = int(text_.size());
  viewport()->update();
}

void LineTextView::copy() const {
  if (caret_ != anchor_) QGuiApplication::clipboard()->setText(selText());
}

int LineTextView::toDocument(int offset) const {
  const int line = lineOf(offset);
  return paneStart(line) - line + offset - lineStart_[size_t(line)];
}

int LineTextView::documentAnchor() const { return toDocument(anchor_); }
int LineTextView::documentPosition() const { return toDocument(caret_); }

int LineTextView::caretLine() const { return lineOf(caret_); }
int LineTextView::firstShownLine() const { return verticalScrollBar()->value(); }

qreal LineTextView::lineHeight() const {
  const QFont f = styleSource_ ? styleSource_->font() : font();
  return std::max<qreal>(1, QFontMetricsF(f).lineSpacing());
}

int LineTextView::shownLines() const { return std::max(1, int(viewport()->height() / lineHeight())); }

void LineTextView::layLine(int line, QTextLayout &layout, const QList<QTextLayout::FormatRange> &formats) const {
  const int length = std::min(lineLength(line), kMaxLaidOut);
  layout.setText(text_.mid(lineStart_[size_t(line)], length));
  if (!formats.isEmpty()) layout.setFormats(formats);
  layout.setFont(styleSource_ ? styleSource_->font() : font());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(tabStop_);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine l = layout.createLine();
  if (l.isValid()) l.setLineWidth(1e7);
  layout.endLayout();
}

void LineTextView::updateScrollBars() {
  const int shown = shownLines();
  verticalScrollBar()->setRange(0, std::max(0, lineCount() - shown));
  verticalScrollBar()->setPageStep(shown);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setRange(0, std::max(0, widest_ - viewport()->width() / 2));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(20);
}

void LineTextView::paintEvent(QPaintEvent *) {
  QPainter painter(viewport());
  const QPalette pal = styleSource_ ? styleSource_->palette() : palette();
  painter.fillRect(viewport()->rect(), pal.brush(QPalette::Base));
  painter.setPen(pal.color(QPalette::Text));
  const qreal height = lineHeight();
  const int first = verticalScrollBar()->value();
  const int last = std::min(lineCount() - 1, first + shownLines() + 1);
  const int dx = horizontalScrollBar()->value();
  const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
  startLines(first);
  int widest = widest_;
  for (int line = first; line <= last; ++line) {
    QTextLayout layout;
    QList<QTextLayout::FormatRange> formats;
    lineFormats(line, lineText(line), std::min(lineLength(line), kMaxLaidOut), formats);
    layLine(line, layout, formats);
    const QString &shown = layout.text();
    const int start = lineStart_[size_t(line)], end = start + int(shown.size());
    QList<QTextLayout::FormatRange> selections;
    if (to > from && from <= lineEnd(line) && to >= start) {
      QTextLayout::FormatRange r;
      r.start = std::max(from, start) - start;
      r.length = std::min(to, end) - start - r.start;
      r.format.setBackground(pal.brush(QPalette::Highlight));
      r.format.setForeground(pal.brush(QPalette::HighlightedText));
      if (r.length > 0) selections.append(r);
    }
    const QPointF origin(4 - dx, (line - first) * height);
    layout.draw(&painter, origin, selections);
    if (hasFocus() && caret_ >= start && caret_ <= lineEnd(line) && caret_ - start <= shown.size())
      layout.drawCursor(&painter, origin, caret_ - start);
    if (layout.lineCount() > 0) widest = std::max(widest, int(layout.lineAt(0).naturalTextWidth()) + 8);
  }
  if (widest != widest_) {
    widest_ = widest;
    updateScrollBars();
  }
}

int LineTextView::offsetAt(const QPoint &point) const {
  const int line =
      std::clamp(verticalScrollBar()->value() + int(point.y() / lineHeight()), 0, lineCount() - 1);
  QTextLayout layout;
  layLine(line, layout);
  int column = 0;
  if (layout.lineCount() > 0)
    column = layout.lineAt(0).xToCursor(point.x() - 4 + horizontalScrollBar()->value());
  return lineStart_[size_t(line)] + std::clamp(column, 0, lineLength(line));
}

void LineTextView::moveCaret(int offset, bool keepAnchor) {
  caret_ = std::clamp(offset, 0, int(text_.size()));
  if (!keepAnchor) anchor_ = caret_;
  ensureCaretVisible();
}

void LineTextView::ensureCaretVisible() {
  const int line = lineOf(caret_);
  const int first = verticalScrollBar()->value(), shown = shownLines();
  if (line < first) verticalScrollBar()->setValue(line);
  else if (line >= first + shown) verticalScrollBar()->setValue(line - shown + 1);
  QTextLayout layout;
  layLine(line, layout);
  const int column = std::min(caret_ - lineStart_[size_t(line)], int(layout.text().size()));
  if (layout.lineCount() > 0) {
    const int x = int(layout.lineAt(0).cursorToX(column));
    widest_ = std::max(widest_, x + 8);
    updateScrollBars();
    const int dx = horizontalScrollBar()->value(), width = viewport()->width();
    if (x < dx) horizontalScrollBar()->setValue(std::max(0, x - width / 3));
    else if (x > dx + width - 12) horizontalScrollBar()->setValue(x - width * 2 / 3);
  }
  viewport()->update();
}

void LineTextView::keyPressEvent(QKeyEvent *event) {
  KeyCode code = keyCodeOf(*event);
  if (code.key != 0) {
    Q_EMIT KeyDown(code.key, code.shift);
    if (code.key == 0) {
      event->accept();
      return;
    }
    // The key-down edited (the owner moved the text to its editor): the
    // key goes on there, as it would in the editor.
    if (!isVisible()) {
      Q_EMIT editWanted(event);
      return;
    }
  }
  if (event == QKeySequence::Copy) {
    copy();
    return;
  }
  if (event == QKeySequence::SelectAll) {
    selectAll();
    return;
  }
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int line = lineOf(caret_);
  const int column = caret_ - lineStart_[size_t(line)];
  const auto toLine = [&](int target) {
    target = std::clamp(target, 0, lineCount() - 1);
    if (wantedColumn_ < 0) wantedColumn_ = column;
    const int keep = wantedColumn_;
    moveCaret(lineStart_[size_t(target)] + std::min(keep, lineLength(target)), extend);
    wantedColumn_ = keep;
  };
  switch (event->key()) {
    case Qt::Key_Left:
      wantedColumn_ = -1;
      if (!extend && caret_ != anchor_) moveCaret(std::min(caret_, anchor_), false);
      else moveCaret(column == 0 && line > 0 ? lineEnd(line - 1) : caret_ - 1, extend);
      return;
    case Qt::Key_Right:
      wantedColumn_ = -1;
      if (!extend && caret_ != anchor_) moveCaret(std::max(caret_, anchor_), false);
      else moveCaret(caret_ == lineEnd(line) && line + 1 < lineCount() ? lineStart_[size_t(line) + 1] : caret_ + 1,
                     extend);
      return;
    case Qt::Key_Up: toLine(line - 1); return;
    case Qt::Key_Down: toLine(line + 1); return;
    case Qt::Key_PageUp:
      verticalScrollBar()->setValue(verticalScrollBar()->value() - shownLines());
      toLine(line - shownLines());
      return;
    case Qt::Key_PageDown:
      verticalScrollBar()->setValue(verticalScrollBar()->value() + shownLines());
      toLine(line + shownLines());
      return;
    case Qt::Key_Home:
      wantedColumn_ = -1;
      moveCaret(control ? 0 : lineStart_[size_t(line)], extend);
      return;
    case Qt::Key_End:
      wantedColumn_ = -1;
      moveCaret(control ? int(text_.size()) : lineEnd(line), extend);
      return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
      return;
    default: break;
  }
  // Everything else may change the text: the owner hands it to the editor.
  Q_EMIT editWanted(event);
}

void LineTextView::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  wantedColumn_ = -1;
  moveCaret(offsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void LineTextView::mouseMoveEvent(QMouseEvent *event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  moveCaret(offsetAt(event->position().toPoint()), true);
}

void LineTextView::mouseDoubleClickEvent(QMouseEvent *event) {
  const int at = offsetAt(event->position().toPoint());
  const int line = lineOf(at), start = lineStart_[size_t(line)], end = lineEnd(line);
  const auto word = [this](int i) { return text_.at(i).isLetterOrNumber() || text_.at(i) == u'_'; };
  int from = at, to = at;
  while (from > start && word(from - 1)) --from;
  while (to < end && word(to)) ++to;
  anchor_ = from;
  caret_ = to;
  ensureCaretVisible();
}

void LineTextView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void LineTextView::focusInEvent(QFocusEvent *event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void LineTextView::focusOutEvent(QFocusEvent *event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace vh
