// The quick font chooser "Set font name and size" from each of its
// callers' own commands and keys: the cell font (Ctrl+1 and the Display
// menu), the scratchpad's selection (Ctrl+1), and the "Loaded Files" list
// font of the smart-quotes window and the user settings.

#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/loaded_files_panel.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/text_control.h"
#include "database_editor/font_choice.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/smart_quotes_window.h"
#include "database_editor/test_vault.h"
#include "database_editor/user_settings_window.h"

namespace vh::vault::test {
namespace {

constexpr int kSuperscriptOffsetLine = 38;

class FontChoiceTest : public VaultTest {
 protected:
  void SetUp() override {
    VaultTest::SetUp();
    FontChoicePositions() = QuickFontMemory{};
  }
  void TearDown() override {
    frmQuickNameSize::setRunner({});
    frmSmartQuotes::setRunner({});
    frmClickOptions::setRunner({});
    if (frame && frame->scratchpad()) {
      frame->scratchpad()->TXTextControl1->setDataChanged(false);
      frame->scratchpad()->close();
    }
    VaultTest::TearDown();
  }
  // The chooser answered by picking these rows, then `finish` (Apply when empty).
  static void pick(int name, int size, int attribute, std::function<void(frmQuickNameSize &)> finish = {}) {
    frmQuickNameSize::setRunner([=](frmQuickNameSize &w) {
      w.lstName->setCurrentRow(name);
      w.lstSize->setCurrentRow(size);
      w.lstAttr->setCurrentRow(attribute);
      if (finish)
        finish(w);
      else
        w.cmdApply->click();
    });
  }
  static QStringList listed(QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
};

TEST_F(FontChoiceTest, ASizeChosenWithNoFontNameSizesTheGridInItsOwnFace) {
  startWith({}, {sample()});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  const QString family = t->grdDataGrid->font().family();
  pick(0, 6, 0);  // "-----", 14, "--------"
  ASSERT_TRUE(trigger("mnuDisplay_Font"));
  EXPECT_EQ(frame->settings.text(line::GridFontName), QString());
  EXPECT_EQ(frame->settings.number(line::GridFontSize), 14);
  EXPECT_EQ(t->grdDataGrid->font().pointSize(), 14);
  EXPECT_EQ(t->grdDataGrid->font().family(), family);
}

TEST_F(FontChoiceTest, CtrlOneChoosesTheCellFontFromTheProgramsListsAndKeepsThePositions) {
  startWith({{kSuperscriptOffsetLine, "36"}}, {sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  QTableView *view = t->grdDataGrid->view();
  view->setFocus();
  QString caption, offset;
  QStringList names, sizes, attributes, offsets;
  bool onlyThisShown = false, onlyThisTicked = true, suiteControls = true;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    caption = w.windowTitle();
    names = listed(w.lstName);
    sizes = listed(w.lstSize);
    attributes = listed(w.lstAttr);
    for (int i = 0; i < w.cboSubSuper->count(); ++i) offsets << w.cboSubSuper->itemText(i);
    offset = w.cboSubSuper->currentText();
    onlyThisShown = w.chkOnlyThis && w.chkOnlyThis->text() == "Only this attribute";
    onlyThisTicked = w.chkOnlyThis && w.chkOnlyThis->isChecked();
    suiteControls = w.menuBar || w.txtSample || w.Picture2 || w.chkNoChange;
    w.chkOnlyThis->setChecked(true);
    w.lstName->setCurrentRow(4);  // Courier New
    w.lstSize->setCurrentRow(5);  // 12
    w.lstAttr->setCurrentRow(2);  // Boldface
    w.cmdApply->click();
  });
  QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(caption, "Set font name and size");
  EXPECT_EQ(names, (QStringList{"-----", "Arial", "XPhon_Arial", "Calibri", "Courier New", "Fixedsys", "Garamond",
                                "Segoe UI", "Symbol", "Tahoma", "Terminal", "Cambria", "Verdana", "XPhon_Times"}));
  EXPECT_EQ(sizes, (QStringList{"0", "8", "9", "10", "11", "12", "14", "18", "20", "24", "28", "36"}));
  EXPECT_EQ(attributes, (QStringList{"--------", "Normal", "Boldface", "Italic", "Underline", "Superscript",
                                     "Subscript", "Uppercase", "Lowercase", "SmallCaps", "StrikeThru"}));
  EXPECT_EQ(offsets, (QStringList{"24", "32", "40", "48"}));
  EXPECT_EQ(offset, "36") << "an offset that is no entry is shown as typed";
  EXPECT_TRUE(onlyThisShown);
  EXPECT_FALSE(onlyThisTicked);
  EXPECT_FALSE(suiteControls);
  EXPECT_EQ(frame->settings.text(line::GridFontName), "Courier New");
  EXPECT_EQ(frame->settings.number(line::GridFontSize), 12);
  EXPECT_EQ(frame->settings.number(line::GridFontStyle), 2);
  EXPECT_EQ(t->grdDataGrid->font().family(), "Courier New");
  EXPECT_EQ(t->grdDataGrid->font().pointSize(), 12);
  EXPECT_TRUE(t->grdDataGrid->font().bold());

  // The Display menu's "&Font for cell" opens it again at the kept rows, the
  // box unticked; "-" in a list applies, and the entries that keep the name
  // and size leave lines 4 and 5 as they were.  The offset box writes line 38.
  int rows[3] = {-1, -1, -1};
  onlyThisTicked = true;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    rows[0] = w.lstName->currentRow();
    rows[1] = w.lstSize->currentRow();
    rows[2] = w.lstAttr->currentRow();
    onlyThisTicked = w.chkOnlyThis->isChecked();
    w.cboSubSuper->setEditText("40");
    w.lstName->setCurrentRow(0);
    w.lstSize->setCurrentRow(0);
    w.lstAttr->setCurrentRow(3);  // Italic
    QTest::keyClick(w.lstAttr, Qt::Key_Minus);
  });
  ASSERT_TRUE(trigger("mnuDisplay_Font"));
  EXPECT_EQ(rows[0], 4);
  EXPECT_EQ(rows[1], 5);
  EXPECT_EQ(rows[2], 2);
  EXPECT_FALSE(onlyThisTicked);
  EXPECT_EQ(frame->settings.number(kSuperscriptOffsetLine), 40);
  EXPECT_EQ(frame->settings.text(line::GridFontName), "Courier New");
  EXPECT_EQ(frame->settings.number(line::GridFontSize), 12);
  EXPECT_EQ(frame->settings.number(line::GridFontStyle), 3);
  EXPECT_TRUE(t->grdDataGrid->font().italic());
  EXPECT_FALSE(t->grdDataGrid->font().bold());

