// Marker points gathered from a text, their list file, and the files they
// name put into the text from the last point up.

#include "word_processor/annotations/marker_points.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"

namespace vh::scribe {
namespace {

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

TEST(MarkerPoints, EveryOccurrenceIsAnItemWithTheRestOfItsLine) {
  const struct {
    const char *text;
    const char *marker;
    QList<std::pair<const char *, int>> items;
  } cases[] = {
      {"a\r\n##one\r\nb ##two\r\n", "##", {{"one", 3}, {"two", 12}}},
      {"###x\r\n", "##", {{"#x", 0}, {"x", 1}}},  // overlapping occurrences each count
      {"text ##", "##", {{"", 5}}},                 // at the very end: empty
      {"##abc", "##", {{"abc", 0}}},                // a last line keeps its last character
      {"no markers\r\n", "##", {}},
      {"##a\r\n", "", {}},
  };
  for (const auto &c : cases) {
    const QList<MarkerItem> got = collectMarkerItems(QString::fromUtf8(c.text), QString::fromUtf8(c.marker));
    ASSERT_EQ(got.size(), c.items.size()) << c.text;
    for (int i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, QString::fromUtf8(c.items[i].first)) << c.text;
      EXPECT_EQ(got[i].offset, c.items[i].second) << c.text;
    }
  }
  const QList<MarkerItem> longLine = collectMarkerItems(QStringLiteral("##") + QString(3000, QLatin1Char('x')) + QStringLiteral("\r\n"),
                                                        QStringLiteral("##"));
  ASSERT_EQ(longLine.size(), 1);
  EXPECT_EQ(longLine[0].text.size(), kMarkerItemLength);
}

TEST(MarkerPoints, TheListFileReadsBackAndSaysWhatItCouldNotRead) {
  const QList<MarkerItem> items = {{QStringLiteral("pic.png"), 12}, {QStringLiteral("Größe"), 0}};
  const QByteArray bytes = writeMarkerList(items);
  EXPECT_EQ(bytes, QByteArray("pic.png\r\n12\r\nGr\xf6\xdf" "e\r\n0\r\n"));
  int unread = -1;
  const QList<MarkerItem> back = readMarkerList(bytes, &unread);
  ASSERT_EQ(back.size(), 2);
  EXPECT_EQ(back[1].text, QStringLiteral("Größe"));
  EXPECT_EQ(back[0].offset, 12);
  EXPECT_EQ(unread, 0);

  const struct {
    const char *file;
    int items, unread;
  } cases[] = {
      {"; a comment\r\n\r\na.rtf\r\n5\r\n", 1, 0},
      {"a.rtf\r\n5\r\nlonely\r\n", 1, 1},   // an odd last line
      {"a.rtf\r\nfive\r\nb.rtf\n7\n", 1, 2},  // no offset; lone LF ends too
      {"a.rtf\r\n-3\r\n", 0, 2},
      {"", 0, 0},
  };
  for (const auto &c : cases) {
    int bad = -1;
    EXPECT_EQ(readMarkerList(QByteArray(c.file), &bad).size(), c.items) << c.file;
    EXPECT_EQ(bad, c.unread) << c.file;
  }
}

TEST(MarkerPoints, NamesWindows1252LacksSurviveTheListFile) {
  // Each item keeps every character through a save and a load; the lines
  // Windows-1252 holds stay in it.
  const QList<MarkerItem> items = {{QStringLiteral("\U0001F600 Bild.png"), 3},
                                   {QStringLiteral("\u041F\u0440\u0438\u043C\u0435\u0440.rtf"), 40},
                                   {QStringLiteral("Größe.rtf"), 7}};
  const QByteArray bytes = writeMarkerList(items);
  EXPECT_TRUE(bytes.endsWith("Gr\xf6\xdf" "e.rtf\r\n7\r\n"));
  const QList<MarkerItem> back = readMarkerList(bytes);
  ASSERT_EQ(back.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back[i].text, items[i].text) << i;
    EXPECT_EQ(back[i].offset, items[i].offset) << i;
  }
  // A list another editor saved as UTF-8, with or without its mark, and
  // with lone CR line ends.
  const struct {
    QByteArray file;
    const char *first;
  } cases[] = {
      {QByteArray("Gr\xc3\xb6\xc3\x9f" "e.rtf\r\n7\r\n"), "Größe.rtf"},
      {QByteArray("\xef\xbb\xbf" "Gr\xc3\xb6\xc3\x9f" "e.rtf\r\n7\r\n"), "Größe.rtf"},
      {QByteArray("a.rtf\r7\rb.rtf\r8\r"), "a.rtf"},
  };
  for (const auto &c : cases) {
    int unread = -1;
    const QList<MarkerItem> read = readMarkerList(c.file, &unread);
    ASSERT_FALSE(read.isEmpty()) << c.file.constData();
    EXPECT_EQ(read[0].text, QString::fromUtf8(c.first)) << c.file.constData();
    EXPECT_EQ(unread, 0) << c.file.constData();
  }
}

