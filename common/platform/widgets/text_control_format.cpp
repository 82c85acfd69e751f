// Character and paragraph format, page and view of TextControl.

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/text_control.h"

#include <QPainter>
#include <QAbstractTextDocumentLayout>
#include <optional>
#include <QLocale>

#include <QApplication>
#include "common/platform/widgets/text_control_internal.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

// The exact offset a program set, in twips, beside the codec's half-points
// (which are what a file keeps); read back while the two still agree.
constexpr int kBaseLineTwipsProperty = QTextFormat::UserProperty + 0x5301;

constexpr int kMixed = 2;

int toTwips(qreal pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }
qreal toPixels(int twips) { return qreal(twips) / kTwipsPerPixel; }

int baseLineOf(const QTextCharFormat &format) {
  if (format.hasProperty(rtf::kBaselineOffsetProperty)) {
    const int halfPoints = format.intProperty(rtf::kBaselineOffsetProperty);
    if (format.hasProperty(kBaseLineTwipsProperty)) {
      const int twips = format.intProperty(kBaseLineTwipsProperty);
      if (std::lround(twips / 10.0) == halfPoints) return twips;
    }
    return halfPoints * 10;
  }
  // Plain superscript or subscript: a third of the font size, as RTF's
  // \super and \sub are usually shown.
  const qreal points = format.fontPointSize() > 0 ? format.fontPointSize() : 12.0;
  switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript:
      return int(std::lround(points * 20 / 3));
    case QTextCharFormat::AlignSubScript:
      return -int(std::lround(points * 20 / 3));
    default:
      return 0;
  }
}

}  // namespace

QList<QTextCharFormat> TextControl::selectedCharFormats() const {
  const QTextCursor cursor = d->editor->textCursor();
  if (!cursor.hasSelection()) return {cursor.charFormat()};
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  QList<QTextCharFormat> formats;
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() <= start || fragment.position() >= end) continue;
      formats.append(fragment.charFormat());
    }
  }
  // A selection of paragraph ends alone has no characters of its own.
  if (formats.isEmpty()) formats.append(cursor.charFormat());
  return formats;
}

int TextControl::charFlag(const std::function<bool(const QTextCharFormat &)> &test) const {
  const QList<QTextCharFormat> formats = selectedCharFormats();
  const bool first = test(formats.front());
  for (const QTextCharFormat &format : formats)
    if (test(format) != first) return kMixed;
  return first ? 1 : 0;
}

// Applied fragment by fragment, so that a change may also remove a
// property; without a selection it sets the format of what is typed next.
void TextControl::colourRanges(const QList<std::pair<int, int>> &ranges, long fore, long back) {
  if (ranges.isEmpty() || (fore < 0 && back < 0)) return;
  QTextCharFormat format;
  if (fore >= 0) format.setForeground(colourFromValue(fore));
  if (back >= 0) format.setBackground(colourFromValue(back));
  // Qt positions are all taken before anything changes, in one walk
  // through the paragraphs (a search of its own for each would cost more
  // than the marks).
  std::vector<int> ends;
  ends.reserve(size_t(ranges.size()) * 2);
  for (const auto &[start, length] : ranges)
    if (length > 0) ends.push_back(start);
  if (ends.empty()) return;
  const std::vector<int> froms = d->positions.toQtInAnyOrder(ends);
  ends.clear();
  for (const auto &[start, length] : ranges)
    if (length > 0) ends.push_back(start + length);
  const std::vector<int> tos = d->positions.toQtInAnyOrder(ends, TextPositions::Round::Up);
  QTextDocument *doc = document();
  const int first = *std::min_element(froms.begin(), froms.end());
  const int last = *std::max_element(tos.begin(), tos.end());
  // Marks all over a long text, or far beyond where its layout has got to,
  // would otherwise have it laid out at once.
  const StepwiseLayout stepwise(d->editor, first, last);
  // The characters stay what they were.
  d->positions.expectFormatChange();
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  for (size_t i = 0; i < froms.size(); ++i) {
    cursor.setPosition(froms[i]);
    cursor.setPosition(tos[i], QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
  cursor.endEditBlock();
  d->positions.endExpectedReplacement();
}

void TextControl::changeCharFormat(const std::function<void(QTextCharFormat &)> &change) {
  QTextCursor cursor = d->editor->textCursor();
  if (!cursor.hasSelection()) {
    QTextCharFormat format = cursor.charFormat();
    change(format);
    cursor.setCharFormat(format);
    d->editor->setTextCursor(cursor);
    return;
  }
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  struct Piece { int from, to; QTextCharFormat format; };
  QList<Piece> pieces;
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int from = std::max(start, fragment.position());
      const int to = std::min(end, fragment.position() + fragment.length());
      if (from < to) pieces.append({from, to, fragment.charFormat()});
    }
  }
  QTextCursor editCursor(document());
  editCursor.beginEditBlock();
  for (Piece &piece : pieces) {
    change(piece.format);
    editCursor.setPosition(piece.from);
    editCursor.setPosition(piece.to, QTextCursor::KeepAnchor);
    editCursor.setCharFormat(piece.format);
  }
  editCursor.endEditBlock();
}

