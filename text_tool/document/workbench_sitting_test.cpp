// One sitting of a user with a text in VH_Workbench, through the program's
// own menus, keys and windows: the settings window, typing aids and keys,
// locate with a wildcard, an HTML copy, layered numbering, the structure
// tree and the outline, a save, and the settings read back at the next
// start.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "text_tool/document/locate_window.h"
#include "text_tool/document/numbering_window.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/structure_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchSittingTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    if (frmDocStruct *w = frmDocStruct::current()) delete w;
    frmParameters::setRunner(nullptr);
    frmConvertQuotes::setRunner(nullptr);
    frmNumberToC::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(box()->editor(), key, mods);
    QApplication::processEvents();
  }
};

TEST_F(WorkbenchSittingTest, ATextThroughTheMenusKeysAndWindowsAndTheSettingsAtTheNextStart) {
  const QString path = writeFile("notes.txt", "\xA7" "1Reading\r\nsinging and ringing\r\n\xA7" "2Writing\r\nend");
  start();
  openEach({path});
  ASSERT_NE(active(), nullptr);

  // F3: exit confirmed, and in "Handling quotes" typographic quotes while
  // typing; both kept at once.
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) {
    w.chkSmartWhenTyping->setChecked(true);
    w.cmdClose->click();
  });
  frmParameters::setRunner([](frmParameters &w) {
    w.checkBox(line::ConfirmExit)->setChecked(true);
    w.cmdConvert->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  box()->setSelStart(box()->textLength());
  type(QStringLiteral(" \"done\""));
  EXPECT_TRUE(box()->text().endsWith(QStringLiteral("end \u201Cdone\u201D")));
  // Keys of the text: bold, then the section of the caret.
  box()->setSelStart(0);
  box()->setSelLength(9);
  press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->fontBold(), 1);
  box()->setSelStart(12);
  press(Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(box()->selText(), QStringLiteral("\u00A71Reading\r\nsinging and ringing\r\n"));

  // Ctrl+L: every word ending in "ing", collected.
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *locate = frame->findChild<frmLocate *>();
  ASSERT_NE(locate, nullptr);
  locate->LocString->setText(QStringLiteral("*ing"));
  locate->Check3->setChecked(true);
  QTest::keyClick(locate->LocString, Qt::Key_Return);
  // The headings are words too: "§1Reading", "singing", "ringing", "§2Writing".
  EXPECT_EQ(locate->lstFinds->count(), 4);
  QTest::keyClick(locate->LocString, Qt::Key_Escape);
  QApplication::processEvents();

  // Ctrl+B: the selection as HTML on the clipboard, after the question.
  box()->setSelStart(11);
  box()->setSelLength(7);
  prompts().queueAnswer(mb::Yes);
  press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("singing")));

  // Ctrl+Alt+F7: the headings numbered in the text.
  frmNumberToC::setRunner([this](frmNumberToC &w) {
    w.chkRedoNumbering->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdRefresh->click();
    w.cmdExit->click();
  });
  press(Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("\u00A711  Reading\r\n")));
  EXPECT_TRUE(box()->text().contains(QStringLiteral("\u00A721.1  Writing\r\n")));

  // Ctrl+F7: the structure tree; Alt+F7: the outline beside the text.
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *tree = frmDocStruct::current();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->treeEntries->topLevelItemCount(), 1);
  tree->close();
  QApplication::processEvents();
  press(Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(active()->frameOutline->isVisible());
  EXPECT_EQ(active()->lstOutlineText->count(), 2);
  press(Qt::Key_F7, Qt::AltModifier);
  EXPECT_FALSE(active()->frameOutline->isVisible());

  // Ctrl+F12 saves it; the next start reads the settings back and the
  // file holds the numbered headings.
  press(Qt::Key_F12, Qt::ControlModifier);
  restart();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SmartQuotesWhenTyping), 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ConfirmExit), 1);
  openEach({path});
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("\u00A711  Reading\r\n")));
  box()->setSelStart(0);
  type(QStringLiteral("\""));
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("\u201C")));
}

}  // namespace
}  // namespace vh::workbench::test
