// VH_Scribe's tool bar and the boxes on it: its two rows at every button
// size on both screens, the blitz-find box's colour and focus keys, and
// the commands of its buttons and program list that start other windows.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/units.h"
#include "common/testing/layout_check.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/file_load.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/lists_and_settings/output_options.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;
using vh::test::PromptRecorder;

const QString kNotAvailable = QStringLiteral("This option is not available in the Varnholt suite.");

class ScribeToolBarTest : public ScribeTest {
 protected:
  void TearDown() override {
    setProgramStarter({});
    frm_Folio_Lens::setRunner({});
    frmSetYourProg::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmMainCommands::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QByteArray &text) {
    start(writeFile(QStringLiteral("t.txt"), text));
    EXPECT_TRUE(active());
    return active() ? active()->TXTextControl1 : nullptr;
  }
  // The names of a row's controls in their order, the spacers left out.
  static QStringList rowOf(QToolBar *bar) {
    QStringList names;
    for (QAction *a : bar->actions()) {
      QWidget *w = bar->widgetForAction(a);
      const QString name = a->objectName().isEmpty() && w ? w->objectName() : a->objectName();
      if (!name.startsWith(QLatin1String("spc"))) names << name;
    }
    return names;
  }
  QWidget *buttonOf(const char *name) const {
    QAction *a = main->Picture1->findChild<QAction *>(QLatin1String(name));
    return a ? main->Picture1->widgetForAction(a) : nullptr;
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
};

TEST_F(ScribeToolBarTest, TheMeasuresFollowTheButtonSize) {
  const struct {
    int state, width, height, pitch, gap, bar;
  } cases[] = {
      {0, 340, 360, 400, 12, 900}, {1, 420, 400, 480, 8, 980}, {2, 500, 440, 560, 4, 1060},
      {3, 580, 480, 640, 2, 1140}, {4, 660, 520, 720, 0, 1220}, {7, 340, 360, 400, 0, 900},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.state);
    const ToolBarLayout l = toolBarLayout(c.state);
    EXPECT_EQ(l.buttonWidth, c.width);
    EXPECT_EQ(l.buttonHeight, c.height);
    EXPECT_EQ(l.buttonPitch, c.pitch);
    EXPECT_EQ(l.gap, c.gap);
    EXPECT_EQ(l.height, c.bar);
    EXPECT_EQ(l.secondRowTop, c.height + 100);
  }
}

// The buttons, the zoom box and the program list on the first row, the
// side-bar switch, PDF preview, blitz find and the current file on the
// second: all of it in sight on both screens, at every button size.
TEST_F(ScribeToolBarTest, TheToolBarShowsItsControlsWholeInTwoRowsOnBothScreens) {
  ASSERT_TRUE(startWith("text"));
  EXPECT_EQ(rowOf(main->Picture1),
            (QStringList{"cmdExit", "cmdSaveAll", "cmdListFields", "cmdTextSections", "cmdShowWords", "cmdYourProgram",
                         "cmdWebSites", "cmdTopicalList", "cmdCurrentFiles", "cmdFavouriteLocations", "cmdFind", "cmdLocate",
                         "cmdZoomIn", "cmdZoomOut", "cmdDeleteComment", "cmdInsertComment", "cmdComments", "cmdFootnotes",
                         "cboZoom", "cboProgramList", "cmdTrackChanges"}));
  ASSERT_TRUE(main->picToolRow2);
  EXPECT_EQ(rowOf(main->picToolRow2),
            (QStringList{"btnToggleDockstrip", "btnPDFPreview", "cmdBlitz", "txtBlitzFind", "lblCurrentFile"}));
  EXPECT_FALSE(main->findChild<QAction *>(QStringLiteral("cmdOpen")));
  EXPECT_FALSE(main->findChild<QAction *>(QStringLiteral("cmdSave")));
  main->ShowToolBarRows(true);
  if (!main->picDockstrip->parentWidget()->isVisibleTo(main.get())) main->runCommand(QStringLiteral("mnuView_Dockstrip"));
  main->show();
  for (int state = 0; state <= 4; ++state) {
    SCOPED_TRACE(state);
    G().settings.set(587, state);
    main->ResizeButtons(0);
    for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow}) {
      SCOPED_TRACE(size.width());
      EXPECT_EQ(vh::test::layoutProblemsAt(main.get(), size), QStringList());
      EXPECT_EQ(vh::test::toolBarOverflows(main.get()), QStringList());
    }
  }
}

