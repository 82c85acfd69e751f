#include "common/platform/widgets/text_control.h"

#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QScrollBar>

#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::PromptRecorder;

const QString kEmoji = QString::fromUcs4(U"\U0001F600");

QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a search over the byte buffer finds at position i is what the
// control selects at position i, whatever the text holds.
// A long text goes into a shown box with the caret at its start, and the
// box lays out only what it shows; setText itself still carries the caret
// to the end, as its callers have it.
TEST(TextControl, SetTextAtStartKeepsTheCaretThereAndTheRestUnlaidOut) {
  QString text;
  for (int i = 0; i < 20000; ++i) text += QStringLiteral("line %1\r\n").arg(i);
  TextControl plain;
  plain.setText(QStringLiteral("a\r\nb"));
  EXPECT_EQ(plain.selStart(), plain.textLength());
  TextControl box;
  box.resize(600, 400);
  box.show();
  QApplication::processEvents();
  box.setTextAtStart(text);
  QApplication::processEvents();
  EXPECT_EQ(box.selStart(), 0);
  EXPECT_EQ(box.selLength(), 0);
  EXPECT_EQ(box.text(), text);
  const QTextDocument *doc = box.document();
  ASSERT_GT(doc->blockCount(), 20000);
  EXPECT_EQ(doc->lastBlock().layout()->lineCount(), 0) << "the last line was laid out";
  EXPECT_GT(doc->firstBlock().layout()->lineCount(), 0);
  // Typing goes in at the start, and the cursor no longer stays put.
  box.setSelText(QStringLiteral("x"));
  EXPECT_EQ(box.selStart(), 1);
  EXPECT_TRUE(box.text().startsWith(QStringLiteral("xline 0")));
}

// A long text put in over another one, whose selection stands far beyond
// what was laid out of it (after a replacement near its end), is laid out
// only at its start too, shown or not, and the old text is not laid out
// on the way; the caret, the view and the text are those of a text put
// into an empty box.
TEST(TextControl, SetTextAtStartOverALongTextLaysOutOnlyTheStartOfTheNewOne) {
  QString first, second;
  for (int i = 0; i < 20000; ++i) {
    first += QStringLiteral("line %1 of the old text\r\n").arg(i);
    second += QStringLiteral("row %1\r\n").arg(i);
  }
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "unshown");
    TextControl box;
    box.resize(600, 400);
    if (shown) {
      box.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    box.setTextAtStart(first);
    const QTextDocument *doc = box.document();
    ASSERT_FALSE(doc->pageSize().isNull());
    // The last find replaced stays selected.
    box.replaceRanges({{box.textLength() - 6, 3}}, QStringLiteral("OLD"));
    box.setSelStart(box.textLength() - 6);
    box.setSelLength(3);
    ASSERT_EQ(doc->lastBlock().previous().layout()->lineCount(), 0);
    // Dropping the old caret lays out none of the old text either: the
    // fill sees it as it was.
    bool oldEndLaidOut = true;
    box.keepCaretAtStartWhile([&] {
      oldEndLaidOut = doc->lastBlock().previous().layout()->lineCount() > 0;
      box.setText(second);
    });
    EXPECT_FALSE(oldEndLaidOut) << "the old text was laid out to its caret";
    EXPECT_EQ(doc->lastBlock().previous().layout()->lineCount(), 0) << "the new text was laid out to its end";
    EXPECT_GT(doc->firstBlock().layout()->lineCount(), 0);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_EQ(box.text(), second);
    EXPECT_EQ(box.editor()->verticalScrollBar()->value(), 0);
    // Finds and replacements land on the new text.
    const int at = box.find(QStringLiteral("row 19999"), 0, TextControl::FindNoMessageBox);
    EXPECT_EQ(at, second.indexOf(QStringLiteral("row 19999")));
    box.replaceRanges({{at, 3}}, QStringLiteral("ROW"));
    EXPECT_TRUE(box.text().endsWith(QStringLiteral("ROW 19999\r\n")));
  }
}

TEST(TextControl, ColourRangesMarksEachRangeAndLeavesTheSelection) {
  TextControl t;
  t.setText(QStringLiteral("alpha beta\r\ngamma delta"));
  t.setSelStart(1);
  t.setSelLength(2);
  // The second range runs over the paragraph end.
  t.colourRanges({{0, 5}, {9, 5}, {20, 0}}, -1, 0x00FFFF);
  EXPECT_EQ(t.selStart(), 1);
  EXPECT_EQ(t.selLength(), 2);
  struct Case {
    int start, length;
    long back;
  };
  const Case cases[] = {{0, 5, 0x00FFFF}, {5, 1, -1}, {9, 1, 0x00FFFF}, {12, 2, 0x00FFFF}, {14, 3, -1}};
  for (const Case &c : cases) {
    t.setSelStart(c.start);
    t.setSelLength(c.length);
    EXPECT_EQ(t.textBkColor(), c.back) << c.start;
  }
  t.setSelStart(0);
  t.setSelLength(5);
  const long fore = t.foreColor();
  t.colourRanges({{0, 5}}, 0x0000FF, -1);
  EXPECT_EQ(t.foreColor(), 0x0000FF);
  EXPECT_NE(fore, 0x0000FF);
  EXPECT_EQ(t.textBkColor(), 0x00FFFF);  // a negative colour leaves it
}

// Marks near the end of a long text whose layout has not got there yet
// (a text just put in, or one laid out anew after an earlier long change)
// are laid out in steps afterwards, not together with all the text before
// them, in a view at the start, which stays there; a view scrolled down
// stays where it is.  Either way the marks, their one undo step and the
// text are those of a text laid out whole.
TEST(TextControl, MarksBeyondTheLayoutAreLaidOutInStepsInAViewAtTheStart) {
  QString text;
  for (int i = 0; i < 20000; ++i) text += QStringLiteral("line %1 of the text\r\n").arg(i);
  for (const bool scrolled : {false, true}) {
    SCOPED_TRACE(scrolled ? "scrolled" : "at the start");
    TextControl t;
    t.resize(600, 400);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    t.setTextAtStart(text);
    QTextDocument *doc = t.document();
    QScrollBar *bar = t.editor()->verticalScrollBar();
    if (scrolled) {
      ASSERT_GT(bar->maximum(), 0);
      bar->setValue(bar->maximum());
      t.editor()->viewport()->repaint();
    }
    const int down = bar->value();
    ASSERT_EQ(down > 0, scrolled);
    ASSERT_EQ(doc->lastBlock().previous().layout()->lineCount(), 0);
    const QSizeF page = doc->pageSize();
    const int end = t.textLength();
    // Out of order, as finds of several kinds come.
    t.colourRanges({{end - 10, 4}, {end - 30, 4}}, 0x0000FF, 0x00FFFF);
    EXPECT_EQ(doc->lastBlock().previous().layout()->lineCount() == 0, !scrolled);
    EXPECT_EQ(bar->value(), down);
    EXPECT_EQ(doc->pageSize(), page);
    EXPECT_EQ(t.undoKind(), 3);  // one formatting step
    EXPECT_EQ(t.text(), text);
    struct Case {
      int start, length;
      long fore, back;
    };
    const long plain = [&] {
      t.setSelStart(0);
      t.setSelLength(4);
      return t.foreColor();
    }();
    const Case marked[] = {{end - 30, 4, 0x0000FF, 0x00FFFF}, {end - 26, 16, plain, -1}, {end - 10, 4, 0x0000FF, 0x00FFFF},
                           {end - 6, 6, plain, -1}};
    for (const Case &c : marked) {
      t.setSelStart(c.start);
      t.setSelLength(c.length);
      EXPECT_EQ(t.foreColor(), c.fore) << c.start;
      EXPECT_EQ(t.textBkColor(), c.back) << c.start;
    }
    t.undo();
    for (const Case &c : marked) {
      t.setSelStart(c.start);
      t.setSelLength(c.length);
      EXPECT_EQ(t.textBkColor(), -1) << c.start;
    }
    EXPECT_EQ(t.text(), text);
    EXPECT_FALSE(t.canUndo());
    doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    EXPECT_GT(doc->lastBlock().previous().layout()->lineCount(), 0);
  }
}

