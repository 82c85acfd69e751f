// The headings tree from the Structure menu: nodes and their keys, levels
// shown, Goto and the outset, and a text without markers.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTreeWidget>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/platform/system/message_box.h"
#include "common/file_dialogs/file_dialog.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/core/scribe_messages.h"
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include "common/format_dialogs/tree_help_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/editing_aids/find_window.h"
#include <QListWidget>
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/sections_words_window.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/structure/toc_marker_windows.h"
#include "word_processor/core/graphical_button.h"
#include "word_processor/core/short_text_window.h"
#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/units.h"
#include "common/testing/prompt_recorder.h"
#include <QApplication>
#include <QClipboard>
#include <QFile>

namespace vh::scribe {
namespace {

class ScribeStructureTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmDocStruct::setRunner({});
    frmEnterToC::setRunner({});
    frmVeryShortText::setRunner({});
    frmGetFileFromTree::setRunner({});
    setFileDialogHook({});
    frm_RTF_HTM::setRunner({});
    frmHoldWordList::setRunner({});
    structureState() = StructureState();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
};

TEST_F(ScribeStructureTest, FourHeadingsGotoSelectsTheTitleAndTheDepthIsKept) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  text()->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two\r\n\u00A73 Three\r\n\u00A71 Four"));
  text()->setSelStart(2);
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    EXPECT_EQ(w.treePosition, QStringList({"1", "9", "17", "27"}));
    EXPECT_EQ(w.treeLevels, QStringList({"1", "2", "3", "1"}));
    ASSERT_EQ(w.treeEntries->topLevelItemCount(), 2);
    QTreeWidgetItem *one = w.node(1);
    EXPECT_EQ(one->data(0, Qt::UserRole).toString(), QStringLiteral("X_1"));
    EXPECT_EQ(w.node(2)->parent(), one);
    EXPECT_EQ(w.node(3)->parent(), w.node(2));
    EXPECT_EQ(w.node(4)->parent(), nullptr);
    EXPECT_EQ(w.lblInfo->text(), QStringLiteral("Tree nodes: 4 (terminal: 2)"));
    // Depth 1: only the top level shows.
    EXPECT_FALSE(one->isExpanded());
    w.cmdOpenTree->click();
    EXPECT_TRUE(one->isExpanded());
    EXPECT_FALSE(w.node(2)->isExpanded());
    for (int i = 0; i < 4; ++i) w.cmdOpenTree->click();
    EXPECT_EQ(w.ShownDepth, 3);  // never past the deepest level
    w.cmdCloseTree->click();
    w.treeEntries->setCurrentItem(w.node(3));
    w.cmdCloseTree->click();  // the selected node is hidden: its parent's parent is chosen
    EXPECT_EQ(w.treeEntries->currentItem(), one);
    w.treeEntries->setCurrentItem(w.node(4));
    w.ShowCurrentNodeInfo();
    EXPECT_EQ(w.lblCurrInfo->text(), QStringLiteral("Current:  2"));
    w.cmdGotoTextPoint->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(text()->selStart(), 28);
  EXPECT_EQ(text()->selText(), QStringLiteral(" Four"));
  EXPECT_EQ(structureState().ShownDepth, 0);
  EXPECT_EQ(structureState().Heading, QStringLiteral(" Four"));
  // The next opening selects the heading kept at closing; Outset gives
  // the caret back.
  text()->setSelStart(30);
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    EXPECT_EQ(w.treeEntries->currentItem(), w.node(4));
    EXPECT_EQ(text()->selStart(), 28);  // and its heading in the text
    w.cmdOutset->click();
  });
  main->runCommand(QStringLiteral("mnuMerge_GenStruct"));
  EXPECT_EQ(text()->selStart(), 30);
}

