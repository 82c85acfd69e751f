// VH_Pagewright's menus, tool bar, side bar, the source box's and the text
// pad's keys, the source edits, saving and the spell check, each driven
// through the program's own windows.

#include <QApplication>
#include <QFile>
#include <QTextCursor>
#include <QMimeData>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QLineEdit>
#include <QTextBlock>
#include <QToolButton>

#include "common/core/backup_window.h"
#include "common/core/command_grid.h"
#include <QComboBox>
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/core/quick_undelete.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include <QDoubleSpinBox>
#include "html_editor/document/aid_windows.h"
#include "html_editor/document/key_tables.h"
#include "html_editor/document/source_edits.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/command_tables.h"

namespace vh::pagewright::test {
namespace {

const QString kUnavailable = QStringLiteral("This minor option in not available in the Varnholt suite.");
const QString kViewWarning = QStringLiteral("This option is not available in the TxtPad or Preview mode !");

class PagewrightCommandsTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    prompts().clear();
  }
  void TearDown() override {
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    frmQuickCommands::setRunner({});
    frmQuickUndelete::setRunner({});
    setProgramStarter({});
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  void padKey(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString()) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(active()->TxtPad->editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(active()->TxtPad->editor(), &release);
  }
  void select(int start, int length) {
    box()->setSelStart(start);
    box()->setSelLength(length);
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
};

// "List of &websites" keeps the list's top, left, height and width on their
// own settings lines.
TEST_F(PagewrightCommandsTest, TheWebsiteListKeepsItsPlaceOnItsOwnLines) {
  TwipsRect place;
  frmWebList::setRunner([&place](frmWebList &w) {
    w.setGeometry(70, 60, 520, 380);
    place = placementOf(&w);
    w.close();
  });
  QAction *item = frame->findChild<QAction *>(QStringLiteral("mnuWindow_WebSites"));
  ASSERT_TRUE(item);
  item->trigger();
  frmWebList::setRunner({});
  ASSERT_GT(place.height, 0);
  EXPECT_EQ(G().settings.number(line::WebListTop), place.top);
  EXPECT_EQ(G().settings.number(line::WebListLeft), place.left);
  EXPECT_EQ(G().settings.number(line::WebListHeight), place.height);
  EXPECT_EQ(G().settings.number(line::WebListWidth), place.width);
}

TEST_F(PagewrightCommandsTest, EveryMenuItemToolButtonAndSideBarRowReachesAHandler) {
  for (const MenuTable &menu : mainMenus()) {
    ASSERT_TRUE(frame->menuBar()->findChild<QMenu *>(QLatin1String(menu.name))) << menu.name;
    for (const MenuRow &row : menu.rows) {
      if (row.kind == RowKind::Separator) continue;
      EXPECT_TRUE(frame->findChild<QAction *>(QLatin1String(row.name))) << row.name;
      if (row.kind == RowKind::Frame)
        EXPECT_TRUE(frame->hasFrameCommand(QLatin1String(row.command))) << row.command;
      else
        EXPECT_TRUE(active()->hasClack(QLatin1String(row.command))) << row.command;
    }
  }
  ASSERT_EQ(toolBarButtons().size(), 23);
  for (const ToolButtonRow &b : toolBarButtons()) {
    auto *button = frame->findChild<QToolButton *>(QLatin1String(b.name));
    ASSERT_TRUE(button) << b.name;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.toolTip));
    EXPECT_EQ(button->x(), twipsToPixels(b.leftTwips)) << b.name;
    EXPECT_TRUE(frame->hasFrameCommand(QLatin1String(b.command)) || frame->findChild<QAction *>(QLatin1String(b.command)))
        << b.command;
  }
  ASSERT_EQ(sideBarRows().size(), 17);
  for (const SideBarRow &r : sideBarRows())
    EXPECT_TRUE(frame->hasFrameCommand(QLatin1String(r.command)) || frame->findChild<QAction *>(QLatin1String(r.command)))
        << r.command;
  // The keys' commands.
  for (const QList<KeyRule> *table : {&sourceBoxInsertionKeys(), &sourceBoxCommandKeys(), &textPadKeys()})
    for (const KeyRule &rule : *table) {
      if (QLatin1String(rule.command) == QLatin1String("CutPasses")) continue;
      EXPECT_TRUE(active()->hasClack(QLatin1String(rule.command))) << rule.command;
    }
  // The quick-command menu's entries.
  for (int i = 1; i <= 23; ++i) EXPECT_TRUE(active()->hasClack(QLatin1String(mdiDocForm::quickCommandOf(i)))) << i;
}

