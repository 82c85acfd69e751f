// VH_Workbench keeps its settings between runs in VH_Workbench.ini: read as
// the program starts, written whole as it ends.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/platform/system/password_hash.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchSettingsFileTest : public WorkbenchTest {
 protected:
  // Ends the program from its File menu and starts it anew, as the user
  // does between two sessions.
  void exitProgram() {
    ASSERT_TRUE(trigger("MenuFile_Exit"));
    ASSERT_FALSE(frame->isVisible());
  }
  void restart(const QStringList &arguments = {}) {
    settingsLaidHere = false;  // the program wrote it as it ended
    frame.reset();
    frame = std::make_unique<frmMDIParent>();
    host = std::make_unique<WorkbenchHost>(*frame);
    Host::install(host.get());
    installDocumentWindows(frame->GLOBAL);
    frame->GLOBAL.SavingNoticeMs = 0;
    start(arguments);
  }
  QString iniPath() const { return path(QStringLiteral("VH_Workbench.ini")); }
  const WorkbenchSettings &settings() const { return frame->GLOBAL.settings; }
  // A settings file of `count` lines as another run would have left it,
  // line N replaced by overrides[N].
  QByteArray fileOf(int count, const QMap<int, QByteArray> &overrides, const QByteArray &end = "\r\n") const {
    WorkbenchSettings defaults;
    const QList<QByteArray> lines = defaults.lines().serialize().split('\n');
    QByteArray out;
    for (int n = 1; n <= count; ++n) {
      QByteArray line = lines[n - 1];
      line.chop(1);  // the CR
      out += overrides.value(n, line) + end;
    }
    return out;
  }
  static int lineCount(const QByteArray &bytes) { return int(bytes.count("\r\n")); }
};

TEST_F(WorkbenchSettingsFileTest, AMissingFileIsNamedAndWrittenAtExit) {
  laySettings = false;
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(iniPath()));
  EXPECT_EQ(settings().text(line::DefaultFontName), QStringLiteral("Verdana"));
  exitProgram();
  const QByteArray written = readFile(QStringLiteral("VH_Workbench.ini"));
  EXPECT_EQ(lineCount(written), kSettingsLines);
  EXPECT_EQ(written.count('\n'), kSettingsLines);
}