TEST_F(ScribeStructureTest, InformationOnTreeShowsTheSummaryToCopyOrSave) {
  start(writeFile(QStringLiteral("notes.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  text()->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two\r\n\u00A72 Three\r\n\u00A71 Four"));
  QString shown;
  QByteArray savedRtf, savedText;
  frmVeryShortText::setRunner([&](frmVeryShortText &w) {
    w.show();
    shown = w.txtVeryShortString->text();
    // A first opening takes the least size.
    EXPECT_GE(w.width(), twipsToPixels(3880));
    // Alt+C copies the plain text.
    QTest::keyClick(w.txtVeryShortString->editor(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("All nodes:  4")));
    // ".RTF" in any case is rich text; another name plain text.
    for (const char *name : {"info.RTF", "info.txt"}) {
      frmGetFileFromTree::setRunner([&, name](frmGetFileFromTree &p) {
        EXPECT_TRUE(p.saveMode());
        EXPECT_TRUE(p.windowTitle().startsWith(QStringLiteral("Save contents to file")));
        Host::current().setValue(QStringLiteral("PickerFilePath"), path(QLatin1String(name)));
        Host::current().DialogResult = 1;
      });
      EXPECT_TRUE(w.SaveToFile());
    }
    savedRtf = readFile(QStringLiteral("info.RTF"));
    savedText = readFile(QStringLiteral("info.txt"));
    QTest::keyClick(w.txtVeryShortString->editor(), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(w.isVisible());
  });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.show();
    QAction *info = w.findChild<QAction *>(QStringLiteral("mnuTreeInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    info->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(shown, QStringLiteral("\r\nCurrent text:  notes.txt\r\n\r\nAll nodes:  4\r\nTerminal nodes:  3\r\n"
                                  "Layers in tree:  2\r\nLayer 1 nodes:  2\r\nLayer 2 nodes:  2\r\n"));
  EXPECT_TRUE(savedRtf.startsWith("{\\rtf"));
  EXPECT_TRUE(savedText.startsWith("\r\nCurrent text:  notes.txt"));
  // The size is kept.
  EXPECT_GT(G().settings.number(1163), 0);
}

TEST_F(ScribeStructureTest, TheInformationWindowsAltKeysWorkInFrontAndEveryWayOutKeepsItsSize) {
  start(writeFile(QStringLiteral("notes.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two"));
  const QString saved = path(QStringLiteral("info.txt"));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_TRUE(p.saveMode());
    Host::current().setValue(QStringLiteral("PickerFilePath"), saved);
    Host::current().DialogResult = 1;
  });
  int openings = 0;
  frmVeryShortText::setRunner([&](frmVeryShortText &w) {
    ++openings;
    // In front, as the user has it: the keys meet the window's shortcuts.
    w.show();
    QApplication::setActiveWindow(&w);
    w.txtVeryShortString->editor()->setFocus();
    QWidget *box = w.txtVeryShortString->editor();
    if (openings == 1) {
      EXPECT_EQ(w.width(), twipsToPixels(3880));
      QApplication::clipboard()->clear();
      const int viewerBefore = clipboardViewerShown;
      QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
      EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("All nodes:  2")));
      EXPECT_EQ(clipboardViewerShown, viewerBefore + 1);
      EXPECT_EQ(QApplication::focusWidget(), box);
      QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
      EXPECT_TRUE(readFile(QStringLiteral("info.txt")).contains("All nodes:  2"));
      QFile::remove(saved);
      // The buttons run the same menu items.
      w.cmdSave->click();
      EXPECT_TRUE(QFile::exists(saved));
      // Opened over the tree picker, the window asks the system's dialog.
      QWidget picker;
      picker.setObjectName(QStringLiteral("frmGetFileFromTree"));
      picker.show();
      const QString other = path(QStringLiteral("other.txt"));
      setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
        EXPECT_EQ(r.title, QStringLiteral("Save contents to file"));
        return other;
      });
      w.cmdSave->click();
      setFileDialogHook({});
      picker.hide();
      EXPECT_TRUE(readFile(QStringLiteral("other.txt")).contains("All nodes:  2"));
      QApplication::setActiveWindow(&w);
      w.resize(twipsToPixels(6000), twipsToPixels(4500));
      // Esc is a way out too.
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      EXPECT_NEAR(w.width(), twipsToPixels(6000), 1);
      EXPECT_NEAR(w.height(), twipsToPixels(4500), 1);
      QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
    }
    EXPECT_FALSE(w.isVisible());
  });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.show();
    w.cmdInfo->click();
    w.cmdInfo->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(openings, 2);
  EXPECT_NEAR(twipsToPixels(int(G().settings.number(1163))), twipsToPixels(6000), 1);
  EXPECT_NEAR(twipsToPixels(int(G().settings.number(1164))), twipsToPixels(4500), 1);
}

