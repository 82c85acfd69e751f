// The recent files list's text pane (File > Recent files, F5): the
// current row's file shown beside the list, an altered pane not left or
// closed unasked, and no save over a file open in the program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QUrl>
#include <QTreeWidget>
#include <QWidget>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "word_processor/core/document_table.h"
#include "common/text_windows/parameters_window.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/storage_area.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "word_processor/text_stores/topical_notes.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeRecentPaneTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFileList::setRunner({});
    frmTemplates::setRunner({});
    frmParameters::setRunner({});
    frmSetYourProg::setRunner({});
    setProgramStarter({});
    setUrlOpener({});
    setFileDialogHook({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeRecentPaneTest, AFileReopenedFromTheListTakesThePlaceOfALoneUntouchedUntitledText) {
  const QString file = writeFile(QStringLiteral("again.txt"), "text opened again");
  start();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  ASSERT_TRUE(active());
  const QString untitled = active()->caption();
  G().recent.entries = {RecentList::entryText(file, 5, QDateTime::currentDateTime())};
  frmFileList::setRunner([](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.LoadItem();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->caption(), file);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 5);
  EXPECT_EQ(SlotHoldingFile(untitled), 0);
  int open = 0;
  for (const auto &w : G().DocumentWindows) open += w ? 1 : 0;
  EXPECT_EQ(open, 1);
}

TEST_F(ScribeRecentPaneTest, EmptyingTheListWhenFullIsKeptFromOneStartToTheNext) {
  const QString file = writeFile(QStringLiteral("kept.txt"), "text");
  start(file);
  ASSERT_FALSE(G().recent.emptyWhenFull);
  frmFileList::setRunner([this](frmFileList &w) {
    prompts().queueAnswer(mb::Yes);
    w.mnuWhenToEmpty->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  frmFileList::setRunner({});
  EXPECT_TRUE(G().recent.emptyWhenFull);
  answerSaveQuestion(closedecision::NoSave);
  ASSERT_TRUE(main->close());
  // The settings file the next start reads holds the choice.
  const QList<QByteArray> lines = readFile(kSettingsFileName).split('\n');
  ASSERT_GE(lines.size(), 176);
  EXPECT_EQ(lines[175], QByteArray("1\r"));
}

TEST_F(ScribeRecentPaneTest, ThePaneShowsTheRowAndAnAlteredPaneIsNeitherLeftNorClosedUnasked) {
  const QString first = writeFile(QStringLiteral("first.txt"), "first text");
  const QString second = writeFile(QStringLiteral("second.txt"), "second text");
  start(first);
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(first, 0, t), RecentList::entryText(second, 0, t.addSecs(-120))};
  const QString saved = path(QStringLiteral("saved.rtf"));
  QString shownFirst, afterYes, afterNo;
  bool openAfterCancel = false;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(w.TXTextControl1);
    ASSERT_GE(w.ListView1->topLevelItemCount(), 2);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    shownFirst = w.TXTextControl1->text();
    w.TXTextControl1->setSelText(QStringLiteral("typed "));
    // Another row: Yes goes back to the altered text.
    prompts().queueAnswer(mb::Yes);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    afterYes = w.TXTextControl1->text();
    EXPECT_EQ(w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem()), 0);
    // The file is open in the program: no save under it (the pane shows it).
    prompts().clear();
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return saved; });
    EXPECT_FALSE(w.SavePaneAs());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("File already loaded on main level:")));
    // Closing asks; Cancel stays.
    prompts().queueAnswer(mb::Cancel);
    w.close();
    openAfterCancel = w.isVisible();
    // No to the row question loads the other row, the changes go.
    prompts().queueAnswer(mb::No);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    afterNo = w.TXTextControl1->text();
    // A file not open in the program is saved under the name chosen; the
    // window then closes without asking.
    w.TXTextControl1->setSelText(QStringLiteral("more "));
    prompts().clear();
    EXPECT_TRUE(w.SavePaneAs());
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(prompts().messages.isEmpty());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_TRUE(shownFirst.endsWith(QStringLiteral(" text")));
  EXPECT_TRUE(afterYes.startsWith(QStringLiteral("typed ")));
  EXPECT_TRUE(openAfterCancel);
  EXPECT_FALSE(afterNo.contains(QStringLiteral("typed")));
  TextControl back;
  ASSERT_TRUE(back.load(saved, 5));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("more second text")));
  EXPECT_TRUE(readFile(QStringLiteral("second.txt")).startsWith("second text"));
}

