// VH_Scribe's zoom list, zoom box and Alt+Z, and the keys of the blitz-find
// box that open other windows, each reached as a user reaches it.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTextCursor>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QContextMenuEvent>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/platform/widgets/grid.h"

#include "common/core/window_placement.h"
#include "common/core/custom_programs_panel.h"
#include "common/core/launcher.h"
#include "common/text_windows/auto_replace_window.h"
#include "common/core/loaded_files_panel.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;
using vh::test::PromptRecorder;

class ScribeZoomAndBoxesTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmASCIIBox::setRunner({});
    frmCommentFile::setRunner({});
    frmCopyOntheFly::setRunner({});
    frmCustomPrograms::setRunner({});
    frm_RTF_HTM::setRunner({});
    frmAutoReplace::setRunner({});
    setProgramStarter({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QByteArray &text) {
    start(writeFile(QStringLiteral("t.txt"), text));
    EXPECT_TRUE(active());
    if (active()) active()->Form_Activate();
    return active() ? active()->TXTextControl1 : nullptr;
  }
  QStringList checkedZooms() const {
    QMenu *view = main->menuBar()->findChild<QMenu *>(QStringLiteral("mnuView"));
    if (view) Q_EMIT view->aboutToShow();
    QStringList on;
    for (int k = 1; k <= 16; ++k)
      if (QAction *a = main->action(QStringLiteral("mnuView_ZoomItem_%1").arg(k)); a && a->isChecked()) on.append(a->text());
    return on;
  }
};

// A zoom chosen from the View menu's list is the one Alt+Z comes back to
// after the zoom box has set another.
TEST_F(ScribeZoomAndBoxesTest, AltZReturnsToTheZoomChosenFromTheMenu) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ZoomItem_13")));
  EXPECT_EQ(t->zoomFactor(), 125);
  EXPECT_EQ(checkedZooms(), QStringList{QStringLiteral("125%")});
  EXPECT_EQ(main->cboZoom->currentIndex(), 12);
  // The zoom box's 75% sets the text's zoom, but is not remembered.
  main->cboZoom->setCurrentIndex(3);
  Q_EMIT main->cboZoom->activated(3);
  ASSERT_EQ(t->zoomFactor(), 75);
  QTest::keyClick(t->editor(), Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(t->zoomFactor(), 125);
  EXPECT_EQ(main->cboZoom->currentText(), QStringLiteral("125%"));
}

// The zoom box and Alt+Z keep the zoom of the view they act in, page or
// draft, in that view's settings line; the other view's line stays.
TEST_F(ScribeZoomAndBoxesTest, TheZoomBoxAndAltZKeepTheZoomOfThePresentView) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  if (t->viewMode() != TextControl::NormalView) QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier);
  ASSERT_EQ(t->viewMode(), TextControl::NormalView);
  auto choose = [this](const QString &value) {
    const int row = main->cboZoom->findText(value);
    ASSERT_GE(row, 0);
    main->cboZoom->setCurrentIndex(row);
    Q_EMIT main->cboZoom->activated(row);
  };
  s.set(line::PageViewZoom, 100);
  choose(QStringLiteral("90%"));
  EXPECT_EQ(t->zoomFactor(), 90);
  EXPECT_EQ(s.number(line::DraftViewZoom), 90);
  EXPECT_EQ(s.number(line::PageViewZoom), 100);
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier);
  ASSERT_EQ(t->viewMode(), TextControl::PageView);
  choose(QStringLiteral("150%"));
  EXPECT_EQ(s.number(line::PageViewZoom), 150);
  EXPECT_EQ(s.number(line::DraftViewZoom), 90);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ZoomItem_13")));
  choose(QStringLiteral("75%"));
  QTest::keyClick(t->editor(), Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(t->zoomFactor(), 125);
  EXPECT_EQ(active()->lblPageModeZoom->text(), QStringLiteral("125"));
  EXPECT_EQ(s.number(line::PageViewZoom), 125);
  EXPECT_EQ(s.number(line::DraftViewZoom), 90);
}

