// "Find string in tree / text": Ctrl+F in the structure window walks the
// headings, the anchors window's "&Find string" walks its preview's text.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "common/core/control_helpers.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/platform/system/units.h"
#include "common/testing/prompt_recorder.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/annotations/anchors_window.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/find_in_tree_window.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {
namespace {

class ScribeFindInTreeTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmDocStruct::setRunner({});
    frmFindTextInTree::setRunner({});
    frmAnchorTargot::setRunner({});
    structureState() = StructureState();
    findInTreeState() = FindInTreeState();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
};

TEST_F(ScribeFindInTreeTest, CtrlFInTheStructureWindowFindsTheNextHeadingWithoutWrapping) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 Apples\r\n\u00A72 Pears\r\n\u00A72 apple pie\r\n\u00A71 Plums"));
  text()->setSelStart(0);
  QStringList found;
  QList<int> heights;
  int caretSeen = -1;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.show();
    w.treeEntries->setCurrentItem(w.node(1));
    frmFindTextInTree::setRunner([&](frmFindTextInTree &f) {
      heights << f.height();
      EXPECT_EQ(f.windowTitle(), QStringLiteral("Find string in tree / text"));
      EXPECT_FALSE(f.Frame1->isVisibleTo(&f));
      f.txtStrToFind->setText(QStringLiteral("APPLE"));
      f.cmdSearch->click();  // case does not matter; the one after node 1
      found << w.treeEntries->currentItem()->text(0);
      // The source's caret does not follow the find.
      caretSeen = text()->selStart();
      vh::test::PromptRecorder::current().clear();
      f.cmdSearch->click();  // nothing after it: no wrap-around
      found << w.treeEntries->currentItem()->text(0);
      ASSERT_EQ(vh::test::PromptRecorder::current().messages.size(), 1);
      EXPECT_EQ(vh::test::PromptRecorder::current().messages[0].text, QStringLiteral("No match for this string:\r\n\r\nAPPLE"));
      // After Go to top the first heading itself is found.
      f.cmdGotoTop->click();
      f.cmdSearch->click();
      found << w.treeEntries->currentItem()->text(0);
      f.cmdClose->click();
    });
    QAction *find = w.findChild<QAction *>(QStringLiteral("mnuFindInTree"));
    ASSERT_TRUE(find);
    EXPECT_EQ(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    find->trigger();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  ASSERT_EQ(found.size(), 3);
  EXPECT_TRUE(found[0].contains(QStringLiteral("apple pie"))) << found[0].toStdString();
  EXPECT_EQ(found[1], found[0]);
  EXPECT_TRUE(found[2].contains(QStringLiteral("Apples"))) << found[2].toStdString();
  EXPECT_EQ(caretSeen, 0);
  EXPECT_EQ(findInTreeState().LastTreeSearchString, QStringLiteral("APPLE"));
  EXPECT_EQ(Host::current().DialogResult, 1);
}

// The structure window opens where the settings say and leaves its place
// in them when it closes, for the exit to write.
TEST_F(ScribeFindInTreeTest, TheStructureWindowsPlaceIsKeptInTheSettings) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  ScribeSettings &s = G().settings;
  const std::pair<int, int> read[] = {{185, 7000}, {186, 6000}, {187, 900}, {188, 1100}};
  for (const auto &[line, value] : read) s.set(line, value);
  TwipsRect opened;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.show();
    opened = placementOf(&w);
    applyPlacement(&w, {2000, 1500, 8000, 6500});
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_NEAR(opened.width, 7000, 30);
  EXPECT_NEAR(opened.height, 6000, 30);
  EXPECT_NEAR(opened.top, 900, 30);
  EXPECT_NEAR(opened.left, 1100, 30);
  EXPECT_NEAR(s.number(185), 8000, 30);
  EXPECT_NEAR(s.number(186), 6500, 30);
  EXPECT_NEAR(s.number(187), 1500, 30);
  EXPECT_NEAR(s.number(188), 2000, 30);
}

