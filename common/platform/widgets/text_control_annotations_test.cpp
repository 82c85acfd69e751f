// Fields, footnotes and Word-compatible comments of the text control, and
// their way through RTF.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QUrl>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

void loadRtf(TextControl &control, const QByteArray &rtf) {
  QTextDocument doc;
  ASSERT_TRUE(rtf::read(rtf, &doc).ok);
  control.selectAll();
  control.setRtfSelText(rtf);
}

QByteArray saved(TextControl &control) {
  control.setSelStart(0);
  control.setSelLength(0);
  return control.rtfSelText();
}

TEST(TextControlFields, InsertTagAndListInTextOrder) {
  TextControl control;
  control.setText(QStringLiteral("alpha beta"));
  control.setSelStart(5);
  const int second = control.fieldInsert(QStringLiteral("[2]"));
  ASSERT_GT(second, 0);
  control.setFieldData(QStringLiteral("AX-S1-2"));
  control.setSelStart(0);
  const int first = control.fieldInsert(QStringLiteral("[1]"));
  control.setFieldData(QStringLiteral("AX-S1-1"));
  EXPECT_EQ(control.text(), QStringLiteral("[1]alpha[2] beta"));
  EXPECT_EQ(control.fieldNext(0), first);
  EXPECT_EQ(control.fieldNext(first), second);
  EXPECT_EQ(control.fieldNext(second), 0);
  control.setFieldCurrent(second);
  EXPECT_EQ(control.fieldStart(), 9);
  EXPECT_EQ(control.fieldEnd(), 11);
  EXPECT_EQ(control.fieldText(), QStringLiteral("[2]"));
  EXPECT_EQ(control.fieldData(), QStringLiteral("AX-S1-2"));
  EXPECT_EQ(control.fieldType(), 0);
  // The caret after a field's first character is in it; before it, not.
  control.setSelStart(9);
  EXPECT_EQ(control.fieldAtInputPos(), second);
  control.setSelStart(8);
  EXPECT_EQ(control.fieldAtInputPos(), 0);
}

TEST(TextControlFields, FieldAtTheCaretOnLaterLines) {
  TextControl control;
  control.setText(QStringLiteral("one\ntwo three\nfour"));
  control.setSelStart(8);  // before "three" on the second line
  const int id = control.fieldInsert(QStringLiteral("[x]"));
  ASSERT_GT(id, 0);
  // Control positions count a line break as two characters.
  struct Case {
    int caret;
    int field;
  } cases[] = {{0, 0}, {5, 0}, {8, 0}, {9, id}, {11, id}, {12, 0}, {20, 0}, {23, 0}};
  for (const Case &c : cases) {
    control.setSelStart(c.caret);
    EXPECT_EQ(control.fieldAtInputPos(), c.field) << "caret " << c.caret;
  }
}

TEST(TextControlFields, CaretMovedToTheEndOfALongTextLaysNothingOut) {
  TextControl control;
  QString text;
  for (int i = 0; i < 5000; ++i) text += QStringLiteral("line %1\n").arg(i);
  // Filling the document carries the caret to the end of the new text.
  control.document()->setPlainText(text);
  ASSERT_GT(control.editor()->textCursor().position(), 1000);
  EXPECT_EQ(control.fieldAtInputPos(), 0);
  EXPECT_EQ(control.document()->lastBlock().previous().layout()->lineCount(), 0);
}

TEST(TextControlFields, TypingAtTheEndStaysOutsideAndNoFieldInsideAField) {
  TextControl control;
  control.setText(QStringLiteral("ab"));
  control.setSelStart(1);
  const int id = control.fieldInsert(QStringLiteral("[1]"));
  control.setSelText(QStringLiteral("x"));
  control.setFieldCurrent(id);
  EXPECT_EQ(control.fieldText(), QStringLiteral("[1]"));
  control.setSelStart(2);
  EXPECT_EQ(control.fieldInsert(QStringLiteral("no")), 0);
  EXPECT_EQ(control.text(), QStringLiteral("a[1]xb"));
}

TEST(TextControlFields, EmptyFieldTakesItsTextLaterAndDeleteKeepsOrDropsIt) {
  TextControl control;
  control.setText(QStringLiteral("one two"));
  control.setSelStart(3);
  const int id = control.fieldInsert(QString());
  EXPECT_EQ(control.fieldText(), QString());
  control.setFieldText(QStringLiteral("[12]"));
  EXPECT_EQ(control.text(), QStringLiteral("one[12] two"));
  control.setFieldCurrent(id);
  ASSERT_TRUE(control.fieldDelete(true));
  EXPECT_EQ(control.text(), QStringLiteral("one[12] two"));
  EXPECT_EQ(control.fieldNext(0), 0);
  control.setSelStart(0);
  control.fieldInsert(QStringLiteral("<x>"));
  ASSERT_TRUE(control.fieldDelete(false));
  EXPECT_EQ(control.text(), QStringLiteral("one[12] two"));
}

