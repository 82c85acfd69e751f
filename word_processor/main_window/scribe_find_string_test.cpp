// The quick find window from the Edit menu: finds down and up, whole
// words, the history grid and file, the restart question and the go-to
// list.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QFileInfo>
#include <QTableView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/auto_replace_window.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/main_window/goto_page_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

TEST(FindStringHistory, ARichTextFileIsCutShortWhenAGroupStaysOpen) {
  EXPECT_FALSE(historyFileIsCutShort("{\\rtf1 one\\par two\\par}\r\n"));
  EXPECT_FALSE(historyFileIsCutShort("{\\rtf1 a \\{ b \\\\}"));
  EXPECT_FALSE(historyFileIsCutShort("one\ntwo {"));  // plain text
  EXPECT_TRUE(historyFileIsCutShort("{\\rtf1 one\\par {\\b two}"));
  EXPECT_TRUE(historyFileIsCutShort("{\\rtf1 a \\}"));
}

TEST(FindStringHistory, ASearchMovesToTheEndAndTheFileKeepsInnerEmptyLines) {
  EXPECT_EQ(recordSearch({"a", "b", "c"}, QStringLiteral("a")), QStringList({"b", "c", "a"}));
  EXPECT_EQ(recordSearch({"a"}, QStringLiteral("d")), QStringList({"a", "d"}));
  EXPECT_EQ(recordSearch({"a"}, QString()), QStringList({"a"}));
  struct Case {
    const char *text;
    QStringList rows;
  } cases[] = {
      {"", {}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\n\ntwo", {"one", "", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"\n", {""}},
  };
  for (const Case &c : cases) EXPECT_EQ(historyFromText(QLatin1String(c.text)), c.rows) << c.text;
}

class ScribeFindStringTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindString::setRunner({});
    frmFindForm::setRunner({});
    findStringState() = FindStringState();
    findState() = FindState();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  static void enter(QWidget *w) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
};

