// The whole-word search of the find windows: each find at the control's
// position of the word (a character beyond the basic plane one position),
// bounded by delimiters, with and without regard to case.

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "common/text_windows/whole_word_find.h"

namespace vh {
namespace {

TEST(WholeWordFind, FindsEachWholeWordAtItsControlPosition) {
  // Positions: "\U0001F600" is one; "\u00dcber" starts at 2.
  const QString text = QStringLiteral("\U0001F600 \u00dcber \u00fcber x\u00fcber a{1} a[1] \u043a\u043e\u0448\u043a\u0430 "
                                      "\u041a\u043e\u0448\u043a\u0430 \U0001F600 Cat");
  struct Case {
    const char *what;
    QString s;
    bool caseSensitive;
    QList<int> finds;
  };
  const Case cases[] = {
      {"an umlaut word without case", QStringLiteral("\u00fcber"), false, {2, 7}},
      {"an umlaut word by case", QStringLiteral("\u00fcber"), true, {7}},
      {"its capital without case", QStringLiteral("\u00dcBER"), false, {2, 7}},
      {"brackets stay brackets without case", QStringLiteral("a[1]"), false, {23}},
      {"Cyrillic without case", QStringLiteral("\u043a\u043e\u0448\u043a\u0430"), false, {28, 34}},
      {"a character beyond the basic plane", QStringLiteral("\U0001F600"), true, {0, 40}},
      {"ASCII without case at the very end", QStringLiteral("cat"), false, {42}},
      {"ASCII by case", QStringLiteral("cat"), true, {}},
  };
  for (const Case &c : cases) {
    WholeWordFind find;
    find.prepare(text, QStringLiteral(".,;:!?\"'()[]{}"), 0);
    QList<int> found;
    for (int at = find.next(c.s, c.caseSensitive); at >= 0 && found.size() < 5; at = find.next(c.s, c.caseSensitive))
      found << at;
    EXPECT_EQ(found, c.finds) << c.what;
  }
}

}  // namespace
}  // namespace vh
