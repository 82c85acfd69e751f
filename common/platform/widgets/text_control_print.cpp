// The pages of a text as a printout shows them.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <functional>
#include <tuple>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_internal.h"

namespace vh {

namespace {

// The header and footer parts of the text, and the text without them.
struct PrintCopy {
  std::unique_ptr<QTextDocument> body;
  QMap<int, QString> parts;  // 1 header, 2 first-page header, 4 footer, 8 first-page footer
  // The same parts as their runs with their looks.
  QMap<int, QList<QPair<QString, QTextCharFormat>>> runs;
  QList<QPair<int, int>> dropped;  // the parts' places in the text, ascending

  // A position of the text in the body, and back.
  int toBody(int position) const {
    int body = position;
    for (const auto &[from, to] : dropped) {
      if (from >= position) break;
      body -= std::min(position, to) - from;
    }
    return body;
  }
  int fromBody(int position) const {
    for (const auto &[from, to] : dropped) {
      if (from > position) break;
      position += to - from;
    }
    return position;
  }
};

PrintCopy printCopy(const QTextDocument &document) {
  PrintCopy copy;
  copy.body.reset(document.clone());
  QList<QPair<int, int>> drop;
  for (QTextBlock b = copy.body->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int part = f.charFormat().hasProperty(rtf::kNoteKindProperty) ? rtf::headerFooterPart(f.charFormat().intProperty(rtf::kNoteKindProperty)) : 0;
      if (!part) continue;
      copy.parts[part] += QString(f.text()).replace(QChar(0x2028), QLatin1Char('\n'));
      copy.runs[part].append({QString(f.text()).replace(QChar(0x2028), QLatin1Char('\n')), f.charFormat()});
      drop.append({f.position(), f.position() + f.length()});
    }
  copy.dropped = drop;
  QTextCursor c(copy.body.get());
  for (qsizetype k = drop.size() - 1; k >= 0; --k) {
    c.setPosition(drop[k].first);
    c.setPosition(drop[k].second, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  return copy;
}

struct Geometry {
  double dpi = 72;
  QRectF body;  // device pixels, on the page
  double pageHeight = 0;
  double headerTop = 0, footerBottom = 0;
};

double px(int twips, double dpi) { return twips / 1440.0 * dpi; }

Geometry layOut(const TextControl &control, QTextDocument &body, QPagedPaintDevice &device) {
  const QPageSize size(QSizeF(control.pageWidth() / 20.0, control.pageHeight() / 20.0), QPageSize::Point, QString(),
                       QPageSize::ExactMatch);
  device.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  Geometry g;
  g.dpi = device.logicalDpiY();
  g.body = QRectF(px(control.pageMarginL(), g.dpi), px(control.pageMarginT(), g.dpi),
                  px(control.pageWidth() - control.pageMarginL() - control.pageMarginR(), g.dpi),
                  px(control.pageHeight() - control.pageMarginT() - control.pageMarginB(), g.dpi));
  g.pageHeight = px(control.pageHeight(), g.dpi);
  const int header = control.headerFooterPosition(1), footer = control.headerFooterPosition(2);
  g.headerTop = header > 0 ? px(header, g.dpi) : g.body.top() / 2;
  g.footerBottom = g.pageHeight - (footer > 0 ? px(footer, g.dpi) : (g.pageHeight - g.body.bottom()) / 2);
  body.documentLayout()->setPaintDevice(&device);
  body.setPageSize(g.body.size());
  return g;
}

void drawPart(QPainter &painter, const QTextDocument &like, const QString &text, const QRectF &box, bool fromBottom) {
  if (text.trimmed().isEmpty()) return;
  QTextDocument part;
  part.setDefaultFont(like.defaultFont());
  part.documentLayout()->setPaintDevice(painter.device());
  part.setPlainText(text);
  part.setTextWidth(box.width());
  const double height = part.size().height();
  painter.save();
  painter.translate(box.left(), fromBottom ? box.bottom() - height : box.top());
  part.drawContents(&painter);
  painter.restore();
}

// A header or footer in its own look: each run's font and attributes,
// the alignment and the separator line the part's characters carry.
void drawFormattedPart(QPainter &painter, const QTextDocument &like, const QList<QPair<QString, QTextCharFormat>> &runs,
                       const std::function<QString(const QString &)> &fill, const QRectF &box, bool fromBottom) {
  QTextDocument part;
  part.setDefaultFont(like.defaultFont());
  part.documentLayout()->setPaintDevice(painter.device());
  QTextCursor c(&part);
  const QTextCharFormat &first = runs.first().second;
  QTextBlockFormat block;
  block.setAlignment(first.hasProperty(rtf::kNoteAlignmentProperty)
                         ? Qt::Alignment(first.intProperty(rtf::kNoteAlignmentProperty))
                         : Qt::AlignLeft);
  c.setBlockFormat(block);
  QString all;
  for (const auto &[text, format] : runs) {
    QTextCharFormat look = format;
    for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kNoteAlignmentProperty, rtf::kNoteFrameProperty})
      look.clearProperty(p);
    const QString shown = fill(text);
    all += shown;
    c.insertText(shown, look);
  }
  if (all.trimmed().isEmpty()) return;
  part.setTextWidth(box.width());
  const double height = part.size().height();
  const double top = fromBottom ? box.bottom() - height : box.top();
  painter.save();
  painter.translate(box.left(), top);
  part.drawContents(&painter);
  const int frame = first.intProperty(rtf::kNoteFrameProperty);
  if (frame & (rtf::kFrameTop | rtf::kFrameBottom)) {
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, painter.device()->logicalDpiY() / 1440.0 * rtf::kFrameDefaultWidth));
    painter.setPen(pen);
    if (frame & rtf::kFrameBottom) painter.drawLine(QPointF(0, height), QPointF(box.width(), height));
    if (frame & rtf::kFrameTop) painter.drawLine(QPointF(0, 0), QPointF(box.width(), 0));
  }
  painter.restore();
}

}  // namespace