QFont TextControl::effectiveFont(const QTextCharFormat &format) const {
  return format.font().resolve(document()->defaultFont());
}

QString TextControl::fontName() const {
  const QList<QTextCharFormat> formats = selectedCharFormats();
  const QString first = effectiveFont(formats.front()).family();
  for (const QTextCharFormat &format : formats)
    if (effectiveFont(format).family() != first) return QString();
  return first;
}

void TextControl::setFontName(const QString &name) {
  changeCharFormat([&](QTextCharFormat &f) { f.setFontFamilies({name}); });
}

double TextControl::fontSize() const {
  const QList<QTextCharFormat> formats = selectedCharFormats();
  const double first = effectiveFont(formats.front()).pointSizeF();
  for (const QTextCharFormat &format : formats)
    if (effectiveFont(format).pointSizeF() != first) return 0;
  return first;
}

void TextControl::setFontSize(double points) {
  if (points <= 0) return;
  changeCharFormat([&](QTextCharFormat &f) { f.setFontPointSize(points); });
}

int TextControl::fontBold() const {
  return charFlag([this](const QTextCharFormat &f) { return effectiveFont(f).weight() >= QFont::DemiBold; });
}
void TextControl::setFontBold(int on) {
  changeCharFormat([&](QTextCharFormat &f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}
int TextControl::fontItalic() const {
  return charFlag([](const QTextCharFormat &f) { return f.fontItalic(); });
}
void TextControl::setFontItalic(int on) {
  changeCharFormat([&](QTextCharFormat &f) { f.setFontItalic(on != 0); });
}
int TextControl::fontUnderline() const {
  return charFlag([](const QTextCharFormat &f) { return f.fontUnderline(); });
}
void TextControl::setFontUnderline(int on) {
  changeCharFormat([&](QTextCharFormat &f) {
    f.setFontUnderline(on != 0);
    if (!on) f.clearProperty(rtf::kUnderlineKindProperty);
  });
}
int TextControl::fontStrikethru() const {
  return charFlag([](const QTextCharFormat &f) { return f.fontStrikeOut(); });
}
void TextControl::setFontStrikethru(int on) {
  changeCharFormat([&](QTextCharFormat &f) { f.setFontStrikeOut(on != 0); });
}
int TextControl::smallCaps() const {
  return charFlag([](const QTextCharFormat &f) { return f.fontCapitalization() == QFont::SmallCaps; });
}
void TextControl::setSmallCaps(int on) {
  changeCharFormat([&](QTextCharFormat &f) { f.setFontCapitalization(on ? QFont::SmallCaps : QFont::MixedCase); });
}

int TextControl::baseLine() const { return baseLineOf(selectedCharFormats().front()); }

void TextControl::setBaseLineOf(QTextCharFormat &f, int twips) {
  if (twips == 0) {
    f.clearProperty(rtf::kBaselineOffsetProperty);
    f.clearProperty(kBaseLineTwipsProperty);
    f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    return;
  }
  f.setProperty(rtf::kBaselineOffsetProperty, int(std::lround(twips / 10.0)));
  f.setProperty(kBaseLineTwipsProperty, twips);
  f.setVerticalAlignment(twips > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
}

void TextControl::setBaseLine(int twips) {
  changeCharFormat([&](QTextCharFormat &f) { setBaseLineOf(f, twips); });
}

long TextControl::foreColor() const {
  const long plain = colourValue(d->editor->palette().color(QPalette::Text));
  auto valueOf = [&](const QTextCharFormat &f) {
    return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush
               ? colourValue(f.foreground().color())
               : plain;
  };
  const QList<QTextCharFormat> formats = selectedCharFormats();
  const long first = valueOf(formats.front());
  for (const QTextCharFormat &format : formats)
    if (valueOf(format) != first) return -1;
  return first;
}

void TextControl::setForeColor(long colour) {
  changeCharFormat([&](QTextCharFormat &f) {
    if (colour < 0)
      f.clearForeground();
    else
      f.setForeground(colourFromValue(colour));
  });
}

long TextControl::textBkColor() const {
  auto valueOf = [](const QTextCharFormat &f) {
    return f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush
               ? colourValue(f.background().color())
               : -1L;
  };
  const QList<QTextCharFormat> formats = selectedCharFormats();
  const long first = valueOf(formats.front());
  for (const QTextCharFormat &format : formats)
    if (valueOf(format) != first) return -1;
  return first;
}

void TextControl::setTextBkColor(long colour) {
  changeCharFormat([&](QTextCharFormat &f) {
    if (colour < 0)
      f.clearBackground();
    else
      f.setBackground(colourFromValue(colour));
  });
}

// ---- Paragraph format -----------------------------------------------------

QTextBlockFormat TextControl::currentBlockFormat() const {
  const QTextCursor cursor = d->editor->textCursor();
  return document()->findBlock(cursor.selectionStart()).blockFormat();
}

void TextControl::changeBlockFormat(const std::function<void(QTextBlockFormat &)> &change) {
  const QTextCursor cursor = d->editor->textCursor();
  const QTextBlock last = document()->findBlock(cursor.selectionEnd());
  QTextCursor editCursor(document());
  editCursor.beginEditBlock();
  for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    change(format);
    // A format written back unchanged would still mark the text altered and
    // leave a step to undo that undoes nothing.
    if (format != block.blockFormat()) {
      editCursor.setPosition(block.position());
      editCursor.setBlockFormat(format);
    }
    if (block == last) break;
  }
  editCursor.endEditBlock();
}

int TextControl::indentL() const { return toTwips(currentBlockFormat().leftMargin()); }
void TextControl::setIndentL(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) { f.setLeftMargin(toPixels(twips)); });
}
int TextControl::indentR() const { return toTwips(currentBlockFormat().rightMargin()); }
void TextControl::setIndentR(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) { f.setRightMargin(toPixels(twips)); });
}
int TextControl::indentFL() const { return toTwips(currentBlockFormat().textIndent()); }
void TextControl::setIndentFL(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) { f.setTextIndent(toPixels(twips)); });
}
int TextControl::indentT() const { return toTwips(currentBlockFormat().topMargin()); }
void TextControl::setIndentT(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) { f.setTopMargin(toPixels(twips)); });
}
int TextControl::indentB() const { return toTwips(currentBlockFormat().bottomMargin()); }
void TextControl::setIndentB(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) { f.setBottomMargin(toPixels(twips)); });
}