TEST_F(ScribeFindStringTest, FindsDownUpAndAsWholeWordsAndKeepsTheHistoryFile) {
  start(writeFile(QStringLiteral("a.txt"), "cat scatter cat"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());
  text()->setSelStart(0);
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Find string   (Alt-N = find string when window closed)"));
    f.txtFindString->setText(QStringLiteral("cat"));
    enter(f.txtFindString);
    EXPECT_EQ(text()->selStart(), 0);
    enter(f.txtFindString);
    EXPECT_EQ(text()->selStart(), 5);  // inside "scatter"
    f.optUp->setChecked(true);
    enter(f.txtFindString);
    EXPECT_EQ(text()->selStart(), 0);
    // Whole words run downward and pass over "scatter".
    f.optDown->setChecked(true);
    f.chkWholeWord->click();
    f.mnuTop_Click();
    enter(f.txtFindString);
    EXPECT_EQ(text()->selStart(), 0);
    enter(f.txtFindString);
    EXPECT_EQ(text()->selStart(), 12);
    EXPECT_EQ(text()->selLength(), 3);
    // A phrase is not a whole word.
    f.txtFindString->setText(QStringLiteral("r c"));
    f.mnuTop_Click();
    enter(f.txtFindString);
    EXPECT_FALSE(f.chkWholeWord->isChecked());
    EXPECT_EQ(text()->selStart(), 10);
    EXPECT_EQ(f.history(), QStringList({"cat", "r c"}));
    f.txtFindString->setText(QStringLiteral("cat"));
    f.mnuTop_Click();
    enter(f.txtFindString);
    EXPECT_EQ(f.history(), QStringList({"r c", "cat"}));
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  // The history file, one entry a paragraph, read again at the next opening.
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_EQ(f.history(), QStringList({"r c", "cat"}));
    EXPECT_EQ(f.txtFindString->text(), QStringLiteral("cat"));  // the newest
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

// Whole words: a character outside the code page never matches ("αβ" is
// not "γδ"), and a find behind a character beyond the basic plane selects
// the word itself.
TEST_F(ScribeFindStringTest, WholeWordsNeverMatchWhatTheCodePageCannotHold) {
  start(writeFile(QStringLiteral("a.txt"), "\xCE\xB3\xCE\xB4 \xF0\x9F\x98\x80 cat"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());
  text()->setSelStart(0);
  QStringList said;
  QString selected;
  frmFindString::setRunner([&](frmFindString &f) {
    if (!f.chkWholeWord->isChecked()) f.chkWholeWord->click();
    f.txtFindString->setText(QString::fromUtf8("αβ"));
    prompts().clear();
    enter(f.txtFindString);
    for (const auto &m : prompts().messages) said << m.text;
    f.txtFindString->setText(QStringLiteral("cat"));
    f.mnuTop_Click();
    enter(f.txtFindString);
    selected = text()->selText();
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("No (further) find for :")));
  EXPECT_EQ(selected, QStringLiteral("cat"));
}

TEST_F(ScribeFindStringTest, NothingFurtherAsksToStartAtTheTopAndAMissingHistoryFileIsSaid) {
  start(writeFile(QStringLiteral("a.txt"), "dog and dog"));
  text()->setSelStart(9);
  prompts().clear();
  frmFindString::setRunner([&](frmFindString &f) {
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate")));
    f.txtFindString->setText(QStringLiteral("dog"));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    f.mnuFind_Click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No (further) find for :\r\n\r\n\t\"dog\"\r\n\r\nGoto top and search again?"));
    EXPECT_EQ(text()->selStart(), 0);
    // No: nothing changes.
    f.txtFindString->setText(QStringLiteral("cow"));
    f.mnuFind_Click();  // the default answer is No
    EXPECT_EQ(text()->selStart(), 0);
    EXPECT_EQ(text()->selLength(), 3);
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

TEST_F(ScribeFindStringTest, PageBreakFindsTheFormFeedAndGivesTheStringBack) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  text()->setText(QStringLiteral("one\ftwo"));
  text()->setSelStart(0);
  frmFindString::setRunner([&](frmFindString &f) {
    f.txtFindString->setText(QStringLiteral("mine"));
    f.List1->setCurrentRow(2);
    enter(f.List1);
    EXPECT_EQ(text()->selStart(), 3);
    EXPECT_EQ(text()->selText(), QStringLiteral("\f"));
    EXPECT_EQ(f.txtFindString->text(), QStringLiteral("mine"));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
  EXPECT_EQ(findStringState().GotoIndex, 2);
}

TEST_F(ScribeFindStringTest, TheOptionsLiveInTheSettingsFileAndTheCaseIsSharedWithTheFindWindow) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), "one\ntwo\n");
  G().settings.set(106, 1);
  frmFindString::setRunner([&](frmFindString &f) {
    // The history frame is captioned by its file and its count.
    EXPECT_EQ(f.Frame3->title(), QStringLiteral("VH_FindStrings.rtf   [ 2 items ]"));
    EXPECT_FALSE(f.chkCase->isChecked());
    // Its one column takes the grid's width.
    f.show();
    f.resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_GT(f.igFindStrings->ColWidth(1), f.igFindStrings->width() / 2);
    f.chkCase->click();
    f.chkWholeWord->click();
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_EQ(G().settings.number(514), 1);
  EXPECT_EQ(G().settings.number(515), 1);
  EXPECT_EQ(G().settings.number(106), 0);  // case-sensitive for the find window too
  frmFindForm::setRunner([](frmFindForm &f) {
    EXPECT_TRUE(f.chkCase->isChecked());
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  frmFindForm::setRunner({});
  findStringState() = FindStringState();  // what the program keeps comes from the settings
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_TRUE(f.chkCase->isChecked());
    EXPECT_TRUE(f.chkWholeWord->isChecked());
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

TEST_F(ScribeFindStringTest, SectionGoesToTheNumberedSectionOrTheOneAtTheCaret) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  text()->setText(QStringLiteral("one two three"));
  ASSERT_TRUE(text()->sectionBreakInsert(4, 256));
  ASSERT_TRUE(text()->sectionBreakInsert(text()->textLength() - 5, 256));
  ASSERT_EQ(text()->sectionCount(), 3);
  const int second = sectionStart(*text(), 2), third = sectionStart(*text(), 3);
  ASSERT_GT(second, 0);
  ASSERT_GT(third, second);
  EXPECT_EQ(sectionStart(*text(), 4), -1);
  text()->setSelStart(text()->textLength());
  frmFindString::setRunner([&](frmFindString &f) {
    f.List1->setCurrentRow(1);
    f.txtFindString->setText(QStringLiteral("2"));
    enter(f.List1);
    EXPECT_EQ(text()->selStart(), second);
    text()->setSelStart(text()->textLength());
    f.txtFindString->setText(QStringLiteral("word"));  // no number: the section at the caret
    enter(f.List1);
    EXPECT_EQ(text()->selStart(), third);
    f.txtFindString->setText(QStringLiteral("9"));  // no such section: the caret stays
    enter(f.List1);
    EXPECT_EQ(text()->selStart(), third);
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

TEST_F(ScribeFindStringTest, AnEmptyFindBoxFindsNothingAndKeepsNoEntry) {
  start(writeFile(QStringLiteral("a.txt"), "abc"));
  writeFile(QLatin1String(kFindStringsFileName), "one\n");
  text()->setSelStart(1);
  frmFindString::setRunner([&](frmFindString &f) {
    f.txtFindString->clear();
    prompts().clear();
    enter(f.txtFindString);  // the question's default answer is No
    EXPECT_EQ(text()->selStart(), 1);
    EXPECT_EQ(text()->selLength(), 0);
    EXPECT_EQ(f.history(), QStringList({"one"}));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) find for :")));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

// The history file is written back only when the list changed, and never
// over a file that was not read as a list of strings.
TEST_F(ScribeFindStringTest, TheHistoryFileIsWrittenOnlyWhenChangedAndNeverOverOneItCouldNotRead) {
  start(writeFile(QStringLiteral("a.txt"), "cat"));
  const QString file = QLatin1String(kFindStringsFileName);
  QByteArray big(int(kLargestHistoryFile) + 1, 'x');
  QByteArray foreign = "{\\rtf1\\ansi one\\par two\\par {\\pict\\pngblip 89504e47}\\par}";
  struct Case {
    const char *name;
    QByteArray bytes;
    bool search;         // a search changes the list
    bool kept;           // the file's bytes are unchanged afterwards
    const char *said;    // the start of a message said, "" none
  } cases[] = {
      {"unchanged list", "one\ntwo\n", false, true, ""},
      {"too large", big, true, true, "This file is too large for a find history"},
      {"foreign RTF", foreign, true, true, "This file holds more than a list of strings"},
      {"formatted RTF", "{\\rtf1\\ansi one\\par {\\b two}\\par three\\par}", true, true,
       "This file holds more than a list of strings"},
      {"RTF list in one font", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 one\\par two\\par}", true, false, ""},
      {"cut short RTF", "{\\rtf1\\ansi one\\par {\\b two}\\par thr", true, true, "it is incomplete"},
      {"zero bytes", QByteArray("one\0two\n", 8), true, true, "This file holds zero bytes"},
      {"changed list", "one\ntwo\n", true, false, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(file, c.bytes);
    findStringState() = FindStringState();
    prompts().clear();
    frmFindString::setRunner([&](frmFindString &f) {
      if (*c.said) {
        ASSERT_FALSE(prompts().messages.isEmpty());
        EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.said))) << prompts().messages[0].text.toStdString();
      }
      if (c.search) {
        f.txtFindString->setText(QStringLiteral("cat"));
        text()->setSelStart(0);
        enter(f.txtFindString);
      }
      prompts().clear();
      f.close();
      if (c.search && c.kept) {
        ASSERT_EQ(prompts().messages.size(), 1);
        EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The find history was not written to")));
      } else {
        EXPECT_TRUE(prompts().messages.isEmpty());
      }
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
    QFile f(path(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll() == c.bytes, c.kept);
  }
  // The changed list was written whole, its newest entry last; as the
  // window wrote it, it is a list it writes over again.
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_EQ(f.history(), QStringList({"one", "two", "cat"}));
    prompts().clear();
    f.txtFindString->setText(QStringLiteral("dog"));
    enter(f.txtFindString);
    f.close();
    for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.startsWith(QStringLiteral("The find history was not written")));
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_EQ(f.history(), QStringList({"one", "two", "cat", "dog"}));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

TEST_F(ScribeFindStringTest, EnterInTheGridTakesARowAndDeleteRemovesItFromTheFile) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), "one\ntwo\nthree\n");
  frmFindString::setRunner([&](frmFindString &f) {
    QTableView *grid = f.igFindStrings->view();
    auto key = [grid](Qt::Key k) {
      QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
      QCoreApplication::sendEvent(grid, &e);
    };
    f.txtFindString->clear();
    f.igFindStrings->setCurRow(1);
    key(Qt::Key_Return);
    EXPECT_EQ(f.txtFindString->text(), QStringLiteral("one"));
    key(Qt::Key_Delete);
    EXPECT_EQ(f.history(), QStringList({"two", "three"}));
    EXPECT_EQ(f.igFindStrings->CurRow(), 1);  // the row below took its place
    EXPECT_EQ(f.Frame3->title(), QStringLiteral("VH_FindStrings.rtf   [ 2 items ]"));
    key(Qt::Key_Delete);
    key(Qt::Key_Delete);
    EXPECT_TRUE(f.history().isEmpty());
    EXPECT_EQ(f.Frame3->title(), QStringLiteral("VH_FindStrings.rtf   [ 0 items ]"));
    key(Qt::Key_Delete);  // nothing left: nothing happens
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_TRUE(f.history().isEmpty());
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

TEST_F(ScribeFindStringTest, OpeningAFileThatCannotBeReadKeepsTheListAndItsFile) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), "one\n");
  const QString other = path(QStringLiteral("big.rtf"));
  writeFile(QStringLiteral("big.rtf"), QByteArray(int(kLargestHistoryFile) + 10, 'y'));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    EXPECT_TRUE(p.selectName(QStringLiteral("big.rtf")));
    p.Accept();
  });
  frmFindString::setRunner([&](frmFindString &f) {
    prompts().clear();
    f.mnuOpen_Click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(f.history(), QStringList({"one"}));
    EXPECT_EQ(f.historyPath(), path(QLatin1String(kFindStringsFileName)));
    EXPECT_EQ(f.historyRead(), frmFindString::HistoryRead::Loaded);
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(QFileInfo(other).size(), kLargestHistoryFile + 10);
}

TEST_F(ScribeFindStringTest, ItsMenusReachTheTextsOtherFindToolsAndTheGotoPageDialog) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());
  int extended = 0, gotoPage = 0;
  frmFindForm::setRunner([&](frmFindForm &w) {
    ++extended;
    w.close();
  });
  frmGotoPage::setRunner([&](frmGotoPage &w) {
    ++gotoPage;
    w.close();
  });
  frmFindString::setRunner([&](frmFindString &f) {
    auto trigger = [&f](const char *name) {
      auto *a = f.findChild<QAction *>(QLatin1String(name));
      ASSERT_NE(a, nullptr) << name;
      a->trigger();
    };
    trigger("mnuExtendedFind");
    trigger("mnuFindReplace");
    EXPECT_EQ(extended, 2);
    trigger("mnuGotoPage");
    EXPECT_EQ(gotoPage, 1);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(f.txtFindString, &f5);
    EXPECT_EQ(gotoPage, 2);
    // The auto-replace list opens from here too.
    prompts().clear();
    int autoReplace = 0;
    frmAutoReplace::setRunner([&](frmAutoReplace &w) {
      ++autoReplace;
      w.cmdExit->click();
    });
    trigger("mnuAutoReplace");
    frmAutoReplace::setRunner({});
    EXPECT_EQ(autoReplace, 1);
    for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
    auto *exit = f.findChild<QAction *>(QStringLiteral("mnuExit"));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    exit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  frmGotoPage::setRunner({});
}

// Each entry of the history file is a paragraph of its own, as a word
// processor opening the file shows it, and an empty entry an empty one.
TEST_F(ScribeFindStringTest, TheHistoryFileHoldsOneParagraphForEachEntry) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), "{\\rtf1\\ansi one\\par \\par two\\par}");
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_EQ(f.history(), QStringList({"one", "", "two"}));
    EXPECT_TRUE(f.SaveHistory());
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  TextControl written;
  ASSERT_TRUE(written.load(path(QLatin1String(kFindStringsFileName)), TextFormatFromExtension(QStringLiteral("x.rtf"))));
  QStringList paragraphs;
  for (QTextBlock b = written.document()->begin(); b.isValid(); b = b.next()) paragraphs << b.text();
  EXPECT_EQ(paragraphs, QStringList({"one", "", "two", ""}));
}

// The menu's keys pressed in the find box run the menu's commands: the
// box's own editing keys (Ctrl+Y redo, Ctrl+U clear the line) never take
// them, and the find text stays as typed.
TEST_F(ScribeFindStringTest, MenuKeysInTheFindBoxRunTheMenuAndKeepTheFindText) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());
  G().settings.set(1068, 0);
  int tables = 0;
  frmSymbolTables::setRunner([&](frmSymbolTables &w) {
    ++tables;
    w.close();
  });
  QStringList asked;
  QString kept;
  frmFindString::setRunner([&](frmFindString &f) {
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    f.txtFindString->setFocus();
    f.txtFindString->setText(QStringLiteral("cat"));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(f.txtFindString, Qt::Key_Y, Qt::ControlModifier);
    for (const auto &m : prompts().messages) asked << m.text;
    QTest::keyClick(f.txtFindString, Qt::Key_U, Qt::ControlModifier);
    kept = f.txtFindString->text();
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  frmSymbolTables::setRunner({});
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Always select text when window opens ?"))) << asked[0].toStdString();
  EXPECT_EQ(G().settings.number(1068), 1);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(kept, QStringLiteral("cat"));
}

// "Page" opens the go-to-page dialog, "Joker" finds the joker string of the
// settings, and "&Inbuilt find function" (F12) the text's own find dialog.
TEST_F(ScribeFindStringTest, TheGotoListReachesPagesAndTheJokerAndF12TheTextsOwnFind) {
  start(writeFile(QStringLiteral("a.txt"), "one"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());
  text()->setText(QStringLiteral("one @@ two"));
  text()->setSelStart(0);
  G().settings.set(76, QStringLiteral("@@"));
  int gotoPage = 0, ownFind = 0;
  frmGotoPage::setRunner([&](frmGotoPage &w) {
    ++gotoPage;
    w.close();
  });
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    ++ownFind;
    EXPECT_TRUE(d.cmdReplace->isHidden());
    d.close();
  });
  prompts().clear();
  frmFindString::setRunner([&](frmFindString &f) {
    f.txtFindString->setText(QStringLiteral("mine"));
    f.List1->setCurrentRow(0);
    enter(f.List1);
    EXPECT_EQ(gotoPage, 1);
    f.List1->setCurrentRow(6);
    enter(f.List1);
    EXPECT_EQ(text()->selStart(), 4);
    EXPECT_EQ(text()->selText(), QStringLiteral("@@"));
    EXPECT_EQ(f.txtFindString->text(), QStringLiteral("mine"));
    auto *inbuilt = f.findChild<QAction *>(QStringLiteral("mnuInbuiltFind"));
    ASSERT_NE(inbuilt, nullptr);
    EXPECT_EQ(inbuilt->shortcut(), QKeySequence(Qt::Key_F12));
    inbuilt->trigger();
    EXPECT_EQ(ownFind, 1);
    // The small buttons run the menu commands they name.
    auto *button = f.findChild<QToolButton *>(QStringLiteral("btnInbuiltFind"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(ownFind, 2);
    auto *pageButton = f.findChild<QToolButton *>(QStringLiteral("cmdGotoPage"));
    ASSERT_NE(pageButton, nullptr);
    pageButton->click();
    EXPECT_EQ(gotoPage, 2);
    // The file's information, one line each, and those lines on the clipboard.
    prompts().queueAnswer(mb::Yes);
    f.mnuInfo_Click();
    ASSERT_FALSE(prompts().messages.isEmpty());
    const QString info = prompts().messages.last().text;
    const QStringList lines = info.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6) << info.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("File:  ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Date:  ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Size:  ")) && lines[2].endsWith(QStringLiteral(" bytes")));
    EXPECT_EQ(lines[3], QStringLiteral("Entries:  ") + QString::number(f.history().size()));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("Put info in clipboard ?"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringList(lines.mid(0, 4)).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  frmGotoPage::setRunner({});
  FindReplaceDialog::setRunner({});
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available"))) << m.text.toStdString();
}

// A first start, with no settings file, shows the find history only when
// asked for.
TEST_F(ScribeFindStringTest, AFirstStartShowsTheWindowWithoutItsHistoryFrame) {
  ResetGlobal(folder());
  G().frame = main.get();
  main->startUp(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  bool historyHidden = false;
  frmFindString::setRunner([&](frmFindString &f) {
    historyHidden = f.Frame3->isHidden();
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_TRUE(historyHidden);
  EXPECT_EQ(G().settings.number(1064), 0);
}

// The window's place, its go-to choice and whether the options pane and the
// history frame show come from the settings file and go back to it.
TEST_F(ScribeFindStringTest, ItsPlaceGotoChoiceAndPanesLiveInTheSettingsFile) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());
  ScribeSettings &set = G().settings;
  set.set(1055, 4);
  set.set(1054, 1);
  set.set(1064, 0);
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_EQ(f.List1->currentRow(), 4);
    EXPECT_FALSE(f.Frame2->isHidden());
    EXPECT_TRUE(f.Frame3->isHidden());
    f.List1->setCurrentRow(7);
    f.mnuOptions_Click();
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_EQ(set.number(1055), 7);
  EXPECT_EQ(set.number(1054), 0);
  EXPECT_EQ(set.number(1064), 0);
  EXPECT_GT(set.number(513), 0);
  EXPECT_GT(set.number(699), 0);
  // A new run starts from what the file holds.
  findStringState() = FindStringState();
  set.set(110, 600);
  set.set(109, 900);
  frmFindString::setRunner([&](frmFindString &f) {
    EXPECT_EQ(f.List1->currentRow(), 7);
    EXPECT_TRUE(f.Frame2->isHidden());
    const TwipsRect place = placementOf(&f);
    EXPECT_EQ(place.width, set.number(513));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
}

// Ticking the case box makes the extended find opened from this window
// case-sensitive at once, not only after this window closed.
TEST_F(ScribeFindStringTest, TheCaseBoxSetsTheExtendedFindsCaseAtOnce) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());
  G().settings.set(106, 1);
  std::vector<bool> extendedCase;
  frmFindForm::setRunner([&](frmFindForm &w) {
    extendedCase.push_back(w.chkCase->isChecked());
    w.close();
  });
  frmFindString::setRunner([&](frmFindString &f) {
    auto *extended = f.findChild<QAction *>(QStringLiteral("mnuExtendedFind"));
    ASSERT_NE(extended, nullptr);
    f.chkCase->click();
    extended->trigger();
    f.chkCase->click();
    extended->trigger();
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_EQ(extendedCase, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {
// A plain-text history goes back in the encoding it was read in: UTF-16
// stays UTF-16, Windows-1252 stays so while it can hold the entries and
// becomes UTF-8 only for a character it lacks.
TEST_F(ScribeFindStringTest, APlainTextHistoryIsWrittenBackInItsOwnEncoding) {
  start(writeFile(QStringLiteral("a.txt"), "мир Grüße"));
  const auto utf16 = [](const QString &text) {
    QByteArray bytes("\xff\xfe");
    for (const QChar c : text) bytes += char(c.unicode() & 0xff), bytes += char(c.unicode() >> 8);
    return bytes;
  };
  struct Case {
    const char *name;
    QByteArray bytes;
    QString search;
    QByteArray written;
  } cases[] = {
      {"wide.txt", utf16(QStringLiteral("привет\r\n")), QStringLiteral("мир"), utf16(QStringLiteral("привет\r\nмир\r\n"))},
      {"ansi.txt", "Gr\xfc\xdf" "e\r\n", QStringLiteral("Welt"), "Gr\xfc\xdf" "e\r\nWelt\r\n"},
      {"ansi2.txt", "Gr\xfc\xdf" "e\r\n", QStringLiteral("мир"), "Gr\xc3\xbc\xc3\x9f" "e\r\n\xd0\xbc\xd0\xb8\xd1\x80\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    findStringState() = FindStringState();
    G().settings.set(516, writeFile(QLatin1String(c.name), c.bytes));
    frmFindString::setRunner([&](frmFindString &f) {
      f.txtFindString->setText(c.search);
      text()->setSelStart(0);
      enter(f.txtFindString);
      f.close();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
    EXPECT_EQ(readFile(QLatin1String(c.name)).toHex(' '), c.written.toHex(' '));
  }
}
// Each find lands exactly on its match, behind umlauts, Cyrillic and a
// character beyond the basic plane, in a table's cell and at the very end,
// by case and as a whole word; and the text, which has given the focus to
// the window, shows it selected while the window is open.
TEST_F(ScribeFindStringTest, EachFindIsSelectedExactlyAndSeenWhileTheWindowIsOpen) {
  start(writeFile(QStringLiteral("w.rtf"),
                  "{\\rtf1\\ansi \\u228?\\u1078? \\u-10179?\\u-8704? Cat scatter\\par\\pard "
                  "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b cat\\cell\\row\\pard end cat}"));
  TextControl *t = text();
  ASSERT_TRUE(t);
  t->setSelStart(0);
  const bool shownBefore = t->selectionShownWhileInactive();
  struct Found {
    int at;
    QString selected;
  };
  QList<Found> plain, cased, whole, wide;
  bool shownWhileOpen = false;
  frmFindString::setRunner([&](frmFindString &f) {
    shownWhileOpen = t->selectionShownWhileInactive();
    const auto run = [&](const QString &s, QList<Found> &into, int times) {
      f.mnuTop_Click();
      f.txtFindString->setText(s);
      for (int i = 0; i < times; ++i) {
        prompts().queueAnswer(mb::No);  // "Goto top and search again?"
        enter(f.txtFindString);
        into.append({t->selStart(), t->selText()});
      }
    };
    run(QStringLiteral("cat"), plain, 4);
    f.chkCase->setChecked(true);
    run(QStringLiteral("Cat"), cased, 1);
    f.chkCase->setChecked(false);
    run(QStringLiteral("\U0001F600"), wide, 1);
    run(QStringLiteral("\u0436"), wide, 1);
    f.chkWholeWord->click();
    run(QStringLiteral("cat"), whole, 3);
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_TRUE(shownWhileOpen);
  EXPECT_EQ(t->selectionShownWhileInactive(), shownBefore);
  const auto show = [](const QList<Found> &l) {
    QStringList out;
    for (const Found &f : l) out << QString::number(f.at) + QLatin1Char(':') + f.selected;
    return out;
  };
  // "\u00e4\u0436 \U0001F600 " is five positions, "Cat scatter" and its
  // paragraph end thirteen, the cell "a" three and "b " two; the last find,
  // behind its cell's paragraph end and "end ", ends the text.
  const int cell = 5 + 13 + 3 + 2, last = cell + 3 + 2 + 4;
  EXPECT_EQ(show(plain), (QStringList{QStringLiteral("5:Cat"), QStringLiteral("10:cat"),
                                      QString::number(cell) + QStringLiteral(":cat"),
                                      QString::number(last) + QStringLiteral(":cat")}));
  EXPECT_EQ(show(cased), QStringList{QStringLiteral("5:Cat")});
  EXPECT_EQ(show(wide), (QStringList{QStringLiteral("3:\U0001F600"), QStringLiteral("1:\u0436")}));
  EXPECT_EQ(show(whole), (QStringList{QStringLiteral("5:Cat"), QString::number(cell) + QStringLiteral(":cat"),
                                      QString::number(last) + QStringLiteral(":cat")}));
  EXPECT_EQ(last + 3, t->textLength());
}

// A word in a footnote's text and in a field's result is found where it
// stands, as a whole word too, and so is the same word after them.
TEST_F(ScribeFindStringTest, FindsLandInAFootnoteAndAFieldToo) {
  start(writeFile(QStringLiteral("n.rtf"),
                  "{\\rtf1\\ansi \\u228? one{\\super\\chftn{\\footnote\\pard\\plain{\\super\\chftn} a zebra note}} "
                  "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt the zebra link}} zebra end}"));
  TextControl *t = text();
  ASSERT_TRUE(t);
  t->setSelStart(0);
  const QString plain = t->text();
  QList<int> expected;
  for (qsizetype at = plain.indexOf(QStringLiteral("zebra")); at >= 0; at = plain.indexOf(QStringLiteral("zebra"), at + 1))
    expected << StringPositions(plain).position(at);
  ASSERT_EQ(expected.size(), 3) << plain.toStdString();
  QList<int> found, whole;
  QStringList selected;
  frmFindString::setRunner([&](frmFindString &f) {
    for (QList<int> *into : {&found, &whole}) {
      if (into == &whole) f.chkWholeWord->click();
      f.mnuTop_Click();
      f.txtFindString->setText(QStringLiteral("zebra"));
      for (int i = 0; i < 3; ++i) {
        enter(f.txtFindString);
        *into << t->selStart();
        selected << t->selText();
      }
    }
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_EQ(found, expected);
  EXPECT_EQ(whole, expected);
  EXPECT_EQ(selected, QStringList(6, QStringLiteral("zebra")));
}

// The Alt letters of the window's own captions reach their controls at the
// first press: "W&hole words" ticks, "&Options" shows the go-to list,
// "&Find" finds.
TEST_F(ScribeFindStringTest, EachAltLetterOfTheWindowRunsItsControl) {
  start(writeFile(QStringLiteral("a.txt"), "one cat two"));
  text()->setSelStart(0);
  bool whole = false, options = false;
  int found = -1;
  frmFindString::setRunner([&](frmFindString &f) {
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtFindString->setText(QStringLiteral("cat"));
    f.txtFindString->setFocus();
    QTest::keyClick(f.txtFindString, Qt::Key_H, Qt::AltModifier);
    // A button's Alt letter clicks it after a moment, as a mouse would.
    whole = QTest::qWaitFor([&] { return f.chkWholeWord->isChecked(); }, 1000);
    f.txtFindString->setFocus();
    QTest::keyClick(f.txtFindString, Qt::Key_O, Qt::AltModifier);
    options = f.Frame2->isVisible();
    f.txtFindString->setFocus();
    QTest::keyClick(f.txtFindString, Qt::Key_F, Qt::AltModifier);
    found = text()->selStart();
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_TRUE(whole);
  EXPECT_TRUE(options);
  EXPECT_EQ(found, 4);
}

}  // namespace
}  // namespace vh::scribe
