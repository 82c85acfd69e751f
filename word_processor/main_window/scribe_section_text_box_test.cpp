// The section manager's side text box: the current or the ticked sections
// appended with their own levels, the window kept open while the box shows,
// the zoom, the view, the save under a name and the box's text offered to
// the clipboard on closing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/section_manager_window.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {
namespace {

const QString kBoxMarker = QStringLiteral("\u00A7");

class ScribeSectionTextBoxTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmReorderSections *w = frmReorderSections::instance()) {
      w->TextBox->setText(QString());
      delete w;
    }
    frmMyGetFile::setRunner({});
    frmDocStruct::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  frmReorderSections *open() {
    start(writeFile(QStringLiteral("a.txt"), "x"));
    G().settings.set(line::TocMarker, kBoxMarker);
    text()->setText(kBoxMarker + "1 One\r\nfirst body\r\n" + kBoxMarker + "2 Sub\r\nsub body\r\n" + kBoxMarker + "1 Two\r\nsecond body");
    EXPECT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
    return frmReorderSections::instance();
  }
  static QAction *menuItem(QWidget *w, const char *name) {
    for (QAction *a : w->findChildren<QAction *>())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }
  vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
};

TEST_F(ScribeSectionTextBoxTest, SectionsGoIntoTheBoxWithTheirOwnLevelsAndTheWindowWaitsForTheGrid) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  Grid *g = w->iGrid1;
  // "&Selected sections to textbox" without ticks says so.
  prompts().clear();
  menuItem(w, "mnuSelectedToTextBox")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No sections have been selected (no ticks on left)."));
  EXPECT_FALSE(w->textBoxShown());
  // The current row goes in whether ticked or not, after a line break.
  g->setCurRow(2);
  menuItem(w, "mnuCurrentToTextBox")->trigger();
  ASSERT_TRUE(w->textBoxShown());
  EXPECT_TRUE(g->isHidden());
  EXPECT_FALSE(w->cmdExit->isEnabled());
  EXPECT_FALSE(w->optRedo->isEnabled());
  EXPECT_TRUE(w->TextBox->text().startsWith(QStringLiteral("\r\n") + kBoxMarker + "2 Sub"));
  // Ticked rows follow, each keeping its level character.
  g->setCellCheckState(1, 1, 1);
  g->setCellCheckState(3, 1, 1);
  w->SectionsToTextBox(0);
  const QString box = w->TextBox->text();
  EXPECT_TRUE(box.contains(kBoxMarker + "1 One\r\nfirst body")) << box.toStdString();
  EXPECT_TRUE(box.contains(kBoxMarker + "1 Two\r\nsecond body")) << box.toStdString();
  EXPECT_LT(box.indexOf(kBoxMarker + "2 Sub"), box.indexOf(kBoxMarker + "1 Two"));
  EXPECT_EQ(text()->text().size(), (kBoxMarker + "1 One\r\nfirst body\r\n" + kBoxMarker + "2 Sub\r\nsub body\r\n" + kBoxMarker + "1 Two\r\nsecond body").size());
  // The window stays while the box shows.
  prompts().clear();
  w->close();
  QApplication::processEvents();
  ASSERT_TRUE(frmReorderSections::instance());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Close text box before exiting."));
  // Back to the grid; closing then offers the box's text to the clipboard.
  w->cmdHideTextBox->click();
  EXPECT_FALSE(w->textBoxShown());
  EXPECT_TRUE(w->cmdExit->isEnabled());
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w->cmdExit->click();
  QApplication::processEvents();
  ASSERT_TRUE(frmReorderSections::instance());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The text box is not empty.")));
  prompts().queueAnswer(mb::Yes);
  w->cmdExit->click();
  QApplication::processEvents();
  EXPECT_EQ(frmReorderSections::instance(), nullptr);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("first body")));
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
}