// Clearing a field's marks merges its run with the plain text beside it;
// the runs of a field of several looks each keep theirs.
TEST(TextControlFields, DeleteKeepingTheTextOfAFieldOfSeveralRuns) {
  TextControl control;
  control.setText(QStringLiteral("One "));
  for (const char *label : {"alpha", "beta"}) {
    control.setSelStart(control.textLength());
    const int id = control.fieldInsert(QString::fromLatin1(label));
    control.setFieldCurrent(id);
    control.setFieldData(QStringLiteral("data"));
    control.setSelStart(control.textLength());
    control.setSelText(QStringLiteral(" two "));
  }
  control.setSelStart(5);
  control.setSelLength(1);
  control.setFontBold(1);
  for (int id = control.fieldNext(0); id != 0; id = control.fieldNext(0)) {
    control.setFieldCurrent(id);
    ASSERT_TRUE(control.fieldDelete(true));
  }
  EXPECT_EQ(control.text(), QStringLiteral("One alpha two beta two "));
  control.setSelStart(6);
  EXPECT_EQ(control.fontBold(), 1);
}

TEST(TextControlFields, EnteredAndLeftEvents) {
  TextControl control;
  control.setText(QStringLiteral("abc"));
  control.setSelStart(1);
  const int id = control.fieldInsert(QStringLiteral("[1]"));
  QList<int> entered, left;
  QObject::connect(&control, &TextControl::FieldEntered, [&](int f) { entered << f; });
  QObject::connect(&control, &TextControl::FieldLeft, [&](int f) { left << f; });
  control.setSelStart(0);
  control.setSelStart(2);
  control.setSelStart(0);
  EXPECT_EQ(entered, QList<int>({id}));
  EXPECT_EQ(left, QList<int>({id, id}));
}

TEST(TextControlFields, TextFieldsTravelThroughRtf) {
  TextControl control;
  control.setText(QStringLiteral("see note"));
  control.setSelStart(3);
  control.fieldInsert(QStringLiteral("[1]"));
  control.setFieldData(QStringLiteral("AX-S1-1"));
  const QByteArray rtf = saved(control);
  EXPECT_TRUE(rtf.contains("{\\field{\\*\\fldinst AX-S1-1}{\\fldrslt{")) << rtf.constData();
  TextControl back;
  loadRtf(back, rtf);
  back.setFieldCurrent(back.fieldNext(0));
  EXPECT_EQ(back.fieldData(), QStringLiteral("AX-S1-1"));
  EXPECT_EQ(back.fieldText(), QStringLiteral("[1]"));
  EXPECT_EQ(back.text(), QStringLiteral("see[1] note"));
  // A foreign field keeps its instruction; a link stays a link, not a field.
  TextControl foreign;
  loadRtf(foreign, "{\\rtf1\\ansi {\\field{\\*\\fldinst  PAGE }{\\fldrslt 3}} "
                   "{\\field{\\*\\fldinst HYPERLINK \"http://x.org\"}{\\fldrslt site}}}");
  foreign.setFieldCurrent(foreign.fieldNext(0));
  EXPECT_EQ(foreign.fieldData(), QStringLiteral(" PAGE "));
  EXPECT_EQ(foreign.fieldNext(foreign.fieldCurrent()), 0);
}

// Fields at the text's start and end, labels and data with characters
// beyond the basic plane, umlauts, braces and backslashes, a link field and
// a tab beside them: written and read again, each stays as it was.
TEST(TextControlFields, FieldsOfEveryKindOfCharacterTravelThroughRtf) {
  TextControl control;
  control.setText(QString::fromUtf8("😀 Ärger\tß"));
  control.setSelStart(0);
  control.fieldInsert(QString::fromUtf8("[𝄞1]"));
  control.setFieldData(QString::fromUtf8("AX-S1-1 {\\rtf1 ü} \\ 😀"));
  control.setSelStart(control.textLength());
  control.fieldInsert(QString::fromUtf8("İz"));
  control.setFieldType(1);
  control.setFieldTypeData(QString::fromUtf8("https://de.wikipedia.org/wiki/Straße_(Begriff)"));
  const QString text = control.text();
  TextControl back;
  loadRtf(back, saved(control));
  EXPECT_EQ(back.text(), text);
  const int first = back.fieldNext(0);
  ASSERT_NE(first, 0);
  back.setFieldCurrent(first);
  EXPECT_EQ(back.fieldText(), QString::fromUtf8("[𝄞1]"));
  EXPECT_EQ(back.fieldData(), QString::fromUtf8("AX-S1-1 {\\rtf1 ü} \\ 😀"));
  EXPECT_EQ(back.fieldStart(), 1);
  const int second = back.fieldNext(first);
  ASSERT_NE(second, 0);
  back.setFieldCurrent(second);
  EXPECT_EQ(back.fieldText(), QString::fromUtf8("İz"));
  EXPECT_EQ(back.fieldType(), 1);
  EXPECT_EQ(back.fieldTypeData(), QString::fromUtf8("https://de.wikipedia.org/wiki/Straße_(Begriff)"));
  EXPECT_EQ(back.fieldNext(second), 0);
}

const QByteArray kFootnotes =
    "{\\rtf1\\ansi Main{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} First note.} text"
    "{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Second {\\b bold} note.} end.}";