TEST_F(PagewrightCommandsTest, TypingHtmlWithTheSourceBoxsKeys) {
  key(Qt::Key_2, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<H2></H2>"));
  EXPECT_EQ(box()->selStart(), 4);  // between the tags
  type(QStringLiteral("Title"));
  key(Qt::Key_End);
  key(Qt::Key_Return, Qt::ControlModifier);
  key(Qt::Key_Space, Qt::ControlModifier);
  key(Qt::Key_Return, Qt::ShiftModifier);
  key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<H2>Title</H2><P>&nbsp;<BR><HR>"));
  EXPECT_TRUE(box()->dataChanged());
  EXPECT_EQ(G().DocumentSlots[1].Altered, -1);
  // Shift+Ctrl+Space without a selection: the caret after "&lsquo;".
  box()->setText(QString());
  key(Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("&lsquo;&rsquo;"));
  EXPECT_EQ(box()->selStart(), 7);
  // Alt+Up on a selected word wraps it; without a selection the empty pair.
  box()->setText(QStringLiteral("a word"));
  select(2, 4);
  key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("a <SUP>word</SUP>"));
  select(0, 0);
  key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<SUB></SUB>a <SUP>word</SUP>"));
  EXPECT_EQ(box()->selStart(), 5);
  // Alt+Right without a selection changes nothing; with one it capitalises.
  key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<SUB></SUB>a <SUP>word</SUP>"));
  select(18, 4);
  key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_TRUE(box()->text().contains(QStringLiteral("WORD")));
  // Bold takes two of Shift, Ctrl and Alt; Alt+B is the browser choice.
  box()->setText(QStringLiteral("x"));
  select(0, 1);
  key(Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<B>x</B>"));
  prompts().clear();
  QString shown;
  frmSetYourProg::setRunner([&shown](frmSetYourProg &w) { shown = w.windowTitle(); });
  key(Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<B>x</B>"));
  EXPECT_EQ(shown, QStringLiteral("Set your browser"));
  // The comment block.
  box()->setText(QString());
  key(Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(box()->text(), commentBlock().left(commentBlock().size() - 2) + QStringLiteral("\r\n"));
}

// Alt+Right and Alt+Left change the case of the selected source as the
// menu's conversion does: an entity name is no word ("&AUML;" and "&NBSP;"
// are no references a browser reads), and the source keeps its colours.
TEST_F(PagewrightCommandsTest, AltRightAndAltLeftKeepEntityNamesAndColours) {
  box()->setText(QString::fromUtf8("Grüße &auml; &nbsp;&amp; <b>x</b>"));
  select(int(box()->text().indexOf(u'<')), 3);
  box()->setForeColor(0x0000FF);
  select(0, box()->textLength());
  key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QString::fromUtf8("GRÜSSE &Auml; &nbsp;&amp; <B>X</B>"));
  // The selection holds the whole result, one letter having become two.
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_EQ(box()->selLength(), box()->textLength());
  EXPECT_TRUE(box()->dataChanged());
  EXPECT_EQ(G().DocumentSlots[1].Altered, -1);
  select(int(box()->text().indexOf(u'<')), 3);
  EXPECT_EQ(box()->foreColor(), 0x0000FF);
  select(0, box()->textLength());
  key(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QString::fromUtf8("grüsse &auml; &nbsp;&amp; <b>x</b>"));
}

// A page read in Windows-1252 stays in it: upper case from the menu and
// from Alt+Right leaves the micro sign, whose capital is Greek, and the
// save writes the page's own bytes, not a UTF-8 form of it.
TEST_F(PagewrightCommandsTest, CaseConversionKeepsAWindows1252PageInItsCodePage) {
  const QString page = writeFile(QStringLiteral("ansi.htm"), "<p>Stra\xdf" "e 5 \xb5m \xe4pfel</p>\r\nende");
  G().FileToOpen = page;
  G().OpenDocuments(0);
  ASSERT_EQ(box()->text(), QString::fromUtf8("<p>Stra\u00dfe 5 \u00b5m \u00e4pfel</p>\r\nende"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_SelectAll")));
  frmCaseConvert::setRunner([](frmCaseConvert &w) {
    w.Option1->setChecked(true);
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_CaseConvert")));
  frmCaseConvert::setRunner({});
  EXPECT_EQ(box()->text(), QString::fromUtf8("<P>STRASSE 5 \u00b5M \u00c4PFEL</P>\r\nENDE"));
  EXPECT_TRUE(box()->dataChanged());
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  QFile saved(page);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("<P>STRASSE 5 \xb5M \xc4PFEL</P>\r\nENDE"));
  EXPECT_FALSE(box()->dataChanged());

  // Alt+Left and Alt+Right on a selection at the very end.
  select(box()->textLength() - 4, 4);
  key(Qt::Key_Left, Qt::AltModifier);
  EXPECT_TRUE(box()->text().endsWith(QStringLiteral("\r\nende")));
  box()->setText(QString::fromUtf8("x \u00b5"));
  select(0, box()->textLength());
  key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QString::fromUtf8("X \u00b5"));
}

// Ctrl+Alt+C puts the selection on the clipboard with blanks for its
// underscores and leaves the text; with nothing selected the clipboard
// keeps what it holds.
TEST_F(PagewrightCommandsTest, CtrlAltCClipsTheSelectionWithoutUnderscores) {
  box()->setText(QString::fromUtf8("<a href=\"my_page_\u0416.htm\">my_page</a>"));
  box()->setDataChanged(false);
  select(9, 13);
  key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("my page \u0416.htm"));
  EXPECT_EQ(box()->selStart(), 9);
  EXPECT_EQ(box()->selLength(), 0);
  EXPECT_EQ(box()->text(), QString::fromUtf8("<a href=\"my_page_\u0416.htm\">my_page</a>"));
  EXPECT_FALSE(box()->dataChanged());
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(PagewrightCommandsTest, SpaceStripsTagsAndEnterKeepsASelection) {
  box()->setText(QStringLiteral("<B>bold</B> and <a href"));
  select(0, box()->textLength());
  key(Qt::Key_Space);
  EXPECT_EQ(box()->text(), QStringLiteral("bold and <a href"));
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_EQ(box()->selLength(), 0);
  select(0, 4);
  key(Qt::Key_Return);
  EXPECT_EQ(box()->text(), QStringLiteral("bold and <a href"));
  // Alt+S swaps the characters at the caret.
  select(1, 0);
  key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("obld and <a href"));
}

TEST_F(PagewrightCommandsTest, TheLinePanelAndTheQuickUndeleteFollowTheKeys) {
  box()->setText(QStringLiteral("one\r\ntwo\r\nthree"));
  select(0, 0);
  key(Qt::Key_Right);
  EXPECT_EQ(frame->panel(QStringLiteral("line"))->text(), QStringLiteral("Line 1 of 3"));
  select(8, 0);
  key(Qt::Key_Left);
  EXPECT_EQ(frame->panel(QStringLiteral("line"))->text(), QStringLiteral("Line 2 of 3"));
  QuickUndeleteStore &store = quickUndeleteStore();
  store = {};
  select(8, 0);
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  EXPECT_TRUE(store.runOpen);
  key(Qt::Key_Right);  // any other key closes the run
  EXPECT_FALSE(store.runOpen);
  EXPECT_EQ(store.text, QStringLiteral("wo\r\n"));
  // Ctrl+Alt+Z shows the quick undelete window, which puts a run back.
  int shown = 0;
  frmQuickUndelete::setRunner([&shown](frmQuickUndelete &w) {
    ++shown;
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(2);
    w.cmdInsert_Click();
  });
  select(0, 0);
  key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("woone"))) << box()->text().toStdString();
  // Esc asks the find loops to stop.
  key(Qt::Key_Escape);
  EXPECT_EQ(G().StopRequest, 27);
}

TEST_F(PagewrightCommandsTest, TheRightButtonRunsTheQuickCommandMenu) {
  box()->setText(QStringLiteral("abc"));
  select(0, 3);
  frmQuickCommands::setRunner([](frmQuickCommands &m) {
    EXPECT_EQ(m.actions().value(0)->text(), QStringLiteral("Start &new file"));
    m.findChild<QAction *>(QStringLiteral("mnuQuick9"))->trigger();  // "&Copy selected text"
  });
  QApplication::clipboard()->clear();
  QTest::mouseClick(box()->editor()->viewport(), Qt::RightButton);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
}

TEST_F(PagewrightCommandsTest, TheQuickCommandMenuGroupsItsItemsAndADismissedMenuRunsNothing) {
  box()->setText(QStringLiteral("abc"));
  select(0, 3);
  QStringList shown;
  frmQuickCommands::setRunner([&](frmQuickCommands &m) {
    for (QAction *a : m.actions()) shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
  });
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::mouseClick(box()->editor()->viewport(), Qt::RightButton);
  const QStringList expected{
      "Start &new file",       "Open &HTML file",       "&Save file to disk",     "Save file &as ...",
      "&List of loaded files", "Show &recent files",    "Direc&tory lister",      "-",
      "Toggle &view mode",     "-",                     "&Copy selected text",    "C&ut selected text",
      "&Paste selected text",  "Select a&ll",           "&Delete selected text",  "Cumulative cl&ipboard",
      "-",                     "&Fast find string",     "Font name and si&ze",    "Symbol from ta&ble",
      "Select ta&g",           "-",                     "C&ode database",         "Text arra&y",
      "Insert &Java/HTML file", "Load t&emplate",       "-",                      "E&xit program"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(box()->text(), QStringLiteral("abc"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

// What a browser or word processor copies comes with rendered forms beside
// its text; the source box takes the text, as markup, by every way in
// (Shift+Ins as Ctrl+V), never a bold run or a picture of the page.
TEST_F(PagewrightCommandsTest, ShiftInsertPastesTheClipboardsTextNotItsRichForms) {
  box()->setText(QStringLiteral("ab\r\ncd"));
  box()->setDataChanged(false);
  auto *data = new QMimeData;
  data->setText(QStringLiteral("<b>fett</b> Grüße"));
  data->setHtml(QStringLiteral("<p><b>fett</b> Grüße <img src=\"x.png\"></p>"));
  data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b rich} text}"));
  QApplication::clipboard()->setMimeData(data);
  select(2, 0);
  box()->editor()->setFocus();
  QTest::keyClick(box()->editor(), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("ab<b>fett</b> Grüße\r\ncd"));
  EXPECT_FALSE(box()->text().contains(QChar(0xFFFC)));
  // No character of the source took a rich form.
  QTextCursor at(box()->document());
  at.setPosition(5);
  EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
  EXPECT_TRUE(box()->dataChanged());
}

TEST_F(PagewrightCommandsTest, EditingCommandsFromTheMenus) {
  box()->setText(QStringLiteral("ab\r\ncd"));
  // Paste at the very end: the pasted text, then the text's last line end.
  QApplication::clipboard()->setText(QStringLiteral("<P>"));
  select(box()->textLength(), 0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_Paste")));
  EXPECT_EQ(box()->text(), QStringLiteral("ab\r\ncd<P>\r\n"));
  EXPECT_TRUE(box()->dataChanged());
  // Copy and Cut.
  select(0, 2);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_Cut")));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ab"));
  EXPECT_EQ(box()->text(), QStringLiteral("\r\ncd<P>\r\n"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_SelectAll")));
  EXPECT_EQ(box()->selLength(), box()->textLength());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_Delete")));
  EXPECT_TRUE(box()->text().isEmpty());
  // Tabbed text to a table, before the tabbed text.
  box()->setText(QStringLiteral("a\tb\r\nc\td"));
  select(0, box()->textLength());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_TabbedTextToTable")));
  EXPECT_TRUE(box()->text().contains(QStringLiteral("<TABLE cellpadding=2 border=1>")));
  EXPECT_TRUE(box()->text().endsWith(QStringLiteral("</TABLE>\r\n\r\na\tb\r\nc\td")));
  box()->setText(QStringLiteral("a\tb"));
  select(0, 3);
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_TabbedTextToTable")));
  EXPECT_EQ(lastMessage(), QStringLiteral("You must select tabbed text for table conversion"));
  // The link clean-up from the caret on, one undo step.
  box()->setText(QStringLiteral("<A HREF=\"#T_a b c\">x y</A>"));
  select(0, 0);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuCustomFunction")));
  EXPECT_EQ(box()->text(), QStringLiteral("<A HREF=\"#T_a_b_c\">x y</A>"));
  box()->undo();
  EXPECT_EQ(box()->text(), QStringLiteral("<A HREF=\"#T_a b c\">x y</A>"));
  // Ctrl+Alt+C: the selection without underscores on the clipboard.
  box()->setText(QStringLiteral("my_long_name"));
  select(0, 12);
  key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("my long name"));
  EXPECT_EQ(box()->selLength(), 0);
  EXPECT_EQ(box()->text(), QStringLiteral("my_long_name"));
}

TEST_F(PagewrightCommandsTest, PositionsAndHeldLocations) {
  box()->setText(QStringLiteral("one\r\ntwo"));
  select(0, 0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_PositionInfo")));
  EXPECT_EQ(lastMessage(), QStringLiteral("Line\t1\r\nTotal\t2\r\n\r\nByte\t0\r\nTotal\t8\t"));
  select(6, 0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuView_HoldPosition")));
  ASSERT_EQ(G().HeldPositionLines.size(), 1);
  EXPECT_EQ(G().HeldPositionLines[0], QStringLiteral(" 5      | Line 1:  two..."));
  // The held line stays selected, from its start.
  EXPECT_EQ(box()->selStart(), 5);
  EXPECT_EQ(box()->selLength(), 3);
  prompts().clear();
  select(0, 0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_CheckForFile")));
  EXPECT_EQ(lastMessage(), QStringLiteral("No text has been selected ! "));
}

TEST_F(PagewrightCommandsTest, SourceOnlyCommandsWarnInTheTextPad) {
  active()->selectTab(view::TextPad);
  ASSERT_EQ(G().ViewMode, view::TextPad);
  for (const char *name : {"mnuFile_New", "mnuFile_Open", "mnuFile_Recent", "mnuFile_CheckForFile", "mnuFile_Save",
                           "mnuFile_SaveAs", "mnuMacro_Tag", "mnuFormat_Anchor", "mnuInsert_Picture"}) {
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QLatin1String(name)));
    EXPECT_EQ(lastMessage(), kViewWarning) << name;
  }
  EXPECT_EQ(openWindows(), 1);
}

// The two commands that rewrite the source from its caret or selection are
// refused outside the source view, where they would change it unseen.
TEST_F(PagewrightCommandsTest, TableConversionAndLinkCleanUpWarnOutsideTheSource) {
  box()->setText(QStringLiteral("a\tb\r\nc\td <A HREF=\"#T_a b\">x</A>"));
  select(0, 8);
  box()->setDataChanged(false);
  for (const int shown : {view::TextPad, view::WebPage}) {
    active()->selectTab(shown);
    for (const char *name : {"mnuFormat_TabbedTextToTable", "mnuCustomFunction"}) {
      prompts().clear();
      ASSERT_TRUE(frame->runCommand(QLatin1String(name)));
      EXPECT_EQ(lastMessage(), kViewWarning) << name << " in view " << shown;
    }
  }
  EXPECT_EQ(box()->text(), QStringLiteral("a\tb\r\nc\td <A HREF=\"#T_a b\">x</A>"));
  EXPECT_FALSE(box()->dataChanged());
}

TEST_F(PagewrightCommandsTest, TheWindowColourPaintsTheToolBarButNotItsExitButton) {
  auto *exit = frame->findChild<QToolButton *>(QStringLiteral("btnExitProg"));
  auto *open = frame->findChild<QToolButton *>(QStringLiteral("btnFileOpen"));
  const QColor exitBefore = exit->palette().color(QPalette::Button);
  G().settings.setValue(line::MainBackColour, 0x00336699);
  G().ApplyMainBackColour();
  EXPECT_EQ(open->palette().color(QPalette::Button), QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(frame->picToolbar->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(exit->palette().color(QPalette::Button), exitBefore);
}

TEST_F(PagewrightCommandsTest, TheToolBarActsByTheView) {
  auto click = [this](const char *name) { frame->findChild<QToolButton *>(QLatin1String(name))->click(); };
  click("btnFileNew");
  EXPECT_EQ(openWindows(), 2);
  // Copy in the text pad view copies the pad's selection, not the source box's.
  box()->setText(QStringLiteral("source"));
  select(0, 6);
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("pad"));
  active()->TxtPad->setSelStart(0);
  active()->TxtPad->setSelLength(3);
  QApplication::clipboard()->clear();
  click("btnCopyButton");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pad"));
  active()->TxtPad->setSelLength(0);
  QApplication::clipboard()->clear();
  click("btnCopyButton");
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
  // In the web page view "Start new file" does nothing.
  active()->selectTab(view::Source);
  active()->selectTab(view::WebPage);
  prompts().clear();
  click("btnFileNew");
  click("btnRecentFiles");
  EXPECT_EQ(openWindows(), 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(PagewrightCommandsTest, TheSideBarShowsRunsAndStepsItsWidth) {
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuDockstrip")));
  EXPECT_EQ(G().settings.number(line::SideBarShown), 1);
  ASSERT_TRUE(frame->iGrid1->isVisible());
  ASSERT_EQ(frame->iGrid1->rowCount(), 17);
  EXPECT_EQ(frame->iGrid1->item(0, 0)->text(), QStringLiteral("Open file(s)"));
  EXPECT_EQ(frame->iGrid1->item(16, 0)->text(), QStringLiteral("Exit program"));
  // Enter on "New file" opens one; the row stays current.
  frame->iGrid1->setCurrentCell(1, 0);
  QTest::keyClick(frame->iGrid1, Qt::Key_Return);
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(frame->iGrid1->currentRow(), 1);
  // "Text Tool" starts the text tool without a file.
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  prompts().clear();
  frame->RunDockstripRow(11);
  // Started, or, with no text tool installed here, named as not found.
  EXPECT_TRUE((started.size() == 1 && started[0].program.contains(QStringLiteral("VH_Workbench"))) ||
              lastMessage().contains(QStringLiteral("VH_Workbench")))
      << lastMessage().toStdString();
  // Width steps: from 7 to the standard width with its box, from 0 to 2000 twips.
  G().settings.setValue(line::SideBarWidthStep, 7);
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_DockstripWidth")));
  EXPECT_EQ(G().settings.number(line::SideBarWidthStep), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith(
      QStringLiteral(" is the standard width of the Dockstrip.\r\n\r\nYou may need to widen it if a vertical scroll bar is visible.")));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_DockstripWidth")));
  EXPECT_EQ(G().settings.number(line::SideBarWidthStep), 1);
  EXPECT_EQ(pixelsToTwips(frame->lblListBar->width()), pixelsToTwips(twipsToPixels(2000)));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Alt+X in the grid moves the focus to the document and back.
  frame->FocusSwitchState = 0;
  QTest::keyClick(frame->iGrid1, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(frame->FocusSwitchState, 1);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuDockstrip")));
  EXPECT_FALSE(frame->iGrid1->isVisible());
}

TEST_F(PagewrightCommandsTest, FormattingTheTextPad) {
  active()->selectTab(view::TextPad);
  TextControl *pad = active()->TxtPad;
  G().settings.setValue(line::SmartQuotesWhenTyping, 1);
  pad->setFocus();
  padKey(Qt::Key_QuoteDbl, Qt::ShiftModifier, QStringLiteral("\""));
  QTest::keyClicks(pad->editor(), QStringLiteral("word"));
  padKey(Qt::Key_QuoteDbl, Qt::ShiftModifier, QStringLiteral("\""));
  EXPECT_EQ(pad->text(), QString(QChar(0x201C)) + QStringLiteral("word") + QChar(0x201D));
  // Shift+Space: a middle dot.
  padKey(Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" "));
  EXPECT_TRUE(pad->text().endsWith(QChar(0xB7))) << pad->text().toStdString();
  // Bold on a selection, then off; Alt+J justifies.
  pad->setSelStart(1);
  pad->setSelLength(4);
  padKey(Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(pad->fontBold(), 1);
  padKey(Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(pad->fontBold(), 0);
  padKey(Qt::Key_J, Qt::AltModifier);
  EXPECT_EQ(pad->alignment(), TextControl::AlignJustify);
  padKey(Qt::Key_Up, Qt::AltModifier);
  EXPECT_GT(pad->baseLine(), 0);
  padKey(Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(pad->baseLine(), 0);
  // Alt+Right: capitals.
  padKey(Qt::Key_Right, Qt::AltModifier);
  EXPECT_TRUE(pad->text().contains(QStringLiteral("WORD")));
  // The pad's own paste of HTML keeps every character.
  QApplication::clipboard()->setText(QStringLiteral("<B>Ærø – ž</B>"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_PasteFromHTMLClip")));
  EXPECT_TRUE(pad->text().contains(QStringLiteral("Ærø – ž"))) << pad->text().toStdString();
  // Emptying the pad asks, naming whether it was altered.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_EmptyPad")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Do you wish to empty the pad of contents ?\r\n\r\nContents altered :    YES"));
  EXPECT_TRUE(pad->text().isEmpty());
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_EmptyPad")));
  EXPECT_TRUE(prompts().messages.isEmpty());  // an empty pad is not asked about
  // Ctrl+4: the text control's paragraph dialog.
  pad->setText(QStringLiteral("a paragraph"));
  ParagraphDialog::setRunner([](ParagraphDialog &d) {
    d.spnLeft->setValue(2.0);
    d.accept();
  });
  padKey(Qt::Key_4, Qt::ControlModifier);
  ParagraphDialog::setRunner({});
  EXPECT_NEAR(pad->indentL(), cmToTwips(2.0), 1);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_FormatTable")));
  EXPECT_EQ(lastMessage(), QStringLiteral("Cursor not within a table or more than one cell is selected."));
  // In the source view the HTML paste warns.
  active()->selectTab(view::Source);
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_PasteFromHTMLClip")));
  EXPECT_EQ(lastMessage(), kViewWarning);
}

// "Backg&round image" puts the picture's name into a quoted value: a double
// quote, "<" or "&" of the name goes in as its reference, or the tag would
// end inside the name.
TEST_F(PagewrightCommandsTest, TheBackgroundImageNameIsWrittenAsAnAttributeValue) {
  G().settings.setValue(line::UseWindowsDialogs, 1);
  const QString picture = writeFile(QStringLiteral("say \"hi\" & <b>.png"), "png");
  setFileDialogHook([&picture](const FileDialogRequest &) -> std::optional<QString> { return picture; });
  const struct {
    int answer;
    QString name;
  } cases[] = {
      {mb::Yes, QStringLiteral("say &quot;hi&quot; &amp; &lt;b&gt;.png")},
      {mb::No, QDir(folder()).filePath(QStringLiteral("say &quot;hi&quot; &amp; &lt;b&gt;.png"))},
  };
  for (const auto &c : cases) {
    box()->setText(QString());
    box()->setDataChanged(false);
    prompts().clear();
    prompts().queueAnswer(c.answer);
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_BackImage")));
    EXPECT_TRUE(lastMessage().endsWith(picture)) << lastMessage().toStdString();
    EXPECT_EQ(box()->text(), QString(QStringLiteral("<BODY BACKGROUND=\"") + c.name + QStringLiteral("\">\r\n\r\n</BODY>")));
    EXPECT_TRUE(box()->dataChanged());
  }
  // The body goes in at the caret; a selected word stays behind it.
  box()->setText(QStringLiteral("keep me"));
  select(0, 4);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_BackImage")));
  EXPECT_EQ(box()->text(),
            QStringLiteral("<BODY BACKGROUND=\"say &quot;hi&quot; &amp; &lt;b&gt;.png\">\r\n\r\n</BODY>keep me"));
}

TEST_F(PagewrightCommandsTest, InsertedFilesAreReadByTheirExtensionOrRefused) {
  G().settings.setValue(line::UseWindowsDialogs, 1);
  QString answer;
  setFileDialogHook([&answer](const FileDialogRequest &) -> std::optional<QString> { return answer; });
  answer = writeFile(QStringLiteral("piece.txt"), "<P>inserted</P>");
  box()->setText(QStringLiteral("ab"));
  select(1, 0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  EXPECT_EQ(box()->text(), QStringLiteral("a<P>inserted</P>b"));
  // Binary data: a message, nothing inserted.
  answer = writeFile(QStringLiteral("data.bin"), QByteArray("ab\0cd", 5));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("This file holds binary data and is not inserted :")));
  EXPECT_EQ(box()->text(), QStringLiteral("a<P>inserted</P>b"));
  // Broken rich text: the control says so, nothing inserted.
  answer = writeFile(QStringLiteral("broken.rtf"), "{\\rtf1 {\\b unclosed");
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("This file is not readable rich text :"))) << lastMessage().toStdString();
  EXPECT_EQ(box()->text(), QStringLiteral("a<P>inserted</P>b"));
  // Bytes that are no UTF-8 are read as the system code page.
  answer = writeFile(QStringLiteral("latin.txt"), "caf\xE9 \xFF\xFE");
  box()->setText(QString());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("caf\u00E9"))) << box()->text().toStdString();
  // A huge file is refused before it is read.
  {
    QFile huge(path(QStringLiteral("huge.txt")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(65LL * 1024 * 1024));
  }
  answer = path(QStringLiteral("huge.txt"));
  prompts().clear();
  box()->setText(QStringLiteral("kept"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("This file is too large to be inserted into the text :")));
  EXPECT_EQ(box()->text(), QStringLiteral("kept"));
  QFile::remove(path(QStringLiteral("huge.txt")));
  // An HTML file goes into the source as its code.
  answer = writeFile(QStringLiteral("snippet.htm"), "<B>bold</B>");
  box()->setText(QString());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  EXPECT_EQ(box()->text(), QStringLiteral("<B>bold</B>"));
  // Into the text pad it goes as the formatted page.
  active()->selectTab(view::TextPad);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_InsertText")));
  EXPECT_EQ(active()->TxtPad->text(), QStringLiteral("bold"));
  active()->TxtPad->setSelStart(1);
  EXPECT_EQ(active()->TxtPad->fontBold(), 1);
  active()->selectTab(view::Source);
  // A folder named like a document does not make a text a document.
  QDir(folder()).mkdir(QStringLiteral("a.docs"));
  answer = writeFile(QStringLiteral("a.docs/plain.txt"), "plain");
  box()->setText(QString());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  EXPECT_EQ(box()->text(), QStringLiteral("plain"));
}

TEST_F(PagewrightCommandsTest, TheSpellCheckReplacesAndCounts) {
  box()->setText(QStringLiteral("We recieve teh letters."));
  select(0, 0);
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Parameters for spell checking"));
    EXPECT_TRUE(w.optEntireText->isChecked());
    EXPECT_EQ(w.cmdStart->text(), QStringLiteral("&Proceed"));
    EXPECT_FALSE(w.chkStartFromCursor);
    w.optAmerican->setChecked(true);
    w.cmdStart->click();
  });
  frmSpellCheck::setRunner([this](frmSpellCheck &w) {
    EXPECT_EQ(box()->selText(), QStringLiteral("recieve"));
    w.txtReplacement->setText(QStringLiteral("receive"));
    w.cmdReplace->click();
    EXPECT_EQ(box()->selText(), QStringLiteral("teh"));
    w.cmdIgnore->click();
  });
  QStringList statistics;
  QString title;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &w) {
    title = w.windowTitle();
    for (QLabel *l : {w.lblCaption, w.lblCharacters, w.lblWords, w.lblMisspellings, w.lblReplacements})
      statistics << l->text();
    w.cmdOK->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("MnuMisc_SpellCheck")));
  EXPECT_EQ(box()->text(), QStringLiteral("We receive teh letters."));
  EXPECT_EQ(title, QStringLiteral("Statistics on spell checking"));
  EXPECT_EQ(statistics, QStringList({QStringLiteral("Untitled_1.htm"), QStringLiteral("23"), QStringLiteral("4"),
                                     QStringLiteral("2"), QStringLiteral("1")}));
  // Cancelled, nothing is checked.
  int checks = 0;
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) { w.cmdCancel->click(); });
  frmSpellCheck::setRunner([&checks](frmSpellCheck &) { ++checks; });
  statistics.clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("MnuMisc_SpellCheck")));
  EXPECT_EQ(checks, 0);
  EXPECT_TRUE(statistics.isEmpty());
  // "Only selection" with nothing selected checks the whole text.
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) {
    w.optOnlySelection->setChecked(true);
    w.cmdStart->click();
  });
  frmSpellCheck::setRunner([](frmSpellCheck &w) { w.cmdClose->click(); });
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &w) { statistics << w.lblCharacters->text(); });
  select(0, 0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("MnuMisc_SpellCheck")));
  EXPECT_EQ(statistics, QStringList({QStringLiteral("23")}));
}