// The program's end asks about the box's text too: Cancel keeps the
// program and the box, Yes puts the text on the clipboard and ends it.
TEST_F(ScribeSectionTextBoxTest, TheProgramsEndOffersTheBoxsTextToTheClipboard) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  w->TextBox->setText(QStringLiteral("notes kept aside"));
  // The text itself is as saved: the box's is the only question.
  SlotOf(active())->Altered = 0;
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_TRUE(frmReorderSections::instance());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The text box is not empty.")));
  EXPECT_EQ(w->TextBox->text(), QStringLiteral("notes kept aside"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  main->close();
  QApplication::processEvents();
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("The text box is not empty.")));
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("notes kept aside")));
}

// Space in the grid puts the current section into the box and leaves the
// row's tick alone: a tick there would make the row one that "&Delete
// sections" deletes.
TEST_F(ScribeSectionTextBoxTest, SpaceInTheGridShowsTheSectionInTheBoxWithoutTickingIt) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  Grid *g = w->iGrid1;
  g->setCurCell(2, 1);
  g->view()->setFocus();
  QTest::keyClick(g->view(), Qt::Key_Space);
  QApplication::processEvents();
  ASSERT_TRUE(w->textBoxShown());
  EXPECT_TRUE(w->TextBox->text().contains(kBoxMarker + "2 Sub"));
  for (int row = 1; row <= g->RowCount(); ++row) EXPECT_EQ(g->CellCheckState(row, 1), 0) << row;
  w->cmdHideTextBox->click();
  // F3 and Ctrl+Down still tick.
  g->setCurCell(2, 1);
  menuItem(w, "mnuSelectItem")->trigger();
  EXPECT_EQ(g->CellCheckState(2, 1), 1);
}

TEST_F(ScribeSectionTextBoxTest, F9ShowsTheBoxWhoseZoomViewEmptyAndSaveWork) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  QTest::keyClick(w->iGrid1->view(), Qt::Key_F9);
  ASSERT_TRUE(w->textBoxShown());
  EXPECT_EQ(w->TextBox->zoomFactor(), 100);  // line 444 at 0 is taken as 100
  // Typed zooms of the fixed steps are taken, others not.
  w->cboZoom->setEditText(QStringLiteral("175"));
  EXPECT_EQ(w->TextBox->zoomFactor(), 175);
  EXPECT_EQ(G().settings.number(444), 175);
  w->cboZoom->setEditText(QStringLiteral("133"));
  EXPECT_EQ(w->TextBox->zoomFactor(), 175);
  // The list's entries are percentages: choosing one takes its number.
  ASSERT_EQ(w->cboZoom->itemText(0), QStringLiteral("30%"));
  const int row = w->cboZoom->findText(QStringLiteral("150%"));
  ASSERT_GE(row, 0);
  w->cboZoom->setCurrentIndex(row);
  EXPECT_EQ(w->TextBox->zoomFactor(), 150);
  EXPECT_EQ(G().settings.number(444), 150);
  w->cboZoom->setEditText(QStringLiteral("50 %"));
  EXPECT_EQ(w->TextBox->zoomFactor(), 50);
  // Page view and back.
  w->cmdViewMode->click();
  EXPECT_EQ(w->TextBox->viewMode(), TextControl::PageView);
  QTest::keyClick(w->TextBox->editor(), Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(w->TextBox->viewMode(), TextControl::NormalView);
  // Typed text; Tab inserts a tab; Ctrl+S saves under the chosen name.
  w->TextBox->setText(QStringLiteral("boxed words"));
  w->TextBox->setSelStart(5);
  QTest::keyClick(w->TextBox->editor(), Qt::Key_Tab);
  EXPECT_EQ(w->TextBox->text(), QStringLiteral("boxed\t words"));
  const QString target = path(QStringLiteral("Box.RTF"));
  QString proposed;
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    proposed = Host::current().value(QStringLiteral("FileDialogSaveName")).toString();
    Host::current().ChosenFile = target;
    Host::current().DialogResult = 1;
  });
  QTest::keyClick(w->TextBox->editor(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(proposed, QStringLiteral("TextBox.rtf"));
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("{\\rtf"));
  EXPECT_EQ(w->textBoxFileName(), target);
  EXPECT_EQ(w->Frame2->title(), QStringLiteral(" ") + target + QStringLiteral(" "));
  // A save that cannot be written is said and the old name stays.
  writeFile(QStringLiteral("plain"), "a file");
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    Host::current().ChosenFile = path(QStringLiteral("plain/under.rtf"));
    Host::current().DialogResult = 1;
  });
  prompts().clear();
  w->cmdSaveTextBox->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(w->textBoxFileName(), target);
  // Empty asks first; No keeps the text.
  prompts().queueAnswer(mb::No);
  w->cmdEmptyText->click();
  EXPECT_FALSE(w->TextBox->text().isEmpty());
  prompts().queueAnswer(mb::Yes);
  w->cmdEmptyText->click();
  EXPECT_TRUE(w->TextBox->text().isEmpty());
  EXPECT_TRUE(w->Frame2->title().isEmpty());
}

