#include "common/file_dialogs/web_history.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vh {
namespace {

TEST(WebHistory, ThreeLinesAnEntryAndACutOffLastEntryKeepsWhatItHas) {
  const QList<WebHistoryEntry> e = parseWebHistory("http://a\r\n2024-01-02\r\nnote a\r\nb.htm\nyesterday\n");
  ASSERT_EQ(e.size(), 2);
  EXPECT_EQ(e[0], (WebHistoryEntry{"http://a", "2024-01-02", "note a"}));
  EXPECT_EQ(e[1], (WebHistoryEntry{"b.htm", "yesterday", ""}));
  EXPECT_TRUE(parseWebHistory("").isEmpty());
}

TEST(WebHistory, ANoteWithLineBreaksStaysOnItsLineAndDeletedEntriesAreLeftOut) {
  QList<WebHistoryEntry> e = {{"http://a", "t1", "one\r\ntwo"}, {"---", "---", "---"}, {"http://c", "t3", "c"}};
  const QByteArray bytes = serializeWebHistory(e);
  EXPECT_EQ(bytes, "http://a\r\nt1\r\none  two\r\nhttp://c\r\nt3\r\nc\r\n");
  const QList<WebHistoryEntry> back = parseWebHistory(bytes);
  ASSERT_EQ(back.size(), 2);
  EXPECT_EQ(back[1].address, "http://c");
}

TEST(WebHistory, TabsInsideAnEntryComeBackAsTheyWere) {
  const QList<WebHistoryEntry> e = {{"http://a/?q=x\ty", "t1", "col 1\tcol 2"}};
  EXPECT_EQ(parseWebHistory(serializeWebHistory(e)), e);
}

// Files that are not lists of addresses: read as lines they would give
// entries that the window writes back over them at the first change.
TEST(WebHistory, AFileWithZeroBytesIsNotTakenAsAList) {
  QTemporaryDir dir;
  const struct {
    const char *what;
    QByteArray bytes;
  } cases[] = {
      {"UTF-16 cut inside a character", QByteArray::fromHex("fffe68007400740070000d000a0074000d000a006e000d000a")},
      {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = dir.filePath("VH_Browse.lst");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    QList<WebHistoryEntry> e;
    QString error;
    EXPECT_EQ(readWebHistory(file, e, &error), WebHistoryRead::Unreadable);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_FALSE(error.isEmpty());
  }
}

// An editor's "Unicode" form of the history holds the same entries, where
// its zero bytes are no sign of another kind of file.
TEST(WebHistory, AHistorySavedAsUtf16IsReadByItsCharacters) {
  QTemporaryDir dir;
  const QString text = QStringLiteral("https://example.org/Größe\r\n2027-01-03\r\nЖизнь\r\nhttps://example.org/b\r\n\r\n\r\n");
  QByteArray utf16("\xff\xfe", 2);
  for (const QChar c : text) utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
  const auto read = [&](const QByteArray &bytes) {
    const QString file = dir.filePath("VH_Browse.lst");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    QList<WebHistoryEntry> e;
    QString error;
    EXPECT_EQ(readWebHistory(file, e, &error), WebHistoryRead::Read) << error.toStdString();
    return e;
  };
  const QList<WebHistoryEntry> asUtf8 = read(text.toUtf8());
  ASSERT_EQ(asUtf8.size(), 2);
  EXPECT_EQ(read(utf16), asUtf8);
}

TEST(WebHistory, WritesWholeOrNotAtAllAndLeavesATooLargeFileUnread) {
  QTemporaryDir dir;
  const QString file = dir.filePath("MY_WEB.LST");
  ASSERT_TRUE(writeWebHistory(file, {{"http://a", "t", "n"}}));
  QList<WebHistoryEntry> e;
  EXPECT_EQ(readWebHistory(file, e), WebHistoryRead::Read);
  EXPECT_EQ(e.size(), 1);
  // A folder where the file should be: nothing written, an error given.
  QDir().mkpath(dir.filePath("blocked"));
  QString error;
  EXPECT_FALSE(writeWebHistory(dir.filePath("blocked"), e, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readWebHistory(dir.filePath("none.lst"), e), WebHistoryRead::Missing);
  QFile big(dir.filePath("big.lst"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.resize(kWebHistoryMaxBytes + 1);
  big.close();
  EXPECT_EQ(readWebHistory(dir.filePath("big.lst"), e), WebHistoryRead::TooLarge);
  EXPECT_TRUE(e.isEmpty());
}

}  // namespace
}  // namespace vh
