#include "common/file_dialogs/topical_list.h"

#include <gtest/gtest.h>

#include <QDir>

#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

struct ParseCase {
  const char *what;
  QByteArray bytes;
  QStringList names;
  QStringList folders;
};

TEST(TopicalListParse, PairsCommentsAndEnds) {
  const ParseCase cases[] = {
      {"heading and file", "Drafts\r\n\r\nintro.rtf\r\n/t/Book/\r\n", {"Drafts", "intro.rtf"}, {"", "/t/Book/"}},
      {"comment inside a pair", "intro.rtf\r\n; a remark\r\n/t/Book\r\n", {"intro.rtf"}, {"/t/Book/"}},
      {"only comments", ";a\r\n;b\r\n", {}, {}},
      {"odd line count: name without folder", "a.rtf\r\n/t/\r\nlast.rtf", {"a.rtf", "last.rtf"}, {"/t/", ""}},
      {"trailing blank names dropped", "a.rtf\r\n/t/\r\n  \r\n\r\n\r\n\r\n", {"a.rtf"}, {"/t/"}},
      {"blank in the middle kept", "\r\n\r\nb.rtf\r\n/t/\r\n", {"", "b.rtf"}, {"", "/t/"}},
      {"lone LF lines", "a.rtf\n/t\n", {"a.rtf"}, {"/t/"}},
  };
  for (const ParseCase &c : cases) {
    const QList<TopicalEntry> e = parseTopicalList(c.bytes);
    QStringList names, folders;
    for (const TopicalEntry &x : e) {
      names.append(x.name);
      folders.append(x.folder);
    }
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(folders, c.folders) << c.what;
  }
}

TEST(TopicalListNote, NamedAfterTheListFileNotThePath) {
  EXPECT_EQ(topicalNotePath("/d/Lists/Work.lst"), "/d/Lists/Work_(notes).rtf");
  // A "." in a folder name is not the list's ending.
  EXPECT_EQ(topicalNotePath("/d/My.Lists/Work"), "/d/My.Lists/Work_(notes).rtf");
  EXPECT_EQ(topicalNotePath("/d/a.b.lst"), "/d/a.b_(notes).rtf");
  EXPECT_EQ(topicalNotePath(""), "");
}

TEST(TopicalListAdd, NewEntryStandsBelowTheRememberedOne) {
  QList<TopicalEntry> e;
  for (int i = 0; i < 10; ++i) e.append({QString("f%1.rtf").arg(i), "/t/"});
  const TopicalAddResult r = addTopicalPaths(e, {"/u/new.rtf"}, 2);
  EXPECT_EQ(r.added, 1);
  EXPECT_EQ(r.selected, 3);
  ASSERT_EQ(e.size(), 11);
  EXPECT_EQ(e[3].name, "new.rtf");
  EXPECT_EQ(e[3].folder, "/u/");
  EXPECT_EQ(e[4].name, "f3.rtf");
  EXPECT_EQ(e[10].name, "f9.rtf");
}

TEST(TopicalListAdd, ListedPathIsRefusedAndOrderKept) {
  QList<TopicalEntry> e = {{"a.rtf", "/t/"}, {"b.rtf", "/t/"}};
  const TopicalAddResult r = addTopicalPaths(e, {"/t/b.rtf"}, 0);
  EXPECT_EQ(r.added, 0);
  EXPECT_EQ(r.alreadyListed, QStringList{"/t/b.rtf"});
  EXPECT_EQ(r.selected, 1);
  EXPECT_EQ(e.size(), 2);
  // Exact comparison, with case.
  EXPECT_FALSE(topicalListHolds(e, "/t/B.rtf"));
}

TEST(TopicalListAdd, AFileWhoseNameReadsAsACommentIsNotListed) {
  QList<TopicalEntry> e = {{"a.rtf", "/t/"}};
  const TopicalAddResult r = addTopicalPaths(e, {"/t/;notes.rtf", "/t/b.rtf"}, 0);
  EXPECT_EQ(r.unlistable, QStringList{"/t/;notes.rtf"});
  EXPECT_EQ(r.added, 1);
  ASSERT_EQ(e.size(), 2);
  EXPECT_EQ(e[1].name, "b.rtf");
}

