#include "common/platform/system/commented_text.h"

#include <gtest/gtest.h>

#include "common/platform/system/ansi.h"

namespace vh {
namespace {

CommentSettings commentSettings(bool codes, bool lines, QList<CommentCodePair> pairs = {}) {
  CommentSettings s;
  s.checkCommentCodes = codes;
  s.checkCommentLines = lines;
  s.pairs = std::move(pairs);
  return s;
}

// The text a buffer stands for is cut at the same places, also where it
// holds characters the code page lacks (each a '?' byte of its own).
TEST(CommentedText, TheTextIsCutInStepWithItsBytes) {
  struct Case {
    const char *name;
    QString text;
    CommentSettings settings;
    QString expected;
  };
  const QString omega = QString(QChar(0x03A9));                                 // no Windows-1252 byte
  const QString smile = QString::fromUtf16(u"\U0001F600");                      // a surrogate pair
  const Case cases[] = {
      {"dropped passage", "a" + omega + "<note " + smile + ">b" + smile,
       commentSettings(true, false, {{"<", ">", "yes"}}), "a" + omega + "b" + smile},
      {"kept passage loses its codes", "x[" + omega + "]y", commentSettings(true, false, {{"[", "]", "no"}}),
       "x" + omega + "y"},
      {"comment line", omega + "\r\n;" + smile + "\r\nz", commentSettings(false, true), omega + "\r\nz"},
      {"leading breaks", "\r\n\r\n\r\n" + omega, commentSettings(false, true), "\r\n" + omega},
      {"both off", "<a>\r\n;b\r\n", commentSettings(false, false, {{"<", ">", "yes"}}), "<a>\r\n;b\r\n"},
  };
  for (const Case &c : cases) {
    QString text = c.text;
    const QByteArray bytes = withoutCommentedText(ansiBytes(text), c.settings, &text);
    EXPECT_EQ(text, c.expected) << c.name;
    EXPECT_EQ(bytes, ansiBytes(c.expected)) << c.name;
  }
}

TEST(CommentedText, ACompanionOfAnotherLengthIsLeftAlone) {
  QString other = QStringLiteral("not the same text");
  const QByteArray bytes = withoutCommentedText("a<b>c", commentSettings(true, false, {{"<", ">", "yes"}}), &other);
  EXPECT_EQ(bytes, "ac");
  EXPECT_EQ(other, "not the same text");
}

}  // namespace
}  // namespace vh
