// The topical list window on a program's recent files: the rows of the
// slots, adding, sorting, the check-box commands, the report of checked
// files, the write-back and the editor's chooser.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

constexpr int kSlots = 360;

class TopicalRecentTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    settings_ = std::make_unique<test::ScopedRecordingHost>(QStringList{"TopicalList.Path", "TopicalList.Preview"});
    Host::current().setValue("TopicalShelverForm", 1);
    small_ = writeFile("texts/small.txt", "ab");
    large_ = writeFile("texts/large.txt", QByteArray(2000, 'x'));
    paths_ = QStringList(kSlots);
    times_ = QStringList(kSlots);
    paths_[0] = large_;
    times_[0] = "2024.01.05 10:00";
    paths_[3] = path("texts/missing.txt");
    times_[3] = "2024.01.06 11:00";
    paths_[7] = small_;
    times_[7] = "2024.01.07 12:00";
  }
  void TearDown() override {
    frmTopicalList::setRunner({});
    Host::current().setValue("TopicalShelverForm", 0);
    settings_.reset();
    test::ProgramFolderTest::TearDown();
  }
  test::RecordingHost &host() { return settings_->host(); }
  static QStringList names(const frmTopicalList &w) {
    QStringList out;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) out << w.ListView1->topLevelItem(i)->text(0);
    return out;
  }
  static int rowNamed(const frmTopicalList &w, const QString &name) { return int(names(w).indexOf(name)); }
  static void check(frmTopicalList &w, const QString &name) {
    w.selectRow(rowNamed(w, name));
    QTest::keyClick(w.ListView1, Qt::Key_Space);
  }
  // The window in mode 1 with `drive` acting on it; the path handed back.
  QString run(const std::function<void(frmTopicalList &)> &drive, const QString &add = QString(), int mode = 1) {
    frmTopicalList::setRunner([&](frmTopicalList &w) { drive(w); });
    return ShowRecentFilesList(nullptr, paths_, times_, mode, add);
  }
  std::unique_ptr<test::ScopedRecordingHost> settings_;
  QString small_, large_;
  QStringList paths_, times_;
};

TEST_F(TopicalRecentTest, TheRowsShowTheSlotsSortedByNameWithSizeTimeAndChecks) {
  run([&](frmTopicalList &w) {
    EXPECT_EQ(w.windowTitle(), "Recent files/folders");
    EXPECT_EQ(names(w), QStringList({"large.txt", "missing.txt", "small.txt"}));
    QTreeWidgetItem *large = w.ListView1->topLevelItem(0);
    EXPECT_EQ(large->text(1), QDir::toNativeSeparators(path("texts") + "/"));
    EXPECT_EQ(large->text(2), "2,000");
    EXPECT_EQ(large->text(3).size(), 16) << "yyyy.mm.dd hh.mm";
    EXPECT_EQ(large->checkState(0), Qt::Unchecked);
    EXPECT_EQ(w.rowPicture(1), 12) << "no such file";
    EXPECT_TRUE(w.ListView1->topLevelItem(1)->text(2).isEmpty());
    EXPECT_FALSE(w.PreviewFrame->isVisible());
    w.reject();
  });
}

TEST_F(TopicalRecentTest, TheWriteBackFollowsTheRowsAndKeepsEachSlotsOwnTime) {
  run([&](frmTopicalList &w) {
    // "- - -" rows never reach the record.
    w.AppendSeparator();
    w.reject();
  });
  EXPECT_EQ(paths_.size(), kSlots);
  EXPECT_EQ(paths_.mid(0, 3), QStringList({large_, path("texts/missing.txt"), small_}));
  EXPECT_EQ(times_.mid(0, 3), QStringList({"2024.01.05 10:00", "2024.01.06 11:00", "2024.01.07 12:00"}))
      << "each slot keeps the time it was used, not its file's time";
  EXPECT_EQ(paths_[3], topicalSeparatorText()) << "a separator row comes back as a separator slot";
  for (int i = 4; i < kSlots; ++i) EXPECT_TRUE(paths_[i].isEmpty() && times_[i].isEmpty()) << i;
}

