// The desktop wallpaper from the preview and its database: the entry's
// lines, newest first, a database made or refused, and the commands as the
// preview's menu, button and the tile view reach them.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/wallpaper.h"
#include "file_manager/core/picker_form.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/wallpaper_database.h"

namespace vh::shelver {
namespace {

QByteArray wdbBytes(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kWdbDashes = "+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+";

TEST(WallpaperDatabase, AnEntryNamesThePictureItsFolderAndTheTime) {
  const QByteArray entry = wallpaperDatabaseEntry("/pics/sea.jpg", QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
  EXPECT_EQ(entry, "sea.jpg\r\n/pics/\r\n5 March 2024, 09:07\r\n\r\n" + kWdbDashes + "\r\n\r\n");
  EXPECT_EQ(kWdbDashes.size(), 35);
  // A name Windows-1252 cannot hold keeps its letters.
  EXPECT_TRUE(wallpaperDatabaseEntry(QString::fromUtf8("/p/\u6d77.png"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)))
                  .startsWith(QString::fromUtf8("\u6d77.png\r\n").toUtf8()));
}

TEST(WallpaperDatabase, TheImageTestLooksAtTheEnding) {
  struct Case {
    const char *name;
    bool image;
  } cases[] = {{"sea.jpg", true},  {"SEA.JPEG", true},        {"a.bmp", true},       {"a.Png", true},
               {"a.gif", true},    {"photo.jpg.txt", false},  {"a.tif", false},      {"jpg", false},
               {"notes.txt", false}, {"", false}};
  for (const Case &c : cases) EXPECT_EQ(isWallpaperImage(QString::fromLatin1(c.name)), c.image) << c.name;
}

class WallpaperDatabaseFile : public vh::test::ProgramFolderTest {};

TEST_F(WallpaperDatabaseFile, ANewDatabaseIsMadeQuietlyAndTheNextEntryGoesOnTop) {
  const QString db = path("WallpaperDatabase.wdb");
  ASSERT_TRUE(RecordInWallpaperDatabase(db, "/pics/old.jpg", QDateTime(QDate(2024, 3, 5), QTime(9, 7))));
  EXPECT_TRUE(prompts().messages.isEmpty()) << "no \"Can't open file\" for a new database";
  const QByteArray first = wdbBytes(db);
  EXPECT_EQ(first, "old.jpg\r\n/pics/\r\n5 March 2024, 09:07\r\n\r\n" + kWdbDashes + "\r\n\r\n\r\n\r\n");
  ASSERT_TRUE(RecordInWallpaperDatabase(db, "/pics/new.png", QDateTime(QDate(2024, 3, 6), QTime(18, 30))));
  const QByteArray both = wdbBytes(db);
  EXPECT_TRUE(both.startsWith("new.png\r\n/pics/\r\n6 March 2024, 18:30\r\n"));
  EXPECT_EQ(both.indexOf("old.jpg"), wallpaperDatabaseEntry("/pics/new.png", QDateTime(QDate(2024, 3, 6), QTime(18, 30))).size());
  EXPECT_TRUE(both.endsWith(QByteArray(first + "\r\n\r\n"))) << "the older entry stays below, whole";
}

TEST_F(WallpaperDatabaseFile, ABrokenDatabaseIsKeptAsItWasAndTheFaultIsSaid) {
  // A file of any bytes, its last line without an end, takes the entry on top.
  const QString db = path("odd.wdb");
  writeFile("odd.wdb", QByteArray("\x00\xff\x81 lone\rline", 13));
  ASSERT_TRUE(RecordInWallpaperDatabase(db, "/p/a.gif", QDateTime(QDate(2024, 1, 2), QTime(3, 4))));
  EXPECT_TRUE(wdbBytes(db).endsWith(QByteArray(QByteArray("\x00\xff\x81 lone\rline", 13) + "\r\n\r\n\r\n"))) << wdbBytes(db).toHex().constData();
  // A folder in its place: said, and nothing written.
  QDir().mkpath(path("folder.wdb"));
  prompts().messages.clear();
  EXPECT_FALSE(RecordInWallpaperDatabase(path("folder.wdb"), "/p/a.gif", QDateTime::currentDateTime()));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: " + path("folder.wdb")));
  EXPECT_TRUE(QFileInfo(path("folder.wdb")).isDir());
  // A database that cannot be written (its folder is a file): the file error, nothing made.
  writeFile("plain", "x");
  prompts().messages.clear();
  EXPECT_FALSE(RecordInWallpaperDatabase(path("plain/db.wdb"), "/p/a.gif", QDateTime::currentDateTime()));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Cannot save this file")) << qPrintable(prompts().messages[0].text);
  EXPECT_EQ(wdbBytes(path("plain")), "x");
}

TEST_F(WallpaperDatabaseFile, TheNewEntryTakesTheFormOfTheFileBelowIt) {
  const QDateTime when(QDate(2024, 3, 5), QTime(9, 7));
  // A name Windows-1252 could hold, so that only the file below decides.
  const QString picture = QString::fromUtf8("/pics/M\u00fcnze.jpg");
  const QString entry = QString::fromUtf8("M\u00fcnze.jpg\r\n/pics/\r\n5 March 2024, 09:07\r\n\r\n") +
                        QString::fromLatin1(kWdbDashes) + QStringLiteral("\r\n\r\n");
  const QString old = QString::fromUtf8("alt.jpg\r\n/B\u00e4der/\r\n");
  const auto utf16 = [](QStringConverter::Encoding e, const QString &t) { return QByteArray(QStringEncoder(e).encode(t)); };
  struct Case {
    const char *what;
    QByteArray before, after;
  } cases[] = {
      {"UTF-16 LE with its mark", "\xFF\xFE" + utf16(QStringConverter::Utf16LE, old),
       "\xFF\xFE" + utf16(QStringConverter::Utf16LE, entry + old + "\r\n\r\n")},
      {"UTF-16 BE with its mark", "\xFE\xFF" + utf16(QStringConverter::Utf16BE, old),
       "\xFE\xFF" + utf16(QStringConverter::Utf16BE, entry + old + "\r\n\r\n")},
      {"UTF-32 LE with its mark", QByteArray("\xFF\xFE\0\0", 4) + utf16(QStringConverter::Utf32LE, old),
       QByteArray("\xFF\xFE\0\0", 4) + utf16(QStringConverter::Utf32LE, entry + old + "\r\n\r\n")},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + old.toUtf8(), "\xEF\xBB\xBF" + (entry + old + "\r\n\r\n").toUtf8()},
      {"UTF-8 without a mark", old.toUtf8(), (entry + old + "\r\n\r\n").toUtf8()},
      {"LF line ends, last line open", QByteArray("a.jpg\n/p/"), (entry + "a.jpg\n/p/\r\n\r\n\r\n").toLatin1()},
  };
  for (const Case &c : cases) {
    writeFile("form.wdb", c.before);
    ASSERT_TRUE(RecordInWallpaperDatabase(path("form.wdb"), picture, when)) << c.what;
    EXPECT_EQ(wdbBytes(path("form.wdb")), c.after) << c.what;
  }
  // Windows-1252 stays Windows-1252 where the name fits it.
  writeFile("ansi.wdb", "alt.jpg\r\n/B\xe4der/\r\n");
  ASSERT_TRUE(RecordInWallpaperDatabase(path("ansi.wdb"), QString::fromUtf8("/p/M\u00fcnze.jpg"), when));
  EXPECT_TRUE(wdbBytes(path("ansi.wdb")).startsWith("M\xfcnze.jpg\r\n/p/\r\n"));
}

TEST_F(WallpaperDatabaseFile, ADatabaseNotReadWholeOrNotWrittenWholeStaysAsItWas) {
  const QDateTime when(QDate(2024, 3, 5), QTime(9, 7));
  // A UTF-16 file cut inside a character.
  const QByteArray cut = QByteArray("\xFF\xFE" "a\0b\0c", 7);
  writeFile("cut.wdb", cut);
  EXPECT_FALSE(RecordInWallpaperDatabase(path("cut.wdb"), "/p/a.jpg", when));
  EXPECT_EQ(wdbBytes(path("cut.wdb")), cut);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: " + path("cut.wdb")));
  // A named pipe chosen as the database: refused at once, not waited on.
  ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.wdb")).constData(), 0600), 0);
  prompts().messages.clear();
  EXPECT_FALSE(RecordInWallpaperDatabase(path("pipe.wdb"), "/p/a.jpg", when));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("pipe")) << qPrintable(prompts().messages[0].text);
  EXPECT_FALSE(QFileInfo(path("pipe.wdb")).isFile());
  // A write that stops part-way (a file-size limit): the old file whole, the fault said.
  const QByteArray old = QByteArray(4000, 'x') + "\r\n";
  writeFile("full.wdb", old);
  prompts().messages.clear();
  {
    vh::test::WriteLimit limit(1000);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(RecordInWallpaperDatabase(path("full.wdb"), "/p/a.jpg", when));
  }
  EXPECT_EQ(wdbBytes(path("full.wdb")), old);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Cannot save this file")) << qPrintable(prompts().messages[0].text);
}

class PreviewWallpaperTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/photo.jpg.txt", "not a picture");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(root + "/sea.jpg", "JPEG"));
  }
  void SetUp() override {
    ShelverFixture::SetUp();
    previewState() = PreviewState{};
    setWallpaperSetter([this](const QString &p) {
      set << p;
      return portal;
    });
  }
  void TearDown() override {
    for (frmFilePreview *w : window ? window->findChildren<frmFilePreview *>() : QList<frmFilePreview *>()) {
      w->viewer->setChanged(false);
      w->List1->clearSelection();
      w->close();
    }
    QApplication::processEvents();
    setWallpaperSetter({});
    frmGetFileFromTree::setRunner({});
    previewState() = PreviewState{};
    ShelverFixture::TearDown();
  }
  frmFilePreview *preview(const QString &current) {
    start({root});
    installPreviewCommands(*window);
    QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    frmFilePreview *w = window->findChild<frmFilePreview *>();
    if (!w) return nullptr;
    for (int i = 0; i < w->List1->count(); ++i)
      if (w->List1->item(i)->text() == current) w->List1->setCurrentRow(i, QItemSelectionModel::NoUpdate);
    w->ShowCurrentFile(1);
    prompts().messages.clear();
    return w;
  }
  QStringList messages() const {
    QStringList m;
    for (const auto &r : prompts().messages) m << r.text;
    return m;
  }
  QStringList set;
  bool portal = true;
};

