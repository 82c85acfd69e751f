// Ctrl+F7 with the structure chooser switched on (settings line 1066): the
// chosen row runs its operation; switched off, the structure tree comes at
// once.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keywords_window.h"
#include "word_processor/main_window/structure_chooser.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/structure/text_blocks_collect_window.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {
namespace {

class ScribeStructureChooserTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmStructureOpSelect::setRunner({});
    frmDocStruct::setRunner({});
    frmEnterToC::setRunner({});
    ScribeTest::TearDown();
  }
  // Structure > "&Generate structure tree" (Ctrl+F7).
  void ctrlF7(TextControl *) { ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct"))); }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
};

TEST_F(ScribeStructureChooserTest, TheChosenStructureOperationRunsAndTheSwitchIsKept) {
  start(writeFile(QStringLiteral("a.txt"), "\xA7" "1One\r\ntext\r\n\xA7" "2Two\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  int trees = 0;
  frmDocStruct::setRunner([&](frmDocStruct &) { ++trees; });

  // Off (0): the tree at once, no chooser.
  int choosers = 0;
  frmStructureOpSelect::setRunner([&](frmStructureOpSelect &) { ++choosers; });
  ctrlF7(t);
  EXPECT_EQ(trees, 1);
  EXPECT_EQ(choosers, 0);

  // On: row 2 makes the outline.
  G().settings.set(1066, 1);
  frmStructureOpSelect::setRunner([&](frmStructureOpSelect &w) {
    ++choosers;
    ASSERT_EQ(w.grdOperations->rowCount(), 15);
    EXPECT_EQ(w.grdOperations->item(1, 1)->text(), QStringLiteral("Outline of text"));
    EXPECT_TRUE(w.chkStructureOpSelect->isChecked());
    w.grdOperations->setCurrentCell(1, 1);
    QTest::keyClick(w.grdOperations, Qt::Key_Return);
  });
  ctrlF7(t);
  EXPECT_EQ(choosers, 1);
  EXPECT_FALSE(active()->frameOutline->isHidden());
  EXPECT_EQ(DialogStatus(), 0);

  // Row 3 asks the ToC marker dialog for a marker to enter.
  int markerDialogs = 0;
  frmEnterToC::setRunner([&markerDialogs](frmEnterToC &d) {
    ++markerDialogs;
    d.cmdCancel->click();
  });
  frmStructureOpSelect::setRunner([](frmStructureOpSelect &w) { w.Choose(3); });
  ctrlF7(t);
  frmEnterToC::setRunner({});
  EXPECT_EQ(markerDialogs, 1);

  // Rows 8 and 9 open the collected lines and the keywords window modally.
  int firstLines = 0, keywordWindows = 0;
  frmGetFirstLines::setRunner([&firstLines](frmGetFirstLines &w) {
    ++firstLines;
    EXPECT_TRUE(w.isModal());
    w.cmdExit->click();
  });
  frmKeyWords::setRunner([&keywordWindows](frmKeyWords &w) {
    ++keywordWindows;
    EXPECT_FALSE(w.settingsOnly);
    w.cmdExit->click();
  });
  for (const int row : {8, 9}) {
    frmStructureOpSelect::setRunner([row](frmStructureOpSelect &w) { w.Choose(row); });
    ctrlF7(t);
  }
  frmGetFirstLines::setRunner({});
  frmKeyWords::setRunner({});
  EXPECT_EQ(firstLines, 1);
  EXPECT_EQ(keywordWindows, 1);

  // Row 11 opens the text blocks window modally; "Close window" and Esc
  // run nothing.
  int blockWindows = 0;
  frmTextSections::setRunner([&blockWindows](frmTextSections &w) {
    ++blockWindows;
    w.reject();
  });
  for (const int row : {11, 15}) {
    frmStructureOpSelect::setRunner([row](frmStructureOpSelect &w) { w.Choose(row); });
    prompts().clear();
    ctrlF7(t);
    EXPECT_TRUE(prompts().messages.isEmpty()) << row;
  }
  frmTextSections::setRunner({});
  EXPECT_EQ(blockWindows, 1);
  frmStructureOpSelect::setRunner([](frmStructureOpSelect &w) { QTest::keyClick(w.grdOperations, Qt::Key_Escape); });
  prompts().clear();
  ctrlF7(t);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(trees, 1);

  // Row 1 is the tree; the check box switched off is kept at once.
  frmStructureOpSelect::setRunner([](frmStructureOpSelect &w) {
    w.chkStructureOpSelect->setChecked(false);
    w.Choose(1);
  });
  ctrlF7(t);
  EXPECT_EQ(trees, 2);
  EXPECT_EQ(G().settings.number(1066), 0);
  ctrlF7(t);
  EXPECT_EQ(trees, 3);
}

}  // namespace
}  // namespace vh::scribe
