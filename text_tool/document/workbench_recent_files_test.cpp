// VH_Workbench's recent files: opening, saving and closing texts keep their
// records, F5 shows them and reopens the chosen ones at their carets, and
// the list outlives the run in VH_Workbench.rec.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/topical_notes_window.h"
#include <QMenu>
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include <QListWidget>
#include "common/viewer_dialogs/recent_files.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_clipboard.h"
#include "text_tool/frame/workbench_lists.h"
#include "common/text_windows/storage_notice.h"

namespace vh::workbench::test {
namespace {

class WorkbenchRecentFilesTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    text_editor::frm_RTF_ASC::setRunner({});
    setTextWindowPicker({});
    frmFileList::setRunner({});
    frmClipTmpWorkbench::setRunner({});
    frmNotifyTmpClip::setRunner({});
    setProgramStarter({});
    frmShowTimer::setRunner({});
    frmStoreSelectedText::setRunner({});
    ClipboardViewerWindow::setRunner({});
    frmMyGetFile::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  QStringList recentPaths() const {
    QStringList paths;
    for (int slot = 1; slot <= 72; ++slot)
      if (!frame->GLOBAL.RecentFiles[slot].isEmpty()) paths << recentEntryPath(frame->GLOBAL.RecentFiles[slot]);
    return paths;
  }
  void selectPath(frmFileList &w, const QString &path) {
    w.ListView1->clearSelection();
    for (int i = 0; i < w.rows().size(); ++i)
      if (w.rows()[i].fullPath() == path) w.ListView1->topLevelItem(i)->setSelected(true);
  }
};

TEST_F(WorkbenchRecentFilesTest, OpeningKeepsNewestOnTopAndAReopenInPlace) {
  start();
  const QString x = writeFile("a/x.txt", "x text");
  const QString y = writeFile("a/y.txt", "y text");
  const QString bak = writeFile("a/x.txt.bak", "old");
  openEach({bak, x, y});
  EXPECT_EQ(recentPaths(), (QStringList{y, x, bak}));
  // Reopening x after closing it: its record is rewritten where it stands,
  // and the .bak file, whose name holds x's path, keeps its own record.
  ASSERT_TRUE(inSlot(2)->close());
  frame->GLOBAL.FileToOpen = x;
  frame->GLOBAL.LoadTextFiles(0);
  EXPECT_EQ(recentPaths(), (QStringList{y, x, bak}));
}

TEST_F(WorkbenchRecentFilesTest, ClosingRecordsTheCaretAndAnUntitledTextIsNeverListed) {
  start();
  const QString x = writeFile("x.txt", "0123456789abcdef");
  openEach({x});
  active()->rtfRichTextBox1->setSelStart(7);
  ASSERT_TRUE(active()->close());
  QApplication::processEvents();
  ASSERT_EQ(recentPaths(), QStringList{x});
  EXPECT_EQ(recentOffsetPosition(recentEntryOffsetText(frame->GLOBAL.RecentFiles[1])), 7);
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_NewFile")));
  type(QStringLiteral("draft"));
  closingAnswer = 0;
  ASSERT_TRUE(active()->close());
  EXPECT_EQ(recentPaths(), QStringList{x});
}

TEST_F(WorkbenchRecentFilesTest, F5ReopensTheChosenFilesAtTheirOwnCarets) {
  start();
  const QString a = writeFile("t/a.txt", "aaaaaaaaaaaaaaaaaaaa");
  const QString b = writeFile("t/b.txt", "bbbbbbbbbbbbbbbbbbbb");
  const QString gone = writeFile("t/gone.txt", "gone");
  openEach({gone, a, b});
  inSlot(2)->rtfRichTextBox1->setSelStart(5);
  inSlot(3)->rtfRichTextBox1->setSelStart(12);
  for (int slot : {3, 2, 1}) ASSERT_TRUE(inSlot(slot)->close());
  QFile::remove(gone);
  QStringList captions;
  int shownRows = -1;
  bool missingShownAsMissing = false;
  frmFileList::setRunner([&](frmFileList &w) {
    for (QAction *a : w.findChild<QMenuBar *>()->actions()) captions << a->text();
    shownRows = w.ListView1->topLevelItemCount();
    for (const RecentFileRow &row : w.rows())
      if (row.file == QLatin1String("gone.txt")) missingShownAsMissing = !row.exists && row.offset.isEmpty();
    w.ListView1->clearSelection();
    for (int i = 0; i < w.rows().size(); ++i)
      if (w.rows()[i].file != QLatin1String("gone.txt")) w.ListView1->topLevelItem(i)->setSelected(true);
    w.mnuLoad->trigger();
  });
  QTest::keyClick(frame.get(), Qt::Key_F5);
  QApplication::processEvents();
  EXPECT_EQ(captions, (QStringList{"&Load", "&Info", "&View file", "&Goto file folder", "&External edit", "E&xplorer",
                                   "&Delete", "E&mpty", "Cols to vie&w", "&Close"}));
  EXPECT_EQ(shownRows, 3);
  EXPECT_TRUE(missingShownAsMissing);
  ASSERT_EQ(openTexts(), 2);
  EXPECT_EQ(loadLists, 1);  // two files chosen: the list of loaded texts follows
  for (int slot = 1; slot < frame->GLOBAL.DocSlots.size(); ++slot) {
    mdiDocForm *w = inSlot(slot);
    if (!w) continue;
    EXPECT_EQ(w->rtfRichTextBox1->selStart(), w->Caption() == a ? 5 : 12) << w->Caption().toStdString();
  }
}

// Opened for the first time, F5's list stands beside its command bar and
// text pane with room for its files' names.
TEST_F(WorkbenchRecentFilesTest, F5OpensTheListWideEnoughBesideItsBarAndPane) {
  start();
  const QString a = writeFile("t/a_longer_file_name.txt", "aaaa");
  openEach({a});
  ASSERT_TRUE(inSlot(1)->close());
  int listWidth = 0;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.Frame2 && w.Frame2->isVisible());
    listWidth = w.ListView1->width();
    w.reject();
  });
  QTest::keyClick(frame.get(), Qt::Key_F5);
  QApplication::processEvents();
  // 250 pixels: where it opened at the list's own width it had 172.
  EXPECT_GE(listWidth, twipsToPixels(3750));
}

