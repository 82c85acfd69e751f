// The main window through its own entries: start-up, layout, the menus,
// keys and tool bar, and the exit with its two questions.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStringEncoder>
#include <QToolButton>

#include "clip_viewer/test_snipwatch_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/window_size_place.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control.h"

namespace vh::snipwatch {
namespace {

using WindowTest = SnipwatchWindowTest;

const char kNotAvailable[] = "This option is not available in the Varnholt suite.";

// The menu items and tool buttons whose windows this installation lacks.
const QStringList kNotBuiltItems = {};
const QStringList kNotBuiltButtons = {};

QByteArray settingsWithStartView(int startWithCumulativeBox) {
  SnipwatchSettings s;
  s.set(line::MainWindowTop, 900);
  s.set(line::MainWindowLeft, 1200);
  s.set(line::MainWindowWidth, 12000);
  s.set(line::MainWindowHeight, 11000);
  s.set(line::StartWithCumulativeBox, startWithCumulativeBox);
  return s.lines().serialize();
}

// A window 9000 by 10500 twips, its frame at left 1200 and top 900.
SnipwatchSettings placedAt900By1200() {
  SnipwatchSettings s;
  s.set(line::MainWindowTop, 900);
  s.set(line::MainWindowLeft, 1200);
  s.set(line::MainWindowWidth, 9000);
  s.set(line::MainWindowHeight, 10500);
  return s;
}

TEST_F(WindowTest, AFirstStartWithoutSettingsOpensAUsableWindowOnTheProgramFolder) {
  frmSnipwatch &w = start();
  EXPECT_EQ(w.windowTitle(), "Storage folder: " + programFolder());
  EXPECT_EQ(w.settings.text(line::StorageFolder), programFolder());
  EXPECT_EQ(w.SettingsFilePath, path("VH_Snipwatch.ini"));
  EXPECT_EQ(w.CumulativeSaveName, "Snipwatch_CumulativeContents.rtf");
  EXPECT_TRUE(prompts().messages.isEmpty());  // no settings file: nothing said
  const QRect area = w.screen()->availableGeometry();
  EXPECT_GE(w.width(), twipsToPixels(kMinWindowWidth));
  EXPECT_GE(w.height(), twipsToPixels(kMinWindowHeight));
  // The whole window, its frame included, takes the share of the work area.
  EXPECT_NEAR(w.frameGeometry().width(), std::max(area.width() * 3 / 4, twipsToPixels(kMinWindowWidth)), 2);
  EXPECT_TRUE(area.contains(w.frameGeometry()));
  // No colour chosen: the buttons keep the system's colour, never black.
  EXPECT_NE(w.toolButton("cmdSettings")->palette().color(QPalette::Button), QColor(Qt::black));
  EXPECT_TRUE(w.rtfBox(1)->isVisible());
  EXPECT_FALSE(w.CumulativeBoxFrame->isVisible());
  EXPECT_EQ(w.lblFormats->text(), "Format");
}

TEST_F(WindowTest, SavedPlaceAndAMissingStorageFolder) {
  SnipwatchSettings s = placedAt900By1200();
  s.set(line::StorageFolder, path("gone"));
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  frmSnipwatch &w = start();
  EXPECT_EQ(w.frameGeometry(), twipsToPixels(QRect(1200, 900, 9000, 10500)));
  EXPECT_EQ(w.settings.text(line::StorageFolder), programFolder());

  QDir().mkpath(path("clips"));
  s.set(line::StorageFolder, path("clips"));
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  frmSnipwatch other;
  other.startUp();
  EXPECT_EQ(other.windowTitle(), "Storage folder: " + path("clips"));
}

TEST_F(WindowTest, AVerySmallWindowSnapsBackAndTheBoxesFollowTheSize) {
  frmSnipwatch &w = start();
  w.resize(100, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.width(), twipsToPixels(kMinWindowWidth));
  EXPECT_EQ(w.height(), twipsToPixels(kMinWindowHeight));
  w.resize(1000, 800);
  QCoreApplication::processEvents();
  const MainWindowLayout l = w.currentLayout();
  for (int n = 1; n <= kBoxCount; ++n)
    EXPECT_EQ(w.rtfBox(n)->geometry(), twipsToPixels(QRect(l.boxes[n - 1].left, l.boxes[n - 1].top,
                                                           l.boxes[n - 1].width, l.boxes[n - 1].height)));
  EXPECT_NEAR(w.rtfBox(12)->geometry().right(), w.client()->width() - 1, 1);
}

TEST_F(WindowTest, EveryItemOfLaterWindowsSaysItIsNotAvailable) {
  frmSnipwatch &w = start();
  for (const QString &name : kNotBuiltItems) {
    prompts().clear();
    ASSERT_TRUE(w.menuAction(name)) << name.toStdString();
    w.menuAction(name)->trigger();
    ASSERT_EQ(prompts().messages.size(), 1) << name.toStdString();
    EXPECT_EQ(prompts().messages[0].text, kNotAvailable) << name.toStdString();
  }
  for (const QString &name : kNotBuiltButtons) {
    prompts().clear();
    w.toolButton(name)->click();
    ASSERT_EQ(prompts().messages.size(), 1) << name.toStdString();
    EXPECT_EQ(prompts().messages[0].text, kNotAvailable);
  }
  // Every other item and button runs a command of its own.
  int items = 0;
  for (QAction *a : w.findChildren<QAction *>())
    if (!a->objectName().isEmpty() && !a->isSeparator() && w.menuAction(a->objectName()) == a) ++items;
  EXPECT_EQ(items, 27);
  // The hidden item of the file menu stays out of it.
  for (QMenu *m : w.menuBar()->findChildren<QMenu *>())
    EXPECT_FALSE(m->actions().contains(w.menuAction("mnuIntoClipboard"))) << m->title().toStdString();
}

TEST_F(WindowTest, WindowSizeChooserPlacesTheWindowAndKeepsItsChoices) {
  frmSnipwatch &w = start();
  QStringList percents;
  int placements = 0;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    EXPECT_EQ(d.windowTitle(), "Program window size");
    placements = d.lstPosition->count();
    for (int i = 0; i < d.lstSize->count(); ++i) percents << d.lstSize->item(i)->text();
    d.lstSize->setCurrentRow(7);
    d.cmdSize->click();
  });
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(placements, 7);
  EXPECT_EQ(percents, (QStringList{"  30%", "  40%", "  50%", "  60%", "  70%", "  80%", "  90%", "  95%"}));
  EXPECT_EQ(w.settings.number(line::WindowPercentChoice), 7);
  const QRect area = w.screen()->availableGeometry();
  // The sizes are those of the frame, title bar included.
  EXPECT_NEAR(w.frameGeometry().width(), area.width() * 0.95, 3);
  // The tool button does the same; the chooser opens on the last choices.
  int opened = -1;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    opened = d.lstSize->currentRow();
    d.lstPosition->setCurrentRow(0);
    d.cmdPosition->click();
  });
  w.toolButton("cmdScreenSize")->click();
  EXPECT_EQ(opened, 7);
  EXPECT_EQ(w.settings.number(line::WindowPlacementChoice), 0);
  EXPECT_NEAR(w.frameGeometry().width(), area.width(), 3);
  frmWindowSize::setRunner({});
}

