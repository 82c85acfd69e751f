// The source box's edits as functions of the text and the selection.

#include <gtest/gtest.h>

#include "html_editor/document/key_tables.h"
#include "html_editor/document/source_edits.h"
#include "html_editor/frame/pagewright.h"
#include "common/platform/system/keys.h"

namespace vh::pagewright {
namespace {

TEST(SourceEdits, StripTagsKeepsAnOpenTagWithoutItsEnd) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"<B>bold</B> text", "bold text"},
      {"a<br>b<BR/>c", "abc"},
      {"no tags", "no tags"},
      {"x < y and more", "x < y and more"},         // a "<" that no ">" follows stays
      {"<I>it</I> then <a href", "it then <a href"},  // the open tag and the text after it
      {"a > b", "a > b"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(stripTags(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(SourceEdits, TabbedTextBecomesATableOfTheFirstLinesColumns) {
  QString table;
  // Two lines, two tabs in the first: two rows of three columns; the second
  // line's third tab is dropped, with the cell after it.
  ASSERT_TRUE(tabbedTextToTable(QStringLiteral("a\tb\tc\r\nd\te\tf\tg"), &table));
  EXPECT_TRUE(table.startsWith(QStringLiteral("\r\n<TABLE cellpadding=2 border=1>\r\n<TR>\r\n\t<TD>\r\n\ta\r\n\t</TD>\r\n")));
  EXPECT_EQ(table.count(QStringLiteral("<TR>")), 2);
  EXPECT_EQ(table.count(QStringLiteral("<TD>")), 6);
  EXPECT_TRUE(table.contains(QStringLiteral("\tf\r\n")));
  EXPECT_FALSE(table.contains(QStringLiteral("\tg\r\n")));
  EXPECT_TRUE(table.endsWith(QStringLiteral("</TR>\r\n</TABLE>\r\n\r\n")));
  // "&#9;" separates as a tab does; missing cells are empty.
  ASSERT_TRUE(tabbedTextToTable(QStringLiteral("x&#9;y\r\nz"), &table));
  EXPECT_EQ(table.count(QStringLiteral("<TD>")), 4);
  EXPECT_TRUE(table.contains(QStringLiteral("\t<TD>\r\n\t\r\n\t</TD>")));
  // A line end at the very end makes no row.
  ASSERT_TRUE(tabbedTextToTable(QStringLiteral("a\tb\r\nc\td\r\n"), &table));
  EXPECT_EQ(table.count(QStringLiteral("<TR>")), 2);
}

TEST(SourceEdits, OneLineIsNoTable) {
  QString table = QStringLiteral("kept");
  EXPECT_FALSE(tabbedTextToTable(QStringLiteral("a\tb\tc"), &table));
  EXPECT_FALSE(tabbedTextToTable(QStringLiteral("a\tb\r\n"), &table));
  EXPECT_FALSE(tabbedTextToTable(QString(), &table));
  EXPECT_EQ(table, QStringLiteral("kept"));
}

TEST(SourceEdits, TheCommentBlockAndTheBanner) {
  const QString block = commentBlock();
  EXPECT_TRUE(block.startsWith(QStringLiteral("<COMMENT>\r\n# - # - ")));
  EXPECT_EQ(block.count(QStringLiteral("# - ")), 32);
  EXPECT_TRUE(block.endsWith(QStringLiteral("#\r\n</COMMENT>\r\n\r\n")));
  EXPECT_EQ(bannerTable(QStringLiteral("center"), QStringLiteral("#FF0000"), QStringLiteral("4"), QStringLiteral("#FFFFFF")),
            QStringLiteral("<TABLE align=center>\r\n   <TR>\r\n      <TD bgcolor=#FF0000><FONT size=4 color=#FFFFFF>- XXX "
                           "-</FONT></TD>\r\n   </TR>\r\n</TABLE>"));
}

TEST(SourceEdits, TheLinkCleanUpChangesOnlyBlanksOfAQuotedLinkInItsTag) {
  const struct {
    const char *in;
    int from;
    const char *out;
  } cases[] = {
      {"<A HREF=\"#T_my page one\">x y</A>", 0, "<A HREF=\"#T_my_page_one\">x y</A>"},
      // Before the caret nothing changes.
      {"<A HREF=\"#T_a b\"> <A HREF=\"#T_c d\">", 10, "<A HREF=\"#T_a b\"> <A HREF=\"#T_c_d\">"},
      // No quote before the tag's end: nothing, and the later blanks stay.
      {"<A HREF=#T_a b> more text \">", 0, "<A HREF=#T_a b> more text \">"},
      // A tag that never ends: nothing.
      {"#T_a b <B> c \">", 0, "#T_a b <B> c \">"},
      {"no link here", 0, "no link here"},
  };
  for (const auto &c : cases) {
    const QString in = QString::fromUtf8(c.in);
    const SourceEdit edit = linkCleanup(in, c.from);
    EXPECT_EQ(applyEdit(in, edit), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(edit.caret, c.from);
  }
}

TEST(SourceEdits, FormatTagsWrapTheSelectionOrPutTheCaretBetweenTheHalves) {
  const QString text = QStringLiteral("one word two");
  const struct {
    int code, start, length;
    const char *out;
    int caret;
  } cases[] = {
      {1, 4, 4, "one <B>word</B> two", 15},
      {6, 4, 4, "one <SUP>word</SUP> two", 19},
      {6, 4, 0, "one <SUP></SUP>word two", 9},
      {8, 0, 0, "&lsquo;&rsquo;one word two", 7},
      {9, 12, 0, "one word two&ldquo;&rdquo;", 19},
      {4, 4, 4, "one word two", 4},  // case is the menu's conversion, no tag pair
      {5, 0, 3, "one word two", 0},
      {2, 0, 3, "<I>one</I> word two", 10},
      {3, 9, 3, "one word <U>two</U>", 19},
      {7, 0, 0, "<SUB></SUB>one word two", 5},
  };
  for (const auto &c : cases) {
    const SourceEdit edit = formatTagEdit(text, c.start, c.length, c.code);
    EXPECT_EQ(applyEdit(text, edit), QString::fromUtf8(c.out)) << c.code;
    EXPECT_EQ(edit.caret, c.caret) << c.code;
  }
  EXPECT_EQ(headingPair(2), QStringLiteral("<H2></H2>"));
}

TEST(SourceEdits, APasteAtTheVeryEndGetsALineEndAfterIt) {
  const QString text = QStringLiteral("ab\r\ncd");
  SourceEdit at = pasteEdit(text, 6, 0, QStringLiteral("XY"));
  EXPECT_EQ(applyEdit(text, at), QStringLiteral("ab\r\ncdXY\r\n"));
  EXPECT_EQ(at.caret, 8);
  // Before the last character the paste goes in as it is, nothing split.
  at = pasteEdit(text, 5, 0, QStringLiteral("XY"));
  EXPECT_EQ(applyEdit(text, at), QStringLiteral("ab\r\ncXYd"));
  // Between CR and LF nothing is inserted but the paste.
  at = pasteEdit(text, 1, 2, QStringLiteral("-"));
  EXPECT_EQ(applyEdit(text, at), QStringLiteral("a-\ncd"));
}

TEST(SourceEdits, AHeldLocationStartsAtItsLineOrSaysItDoesNot) {
  const QString text = QStringLiteral("first\r\nsecond\tline\r\nthird");
  HeldLocation held = holdLocation(text, 10, 1);
  EXPECT_EQ(held.position, 7);
  EXPECT_EQ(held.line, QStringLiteral(" 7      | Line 1:  second line  third..."));
  held = holdLocation(text, 0, 0);
  EXPECT_EQ(held.position, 0);
  EXPECT_TRUE(held.line.startsWith(QStringLiteral(" 0      | Line 0:  first  second")));
  // A line start more than 96 characters back: the caret's own place, "...".
  const QString longLine = QString(200, u'x');
  held = holdLocation(longLine, 150, 0);
  EXPECT_EQ(held.position, 150);
  EXPECT_TRUE(held.line.startsWith(QStringLiteral(" 150    | Line 0:  ...xxx")));
  EXPECT_EQ(held.line.size(), QStringLiteral(" 150    | Line 0:  ...").size() + 50 + 3);
  // The line start 95 characters back is found; 96 back it is not.
  EXPECT_EQ(holdLocation(longLine, 95, 0).position, 0);
  EXPECT_EQ(holdLocation(longLine, 96, 0).position, 96);
}

TEST(SourceEdits, PositionInformationWritesZeroAsZero) {
  EXPECT_EQ(positionInformation(1, 3, 0, 1234567),
            QStringLiteral("Line\t1\r\nTotal\t3\r\n\r\nByte\t0\r\nTotal\t1,234,567\t"));
  EXPECT_EQ(lineOfLines(1, 12345), QStringLiteral("Line 1 of 12,345"));
}

TEST(SourceEdits, AnInsertedFileIsReadByItsExtension) {
  const struct {
    const char *path;
    int format;
  } cases[] = {
      {"/a/page.htm", 4}, {"C:\\a\\PAGE.HTML", 4}, {"/a.docs/notes.txt", 1}, {"/x/letter.rtf", 5},
      {"/x/old.doc", 9},  {"/x/new.DOCX", 9},      {"/x/noext", 1},           {"/a.htm/b.txt", 1},
  };
  for (const auto &c : cases) EXPECT_EQ(insertFormatOf(QString::fromUtf8(c.path)), c.format) << c.path;
}

TEST(SourceEdits, SwapAndUnderscores) {
  EXPECT_EQ(applyEdit(QStringLiteral("abcd"), swapAtCaret(QStringLiteral("abcd"), 2)), QStringLiteral("acbd"));
  EXPECT_EQ(swapAtCaret(QStringLiteral("abcd"), 0).length, 0);
  EXPECT_EQ(swapAtCaret(QStringLiteral("abcd"), 4).length, 0);
  EXPECT_EQ(withoutUnderscores(QStringLiteral("a_b__c")), QStringLiteral("a b  c"));
}

TEST(KeyTables, TheFirstMatchingRowWins) {
  const int S = shift::Shift, C = shift::Ctrl, A = shift::Alt;
  const struct {
    int key, shift;
    const char *source, *pad;
  } cases[] = {
      {'B', A, "ShowBrowserChoice", "ShowBrowserChoice"},
      {'B', S | C, "InsertFormatTag1", "TxtPadToggleBold"},
      {'B', C | A, "InsertFormatTag1", "mnuTextPad_SaveToMemory_Clack"},
      {'I', A, "InsertFormatTag2", "TxtPadToggleItalic"},
      {'I', C, "", ""},
      {'U', C | A, "InsertFormatTag3", "TxtPadToggleUnderline"},
      {vk::F9, A, "mnuFormat_RepaintGrey_Clack", "mnuInsert_QuickCal_Clack"},
      {vk::F12, C, "SaveDirect", "mnuTextPad_Save_Clack"},
      {vk::F10, 0, "SaveUnderNewName", "mnuTextPad_Save_Clack"},
      {vk::Up, A, "InsertFormatTag6", "TxtPadSuperscript"},
      {vk::Right, A, "InsertFormatTag4", "UpperCaseSelection"},
      {'X', C | A, "ExploreDocumentFolder", ""},
      {'J', A, "", "TxtPadToggleJustify"},
      {'A', 0, "", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(commandOfKey(sourceBoxCommandKeys(), c.key, c.shift), QString::fromUtf8(c.source)) << c.key << " " << c.shift;
    EXPECT_EQ(commandOfKey(textPadKeys(), c.key, c.shift), QString::fromUtf8(c.pad)) << c.key << " " << c.shift;
  }
  EXPECT_EQ(commandOfKey(sourceBoxInsertionKeys(), '3', S | C), QStringLiteral("InsertHeading3"));
  EXPECT_EQ(commandOfKey(sourceBoxInsertionKeys(), 'X', A), QStringLiteral("mnuSwitchFocus"));
  EXPECT_EQ(commandOfKey(sourceBoxInsertionKeys(), vk::Space, C | A), QStringLiteral("InsertFormatTag9"));
}

}  // namespace
}  // namespace vh::pagewright
