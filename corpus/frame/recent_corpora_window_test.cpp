#include "corpus/frame/recent_corpora_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include <QDir>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

const QDateTime kThen(QDate(2026, 3, 4), QTime(9, 5));

TEST(RecentCorporaRules, AFullListKeepsTheNewestSixteenWhenReleased) {
  QStringList full;
  for (int i = 0; i < kRecentMax; ++i) full << QString("/c/%1.vhx | 2026.01.01   10:00").arg(i);
  EXPECT_EQ(releasedRecentEntries(full), full.mid(0, 16));
  QStringList notFull = full.mid(0, 63);
  EXPECT_EQ(releasedRecentEntries(notFull), notFull);
}

TEST(RecentCorporaRules, InfoText) {
  const QString text = recentFileInfoText(QStringLiteral(VH_PROJECT_DIR "/corpus/DUMMY.RTF"),
                                          QDateTime(QDate(2026, 12, 17), QTime(8, 9, 10)), "/home/u");
  EXPECT_TRUE(text.startsWith("File  DUMMY.RTF\r\n\r\nDir.:  ")) << text.toStdString();
  EXPECT_TRUE(text.contains("\r\n\r\nTime  08:09:10\r\nDate  Thursday, Dec 17 2026\r\n\r\nCurrent Dir. :  /home/u\t\r\n"))
      << text.toStdString();
}

class RecentWindowTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    setProgramStarter({});
    CorpusMainWindowTest::TearDown();
  }
  QStringList shownPaths(RecentCorporaWindow &r) {
    QStringList out;
    for (int i = 0; i < r.ListView1->topLevelItemCount(); ++i)
      out << r.ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return out;
  }
};

// F5's window: add, refuse a listed path but not a longer name holding
// it, delete only the one entry, hand a corpus to the dataset maker, empty.
TEST_F(RecentWindowTest, CommandsOfTheWindowFromF5) {
  CorpusMainWindow w;
  startOnSample(w);
  writeFile("two.vhx", "x");
  writeFile("two.vhx.old.vhx", "x");
  w.recent.setEntries({RecentCorpora::entryText(path("two.vhx.old.vhx"), kThen)});
  // The dataset maker where the suite keeps it.
  const QString maker = suiteProgramPath("VH_Grower");
  QDir().mkpath(QFileInfo(maker).path());
  QFile makerFile(maker);
  ASSERT_TRUE(makerFile.open(QIODevice::WriteOnly));
  makerFile.close();
  makerFile.setPermissions(makerFile.permissions() | QFileDevice::ExeOwner);
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });

  recentAnswer = [&](RecentCorporaWindow &r) {
    EXPECT_EQ(r.Label2->text(), "Files:  1");
    dialogAnswer = {path("two.vhx")};
    r.cmdAdd->click();
    EXPECT_EQ(shownPaths(r), (QStringList{path("two.vhx.old.vhx"), path("two.vhx")}));
    EXPECT_EQ(r.Label2->text(), "Files:  2");
    prompts().messages.clear();
    r.cmdAdd->click();
    ASSERT_EQ(prompts().messages.size(), 1) << prompts().messages.value(0).text.toStdString();
    EXPECT_EQ(prompts().messages[0].text, "File already in list.\r\n\r\n\"two.vhx\"");

    r.ListView1->setCurrentItem(r.ListView1->topLevelItem(1));
    r.cmdExternalEdit->click();
    r.ListView1->setCurrentItem(r.ListView1->topLevelItem(1));
    r.cmdDelete->click();
    EXPECT_EQ(shownPaths(r), QStringList{path("two.vhx.old.vhx")});
    EXPECT_EQ(r.Label2->text(), " 1");
    r.cmdCancel->click();
  };
  w.menuAction("Show &recent files")->trigger();
  EXPECT_EQ(recentShown, 1);
  ASSERT_EQ(w.recent.entries().size(), 1) << w.recent.entries().join("\n").toStdString();
  EXPECT_EQ(RecentCorpora::pathOfEntry(w.recent.entries()[0]), path("two.vhx.old.vhx"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].program.contains("VH_Grower"));
  EXPECT_EQ(started[0].arguments, QStringList{path("two.vhx")});

  // Empty asks first; No keeps the list.
  recentAnswer = [&](RecentCorporaWindow &r) {
    prompts().queueAnswer(mb::No);
    r.cmdEmptyList->click();
    EXPECT_EQ(r.ListView1->topLevelItemCount(), 1);
    prompts().queueAnswer(mb::Yes);
    r.cmdEmptyList->click();
    EXPECT_EQ(r.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(r.Label2->text(), "Files:  0");
    r.cmdCancel->click();
  };
  w.runCommand("OpenFromRecentList");
  EXPECT_TRUE(w.recent.entries().isEmpty());
}