TEST_F(TopicalRecentTest, AnEmptyListOpensEmptyAndLeavesEverySlotEmpty) {
  paths_ = QStringList(kSlots);
  times_ = QStringList(kSlots);
  run([&](frmTopicalList &w) {
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    w.reject();
  });
  EXPECT_EQ(paths_, QStringList(kSlots));
}

TEST_F(TopicalRecentTest, AddingTakesAFreeSlotSaysAFullListAndSkipsAListedPath) {
  const QString added = writeFile("texts/new.txt", "n");
  QString selected;
  run([&](frmTopicalList &w) {
    selected = w.ListView1->currentItem()->text(0);
    w.reject();
  }, added);
  EXPECT_EQ(selected, "new.txt");
  ASSERT_TRUE(paths_.contains(added));
  EXPECT_FALSE(times_[paths_.indexOf(added)].isEmpty()) << "the time of adding";

  prompts().messages.clear();
  int rows = 0;
  run([&](frmTopicalList &w) {
    rows = w.ListView1->topLevelItemCount();
    w.reject();
  }, small_);
  EXPECT_EQ(rows, 4) << "a listed path is not added again";
  EXPECT_TRUE(prompts().messages.isEmpty());

  for (int i = 0; i < kSlots; ++i)
    if (paths_[i].isEmpty()) paths_[i] = path(QStringLiteral("old%1.txt").arg(i));
  const QString more = writeFile("texts/more.txt", "m");
  run([&](frmTopicalList &w) {
    rows = w.ListView1->topLevelItemCount();
    w.reject();
  }, more);
  EXPECT_EQ(rows, kSlots);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list of recent files is full (360 entries)"));
  EXPECT_FALSE(paths_.contains(more));
}

TEST_F(TopicalRecentTest, AHeaderClickSortsByThatColumnFlippingTheOrder) {
  run([&](frmTopicalList &w) {
    w.HeaderClicked(2);
    // By the size text, descending at the first click ("2,000" > "2" > "").
    EXPECT_EQ(names(w), QStringList({"large.txt", "small.txt", "missing.txt"}));
    w.HeaderClicked(2);
    EXPECT_EQ(names(w), QStringList({"missing.txt", "small.txt", "large.txt"}));
    w.reject();
  });
  EXPECT_EQ(paths_.mid(0, 3), QStringList({path("texts/missing.txt"), small_, large_}));
}

TEST_F(TopicalRecentTest, TheCheckCommandsAskAndRemoveOrClear) {
  run([&](frmTopicalList &w) {
    check(w, "large.txt");
    check(w, "small.txt");
    w.selectRow(rowNamed(w, "missing.txt"));
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);
    w.mnuRemoveChecks->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Remove [ 2 ] checks on items in list?\r\n");
    prompts().queueAnswer(mb::Yes);
    w.mnuRemoveChecked->trigger();
    EXPECT_EQ(prompts().messages.last().text, "Remove [ 2 ] checked items from list?\r\n");
    EXPECT_EQ(names(w), QStringList({"missing.txt"}));
    w.reject();
  });
  EXPECT_EQ(paths_[0], path("texts/missing.txt"));
  EXPECT_TRUE(paths_[1].isEmpty());
}

TEST_F(TopicalRecentTest, RemoveOneItemNoConfirmAndCleanUp) {
  run([&](frmTopicalList &w) {
    w.selectRow(0);
    prompts().messages.clear();
    w.mnuRemoveNoConfirm->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(names(w), QStringList({"missing.txt", "small.txt"}));
    EXPECT_EQ(w.selectedRow(), 0);
    w.mnuCleanUpRecent->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "[ 1 ] non-existent items checked in list.");
    EXPECT_EQ(w.ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(w.ListView1->topLevelItem(1)->checkState(0), Qt::Unchecked);
    w.reject();
  });
}

TEST_F(TopicalRecentTest, TheReportListsTheCheckedFilesOnly) {
  run([&](frmTopicalList &w) {
    check(w, "large.txt");
    check(w, "small.txt");
    w.mnuClipOne->trigger();
    w.reject();
  });
  const QStringList reports = host().calls.filter(QRegularExpression("^text report"));
  ASSERT_EQ(reports.size(), 1);
  const QString report = reports[0];
  const QString folder = QDir::toNativeSeparators(path("texts") + "/");
  EXPECT_TRUE(report.startsWith("text report Recent files/folders\n\r\nNames of [ 2 ] files:\r\n\r\nlarge.txt\r\nsmall.txt\r\n\r\n" +
                                folder + "large.txt\r\n" + folder + "small.txt\r\n\r\n" + folder + "large.txt  | 2,000 | "))
      << report.toStdString();
  EXPECT_FALSE(report.contains("missing.txt"));
}