// Shift+Ctrl+Y in the text steps the button size: at the largest the
// buttons are 660 x 520 twips and the tool bar 1,220 high; one more step
// is the smallest again.
TEST_F(ScribeToolBarTest, ShiftCtrlYStepsTheButtonsAndTheBarsHeight) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  main->ShowToolBarRows(true);
  main->show();
  G().settings.set(587, 3);
  const struct {
    int state, width, height, bar;
  } steps[] = {{4, 660, 520, 1220}, {0, 340, 360, 900}};
  for (const auto &s : steps) {
    SCOPED_TRACE(s.state);
    QTest::keyClick(t->editor(), Qt::Key_Y, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(G().settings.number(587), s.state);
    for (const char *name : {"cmdExit", "cmdFootnotes", "cmdTrackChanges", "btnToggleDockstrip", "cmdBlitz"}) {
      QWidget *b = buttonOf(name);
      if (!b) b = main->picToolRow2->widgetForAction(main->Picture1->findChild<QAction *>(QLatin1String(name)));
      ASSERT_TRUE(b) << name;
      EXPECT_EQ(b->size(), QSize(twipsToPixels(s.width), twipsToPixels(s.height))) << name;
    }
    EXPECT_NEAR(main->Picture1->height() + main->picToolRow2->height(), twipsToPixels(s.bar), 1);
    EXPECT_GT(main->picToolRow2->y(), main->Picture1->y());
  }
}

