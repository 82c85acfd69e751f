// Commands of the main window's menus, tool bar and brief help that open
// the program's small windows, reached as the user reaches them.

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/brief_help.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/text_windows/exit_confirmation.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchFrameCommandsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    frmSetYourProg::setRunner([this](frmSetYourProg &w) {
      shownPrograms << w.prgText1->text();
      shownFiles << (w.lblCurrentFile ? w.lblCurrentFile->text() : QString());
    });
  }
  void TearDown() override {
    frmBriefHelp::setRunner(nullptr);
    frmSetYourProg::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  QStringList shownPrograms, shownFiles;
};

TEST_F(WorkbenchFrameCommandsTest, YourProgramOpensItsWindowFromMenuToolBarAndBriefHelp) {
  const QString program = writeFile("bin/editor", "#!/bin/sh\n");
  frame->GLOBAL.settings.set(line::YourProgram, program);
  start();
  openEach({writeFile("t/a.txt", "alpha\r\n")});
  ASSERT_NE(active(), nullptr);
  // A file handed to the window before (from a list) is not offered now.
  Host::current().setValue(QStringLiteral("OpenWithFile"), path("t/old.txt"));

  ASSERT_TRUE(trigger(QStringLiteral("MenuMisc_Myprog")));
  ASSERT_TRUE(trigger(QStringLiteral("cmdYourProgram")));
  frmBriefHelp::setRunner([](frmBriefHelp &w) { w.cmdYourProg->click(); });
  ASSERT_TRUE(trigger(QStringLiteral("mnuBriefHelp")));

  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(shownPrograms.join(QLatin1Char('|')).toStdString(), QStringList({program, program, program}).join(QLatin1Char('|')).toStdString());
  for (const QString &file : shownFiles) EXPECT_FALSE(file.contains(QStringLiteral("old.txt"))) << file.toStdString();
}

// The Miscellaneous menu opens with its help entries and the text's own
// commands, the brief help second; its second entry opens the brief help.
TEST_F(WorkbenchFrameCommandsTest, TheMiscellaneousMenuShowsTheBriefHelpSecondAndItsItemOpensIt) {
  start();
  auto *misc = frame->menuBar()->findChild<QMenu *>(QStringLiteral("mnuMisc"));
  ASSERT_NE(misc, nullptr);
  QStringList order;
  for (QAction *a : misc->actions())
    if (!a->isSeparator()) order << a->objectName();
  const QStringList first = {QStringLiteral("MenuMisc_Help"), QStringLiteral("mnuBriefHelp"),
                             QStringLiteral("mnuSpellChecker"), QStringLiteral("mnuMacro_QuickClip"),
                             QStringLiteral("MenuMisc_Myprog")};
  ASSERT_GE(order.size(), first.size());
  EXPECT_EQ(order.mid(0, first.size()).join(QLatin1Char('|')).toStdString(), first.join(QLatin1Char('|')).toStdString());
  int shown = 0;
  frmBriefHelp::setRunner([&](frmBriefHelp &) { ++shown; });
  QAction *second = nullptr;
  for (QAction *a : misc->actions())
    if (!a->isSeparator() && a != misc->actions().constFirst()) {
      second = a;
      break;
    }
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text().toStdString(), "Br&ief help    ( Alt-H )");
  second->trigger();
  EXPECT_EQ(shown, 1);
}

TEST_F(WorkbenchFrameCommandsTest, TheFirstActivationShowsTheCurrentFolderUntilATextIsActive) {
  const QString texts = QFileInfo(writeFile("t/a.txt", "alpha\r\n")).absolutePath();
  ASSERT_TRUE(QDir::setCurrent(texts));
  start();
  QApplication::processEvents();
  EXPECT_EQ(statusText(QStringLiteral("drive")).toStdString(), QDir::currentPath().toStdString());
  EXPECT_EQ(frame->panel(QStringLiteral("drive"))->toolTip(), QStringLiteral("Current directory"));
  openEach({path("t/a.txt")});
  EXPECT_EQ(statusText(QStringLiteral("drive")).toStdString(), path("t/a.txt").toStdString());
}

