#include "find_files/search_aid_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/ask_to_leave.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/search_notices.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

// --- The rules, as tables ---

TEST(SearchAidRules, AddTemplateSectionPutsTheCaretBeforeTheX) {
  const struct {
    const char *before, *after;
  } cases[] = {{"", "*X*.*"}, {"*.rtf", "*.rtf;*X*.*"}, {"*.a;*.b", "*.a;*.b;*X*.*"}};
  for (const auto &c : cases) {
    const SectionAdded added = addTemplateSection(QString::fromLatin1(c.before));
    EXPECT_EQ(added.text, QString::fromLatin1(c.after));
    EXPECT_EQ(added.text.mid(added.caret, 1), "X") << c.before;
  }
}

TEST(SearchAidRules, TheDateFilterAlwaysTakesTwoDigitsForMonthAndDay) {
  EXPECT_EQ(monthForFilter("March"), 3);
  EXPECT_EQ(monthForFilter("December"), 12);
  EXPECT_EQ(monthForFilter("march"), 0);
  EXPECT_EQ(monthForFilter(""), 0);
  EXPECT_EQ(dateFilterText(2024, monthForFilter("March"), 5), "20240305");
  EXPECT_EQ(dateFilterText(2031, 11, 30), "20311130");
  EXPECT_EQ(dateFilterText(2024, monthForFilter("Brumaire"), 5), "20240005") << "an unknown month gives 00";
}

TEST(SearchAidRules, AListFileSkipsCommentsAndEmptyLines) {
  EXPECT_EQ(fragmentsOfListFile("; fragments for the harbour\r\n\r\nnotes\r\nold letters\r\n"),
            QStringList({"notes", "old letters"}));
  EXPECT_EQ(fragmentsOfListFile("a\nb"), QStringList({"a", "b"})) << "LF and no last line end";
  EXPECT_TRUE(fragmentsOfListFile("").isEmpty());
  EXPECT_EQ(checkedFragmentsQuestion(2), "2 item(s) checked in list. Proceed with search?");
}

TEST(SearchAidRules, RowsHoldingTheTextIgnoreCase) {
  const QStringList names = {"Notes.txt", "report.doc", "old NOTES.pdf", "- - -"};
  EXPECT_EQ(rowsHoldingText(names, "notes", 0, false), QList<int>({0}));
  EXPECT_EQ(rowsHoldingText(names, "notes", 1, false), QList<int>({2}));
  EXPECT_EQ(rowsHoldingText(names, "notes", 0, true), QList<int>({0, 2}));
  EXPECT_TRUE(rowsHoldingText(names, "notes", 3, false).isEmpty());
  EXPECT_TRUE(rowsHoldingText(names, "zebra", 0, true).isEmpty());
  EXPECT_EQ(allFindsText(0, "zebra"), "0 finds for: \"zebra\"");
  EXPECT_EQ(noFurtherFindText("zebra"), "No (further) find for: zebra");
}

// --- The windows, from the main window's own commands ---

class SearchAidTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("tree");
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/readme.txt", 10, when));
    ASSERT_TRUE(test::makeFile(root + "/A/notes.txt", 1234, when));
    ASSERT_TRUE(test::makeFile(root + "/A/Old Notes.txt", 20000, QDateTime(QDate(2023, 12, 31), QTime(8, 30))));
    ASSERT_TRUE(test::makeFile(root + "/B/b notes.txt", 5, when));
    ASSERT_TRUE(test::makeFile(root + "/B/report.txt", 5, when));
    frmAskToLeave::setRunner([](frmAskToLeave &w) { w.cmdYes->click(); });
    frmShowText::setRunner([](frmShowText &) {});
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([](const ProgramStart &) { return true; });
  }
  void TearDown() override {
    frmCustomTemplate::setRunner({});
    frmListForSearch::setRunner({});
    frmFindStingInList::setRunner({});
    frmAskToLeave::setRunner({});
    frmShowText::setRunner({});
    setFileDialogHook({});
    setRunningCopyActivator({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  void writeSettings(const QMap<int, QString> &values) {
    writeFile("VH_Hunter.ini", test::settingsFileBytes(values));
  }
  void start(frmHunter &w) {
    host = std::make_unique<HunterHost>(w);
    Host::install(host.get());
    w.startUp({root});
  }
  QStringList names(frmHunter &w) {
    QStringList out;
    for (int r = 0; r < w.foundFiles().rowCount(); ++r) out << w.foundFiles().text(r, 0);
    return out;
  }
  QList<int> selectedRows(frmHunter &w) {
    QList<int> rows;
    for (const QModelIndex &i : w.ListView1->selectionModel()->selectedRows()) rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // A search for a fragment through the window, the clear question
  // answered Yes.
  void search(frmHunter &w, const QString &fragment) {
    w.txtSearchSpec->setEditText(fragment);
    prompts().queueAnswer(mb::Yes);
    w.action("mnuFile_Hunter")->trigger();
  }

  QString root;
  std::unique_ptr<HunterHost> host;
};

TEST_F(SearchAidTest, EnterTemplateAndStringHandsTemplateAndFragmentToTheMainWindow) {
  writeSettings({{line::Template, "*.pdf"}, {line::Fragment, "report"}});
  frmHunter w;
  start(w);
  w.txtSearchSpec->addItem("old");
  w.txtSearchSpec->setEditText("report");
  int shown = 0;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    ++shown;
    // Opening: the boxes as the main window handed them over.
    EXPECT_EQ(t.windowTitle(), "Specify part of file name and file template");
    EXPECT_EQ(t.txtCustomTemplate->text(), "*.pdf");
    EXPECT_EQ(t.txtFilePattern->currentText(), "*.pdf");
    EXPECT_EQ(t.txtFilePattern->count(), customTemplatePresets().size());
    EXPECT_EQ(t.txtFileNameString->currentText(), "report");
    ASSERT_EQ(t.txtFileNameString->count(), w.txtSearchSpec->count());
    EXPECT_EQ(t.height(), twipsToPixels(kCustomTemplateHeightTwips));
    EXPECT_FALSE(t.chkAutoStartSearch->isChecked());
    // Choosing an offered template copies it; "Add template section" adds
    // a piece to fill in.
    t.txtFilePattern->setCurrentIndex(5);
    Q_EMIT t.txtFilePattern->activated(5);
    EXPECT_EQ(t.txtCustomTemplate->text(), "*.txt;*.asc;*.lst");
    t.cmdClear->click();
    EXPECT_EQ(t.txtCustomTemplate->text(), "");
    t.cmdAddSection->click();
    EXPECT_EQ(t.txtCustomTemplate->text(), "*X*.*");
    EXPECT_EQ(t.txtCustomTemplate->cursorPosition(), 1);
    t.txtCustomTemplate->setText("*.txt");
    t.txtFileNameString->setEditText("notes");
    t.chkAutoStartSearch->setChecked(true);
    EXPECT_EQ(w.settings().number(line::StartAfterTemplateWindow), 1) << "each option at once";
    QTest::keyClick(t.txtCustomTemplate, Qt::Key_Return);
  });
  w.action("mnuFile_CustomTemplate")->trigger();  // F8
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w.action("mnuFile_CustomTemplate")->shortcut(), QKeySequence(Qt::Key_F8));
  EXPECT_EQ(w.txtFilePattern->currentText(), "*.txt");
  EXPECT_EQ(w.txtSearchSpec->currentText(), "notes");
  // "Automatically begin search" started it at once.
  EXPECT_EQ(names(w), QStringList({"b notes.txt", "notes.txt", "Old Notes.txt"}));
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(SearchAidTest, TheTemplateButtonCancelledChangesNothingButKeepsTheDateLists) {
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w);
  int answer = 99;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    t.txtCustomTemplate->setText("*.doc");
    t.lstDays->setCurrentIndex(4);
    t.lstMonths->setCurrentIndex(2);
    t.lstYears->setCurrentIndex(24);
    t.cmdClose->click();
    answer = Host::current().DialogResult;
  });
  w.cmdCustomTemplate->click();
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(w.txtFilePattern->currentText(), "*.txt");
  EXPECT_EQ(w.foundFiles().rowCount(), 0) << "no search";
  EXPECT_EQ(w.settings().number(line::DateFilterDay), 4);
  EXPECT_EQ(w.settings().number(line::DateFilterMonth), 2);
  EXPECT_EQ(w.settings().number(line::DateFilterYear), 24);
}

