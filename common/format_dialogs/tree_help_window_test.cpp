#include "common/format_dialogs/tree_help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <sys/stat.h>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class TreeHelpTest : public test::ProgramFolderTest {};

TEST(HelpTopics, MarkedLinesInOrder) {
  const QList<HelpTopic> t = helpTopics(QStringLiteral("intro\n\u00a7 One\ntext \u00a7 not\n  \u00a7Two  \nend"));
  ASSERT_EQ(t.size(), 2);
  EXPECT_EQ(t[0].title, "One");
  EXPECT_EQ(t[0].position, 6);
  EXPECT_EQ(t[1].title, "Two");
}

// Each heading as "level:title<parent" (parent -1 for a root).
QStringList headingsOf(const QString &text) {
  QStringList out;
  for (const HelpHeading &h : helpHeadings(text))
    out << QString::number(h.level) + QLatin1Char(':') + h.title + QLatin1Char('<') + QString::number(h.parent);
  return out;
}

TEST(HelpHeadings, LevelsTitlesAndParents) {
  const QString s = QStringLiteral("\u00a7");
  const QString long70 = QString(70, QLatin1Char('x'));
  const struct {
    QString text;
    QStringList headings;
  } cases[] = {
      {"no markers here", {}},
      {s + "1Intro\n" + s + "2Part\r\n" + s + "3Detail\n" + s + "4Fine\n" + s + "1Next",
       {"1:Intro<-1", "2:Part<0", "3:Detail<1", "4:Fine<2", "1:Next<-1"}},
      // The first heading is a root whatever its level and stands in for
      // the last level 1.
      {s + "2First\n" + s + "1Sibling\n" + s + "2Child", {"2:First<-1", "1:Sibling<-1", "2:Child<1"}},
      {s + "2First\n" + s + "2Under", {"2:First<-1", "2:Under<0"}},
      // A level 3 with no level 2 since the last level 1 gets no node.
      {s + "1A\n" + s + "3Lost\n" + s + "2B\n" + s + "1C\n" + s + "3Lost too", {"1:A<-1", "2:B<0", "1:C<-1"}},
      // Any other character after the marker: level 1, the title right after it.
      {s + "0Zero\n" + s + "7Seven\n" + s + " Blank", {"1:0Zero<-1", "1:7Seven<-1", "1: Blank<-1"}},
      // Markers anywhere; a title ends before the next marker.
      {"text " + s + "1One" + s + "1Two\n", {"1:One<-1", "1:Two<-1"}},
      // At most 64 characters from the marker: 62 of a levelled title.
      {s + "1" + long70, {"1:" + QString(62, QLatin1Char('x')) + "<-1"}},
      {s, {"1:<-1"}},
  };
  for (const auto &c : cases) EXPECT_EQ(headingsOf(c.text), c.headings) << c.text.toStdString();
  const QList<HelpHeading> h = helpHeadings("ab" + s + "1Title");
  ASSERT_EQ(h.size(), 1);
  EXPECT_EQ(h[0].position, 2);
  // Another marker text: that one is looked for, and "§" is plain text.
  const QList<HelpHeading> other = helpHeadings("##1Top\n" + s + "1Not\n##2Under", "##");
  ASSERT_EQ(other.size(), 2);
  EXPECT_EQ(other[0].title, "Top");
  EXPECT_EQ(other[1].title, "Under");
  EXPECT_EQ(other[1].parent, 0);
  EXPECT_EQ(other[1].position, int(QString("##1Top\n" + s + "1Not\n").size()));
  // The file manager's form: a marker ending a heading closes it.
  const QList<HelpHeading> closed = helpHeadings(s + "1Intro" + s + "2Start\n" + s + "2Next", QString(), true);
  ASSERT_EQ(closed.size(), 2);
  EXPECT_EQ(closed[0].title, "Intro");
  EXPECT_EQ(closed[1].title, "Next");
  EXPECT_EQ(closed[1].parent, 0);
}