TEST_F(WorkbenchSettingsFileTest, AFileThatCannotBeReadIsLeftAsItIsAtExit) {
  laySettings = false;
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), iniPath()));
  start();
  prompts().clear();
  exitProgram();
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains(QStringLiteral("could not be read when the program started"))) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(iniPath()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

TEST_F(WorkbenchSettingsFileTest, SettingsLastToTheNextStart) {
  start();
  WorkbenchSettings &s = frame->GLOBAL.settings;
  s.set(line::BackupInterval, 7);
  s.set(line::DefaultFontName, QStringLiteral("DejaVu Serif"));
  s.set(line::DefaultFontSize, 14);
  s.set(line::FindString, QStringLiteral("two\r\nlines"));
  s.set(line::ConfirmExit, 0);
  s.set(line::OutlineWidthTwo, 5000);
  exitProgram();
  const QByteArray written = readFile(QStringLiteral("VH_Workbench.ini"));
  EXPECT_EQ(lineCount(written), kSettingsLines);
  const QList<QByteArray> lines = written.split('\n');
  EXPECT_EQ(lines[line::FindString - 1], QByteArray("twolines\r"));
  // Numbers of the lines that always had it keep a blank before them.
  EXPECT_EQ(lines[8 - 1], QByteArray(" 12\r"));
  EXPECT_EQ(lines[line::BackupInterval - 1], QByteArray("7\r"));

  restart();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(settings().number(line::BackupInterval), 7);
  EXPECT_EQ(settings().text(line::DefaultFontName), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(settings().number(line::DefaultFontSize), 14);
  EXPECT_EQ(settings().text(line::FindString), QStringLiteral("twolines"));
  EXPECT_EQ(settings().number(line::OutlineWidthTwo), 5000);
}

TEST_F(WorkbenchSettingsFileTest, ALongFileOrOneWithLineFeedsAloneIsRead) {
  // Over 32,767 bytes, and ended by line feeds alone, as an editor on
  // this system saves it.
  const QByteArray longText(40000, 'x');
  writeFile(QStringLiteral("VH_Workbench.ini"),
            fileOf(kSettingsLines, {{line::DefaultFontSize, "14"}, {line::StopWordListFile, longText}}, "\n"));
  start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(settings().number(line::DefaultFontSize), 14);
  EXPECT_EQ(settings().text(line::StopWordListFile), QString::fromLatin1(longText));
}

TEST_F(WorkbenchSettingsFileTest, ShortFilesAndWrongValuesKeepEveryLineInPlace) {
  writeFile(QStringLiteral("VH_Workbench.ini"),
            fileOf(kSettingsLines - 1, {{8, "5"},
                                        {line::NoExtendedFileInterface, "1"},
                                        {line::DefaultFontSize, "4"},
                                        {line::DefaultFontName, ""},
                                        {line::OutlineWidth, "1000"},
                                        {line::BackupInterval, "three"},
                                        {line::MainWidth, "12abc"},
                                        {line::CurrentFolder, QDir(folder()).filePath("gone").toUtf8()},
                                        {line::AutoCorrectPunctuation, ""},
                                        {line::StartWithEmptyText, "1"}}));
  const QString before = QDir::currentPath();
  start();
  EXPECT_EQ(settings().number(8), 12);
  EXPECT_EQ(settings().number(line::NoExtendedFileInterface), 0);
  EXPECT_EQ(settings().number(line::DefaultFontSize), 10);
  EXPECT_EQ(settings().text(line::DefaultFontName), QStringLiteral("Verdana"));
  EXPECT_EQ(settings().number(line::OutlineWidth), 2400);
  EXPECT_EQ(settings().number(line::BackupInterval), 0);
  EXPECT_EQ(settings().number(line::MainWidth), 12);
  EXPECT_EQ(settings().text(line::AutoCorrectPunctuation).size(), 12);
  EXPECT_EQ(settings().number(line::StartWithEmptyText), 1);
  EXPECT_EQ(settings().text(line::BucketFile), QString());
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_EQ(settings().text(line::TocMarker), QStringLiteral("\u00A7"));
  EXPECT_EQ(settings().text(line::CommentMarker), QStringLiteral("@@@"));
}

TEST_F(WorkbenchSettingsFileTest, TheDelimitersWithTheirLineBreaksKeepTheLinesAfterThemInPlace) {
  // Earlier runs wrote the locate window's word delimiters (line 440) as
  // they stand, ending in LF and CR, and the reader that took the byte
  // after each CR for its LF left LFs at the start of the next line.
  const QByteArray delimiters = "'\",.;:#/()[]{} \t\f\n\r";
  writeFile(QStringLiteral("VH_Workbench.ini"),
            fileOf(597, {{line::LocateDelimiters, delimiters},
                         {line::StatPunctuation, "\n\n.,;"},
                         {line::StructureFontName, "Gentium"},
                         {line::StructureFontSize, "11"},
                         {line::AutoReloadListFile, QDir(folder()).filePath("reload.lst").toUtf8()},
                         {line::BucketFile, QDir(folder()).filePath("bucket.txt").toUtf8()}}));
  start();
  EXPECT_EQ(settings().text(line::StructureFontName), QStringLiteral("Gentium"));
  EXPECT_EQ(settings().number(line::StructureFontSize), 11);
  EXPECT_EQ(settings().text(line::AutoReloadListFile), QDir(folder()).filePath("reload.lst"));
  EXPECT_EQ(settings().text(line::BucketFile), QDir(folder()).filePath("bucket.txt"));
  exitProgram();
  // Written back with every value on its own line, no line break inside.
  const QList<QByteArray> lines = readFile(QStringLiteral("VH_Workbench.ini")).split('\n');
  EXPECT_EQ(lines[line::StatPunctuation - 1], QByteArray(".,;\r"));
  EXPECT_EQ(lines[line::StructureFontName - 1], QByteArray("Gentium\r"));
  EXPECT_EQ(lines[line::BucketFile - 1], QDir(folder()).filePath("bucket.txt").toUtf8() + "\r");
}

TEST_F(WorkbenchSettingsFileTest, APlainPasswordIsKeptOnlyAsARecord) {
  writeFile(QStringLiteral("VH_Workbench.ini"), fileOf(kSettingsLines, {{line::ReturnPassword, "open sesame"}}));
  start();
  EXPECT_TRUE(isPasswordHash(settings().text(line::ReturnPassword), workbenchPasswordShape()));
  exitProgram();
  const QList<QByteArray> lines = readFile(QStringLiteral("VH_Workbench.ini")).split('\n');
  const QString stored = QString::fromLatin1(lines[line::ReturnPassword - 1]).chopped(1);
  EXPECT_FALSE(stored.contains(QStringLiteral("sesame")));
  EXPECT_TRUE(verifyPassword(QStringLiteral("open sesame"), stored, workbenchPasswordShape()));
  EXPECT_FALSE(verifyPassword(QStringLiteral("open"), stored, workbenchPasswordShape()));
  // Salt and key in Base64, made with 600,000 iterations.
  const QStringList parts = stored.split(QLatin1Char('$'));
  ASSERT_EQ(parts.size(), 4);
  EXPECT_EQ(parts[0], QStringLiteral("pbkdf2-sha256"));
  EXPECT_EQ(parts[1], QStringLiteral("600000"));
  EXPECT_EQ(parts[2].size(), 24);
  EXPECT_EQ(parts[3].size(), 44);
}

TEST_F(WorkbenchSettingsFileTest, AStoredPasswordRecordIsKeptAndUnlocksTheScreen) {
  // Made elsewhere from "secret": salt bytes 0 to 15, 600,000 iterations.
  const QByteArray record =
      "pbkdf2-sha256$600000$AAECAwQFBgcICQoLDA0ODw==$QFlfUt5TOWL+Z9/JFnAgF7qiOQjh4m6hInZukhW81AM=";
  writeFile(QStringLiteral("VH_Workbench.ini"), fileOf(kSettingsLines, {{line::ReturnPassword, record}}));
  start();
  EXPECT_EQ(settings().text(line::ReturnPassword), QString::fromLatin1(record));
  QList<bool> left;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    prompts().queueInput(QStringLiteral("Secret"));
    left << w.mayLeave();
    prompts().queueInput(QStringLiteral(" secret "));
    left << w.mayLeave();
  });
  ASSERT_TRUE(trigger("mnuMisc_Wallpaper"));
  frmWallpaper::setRunner({});
  EXPECT_EQ(left, (QList<bool>{false, true}));
  exitProgram();
  const QList<QByteArray> lines = readFile(QStringLiteral("VH_Workbench.ini")).split('\n');
  EXPECT_EQ(lines[line::ReturnPassword - 1], record + "\r");
}