int TextControl::alignment() const {
  const Qt::Alignment a = currentBlockFormat().alignment() & Qt::AlignHorizontal_Mask;
  if (a & (Qt::AlignRight | Qt::AlignTrailing)) return AlignRight;
  if (a & Qt::AlignHCenter) return AlignCentre;
  if (a & Qt::AlignJustify) return AlignJustify;
  return AlignLeft;
}

void TextControl::setAlignment(int alignment) {
  Qt::Alignment a = Qt::AlignLeft;
  switch (alignment) {
    case AlignRight: a = Qt::AlignRight; break;
    case AlignCentre: a = Qt::AlignHCenter; break;
    case AlignJustify: a = Qt::AlignJustify; break;
    default: break;
  }
  changeBlockFormat([&](QTextBlockFormat &f) { f.setAlignment(a); });
}

int TextControl::lineSpacing() const {
  const QTextBlockFormat f = currentBlockFormat();
  if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight) return int(std::lround(f.lineHeight()));
  return 100;
}

void TextControl::setLineSpacing(int percent) {
  if (percent <= 0) return;
  changeBlockFormat([&](QTextBlockFormat &f) {
    if (percent == 100)
      f.setLineHeight(0, QTextBlockFormat::SingleHeight);
    else
      f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
  });
}