// A half or a share of the work area smaller than the window's least size
// leaves the window at its least size, and then wholly inside the work
// area, not reaching past its right or lower edge.
TEST_F(WindowTest, WindowSizeChoicesBelowTheLeastSizeKeepTheWindowOnTheScreen) {
  frmSnipwatch &w = start();
  const QRect area = w.screen()->availableGeometry();
  ASSERT_LT(area.width() / 2, twipsToPixels(kMinWindowWidth) + 40) << "a screen wide enough for any half";
  struct Case {
    const char *what;
    int placement, percent;  // -1: not this list
  };
  const QList<Case> cases = {
      {" Vertical half, right", 3, -1}, {" Horizontal half, below", 4, -1}, {"  30%", -1, 0}, {"  40%", -1, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    frmWindowSize::setRunner([&c](frmWindowSize &d) {
      if (c.placement >= 0) {
        d.lstPosition->setCurrentRow(c.placement);
        d.cmdPosition->click();
      } else {
        d.lstSize->setCurrentRow(c.percent);
        d.cmdSize->click();
      }
    });
    w.menuAction("mnuScreenSize")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(w.frameGeometry()));
  }
  frmWindowSize::setRunner({});
}

TEST(WindowSizeHalves, TheHalvesOfAWorkAreaWithATaskbarAtTheLeftMeetInTheMiddle) {
  // A work area that starts right of a task bar: WL 900, WW 24000.
  const TwipsRect area{900, 0, 24000, 15000};
  const TwipsRect current{2000, 1000, 9000, 11000};
  const QList<int> percents{30, 40, 50, 60, 70, 80, 90, 95};
  const TwipsRect left = windowSizePlace(1, 1, percents, area, current);
  const TwipsRect right = windowSizePlace(1, 3, percents, area, current);
  const TwipsRect top = windowSizePlace(1, 2, percents, area, current);
  const TwipsRect bottom = windowSizePlace(1, 4, percents, area, current);
  EXPECT_EQ(left.left, 900);
  EXPECT_EQ(left.width, 12000);
  EXPECT_EQ(right.left, 900 + 12000);
  EXPECT_EQ(right.width, 12000);
  EXPECT_EQ(top.height, 7500);
  EXPECT_EQ(bottom.top, 7500);
}