// The list opens where it was left: its top and left are kept with its
// size and come back at the next opening (and the next start).
TEST_F(ScribeRecentPaneTest, TheListOpensAgainWhereItWasClosed) {
  start(writeFile(QStringLiteral("a.txt"), "a"));
  TwipsRect left;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    const TwipsRect place = placementOf(&w);
    applyPlacement(&w, {place.left + 1500, place.top + 750, place.width, place.height});
    left = placementOf(&w);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_EQ(G().settings.number(615), left.top);
  EXPECT_EQ(G().settings.number(616), left.left);
  TwipsRect opened;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    opened = placementOf(&w);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_EQ(opened.top, left.top);
  EXPECT_EQ(opened.left, left.left);
}

// "Load item" with an altered pane asks first; Cancel keeps the window and
// takes the choice back, so leaving by "Exit" afterwards opens nothing.
TEST_F(ScribeRecentPaneTest, ALoadCancelledAtThePanesQuestionIsNotCarriedOutByALaterExit) {
  const QString first = writeFile(QStringLiteral("first.txt"), "first text");
  const QString second = writeFile(QStringLiteral("second.txt"), "second text");
  start(first);
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(second, 0, t), RecentList::entryText(first, 0, t.addSecs(-120))};
  bool stayed = false;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(w.TXTextControl1);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.TXTextControl1->setSelText(QStringLiteral("typed "));
    prompts().queueAnswer(mb::Cancel);
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    stayed = w.isVisible();
    prompts().queueAnswer(mb::No);
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(openWindows(), 1);
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->caption(), first);
  EXPECT_EQ(SlotHoldingFile(second), 0);
}

TEST_F(ScribeRecentPaneTest, NoSaveOntoAFileOpenInTheProgramAndAMissingRowsFileLeavesNoStalePath) {
  const QString open = writeFile(QStringLiteral("open.txt"), "open text");
  const QString other = writeFile(QStringLiteral("other.txt"), "other text");
  const QString gone = path(QStringLiteral("gone.txt"));
  start(open);
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(other, 0, t), RecentList::entryText(gone, 0, t.addSecs(-60)),
                        RecentList::entryText(open, 0, t.addSecs(-120))};
  const QString fresh = path(QStringLiteral("fresh.rtf"));
  QString target;
  QStringList refusals;
  bool savedOntoOpen = true, savedFromEmptied = false;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_GE(w.ListView1->topLevelItemCount(), 3);
    int otherRow = -1, goneRow = -1, openRow = -1;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
      const QString text = w.ListView1->topLevelItem(i)->text(0);
      if (text.contains(QStringLiteral("other"))) otherRow = i;
      else if (text.contains(QStringLiteral("gone"))) goneRow = i;
      else if (text.contains(QStringLiteral("open"))) openRow = i;
    }
    ASSERT_GE(otherRow, 0);
    ASSERT_GE(goneRow, 0);
    ASSERT_GE(openRow, 0);
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
    // The pane shows a file not open in the program; the name chosen is.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(otherRow));
    w.TXTextControl1->setSelText(QStringLiteral("typed "));
    prompts().clear();
    target = open;
    savedOntoOpen = w.SavePaneAs();
    for (const auto &m : prompts().messages) refusals << m.text;
    EXPECT_TRUE(w.TXTextControl1->dataChanged());
    // The open file shown, then a row whose file is missing: the emptied
    // pane is not refused for the file it no longer holds.
    prompts().queueAnswer(mb::No);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(openRow));
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(goneRow));
    EXPECT_TRUE(w.TXTextControl1->text().isEmpty());
    w.TXTextControl1->setSelText(QStringLiteral("new words"));
    prompts().clear();
    target = fresh;
    savedFromEmptied = w.SavePaneAs();
    EXPECT_TRUE(prompts().messages.isEmpty());
    w.TXTextControl1->setDataChanged(false);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_FALSE(savedOntoOpen);
  ASSERT_EQ(refusals.size(), 1);
  EXPECT_TRUE(refusals[0].startsWith(QStringLiteral("File already loaded on main level:")));
  EXPECT_TRUE(refusals[0].contains(open));
  EXPECT_TRUE(readFile(QStringLiteral("open.txt")).startsWith("open text"));
  EXPECT_TRUE(savedFromEmptied);
  TextControl back;
  ASSERT_TRUE(back.load(fresh, 5));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("new words")));
}

