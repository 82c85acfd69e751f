#include "text_tool/frame/workbench_chooser.h"

#include <gtest/gtest.h>

#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/system/vb_format.h"

namespace vh::workbench {
namespace {

TEST(WorkbenchChooser, FilesHandedToOtherPrograms) {
  struct Case {
    const char *path;
    const char *own;
    bool other;
  };
  const Case cases[] = {
      {"/t/a.pdf", "", true},       {"/t/A.PDF", "", true},        {"/t/photo.jpeg", "", true},
      {"/t/photo.JPG", "", true},   {"/t/scan.tiff", "", true},    {"/t/scan.tif", "", true},
      {"/t/old.doc", "", true},     {"/t/sheet.xlsx", "", true},   {"/t/new.docx", "", false},
      {"/t/pic.png", "", false},    {"/t/page.htm", "", false},    {"/t/notes.txt", "", false},
      {"/t/notes.abc", "abc", true}, {"/t/notes.abc", "", false},   {"/t/notes.xabc", "abc", false},
      {"/t/noext", "", false},      {"/t/notes.md", "md", true},   {"/t/book.epub", "epub", true},
      {"/t/x.amd", "md", false},    {"/t/xmd", "md", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(isFileForOtherProgram(QString::fromLatin1(c.path), QString::fromLatin1(c.own)), c.other) << c.path;
}

TEST(WorkbenchChooser, DateFormatsKeepTheWholeYear) {
  const QDateTime when(QDate(2024, 3, 14), QTime(21, 5));
  EXPECT_EQ(formatDateTime(when, chooserDateFormat(true, true)), QStringLiteral("14.03.2024  21:05"));
  EXPECT_EQ(formatDateTime(when, chooserDateFormat(true, false)), QStringLiteral("14.03.2024  09:05 PM"));
  EXPECT_EQ(formatDateTime(when, chooserDateFormat(false, true)), QStringLiteral("03/14/2024  21:05"));
  EXPECT_EQ(formatDateTime(when, chooserDateFormat(false, false)), QStringLiteral("03/14/2024  09:05 PM"));
}

TEST(WorkbenchChooser, CaptionsByModeAndListingTitles) {
  EXPECT_EQ(chooserAcceptCaption(fdmode::Ordinary, fdsave::Load), QStringLiteral("&Load file(s)"));
  EXPECT_EQ(chooserAcceptCaption(fdmode::Ordinary, fdsave::Save), QStringLiteral("&Save file"));
  EXPECT_EQ(chooserAcceptCaption(fdmode::Ordinary, fdsave::Append), QStringLiteral("&Append"));
  EXPECT_EQ(chooserAcceptCaption(fdmode::Ordinary, fdsave::Return), QStringLiteral("&Return"));
  EXPECT_EQ(chooserAcceptCaption(fdmode::SetFolder, fdsave::Load), QStringLiteral("&Set folder"));
  EXPECT_EQ(chooserListingTitle(QStringLiteral("Pick"), 1234567, false), QStringLiteral("Pick  | Total size: 1,234,567"));
  EXPECT_EQ(chooserListingTitle(QStringLiteral("Pick"), 1234567, true), QStringLiteral("Pick  |  Total size: 1,234,567 )"));
  EXPECT_EQ(chooserPatterns().size(), 14);
  EXPECT_EQ(chooserPatterns().first(), QStringLiteral("*.*"));
  EXPECT_EQ(chooserPatterns().last(), QStringLiteral("*.mp4;*.flv;*.mpg;*.mpeg"));
}

}  // namespace
}  // namespace vh::workbench