// The string looked for in the tree is the settings line's: the first
// opening of a run shows the one read at start-up, closing leaves the new one.
TEST_F(ScribeFindInTreeTest, TheTreeFindStringIsKeptInTheSettings) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 Apples\r\n\u00A71 Plums"));
  G().settings.set(728, QStringLiteral("Plu"));
  QString shown;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.show();
    frmFindTextInTree::setRunner([&](frmFindTextInTree &f) {
      shown = f.txtStrToFind->text();
      f.txtStrToFind->setText(QStringLiteral("App"));
      f.cmdClose->click();
    });
    w.findChild<QAction *>(QStringLiteral("mnuFindInTree"))->trigger();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(shown, QStringLiteral("Plu"));
  EXPECT_EQ(G().settings.text(728), QStringLiteral("App"));
}

TEST_F(ScribeFindInTreeTest, TheAnchorsWindowsFindSelectsEachMatchAfterCharactersBeyondTheBasicPlane) {
  start(writeFile(QStringLiteral("a.txt"), "\xF0\x9F\x98\x80 Note \xF0\x9F\x93\x96 one. Note \xD0\x96 two."));
  QStringList selected;
  frmAnchorTargot::setRunner([&](frmAnchorTargot &w) {
    w.show();
    w.TXTextControl1->setSelStart(0);
    frmFindTextInTree::setRunner([&](frmFindTextInTree &f) {
      f.txtStrToFind->setText(QStringLiteral("Note \U0001F4D6"));
      f.cmdSearch->click();
      selected << w.TXTextControl1->selText();
      f.txtStrToFind->setText(QStringLiteral("Note"));
      f.cmdSearch->click();
      selected << w.TXTextControl1->selText();
      prompts().clear();
      f.cmdSearch->click();  // no third one
      selected << (prompts().messages.isEmpty() ? QString() : prompts().messages[0].text);
      f.cmdClose->click();
    });
    w.findChild<QAction *>(QStringLiteral("mnuFind"))->trigger();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  EXPECT_EQ(selected, QStringList({QStringLiteral("Note \U0001F4D6"), QStringLiteral("Note"),
                                    QStringLiteral("No match for this string:\r\n\r\nNote")}));
}

TEST_F(ScribeFindInTreeTest, TheAnchorsWindowsFindWalksItsTextCaseSensitively) {
  start(writeFile(QStringLiteral("a.txt"), "Note one. note two. Note three."));
  text()->setSelStart(0);
  QList<int> starts, expected;
  QString note, section, label;
  bool listFocused = false;
  frmAnchorTargot::setRunner([&](frmAnchorTargot &w) {
    w.show();
    w.TXTextControl1->setSelStart(0);
    label = w.lbl2->text();
    const QString preview = w.TXTextControl1->text();
    const int first = int(preview.indexOf(QStringLiteral("Note"))), third = int(preview.indexOf(QStringLiteral("Note"), first + 1));
    expected = {first, third, first, third};
    frmFindTextInTree::setRunner([&](frmFindTextInTree &f) {
      note = f.lblNote->text();
      section = f.lblSection->text();
      EXPECT_TRUE(f.Frame1->isVisibleTo(&f));
      f.txtStrToFind->setText(QStringLiteral("Note"));
      for (int i = 0; i < 2; ++i) {
        f.cmdSearch->click();
        starts << w.TXTextControl1->selStart();
      }
      f.cmdGotoTop->click();
      for (int i = 0; i < 2; ++i) {
        f.cmdSearch->click();
        starts << w.TXTextControl1->selStart();
      }
      // Escape closes without DialogResult 1: the list takes the focus.
      QTest::keyClick(f.txtStrToFind, Qt::Key_Escape);
    });
    QAction *find = w.findChild<QAction *>(QStringLiteral("mnuFind"));
    ASSERT_TRUE(find);
    find->trigger();
    listFocused = w.focusWidget() == w.ListView1;
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  // The search begins after the caret; "note two" is passed over, the case
  // counts; Go to top starts again at the beginning.
  EXPECT_EQ(starts, expected);
  EXPECT_FALSE(label.isEmpty());
  EXPECT_EQ(note, label);
  EXPECT_FALSE(section.isEmpty());
  EXPECT_EQ(findInTreeState().LastAnchorSearchString, QStringLiteral("Note"));
  EXPECT_EQ(Host::current().DialogResult, 0);
  EXPECT_TRUE(listFocused);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeStructurePaneTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmDocStruct::setRunner({});
    frmSymbolTables::setRunner({});
    structureState() = StructureState();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
};

TEST_F(ScribeStructurePaneTest, F4ShowsTheTextWhichFollowsTheHeadingAndKeepsSingleClickAside) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(189, 1);  // a single click relocates
  text()->setText(QStringLiteral("\u00A71 One\r\nbody\r\n\u00A71 Two\r\nmore"));
  text()->setSelStart(0);
  int symbolsShown = 0;
  frmSymbolTables::setRunner([&](frmSymbolTables &) { ++symbolsShown; });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.show();
    QAction *view = w.findChild<QAction *>(QStringLiteral("mnuViewTextInBox"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->shortcut(), QKeySequence(QStringLiteral("F4")));
    EXPECT_FALSE(w.textPaneShown());
    view->trigger();
    ASSERT_TRUE(w.textPaneShown());
    EXPECT_EQ(w.txtSection->text(), text()->text());
    EXPECT_FALSE(structureState().SingleClick) << "no relocation while the pane shows";
    EXPECT_EQ(G().settings.number(992), 1);
    // Another heading: the pane's caret goes to its title.
    w.treeEntries->setCurrentItem(w.node(2));
    EXPECT_EQ(w.txtSection->selStart(), w.treePosition[1].toInt() + 1);
    // Typing in the pane: smart quotes by the program's setting; the
    // document is untouched.
    G().settings.set(line::SmartQuotes, 1);
    w.txtSection->setSelStart(0);
    QTest::keyClick(w.txtSection->editor(), Qt::Key_QuoteDbl, Qt::ShiftModifier);
    EXPECT_TRUE(w.txtSection->text().startsWith(QChar(0x201C)));
    EXPECT_FALSE(text()->text().startsWith(QChar(0x201C)));
    // Ctrl+U in the pane: the symbol tables, which write into the pane.
    QTest::keyClick(w.txtSection->editor(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(symbolsShown, 1);
    // Ctrl+9: the small strings, for the pane's caller code only while shown.
    int smallStringsCode = -1;
    frmSmallStrings::setRunner([&](frmSmallStrings &) { smallStringsCode = G().InsertCallerCode; });
    QTest::keyClick(w.txtSection->editor(), Qt::Key_9, Qt::ControlModifier);
    frmSmallStrings::setRunner({});
    EXPECT_EQ(smallStringsCode, 42);
    EXPECT_NE(G().InsertCallerCode, 42);
    // Ctrl+Y: the storage area takes the pane's selection and inserts back
    // into the pane.
    w.txtSection->setSelStart(0);
    w.txtSection->setSelLength(3);
    QString deposit;
    frmClipTmp::setRunner([&](frmClipTmp &area) {
      deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
      area.TXTempClip->setText(QStringLiteral("kept"));
      area.TXTempClip->selectAll();
      area.InsertSelection();
    });
    QTest::keyClick(w.txtSection->editor(), Qt::Key_Y, Qt::ControlModifier);
    frmClipTmp::setRunner([](frmClipTmp &) {});
    EXPECT_FALSE(deposit.isEmpty());
    // F7: the screen lock.
    int locks = 0;
    frmWallpaper::setRunner([&locks](frmWallpaper &) { ++locks; });
    QTest::keyClick(w.txtSection->editor(), Qt::Key_F7);
    QTest::keyClick(w.treeEntries, Qt::Key_F7);
    frmWallpaper::setRunner({});
    EXPECT_EQ(locks, 2);
    // Ctrl+Shift+F2 on the tree centres the window on the main window.
    main->setGeometry(100, 100, 1000, 700);
    w.move(0, 0);
    QTest::keyRelease(w.treeEntries, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(w.pos(), QPoint(0, 0));
    EXPECT_TRUE(w.txtSection->text().startsWith(QStringLiteral("kept"))) << w.txtSection->text().toStdString();
    EXPECT_FALSE(text()->text().startsWith(QStringLiteral("kept")));
    view->trigger();
    EXPECT_FALSE(w.textPaneShown());
    EXPECT_TRUE(structureState().SingleClick) << "hiding the pane restores it";
    EXPECT_EQ(G().settings.number(992), 0);
    // Shown again and the window closed: single click comes back as well.
    view->trigger();
    EXPECT_FALSE(structureState().SingleClick);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_TRUE(structureState().SingleClick);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeStructureDisplayTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmDocStruct::setRunner({});
    structureState() = StructureState();
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeStructureDisplayTest, SortingAndCheckBoxesFromTheCommandsMenu) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  active()->TXTextControl1->setText(QStringLiteral("\u00A71 Pears\r\n\u00A72 Inner\r\n\u00A71 Apples\r\n\u00A71 Figs"));
  QStringList sorted, restored;
  int checkable = 0, ticked = 0;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    auto tops = [&w] {
      QStringList out;
      for (int i = 0; i < w.treeEntries->topLevelItemCount(); ++i) out << w.treeEntries->topLevelItem(i)->text(0).trimmed();
      return out;
    };
    auto trigger = [&w](const char *name) {
      QAction *a = w.findChild<QAction *>(QLatin1String(name));
      ASSERT_TRUE(a) << name;
      a->trigger();
    };
    trigger("mnuToggleSorting");
    sorted = tops();
    EXPECT_EQ(w.node(2)->parent(), w.node(1)) << "a branch goes with its heading";
    trigger("mnuToggleSorting");
    restored = tops();
    trigger("mnuShowCheckBoxes");
    trigger("mnuSelectAllBoxes");
    for (int i = 1; i <= 4; ++i) {
      checkable += !w.node(i)->data(0, Qt::CheckStateRole).isNull();
      ticked += w.node(i)->checkState(0) == Qt::Checked;
    }
    trigger("mnuShowCheckBoxes");
    EXPECT_TRUE(w.node(1)->data(0, Qt::CheckStateRole).isNull());
    // The picture sets go round: 2 to 3 keeps the tree, 3 to 4 builds it anew.
    QTreeWidgetItem *first = w.node(1);
    trigger("mnuNodeIcon");
    trigger("mnuNodeIcon");
    trigger("mnuNodeIcon");
    EXPECT_EQ(w.node(1), first);
    EXPECT_EQ(structureState().NodeIconSet, 3);
    trigger("mnuNodeIcon");
    EXPECT_NE(w.node(1), first);
    trigger("mnuNodeIcon");
    EXPECT_EQ(G().settings.number(73), 0);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(sorted, QStringList({"Apples", "Figs", "Pears"}));
  EXPECT_EQ(restored, QStringList({"Pears", "Apples", "Figs"}));
  EXPECT_EQ(checkable, 4);
  EXPECT_EQ(ticked, 4);
  EXPECT_EQ(G().settings.number(531), 0);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeStructureDisplayTest, FontsAndColoursOfTreeAndTextAreKept) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  active()->TXTextControl1->setText(QStringLiteral("\u00A71 One\r\n\u00A71 Two"));
  QFont tree(QStringLiteral("DejaVu Sans"), 14);
  tree.setBold(true);
  tree.setItalic(true);
  setFontDialog([&tree](QWidget *, const QFont &) { return std::optional<QFont>(tree); });
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x10, 0x20, 0x30)); });
  int labelSize = 0;
  QColor nodeBack;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    for (const char *name : {"mnuTreeFont", "mnuTreeColour", "mnuTextColour", "mnuTextFont"})
      w.findChild<QAction *>(QLatin1String(name))->trigger();
    labelSize = w.lblInfo->font().pointSize();
    nodeBack = w.node(1)->background(0).color();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  setFontDialog(nullptr);
  setColourDialog(nullptr);
  const ScribeSettings &s = G().settings;
  EXPECT_EQ(s.text(484), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(s.number(485), 14);
  EXPECT_EQ(s.text(486), QStringLiteral("3"));
  EXPECT_EQ(labelSize, 13);
  EXPECT_EQ(nodeBack, QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(s.number(57), colourValue(QColor(0x10, 0x20, 0x30)));
  EXPECT_EQ(s.number(58), colourValue(QColor(0x10, 0x20, 0x30)));
  EXPECT_EQ(s.text(167), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(s.number(168), 14);
}

}  // namespace
}  // namespace vh::scribe