TEST_F(ScribeRecentPaneTest, TheCommandBarRunsItsRowsAndItsWidthGoesRound) {
  QDir().mkpath(path(QStringLiteral("texts")));
  const QString file = writeFile(QStringLiteral("texts/a.txt"), "a text");
  start();
  G().recent.entries = {RecentList::entryText(file, 0, QDateTime::currentDateTime())};
  QStringList started;
  setProgramStarter([&](const ProgramStart &p) {
    started << QFileInfo(p.program).fileName() + QLatin1Char(' ') + p.arguments.join(QLatin1Char(' '));
    return true;
  });
  int widthBefore = 0, widthAfter = 0, widthStepped = 0;
  bool paneAfterNo = true;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(w.iGridListBar);
    ASSERT_EQ(w.iGridListBar->count(), 9);
    EXPECT_EQ(w.iGridListBar->item(6)->text(), QStringLiteral("Find Text"));
    widthBefore = w.iGridListBar->width();
    QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
    widthStepped = w.iGridListBar->width();
    for (int i = 0; i < 6; ++i) QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
    widthAfter = w.iGridListBar->width();
    // Row 7 by Enter in the bar: the text finder on the row's folder.
    prompts().clear();
    w.iGridListBar->setCurrentRow(6);
    QTest::keyClick(w.iGridListBar, Qt::Key_Return);
    // Row 2: the pane question; No hides the pane.
    prompts().queueAnswer(mb::No);
    w.RunListBarCommand(2);
    paneAfterNo = w.Frame2->isVisible();
    EXPECT_EQ(w.iGridListBar->currentRow(), 6);  // the bar keeps its row
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  setProgramStarter({});
  EXPECT_GT(widthStepped, widthBefore);
  EXPECT_EQ(widthAfter, widthBefore);
  EXPECT_FALSE(paneAfterNo);
  EXPECT_EQ(G().settings.number(1105), 0);
  // The text finder starts on the row's folder, or is named where it is
  // not installed.
  const QString said = prompts().messages.isEmpty() ? QString() : prompts().messages[0].text;
  if (started.isEmpty()) {
    EXPECT_TRUE(said.contains(QStringLiteral("VH_Seeker"))) << said.toStdString();
  } else {
    EXPECT_TRUE(started[0].startsWith(QStringLiteral("VH_Seeker"))) << started[0].toStdString();
    EXPECT_TRUE(started[0].contains(QFileInfo(file).absolutePath())) << started[0].toStdString();
  }
}