TEST(TextControl, SelectionPositionsMatchTheSearchBuffer) {
  const QString cases[] = {
      QStringLiteral("plain"),
      QStringLiteral("one\r\ntwo\r\n\r\nfour\r\n"),
      QStringLiteral("\u0100 x \u4e2d\r\n\u20ac"),
      kEmoji + QStringLiteral("a") + kEmoji + kEmoji + QStringLiteral("\r\nb") + kEmoji,
      QStringLiteral("soft\nbreak\r\nnext"),
      QString(),
  };
  for (const QString &text : cases) {
    SCOPED_TRACE(text.toStdString());
    TextControl control;
    control.setText(text);
    ASSERT_EQ(control.text(), text);
    const QByteArray buffer = toAnsi(control.text());
    ASSERT_EQ(control.textLength(), buffer.size());
    for (int i = 0; i < buffer.size(); ++i) {
      if (buffer.at(i) == '\n' && i > 0 && buffer.at(i - 1) == '\r') continue;  // inside CR LF
      control.setSelStart(i);
      control.setSelLength(1);
      EXPECT_EQ(control.selStart(), i);
      const QByteArray expected = buffer.at(i) == '\r' ? QByteArray("\r\n") : buffer.mid(i, 1);
      EXPECT_EQ(toAnsi(control.selText()), expected) << i;
    }
    // The end of the text is a position too; beyond it clamps.
    control.setSelStart(int(buffer.size()));
    EXPECT_EQ(control.selStart(), buffer.size());
    EXPECT_EQ(control.selLength(), 0);
    control.setSelStart(int(buffer.size()) + 10);
    EXPECT_EQ(control.selStart(), buffer.size());
  }
}

TEST(TextControl, ACopyOffersItsRichTextToOtherPrograms) {
  TextControl t;
  t.setText(QStringLiteral("plain\r\nbold"));
  t.setSelStart(7);
  t.setSelLength(4);
  t.setFontBold(1);
  t.selectAll();
  t.copy();
  // What another program sees before anything was read.
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->formats().contains("text/rtf"));
  EXPECT_TRUE(data->formats().contains("text/plain"));
  EXPECT_TRUE(data->hasFormat("text/html"));
  EXPECT_EQ(data->text(), "plain\nbold");
  TextControl pasted;
  pasted.setRtfSelText(data->data("text/rtf"));
  EXPECT_EQ(pasted.text(), "plain\r\nbold");
  pasted.setSelStart(8);
  EXPECT_EQ(pasted.fontBold(), 1);
  QGuiApplication::clipboard()->clear();
}

// A paste from a clipboard that holds nothing (no program owns it, as in
// a fresh session) leaves the text as it was; Qt's own insertion read the
// first of no types and ended the program, with every unsaved text.
TEST(TextControl, APasteFromAnEmptyClipboardLeavesTheTextAsItWas) {
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  TextControl t;
  t.setText(QStringLiteral("kept"));
  t.setDataChanged(false);
  t.setSelStart(2);
  t.paste();
  EXPECT_EQ(t.text(), "kept");
  EXPECT_FALSE(t.dataChanged());
  // And a paste of what the clipboard holds still goes in at the caret.
  QGuiApplication::clipboard()->setText(QStringLiteral("ü😀"));
  t.paste();
  EXPECT_EQ(t.text(), QStringLiteral("keü😀pt"));
  QGuiApplication::clipboard()->clear();
}

// Another program's text and picture, taken back by their owner at one of
// the fetches of a paste: the clipboard drops the object in the middle of
// the reading.
class DataTakenBackWhileRead : public QMimeData {
 public:
  explicit DataTakenBackWhileRead(int fetchesBeforeItGoes) : left_(fetchesBeforeItGoes) {}
  QStringList formats() const override {
    fetched();
    return {QStringLiteral("text/plain"), QStringLiteral("application/x-qt-image")};
  }

 protected:
  QVariant retrieveData(const QString &, QMetaType) const override {
    fetched();
    return QByteArray("gone");
  }

 private:
  void fetched() const {
    if (left_-- == 0) QGuiApplication::clipboard()->setText(QStringLiteral("other"));
  }
  mutable int left_;
};

// Whether the data goes while its types are listed, its text is fetched
// or its picture is, the paste brings nothing and the program goes on.
TEST(TextControl, APasteWhoseDataGoesWhileItIsReadBringsNothing) {
  for (int fetches : {0, 1, 2}) {
    QGuiApplication::clipboard()->setMimeData(new DataTakenBackWhileRead(fetches));
    TextControl t;
    t.setText(QStringLiteral("kept"));
    t.setDataChanged(false);
    t.paste();
    EXPECT_EQ(t.text(), "kept") << fetches;
    EXPECT_FALSE(t.dataChanged()) << fetches;
  }
  QGuiApplication::clipboard()->clear();
}

TEST(TextControl, TableCellsArePositionedParagraphs) {
  TextControl control;
  control.setText(QStringLiteral("before"));
  QTextCursor cursor(control.document());
  cursor.movePosition(QTextCursor::End);
  QTextTable *table = cursor.insertTable(1, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("c1"));
  table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("c") + kEmoji);
  QTextCursor end(control.document());
  end.movePosition(QTextCursor::End);
  end.insertText(QStringLiteral("after"));
  const QString text = control.text();
  ASSERT_EQ(text, QStringLiteral("before\r\nc1\r\nc") + kEmoji + QStringLiteral("\r\nafter"));
  const QByteArray buffer = toAnsi(text);
  const int hit = control.find(QStringLiteral("after"), 0);
  EXPECT_EQ(hit, buffer.indexOf("after"));
  EXPECT_EQ(control.selText(), QStringLiteral("after"));
  EXPECT_EQ(control.tableAtInputPos(), 0);
  control.setSelStart(int(buffer.indexOf("c1")) + 1);
  EXPECT_EQ(control.tableAtInputPos(), 1);
  EXPECT_EQ(control.selStart(), buffer.indexOf("c1") + 1);
}

