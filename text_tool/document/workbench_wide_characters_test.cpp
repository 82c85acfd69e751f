// A character outside the Basic Multilingual Plane (an emoji) counts once
// in the text's positions and twice in a copy of its characters: the fast
// find and the auto correction while typing act on the characters they
// name all the same.

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QImage>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/text_windows/find_string_dialog.h"
#include "text_tool/analysis/cluster_window.h"
#include "text_tool/analysis/punctuation_window.h"
#include "text_tool/analysis/words_so_far_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchWideCharactersTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmFindString::setRunner({});
    frmPunctuation::setRunner(nullptr);
    frmWordsSoFar::setRunner(nullptr);
    frmCluster::setRunner(nullptr);
    frmClusterContext::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(active()->rtfRichTextBox1->editor(), k, mods);
    QApplication::processEvents();
  }
  // Ctrl+Shift+F, `s` found in the direction given, the dialog closed; what
  // the text then has selected.
  QString fastFind(const QString &s, bool up, bool caseSensitive = true) {
    frmFindString::setRunner([&](frmFindString &w) {
      w.cboFindString->setEditText(s);
      (up ? w.optUp : w.optDown)->setChecked(true);
      w.chkCase->setChecked(caseSensitive);
      w.cmdFind_Click();
      w.reject();
    });
    key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    return active()->rtfRichTextBox1->selText();
  }
};