TEST(TopicalListEntry, WhatTheListFileCannotHold) {
  const struct {
    const char *what;
    TopicalEntry entry;
    bool refused;
  } cases[] = {
      {"name begins with ;", {";draft.rtf", "/t/"}, true},
      {"heading begins with ;", {";Part two", ""}, true},
      {"folder begins with ;", {"a.rtf", ";t/"}, true},
      {"line break in a name", {"a\nb.rtf", "/t/"}, true},
      {"; inside a name", {"a;b.rtf", "/t/;x/"}, false},
      {"blank entry", {"", ""}, false},
      {"separator", {topicalSeparatorText(), topicalSeparatorText()}, false},
  };
  for (const auto &c : cases) EXPECT_EQ(!topicalEntryProblem(c.entry).isEmpty(), c.refused) << c.what;
}

TEST(TopicalListAdd, IntoAnEmptyList) {
  QList<TopicalEntry> e;
  const TopicalAddResult r = addTopicalPaths(e, {"/t/a.rtf", "/t/b.rtf"}, 5);
  EXPECT_EQ(r.added, 2);
  ASSERT_EQ(e.size(), 2);
  EXPECT_EQ(e[0].name, "b.rtf");
  EXPECT_EQ(r.selected, 0);
}

TEST(TopicalListClip, SeparatorsGiveNothing) {
  const QList<TopicalEntry> e = {{"a.rtf", "/t/"}, {topicalSeparatorText(), topicalSeparatorText()}};
  EXPECT_EQ(topicalClipText(e, true), "/t/a.rtf\r\n");
  EXPECT_EQ(topicalClipText(e, false), "a.rtf\r\n/t/\r\n");
  EXPECT_EQ(topicalSeparatorText().size(), 72);
}

class TopicalListFileTest : public test::ProgramFolderTest {};

TEST_F(TopicalListFileTest, WrittenAndReadBackWithSlashesAdded) {
  const QString list = path("work.lst");
  const QList<TopicalEntry> e = {{"Chapter", ""}, {"x.rtf", "/t/Book/"}, {"", ""}, {"y.rtf", "/t/"}};
  ASSERT_TRUE(writeTopicalListFile(list, e));
  EXPECT_EQ(readFile("work.lst"), QByteArray("Chapter\r\n\r\nx.rtf\r\n/t/Book/\r\n\r\n\r\ny.rtf\r\n/t/\r\n"));
  QList<TopicalEntry> back;
  ASSERT_TRUE(readTopicalListFile(list, back));
  ASSERT_EQ(back.size(), 4);
  EXPECT_EQ(back[1].path(), "/t/Book/x.rtf");
  EXPECT_FALSE(readTopicalListFile(path("none.lst"), back));
  EXPECT_TRUE(back.isEmpty());
}

TEST_F(TopicalListFileTest, FailedWriteKeepsTheOldList) {
  const QString list = writeFile("keep.lst", "old\r\n/t/\r\n");
  // A line break inside a name would shift every later pair: refused whole.
  EXPECT_FALSE(writeTopicalListFile(list, {{"bad\nname", "/t/"}}));
  EXPECT_EQ(readFile("keep.lst"), QByteArray("old\r\n/t/\r\n"));
}

TEST_F(TopicalListFileTest, AnEntryReadBackAsACommentIsNeverWritten) {
  const QString list = writeFile("keep.lst", "old\r\n/t/\r\n");
  // Written, ";x.rtf" would vanish on reading and "/t/" would become a
  // name: refused whole, the old list kept.
  QString error;
  EXPECT_FALSE(writeTopicalListFile(list, {{"a.rtf", "/t/"}, {";x.rtf", "/t/"}, {"b.rtf", "/u/"}}, &error));
  EXPECT_TRUE(error.contains(";x.rtf"));
  EXPECT_EQ(readFile("keep.lst"), QByteArray("old\r\n/t/\r\n"));
}

TEST_F(TopicalListFileTest, CommentLinesComeBackWhenTheListIsWrittenAgain) {
  const struct {
    const char *what;
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {"before an entry", "; work of May\r\na.rtf\r\n/t/\r\n", "; work of May\r\na.rtf\r\n/t/\r\n"},
      {"inside a pair goes before its name", "a.rtf\r\n; a remark\r\n/t/\r\n", "; a remark\r\na.rtf\r\n/t/\r\n"},
      {"only comments", ";a\r\n;b\r\n", ";a\r\n;b\r\n"},
      {"after the last entry", "a.rtf\r\n/t/\r\n;end\r\n", "a.rtf\r\n/t/\r\n;end\r\n"},
      {"among blank trailing entries", "a.rtf\r\n/t/\r\n\r\n;x\r\n\r\n", "a.rtf\r\n/t/\r\n;x\r\n"},
      {"before a last name without folder", "a.rtf\r\n/t/\r\n;y\r\nb.rtf", "a.rtf\r\n/t/\r\n;y\r\nb.rtf\r\n\r\n"},
  };
  for (const auto &c : cases) {
    QStringList trailing;
    const QList<TopicalEntry> entries = parseTopicalList(c.in, &trailing);
    const QString list = path("round.lst");
    ASSERT_TRUE(writeTopicalListFile(list, entries, nullptr, trailing)) << c.what;
    EXPECT_EQ(readFile("round.lst"), c.out) << c.what;
  }
}