TEST_F(ScribeStructureTest, NoMarkersWarnsAndGotoLeavesTheText) {
  start(writeFile(QStringLiteral("a.txt"), "plain text"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  text()->setSelStart(3);
  prompts().clear();
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    EXPECT_EQ(w.treeEntries->topLevelItemCount(), 0);
    w.cmdGotoTextPoint->click();
    w.close();
  });
  main->runCommand(QStringLiteral("mnuMerge_GenStruct"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No Table of Contents markers in text.\t\r\n\r\nMarker 1:   \u00A7\r\n\r\n"
                                                       "Marker 2:   #\r\n\r\nCurrent selected:   1\r\n"));
  EXPECT_EQ(text()->selStart(), 3);
  EXPECT_EQ(structureState().StructureChosenStart, -1);
}

TEST_F(ScribeStructureTest, TheMarkerChoiceComesFromTheSettingsAndTheToggleKeepsIt) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  G().settings.set(line::TocMarkerSelection, 3);
  G().settings.set(line::MenuFontBold, 1);
  text()->setText(QStringLiteral("intro\r\n#1 Hash\r\n\u00A71 Sect\r\n\u00A72 Sub"));
  text()->setSelStart(0);
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    EXPECT_TRUE(w.findChild<QMenuBar *>()->font().bold());  // the user's menu font
    // Both markers: the earlier in the text first.
    ASSERT_EQ(w.treeLevels.size(), 3);
    EXPECT_EQ(w.node(1)->text(0), QStringLiteral(" Hash"));
    EXPECT_EQ(w.node(3)->parent(), w.node(2));
    w.findChild<QAction *>(QStringLiteral("mnuToggleMarker"))->trigger();
    EXPECT_EQ(w.treePosition, QStringList({"17", "26"}));  // marker 1 alone
    w.cmdToggleMarker->click();
    EXPECT_EQ(w.treePosition, QStringList({"8"}));  // marker 2 alone
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(G().settings.number(line::TocMarkerSelection), 2);
  // An empty marker setting finds no heading, and the warning shows it empty.
  G().settings.set(line::SecondOutlineMarker, QString());
  prompts().clear();
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    EXPECT_EQ(w.treeEntries->topLevelItemCount(), 0);
    w.close();
  });
  main->runCommand(QStringLiteral("mnuMerge_GenStruct"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Marker 2:   \r\n\r\nCurrent selected:   2")))
      << prompts().messages[0].text.toStdString();
}

// The table of contents is built (scribe_toc_links_test drives it from
// here); the text sections are not.
TEST_F(ScribeStructureTest, ShowTextSectionsListsTheWordsOfEachSectionOverTheWindow) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 One two\r\n\u00A72 Three"));
  QPointer<frmSectionsWords> shown;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    QAction *found = nullptr;
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QLatin1String("Show &text sections")) found = a;
    ASSERT_NE(found, nullptr);
    prompts().clear();
    found->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty());
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *s = qobject_cast<frmSectionsWords *>(top); s && s->isVisible()) shown = s;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isModal());
    ASSERT_EQ(shown->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(shown->ListView1->topLevelItem(0)->text(2), QStringLiteral("5"));
    shown->close();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
}

// Shown and active, so the window's keys reach its menu.
void showActive(QWidget &w) {
  w.show();
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

QAction *structureCommand(frmDocStruct &w, const char *caption) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->text() == QLatin1String(caption)) return a;
  return nullptr;
}