TEST_F(WorkbenchWideCharactersTest, TheFastFindSelectsEachFindBehindAnEmojiWhereItStands) {
  start();
  openEach({writeFile("a.txt", "\xF0\x9F\x98\x80 abc Gr\xC3\xBC\xC3\x9F""e \xF0\x9F\x98\x80 \xD0\x9F\xD1\x80\xD0\xB8 abc")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  EXPECT_EQ(fastFind(QStringLiteral("abc"), false), QStringLiteral("abc"));
  EXPECT_EQ(box->selStart(), 2);
  EXPECT_EQ(fastFind(QStringLiteral("abc"), false), QStringLiteral("abc"));
  EXPECT_EQ(box->selStart(), 18);
  // Upwards from there: the first again; case-blind Cyrillic and umlauts.
  EXPECT_EQ(fastFind(QStringLiteral("abc"), true), QStringLiteral("abc"));
  EXPECT_EQ(box->selStart(), 2);
  EXPECT_EQ(fastFind(QStringLiteral("пРИ"), false, false), QStringLiteral("При"));
  box->setSelStart(0);
  EXPECT_EQ(fastFind(QStringLiteral("grüße"), false, false), QStringLiteral("Grüße"));
}

TEST_F(WorkbenchWideCharactersTest, AWordTypedBehindAnEmojiIsCorrectedWhereItStands) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, writeFile("ac.lst", "teh\r\nthe\r\n"));
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  openEach({writeFile("a.txt", "\xF0\x9F\x98\x80 ")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(2);
  type(QStringLiteral("teh so teh."));
  EXPECT_EQ(box->text(), QStringLiteral("\U0001F600 the so the."));
  EXPECT_EQ(box->selStart(), 13);
}

// "Re&move punctuation" replaces the marked characters themselves, an emoji
// before them notwithstanding; a stop would put back the same ones.
TEST_F(WorkbenchWideCharactersTest, PunctuationRemovalBehindAnEmojiBlanksThePunctuationItself) {
  frame->GLOBAL.settings.set(line::PunctuationToBlanks, QStringLiteral(",."));
  frame->GLOBAL.settings.set(line::PunctuationToUnderscores, QStringLiteral("-"));
  start();
  openEach({writeFile("p.txt", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 a,b well-known. \xF0\x9F\x8E\x89 end.")});
  prompts().clear();
  frmPunctuation::setRunner([&](frmPunctuation &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdRemoveNow->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Punctuation")));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("\U0001F600\U0001F600 a b well_known  \U0001F389 end "));
}

// The word count takes the text up to the caret's own character, counts a
// character beyond the Basic Multilingual Plane once and a picture as no
// word.
TEST_F(WorkbenchWideCharactersTest, TheWordCountReadsTheTextUpToTheCaretAndCountsAnEmojiOnce) {
  start();
  openEach({writeFile("w.txt", "\xF0\x9F\x98\x80 ab cd \xF0\x9F\x98\x80x")});
  TextControl *box = active()->rtfRichTextBox1;
  QString report;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    report = w.txtInfo->text();
    w.cmdClose->click();
  });
  struct Case {
    int caret;
    const char *words, *chars;
  };
  for (const Case &c : {Case{2, "2", "2"}, Case{4, "2", "4"}, Case{6, "3", "6"}}) {
    box->setSelStart(c.caret);
    ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordCount")));
    EXPECT_TRUE(report.contains(QStringLiteral("Words in text so far:  ") + QLatin1String(c.words) + QStringLiteral("   ( current position: ")))
        << c.caret << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Chars. in text so far:  ") + QLatin1String(c.chars) + QStringLiteral("\r")))
        << c.caret << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Word total: 4   \u2013   Char. total: 10\r"))) << report.toStdString();
  }
  QString all;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    w.cmdWordsForAllTexts->click();
    all = w.txtInfo->text();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordCount")));
  EXPECT_TRUE(all.contains(QStringLiteral("Words: 4  \u2013  Chars.: 10\r"))) << all.toStdString();
}

TEST_F(WorkbenchWideCharactersTest, APictureInTheTextIsNoWordOfTheWordCount) {
  start();
  openEach({writeFile("w.txt", "one two")});
  TextControl *box = active()->rtfRichTextBox1;
  QTextCursor c(box->document());
  c.setPosition(3);
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  box->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic")), image);
  c.insertText(QStringLiteral(" "));
  c.insertImage(QStringLiteral("pic"));
  ASSERT_TRUE(box->text().contains(QChar(0xFFFC)));
  QString report;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    report = w.txtInfo->text();
    w.cmdClose->click();
  });
  box->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordCount")));
  EXPECT_TRUE(report.contains(QStringLiteral("Word total: 2   "))) << report.toStdString();
}

// A context line names the occurrence's place in the text's own positions,
// where an emoji is one, so that "&Goto text" selects the cluster itself.
TEST_F(WorkbenchWideCharactersTest, AClusterBehindAnEmojiIsShownAndSelectedWhereItStands) {
  start();
  openEach({writeFile("c.txt", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 the cat \xF0\x9F\x98\x80 sat")});
  QStringList contexts;
  QString selected;
  frmClusterContext::setRunner([&](frmClusterContext &w) {
    selected = w.RichTextBox1->selText();
    w.mnuExit->trigger();
  });
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[1]->click();
    w.chkRemovePunctuation->setChecked(false);
    w.chkAnalyseAllTexts->setChecked(false);
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    w.cmdOk->click();
    for (int i = 0; i < w.lstContext->count(); ++i) contexts << w.lstContext->item(i)->text();
    for (int i = 0; i < w.lstContext->count(); ++i)
      if (w.lstContext->item(i)->text().startsWith(QStringLiteral("cat "))) w.lstContext->setCurrentRow(i);
    w.GotoText();
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_TRUE(contexts.contains(QStringLiteral("the cat   :      \U0001F600\U0001F600 <<the cat>> \U0001F600 sat   || 3 [1]")))
      << contexts.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(contexts.contains(QStringLiteral("cat \U0001F600   :      \U0001F600\U0001F600 the <<cat \U0001F600>> sat   || 7 [1]")))
      << contexts.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(selected, QStringLiteral("cat \U0001F600"));
}

// "Delete excess spaces/line breaks" takes out the excess blanks and line
// ends themselves, behind an emoji too, and never a word.
TEST_F(WorkbenchWideCharactersTest, ExcessWhiteSpaceBehindAnEmojiGoesAndTheWordsStay) {
  start();
  openEach({writeFile("s.txt", "\xF0\x9F\x98\x80  a  b\r\n\r\n\r\n\xF0\x9F\x8E\x89   c d  ")});
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WhiteSpace")));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("\U0001F600 a b\r\n\U0001F389 c d "));
}

// Line ends at a table's edges stay: Qt would take the table with them.
TEST_F(WorkbenchWideCharactersTest, ExcessWhiteSpaceLeavesATableAndItsWords) {
  start();
  openEach({writeFile("t.rtf", "{\\rtf1\\ansi a\\par\\par\\par\\trowd\\cellx1000\\cellx2000\\intbl x\\cell\\cell\\row"
                               "\\trowd\\cellx1000\\cellx2000\\intbl \\cell y\\cell\\row\\pard\\par\\par\\par b  c}")});
  TextControl *box = active()->rtfRichTextBox1;
  const auto cells = [box] {
    int n = 0;
    for (QTextFrame *f : box->document()->rootFrame()->childFrames())
      if (auto *t = qobject_cast<QTextTable *>(f)) n += t->rows() * t->columns();
    return n;
  };
  const int before = cells();
  ASSERT_GE(before, 4);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WhiteSpace")));
  EXPECT_EQ(cells(), before);
  QString words = box->text();
  words.remove(QStringLiteral("\r\n"));
  EXPECT_EQ(words, QStringLiteral("axyb c"));
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("a\r\n"))) << box->text().toStdString();
  EXPECT_TRUE(box->text().endsWith(QStringLiteral("\r\nb c"))) << box->text().toStdString();
}

TEST_F(WorkbenchWideCharactersTest, APictureInTheTextIsNoWordOfAnyCluster) {
  start();
  openEach({writeFile("c.txt", "one two")});
  TextControl *box = active()->rtfRichTextBox1;
  QTextCursor c(box->document());
  c.setPosition(3);
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  box->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic")), image);
  c.insertText(QStringLiteral(" "));
  c.insertImage(QStringLiteral("pic"));
  ASSERT_TRUE(box->text().contains(QChar(0xFFFC)));
  QStringList rows;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[1]->click();
    w.chkRemovePunctuation->setChecked(false);
    w.chkAnalyseAllTexts->setChecked(false);
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    w.cmdOk->click();
    rows = w.rows(*w.lstClusters);
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(rows, QStringList({QStringLiteral("one two\t1")}));
}

}  // namespace
}  // namespace vh::workbench::test