TEST_F(WorkbenchRecentFilesTest, TheChoosersRecentFilesOpenTheChosenFilesAtTheirOwnCaretsToo) {
  start();
  setOwnFileDialogRunner(nullptr);
  const QString a = writeFile("t/a.txt", "aaaaaaaaaaaaaaaaaaaa");
  const QString b = writeFile("t/b.txt", "bbbbbbbbbbbbbbbbbbbb");
  openEach({a, b});
  inSlot(1)->rtfRichTextBox1->setSelStart(5);
  inSlot(2)->rtfRichTextBox1->setSelStart(12);
  for (int slot : {2, 1}) ASSERT_TRUE(inSlot(slot)->close());
  frmFileList::setRunner([&](frmFileList &w) {
    w.ListView1->clearSelection();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) w.ListView1->topLevelItem(i)->setSelected(true);
    w.mnuLoad->trigger();
  });
  bool listShown = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_F5);  // "&Recent files"
    listShown = true;
  });
  prompts().queueAnswer(mb::Yes);  // "Load  >   2   <  text files?"
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(listShown);
  ASSERT_EQ(openTexts(), 2);
  for (int slot = 1; slot < frame->GLOBAL.DocSlots.size(); ++slot) {
    mdiDocForm *w = inSlot(slot);
    if (!w) continue;
    EXPECT_EQ(w->rtfRichTextBox1->selStart(), w->Caption() == a ? 5 : 12) << w->Caption().toStdString();
  }
  // A later choice from the chooser's own list opens at the start again.
  for (int slot = 1; slot < frame->GLOBAL.DocSlots.size(); ++slot) {
    if (mdiDocForm *w = inSlot(slot)) {
      ASSERT_TRUE(w->close());
    }
  }
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.GoToChosenFolder(QFileInfo(a).absolutePath());
    QApplication::processEvents();
    d.selectNames({QStringLiteral("a.txt")});
    d.TakeSelectedFiles();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 0);
}

