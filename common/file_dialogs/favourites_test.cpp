#include "common/file_dialogs/favourites.h"
#include "common/platform/system/drives.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "common/platform/system/ansi.h"
#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/test_write_limit.h"

namespace vh {
namespace {

TEST(FavouritesList, CommentsAreSkippedEntriesKeptExactlyAndCounted) {
  const FavouritesList list = FavouritesList::parse("; my folders\r\nD:\\Texts\\Novels\r\n\r\n");
  EXPECT_EQ(list.entries(), (QStringList{"D:\\Texts\\Novels", ""}));
  EXPECT_EQ(favouritesItemCount(list.entries()), 1);
  // Unchanged, the file comes back byte for byte, its comment too.
  EXPECT_EQ(list.bytes(), QByteArray("; my folders\r\nD:\\Texts\\Novels\r\n\r\n"));
}

TEST(FavouritesList, KindsOfEntries) {
  const struct {
    QString entry;
    bool item, separator, quiet;
  } cases[] = {
      {"/home/me/texts", true, false, false},
      {"-----", false, true, false},
      {"   ", false, false, false},
      {"", false, false, false},
      {QString(QChar(kQuietEntryMark)) + "old", true, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    EXPECT_EQ(isFavouriteItem(c.entry), c.item);
    EXPECT_EQ(isSeparatorEntry(c.entry), c.separator);
    EXPECT_EQ(isQuietEntry(c.entry), c.quiet);
  }
}

TEST(FavouritesList, TitleBeginsWithTwoBlanksForTheDefaultFile) {
  EXPECT_EQ(favouritesTitle(QString(), 3), "  (3 items)");
  EXPECT_EQ(favouritesTitle("/x/My.lst", 0), "/x/My.lst  (0 items)");
}

TEST(FavouritesList, FindIgnoresCaseAndStartsAtTheTop) {
  const QStringList entries{"/a/Reports", "/b/DATA", "/c/data"};
  EXPECT_EQ(findFavouriteEntry(entries, "data"), 1);
  EXPECT_EQ(findFavouriteEntry(entries, ""), 0);
  EXPECT_EQ(findFavouriteEntry(entries, "nothing"), -1);
  EXPECT_EQ(noFurtherFindText("x"), "No (further) find for:\r\n\r\n\"x\"");
}

TEST(FavouritesList, EditsKeepTheCommentsInTheirPlaces) {
  FavouritesList list = FavouritesList::parse("; first\r\n/one\r\n; second\r\n/two\r\n/three\r\n; end\r\n");
  EXPECT_FALSE(list.changed());
  list.swap(0, 2);
  EXPECT_EQ(list.bytes(), QByteArray("; first\r\n/three\r\n; second\r\n/two\r\n/one\r\n; end\r\n"));
  list.insert(1, "/new");
  EXPECT_TRUE(list.changed());
  EXPECT_EQ(list.bytes(), QByteArray("; first\r\n/three\r\n; second\r\n/new\r\n/two\r\n/one\r\n; end\r\n"));
  // A removed entry hands its comments to the entry in its place.
  list.remove(1);
  EXPECT_EQ(list.bytes(), QByteArray("; first\r\n/three\r\n; second\r\n/two\r\n/one\r\n; end\r\n"));
  list.remove(2);
  list.remove(1);  // the last: its comments go to the end
  EXPECT_EQ(list.bytes(), QByteArray("; first\r\n/three\r\n; second\r\n; end\r\n"));
}

TEST(FavouritesList, LineFeedsAloneLongLinesAndBytesOutsideUtf8ReadBack) {
  QByteArray bytes = "/a\n/b\n";
  bytes += QByteArray(100000, 'x') + "\n";
  bytes += "/caf\xe9\n";  // Windows-1252
  const FavouritesList list = FavouritesList::parse(bytes);
  ASSERT_EQ(list.size(), 4);
  EXPECT_EQ(list.at(2).size(), 100000);
  EXPECT_EQ(list.at(3), QString::fromUtf8("/caf\xc3\xa9"));
  EXPECT_EQ(FavouritesList::parse(list.bytes()).entries(), list.entries());
}

TEST(FavouritesList, AHundredThousandLinesAreAllKept) {
  QByteArray bytes;
  for (int i = 0; i < 100000; ++i) bytes += "/folder/" + QByteArray::number(i) + "\r\n";
  const FavouritesList list = FavouritesList::parse(bytes);
  EXPECT_EQ(list.size(), 100000);
  EXPECT_EQ(list.bytes(), bytes);
}

class FavouritesFileTest : public test::ProgramFolderTest {};

TEST_F(FavouritesFileTest, MissingUnreadableAndWrittenFiles) {
  EXPECT_EQ(readFavouritesFile(path("none.lst")).status, ListFileStatus::Missing);
  QDir().mkpath(path("folder.lst"));
  const FavouritesRead folderRead = readFavouritesFile(path("folder.lst"));
  EXPECT_EQ(folderRead.status, ListFileStatus::ReadError);
  EXPECT_FALSE(folderRead.error.isEmpty());

  const QString file = writeFile("fav.lst", "; kept\r\n/a\r\n");
  FavouritesRead read = readFavouritesFile(file);
  ASSERT_EQ(read.status, ListFileStatus::Ok);
  read.list.append("/b");
  ASSERT_TRUE(writeFavouritesFile(file, read.list));
  EXPECT_EQ(readFile("fav.lst"), "; kept\r\n/a\r\n/b\r\n");
}

TEST_F(FavouritesFileTest, AFailedWriteLeavesTheOldFile) {
  const QString file = writeFile("fav.lst", "/a\r\n");
  FavouritesList list = readFavouritesFile(file).list;
  for (int i = 0; i < 2000; ++i) list.append("/folder/with/a/long/name/" + QString::number(i));
  QString error;
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(writeFavouritesFile(file, list, &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile("fav.lst"), "/a\r\n");
  // A path through a regular file cannot be written either.
  EXPECT_FALSE(writeFavouritesFile(path("fav.lst/inner.lst"), list, &error));
}

// An editor's "Unicode" forms of a list read as the folders they hold;
// units after the mark that make no characters are no list.
TEST_F(FavouritesFileTest, ListsSavedAsUtf16OrUtf32ReadAsTheirFolders) {
  const QString text = QStringLiteral("; mine\r\n/home/K\u0438\u0440 caf\u00e9\r\n-----\r\n/tmp\r\n");
  const auto wide = [&](const char *mark, int markSize, QStringConverter::Encoding encoding) -> QByteArray {
    QStringEncoder encoder(encoding);
    return QByteArray(mark, markSize) + QByteArray(encoder.encode(text));
  };
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"UTF-16 LE", wide("\xff\xfe", 2, QStringConverter::Utf16LE)},
      {"UTF-16 BE", wide("\xfe\xff", 2, QStringConverter::Utf16BE)},
      {"UTF-32 LE", wide("\xff\xfe\0\0", 4, QStringConverter::Utf32LE)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const FavouritesRead read = readFavouritesFile(writeFile("wide.lst", c.bytes));
    ASSERT_EQ(read.status, ListFileStatus::Ok) << read.error.toStdString();
    EXPECT_EQ(read.list.entries(), (QStringList{QStringLiteral("/home/K\u0438\u0440 caf\u00e9"), "-----", "/tmp"}));
  }
  // Cut in half a character.
  const QString cut = writeFile("cut.lst", QByteArray("\xff\xfe/\0b\0\r\0\n", 9));
  FavouritesRead read = readFavouritesFile(cut);
  EXPECT_EQ(read.status, ListFileStatus::ReadError);
  read.list.append("/c");
  EXPECT_FALSE(writeFavouritesFile(cut, read.list));
  EXPECT_EQ(readFile("cut.lst"), QByteArray("\xff\xfe/\0b\0\r\0\n", 9));
}

// A file too large to be a list is not loaded, and a list that could not be
// read is never written over it, not even when the user names that file
// for "Save list".
TEST_F(FavouritesFileTest, AFileTooLargeOrNoListIsNotReadAndNeverWrittenOver) {
  const QString large = writeFile("large.lst", "/a\r\n");
  {
    QFile f(large);
    ASSERT_TRUE(f.resize(kFavouritesFileLimit));
  }
  const QString binary = writeFile("binary.lst", QByteArray("/a\0\r\n", 5));
  for (const QString &file : {large, binary}) {
    SCOPED_TRACE(file.toStdString());
    const qint64 size = QFileInfo(file).size();
    const FavouritesRead read = readFavouritesFile(file);
    EXPECT_EQ(read.status, ListFileStatus::ReadError);
    EXPECT_FALSE(read.error.isEmpty());
    FavouritesList list;
    list.append("/b");
    QString error;
    EXPECT_FALSE(writeFavouritesFile(file, list, &error));
    EXPECT_TRUE(error.contains(QFileInfo(file).fileName())) << error.toStdString();
    EXPECT_EQ(QFileInfo(file).size(), size);
  }
  EXPECT_EQ(readFile("binary.lst"), QByteArray("/a\0\r\n", 5));
}

TEST_F(FavouritesFileTest, TheListFileInUse) {
  EXPECT_EQ(favouritesFilePath(QString(), folder()), path("FavouriteLocations.lst"));
  EXPECT_EQ(favouritesFilePath(path("gone.lst"), folder()), path("FavouriteLocations.lst"));
  const QString mine = writeFile("mine.lst", "");
  EXPECT_EQ(favouritesFilePath(mine, folder()), mine);
  // The setting as a settings file from Windows holds it.
  QString windowsForm = mine;
  windowsForm.replace(QLatin1Char('/'), QLatin1Char('\\'));
  windowsForm = "C:" + windowsForm;
  ASSERT_EQ(nativeFormPath(windowsForm), mine);
  EXPECT_EQ(favouritesFilePath(windowsForm, folder()), mine);
}

}  // namespace
}  // namespace vh
