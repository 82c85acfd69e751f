#include "common/text_windows/markup_convert.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

// The text a scan leaves, from its steps alone.
QString textAfter(const QString &text, bool onePass) {
  QString t = text;
  const MarkupSink sink = [&t](const MarkupStep &s) {
    if (s.what != MarkupStep::Format) t.remove(s.position, s.length);
  };
  if (onePass) scanMarkupOnePass(text, sink);
  else scanMarkupPairByPair(text, 0, kMarkupKinds - 1, {}, sink);
  return t;
}

TEST(MarkupScan, CodesGoAndTheTextBetweenThemStays) {
  struct Case {
    const char *text, *onePass, *pairByPair;
  };
  const Case cases[] = {
      {"<B><I>word</I></B>", "word", "word"},
      {"a <B>b</B> c", "a b c", "a b c"},
      // Lower-case letters are no code.
      {"<b>x</b>", "<b>x</b>", "<b>x</b>"},
      // A closing code with nothing opened before it stays as text.
      {"x</B> y <I>z</I>", "x</B> y z", "x</B> y z"},
      // An opening code never closed stays.
      {"<B>open", "<B>open", "<B>open"},
      {"<SUP>2</SUP> <SUB>n</SUB>", "2 n", "2 n"},
      {"<<B>>", "<<B>>", "<<B>>"},
      {"<<B>x</B>>", "<x>", "<x>"},
      {"", "", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(textAfter(QString::fromUtf8(c.text), true), QString::fromUtf8(c.onePass)) << c.text;
    EXPECT_EQ(textAfter(QString::fromUtf8(c.text), false), QString::fromUtf8(c.pairByPair)) << c.text;
  }
}

// The pair-by-pair scan as plainly as it can be put: each instance taken
// out of a copy of the text before the next is looked for.
QList<MarkupStep> pairByPairByRemoving(const QString &source, const std::function<int(int, int)> &ask) {
  QList<MarkupStep> steps;
  QString text = source;
  for (int k = 0; k < kMarkupKinds; ++k) {
    const QString open = markupOpeningCode(k), close = markupClosingCode(k);
    qsizetype from = 0;
    for (;;) {
      const qsizetype d = text.indexOf(open, from);
      const qsizetype q = d < 0 ? -1 : text.indexOf(close, d + open.size());
      if (q < 0) break;
      const int answer = ask(int(d), int(q - d));
      if (answer < 0) break;  // the rest of this kind is left
      if (answer == 0) {
        from = q + close.size();
        continue;
      }
      steps.append({MarkupStep::Format, int(d), int(q - d), k});
      steps.append({MarkupStep::RemoveClosing, int(q), int(close.size()), k});
      text.remove(q, close.size());
      steps.append({MarkupStep::RemoveOpening, int(d), int(open.size()), k});
      text.remove(d, open.size());
      from = q - open.size();
    }
  }
  return steps;
}

TEST(MarkupScan, PairByPairStepsAreThoseOfRemovingEachPairInTurn) {
  const char *texts[] = {
      "<B>a</B> <B>b</B><B></B>c</B>",
      "<B><B>x</B></B> <I>i<B>b</I>j</B>",
      "<<B>x</B>B>y</B> <B>x<</B>B>z</B>",
      "<H1>t</H1>\n<H2><I>u</I></H2><SUP>1</SUP><SUB>2</SUB><S>s</S><U>u</U>",
      "</I><I>open <I>twice</I></I> end",
      "<SUP><SUB>a</SUP></SUB> <B>",
  };
  // Every instance taken; every other one left; the third's kind left at it.
  const std::function<int(int, int)> answers[] = {
      [](int, int) { return 1; },
      [n = 0](int, int) mutable { return ++n % 2; },
      [n = 0](int, int) mutable { return ++n == 3 ? -1 : 1; },
  };
  for (const char *t : texts)
    for (const std::function<int(int, int)> &answer : answers) {
      const QString text = QString::fromUtf8(t);
      std::function<int(int, int)> mine = answer, theirs = answer;
      QList<MarkupStep> steps;
      scanMarkupPairByPair(text, 0, kMarkupKinds - 1, mine, [&steps](const MarkupStep &s) { steps.append(s); });
      const QList<MarkupStep> expected = pairByPairByRemoving(text, theirs);
      ASSERT_EQ(steps.size(), expected.size()) << t;
      for (qsizetype i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].what, expected[i].what) << t << " step " << i;
        EXPECT_EQ(steps[i].position, expected[i].position) << t << " step " << i;
        EXPECT_EQ(steps[i].length, expected[i].length) << t << " step " << i;
        EXPECT_EQ(steps[i].kind, expected[i].kind) << t << " step " << i;
      }
    }
}