// "&View file" shows a listed file in the secondary text window, and its
// "&Edit file" (Ctrl+E) opens it in a document window: the file as saved
// when closing saved it under another name.
TEST_F(WorkbenchRecentFilesTest, EditFileInTheViewedFileOpensItInADocumentWindow) {
  start();
  const QString a = writeFile("t/a.txt", "first text");
  const QString copy = path("t/copy.txt");
  openEach({a});
  ASSERT_TRUE(inSlot(1)->close());
  ASSERT_EQ(openTexts(), 0);
  frmFileList::setRunner([&](frmFileList &w) {
    selectPath(w, a);
    w.mnuViewFile->trigger();
  });
  const auto editWith = [](std::function<void(text_editor::frm_RTF_ASC &)> before) {
    text_editor::frm_RTF_ASC::setRunner([before](text_editor::frm_RTF_ASC &w) {
      // Modal, as the program shows it: the main window's keys wait.
      w.setWindowModality(Qt::ApplicationModal);
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      before(w);
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_E, Qt::ControlModifier);
      EXPECT_FALSE(w.isVisible());
    });
  };
  editWith([](text_editor::frm_RTF_ASC &) {});
  QTest::keyClick(frame.get(), Qt::Key_F5);
  QApplication::processEvents();
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), a);
  ASSERT_TRUE(active()->close());

  // Changed, and saved as another file when the closing question asks.
  closingAnswer = 1;
  setTextWindowPicker([&copy](const TextWindowPick &) -> std::optional<QString> { return copy; });
  editWith([](text_editor::frm_RTF_ASC &w) {
    w.ThisTextCtrl->setSelStart(0);
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("new "));
  });
  QTest::keyClick(frame.get(), Qt::Key_F5);
  QApplication::processEvents();
  setTextWindowPicker({});
  text_editor::frm_RTF_ASC::setRunner({});
  EXPECT_EQ(closingQuestions, 1);
  EXPECT_EQ(readFile("t/a.txt"), QByteArray("first text"));
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), copy);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("new first text"));
}

TEST_F(WorkbenchRecentFilesTest, AChosenFileGoneSinceIsNamedAndTheOthersStillOpen) {
  start();
  const QString a = writeFile("a.txt", "alpha");
  const QString b = writeFile("b.txt", "beta");
  openEach({a, b});
  for (int slot : {2, 1}) ASSERT_TRUE(inSlot(slot)->close());
  frmFileList::setRunner([&](frmFileList &w) {
    w.ListView1->selectAll();
    QFile::remove(a);
    w.mnuLoad->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), b);
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().join(QString()).contains(QStringLiteral("Cannot locate the following program/file:")));
}

TEST_F(WorkbenchRecentFilesTest, TheEmptyWhenFullBoxIsKeptByCloseButNotByEscape) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  frmFileList::setRunner([](frmFileList &w) {
    ASSERT_NE(w.chkAutoReleaseList, nullptr);
    w.chkAutoReleaseList->setChecked(true);
    w.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::RecentEmptyWhenFull), 0);
  frmFileList::setRunner([](frmFileList &w) {
    w.chkAutoReleaseList->setChecked(true);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::RecentEmptyWhenFull), 1);
}

TEST_F(WorkbenchRecentFilesTest, EmptyingTheListInTheWindowLeavesAnEmptyFileAtExit) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  // A text still open at exit is recorded again as it closes.
  ASSERT_TRUE(active()->close());
  frmFileList::setRunner([this](frmFileList &w) {
    prompts().queueAnswer(mb::Yes);
    w.mnuEmptyList->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  EXPECT_TRUE(recentPaths().isEmpty());
  closingAnswer = 0;
  restart();
  EXPECT_TRUE(recentPaths().isEmpty());
}

TEST_F(WorkbenchRecentFilesTest, TheListOutlivesTheRunInItsFile) {
  start();
  const QString a = writeFile("a.txt", "alpha");
  openEach({a});
  restart();
  ASSERT_EQ(recentPaths(), QStringList{a});
  QFile rec(path("VH_Workbench.rec"));
  ASSERT_TRUE(rec.open(QIODevice::ReadOnly));
  const QByteArray bytes = rec.readAll();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_TRUE(bytes.contains(" | 0*"));
}

TEST_F(WorkbenchRecentFilesTest, ThePreviewShowsTheRowAndCtrlYTakesItsSelectionToTheCumulativeClipboard) {
  start();
  const QString a = writeFile("a.txt", "harbour boats");
  openEach({a});
  ASSERT_TRUE(active()->close());
  QString preview, stored;
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    c.show();
    stored = c.rtfClipboard->text();
    c.close();
  });
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    QApplication::processEvents();
    ASSERT_NE(w.TXTextControl1, nullptr);
    preview = w.TXTextControl1->text();
    w.TXTextControl1->setSelStart(8);
    w.TXTextControl1->setSelLength(5);
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Y, Qt::ControlModifier);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  EXPECT_EQ(preview, "harbour boats");
  EXPECT_TRUE(stored.contains("boats"));
}