// "Folio Lens" starts the suite's PDF viewer program with no file, from the
// program list and from the Main commands bar; where it is not installed
// the launcher names it.  The preview of the text is not shown.
TEST_F(ScribeToolBarTest, FolioLensStartsTheSuitesPdfViewer) {
  ASSERT_TRUE(startWith("text"));
  bool previewed = false;
  frm_Folio_Lens::setRunner([&](frm_Folio_Lens &w) {
    previewed = true;
    w.close();
  });
  // Started where it is installed, else named by the launcher: either way
  // once per command, and never the not-available text.
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  auto reached = [&] {
    int n = 0;
    for (const QString &p : started) n += p.contains(QStringLiteral("Folio_Lens"));
    for (const auto &m : prompts().messages) {
      EXPECT_NE(m.text, kNotAvailable);
      n += m.text.contains(QStringLiteral("Folio_Lens"));
    }
    started.clear();
    prompts().clear();
    return n;
  };
  prompts().clear();
  const int row = main->cboProgramList->findText(QStringLiteral("Folio Lens"));
  ASSERT_GE(row, 0);
  main->cboProgramList->setCurrentIndex(row);
  main->RunProgramListChoice();
  EXPECT_EQ(reached(), 1);
  frmMainCommands::setRunner([](frmMainCommands &w) { w.RunListBarItem(9); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  EXPECT_EQ(reached(), 1);
  EXPECT_FALSE(previewed);
}

// The blitz-find box turns light while it has the focus and white when
// it loses it.
TEST_F(ScribeToolBarTest, TheBlitzBoxIsLightWhileItHasTheFocus) {
  ASSERT_TRUE(startWith("text"));
  main->ShowToolBarRows(true);
  main->show();
  QLineEdit *box = main->txtBlitzFind;
  box->clear();
  auto middle = [box] {
    const QImage shot = box->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
  };
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(box, &in);
  EXPECT_EQ(middle(), QColor(0xFF, 0xFF, 0xF7));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
  EXPECT_EQ(middle(), QColor(Qt::white));
}

// The box keeps the focus after a find; the hit still shows in the text.
TEST_F(ScribeToolBarTest, TheBlitzHitShowsInTheTextWhileTheBoxHasTheFocus) {
  TextControl *t = startWith("alpha beta alpha");
  ASSERT_TRUE(t);
  main->ShowToolBarRows(true);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  QLineEdit *box = main->txtBlitzFind;
  box->setFocus();
  QApplication::processEvents();
  t->setSelStart(0);
  box->setText(QStringLiteral("beta"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(t->selText(), QStringLiteral("beta"));
  EXPECT_TRUE(box->hasFocus());
  EXPECT_TRUE(t->selectionShownWhileInactive());
  // Back in the text, the text's own rule holds again.
  t->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(t->selectionShownWhileInactive());
}

// F1 in the blitz-find box lists the box's own keys; it is not the help
// text that F1 opens elsewhere.
TEST_F(ScribeToolBarTest, F1InTheBlitzBoxListsItsKeys) {
  ASSERT_TRUE(startWith("text"));
  main->ShowToolBarRows(true);
  main->show();
  main->activateWindow();
  main->txtBlitzFind->setFocus();
  prompts().clear();
  QTest::keyClick(main->txtBlitzFind, Qt::Key_F1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Ctrl-1 = Unicode font\r\nCtrl-2 = ASCII characters\r\nCtrl-9 = Small strings"));
}

// Ctrl+Alt+S and Alt+X move the focus between the side bar and the text,
// from the blitz box, the program list and the side bar alike.
TEST_F(ScribeToolBarTest, CtrlAltSAndAltXMoveTheFocusBetweenSideBarAndText) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  main->ShowToolBarRows(true);
  if (!main->picDockstrip->parentWidget()->isVisibleTo(main.get())) main->runCommand(QStringLiteral("mnuView_Dockstrip"));
  main->show();
  auto inText = [&] { return main->focusWidget() && (main->focusWidget() == t || t->isAncestorOf(main->focusWidget())); };
  main->txtBlitzFind->setFocus();
  QTest::keyClick(main->txtBlitzFind, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(main->focusWidget(), main->iGrid1);
  QTest::keyClick(main->iGrid1, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(inText());
  main->cboProgramList->setFocus();
  QTest::keyClick(main->cboProgramList, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(main->focusWidget(), main->iGrid1);
  QTest::keyClick(main->iGrid1, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(inText());
  // From the text both keys go to the side bar.
  for (const Qt::KeyboardModifiers mods : {Qt::ControlModifier | Qt::AltModifier, Qt::KeyboardModifiers(Qt::AltModifier)}) {
    t->editor()->setFocus();
    ASSERT_TRUE(inText());
    QTest::keyClick(t->editor(), mods == Qt::AltModifier ? Qt::Key_X : Qt::Key_S, mods);
    EXPECT_EQ(main->focusWidget(), main->iGrid1);
  }
  EXPECT_EQ(t->text(), QStringLiteral("text"));
  // With the side bar hidden the keys go to the text.
  main->runCommand(QStringLiteral("mnuView_Dockstrip"));
  ASSERT_FALSE(main->iGrid1->isVisible());
  main->txtBlitzFind->setFocus();
  QTest::keyClick(main->txtBlitzFind, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(inText());
}

// The buttons of the text's commands are greyed with their menu items while
// no text is open; the others stay as they are.
TEST_F(ScribeToolBarTest, TheButtonsOfTheTextsCommandsAreGreyedWhileNoTextIsOpen) {
  start();
  ASSERT_FALSE(active());
  const char *const onText[] = {"cmdListFields", "cmdTextSections", "cmdFavouriteLocations", "cmdLocate", "cmdSaveAll"};
  // Those that need no text stay as they are.
  const char *const always[] = {"cmdYourProgram", "cmdWebSites", "cmdTopicalList", "cmdCurrentFiles"};
  auto button = [this](const char *name) { return main->Picture1->findChild<QAction *>(QLatin1String(name)); };
  for (const char *name : onText) {
    ASSERT_TRUE(button(name)) << name;
    EXPECT_FALSE(button(name)->isEnabled()) << name;
  }
  for (const char *name : always) EXPECT_TRUE(button(name) && button(name)->isEnabled()) << name;
  LoadTextFiles(writeFile(QStringLiteral("t.txt"), "text"));
  ASSERT_TRUE(active());
  for (const char *name : onText) EXPECT_TRUE(button(name)->isEnabled()) << name;
  // Closed again, the buttons are greyed again.
  main->mdiArea->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_FALSE(active());
  for (const char *name : onText) EXPECT_FALSE(button(name)->isEnabled()) << name;
}

// "&Your program" (F9), its tool-bar button, the program list's entry and
// Main commands code 8.5 open the shared "Set your program" window.
TEST_F(ScribeToolBarTest, YourProgramOpensTheSetYourProgramWindow) {
  ASSERT_TRUE(startWith("text"));
  int opened = 0;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    ++opened;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Set your program"));
    w.reject();
  });
  prompts().clear();
  QAction *menu = nullptr;
  for (QAction *a : main->findChildren<QAction *>())
    if (a->objectName() == QLatin1String("mnuMisc_MyProg")) menu = a;
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->shortcut(), QKeySequence(Qt::Key_F9));
  menu->trigger();
  main->Picture1->findChild<QAction *>(QStringLiteral("cmdYourProgram"))->trigger();
  main->cboProgramList->setCurrentIndex(main->cboProgramList->findText(QStringLiteral("Your program")));
  main->RunProgramListChoice();
  EXPECT_TRUE(RunCommandCode(QStringLiteral("8.5")));
  EXPECT_EQ(opened, 4);
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, kNotAvailable);
}

// The PDF's name is asked for in the tree picker, titled for the job and
// listing PDF files; the file is written where the user said.
TEST_F(ScribeToolBarTest, ThePdfsNameIsAskedForByTitleAndPattern) {
  ASSERT_TRUE(startWith("text to export"));
  const QString target = path(QStringLiteral("exported.pdf"));
  QString title, pattern;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    title = p.windowTitle();
    pattern = p.txtSearchSpec->currentText();
    Host::current().setValue(QStringLiteral("PickerFilePath"), target);
    Host::current().DialogResult = 1;
  });
  frm_Folio_Lens::setRunner([](frm_Folio_Lens &w) { w.close(); });
  frmPDFOptions::setRunner([](frmPDFOptions &w) { w.cmdOK->click(); });
  main->forward(QStringLiteral("mnuExportToPDF_Clack"));
  frmPDFOptions::setRunner({});
  EXPECT_TRUE(title.startsWith(QStringLiteral("Export current file to a PDF"))) << title.toStdString();
  EXPECT_EQ(pattern, QStringLiteral("*.pdf"));
  QFile written(target);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5) == "%PDF-");
}

}  // namespace
}  // namespace vh::scribe