TEST_F(TreeHelpTest, HeadingsLayoutFindsFromTheStartAndOnAndKeepsTheSearch) {
  const QString file = writeFile("help.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'a71Start\\par words here\\par "
                                             "\\'a72Inner\\par more words\\par}");
  {
    frmTreeHelp w(file, nullptr, HelpLayout::Headings);
    EXPECT_TRUE(prompts().messages.isEmpty());
    ASSERT_EQ(w.tvTopics->topLevelItemCount(), 1);
    QTreeWidgetItem *start = w.tvTopics->topLevelItem(0);
    EXPECT_EQ(start->text(0), "Start");
    ASSERT_EQ(start->childCount(), 1);
    EXPECT_EQ(start->child(0)->text(0), "Inner");
    EXPECT_TRUE(start->isExpanded());
    EXPECT_EQ(w.tvTopics->currentItem(), start);
    EXPECT_EQ(w.rtfHelp->textCursor().selectedText(), QStringLiteral("\u00a71Start"));
    ASSERT_NE(w.cmdFind, nullptr);
    ASSERT_NE(w.cmdNext, nullptr);
    w.txtFind->setText("WORDS");
    w.cmdFind->click();
    const int first = w.rtfHelp->textCursor().selectionStart();
    EXPECT_EQ(w.rtfHelp->textCursor().selectedText(), "words");
    w.cmdNext->click();
    EXPECT_GT(w.rtfHelp->textCursor().selectionStart(), first);
    EXPECT_TRUE(prompts().messages.isEmpty());
    w.cmdNext->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No (further) find for :  \r\n\r\n\"WORDS\"");
    w.cmdFind->click();  // from the start again
    EXPECT_EQ(w.rtfHelp->textCursor().selectionStart(), first);
  }
  frmTreeHelp again(file, nullptr, HelpLayout::Headings);
  EXPECT_EQ(again.txtFind->text(), "WORDS") << "the last search is offered again";
}

TEST_F(TreeHelpTest, HeadingsLayoutWithoutMarkersSaysSoAndItsKeysDoNothing) {
  const QString file = writeFile("plain.txt", "no headings at all");
  frmTreeHelp w(file, nullptr, HelpLayout::Headings);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No markers in text!");
  w.show();
  QTest::keyClick(w.txtFind, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible()) << "Escape closes only a window with headings";
  w.txtFind->setText("headings");
  QTest::keyClick(w.txtFind, Qt::Key_Return);
  EXPECT_FALSE(w.rtfHelp->textCursor().hasSelection());
}

TEST_F(TreeHelpTest, HeadingsLayoutKeysShowANodeAndClose) {
  const QString file = writeFile("h.txt", "\xa7" "1One\nfirst\n\xa7" "1Two\nsecond\n");
  frmTreeHelp w(file, nullptr, HelpLayout::Headings);
  w.show();
  w.tvTopics->setCurrentItem(w.tvTopics->topLevelItem(1));
  QTest::keyClick(w.tvTopics, Qt::Key_Return);
  EXPECT_EQ(w.rtfHelp->textCursor().selectedText(), QStringLiteral("\u00a71Two"));
  QTest::keyClick(w.tvTopics, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TreeHelpTest, RtfHelpGivesTopicsAndFindsOnwards) {
  const QString file = writeFile("help.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'a7 Start\\par words here\\par "
                                             "\\'a7 Second\\par more words\\par}");
  frmTreeHelp w(file);
  EXPECT_EQ(w.windowTitle(), "Help text   " + file);
  ASSERT_EQ(w.tvTopics->topLevelItemCount(), 2);
  EXPECT_EQ(w.tvTopics->topLevelItem(1)->text(0), "Second");
  w.ShowTopic(1);
  EXPECT_EQ(w.rtfHelp->textCursor().position(), w.topics[1].position);
  w.txtFind->setText("words");
  w.FindNext();  // "more words", after the topic shown
  EXPECT_TRUE(prompts().messages.isEmpty());
  w.FindNext();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for :  \"words\"");
}