TEST(MarkupScan, AClosingCodeFormatsFromTheMostRecentOpeningCode) {
  // a, b, c with <B> before a, <I> before b, </I> after b, </B> after c.
  QList<MarkupStep> formats;
  scanMarkupOnePass(QStringLiteral("<B>a<I>b</I>c</B>"), [&formats](const MarkupStep &s) {
    if (s.what == MarkupStep::Format) formats.append(s);
  });
  ASSERT_EQ(formats.size(), 2);
  // "abc" is left: b italic, then b and c bold; a stays plain.
  EXPECT_EQ(formats[0].kind, 0);
  EXPECT_EQ(formats[0].position, 1);
  EXPECT_EQ(formats[0].length, 1);
  EXPECT_EQ(formats[1].kind, 1);
  EXPECT_EQ(formats[1].position, 1);
  EXPECT_EQ(formats[1].length, 2);
}

TEST(MarkupScan, PairByPairAnswersLeaveGoOnOrStop) {
  const QString text = QStringLiteral("<B>1</B> <B>2</B> <U>3</U>");
  int asked = 0;
  QString t = text;
  const MarkupSink sink = [&t](const MarkupStep &s) {
    if (s.what != MarkupStep::Format) t.remove(s.position, s.length);
  };
  // No to the first: its codes stay and the search goes on after it.
  const int count = scanMarkupPairByPair(text, 0, kMarkupKinds - 1, [&asked](int, int) { return ++asked == 1 ? 0 : 1; }, sink);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(t, QStringLiteral("<B>1</B> 2 3"));
  // Cancel leaves the rest of its kind, and the next kind is still asked
  // about: bold's second instance stays, underline is converted.
  t = text;
  asked = 0;
  bool stopped = false;
  const int after = scanMarkupPairByPair(text, 0, kMarkupKinds - 1, [&asked](int, int) {
    ++asked;
    return asked == 1 ? -1 : 1;
  }, sink, &stopped);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(t, QStringLiteral("<B>1</B> <B>2</B> 3"));
  // Cancel each time converts nothing and leaves the text as it was.
  t = text;
  asked = 0;
  const int none = scanMarkupPairByPair(text, 0, kMarkupKinds - 1, [&asked](int, int) { ++asked; return -1; }, sink);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(asked, 2) << "one question for each kind in the text";
  EXPECT_EQ(t, text);
}

class MarkupConvertTest : public test::HostedTest<Host> {};

TEST_F(MarkupConvertTest, OnePassOnAControlFormatsTheWholeText) {
  TextControl t;
  t.setText(QStringLiteral("</B><B><I>word</I></B> and <H1>Title</H1> x <I>open"));
  t.selectAll();
  t.setFontSize(10);
  t.setSelStart(7);
  MarkupOptions o;
  o.superscriptOffset = 60;
  EXPECT_TRUE(ConvertMarkupOnePass(t, o));
  EXPECT_EQ(t.text(), QStringLiteral("</B>word and Title x <I>open"));
  t.setSelStart(5);
  t.setSelLength(2);
  EXPECT_EQ(t.fontBold(), 1);
  EXPECT_EQ(t.fontItalic(), 1);
  t.setSelStart(int(t.text().indexOf(QStringLiteral("Title"))));
  t.setSelLength(5);
  EXPECT_EQ(t.fontBold(), 1);
  EXPECT_EQ(t.fontSize(), 12);
  t.setSelStart(int(t.text().indexOf(QStringLiteral("and"))));
  t.setSelLength(3);
  EXPECT_EQ(t.fontBold(), 0);
}

