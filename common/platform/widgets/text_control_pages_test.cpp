#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

QString lines(int count) {
  QStringList out;
  for (int i = 1; i <= count; ++i) out << QStringLiteral("Line %1 of the text").arg(i);
  return out.join(QStringLiteral("\r\n"));
}

TEST(TextPages, EachPositionIsOnItsPrintedPageAndEachPageStartsWhereThePreviousEnds) {
  TextControl t;
  t.setText(lines(200));
  const int pages = t.currentPages();
  ASSERT_GE(pages, 3);
  EXPECT_EQ(t.pageStartPosition(1), 0);
  EXPECT_EQ(t.pageAtPosition(0), 1);
  EXPECT_EQ(t.pageAtPosition(t.textLength()), pages);
  int previous = 0;
  for (int page = 2; page <= pages; ++page) {
    const int start = t.pageStartPosition(page);
    EXPECT_GT(start, previous) << page;
    // A page starts at a line's start: here, a paragraph's.
    EXPECT_TRUE(t.text().mid(start).startsWith(QStringLiteral("Line "))) << page;
    EXPECT_EQ(t.pageAtPosition(start), page);
    EXPECT_EQ(t.pageAtPosition(start - 3), page - 1);
    previous = start;
  }
  EXPECT_EQ(t.pageStartPosition(pages + 1), t.textLength());
}

TEST(TextPages, APlainTextFileHoldsTheBodyOnlyWhileRichFilesKeepTheHeaderAndFooter) {
  QTemporaryDir dir;
  TextControl t;
  t.setRtfSelText("{\\rtf1\\ansi{\\header Head\\par}{\\footerf First foot\\par}Body\\par}");
  ASSERT_NE(t.headerFooter(), 0);
  const QString plain = dir.filePath(QStringLiteral("a.txt"));
  const QString rich = dir.filePath(QStringLiteral("a.rtf"));
  ASSERT_TRUE(t.save(plain, textformat::Plain));
  ASSERT_TRUE(t.save(rich, textformat::Rtf));
  QFile p(plain), r(rich);
  ASSERT_TRUE(p.open(QIODevice::ReadOnly));
  ASSERT_TRUE(r.open(QIODevice::ReadOnly));
  const QByteArray body = p.readAll(), rtf = r.readAll();
  EXPECT_TRUE(body.startsWith("Body")) << body.constData();
  EXPECT_FALSE(body.contains("Head")) << body.constData();
  EXPECT_FALSE(body.contains("foot")) << body.constData();
  EXPECT_TRUE(rtf.contains("Head")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("First foot")) << rtf.constData();
  // The text itself is untouched by the save.
  EXPECT_TRUE(t.text().contains(QStringLiteral("Head")));
}

TEST(TextPages, AHeaderHeldInTheTextTakesNoPlaceOnThePages) {
  TextControl t;
  QByteArray rtf = "{\\rtf1\\ansi{\\header A running header that is long enough to count\\par}";
  for (int i = 1; i <= 200; ++i) rtf += "Line " + QByteArray::number(i) + " of the text\\par ";
  rtf += "}";
  t.setRtfSelText(rtf);
  ASSERT_GT(t.headerFooter(), 0);
  const int pages = t.currentPages();
  ASSERT_GE(pages, 3);
  const int start = t.pageStartPosition(3);
  EXPECT_TRUE(t.text().mid(start).startsWith(QStringLiteral("Line "))) << t.text().mid(start, 20).toStdString();
  EXPECT_EQ(t.pageAtPosition(start), 3);
  EXPECT_EQ(t.pageAtPosition(start - 3), 2);
}

TEST(TextPages, ManyPositionsAtOnceGiveThePagesOfEachAlone) {
  TextControl t;
  t.setText(lines(300));
  QList<int> positions;
  for (int at = 0; at <= t.textLength(); at += 397) positions << at;
  positions << t.textLength() << 0;
  const QList<int> pages = t.pagesAtPositions(positions);
  ASSERT_EQ(pages.size(), positions.size());
  for (qsizetype i = 0; i < positions.size(); ++i) EXPECT_EQ(pages[i], t.pageAtPosition(positions[i])) << positions[i];
  EXPECT_TRUE(t.pagesAtPositions({}).isEmpty());
}

}  // namespace
}  // namespace vh