// A zoom typed into the zoom box and ended with Enter is taken when it is
// a value of the zoom list, with or without its "%"; another number
// leaves the zoom as it was.
TEST_F(ScribeZoomAndBoxesTest, AZoomTypedIntoTheZoomBoxIsTakenOnlyFromTheList) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  t->setZoomFactor(100);
  QLineEdit *box = main->cboZoom->lineEdit();
  ASSERT_TRUE(box);
  for (const auto &[typed, zoom] : {std::pair{"150", 150}, std::pair{"45", 150}, std::pair{"82%", 82}, std::pair{"abc", 82}}) {
    box->selectAll();
    QTest::keyClicks(box, QLatin1String(typed));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(t->zoomFactor(), zoom) << typed;
    EXPECT_EQ(main->cboZoom->currentText(), QString::number(zoom) + QLatin1Char('%')) << typed;
  }
  EXPECT_EQ(main->cboZoom->count(), kZoomSteps.size());
}

// Ctrl+2 in the blitz-find box opens the character table; the character
// picked there goes into the box, the text stays as it is.
TEST_F(ScribeZoomAndBoxesTest, CtrlTwoInTheBlitzBoxPutsTheCharacterIntoTheBox) {
  TextControl *t = startWith("abc");
  ASSERT_TRUE(t);
  main->txtBlitzFind->setText(QStringLiteral("x"));
  main->txtBlitzFind->setFocus();
  int shown = 0;
  int callerCode = -1;
  frmASCIIBox::setRunner([&](frmASCIIBox &w) {
    ++shown;
    callerCode = G().InsertCallerCode;
    w.Grid1->setCurrentCell(3, 3);  // code 65
    w.pick();
  });
  prompts().clear();
  QTest::keyClick(main->txtBlitzFind, Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(callerCode, 41);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(main->txtBlitzFind->text(), QStringLiteral("xA"));
  EXPECT_EQ(t->text(), QStringLiteral("abc"));
  EXPECT_EQ(G().InsertCallerCode, 0);
}

// An Alt+click on a numbered comment marker opens the comment file at
// that marker's entry, with the text that follows the marker.
TEST_F(ScribeZoomAndBoxesTest, AltClickOnACommentMarkerOpensItsEntryInTheCommentFile) {
  TextControl *t = startWith("one {2} two three");
  ASSERT_TRUE(t);
  G().settings.set(967, QStringLiteral("{"));
  G().settings.set(968, QStringLiteral("}"));
  G().settings.set(972, path(QStringLiteral("comments.rtf")));
  main->show();
  QList<CommentFileRequest> requests;
  frmCommentFile::setRunner([&requests](frmCommentFile &w) {
    requests << w.request;
    w.TXTextControl1->setDataChanged(false);
    w.close();
  });
  QTextCursor at(t->document());
  at.setPosition(5);  // on the "2"
  const QPoint onMarker = t->editor()->cursorRect(at).center();
  prompts().clear();
  QTest::mouseClick(t->editor()->viewport(), Qt::LeftButton, Qt::AltModifier, onMarker);
  QApplication::processEvents();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].mode, 1);
  EXPECT_EQ(requests[0].markerNumber, QStringLiteral("2"));
  EXPECT_EQ(requests[0].context, QStringLiteral("[  two three... ]"));
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, QStringLiteral("This option is not available in the Varnholt suite."));
  EXPECT_EQ(t->text(), QStringLiteral("one {2} two three"));
}

