#include "common/file_dialogs/web_list.h"

#include <QFile>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class WebListTest : public test::ProgramFolderTest {};

TEST_F(WebListTest, ASavedListIsWrittenExactlyAndDeletedRowsAreLeftOut) {
  WebList list;
  list.entries = {{"News", "https://news.example", true},
                  {"Mail", "https://mail.example", false},
                  {kWebListDeleted, kWebListDeleted, true},
                  {kWebListSeparator, "", true},
                  {"Odd", "x" + kWebListSeparator, true}};
  list.groups = {"https://a.example https://b.example ", kWebListDeleted, "   ", ""};
  EXPECT_EQ(serializeWebList(list),
            "News\r\nhttps://news.example\r\n1\r\n"
            "Mail\r\nhttps://mail.example\r\n0\r\n" +
                kWebListSeparator.toLatin1() + "\r\n\r\n1\r\n" +
                "Odd\r\nx" + kWebListSeparator.toLatin1() + "\r\n0\r\n"
                "***\r\n"
                "https://a.example https://b.example\r\n"
                "\r\n");
}

TEST_F(WebListTest, ReadingBackASavedListGivesAnEmptyLastGroupLineThatTheNextSaveDrops) {
  WebList list;
  list.entries = {{"News", "https://news.example", true}};
  list.groups = {"https://a.example https://b.example"};
  const QByteArray saved = serializeWebList(list);
  const WebList back = parseWebList(saved);
  ASSERT_EQ(back.entries.size(), 1);
  EXPECT_TRUE(back.entries[0].ticked);
  EXPECT_EQ(back.groups, QStringList({"https://a.example https://b.example", ""}));
  EXPECT_EQ(serializeWebList(back), saved);
}

TEST_F(WebListTest, NamesAndAddressesThatReadAsCommentsOrTheGroupMarkKeepTheListInStep) {
  struct Case {
    QString name, address, readName, readAddress;
  } const cases[] = {
      {";-) Jokes", "https://jokes.example", " ;-) Jokes", "https://jokes.example"},
      {"*** Stars", "https://stars.example", " *** Stars", "https://stars.example"},
      {"Odd", ";https://odd.example", "Odd", " ;https://odd.example"},
      {"Plain ;", "https://plain.example", "Plain ;", "https://plain.example"},
  };
  for (const Case &c : cases) {
    WebList list;
    list.entries = {{c.name, c.address, true}, {"Next", "https://next.example", false}};
    list.groups = {";https://g.example", "https://h.example"};
    const WebList back = parseWebList(serializeWebList(list));
    ASSERT_EQ(back.entries.size(), 2) << c.name.toStdString();
    EXPECT_EQ(back.entries[0].name, c.readName);
    EXPECT_EQ(back.entries[0].address, c.readAddress);
    EXPECT_TRUE(back.entries[0].ticked) << c.name.toStdString();
    EXPECT_EQ(back.entries[1].name, "Next");
    EXPECT_EQ(back.entries[1].address, "https://next.example");
    EXPECT_EQ(back.groups, QStringList({";https://g.example", "https://h.example", ""}));
    // Saved again, the list stays as it is.
    const WebList again = parseWebList(serializeWebList(back));
    ASSERT_EQ(again.entries.size(), 2);
    EXPECT_EQ(again.entries[0].name, back.entries[0].name);
    EXPECT_EQ(again.entries[0].address, back.entries[0].address);
  }
}