namespace {

// The body of a text laid out on its pages, on a printer that prints
// nothing.
class PagedBody {
 public:
  explicit PagedBody(const TextControl &control) : copy(printCopy(*control.document())) {
    geometry = layOut(control, *copy.body, writer_);
  }
  int pages() const { return std::max(1, copy.body->pageCount()); }

 private:
  QByteArray bytes_;
  QBuffer buffer_{&bytes_};
  bool open_ = buffer_.open(QIODevice::WriteOnly);
  QPdfWriter writer_{&buffer_};

 public:
  PrintCopy copy;
  Geometry geometry;
};

}  // namespace

int TextControl::currentPages() const { return PagedBody(*this).pages(); }

namespace {

// The top of each line of the laid-out body, with the body position it
// starts at.
template <typename Visit>
void forEachLine(const QTextDocument &body, Visit visit) {
  QAbstractTextDocumentLayout *layout = body.documentLayout();
  for (QTextBlock b = body.begin(); b.isValid(); b = b.next()) {
    const double top = layout->blockBoundingRect(b).top();
    const QTextLayout *lines = b.layout();
    if (!lines || lines->lineCount() == 0) {
      if (!visit(top, b.position())) return;
      continue;
    }
    for (int i = 0; i < lines->lineCount(); ++i)
      if (!visit(top + lines->lineAt(i).y(), b.position() + lines->lineAt(i).textStart())) return;
  }
}

}  // namespace

int TextControl::pageAtPosition(int position) const {
  const PagedBody paged(*this);
  const PrintCopy &copy = paged.copy;
  const Geometry &g = paged.geometry;
  const int pages = paged.pages();
  const int at = copy.toBody(d->positions.toQt(std::clamp(position, 0, textLength())));
  const QTextBlock block = copy.body->findBlock(at);
  if (!block.isValid()) return pages;
  double y = copy.body->documentLayout()->blockBoundingRect(block).top();
  if (const QTextLayout *lines = block.layout(); lines && lines->lineCount() > 0) {
    const QTextLine line = lines->lineForTextPosition(at - block.position());
    if (line.isValid()) y += line.y();
  }
  return std::clamp(int(y / g.body.height()) + 1, 1, pages);
}

QList<int> TextControl::pagesAtPositions(const QList<int> &positions) const {
  QList<int> found;
  if (positions.isEmpty()) return found;
  const PagedBody paged(*this);
  const PrintCopy &copy = paged.copy;
  const Geometry &g = paged.geometry;
  const int pages = paged.pages();
  found.reserve(positions.size());
  for (const int position : positions) {
    const int at = copy.toBody(d->positions.toQt(std::clamp(position, 0, textLength())));
    const QTextBlock block = copy.body->findBlock(at);
    if (!block.isValid()) {
      found.append(pages);
      continue;
    }
    double y = copy.body->documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout *lines = block.layout(); lines && lines->lineCount() > 0) {
      const QTextLine line = lines->lineForTextPosition(at - block.position());
      if (line.isValid()) y += line.y();
    }
    found.append(std::clamp(int(y / g.body.height()) + 1, 1, pages));
  }
  return found;
}