TEST(TextControlNotes, NumberedListedReachedAndRenumberedOnInsert) {
  TextControl control;
  loadRtf(control, kFootnotes);
  EXPECT_EQ(control.footnoteNext(0), 1);
  EXPECT_EQ(control.footnoteNext(1), 2);
  EXPECT_EQ(control.footnoteNext(2), 0);
  EXPECT_EQ(control.footnoteText(2), QStringLiteral("Second bold note."));
  ASSERT_TRUE(control.footnoteGoto(2));
  const int atSecond = control.selStart();
  EXPECT_TRUE(control.text().left(atSecond).endsWith(QStringLiteral("text")));
  EXPECT_TRUE(control.text().mid(atSecond).startsWith(QStringLiteral("22 Second")));
  EXPECT_FALSE(control.footnoteGoto(3));
  // A new footnote before both takes number 1; the others follow.
  control.setSelStart(2);
  ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi New {\\i one}}"));
  EXPECT_EQ(control.footnoteText(1), QStringLiteral("New one"));
  EXPECT_EQ(control.footnoteText(3), QStringLiteral("Second bold note."));
  EXPECT_TRUE(control.text() == (QStringLiteral("Ma11 New onein22 First note. text33 Second bold note. end.")))
      << control.text().toStdString();
  // Written and read again, the three notes stay.
  TextControl back;
  loadRtf(back, saved(control));
  EXPECT_EQ(back.footnoteNext(2), 3);
  EXPECT_EQ(back.footnoteText(1), QStringLiteral("New one"));
}

TEST(TextControlNotes, OneUndoTakesAnInsertedFootnoteAndItsRenumberingBack) {
  TextControl control;
  loadRtf(control, kFootnotes);
  const QString before = control.text();
  control.setSelStart(2);
  ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi New}"));
  ASSERT_NE(control.text(), before);
  control.undo();
  EXPECT_EQ(control.text(), before);
  EXPECT_EQ(control.footnoteNext(2), 0);
  EXPECT_EQ(control.footnoteText(1), QStringLiteral("First note."));
}

// A new footnote never goes between another note's reference and its
// text, nor inside a note, a field or a link: it goes after them, and they
// stay whole.
TEST(TextControlNotes, ANewFootnoteNeverCutsANoteAFieldOrALink) {
  struct Case {
    const char *name;
    QByteArray rtf;
    int caret;  // -1: where going to footnote 2 leaves it
    const char *expected;
  } cases[] = {
      {"between a note's mark and its text", kFootnotes, 24, "Main11 First note. text22 Second bold note.33 New end."},
      {"where going to a note leaves the caret", kFootnotes, -1, "Main11 First note. text22 New33 Second bold note. end."},
      {"inside a note", kFootnotes, 11, "Main11 First note.22 New text33 Second bold note. end."},
      {"inside a field", "{\\rtf1\\ansi see {\\field{\\*\\fldinst AX-S1-1}{\\fldrslt [anchor]}} now}", 7,
       "see [anchor]11 New now"},
      {"inside a link", "{\\rtf1\\ansi see {\\field{\\*\\fldinst HYPERLINK \"http://x.org\"}{\\fldrslt website}} now}", 7,
       "see website11 New now"},
  };
  for (const Case &c : cases) {
    TextControl control;
    loadRtf(control, c.rtf);
    if (c.caret < 0) ASSERT_TRUE(control.footnoteGoto(2)) << c.name;
    else control.setSelStart(c.caret);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi New}")) << c.name;
    EXPECT_EQ(control.text().toStdString(), c.expected) << c.name;
    // Every note still has its reference, written and read again.
    TextControl back;
    loadRtf(back, saved(control));
    EXPECT_EQ(back.text().toStdString(), c.expected) << c.name;
  }
  TextControl fields;
  loadRtf(fields, "{\\rtf1\\ansi see {\\field{\\*\\fldinst AX-S1-1}{\\fldrslt [anchor]}} now}");
  fields.setSelStart(7);
  ASSERT_TRUE(fields.footnoteInsert("{\\rtf1\\ansi New}"));
  fields.setFieldCurrent(fields.fieldNext(0));
  EXPECT_EQ(fields.fieldText(), QStringLiteral("[anchor]"));
  EXPECT_EQ(fields.fieldNext(fields.fieldNext(0)), 0);
}

// What is typed where going to a footnote leaves the caret is the text's
// own: neither part of the note's mark, which the next renumbering would
// write over, nor between the mark and its note.
TEST(TextControlNotes, WhatIsTypedAfterGoingToAFootnoteStaysInTheText) {
  for (const QByteArray &rtf : {kFootnotes, QByteArray("{\\rtf1\\ansi First{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} One.}.\\par{\\super\\chftn}{\\footnote\\pard\\plain"
                                                        "{\\super\\chftn} Second note.} starts a paragraph.}")}) {
    TextControl control;
    loadRtf(control, rtf);
    ASSERT_TRUE(control.footnoteGoto(2));
    control.editor()->setFocus();
    QTest::keyClicks(control.editor(), QStringLiteral("XYZ"));
    ASSERT_TRUE(control.text().contains(QStringLiteral("XYZ22 Second"))) << control.text().toStdString();
    QTextCursor typed(control.document());
    typed.setPosition(control.document()->toPlainText().indexOf(QStringLiteral("XYZ")) + 2);
    EXPECT_EQ(typed.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
    // A note before both renumbers the marks; the typed text stays.
    control.setSelStart(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi New}"));
    EXPECT_TRUE(control.text().contains(QStringLiteral("XYZ33 Second"))) << control.text().toStdString();
    TextControl back;
    loadRtf(back, saved(control));
    EXPECT_TRUE(back.text().contains(QStringLiteral("XYZ33 Second"))) << back.text().toStdString();
    EXPECT_TRUE(back.footnoteText(3).startsWith(QStringLiteral("Second"))) << back.footnoteText(3).toStdString();
  }
}

// The text, each footnote's own text, each field's text and data and each
// link's text and address: what
// typing beside a note, a field or a link may change.
std::string annotated(TextControl &control) {
  QString out = control.text();
  for (int n = control.footnoteNext(0); n; n = control.footnoteNext(n)) out += QStringLiteral(" |") + control.footnoteText(n);
  for (int id = control.fieldNext(0); id; id = control.fieldNext(id)) {
    control.setFieldCurrent(id);
    out += QStringLiteral(" [") + control.fieldText() + QLatin1Char('=') + control.fieldData() + control.fieldTypeData() +
           QLatin1Char(']');
  }
  // Links are runs with an address.
  QString href;
  for (QTextBlock b = control.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.anchorHref() != href && !href.isEmpty()) out += QLatin1Char('=') + href + QLatin1Char('>');
      if (f.anchorHref() != href && !f.anchorHref().isEmpty()) out += QStringLiteral(" <");
      href = f.anchorHref();
      if (!href.isEmpty()) out += it.fragment().text();
    }
  if (!href.isEmpty()) out += QLatin1Char('=') + href + QLatin1Char('>');
  return out.toStdString();
}