TEST_F(ScribeRecentPaneTest, ThePanesKeysStyleTheTextZoomWithinTheirStopsAndTheFindBoxTakesCtrlF) {
  const QString file = writeFile(QStringLiteral("a.txt"), "alpha beta gamma");
  start();
  G().recent.entries = {RecentList::entryText(file, 0, QDateTime::currentDateTime())};
  Host::current().keepValue(QStringLiteral("ReturnText1"), QStringLiteral("Yours"));
  G().settings.set(1105, 1);  // the pane shown
  int bold = -1, zoomDown = 0, zoomUp = 0, viewAfterAltF3 = -1, selectedAll = 0, foundAt = -1, clocks = 0, topicalNotes = 0;
  bool fieldsOnPane = false;
  QString deposit;
  QString inserted, notAvailable, found;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(w.TXTextControl1);
    EXPECT_TRUE(w.Frame2->isVisible());
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QWidget *pane = w.TXTextControl1->editor();
    QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
    selectedAll = w.TXTextControl1->selLength();
    QTest::keyClick(pane, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    bold = w.TXTextControl1->fontBold();
    w.TXTextControl1->setZoomFactor(100);
    for (int i = 0; i < 5; ++i) QTest::keyClick(pane, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    zoomDown = w.TXTextControl1->zoomFactor();
    w.TXTextControl1->setZoomFactor(390);
    for (int i = 0; i < 3; ++i) QTest::keyClick(pane, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    zoomUp = w.TXTextControl1->zoomFactor();
    const int view = w.TXTextControl1->viewMode();
    QTest::keyClick(pane, Qt::Key_F3, Qt::AltModifier);
    viewAfterAltF3 = w.TXTextControl1->viewMode() != view ? w.TXTextControl1->viewMode() : -1;
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelLength(0);
    QTest::keyClick(pane, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    inserted = w.TXTextControl1->text().left(5);
    prompts().clear();
    // Shift+F11 is the program's clock, not an option it lacks.
    frmShowTimer::setRunner([&](frmShowTimer &clock) {
      ++clocks;
      clock.close();
    });
    QTest::keyClick(pane, Qt::Key_F11, Qt::ShiftModifier);
    frmShowTimer::setRunner({});
    // F1 the topical notes, Ctrl+Y the storage area with the selection.
    frmQuickClip::setRunner([&](frmQuickClip &notes) {
      ++topicalNotes;
      notes.close();
    });
    frmClipTmp::setRunner([&](frmClipTmp &area) {
      deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
      area.close();
    });
    QTest::keyClick(pane, Qt::Key_F1);
    // Ctrl+Insert: the fields list on the pane's text.
    frmListFields::setRunner([&](frmListFields &list) {
      fieldsOnPane = Host::current().value(QStringLiteral("FieldTextTarget")).value<QObject *>() == w.TXTextControl1;
      list.close();
    });
    QTest::keyClick(pane, Qt::Key_Insert, Qt::ControlModifier);
    frmListFields::setRunner({});
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelLength(5);
    QTest::keyClick(pane, Qt::Key_Y, Qt::ControlModifier);
    frmQuickClip::setRunner({});
    frmClipTmp::setRunner({});
    for (const auto &m : prompts().messages)
      if (m.text.contains(QStringLiteral("not available"))) notAvailable = m.text;
    w.txtFind->setText(QStringLiteral("gamma"));
    w.TXTextControl1->setSelStart(0);
    QTest::keyClick(w.txtFind, Qt::Key_F, Qt::ControlModifier);
    foundAt = w.TXTextControl1->selStart();
    found = w.TXTextControl1->selText();
    prompts().queueAnswer(mb::No);  // the altered pane is not saved
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_EQ(selectedAll, 16);
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(zoomDown, 40);
  EXPECT_EQ(zoomUp, 410);
  EXPECT_NE(viewAfterAltF3, -1);
  EXPECT_EQ(inserted, QStringLiteral("Yours"));
  EXPECT_EQ(clocks, 1);
  EXPECT_EQ(topicalNotes, 1);
  EXPECT_TRUE(fieldsOnPane);
  EXPECT_TRUE(deposit.contains(QStringLiteral("Yours"))) << deposit.toStdString();
  EXPECT_TRUE(notAvailable.isEmpty()) << notAvailable.toStdString();
  EXPECT_GT(foundAt, 0);
  EXPECT_EQ(found, QStringLiteral("gamma"));
  EXPECT_EQ(G().settings.number(1080), 410);  // the pane's zoom is kept
  EXPECT_GT(G().settings.number(920), 0);     // and the division of the panes
}

TEST_F(ScribeRecentPaneTest, ButtonColourColoursTheWindowAndTheBarAndTheRowUnderThePointerIsLit) {
  const QString file = writeFile(QStringLiteral("a.txt"), "a text");
  start();
  G().recent.entries = {RecentList::entryText(file, 0, QDateTime::currentDateTime())};
  G().settings.set(609, 0x00FF00);  // green
  G().settings.set(1014, 1);        // buttons in colour
  G().settings.set(1019, 0);
  G().settings.set(136, 1);         // the side bars take it
  QColor window, bar, afterChoice, lit, litText, left;
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(Qt::red); });
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(w.mnuButtonColour);
    window = w.palette().color(QPalette::Window);
    bar = w.iGridListBar->palette().color(QPalette::Base);
    w.mnuButtonColour->trigger();  // "&Button colour", Ctrl+B
    afterChoice = w.palette().color(QPalette::Window);
    w.HoverBarRow(w.iGridListBar->item(2));
    lit = w.iGridListBar->item(2)->background().color();
    litText = w.iGridListBar->item(2)->foreground().color();
    w.HoverBarRow(nullptr);
    left = w.iGridListBar->item(2)->background().color();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  setColourDialog({});
  EXPECT_EQ(window, QColor(0, 255, 0));
  EXPECT_EQ(bar, QColor(0, 255, 0));
  EXPECT_EQ(afterChoice, QColor(255, 0, 0));
  EXPECT_EQ(G().settings.number(609), 0x0000FF);
  EXPECT_EQ(lit, QColor(0xFF, 0xFF, 0xF7));
  EXPECT_EQ(litText, QColor(Qt::black));
  EXPECT_EQ(left, QColor(255, 0, 0));
}

// "File &templates" (Ctrl+F8) loads the template chosen there as the one
// file of the list's answer, at its start.
TEST_F(ScribeRecentPaneTest, AFileTemplateChosenFromTheListOpensAsADocument) {
  const QString letter = writeFile(QStringLiteral("letter.txt"), "Dear friend,");
  writeFile(QStringLiteral("Templates.lst"), ";\r\nLetter\r\n" + letter.toUtf8() + "\r\n;\r\n");
  start();
  G().recent.entries.clear();
  frmTemplates::setRunner([](frmTemplates &t) {
    t.lstDescription->setCurrentRow(0);
    t.action("Load selected file")->trigger();
  });
  QKeySequence key;
  frmFileList::setRunner([&](frmFileList &w) {
    ASSERT_TRUE(w.mnuTemplates);
    key = w.mnuTemplates->shortcut();
    w.mnuTemplates->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_EQ(key, QKeySequence(QStringLiteral("Ctrl+F8")));
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->caption(), letter);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 0);
}

// The right button over the list opens its menu of commands; Load takes
// every selected row, whichever row is the current one.
TEST_F(ScribeRecentPaneTest, TheRightButtonOpensTheListsMenuAndLoadTakesEverySelectedRow) {
  const QString a = writeFile(QStringLiteral("a.txt"), "text a");
  const QString b = writeFile(QStringLiteral("b.txt"), "text b");
  start();
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(a, 0, t), RecentList::entryText(b, 3, t.addSecs(-120))};
  QStringList popup;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    const QRect row = w.ListView1->visualItemRect(w.ListView1->topLevelItem(0));
    QTest::mousePress(w.ListView1->viewport(), Qt::RightButton, {}, row.center());
    ASSERT_TRUE(w.mnuPopupMenu);
    for (QAction *item : w.mnuPopupMenu->actions())
      if (!item->isSeparator()) popup << item->text();
    w.mnuPopupMenu->close();
    // The second row selected, the first still the current one.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(1)->setSelected(true);
    w.mnuLoad->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_EQ(popup, (QStringList{"&Load item", "&Info on item", "S&how text pane", "Start &new text", "E&xternal edit",
                                "&Browse for files", "&Favourite locations", "Your &browser", "Your &program",
                                "&Small Explorer", "&Windows Explorer", "&User settings", "E&xit"}));
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->caption(), b);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 3);
}

