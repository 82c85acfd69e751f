#include "html_editor/frame/pagewright_settings.h"

#include <QFile>
#include <gtest/gtest.h>

#include "common/platform/system/password_hash.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright_host.h"

namespace vh::pagewright {
namespace {

class PagewrightSettingsTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    frame = std::make_unique<frmMDIParent>();
    host = std::make_unique<PagewrightHost>(*frame);
    Host::install(host.get());
    G().SetStartValues(folder());
    G().SettingsPath = path(QStringLiteral("VH_Pagewright.ini"));
  }
  void TearDown() override {
    Host::install(nullptr);
    host.reset();
    frame.reset();
    ProgramFolderTest::TearDown();
  }
  Pagewright &G() { return frame->GLOBAL; }
  QList<QByteArray> writtenLines() {
    QList<QByteArray> lines = readFile(QStringLiteral("VH_Pagewright.ini")).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }

  std::unique_ptr<frmMDIParent> frame;
  std::unique_ptr<PagewrightHost> host;
};

TEST_F(PagewrightSettingsTest, StartValuesBeforeAnyFileIsRead) {
  const PositionalSettings &s = G().settings;
  EXPECT_EQ(s.lineCount(), 238);
  EXPECT_EQ(s.text(line::DocumentFont), QStringLiteral("Courier New"));
  EXPECT_EQ(s.number(line::DocumentFontSize), 9);
  EXPECT_EQ(s.number(line::AutoDeleteBackups), 1);
  EXPECT_EQ(s.number(line::CharTableSize), 12);
  EXPECT_EQ(s.number(line::GraphicalZoom), 1);
  // No colour until one is chosen, so a first start paints nothing black.
  EXPECT_EQ(s.number(line::MainBackColour), -1);
  EXPECT_EQ(s.text(line::MacroFile), QDir(folder()).filePath(QStringLiteral("VH_Pagewright.mac")));
  EXPECT_EQ(s.text(line::CodeListFile), QDir(folder()).filePath(QStringLiteral("HTM_CODE.LST")));
}

TEST_F(PagewrightSettingsTest, AMissingFileSaysSoAndKeepsTheStartValues) {
  G().ReadSettingsFile();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(G().SettingsPath));
  EXPECT_EQ(G().settings.number(line::DocumentFontSize), 9);
}

TEST_F(PagewrightSettingsTest, BadLinesKeepTheirStartValuesAndTheRestIsRead) {
  QByteArray bytes;
  for (int i = 1; i <= 238; ++i) {
    QByteArray l;
    switch (i) {
      case line::DocumentFont: l = QByteArray("Ari\0al", 6); break;              // a zero byte is dropped
      case line::DocumentFontSize: l = "99999"; break;                           // out of 16-bit range
      case line::AutoDeleteBackups: l = "junk"; break;                           // letters only: 0
      case line::TextPadBackColour: l = "abc"; break;                            // whole-number line: stays
      case line::LoadedPanelPosition: l = "2"; break;
      case line::MainLeft: l = " 1500.5"; break;                                 // halves to even
      case line::MainTop: l = "2500.5"; break;
      case line::MenuFontName: l = QByteArray(5000, 'm'); break;                 // a long line whole
      default: l = QByteArray::number(i % 2 == 0 ? 0 : 1); break;
    }
    bytes += l + (i % 3 == 0 ? "\n" : "\r\n");  // LF ends too
  }
  QFile f(G().SettingsPath);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  G().ReadSettingsFile();
  const PositionalSettings &s = G().settings;
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(s.text(line::DocumentFont), QStringLiteral("Arial"));
  EXPECT_EQ(s.number(line::DocumentFontSize), 9);
  EXPECT_EQ(s.number(line::AutoDeleteBackups), 0);
  EXPECT_EQ(s.number(line::TextPadBackColour), 0);
  EXPECT_EQ(s.number(line::LoadedPanelPosition), 2);
  EXPECT_EQ(s.number(line::MainLeft), 1500);
  EXPECT_EQ(s.number(line::MainTop), 2500);
  EXPECT_EQ(s.text(line::MenuFontName), QString(5000, QLatin1Char('m')));
  EXPECT_EQ(s.number(line::UseMarkupColouring), 0);  // line 238, the last
  EXPECT_EQ(s.number(237 - 1), 0);
}