TEST_F(TopicalRecentTest, ListCommandsAreRefusedAndTheTopicalListRefusesTheRecentOnes) {
  run([&](frmTopicalList &w) {
    prompts().messages.clear();
    w.mnuGetList->trigger();
    w.mnuEditEntry->trigger();
    w.mnuFilePreview->trigger();
    ASSERT_EQ(prompts().messages.size(), 3);
    for (const auto &m : prompts().messages) EXPECT_EQ(m.text, "Option not available with \"Recent Files\".");
    w.reject();
  });
  frmTopicalList topical;
  prompts().messages.clear();
  topical.mnuRemoveChecked->trigger();
  topical.HeaderClicked(0);
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) EXPECT_EQ(m.text, "Option not available with \"Topical List\".");
}

TEST_F(TopicalRecentTest, TheChooserHandsBackThePathAndKeepsTheSlots) {
  const QStringList before = paths_;
  const QString chosen = run([&](frmTopicalList &w) {
    w.selectRow(rowNamed(w, "small.txt"));
    w.mnuRemoveNoConfirm->trigger();  // nothing of it is kept
    w.selectRow(rowNamed(w, "large.txt"));
    w.mnuInternalEdit->trigger();
  }, QString(), 2);
  EXPECT_EQ(chosen, large_);
  EXPECT_EQ(paths_, before);
  const QString none = run([&](frmTopicalList &w) { QTest::keyClick(w.ListView1, Qt::Key_Escape); }, QString(), 2);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_EQ(paths_, before);
}

// The file manager's preview and side command bar.
TEST_F(TopicalRecentTest, TheFileManagersBarHasItsTenRowsAndThePreviewSavesToAnyName) {
  const QString list = writeFile("lists/work.lst", "small.txt\r\n" + path("texts").toUtf8() + "/\r\n");
  host().setSetting("TopicalList.Path", list);
  host().setSetting("TopicalList.Preview", 1);
  QStringList patterns;
  QString chosen;
  setListFileChooser([&](QWidget *, const QString &title, const QString &pattern, const QString &, bool) {
    patterns << title + " " + pattern;
    return chosen;
  });
  {
    frmTopicalList w;
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.iGridListBar->count(), 10);
    const QStringList captions{"Text Preview", "Show two months", "Open List", "Browse Files", "Word Processor",
                               "Text Tool",    "Windows Explorer", "Your Browser", "Desktop", "Exit this level"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.iGridListBar->item(i)->text(), captions[i]);
    w.selectRow(0);
    w.ListView1_Click();
    ASSERT_EQ(w.TXTextControl1->text(), "ab");
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelText("edited ");
    // Into a folder that is a file: said, and the text stays changed.
    writeFile("blocker", "a file");
    chosen = path("blocker/saved.txt");
    prompts().messages.clear();
    w.cmdTXSaveAs->click();
    ASSERT_FALSE(prompts().messages.isEmpty());
    for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.startsWith("Text saved to this file:"));
    EXPECT_TRUE(w.TXTextControl1->dataChanged());
    EXPECT_EQ(w.previewFile(), small_);
    chosen = path("texts/saved.txt");
    prompts().messages.clear();
    w.cmdTXSaveAs->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              "Text saved to this file:\r\n\r\n\"" + QDir::toNativeSeparators(chosen) + "\"");
    EXPECT_FALSE(w.TXTextControl1->dataChanged());
    EXPECT_EQ(w.previewFile(), chosen) << "the preview shows the file saved";
    EXPECT_EQ(patterns.last(), "Save text to disk *.*");
    // "Exit this level" closes and does nothing more.
    w.RunListBarCommand(9);
    EXPECT_FALSE(w.isVisible());
  }
  setListFileChooser({});
}

}  // namespace
}  // namespace vh