// The check works on the source box: from the text pad or the preview it
// would change the hidden source and name the pad's file as the one checked.
TEST_F(PagewrightCommandsTest, TheSpellCheckRunsOnlyInTheSourceView) {
  box()->setText(QStringLiteral("<p>We recieve teh letters.</p>"));
  active()->TxtPad->setText(QStringLiteral("Pad txet"));
  int asked = 0, checks = 0;
  frmStartSpellCheck::setRunner([&asked](frmStartSpellCheck &w) {
    ++asked;
    w.cmdStart->click();
  });
  frmSpellCheck::setRunner([&checks](frmSpellCheck &w) {
    ++checks;
    w.cmdReplace->click();
    w.cmdClose->click();
  });
  frmSpellCheckStats::setRunner([](frmSpellCheckStats &w) { w.cmdOK->click(); });
  for (const int tab : {view::TextPad, view::WebPage}) {
    active()->selectTab(tab);
    ASSERT_EQ(G().ViewMode, tab);
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QStringLiteral("MnuMisc_SpellCheck")));
    EXPECT_EQ(lastMessage(), kViewWarning) << tab;
    EXPECT_EQ(asked, 0) << tab;
    EXPECT_EQ(checks, 0) << tab;
    EXPECT_EQ(box()->text(), QStringLiteral("<p>We recieve teh letters.</p>")) << tab;
  }
  active()->selectTab(view::Source);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("MnuMisc_SpellCheck")));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(active()->TxtPad->text(), QStringLiteral("Pad txet"));
}

