#include "common/platform/system/settings_layout.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(SettingsLayout, DeclaresAndWritesEachRangeInItsForm) {
  const SettingsLayout layout = {{1, 1, SettingType::Text, false},
                                 {2, 3, SettingType::Int16, true},
                                 {4, 4, SettingType::Int32, false},
                                 {5, 5, SettingType::NumText, true}};
  PositionalSettings lines(5);
  layout.declare(lines);
  EXPECT_EQ(lines.type(1), SettingType::Text);
  EXPECT_EQ(lines.type(3), SettingType::Int16);
  EXPECT_EQ(lines.type(5), SettingType::NumText);
  EXPECT_TRUE(layout.writtenWithSignBlank(2));
  EXPECT_FALSE(layout.writtenWithSignBlank(4));
  EXPECT_FALSE(layout.writtenWithSignBlank(9));
  lines.setValue(1, QStringLiteral("a\r\nb"));
  lines.setValue(2, 7);
  lines.setValue(3, -7);
  lines.setValue(4, 255);
  EXPECT_EQ(layout.serialize(lines), QByteArray("ab\r\n 7\r\n-7\r\n255\r\n 0\r\n"));
}

}  // namespace
}  // namespace vh
