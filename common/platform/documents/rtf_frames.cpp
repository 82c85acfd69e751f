#include "common/platform/documents/rtf_frames.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/platform/documents/rtf_formats.h"

namespace vh::rtf {

namespace {

constexpr int kTextFrameMaxTwips = 31680;  // 22 inches, as word processors allow

int textFrameTwips(qreal pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }

// The border a text frame's paragraphs carry as their box.
constexpr int kTextFrameBox = kFrameSides | kFrameSingle;

TextFrameWords textFrameWordsOf(const QTextFormat &f) {
  return {f.intProperty(kTextFrameWidthProperty), f.intProperty(kTextFrameHeightProperty),
          f.intProperty(kTextFrameDistanceXProperty), f.intProperty(kTextFrameDistanceYProperty)};
}

struct TextFrameRun {
  int start = 0, end = 0;  // document positions: first block's start, last block's end
  int lastBlock = -1;
  QTextFrame *parent = nullptr;
  TextFrameWords words;
  bool boxed = false;  // every block carries the frame's box
  int boxSpace = 0;
  std::vector<QTextBlockFormat> formats;  // the blocks' own, without the frame words
};

}  // namespace

bool isTextFrame(const QTextFrame *frame) {
  return frame && !qobject_cast<const QTextTable *>(frame) && frame->property(kTextFrameObjectProperty).toBool();
}

bool readTextFrameWord(Word word, int value, TextFrameWords &words) {
  const int twips = std::clamp(std::abs(value), 0, kTextFrameMaxTwips);
  switch (word) {
    case Word::absw: words.width = twips; return true;
    // A negative height is exact, a positive one the least: either is the
    // frame's height here.
    case Word::absh: words.height = twips; return true;
    case Word::dxfrtext: words.distanceX = words.distanceY = twips; return true;
    case Word::dfrmtxtx: words.distanceX = twips; return true;
    case Word::dfrmtxty: words.distanceY = twips; return true;
    default: return false;
  }
}

void markTextFrameBlock(QTextFormat &block, const TextFrameWords &words) {
  if (words.width <= 0) return;
  block.setProperty(kTextFrameWidthProperty, words.width);
  block.setProperty(kTextFrameHeightProperty, words.height);
  block.setProperty(kTextFrameDistanceXProperty, words.distanceX);
  block.setProperty(kTextFrameDistanceYProperty, words.distanceY);
}

void gatherTextFrames(QTextDocument &doc) {
  std::vector<TextFrameRun> runs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    if (!f.hasProperty(kTextFrameWidthProperty)) continue;
    const TextFrameWords words = textFrameWordsOf(f);
    const bool boxed = f.intProperty(kFrameLineProperty) == kTextFrameBox;
    const int space = f.intProperty(kFrameSpaceProperty);
    for (int p : {kTextFrameWidthProperty, kTextFrameHeightProperty, kTextFrameDistanceXProperty,
                  kTextFrameDistanceYProperty})
      f.clearProperty(p);
    QTextCursor at(b);
    QTextFrame *parent = at.currentFrame();
    // A frame in a table cell is a word processor's positioned frame,
    // which a cell cannot hold: the text stays in the cell.
    const bool inTable = at.currentTable() != nullptr;
    if (!inTable) {
      if (!runs.empty() && runs.back().parent == parent && runs.back().lastBlock + 1 == b.blockNumber() &&
          runs.back().words == words) {
        runs.back().end = b.position() + b.length() - 1;
        runs.back().lastBlock = b.blockNumber();
        runs.back().boxed = runs.back().boxed && boxed;
      } else {
        runs.push_back({b.position(), b.position() + b.length() - 1, b.blockNumber(), parent, words, boxed, space, {}});
      }
      runs.back().formats.push_back(f);
    }
    at.setBlockFormat(f);
  }
  // From the last run back, so that the positions of those before stay.
  auto inParent = [](const QTextBlock &b, const QTextFrame *parent) {
    return b.isValid() && QTextCursor(b).currentFrame() == parent;
  };
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    // The frame is made round the blocks, which leaves an empty block on
    // either side of it; these go again, the blocks there keeping their
    // formats, so the text reads as it was written.
    // The last block's end is the start of a table or frame right after
    // it, or its parent's end: a plain block goes between, so the new
    // frame ends before them.
    if (const QTextBlock last = doc.findBlock(it->end); !inParent(last.next(), it->parent)) {
      QTextCursor gap(last);
      gap.movePosition(QTextCursor::EndOfBlock);
      gap.insertBlock(QTextBlockFormat(), last.charFormat());
    }
    const QTextBlock before = doc.findBlock(it->start).previous(), after = doc.findBlock(it->end).next();
    const bool joinBefore = inParent(before, it->parent), joinAfter = inParent(after, it->parent);
    const QTextBlockFormat beforeFormat = before.blockFormat(), afterFormat = after.blockFormat();
    const QTextCharFormat afterCharFormat = after.charFormat();
    QTextCursor c(&doc);
    c.setPosition(it->start);
    c.setPosition(it->end, QTextCursor::KeepAnchor);
    QTextFrameFormat format;
    format.setPosition(QTextFrameFormat::InFlow);
    format.setWidth(QTextLength(QTextLength::FixedLength, it->words.width / kTwipsPerPixel));
    if (it->words.height > 0)
      format.setHeight(QTextLength(QTextLength::FixedLength, it->words.height / kTwipsPerPixel));
    format.setLeftMargin(it->words.distanceX / kTwipsPerPixel);
    format.setRightMargin(it->words.distanceX / kTwipsPerPixel);
    format.setTopMargin(it->words.distanceY / kTwipsPerPixel);
    format.setBottomMargin(it->words.distanceY / kTwipsPerPixel);
    format.setBorder(it->boxed ? 1 : 0);
    if (it->boxed) {
      format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      format.setPadding(it->boxSpace / kTwipsPerPixel);
    }
    QTextFrame *frame = c.insertFrame(format);
    if (!frame) continue;
    frame->setProperty(kTextFrameObjectProperty, true);
    // A frame made round blocks gives the first of them a plain format:
    // each gets its own again, less the box when that was the frame's line.
    size_t n = 0;
    for (QTextBlock b = frame->firstCursorPosition().block(); b.isValid() && b.position() <= frame->lastPosition();
         b = b.next(), ++n) {
      QTextBlockFormat f = n < it->formats.size() ? it->formats[n] : b.blockFormat();
      if (it->boxed)
        for (int p : {kFrameLineProperty, kFrameWidthProperty, kFrameSpaceProperty}) f.clearProperty(p);
      QTextCursor(b).setBlockFormat(f);
    }
    if (const QTextBlock empty = frame->lastCursorPosition().block().next();
        joinAfter && empty.isValid() && empty.length() == 1 && inParent(empty.next(), it->parent)) {
      const int at = empty.position();
      QTextCursor join(&doc);
      join.setPosition(at);
      join.setPosition(at + 1, QTextCursor::KeepAnchor);
      join.removeSelectedText();
      QTextCursor joined(doc.findBlock(at));
      joined.setBlockFormat(afterFormat);
      joined.setBlockCharFormat(afterCharFormat);
    }
    if (const QTextBlock empty = frame->firstCursorPosition().block().previous();
        joinBefore && empty.isValid() && empty.length() == 1 && inParent(empty.previous(), it->parent)) {
      const int at = empty.position() - 1;
      QTextCursor join(&doc);
      join.setPosition(at);
      join.setPosition(at + 1, QTextCursor::KeepAnchor);
      join.removeSelectedText();
      QTextCursor(doc.findBlock(at)).setBlockFormat(beforeFormat);
    }
  }
}

QByteArray textFrameParagraphWords(const QTextFrame &frame, const QTextFormat &block) {
  const QTextFrameFormat f = frame.frameFormat();
  const int width = std::clamp(textFrameTwips(f.width().rawValue()), 1, kTextFrameMaxTwips);
  const int height = std::clamp(textFrameTwips(f.height().rawValue()), 0, kTextFrameMaxTwips);
  QByteArray words = "\\absw" + QByteArray::number(width);
  // Negative: exactly this high, as the frame does not grow with its text.
  if (height > 0) words += "\\absh-" + QByteArray::number(height);
  words += "\\dfrmtxtx" + QByteArray::number(textFrameTwips(f.leftMargin())) + "\\dfrmtxty" +
           QByteArray::number(textFrameTwips(f.topMargin()));
  if (f.border() > 0 && !(block.intProperty(kFrameLineProperty) & kFrameSides))
    words += "\\box\\brdrs\\brdrw" + QByteArray::number(std::max(1, textFrameTwips(f.border()))) + "\\brsp" +
             QByteArray::number(textFrameTwips(f.padding()));
  return words;
}

}  // namespace vh::rtf
