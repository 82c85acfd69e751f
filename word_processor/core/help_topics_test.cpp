// A help topic is found whole: a code is not taken for a longer one.

#include <gtest/gtest.h>

#include "word_processor/core/help_topics.h"

namespace vh::scribe {
namespace {

TEST(HelpTopics, ACodeIsFoundWholeAndNeverInsideALongerOne) {
  const QString text = QStringLiteral("\u00a71.10 Save all\n\u00a711.1 Other\n\u00a71.1.2 Deeper\n\u00a71.1 New\n\u00a710 Keystrokes\nSee 1.1.");
  struct Case {
    QString topic;
    int expected;
  };
  const QList<Case> cases = {
      {QStringLiteral("1.1"), int(text.indexOf(QStringLiteral("1.1 New")))},
      {QStringLiteral("1.10"), 1},
      {QStringLiteral("10 keystrokes"), int(text.indexOf(QStringLiteral("10 Keystrokes")))},
      {QStringLiteral("1.1.2"), int(text.indexOf(QStringLiteral("1.1.2")))},
      {QStringLiteral("9.9"), -1},
      {QString(), -1},
      {QStringLiteral("  "), -1},
  };
  for (const Case &c : cases) EXPECT_EQ(findHelpTopic(text, c.topic), c.expected) << c.topic.toStdString();
  // A code at the very end of the text, followed by a full stop.
  EXPECT_EQ(findHelpTopic(QStringLiteral("See 1.1."), QStringLiteral("1.1")), 4);
}

}  // namespace
}  // namespace vh::scribe