int TextControl::frameStyle() const {
  const int line = currentBlockFormat().intProperty(rtf::kFrameLineProperty);
  return line & rtf::kFrameSides ? line : FrameNone;
}

void TextControl::setFrameStyle(int style) {
  changeBlockFormat([&](QTextBlockFormat &f) {
    int bits = f.intProperty(rtf::kFrameLineProperty);
    for (const int side : {rtf::kFrameLeft, rtf::kFrameRight, rtf::kFrameTop, rtf::kFrameBottom, rtf::kFrameTabLines}) {
      if (style & side) bits |= side;
      if (style & (side << 8)) bits &= ~side;
    }
    bits &= ~(rtf::kFrameSingle | rtf::kFrameDouble | rtf::kFrameConnected);
    bits |= style & rtf::kFrameDouble ? rtf::kFrameDouble : rtf::kFrameSingle;
    if (style & rtf::kFrameConnected) bits |= rtf::kFrameConnected;
    if (bits & rtf::kFrameSides)
      f.setProperty(rtf::kFrameLineProperty, bits);
    else
      f.clearProperty(rtf::kFrameLineProperty);
  });
  d->editor->viewport()->update();
}

int TextControl::frameLineWidth() const {
  const QTextBlockFormat f = currentBlockFormat();
  return f.hasProperty(rtf::kFrameWidthProperty) ? f.intProperty(rtf::kFrameWidthProperty) : rtf::kFrameDefaultWidth;
}

void TextControl::setFrameLineWidth(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) { f.setProperty(rtf::kFrameWidthProperty, std::max(twips, 0)); });
  d->editor->viewport()->update();
}

int TextControl::frameDistance() const {
  const QTextBlockFormat f = currentBlockFormat();
  return f.hasProperty(rtf::kFrameSpaceProperty) ? f.intProperty(rtf::kFrameSpaceProperty) : rtf::kFrameDefaultSpace;
}

void TextControl::setFrameDistance(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) { f.setProperty(rtf::kFrameSpaceProperty, std::max(twips, 0)); });
  d->editor->viewport()->update();
}

bool mayHoldFormatProperty(const QTextDocument &document, int property) {
  const QList<QTextFormat> formats = document.allFormats();
  return std::any_of(formats.cbegin(), formats.cend(), [property](const QTextFormat &f) { return f.hasProperty(property); });
}

namespace {
// The frame (a table, say) a paragraph sits in, as a direct part of the
// main text; null for a paragraph of the main text itself.
QTextFrame *outerFrameOf(const QTextBlock &block) {
  QTextFrame *root = block.document()->rootFrame();
  QTextFrame *frame = QTextCursor(block).currentFrame();
  if (!frame || frame == root) return nullptr;
  while (frame->parentFrame() && frame->parentFrame() != root) frame = frame->parentFrame();
  return frame;
}
}  // namespace