TEST(TextControl, FindCases) {
  const QString text = QStringLiteral("Cat scatter CAT cat.\r\n") + kEmoji + QStringLiteral("cat end");
  const struct {
    const char *name;
    QString needle;
    int start;
    int options;
    int expected;
  } cases[] = {
      {"from the start, any case", QStringLiteral("cat"), 0, 0, 0},
      {"from after the first", QStringLiteral("cat"), 1, 0, 5},
      {"match case", QStringLiteral("CAT"), 1, TextControl::FindMatchCase, 12},
      {"whole word skips scatter", QStringLiteral("cat"), 1, TextControl::FindWholeWord, 12},
      {"whole word, match case", QStringLiteral("cat"), 1, TextControl::FindWholeWord | TextControl::FindMatchCase, 16},
      {"after a surrogate pair", QStringLiteral("cat"), 20, TextControl::FindNoMessageBox, 23},
      {"across the paragraph end", QStringLiteral(".\r\n"), 0, 0, 19},
      {"backwards from the end", QStringLiteral("cat"), -2, TextControl::FindBackwards, 23},
      {"backwards ends before the start", QStringLiteral("cat"), 15, TextControl::FindBackwards | 16, 12},
      {"backwards whole word", QStringLiteral("cat"), 12, TextControl::FindBackwards | TextControl::FindWholeWord, 0},
      {"not found", QStringLiteral("dog"), 0, 0, -1},
      {"empty needle", QString(), 0, 0, -1},
      {"start beyond the end", QStringLiteral("cat"), 500, 0, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TextControl control;
    control.setText(text);
    int start = c.start;
    if (start == -2) {  // from the caret at the end
      control.setSelStart(control.textLength());
      start = -1;
    }
    const int hit = control.find(c.needle, start, c.options);
    EXPECT_EQ(hit, c.expected);
    if (hit >= 0) {
      EXPECT_EQ(control.selStart(), hit);
      EXPECT_EQ(control.selText().compare(c.needle, Qt::CaseInsensitive), 0);
      EXPECT_EQ(toAnsi(text).mid(hit, c.needle.size()).toLower(), toAnsi(c.needle).toLower());
    }
  }
}

TEST(TextControl, CharacterMembersAnswerTwoForAMixedSelection) {
  TextControl control;
  control.setText(QStringLiteral("abcdef"));
  control.setSelStart(0);
  control.setSelLength(3);
  control.setFontBold(1);
  control.setFontItalic(1);
  control.setFontUnderline(1);
  control.setFontStrikethru(1);
  control.setSmallCaps(1);
  control.setFontName(QStringLiteral("Liberation Serif"));
  control.setFontSize(17);
  control.setForeColor(0x0000FF);
  control.setTextBkColor(0x00FFFF);
  const struct {
    const char *name;
    int (TextControl::*get)() const;
  } flags[] = {{"bold", &TextControl::fontBold},           {"italic", &TextControl::fontItalic},
               {"underline", &TextControl::fontUnderline}, {"strike", &TextControl::fontStrikethru},
               {"small caps", &TextControl::smallCaps}};
  const struct {
    int start, length, flag;
  } ranges[] = {{0, 3, 1}, {3, 3, 0}, {1, 4, 2}, {0, 6, 2}};
  for (const auto &r : ranges) {
    control.setSelStart(r.start);
    control.setSelLength(r.length);
    for (const auto &f : flags) EXPECT_EQ((control.*f.get)(), r.flag) << f.name << " at " << r.start;
  }
  control.setSelStart(1);
  control.setSelLength(4);
  EXPECT_EQ(control.fontName(), QString());
  EXPECT_EQ(control.fontSize(), 0);
  EXPECT_EQ(control.foreColor(), -1);
  EXPECT_EQ(control.textBkColor(), -1);
  control.setSelLength(2);
  EXPECT_EQ(control.fontName(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(control.fontSize(), 17);
  EXPECT_EQ(control.foreColor(), 0x0000FF);
  EXPECT_EQ(control.textBkColor(), 0x00FFFF);
  // A mixed selection made bold is bold throughout.
  control.setSelStart(1);
  control.setSelLength(4);
  control.setFontBold(1);
  EXPECT_EQ(control.fontBold(), 1);
  control.setTextBkColor(-1);
  EXPECT_EQ(control.textBkColor(), -1);
  control.setSelLength(1);
  EXPECT_EQ(control.textBkColor(), -1) << "the background is gone, not mixed";
}

TEST(TextControl, BaseLineKeepsTwips) {
  TextControl control;
  control.setText(QStringLiteral("x2 y"));
  for (int twips : {64, -64, 100, 0}) {
    control.setSelStart(1);
    control.setSelLength(1);
    control.setBaseLine(twips);
    EXPECT_EQ(control.baseLine(), twips);
    control.setSelLength(0);
    control.setSelStart(0);
    control.setSelLength(1);
    EXPECT_EQ(control.baseLine(), 0);
  }
}

TEST(TextControl, ParagraphMembersInTwips) {
  const struct {
    const char *name;
    void (TextControl::*set)(int);
    int (TextControl::*get)() const;
    int value;
  } cases[] = {
      {"IndentL", &TextControl::setIndentL, &TextControl::indentL, 720},
      {"IndentR", &TextControl::setIndentR, &TextControl::indentR, 360},
      {"IndentFL", &TextControl::setIndentFL, &TextControl::indentFL, -285},
      {"IndentT", &TextControl::setIndentT, &TextControl::indentT, 120},
      {"IndentB", &TextControl::setIndentB, &TextControl::indentB, 240},
      {"Alignment", &TextControl::setAlignment, &TextControl::alignment, TextControl::AlignJustify},
      {"Alignment right", &TextControl::setAlignment, &TextControl::alignment, TextControl::AlignRight},
      {"Alignment centre", &TextControl::setAlignment, &TextControl::alignment, TextControl::AlignCentre},
      {"LineSpacing", &TextControl::setLineSpacing, &TextControl::lineSpacing, 150},
      {"LineSpacingT", &TextControl::setLineSpacingT, &TextControl::lineSpacingT, 300},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TextControl control;
    control.setText(QStringLiteral("one\r\ntwo\r\nthree"));
    control.setSelStart(1);
    control.setSelLength(6);  // into "two"
    (control.*c.set)(c.value);
    EXPECT_EQ((control.*c.get)(), c.value);
    control.setSelStart(6);
    EXPECT_EQ((control.*c.get)(), c.value) << "second paragraph";
    control.setSelStart(12);
    EXPECT_NE((control.*c.get)(), c.value) << "third paragraph untouched";
  }
  TextControl control;
  control.setTabPos({1440, 720, 2880});
  EXPECT_EQ(control.tabPos(), (QList<int>{720, 1440, 2880}));
}

TEST(TextControl, ExactAndProportionalLineSpacingReplaceEachOther) {
  TextControl control;
  control.setText(QStringLiteral("one"));
  control.setLineSpacingT(360);
  EXPECT_EQ(control.lineSpacingT(), 360);
  EXPECT_EQ(control.lineSpacing(), 100);
  control.setLineSpacing(200);
  EXPECT_EQ(control.lineSpacingT(), 0);
  EXPECT_EQ(control.lineSpacing(), 200);
  control.setLineSpacingT(0);
  EXPECT_EQ(control.lineSpacing(), 100);
}

TEST(TextControl, ASelectionLengthOfMinusOneReachesTheEnd) {
  TextControl control;
  control.setText(QStringLiteral("first\r\nsecond"));
  control.setSelStart(2);
  control.setSelLength(-1);
  EXPECT_EQ(control.selText(), QStringLiteral("rst\r\nsecond"));
  control.setSelStart(0);
  control.setSelLength(-1);
  EXPECT_EQ(control.selLength(), control.textLength());
  control.setSelStart(3);
  control.setSelLength(-5);  // no other negative length selects anything
  EXPECT_EQ(control.selLength(), 0);
}

TEST(TextControl, TabStopsByNumberTakePositionAndType) {
  TextControl control;
  control.setText(QStringLiteral("a\tb"));
  // The way the programs clear and set 14 stops.
  for (int i = 14; i >= 1; --i) {
    control.setTabCurrent(i);
    control.setCurrentTabPos(0);
  }
  EXPECT_TRUE(control.tabPos().isEmpty());
  for (int i = 1; i <= 3; ++i) {
    control.setTabCurrent(i);
    control.setCurrentTabPos(i * 567);
  }
  EXPECT_EQ(control.tabPos(), (QList<int>{567, 1134, 1701}));
  control.setTabCurrent(2);
  EXPECT_EQ(control.currentTabPos(), 1134);
  EXPECT_EQ(control.tabType(), 1);
  control.setTabType(3);
  EXPECT_EQ(control.tabType(), 3);
  control.setTabCurrent(1);
  EXPECT_EQ(control.tabType(), 1);
  control.setTabCurrent(20);  // numbers run from 1 to 14
  EXPECT_EQ(control.tabCurrent(), 14);
  EXPECT_EQ(control.currentTabPos(), 0);
  // The right-most stop stands at the right edge of the text column.
  control.setPageWidth(12240);
  control.setPageMarginL(1440);
  control.setPageMarginR(1440);
  control.setTabCurrent(4);
  control.setTabType(5);
  EXPECT_EQ(control.tabType(), 2);
  EXPECT_EQ(control.tabPos().last(), 12240 - 2 * 1440);
}

TEST(TextControl, FrameStyleDrawsALineBelowTheParagraphAndIsKeptInRtf) {
  TextControl control;
  control.resize(400, 200);
  control.setText(QStringLiteral("first\r\nsecond\r\nthird"));
  const QImage plain = control.editor()->viewport()->grab().toImage();
  control.setSelStart(2);
  control.setSelLength(8);  // into "second"
  control.setFrameStyle(TextControl::FrameLineDouble);
  EXPECT_EQ(control.frameStyle(), TextControl::FrameLineDouble);
  control.setSelStart(17);
  EXPECT_EQ(control.frameStyle(), TextControl::FrameNone);  // "third" untouched
  EXPECT_NE(control.editor()->viewport()->grab().toImage(), plain);
  QTemporaryDir dir;
  ASSERT_TRUE(control.save(dir.filePath(QStringLiteral("lines.rtf")), textformat::Rtf));
  TextControl back;
  ASSERT_TRUE(back.load(dir.filePath(QStringLiteral("lines.rtf")), textformat::Rtf));
  back.setSelStart(0);
  EXPECT_EQ(back.frameStyle(), TextControl::FrameLineDouble);
  back.setSelStart(8);
  EXPECT_EQ(back.frameStyle(), TextControl::FrameLineDouble);
  back.setFrameStyle(TextControl::FrameNone);
  EXPECT_EQ(back.frameStyle(), TextControl::FrameNone);
  back.setFrameStyle(TextControl::FrameLineSingle);
  EXPECT_EQ(back.frameStyle(), TextControl::FrameLineSingle);
}

// Whether the first page of the PDF shows a strongly red pixel.
bool pdfShowsRed(const QString &path) {
  QPdfDocument pdf;
  pdf.load(path);
  if (pdf.pageCount() < 1) return false;
  const QImage page = pdf.render(0, QSize(400, 520)).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return true;
    }
  return false;
}

TEST(TextControl, PrintColorsOffPrintsBlackOnWhite) {
  QTemporaryDir dir;
  TextControl control;
  control.setText(QStringLiteral("Red words on the page"));
  control.selectAll();
  control.setFontSize(40);
  control.setForeColor(0x0000FF);  // red, as Windows colour values go
  EXPECT_TRUE(control.printColors());
  ASSERT_TRUE(control.save(dir.filePath(QStringLiteral("colour.pdf")), textformat::Pdf));
  EXPECT_TRUE(pdfShowsRed(dir.filePath(QStringLiteral("colour.pdf"))));
  control.setPrintColors(false);
  ASSERT_TRUE(control.save(dir.filePath(QStringLiteral("plain.pdf")), textformat::Pdf));
  EXPECT_FALSE(pdfShowsRed(dir.filePath(QStringLiteral("plain.pdf"))));
  EXPECT_EQ(control.foreColor(), 0x0000FF);  // the text itself keeps its colour
}

TEST(TextControl, KeyDownAndKeyPressCanSwallowOrReplace) {
  TextControl control;
  QObject::connect(&control, &TextControl::KeyDown, [](int &key, int &shift) {
    if (key == 'X' && shift == 0) key = 0;
  });
  QObject::connect(&control, &TextControl::KeyPress, [](int &code) {
    if (code == 34) code = 147;  // a curly opening quote
    if (code == 'q') code = 0;
  });
  QTextEdit *editor = control.editor();
  QTest::keyClicks(editor, QStringLiteral("ax\"qb"));
  EXPECT_EQ(control.text(), QStringLiteral("a\u201cb"));
  EXPECT_TRUE(control.dataChanged());
}

TEST(TextControl, MouseEventsGiveButtonShiftAndTwips) {
  TextControl control;
  control.resize(300, 200);
  QList<QList<int>> seen;
  QObject::connect(&control, &TextControl::MouseDown,
                   [&](int b, int s, int x, int y) { seen.append({0, b, s, x, y}); });
  QObject::connect(&control, &TextControl::MouseUp, [&](int b, int s, int x, int y) { seen.append({1, b, s, x, y}); });
  QTest::mouseClick(control.editor()->viewport(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 20));
  EXPECT_EQ(seen, (QList<QList<int>>{{0, 2, 3, 150, 300}, {1, 2, 3, 150, 300}}));
}

TEST(TextControl, LineFromCharCountsParagraphs) {
  TextControl control;
  control.resize(400, 300);
  control.setText(QStringLiteral("first\r\nsecond\r\n\r\nfourth"));
  const struct {
    int position, line;
  } cases[] = {{0, 0}, {5, 0}, {7, 1}, {13, 1}, {15, 2}, {17, 3}, {23, 3}};
  for (const auto &c : cases) EXPECT_EQ(control.lineFromChar(c.position), c.line) << c.position;
}

TEST(TextControl, InlineImageIsOneCharacter) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("p.png"));
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(png));
  TextControl control;
  control.setText(QStringLiteral("ab"));
  ASSERT_TRUE(control.objectInsertAsChar(png, 1));
  EXPECT_EQ(control.textLength(), 3);
  EXPECT_EQ(toAnsi(control.text()), QByteArray("a?b"));
  EXPECT_EQ(control.find(QStringLiteral("b"), 0), 2);
  EXPECT_FALSE(control.objectInsertAsChar(dir.filePath(QStringLiteral("none.png"))));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages.front().text.contains(QStringLiteral("none.png")));
}