TEST_F(ScribeStructureTest, TheTreeGoesToTheClipboardAndToAFileWithLevelsAndLetterLevels) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 One page: 12\r\n\u00A72 Two\r\n\u00A73 Three page:12\r\n\u00A7b Bee Page: 3.6"));
  const QString target = path(QStringLiteral("tree.txt"));
  int dialogs = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    ++dialogs;
    // Every file of the folder listed, not a filter's caption as a pattern.
    EXPECT_EQ(Host::current().FileDialogPattern, QStringLiteral("*.*"));
    const QString proposed = Host::current().value(QStringLiteral("FileDialogSaveName")).toString();
    EXPECT_TRUE(dialogs == 1 ? proposed.isEmpty() : !proposed.isEmpty() && target.endsWith(proposed)) << proposed.toStdString();
    Host::current().ChosenFile = target;
    Host::current().DialogResult = 1;
  });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    // Built with the tree: the page entries' total, rounded on the way.
    EXPECT_EQ(w.txtPageTotal->text(), QStringLiteral(" 28 pages"));
    showActive(w);
    QTest::keyClick(w.treeEntries, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\n<B><H2> One page: 12</H2></B>\r\n\r\n\t Two\r\n\t\t Three page:12\r\n\t Bee Page: 3.6\r\n"));
    EXPECT_TRUE(w.node(3)->parent()->isExpanded());
    QTest::keyClick(w.treeEntries, Qt::Key_S, Qt::ControlModifier);
    structureCommand(w, "&Save tree to text file")->trigger();  // the second proposes the first name
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(readFile(QStringLiteral("tree.txt")),
            QByteArray(" One page: 12\r\n         Two\r\n                 Three page:12\r\n         Bee Page: 3.6\r\n"));
  frmMyGetFile::setRunner({});
}

TEST_F(ScribeStructureTest, SavingTheTreeOverATextOpenInTheProgramIsRefusedAndTheTextStays) {
  const QString open = writeFile(QStringLiteral("\u0414\u043e\u043a \u00e4.txt"), "open text");
  start(open);
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two"));
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    Host::current().ChosenFile = open;
    Host::current().DialogResult = 1;
  });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    prompts().clear();
    structureCommand(w, "&Save tree to text file")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The following file has already been loaded:")));
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(readFile(QStringLiteral("\u0414\u043e\u043a \u00e4.txt")), QByteArray("open text"));
  frmMyGetFile::setRunner({});
}

// Characters beyond the basic plane count two in the text the tree is
// built from and one in the text control: every place the tree hands to
// the control is taken across.
TEST_F(ScribeStructureTest, EmojiBeforeAndInHeadingsLeaveGotoAndDeletedSectionsOnTheirHeadings) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(531, 1);
  const QString body = QStringLiteral("\U0001F600\r\n\u00A71 \u00C4rger \U0001F600 \u0416\r\nbody \U0001F600 one\r\n"
                                      "\u00A72 Zwei\r\ntwo\r\n\u00A71 Last \U0001F4D6");
  text()->setText(body);
  text()->setSelStart(0);
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    showActive(w);
    w.treeEntries->setCurrentItem(w.node(3));
    structureCommand(w, "Goto text position")->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(text()->selText(), QStringLiteral(" Last \U0001F4D6"));
  text()->setSelStart(0);
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    showActive(w);
    w.node(1)->setCheckState(0, Qt::Checked);
    w.node(3)->setCheckState(0, Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    structureCommand(w, "Delete sections in text")->trigger();
    EXPECT_EQ(text()->text(), QStringLiteral("\U0001F600\r\n\u00A72 Zwei\r\ntwo\r\n"));
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  text()->undo();
  EXPECT_EQ(text()->text(), body);
}

TEST_F(ScribeStructureTest, ASectionHoldingAFieldAndATableGoesWholeAndTheNextHeadingStays) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(531, 1);
  text()->setText(QStringLiteral("\u00A71 A \u00E4\r\nx \r\n\r\n\u00A71 B\r\nend"));
  text()->setSelStart(9);
  text()->fieldInsert(QStringLiteral("F\U0001F600"));
  QTextCursor c(text()->document());
  c.setPosition(text()->document()->findBlockByNumber(2).position());
  c.insertTable(2, 2);
  const QString after = text()->text().mid(text()->text().indexOf(QStringLiteral("\u00A71 B")));
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    showActive(w);
    ASSERT_EQ(w.treePosition.size(), 2);
    w.node(1)->setCheckState(0, Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    structureCommand(w, "Delete sections in text")->trigger();
    EXPECT_EQ(text()->text(), after);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
}

TEST_F(ScribeStructureTest, TreeToTextWindowShowsTheCountsAndTheTreeFormatted) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 Top\r\n\u00A72 Below"));
  QString shown;
  bool bold = false;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &v) {
    v.show();
    QApplication::processEvents();
    shown = v.TXTextControl1->text();
    const qsizetype at = shown.indexOf(QStringLiteral("Top"));
    if (at >= 0) {
      v.TXTextControl1->setSelStart(int(at) + 1);
      bold = v.TXTextControl1->fontBold();
    }
  });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.cmdTreeToText->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  text_viewer::frmShowText::setRunner({});
  EXPECT_TRUE(shown.contains(QStringLiteral("All nodes:  2"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("\t Below"))) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("<B>")));
  EXPECT_TRUE(bold);
}