TEST_F(WindowTest, MenuKeysReachTheirCommands) {
  frmSnipwatch &w = start();
  w.rtfBox(1)->setFocus();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Ctrl-Left Mouse Button expands a box to a full window.\r\n"
            "Ctrl-Left Mouse Button closes the full window again,\r\n"
            "writing back any changes made to text.\r\n\r\n"
            "Storage folder:  " + programFolder());
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);

  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(w.CumulativeBoxFrame->isVisible());
  QTest::keyClick(w.TXTextControl2->editor(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_FALSE(w.CumulativeBoxFrame->isVisible());

  int settingsShown = 0;
  frmSettings::setRunner([&](frmSettings &) { ++settingsShown; });
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F3);
  EXPECT_EQ(settingsShown, 1);
  w.toolButton("cmdSettings")->click();
  EXPECT_EQ(settingsShown, 2);

  prompts().clear();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Option only with all boxes in one (display: F12)");
  prompts().clear();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F12);  // all boxes in one
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.frameCaption(w.LargeEditorFrame), " Contents of all boxes in one text ");
}

TEST_F(WindowTest, TheCumulativeClipboardViewTakesThePlaceOfTheBoxes) {
  frmSnipwatch &w = start();
  w.menuAction("mnuCumulative")->trigger();
  EXPECT_TRUE(w.CumulativeBoxFrame->isVisible());
  EXPECT_EQ(w.frameCaption(w.CumulativeBoxFrame), " Cumulative clipboard text box ");
  for (int n = 1; n <= kBoxCount; ++n) EXPECT_FALSE(w.rtfBox(n)->isVisible()) << n;
  EXPECT_TRUE(w.TXTextControl2->editor()->hasFocus());
  copyText("seen at once");
  EXPECT_EQ(w.TXTextControl2->text(), "seen at once\n");
  w.menuAction("mnuCumulative")->trigger();
  EXPECT_FALSE(w.CumulativeBoxFrame->isVisible());
  for (int n = 1; n <= kBoxCount; ++n) EXPECT_TRUE(w.rtfBox(n)->isVisible()) << n;
}

TEST_F(WindowTest, AViewShownOverAnotherHidesWhatLiesBehindIt) {
  frmSnipwatch &w = start();
  copyText("a clip in the first box");
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F12);  // all boxes in one
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  // The caption strip of the view, where the first box lies behind it.
  const QRect strip(w.LargeEditorFrame->pos(), QSize(w.LargeEditorFrame->width() / 2, 20));
  QWidget *client = w.centralWidget();
  const QImage before = client->grab(strip).toImage();
  // The cumulative clipboard over it and away again: the boxes come back
  // behind the view, which keeps them out of sight.
  QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_TRUE(w.CumulativeBoxFrame->isVisible());
  const QImage cumulative = client->grab(strip).toImage();
  QTest::keyClick(w.TXTextControl2->editor(), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_FALSE(w.CumulativeBoxFrame->isVisible());
  EXPECT_EQ(client->grab(strip).toImage(), before);
  // Over the view only the cumulative clipboard's own caption shows.
  w.LargeEditorFrame->hide();
  w.menuAction("mnuCumulative")->trigger();
  EXPECT_EQ(client->grab(strip).toImage(), cumulative);
}