// Only the paragraphs in view are looked at: a paint of a long text would
// otherwise visit every paragraph.
void TextControl::paintFrameLines(QWidget *viewport) const {
  QTextDocument *doc = document();
  if (!mayHoldFormatProperty(*doc, rtf::kFrameLineProperty)) return;
  QAbstractTextDocumentLayout *layout = doc->documentLayout();
  const qreal scale = d->zoomDevice.zoom / 100.0;
  const int top = d->editor->verticalScrollBar()->value();
  const int bottom = top + viewport->height();
  std::optional<QPainter> painter;
  // Whether the paragraph lies below the view.
  const auto paint = [&](const QTextBlock &b) {
    const QRectF box = layout->blockBoundingRect(b);
    if (box.top() > bottom) return true;
    const QTextBlockFormat f = b.blockFormat();
    const int line = f.intProperty(rtf::kFrameLineProperty);
    if (!(line & rtf::kFrameSides) || box.bottom() < top) return false;
    if (!painter) {
      painter.emplace(viewport);
      painter->translate(-d->editor->horizontalScrollBar()->value(), -top);
    }
    const qreal width = std::max(1.0, (f.hasProperty(rtf::kFrameWidthProperty) ? f.intProperty(rtf::kFrameWidthProperty)
                                                                               : rtf::kFrameDefaultWidth) /
                                          15.0 * scale);
    const qreal space = (f.hasProperty(rtf::kFrameSpaceProperty) ? f.intProperty(rtf::kFrameSpaceProperty)
                                                                  : rtf::kFrameDefaultSpace) /
                        15.0 * scale;
    painter->setPen(QPen(palette().color(QPalette::Text), width));
    // Around the text, inside the paragraph's own margins. The block's box
    // holds its lines only: it starts at the left of the column, is as wide
    // as a line, and leaves out the space above and below the paragraph
    // and what a larger line spacing adds under its last line.
    const QTextLayout *lines = b.layout();
    const QTextLine last = lines->lineAt(lines->lineCount() - 1);
    const qreal left = box.left() + f.leftMargin() * scale - space;
    const qreal right =
        (lines->lineCount() > 0 ? box.left() + lines->lineAt(0).x() + lines->lineAt(0).width() : box.right()) + space;
    const qreal up = box.top() - space;
    const qreal down =
        std::max(box.bottom(), last.isValid() ? box.top() + last.y() + f.lineHeight(last.height(), scale) : 0.0) +
        space;
    const qreal gap = (line & rtf::kFrameDouble) ? 3 * scale : 0;
    const auto twice = [&](const QPointF &a, const QPointF &z, const QPointF &step) {
      painter->drawLine(a, z);
      if (gap > 0) painter->drawLine(a + step, z + step);
    };
    if (line & rtf::kFrameTop) twice({left, up}, {right, up}, {0, -gap});
    if (line & rtf::kFrameBottom) twice({left, down}, {right, down}, {0, gap});
    if (line & rtf::kFrameLeft) twice({left, up}, {left, down}, {-gap, 0});
    if (line & rtf::kFrameRight) twice({right, up}, {right, down}, {gap, 0});
    return false;
  };
  // The main text's paragraphs stand one below the other; a table's cells
  // stand side by side, so a frame is walked whole once it is reached.
  QTextBlock first = doc->findBlock(std::max(0, layout->hitTest(QPointF(0, top), Qt::FuzzyHit)));
  if (QTextFrame *frame = first.isValid() ? outerFrameOf(first) : nullptr) first = doc->findBlock(frame->firstPosition());
  if (!first.isValid()) first = doc->begin();
  // A frame before the first paragraph may still reach into the view.
  for (QTextFrame *frame : doc->rootFrame()->childFrames()) {
    if (frame->firstPosition() >= first.position()) break;
    const QRectF box = layout->frameBoundingRect(frame);
    if (box.bottom() < top || box.top() > bottom) continue;
    for (QTextBlock b = doc->findBlock(frame->firstPosition()); b.isValid() && b.position() <= frame->lastPosition();
         b = b.next())
      paint(b);
  }
  for (QTextBlock b = first; b.isValid(); b = b.next())
    if (paint(b) && !outerFrameOf(b)) break;
}

int TextControl::lineSpacingT() const {
  const QTextBlockFormat f = currentBlockFormat();
  return f.lineHeightType() == QTextBlockFormat::FixedHeight ? toTwips(f.lineHeight()) : 0;
}