TEST_F(PagewrightCommandsTest, WindowsNotBuiltYetSayTheNotAvailableText) {
  for (const char *name : {"mnuEdit_TextBoxFont"}) {
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QLatin1String(name)));
    EXPECT_EQ(lastMessage(), kUnavailable) << name;
  }
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(PagewrightCommandsTest, APageTypedWithTheKeysIsSavedFromTheToolBarAndTheTextPadSavesItsOwnFile) {
  G().settings.setValue(line::UseWindowsDialogs, 1);
  QString answer = path(QStringLiteral("page.htm"));
  setFileDialogHook([&answer](const FileDialogRequest &) -> std::optional<QString> { return answer; });
  key(Qt::Key_1, Qt::ShiftModifier | Qt::ControlModifier);
  type(QStringLiteral("News"));
  key(Qt::Key_End);
  key(Qt::Key_Return, Qt::ShiftModifier);
  type(QStringLiteral("text"));
  frame->findChild<QToolButton *>(QStringLiteral("btnFileSave"))->click();
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(answer));
  EXPECT_FALSE(box()->dataChanged());
  EXPECT_EQ(readFile(QStringLiteral("page.htm")).left(22), QByteArray("<H1>News</H1><BR>text"));
  // Altered again, "Save A&ll" writes it under its name without asking.
  type(QStringLiteral("!"));
  answer.clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAll")));
  EXPECT_TRUE(readFile(QStringLiteral("page.htm")).startsWith("<H1>News</H1><BR>text!"));
  EXPECT_FALSE(box()->dataChanged());
  // In the text pad view the tool bar's save writes the pad's own file.
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("pad words"));
  answer = path(QStringLiteral("pad.txt"));
  frame->findChild<QToolButton *>(QStringLiteral("btnFileSave"))->click();
  EXPECT_TRUE(readFile(QStringLiteral("pad.txt")).startsWith("pad words"));
  EXPECT_TRUE(readFile(QStringLiteral("page.htm")).startsWith("<H1>News</H1><BR>text!"));
}

