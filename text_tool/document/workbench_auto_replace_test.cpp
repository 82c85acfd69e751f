// The auto-replace window from the text's Ctrl+Alt+R and the Edit menu:
// the list file is read, edited, saved whole and read back, and the
// selected pairs are replaced in the text from the caret on, with and
// without a question at each find.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/platform/system/ansi.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/auto_replace_list.h"
#include "common/text_windows/auto_replace_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchAutoReplaceTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmAutoReplace::setRunner({});
    WorkbenchTest::TearDown();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(active()->rtfRichTextBox1->editor(), k, mods);
    QApplication::processEvents();
  }
  // Ctrl+Alt+R, every row selected, "&Proceed" (each of the `finds` finds
  // answered Yes when confirming), "E&xit", the caret left where it is.
  void replaceAllFromCtrlAltR(bool confirm, int finds) {
    frmAutoReplace::setRunner([confirm](frmAutoReplace &w) {
      w.chkConfirmAutoReplace->setChecked(confirm);
      w.SelectAll();
      w.cmdOk->click();
      w.cmdExit->click();
    });
    prompts().queueAnswer(mb::Yes);  // "Auto replace n forms in this text ?"
    if (confirm)
      for (int i = 0; i < finds; ++i) prompts().queueAnswer(mb::Yes);  // "Replace this form ?"
    prompts().queueAnswer(mb::Ok);  // the count
    prompts().queueAnswer(mb::No);  // "Return to outset position ?"
    key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  }
  static void selectRows(frmAutoReplace &w, std::initializer_list<int> rows) {
    w.LV_Normalise->clearSelection();
    for (int r : rows) w.LV_Normalise->topLevelItem(r)->setSelected(true);
  }
};