int TextControl::pageStartPosition(int page) const {
  if (page <= 1) return 0;
  const PagedBody paged(*this);
  const PrintCopy &copy = paged.copy;
  const Geometry &g = paged.geometry;
  const double top = (page - 1) * g.body.height();
  int found = -1;
  // A line cut by a page's end goes to the next page whole.
  forEachLine(*copy.body, [&](double y, int position) {
    if (y + 0.5 < top) return true;
    found = position;
    return false;
  });
  if (found < 0) return textLength();
  return d->positions.toControl(std::min(copy.fromBody(found), document()->characterCount() - 1));
}

namespace {

// One page as a printout shows it; the painter's origin is the page's top
// left corner, in the pixels of the device the body was laid out for.
void drawPage(QPainter &painter, const PrintCopy &copy, const Geometry &g, int page, bool colours,
              const TextControl::PageTextFill &fill, bool formattedParts = false) {
  painter.save();
  painter.translate(g.body.left(), g.body.top() - (page - 1) * g.body.height());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, (page - 1) * g.body.height(), g.body.width(), g.body.height());
  painter.setClipRect(context.clip);
  if (!colours) context.palette.setColor(QPalette::Text, Qt::black);
  copy.body->documentLayout()->draw(&painter, context);
  painter.restore();
  // The first page shows its own header and footer where the text has them.
  const int headerPart = page == 1 && copy.parts.contains(2) ? 2 : 1;
  const int footerPart = page == 1 && copy.parts.contains(8) ? 8 : 4;
  auto textOf = [&](int part) {
    const QString text = copy.parts.value(part);
    return fill ? fill(part, page, text) : text;
  };
  const double width = g.body.width();
  const QRectF headerBox(g.body.left(), g.headerTop, width, g.body.top() - g.headerTop);
  const QRectF footerBox(g.body.left(), g.body.bottom(), width, g.footerBottom - g.body.bottom());
  if (formattedParts) {
    for (const auto &[kind, box, fromBottom] :
         {std::tuple{headerPart, headerBox, false}, std::tuple{footerPart, footerBox, true}}) {
      // A copy: clang 14, which builds the fuzz targets, cannot capture a
      // structured binding in a lambda.
      const int part = kind;
      if (!copy.runs.contains(part)) continue;
      drawFormattedPart(painter, *copy.body, copy.runs.value(part),
                        [&, part = part](const QString &text) { return fill ? fill(part, page, text) : text; }, box, fromBottom);
    }
    return;
  }
  drawPart(painter, *copy.body, textOf(headerPart), headerBox, false);
  drawPart(painter, *copy.body, textOf(footerPart), footerBox, true);
}

}  // namespace

bool TextControl::printPages(QPagedPaintDevice &device, int from, int to, const PageTextFill &fill,
                             const StepCheck &keepGoing) const {
  PrintCopy copy = printCopy(*document());
  const Geometry g = layOut(*this, *copy.body, device);
  const int pages = std::max(1, copy.body->pageCount());
  from = std::clamp(from, 1, pages);
  to = std::clamp(to, from, pages);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const bool colours = printColors();
  for (int page = from; page <= to; ++page) {
    if (keepGoing && !keepGoing(page - from, to - from + 1)) {
      painter.end();
      return false;
    }
    if (page > from) device.newPage();
    drawPage(painter, copy, g, page, colours, fill, pagePartsFormatted());
  }
  painter.end();
  return true;
}

bool TextControl::paintPage(QPainter &painter, int page, double width, const PageTextFill &fill) const {
  if (pageWidth() <= 0 || pageHeight() <= 0 || width <= 0) return false;
  PagedBody body(*this);
  if (page < 1 || page > body.pages()) return false;
  const double pageWidthPx = px(pageWidth(), body.geometry.dpi);
  painter.save();
  painter.scale(width / pageWidthPx, width / pageWidthPx);
  drawPage(painter, body.copy, body.geometry, page, printColors(), fill, pagePartsFormatted());
  painter.restore();
  return true;
}

void TextControl::setPagePartsFormatted(bool on) { setProperty("vh.pagePartsFormatted", on); }
bool TextControl::pagePartsFormatted() const { return property("vh.pagePartsFormatted").toBool(); }

std::unique_ptr<QTextDocument> withoutPageParts(const QTextDocument &document) {
  return std::move(printCopy(document).body);
}

}  // namespace vh