const QByteArray kNoteStartsAParagraph =
    "{\\rtf1\\ansi First{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} One.}\\par{\\super\\chftn}"
    "{\\footnote\\pard\\plain{\\super\\chftn} Two.} starts.}";
const QByteArray kFieldAndLink =
    "{\\rtf1\\ansi{\\field{\\*\\fldinst AX-S1-1}{\\fldrslt [anchor]}} and {\\field{\\*\\fldinst HYPERLINK "
    "\"http://x.org\"}{\\fldrslt site}}\\par{\\field{\\*\\fldinst HYPERLINK \"http://y.org\"}{\\fldrslt link}} end}";

// What is typed next to a note's marks, at a paragraph's start before
// them, or next to a field or a link belongs to the text, not to a mark (a
// renumbering writes the marks anew, the file keeps a mark as a number
// alone) nor to a note, field or link it was not typed inside of; within
// them it is theirs.  The caret gets there by the arrow keys, which pass
// each mark one character at a time.
TEST(TextControlNotes, WhatIsTypedBesideANoteAFieldOrALinkStaysWhereItWasTyped) {
  struct Case {
    const char *name;
    QByteArray rtf;
    int right;  // presses of the arrow key from the text's start
    const char *typed;
    const char *expected;  // after the typing, a note put first, saved and read again
  } cases[] = {
      {"right after a reference", kFootnotes, 24, "XY",
       "11 NMain22 First note. textXY33 Second bold note. end. |N |First note. |Second bold note."},
      {"between a note's number and its text", kFootnotes, 25, "XY",
       "11 NMain22 First note. textXY33 Second bold note. end. |N |First note. |Second bold note."},
      {"within a note's text", kFootnotes, 32, "XY",
       "11 NMain22 First note. text33 SecondXY bold note. end. |N |First note. |SecondXY bold note."},
      {"a new line within a note's text", kFootnotes, 32, "\rXY",
       "11 NMain22 First note. text33 Second\nXY bold note. end. |N |First note. |Second\r\nXY bold note."},
      {"at a note's end", kFootnotes, 43, "XY",
       "11 NMain22 First note. text33 Second bold note.XY end. |N |First note. |Second bold note."},
      {"at a paragraph's start before a reference", kNoteStartsAParagraph, 13, "XY",
       "11 NFirst22 One.\r\nXY33 Two. starts. |N |One. |Two."},
      {"in a new paragraph after a note", kNoteStartsAParagraph, 12, "\rXY",
       "11 NFirst22 One.\r\nXY\r\n33 Two. starts. |N |One. |Two."},
      {"at a paragraph's start before a field", kFieldAndLink, 0, "XY",
       "11 NXY[anchor] and site\r\nlink end |N [[anchor]=AX-S1-1] <site=http://x.org> <link=http://y.org>"},
      {"after a field", kFieldAndLink, 8, "XY",
       "11 N[anchor]XY and site\r\nlink end |N [[anchor]=AX-S1-1] <site=http://x.org> <link=http://y.org>"},
      {"within a field", kFieldAndLink, 4, "XY",
       "11 N[ancXYhor] and site\r\nlink end |N [[ancXYhor]=AX-S1-1] <site=http://x.org> <link=http://y.org>"},
      {"after a link at a paragraph's end", kFieldAndLink, 17, "XY",
       "11 N[anchor] and siteXY\r\nlink end |N [[anchor]=AX-S1-1] <site=http://x.org> <link=http://y.org>"},
      {"at a paragraph's start before a link", kFieldAndLink, 18, "XY",
       "11 N[anchor] and site\r\nXYlink end |N [[anchor]=AX-S1-1] <site=http://x.org> <link=http://y.org>"},
  };
  for (const Case &c : cases) {
    TextControl control;
    loadRtf(control, c.rtf);
    control.editor()->setFocus();
    QTest::keyClick(control.editor(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < c.right; ++i) QTest::keyClick(control.editor(), Qt::Key_Right);
    ASSERT_EQ(control.editor()->textCursor().position(), c.right) << c.name;
    for (const QChar ch : QString::fromUtf8(c.typed))
      if (ch == u'\r') QTest::keyClick(control.editor(), Qt::Key_Return);
      else QTest::keyClicks(control.editor(), QString(ch));
    control.setSelStart(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi N}")) << c.name;
    EXPECT_EQ(annotated(control), c.expected) << c.name;
    TextControl back;
    loadRtf(back, saved(control));
    EXPECT_EQ(annotated(back), c.expected) << c.name;
  }
  // What an input method composes goes the same way as what is typed.
  TextControl composed;
  loadRtf(composed, kFootnotes);
  QTextCursor caret(composed.document());
  caret.setPosition(24);
  composed.editor()->setTextCursor(caret);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("\u00e4\u00df"));
  QApplication::sendEvent(composed.editor(), &commit);
  composed.setSelStart(0);
  ASSERT_TRUE(composed.footnoteInsert("{\\rtf1\\ansi N}"));
  EXPECT_EQ(annotated(composed), "11 NMain22 First note. text\u00e4\u00df33 Second bold note. end. |N |First note. |Second bold note.");
}