// A stored window place with one value at 0 (the window stood at the top
// of the screen) keeps its size: only that value comes from the work area.
TEST_F(ScribeZoomAndBoxesTest, AStoredPlaceWithTheTopAtZeroKeepsItsSize) {
  QByteArray ini;
  for (int i = 1; i <= 1245; ++i)
    ini += (i == 151 ? "600" : i == 152 ? "0" : i == 153 ? "7500" : i == 154 ? "5250" : "") + QByteArray("\r\n");
  writeFile(kSettingsFileName, ini);
  start();
  const std::optional<TwipsRect> area = workAreaOf(main.get());
  ASSERT_TRUE(area);
  ASSERT_GT(area->width, 7500 + 1200);
  ASSERT_GT(area->height, 5250 + 1200);
  const TwipsRect place = placementOf(main.get());
  EXPECT_EQ(place.left, 600);
  EXPECT_EQ(place.top, area->top + 360);
  EXPECT_EQ(place.width, 7500);
  EXPECT_EQ(place.height, 5250);
}

// File "&Quick copy of text" and Shift+F10 open the quick-copy window
// with no text open too, as the program list's "Quick copy" does, beside
// the texts: the main window stays usable while it is open.
TEST_F(ScribeZoomAndBoxesTest, QuickCopyOpensWithNoTextOpen) {
  start();
  ASSERT_FALSE(active());
  int modal = 0;
  frmCopyOntheFly::setRunner([&modal](frmCopyOntheFly &w) {
    ++modal;
    w.close();
  });
  int shown = 0;
  const auto closeShown = [&shown] {
    frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting();
    if (!w) return;
    if (w->isVisible() && !w->isModal()) ++shown;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_QuickCopy")));
  closeShown();
  EXPECT_EQ(shown, 1);
  main->cboProgramList->setCurrentIndex(main->cboProgramList->findText(QStringLiteral("Quick copy")));
  main->RunProgramListChoice();
  closeShown();
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // With a text, Shift+F10 in it opens the same window.
  LoadTextFiles(writeFile(QStringLiteral("q.txt"), "quick"));
  ASSERT_TRUE(active());
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F10, Qt::ShiftModifier);
  closeShown();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(modal, 0);
}

// Misc "Set of custom programs" and Alt+F10 in a text open the custom
// programs window, with or without a text, beside the texts: the main
// window stays usable.
TEST_F(ScribeZoomAndBoxesTest, TheCustomProgramsOpenFromTheMenuAndAltF10) {
  start();
  ASSERT_FALSE(active());
  int modal = 0;
  frmCustomPrograms::setRunner([&modal](frmCustomPrograms &w) {
    ++modal;
    w.close();
  });
  const auto openPanels = [this] {
    QList<frmCustomPrograms *> shown;
    for (frmCustomPrograms *p : main->findChildren<frmCustomPrograms *>())
      if (p->isVisible()) shown << p;
    return shown;
  };
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuCustomPrograms")));
  QList<frmCustomPrograms *> panels = openPanels();
  ASSERT_EQ(panels.size(), 1);
  EXPECT_FALSE(panels[0]->isModal());
  panels[0]->close();
  QApplication::processEvents();
  LoadTextFiles(writeFile(QStringLiteral("c.txt"), "custom"));
  ASSERT_TRUE(active());
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F10, Qt::AltModifier);
  panels = openPanels();
  ASSERT_EQ(panels.size(), 1);
  EXPECT_FALSE(panels[0]->isModal());
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, QStringLiteral("This option is not available in the Varnholt suite."));
  // Beside the main window the panel's own keys run its own commands, also
  // where the program has a command on the same key.
  QAction *notes = panels[0]->findChild<QAction *>(QStringLiteral("mnuTopicalNotes"));
  ASSERT_TRUE(notes);
  int ownNotes = 0;
  QObject::connect(notes, &QAction::triggered, [&ownNotes] { ++ownNotes; });
  panels[0]->activateWindow();
  QApplication::setActiveWindow(panels[0]);
  panels[0]->iGrid1->setFocus();
  QApplication::processEvents();
  QTest::keyClick(panels[0]->iGrid1, Qt::Key_T, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(ownNotes, 1);
  panels[0]->close();
  EXPECT_EQ(modal, 0);
}

