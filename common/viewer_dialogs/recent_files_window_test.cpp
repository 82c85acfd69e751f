#include "common/viewer_dialogs/recent_files_window.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class RecentHost : public Host {
 public:
  int textWindowShown = 0;
  int openWithAnswer = 0;
  void showTextWindow() override { ++textWindowShown; }
  void showOpenWithDialog() override {
    DialogResult = openWithAnswer;
    setValue("OpenWithCommand", "/opt/my editor/ed");
    if (!wanderTo.isEmpty()) QDir::setCurrent(wanderTo);  // the chooser browsed elsewhere
  }
  QString wanderTo;
};

class RecentWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    a_ = writeFile("a.tdb", "x");
    b_ = writeFile("sub/b.tdb", "x");
    QStringList t(kRecentTableSlots);
    t[1] = a_ + " | 0*2024.01.01   10:00";
    t[2] = b_ + " | 42*2024.02.01   10:00";
    t[3] = path("gone.tdb") + " | 0*2023.01.01   10:00";
    host_.setValue("RecentFileTable", t);
    setProgramStarter([this](const ProgramStart &s) {
      started_.append(s);
      return true;
    });
  }
  void TearDown() override {
    setProgramStarter({});
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  void select(frmFileList &w, std::initializer_list<int> rows, int current) {
    w.ListView1->clearSelection();
    for (int r : rows) w.ListView1->topLevelItem(r)->setSelected(true);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(current), 0, QItemSelectionModel::Select);
  }
  RecentHost host_;
  QString a_, b_;
  QList<ProgramStart> started_;
};

TEST_F(RecentWindowTest, OpensNewestFirstWithCount) {
  frmFileList w;
  EXPECT_EQ(w.windowTitle(), "Recent files list");
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "b.tdb");
  EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "a.tdb");
  EXPECT_EQ(w.ListView1->topLevelItem(2)->text(0), "gone.tdb");  // missing: no date
  EXPECT_TRUE(w.ListView1->topLevelItem(0)->isSelected());
  EXPECT_EQ(w.Label2->text(), "Files:  3");
  w.ColumnClick(0);
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "a.tdb");
}

TEST_F(RecentWindowTest, NeverKeptWidthMakesRoomForTheShownPane) {
  host_.keepValue("RecentFiles.ShowPane", 0);
  const int listAlone = frmFileList().width();
  host_.keepValue("RecentFiles.ShowPane", 1);
  EXPECT_GT(frmFileList().width(), listAlone);
}

