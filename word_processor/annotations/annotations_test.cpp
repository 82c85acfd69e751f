// The rules of the annotation tools: markup tags, smart quotes, anchor
// tags, numbering, reformatting, deleting and checking anchors, and
// appending a footnote to a file.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/annotations/anchor_fields.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/footnote_manager.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {
namespace {

using test::PromptRecorder;

TEST(MarkupTags, AroundTheSelectionOrAnEmptyPairAtTheCaret) {
  TextControl box;
  box.setText(QStringLiteral("one word here"));
  box.setSelStart(4);
  box.setSelLength(4);
  InsertMarkupTags(1, &box);
  EXPECT_EQ(box.text(), QStringLiteral("one <B>word</B> here"));
  EXPECT_EQ(box.selStart(), 7);
  EXPECT_EQ(box.selLength(), 0);
  box.setSelStart(0);
  InsertMarkupTags(4, &box);
  EXPECT_EQ(box.text(), QStringLiteral("<SUP></SUP>one <B>word</B> here"));
  EXPECT_EQ(box.selStart(), 5);
  const QString before = box.text();
  InsertMarkupTags(10, &box);
  InsertMarkupTags(-1, &box);
  EXPECT_EQ(box.text(), before);
  const QString pairs[][2] = {{"<I>", "</I>"}, {"<B>", "</B>"}, {"<U>", "</U>"}, {"<S>", "</S>"}, {"<SUP>", "</SUP>"},
                              {"<SUB>", "</SUB>"}, {"<H1>", "</H1>"}, {"<H2>", "</H2>"}, {"<H3>", "</H3>"}, {"<H4>", "</H4>"}};
  for (int kind = 0; kind < 10; ++kind) {
    EXPECT_EQ(openingTag(kind), pairs[kind][0]);
    EXPECT_EQ(closingTag(kind), pairs[kind][1]);
  }
}

TEST(MarkupTags, CancelNotice) {
  PromptRecorder::current().clear();
  InformOperationCancelled();
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages.front().text, QStringLiteral("Operation cancelled by user."));
  EXPECT_EQ(PromptRecorder::current().messages.front().icon, mb::Information);
}

