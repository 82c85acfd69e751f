#include "common/file_dialogs/file_information_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QFile>
#include <sys/stat.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "common/core/test_host_settings.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class ShortFileInformationTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    file = writeFile(QStringLiteral("photo.png"), "12345");
    giveTexts();
  }
  void giveTexts() {
    Host::current().setValue(QStringLiteral("FileInfoTexts"),
                             QStringList{file, QStringLiteral("01.02.2026  10:11:12"), QStringLiteral("5"), folder(),
                                         QStringLiteral("09:00:00"), QStringLiteral("Monday, Feb 2 2026")});
  }
  QString file;
};

TEST_F(ShortFileInformationTest, ShowsTheSixTextsWithTheNameAlone) {
  frmTxtInfo w(nullptr, frmTxtInfo::ShortForm);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("File information"));
  EXPECT_EQ(w.Text1->text(), QStringLiteral("photo.png"));
  EXPECT_EQ(w.Label2->text(), QStringLiteral("01.02.2026  10:11:12"));
  EXPECT_EQ(w.Label3->text(), QStringLiteral("5"));
  EXPECT_EQ(w.Text2->text(), folder());
  EXPECT_EQ(w.Label6->text(), QStringLiteral("Monday, Feb 2 2026"));
}

TEST_F(ShortFileInformationTest, MoreInfoDescribesTheFileAndEnterOnOkClosesKeepingTheWidth) {
  test::ScopedSettingsHost settings({QStringLiteral("FileInfo.Width")});
  giveTexts();
  frmTxtInfo w(nullptr, frmTxtInfo::ShortForm);
  w.cmdMoreInfo->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("File: ") + file));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Size: 5 bytes")));
  w.resize(700, w.height());
  QTest::keyClick(w.cmdOk, Qt::Key_Return);
  EXPECT_EQ(w.result(), int(QDialog::Accepted));
  frmTxtInfo again(nullptr, frmTxtInfo::ShortForm);
  EXPECT_EQ(again.width(), 700);
}

TEST_F(ShortFileInformationTest, MoreInfoOnAFileThatIsGoneSaysSo) {
  QFile::remove(file);
  frmTxtInfo w(nullptr, frmTxtInfo::ShortForm);
  w.MoreInfo();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This file does not exist:\r\n\r\n") + file);
}

// The size line is read as a number of bytes: an empty file is 0 bytes,
// which the "###,###,###" picture alone would leave blank.
TEST_F(ShortFileInformationTest, TheSizeTextsShowBytesAndZeroForAnEmptyFile) {
  const QDateTime now(QDate(2026, 2, 2), QTime(9, 0));
  const QString empty = writeFile(QStringLiteral("empty.txt"), "");
  const QString big = writeFile(QStringLiteral("big.txt"), QByteArray(1234, 'x'));
  const struct {
    QString path;
    QString fileText, listText;
  } cases[] = {{empty, QStringLiteral("0"), QStringLiteral("0")},
               {file, QStringLiteral("5"), QStringLiteral("5")},
               {big, QStringLiteral("1,234"), QStringLiteral("1,234")},
               {path(QStringLiteral("gone.txt")), QStringLiteral("0"), QString()}};
  for (const auto &c : cases) {
    EXPECT_EQ(fileInformationTexts(c.path, now).value(2), c.fileText) << c.path.toStdString();
    EXPECT_EQ(listFileInfoTexts(c.path, now).value(2), c.listText) << c.path.toStdString();
  }
}

class FullFileInformationTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
    file = writeFile(QStringLiteral("texts/a b.txt"), "alpha");
    for (const auto &[name, value] :
         std::initializer_list<std::pair<const char *, QString>>{{"FileInfoName", "a b.txt"},
                                                                 {"FileInfoFolder", path("texts")},
                                                                 {"FileInfoSize", "5"},
                                                                 {"FileInfoDate", "01.02.2026"},
                                                                 {"FileInfoWords", "0"}})
      host.setValue(QLatin1String(name), value);
  }
  void TearDown() override {
    setFileInfoCommands({});
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  QAction *action(frmTxtInfo &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  test::RecordingHost host;
  QString file;
};

TEST_F(FullFileInformationTest, ItsMenusButtonsAndListKeysReachTheirCommands) {
  QStringList ran;
  FileInfoCommands c;
  c.backupDirs = [&](QWidget *) { ran << "backup dirs"; };
  c.quickSave = [&](QWidget *) { ran << "quick save"; };
  c.backupFolderFor = [this](const QString &folder) { return folder == path("texts") ? QString("/backups") : QString(); };
  setFileInfoCommands(c);
  frmTxtInfo w;
  EXPECT_EQ(w.Text3->text(), "/backups");
  // A word count of 0 leaves the field empty.
  EXPECT_TRUE(w.lblWordTotal->text().isEmpty());
  ASSERT_TRUE(action(w, "Backup &dirs."));
  EXPECT_EQ(action(w, "Backup &dirs.")->shortcut(), QKeySequence("Ctrl+F8"));
  action(w, "Backup &dirs.")->trigger();
  w.cmdSaveFile->click();
  EXPECT_EQ(ran, (QStringList{"backup dirs", "quick save"}));
  // What the program lacks says so.
  w.cmdThumbnails->click();
  w.cmdProperties->click();
  EXPECT_EQ(host.calls, (QStringList{"unavailable", "unavailable"}));
  // "Copy &name": the name alone, then the clipboard viewer.
  w.cmdCopyName->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a b.txt");
  EXPECT_EQ(host.calls.last(), "clipboard viewer");
  // In the list: F7 the screen lock, Space the PDF preview.
  host.calls.clear();
  QTest::keyClick(w.ListView1, Qt::Key_F7);
  QTest::keyClick(w.ListView1, Qt::Key_Space);
  EXPECT_EQ(host.calls, (QStringList{"wallpaper", "unavailable"}));
  // "Dir. lister" on the folder.
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  w.cmdFileManager->click();
  setProgramStarter({});
  // The file manager, started or named where it is not installed.
  const bool named = !prompts().messages.isEmpty() && prompts().messages.last().text.contains("VH_Shelver");
  EXPECT_TRUE((started.size() == 1 && started[0].endsWith("VH_Shelver")) || named);
}

TEST_F(FullFileInformationTest, ItIsAtLeast10840TwipsWideAndKeepsItsHeight) {
  frmTxtInfo w;
  w.show();
  EXPECT_GE(w.width(), twipsToPixels(10840));
  const int height = w.height();
  EXPECT_GE(height, twipsToPixels(8240));
  w.resize(100, height + 200);
  EXPECT_EQ(w.height(), height);
  EXPECT_GE(w.width(), twipsToPixels(10840));
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// A pipe, a device and links are told of as they stand, never read: a
// pipe would hold the window until someone wrote to it, a device never ends.
TEST(FileFacts, PipesDevicesAndLinksAreToldOfWithoutReadingThem) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString file = dir.filePath("a.txt");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("12345");
  f.close();
  ASSERT_TRUE(QFile::link(file, dir.filePath("link.txt")));
  ASSERT_TRUE(QFile::link(dir.filePath("gone.txt"), dir.filePath("dangling.txt")));
  const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
  EXPECT_TRUE(fileFactsText(fifo).startsWith("File: " + fifo));
  EXPECT_TRUE(fileFactsText("/dev/zero").startsWith("File: /dev/zero"));
  EXPECT_EQ(fileInformationTexts(fifo, now).value(2), "0");
  EXPECT_EQ(fileInformationTexts("/dev/zero", now).value(0), "zero");
  // A link tells of the file it leads to.
  EXPECT_EQ(fileInformationTexts(dir.filePath("link.txt"), now).value(2), "5");
  EXPECT_TRUE(fileFactsText(dir.filePath("link.txt")).contains("Size: 5 bytes"));
  EXPECT_EQ(fileInformationTexts(dir.filePath("dangling.txt"), now).value(2), "0");
}

}  // namespace
}  // namespace vh