TEST_F(WindowTest, TheCumulativeBoxHasItsButtonBarRulerAndStatusBar) {
  frmSnipwatch &w = start();
  copyText("first clip");
  copyText("second clip");
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_TRUE(w.CumulativeBoxFrame->isVisible());
  TextButtonBar *buttons = w.buttonBar(w.CumulativeBoxFrame);
  TextRuler *ruler = w.ruler(w.CumulativeBoxFrame);
  TextStatusBar *status = w.statusBar(w.CumulativeBoxFrame);
  ASSERT_TRUE(buttons && ruler && status);
  EXPECT_EQ(buttons->objectName(), "TXButtonBar2");
  EXPECT_EQ(ruler->objectName(), "TXRuler2");
  EXPECT_EQ(status->objectName(), "TXStatusBar2");
  EXPECT_EQ(buttons->textControl(), w.TXTextControl2);
  EXPECT_EQ(ruler->textControl(), w.TXTextControl2);
  EXPECT_EQ(status->textControl(), w.TXTextControl2);
  EXPECT_TRUE(buttons->isVisible());
  EXPECT_TRUE(ruler->isVisible());
  // Button bar and ruler above the editor, as wide as it.
  const QRect editor = w.TXTextControl2->geometry();
  EXPECT_EQ(ruler->geometry().bottom() + 1, editor.top());
  EXPECT_LE(buttons->geometry().bottom(), ruler->geometry().top());
  EXPECT_EQ(ruler->geometry().left(), editor.left());
  EXPECT_EQ(ruler->geometry().width(), editor.width());
  EXPECT_EQ(buttons->geometry().width(), editor.width());
  EXPECT_GE(status->geometry().top(), editor.bottom());

  // The bars work on the cumulative text.
  w.TXTextControl2->setSelStart(11);  // "second clip"
  w.TXTextControl2->setSelLength(6);
  buttons->cmdBold->click();
  EXPECT_EQ(w.TXTextControl2->fontBold(), 1);
  EXPECT_TRUE(w.TXTextControl2->editor()->hasFocus());
  EXPECT_EQ(status->line(), 2);

  // The large box editor has its own.
  EXPECT_EQ(w.buttonBar(w.LargeEditorFrame)->textControl(), w.TXTextControl1);
  EXPECT_EQ(w.ruler(w.LargeEditorFrame)->objectName(), "TXRuler1");
  EXPECT_EQ(w.statusBar(w.LargeEditorFrame)->textControl(), w.TXTextControl1);
}

