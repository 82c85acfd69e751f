#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/message_box.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/tag_colouring.h"
#include "xml_viewer/viewer/tagscope_global.h"

namespace vh::xml::test {
namespace {

class XmlPane : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    w().startUp({});
    w().selectTab(2);
    prompts().messages.clear();
  }
  TextControl &pane() { return *w().XML_contents; }
  void setPane(const QString &text, int selStart, int selLength = 0) {
    pane().setText(text);
    pane().setDataChanged(false);
    pane().setSelStart(selStart);
    pane().setSelLength(selLength);
    w().ShowTextUnaltered();
  }
  // The menus refresh what their commands can act on when shown.
  void menusShown() {
    for (QMenu *m : w().menuBar()->findChildren<QMenu *>()) QMetaObject::invokeMethod(m, "aboutToShow");
  }
  void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString()) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(pane().editor(), &press);
  }
  // The colour index (0 to 3) the pane shows for the character at a
  // position of the text of its first block.
  int shownColour(int position) {
    const QTextBlock block = pane().document()->findBlock(position);
    const int inBlock = position - block.position();
    for (const QTextLayout::FormatRange &r : block.layout()->formats())
      if (inBlock >= r.start && inBlock < r.start + r.length) {
        const QColor c = r.format.foreground().color();
        for (int i = 1; i <= 3; ++i)
          if (c == tagColour(i)) return i;
      }
    return 0;
  }
};

TEST_F(XmlPane, HeadingKeysReplaceTheSelectionAndPutTheCaretBetweenTheTags) {
  setPane(QStringLiteral("abc"), 1, 1);
  key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pane().text(), u"a<H3></H3>c");
  EXPECT_EQ(pane().selStart(), 5);
  EXPECT_TRUE(pane().dataChanged());
  EXPECT_EQ(w().panelAltered->text(), u"Text altered");
}

TEST_F(XmlPane, APrintableKeyMarksTheTextAltered) {
  setPane(QStringLiteral("abc"), 3);
  key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  EXPECT_EQ(pane().text(), u"abcx");
  EXPECT_TRUE(pane().dataChanged());
  EXPECT_EQ(w().panelAltered->text(), u"Text altered");
}

TEST_F(XmlPane, TagKeysInsertTheirTags) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char *text;
    int caret;
    const char *after;
    int caretAfter;
  };
  const Case cases[] = {
      {Qt::Key_Return, Qt::ControlModifier, "ab", 1, "a<P>b", 4},
      {Qt::Key_Return, Qt::ShiftModifier, "ab", 1, "a<BR>b", 5},
      {Qt::Key_Return, Qt::AltModifier, "ab", 1, "a<HR>b", 5},
      {Qt::Key_Space, Qt::ControlModifier, "ab", 1, "a&nbsp;b", 7},
      {Qt::Key_Tab, Qt::NoModifier, "ab", 1, "a\tb", 2},
      {Qt::Key_Backtab, Qt::ShiftModifier, "ab", 1, "a\tb", 2},
      {Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, "ab", 1, "a<B></B>b", 4},
      {Qt::Key_I, Qt::ControlModifier | Qt::AltModifier, "ab", 1, "a<I></I>b", 4},
      {Qt::Key_Up, Qt::AltModifier, "ab", 1, "a<SUB></SUB>b", 6},
      {Qt::Key_Down, Qt::AltModifier, "ab", 1, "a<SUP></SUP>b", 6},
  };
  for (const Case &c : cases) {
    setPane(QString::fromLatin1(c.text), c.caret);
    key(c.key, c.mods);
    EXPECT_EQ(pane().text(), QString::fromLatin1(c.after)) << c.after;
    EXPECT_EQ(pane().selStart(), c.caretAfter) << c.after;
    EXPECT_TRUE(pane().dataChanged()) << c.after;
  }
}