// Cancelled, the window keeps the date filter switched on and its lists
// where they were put: the next search filters by the date they showed.
TEST_F(SearchAidTest, ADateFilterLeftOnByACancelledWindowFiltersByTheDateItShowed) {
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w);
  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    t.lstDays->setCurrentIndex(0);
    t.lstMonths->setCurrentIndex(0);
    t.lstYears->setCurrentIndex(24);
    t.chkUseDateFilter->setChecked(true);
    t.chkDateDirection->setChecked(true);
    t.cmdClose->click();
  });
  w.action("mnuFile_CustomTemplate")->trigger();  // F8
  EXPECT_EQ(w.DateLimit, 20240101);
  w.cmdHunter->click();
  EXPECT_EQ(names(w), QStringList({"Old Notes.txt"}));
}

TEST_F(SearchAidTest, ABlankTemplateKeepsThePreviousOneAndTheDateFilterReachesTheSearch) {
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w);
  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    t.txtCustomTemplate->setText("   ");
    // Files before 1 January 2024 only.
    t.lstDays->setCurrentIndex(0);
    t.lstMonths->setCurrentIndex(0);
    t.lstYears->setCurrentIndex(24);
    t.chkUseDateFilter->setChecked(true);
    t.chkDateDirection->setChecked(true);
    EXPECT_EQ(t.GetMonthForFilter(), 1);
    t.cmdProceed->click();
  });
  w.action("mnuFile_CustomTemplate")->trigger();
  EXPECT_EQ(w.txtFilePattern->currentText(), "*.txt");
  EXPECT_EQ(w.DateLimit, 20240101);
  w.cmdHunter->click();
  EXPECT_EQ(names(w), QStringList({"Old Notes.txt"}));
}

TEST_F(SearchAidTest, RemovedAndEmptiedFragmentEntriesReplaceTheMainWindowsHistory) {
  frmHunter w;
  start(w);
  for (const char *f : {"notes", "report", "old"}) w.txtSearchSpec->addItem(f);
  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    t.txtFileNameString->setEditText("report");
    QTest::keyClick(t.txtFileNameString->lineEdit(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(t.fragmentEntries(), QStringList({"notes", "old"}));
    t.txtFileNameString->setEditText("old letters");
    QTest::keyClick(t.txtFileNameString->lineEdit(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(t.txtFileNameString->currentText(), "old_letters");
    t.cmdProceed->click();
  });
  w.cmdCustomTemplate_Click();
  EXPECT_EQ(w.fragmentHistory(), QStringList({"notes", "old"}));
  EXPECT_EQ(w.txtSearchSpec->currentText(), "old_letters");

  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    t.cmdEmptyList->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Empty drop-down list of all entries?");
    EXPECT_EQ(t.txtFileNameString->count(), 0);
    t.txtFileNameString->setEditText("minutes");
    t.cmdProceed->click();
  });
  w.cmdCustomTemplate_Click();
  EXPECT_TRUE(w.fragmentHistory().isEmpty());
  EXPECT_EQ(w.txtSearchSpec->currentText(), "minutes");
}