TEST_F(MarkupConvertTest, PairByPairGivesHeadingsTheHeaderFontAndShrinksSuperscript) {
  TextControl t;
  t.setText(QStringLiteral("<H1>Title</H1> x<SUP>2</SUP>"));
  t.selectAll();
  t.setFontSize(10);
  MarkupOptions o;
  o.superscriptOffset = 60;
  o.headerFont = QStringLiteral("Serif");
  o.headerBold = 1;
  // All kinds, each instance confirmed.
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  EXPECT_EQ(ConvertMarkupToFormatting(t, true, 0, o), 2);
  EXPECT_EQ(t.text(), QStringLiteral("Title x2"));
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Number of conversions: 2"));
  t.setSelStart(0);
  t.setSelLength(5);
  EXPECT_EQ(t.fontSize(), 12);
  EXPECT_EQ(t.fontBold(), 1);
  EXPECT_EQ(t.fontName(), QStringLiteral("Serif"));
  t.setSelStart(7);
  t.setSelLength(1);
  EXPECT_EQ(t.fontSize(), 8);
  EXPECT_EQ(t.baseLine(), 60);
  // Cancel at the question changes nothing and reports nothing.
  t.setText(QStringLiteral("<B>x</B>"));
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_EQ(ConvertMarkupToFormatting(t, false, 1, o), -1);
  EXPECT_EQ(t.text(), QStringLiteral("<B>x</B>"));
  EXPECT_EQ(prompts().messages.size(), 1);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// The scan's steps carried out one by one through the control's
// selection, as the text control's own commands would: the reference the
// document pass must equal on texts of the basic plane.
bool passThroughTheSelection(TextControl &t, const MarkupOptions &options) {
  const int caret = t.selStart();
  double sizeAtCode = 0;
  bool changed = false;
  auto select = [&t](int position, int length) {
    t.setSelStart(position);
    t.setSelLength(length);
  };
  scanMarkupOnePass(t.text(), [&](const MarkupStep &s) {
    changed = true;
    select(s.position, s.length);
    if (s.what == MarkupStep::Format) {
      if (s.kind < 6) {
        applyMarkupAttribute(t, s.kind, options.superscriptOffset);
      } else {
        t.setFontBold(1);
        if (sizeAtCode > 0) t.setFontSize(sizeAtCode + 2 * (s.kind - 5));
      }
      return;
    }
    if (s.what == MarkupStep::RemoveOpening) sizeAtCode = t.fontSize();
    t.setSelText(QString());
  });
  t.setSelStart(std::min(caret, t.textLength()));
  t.setSelLength(0);
  return changed;
}

// The pass in the document gives the text and the formatting, character by
// character, that the pass through the control's selection gives, also
// over paragraphs, and with an offset of 0 for superscript and subscript.
TEST_F(MarkupConvertTest, TheOnePassInTheDocumentFormatsAsThePassThroughTheControl) {
  const QString texts[] = {
      QStringLiteral("</B><B><I>word</I></B> and <H1>Title</H1> x <I>open"),
      QStringLiteral("a\r\n<B>b\r\nc</B>\r\n<SUP>2</SUP> <SUB>n</SUB> <H4>T</H4>"),
      QStringLiteral("<U>x</U><S>s</S> <B>x</I>"),
      QStringLiteral("<b>lower</b> a < b <P> c"),
  };
  for (const int offset : {60, 0})
  for (const QString &text : texts) {
    TextControl a, b;
    for (TextControl *t : {&a, &b}) {
      t->setText(text);
      t->selectAll();
      t->setFontSize(10);
      // A raised text before the codes: an offset of 0 lowers it again.
      t->setBaseLine(40);
      t->setSelStart(3);
    }
    MarkupOptions o;
    o.superscriptOffset = offset;
    EXPECT_EQ(passThroughTheSelection(a, o), ConvertMarkupOnePass(b, o));
    ASSERT_EQ(a.text(), b.text()) << text.toStdString();
    EXPECT_EQ(a.selStart(), b.selStart());
    for (int p = 0; p < a.textLength(); ++p) {
      for (TextControl *t : {&a, &b}) {
        t->setSelStart(p);
        t->setSelLength(1);
      }
      EXPECT_EQ(a.fontBold(), b.fontBold()) << text.toStdString() << " at " << p;
      EXPECT_EQ(a.fontItalic(), b.fontItalic()) << p;
      EXPECT_EQ(a.fontUnderline(), b.fontUnderline()) << p;
      EXPECT_EQ(a.fontStrikethru(), b.fontStrikethru()) << p;
      EXPECT_EQ(a.fontSize(), b.fontSize()) << p;
      EXPECT_EQ(a.baseLine(), b.baseLine()) << p;
    }
  }
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Characters beyond the basic plane are one position of the control and
// two of the document: the codes around them go, and they stay.
TEST_F(MarkupConvertTest, TheOnePassInTheDocumentKeepsCharactersBeyondTheBasicPlane) {
  TextControl t;
  t.setText(QString::fromUtf8("😀<U>😀x</U><S>s</S> <B>x</I>"));
  MarkupOptions o;
  EXPECT_TRUE(ConvertMarkupOnePass(t, o));
  EXPECT_EQ(t.text(), QString::fromUtf8("😀😀xs x"));
  t.setSelStart(1);
  t.setSelLength(2);
  EXPECT_EQ(t.fontUnderline(), 1);
  t.setSelStart(5);
  t.setSelLength(1);
  EXPECT_EQ(t.fontItalic(), 1);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Pair by pair, the codes behind characters beyond the basic plane, umlauts
// and paragraph ends go, and exactly the text between them is formatted.
TEST_F(MarkupConvertTest, PairByPairKeepsCharactersBeyondTheBasicPlane) {
  struct Case {
    const char *text, *after;
    int start, length;  // the formatted stretch, control positions
    int before;         // a plain character before it, -1 none
  };
  const Case cases[] = {
      {"😀<B>😀x</B>ß", "😀😀xß", 1, 2, 0},
      {"𝄞𝄞ä\r\n<B>İy</B>\t😀", "𝄞𝄞ä\r\nİy\t😀", 5, 2, 2},
      {"<B>😀</B><B>a</B>", "😀a", 0, 2, -1},
  };
  for (const Case &c : cases) {
    TextControl t;
    t.setText(QString::fromUtf8(c.text));
    prompts().queueAnswer(mb::Yes);
    EXPECT_EQ(ConvertMarkupToFormatting(t, false, 1, MarkupOptions{}), QString::fromUtf8(c.text).count(QStringLiteral("<B>")));
    EXPECT_EQ(t.text(), QString::fromUtf8(c.after)) << c.text;
    // The stretch bold, the characters either side of it not.
    for (const int p : {c.before, c.start, c.start + c.length - 1, c.start + c.length}) {
      if (p < 0 || p >= t.textLength()) continue;
      t.setSelStart(p);
      t.setSelLength(1);
      EXPECT_EQ(t.fontBold(), p >= c.start && p < c.start + c.length ? 1 : 0) << c.text << " at " << p;
    }
  }
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Codes in a table's cells and after a picture: both passes take exactly
// the codes away, the table and the picture stay, and the text between
// the codes is formatted.
TEST_F(MarkupConvertTest, BothPassesConvertInTablesAndAfterPictures) {
  const QString picture = QDir::temp().filePath(QStringLiteral("n8-markup-pic.png"));
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(picture));
  for (const bool onePass : {true, false}) {
    TextControl t;
    t.setText(QString::fromUtf8("😀 <B>vor</B>\r\n"));
    ASSERT_TRUE(t.objectInsertAsChar(picture, 1));
    const int table = t.tableInsert(1, 2, t.textLength());
    ASSERT_NE(table, 0);
    ASSERT_TRUE(t.setTableCellText(table, 1, 1, QString::fromUtf8("ä<B>Zelle</B>")));
    ASSERT_TRUE(t.setTableCellText(table, 1, 2, QString::fromUtf8("<B>𝄞</B>x")));
    const QString before = t.text();
    if (onePass) {
      EXPECT_TRUE(ConvertMarkupOnePass(t, MarkupOptions{}));
    } else {
      prompts().queueAnswer(mb::Yes);
      EXPECT_EQ(ConvertMarkupToFormatting(t, false, 1, MarkupOptions{}), 3);
    }
    QString expected = before;
    expected.remove(QStringLiteral("<B>")).remove(QStringLiteral("</B>"));
    EXPECT_EQ(t.text(), expected) << onePass;
    EXPECT_EQ(t.tableCellText(table, 1, 1), QString::fromUtf8("äZelle")) << onePass;
    EXPECT_EQ(t.tableCellText(table, 1, 2), QString::fromUtf8("𝄞x")) << onePass;
    const int cell = t.tableCellStart(table, 1, 1) - 1;
    t.setSelStart(cell + 1);
    t.setSelLength(5);
    EXPECT_EQ(t.fontBold(), 1) << onePass;
    t.setSelStart(cell);
    t.setSelLength(1);
    EXPECT_EQ(t.fontBold(), 0) << onePass;
    const int second = t.tableCellStart(table, 1, 2) - 1;
    t.setSelStart(second);
    t.setSelLength(1);
    EXPECT_EQ(t.fontBold(), 1) << onePass;
    t.setSelStart(second + 1);
    t.setSelLength(1);
    EXPECT_EQ(t.fontBold(), 0) << onePass;
  }
  QFile::remove(picture);
}

}  // namespace
}  // namespace vh
