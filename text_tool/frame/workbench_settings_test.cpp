#include "text_tool/frame/workbench_settings.h"

#include <gtest/gtest.h>

namespace vh::workbench {
namespace {

TEST(WorkbenchSettings, StartValuesAndChecks) {
  WorkbenchSettings s;
  s.set(line::DefaultFontName, QString());
  s.set(line::DefaultFontSize, 4);
  s.set(line::OutlineWidth, 1000);
  s.set(line::OutlineWidthTwo, 3000);
  s.set(line::DeleteBackupsAtExit, 0);
  s.set(line::NoExtendedFileInterface, 1);
  s.set(line::AutoReloadMode, 9);
  s.applyStartValues();
  EXPECT_EQ(s.text(line::DefaultFontName), QStringLiteral("Verdana"));
  EXPECT_EQ(s.number(line::DefaultFontSize), 10);
  EXPECT_EQ(s.number(line::OutlineWidth), 2400);
  EXPECT_EQ(s.number(line::OutlineWidthTwo), 3000);
  EXPECT_EQ(s.number(line::DeleteBackupsAtExit), 1);
  EXPECT_EQ(s.number(line::NoExtendedFileInterface), 0);
  EXPECT_EQ(s.number(line::AutoReloadMode), 0);
  EXPECT_EQ(s.number(line::RulerUnit), 1440);
  EXPECT_EQ(s.text(line::AutoCorrectPunctuation), QString::fromUtf8("\"'`\u00B4!?.:,;-_"));
  EXPECT_EQ(s.text(line::AutoCorrectPunctuation).size(), 12);
  // A text window is white until the user chooses a colour.
  EXPECT_EQ(s.number(line::DocumentBackColour), kWhite);
  EXPECT_EQ(s.lines().lineCount(), 601);
}

}  // namespace
}  // namespace vh::workbench