// The word processor's custom programs window starts the text tool from
// "Text T&ool" (Ctrl+F9) and from its pop-up menu's six entries.
TEST_F(ScribeZoomAndBoxesTest, TheCustomProgramsWindowStartsTheTextToolFromItsVariaMenuAndPopup) {
  start();
  QStringList started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  QString varia, key;
  QStringList popup;
  int textToolStarts = 0;
  // Started, or named as missing where this folder lacks it.
  const auto startsTextTool = [this, &started](QAction *a) {
    started.clear();
    prompts().clear();
    a->trigger();
    const QString said = prompts().messages.isEmpty() ? QString() : prompts().messages[0].text;
    return started.join(' ').contains(QStringLiteral("VH_Workbench")) || said.contains(QStringLiteral("VH_Workbench"));
  };
  const auto inspect = [&](frmCustomPrograms &w) {
    for (QMenu *m : w.findChildren<QMenu *>()) {
      if (m->title() != QLatin1String("&Varia")) continue;
      for (QAction *a : m->actions()) {
        if (a->isSeparator()) continue;
        varia += a->text() + QLatin1Char('|');
        if (a->text() == QLatin1String("Text T&ool")) {
          key = a->shortcut().toString();
          textToolStarts += startsTextTool(a);
        }
      }
    }
    QMenu *menu = w.findChild<QMenu *>(QStringLiteral("mnuMyPopup"));
    ASSERT_TRUE(menu);
    for (QAction *a : menu->actions()) {
      popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
      if (a->text() == QLatin1String("Text Tool")) textToolStarts += startsTextTool(a);
    }
    w.close();
  };
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuCustomPrograms")));
  // The main menu's panel stands beside the texts.
  frmCustomPrograms *panel = main->findChild<frmCustomPrograms *>();
  ASSERT_TRUE(panel);
  inspect(*panel);
  EXPECT_TRUE(varia.contains(QStringLiteral("Text T&ool|"))) << varia.toStdString();
  EXPECT_FALSE(varia.contains(QStringLiteral("Workbench"))) << varia.toStdString();
  EXPECT_EQ(key, QStringLiteral("Ctrl+F9"));
  EXPECT_EQ(popup, QStringList({"Load program", "Edit list", "List info", "-", "Text Tool", "MS Word", "-", "Quit"}));
  EXPECT_EQ(textToolStarts, 2);
}

// "More opt&ions" (and the side bar's "More options") saves the text in
// another form: with no text open it does nothing and is greyed in its
// menu, rather than calling itself not available.
TEST_F(ScribeZoomAndBoxesTest, SavingOptionsWithNoTextDoNothingAndAreGreyed) {
  start();
  ASSERT_FALSE(active());
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSavingOptions")));
  main->RunDockstripCommand(5);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(savingOptionsShown, 0);
  QMenu *file = main->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
  ASSERT_TRUE(file);
  Q_EMIT file->aboutToShow();
  EXPECT_FALSE(main->action(QStringLiteral("mnuSavingOptions"))->isEnabled());
  Q_EMIT file->aboutToHide();
  // With a text the window opens.
  LoadTextFiles(writeFile(QStringLiteral("s.txt"), "saved"));
  ASSERT_TRUE(active());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSavingOptions")));
  EXPECT_EQ(savingOptionsShown, 1);
}

