// Named targets and links to them, also through a save as rich text and a
// load.

#include <gtest/gtest.h>
#include <QTextBlock>
#include <QTextDocument>

#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

TEST(TextControlTargets, InsertWalkRenameDeleteAndGoTo) {
  TextControl t;
  t.setText(QStringLiteral("one\r\ntwo three"));
  const int a = t.targetInsert(QStringLiteral("first"), 0);
  const int b = t.targetInsert(QStringLiteral("second"), 9);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  // Refused: a name in use, a paragraph's end, the text's end, a taken character, no name.
  struct Refusal {
    QString name;
    int position;
  };
  for (const Refusal &r : {Refusal{QStringLiteral("first"), 1}, Refusal{QStringLiteral("x"), 3},
                           Refusal{QStringLiteral("y"), 14}, Refusal{QStringLiteral("z"), 9}, Refusal{QString(), 2}})
    EXPECT_EQ(t.targetInsert(r.name, r.position), 0) << r.name.toStdString() << " at " << r.position;
  // Targets take no position of the text.
  EXPECT_EQ(t.text(), QStringLiteral("one\r\ntwo three"));
  EXPECT_EQ(t.targetNext(0), a);
  EXPECT_EQ(t.targetNext(a), b);
  EXPECT_EQ(t.targetNext(b), 0);
  EXPECT_EQ(t.targetPosition(b), 9);
  EXPECT_EQ(t.targetFind(QStringLiteral("second")), b);
  EXPECT_FALSE(t.setTargetName(b, QStringLiteral("first")));
  EXPECT_TRUE(t.setTargetName(b, QStringLiteral("renamed")));
  EXPECT_EQ(t.targetName(b), QStringLiteral("renamed"));
  // Text typed before a target moves it along.
  t.setSelStart(0);
  t.setSelText(QStringLiteral("ab"));
  EXPECT_EQ(t.targetPosition(b), 11);
  EXPECT_TRUE(t.targetGoto(b));
  EXPECT_EQ(t.selStart(), 11);
  EXPECT_TRUE(t.targetDelete(a));
  EXPECT_EQ(t.targetNext(0), b);
  EXPECT_FALSE(t.targetDelete(a));
  EXPECT_EQ(t.text(), QStringLiteral("abone\r\ntwo three"));
}

TEST(TextControlTargets, TargetsAndLinksLiveThroughRichText) {
  TextControl t;
  t.setText(QStringLiteral("Contents\r\n\x00a7" "1Heading one"));
  const QString name = QStringLiteral("ToC_001 \x2014 Heading one");
  ASSERT_GT(t.targetInsert(name, 10), 0);
  t.setSelStart(8);
  const int field = t.fieldInsert(QStringLiteral(" link"));
  ASSERT_GT(field, 0);
  t.setFieldType(2);
  t.setFieldData(name);
  const QByteArray rtf = t.rtfSelText();
  EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart ToC_001 \\'97 Heading one}{\\*\\bkmkend ToC_001 \\'97 Heading one}"))
      << rtf.constData();
  EXPECT_TRUE(rtf.contains("HYPERLINK \\\\l \"ToC_001 \\'97 Heading one\"")) << rtf.constData();

  TextControl back;
  back.setRtfSelText(rtf);
  const int id = back.targetNext(0);
  ASSERT_GT(id, 0);
  EXPECT_EQ(back.targetName(id), name);
  EXPECT_EQ(back.text().mid(back.targetPosition(id), 2), QStringLiteral("\x00a7" "1"));
  EXPECT_EQ(back.targetNext(id), 0);
  // Written again, the bookmark is the same; a bookmark that spans text is
  // kept as it came.
  EXPECT_TRUE(back.rtfSelText().contains("{\\*\\bkmkstart ToC_001 \\'97 Heading one}{\\*\\bkmkend"));
  TextControl spanning;
  spanning.setRtfSelText("{\\rtf1\\ansi {\\*\\bkmkstart wide}ab{\\*\\bkmkend wide}c\\par}");
  EXPECT_EQ(spanning.targetNext(0), 0);
  EXPECT_TRUE(spanning.rtfSelText().contains("{\\*\\bkmkstart wide}"));
  EXPECT_TRUE(spanning.rtfSelText().contains("{\\*\\bkmkend wide}"));
}