TEST_F(RecentWindowTest, LoadHandsOverSelectedRowsInListOrder) {
  // The caller's lists are added to, not replaced.
  host_.DialogResult = 0;
  host_.setValue("FilesToLoad", QStringList{"earlier"});
  host_.setValue("LoadPositions", QVariantList{7});
  frmFileList w;
  w.show();
  select(w, {0, 1, 2}, 1);
  QTest::keyClick(w.ListView1, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(host_.value("FilesToLoad").toStringList(), (QStringList{"earlier", b_, a_, path("gone.tdb")}));
  const QVariantList positions = host_.value("LoadPositions").toList();
  ASSERT_EQ(positions.size(), 4);
  EXPECT_EQ(positions[0].toLongLong(), 7);
  EXPECT_EQ(positions[1].toLongLong(), 42);
  EXPECT_EQ(host_.value("LoadPosition").toLongLong(), 0);
  EXPECT_EQ(host_.value("RecentChosenName").toString(), "a.tdb");
  EXPECT_EQ(host_.value("RecentChosenFolder").toString(), folder());
}

TEST_F(RecentWindowTest, CommandResults) {
  struct Case {
    const char *name;
    int row;
    std::function<void(frmFileList &)> act;
    bool closed;
    int result;
  };
  const QList<Case> cases = {
      {"new text", 0, [](frmFileList &w) { w.mnuNewText->trigger(); }, true, 11},
      {"goto folder", 0, [](frmFileList &w) { w.mnuFileFolder->trigger(); }, true, 99},
      {"Esc", 0, [](frmFileList &w) { QTest::keyClick(w.ListView1, Qt::Key_Escape); }, true, 0},
      {"exit", 0, [](frmFileList &w) { w.mnuExit->trigger(); }, true, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    host_.DialogResult = 0;
    frmFileList w;
    w.show();
    select(w, {c.row}, c.row);
    c.act(w);
    EXPECT_EQ(!w.isVisible(), c.closed);
    EXPECT_EQ(host_.DialogResult, c.result);
  }
  EXPECT_EQ(host_.value("RecentChosenFolder").toString(), path("sub"));
}

TEST_F(RecentWindowTest, TheCallersPresetValuesStayUntilALoad) {
  // The caller clears what it wants cleared; closing touches nothing.
  host_.DialogResult = 5;
  host_.setValue("FilesToLoad", QStringList{"kept"});
  host_.setValue("LoadPositions", QVariantList{3});
  frmFileList w;
  w.show();
  QTest::keyClick(w.ListView1, Qt::Key_Escape);
  EXPECT_EQ(host_.DialogResult, 5);
  EXPECT_EQ(host_.value("FilesToLoad").toStringList(), QStringList{"kept"});
  EXPECT_EQ(host_.value("LoadPositions").toList(), QVariantList{3});
}

TEST_F(RecentWindowTest, LoadIsTheDefaultButton) {
  host_.DialogResult = 0;
  frmFileList w;
  w.show();
  select(w, {1}, 1);
  QTest::keyClick(&w, Qt::Key_Return);  // not in the list: anywhere in the window
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(host_.value("FilesToLoad").toStringList(), QStringList{a_});
}

TEST_F(RecentWindowTest, EveryActivationPutsTheFocusOnTheList) {
  frmFileList w;
  w.show();
  w.Label2->setFocusPolicy(Qt::StrongFocus);
  w.Label2->setFocus();
  ASSERT_NE(w.focusWidget(), w.ListView1);
  QEvent activated(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&w, &activated);
  EXPECT_EQ(w.focusWidget(), w.ListView1);
  QTest::keyClick(w.ListView1, Qt::Key_Escape);  // and the list's keys work
  EXPECT_FALSE(w.isVisible());
}

TEST_F(RecentWindowTest, DeleteKeepsTheSameNameInOtherFolders) {
  const QString other = writeFile("other/a.tdb", "x");
  const QString longer = writeFile("data.tdb", "x");
  QStringList t(kRecentTableSlots);
  t[1] = a_ + " | 0*2024.01.04   10:00";
  t[2] = other + " | 0*2024.01.03   10:00";
  t[3] = longer + " | 0*2024.01.02   10:00";
  t[4] = a_ + " | 5*2024.01.01   10:00";
  host_.setValue("RecentFileTable", t);
  frmFileList w;
  w.show();
  select(w, {0}, 0);
  ASSERT_EQ(w.rows()[0].fullPath(), a_);
  w.DeleteItem();
  const QStringList after = host_.value("RecentFileTable").toStringList();
  EXPECT_TRUE(after[1].isEmpty());
  EXPECT_TRUE(after[4].isEmpty());
  EXPECT_EQ(after[2], t[2]);
  EXPECT_EQ(after[3], t[3]);
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 3);  // the second row of a_ stays until rebuilt
}

TEST_F(RecentWindowTest, GotoMissingFolderWarnsAndStays) {
  QStringList t(kRecentTableSlots);
  t[1] = path("nowhere/x.tdb") + " | 0*2024.01.01   10:00";
  host_.setValue("RecentFileTable", t);
  host_.DialogResult = 0;
  frmFileList w;
  w.show();
  w.GotoFileFolder();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot change to this folder:\r\n\r\n" + path("nowhere"));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  QTest::keyClick(w.ListView1, Qt::Key_Escape);
  EXPECT_EQ(host_.DialogResult, 0);
}

TEST_F(RecentWindowTest, DeleteAndEmptyChangeTheTable) {
  frmFileList w;
  w.show();
  select(w, {1}, 1);  // a.tdb
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
  EXPECT_EQ(w.Label2->text(), "Files:  2");
  QStringList t = host_.value("RecentFileTable").toStringList();
  EXPECT_TRUE(t[1].isEmpty());
  EXPECT_FALSE(t[2].isEmpty());

  prompts().queueAnswer(mb::No);
  w.mnuEmptyList->trigger();
  EXPECT_EQ(prompts().messages.last().text, "Clear all entries in recent files list?");
  EXPECT_EQ(prompts().messages.last().defaultButton, 2);
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
  prompts().queueAnswer(mb::Yes);
  w.mnuEmptyList->trigger();
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
  EXPECT_EQ(w.Label2->text(), "Files:  0");
  t = host_.value("RecentFileTable").toStringList();
  for (int slot = 1; slot <= 72; ++slot) EXPECT_TRUE(t[slot].isEmpty());
  w.DeleteItem();  // nothing left: nothing happens
  w.ColumnClick(0);
}

TEST_F(RecentWindowTest, WhenToEmptyTakesEffectAtNextBuild) {
  QStringList t(kRecentTableSlots);
  for (int slot = 1; slot <= 72; ++slot) t[slot] = a_ + QString(" | %1*2024.01.01   10:00").arg(slot);
  host_.setValue("RecentFileTable", t);
  frmFileList w;
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 72);
  prompts().queueAnswer(mb::Yes);
  w.mnuWhenToEmpty->trigger();
  EXPECT_TRUE(prompts().messages.last().text.contains("Current value: NO"));
  EXPECT_EQ(host_.value("EmptyRecentListWhenFull").toInt(), 1);
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 72);
  w.BuildFileList();
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 16);
}

