#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "common/platform/widgets/grid.h"
#include "common/text_windows/locate_window.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/tagscope_settings.h"

namespace vh::xml::test {
namespace {

class XmlLocate : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    w().startUp({});
    writeData(QStringLiteral("birds.xml"), "<birds><bird>wren</bird><bird>Wren wren</bird></birds>");
    chooseInData(QStringLiteral("birds.xml"));
    trigger("mnuFile_Open");
    chooser = nullptr;
    prompts().messages.clear();
  }
};

TEST_F(XmlLocate, ACollectingLocateListsEveryFindOfThePaneWithItsPlace) {
  trigger("mnuEdit_Locate");  // F9
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->windowTitle(), u"Locate string");
  EXPECT_EQ(w().currentTab(), 2);
  w().XML_contents->setSelStart(0);
  l->Check1->setChecked(false);  // case aside
  l->Check3->setChecked(true);   // collect all finds
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 3);
  EXPECT_TRUE(l->igFinds->CellText(1, 1).contains(QStringLiteral("\u00abwren\u00bb")));
  EXPECT_TRUE(l->igFinds->CellText(1, 1).endsWith(QStringLiteral("(birds.xml : 13)")));
  EXPECT_TRUE(l->igFinds->CellText(3, 1).endsWith(QStringLiteral("(birds.xml : 35)")));
  EXPECT_EQ(l->lblFinds->text(), u"3");
  l->igFinds->setCurRow(2);
  l->gotoText();
  EXPECT_EQ(w().XML_contents->selStart(), 30);
  EXPECT_EQ(w().XML_contents->selLength(), 4);
  l->close();
  // The string and the options are kept in the settings file's lines.
  EXPECT_EQ(w().settings.text(line::LocateString), u"wren");
  EXPECT_EQ(w().settings.number(line::LocateCollectFinds), 1);
}

TEST_F(XmlLocate, AFindAtTheCaretAndBackToBackFindsAreFound) {
  w().XML_contents->setText(QStringLiteral("abab"));
  w().XML_contents->setSelStart(0);
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("ab"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 2);
  EXPECT_TRUE(l->igFinds->CellText(1, 1).endsWith(QStringLiteral(" : 0)")));
  EXPECT_TRUE(l->igFinds->CellText(2, 1).endsWith(QStringLiteral(" : 2)")));
  l->close();
}

}  // namespace
}  // namespace vh::xml::test

namespace vh::xml::test {
namespace {

TEST_F(XmlLocate, HighlightedFindsLeaveTextUndoAndChangedFlagAlone) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  w().XML_contents->setDataChanged(false);
  ASSERT_FALSE(w().XML_contents->document()->isUndoAvailable());
  const QString before = w().XML_contents->text();
  l->Check3->setChecked(true);
  l->chkHighlightFinds->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 2);
  EXPECT_FALSE(w().XML_contents->dataChanged());
  EXPECT_FALSE(w().XML_contents->document()->isUndoAvailable());
  EXPECT_EQ(w().XML_contents->text(), before);
  EXPECT_FALSE(w().TextAltered);
  // The finds stand out all the same.
  bool shown = false;
  for (const QTextLayout::FormatRange &r : w().XML_contents->document()->firstBlock().layout()->formats())
    shown |= r.format.background().style() != Qt::NoBrush && r.start <= 13 && 13 < r.start + r.length;
  EXPECT_TRUE(shown);
  l->close();
}

}  // namespace
}  // namespace vh::xml::test