TEST_F(RecentWindowTest, EmptyWhenFullKeepsSixteenAndTheChoiceIsKept) {
  CorpusMainWindow w;
  startOnSample(w);
  QStringList full;
  for (int i = 0; i < kRecentMax; ++i) full << RecentCorpora::entryText(QString("/c/%1.vhx").arg(i), kThen);
  w.recent.setEntries(full);
  w.settings.set(439, 1);
  recentAnswer = [](RecentCorporaWindow &r) {
    EXPECT_TRUE(r.chkAutoRelease->isChecked());
    EXPECT_EQ(r.ListView1->topLevelItemCount(), 16);
    r.chkAutoRelease->setChecked(false);
    r.cmdCancel->click();
  };
  w.runCommand("OpenFromRecentList");
  EXPECT_EQ(w.recent.entries().size(), 16);
  EXPECT_EQ(w.settings.number(439), 0);
  // Never placed before: it opened at a usable size, which it keeps.
  EXPECT_GE(w.settings.number(438), 8400);
  EXPECT_GE(w.settings.number(437), 5000);
}

// A listed corpus whose file is gone is still opened from the list, so the
// dataset reader says what is missing; the corpus on show stays.
TEST_F(RecentWindowTest, AGoneCorpusIsOpenedAndTheReaderReportsIt) {
  CorpusMainWindow w;
  startOnSample(w);
  const QString gone = path("gone.vhx");
  w.recent.setEntries({RecentCorpora::entryText(gone, kThen)});
  recentAnswer = [](RecentCorporaWindow &r) {
    r.ListView1->setCurrentItem(r.ListView1->topLevelItem(0));
    QTest::keyClick(r.ListView1, Qt::Key_Return);
  };
  prompts().messages.clear();
  w.menuAction("Show &recent files")->trigger();
  ASSERT_EQ(recentShown, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains("gone.vhx")) << prompts().messages.last().text.toStdString();
  EXPECT_EQ(w.DatasetPath, path("Sample/ZRN.VHX"));
}

// "&Info" tells the facts of a listed corpus that is there, and nothing
// for one whose file is gone.
TEST_F(RecentWindowTest, InfoTellsTheFactsOfAListedCorpusOnlyWhenItIsThere) {
  CorpusMainWindow w;
  startOnSample(w);
  writeFile("here.vhx", "12345");
  w.recent.setEntries({RecentCorpora::entryText(path("here.vhx"), kThen), RecentCorpora::entryText(path("gone.vhx"), kThen)});
  const struct {
    int row;
    int boxes;
  } cases[] = {{0, 1}, {1, 0}};
  for (const auto &c : cases) {
    QStringList texts;
    recentAnswer = [&](RecentCorporaWindow &r) {
      r.ListView1->setCurrentItem(r.ListView1->topLevelItem(c.row));
      prompts().messages.clear();
      r.cmdInfo->click();
      for (const auto &m : prompts().messages) texts << m.text;
      r.cmdCancel->click();
    };
    w.menuAction("Show &recent files")->trigger();
    ASSERT_EQ(texts.size(), c.boxes) << c.row;
    if (c.boxes == 1) {
      EXPECT_TRUE(texts[0].startsWith("File  here.vhx\r\n")) << texts[0].toStdString();
      EXPECT_TRUE(texts[0].contains("Size  5\r\n")) << texts[0].toStdString();
    }
  }
}

// Every heading click turns the order over, also on another column; the
// columns share the list's width; the list has the focus once shown;
// "&Close + Open corpus" leaves "Empty list when full ?" as it was.
TEST_F(RecentWindowTest, SortingColumnsFocusAndTheKeptCheck) {
  CorpusMainWindow w;
  startOnSample(w);
  w.recent.setEntries({RecentCorpora::entryText("/x/b/a.vhx", kThen), RecentCorpora::entryText("/x/a/b.vhx", kThen)});
  w.settings.set(439, 0);
  bool askedAnew = false;
  askLoad = [&](AskLoadDialog &) { askedAnew = true; };
  recentAnswer = [&](RecentCorporaWindow &r) {
    const auto names = [&r] {
      return QStringList{r.ListView1->topLevelItem(0)->text(0), r.ListView1->topLevelItem(1)->text(0)};
    };
    r.ColumnClick(0);  // opened descending: now ascending
    EXPECT_EQ(names(), (QStringList{"a.vhx", "b.vhx"}));
    r.ColumnClick(1);  // another column: descending by folder
    EXPECT_EQ(names(), (QStringList{"a.vhx", "b.vhx"}));
    r.ColumnClick(1);
    EXPECT_EQ(names(), (QStringList{"b.vhx", "a.vhx"}));
    r.ColumnClick(0);
    EXPECT_EQ(names(), (QStringList{"b.vhx", "a.vhx"}));
    r.resize(960, 500);
    r.show();
    QApplication::setActiveWindow(&r);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&r));
    EXPECT_TRUE(r.ListView1->hasFocus());
    const int width = r.ListView1->width();
    EXPECT_EQ(r.ListView1->columnWidth(0), width * 14 / 48);
    EXPECT_EQ(r.ListView1->columnWidth(1), width * 42 / 96);
    r.chkAutoRelease->setChecked(true);
    r.cmdLoadExtern->click();
  };
  w.menuAction("Show &recent files")->trigger();
  EXPECT_TRUE(askedAnew);
  EXPECT_EQ(w.settings.number(439), 0);
}

}  // namespace
}  // namespace vh::corpus