// The help text shows as written, whatever encoding a plain help file
// came in, and a file that cannot be read is named with the reason rather
// than left as an empty window.
TEST_F(TreeHelpTest, AHelpTextShowsItsUmlautsAndOneThatCannotBeReadIsSaid) {
  const QString words = QStringLiteral("\u00a71Einf\u00fchrung \u00c4rger\r\nGr\u00fc\u00dfe \u00f6\u00d6\r\n\u00a72Schluss\r\n");
  QByteArray utf16 = QByteArray("\xff\xfe");
  for (const QChar c : words) utf16 += QByteArray(1, char(c.unicode() & 0xff)) + char(c.unicode() >> 8);
  const QString pipe = path("pipe.rtf");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    QString file;
    bool shown;       // the text whole, with its two topics
    QString said;     // the start of the one message, empty for none
  } cases[] = {
      {writeFile("utf8.rtf", words.toUtf8()), true, {}},
      {writeFile("bom.txt", "\xef\xbb\xbf" + words.toUtf8()), true, {}},
      {writeFile("ansi.txt", words.toLatin1()), true, {}},
      {writeFile("utf16.rtf", utf16), true, {}},
      {writeFile("rich.rtf", "{\\rtf1\\ansi\\ansicpg1252 \\'a71Einf\\'fchrung \\'c4rger\\par Gr\\'fc\\'dfe "
                             "\\'f6\\'d6\\par \\'a72Schluss\\par}"),
       true, {}},
      {QStringLiteral("/proc/self/mem"), false, QStringLiteral("/proc/self/mem\r\n\r\nThe file")},
      {pipe, false, QDir::toNativeSeparators(pipe) + QStringLiteral("\r\n\r\nThe file")},
      {writeFile("binary.rtf", QByteArray("\x01\x00\x02\x00\xff\x00zip", 10)), false,
       QDir::toNativeSeparators(path("binary.rtf")) + QStringLiteral("\r\n\r\nThis file holds no text")},
  };
  for (const auto &c : cases) {
    prompts().clear();
    frmTreeHelp w(c.file);
    const QString text = w.rtfHelp->document()->toPlainText();
    if (c.shown) {
      EXPECT_TRUE(prompts().messages.isEmpty()) << c.file.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("Gr\u00fc\u00dfe \u00f6\u00d6"))) << c.file.toStdString() << text.toStdString();
      ASSERT_EQ(w.tvTopics->topLevelItemCount(), 2) << c.file.toStdString();
      EXPECT_EQ(w.tvTopics->topLevelItem(0)->text(0), QStringLiteral("1Einf\u00fchrung \u00c4rger"));
      continue;
    }
    EXPECT_TRUE(text.isEmpty()) << c.file.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << c.file.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(c.said)) << prompts().messages[0].text.toStdString();
  }
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(HelpHeadingsOrphans, AMarkWithoutItsParentHangsUnderTheNearestAncestorWhenAsked) {
  const QString s = QString(QChar(0xA7));
  const QString text = s + "1A\n" + s + "3B\n" + s + "2C\n" + s + "4D\n" + s + "1E\n";
  struct Case {
    bool hang;
    QList<int> parents;
    QStringList titles;
  };
  const Case cases[] = {{false, {-1, 0, -1}, {"A", "C", "E"}}, {true, {-1, 0, 0, 2, -1}, {"A", "B", "C", "D", "E"}}};
  for (const Case &c : cases) {
    const QList<HelpHeading> h = helpHeadings(text, QString(), false, c.hang);
    QList<int> parents;
    QStringList titles;
    for (const HelpHeading &one : h) {
      parents << one.parent;
      titles << one.title;
    }
    EXPECT_EQ(parents, c.parents) << c.hang;
    EXPECT_EQ(titles, c.titles) << c.hang;
  }
  // A first heading of level 3 is a root either way; a 4 after it hangs on it.
  const QList<HelpHeading> first = helpHeadings(s + "3X\n" + s + "4Y", QString(), false, true);
  ASSERT_EQ(first.size(), 2);
  EXPECT_EQ(first[0].parent, -1);
  EXPECT_EQ(first[1].parent, 0);
}

}  // namespace
}  // namespace vh