void TextControl::setLineSpacingT(int twips) {
  changeBlockFormat([&](QTextBlockFormat &f) {
    if (twips <= 0)
      f.setLineHeight(0, QTextBlockFormat::SingleHeight);
    else
      f.setLineHeight(toPixels(twips), QTextBlockFormat::FixedHeight);
  });
}

namespace {
QList<QTextOption::Tab> sortedTabs(const QTextBlockFormat &f) {
  QList<QTextOption::Tab> tabs = f.tabPositions();
  std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab &a, const QTextOption::Tab &b) { return a.position < b.position; });
  return tabs;
}
constexpr int kTabStops = 14;
}  // namespace

int TextControl::tabCurrent() const { return d->tabCurrent; }
void TextControl::setTabCurrent(int number) { d->tabCurrent = std::clamp(number, 1, kTabStops); }

int TextControl::currentTabPos() const {
  const QList<QTextOption::Tab> tabs = sortedTabs(currentBlockFormat());
  return d->tabCurrent <= tabs.size() ? toTwips(tabs[d->tabCurrent - 1].position) : 0;
}

void TextControl::setCurrentTabPos(int twips) {
  const int index = d->tabCurrent - 1;
  changeBlockFormat([&](QTextBlockFormat &f) {
    QList<QTextOption::Tab> tabs = sortedTabs(f);
    if (twips <= 0) {
      if (index < tabs.size()) tabs.removeAt(index);
    } else if (index < tabs.size()) {
      tabs[index].position = toPixels(twips);
    } else {
      tabs.append(QTextOption::Tab(toPixels(twips), QTextOption::LeftTab));
    }
    f.setTabPositions(tabs);
  });
}

int TextControl::tabType() const {
  const QList<QTextOption::Tab> tabs = sortedTabs(currentBlockFormat());
  if (d->tabCurrent > tabs.size()) return 1;
  switch (tabs[d->tabCurrent - 1].type) {
    case QTextOption::RightTab: return 2;
    case QTextOption::CenterTab: return 3;
    case QTextOption::DelimiterTab: return 4;
    default: return 1;
  }
}

void TextControl::setTabType(int type) {
  const int index = d->tabCurrent - 1;
  changeBlockFormat([&](QTextBlockFormat &f) {
    QList<QTextOption::Tab> tabs = sortedTabs(f);
    QTextOption::Tab tab;
    switch (type) {
      case 2: tab.type = QTextOption::RightTab; break;
      case 3: tab.type = QTextOption::CenterTab; break;
      case 4: tab.type = QTextOption::DelimiterTab; tab.delimiter = QLocale().decimalPoint().at(0); break;
      case 5:
        // The right-most stop: flush right at the end of the text column.
        tab.type = QTextOption::RightTab;
        tab.position = toPixels(std::max(0, pageWidth() - pageMarginL() - pageMarginR())) - f.leftMargin() - f.rightMargin();
        break;
      default: tab.type = QTextOption::LeftTab; break;
    }
    if (index < tabs.size()) {
      if (type != 5) tab.position = tabs[index].position;
      tabs[index] = tab;
    } else if (type == 5) {
      tabs.append(tab);
    } else {
      // No such stop in this paragraph: nothing to give a type.
      return;
    }
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab &a, const QTextOption::Tab &b) { return a.position < b.position; });
    f.setTabPositions(tabs);
  });
}

QList<int> TextControl::tabPos() const {
  QList<int> twips;
  for (const QTextOption::Tab &tab : currentBlockFormat().tabPositions()) twips.append(toTwips(tab.position));
  std::sort(twips.begin(), twips.end());
  return twips;
}

void TextControl::setTabPos(const QList<int> &twips) {
  QList<QTextOption::Tab> tabs;
  for (int t : twips)
    if (t > 0) tabs.append(QTextOption::Tab(toPixels(t), QTextOption::LeftTab));
  changeBlockFormat([&](QTextBlockFormat &f) { f.setTabPositions(tabs); });
}

namespace {

constexpr QTextListFormat::Style kQtListStyles[] = {
    QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,       QTextListFormat::ListCircle,
    QTextListFormat::ListSquare,         QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha,
    QTextListFormat::ListUpperAlpha,     QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};

}  // namespace

