#include "corpus/search/markup_codes.h"

#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"

namespace vh::corpus {
namespace {

using MarkupCodeFile = vh::test::ProgramFolderTest;

TEST_F(MarkupCodeFile, CommentAndBlankLinesDoNotShiftRecords) {
  const QList<CommentCodePair> expected = {{"<", ">", "yes"}, {"[", "]", "no"}};
  QList<CommentCodePair> plain, commented;
  ASSERT_TRUE(loadCommentCodeList(writeFile("a.lst", "<\r\n>\r\nyes\r\n[\r\n]\r\nno\r\n"), ";", plain));
  ASSERT_TRUE(loadCommentCodeList(writeFile("b.lst", ";codes\r\n<\r\n\r\n>\r\n;X\r\nyes\r\n\r\n[\r\n]\r\nno\r\n"),
                                  ";", commented));
  for (const auto *list : {&plain, &commented}) {
    ASSERT_EQ(list->size(), 2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ((*list)[i].startCode, expected[i].startCode);
      EXPECT_EQ((*list)[i].endCode, expected[i].endCode);
      EXPECT_EQ((*list)[i].option, expected[i].option);
    }
  }
}

TEST_F(MarkupCodeFile, ReadingStopsAfter17RecordsAndDropsAnUnfinishedOne) {
  QByteArray text;
  for (int k = 0; k < 20; ++k)
    text += "<" + QByteArray::number(k) + "\r\n>\r\nyes\r\n";
  QList<CommentCodePair> pairs;
  ASSERT_TRUE(loadCommentCodeList(writeFile("many.lst", text), ";", pairs));
  EXPECT_EQ(pairs.size(), 17);
  ASSERT_TRUE(loadCommentCodeList(writeFile("cut.lst", "<\r\n>\r\nyes\r\n{\r\n}\r\n"), ";", pairs));
  EXPECT_EQ(pairs.size(), 1);
  EXPECT_FALSE(loadCommentCodeList(path("missing.lst"), ";", pairs));
  EXPECT_EQ(pairs.size(), 1);
}

TEST_F(MarkupCodeFile, SaveLeavesOutRowsWithoutOpeningCode) {
  MarkupCodeTable table;
  table.load({{"<", ">", "yes"}});
  table.setClosingCode(1, "}");
  ASSERT_TRUE(saveCommentCodeList(path("out.lst"), table.rows()));
  EXPECT_EQ(readFile("out.lst"), QByteArray("<\r\n>\r\nyes\r\n"));
}

// The list the settings name is not read from a CD-ROM drive: the warning
// says so and the codes stay as they were; from a fixed drive it is read.
TEST_F(MarkupCodeFile, AListOnACdRomIsNotReadBeforeASearch) {
  QList<Drive> drives = fakeDrives("CD");
  drives[1].type = DriveType::CdRom;
  setDriveTableOverride(drives);
  const QByteArray list = "<\r\n>\r\nyes\r\n";
  const QString onCd = writeFile("d/VH_CCODE.LST", list);
  const QString onDisk = writeFile("c/VH_CCODE.LST", list);
  QList<CommentCodePair> pairs = {{"{", "}", "no"}};
  prompts().clear();
  loadCommentCodeListOfSettings(onCd, ";", pairs);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file appears to be on a CD-ROM"))
      << prompts().messages[0].text.toStdString();
  ASSERT_EQ(pairs.size(), 1);
  EXPECT_EQ(pairs[0].startCode, "{");
  loadCommentCodeListOfSettings(path("c/missing.lst"), ";", pairs);
  EXPECT_EQ(pairs[0].startCode, "{");
  loadCommentCodeListOfSettings(onDisk, ";", pairs);
  clearDriveTableOverride();
  ASSERT_EQ(pairs.size(), 1);
  EXPECT_EQ(pairs[0].startCode, "<");
  EXPECT_EQ(prompts().messages.size(), 1);
}

TEST(MarkupCodeTable, EditsAndFlags) {
  MarkupCodeTable table;
  table.load({{"<", ">", "yes"}, {"[", "]", "no"}});
  EXPECT_EQ(table.rows().size(), 16);
  EXPECT_FALSE(table.altered());
  table.toggleOption(0);
  table.toggleOption(0);
  EXPECT_EQ(table.rows()[0].option, "yes");
  EXPECT_TRUE(table.altered());
  EXPECT_FALSE(table.savedToDisk());
  table.deleteRow(0);
  EXPECT_EQ(table.rows()[0].startCode, "[");
  EXPECT_EQ(table.rows().size(), 16);
  table.markSaved();
  EXPECT_FALSE(table.altered());
  EXPECT_TRUE(table.savedToDisk());
}

TEST(MarkupCodes, HasCommentCode) {
  CommentSettings s;
  s.pairs = {{"<note>", "</note>", "yes"}};
  EXPECT_TRUE(hasCommentCode("plain", s));  // markup checking off
  s.checkCommentCodes = true;
  EXPECT_TRUE(hasCommentCode("a <NOTE> b", s));
  EXPECT_FALSE(hasCommentCode("plain", s));
  s.checkCommentLines = true;
  EXPECT_TRUE(hasCommentCode("plain", s));
}

TEST(MarkupCodes, ConfirmMarkupChecks) {
  auto &prompts = vh::test::PromptRecorder::current();
  EXPECT_EQ(confirmMarkupChecks(false, false, 1), 1);
  EXPECT_TRUE(prompts.messages.isEmpty());
  prompts.queueAnswer(mb::No);
  EXPECT_EQ(confirmMarkupChecks(true, false, 1), 0);
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text,
            "You have chosen to check for the following during searches.\t\r\n\r\n\tMarkup codes: \tYes\r\n\t"
            "Comment lines:\tNo\r\n\r\nPlease ensure that the texts you search through have these\r\n"
            "encoded correctly otherwise the results are unpredictable.\r\n\r\n"
            "Always show this warning before searches ?");
  EXPECT_EQ(prompts.messages[0].buttons, mb::YesNo);
  prompts.queueAnswer(mb::Yes);
  EXPECT_EQ(confirmMarkupChecks(true, true, 0), 1);
}

}  // namespace
}  // namespace vh::corpus