TEST_F(WebListTest, BadListsReadAsFarAsTheyGo) {
  struct Case {
    const char *what;
    QByteArray bytes;
    int entries;
    QStringList groups;
  } const cases[] = {
      {"cut short", "A\r\nhttps://a\r\n1\r\nB\r\nhttps://b", 2, {}},
      {"no mark", "A\r\nhttps://a\r\n0\r\nB\r\n", 2, {}},
      {"comments", ";note\r\nA\r\n;inside\r\nhttps://a\r\n1\r\n***\r\n;c\r\n  g1  \r\n", 1, {"g1"}},
      {"empty", "", 0, {}},
      {"mark only", "***", 0, {}},
      {"lone CR", "A\rhttps://a\r1\r***\rg\r", 1, {"g"}},
  };
  for (const Case &c : cases) {
    const WebList list = parseWebList(c.bytes);
    EXPECT_EQ(list.entries.size(), c.entries) << c.what;
    EXPECT_EQ(list.groups, c.groups) << c.what;
  }
  const WebList cut = parseWebList("A\r\nhttps://a\r\n1\r\nB\r\nhttps://b");
  EXPECT_EQ(cut.entries[1].address, "https://b");
  EXPECT_FALSE(cut.entries[1].ticked);
  const WebList sepTick = parseWebList(("S\r\n" + kWebListSeparator + "\r\n1\r\n").toLatin1());
  EXPECT_FALSE(sepTick.entries[0].ticked);
}

TEST_F(WebListTest, AHugeFileIsRefusedAndAMissingOneToldApart) {
  WebList list;
  EXPECT_EQ(readWebListFile(path("none.lst"), list), WebListRead::Missing);
  EXPECT_EQ(readWebListFile(QString(), list), WebListRead::Missing);
  {
    QFile big(path("big.lst"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kWebListMaxBytes + 1));
  }
  EXPECT_EQ(readWebListFile(path("big.lst"), list), WebListRead::TooLarge);
  writeFile("ok.lst", "A\r\nhttps://a\r\n1\r\n***\r\n");
  EXPECT_EQ(readWebListFile(path("ok.lst"), list), WebListRead::Read);
  EXPECT_EQ(list.entries.size(), 1);
  // A zero byte: no list of websites, and nothing of it is taken.
  writeFile("binary.lst", QByteArray("A\r\nhttps://a\r\n\0\x01\r\n", 18));
  EXPECT_EQ(readWebListFile(path("binary.lst"), list), WebListRead::Damaged);
  EXPECT_EQ(list.entries.size(), 1);
}

// A read that fails part way gives no list: taken for one, it would be a
// list cut short, which a save writes over the whole one.
TEST_F(WebListTest, AFileWhoseReadFailsIsUnreadableAndNeverWrittenOver) {
  const QString failing = path("failing.lst");
  // Every read of /proc/self/mem at its start fails with an I/O error.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), failing));
  WebList list;
  list.entries = {{"Kept", "https://kept.example", false}};
  EXPECT_EQ(readWebListFile(failing, list), WebListRead::Unreadable);
  EXPECT_EQ(list.entries.size(), 1) << "the list given stays as it was";
  QString error;
  EXPECT_FALSE(writeWebListFile(failing, list, &error));
  EXPECT_TRUE(error.contains("could not be read")) << error.toStdString();
}

TEST_F(WebListTest, AddressesToOpenFollowTheTicksOrTheSelection) {
  const QList<WebListEntry> entries = {{"A", "https://a", true},
                                       {kWebListSeparator, "", true},
                                       {"B", "https://b", false},
                                       {"C", "https://c", true}};
  int ticked = 0;
  EXPECT_EQ(webListAddresses(entries, 2, false, &ticked), QStringList({"https://a", "https://c"}));
  EXPECT_EQ(ticked, 2);
  EXPECT_EQ(webListAddresses(entries, 2, true), QStringList({"https://b"}));
  EXPECT_EQ(webListAddresses(entries, 1, true), QStringList());  // a separator opens nothing
  const QList<WebListEntry> none = {{"A", "https://a", false}, {"B", "https://b", false}};
  EXPECT_EQ(webListAddresses(none, 1, false), QStringList({"https://b"}));
  EXPECT_EQ(webListAddresses(none, -1, false), QStringList());
  EXPECT_EQ(groupLineAddresses("https://a  https://b "), QStringList({"https://a", "https://b"}));
  EXPECT_TRUE(groupLineAddresses(kWebListSeparator + " https://a").isEmpty());
  EXPECT_TRUE(isRefusedAddress(" --remote-debugging-port=1"));
  EXPECT_FALSE(isRefusedAddress("https://a-b"));
}

}  // namespace
}  // namespace vh
