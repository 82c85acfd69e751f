#include "text_tool/frame/workbench_routines.h"

#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::workbench {
namespace {

using test::PromptRecorder;

TEST(WorkbenchRoutines, PathsAndDigits) {
  EXPECT_EQ(FileNameOfPath(QStringLiteral("/a/b.txt")), QStringLiteral("b.txt"));
  EXPECT_EQ(FileNameOfPath(QStringLiteral("b.txt")), QStringLiteral("b.txt"));
  EXPECT_EQ(FileNameOfPathTrimmed(QStringLiteral(" /a/b.txt ")), QStringLiteral("b.txt"));
  EXPECT_EQ(FolderOfPath(QStringLiteral(" /a/b.txt ")), QStringLiteral("/a"));
  EXPECT_EQ(FolderOfPath(QStringLiteral("b.txt")), QStringLiteral("b.txt"));
  EXPECT_EQ(StartsWithDigit(QStringLiteral("7 days")), -1);
  EXPECT_EQ(StartsWithDigit(QStringLiteral("days")), 0);
  EXPECT_EQ(StartsWithDigit(QString()), 0);
  EXPECT_EQ(FolderOrCurrentDir(QStringLiteral("/no/such/folder")), QDir::currentPath());
  EXPECT_EQ(FolderOrCurrentDir(QDir::tempPath()), QDir::tempPath());
  QStringList today;
  AddTodaysFolder(today, QStringLiteral("/a"));
  AddTodaysFolder(today, QStringLiteral("/a"));
  AddTodaysFolder(today, QStringLiteral("/A"));
  EXPECT_EQ(today, (QStringList{"/a", "/A"}));
  EXPECT_TRUE(MyDocumentsFolder().endsWith(QLatin1Char('/')));
}

TEST(WorkbenchRoutines, FormatsByEnding) {
  EXPECT_EQ(TextFormatFromExtension(QStringLiteral("index.xhtml"), 0), 4);
  EXPECT_EQ(TextFormatFromExtension(QStringLiteral("a.docx"), 0), 13);
  EXPECT_EQ(TextFormatFromExtension(QStringLiteral("a.txt"), 0), 1);
  EXPECT_EQ(TextFormatFromExtension(QStringLiteral("a.doc"), 1), -1);
  EXPECT_EQ(TextFormatFromExtension(QStringLiteral("a.rtf"), 1), 5);
  EXPECT_EQ(TextFormatFromExtension(QStringLiteral("module.bas"), 1), 1);
  EXPECT_EQ(TextFormatFromExtension(QStringLiteral("form.cls"), 1), 1);
}

TEST(WorkbenchRoutines, TheMessagesWordForWord) {
  PromptRecorder &p = PromptRecorder::current();
  ShowOptionUnavailable();
  ShowListNeeded();
  ShowQuickViewBlocks();
  ShowUserAborted();
  ShowNotEnoughSpace();
  ShowDriveUnavailable(QStringLiteral("E:"));
  ShowCannotLoadFile(QStringLiteral("/t/a.txt"), QStringLiteral("Why."));
  ShowCannotLoadFile(QStringLiteral("/t/b.txt"));
  ASSERT_EQ(p.messages.size(), 8);
  EXPECT_EQ(p.messages[0].text, QStringLiteral("This minor option in not available in the Varnholt suite."));
  EXPECT_EQ(p.messages[0].icon, mb::Information);
  EXPECT_EQ(p.messages[1].text, QStringLiteral("Option only available when a list of files is visible."));
  EXPECT_EQ(p.messages[1].icon, mb::Exclamation);
  EXPECT_EQ(p.messages[2].text, QStringLiteral("Files cannot be moved, renamed or deleted with QuickView active."));
  EXPECT_EQ(p.messages[3].text, QStringLiteral("User aborted process !"));
  EXPECT_EQ(p.messages[4].text, QStringLiteral("Not enough space to move window as requested.\r\n\r\nMinimum required: 5,000 pixels."));
  EXPECT_EQ(p.messages[5].text,
            QStringLiteral("E: is not available.\r\n\r\nOn a network, check that you have the right to log onto\r\n"
                           "this drive (applies especially to Windows NT users).\r\n"));
  EXPECT_EQ(p.messages[6].text, QStringLiteral("Cannot load the following file:\r\n\r\n/t/a.txt\r\n\r\nWhy.\r\n\r\nCurrent dir.: ") +
                                    QDir::currentPath());
  EXPECT_EQ(p.messages[7].text,
            QStringLiteral("Cannot load the following file:\r\n\r\n/t/b.txt\r\n\r\nCurrent dir.: ") + QDir::currentPath());
}

TEST(WorkbenchRoutines, FileInformationOfAnUntitledText) {
  const QString text = QStringLiteral("one two\r\nthree");
  const FileInfoValues v =
      fileInfoValues(QStringLiteral("/b/Untitled_1.txt"), &text, 2, QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
  EXPECT_EQ(v.fileName, QStringLiteral("Untitled_1.txt"));
  EXPECT_EQ(v.folder, QStringLiteral("/b"));
  EXPECT_EQ(v.dateText, QStringLiteral("(not yet saved!)"));
  EXPECT_EQ(v.sizeText, QStringLiteral("0"));
  EXPECT_EQ(v.nowTime, QStringLiteral("14:05:09"));
  EXPECT_EQ(v.nowDate, QStringLiteral("Thursday, Mar 7 2024"));
  EXPECT_EQ(v.wordsText, QStringLiteral("3"));
  EXPECT_EQ(v.linesText, QStringLiteral("2"));
}

TEST(WorkbenchRoutines, AutoCorrectTablesKeepTheirIndices) {
  const AutoCorrectTables t = BuildAutoCorrectArrays({{"teh", "the"},
                                                      {"---", "---"},
                                                      {"adn", "and"},
                                                      {"", "x"},
                                                      {"recieve", ""}});
  EXPECT_EQ(t.wrong, (QStringList{"teh", "", "adn"}));
  EXPECT_EQ(t.corrections, (QStringList{"the", "", "and"}));
  EXPECT_TRUE(BuildAutoCorrectArrays({}).wrong.isEmpty());
}

}  // namespace
}  // namespace vh::workbench