// The loaded-files pane's "Put list of files in Windows clipboard" puts the
// open texts' paths there, one a line, and shows the clipboard.
TEST_F(ScribeZoomAndBoxesTest, TheLoadedFilesListGoesToTheClipboardAndIsShown) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "first"), b = writeFile(QStringLiteral("b.txt"), "second");
  LoadTextFiles(a);
  LoadTextFiles(b);
  ASSERT_EQ(openWindows(), 2);
  QApplication::clipboard()->clear();
  const int viewers = clipboardViewerShown;
  main->picLoadedFiles->cmdLFMakeList->click();
  EXPECT_EQ(QApplication::clipboard()->text(),
            QDir::toNativeSeparators(QFileInfo(a).absoluteFilePath()) + QStringLiteral("\r\n") +
                QDir::toNativeSeparators(QFileInfo(b).absoluteFilePath()) + QStringLiteral("\r\n"));
  EXPECT_EQ(clipboardViewerShown, viewers + 1);
}

// Closing a text closes the comment file window beside it, which would
// otherwise go on acting on whichever text is active next.
TEST_F(ScribeZoomAndBoxesTest, ClosingATextClosesTheCommentFileWindow) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "one {1} two"), b = writeFile(QStringLiteral("b.txt"), "other {1} text");
  G().settings.set(967, QStringLiteral("{"));
  G().settings.set(968, QStringLiteral("}"));
  G().settings.set(972, path(QStringLiteral("comments.rtf")));
  LoadTextFiles(b);
  LoadTextFiles(a);
  ASSERT_EQ(openWindows(), 2);
  DocumentWindow *first = active();
  ASSERT_TRUE(first && first->caption().endsWith(QStringLiteral("a.txt")));
  QTest::keyClick(first->TXTextControl1->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_TRUE(frmCommentFile::loaded());
  QTest::keyClick(first->TXTextControl1->editor(), Qt::Key_Q, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_FALSE(frmCommentFile::loaded());
}

// The splitter beside the outline drags the outline wider or narrower, never
// closer than 40 pixels to either edge of the window; the width is kept for
// the next outline.
TEST_F(ScribeZoomAndBoxesTest, TheOutlineSplitterDragsTheOutlineAndItsWidthIsKept) {
  start();
  main->show();
  LoadTextFiles(writeFile(QStringLiteral("o.txt"), "\xa7" "1One\r\ntext\r\n\xa7" "2Two\r\nmore"));
  DocumentWindow *w = active();
  ASSERT_TRUE(w);
  G().settings.set(line::TocMarker, QString(QChar(0xA7)));
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  ASSERT_GT(w->width(), 400);
  auto drag = [w](int x) {
    const QPoint inSplitter(2, 10);
    const QPoint to(x, 10);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(inSplitter), w->imgSplitV->mapToGlobal(QPointF(inSplitter)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->imgSplitV, &press);
    const QPointF local = QPointF(w->imgSplitV->mapFrom(w, to));
    QMouseEvent move(QEvent::MouseMove, local, w->imgSplitV->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w->imgSplitV, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local, w->imgSplitV->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->imgSplitV, &release);
  };
  drag(300);
  EXPECT_EQ(w->frameOutline->width(), 300);
  EXPECT_GE(w->TXTextControl1->geometry().left(), 300);
  EXPECT_EQ(G().settings.number(327), 300);
  // Too near either edge: the outline stays as it was.
  drag(20);
  EXPECT_EQ(w->frameOutline->width(), 300);
  drag(w->width() - 20);
  EXPECT_EQ(w->frameOutline->width(), 300);
  // The next text's outline opens at the kept width.
  LoadTextFiles(writeFile(QStringLiteral("p.txt"), "\xa7" "1Other\r\ntext"));
  DocumentWindow *next = active();
  ASSERT_TRUE(next && next != w);
  QTest::keyClick(next->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(next->frameOutline->isVisible());
  EXPECT_EQ(next->frameOutline->width(), 300);
}

// The side bar's commands show in the side-bar font of the settings.
TEST_F(ScribeZoomAndBoxesTest, TheSideBarTakesTheSideBarFontOfTheSettings) {
  QByteArray ini;
  for (int i = 1; i <= 1245; ++i)
    ini += (i == 1097 ? "Courier New" : i == 1098 ? "14" : i == 1099 ? "-1" : "") + QByteArray("\r\n");
  writeFile(kSettingsFileName, ini);
  start();
  const QFont font = main->iGrid1->font();
  EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(font.pointSize(), 14);
  EXPECT_TRUE(font.bold());
}

// A click on a link to a text file (".rtf", ".docx" ...) opens that file in
// the program's own text window, not in another program.
TEST_F(ScribeZoomAndBoxesTest, AClickOnALinkToATextFileOpensItInTheTextWindow) {
  TextControl *t = startWith("See ");
  ASSERT_TRUE(t);
  main->show();
  const QString other = writeFile(QStringLiteral("other.rtf"), "{\\rtf1\\ansi Other text\\par}");
  t->setSelStart(t->textLength());
  const int id = t->fieldInsert(QStringLiteral("the other"));
  t->setFieldCurrent(id);
  t->setFieldType(1);
  t->setFieldTypeData(other);
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  QStringList shown;
  frm_RTF_HTM::setRunner([&shown](frm_RTF_HTM &w) {
    shown << w.FilePath;
    w.close();
  });
  t->setFieldCurrent(id);
  QTextCursor at(t->document());
  at.setPosition(t->fieldStart() + 2);
  QTest::mouseClick(t->editor()->viewport(), Qt::LeftButton, Qt::NoModifier, t->editor()->cursorRect(at).center());
  QApplication::processEvents();
  EXPECT_EQ(shown, QStringList{QFileInfo(other).absoluteFilePath()});
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The outline's headings show a closed book, an open one while selected; a
// heading without a label shows none.
TEST_F(ScribeZoomAndBoxesTest, TheOutlinesHeadingsShowBooks) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("b.txt"), "\xa7" "1One\r\ntext\r\n\xa7" "2\r\nmore"));
  DocumentWindow *w = active();
  ASSERT_TRUE(w);
  G().settings.set(line::TocMarker, QString(QChar(0xA7)));
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  QTreeWidget *tree = w->treeOutlineText;
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem *one = tree->topLevelItem(0);
  ASSERT_EQ(one->childCount(), 1);
  EXPECT_FALSE(one->icon(0).isNull());
  EXPECT_FALSE(one->icon(0).availableSizes(QIcon::Normal).isEmpty());
  EXPECT_FALSE(one->icon(0).availableSizes(QIcon::Selected).isEmpty());
  EXPECT_TRUE(one->child(0)->text(0).isEmpty());
  EXPECT_TRUE(one->child(0)->icon(0).isNull());
}