// Confirming each replacement, the user sees the form "Replace this form ?"
// asks about: it shows selected in the text behind the question.
TEST_F(WorkbenchAutoReplaceTest, EachFormAskedAboutShowsSelectedInTheText) {
  const QString list = writeFile("ar.lst", "teh\r\nthe\r\n\r\n");
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, list);
  start();
  openEach({writeFile("a.txt", "a teh b teh")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  struct Watching : PromptInterceptor {
    TextControl *box = nullptr;
    QList<int> asked;
    QList<bool> shown;
    int message(const MessageRequest &request) override {
      if (request.text != QLatin1String("Replace this form ?")) return request.text.startsWith("Return") ? mb::No : mb::Yes;
      asked << box->selStart();
      shown << box->selectionShownWhileInactive();
      return mb::Yes;
    }
    std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  } watching;
  watching.box = box;
  PromptInterceptor *recorder = promptInterceptor();
  setPromptInterceptor(&watching);
  frmAutoReplace::setRunner([](frmAutoReplace &w) {
    w.chkConfirmAutoReplace->setChecked(true);
    w.SelectAll();
    w.cmdOk->click();
    w.cmdExit->click();
  });
  key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  setPromptInterceptor(recorder);
  EXPECT_EQ(box->text(), QStringLiteral("a the b the"));
  EXPECT_EQ(watching.asked, (QList<int>{2, 8}));
  EXPECT_EQ(watching.shown, (QList<bool>{true, true}));
  EXPECT_FALSE(box->selectionShownWhileInactive());
}

TEST_F(WorkbenchAutoReplaceTest, CtrlAltRReplacesTheSelectedPairsFromTheCaretAndMarksTheTextAltered) {
  const QString list = writeFile("ar.lst", "; forms\r\ncolour\r\ncolor\r\n;\r\nHarbour\r\nport\r\n;\r\nquay\r\n\r\n");
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, list);
  start();
  openEach({writeFile("a.txt", "colour one.\r\ncolour harbour quay.\r\n\r\ncolour Harbour quay.")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(5);  // behind the first "colour"
  int rows = -1;
  QString caption, counter;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    rows = w.LV_Normalise->topLevelItemCount();
    caption = w.windowTitle();
    EXPECT_EQ(w.LV_Normalise->topLevelItem(2)->text(1), QString());  // an empty string to insert is a pair
    selectRows(w, {0, 1, 2});
    w.chkCaseSensitive->setChecked(true);
    w.cmdOk->click();
    counter = w.lblNormalCounter->text();
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Yes);  // "Auto replace 3 forms in this text ?"
  prompts().queueAnswer(mb::Ok);   // the count
  prompts().queueAnswer(mb::No);   // "Return to outset position ?"
  ASSERT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
  key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(caption, list + QStringLiteral(" (3 entries)"));
  EXPECT_EQ(counter, QStringLiteral("3 of 3  (5)"));
  // Case-sensitive: "harbour" stays; the first "colour" stands before the caret.
  EXPECT_EQ(box->text(), QStringLiteral("colour one.\r\ncolor harbour .\r\n\r\ncolor port ."));
  const QStringList said = messageTexts();
  EXPECT_TRUE(said.contains(QStringLiteral("Auto replace 3 forms in this text ?")));
  EXPECT_TRUE(said.contains(QStringLiteral("5 strings replaced.")));
  EXPECT_EQ(box->selStart(), 0);  // "E&xit" puts the caret at the start
  EXPECT_NE(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
}

// Pairs whose finds overlap and meet what the pairs before them put in,
// case ignored, over a text of many pieces: the run gives what each pair
// in turn over the whole text from the caret gives.
TEST_F(WorkbenchAutoReplaceTest, OverlappingPairsWithoutRegardToCaseGiveEachPairInTurnsResult) {
  const QList<ReplacementPair> pairs = {{"BCD", "x"},           {"abc", "Y"},    {"cdE", "z"},
                                        {"yX", "w"},            {"\u00DF", "SS"}, {"strasse", "road"},
                                        {"\u00FF", "y"},        {"Ro", "R"}};
  QByteArray listFile;
  for (const ReplacementPair &p : pairs) listFile += p.find.toUtf8() + "\r\n" + p.insert.toUtf8() + "\r\n";
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, writeFile("ar.lst", toAnsi(QString::fromUtf8(listFile))));
  start();
  QString text;
  for (int i = 0; i < 400; ++i)
    text += i % 5 ? QStringLiteral("ABCDE abcde aBcDe bcde ABC Stra\u00DFe STRASSE \u0178\u00FF\r\n")
                  : QStringLiteral("no finds here\r\n");
  openEach({writeFile("a.txt", toAnsi(text))});
  TextControl *box = active()->rtfRichTextBox1;
  const QString before = box->document()->toRawText();
  box->setSelStart(9);
  QString want = before.mid(9);
  qsizetype count = 0;
  for (const ReplacementPair &p : pairs) {
    const QList<qsizetype> finds = replacementFinds(want, p.find, 0, Qt::CaseInsensitive);
    count += finds.size();
    want = replacedAt(want, finds, p.find.size(), p.insert);
  }
  want.prepend(before.left(9));
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.SelectAll();
    w.chkCaseSensitive->setChecked(false);
    w.cmdOk->click();
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Yes);  // "Auto replace 8 forms in this text ?"
  prompts().queueAnswer(mb::Ok);   // the count
  prompts().queueAnswer(mb::No);   // "Return to outset position ?"
  key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_GT(count, 2000);
  EXPECT_EQ(box->document()->toRawText(), want);
  EXPECT_TRUE(messageTexts().contains(formatCount(double(count), QStringLiteral("###,###,###")) +
                                      QStringLiteral(" strings replaced.")));
}