TEST_F(ScribeStructureTest, TextHelpOpensTheHelpAtTheStructureWindowsTopic) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 Top"));
  G().settings.set(line::HelpTextFile,
                   writeFile(QStringLiteral("VH_Scribe_Help.rtf"),
                             "{\\rtf1\\ansi 6.1.10 Other\\par Text ten\\par 6.1.1 Tree\\par Text one\\par}"));
  QString selected;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) { selected = h.rtfHelp->textCursor().block().text(); });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    showActive(w);
    QTest::keyClick(w.treeEntries, Qt::Key_F1);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  frmTreeHelp::setRunner({});
  EXPECT_EQ(selected, QStringLiteral("6.1.1 Tree"));
  EXPECT_TRUE(vh::scribe::HelpTopic().isEmpty());
}

TEST_F(ScribeStructureTest, TheTreeAsPdfIsWrittenToTheBackupFolderAndShown) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 Top\r\n\u00A73 Deep"));
  QString shownPath;
  frm_Folio_Lens::setRunner([&](frm_Folio_Lens &v) { shownPath = v.windowFilePath().isEmpty() ? QStringLiteral("shown") : v.windowFilePath(); });
  QString pdfText;
  QString path;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    showActive(w);
    QTest::keyClick(w.treeEntries, Qt::Key_F6);
    path = w.treePdfPath();
    if (w.TXTextControl1) pdfText = w.TXTextControl1->text();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  frm_Folio_Lens::setRunner({});
  EXPECT_FALSE(shownPath.isEmpty());
  EXPECT_TRUE(path.endsWith(QStringLiteral("_VH_Scribe_BackUp__(ToC).pdf")));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5) == "%PDF-");
  EXPECT_TRUE(pdfText.contains(QStringLiteral("\t\u2013> Deep"))) << pdfText.toStdString();
}

TEST_F(ScribeStructureTest, BranchSizeStopsAtTheNextNodeOfItsLevelOrAbove) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 A\r\n\u00A72 B\r\n\u00A73 C\r\n\u00A71 D"));
  QStringList shown;
  frmVeryShortText::setRunner([&](frmVeryShortText &v) { shown << v.txtVeryShortString->text(); });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.treeEntries->setCurrentItem(w.node(2));
    structureCommand(w, "Size of &branch")->trigger();
    w.treeEntries->setCurrentItem(w.node(4));
    w.cmdSizeOfBranch->click();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Size of current branch:  \r\t1 nodes\r\t1 terminal\r\t0 non-terminal")) ||
              shown[0].startsWith(QStringLiteral("Size of current branch:  \r\n\t1 nodes\r\n\t1 terminal\r\n\t0 non-terminal")))
      << shown[0].toStdString();
  EXPECT_TRUE(shown[1].contains(QStringLiteral("Tree from here to end:  \r\n\t0 nodes")) ||
              shown[1].contains(QStringLiteral("Tree from here to end:  \r\t0 nodes")))
      << shown[1].toStdString();
}

TEST_F(ScribeStructureTest, TickedSectionsAreCopiedPlainAndDeletedFromTheLastAndNeedTheBoxes) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(531, 0);
  const QString body = QStringLiteral("\u00A71 A\r\na body\r\n\u00A71 B\r\nb body\r\n\u00A71 C\r\nc body");
  text()->setText(body);
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    prompts().clear();
    structureCommand(w, "Plain copy text sections")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Option only available from main editing level\r\nand with check boxes displayed."));
    showActive(w);
    QTest::keyClick(w.treeEntries, Qt::Key_F3);  // the boxes shown
    w.node(1)->setCheckState(0, Qt::Checked);
    w.node(3)->setCheckState(0, Qt::Checked);
    QTest::keyClick(w.treeEntries, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\u00A71 A\r\na body\r\n\r\n# --- # --- # --- # --- # --- #\r\n\u00A71 C\r\nc body\r\n"
                             "# --- # --- # --- # --- # --- #\r\n"));
    prompts().queueAnswer(mb::No);
    structureCommand(w, "Delete sections in text")->trigger();
    EXPECT_EQ(text()->text(), body);
    prompts().queueAnswer(mb::Yes);
    structureCommand(w, "Delete sections in text")->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete  2 sections in current text?\r\n"));
    EXPECT_EQ(text()->text(), QStringLiteral("\u00A71 B\r\nb body\r\n"));
    EXPECT_EQ(w.treePosition, QStringList({"1"}));
    // One undo brings both sections back.
    text()->undo();
    EXPECT_EQ(text()->text(), body);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
}