TEST(TextControl, PlainTextComesBackInTheEncodingItCameIn) {
  QTemporaryDir dir;
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"UTF-16 LE", QByteArray("\xFF\xFE" "a\x00\r\x00\n\x00", 8)},
      {"UTF-8", QByteArray("\xC3\xA9t\xC3\xA9\r\n")},
      {"Windows-1252", QByteArray("\xE9t\xE9\r\n\x80")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString in = dir.filePath(QStringLiteral("in.txt")), out = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(writeAll(in, c.bytes));
    TextControl control;
    ASSERT_TRUE(control.load(in, textformat::Plain));
    EXPECT_FALSE(control.dataChanged());
    ASSERT_TRUE(control.save(out, textformat::Plain));
    EXPECT_EQ(readAll(out), c.bytes);
  }
}

TEST(TextControl, HtmlRoundTripThroughTheControl) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.htm"));
  TextControl control;
  control.setText(QStringLiteral("one\r\ntwo \u4e2d"));
  control.setSelStart(5);
  control.setSelLength(3);
  control.setFontItalic(1);
  ASSERT_TRUE(control.save(path, textformat::Html));
  TextControl back;
  ASSERT_TRUE(back.load(path, textformat::Html));
  EXPECT_EQ(back.text(), control.text());
  back.setSelStart(5);
  back.setSelLength(3);
  EXPECT_EQ(back.fontItalic(), 1);
}

