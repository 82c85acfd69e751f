#include "common/text_windows/text_format_helpers.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

TEST(TextFormatFromExtension, EndingsDecideInBothModes) {
  struct Case {
    const char *name;
    int normal, strict, strictFormFiles;
  };
  const Case cases[] = {
      {"report.docx", 13, 13, 13}, {"report.doc", 9, 9, 9},   {"page.xhtml", 4, 4, 4},   {"page.htm", 4, 4, 4},
      {"NOTES.Rtf", 5, 5, 5},      {"MYRTF", 5, 5, 5},        {"data.xlsx", 15, 15, 15}, {"a.xml", 10, 10, 10},
      {"a.css", 11, 11, 11},       {"a.pdf", 12, 12, 12},     {"list.lst", 1, 1, 1},     {"x.TXT", 1, 1, 1},
      {"image.png", 1, -1, -1},    {"prog.frm", 1, -1, 1},    {"proj.vbp", 1, -1, 1},    {"", 1, -1, -1},
      {"noext", 1, -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextFormatFromExtension(c.name, 0), c.normal);
    EXPECT_EQ(TextFormatFromExtension(c.name, 1), c.strict);
    EXPECT_EQ(TextFormatFromExtension(c.name, 1, TextFormatVariant::AlsoFormFiles), c.strictFormFiles);
  }
}

TEST(TextFormatFromExtension, TheTextToolTakesProgramSourcesForText) {
  const struct {
    const char *name;
    int strict;
  } cases[] = {{"main.frm", 1}, {"module.BAS", 1}, {"proj.vbp", 1}, {"class.cls", 1},  {"notes.txt", 1},
               {"a.rtf", 5},    {"a.doc", -1},     {"image.png", -1}, {"prog.exe", -1}, {"a.htm", -1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextFormatFromExtension(c.name, 1, TextFormatVariant::AlsoProgramSources), c.strict);
  }
  // The other programs still refuse Basic sources in strict mode, and in
  // the ordinary mode the endings decide as for everyone.
  EXPECT_EQ(TextFormatFromExtension("module.bas", 1, TextFormatVariant::AlsoFormFiles), -1);
  EXPECT_EQ(TextFormatFromExtension("a.doc", 0, TextFormatVariant::AlsoProgramSources), 9);
}

class HelpersTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    setDriveTableOverride(fakeDrives("CEF", "drive"));
  }
  void TearDown() override {
    clearDriveTableOverride();
    setProgramStarter({});
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
};

TEST_F(HelpersTest, MirrorFolderMapping) {
  QDir().mkpath(path("driveE/work"));
  QDir().mkpath(path("driveC/Drive_E/mirror"));
  struct Case {
    QString in, out;
  };
  const QList<Case> cases = {
      {path("driveE/work"), path("driveE/work")},                     // exists: unchanged
      {"E:\\work", path("driveE/work")},                               // Windows form read through the table
      {path("driveC/Drive_E/mirror"), path("driveC/Drive_E/mirror")},  // the mirror exists
      {path("driveF/Drive_E/work"), path("driveE/work")},              // mirror form to drive form
      {path("driveF/Drive_E/nothing"), path("driveE/nothing")},        // without testing it
      {path("driveF/x"), path("driveC/Drive_F/x")},                    // drive form to mirror on C
      {"G:\\x", "G:\\x"},                                              // no such drive
      {"", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in.toStdString());
    EXPECT_EQ(MapDriveFolderForm(c.in), c.out);
  }
  // The file form keeps an existing file and converts a folder.
  const QString file = writeFile("driveE/work/a.txt", "x");
  EXPECT_EQ(MapDriveFolderForm(file, true), file);
  EXPECT_EQ(MapDriveFolderForm(path("driveE/work"), true), path("driveC/Drive_E/work"));
}

TEST_F(HelpersTest, MeasuresInPageUnits) {
  struct Case {
    int units;
    QString text;
    int twips;
  };
  const QList<Case> toTwips = {
      {2, "2,5", 1418},  // 1417.5 to the even neighbour
      {2, "1,5", 850},   // 850.5 to the even neighbour
      {1, "1", 1440},     {1, " 0.5in", 720}, {1, "abc", 0}, {1, "1,5,7", 2160}, {1, "-1", -1440},
  };
  for (const Case &c : toTwips) {
    SCOPED_TRACE(c.text.toStdString());
    host_.setValue("PageUnits", c.units);
    EXPECT_EQ(DlgString2Twips(c.text), c.twips);
  }
  host_.setValue("PageUnits", 1);
  EXPECT_EQ(Twips2DlgString(1440), "1.00");
  EXPECT_EQ(Twips2DlgString(0), "0.00");
  host_.setValue("PageUnits", 2);
  EXPECT_EQ(Twips2DlgString(1417.5), "2.50");
  EXPECT_TRUE(prompts().messages.isEmpty());

  host_.setValue("PageUnits", 3);
  EXPECT_EQ(DlgString2Twips("2"), 0);
  EXPECT_EQ(Twips2DlgString(1440), "");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Internal Error in DlgString2Twips()");
  EXPECT_EQ(prompts().messages[1].text, "Internal Error in Twips2DlgString()");
}

TEST_F(HelpersTest, FolderAndStringTests) {
  EXPECT_TRUE(FolderExists(folder()));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(FolderExists(path("gone")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The folder '" + path("gone") + "' doesn't exist!");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_FALSE(IsDirectory(writeFile("f.txt", "x")));
  EXPECT_FALSE(IsDirectory(""));

  EXPECT_EQ(StripNulls(QString("abc")), "abc");
  EXPECT_EQ(StripNulls(QString("ab") + QChar(0) + "cd"), "ab");

  QLineEdit field;
  field.setWindowTitle("Tabs");
  field.setText(" 12.5 ");
  EXPECT_FALSE(IsInvalidDecimal(&field));
  field.setText("12a");
  EXPECT_TRUE(IsInvalidDecimal(&field));
  EXPECT_EQ(prompts().messages.last().text,
            "Please, specify a value that can be converted to the Decimal data type.");
  EXPECT_EQ(prompts().messages.last().title, "Tabs");
}

TEST_F(HelpersTest, CommandPromptOpensTerminalInFolder) {
  const QString bin = path("bin");
  QDir().mkpath(bin);
  const QString terminal = bin + "/x-terminal-emulator";
  QFile f(terminal);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  const QByteArray savedPath = qgetenv("PATH"), savedTerminal = qgetenv("TERMINAL");
  QString started, startedIn;
  setProgramStarter([&](const ProgramStart &s) {
    started = s.program;
    startedIn = QDir::currentPath();
    return true;
  });
  const QString before = QDir::currentPath();
  const QString work = path("work");
  QDir().mkpath(work);

  qputenv("PATH", bin.toLocal8Bit());
  EXPECT_TRUE(OpenCommandPrompt(work));
  EXPECT_EQ(started, terminal);
  EXPECT_EQ(QDir(startedIn).canonicalPath(), QDir(work).canonicalPath());
  EXPECT_EQ(QDir::currentPath(), before);

  qputenv("PATH", path("empty").toLocal8Bit());
  qunsetenv("TERMINAL");
  started.clear();
  EXPECT_FALSE(OpenCommandPrompt(work));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("x-terminal-emulator"));

  qputenv("PATH", savedPath);
  if (!savedTerminal.isNull()) qputenv("TERMINAL", savedTerminal);
}

}  // namespace
}  // namespace vh