TEST_F(XmlPane, SelectionKeysWrapChangeCaseAndCleanTags) {
  setPane(QStringLiteral("x word y"), 2, 4);
  key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(pane().text(), u"x <SUP>word</SUP> y");
  EXPECT_EQ(pane().selStart(), 17);
  setPane(QStringLiteral("x word y"), 2, 4);
  key(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(pane().text(), u"x <B>word</B> y");
  setPane(QStringLiteral("x word y"), 2, 4);
  key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(pane().text(), u"x WORD y");
  EXPECT_EQ(pane().selStart(), 6) << "the caret just after the changed text";
  EXPECT_EQ(pane().selLength(), 0);
  setPane(QStringLiteral("x WoRd y"), 2, 4);
  key(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(pane().text(), u"x word y");
  EXPECT_EQ(pane().selStart(), 6);
  setPane(QStringLiteral("a<b>bold</b> <i it"), 1, 17);
  key(Qt::Key_Space);
  EXPECT_EQ(pane().text(), u"abold ") << "a \"<\" without a \">\" takes the rest";
  EXPECT_EQ(pane().selStart(), 1);
  EXPECT_EQ(pane().selLength(), 0);
  setPane(QStringLiteral("abc"), 0, 2);
  key(Qt::Key_Return);
  EXPECT_EQ(pane().text(), u"abc") << "Enter leaves a selection as it is";
}

TEST_F(XmlPane, CommentBlockAndEscape) {
  setPane(QString(), 0);
  key(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  const QString text = pane().text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n<COMMENT>\r\n# - # - ")));
  EXPECT_TRUE(text.endsWith(QStringLiteral(" - #\r\n</COMMENT>\r\n\r\n")));
  EXPECT_EQ(text.size(), 2 + 9 + 2 + 161 + 2 + 10 + 4);
  w().BreakKey = 0;
  key(Qt::Key_Escape);
  EXPECT_EQ(w().BreakKey, 27);
}

TEST_F(XmlPane, PasteInsertsRtfLookingClipboardTextAsPlainTextAndKeepsALineBreakAtTheEnd) {
  setPane(QStringLiteral("<a/>"), 4);
  QGuiApplication::clipboard()->setText(QStringLiteral("{\\rtf1 {\\b bold}}"));
  menusShown();
  menusShown();
  trigger("mnuEdit_Paste");
  EXPECT_EQ(pane().text(), u"<a/>{\\rtf1 {\\b bold}}\r\n");
  EXPECT_TRUE(pane().dataChanged());
  EXPECT_EQ(w().panelAltered->text(), u"Text altered");
}

TEST_F(XmlPane, CtrlCInThePaneCopiesPlainTextAndGivesThePasteHint) {
  setPane(QStringLiteral("<a>text</a>"), 3, 4);
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"text");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("You can retrieve this text")));
  EXPECT_EQ(pane().text(), u"<a>text</a>");
  EXPECT_FALSE(pane().dataChanged());
}

TEST_F(XmlPane, ClipboardCommandsActOnThePaneEvenFromTheTextSection) {
  setPane(QStringLiteral("<a>text</a>"), 3, 4);
  w().selectTab(1);
  w().txtRTF->setPlainText(QStringLiteral("section"));
  w().txtRTF->selectAll();
  menusShown();
  trigger("mnuEdit_Copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"text");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("You can retrieve this text")));
  trigger("mnuEdit_Cut");
  EXPECT_EQ(pane().text(), u"<a></a>");
  EXPECT_TRUE(pane().dataChanged());
  w().ClickedNodeLabel = QStringLiteral("book");
  pane().setSelStart(0);
  trigger("mnuXMLCopySection");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"book:\r\n");
}

TEST_F(XmlPane, ColouringFormatsTheViewAndLeavesTextUndoAndFlagAlone) {
  const QString text = QStringLiteral("<a id=\"1;2\">x &amp; y \u0416\u4e2d</a>");
  setPane(text, 5);
  pane().document()->clearUndoRedoStacks();
  trigger("mnuEdit_Repaint");
  EXPECT_TRUE(w().tagsColoured());
  EXPECT_EQ(pane().text(), text);
  EXPECT_FALSE(pane().dataChanged());
  EXPECT_FALSE(pane().document()->isUndoAvailable());
  EXPECT_EQ(pane().selStart(), 5);
  EXPECT_TRUE(w().panelAltered->text().isEmpty());
  EXPECT_EQ(shownColour(0), 1);                       // "<"
  EXPECT_EQ(shownColour(3), 1);                       // "id"
  EXPECT_EQ(shownColour(6), 2);                       // the opening quote
  EXPECT_EQ(shownColour(8), 2);                       // ";" inside the value
  EXPECT_EQ(shownColour(9), 0);                       // after ";"
  EXPECT_EQ(shownColour(11), 0);                      // ">" after the value
  EXPECT_EQ(shownColour(text.indexOf(u'&')), 3);
  EXPECT_EQ(shownColour(text.indexOf(u';', 12)), 3);
  EXPECT_EQ(shownColour(text.indexOf(u'y')), 0);
  trigger("mnuEdit_RemoveColouring");
  EXPECT_FALSE(w().tagsColoured());
  EXPECT_EQ(shownColour(0), 0);
  EXPECT_EQ(pane().text(), text);
  EXPECT_FALSE(pane().dataChanged());
}

// F8 is the window's "&Loaded files" too: in the pane the key must reach
// the pane (Qt asks the focus widget first), elsewhere the window's command.
TEST_F(XmlPane, F8InThePaneColoursTagsAndIsNotTakenByTheWindowsShortcut) {
  const QString text = QStringLiteral("<a b=\"c\">d</a>");
  setPane(text, 3);
  const auto claimedBy = [](QWidget *widget, Qt::KeyboardModifiers mods) {
    QKeyEvent over(QEvent::ShortcutOverride, Qt::Key_F8, mods);
    over.ignore();
    QApplication::sendEvent(widget, &over);
    return over.isAccepted();
  };
  EXPECT_TRUE(claimedBy(pane().editor(), Qt::NoModifier)) << "the window's F8 would open the loaded files instead";
  EXPECT_FALSE(claimedBy(w().tvTreeView, Qt::NoModifier)) << "outside the pane F8 stays the window's";
  key(Qt::Key_F8);
  EXPECT_TRUE(w().tagsColoured());
  EXPECT_EQ(shownColour(0), 1);
  EXPECT_EQ(pane().text(), text);
  EXPECT_EQ(pane().selStart(), 3);
  EXPECT_FALSE(pane().dataChanged());
}