TEST_F(PagewrightCommandsTest, NewWorksAfterTheLastDocumentClosedInTheTextPad) {
  active()->selectTab(view::TextPad);
  QApplication::processEvents();
  ASSERT_EQ(G().ViewMode, view::TextPad);
  frame->mdiArea->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);
  prompts().clear();
  // With no document there is no view to warn about.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_CheckForFile")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(G().ViewMode, view::Source);
}

TEST_F(PagewrightCommandsTest, TheMenuKeysWorkWithNoDocumentOpen) {
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  frame->mdiArea->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);
  QWidget *focus = QApplication::focusWidget();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->window(), frame.get());
  QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(PagewrightCommandsTest, TheTextPadMenuIsGreyedOutsideThePadAndTheWindowMenuListsTheDocuments) {
  QMenu *pad = frame->menuBar()->findChild<QMenu *>(QStringLiteral("mnuTextPad"));
  ASSERT_TRUE(pad);
  Q_EMIT pad->aboutToShow();
  QAction *htmlSelection = frame->findChild<QAction *>(QStringLiteral("mnuTextPad_SelectionToClip"));
  EXPECT_FALSE(htmlSelection->isEnabled());
  EXPECT_FALSE(frame->findChild<QAction *>(QStringLiteral("mnuTextPad_Load"))->isEnabled());
  active()->selectTab(view::TextPad);
  Q_EMIT pad->aboutToShow();
  EXPECT_TRUE(htmlSelection->isEnabled());
  // Back in the source the keys keep the state of the last opening.
  active()->selectTab(view::Source);
  EXPECT_TRUE(htmlSelection->isEnabled());

  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  ASSERT_EQ(openWindows(), 2);
  Q_EMIT frame->windowMenu->aboutToShow();
  QStringList listed;
  for (QAction *a : frame->windowMenu->actions())
    if (a->isCheckable()) listed << a->text();
  EXPECT_EQ(listed.size(), 2);
  EXPECT_TRUE(listed.last().contains(QStringLiteral("Untitled_2.htm"))) << listed.join(u'|').toStdString();
  // Tiled, both windows share the area; "&Next window" moves between them.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_TileVertical")));
  const QList<QMdiSubWindow *> subs = frame->mdiArea->subWindowList();
  EXPECT_FALSE(subs[0]->isMaximized());
  EXPECT_NE(subs[0]->geometry(), subs[1]->geometry());
  DocumentWindowBase *before = frame->activeDocument();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_NextWindow")));
  EXPECT_NE(frame->activeDocument(), before);
}