TEST_F(PreviewWallpaperTest, TheMenuSetsThePictureAndOffersTheDatabaseInTheProgramFolder) {
  frmFilePreview *w = preview("sea.jpg");
  ASSERT_NE(w, nullptr);
  QString offered;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &picker) {
    offered = QDir(picker.currentFolder()).filePath(picker.txtFileName->text());
    Host::current().setValue(shelverPickerOptions(*window).pathValue, path("mine.wdb"));
    Host::current().DialogResult = 1;
  });
  prompts().queueAnswer(mb::Yes);
  w->command("mnuFile_Background")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(set, QStringList{root + "/sea.jpg"});
  ASSERT_GE(messages().size(), 2);
  EXPECT_EQ(messages()[0], "Make this file your desktop wallpaper ?\r\n\r\nsea.jpg\r\n");
  EXPECT_EQ(messages()[1], "Picture has been set as desktop background.\t\r\n\r\nNow save this to the Wallpaper Database file.");
  EXPECT_EQ(offered, path("WallpaperDatabase.wdb"));
  EXPECT_TRUE(wdbBytes(path("mine.wdb")).startsWith(("sea.jpg\r\n" + root + "/\r\n").toUtf8())) << "the file the user picked";
}

TEST_F(PreviewWallpaperTest, AFailedWallpaperGetsTheFailureBoxAndNoDatabaseEntry) {
  portal = false;  // no desktop portal, or a refusal
  frmFilePreview *w = preview("sea.jpg");
  ASSERT_NE(w, nullptr);
  bool picked = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) { picked = true; });
  prompts().queueAnswer(mb::Yes);
  w->cmdBackground->click();
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[1], "Could not set picture as desktop background.\t\r\n\r\n" + root + "/sea.jpg");
  EXPECT_EQ(prompts().messages[1].icon, mb::Critical);
  EXPECT_FALSE(picked) << "no database entry after a failure";
  EXPECT_FALSE(QFile::exists(path("WallpaperDatabase.wdb")));
}

