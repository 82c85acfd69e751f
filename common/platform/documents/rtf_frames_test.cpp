// Text frames in RTF: a frame written keeps its size, distances, border and
// text when read back; Word's frame paragraphs read as one frame; frame
// words in a table cell leave the text in the cell.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_frames.h"

namespace vh::rtf {
namespace {

std::vector<QTextFrame *> textFramesOf(const QTextDocument &doc) {
  std::vector<QTextFrame *> out;
  for (QTextFrame *f : doc.rootFrame()->childFrames())
    if (isTextFrame(f)) out.push_back(f);
  return out;
}

QString frameText(const QTextFrame *f) {
  QTextCursor c(f->firstCursorPosition());
  c.setPosition(f->lastPosition(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

// The text control's frame: 3000 x 6000 twips, 100 twips around, a line.
QTextFrame *insertFrame(QTextCursor &c, bool border) {
  QTextFrameFormat format;
  format.setPosition(QTextFrameFormat::InFlow);
  format.setWidth(QTextLength(QTextLength::FixedLength, 3000 / kTwipsPerPixel));
  format.setHeight(QTextLength(QTextLength::FixedLength, 6000 / kTwipsPerPixel));
  for (auto set : {&QTextFrameFormat::setLeftMargin, &QTextFrameFormat::setRightMargin,
                   &QTextFrameFormat::setTopMargin, &QTextFrameFormat::setBottomMargin})
    (format.*set)(100 / kTwipsPerPixel);
  format.setBorder(border ? 1 : 0);
  if (border) format.setPadding(100 / kTwipsPerPixel);
  QTextFrame *frame = c.insertFrame(format);
  frame->setProperty(kTextFrameObjectProperty, true);
  return frame;
}

TEST(RtfTextFrames, AFrameWrittenIsReadBackWithItsBoxSizeAndText) {
  for (const bool border : {true, false}) {
    SCOPED_TRACE(border ? "with a line" : "without a line");
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("before"));
    QTextFrame *made = insertFrame(c, border);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("first line"));
    c.insertBlock();
    c.insertText(QStringLiteral("second line"));
    c = made->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText(QStringLiteral("after"));

    const QByteArray rtf = write(doc);
    EXPECT_TRUE(rtf.contains("\\absw3000\\absh-6000\\dfrmtxtx100\\dfrmtxty100")) << rtf.constData();
    QTextDocument back;
    ASSERT_TRUE(read(rtf, &back).ok);
    const auto frames = textFramesOf(back);
    ASSERT_EQ(frames.size(), 1u);
    const QTextFrameFormat f = frames[0]->frameFormat();
    EXPECT_EQ(f.width().type(), QTextLength::FixedLength);
    EXPECT_DOUBLE_EQ(f.width().rawValue(), 3000 / kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(f.height().rawValue(), 6000 / kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(f.leftMargin(), 100 / kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(f.rightMargin(), 100 / kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(f.topMargin(), 100 / kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(f.bottomMargin(), 100 / kTwipsPerPixel);
    EXPECT_EQ(f.border() > 0, border);
    if (border) {
      EXPECT_DOUBLE_EQ(f.padding(), 100 / kTwipsPerPixel);
    }
    EXPECT_EQ(frameText(frames[0]), QStringLiteral("first line\u2029second line"));
    EXPECT_EQ(frames[0]->firstCursorPosition().block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    // The frame's line is not left on its paragraphs, nor the frame words.
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next()) {
      EXPECT_FALSE(b.blockFormat().hasProperty(kFrameLineProperty)) << b.text().toStdString();
      EXPECT_FALSE(b.blockFormat().hasProperty(kTextFrameWidthProperty)) << b.text().toStdString();
    }
    EXPECT_EQ(back.begin().text(), QStringLiteral("before"));
    EXPECT_EQ(back.lastBlock().text(), QStringLiteral("after"));
    // A second round changes nothing.
    EXPECT_EQ(write(back), rtf) << write(back).constData() << "\n----\n" << rtf.constData();
  }
}

TEST(RtfTextFrames, WordsFrameParagraphsAreOneFrameAndOtherFramesStayApart) {
  const QByteArray rtf =
      "{\\rtf1\\ansi\\pard plain\\par"
      "\\pard\\absw2000\\absh400\\dxfrtext180 one\\par"
      "\\pard\\absw2000\\absh400\\dxfrtext180 two\\par"
      "\\pard\\absw4000 three\\par"
      "\\pard end\\par}";
  QTextDocument doc;
  ASSERT_TRUE(read(rtf, &doc).ok);
  const auto frames = textFramesOf(doc);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frameText(frames[0]), QStringLiteral("one\u2029two"));
  EXPECT_DOUBLE_EQ(frames[0]->frameFormat().width().rawValue(), 2000 / kTwipsPerPixel);
  EXPECT_DOUBLE_EQ(frames[0]->frameFormat().height().rawValue(), 400 / kTwipsPerPixel);
  EXPECT_DOUBLE_EQ(frames[0]->frameFormat().leftMargin(), 180 / kTwipsPerPixel);
  EXPECT_DOUBLE_EQ(frames[0]->frameFormat().topMargin(), 180 / kTwipsPerPixel);
  EXPECT_EQ(frameText(frames[1]), QStringLiteral("three"));
  QStringList texts;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) texts << b.text();
  // Two frames have a block between them, as every frame has one after it.
  EXPECT_EQ(texts, QStringList({"plain", "one", "two", "", "three", "end"}));
}

TEST(RtfTextFrames, FrameWordsInATableCellLeaveTheTextInTheCell) {
  // With \intbl, and without it in a row that is open.
  for (const char *cellWords : {"\\pard\\intbl\\absw1000 cell\\cell", "\\absw1000 cell\\cell"}) {
    SCOPED_TRACE(cellWords);
    const QByteArray rtf = QByteArray("{\\rtf1\\ansi\\absw1000 framed\\par\\pard\\trowd\\cellx2000") + cellWords +
                           "\\row\\pard\\absw1000 framed\\par\\pard after\\par}";
    QTextDocument doc;
    ASSERT_TRUE(read(rtf, &doc).ok);
    EXPECT_EQ(textFramesOf(doc).size(), 2u);
    QTextTable *table = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
      if (auto *t = qobject_cast<QTextTable *>(f)) table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("cell"));
  }
}

}  // namespace
}  // namespace vh::rtf