TEST(TextControl, MissingLibreOfficeLeavesTheTextAsItWas) {
  setOfficeProgramLookup([] { return QString(); });
  struct Restore {
    ~Restore() { setOfficeProgramLookup(nullptr); }
  } restore;
  QTemporaryDir dir;
  const QString docx = dir.filePath(QStringLiteral("x.docx"));
  ASSERT_TRUE(writeAll(docx, "PK"));
  TextControl control;
  control.setText(QStringLiteral("kept"));
  control.setDataChanged(true);
  EXPECT_FALSE(control.load(docx, textformat::Docx));
  EXPECT_EQ(control.text(), QStringLiteral("kept"));
  EXPECT_TRUE(control.dataChanged());
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages.front().text.contains(QStringLiteral("LibreOffice")));
  EXPECT_EQ(PromptRecorder::current().messages.front().icon, mb::Exclamation);

  // A window that takes the errors itself gets them instead of the box.
  PromptRecorder::current().clear();
  QList<int> numbers;
  QObject::connect(&control, &TextControl::Error, [&](int number, const QString &) { numbers.append(number); });
  EXPECT_FALSE(control.save(docx, textformat::Docx));
  EXPECT_EQ(numbers, QList<int>{textioerror::ConverterMissing});
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
  EXPECT_EQ(readAll(docx), QByteArray("PK"));
}

TEST(TextControl, CutOffRtfIsLoadedAndTheUserIsTold) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("cut.rtf"));
  ASSERT_TRUE(writeAll(path, "{\\rtf1\\ansi {\\b Bold start} and the rest of a text that was cu"));
  TextControl control;
  ASSERT_TRUE(control.load(path, textformat::Rtf));
  EXPECT_EQ(control.text(), QStringLiteral("Bold start and the rest of a text that was cu"));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  const auto &message = PromptRecorder::current().messages.front();
  EXPECT_TRUE(message.text.contains(QStringLiteral("incomplete"))) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains(path)) << message.text.toStdString();
  EXPECT_EQ(message.icon, mb::Exclamation);
}

// Hidden text loaded into the control, or pasted into it, takes no room
// in the editor and is saved hidden again.
TEST(TextControl, HiddenTextStaysHiddenInTheEditor) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("hidden.rtf"));
  ASSERT_TRUE(writeAll(path, "{\\rtf1\\ansi ab{\\v secret}cd}"));
  TextControl control;
  control.resize(400, 200);
  control.show();
  ASSERT_TRUE(control.load(path, textformat::Rtf));
  control.setRtfSelText("{\\rtf1 {\\v more}}");
  QAbstractTextDocumentLayout *layout = control.document()->documentLayout();
  EXPECT_NE(layout->handlerForObject(rtf::kHiddenTextObject), nullptr);
  layout->documentSize();
  const QTextBlock block = control.document()->firstBlock();
  ASSERT_EQ(block.text(), QStringLiteral("\uFFFCab\uFFFCcd")) << "pasted at the caret, the start";
  const QTextLine line = block.layout()->lineAt(0);
  for (int at : {0, 3})
    EXPECT_EQ(line.cursorToX(at), line.cursorToX(at + 1)) << "the hidden run at " << at << " takes no room";
  EXPECT_LT(line.cursorToX(1), line.cursorToX(2));
  const QByteArray saved = control.rtfSelText();
  EXPECT_TRUE(saved.contains("\\v secret}")) << saved.constData();
  EXPECT_TRUE(saved.contains("\\v more}")) << saved.constData();
}

TEST(TextControl, SaveTakesThePageFromTheAttributesElseTheControl) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.pdf"));
  TextControl control;
  control.setText(QStringLiteral("x"));
  control.setPageWidth(11906);
  control.setPageHeight(16838);
  ASSERT_TRUE(control.save(path, textformat::Pdf));
  EXPECT_TRUE(readAll(path).contains("/MediaBox [0 0 595.000000 842.000000]"));
  control.setLoadSaveAttribute(TextControl::PageWidthAttr, 12240);
  control.setLoadSaveAttribute(TextControl::PageHeightAttr, 15840);
  ASSERT_TRUE(control.save(path, textformat::Pdf));
  EXPECT_TRUE(readAll(path).contains("/MediaBox [0 0 612.000000 792.000000]"));
}