// The secondary text window's own menu command.
QAction *textWindowCommand(frm_RTF_HTM &w, const QString &caption) {
  for (QAction *a : w.findChildren<QAction *>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

TEST_F(ScribeStructureTest, TheSecondaryTextWindowsTreeSelectsTheChosenHeadingInItsOwnText) {
  start(writeFile(QStringLiteral("a.txt"), "document"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  QStringList positions;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    positions = w.treePosition;
    w.treeEntries->setCurrentItem(w.node(2));
    w.cmdGotoTextPoint->click();
  });
  QString chosen, documentSelection;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two\r\nbody"));
    w.ThisTextCtrl->setSelStart(2);
    QAction *tree = textWindowCommand(w, QStringLiteral("Tree &structure"));
    ASSERT_TRUE(tree);
    tree->trigger();  // Ctrl+F7
    chosen = w.ThisTextCtrl->selText();
    w.clearAltered();
  });
  Host::current().setValue(QStringLiteral("TextWindowMode"), 1);
  Host::current().showTextWindow();
  EXPECT_EQ(positions, QStringList({"1", "9"}));
  EXPECT_EQ(chosen, QStringLiteral(" Two"));
  EXPECT_EQ(text()->text(), QStringLiteral("document"));  // the document is not touched
}

TEST_F(ScribeStructureTest, TheSecondaryTextWindowsWordListIsTheProgramsOne) {
  start(writeFile(QStringLiteral("a.txt"), "document"));
  findState().WordList = HeldWordListState();
  findState().WordList.fileRead = true;
  frmHoldWordList::setRunner([](frmHoldWordList &list) {
    list.lstWordList->setCurrentRow(list.lstWordList->count() - 1);
    list.mnuInsert_Click();
  });
  QString after;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setText(QStringLiteral("alpha\r\n beta "));
    w.ThisTextCtrl->selectAll();
    QAction *wordList = textWindowCommand(w, QStringLiteral("&Word list"));
    ASSERT_TRUE(wordList);
    wordList->trigger();  // Ctrl+K: the lines join the list
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(0);
    wordList->trigger();  // the picked entry goes in at the caret
    after = w.ThisTextCtrl->text();
    w.clearAltered();
  });
  Host::current().setValue(QStringLiteral("TextWindowMode"), 1);
  Host::current().showTextWindow();
  EXPECT_EQ(findState().WordList.entries, (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
  EXPECT_TRUE(after.startsWith(QStringLiteral("betaalpha"))) << after.toStdString();
  findState().WordList = HeldWordListState();
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// "Action for tree node" asks with the current setting; Yes turns the
// single-click relocation on, No (or closing the box) off.
TEST_F(ScribeStructureTest, ActionForTreeNodeAsksAndSetsTheSingleClick) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 One\r\nbody\r\n\u00A71 Two"));
  text()->setSelStart(0);
  QStringList asked;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    QAction *action = w.findChild<QAction *>(QStringLiteral("mnuTreeNodeAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Action for tree node"));
    for (int answer : {mb::Yes, mb::No}) {
      prompts().queueAnswer(answer);
      action->trigger();
      asked << prompts().messages.last().text;
      EXPECT_EQ(structureState().SingleClick, answer == mb::Yes);
      if (answer == mb::Yes) {
        // On: a single click on the second heading moves the marker there.
        w.treeEntries->setCurrentItem(w.node(2));
        Q_EMIT w.treeEntries->itemClicked(w.node(2), 0);
        EXPECT_GT(text()->selStart(), 0);
      }
    }
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0], QStringLiteral("Auto relocate text marker on single click ?\r\n\r\nCurrent setting:  NO\r\n\r\n"
                                     "N.B.: Auto relocate is not possible when text box is open.\r\n"));
  EXPECT_TRUE(asked[1].contains(QStringLiteral("Current setting:  YES")));
  EXPECT_EQ(G().settings.number(189), 0) << "the last answer, No, is written with the settings";
  // The setting is the one the next window starts with.
  G().settings.set(189, 1);
  QString current;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    prompts().queueAnswer(mb::Yes);
    w.findChild<QAction *>(QStringLiteral("mnuTreeNodeAction"))->trigger();
    current = prompts().messages.last().text;
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_TRUE(current.contains(QStringLiteral("Current setting:  YES"))) << current.toStdString();
  EXPECT_EQ(G().settings.number(189), 1);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeStructureTest, TheMarkerMenuOpensTheMarkerDialogForMarkersOnlyAndBuildsTheTreeAgain) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  G().settings.set(line::TocMarkerSelection, 1);
  text()->setText(QStringLiteral("#1 Hash\r\n\u00A71 Sect\r\n"));
  int mode = -1;
  frmEnterToC::setRunner([&](frmEnterToC &d) {
    mode = DialogStatus();
    d.Option3->click();  // both markers
    d.cmdOk->click();
  });
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    EXPECT_EQ(w.treeLevels.size(), 1);
    w.findChild<QAction *>(QStringLiteral("mnuMarker"))->trigger();
    EXPECT_EQ(mode, 22);
    EXPECT_EQ(DialogStatus(), 0);
    EXPECT_EQ(w.treeLevels.size(), 2);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_EQ(G().settings.number(line::TocMarkerSelection), 3);
}