TEST_F(WindowTest, CopyOneBoxCopiesTheLargeEditorAndTellsHowToPaste) {
  frmSnipwatch &w = start();
  w.toolButton("cmdCopyOneBox")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Option only with all boxes in one (display: F12)");
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);

  // With the large box editor shown (the full-screen box view).
  w.HideAllBoxes();
  w.LargeEditorFrame->show();
  w.TXTextControl1->setText("box text\r\nsecond paragraph");
  prompts().clear();
  w.toolButton("cmdCopyOneBox")->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "box text\nsecond paragraph");
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
  EXPECT_EQ(w.TXTextControl1->selLength(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  EXPECT_EQ(w.LastClipSlot, 0);  // the large editor is shown: no capture
}

TEST_F(WindowTest, TheFocusToggleGoesToTheTextInView) {
  frmSnipwatch &w = start();
  w.CurrentBox = 5;
  w.ToggleListBarFocus();
  EXPECT_TRUE(w.rtfBox(5)->editor()->hasFocus());
  EXPECT_EQ(w.ListBarHasFocus, 1);
  w.ToggleListBarFocus();
  EXPECT_EQ(w.ListBarHasFocus, 0);
  w.menuAction("mnuCumulative")->trigger();
  w.rtfBox(1)->setFocus();
  w.ToggleListBarFocus();
  EXPECT_TRUE(w.TXTextControl2->editor()->hasFocus());
}

// --- Exit -------------------------------------------------------------------

TEST_F(WindowTest, ClosingWithUnalteredBoxesAsksNothingAndWritesThe42Lines) {
  frmSnipwatch &w = start();
  w.resize(900, 760);
  w.TXTextControl1->setZoomFactor(150);
  w.menuAction("mnuExit")->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  EXPECT_EQ(readFile("VH_Snipwatch.ini").count("\r\n"), 42);
  const QRect place = pixelsToTwips(w.frameGeometry());
  EXPECT_EQ(back.number(line::MainWindowTop), place.top());
  EXPECT_EQ(back.number(line::MainWindowLeft), place.left());
  EXPECT_EQ(back.number(line::MainWindowWidth), pixelsToTwips(w.frameGeometry().width()));
  EXPECT_EQ(back.number(line::MainWindowHeight), pixelsToTwips(w.frameGeometry().height()));
  EXPECT_EQ(w.geometry().size(), QSize(900, 760));
  EXPECT_EQ(back.number(line::EditorZoom), 150);
  EXPECT_EQ(back.text(line::StorageFolder), programFolder());
  EXPECT_EQ(back.number(line::ButtonColour), -1);
  // Watching has ended.
  copyText("after the exit");
  EXPECT_EQ(w.LastClipSlot, 0);
}

TEST_F(WindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  ASSERT_TRUE(QFile::link("/proc/self/mem", path("VH_Snipwatch.ini")));
  frmSnipwatch &w = start();
  prompts().messages.clear();
  w.menuAction("mnuExit")->trigger();
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QFileInfo(path("VH_Snipwatch.ini")).symLinkTarget(), "/proc/self/mem");
}

TEST_F(WindowTest, ASettingsFileSavedAsUtf16ReachesTheProgramAndIsWrittenBackWithItsValues) {
  SnipwatchSettings s = placedAt900By1200();
  const QString notes = QString::fromUtf8("/home/Дмитрий/Заметки ü.rtf");
  s.set(line::TopicalNotesFile, notes);
  s.set(line::ButtonColour, 0x7FFFFF);
  s.set(line::AutoLoadLastFile, 1);
  QString text;
  for (int l = 1; l <= kSettingsLines; ++l) text += s.lines().lineText(l) + "\r\n";
  writeFile("VH_Snipwatch.ini", QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(text));
  frmSnipwatch &w = start();
  EXPECT_EQ(w.settings.text(line::TopicalNotesFile), notes);
  EXPECT_EQ(w.settings.number(line::AutoLoadLastFile), 1);
  EXPECT_EQ(w.settings.number(line::ButtonColour), 0x7FFFFF);
  EXPECT_EQ(w.frameGeometry(), twipsToPixels(QRect(1200, 900, 9000, 10500))) << "the mark is no part of line 1";
  w.menuAction("mnuExit")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  EXPECT_EQ(back.text(line::TopicalNotesFile), notes);
  EXPECT_EQ(back.number(line::AutoLoadLastFile), 1);
  EXPECT_EQ(back.number(line::ButtonColour), 0x7FFFFF);
  EXPECT_EQ(back.text(line::CumulativeTextFile), "Snipwatch_Contents.rtf");
}

TEST_F(WindowTest, AlteredBoxesAreAskedAboutAndCancelKeepsTheProgramRunning) {
  const QByteArray original = settingsWithStartView(0);
  writeFile("VH_Snipwatch.ini", original);
  frmSnipwatch &w = start();
  w.BoxesAltered = 1;

  prompts().queueAnswer(mb::Cancel);
  w.toolButton("cmdExit")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Text boxes have been altered by user.\t\r\n\r\nSave before exiting VH Snipwatch ?\r\n");
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(readFile("VH_Snipwatch.ini"), original);

  // Yes: the boxes are saved into the storage folder, then the program ends.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.close();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Text boxes saved to disk in this folder:"));
  EXPECT_TRUE(QFile::exists(path("VH_Snipwatch_Text_12.rtf")));
  EXPECT_FALSE(w.isVisible());
  EXPECT_NE(readFile("VH_Snipwatch.ini"), original);
}

