// Entering table-of-contents markers (Ctrl+6, Ctrl+Shift+6, View > "Enter
// ToC marker") through the marker window, whose marker settings take
// effect at once.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "text_tool/document/structure_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/document/toc_marker_window.h"

namespace vh::workbench::test {
namespace {

const QString kMarkerOne = QString(QChar(0xA7));

class WorkbenchTocMarkerTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    frmEnterToC::setRunner([this](frmEnterToC &w) {
      ++markerWindows;
      if (markerAction) markerAction(w);
      else w.cmdCancel->click();
    });
  }
  void TearDown() override {
    if (frmDocStruct *w = frmDocStruct::current()) delete w;
    frmEnterToC::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(box()->editor(), k, mods);
    QApplication::processEvents();
  }
  int markerWindows = 0;
  std::function<void(frmEnterToC &)> markerAction;
};

TEST_F(WorkbenchTocMarkerTest, CtrlSixPutsTheMarkerAroundTheSelectedHeading) {
  frame->GLOBAL.settings.set(line::TocMarker, kMarkerOne);
  start();
  openEach({writeFile("a.txt", "Heading\r\nbody")});
  markerAction = [](frmEnterToC &w) {
    w.lstLevel->setCurrentRow(1);
    w.lstFontSize->setCurrentRow(3);
    w.cmdOk->click();
  };
  box()->setSelStart(0);
  box()->setSelLength(7);
  key(Qt::Key_6, Qt::ControlModifier);
  EXPECT_EQ(markerWindows, 1);
  EXPECT_TRUE(box()->text().startsWith(kMarkerOne + QStringLiteral("2Heading") + kMarkerOne)) << box()->text().toStdString();
  EXPECT_EQ(box()->selStart(), 2);
  EXPECT_EQ(box()->selLength(), 0);
  box()->setSelStart(0);
  box()->setSelLength(2);
  EXPECT_EQ(box()->fontSize(), 10.0);
  EXPECT_TRUE(box()->dataChanged());
}

TEST_F(WorkbenchTocMarkerTest, HidingTheWindowChangesNothing) {
  start();
  openEach({writeFile("a.txt", "Heading")});
  box()->setSelStart(3);
  ASSERT_TRUE(trigger("mnuView_EnterToCMarker"));
  EXPECT_EQ(markerWindows, 1);
  EXPECT_EQ(box()->text(), QStringLiteral("Heading"));
  EXPECT_EQ(box()->selStart(), 3);
}

TEST_F(WorkbenchTocMarkerTest, CtrlShiftSixTakesMarkerTwoWithLettersAndTheSettingsHoldAtOnce) {
  frame->GLOBAL.settings.set(line::TocMarkerTwo, QStringLiteral("#"));
  frame->GLOBAL.settings.set(line::UseTocMarkerTwo, 0);
  start();
  openEach({writeFile("a.txt", "x")});
  markerAction = [](frmEnterToC &w) {
    EXPECT_TRUE(w.chkUserMarker_2->isChecked());
    w.chkUseLetters->setChecked(true);
    w.lstLevelAlpha->setCurrentRow(2);
    EXPECT_EQ(w.lstLevel->currentRow(), 2);
    w.Option3->click();
    w.txtMarker->setText(QStringLiteral(" $ "));
    w.cmdOk->click();
  };
  box()->setSelStart(0);
  key(Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("#cx"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::UseTocMarkerTwo), 0);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TocLetters), 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TocMarkerChoice), 3);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TocMarker), QStringLiteral("$"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TocMarkerTwin), QStringLiteral("$"));
}

TEST_F(WorkbenchTocMarkerTest, TheStructureTreeChangesItsMarkersThroughTheWindow) {
  frame->GLOBAL.settings.set(line::TocMarker, kMarkerOne);
  frame->GLOBAL.settings.set(line::TocMarkerTwo, QStringLiteral("#"));
  frame->GLOBAL.settings.set(line::TocMarkerChoice, 1);
  start();
  openEach({writeFile("a.txt", "\xA7" "1One\r\n#1Two\r\n")});
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *tree = frmDocStruct::current();
  ASSERT_EQ(tree->nodes().size(), 1);
  markerAction = [](frmEnterToC &w) { w.Option3->click(); w.cmdCancel->click(); };
  QAction *toggle = tree->findChild<QAction *>(QStringLiteral("mnuToggleMarkers"));
  ASSERT_NE(toggle, nullptr);
  toggle->trigger();
  EXPECT_EQ(markerWindows, 1);
  EXPECT_EQ(tree->nodes().size(), 2);
}

TEST_F(WorkbenchTocMarkerTest, TheCommentMarkerWindowKeepsTheMarkerOnOk) {
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  QString shown;
  frmMarkers::setRunner([&](frmMarkers &w) {
    shown = w.txtText1->text();
    w.txtText1->setText(QStringLiteral(" ## "));
    w.cmdOK->click();
  });
  ASSERT_TRUE(trigger("mnuView_SpecifyMarkers"));
  EXPECT_EQ(shown, QStringLiteral("@@@"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::CommentMarker), QStringLiteral(" ## "));
  frmMarkers::setRunner([](frmMarkers &w) {
    w.txtText1->setText(QStringLiteral("%%"));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuView_SpecifyMarkers"));
  frmMarkers::setRunner({});
  EXPECT_EQ(frame->GLOBAL.settings.text(line::CommentMarker), QStringLiteral(" ## "));
}

}  // namespace
}  // namespace vh::workbench::test