int TextControl::listStyle() const {
  const QTextList *list = document()->findBlock(d->editor->textCursor().selectionStart()).textList();
  if (!list) return ListNone;
  for (int style = ListBullet; style <= ListUpperRoman; ++style)
    if (kQtListStyles[style] == list->format().style()) return style;
  return ListNone;
}

void TextControl::setListStyle(int style) {
  QTextCursor cursor = d->editor->textCursor();
  cursor.beginEditBlock();
  if (style <= ListNone || style > ListUpperRoman) {
    // Each paragraph leaves its list and the list's indent.
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
      if (QTextList *list = block.textList()) {
        list->remove(block);
        QTextCursor at(block);
        QTextBlockFormat f = block.blockFormat();
        f.setIndent(0);
        at.setBlockFormat(f);
      }
      if (block == last) break;
    }
  } else if (QTextList *list = cursor.currentList()) {
    QTextListFormat format = list->format();
    format.setStyle(kQtListStyles[style]);
    list->setFormat(format);
  } else {
    QTextListFormat format;
    format.setIndent(1);
    format.setStyle(kQtListStyles[style]);
    cursor.createList(format);
  }
  cursor.endEditBlock();
}

// ---- Page and view ----------------------------------------------------------

int TextControl::pageWidth() const { return d->page.paperWidth; }
int TextControl::pageHeight() const { return d->page.paperHeight; }
int TextControl::pageMarginL() const { return d->page.marginLeft; }
int TextControl::pageMarginT() const { return d->page.marginTop; }
int TextControl::pageMarginR() const { return d->page.marginRight; }
int TextControl::pageMarginB() const { return d->page.marginBottom; }

void TextControl::setPageWidth(int twips) {
  if (twips <= 0) return;
  d->page.paperWidth = twips;
  applyView();
}
void TextControl::setPageHeight(int twips) {
  if (twips > 0) d->page.paperHeight = twips;
}
void TextControl::setPageMarginL(int twips) {
  if (twips < 0) return;
  d->page.marginLeft = twips;
  applyView();
}
void TextControl::setPageMarginT(int twips) {
  if (twips >= 0) d->page.marginTop = twips;
}
void TextControl::setPageMarginR(int twips) {
  if (twips < 0) return;
  d->page.marginRight = twips;
  applyView();
}
void TextControl::setPageMarginB(int twips) {
  if (twips >= 0) d->page.marginBottom = twips;
}

int TextControl::zoomFactor() const { return d->zoomDevice.zoom; }

void TextControl::setZoomFactor(int percent) {
  percent = std::clamp(percent, 10, 500);
  if (percent == d->zoomDevice.zoom) return;
  d->zoomDevice.zoom = percent;
  applyView();
}

int TextControl::viewMode() const { return d->viewMode; }

void TextControl::setViewMode(int mode) {
  d->viewMode = mode == PageView ? PageView : NormalView;
  applyView();
}

// Page view wraps at the page's text width, as the page would, at the zoom.
// A new zoom or view lays the text out again; a document the editor has
// just laid out for the view needs no second layout.
void TextControl::applyView() {
  const bool relayout = !std::exchange(d->laidOutForView, false);
  QTextDocument *doc = document();
  QTextOption option = doc->defaultTextOption();
  QTextOption::Flags flags = option.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators);
  if (d->controlChars) flags |= QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
  // A new text option lays the whole text out again.
  if (relayout || flags != option.flags()) {
    option.setFlags(flags);
    doc->setDefaultTextOption(option);
  }
  if (d->viewMode == PageView) {
    const int textWidth = std::max(1, d->page.paperWidth - d->page.marginLeft - d->page.marginRight);
    const int width = twipsToPixels(textWidth) * d->zoomDevice.zoom / 100;
    d->editor->setLineWrapMode(QTextEdit::FixedPixelWidth);
    if (relayout || d->editor->lineWrapColumnOrWidth() != width) d->editor->setLineWrapColumnOrWidth(width);
  } else {
    fitWrapWidth(true);
  }
  if (relayout) doc->markContentsDirty(0, doc->characterCount());
  applySelectionColours();
  d->editor->viewport()->update();
  Q_EMIT ViewChanged();
}