// The list's program commands reach the program's windows and programs on
// the current row's folder; a row height from 8 to 96 is kept, others not.
TEST_F(ScribeRecentPaneTest, TheListsProgramCommandsAndTheRowHeight) {
  QDir(folder()).mkdir(QStringLiteral("texts"));
  const QString a = writeFile(QStringLiteral("texts/a.txt"), "text a");
  start();
  G().recent.entries = {RecentList::entryText(a, 0, QDateTime::currentDateTime())};
  G().settings.set(1059, 0);
  int settingsWindows = 0, yourPrograms = 0;
  frmParameters::setRunner([&](frmParameters &p) {
    ++settingsWindows;
    p.close();
  });
  frmSetYourProg::setRunner([&](frmSetYourProg &y) {
    ++yourPrograms;
    y.close();
  });
  QStringList started, explored;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '));
    return true;
  });
  setUrlOpener([&](const QUrl &url) {
    explored << url.toLocalFile();
    return true;
  });
  QList<QKeySequence> keys;
  frmFileList::setRunner([&](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    for (QAction *c : {w.mnuUserSettings, w.mnuYourProgram, w.mnuSmallExplorer, w.mnuWindowsExplorer, w.mnuRowHeight}) {
      ASSERT_TRUE(c);
      keys << c->shortcut();
    }
    w.mnuUserSettings->trigger();
    w.mnuYourProgram->trigger();
    w.mnuSmallExplorer->trigger();
    w.mnuWindowsExplorer->trigger();
    prompts().queueInput(QStringLiteral("7"));
    w.mnuRowHeight->trigger();
    prompts().queueInput(QStringLiteral("96"));
    w.mnuRowHeight->trigger();
    w.mnuExit->trigger();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_EQ(keys, (QList<QKeySequence>{QKeySequence(Qt::Key_F3), QKeySequence(Qt::Key_F9),
                                       QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
                                       QKeySequence(Qt::CTRL | Qt::Key_H)}));
  EXPECT_EQ(settingsWindows, 1);
  EXPECT_EQ(yourPrograms, 1);
  const QString texts = QDir(path(QStringLiteral("texts"))).absolutePath();
  const QString said = prompts().messages.isEmpty() ? QString() : prompts().messages[0].text;
  EXPECT_TRUE(started.join(' ').contains(texts) || said.contains(QStringLiteral("Small"))) << said.toStdString();
  ASSERT_EQ(explored.size(), 1);
  EXPECT_EQ(QDir(explored[0]).absolutePath(), texts);
  ASSERT_EQ(prompts().inputs.size(), 2);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Enter value for row height."));
  EXPECT_EQ(G().settings.number(1059), 96);
}

// "&Info on item" (Ctrl+I) names today with its day and full month
// ("Friday, 1 January 2027"); a missing file's box has no size or date.
TEST_F(ScribeRecentPaneTest, InfoOnItemWritesTodayWithTheFullMonth) {
  const QString a = writeFile(QStringLiteral("a.txt"), "text a");
  start();
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(a, 0, t),
                        RecentList::entryText(path(QStringLiteral("gone.txt")), 0, t.addSecs(-60))};
  QStringList boxes;
  frmFileList::setRunner([&](frmFileList &w) {
    for (int row = 0; row < w.ListView1->topLevelItemCount(); ++row) {
      w.ListView1->clearSelection();
      w.ListView1->setCurrentItem(w.ListView1->topLevelItem(row));
      prompts().clear();
      w.mnuInfo->trigger();
      boxes << (prompts().messages.isEmpty() ? QString() : prompts().messages[0].text);
    }
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  ASSERT_EQ(boxes.size(), 2);
  const QDate today = QDate::currentDate();
  const QString date = QLocale(QLocale::English).toString(today, QStringLiteral("dddd, d MMMM yyyy"));
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("Date  ") + date)) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("Size  "))) << boxes[0].toStdString();
  EXPECT_FALSE(boxes[1].contains(QStringLiteral("Size  "))) << boxes[1].toStdString();
  EXPECT_TRUE(boxes[1].contains(QStringLiteral("Date  ") + date)) << boxes[1].toStdString();
}