TEST_F(ScribeSectionTextBoxTest, TheStructureOfTheBoxSelectsTheChosenHeadingInTheBox) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  w->ShowTextBox();
  w->TextBox->setText(kBoxMarker + "1 Alpha\r\ntext\r\n" + kBoxMarker + "1 Beta\r\nmore");
  QString handed;
  frmDocStruct::setRunner([&](frmDocStruct &) {
    handed = structureState().StructureText;
    structureState().StructureChosenStart = 16;
    structureState().StructureChosenLength = 6;
  });
  w->cmdPreviewText->click();
  EXPECT_EQ(handed, w->TextBox->text());
  EXPECT_EQ(w->TextBox->selStart(), 16);
  EXPECT_EQ(w->TextBox->selText(), QStringLiteral("\u00A71 Bet"));
  EXPECT_EQ(w->TextBox->selLength(), 6);
  // Outside a table the right button says so.
  prompts().clear();
  Q_EMIT w->TextBox->editor()->customContextMenuRequested(QPoint(2, 2));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Cursor not within a table or more than one cell is selected."));
}

// Opened over the box, the structure window names no file, moves the box's
// selection on a single click and on Goto, and leaves the commands on
// ticked sections to the document.
TEST_F(ScribeSectionTextBoxTest, TheBoxStructureWorksOnTheBoxAndKeepsTheSectionCommandsForTheText) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  w->ShowTextBox();
  w->TextBox->setText(kBoxMarker + "1 Alpha\r\ntext\r\n" + kBoxMarker + "1 Beta\r\nmore");
  const QString documentText = active()->TXTextControl1->text();
  G().settings.set(189, 1);  // a single click moves the text marker
  G().settings.set(531, 1);  // check boxes shown
  QString caption;
  frmDocStruct::setRunner([&](frmDocStruct &s) {
    caption = s.windowTitle();
    ASSERT_EQ(s.treePosition.size(), 2);
    s.NodeClick(s.node(2));
    EXPECT_EQ(w->TextBox->selText(), QStringLiteral(" Beta"));
    prompts().clear();
    s.node(1)->setCheckState(0, Qt::Checked);
    s.findChild<QAction *>(QStringLiteral("mnuPlainCopySections"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Option only available from main editing level")));
    s.findChild<QAction *>(QStringLiteral("mnuDeleteSections"))->trigger();
    EXPECT_EQ(prompts().messages.size(), 2);
    s.treeEntries->setCurrentItem(s.node(1));
    s.GotoSelectedHeading();
  });
  w->cmdPreviewText->click();
  EXPECT_EQ(caption, QStringLiteral("Structure of text: "));
  EXPECT_EQ(w->TextBox->selText(), QStringLiteral(" Alpha"));
  EXPECT_EQ(active()->TXTextControl1->text(), documentText);
}


// The box and the grid are written to files of their own: a name that is
// the text open in the program (also through a link) would put them in
// place of that text on the disk, behind its window.
TEST_F(ScribeSectionTextBoxTest, TheBoxAndTheGridAreNotWrittenOverTheOpenText) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  const QString own = path(QStringLiteral("a.txt"));
  const QString link = path(QStringLiteral("link.txt"));
  ASSERT_TRUE(QFile::link(own, link));
  for (const QString &target : {own, link}) {
    frmMyGetFile::setRunner([&](frmMyGetFile &) {
      Host::current().ChosenFile = target;
      Host::current().DialogResult = 1;
    });
    prompts().clear();
    w->findChild<QAction *>(QStringLiteral("mnuSaveGrid"))->trigger();
    EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("x"));
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("already been loaded")));
    EXPECT_EQ(w->gridFilePath(), QStringLiteral("Text_(grid).lst"));
    QTest::keyClick(w->iGrid1->view(), Qt::Key_F9);
    ASSERT_TRUE(w->textBoxShown());
    w->TextBox->setText(QStringLiteral("boxed words"));
    prompts().clear();
    QTest::keyClick(w->TextBox->editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("x"));
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("already been loaded")));
    EXPECT_EQ(w->textBoxFileName(), QStringLiteral("TextBox.rtf"));
    w->cmdHideTextBox->click();
  }
}