TEST_F(WorkbenchRecentFilesTest, TheCommandBarStartsTheFindersOnTheRowsFolder) {
  start();
  const QString a = writeFile("texts/a.txt", "alpha");
  openEach({a});
  ASSERT_TRUE(active()->close());
  // The finders lie beside the program, as the suite is installed.
  for (const char *program : {"VH_Seeker", "VH_Hunter"}) {
    const QString file = writeFile(program, "#!/bin/sh\n");
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ExeOwner);
  }
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << QFileInfo(s.program).fileName() + " " + s.arguments.join(" ");
    return true;
  });
  QStringList bar;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    QApplication::processEvents();
    ASSERT_NE(w.iGridListBar, nullptr);
    for (int i = 0; i < w.iGridListBar->count(); ++i) bar << w.iGridListBar->item(i)->text();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.RunListBarCommand(7);
    w.RunListBarCommand(8);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  EXPECT_TRUE(bar.contains("Find Text"));
  // The list's keys: Shift+F11 the clock, Ctrl+Alt+X Explorer on the folder.
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QTest::keyClick(w.ListView1, Qt::Key_F11, Qt::ShiftModifier);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  EXPECT_EQ(clocks, 1);
  ASSERT_EQ(started.size(), 2) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(started[0].startsWith("VH_Seeker")) << started[0].toStdString();
  EXPECT_TRUE(started[0].contains(path("texts"))) << started[0].toStdString();
  EXPECT_TRUE(started[1].startsWith("VH_Hunter")) << started[1].toStdString();
}

TEST_F(WorkbenchRecentFilesTest, TheListAndThePreviewReachWebmailTheWordProcessorNotesAndViewAndPaste) {
  frame->GLOBAL.settings.set(line::BrowserFromWebList, QStringLiteral("/usr/bin/true"));
  const QString scribe = writeFile("VH_Scribe", "#!/bin/sh\n");
  QFile::setPermissions(scribe, QFile::permissions(scribe) | QFileDevice::ExeOwner);
  start();
  const QString a = writeFile("a.txt", "harbour boats");
  const QString behind = writeFile("behind.txt", "the text behind");
  openEach({a, behind});
  ASSERT_TRUE(inSlot(1)->close());
  ASSERT_NE(active(), nullptr);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  int notes = 0, views = 0, moveSwitch = -1;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &) {
    ++notes;
    moveSwitch = frame->GLOBAL.MoveSwitch;
  });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++views; });
  const int unavailableBefore = int(messageTexts().size());
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    QApplication::processEvents();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    // The list: Ctrl+E the word processor, Ctrl+Alt+F5 webmail.
    QTest::keyClick(w.ListView1, Qt::Key_E, Qt::ControlModifier);
    prompts().queueInput(QStringLiteral("https://mail.example.org"));
    QTest::keyClick(w.ListView1, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    // The preview: F1 the notes, Ctrl+Alt+V view and paste, Ctrl+E and
    // Ctrl+Alt+F5 as in the list, Shift+F11 the clock.
    ASSERT_NE(w.TXTextControl1, nullptr);
    QWidget *pane = w.TXTextControl1->editor();
    QTest::keyClick(pane, Qt::Key_F1);
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(pane, Qt::Key_E, Qt::ControlModifier);
    prompts().queueInput(QStringLiteral("https://mail.example.org"));
    QTest::keyClick(pane, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    w.mnuExit->trigger();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F5);
  QApplication::processEvents();
  ASSERT_EQ(started.size(), 4) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(started[0].program.endsWith("VH_Scribe")) << started[0].program.toStdString();
  EXPECT_TRUE(started[0].arguments.isEmpty());
  EXPECT_EQ(started[1].arguments, QStringList{"https://mail.example.org"});
  EXPECT_TRUE(started[2].program.endsWith("VH_Scribe"));
  EXPECT_EQ(started[3].arguments, QStringList{"https://mail.example.org"});
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(moveSwitch, 1) << "the notes open with the move switch on";
  EXPECT_EQ(frame->GLOBAL.MoveSwitch, 0);
  EXPECT_EQ(views, 1);
  for (qsizetype i = unavailableBefore; i < messageTexts().size(); ++i)
    EXPECT_FALSE(messageTexts()[i].contains("not available")) << messageTexts()[i].toStdString();
  // The text behind is as it was.
  EXPECT_EQ(active()->rtfRichTextBox1->text(), "the text behind");
}

