#include "text_tool/frame/workbench_chooser.h"

#include <gtest/gtest.h>

#include "common/file_dialogs/file_dialog_contract.h"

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
      {"/t/noext", "", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(isFileForOtherProgram(QString::fromLatin1(c.path), QString::fromLatin1(c.own)), c.other) << c.path;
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