// A note that ends the text: Ctrl+End goes to the text's end, and what is
// typed there follows the note in the text, never inside the note.
TEST(TextControlNotes, WhatIsTypedAtTheEndAfterAClosingNoteIsText) {
  TextControl control;
  loadRtf(control, "{\\rtf1\\ansi Last{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Note.}}");
  control.editor()->setFocus();
  QTest::keyClick(control.editor(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(control.editor(), QStringLiteral("XY"));
  control.setSelStart(0);
  ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi N}"));
  const std::string expected = "11 NLast22 Note.XY |N |Note.";
  EXPECT_EQ(annotated(control), expected);
  TextControl back;
  loadRtf(back, saved(control));
  EXPECT_EQ(annotated(back), expected);
  // The same with a note just put in at the text's end.
  TextControl made;
  loadRtf(made, "{\\rtf1\\ansi Last}");
  made.setSelStart(made.textLength());
  ASSERT_TRUE(made.footnoteInsert("{\\rtf1\\ansi Note.}"));
  made.editor()->setFocus();
  QTest::keyClick(made.editor(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(made.editor(), QStringLiteral("XY"));
  EXPECT_EQ(annotated(made), "Last11 Note.XY |Note.");
}

// A character the program puts in place of the one typed (a typographic
// quote) goes where the typed one would.
TEST(TextControlNotes, ACharacterTheProgramTypesInsteadGoesWhereTheKeyWould) {
  TextControl control;
  loadRtf(control, kFootnotes);
  QObject::connect(&control, &TextControl::KeyPress, [](int &code) {
    if (code == '"') code = 0x93;  // the opening quote of Windows-1252
  });
  QTextCursor caret(control.document());
  caret.setPosition(24);
  control.editor()->setTextCursor(caret);
  QTest::keyClicks(control.editor(), QStringLiteral("\"X"));
  // Typed over a selection that ends right after the reference: the
  // reference goes with the selection, the quote stays text.
  caret.setPosition(22);
  caret.setPosition(26, QTextCursor::KeepAnchor);
  control.editor()->setTextCursor(caret);
  QTest::keyClicks(control.editor(), QStringLiteral("\""));
  control.setSelStart(0);
  ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi N}"));
  EXPECT_EQ(annotated(control),
            "11 NMain22 First note. tex\u201c3 Second bold note. end. |N |First note. |Second bold note.");
}

// So does what a command or a tool window puts in at the caret.
TEST(TextControlNotes, WhatACommandPutsInAtTheCaretGoesWhereTypingWould) {
  for (const int at : {24, 25}) {
    TextControl control;
    loadRtf(control, kFootnotes);
    control.setSelStart(at);
    control.setSelText(QStringLiteral("XY"));
    control.setSelStart(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi N}"));
    EXPECT_EQ(annotated(control),
              "11 NMain22 First note. textXY33 Second bold note. end. |N |First note. |Second bold note.") << at;
  }
}

// In overwrite mode a key takes the place of a character of the text, not
// of a note's number: the reference and the note's number stay.
TEST(TextControlNotes, OverwritingNeverTakesANotesNumbers) {
  for (const int at : {22, 23, 24, 25}) {
    TextControl control;
    loadRtf(control, kFootnotes);
    control.editor()->setOverwriteMode(true);
    QTextCursor caret(control.document());
    caret.setPosition(at);
    control.editor()->setTextCursor(caret);
    QTest::keyClicks(control.editor(), QStringLiteral("XY"));
    control.setSelStart(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi N}"));
    const std::string text = at == 22 ? "11 NMain22 First note. texXY33 Second bold note. end."
                                      : "11 NMain22 First note. textXY33 Second bold note. end.";
    EXPECT_EQ(annotated(control), text + " |N |First note. |Second bold note.") << at;
  }
}

// So is what is pasted or dropped there, as plain or as rich text: a
// note takes it in only from within, as lines of its own text.
TEST(TextControlNotes, WhatIsPastedOrDroppedBesideANoteStaysWhereItWasPut) {
  struct Case {
    const char *name;
    int at;
    bool drop, rich;
    const char *put;
    const char *expected;  // after a note put first, saved and read again
  } cases[] = {
      {"pasted right after a reference", 24, false, false, "XY",
       "11 NMain22 First note. textXY33 Second bold note. end. |N |First note. |Second bold note."},
      {"pasted between a note's number and its text", 25, false, true, "{\\rtf1\\ansi X{\\b Y}}",
       "11 NMain22 First note. textXY33 Second bold note. end. |N |First note. |Second bold note."},
      {"dropped right after a reference", 24, true, true, "{\\rtf1\\ansi XY}",
       "11 NMain22 First note. textXY33 Second bold note. end. |N |First note. |Second bold note."},
      {"dropped at a note's end", 43, true, false, "XY",
       "11 NMain22 First note. text33 Second bold note.XY end. |N |First note. |Second bold note."},
      {"pasted within a note's text", 32, false, false, "X\nY",
       "11 NMain22 First note. text33 SecondX\nY bold note. end. |N |First note. |SecondX\r\nY bold note."},
      {"dropped within a note's text", 32, true, true, "{\\rtf1\\ansi X\\par Y\\par}",
       "11 NMain22 First note. text33 SecondX\nY bold note. end. |N |First note. |SecondX\r\nY bold note."},
  };
  for (const Case &c : cases) {
    TextControl control;
    loadRtf(control, kFootnotes);
    control.resize(600, 300);
    control.show();
    auto *data = new QMimeData;
    if (c.rich) data->setData(QStringLiteral("text/rtf"), QByteArray(c.put));
    else data->setText(QString::fromUtf8(c.put));
    QTextCursor caret(control.document());
    caret.setPosition(c.at);
    control.editor()->setTextCursor(caret);
    if (c.drop) {
      const QPoint at = control.editor()->cursorRect(caret).center();
      QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(control.editor()->viewport(), &enter);
      QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(control.editor()->viewport(), &move);
      QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(control.editor()->viewport(), &drop);
      delete data;
    } else {
      QApplication::clipboard()->setMimeData(data);
      control.editor()->paste();
    }
    control.setSelStart(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi N}")) << c.name;
    EXPECT_EQ(annotated(control), c.expected) << c.name;
    TextControl back;
    loadRtf(back, saved(control));
    EXPECT_EQ(annotated(back), c.expected) << c.name;
  }
}

// A piece of a note's text copied and put into the text is text there; a
// footnote copied whole with its reference is a footnote of its own,
// numbered with the others.  A reference or a note's number copied
// without the note is a plain number (the copy holds no number of its
// own: it is 1 there).
TEST(TextControlNotes, APieceOfANoteCopiedIntoTheTextIsTextAndAWholeNoteANote) {
  struct Case {
    const char *name;
    int from, to, at;  // copied, put
    bool drop;
    const char *expected;  // after a note put first, saved and read again
  } cases[] = {
      {"a piece of a note pasted", 33, 37, 48, false,
       "11 NMain22 First note. text33 Second bold note. end.bold |N |First note. |Second bold note."},
      {"a piece of a note dropped", 33, 37, 48, true,
       "11 NMain22 First note. text33 Second bold note. end.bold |N |First note. |Second bold note."},
      {"a note's number and text pasted", 24, 32, 48, false,
       "11 NMain22 First note. text33 Second bold note. end.1 Second |N |First note. |Second bold note."},
      {"a reference pasted", 23, 24, 48, false,
       "11 NMain22 First note. text33 Second bold note. end.1 |N |First note. |Second bold note."},
      {"a whole footnote pasted", 23, 43, 0, false,
       "11 N22 Second bold note.Main33 First note. text44 Second bold note. end. |N |Second bold note. |First note. |Second bold note."},
      {"a whole footnote dropped", 4, 18, 48, true,
       "11 NMain22 First note. text33 Second bold note. end.44 First note. |N |First note. |Second bold note. |First note."},
  };
  for (const Case &c : cases) {
    TextControl control;
    loadRtf(control, kFootnotes);
    control.resize(600, 300);
    control.show();
    QTextCursor copied(control.document());
    copied.setPosition(c.from);
    copied.setPosition(c.to, QTextCursor::KeepAnchor);
    control.editor()->setTextCursor(copied);
    control.editor()->copy();
    QTextCursor caret(control.document());
    caret.setPosition(c.at);
    control.editor()->setTextCursor(caret);
    if (c.drop) {
      QMimeData *data = new QMimeData;
      for (const QString &type : QApplication::clipboard()->mimeData()->formats())
        data->setData(type, QApplication::clipboard()->mimeData()->data(type));
      const QPoint at = control.editor()->cursorRect(caret).center();
      QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(control.editor()->viewport(), &enter);
      QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(control.editor()->viewport(), &move);
      QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(control.editor()->viewport(), &drop);
      delete data;
    } else {
      control.editor()->paste();
    }
    control.setSelStart(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi N}")) << c.name;
    EXPECT_EQ(annotated(control), c.expected) << c.name;
    TextControl back;
    loadRtf(back, saved(control));
    EXPECT_EQ(annotated(back), c.expected) << c.name;
  }
}

// The note takes the pictures of its rich text along with the words.
TEST(TextControlNotes, ANewFootnoteKeepsItsPictures) {
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  const QByteArray note = "{\\rtf1\\ansi see {\\pict\\pngblip\\picw4\\pich3 " + png.toHex() + "} here}";
  TextControl control;
  loadRtf(control, "{\\rtf1\\ansi Main text.}");
  control.setSelStart(4);
  ASSERT_TRUE(control.footnoteInsert(note));
  const auto pictures = [](const TextControl &t) {
    QList<QImage> out;
    for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
          out << t.document()->resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name())).value<QImage>();
    return out;
  };
  ASSERT_EQ(pictures(control).size(), 1);
  EXPECT_EQ(pictures(control).front().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(control.footnoteText(1), QStringLiteral("see \uFFFC here"));
  TextControl back;
  loadRtf(back, saved(control));
  ASSERT_EQ(pictures(back).size(), 1);
  EXPECT_EQ(back.footnoteText(1), QStringLiteral("see \uFFFC here"));
}

const QByteArray kComments =
    "{\\rtf1\\ansi Some {\\*\\atrfstart 1}commented{\\*\\atrfend 1} words."
    "{\\*\\atnid AB}{\\*\\atnauthor Anna Berg}\\chatn "
    "{\\*\\annotation{\\*\\atnref 1}{\\*\\atndate 1000}\\pard\\plain {\\chatn }First point}"
    "{\\*\\atnid CD}{\\*\\atnauthor }\\chatn {\\*\\annotation{\\*\\atnref 2}{\\*\\atnparent 1}\\pard\\plain Reply one}"
    "{\\*\\atnid EF}{\\*\\atnauthor Carl}\\chatn {\\*\\annotation{\\*\\atnref 3}{\\*\\atnparent 1}\\pard\\plain Reply two}"
    " More.}";

TEST(TextControlComments, CommentWithTwoReplies) {
  TextControl control;
  loadRtf(control, kComments);
  EXPECT_EQ(control.commentCount(), 3);
  EXPECT_EQ(control.commentNext(0), 1);
  EXPECT_EQ(control.commentNext(1), 0);  // the replies are not comments of their own
  EXPECT_EQ(control.commentReplies(1), QList<int>({2, 3}));
  EXPECT_EQ(control.commentText(1), QStringLiteral("First point"));
  EXPECT_EQ(control.commentText(3), QStringLiteral("Reply two"));
  EXPECT_EQ(control.commentUserName(1), QStringLiteral("Anna Berg"));
  EXPECT_EQ(control.commentUserName(2), QString());
  const QString text = control.text();
  const int start = control.commentStart(1), end = control.commentEnd(1);
  EXPECT_EQ(text.mid(start - 1, end - start + 1), QStringLiteral("commented"));
  // Highlighted: always (3), never (2), at the caret only (1).
  control.setCommentHighlightMode(3);
  ASSERT_EQ(control.editor()->extraSelections().size(), 1);
  EXPECT_EQ(control.editor()->extraSelections().front().cursor.selectedText(), QStringLiteral("commented"));
  control.setCommentHighlightMode(2);
  EXPECT_TRUE(control.editor()->extraSelections().isEmpty());
  control.setCommentHighlightMode(1);
  EXPECT_TRUE(control.editor()->extraSelections().isEmpty());
  control.setSelStart(start + 2);
  EXPECT_EQ(control.editor()->extraSelections().size(), 1);
  EXPECT_EQ(control.commentAtInputPos(), 1);
  control.setSelStart(0);
  EXPECT_EQ(control.commentAtInputPos(), 0);
}

TEST(TextControlComments, ANewCommentOnTheSelectionIsKeptAsWordKeepsIt) {
  TextControl control;
  loadRtf(control, kComments);
  const QString before = control.text();
  const qsizetype word = before.indexOf(QStringLiteral("More"));
  ASSERT_GE(word, 0);
  control.setSelStart(0);
  EXPECT_FALSE(control.commentInsert(QStringLiteral("none"), QStringLiteral("Ada"), QStringLiteral("A"), QDateTime()));
  control.setSelStart(int(word));
  control.setSelLength(4);
  const QDateTime when(QDate(2026, 5, 1), QTime(8, 30));
  ASSERT_TRUE(control.commentInsert(QStringLiteral("Say {more}"), QStringLiteral("Ada King"), QStringLiteral("AK"), when));
  EXPECT_TRUE(control.dataChanged());
  ASSERT_EQ(control.commentCount(), 4);
  EXPECT_EQ(control.commentText(4), QStringLiteral("Say {more}"));
  EXPECT_EQ(control.commentUserName(4), QStringLiteral("Ada King"));
  EXPECT_EQ(control.commentCreationTime(4), when);
  EXPECT_EQ(control.commentParent(4), 0);
  const QString text = control.text();
  EXPECT_EQ(text.mid(control.commentStart(4) - 1, control.commentEnd(4) - control.commentStart(4) + 1), QStringLiteral("More"));
  // Saved and read again, it is there, with a tag of its own.
  control.setSelLength(0);
  const QByteArray rtfData = control.rtfSelText();
  EXPECT_TRUE(rtfData.contains("{\\*\\atrfstart 4}")) << rtfData.constData();
  EXPECT_TRUE(rtfData.contains("{\\*\\atnauthor Ada King}")) << rtfData.constData();
  TextControl back;
  loadRtf(back, rtfData);
  ASSERT_EQ(back.commentCount(), 4);
  EXPECT_EQ(back.commentText(4), QStringLiteral("Say {more}"));
  EXPECT_EQ(back.commentUserName(4), QStringLiteral("Ada King"));
  EXPECT_EQ(back.commentText(1), QStringLiteral("First point"));
}

TEST(TextControlComments, TextWrittenBackTravelsAndDeleteTakesReplies) {
  TextControl control;
  loadRtf(control, kComments);
  ASSERT_TRUE(control.setCommentText(1, QStringLiteral("Changed {point}")));
  const QByteArray rtf = saved(control);
  TextControl back;
  loadRtf(back, rtf);
  EXPECT_EQ(back.commentText(1), QStringLiteral("Changed {point}"));
  EXPECT_EQ(back.commentReplies(1), QList<int>({2, 3}));
  EXPECT_EQ(back.commentText(2), QStringLiteral("Reply one"));
  ASSERT_TRUE(back.commentDelete(1));
  EXPECT_EQ(back.commentCount(), 0);
  EXPECT_EQ(back.text(), QStringLiteral("Some commented words. More."));
}

TEST(TextControlComments, ForeignCommentsLoseNothing) {
  // An orphan reply, a range whose end never comes, a range end before its
  // start, a body without tag: each is a comment and its text stays.
  TextControl control;
  loadRtf(control, "{\\rtf1\\ansi A{\\*\\atrfstart 7}bc{\\*\\atnauthor X}\\chatn "
                   "{\\*\\annotation{\\*\\atnref 7}{\\*\\atnparent 99}\\pard Orphan}"
                   "{\\*\\atrfend 8}d{\\*\\atrfstart 8}{\\*\\annotation{\\*\\atnref 8}x}{\\*\\annotation y} end}");
  EXPECT_EQ(control.commentCount(), 3);
  for (int n = control.commentNext(0), count = 0; n; n = control.commentNext(n), ++count) {
    ASSERT_LT(count, 3);
    EXPECT_GE(control.commentStart(n), 1);
    EXPECT_GE(control.commentEnd(n), control.commentStart(n) - 1);
    EXPECT_LE(control.commentEnd(n), control.textLength());
  }
  EXPECT_EQ(control.commentText(1), QStringLiteral("Orphan"));
  EXPECT_EQ(control.commentNext(0), 1);
  EXPECT_EQ(control.commentParent(1), 0);
  EXPECT_EQ(control.commentText(42), QString());
  EXPECT_FALSE(control.commentDelete(42));
  control.setCommentHighlightMode(3);
  EXPECT_EQ(control.commentHighlightMode(), 3);
}

// A footnote put right beside a comment's hidden groups, and a comment
// whose selection ends at a footnote's number or in its text: each keeps
// what the other is, in the text, after another note renumbers them, and
// through a save.
TEST(TextControlComments, ANoteBesideACommentAndACommentEndingAtANoteKeepBoth) {
  const struct {
    const char *what;
    int commentFrom, commentLength;  // -1: the comment is made after the notes
    int noteAt;                      // -1: at the text's end
  } cases[] = {
      {"note before a comment at the text's start", 0, 3, 0},
      {"note right after a comment at the text's end", 8, 5, -1},
      {"note before a comment inside the line", 4, 3, 4},
  };
  for (const auto &c : cases) {
    TextControl control;
    control.setText(QStringLiteral("one two three"));
    control.setSelStart(c.commentFrom);
    control.setSelLength(c.commentLength);
    ASSERT_TRUE(control.commentInsert(QStringLiteral("Anmerkung \u00e4 \U0001F600"), "me", "ME", {})) << c.what;
    control.setSelStart(c.noteAt < 0 ? control.textLength() : c.noteAt);
    control.setSelLength(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi note}")) << c.what;
    EXPECT_EQ(control.commentCount(), 1) << c.what;
    EXPECT_EQ(control.footnoteText(1), QStringLiteral("note")) << c.what;
    TextControl back;
    loadRtf(back, saved(control));
    EXPECT_EQ(back.text(), control.text()) << c.what;
    EXPECT_EQ(back.commentCount(), 1) << c.what;
    EXPECT_EQ(back.commentText(1), QStringLiteral("Anmerkung \u00e4 \U0001F600")) << c.what;
    EXPECT_EQ(back.footnoteText(1), QStringLiteral("note")) << c.what;
    EXPECT_EQ(back.footnoteNext(1), 0) << c.what;
  }
  // "one" + reference "1" + the note's "1" + " note" + " two three": the
  // selection ends after the reference, after the note's number, in the
  // note's text.
  for (int end : {4, 5, 7}) {
    TextControl control;
    control.setText(QStringLiteral("one two three"));
    control.setSelStart(3);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi note}"));
    control.setSelStart(0);
    control.setSelLength(end);
    ASSERT_TRUE(control.commentInsert(QStringLiteral("remark"), "me", "ME", {})) << end;
    control.setSelStart(0);
    control.setSelLength(0);
    ASSERT_TRUE(control.footnoteInsert("{\\rtf1\\ansi first}")) << end;
    for (TextControl *t : {&control}) {
      EXPECT_EQ(t->commentCount(), 1) << end;
      EXPECT_EQ(t->commentText(1), QStringLiteral("remark")) << end;
      EXPECT_EQ(t->footnoteText(2), QStringLiteral("note")) << end;
      EXPECT_EQ(t->footnoteNext(2), 0) << end;
    }
    TextControl back;
    loadRtf(back, saved(control));
    EXPECT_EQ(back.text(), control.text()) << end;
    EXPECT_EQ(back.commentCount(), 1) << end;
    EXPECT_EQ(back.commentText(1), QStringLiteral("remark")) << end;
    EXPECT_EQ(back.footnoteText(2), QStringLiteral("note")) << end;
    // The comment takes in the whole note it ended in.
    const QString text = back.text();
    EXPECT_GE(back.commentEnd(1), int(text.indexOf(QStringLiteral("note")) + 4)) << end;
  }
}

}  // namespace
}  // namespace vh