TEST(TextControlTargets, ManyAtOnceRefuseAsOneByOneAndGoInOneStep) {
  TextControl t;
  t.setText(QStringLiteral("abc\r\ndef"));
  ASSERT_GT(t.targetInsert(QStringLiteral("kept"), 5), 0);
  const QList<int> ids = t.targetInsertAll({{0, QStringLiteral("a"), 0},
                                            {0, QStringLiteral("kept"), 1},  // a name in use
                                            {0, QStringLiteral("end"), 3},   // a paragraph's end
                                            {0, QStringLiteral("b"), 1},
                                            {0, QStringLiteral("a"), 2},     // in use by now
                                            {0, QStringLiteral("d"), 6}});
  ASSERT_EQ(ids.size(), 6);
  EXPECT_GT(ids[0], 0);
  EXPECT_EQ(ids[1], 0);
  EXPECT_EQ(ids[2], 0);
  EXPECT_GT(ids[3], 0);
  EXPECT_EQ(ids[4], 0);
  EXPECT_GT(ids[5], 0);
  const QList<TextControl::TargetEntry> all = t.targets();
  QStringList names;
  QList<int> positions;
  for (const TextControl::TargetEntry &e : all) {
    names << e.name;
    positions << e.position;
  }
  EXPECT_EQ(names, (QStringList{"a", "b", "kept", "d"}));
  EXPECT_EQ(positions, (QList<int>{0, 1, 5, 6}));
  EXPECT_EQ(t.targetDeleteAll({ids[0], ids[5], 12345}), 2);
  EXPECT_EQ(t.targets().size(), 2);
  EXPECT_EQ(t.text(), QStringLiteral("abc\r\ndef"));
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// A target before a character outside the Basic Multilingual Plane (two
// UTF-16 units) takes the whole character: the character stays one, in the
// text, through a save as rich text and a load, and going to the target
// puts the caret before it.
TEST(TextControlTargets, ATargetBeforeAnEmojiTakesTheWholeCharacter) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  TextControl t;
  t.setText(QString::fromUtf8("\xF0\x9F\x8E\x89 \xC3\xA4\xD0\x96") + emoji + QStringLiteral("x\r\nend"));
  const QString before = t.text();
  // The emoji stands at position 4 (the first emoji counts one).
  const int id = t.targetInsert(QString::fromUtf8("M\xC3\xA4rke \xD0\x96 ") + emoji, 4);
  ASSERT_GT(id, 0);
  EXPECT_EQ(t.targetPosition(id), 4);
  EXPECT_EQ(t.text(), before);
  // No format run ends between the two halves of the character.
  for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QString piece = it.fragment().text();
      EXPECT_FALSE(piece.back().isHighSurrogate()) << piece.toStdString();
      EXPECT_FALSE(piece.front().isLowSurrogate()) << piece.toStdString();
    }
  ASSERT_TRUE(t.setTargetName(id, QStringLiteral("renamed")));
  for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) EXPECT_FALSE(it.fragment().text().back().isHighSurrogate());
  // A second one named in umlauts, Cyrillic and an emoji, at the first emoji.
  const QString named = QString::fromUtf8("M\xC3\xA4rke \xD0\x96 ") + emoji;
  ASSERT_GT(t.targetInsert(named, 0), 0);
  TextControl back;
  back.setRtfSelText(t.rtfSelText());
  EXPECT_EQ(back.text(), before) << t.rtfSelText().toStdString();
  const int first = back.targetNext(0);
  ASSERT_GT(first, 0);
  EXPECT_EQ(back.targetName(first), named);
  EXPECT_EQ(back.targetPosition(first), 0);
  EXPECT_TRUE(back.targetDelete(first));
  const int again = back.targetNext(0);
  ASSERT_GT(again, 0);
  EXPECT_EQ(back.targetName(again), QStringLiteral("renamed"));
  EXPECT_EQ(back.targetPosition(again), 4);
  ASSERT_TRUE(back.targetGoto(again));
  EXPECT_EQ(back.selStart(), 4);
  EXPECT_EQ(back.text().mid(back.selStart() + 1, 2), emoji);
  EXPECT_TRUE(back.targetDelete(again));
  EXPECT_EQ(back.text(), before);
  EXPECT_EQ(back.targetNext(0), 0);
}


// Bookmarks of no extent one after another in a run of text, as Word
// writes them: each becomes the target of the character after it, and the
// text reads as it was.
TEST(TextControlTargets, BookmarksInOneRunOfTextAreEachTheirCharactersTarget) {
  TextControl t;
  t.setRtfSelText("{\\rtf1\\ansi {\\*\\bkmkstart a}{\\*\\bkmkend a}xy{\\*\\bkmkstart b}{\\*\\bkmkend b}z"
                  "{\\*\\bkmkstart c}{\\*\\bkmkend c}w\\par}");
  EXPECT_EQ(t.text(), QStringLiteral("xyzw"));
  QStringList names;
  QList<int> positions;
  for (const TextControl::TargetEntry &e : t.targets()) {
    names << e.name;
    positions << e.position;
  }
  EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
  EXPECT_EQ(positions, (QList<int>{0, 2, 3}));
}

// A name read back from the saved rich text is the name as it was given:
// blanks at its ends, braces and backslashes in it; the text stays as it was.
TEST(TextControlTargets, NamesLiveThroughRichTextAsGiven) {
  for (const QString &name :
       {QStringLiteral("Second "), QStringLiteral(" lead"), QStringLiteral("a{b}c\\d"), QStringLiteral("x;y")}) {
    TextControl t;
    t.setText(QStringLiteral("abc def"));
    ASSERT_GT(t.targetInsert(name, 2), 0);
    TextControl back;
    back.setRtfSelText(t.rtfSelText());
    EXPECT_EQ(back.text(), QStringLiteral("abc def")) << name.toStdString();
    ASSERT_EQ(back.targets().size(), 1) << name.toStdString() << t.rtfSelText().toStdString();
    EXPECT_EQ(back.targets()[0].name, name) << t.rtfSelText().toStdString();
  }
}

}  // namespace
}  // namespace vh