// The pane's edits belong to its file, not to a row number: deleting the
// pane's row names that file in the question, and emptying the list or
// setting the row height keeps the edits instead of dropping them unasked.
TEST_F(ScribeRecentPaneTest, AnAlteredPaneKeepsItsFileWhenItsRowIsDeletedOrTheListIsRefilled) {
  const QString a = writeFile(QStringLiteral("a.txt"), "text a");
  const QString b = writeFile(QStringLiteral("b.txt"), "text b");
  const QString c = writeFile(QStringLiteral("c.txt"), "text c");
  start();
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(a, 0, t), RecentList::entryText(b, 0, t.addSecs(-60)),
                        RecentList::entryText(c, 0, t.addSecs(-120))};
  QStringList questions;
  QString afterDelete, afterHeight, afterEmpty;
  bool alteredAtClose = false;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(w.TXTextControl1);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->topLevelItem(0)->setSelected(true);
    ASSERT_EQ(w.TXTextControl1->text(), QStringLiteral("text a"));
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelText(QStringLiteral("typed "));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.mnuDelete->trigger();
    for (const auto &m : prompts().messages) questions << m.text;
    afterDelete = w.TXTextControl1->text();
    prompts().clear();
    prompts().queueInput(QStringLiteral("30"));
    w.mnuRowHeight->trigger();
    for (const auto &m : prompts().messages)
      if (m.text.startsWith(QStringLiteral("File contents altered"))) questions << m.text;
    afterHeight = w.TXTextControl1->text();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.mnuEmptyList->trigger();
    for (const auto &m : prompts().messages)
      if (m.text.startsWith(QStringLiteral("File contents altered"))) questions << m.text;
    afterEmpty = w.TXTextControl1->text();
    alteredAtClose = w.TXTextControl1->dataChanged();
    w.TXTextControl1->setDataChanged(false);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].contains(QStringLiteral("\"a.txt\""))) << questions[0].toStdString();
  EXPECT_EQ(afterDelete, QStringLiteral("typed text a"));
  EXPECT_EQ(afterHeight, QStringLiteral("typed text a"));
  EXPECT_EQ(afterEmpty, QStringLiteral("typed text a"));
  EXPECT_TRUE(alteredAtClose);
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("text a"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// A list kept from Windows names its files in the form E:\folder\name:
// through the drive table they open as this machine's files.
TEST_F(ScribeRecentPaneTest, AnEntryInWindowsFormOpensThroughTheDriveTable) {
  const QString file = writeFile(QStringLiteral("texts/Brief an Jörg.txt"), "words");
  Drive root, stick;
  root.letter = QLatin1Char('C');
  root.root = QStringLiteral("/");
  stick.letter = QLatin1Char('E');
  stick.root = folder();
  setDriveTableOverride({root, stick});
  start();
  G().recent.entries = {QStringLiteral("E:\\texts\\Brief an Jörg.txt | 2*2024.03.07   14:05")};
  frmFileList::setRunner([](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.LoadItem();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  clearDriveTableOverride();
  ASSERT_NE(active(), nullptr) << (prompts().messages.isEmpty() ? std::string() : prompts().messages[0].text.toStdString());
  EXPECT_EQ(QFileInfo(active()->caption()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
  EXPECT_EQ(active()->TXTextControl1->selStart(), 2);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// Files the pane cannot read whole stay as they are on disk: a save of the
// pane's text under their name is refused, and a file that could not be
// read at all shows an empty pane rather than the previous row's text.
TEST_F(ScribeRecentPaneTest, ThePanesTextIsNeverSavedOverAFileItCouldNotReadWhole) {
  const QString plain = writeFile(QStringLiteral("plain.txt"), "plain words");
  const QByteArray mixedBytes("one\r\ntwo\nthree\rfour");
  const QString mixed = writeFile(QStringLiteral("mixed ends.txt"), mixedBytes);
  // Larger than any text the control reads, without taking the disk.
  const QString huge = path(QStringLiteral("huge.txt"));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(256) * 1024 * 1024 + 1));
  }
  const QString open = writeFile(QStringLiteral("open.txt"), "open text");
  const QString link = path(QStringLiteral("link to open.txt"));
  ASSERT_TRUE(QFile::link(open, link));
  start(open);
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(plain, 0, t), RecentList::entryText(huge, 0, t.addSecs(-60)),
                        RecentList::entryText(mixed, 0, t.addSecs(-120))};
  const QString fresh = path(QStringLiteral("fresh.rtf"));
  QString target, hugeText = QStringLiteral("unset");
  QList<bool> saves;
  QStringList refusals;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    auto rowOf = [&](const QString &name) {
      for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
        if (w.ListView1->topLevelItem(i)->text(0) == name) return i;
      return -1;
    };
    const int plainRow = rowOf(QStringLiteral("plain.txt")), hugeRow = rowOf(QStringLiteral("huge.txt")),
              mixedRow = rowOf(QStringLiteral("mixed ends.txt"));
    ASSERT_GE(plainRow, 0);
    ASSERT_GE(hugeRow, 0);
    ASSERT_GE(mixedRow, 0);
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
    auto saveTo = [&](const QString &to) {
      target = to;
      prompts().clear();
      saves << w.SavePaneAs();
      for (const auto &m : prompts().messages) refusals << m.text;
    };
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(plainRow));
    // The file open in the program, reached through a link.
    saveTo(link);
    prompts().clear();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(hugeRow));
    hugeText = w.TXTextControl1->text();
    saveTo(huge);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(mixedRow));
    w.TXTextControl1->setSelText(QStringLiteral("typed "));
    saveTo(mixed);
    saveTo(fresh);
    w.TXTextControl1->setDataChanged(false);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  ASSERT_EQ(saves.size(), 4);
  EXPECT_EQ(saves, (QList<bool>{false, false, false, true}));
  ASSERT_EQ(refusals.size(), 3);
  EXPECT_TRUE(refusals[0].startsWith(QStringLiteral("File already loaded on main level:")));
  EXPECT_TRUE(hugeText.isEmpty()) << hugeText.toStdString();
  EXPECT_TRUE(refusals[1].contains(QStringLiteral("could not be read"))) << refusals[1].toStdString();
  EXPECT_EQ(QFileInfo(huge).size(), qint64(256) * 1024 * 1024 + 1);
  EXPECT_EQ(readFile(QStringLiteral("mixed ends.txt")), mixedBytes);
  EXPECT_EQ(readFile(QStringLiteral("open.txt")), QByteArray("open text"));
  TextControl back;
  ASSERT_TRUE(back.load(fresh, 5));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("typed one")));
}