TEST_F(RecentWindowTest, ViewInfoAndExternalEdit) {
  host_.DialogResult = 0;
  frmFileList w;
  w.show();
  select(w, {2}, 2);  // the missing file
  QTest::keyClick(w.ListView1, Qt::Key_Space);
  EXPECT_EQ(host_.textWindowShown, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("gone.tdb")));
  w.ExternalEdit();
  EXPECT_EQ(prompts().messages.last().text, "This item is not a valid file:\r\n\r\n" + path("gone.tdb"));
  w.ShowInfo();
  EXPECT_FALSE(prompts().messages.last().text.contains("Size  "));

  select(w, {1}, 1);
  w.mnuViewFile->trigger();
  EXPECT_EQ(host_.textWindowShown, 1);
  EXPECT_EQ(host_.value("TextWindowFile").toString(), a_);
  EXPECT_EQ(host_.value("TextWindowMode").toInt(), 0);
  w.ShowInfo();
  EXPECT_TRUE(prompts().messages.last().text.startsWith("File  a.tdb\r\n\r\nDir.:  " + folder() +
                                                       "\r\n\r\nSize  1\r\n\r\nArchived  "));
  EXPECT_EQ(prompts().messages.last().icon, mb::Information);

  host_.openWithAnswer = 1;
  QDir().mkpath(path("elsewhere"));
  host_.wanderTo = path("elsewhere");
  const QString before = QDir::currentPath();
  w.ExternalEdit();
  EXPECT_EQ(QDir::currentPath(), before);
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].program, "/opt/my editor/ed");
  EXPECT_EQ(started_[0].arguments, QStringList{a_});
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.ListView1->topLevelItem(1)->isSelected());
  w.close();
  EXPECT_EQ(host_.DialogResult, 0);  // an external edit is not a load
}

TEST_F(RecentWindowTest, ExternalEditPassesAnAwkwardPathAsOneArgument) {
  const QString awkward = writeFile("it's \"my\" $(x); b.tdb", "x");
  QStringList t(kRecentTableSlots);
  t[1] = awkward + " | 0*2024.01.01   10:00";
  host_.setValue("RecentFileTable", t);
  host_.openWithAnswer = 1;
  frmFileList w;
  w.show();
  select(w, {0}, 0);
  QTest::keyClick(w.ListView1, Qt::Key_Backspace, Qt::AltModifier);
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].program, "/opt/my editor/ed");
  EXPECT_EQ(started_[0].arguments, QStringList{awkward});
}

}  // namespace
}  // namespace vh