TEST_F(WorkbenchSettingsFileTest, AFailedWriteSaysSoAndKeepsNothingHalfWritten) {
  start();
  // A folder stands where the file should be written.
  QFile::remove(iniPath());
  QDir().mkpath(iniPath());
  exitProgram();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Cannot ")));
  EXPECT_TRUE(prompts().messages[0].text.contains(iniPath()));
  EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

TEST_F(WorkbenchSettingsFileTest, TheIntervalBackupsGoAtExitWhenAsked) {
  QDir().mkpath(path("bk"));
  writeFile(QStringLiteral("bk/VH_Workbench_BackUp_3.RTF"), "{\\rtf1 x}");
  writeFile(QStringLiteral("bk/VH_Workbench_BackUp_32.ASC"), "x");
  writeFile(QStringLiteral("bk/keep.txt"), "x");
  frame->GLOBAL.settings.set(line::BackupFolder, path("bk"));
  start();
  exitProgram();
  EXPECT_FALSE(QFile::exists(path("bk/VH_Workbench_BackUp_3.RTF")));
  EXPECT_FALSE(QFile::exists(path("bk/VH_Workbench_BackUp_32.ASC")));
  EXPECT_TRUE(QFile::exists(path("bk/keep.txt")));
}

TEST_F(WorkbenchSettingsFileTest, AnIntervalBackupOpenedAsATextIsNeitherWrittenOverNorDeleted) {
  // After a crash the user opens the backup left by slot 2 to recover it.
  QDir().mkpath(path("bk"));
  const QByteArray recovered = "{\\rtf1\\ansi recovered\\par}";
  writeFile(QStringLiteral("bk/VH_Workbench_BackUp_2.RTF"), recovered);
  writeFile(QStringLiteral("bk/VH_Workbench_BackUp_5.ASC"), "an old backup");
  writeFile(QStringLiteral("first.rtf"), "{\\rtf1\\ansi first\\par}");
  frame->GLOBAL.settings.set(line::BackupFolder, path("bk"));
  start();
  openEach({path("first.rtf"), path("bk/VH_Workbench_BackUp_2.RTF")});
  ASSERT_EQ(inSlot(2)->Caption(), path("bk/VH_Workbench_BackUp_2.RTF"));
  // The recovered text is altered, and so is the other one: the backup run
  // writes neither over the recovered file.
  frame->GLOBAL.MarkTextAltered(inSlot(1));
  inSlot(1)->rtfRichTextBox1->setSelText(QStringLiteral("more "));
  inSlot(2)->rtfRichTextBox1->setSelText(QStringLiteral("edited "));
  frame->GLOBAL.MarkTextAltered(inSlot(2));
  frame->GLOBAL.BackupAlteredTexts();
  EXPECT_EQ(readFile(QStringLiteral("bk/VH_Workbench_BackUp_2.RTF")), recovered);
  EXPECT_TRUE(QFile::exists(path("bk/VH_Workbench_BackUp_1.RTF"))) << "the other text is backed up as ever";
  closingAnswer = 0;  // "No": the texts are not saved
  exitProgram();
  EXPECT_EQ(readFile(QStringLiteral("bk/VH_Workbench_BackUp_2.RTF")), recovered);
  EXPECT_FALSE(QFile::exists(path("bk/VH_Workbench_BackUp_1.RTF")));
  EXPECT_FALSE(QFile::exists(path("bk/VH_Workbench_BackUp_5.ASC")));
}

}  // namespace
}  // namespace vh::workbench::test
