#include "common/text_windows/document_structure_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

const QString S = QStringLiteral("\u00A7");

// The file manager's settings lines, bound as VH_Shelver binds them.
class DocumentStructureTest : public test::HostedTest<> {
 protected:
  void SetUp() override {
    test::HostedTest<>::SetUp();
    host_.setSettingsStore(&store_);
    namespace r = doc_struct_role;
    const std::pair<const char *, int> lines[] = {{r::IconSet, 54},        {r::MarkerChoice, 224}, {r::Top, 420},
                                                  {r::Left, 421},          {r::Width, 422},        {r::Height, 423},
                                                  {r::SingleClick, 424},   {r::FontName, 567},     {r::FontSize, 568},
                                                  {r::FontStyle, 569},     {r::ExpansionLevel, 834}};
    for (const auto &[role, line] : lines) host_.bindSetting(QLatin1String(role), line);
    store_.setValue(224, 1);
    store_.setValue(834, 1);
    frmDocStruct::lastOutlineFile().clear();
  }
  void TearDown() override {
    frmDocStruct::setRunner({});
    setTextWindowPicker({});
    test::HostedTest<>::TearDown();
  }
  test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }
  // Opens the window over `text` with the caret at `caret`, runs `drive`
  // while it is open and gives the selection the opener is left with.
  std::pair<int, int> run(const QString &text, int caret, const std::function<void(frmDocStruct &)> &drive) {
    source_.setText(text);
    source_.setSelStart(caret);
    frmDocStruct::setRunner([&](frmDocStruct &w) {
      w.show();
      QApplication::setActiveWindow(&w);
      QApplication::processEvents();
      drive(w);
      if (w.isVisible()) w.reject();
    });
    ShowDocumentStructure(source_, &opener_, 0);
    return {source_.selStart(), source_.selLength()};
  }
  PositionalSettings store_{900};
  QWidget opener_;
  TextControl source_;
};

QStringList shown(const frmDocStruct &w) {
  QStringList out;
  for (int n = 1; n <= w.outline.size(); ++n) {
    QStringList path;
    for (const QTreeWidgetItem *i = w.outline.node(n); i; i = i->parent()) path.prepend(i->text(0));
    out << path.join(QLatin1Char('/'));
  }
  return out;
}

TEST(StructureOutline, ClipboardAndFileLinesIndentByLevel) {
  const QList<OutlineRow> rows = {{QStringLiteral("One"), 1}, {QStringLiteral("Two"), 2}, {QStringLiteral("Three"), 3}};
  EXPECT_EQ(outlineClipboardText(rows), QStringLiteral("One\r\n\tTwo\r\n\t\tThree\r\n"));
  EXPECT_EQ(outlineFileText(rows), QStringLiteral("One\r\n        Two\r\n                Three\r\n"));
}

TEST_F(DocumentStructureTest, HeadingsBecomeATreeAndADeeperOneWithoutParentHangsUnderTheNearestShallower) {
  // Level 3 straight after a level 1: no place in the old builder.
  const QString text = S + "1One\r\n" + S + "3Deep\r\n" + S + "b Two\r\nplain\r\n" + S + "1Last";
  run(text, 0, [&](frmDocStruct &w) {
    EXPECT_EQ(shown(w), QStringList({"One", "One/Deep", "One/ Two", "Last"}));
    EXPECT_EQ(w.outline.treePosition, QStringList({"1", "8", "16", "31"}));
    EXPECT_EQ(w.outline.treeLevels, QStringList({"1", "3", "b", "1"}));
    EXPECT_EQ(w.txtTotal->text(), "Nodes: 4 | Terminal: 3");
    EXPECT_EQ(w.windowTitle(), "Text tree, nodes: 4 (terminal: 3)");
  });
}