TEST_F(PagewrightSettingsTest, TheWriterPutsOutEveryLineAndReadsItBack) {
  G().settings.setValue(line::MenuFontName, QString(600, QLatin1Char('x')));  // longer than the old line buffer
  G().settings.setValue(line::LastFindText, QStringLiteral("a\tb\r\nc"));
  G().settings.setValue(line::ScreenLockPassword, QStringLiteral("secret"));
  G().settings.setValue(7, 3);
  G().settings.setValue(8, -2);
  ASSERT_TRUE(G().WriteSettingsFile());
  const QList<QByteArray> lines = writtenLines();
  ASSERT_EQ(lines.size(), 238);
  for (const QByteArray &l : lines) EXPECT_TRUE(l.endsWith('\r'));
  EXPECT_EQ(lines[6], " 3\r");   // a signed line with its blank
  EXPECT_EQ(lines[7], "-2\r");
  EXPECT_EQ(lines[line::LastFindText - 1], "abc\r");
  EXPECT_EQ(lines[line::MainBackColour - 1], "-1\r");
  const QString stored = QString::fromLatin1(lines[line::ScreenLockPassword - 1]).trimmed();
  EXPECT_TRUE(isPasswordHash(stored));
  EXPECT_TRUE(verifyPassword(QStringLiteral("secret"), stored));

  PositionalSettings back = pagewrightSettingsLayout();
  back.readFile(G().SettingsPath);
  EXPECT_EQ(back.text(line::MenuFontName), QString(600, QLatin1Char('x')));
  EXPECT_EQ(back.number(7), 3);
  EXPECT_EQ(back.text(line::CurrentFolder), QDir::toNativeSeparators(QDir::currentPath()));
  EXPECT_EQ(back.text(line::CurrentDrive), QDir::toNativeSeparators(QDir::currentPath()).left(2));
  // The recent list goes with it, without empty places.
  G().RecentFiles[2] = QStringLiteral("/a.htm | 3*2026.01.01   10:00");
  ASSERT_TRUE(G().WriteSettingsFile());
  EXPECT_EQ(readFile(QStringLiteral("VH_Pagewright.rec")), QByteArray("/a.htm | 3*2026.01.01   10:00\r\n"));
}

TEST_F(PagewrightSettingsTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  const QByteArray old = "old settings\r\n";
  writeFile(QStringLiteral("VH_Pagewright.ini"), old);
  {
    // As on a full disk: no file grows past a few bytes.
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(G().WriteSettingsFile());
  }
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_TRUE(prompts().messages[0].text.contains(G().SettingsPath));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(readFile(QStringLiteral("VH_Pagewright.ini")), old);
}

TEST_F(PagewrightSettingsTest, TheWriterClearsBackupsAndThePreviewOnlyWhenAsked) {
  const QString backup = writeFile(QStringLiteral("VH_Pagewright_BackUp_3.HTM"), "x");
  const QString other = writeFile(QStringLiteral("VH_Pagewright_BackUp_33.HTM"), "x");
  G().PreviewTempPath = writeFile(QStringLiteral("_$_$_$_.html"), "x");
  G().settings.setValue(line::AutoDeleteBackups, 0);
  G().WriteSettingsFile();
  EXPECT_TRUE(QFileInfo::exists(backup));
  EXPECT_FALSE(QFileInfo::exists(G().PreviewTempPath));
  G().settings.setValue(line::AutoDeleteBackups, 1);
  G().WriteSettingsFile();
  EXPECT_FALSE(QFileInfo::exists(backup));
  EXPECT_TRUE(QFileInfo::exists(other));  // slots 1 to 32 only
}

TEST_F(PagewrightSettingsTest, TheListsReadAtStartStopAtTheirBounds) {
  QByteArray rec, mac;
  for (int i = 1; i <= 80; ++i) rec += "/f" + QByteArray::number(i) + ".htm | 0*2026.01.01   10:00\r\n";
  for (int i = 1; i <= 300; ++i) mac += "macro " + QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
  writeFile(QStringLiteral("VH_Pagewright.rec"), rec);
  writeFile(QStringLiteral("VH_Pagewright.mac"), mac);
  G().ReadRecentFileList();
  G().ReadMacroFile();
  EXPECT_EQ(G().RecentFileNext, 73);
  EXPECT_EQ(G().RecentFiles[72], QStringLiteral("/f72.htm | 0*2026.01.01   10:00"));
  EXPECT_EQ(G().RecentFiles[73], QString());
  EXPECT_EQ(G().Macros[256], QStringLiteral("macro 256"));
  EXPECT_EQ(G().Macros[257], QString());
  EXPECT_EQ(G().Macros[1], QStringLiteral("macro 1"));
}

}  // namespace
}  // namespace vh::pagewright