TEST_F(WorkbenchAutoReplaceTest, TheEditMenuItemAsksAtEachFindWithConfirmationAndSavesTheListWhole) {
  const QString list = writeFile("ar.lst", "teh\r\nthe\r\n");
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, list);
  frame->GLOBAL.settings.set(line::AutoReplaceConfirm, 1);
  start();
  openEach({writeFile("a.txt", "teh one teh two teh")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  const QString saved = path("saved.lst");
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    EXPECT_TRUE(w.chkConfirmAutoReplace->isChecked());
    // Nothing selected: refused.
    w.LV_Normalise->clearSelection();
    w.cmdOk->click();
    selectRows(w, {0});
    w.cmdOk->click();
    // Both boxes empty: refused; then a new pair and an edited one.
    w.Text1->clear();
    w.Text2->clear();
    w.cmdPutInList->click();
    w.Text1->setText(QStringLiteral("adn"));
    w.Text2->setText(QStringLiteral("and"));
    w.cmdPutInList->click();
    // A string to find that the file could not read back is refused at saving.
    w.Text1->setText(QStringLiteral(";x"));
    w.Text2->setText(QStringLiteral("y"));
    w.cmdPutInList->click();
    w.state().chooseFile = [&](const QString &title, const QString &, bool save) {
      EXPECT_EQ(title, QStringLiteral("Save list to disk"));
      EXPECT_TRUE(save);
      return saved;
    };
    w.cmdSave->click();
    EXPECT_TRUE(w.altered);
    w.LV_Normalise->setCurrentItem(w.LV_Normalise->topLevelItem(2));
    w.cmdDelete->click();
    w.cmdSave->click();
    EXPECT_FALSE(w.altered);
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Ok);      // "No forms selected yet !"
  prompts().queueAnswer(mb::Yes);     // "Auto replace 1 forms in this text ?"
  prompts().queueAnswer(mb::Yes);     // first "teh"
  prompts().queueAnswer(mb::No);      // second
  prompts().queueAnswer(mb::Yes);     // third
  prompts().queueAnswer(mb::Ok);      // "2 strings replaced."
  prompts().queueAnswer(mb::Ok);      // "You must enter a find and replace string."
  prompts().queueAnswer(mb::Ok);      // the entry that cannot be saved
  prompts().queueAnswer(mb::Yes);     // "Delte this item in list?"
  prompts().queueAnswer(mb::Yes);     // "Return to outset position ?"
  ASSERT_TRUE(trigger(QStringLiteral("MenuEdit_AutoReplace")));
  EXPECT_EQ(box->text(), QStringLiteral("the one teh two the"));
  const QStringList said = messageTexts();
  EXPECT_EQ(said.count(QStringLiteral("Replace this form ?")), 3);
  EXPECT_TRUE(said.contains(QStringLiteral("No forms selected yet !")));
  EXPECT_TRUE(said.contains(QStringLiteral("You must enter a find and replace string.")));
  EXPECT_TRUE(said.contains(QStringLiteral("2 strings replaced.")));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::AutoReplaceListFile), saved);
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<ReplacementPair> back = readReplacementList(f.readAll());
  EXPECT_EQ(back, (QList<ReplacementPair>{{QStringLiteral("teh"), QStringLiteral("the")},
                                          {QStringLiteral("adn"), QStringLiteral("and")}}));
}

TEST_F(WorkbenchAutoReplaceTest, LeavingAChangedListAsksAndAYesKeepsTheWindowOpen) {
  start();
  openEach({writeFile("a.txt", "xyz")});
  active()->rtfRichTextBox1->setSelStart(2);
  int finishedAfterYes = -1, finishedAfterNo = -1, caretAfterYes = -1;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    int finished = 0;
    QObject::connect(&w, &QDialog::finished, [&finished] { ++finished; });
    w.Text1->setText(QStringLiteral("a"));
    w.cmdPutInList->click();
    w.cmdExit->click();  // Yes: the user wants to save first
    finishedAfterYes = finished;
    caretAfterYes = w.state().target->selStart();
    w.cmdExit->click();  // No: leaves
    finishedAfterNo = finished;
  });
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(messageTexts().count(QStringLiteral("List was changed. Save before exiting?")), 2);
  EXPECT_EQ(finishedAfterYes, 0);
  EXPECT_EQ(caretAfterYes, 2);  // the window stayed: the caret too
  EXPECT_EQ(finishedAfterNo, 1);
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 0);
}