TEST_F(TopicalListFileTest, AListMadeOnWindowsNamesItsFilesOnTheMountedDriveAndIsWrittenBackAsItWas) {
  QDir().mkpath(path("d/texts"));
  writeFile("d/texts/a.rtf", "{\\rtf1 a}");
  Drive d;
  d.letter = QLatin1Char('D');
  d.root = path("d");
  d.type = DriveType::Fixed;
  setDriveTableOverride({d});
  struct Restore {
    ~Restore() { clearDriveTableOverride(); }
  } restore;
  const QByteArray bytes = "; made at work\r\na.rtf\r\nD:\\texts\\\r\nb.rtf\r\nd:\\texts\\\r\n"
                           "q.rtf\r\nQ:\\gone\\\r\nHeading\r\n\r\nc.rtf\r\n/t/\r\n";
  QStringList trailing;
  QList<TopicalEntry> entries = parseTopicalList(bytes, &trailing);
  ASSERT_EQ(entries.size(), 5);
  // The drive letter is the mounted drive: the file is there.
  EXPECT_EQ(entries[0].path(), path("d") + QStringLiteral("/texts/a.rtf"));
  EXPECT_EQ(topicalKind(entries[0]), TopicalKind::File);
  EXPECT_EQ(entries[1].folder, path("d") + QStringLiteral("/texts/"));
  // A letter no drive has names nothing here.
  EXPECT_EQ(topicalKind(entries[2]), TopicalKind::MissingFile);
  // Unchanged, every line goes back as it was read.
  const QString list = path("win.lst");
  ASSERT_TRUE(writeTopicalListFile(list, entries, nullptr, trailing));
  EXPECT_EQ(readFile("win.lst"), bytes);
  // A folder the user changed is written as it is now.
  entries[1].folder = QStringLiteral("/u/");
  ASSERT_TRUE(writeTopicalListFile(list, entries, nullptr, trailing));
  EXPECT_EQ(readFile("win.lst"), QByteArray("; made at work\r\na.rtf\r\nD:\\texts\\\r\nb.rtf\r\n/u/\r\n"
                                            "q.rtf\r\nQ:\\gone\\\r\nHeading\r\n\r\nc.rtf\r\n/t/\r\n"));
}

TEST_F(TopicalListFileTest, TheDefaultListLiesBesideTheSettings) {
  EXPECT_EQ(topicalDefaultListPath(), path("TopicalList.lst"));
}

TEST_F(TopicalListFileTest, PictureNumbersByEnding) {
  const struct {
    const char *name;
    int number;
  } cases[] = {{"a.RTF", 5},        {"b.docx", 6},    {"c.Xhtml", 9},   {"d.txt", 10}, {"e.lst", 4},
               {"f.jpeg", 15},      {"g.vhx", 17},    {"h.accdb", 25},  {"i.url", 27}, {"j.zip", 1},
               {"noending", 1},     {"k.tar.gz", 1},  {"l.Mp3", 14},    {"m.tdy", 18}};
  for (const auto &c : cases) EXPECT_EQ(topicalIconNumber(writeFile(c.name, "x")), c.number) << c.name;
  EXPECT_EQ(topicalIconNumber(path("gone.rtf")), 12);
  // A "." in a folder is no ending.
  EXPECT_EQ(topicalIconNumber(writeFile("my.dir/file", "x")), 1);
}

TEST_F(TopicalListFileTest, KindsByWhatIsOnDisk) {
  writeFile("docs/a.rtf", "x");
  QDir(folder()).mkpath("docs/Sources");
  const QString docs = path("docs") + "/";
  EXPECT_EQ(topicalKind({"Head", ""}), TopicalKind::Heading);
  EXPECT_EQ(topicalKind({"a.rtf", docs}), TopicalKind::File);
  EXPECT_EQ(topicalKind({"gone.rtf", docs}), TopicalKind::MissingFile);
  EXPECT_EQ(topicalKind({"Sources", docs}), TopicalKind::Folder);
  EXPECT_EQ(topicalKind({"x.rtf", path("nowhere") + "/"}), TopicalKind::MissingFile);
  EXPECT_EQ(topicalKind({" ", ""}), TopicalKind::Blank);
}

}  // namespace
}  // namespace vh