TEST(TextControl, AFocusedControlCanBeDeletedFromItsWindow) {
  QWidget window;
  auto *control = new TextControl(&window);
  auto *other = new TextControl(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  control->setFocus();
  ASSERT_TRUE(control->editor()->hasFocus());
  delete control;
  other->setFocus();
  EXPECT_TRUE(other->editor()->hasFocus());
}

TEST(TextControl, ZoomScalesTheLayout) {
  TextControl control;
  control.resize(500, 400);
  control.setText(QStringLiteral("one\r\ntwo\r\nthree"));
  const qreal normal = control.document()->documentLayout()->documentSize().height();
  control.setZoomFactor(200);
  const qreal zoomed = control.document()->documentLayout()->documentSize().height();
  EXPECT_GT(zoomed, normal * 1.6);
  EXPECT_EQ(control.zoomFactor(), 200);
  control.setZoomFactor(1000);
  EXPECT_EQ(control.zoomFactor(), 500);
}


// Rich text by format code: the text, its format and the page survive, and
// the office formats go the same way through LibreOffice.  One test a
// format, so that each stays short however busy the machine is.
struct RichTextFormat {
  const char *name;
  int format;
  const char *file;
};

class RichTextRoundTrip : public ::testing::TestWithParam<RichTextFormat> {};

TEST_P(RichTextRoundTrip, KeepsTextFormatAndPage) {
  const RichTextFormat c = GetParam();
  if (c.format != textformat::Rtf) {
    ASSERT_FALSE(officeProgram().isEmpty()) << "LibreOffice (soffice) is not installed";
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(c.file));
  TextControl control;
  control.setText(QStringLiteral("one b\u00e9ld\r\ntwo"));
  control.setSelStart(4);
  control.setSelLength(4);
  control.setFontBold(1);
  control.setPageWidth(11906);
  control.setPageHeight(16838);
  control.setPageMarginL(1134);
  ASSERT_TRUE(control.save(path, c.format));
  TextControl back;
  ASSERT_TRUE(back.load(path, c.format));
  EXPECT_EQ(back.text(), control.text());
  back.setSelStart(4);
  back.setSelLength(4);
  EXPECT_EQ(back.fontBold(), 1);
  back.setSelStart(0);
  back.setSelLength(3);
  EXPECT_EQ(back.fontBold(), 0);
  EXPECT_EQ(back.loadSaveAttribute(TextControl::PageWidthAttr), 11906);
  EXPECT_EQ(back.loadSaveAttribute(TextControl::PageHeightAttr), 16838);
  EXPECT_EQ(back.loadSaveAttribute(TextControl::PageMarginLAttr), 1134);
}

INSTANTIATE_TEST_SUITE_P(TextControl, RichTextRoundTrip,
                         ::testing::Values(RichTextFormat{"RTF", textformat::Rtf, "t.rtf"},
                                           RichTextFormat{"DOCX", textformat::Docx, "t.docx"},
                                           RichTextFormat{"DOC", textformat::Doc, "t.doc"}),
                         [](const ::testing::TestParamInfo<RichTextFormat> &info) { return std::string(info.param.name); });

TEST(TextControl, ASelectionsRichTextAndItsCopyKeepTheFontItIsShownIn) {
  // Characters with no font of their own are shown in the document's.
  TextControl source;
  QFont shown(QStringLiteral("Courier New"), 9);
  ASSERT_NE(shown.family(), QApplication::font().family());
  source.document()->setDefaultFont(shown);
  source.setText(QStringLiteral("alpha beta"));
  source.setSelStart(6);
  source.setSelLength(4);
  const QByteArray selected = source.rtfSelText();
  source.copy();
  const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied && copied->hasFormat(QStringLiteral("text/rtf")));
  for (const QByteArray &rtf : {selected, copied->data(QStringLiteral("text/rtf"))}) {
    TextControl target;
    target.setText(QStringLiteral("[]"));
    target.setSelStart(1);
    target.setRtfSelText(rtf);
    EXPECT_EQ(target.text(), QStringLiteral("[beta]"));
    QTextCursor at(target.document());
    at.setPosition(3);
    const QFont font = at.charFormat().font().resolve(target.document()->defaultFont());
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(font.pointSizeF(), 9.0);
  }
  QGuiApplication::clipboard()->clear();
}

TEST(TextControl, RtfSelTextCarriesTheSelectionOrTheWholeText) {
  TextControl source;
  source.setText(QStringLiteral("alpha beta"));
  source.setSelStart(6);
  source.setSelLength(4);
  source.setFontItalic(1);
  const QByteArray selected = source.rtfSelText();
  source.setSelLength(0);
  const QByteArray whole = source.rtfSelText();

  TextControl target;
  target.setText(QStringLiteral("[]"));
  target.setSelStart(1);
  target.setRtfSelText(selected);
  EXPECT_EQ(target.text(), QStringLiteral("[beta]"));
  target.setSelStart(1);
  target.setSelLength(4);
  EXPECT_EQ(target.fontItalic(), 1);
  target.setSelStart(0);
  target.setSelLength(target.textLength());
  target.setRtfSelText(whole);
  EXPECT_EQ(target.text(), QStringLiteral("alpha beta"));
  // Bytes that are not rich text go in as the plain text they are.
  target.setSelStart(0);
  target.setRtfSelText("plain ");
  EXPECT_EQ(target.text(), QStringLiteral("plain alpha beta"));
}

TEST(TextControl, AFocusedControlGoesAwayCleanly) {
  auto *control = new TextControl;
  control->show();
  control->activateWindow();
  control->setFocus();
  control->setHideSelection(true);
  delete control;  // crashed while the editor handed its focus back
  SUCCEED();
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(TextControl, ClosingWhileTheTextHasTheFocusDoesNotCrash) {
  auto *control = new TextControl;
  control->resize(200, 100);
  control->show();
  control->activateWindow();
  control->editor()->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(control->editor()->hasFocus());
  delete control;  // used to repaint the selection with state already gone
}

TEST(TextControl, ALoadStartsAtTheTopAndAFailedOneKeepsTheText) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.txt"));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("first\r\nsecond\r\n");
  out.close();
  TextControl control;
  control.setText(QStringLiteral("before"));
  control.setDataChanged(true);
  EXPECT_FALSE(control.load(dir.filePath(QStringLiteral("missing.txt")), textformat::Plain));
  EXPECT_EQ(control.text(), QStringLiteral("before"));
  EXPECT_TRUE(control.dataChanged());
  ASSERT_TRUE(control.load(file, textformat::Plain));
  EXPECT_EQ(control.selStart(), 0);
  EXPECT_FALSE(control.dataChanged());
  QTest::keyClicks(control.editor(), QStringLiteral("X"));
  EXPECT_TRUE(control.text().startsWith(QStringLiteral("Xfirst")));
  EXPECT_TRUE(control.dataChanged());
  // Changes are still reported after a load.
  int changes = 0;
  QObject::connect(&control, &TextControl::Change, [&] { ++changes; });
  QTest::keyClicks(control.editor(), QStringLiteral("Y"));
  EXPECT_EQ(changes, 1);
}

TEST(TextControl, UndoAndRedoSayWhatKindOfStepTheyTakeBack) {
  TextControl c;
  c.show();
  EXPECT_EQ(c.undoKind(), 0);
  EXPECT_EQ(c.redoKind(), 0);
  QTest::keyClicks(c.editor(), "abc");
  EXPECT_EQ(c.undoKind(), 1);  // input
  c.setSelStart(1);
  c.setSelLength(1);
  c.setFontBold(1);
  EXPECT_EQ(c.undoKind(), 3);  // formatting
  c.setSelStart(0);
  c.setSelLength(1);
  QTest::keyClick(c.editor(), Qt::Key_Delete);
  EXPECT_EQ(c.undoKind(), 2);  // deletion
  c.undo();
  EXPECT_EQ(c.redoKind(), 11);
  EXPECT_EQ(c.undoKind(), 3);
  c.undo();
  EXPECT_EQ(c.redoKind(), 12);
  c.redo();
  EXPECT_EQ(c.undoKind(), 3);
  EXPECT_EQ(c.redoKind(), 11);
  // A new step after an undo drops the steps that could be redone.
  QTest::keyClicks(c.editor(), "z");
  EXPECT_EQ(c.undoKind(), 1);
  EXPECT_EQ(c.redoKind(), 0);
}