// The Alt keys of the window: the two menus and the buttons each have their
// own (a key two of them share runs neither), none is one of the tree's
// depth keys, and Alt+R on the tree opens it up without building it anew.
TEST_F(ScribeStructureTest, EveryAltKeyOfTheWindowHasOneOwnerAndAltROpensUpTheTree) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two\r\n\u00A71 Three"));
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    const test::AltKeys keys = test::altKeysOf(w);
    EXPECT_TRUE(keys.shared.isEmpty()) << keys.shared.join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(keys.claimed.contains(u'r'));
    EXPECT_FALSE(keys.claimed.contains(u'l'));
    // A text changed since the build: a refresh would show four headings.
    text()->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two\r\n\u00A71 Three\r\n\u00A71 Four"));
    showActive(w);
    w.treeEntries->setFocus();
    const int depth = w.ShownDepth;
    QTest::keyClick(w.treeEntries, Qt::Key_R, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(w.ShownDepth, depth + 1);
    EXPECT_EQ(w.treePosition.size(), 3);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
}

// Every button of the strip runs its menu entry.
TEST_F(ScribeStructureTest, TheButtonsRunTheirMenuEntries) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(531, 0);
  text()->setText(QStringLiteral("\u00A71 One\r\n\u00A72 Two"));
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    for (QPushButton *b : {w.cmdShowPDF, w.cmdViewClipboard, w.cmdTreeIcon, w.cmdSort, w.cmdTreeColour, w.cmdTreeFont,
                           w.cmdTextColour, w.cmdTextFont, w.cmdCheckBoxes, w.cmdSeekerInTree, w.cmdAction, w.cmdShowStats})
      ASSERT_NE(b, nullptr);
    w.cmdCheckBoxes->click();
    EXPECT_EQ(G().settings.number(531), 1);
    EXPECT_FALSE(w.node(1)->data(0, Qt::CheckStateRole).isNull());
    w.cmdCheckBoxes->click();
    EXPECT_EQ(G().settings.number(531), 0);
    EXPECT_TRUE(w.node(1)->data(0, Qt::CheckStateRole).isNull());
    const int icons = structureState().NodeIconSet;
    w.cmdTreeIcon->click();
    EXPECT_EQ(structureState().NodeIconSet, (icons + 1) % 5);
    // "Sections" shows the words of each section, as "Show &text sections" does.
    prompts().clear();
    w.cmdShowStats->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    QPointer<frmSectionsWords> sections;
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *s = qobject_cast<frmSectionsWords *>(top); s && s->isVisible()) sections = s;
    ASSERT_TRUE(sections);
    EXPECT_EQ(sections->ListView1->topLevelItemCount(), 2);
    sections->close();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
}

}  // namespace
}  // namespace vh::scribe