TEST_F(PreviewWallpaperTest, ANameWithJpgInsideIsNoPictureAndNoIsTheDefault) {
  frmFilePreview *w = preview("photo.jpg.txt");
  ASSERT_NE(w, nullptr);
  w->command("mnuFile_Background")->trigger();
  EXPECT_EQ(messages(), QStringList{"Option only with images."});
  EXPECT_TRUE(set.isEmpty());
  w = preview("sea.jpg");
  prompts().queueAnswer(mb::No);
  w->command("mnuFile_Background")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_TRUE(set.isEmpty());
}

TEST_F(PreviewWallpaperTest, APipeOrDeviceNamedLikeAPictureIsNeverHandedToTheDesktop) {
  start({root});
  ASSERT_EQ(mkfifo(QFile::encodeName(root + "/pipe.jpg").constData(), 0600), 0);
  bool picked = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) { picked = true; });
  for (const QString &picture : QStringList{root + "/pipe.jpg", QStringLiteral("/dev/zero"), root + "/gone.png"}) {
    prompts().messages.clear();
    SetDesktopBackground(*window, picture);
    ASSERT_EQ(messages().size(), 1) << qPrintable(picture);
    EXPECT_TRUE(messages()[0].startsWith("Could not set picture as desktop background.\t\r\n\r\n" + picture + "\r\n\r\n"))
        << qPrintable(messages()[0]);
    EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  }
  EXPECT_TRUE(set.isEmpty());
  EXPECT_FALSE(picked) << "no database entry offered";
}

}  // namespace
}  // namespace vh::shelver