// A character outside the Basic Multilingual Plane is one place of the
// text and two of its string: the finds are replaced where they stand,
// with the question and without, and a bold find stays bold.
TEST_F(WorkbenchAutoReplaceTest, FindsBehindAnEmojiAreReplacedWhereTheyStandAndKeepTheirFormat) {
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, writeFile("ar.lst", "colour\r\ncolor\r\n"));
  start();
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    openEach({writeFile(confirm ? "b.rtf" : "a.rtf",
                        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\u-10179?\\u-8704? colour one\\par "
                        "\\u-10179?\\u-8704? {\\b colour} two colour}")});
    TextControl *box = active()->rtfRichTextBox1;
    ASSERT_TRUE(box->text().startsWith(QString::fromUtf8("\xF0\x9F\x98\x80 colour")));
    box->setSelStart(0);
    replaceAllFromCtrlAltR(confirm, 3);
    EXPECT_EQ(box->text(), QString::fromUtf8("\xF0\x9F\x98\x80 color one\r\n\xF0\x9F\x98\x80 color two color"));
    EXPECT_EQ(messageTexts().count(QStringLiteral("3 strings replaced.")), confirm ? 2 : 1);
    // Two emoji stand before it: two places fewer than in the string.
    box->setSelStart(int(box->text().indexOf(QStringLiteral("color two"))) - 2);
    box->setSelLength(5);
    EXPECT_EQ(box->fontBold(), 1);
  }
}

// With changes tracked the replaced text stays, marked deleted, and the
// string inserted follows it, at every find, with the question and without.
TEST_F(WorkbenchAutoReplaceTest, TrackedChangesKeepTheReplacedTextMarkedAtEveryFind) {
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, writeFile("ar.lst", "colour\r\ncolor\r\none\r\n1\r\n"));
  start();
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    openEach({writeFile(confirm ? "b.txt" : "a.txt", "colour one colour")});
    TextControl *box = active()->rtfRichTextBox1;
    box->setTrackChangesEnabled(true);
    box->setSelStart(0);
    replaceAllFromCtrlAltR(confirm, 3);
    EXPECT_EQ(box->text(), QStringLiteral("colourcolor one1 colourcolor"));
    EXPECT_EQ(messageTexts().count(QStringLiteral("3 strings replaced.")), confirm ? 2 : 1);
    box->setTrackChangesEnabled(false);
  }
}

// Esc on "&Proceed" while a run goes on stops it: "User terminated
// process !", and the text is shown again.
TEST_F(WorkbenchAutoReplaceTest, EscStopsARunningReplaceAndTheTextIsPaintedAgain) {
  frame->GLOBAL.settings.set(line::AutoReplaceListFile, writeFile("ar.lst", "colour\r\ncolor\r\n"));
  start();
  QByteArray text;
  while (text.size() < 200000) text += "colour line\r\n";
  openEach({writeFile("long.txt", text)});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  bool painted = false;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.SelectAll();
    // Typed while the run goes on: the run lets the keys through between
    // its pieces.
    QTimer::singleShot(0, &w, [&w] { QTest::keyClick(w.cmdOk, Qt::Key_Escape); });
    w.cmdOk->click();
    painted = box->editor()->viewport()->updatesEnabled();
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Yes);  // "Auto replace 1 forms in this text ?"
  prompts().queueAnswer(mb::Ok);   // "User terminated process !"
  prompts().queueAnswer(mb::No);   // "Return to outset position ?"
  key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("User terminated process !")));
  EXPECT_FALSE(messageTexts().contains(QStringLiteral("No matches found in text.")));
  EXPECT_TRUE(painted);
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("colour line")));
}