TEST_F(WindowTest, StartingWithTheCumulativeBoxAsksAboutTheClipboardAndThenTheBoxes) {
  writeFile("VH_Snipwatch.ini", settingsWithStartView(1));
  copyText("first clip");
  frmSnipwatch &w = start();
  // The start view.
  EXPECT_TRUE(w.CumulativeBoxFrame->isVisible());
  EXPECT_EQ(w.frameCaption(w.CumulativeBoxFrame), " Cumulative clipboard text box ");
  EXPECT_FALSE(w.rtfBox(1)->isVisible());
  EXPECT_EQ(w.TXTextControl2->text(), "first clip\n");
  w.BoxesAltered = 1;

  prompts().queueAnswer(mb::Cancel);
  w.close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Save cumulative clipboard text box to\r\n\r\nWindows clipboard before exiting VH Snipwatch ?\r\n");
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
  EXPECT_TRUE(w.isVisible());

  prompts().clear();
  prompts().queueAnswer(mb::Yes);     // to the clipboard
  prompts().queueAnswer(mb::Cancel);  // the altered boxes are asked about too
  w.close();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Text boxes have been altered by user."));
  EXPECT_TRUE(w.isVisible());
  const QMimeData *left = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(left);
  EXPECT_TRUE(left->hasFormat("text/rtf")) << left->formats().join(",").toStdString();
  EXPECT_EQ(left->text(), "first clip\n");
  // The program's own copy is no clip: the cumulative text did not grow.
  EXPECT_EQ(w.TXTextControl2->text(), "first clip\n");
  EXPECT_EQ(w.LastClipSlot, 1);

  prompts().clear();
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  w.close();
  EXPECT_FALSE(w.isVisible());
  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  EXPECT_EQ(back.number(line::StartWithCumulativeBox), 1);
}

TEST_F(WindowTest, YesToSavingTheBoxesAtTheExitSavesThemWhileTheCumulativeBoxIsShown) {
  frmSnipwatch &w = start();
  w.rtfBox(3)->setText(QStringLiteral("typed into box three"));
  w.BoxesAltered = 1;
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_TRUE(w.CumulativeBoxFrame->isVisible());

  prompts().queueAnswer(mb::Yes);
  w.menuAction("mnuExit")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text boxes have been altered by user."));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Text boxes saved to disk in this folder:"))
      << prompts().messages[1].text.toStdString();
  ASSERT_TRUE(QFile::exists(path("VH_Snipwatch_Text_03.rtf")));
  EXPECT_TRUE(readFile("VH_Snipwatch_Text_03.rtf").contains("typed into box three"));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowTest, TheBoxesAskedAboutAtTheExitAreShownAloneAndCancelKeepsThem) {
  writeFile("VH_Snipwatch.ini", settingsWithStartView(1));
  frmSnipwatch &w = start();
  ASSERT_TRUE(w.CumulativeBoxFrame->isVisible());
  w.BoxesAltered = 1;
  prompts().queueAnswer(mb::No);      // not to the clipboard
  prompts().queueAnswer(mb::Cancel);  // the boxes, shown for the question
  w.close();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.rtfBox(1)->isVisible());
  EXPECT_FALSE(w.CumulativeBoxFrame->isVisible());
}

TEST_F(WindowTest, AWindowClosedAndStartedAgainOpensWhereItWas) {
  // The place kept is the whole window's, as the start takes it: the
  // inside alone would move the window by its frame at every start.
  SnipwatchSettings s = placedAt900By1200();
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  frmSnipwatch &w = start();
  w.menuAction("mnuExit")->trigger();
  ASSERT_FALSE(w.isVisible());
  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  EXPECT_EQ(back.number(line::MainWindowTop), 900);
  EXPECT_EQ(back.number(line::MainWindowLeft), 1200);
  EXPECT_EQ(back.number(line::MainWindowWidth), 9000);
  EXPECT_EQ(back.number(line::MainWindowHeight), 10500);
}