  // Esc and Cancel change nothing, and keep the positions of the last choice.
  const struct {
    const char *how;
    std::function<void(frmQuickNameSize &)> close;
  } cancels[] = {{"Esc", [](frmQuickNameSize &w) { QTest::keyClick(w.lstName, Qt::Key_Escape); }},
                 {"Cancel", [](frmQuickNameSize &w) { w.cmdCancel->click(); }}};
  for (const auto &c : cancels) {
    SCOPED_TRACE(c.how);
    pick(1, 1, 1, c.close);
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(frame->settings.text(line::GridFontName), "Courier New");
    EXPECT_EQ(frame->settings.number(line::GridFontStyle), 3);
    EXPECT_EQ(FontChoicePositions().attrIndex, 3);
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The grid's context menu reaches the same chooser.
TEST_F(FontChoiceTest, TheGridMenusFontForCellsOpensTheChooser) {
  start({sample()});
  int opened = 0;
  pick(1, 3, 4, [&opened](frmQuickNameSize &w) {
    ++opened;
    w.cmdApply->click();
  });
  std::unique_ptr<QMenu> menu(active()->buildContextMenu());
  menu->findChild<QAction *>("MnuEdit_Font")->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(frame->settings.text(line::GridFontName), "Arial");
  EXPECT_EQ(frame->settings.number(line::GridFontSize), 10);
  EXPECT_EQ(frame->settings.number(line::GridFontStyle), 4);
}

TEST_F(FontChoiceTest, TheScratchpadsCtrlOneSetsTheSelectionsFontAndAttribute) {
  startWith({{kSuperscriptOffsetLine, "48"}});
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmScratchpad *pad = frame->scratchpad();
  ASSERT_TRUE(pad);
  TextControl &t = *pad->TXTextControl1;
  const struct {
    int name, size, attribute;
    QString family;
    int points;
    std::function<bool(TextControl &)> holds;
    QString text;
  } cases[] = {
      {2, 7, 2, "XPhon_Arial", 18, [](TextControl &c) { return c.fontBold() == 1; }, "abc def"},
      {0, 0, 3, "", 0, [](TextControl &c) { return c.fontItalic() == 1; }, "abc def"},
      {0, 0, 5, "", 0, [](TextControl &c) { return c.baseLine() == 48; }, "abc def"},
      {0, 0, 7, "", 0, [](TextControl &) { return true; }, "ABC def"},
      {0, 0, 10, "", 0, [](TextControl &c) { return c.fontStrikethru() == 1; }, "abc def"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.attribute);
    t.setText("abc def");
    const QString before = t.fontName();
    t.setSelStart(0);
    t.setSelLength(3);
    pad->ScratchpadAltered = 0;
    pick(c.name, c.size, c.attribute);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(t.text(), c.text);
    t.setSelStart(0);
    t.setSelLength(3);
    EXPECT_EQ(t.fontName(), c.family.isEmpty() ? before : c.family);
    if (c.points > 0) {
      EXPECT_EQ(int(t.fontSize()), c.points);
    }
    EXPECT_TRUE(c.holds(t));
    EXPECT_EQ(pad->ScratchpadAltered, 1);
  }
  // Without a selection, and from the Format menu: nothing changes.
  t.setText("abc");
  t.setSelStart(1);
  t.setSelLength(0);
  pad->ScratchpadAltered = 0;
  int opened = 0;
  pick(3, 3, 2, [&opened](frmQuickNameSize &w) {
    ++opened;
    w.cmdApply->click();
  });
  pad->action("mnuFormat_FontNameSize")->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(pad->ScratchpadAltered, 0);
  t.setSelStart(0);
  t.setSelLength(3);
  EXPECT_NE(t.fontBold(), 1);
}

// Both "Set font for list" buttons write lines 92 to 94 and show the font
// on the frame's "Loaded Files" list.
TEST_F(FontChoiceTest, TheLoadedFilesListFontComesFromTheSmartQuotesAndTheUserSettings) {
  startWith({{line::PanelFontStyle, "1"}});
  QTreeWidget *list = frame->picLoadedFiles->lvLoadedFiles;
  // The user settings (F3): Italic sets line 94 to 2.
  pick(12, 4, 3);
  frmClickOptions::setRunner([](frmClickOptions &w) {
    w.cmdLFFont->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  EXPECT_EQ(frame->settings.text(line::PanelFontName), "Verdana");
  EXPECT_EQ(frame->settings.number(line::PanelFontSize), 11);
  EXPECT_EQ(frame->settings.number(line::PanelFontStyle), 2);
  EXPECT_EQ(list->font().family(), "Verdana");
  EXPECT_EQ(list->font().pointSize(), 11);
  EXPECT_TRUE(list->font().italic());

  // The smart-quotes window of the scratchpad's "&Smart quotes": Boldface gives 1;
  // an attribute other than the three leaves line 94; a cancel changes nothing.
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmScratchpad *pad = frame->scratchpad();
  ASSERT_TRUE(pad);
  const struct {
    int name, size, attribute;
    bool cancel;
    QString font;
    int points, style;
  } cases[] = {{9, 6, 2, false, "Tahoma", 14, 1},
               {4, 2, 6, false, "Courier New", 9, 1},
               {1, 1, 3, true, "Courier New", 9, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.font.toStdString());
    pick(c.name, c.size, c.attribute, c.cancel ? std::function<void(frmQuickNameSize &)>(
                                                     [](frmQuickNameSize &w) { w.cmdCancel->click(); })
                                               : std::function<void(frmQuickNameSize &)>());
    frmSmartQuotes::setRunner([](frmSmartQuotes &w) {
      w.cmdLFFont->click();
      w.cmdOk->click();
    });
    pad->action("mnuMisc_SmartQuotes")->trigger();
    EXPECT_EQ(frame->settings.text(line::PanelFontName), c.font);
    EXPECT_EQ(frame->settings.number(line::PanelFontSize), c.points);
    EXPECT_EQ(frame->settings.number(line::PanelFontStyle), c.style);
    EXPECT_EQ(list->font().family(), c.font);
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::vault::test