// In its text-box mode the window shows every button of the box whole,
// at the size it opens with.
TEST_F(ScribeSectionTextBoxTest, TheBoxsButtonsShowTheirCaptionsWhole) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  QTest::keyClick(w->iGrid1->view(), Qt::Key_F9);
  ASSERT_TRUE(w->textBoxShown());
  QApplication::processEvents();
  const QStringList problems = vh::test::controlProblems(w->Frame2);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n")).toStdString();
  w->cmdHideTextBox->click();
  // So does the section pane, on the right and at the bottom.
  for (const int position : {0, 1}) {
    G().settings.set(626, position);
    QTest::keyClick(w->iGrid1->view(), Qt::Key_F4);
    ASSERT_EQ(G().settings.number(625), 1);
    QApplication::processEvents();
    const QStringList pane = vh::test::controlProblems(w->Frame3);
    EXPECT_TRUE(pane.isEmpty()) << position << ": " << pane.join(QStringLiteral("\n")).toStdString();
    QTest::keyClick(w->iGrid1->view(), Qt::Key_F4);
  }
}


// The buttons beside the grid for the box: "&Selected sections to
// textbox" has two, "&Goto text box" one; the box's mode rests them all.
TEST_F(ScribeSectionTextBoxTest, TheGridsTextBoxButtonsShowTheBox) {
  frmReorderSections *w = open();
  ASSERT_TRUE(w);
  auto *open = w->findChild<QPushButton *>(QStringLiteral("cmdOpenTextBox"));
  auto *copy = w->findChild<QPushButton *>(QStringLiteral("cmdCopyToTextBox"));
  ASSERT_TRUE(open);
  ASSERT_TRUE(copy);
  QApplication::processEvents();
  const QStringList problems = vh::test::controlProblems(w);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n")).toStdString();
  open->click();
  EXPECT_TRUE(w->textBoxShown());
  EXPECT_FALSE(open->isEnabled());
  EXPECT_FALSE(copy->isEnabled());
  w->cmdHideTextBox->click();
  EXPECT_TRUE(open->isEnabled());
  prompts().clear();
  copy->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No sections have been selected (no ticks on left)."));
  w->iGrid1->setCellCheckState(3, 1, 1);
  copy->click();
  ASSERT_TRUE(w->textBoxShown());
  EXPECT_EQ(w->TextBox->text(), QStringLiteral("\r\n") + kBoxMarker + "1 Two\r\nsecond body");
  w->cmdHideTextBox->click();
}

}  // namespace
}  // namespace vh::scribe