// Edits made one by one, each read back before the next (a pair before
// them moves the positions), are undone together, and nothing before them.
TEST(TextControl, AnUndoStepRunIsTakenBackWithOneUndo) {
  TextControl c;
  c.show();
  c.setText(QStringLiteral("zero ") + kEmoji + QStringLiteral(" one\r\ntwo three"));
  const auto replace = [&c](const QString &word, const QString &by) {
    const int at = int(c.text().indexOf(word));
    ASSERT_GE(at, 0) << word.toStdString();
    c.setSelStart(StringPositions(c.text()).position(at));
    c.setSelLength(int(word.size()));
    c.setSelText(by);
  };
  replace(QStringLiteral("zero"), QStringLiteral("0"));  // the user's own edit
  const QString before = c.text();
  UndoStepRun run(c);
  run.edit([&] { c.setSelStart(0); });  // no change: makes no step
  run.edit([&] { replace(QStringLiteral("one"), QStringLiteral("1111")); });
  // Read back at once: the text is the changed one.
  EXPECT_EQ(c.text(), QStringLiteral("0 ") + kEmoji + QStringLiteral(" 1111\r\ntwo three"));
  run.edit([&] { replace(QStringLiteral("two"), QStringLiteral("2")); });
  run.edit([&] { replace(QStringLiteral("three"), QString()); });
  EXPECT_EQ(c.text(), QStringLiteral("0 ") + kEmoji + QStringLiteral(" 1111\r\n2 "));
  c.undo();
  EXPECT_EQ(c.text(), before);
  c.redo();
  EXPECT_EQ(c.text(), QStringLiteral("0 ") + kEmoji + QStringLiteral(" 1111\r\n2 "));
  c.undo();
  // A run that changes nothing joins nothing: the next undo takes back the
  // user's edit alone.
  UndoStepRun idle(c);
  idle.edit([&] { c.setSelStart(1); });
  c.undo();
  EXPECT_EQ(c.text(), QStringLiteral("zero ") + kEmoji + QStringLiteral(" one\r\ntwo three"));
}

TEST(TextControl, PicturesOfAnHtmlTextAreLookedForInTheViewImagePath) {
  QTemporaryDir dir;
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(QDir(dir.path()).mkpath("pics"));
  ASSERT_TRUE(image.save(dir.filePath("pics/dot.png")));
  QFile html(dir.filePath("page.htm"));
  ASSERT_TRUE(html.open(QIODevice::WriteOnly));
  html.write("<html><body><p>x<img src=\"dot.png\"></p></body></html>");
  html.close();
  TextControl c;
  c.setViewImagePath(dir.filePath("pics"));
  ASSERT_TRUE(c.load(dir.filePath("page.htm"), 4));
  EXPECT_EQ(c.viewImagePath(), dir.filePath("pics"));
  const QVariant loaded = c.document()->resource(QTextDocument::ImageResource, QUrl("dot.png"));
  EXPECT_TRUE(loaded.isValid());
}

TEST(TextControl, LongestRunWithoutALineBreak) {
  struct Case {
    QString text;
    int limit, longest;
  };
  const QString dna = QString(3000, QLatin1Char('a'));
  const QList<Case> cases = {
      {QString(), 10, 0},
      {QStringLiteral("the cat sat"), 10, 3},
      {QStringLiteral("aaaa bbbbbbb\r\ncc"), 10, 7},
      // Only where no line may break does a run count: a hyphen allows one.
      {QStringLiteral("well-known-words-joined"), 10, 6},
      {dna, 5000, 3000},
  };
  for (const Case &c : cases)
    EXPECT_EQ(longestUnbreakableRun(c.text, c.limit), c.longest) << c.text.left(30).toStdString();
  // Past the limit the answer only says that it is past.
  EXPECT_GT(longestUnbreakableRun(QStringLiteral("x ") + dna + QStringLiteral(" y"), 1000), 1000);
}