TEST(MarkerPoints, AFileNameIsLookedForInTheGraphicsFolderThenBesideTheText) {
  QTemporaryDir graphics, texts;
  write(texts, QStringLiteral("only_here.rtf"), "{\\rtf1 x}");
  write(graphics, QStringLiteral("both.rtf"), "{\\rtf1 x}");
  write(texts, QStringLiteral("both.rtf"), "{\\rtf1 x}");
  EXPECT_EQ(markerFilePath(QStringLiteral("both.rtf"), graphics.path(), texts.path()), graphics.filePath(QStringLiteral("both.rtf")));
  EXPECT_EQ(markerFilePath(QStringLiteral("only_here.rtf"), graphics.path(), texts.path()),
            texts.filePath(QStringLiteral("only_here.rtf")));
  EXPECT_EQ(markerFilePath(QStringLiteral("none.rtf"), graphics.path(), texts.path()), graphics.filePath(QStringLiteral("none.rtf")));
  EXPECT_EQ(markerFilePath(QStringLiteral("/x/y.png"), graphics.path()), QStringLiteral("/x/y.png"));
  EXPECT_EQ(markerFileKind(QStringLiteral("a.RTF")), MarkerFileKind::Rtf);
  EXPECT_EQ(markerFileKind(QStringLiteral("a.docx")), MarkerFileKind::Office);
  EXPECT_EQ(markerFileKind(QStringLiteral("a.jpeg")), MarkerFileKind::Picture);
  EXPECT_EQ(markerFileKind(QStringLiteral("a.txt")), MarkerFileKind::None);
}

class MarkerInsertion : public ::testing::Test {
 protected:
  void SetUp() override {
    rtfA = write(dir, QStringLiteral("a.rtf"), "{\\rtf1\\ansi Alpha contents\\par}");
    rtfB = write(dir, QStringLiteral("b.rtf"), "{\\rtf1\\ansi Beta\\par}");
    txt = write(dir, QStringLiteral("c.txt"), "plain");
    broken = write(dir, QStringLiteral("d.rtf"), "not rich text");
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    png = dir.filePath(QStringLiteral("e.png"));
    image.save(png);
  }
  void TearDown() override { setOfficeProgramLookup(nullptr); }
  QList<MarkerInsertJob> jobsFor(const TextControl &text, const QStringList &paths) {
    QList<MarkerInsertJob> jobs;
    const QList<MarkerItem> items = collectMarkerItems(text.text(), QStringLiteral("##"));
    for (const MarkerItem &item : items)
      for (const QString &p : paths)
        if (p.endsWith(item.text)) jobs.append({item, p});
    return jobs;
  }
  QTemporaryDir dir;
  QString rtfA, rtfB, txt, broken, png;
};

TEST_F(MarkerInsertion, APictureStandsCentredOnItsOwnLineAndTheOtherLinesKeepTheirAlignment) {
  TextControl text;
  text.setText(QStringLiteral("Top\r\n##e.png\r\nEnd"));
  const MarkerInsertOutcome out = insertMarkerFiles(text, QStringLiteral("##"), jobsFor(text, {png}), false);
  ASSERT_EQ(out.inserted, QStringList({png}));
  const QString now = text.text();
  EXPECT_FALSE(now.contains(QStringLiteral("##")));
  const auto alignmentAt = [&](int position) {
    text.setSelStart(position);
    text.setSelLength(0);
    return text.alignment();
  };
  EXPECT_EQ(alignmentAt(0), int(TextControl::AlignLeft));
  EXPECT_EQ(alignmentAt(int(now.indexOf(QStringLiteral("Top"))) + 5), int(TextControl::AlignCentre));
  EXPECT_EQ(alignmentAt(int(now.indexOf(QStringLiteral("End")))), int(TextControl::AlignLeft));
}

TEST_F(MarkerInsertion, AnEmojiBeforeAPointMovesNeitherItsOffsetNorItsInsertion) {
  TextControl text;
  text.setText(QStringLiteral("\U0001F600 Top\r\n##a.rtf\r\n\U0001F600\U0001F600 Middle\r\n##b.rtf\r\nEnd"));
  const QList<MarkerItem> items = collectMarkerItems(text.text(), QStringLiteral("##"));
  ASSERT_EQ(items.size(), 2);
  // The caret at an item's offset stands on its marker.
  for (const MarkerItem &item : items) {
    text.setSelStart(item.offset);
    text.setSelLength(2 + int(item.text.size()));
    EXPECT_EQ(text.selText(), QStringLiteral("##") + item.text);
  }
  const MarkerInsertOutcome out = insertMarkerFiles(text, QStringLiteral("##"), jobsFor(text, {rtfA, rtfB}), false);
  EXPECT_EQ(out.inserted, QStringList({rtfA, rtfB}));
  EXPECT_EQ(out.changed, 0);
  EXPECT_EQ(text.text(), QStringLiteral("\U0001F600 Top\r\nAlpha contents\r\n\U0001F600\U0001F600 Middle\r\nBeta\r\nEnd"));
}