bool TextControl::darkPageBackground() const { return d->darkPageBackground; }

void TextControl::setDarkPageBackground(bool dark) {
  d->darkPageBackground = dark;
  d->editor->viewport()->update();
}

bool TextControl::controlChars() const { return d->controlChars; }

void TextControl::setControlChars(bool on) {
  d->controlChars = on;
  applyView();
}

bool TextControl::hideSelection() const { return d->hideSelection; }

void TextControl::setHideSelection(bool on) {
  d->hideSelection = on;
  applySelectionColours();
}

bool TextControl::selectionShownWhileInactive() const { return d->selectionShownWhileInactive; }

void TextControl::setSelectionShownWhileInactive(bool on) {
  d->selectionShownWhileInactive = on;
  applySelectionColours();
}

void TextControl::applySelectionColours() {
  QPalette palette = d->editor->palette();
  const QPalette system = QApplication::palette(d->editor);
  const QColor active = d->darkSelection ? QColor(Qt::black) : system.color(QPalette::Active, QPalette::Highlight);
  const QColor activeText =
      d->darkSelection ? QColor(Qt::white) : system.color(QPalette::Active, QPalette::HighlightedText);
  palette.setColor(QPalette::Active, QPalette::Highlight, active);
  palette.setColor(QPalette::Active, QPalette::HighlightedText, activeText);
  const bool shown = d->selectionShownWhileInactive;
  const bool hidden = !shown && d->hideSelection && !d->editor->hasFocus();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   hidden                     ? palette.color(QPalette::Active, QPalette::Base)
                   : d->darkSelection && !shown ? QColor(0x70, 0x80, 0x90)
                                                : active);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   hidden ? palette.color(QPalette::Active, QPalette::Text) : activeText);
  d->editor->setPalette(palette);
}

bool TextControl::darkSelection() const { return d->darkSelection; }

void TextControl::setDarkSelection(bool on) {
  d->darkSelection = on;
  applySelectionColours();
}

int TextControl::positionAt(int xTwips, int yTwips) const {
  QTextDocument *doc = document();
  const int qt = doc->documentLayout()->hitTest(QPointF(twipsToPixels(xTwips), twipsToPixels(yTwips)), Qt::FuzzyHit);
  return qt < 0 ? textLength() : d->positions.toControl(qt);
}

int TextControl::viewHeight() const { return pixelsToTwips(d->editor->viewport()->height()); }

int TextControl::scrollPosY() const { return pixelsToTwips(d->editor->verticalScrollBar()->value()); }

void TextControl::setScrollPosY(int twips) { d->editor->verticalScrollBar()->setValue(twipsToPixels(twips)); }

int TextControl::lineFromChar(int position) const {
  QTextDocument *doc = document();
  const int qt = d->positions.toQt(position);
  const QTextBlock block = doc->findBlock(qt);
  doc->documentLayout()->blockBoundingRect(block);  // lays the text out up to here
  const QTextLayout *layout = block.layout();
  int line = 0;
  if (layout && layout->lineCount() > 0) {
    const QTextLine textLine = layout->lineForTextPosition(qt - block.position());
    line = textLine.isValid() ? textLine.lineNumber() : layout->lineCount() - 1;
  }
  return std::max(0, block.firstLineNumber()) + line;
}

int TextControl::linePosY(int position) const {
  QTextDocument *doc = document();
  const int qt = d->positions.toQt(std::clamp(position, 0, textLength()));
  const QTextBlock block = doc->findBlock(qt);
  const QRectF box = doc->documentLayout()->blockBoundingRect(block);
  qreal y = box.top();
  if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
    const QTextLine textLine = layout->lineForTextPosition(qt - block.position());
    if (textLine.isValid()) y += textLine.y();
  }
  return pixelsToTwips(int(std::lround(y)));
}

}  // namespace vh