// The pane's Clip button sends the selection to the storage area as Ctrl+Y does.
TEST_F(ScribeRecentPaneTest, ThePanesClipButtonSendsTheSelectionToTheStorageArea) {
  const QString file = writeFile(QStringLiteral("clip.txt"), "alpha beta");
  start(file);
  G().recent.entries = {RecentList::entryText(file, 0, QDateTime::currentDateTime())};
  QString deposit;
  int shown = 0;
  frmClipTmp::setRunner([&](frmClipTmp &area) {
    ++shown;
    deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
    area.close();
  });
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    ASSERT_TRUE(w.cmdTXCumClip);
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelLength(5);
    w.cmdTXCumClip->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  frmClipTmp::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(deposit.contains(QStringLiteral("alpha"))) << deposit.toStdString();
  EXPECT_FALSE(deposit.contains(QStringLiteral("beta")));
}

// Yes to the altered pane's question after a click on another row leaves
// the pane's row both current and the one selected, so a load takes it.
TEST_F(ScribeRecentPaneTest, YesAfterAClickOnAnotherRowLeavesThePanesRowSelected) {
  const QString first = writeFile(QStringLiteral("first.txt"), "first text");
  const QString second = writeFile(QStringLiteral("second.txt"), "second text");
  start();
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(first, 0, t), RecentList::entryText(second, 0, t.addSecs(-120))};
  QList<int> selected;
  int current = -1;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    QTreeWidget *list = w.ListView1;
    list->setCurrentItem(list->topLevelItem(0));
    w.TXTextControl1->setSelText(QStringLiteral("typed "));
    prompts().queueAnswer(mb::Yes);
    const QRect other = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
    QApplication::processEvents();
    QApplication::processEvents();
    current = list->indexOfTopLevelItem(list->currentItem());
    for (QTreeWidgetItem *item : list->selectedItems()) selected << list->indexOfTopLevelItem(item);
    w.TXTextControl1->setDataChanged(false);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  EXPECT_EQ(current, 0);
  EXPECT_EQ(selected, QList<int>{0});
}