TEST_F(PagewrightCommandsTest, TheWindowMenuNamesADocumentWithAnAmpersandAsItIs) {
  const QString name = path(QStringLiteral("R&D \u0421\u0442\u0440.htm"));
  {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>x</p>\r\n");
  }
  G().FileToOpen = name;
  G().OpenDocuments(0);
  Q_EMIT frame->windowMenu->aboutToShow();
  QStringList listed;
  for (QAction *a : frame->windowMenu->actions())
    if (a->isCheckable()) listed << a->text();
  // The menu shows "&&" as one "&"; only the number takes the access letter.
  ASSERT_FALSE(listed.isEmpty());
  EXPECT_TRUE(listed.last().startsWith(QStringLiteral("&%1 ").arg(listed.size()))) << listed.last().toStdString();
  EXPECT_TRUE(listed.last().endsWith(QStringLiteral("R&&D \u0421\u0442\u0440.htm"))) << listed.last().toStdString();
  EXPECT_EQ(listed.last().mid(3).remove(QStringLiteral("&&")).count(u'&'), 0) << listed.last().toStdString();
}

TEST_F(PagewrightCommandsTest, TheTextPadsFontChoiceMarksTheSelection) {
  active()->selectTab(view::TextPad);
  TextControl *pad = active()->TxtPad;
  pad->setText(QStringLiteral("one two"));
  pad->setSelStart(0);
  pad->setSelLength(3);
  pad->setFontItalic(1);
  // "Red marking" with both options: red, bold and underlined; with "Only
  // this attribute" the italic goes first.
  G().RedMarkingBold = 1;
  G().RedMarkingUnderline = 1;
  G().FontChoice = FontChoiceResult{QString(), 0, 11, 1, 0, 1, QString()};
  G().ApplyTxtPadFontChoice();
  EXPECT_EQ(pad->foreColor(), 255);
  EXPECT_EQ(pad->fontBold(), 1);
  EXPECT_EQ(pad->fontUnderline(), 1);
  EXPECT_EQ(pad->fontItalic(), 0);
  // Nothing selected: only the colour for the text typed next.
  pad->setSelStart(5);
  G().FontChoice = FontChoiceResult{QStringLiteral("Courier New"), 20, 2, 1, 8421504, 0, QString()};
  G().ApplyTxtPadFontChoice();
  EXPECT_EQ(pad->foreColor(), 8421504);
  EXPECT_EQ(pad->fontBold(), 0);
  EXPECT_NE(pad->fontSize(), 20.0);
  // Ctrl+1 in the pad: the quick font window, in its text pad form.
  pad->setSelStart(0);
  pad->setSelLength(3);
  QString attribute;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    attribute = w.lstAttr->item(7)->text();
    w.lstName->setCurrentRow(6);
    w.lstSize->setCurrentRow(10);
    w.lstAttr->setCurrentRow(2);
    w.cmdApply->click();
  });
  padKey(Qt::Key_1, Qt::ControlModifier);
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(attribute, QStringLiteral("Small caps"));
  EXPECT_EQ(pad->fontName(), QStringLiteral("Courier New"));
  EXPECT_EQ(pad->fontSize(), 20.0);
  EXPECT_EQ(pad->fontBold(), 1);
}