TEST_F(SearchAidTest, UseListForSearchLoadsTicksAndSearchesEachFragment) {
  writeSettings({{line::Template, "*.txt"}});
  writeFile("fragments.txt", "; what the harbour office asked for\r\n\r\nold\r\nzebra\r\nreport\r\n");
  frmHunter w;
  start(w);
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Open list of file fragments");
    return path("fragments.txt");
  });
  frmListForSearch::setRunner([&](frmListForSearch &l) {
    EXPECT_EQ(l.windowTitle(), "Find files using list of name fragments");
    EXPECT_EQ(l.ListView1->topLevelItemCount(), 0) << "the list starts empty";
    l.cmdLoadList->click();
    ASSERT_EQ(l.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(l.txtListFileForSearch->text(), path("fragments.txt"));
    EXPECT_EQ(l.ListView1->currentItem(), l.ListView1->topLevelItem(0));
    // Nothing ticked yet.
    prompts().clear();
    l.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No items checked in list.");
    // The keys of its menu: Ctrl+A ticks every row, Ctrl+Shift+A none.
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    l.activateWindow();
    l.ListView1->setFocus();
    QTest::keyClick(l.ListView1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(l.ListView1->topLevelItem(1)->checkState(0), Qt::Checked);
    QTest::keyClick(l.ListView1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(l.ListView1->topLevelItem(1)->checkState(0), Qt::Unchecked);
    l.findChild<QAction *>("mnuSelectAll")->trigger();
    l.ListView1->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(l.ListView1, Qt::Key_Return);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "2 item(s) checked in list. Proceed with search?");
  });
  w.toolButton("Use list of file name fragments for search")->click();
  EXPECT_EQ(w.lstFileNameFragments, QStringList({"old", "zebra"}));
  EXPECT_EQ(names(w), QStringList({"Old Notes.txt", "No find for: \"zebra\""}));
  EXPECT_EQ(w.settings().text(line::FragmentListFile), path("fragments.txt"));
  EXPECT_GT(w.settings().number(line::FragmentsWidth), 0) << "the window's place is kept";
}

TEST_F(SearchAidTest, AListFileThatCannotBeReadIsNamedAndTheListStays) {
  writeFile("fragments.txt", "old\r\n");
  writeFile("a file", "x");
  frmHunter w;
  start(w);
  QString chosen = path("fragments.txt");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  bool ran = false;
  frmListForSearch::setRunner([&](frmListForSearch &l) {
    ran = true;
    l.findChild<QAction *>("mnuLoadList")->trigger();  // Ctrl+O
    ASSERT_EQ(l.ListView1->topLevelItemCount(), 1);
    // A path under a regular file cannot be opened, whoever runs it.
    chosen = path("a file/fragments.txt");
    prompts().clear();
    l.cmdLoadList->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Can't open file: " + chosen);
    EXPECT_EQ(l.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(l.txtListFileForSearch->text(), path("fragments.txt"));
    // A binary file is no list either.
    writeFile("picture.txt", QByteArray("GIF89a\0\0\1", 9));
    chosen = path("picture.txt");
    prompts().clear();
    l.cmdLoadList->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: " + chosen));
    EXPECT_EQ(l.ListView1->topLevelItemCount(), 1);
    // Esc in the list closes without a search.
    QTest::keyClick(l.ListView1, Qt::Key_Escape);
  });
  w.action("mnuUseListForSearch")->trigger();  // Ctrl+F8
  EXPECT_TRUE(ran);
  EXPECT_EQ(w.foundFiles().rowCount(), 0);
}

// A list of fragments an editor saved as UTF-16 lists its fragments, umlauts
// and Cyrillic as they are; a pipe chosen as the list is refused at once.
TEST_F(SearchAidTest, AListFileSavedAsUnicodeListsItsFragmentsAndAPipeIsRefused) {
  const QString umlauts = QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e"), cyrillic = QString::fromUtf8("\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82");
  QStringEncoder wide(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
  writeFile("fragments.txt", wide.encode("; comment\r\n\r\n" + umlauts + "\r\n" + cyrillic + "\r\n"));
  const QString pipe = path("pipe.txt");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  frmHunter w;
  start(w);
  QString chosen = path("fragments.txt");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
  bool ran = false;
  frmListForSearch::setRunner([&](frmListForSearch &l) {
    ran = true;
    prompts().clear();
    l.findChild<QAction *>("mnuLoadList")->trigger();  // Ctrl+O
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    ASSERT_EQ(l.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(l.ListView1->topLevelItem(0)->text(0), umlauts);
    EXPECT_EQ(l.ListView1->topLevelItem(1)->text(0), cyrillic);
    chosen = pipe;
    prompts().clear();
    l.cmdLoadList->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: " + pipe));
    EXPECT_EQ(l.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(l.txtListFileForSearch->text(), path("fragments.txt"));
    QTest::keyClick(l.ListView1, Qt::Key_Escape);
  });
  w.action("mnuUseListForSearch")->trigger();  // Ctrl+F8
  EXPECT_TRUE(ran);
}

TEST_F(SearchAidTest, FindItemInListSelectsTheNextNameAndSaysWhenThereIsNone) {
  writeSettings({{line::Template, "*.txt"}});
  frmHunter w;
  start(w);
  w.show();
  search(w, "");
  ASSERT_EQ(names(w), QStringList({"b notes.txt", "report.txt", "notes.txt", "Old Notes.txt", "readme.txt"}));
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QList<QList<int>> steps;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    EXPECT_EQ(f.windowTitle(), "Find file in list");
    f.show();  // as the modal run shows it: Enter goes to the visible default button
    f.txtStrToFind->setText("NOTES");
    f.cmdSearch->click();
    steps << selectedRows(w);
    QTest::keyClick(f.txtStrToFind, Qt::Key_Return);  // Enter runs "&Search"
    steps << selectedRows(w);
    prompts().clear();
    f.cmdSearch->click();  // from the last "notes" row: none further
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No (further) find for: NOTES");
    EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
    steps << selectedRows(w);
    f.cmdClose->click();
  });
  w.action("mnuFindItem")->trigger();  // Ctrl+F
  EXPECT_EQ(w.action("mnuFindItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
  EXPECT_EQ(steps, QList<QList<int>>({{2}, {3}, {4}}));
  EXPECT_EQ(w.settings().text(line::ListFindText), "NOTES");
  EXPECT_TRUE(w.ListView1->hasFocus() || !w.isActiveWindow());
}

TEST_F(SearchAidTest, FindItemInListDeselectsOnlyTheRowItStartsFrom) {
  writeSettings({{line::Template, "*.txt"}});
  frmHunter w;
  start(w);
  w.show();
  search(w, "");
  ASSERT_EQ(names(w), QStringList({"b notes.txt", "report.txt", "notes.txt", "Old Notes.txt", "readme.txt"}));
  // The user has selected "report.txt" and, last, "b notes.txt".
  QItemSelectionModel *selection = w.ListView1->selectionModel();
  selection->select(w.foundFiles().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection->setCurrentIndex(w.foundFiles().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QList<QList<int>> steps;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    f.txtStrToFind->setText("notes");
    f.cmdSearch->click();
    steps << selectedRows(w);
    f.txtStrToFind->setText("readme");
    prompts().clear();
    f.cmdSearch->click();  // from "notes.txt": "readme.txt"
    steps << selectedRows(w);
    f.cmdClose->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(steps, QList<QList<int>>({{1, 2}, {1, 4}}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(SearchAidTest, AllFindsTicksEveryNameHoldingTheText) {
  writeSettings({{line::Template, "*.txt"}});
  frmHunter w;
  start(w);
  search(w, "");
  ASSERT_FALSE(w.foundFiles().tickBoxes());
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    f.txtStrToFind->setText("notes");
    prompts().clear();
    f.cmdAllFinds->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "3 finds for: \"notes\"");
    EXPECT_EQ(prompts().messages[0].icon, mb::Information);
    EXPECT_EQ(selectedRows(w), QList<int>({0, 2, 3}));
    f.txtStrToFind->setText("zebra");
    prompts().clear();
    f.cmdAllFinds->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "0 finds for: \"zebra\"");
    f.cmdClose->click();
  });
  w.toolButton("Find string in file name")->click();
  EXPECT_TRUE(w.foundFiles().tickBoxes());
  EXPECT_EQ(w.settings().number(line::TickBoxes), 1);
  QList<int> ticked;
  for (int r = 0; r < w.foundFiles().rowCount(); ++r)
    if (w.foundFiles().isTicked(r)) ticked << r;
  EXPECT_EQ(ticked, QList<int>({0, 2, 3}));
}

TEST_F(SearchAidTest, AltSAndThePopUpEntryOpenTheFindWindowWhichKeepsItsPlace) {
  writeSettings({{line::Template, "*.txt"}});
  frmHunter w;
  start(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  search(w, "notes");
  int shown = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    ++shown;
    EXPECT_EQ(f.txtStrToFind->text(), w.settings().text(line::ListFindText));
    EXPECT_EQ(f.txtStrToFind->selectedText(), f.txtStrToFind->text());
    EXPECT_EQ(f.height(), std::max(twipsToPixels(kFindInListHeightTwips), f.sizeHint().height()));
    f.txtStrToFind->setText("old");
    f.cmdClose->click();
  });
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << "closed: nothing searched, nothing said";
  EXPECT_GT(w.settings().number(line::ListFindWidth), 0) << "the width is kept";
  for (QAction *a : w.mnuPopupFound->actions())
    if (a->text() == "Find item in list") a->trigger();
  EXPECT_EQ(shown, 2);
}

TEST_F(SearchAidTest, TheWindowsShowTheirControlsWhole) {
  frmHunter w;
  start(w);
  w.show();
  frmCustomTemplate::setRunner([](frmCustomTemplate &t) {
    t.show();
    QApplication::processEvents();
    EXPECT_EQ(vh::test::controlProblems(&t), QStringList());
    t.cmdClose->click();
  });
  w.cmdCustomTemplate_Click();
  frmFindStingInList::setRunner([](frmFindStingInList &f) {
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(vh::test::controlProblems(&f), QStringList());
    f.cmdClose->click();
  });
  w.mnuFindInList_Click();
  frmListForSearch::setRunner([](frmListForSearch &l) {
    l.show();
    QApplication::processEvents();
    EXPECT_EQ(vh::test::controlProblems(&l), QStringList());
    l.cmdExit->click();
  });
  w.mnuUseListForSearch_Click();
}

}  // namespace
}  // namespace vh::hunter