// "Save as" offers the rich-text and Word endings, and a save that fails
// (a name under a regular file) says so once, keeps the altered mark and
// writes nothing.
TEST_F(ScribeRecentPaneTest, SaveAsOffersItsEndingsAndAFailedSaveSaysSoOnceAndKeepsTheMark) {
  const QString file = writeFile(QStringLiteral("pane.txt"), "pane text");
  start();
  G().recent.entries = {RecentList::entryText(file, 0, QDateTime::currentDateTime())};
  QStringList filters, messages;
  bool saved = true, stillAltered = false;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.TXTextControl1->setSelText(QStringLiteral("typed "));
    setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
      filters = r.filters;
      return file + QStringLiteral("/under.rtf");
    });
    prompts().clear();
    w.cmdTXSaveAs->click();
    saved = !w.TXTextControl1->dataChanged();
    stillAltered = w.TXTextControl1->dataChanged();
    for (const auto &m : prompts().messages) messages << m.text;
    w.TXTextControl1->setDataChanged(false);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Recent")));
  ASSERT_FALSE(filters.isEmpty());
  EXPECT_TRUE(filters[0].contains(QStringLiteral("*.rtf")) && filters[0].contains(QStringLiteral("*.docx")))
      << filters.join(u'|').toStdString();
  EXPECT_FALSE(saved);
  EXPECT_TRUE(stillAltered);
  ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cannot save this file"))) << messages[0].toStdString();
  EXPECT_EQ(readFile(QStringLiteral("pane.txt")), QByteArray("pane text"));
}

}  // namespace
}  // namespace vh::scribe