TEST_F(XmlPane, ColouringAndSaveWriteEveryCharacterBack) {
  const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t>\xD0\x96 \xE4\xB8\xAD \xF0\x9F\x98\x80</t>\n";
  writeData(QStringLiteral("u.xml"), bytes);
  chooseInData(QStringLiteral("u.xml"));
  trigger("mnuFile_Open");
  // The click on the tab colours the pane.
  w().selectTab(1);
  Q_EMIT w().tsTabStrip->tabBarClicked(1);
  w().selectTab(2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w().tagsColoured());
  pane().setSelStart(pane().textLength());
  key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  ASSERT_TRUE(w().SaveCurrentFile());
  EXPECT_EQ(readFile(QStringLiteral("data/u.xml")).toStdString(), QByteArray(bytes + " ").toStdString())
      << "every character is kept, the file's own line ends too";
}

TEST(TagColours, QuoteStateRunsAcrossLinesAndTagsSwitchInsideQuotes) {
  TagColourState state;
  QByteArray colours;
  tagColours(u"a \"b", state, &colours);
  EXPECT_EQ(colours, QByteArray("\0\0\2\2", 4));
  EXPECT_TRUE(state.inQuote);
  tagColours(u"c<d>\"e", state, &colours);
  EXPECT_EQ(colours, QByteArray("\2\1\1\1\0\0", 6)) << "the closing quote takes the colour in force";
  EXPECT_FALSE(state.inQuote);
  TagColourState empty;
  tagColours(u"", empty, &colours);
  EXPECT_TRUE(colours.isEmpty());
}

TEST(InByteStrSearch, FoldsAsciiFindsOverlapsAndMatchesAtTheEnd) {
  struct Case {
    const char *image, *pattern;
    qsizetype start;
    int caseFlag;
    qsizetype found;
  };
  const Case cases[] = {
      {"xAB", "ab", 0, 1, 1}, {"xAB", "ab", 0, 0, -1}, {"xab", "ab", 0, 2, 1},
      {"aab", "ab", 0, 0, 1},        // resumes at the next byte after a partial match
      {"aaab", "aab", 0, 0, 1},      // overlapping start
      {"abab", "ab", 1, 0, 2},       {"ab", "abc", 0, 0, -1},
      {"x\xC4", "\xE4", 0, 1, -1},   // bytes above 127 never fold
      {"", "a", 0, 0, -1},           {"abc", "", 0, 0, -1},
      {"abc", "c", 5, 0, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(InByteStr(QByteArrayView(c.image), c.start, QByteArrayView(c.pattern), c.caseFlag), c.found)
        << c.image << " " << c.pattern;
}

TEST(XmlFileKinds, ByExtensionCaseAside) {
  EXPECT_EQ(FileKindFromExtension(QStringLiteral(".html")), 15);
  EXPECT_EQ(FileKindFromExtension(QStringLiteral(".xhtml")), 1);
  EXPECT_EQ(FileKindFromExtension(QStringLiteral(".jpe")), 1);
  EXPECT_EQ(FileKindFromExtension(QStringLiteral(".Xml")), 18);
  EXPECT_EQ(FileKindFromExtension(QStringLiteral(".docx")), 4);
  EXPECT_EQ(FileKindFromExtension(QString()), 1);
}

TEST_F(XmlPane, InfoShowsVersionOrSaysThereIsNone) {
  int shown = 0;
  QString version, size, archived, folder;
  frmTxtInfo::setRunner([&](frmTxtInfo &d) {
    ++shown;
    version = d.lblVersion ? d.lblVersion->text() : QStringLiteral("<none>");
    size = d.Label3->text();
    archived = d.Label2->text();
    folder = d.Text2->text();
    EXPECT_EQ(d.windowTitle(), u"File information");
    EXPECT_FALSE(d.cmdMoreInfo->isVisibleTo(&d));
  });
  trigger("mnuFile_Info");  // the unsaved new file
  EXPECT_EQ(version, u"  ( no version info available )");
  EXPECT_EQ(archived, u"  Not yet saved!");
  EXPECT_EQ(size, u"  0");
  EXPECT_EQ(folder, QStringLiteral("  ") + QDir::currentPath());
  writeData(QStringLiteral("empty.xml"), QByteArray());
  writeData(QStringLiteral("v.xml"), "<?xml version=\"1.0\"?><r/>");
  chooseInData(QStringLiteral("v.xml"));
  trigger("mnuFile_Open");
  prompts().messages.clear();
  trigger("mnuFile_Info");
  EXPECT_EQ(version, u"  xml version=\"1.0\"");
  EXPECT_EQ(xmlFileInformationTexts(data(QStringLiteral("empty.xml")), QDateTime::currentDateTime())[2], QString())
      << "\"###,###,###\" leaves an empty file's size empty";
  frmTxtInfo::setRunner(nullptr);
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace vh::xml::test
