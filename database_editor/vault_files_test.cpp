#include "database_editor/vault_files.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

#include "common/platform/system/list_file.h"

#include "common/core/file_helpers.h"
#include "common/testing/program_folder_fixture.h"
#include "common/database_windows/column_widths.h"
#include "database_editor/vault_messages.h"

namespace vh::vault {
namespace {

class VaultFilesTest : public vh::test::ProgramFolderTest {};

TEST_F(VaultFilesTest, MacroFileFillsAtMost256EntriesAndKeepsTheRest) {
  QByteArray bytes;
  for (int i = 1; i <= 300; ++i) bytes += "macro " + QByteArray::number(i) + "\r\n";
  QStringList current(kMacroEntries, "old");
  const QStringList macros = ReadMacroFile(writeFile("many.mac", bytes), current, false);
  ASSERT_EQ(macros.size(), kMacroEntries);
  EXPECT_EQ(macros[0], "macro 1");
  EXPECT_EQ(macros[255], "macro 256");
  const QStringList few = ReadMacroFile(writeFile("few.mac", "a\r\nb\r\n"), current, false);
  EXPECT_EQ(few[1], "b");
  EXPECT_EQ(few[2], "old");
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A missing file is reported, except while the program starts.
  EXPECT_EQ(ReadMacroFile(path("none.mac"), current, true), current);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(ReadMacroFile(path("none.mac"), current, false), current);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

TEST_F(VaultFilesTest, ShortcutListAndReportFormForTheExport) {
  EXPECT_TRUE(ReadShortcutList(QString()).isEmpty());
  EXPECT_TRUE(ReadShortcutList(path("none.sho")).isEmpty());
  EXPECT_EQ(ReadShortcutList(writeFile("cell.sho", "one\r\ntwo\r\n")), (QStringList{"one", "two"}));
  EXPECT_TRUE(prompts().messages.isEmpty());

  QList<ReportField> fields = emptyReportForm();
  fields[0].Include = 1;
  EXPECT_FALSE(ReadReportFormForExport(path("Birds.dbr"), fields));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load the following file:\r\n\r\n" + path("Birds.dbr") +
                                                    "\r\n\r\nThe report form was not found; nothing is exported."));
  EXPECT_EQ(fields[0].Include, 1);  // the earlier form is not used silently: the caller stops
  EXPECT_TRUE(ReadReportFormForExport(writeFile("Birds.dbr", "no\r\n0\r\n\r\n\r\n0\r\n~~~\r\n"), fields));
  EXPECT_EQ(fields[0].Include, 0);
}

QByteArray utf16(const QString &text) {
  QStringEncoder encoder(QStringConverter::Utf16LE);
  const QByteArray units = encoder(text);
  return QByteArray("\xff\xfe", 2) + units;
}

// The two small lists of the cell editing as an editor may have saved
// them: read by their characters, or refused and then never written over.
TEST_F(VaultFilesTest, MacroAndShortcutFilesInEveryFormAreReadOrLeftAsTheyAre) {
  const QString cyrillic = QString::fromUtf8("Привет, Jörg");
  QByteArray many;
  for (int i = 1; i <= 300; ++i) many += "macro " + QByteArray::number(i) + "\r\n";
  const struct {
    const char *name;
    QByteArray bytes;
    QStringList lines;  // empty: refused
    bool withheld;      // a save of the window over it is refused
  } cases[] = {
      {"utf16.lst", utf16(cyrillic + "\r\nzwei\r\n"), {cyrillic, "zwei"}, false},
      {"utf16 lf.lst", utf16("eins\nzwei"), {"eins", "zwei"}, false},
      {"cp1252.lst", "K\xf6ln\rM\xfcnchen\r", {QString::fromUtf8("Köln"), QString::fromUtf8("München")}, false},
      {"cut utf16.lst", utf16("eins\r\n").chopped(1), {}, true},
      {"binary.lst", QByteArray("GIF89a\0\0\x01", 9), {}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    prompts().clear();
    const QString file = writeFile(QString::fromUtf8(c.name), c.bytes);
    bool ok = false;
    const QStringList macros = ReadMacroFile(file, QStringList(kMacroEntries, "old"), false, &ok);
    const QStringList shortcuts = ReadShortcutList(file);
    EXPECT_EQ(ok, !c.lines.isEmpty());
    if (c.lines.isEmpty()) {
      EXPECT_EQ(macros, QStringList(kMacroEntries, "old"));
      EXPECT_TRUE(shortcuts.isEmpty());
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_TRUE(prompts().messages[0].text.contains(file));
    } else {
      EXPECT_EQ(macros.mid(0, c.lines.size()), c.lines);
      EXPECT_EQ(macros[c.lines.size()], "old");
      EXPECT_EQ(shortcuts, c.lines);
      EXPECT_TRUE(prompts().messages.isEmpty());
    }
    EXPECT_EQ(isListFileWithheld(file), c.withheld);
    QString reason;
    EXPECT_EQ(writeListFile(file, {"new"}, &reason), !c.withheld);
    if (c.withheld) EXPECT_EQ(readFile(QString::fromUtf8(c.name)), c.bytes);
  }
  // A macro file longer than the table is read in part: a save of the
  // table would cut off its other lines, so it is left as it is.
  prompts().clear();
  const QString longFile = writeFile("many.mac", many);
  ReadMacroFile(longFile, QStringList(kMacroEntries), true);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(isListFileWithheld(longFile));
  QString reason;
  EXPECT_FALSE(writeListFile(longFile, QStringList(kMacroEntries, "x"), &reason));
  EXPECT_TRUE(reason.contains("left as it is")) << reason.toStdString();
  EXPECT_EQ(readFile("many.mac"), many);
}

TEST_F(VaultFilesTest, AnswersOfTheStandardDialog) {
  EXPECT_EQ(splitDialogAnswer(QString()), QStringList());
  EXPECT_EQ(splitDialogAnswer("/data/a.dbf"), QStringList{"/data/a.dbf"});
  // Several names from a root: no doubled separator.
  EXPECT_EQ(splitDialogAnswer(QString("/") + QChar(0) + "a.dbf" + QChar(0) + "b.dbf" + QChar(0) + "c.dbf"),
            (QStringList{"/a.dbf", "/b.dbf", "/c.dbf"}));
  EXPECT_EQ(standardDialogTitle(0), "Directory lister");
  EXPECT_EQ(standardDialogTitle(1), "Select file(s) to load");
  EXPECT_EQ(standardDialogFilters(7), QStringList{"Databases (*.dbf)"});
}

TEST_F(VaultFilesTest, ColumnWidthsFileLines) {
  EXPECT_EQ(parseColumnWidths("1040\r\n  2000\r\n1543.5\r\nabc\r\n-5\r\n0\r\n"),
            (QList<int>{1040, 2000, 1544, 0, 0, 0}));
  QByteArray sixty;
  for (int i = 1; i <= 60; ++i) sixty += QByteArray::number(i * 10) + "\r\n";
  EXPECT_EQ(parseColumnWidths(sixty).size(), kMaxColumnWidths);
  ASSERT_TRUE(writeColumnWidthsFile(path("w.clw"), {1040, 1040, 2000, 1543.5, 3000}));
  EXPECT_EQ(readFile("w.clw"), "1040\r\n1040\r\n2000\r\n1543.5\r\n3000\r\n");
}

TEST_F(VaultFilesTest, MessagesOfTheProgram) {
  EXPECT_EQ(cannotChangeDirText("/x", QString()).count("\r\n\r\n"), 2);
  EXPECT_TRUE(cannotChangeDirText("/x", QString()).startsWith("Cannot change to the following directory:\r\n\r\n/x\r\n\r\nCurrent dir.: "));
  EXPECT_TRUE(cannotChangeDirText("/x", "note").contains("/x\r\n\r\nnote\r\n\r\nCurrent dir.: "));
  ShowNoSpaceToMove();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Not enough space to move window as requested.\r\n\r\nMinimum required: 5,000 pixels.");
}

}  // namespace
}  // namespace vh::vault