TEST_F(WindowTest, AMinimisedWindowIsMaximisedBeforeItsPlaceIsKept) {
  frmSnipwatch &w = start();
  w.showMinimized();
  QCoreApplication::processEvents();
  const QSize normal = w.normalGeometry().size();
  w.close();
  EXPECT_TRUE(w.isMaximized());
  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  EXPECT_EQ(back.number(line::MainWindowWidth), pixelsToTwips(w.frameGeometry().width()));
  EXPECT_EQ(back.number(line::MainWindowHeight), pixelsToTwips(w.frameGeometry().height()));
  EXPECT_NE(w.geometry().size(), normal);
}

// A window kept on a larger screen (here one of 1280 x 720, and one wider
// and higher than any) opens with its whole frame inside the work area,
// its last box in sight: on a screen lower than the window's least size it
// is made as low as the screen allows rather than left hanging off it.
// SnipwatchSmallScreen runs this on a screen of 1024 x 600.
TEST_F(WindowTest, AWindowKeptOnALargerScreenOpensWhollyInsideTheWorkArea) {
  for (const QRect &kept : {QRect(2400, 405, 14400, 10380), QRect(30000, 20000, 27000, 16000)}) {
    SnipwatchSettings s;
    s.set(line::MainWindowLeft, kept.left());
    s.set(line::MainWindowTop, kept.top());
    s.set(line::MainWindowWidth, kept.width());
    s.set(line::MainWindowHeight, kept.height());
    writeFile("VH_Snipwatch.ini", s.lines().serialize());
    frmSnipwatch &w = start();
    const QRect area = w.screen()->availableGeometry();
    // The frame is known a moment after the window shows.
    for (int waited = 0; waited < 3000 && !area.contains(w.frameGeometry()); waited += 50) QTest::qWait(50);
    EXPECT_TRUE(area.contains(w.frameGeometry())) << "kept at " << kept.left() << "," << kept.top();
    QCoreApplication::processEvents();
    EXPECT_LE(w.rtfBox(12)->geometry().bottom(), w.client()->height()) << "the last box is out of sight";
    window.reset();
  }
  // A place that fits the work area, kept as the last run left it, comes
  // back as it was: the window does not grow by its frame from run to run.
  const QRect area = pixelsToTwips(QGuiApplication::primaryScreen()->availableGeometry());
  const QRect kept(area.left() + 300, area.top(), 9000, area.height());
  SnipwatchSettings s;
  s.set(line::MainWindowLeft, kept.left());
  s.set(line::MainWindowTop, kept.top());
  s.set(line::MainWindowWidth, kept.width());
  s.set(line::MainWindowHeight, kept.height());
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  // As the program starts: its main window is the first, no frame is known.
  forgetSeenFrameMargins();
  frmSnipwatch &w = start();
  const QSize size = twipsToPixels(kept).size();
  for (int waited = 0; waited < 3000 && w.frameGeometry().size() != size; waited += 50) QTest::qWait(50);
  EXPECT_EQ(w.frameGeometry().size(), size);
}

// The test above on a screen lower than the window's least size: the test
// program runs it again as a program of its own on such a screen.
TEST(SnipwatchSmallScreen, AWindowKeptOnALargerScreenOpensWhollyInsideTheWorkArea) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString screens = dir.filePath("small.json");
  QFile json(screens);
  ASSERT_TRUE(json.open(QIODevice::WriteOnly));
  json.write(R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96}]})");
  json.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
  // The one test runs whole, not as one shard of a run.
  for (const char *name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT", "GTEST_FILTER"}) env.remove(name);
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=WindowTest.AWindowKeptOnALargerScreenOpensWhollyInsideTheWorkArea"});
  ASSERT_TRUE(run.waitForFinished(120000));
  const QString out = QString::fromUtf8(run.readAll());
  EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test.")) << out.toStdString();
}

}  // namespace
}  // namespace vh::snipwatch