TEST(AutoReplaceRun, EachPairWorksOnWhatThePairsBeforeItLeft) {
  struct Case {
    QString text;
    QList<ReplacementPair> pairs;
    qsizetype from;
    Qt::CaseSensitivity cs;
    QString want;
    qsizetype count;
  };
  const QList<Case> cases = {
      {"aaa", {{"aa", "b"}}, 0, Qt::CaseSensitive, "ba", 1},
      {"cat Cat", {{"cat", "dog"}}, 0, Qt::CaseInsensitive, "dog dog", 2},
      {"cat Cat", {{"cat", "dog"}}, 0, Qt::CaseSensitive, "dog Cat", 1},
      {"ab ab", {{"ab", "x"}}, 1, Qt::CaseSensitive, "ab x", 1},
      {"a", {{"a", "b"}, {"b", "c"}}, 0, Qt::CaseSensitive, "c", 2},
      {"abc", {{"", "x"}, {"b", ""}}, 0, Qt::CaseSensitive, "ac", 1},
      {"abc", {{"z", "y"}}, 9, Qt::CaseSensitive, "abc", 0},
  };
  for (const Case &c : cases) {
    qsizetype count = -1;
    EXPECT_EQ(replacePairs(c.text, c.pairs, c.from, c.cs, &count), c.want) << c.text.toStdString();
    EXPECT_EQ(count, c.count) << c.text.toStdString();
  }
}

// The run goes piece by piece, each piece ending behind a line break; the
// result is the whole text's, row after row.
TEST(AutoReplaceRun, PiecesEndBehindLineBreaksAndGiveTheWholeTextsResult) {
  QString text;
  for (int i = 0; i < 6000; ++i) text += (i % 3 ? QStringLiteral("colour harbour line\r\n") : QStringLiteral("Colour\n"));
  const QList<std::pair<qsizetype, qsizetype>> pieces = replacementPieces(text, 4, 1000);
  ASSERT_GT(pieces.size(), 50);
  EXPECT_EQ(pieces.first().first, 4);
  EXPECT_EQ(pieces.last().second, text.size());
  for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].second, pieces[i + 1].first);
    EXPECT_EQ(text[pieces[i].second - 1], u'\n');
  }
  const QList<ReplacementPair> pairs = {{"colour", "color"}, {"or har", "OR-"}, {"line", ""}, {"Colour", "hue"}};
  for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    QString whole = text;
    for (const ReplacementPair &p : pairs) whole.replace(p.find, p.insert, cs);
    qsizetype count = 0;
    EXPECT_EQ(replacePairs(text, pairs, 0, cs, &count), whole);
    EXPECT_GT(count, 6000);
  }
}

// A text in one format gets its changed span in one string, a text with a
// bold word keeps it; either way the run is the string pass's result from
// the caret, and one undo gives the text back.
TEST(AutoReplaceRun, TheRunInTheControlGivesTheStringPassesResultAndOneUndoTakesItBack) {
  QString text;
  for (int i = 0; i < 4000; ++i) text += (i % 3 ? QStringLiteral("colour harbour line\r\n") : QStringLiteral("Colour\r\n"));
  text += QStringLiteral("colour words\r\n");
  const QList<ReplacementPair> pairs = {{"colour", "color"}, {"or har", "OR-"}, {"line", ""}};
  for (const bool bold : {false, true}) {
    TextControl box;
    box.setText(text);
    const QString before = box.document()->toRawText();
    if (bold) {
      QTextCursor c(box.document());
      c.setPosition(int(before.lastIndexOf(u"words")));
      c.setPosition(int(before.lastIndexOf(u"words")) + 5, QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setFontWeight(QFont::Bold);
      c.mergeCharFormat(f);
    }
    box.setSelStart(5);
    qsizetype want = 0;
    const QString expected = replacePairs(before, pairs, 5, Qt::CaseSensitive, &want);
    EXPECT_EQ(ReplaceInDocument(box, pairs, Qt::CaseSensitive), want) << bold;
    EXPECT_EQ(box.document()->toRawText(), expected) << bold;
    if (bold) {
      QTextCursor c(box.document());
      c.setPosition(int(expected.lastIndexOf(u"words")) + 2);
      EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    }
    box.undo();
    EXPECT_EQ(box.document()->toRawText(), before) << bold;
  }
}

}  // namespace
}  // namespace vh::workbench::test