TEST(SmartQuotes, ByTheCharacterBeforeTheCaret) {
  ResetGlobal(QString());
  struct Case {
    const char16_t *before;
    int typed;
    const char16_t *expected;
  } cases[] = {
      {u"", '"', u"\u201C"},       {u"word", '"', u"word\u201D"},  {u"(", '"', u"(\u201C"},
      {u"a ", '"', u"a \u201C"},   {u"it", '\'', u"it\u2019"},    {u"\u201C", '\'', u"\u201C\u2018"},
      {u"", '\'', u"\u2018"},      {u"x[", '\'', u"x[\u2018"},    {u"'", '"', u"'\u201C"},
  };
  G().settings.set(line::SmartQuotes, 1);
  for (const Case &c : cases) {
    TextControl box;
    box.setText(QString::fromUtf16(c.before));
    box.setSelStart(box.textLength());
    int code = c.typed;
    SmartQuotesKeyPress(&box, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(box.text(), QString::fromUtf16(c.expected)) << QString::fromUtf16(c.before).toStdString();
  }
  // Off: the straight quotes are typed; Tab is still swallowed.
  G().settings.set(line::SmartQuotes, 0);
  TextControl box;
  int quote = '"', tab = '\t';
  SmartQuotesKeyPress(&box, quote);
  SmartQuotesKeyPress(&box, tab);
  EXPECT_EQ(quote, '"');
  EXPECT_EQ(tab, 0);
  // The variant that swallows Tab only over a selection.
  box.setText(QStringLiteral("ab"));
  int unselected = '\t';
  SmartQuotesKeyPress(&box, unselected, true);
  EXPECT_EQ(unselected, '\t');
  box.selectAll();
  int selected = '\t';
  SmartQuotesKeyPress(&box, selected, true);
  EXPECT_EQ(selected, 0);
}

TEST(AnchorTags, FormatPairingAndForeignTags) {
  EXPECT_EQ(anchorTag(false, 1, 3), QStringLiteral("AX-S1-3"));
  EXPECT_EQ(anchorTag(true, 2, 12), QStringLiteral("TX-S2-12"));
  EXPECT_EQ(targetTagOf(QStringLiteral("AX-S2-5")), QStringLiteral("TX-S2-5"));
  EXPECT_EQ(pairNumberOfTag(QStringLiteral("AX-S2-5")), 5);
  EXPECT_EQ(pairNumberOfTag(QStringLiteral("AX-Sx-y")), 0);
  EXPECT_EQ(pairNumberOfTag(QString()), 0);
  EXPECT_EQ(withPairNumber(QStringLiteral("[9]"), 10), QStringLiteral("[10]"));
  EXPECT_EQ(withPairNumber(QStringLiteral("note"), 10), QStringLiteral("note"));
  EXPECT_TRUE(isAnchorData(QStringLiteral("xAX-")));
  EXPECT_TRUE(isTargetData(QStringLiteral("TX-S1-1")));
}

// A text with anchors as the entry dialog makes them.
struct AnchorText {
  TextControl text;
  AnchorSettings settings;
  AnchorText() {
    ResetGlobal(QString());
    settings.anchorTemplate = QStringLiteral("[#]");
    settings.targetTemplate = QStringLiteral("#.");
    settings.leftDelimiter = QStringLiteral("[");
    settings.rightDelimiter = QStringLiteral("]");
    settings.autoRenumber = true;
    text.setText(QStringLiteral("First part. Second part.\r\nNotes\r\n"));
  }
  int add(int anchor, int target) {
    const int n = NextAnchorNumber(&text, anchor, 1, false);
    EXPECT_EQ(InsertAnchorPair(&text, anchor, target, n, QStringLiteral("[") + QString::number(n) + QLatin1Char(']'),
                               QString::number(n) + QLatin1Char('.'), settings),
              0);
    return n;
  }
  QStringList tags() {
    QStringList out;
    for (int id = text.fieldNext(0); id; id = text.fieldNext(id)) {
      text.setFieldCurrent(id);
      out << text.fieldText() + QLatin1Char('=') + text.fieldData();
    }
    return out;
  }
};

TEST(AnchorFields, NewPairsNumberAndRenumberTheFollowing) {
  AnchorText a;
  EXPECT_EQ(a.add(11, a.text.textLength()), 1);
  EXPECT_EQ(a.tags(), QStringList({"[1]=AX-S1-1", "1.=TX-S1-1"}));
  // A pair before the first takes number 1 and the first becomes 2, its target too.
  EXPECT_EQ(a.add(5, a.text.textLength()), 1);
  EXPECT_EQ(a.tags(), QStringList({"[1]=AX-S1-1", "[2]=AX-S1-2", "2.=TX-S1-2", "1.=TX-S1-1"}));
  EXPECT_TRUE(a.text.text().startsWith(QStringLiteral("First[1] part.[2] Second"))) << a.text.text().toStdString();
}

TEST(AnchorFields, ATargetBeforeTheAnchorStaysWhereItWasChosen) {
  AnchorText a;
  a.text.setText(QStringLiteral("Notes here. Body text with a claim."));
  // The target at 5 ("Notes| here"), the anchor later at 34.
  EXPECT_EQ(a.add(34, 5), 1);
  EXPECT_TRUE(a.text.text().startsWith(QStringLiteral("Notes\n1.\t"))) << a.text.text().toStdString();
  EXPECT_TRUE(a.text.text().contains(QStringLiteral("claim[1]."))) << a.text.text().toStdString();
}

// A target chosen at the anchor's own place goes after the anchor, before
// the character that stood there.
TEST(AnchorFields, ATargetAtTheAnchorsPlaceFollowsTheAnchor) {
  AnchorText a;
  a.text.setText(QStringLiteral("Body text."));
  EXPECT_EQ(a.add(4, 4), 1);
  EXPECT_EQ(a.tags(), QStringList({"[1]=AX-S1-1", "1.=TX-S1-1"}));
  EXPECT_TRUE(a.text.text().startsWith(QStringLiteral("Body[1]\n1.\t "))) << a.text.text().toStdString();
}

TEST(AnchorFields, ReformatKeepsNumbersAndForeignTags) {
  AnchorText a;
  a.add(11, a.text.textLength());
  a.text.setSelStart(0);
  a.text.fieldInsert(QStringLiteral("[x]"));
  a.text.setFieldData(QStringLiteral("AX-Sx-y"));
  a.settings.anchor.fore = 0x0000FF;
  ReformatAnchors(&a.text, a.settings);
  EXPECT_EQ(a.tags(), QStringList({"[x]=AX-Sx-y", "[1]=AX-S1-1", "1.=TX-S1-1"}));
  a.text.setFieldCurrent(a.text.fieldNext(a.text.fieldNext(0)));
  a.text.setSelStart(a.text.fieldStart());
  EXPECT_EQ(a.text.foreColor(), 0x0000FF);
}

TEST(AnchorFields, DeletingAnAnchorTakesItsTargetAndLeavesTheMarker) {
  AnchorText a;
  a.add(11, a.text.textLength());
  a.add(24 + 3, a.text.textLength());
  ASSERT_EQ(a.tags().size(), 4);
  const int back = DeleteAnchorsWithTargets(&a.text, {{QStringLiteral("[2]"), QStringLiteral("AX-S1-2")}}, true, true);
  EXPECT_GT(back, 0);
  EXPECT_EQ(a.tags(), QStringList({"[1]=AX-S1-1", "1.=TX-S1-1"}));
  EXPECT_EQ(a.text.text().count(QStringLiteral("[del.:2]")), 2);
  // Without the options the labels stay as plain text.
  DeleteAnchorsWithTargets(&a.text, {{QStringLiteral("[1]"), QStringLiteral("AX-S1-1")}}, false, false);
  EXPECT_TRUE(a.tags().isEmpty());
  EXPECT_TRUE(a.text.text().contains(QStringLiteral("[1]")));
  // A tag no field has deletes nothing.
  EXPECT_EQ(DeleteAnchorsWithTargets(&a.text, {{QStringLiteral("[7]"), QStringLiteral("AX-S9-7")}}, true, true), -1);
}

// A copied anchor carries the tag of the one it was copied from: the row
// ticked names its own field.
TEST(AnchorFields, OfTwoAnchorsWithOneTagTheTickedOneGoes) {
  AnchorText a;
  a.add(11, a.text.textLength());
  const int first = a.text.fieldNext(0);
  a.text.setSelStart(18);  // "First part.[1] Sec|ond"
  const int copy = a.text.fieldInsert(QStringLiteral("[1]"));
  ASSERT_GT(copy, 0);
  a.text.setFieldCurrent(copy);
  a.text.setFieldData(QStringLiteral("AX-S1-1"));
  DeleteAnchorsWithTargets(&a.text, {{QStringLiteral("[1]"), QStringLiteral("AX-S1-1"), copy}}, true, false);
  EXPECT_TRUE(a.text.text().startsWith(QStringLiteral("First part.[1] Second part."))) << a.text.text().toStdString();
  ASSERT_EQ(a.tags(), QStringList({"[1]=AX-S1-1"}));
  EXPECT_EQ(a.text.fieldNext(0), first);
  // A row whose field is gone falls back on the tag.
  DeleteAnchorsWithTargets(&a.text, {{QStringLiteral("[1]"), QStringLiteral("AX-S1-1"), copy}}, true, false);
  EXPECT_TRUE(a.tags().isEmpty());
}

TEST(AnchorFields, RenumberPairsEachTargetWithItsAnchor) {
  AnchorText a;
  a.add(11, a.text.textLength());
  a.add(24 + 3, a.text.textLength());
  // Numbers out of order, as a foreign or hand-edited text may have them.
  a.text.setFieldCurrent(a.text.fieldNext(0));
  a.text.setFieldData(QStringLiteral("AX-S1-7"));
  a.text.setFieldText(QStringLiteral("[7]"));
  for (int id = a.text.fieldNext(0); id; id = a.text.fieldNext(id)) {
    a.text.setFieldCurrent(id);
    if (a.text.fieldData() == QStringLiteral("TX-S1-1")) a.text.setFieldData(QStringLiteral("TX-S1-7"));
  }
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  EXPECT_EQ(RenumberAnchorFields(&a.text, 1), 2);
  EXPECT_EQ(a.tags(), QStringList({"[1]=AX-S1-1", "[2]=AX-S1-2", "1.=TX-S1-1", "2.=TX-S1-2"}));
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("Renumbering completed."));
}