TEST_F(WorkbenchRecentFilesTest, TheRightButtonOnTheListShowsItsPopUpMenu) {
  start();
  const QString a = writeFile("a.txt", "alpha");
  openEach({a, writeFile("behind.txt", "behind")});
  ASSERT_TRUE(inSlot(1)->close());
  QStringList items;
  bool closed = false;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    QApplication::processEvents();
    QTreeWidgetItem *row = w.ListView1->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(w.ListView1->viewport(), Qt::RightButton, {}, w.ListView1->visualItemRect(row).center());
    ASSERT_NE(w.mnuListPopup, nullptr);
    for (QAction *item : w.mnuListPopup->actions()) items << (item->isSeparator() ? "-" : item->text());
    for (QAction *item : w.mnuListPopup->actions())
      if (item->text() == "&Close") item->trigger();
    closed = !w.isVisible();
    if (!closed) w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  EXPECT_EQ(items, (QStringList{"&Load", "&Info", "-", "&View file", "&External edit", "-", "E&xplorer", "&Close"}));
  EXPECT_TRUE(closed);
}

// The record rules themselves.
TEST(RecentRecords, ClosingUpdatesByPathInAnyCaseOrTakesTheFirstFreeEntry) {
  const QDateTime when(QDate(2024, 3, 7), QTime(14, 5));
  struct Case {
    QStringList before;
    QString path;
    bool written;
    int slot;
    QString expected;
  } cases[] = {
      {{"/T/Notes.txt | 3*2020.01.01   10:00"}, "/t/notes.TXT", true, 1, "/T/Notes.txt | 1520*2024.03.07   14:05"},
      {{"/T/a.txt | 3*2020.01.01   10:00"}, "/T/b.txt", true, 2, "/T/b.txt | 1520*2024.03.07   14:05"},
      {{}, "Untitled_1.txt", false, 1, ""},
      {{}, "", false, 1, ""},
  };
  for (const Case &c : cases) {
    QStringList entries(74);
    for (int i = 0; i < c.before.size(); ++i) entries[i + 1] = c.before[i];
    EXPECT_EQ(updateRecentEntryCaret(entries, c.path, 1520, when), c.written) << c.path.toStdString();
    EXPECT_EQ(entries[c.slot], c.expected) << c.path.toStdString();
  }
  // A full list (entries 1 to 72) takes no new record on closing.
  QStringList full(74);
  for (int i = 1; i <= 72; ++i) full[i] = QStringLiteral("/T/%1.txt | 0*2020.01.01   10:00").arg(i);
  const QStringList before = full;
  EXPECT_FALSE(updateRecentEntryCaret(full, QStringLiteral("/T/new.txt"), 4, when));
  EXPECT_EQ(full, before);
}

TEST(RecentRecords, AFullListIsCutToItsSixteenNewestOnlyWithTheOptionOn) {
  QStringList entries(74);
  for (int i = 1; i <= 72; ++i) entries[i] = QStringLiteral("/T/%1.txt | 0*2020.01.01   10:00").arg(i);
  int counter = 73;
  QStringList kept = entries;
  EXPECT_FALSE(cutFullRecentList(kept, counter, false));
  EXPECT_EQ(kept, entries);
  EXPECT_TRUE(cutFullRecentList(kept, counter, true));
  EXPECT_EQ(counter, 17);
  EXPECT_EQ(kept.mid(1, 16), entries.mid(1, 16));
  for (int i = 17; i < 74; ++i) EXPECT_TRUE(kept[i].isEmpty()) << i;
  // Below 70 records the option changes nothing.
  counter = 40;
  EXPECT_FALSE(cutFullRecentList(entries, counter, true));
}

}  // namespace
}  // namespace vh::workbench::test
