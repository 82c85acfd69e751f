#include "find_files/fragment_history.h"

#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh::hunter {
namespace {

class FragmentHistoryTest : public vh::test::ProgramFolderTest {
 protected:
  QString linesFile(int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) bytes += "f" + QByteArray::number(i) + "\r\n";
    return writeFile("VH_Hunter-List.lst", bytes);
  }
};

TEST_F(FragmentHistoryTest, AGrownListIsCutBackToItsFirstTwelve) {
  EXPECT_EQ(readFragmentHistory(linesFile(60)).size(), 12);
  EXPECT_EQ(readFragmentHistory(linesFile(60)).last(), "f12");
  EXPECT_EQ(readFragmentHistory(linesFile(49)).size(), 12);
  EXPECT_EQ(readFragmentHistory(linesFile(48)).size(), 48);
  EXPECT_TRUE(readFragmentHistory(path("missing.lst")).isEmpty());
}

TEST_F(FragmentHistoryTest, EmptyLinesLoneLineEndsAndZeroBytes) {
  static const char bytes[] = "a\n\n\r\nb\rc\0d\r\n   \r\n";
  const QString file = writeFile("h.lst", QByteArray(bytes, sizeof bytes - 1));
  EXPECT_EQ(readFragmentHistory(file), QStringList({"a", "b", "cd", "   "}));
  EXPECT_TRUE(readFragmentHistory(writeFile("empty.lst", "")).isEmpty());
  // Other control characters are part of a fragment, as a name may hold them.
  EXPECT_EQ(readFragmentHistory(writeFile("ctl.lst", "a\tb\x01\r\n")), QStringList({"a\tb\x01"}));
}

TEST_F(FragmentHistoryTest, OnlyTheStartOfAHugeFileIsRead) {
  QByteArray bytes("first\r\n");
  bytes += QByteArray(3 * kHistoryReadBytes, 'x');
  EXPECT_EQ(readFragmentHistory(writeFile("huge.lst", bytes)).value(0), "first");
}

TEST_F(FragmentHistoryTest, WrittenWholeOneEntryALine) {
  const QString file = path("VH_Hunter-List.lst");
  ASSERT_TRUE(writeFragmentHistory(file, {"notes", "two\r\nlines", QString::fromUtf8("\xe4\xb8\xad")}));
  EXPECT_EQ(readFile("VH_Hunter-List.lst"), QByteArray("notes\r\ntwolines\r\n\xe4\xb8\xad\r\n"));
  EXPECT_EQ(readFragmentHistory(file), QStringList({"notes", "twolines", QString::fromUtf8("\xe4\xb8\xad")}));
}

TEST(FragmentCompletion, FirstEntryThatBeginsWithTheTypedText) {
  const QStringList entries = {"Notes", "notebook", "letters"};
  EXPECT_EQ(completionFor(entries, "no"), "Notes");
  EXPECT_EQ(completionFor(entries, "NOTEB"), "notebook");
  EXPECT_EQ(completionFor(entries, "x"), std::nullopt);
  EXPECT_EQ(completionFor(entries, ""), std::nullopt);
  EXPECT_EQ(SpacesToUnderscores("one two three"), "one_two_three");
}

}  // namespace
}  // namespace vh::hunter