// The status bar takes its pictures from the program's folder: with the
// pictures the program ships there, every panel shows one.
TEST_F(WorkbenchFrameCommandsTest, EveryStatusBarPanelShowsAPictureThatShipsWithTheProgram) {
  const QDir shipped(QStringLiteral(VH_SUITE_DIR "/VH_Workbench"));
  for (const QString &name : shipped.entryList({QStringLiteral("*.ico")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(shipped.filePath(name), path(name))) << name.toStdString();
  writeFile("t/a.txt", "alpha\r\n");
  start();
  QApplication::processEvents();
  for (const char *key : {"drive", "line", "time", "date", "altered"})
    EXPECT_FALSE(frame->panel(QLatin1String(key))->picture().isEmpty()) << key << " has no picture";
  openEach({path("t/a.txt")});
  frame->GLOBAL.MarkTextAltered();
  EXPECT_EQ(QFileInfo(frame->panel(QStringLiteral("altered"))->picture()).fileName(), QStringLiteral("is_alter.ico"));
}

// Left while minimised, the program is maximised before it goes; the place
// it keeps for the next start is where the window was last moved to.
TEST_F(WorkbenchFrameCommandsTest, ClosingWhileMinimisedKeepsThePlaceTheWindowWasMovedTo) {
  start();
  frame->showNormal();
  QApplication::processEvents();
  frame->move(frame->pos() + QPoint(40, 30));
  QApplication::processEvents();
  const TwipsRect moved = placementOf(frame.get());
  frame->showMinimized();
  QApplication::processEvents();
  restart();
  const WorkbenchSettings &s = frame->GLOBAL.settings;
  EXPECT_EQ(s.number(line::MainLeft), moved.left);
  EXPECT_EQ(s.number(line::MainTop), moved.top);
  EXPECT_EQ(s.number(line::MainWidth), moved.width);
  EXPECT_EQ(s.number(line::MainHeight), moved.height);
}

TEST_F(WorkbenchFrameCommandsTest, QuotesOfARichTextBecomeTypographicOnLoadingWhenTheSettingAsks) {
  const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 He said \"yes\" and it's {\\b \"bold\"}.\\par}";
  const QString quoted = writeFile("t/q.rtf", rtf);
  const QString untouched = writeFile("t/u.rtf", rtf);
  frame->GLOBAL.settings.set(line::ConvertQuotesOnRtfLoad, 1);
  start();
  answers.push_back(DialogAnswer{{quoted}});
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_NE(active(), nullptr);
  TextControl *box = active()->rtfRichTextBox1;
  EXPECT_TRUE(box->text().startsWith(QString::fromUtf8("He said \u201Cyes\u201D and it\u2019s \u201Cbold\u201D.")))
      << box->text().toStdString();
  // Quietly, and the text counts as loaded, not altered; a quote keeps its
  // format.
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(box->dataChanged());
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
  QTextCursor bold(box->document());
  bold.setPosition(int(box->document()->toPlainText().indexOf(QChar(0x201C), 12)) + 1);
  EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);

  frame->GLOBAL.settings.set(line::ConvertQuotesOnRtfLoad, 0);
  answers.push_back(DialogAnswer{{untouched}});
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(active()->rtfRichTextBox1->text().startsWith(QStringLiteral("He said \"yes\" and it's \"bold\".")));
}

TEST_F(WorkbenchFrameCommandsTest, TheWebmailAddressIsKeptInTheSettingsFile) {
  frame->GLOBAL.settings.set(line::WebmailAddress, QStringLiteral("https://old.example.org"));
  start();
  // The brief help's last entry, "Webmail interface", chosen with Enter.
  const auto chooseWebmail = [](frmBriefHelp &w) {
    w.List1->setCurrentRow(7);
    QTest::keyClick(w.List1, Qt::Key_Return);
  };
  frmBriefHelp::setRunner(chooseWebmail);
  prompts().queueInput(QStringLiteral("https://mail.example.org"));
  ASSERT_TRUE(trigger(QStringLiteral("mnuBriefHelp")));
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Enter URL for webmail interface."));
  EXPECT_EQ(prompts().inputs[0].defaultText.toStdString(), "https://old.example.org");

  // The next run proposes the address given last.
  restart();
  frmBriefHelp::setRunner(chooseWebmail);
  prompts().queueInput(std::nullopt);
  ASSERT_TRUE(trigger(QStringLiteral("mnuBriefHelp")));
  ASSERT_EQ(prompts().inputs.size(), 2);
  EXPECT_EQ(prompts().inputs[1].defaultText.toStdString(), "https://mail.example.org");
}

TEST_F(WorkbenchFrameCommandsTest, SpaceOnTheSideBarsCurrentRowRunsItAndCtrlAltSGoesBackToTheText) {
  start();
  openEach({writeFile("t/a.txt", "alpha\r\n")});
  // Alt+X takes the keyboard to the side bar, showing it.
  ASSERT_TRUE(trigger(QStringLiteral("mnuSwitchFocus")));
  QListWidget *grid = frame->iGrid1;
  ASSERT_TRUE(frame->picDockstrip->isVisible());
  ASSERT_TRUE(grid->hasFocus());
  grid->setCurrentRow(0);  // "New file"
  QTest::keyClick(grid, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 2);
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(isUntitled(active()->Caption()));

  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_FALSE(grid->hasFocus());
  EXPECT_TRUE(active()->rtfRichTextBox1->editor()->hasFocus());
  EXPECT_EQ(openTexts(), 2);
}

TEST_F(WorkbenchFrameCommandsTest, TheSideBarsStandardWidthShowsEveryRowWhole) {
  frame->GLOBAL.settings.set(line::DockstripWidthState, 0);
  start();
  ASSERT_TRUE(trigger(QStringLiteral("mnuDockstrip")));
  ASSERT_TRUE(frame->picDockstrip->isVisible());
  QApplication::processEvents();
  QListWidget *grid = frame->iGrid1;
  // "Show directory", the widest caption, fits: no scrolling sideways.
  EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
  EXPECT_GE(grid->viewport()->width(), grid->sizeHintForColumn(0));
}

TEST_F(WorkbenchFrameCommandsTest, TheExitConfirmationWearsTheProgramsWindowColours) {
  frame->GLOBAL.settings.set(line::ConfirmExit, 1);
  frame->GLOBAL.settings.set(line::DisplayButtonsInColour, 0);
  frame->GLOBAL.settings.set(line::WindowsTenStyle, 1);
  start();
  openEach({writeFile("t/a.txt", "alpha\r\n")});
  QColor ground, yes;
  QString file, folder;
  frmDoExit::setRunner([&](frmDoExit &w) {
    ground = w.palette().color(QPalette::Window);
    yes = w.cmdYes->palette().color(QPalette::Button);
    file = w.lblFile->text();
    folder = w.lblPath->text();
    w.cmdNo->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Exit")));
  EXPECT_EQ(file.toStdString(), "a.txt");
  EXPECT_EQ(folder.toStdString(), path("t/").toStdString());
  EXPECT_EQ(ground, QColor(Qt::white));
  EXPECT_EQ(yes, QColor(Qt::white));
  // "&No" keeps the program and its text.
  EXPECT_EQ(openTexts(), 1);
}

TEST_F(WorkbenchFrameCommandsTest, TheMenusOpenInTheMenuFontOfTheSettingsFromTheStart) {
  frame->GLOBAL.settings.set(line::MenuFontName, QStringLiteral("Courier New"));
  frame->GLOBAL.settings.set(line::MenuFontSize, 14);
  frame->GLOBAL.settings.set(line::MenuFontBold, 1);
  start();
  for (QMenu *menu : {frame->fileMenu, frame->editMenu, frame->miscMenu}) {
    EXPECT_EQ(menu->font().family().toStdString(), "Courier New") << menu->title().toStdString();
    EXPECT_EQ(menu->font().pointSize(), 14) << menu->title().toStdString();
    EXPECT_TRUE(menu->font().bold()) << menu->title().toStdString();
  }
  EXPECT_EQ(frame->menuBar()->font().family().toStdString(), "Courier New");
}

TEST_F(WorkbenchFrameCommandsTest, TheSideBarShowsItsRowsInTheSideBarFontWithTheFirstRowCurrent) {
  frame->GLOBAL.settings.set(line::SideBarFontName, QStringLiteral("DejaVu Serif"));
  frame->GLOBAL.settings.set(line::SideBarFontSize, 15);
  frame->GLOBAL.settings.set(line::SideBarFontBold, -1);
  frame->GLOBAL.settings.set(line::SideBarShown, 1);
  start();
  QListWidget *grid = frame->iGrid1;
  EXPECT_EQ(grid->font().family().toStdString(), "DejaVu Serif");
  EXPECT_EQ(grid->font().pointSize(), 15);
  EXPECT_TRUE(grid->font().bold());
  EXPECT_EQ(grid->currentRow(), 0);
  ASSERT_NE(grid->item(0), nullptr);
  EXPECT_TRUE(grid->item(0)->isSelected());
  // Enter runs the current row, "New file", at once.
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 1);
}

TEST_F(WorkbenchFrameCommandsTest, TheToolBarsPathBoxFollowsTheActiveTextThroughSaveAsAndClose) {
  frame->GLOBAL.settings.set(line::ToolbarShown, 1);
  start({writeFile("t/a.txt", "alpha\r\n")});
  EXPECT_EQ(frame->txtThisFileName->text().toStdString(), path("t/a.txt").toStdString());
  answers.push_back(DialogAnswer{{path("t/b.txt")}});
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_SaveAs")));
  ASSERT_EQ(active()->Caption(), path("t/b.txt"));
  EXPECT_EQ(frame->txtThisFileName->text().toStdString(), path("t/b.txt").toStdString());
  ASSERT_TRUE(frame->closeDocument(active()));
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 0);
  EXPECT_EQ(frame->txtThisFileName->text().toStdString(), "");
}

TEST_F(WorkbenchFrameCommandsTest, TheToolBarsPathBoxReachesTheBarsRightEdge) {
  frame->resize(1400, 700);
  start({writeFile("t/a.txt", "alpha\r\n")});
  ASSERT_FALSE(frame->picToolbar->isVisible());
  ASSERT_TRUE(trigger(QStringLiteral("mnuToolbar")));
  QApplication::processEvents();
  ASSERT_TRUE(frame->txtThisFileName->isVisible());
  const QWidget *bar = frame->txtThisFileName->parentWidget();
  EXPECT_EQ(frame->txtThisFileName->geometry().right(), bar->contentsRect().right());
  EXPECT_GT(frame->txtThisFileName->width(), frame->txtThisFileName->sizeHint().width());
}

TEST_F(WorkbenchFrameCommandsTest, TheToolBarsFontBoxesFormatTheSelection) {
  frame->GLOBAL.settings.set(line::ToolbarShown, 1);
  start();
  QComboBox *fonts = frame->cboFontCombo, *sizes = frame->cboSizeCombo;
  ASSERT_GE(fonts->count(), 2);
  ASSERT_EQ(sizes->count(), 67);
  EXPECT_EQ(sizes->itemText(0), QStringLiteral("6"));
  EXPECT_EQ(sizes->itemText(66), QStringLiteral("72"));
  for (int i = 0; i < fonts->count(); ++i) EXPECT_FALSE(fonts->itemText(i).startsWith(QLatin1Char('@')));
  // Without a text a choice changes nothing and says nothing.
  fonts->setFocus();
  QTest::keyClick(fonts, Qt::Key_Down);
  EXPECT_TRUE(messageTexts().isEmpty());

  openEach({writeFile("t/a.txt", "alpha beta\r\n")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  box->setSelLength(5);
  sizes->setCurrentIndex(sizes->findText(QStringLiteral("20")));
  fonts->setFocus();
  fonts->setCurrentIndex(0);
  QTest::keyClick(fonts, Qt::Key_Down);
  const QString chosen = fonts->currentText();
  EXPECT_EQ(box->fontName().toStdString(), chosen.toStdString());
  EXPECT_EQ(int(box->fontSize()), 20);
  EXPECT_TRUE(box->editor()->hasFocus());
  // The size box alone changes the size.
  sizes->setFocus();
  QTest::keyClick(sizes, Qt::Key_Down);
  EXPECT_EQ(int(box->fontSize()), 21);
  EXPECT_EQ(box->fontName().toStdString(), chosen.toStdString());
  // The rest of the text keeps its format.
  box->setSelStart(6);
  box->setSelLength(4);
  EXPECT_NE(int(box->fontSize()), 21);
}

}  // namespace
}  // namespace vh::workbench::test