TEST(AnchorFields, ConsistencyCheckFindsAHandTypedMargin) {
  AnchorText a;
  a.add(11, a.text.textLength());
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QString which, margin;
  EXPECT_EQ(CheckAnchorConsistency(&a.text, &which, &margin), -1);
  a.text.setSelStart(0);
  a.text.setSelText(QStringLiteral("x]"));
  PromptRecorder::current().queueAnswer(mb::Yes);
  EXPECT_EQ(CheckAnchorConsistency(&a.text, &which, &margin), 1);
  EXPECT_EQ(which, QStringLiteral("Right"));
  EXPECT_EQ(margin, QStringLiteral("]"));
  EXPECT_TRUE(PromptRecorder::current().messages.back().text.startsWith(QStringLiteral("Check text for consistent use of anchor markers?\r\n\r\nLeft margin: \"[\"   Right margin: \"]\"")));
}

TEST(AnchorFields, NumberCountsOnlyEarlierAnchors) {
  AnchorText a;
  EXPECT_EQ(NextAnchorNumber(&a.text, 0, 1, false), 1);
  a.add(11, a.text.textLength());
  a.add(27, a.text.textLength());
  EXPECT_EQ(NextAnchorNumber(&a.text, 2, 1, false), 1);
  EXPECT_EQ(NextAnchorNumber(&a.text, 20, 1, false), 2);
  EXPECT_EQ(NextAnchorNumber(&a.text, 40, 1, false), 3);
}