// A level less in the outline leaves the selection on a heading that stays
// in view: the selected one, or the nearest one before it of that level.
TEST_F(ScribeZoomAndBoxesTest, ALevelLessSelectsTheNearestHeadingStillShown) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("l.txt"), "\xa7" "1One\r\n\xa7" "2Two\r\n\xa7" "3Three\r\n\xa7" "1Four"));
  DocumentWindow *w = active();
  ASSERT_TRUE(w);
  G().settings.set(line::TocMarker, QString(QChar(0xA7)));
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F7, Qt::AltModifier);
  QTreeWidget *tree = w->treeOutlineText;
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  w->cmdArrowRight->click();
  w->cmdArrowRight->click();
  ASSERT_EQ(w->OutlineLevel, 3);
  QTreeWidgetItem *three = tree->topLevelItem(0)->child(0)->child(0);
  ASSERT_EQ(three->text(0), QStringLiteral("Three"));
  tree->setCurrentItem(three);
  w->cmdArrowLeft->click();
  ASSERT_EQ(w->OutlineLevel, 2);
  ASSERT_TRUE(tree->currentItem());
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Two"));
  w->cmdArrowLeft->click();
  ASSERT_TRUE(tree->currentItem());
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("One"));
  // Deeper again, the heading chosen stays chosen.
  w->cmdArrowRight->click();
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("One"));
}