TEST_F(PagewrightCommandsTest, TheBackupIntervalWindowKeepsItsSettingsLines) {
  frmBackup::setRunner([](frmBackup &w) {
    w.cmbInterval->setCurrentIndex(7);
    w.cmdAccept_Click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Backup")));
  frmBackup::setRunner({});
  EXPECT_EQ(G().settings.number(line::BackupMinutes), 7);
}

TEST_F(PagewrightCommandsTest, ANormalDocumentWindowShowsItsSourceAtItsDesignedSize) {
  // Shift+F4 in the source box, then the menu: normal, maximised, normal.
  QMdiSubWindow *sub = frame->subWindowOf(active());
  ASSERT_TRUE(sub->isMaximized());
  key(Qt::Key_F4, Qt::ShiftModifier);
  ASSERT_FALSE(sub->isMaximized());
  const auto shown = [this] { return active()->rtfText->geometry(); };
  EXPECT_GE(pixelsToTwips(active()->width()), 9000 - 15);
  EXPECT_GE(pixelsToTwips(active()->height()), 6000 - 15);
  EXPECT_GT(pixelsToTwips(shown().height()), 4000);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_Size")));
  ASSERT_TRUE(sub->isMaximized());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_Size")));
  EXPECT_GT(pixelsToTwips(shown().height()), 4000);
}

TEST_F(PagewrightCommandsTest, CurrentWindowSizeAndTheLoadTextEditor) {
  QMdiSubWindow *sub = frame->subWindowOf(active());
  ASSERT_TRUE(sub->isMaximized());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_Size")));
  EXPECT_FALSE(sub->isMaximized());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_Size")));
  EXPECT_TRUE(sub->isMaximized());
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Scratchpad")));
  EXPECT_TRUE((started.size() == 1 && started[0].program.contains(QStringLiteral("VH_Workbench"))) ||
              (lastMessage().startsWith(QStringLiteral("Cannot locate the following program/file:")) &&
               lastMessage().contains(QStringLiteral("VH_Workbench"))))
      << lastMessage().toStdString();
}

TEST_F(PagewrightCommandsTest, EveryMenuKeyTypedInTheSourceBoxReachesItsItem) {
  // No other key of the window (the document window's own window menu, say)
  // may share a menu item's combination: both would be ambiguous and dead.
  QList<QKeySequence> menuKeys;
  for (const MenuTable &menu : mainMenus())
    for (const MenuRow &row : menu.rows)
      if (row.kind != RowKind::Separator && *row.keys) menuKeys << QKeySequence(QString::fromLatin1(row.keys));
  for (QAction *a : frame->findChildren<QAction *>()) {
    if (a->objectName().startsWith(QLatin1String("mnu")) || a->objectName().startsWith(QLatin1String("Mnu"))) continue;
    for (const QKeySequence &k : a->shortcuts()) {
      if (k == QKeySequence(QKeySequence::Delete)) continue;
      EXPECT_FALSE(menuKeys.contains(k)) << a->text().toStdString() << " " << k.toString().toStdString();
    }
  }
  // "List of &websites" from inside the source box.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  int shown = 0;
  frmWebList::setRunner([&shown](frmWebList &) { ++shown; });
  box()->editor()->setFocus();
  QTest::keyClick(box()->editor(), Qt::Key_W, Qt::ControlModifier);
  frmWebList::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(PagewrightCommandsTest, CheckIfFileExistsLooksForTheSelectedNameInThePicker) {
  writeFile(QStringLiteral("pic.gif"), QByteArray("GIF89a"));
  writeFile(QStringLiteral("banner-2.png"), QByteArray("png"));
  G().settings.setValue(line::DefaultDirectory, QDir::toNativeSeparators(folder()));
  struct Case {
    QString text;
    int answer;         // to "Search for nearest match?"
    QString selected;   // the list's selection afterwards
    QString lastPrompt;
  } cases[] = {
      {QStringLiteral("pic.gif"), -1, QStringLiteral("pic.gif"), QString()},
      {QStringLiteral("banner.png"), mb::Yes, QStringLiteral("banner-2.png"),
       QStringLiteral("This file not in current directory:\r\n\r\n\"banner.png\"\r\n\r\nSearch for nearest match?")},
      {QStringLiteral("banner.png"), mb::No, QString(),
       QStringLiteral("This file not in current directory:\r\n\r\n\"banner.png\"\r\n\r\nSearch for nearest match?")},
      {QStringLiteral("zzz.txt"), mb::Yes, QString(), QStringLiteral("No close match for this file:\r\n\r\n\"zzz.txt\"")},
  };
  for (const Case &c : cases) {
    box()->setText(QStringLiteral("<IMG SRC=\"") + c.text + QStringLiteral("\">"));
    select(10, int(c.text.size()));
    prompts().clear();
    if (c.answer >= 0) prompts().queueAnswer(c.answer);
    QStringList selected;
    QString caption;
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      QApplication::processEvents();
      selected = d.selectedNames();
      caption = d.windowTitle();
      d.Cancel();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_CheckForFile")));
    EXPECT_EQ(selected, c.selected.isEmpty() ? QStringList() : QStringList{c.selected}) << c.text.toStdString();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Find the file named in the text  ( "))) << caption.toStdString();
    EXPECT_EQ(lastMessage(), c.lastPrompt) << c.text.toStdString();
    EXPECT_EQ(G().FileDialogKind, 0);
    EXPECT_TRUE(G().FileToFind.isEmpty());
  }
}

TEST_F(PagewrightCommandsTest, TheDockstripWidthStepsFromAnyStoredValue) {
  const struct {
    qint64 stored, next;
    bool standardBox;
  } cases[] = {{0, 1, false}, {3, 4, false}, {6, 7, false}, {7, 0, true}, {8, 0, true}, {-1, 0, true}, {32767, 0, true}};
  for (const auto &c : cases) {
    G().settings.setValue(line::SideBarWidthStep, c.stored);
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_DockstripWidth")));
    EXPECT_EQ(G().settings.number(line::SideBarWidthStep), c.next) << c.stored;
    EXPECT_EQ(prompts().messages.size(), c.standardBox ? 1 : 0) << c.stored;
    const int grid = c.next == 0 ? pixelsToTwips(frame->iGrid1->columnWidth(0)) : 2000 + 150 * int(c.next - 1);
    EXPECT_EQ(frame->lblListBar->width(), twipsToPixels(grid)) << c.stored;
  }
}

// The standard width is the column's own 146 pixels, whatever width the
// side bar had before the step back to it.
TEST_F(PagewrightCommandsTest, TheStandardDockstripWidthIsTheColumnsOwnWidth) {
  G().settings.setValue(line::SideBarShown, 1);
  frame->ArrangeDockstrip();
  QApplication::processEvents();
  const QString box = QString::number(pixelsToTwips(146)) + QStringLiteral(" is the standard width of the Dockstrip.");
  for (int round = 0; round < 2; ++round) {
    G().settings.setValue(line::SideBarWidthStep, 6);
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_DockstripWidth")));  // to 2900 twips
    QApplication::processEvents();
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_DockstripWidth")));  // back to the standard
    QApplication::processEvents();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(box)) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(frame->lblListBar->width(), 146) << round;
    EXPECT_EQ(frame->iGrid1->width(), 146) << round;
    EXPECT_EQ(frame->picDockstrip->width(), twipsToPixels(pixelsToTwips(146) + 120)) << round;
  }
}

// With colouring on, a command recolours the whole page after its edit; the
// recolouring joins that edit's undo step, so Ctrl+Z takes back the command
// and the edits before it are still there to undo.
TEST_F(PagewrightCommandsTest, RecolouringAfterACommandKeepsTheUndoHistory) {
  G().settings.setValue(line::SyntaxColouringOn, 1);
  G().settings.setValue(line::UseMarkupColouring, 1);
  box()->setText(QStringLiteral("<A HREF=\"#T_a b\">x</A>"));
  ASSERT_FALSE(box()->document()->isUndoAvailable());
  select(0, 0);
  box()->setSelText(QStringLiteral("<P>"));
  select(0, 0);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuCustomFunction")));
  EXPECT_EQ(box()->text(), QStringLiteral("<P><A HREF=\"#T_a_b\">x</A>"));
  ASSERT_TRUE(box()->document()->isUndoAvailable());
  box()->undo();
  EXPECT_EQ(box()->text(), QStringLiteral("<P><A HREF=\"#T_a b\">x</A>"));
  ASSERT_TRUE(box()->document()->isUndoAvailable());
  box()->undo();
  EXPECT_EQ(box()->text(), QStringLiteral("<A HREF=\"#T_a b\">x</A>"));
}

}  // namespace
}  // namespace vh::pagewright::test