TEST(TextControl, ATextWithALongUnbreakableRunWrapsAnywhereAndProseAtItsWords) {
  QTemporaryDir dir;
  const QString line = dir.filePath(QStringLiteral("line.txt")), prose = dir.filePath(QStringLiteral("prose.txt"));
  QByteArray sequence(100000, 'a');
  for (int i = 0; i < sequence.size(); ++i) sequence[i] = "acgt"[(i * 7) % 4];
  ASSERT_TRUE(writeAll(line, "header\r\n" + sequence + "\r\n"));
  ASSERT_TRUE(writeAll(prose, QByteArray("the cat sat on the mat ").repeated(1000)));
  TextControl control;
  control.resize(400, 300);
  control.show();
  ASSERT_TRUE(control.load(line, textformat::Plain));
  EXPECT_EQ(control.editor()->wordWrapMode(), QTextOption::WrapAnywhere);
  EXPECT_EQ(control.document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
  // Laid out at the control's width, the run takes many lines.
  const QTextBlock run = control.document()->findBlockByNumber(1);
  control.document()->documentLayout()->blockBoundingRect(run);
  ASSERT_NE(run.layout(), nullptr);
  EXPECT_GT(run.layout()->lineCount(), 10);
  ASSERT_TRUE(control.load(prose, textformat::Plain));
  EXPECT_EQ(control.editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  // A program's own choice of wrapping is never changed.
  control.editor()->setWordWrapMode(QTextOption::NoWrap);
  ASSERT_TRUE(control.load(line, textformat::Plain));
  EXPECT_EQ(control.editor()->wordWrapMode(), QTextOption::NoWrap);
}

// A paragraph laid out taller than Qt can place lines takes minutes and
// more; in a narrow control a long paragraph wraps at a width that keeps it
// lower, and at the control's own width again once the control is wider.
TEST(TextControl, ALongParagraphInANarrowControlIsNeverLaidOutTallerThanTheLayoutCanPlaceLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("one paragraph.txt"));
  const QByteArray words = QByteArray("word ").repeated(360000);
  ASSERT_TRUE(writeAll(path, words));
  const auto loadFile = [&](TextControl &control) { ASSERT_TRUE(control.load(path, textformat::Plain)); };
  const auto setWords = [&](TextControl &control) { control.setText(QString::fromLatin1(words)); };
  for (const auto &fill : {std::function<void(TextControl &)>(loadFile), std::function<void(TextControl &)>(setWords)}) {
    TextControl control;
    control.resize(40, 300);
    control.show();
    fill(control);
    const QTextBlock block = control.document()->firstBlock();
    EXPECT_EQ(block.length(), words.size() + 1);
    EXPECT_LT(control.document()->documentLayout()->blockBoundingRect(block).height(), double(1 << 22));
    EXPECT_GT(control.editor()->lineWrapColumnOrWidth(), control.editor()->viewport()->width());
    // Wide enough, it wraps at its width again.
    control.resize(1200, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(control.editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    // A short text in a narrow control wraps at the control's width.
    control.resize(40, 300);
    control.setText(QStringLiteral("a short paragraph"));
    EXPECT_EQ(control.editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    // A program's own choice of wrapping is not changed by the text.
    control.editor()->setLineWrapMode(QTextEdit::NoWrap);
    setWords(control);
    control.resize(60, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(control.editor()->lineWrapMode(), QTextEdit::NoWrap);
  }
}

TEST(TextControl, APlainTextLoadedInStepsIsTheTextALoadMakes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.txt"));
  const QByteArray bytes = QByteArray("one\r\ntwo\rthree\n") + kEmoji.toUtf8().repeated(40) + "\r\nend";
  ASSERT_TRUE(writeAll(path, bytes));
  TextControl loaded, stepped;
  ASSERT_TRUE(loaded.load(path, textformat::Plain));
  const DecodedText decoded = decodePlainText(bytes);
  QList<qint64> seen;
  ASSERT_TRUE(stepped.loadPlainTextInSteps(decoded.text, decoded.encoding, 7, [&](qint64 done, qint64 total) {
    seen << done;
    EXPECT_LE(done, total);
    return true;
  }));
  EXPECT_EQ(stepped.text(), loaded.text());
  EXPECT_EQ(stepped.plainTextEncoding(), loaded.plainTextEncoding());
  EXPECT_FALSE(stepped.document()->isUndoAvailable());
  EXPECT_GT(seen.size(), 10);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // A stop leaves the text the control had.
  int steps = 0;
  EXPECT_FALSE(stepped.loadPlainTextInSteps(QStringLiteral("replaced\r\ntext"), TextEncoding::Ansi, 3,
                                            [&](qint64, qint64) { return ++steps < 2; }));
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(stepped.text(), loaded.text());
}

// A text loaded in steps is saved with its own line end, not with the one
// of a text the control loaded before it.
TEST(TextControl, ATextLoadedInStepsIsSavedWithItsOwnLineEnd) {
  QTemporaryDir dir;
  const QString unix = dir.filePath(QStringLiteral("unix.txt")), dos = dir.filePath(QStringLiteral("dos.txt"));
  ASSERT_TRUE(writeAll(unix, "one\ntwo\n"));
  TextControl text;
  ASSERT_TRUE(text.load(unix, textformat::Plain));
  ASSERT_TRUE(text.loadPlainTextInSteps(QStringLiteral("three\r\nfour\r\n"), TextEncoding::Ansi, 4, nullptr));
  ASSERT_TRUE(text.save(dos, textformat::Plain));
  QFile saved(dos);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("three\r\nfour\r\n"));
  ASSERT_TRUE(text.loadPlainTextInSteps(QStringLiteral("five\nsix\n"), TextEncoding::Ansi, 4, nullptr));
  ASSERT_TRUE(text.save(unix, textformat::Plain));
  QFile again(unix);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), QByteArray("five\nsix\n"));
}

// CR LF and a lone CR end a paragraph, a lone LF breaks the line inside
// one; the text comes back with CR LF between paragraphs.
TEST(TextControl, SetTextMakesParagraphsAndLineBreaksByLineEnd) {
  struct Case {
    QString in;
    int paragraphs;
    QString out;
  };
  const Case cases[] = {
      {QStringLiteral("a\r\nb\nc\rd"), 3, QStringLiteral("a\r\nb\nc\r\nd")},
      {QStringLiteral("one\ntwo"), 1, QStringLiteral("one\ntwo")},
      {QStringLiteral("x\r"), 2, QStringLiteral("x\r\n")},
      {QStringLiteral("\n\r\n"), 2, QStringLiteral("\n\r\n")},
      {QStringLiteral("p") + QChar(0x2029) + QStringLiteral("q"), 2, QStringLiteral("p\r\nq")},
      {QStringLiteral("\r\r\n") + kEmoji, 3, QStringLiteral("\r\n\r\n") + kEmoji},
  };
  for (const Case &c : cases) {
    TextControl control;
    control.setText(c.in);
    EXPECT_EQ(control.document()->blockCount(), c.paragraphs) << qPrintable(c.in);
    EXPECT_EQ(control.text(), c.out) << qPrintable(c.in);
    EXPECT_EQ(control.textLength(), c.out.size() - (c.out.contains(kEmoji) ? 1 : 0)) << qPrintable(c.in);
  }
}

// A loaded file is laid out for the zoom and the view set before it, and
// the view's change is announced as before.
TEST(TextControl, AFileLoadedIntoAZoomedViewIsLaidOutForIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("lines.txt"));
  ASSERT_TRUE(writeAll(path, "one\r\ntwo\tand\r\nthree\r\n"));
  TextControl normal;
  normal.resize(500, 400);
  ASSERT_TRUE(normal.load(path, textformat::Plain));
  TextControl zoomed;
  zoomed.resize(500, 400);
  zoomed.setZoomFactor(200);
  zoomed.setControlChars(true);
  int viewChanges = 0;
  QObject::connect(&zoomed, &TextControl::ViewChanged, [&] { ++viewChanges; });
  ASSERT_TRUE(zoomed.load(path, textformat::Plain));
  EXPECT_GE(viewChanges, 1);
  EXPECT_EQ(zoomed.zoomFactor(), 200);
  EXPECT_TRUE(zoomed.document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
  EXPECT_GT(zoomed.document()->documentLayout()->documentSize().height(),
            normal.document()->documentLayout()->documentSize().height() * 1.6);
  const QTextBlock first = zoomed.document()->firstBlock();
  EXPECT_GT(zoomed.document()->documentLayout()->blockBoundingRect(first).height(),
            normal.document()->documentLayout()->blockBoundingRect(normal.document()->firstBlock()).height() * 1.6);
}

// Frame lines are drawn on the paragraphs in view: one far down the text
// once it is scrolled to, and one in a table cell beside a taller cell,
// with the view's top inside the table.
TEST(TextControl, FrameLinesShowOnParagraphsScrolledToAndInTableCells) {
  const auto viewOf = [](TextControl &c) {
    QApplication::processEvents();
    return c.editor()->viewport()->grab().toImage();
  };
  QString text;
  for (int i = 0; i < 300; ++i) text += QStringLiteral("line %1\r\n").arg(i);
  TextControl control;
  control.resize(400, 200);
  control.show();
  control.setText(text);
  const int at = int(text.indexOf(QStringLiteral("line 250")));
  control.setSelStart(at + 2);
  const QTextBlock block = control.document()->findBlockByNumber(250);
  const QRectF box = control.document()->documentLayout()->blockBoundingRect(block);
  control.editor()->verticalScrollBar()->setValue(int(box.top()) - 40);
  const QImage plain = viewOf(control);
  control.setFrameStyle(TextControl::FrameLineSingle);
  EXPECT_NE(viewOf(control), plain) << "no line below the paragraph in view";
  control.setFrameStyle(TextControl::FrameNone);
  EXPECT_EQ(viewOf(control), plain);

  // A table after the text: a tall first cell, a short second one.
  TextControl table;
  table.resize(400, 200);
  table.show();
  table.setText(text);
  QTextCursor cursor(table.document());
  cursor.movePosition(QTextCursor::End);
  QTextTable *t = cursor.insertTable(1, 2);
  QTextCursor tall = t->cellAt(0, 0).firstCursorPosition();
  for (int i = 0; i < 40; ++i) tall.insertText(QStringLiteral("cell line %1\n").arg(i));
  t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("beside"));
  QApplication::processEvents();
  table.editor()->setTextCursor(t->cellAt(0, 1).firstCursorPosition());
  const int top = int(table.document()->documentLayout()->frameBoundingRect(t).top()) + 2;
  table.editor()->verticalScrollBar()->setValue(top);
  const QImage before = viewOf(table);
  table.setFrameStyle(TextControl::FrameLineSingle);
  table.editor()->verticalScrollBar()->setValue(top);
  EXPECT_NE(viewOf(table), before) << "no line below the paragraph of the second cell";
  table.setFrameStyle(TextControl::FrameNone);
  table.editor()->verticalScrollBar()->setValue(top);
  EXPECT_EQ(viewOf(table), before);
}

}  // namespace
}  // namespace vh