TEST_F(DocumentStructureTest, NoMarkersWarnsWithTheMarkerAndGotoJustCloses) {
  const auto [start, length] = run(QStringLiteral("no headings here\r\nnor here"), 5, [](frmDocStruct &w) {
    EXPECT_EQ(w.txtTotal->text(), "Nodes:  | Terminal: ");
    QTest::keyClick(w.treeEntries, Qt::Key_Return);
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "This text does not contain any Table of Contents markers!\r\n\r\nCurrent marker   " + S);
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(start, 5);
  EXPECT_EQ(length, 0);
}

TEST_F(DocumentStructureTest, TheCaretsHeadingIsChosenOnTheFirstAndTheLastLine) {
  const QString text = S + "1First\r\nbody\r\n" + S + "2Second\r\nmore\r\n" + S + "1Third";
  struct Case {
    int caret;
    const char *selected;
  } cases[] = {{3, "First"}, {int(text.size()), "Third"}, {int(text.indexOf("Second")) + 6, "Second"}};
  for (const Case &c : cases) {
    // Opened fresh each time at level 1, so the caret's heading shows.
    store_.setValue(834, 1);
    const auto [start, length] = run(text, c.caret, [&](frmDocStruct &w) {
      EXPECT_EQ(w.outline.text(w.outline.current()), c.selected) << c.caret;
      // Enter jumps there and closes.
      QTest::keyClick(w.treeEntries, Qt::Key_Return);
    });
    EXPECT_EQ(text.mid(start, length), c.selected) << c.caret;
  }
}

TEST_F(DocumentStructureTest, ClosingWithoutAJumpPutsTheCaretBack) {
  const QString text = S + "1First\r\n" + S + "1Second";
  for (const auto &close : std::vector<std::function<void(frmDocStruct &)>>{
           [](frmDocStruct &w) { QTest::keyClick(w.treeEntries, Qt::Key_Escape); },
           [](frmDocStruct &w) { w.cmdCancel->click(); },
           [](frmDocStruct &w) { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); }}) {
    const auto [start, length] = run(text, 3, [&](frmDocStruct &w) {
      // Browsing shows each heading in the text as it goes.
      QTest::keyClick(w.treeEntries, Qt::Key_Down);
      EXPECT_EQ(source_.selText(), "Second");
      close(w);
    });
    EXPECT_EQ(start, 3);
    EXPECT_EQ(length, 0);
  }
}

// The text hides its selection without the focus; the heading the tree
// selects there must still be seen while the tree has the focus, and the
// text hides it again once the window is gone.
TEST_F(DocumentStructureTest, TheBrowsedHeadingIsDrawnInTheFocusedColoursWhileTheTreeHasTheFocus) {
  const QString text = S + "1First\r\n" + S + "1Second";
  const auto inactive = [&] { return source_.editor()->palette().color(QPalette::Inactive, QPalette::Highlight); };
  const auto active = [&] { return source_.editor()->palette().color(QPalette::Active, QPalette::Highlight); };
  const auto base = [&] { return source_.editor()->palette().color(QPalette::Active, QPalette::Base); };
  for (const bool dark : {false, true}) {
    source_.setDarkSelection(dark);
    source_.setHideSelection(true);
    ASSERT_EQ(inactive(), base());
    run(text, 0, [&](frmDocStruct &w) {
      QTest::keyClick(w.treeEntries, Qt::Key_Down);
      EXPECT_EQ(source_.selText(), "Second");
      EXPECT_FALSE(source_.editor()->hasFocus());
      EXPECT_EQ(inactive(), active()) << dark;
    });
    EXPECT_FALSE(source_.selectionShownWhileInactive());
    // The switch is off again: a text that hides its selection without
    // the focus hides it.
    source_.setHideSelection(true);
    EXPECT_EQ(inactive(), base()) << dark;
  }
}

TEST_F(DocumentStructureTest, OpeningAdvancesTheStoredLevelAndWrapsAfterTheDeepest) {
  const QString text = S + "1A\r\n" + S + "2B\r\n" + S + "3C\r\nbody";
  QList<int> levels;
  for (int i = 0; i < 3; ++i) run(text, int(text.size()), [&](frmDocStruct &) { levels << int(store_.number(834)); });
  EXPECT_EQ(levels, QList<int>({2, 3, 1}));
}

