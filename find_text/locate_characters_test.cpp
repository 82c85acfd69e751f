// The locate over texts and strings with characters outside the code page:
// each such UTF-16 unit is one "?" byte of the search, yet a find holds the
// very characters searched for.
#include "find_text/search/locate_files.h"

#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh::seeker {
namespace {

QStringList foundIn(const QString &text, const QString &pattern, bool caseSensitive = false) {
  LocateRequest r;
  r.pattern = pattern;
  r.caseSensitive = caseSensitive;
  QStringList out;
  for (const auto &[at, length] : locateInText(text, r)) out << text.mid(at, length) + QLatin1Char('@') + QString::number(at);
  return out;
}

TEST(LocateCharactersTest, FindsHoldTheCharactersSearchedFor) {
  const auto u = [](const char *s) { return QString::fromUtf8(s); };
  struct Case {
    const char *text, *pattern;
    bool caseSensitive;
    QStringList finds;
  };
  const QList<Case> cases = {
      {"мышка кошка", "кошка", false, {u("кошка@6")}},
      {"ЯЖЖ", "ЖЖ", false, {u("ЖЖ@1")}},
      {"Ж 😀 😎 😀", "😀", false, {u("😀@2"), u("😀@8")}},
      {"кошка КОШКА", "кошка", false, {u("кошка@0"), u("КОШКА@6")}},
      {"кошка КОШКА", "кошка", true, {u("кошка@0")}},
      {"aЯc aЖc ", "aЖ*", false, {u("aЖc@4")}},
      {"bЯd bЖd", "b?d", false, {u("bЯd@0"), u("bЖd@4")}},
      {"x?? xЖЖ", "xЖЖ", false, {u("xЖЖ@4")}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(foundIn(u(c.text), u(c.pattern), c.caseSensitive), c.finds) << c.pattern << " in " << c.text;
}

class LocateCharactersFilesTest : public test::ProgramFolderTest {};

// A plain ASCII file holds no character outside the code page: its
// question marks are not one.
TEST_F(LocateCharactersFilesTest, AQuestionMarkInAnAsciiFileIsNoOtherCharacter) {
  writeFile("t/ascii.txt", "what ????? now\r\n");
  writeFile("t/utf8.txt", "мышка кошка\r\n");
  LocateRequest r;
  r.startFolder = path("t");
  r.templates = "*.txt";
  r.pattern = QString::fromUtf8("кошка");
  std::atomic<bool> stop{false};
  const LocateOutcome out = runLocate(r, &stop);
  ASSERT_EQ(out.finds.size(), 1);
  EXPECT_TRUE(out.finds[0].path.endsWith("utf8.txt"));
  EXPECT_EQ(out.finds[0].position, 6);
  EXPECT_EQ(out.finds[0].text, QString::fromUtf8("кошка"));
}

}  // namespace
}  // namespace vh::seeker