TEST_F(MarkerInsertion, EachLineGivesWayToItsFileWhateverTheFilesLengths) {
  TextControl text;
  text.setText(QStringLiteral("Top\r\n##a.rtf\r\nMiddle\r\n##b.rtf\r\nEnd"));
  const MarkerInsertOutcome out = insertMarkerFiles(text, QStringLiteral("##"), jobsFor(text, {rtfA, rtfB}), false);
  EXPECT_EQ(out.inserted, QStringList({rtfA, rtfB}));
  EXPECT_TRUE(out.notInserted.isEmpty());
  const QString now = text.text();
  EXPECT_FALSE(now.contains(QStringLiteral("##")));
  // Both went where their own lines stood, in order; nothing else went.
  const int alpha = int(now.indexOf(QStringLiteral("Alpha contents"))), middle = int(now.indexOf(QStringLiteral("Middle"))),
            beta = int(now.indexOf(QStringLiteral("Beta"))), end = int(now.indexOf(QStringLiteral("End")));
  EXPECT_TRUE(now.startsWith(QStringLiteral("Top")));
  EXPECT_LT(alpha, middle);
  EXPECT_LT(middle, beta);
  EXPECT_LT(beta, end);
}

TEST_F(MarkerInsertion, KeptLinesFollowTheirFilesAndLinesOfFilesThatCannotGoInStay) {
  TextControl text;
  text.setText(QStringLiteral("##a.rtf\r\n##c.txt\r\n##d.rtf\r\n##e.png\r\nEnd"));
  const MarkerInsertOutcome out = insertMarkerFiles(text, QStringLiteral("##"), jobsFor(text, {rtfA, txt, broken, png}), true);
  EXPECT_EQ(out.inserted, QStringList({rtfA, png}));
  ASSERT_EQ(out.notInserted.size(), 2);
  EXPECT_TRUE(out.notInserted[0].startsWith(broken) || out.notInserted[1].startsWith(broken));
  const QString now = text.text();
  for (const char *line : {"##a.rtf", "##c.txt", "##d.rtf", "##e.png"}) EXPECT_TRUE(now.contains(QLatin1String(line))) << line;
  EXPECT_LT(now.indexOf(QStringLiteral("Alpha contents")), now.indexOf(QStringLiteral("##a.rtf")));

  TextControl removing;
  removing.setText(QStringLiteral("##c.txt\r\n##d.rtf\r\nEnd"));
  const MarkerInsertOutcome none = insertMarkerFiles(removing, QStringLiteral("##"), jobsFor(removing, {txt, broken}), false);
  EXPECT_TRUE(none.inserted.isEmpty());
  EXPECT_EQ(removing.text(), QStringLiteral("##c.txt\r\n##d.rtf\r\nEnd"));
}

TEST_F(MarkerInsertion, OnlyTheUnchangedListedTextIsTouched) {
  TextControl text;
  text.setText(QStringLiteral("##a.rtf\r\n##b.rtf\r\n"));
  QList<MarkerInsertJob> jobs = jobsFor(text, {rtfA, rtfB});
  // The text changes after listing: the first line moves, the second is
  // edited; a stale offset past the end is also listed.
  text.setSelStart(0);
  text.setSelText(QStringLiteral("new "));
  jobs.append({{QStringLiteral("a.rtf"), 5000}, rtfA});
  const MarkerInsertOutcome out = insertMarkerFiles(text, QStringLiteral("##"), jobs, false);
  EXPECT_TRUE(out.inserted.isEmpty());
  EXPECT_EQ(out.changed, 3);
  EXPECT_EQ(text.text(), QStringLiteral("new ##a.rtf\r\n##b.rtf\r\n"));
}

TEST_F(MarkerInsertion, AWordFileWithoutTheOfficeProgramIsNamedAsNotInserted) {
  const QString docx = write(dir, QStringLiteral("f.docx"), "PK\x03\x04 not really");
  setOfficeProgramLookup([] { return QString(); });
  TextControl text;
  text.setText(QStringLiteral("##f.docx\r\nEnd"));
  const MarkerInsertOutcome out = insertMarkerFiles(text, QStringLiteral("##"), jobsFor(text, {docx}), false);
  EXPECT_TRUE(out.inserted.isEmpty());
  ASSERT_EQ(out.notInserted.size(), 1);
  EXPECT_TRUE(out.notInserted[0].startsWith(docx));
  EXPECT_EQ(text.text(), QStringLiteral("##f.docx\r\nEnd"));
}

}  // namespace
}  // namespace vh::scribe