TEST_F(DocumentStructureTest, LevelKeysOpenAndCloseTheTree) {
  const QString text = S + "1A\r\n" + S + "2B\r\n" + S + "3C\r\n";
  store_.setValue(834, 3);  // opening wraps this to 1
  run(text, 0, [&](frmDocStruct &w) {
    EXPECT_FALSE(w.outline.node(1)->isExpanded());
    QTest::keyClick(w.treeEntries, Qt::Key_F8);
    EXPECT_EQ(store_.number(834), 2);
    EXPECT_TRUE(w.outline.node(1)->isExpanded());
    EXPECT_FALSE(w.outline.node(2)->isExpanded());
    QTest::keyClick(w.treeEntries, Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(w.treeEntries, Qt::Key_Plus, Qt::KeypadModifier);
    // Held at the deepest level.
    EXPECT_EQ(store_.number(834), 3);
    QTest::keyClick(w.treeEntries, Qt::Key_F8, Qt::ShiftModifier);
    QTest::keyClick(w.treeEntries, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(w.treeEntries, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(store_.number(834), 1);
  });
}

TEST_F(DocumentStructureTest, TwoMarkersOnALineAndTheMarkerChoice) {
  const QString text = S + "1Title " + S + "2 rest\r\n#1Hash\r\n";
  struct Case {
    int choice;
    QStringList entries;
  } cases[] = {{1, {"Title "}}, {2, {"Hash"}}, {3, {"Title ", "Hash"}}};
  for (const Case &c : cases) {
    store_.setValue(224, c.choice);
    run(text, 0, [&](frmDocStruct &w) { EXPECT_EQ(shown(w), c.entries) << c.choice; });
  }
  // "Marker for tree entries" goes 3 -> 1 and builds anew.
  run(text, 0, [&](frmDocStruct &w) {
    w.findChild<QAction *>(QStringLiteral("mnuMarkerChoice"))->trigger();
    EXPECT_EQ(store_.number(224), 1);
    EXPECT_EQ(shown(w), QStringList({"Title "}));
  });
}

TEST_F(DocumentStructureTest, ClipboardCopyAndSavedFileIndentLetterLevels) {
  const QString text = S + "1Top\r\n" + S + "bSub\r\n";
  const QString file = path(QStringLiteral("outline.txt"));
  QString proposed;
  setTextWindowPicker([&](const TextWindowPick &p) -> std::optional<QString> {
    proposed = p.proposed;
    return file;
  });
  run(text, 0, [&](frmDocStruct &w) {
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Top\r\n\tSub\r\n");
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  });
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("Top\r\n        Sub\r\n"));
  // The next save proposes the last file's name.
  run(text, 0, [&](frmDocStruct &w) { w.cmdSave->click(); });
  EXPECT_EQ(proposed, "outline.txt");
}

TEST_F(DocumentStructureTest, AFailedSaveIsSaidAndWritesNothing) {
  writeFile(QStringLiteral("plain"), "a file, not a folder");
  const QString file = path(QStringLiteral("plain/outline.txt"));
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return file; });
  run(S + "1Top", 0, [&](frmDocStruct &w) {
    prompts().clear();
    w.SaveTreeToTextFile();
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DocumentStructureTest, FindGoesForwardWithoutWrappingAndSaysANoMatch) {
  const QString text = S + "1Harbour\r\n" + S + "1Quay\r\n" + S + "1Old harbour\r\n";
  run(text, 0, [&](frmDocStruct &w) {
    w.outline.select(1);
    prompts().clear();
    prompts().queueInput(QStringLiteral("HARBOUR"));
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(prompts().inputs[0].prompt, "Enter string to find in tree.");
    EXPECT_EQ(w.outline.current(), 3);
    EXPECT_EQ(source_.selText(), "Old harbour");
    prompts().queueInput(QStringLiteral("harbour"));
    w.cmdFindString->click();
    EXPECT_EQ(w.outline.current(), 3);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No match for this term:\r\n\r\nharbour\r\n");
  });
}

TEST_F(DocumentStructureTest, InformationCountsLayersAndGoesToTheClipboard) {
  opener_.setWindowTitle(QStringLiteral("/texts/notes.rtf"));
  const QString text = S + "1A\r\n" + S + "2B\r\n" + S + "2C\r\n";
  run(text, 0, [&](frmDocStruct &w) { QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier); });
  EXPECT_EQ(QApplication::clipboard()->text(),
            "\r\nCurrent text:  \r\n\r\nnotes.rtf\r\n\r\nAll nodes:  3\r\n\r\nTerminal nodes:  2\r\n\r\n"
            "Layers in tree:  2\r\n\r\nLayer 1:  1\r\nLayer 2:  2\r\n");
}

TEST_F(DocumentStructureTest, RefreshReadsTheTextAgainAndKeepsPositions) {
  const QString text = S + "1A\r\n" + S + "2B\r\n";
  run(text, 0, [&](frmDocStruct &w) {
    w.outline.select(2);
    source_.setSelStart(0);
    source_.setSelText(QStringLiteral("intro\r\n"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(w.outline.treePosition, QStringList({"8", "13"}));
    EXPECT_EQ(w.outline.text(w.outline.current()), "B");
    EXPECT_EQ(source_.selText(), "B");
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "A\r\n\tB\r\n");
  });
}

TEST_F(DocumentStructureTest, OutsetSortingIconsAndSingleClick) {
  const QString text = S + "1Zebra\r\n" + S + "1Apple\r\n" + S + "2Pear\r\n";
  run(text, 2, [&](frmDocStruct &w) {
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_EQ(source_.selStart(), 2);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(w.treeEntries->topLevelItem(0)->text(0), "Apple");
    QTest::keyClick(&w, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(w.treeEntries->topLevelItem(0)->text(0), "Zebra");
    for (int i = 0; i < 3; ++i) QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(store_.number(54), 3);
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(store_.number(54), 0);
    prompts().queueAnswer(mb::Yes);
    w.cmdAction->click();
    EXPECT_EQ(store_.number(424), 1);
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Auto relocate text marker on single click ?"));
  });
}

TEST_F(DocumentStructureTest, EveryIconSetShowsPicturesAndSetThreeFoldersAboveBooks) {
  // The program folder holds no picture files: the style's stand in.
  const QString text = S + "1Top\r\n" + S + "2Sub\r\n" + S + "1Next\r\n";
  auto picture = [](const QTreeWidgetItem *n) { return n->icon(0).pixmap(16, 16).toImage(); };
  run(text, 0, [&](frmDocStruct &w) {
    for (int set = 0; set < 4; ++set) {
      EXPECT_EQ(store_.number(54), set);
      for (int n = 1; n <= w.outline.size(); ++n) EXPECT_FALSE(w.outline.node(n)->icon(0).isNull()) << set << " " << n;
      if (set == 3) {
        EXPECT_NE(picture(w.outline.node(1)), picture(w.outline.node(2)));
        EXPECT_EQ(picture(w.outline.node(1)), picture(w.outline.node(3)));
      } else {
        EXPECT_EQ(picture(w.outline.node(1)), picture(w.outline.node(2))) << set;
      }
      QTest::keyClick(&w, Qt::Key_F4);
    }
  });
}

TEST_F(DocumentStructureTest, AnEmptyTreeLeavesTheClipboardAsItWas) {
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  run(QStringLiteral("no headings"), 0, [&](frmDocStruct &w) {
    prompts().clear();
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    w.cmdClip->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
  });
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(DocumentStructureTest, WithoutAKeptPlaceItOpensAtItsOwnSizeAndBesideTheEditorItStaysOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  opener_.setGeometry(area.left() + 10, area.top() + 10, area.width() - 20, area.height() - 20);
  run(S + "1A", 0, [&](frmDocStruct &w) {
    // Not the main window's size: the start of the editor's lines, where
    // the headings it selects stand, stays in view.
    EXPECT_LE(w.width(), area.width() * 3 / 4) << w.width();
    EXPECT_GT(w.frameGeometry().left(), opener_.frameGeometry().left() + 100);
    for (const Qt::Key key : {Qt::Key_L, Qt::Key_E, Qt::Key_R, Qt::Key_H}) {
      QTest::keyClick(&w, key, Qt::ControlModifier);
      EXPECT_GE(w.x(), area.left()) << key;
      EXPECT_LE(w.x() + w.frameGeometry().width(), area.right() + 1) << key;
      EXPECT_EQ(w.y(), opener_.frameGeometry().y()) << key;
    }
  });
}

TEST_F(DocumentStructureTest, TheWindowKeepsItsPlaceInItsLines) {
  TwipsRect place;
  run(S + "1A", 0, [&](frmDocStruct &w) {
    w.resize(700, 500);
    place = placementOf(&w);
  });
  EXPECT_GE(place.width, 700 * 15);
  EXPECT_EQ(store_.number(422), place.width);
  EXPECT_EQ(store_.number(423), place.height);
  EXPECT_EQ(store_.number(421), place.left);
  EXPECT_EQ(store_.number(420), place.top);
}

}  // namespace
}  // namespace vh
