// The topical list window on a program's recent files: the rows of the
// slots, adding, sorting, the check-box commands, the report of checked
// files, the write-back and the editor's chooser.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"
#include "common/core/text_receivers.h"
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
  EXPECT_EQ(paths_[3], topicalShelverSeparatorText()) << "a separator row comes back as a separator slot";
  for (int i = 4; i < kSlots; ++i) EXPECT_TRUE(paths_[i].isEmpty() && times_[i].isEmpty()) << i;
}

TEST_F(TopicalRecentTest, ASlotThatBeginsLikeTheSeparatorIsASeparatorRowAndComesBackAsOne) {
  EXPECT_EQ(topicalShelverSeparatorText(), "-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-");
  paths_[9] = "-+-+ old divider";
  run([&](frmTopicalList &w) {
    const int row = rowNamed(w, topicalShelverSeparatorText());
    ASSERT_GE(row, 0) << names(w).join('|').toStdString();
    EXPECT_TRUE(w.entries()[row].folder.isEmpty());
    EXPECT_TRUE(w.entries()[row].isSeparator());
    w.reject();
  });
  EXPECT_TRUE(paths_.contains(topicalShelverSeparatorText()));
  EXPECT_FALSE(paths_.contains("-+-+ old divider"));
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

// The file manager's topical list (mode 0) on one file, preview on, shown
// and active so that clicks and keys take the program's own way.
class TopicalShelverPreviewTest : public TopicalRecentTest {
 protected:
  void SetUp() override {
    TopicalRecentTest::SetUp();
    const QString list = writeFile("lists/work.lst", "small.txt\r\n" + path("texts").toUtf8() + "/\r\n");
    host().setSetting("TopicalList.Path", list);
    host().setSetting("TopicalList.Preview", 1);
  }
  static void showActive(frmTopicalList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    QApplication::processEvents();
  }
  static void clickRow(frmTopicalList &w, int row) {
    const QRect at = w.ListView1->visualItemRect(w.ListView1->topLevelItem(row));
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, at.center());
  }
};

TEST_F(TopicalShelverPreviewTest, ClickingTheEditedRowAgainAsksBeforeItsFileIsLoadedOverTheEdits) {
  frmTopicalList w;
  showActive(w);
  clickRow(w, 0);
  ASSERT_EQ(w.TXTextControl1->text(), "ab");
  w.TXTextControl1->setSelStart(0);
  w.TXTextControl1->setSelText("edited ");
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  clickRow(w, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("File contents altered. Return to editing to save text?"));
  EXPECT_EQ(w.TXTextControl1->text(), "edited ab");
  EXPECT_TRUE(w.TXTextControl1->dataChanged());
  // A cursor key that leaves the row where it is asks as well.
  prompts().queueAnswer(mb::Yes);
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Home);
  EXPECT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(w.TXTextControl1->text(), "edited ab");
  // No lets the file come back.
  prompts().queueAnswer(mb::No);
  clickRow(w, 0);
  EXPECT_EQ(w.TXTextControl1->text(), "ab");
  EXPECT_FALSE(w.TXTextControl1->dataChanged());
  prompts().messages.clear();
  w.reject();
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(TopicalShelverPreviewTest, TheStorageAreaCalledFromThePreviewInsertsIntoThePreviewNotTheNote) {
  frmTopicalList w;
  showActive(w);
  clickRow(w, 0);
  w.rtfTextNote->setText("my note");
  w.rtfTextNote->setDataChanged(false);
  int calls = 0;
  host().answers.insert("storage area", [&] {
    ++calls;
    insertIntoReceiver(host().value("ClipInsertTarget").toInt(), QByteArray(), "stored ");
  });
  w.TXTextControl1->setFocus();
  w.TXTextControl1->setSelStart(0);
  QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(w.TXTextControl1->text(), "stored ab");
  EXPECT_EQ(w.rtfTextNote->text(), "my note");
  // The button the same way.
  w.TXTextControl1->setSelStart(0);
  w.cmdTXCumClip->click();
  ASSERT_EQ(calls, 2);
  EXPECT_EQ(w.TXTextControl1->text(), "stored stored ab");
  EXPECT_EQ(w.rtfTextNote->text(), "my note");
  // Outside the call the preview receives nothing.
  host().answers.remove("storage area");
  EXPECT_FALSE(insertIntoReceiver(56, QByteArray(), "late "));
  prompts().queueAnswer(mb::No);
  w.reject();
}

TEST_F(TopicalShelverPreviewTest, CtrlAltSInThePreviewAndListTogglesThroughTheNote) {
  frmTopicalList w;
  showActive(w);
  clickRow(w, 0);
  w.TXTextControl1->setFocus();
  bool reachedNote = false;
  for (int i = 0; i < 4 && !reachedNote; ++i) {
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    reachedNote = w.rtfTextNote->editor()->hasFocus();
  }
  EXPECT_TRUE(reachedNote) << "the focus cycle without the note is not the toggle";
  w.reject();
}

TEST_F(TopicalRecentTest, CtrlAltSInTheRecentListIsRefusedLikeItsMenu) {
  int boxes = -1;
  run([&](frmTopicalList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    prompts().messages.clear();
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);
    boxes = int(prompts().messages.size());
    if (boxes == 1) {
      EXPECT_EQ(prompts().messages[0].text, "Option not available with \"Recent Files\".");
    }
    w.reject();
  });
  EXPECT_EQ(boxes, 1);
}

TEST_F(TopicalShelverPreviewTest, TheRecentFilesOpenedBesideTheTopicalListLeaveItsNoteTheStorageAreasTarget) {
  frmTopicalList list;
  showActive(list);
  list.rtfTextNote->setText("note");
  run([](frmTopicalList &recent) { recent.reject(); });
  ASSERT_TRUE(insertIntoReceiver(55, QByteArray(), "stored "));
  EXPECT_TRUE(list.rtfTextNote->text().contains("stored ")) << list.rtfTextNote->text().toStdString();
  list.reject();
}

TEST_F(TopicalShelverPreviewTest, AHeaderClickIsRefusedInTheFileManagersListAndPassedOverElsewhere) {
  for (const int form : {1, 0}) {
    Host::current().setValue("TopicalShelverForm", form);
    frmTopicalList w;
    showActive(w);
    prompts().messages.clear();
    QHeaderView *header = w.ListView1->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    if (form == 1) {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, "Option not available with \"Topical List\".");
    } else {
      EXPECT_TRUE(prompts().messages.isEmpty()) << "the other programs' lists say nothing";
    }
    w.reject();
  }
}

}  // namespace
}  // namespace vh