TEST(FootnoteFiles, AppendAtEndAtStartAndNeverOverAnUnreadableFile) {
  ResetGlobal(QString());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("notes.rtf"));
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi Old note.}");
  }
  ASSERT_TRUE(AppendFootnoteToFile(path, "{\\rtf1\\ansi New {\\b one}.}", false));
  TextControl back;
  ASSERT_TRUE(back.load(path, textformat::Rtf));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("Old note.\r\n\r\n") + footnoteSeparator())) << back.text().toStdString();
  EXPECT_TRUE(back.text().contains(QStringLiteral("New one.")));
  ASSERT_TRUE(AppendFootnoteToFile(path, "{\\rtf1\\ansi First.}", true));
  TextControl again;
  ASSERT_TRUE(again.load(path, textformat::Rtf));
  EXPECT_TRUE(again.text().startsWith(QStringLiteral("\r\nFirst."))) << again.text().toStdString();
  // A file that does not read whole stays as it is: not rich text, or cut off.
  for (const QByteArray &bytes : {QByteArray("\0\1\2\3 not rich text", 20),
                                  QByteArray("{\\rtf1\\ansi {\\b Start} and a text that was cu")}) {
    const QString broken = dir.filePath(QStringLiteral("broken.rtf"));
    {
      QFile f(broken);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    PromptRecorder::current().clear();
    EXPECT_FALSE(AppendFootnoteToFile(broken, "{\\rtf1\\ansi Lost?}", false));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
  }
}

// A Word file is read through a conversion: written back it would come out
// in another form, so the footnote is not appended to it and it stays as
// it is.
TEST(FootnoteFiles, AWordFileReadThroughAConversionIsNotWrittenOver) {
  ResetGlobal(QString());
  QTemporaryDir dir;
  const QString office = test::writeOfficeStandIn(dir.path(), "cp \"$in\" \"$out/${b%.*}.$ext\"");
  ASSERT_FALSE(office.isEmpty());
  setOfficeProgramLookup([office] { return office; });
  const QString path = dir.filePath(QStringLiteral("notes.docx"));
  const QByteArray bytes("{\\rtf1\\ansi Old note.}");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QString why;
  EXPECT_FALSE(AppendFootnoteToFile(path, "{\\rtf1\\ansi New.}", false, nullptr, &why));
  setOfficeProgramLookup(nullptr);
  EXPECT_FALSE(why.isEmpty());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// Emoji, umlauts and Cyrillic before the places, the target at the very
// end: the pair goes exactly where it was chosen and every other character
// stays.
TEST(AnchorFields, PairsBehindEmojiAndAtTheVeryEndKeepEveryOtherCharacter) {
  AnchorText a;
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString body = emoji + QString::fromUtf8(" M\xC3\xBCller \xD0\x96\xD1\x83\xD1\x80 claim.");
  a.text.setText(body + QStringLiteral("\r\nNotes ") + emoji);
  // The anchor before " claim" (position 12), the target at the very end.
  EXPECT_EQ(a.add(12, a.text.textLength()), 1);
  const QString t = a.text.text();
  EXPECT_TRUE(t.startsWith(emoji + QString::fromUtf8(" M\xC3\xBCller \xD0\x96\xD1\x83\xD1\x80[1] claim."))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Notes ") + emoji)) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("\n1.\t"))) << t.toStdString();
  EXPECT_EQ(a.tags(), QStringList({"[1]=AX-S1-1", "1.=TX-S1-1"}));
  // A second pair before the first renumbers it, its target too.
  EXPECT_EQ(a.add(2, a.text.textLength()), 1);
  EXPECT_EQ(a.tags(), QStringList({"[1]=AX-S1-1", "[2]=AX-S1-2", "2.=TX-S1-2", "1.=TX-S1-1"}));
  EXPECT_TRUE(a.text.text().startsWith(emoji + QStringLiteral(" [1]M"))) << a.text.text().toStdString();
}

}  // namespace
}  // namespace vh::scribe
