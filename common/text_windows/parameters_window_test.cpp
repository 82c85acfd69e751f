// The settings window's menu height answer and its table of check boxes.

#include <gtest/gtest.h>

#include <QSet>

#include "common/text_windows/parameters_window.h"

namespace vh {
namespace {

TEST(ParametersWindow, MenuHeightTakesOnlyWholeRowsFrom14To27) {
  const struct {
    const char *answer;
    std::optional<int> rows;
  } cases[] = {
      {"14", 14},   {"27", 27},    {" 20 ", 20},         {"13", std::nullopt}, {"28", std::nullopt},
      {"-14", std::nullopt},       {"abc", std::nullopt}, {"", std::nullopt},  {"2.5e1", std::nullopt},
      {"20 rows", std::nullopt},   {"99999999999999999999", std::nullopt},
  };
  for (const auto &c : cases) EXPECT_EQ(menuHeightRows(QLatin1String(c.answer)), c.rows) << c.answer;
}

TEST(ParametersWindow, EachBoxHasItsOwnNameAndSetting) {
  QSet<QString> names, roles;
  for (int i = 0; i < kParameterBoxCount; ++i) {
    names.insert(QLatin1String(kParameterBoxes[i].name));
    roles.insert(QLatin1String(kParameterBoxes[i].role));
  }
  EXPECT_EQ(kParameterBoxCount, 25);
  EXPECT_EQ(names.size(), kParameterBoxCount);
  EXPECT_EQ(roles.size(), kParameterBoxCount);
}

}  // namespace
}  // namespace vh