// "&Auto replace" (Ctrl+Alt+R) with a selection replaces from the selection's
// end and puts the caret back where it started; with "C&onfirm replace" on
// it asks first whether to go back.
TEST_F(ScribeZoomAndBoxesTest, AutoReplaceStartsAfterTheSelectionAndReturnsToTheOutset) {
  TextControl *t = startWith("teh one teh two");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(8);
  frmAutoReplace::setRunner([](frmAutoReplace &w) {
    w.Text1->setText(QStringLiteral("teh"));
    w.Text2->setText(QStringLiteral("the"));
    w.cmdPutInList->click();
    w.SelectAll();
    PromptRecorder::current().queueAnswer(mb::Yes);  // "Auto replace ... in this text ?"
    w.cmdOk->click();
    w.cmdExit->click();
  });
  prompts().clear();
  QTest::keyClick(t->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("teh one the two"));
  EXPECT_EQ(t->selStart(), 8);
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, QStringLiteral("Return to outset position ?"));
  // With the confirmation on, the question comes; No leaves the caret where
  // the window put it (its exit goes to the start), Yes takes it back.
  G().settings.set(221, 1);
  frmAutoReplace::setRunner([](frmAutoReplace &w) { w.cmdExit->click(); });
  for (const bool back : {false, true}) {
    t->setSelStart(5);
    t->setSelLength(0);
    prompts().clear();
    prompts().queueAnswer(back ? mb::Yes : mb::No);
    QTest::keyClick(t->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Return to outset position ?"));
    EXPECT_EQ(t->selStart(), back ? 5 : 0);
  }
}

// Shift+Alt+1 switches a text's table grid lines and keeps the choice:
// the texts opened afterwards show them as chosen.
TEST_F(ScribeZoomAndBoxesTest, TheTableGridLinesChoiceHoldsForTheNextTexts) {
  TextControl *t = startWith("grid");
  ASSERT_TRUE(t);
  ASSERT_FALSE(t->tableGridlines());
  QTest::keyClick(t->editor(), Qt::Key_1, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_TRUE(t->tableGridlines());
  EXPECT_EQ(G().settings.number(1222), 1);
  LoadTextFiles(writeFile(QStringLiteral("next.txt"), "next"));
  ASSERT_TRUE(active() && active()->TXTextControl1 != t);
  EXPECT_TRUE(active()->TXTextControl1->tableGridlines());
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_1, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(G().settings.number(1222), 0);
  LoadTextFiles(writeFile(QStringLiteral("third.txt"), "third"));
  EXPECT_FALSE(active()->TXTextControl1->tableGridlines());
}

// A text's ruler measures in the unit of the settings (line 179: 1
// centimetres, 0 inches), whatever the system's own measures are.
TEST_F(ScribeZoomAndBoxesTest, TheRulerMeasuresInTheUnitOfTheSettings) {
  start();
  for (const int centimetres : {0, 1}) {
    G().settings.set(line::Centimetres, centimetres);
    LoadTextFiles(writeFile(QStringLiteral("r%1.txt").arg(centimetres), "ruler"));
    ASSERT_TRUE(active());
    EXPECT_EQ(active()->TXRuler1->isMetric(), centimetres == 1) << centimetres;
  }
}

// The right button brings up the window's own menus only: the text
// component's standard menu (Undo, Cut, Copy ...) does not open over them.
TEST_F(ScribeZoomAndBoxesTest, TheRightButtonShowsNoStandardMenuOverTheTextsOwn) {
  TextControl *t = startWith("some words");
  ASSERT_TRUE(t);
  main->show();
  QWidget *viewport = t->editor()->viewport();
  const QPoint at(20, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
  QApplication::processEvents();
  int popups = 0;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible()) {
      ++popups;
      menu->close();
    }
  EXPECT_EQ(popups, 0);
}

}  // namespace
}  // namespace vh::scribe
