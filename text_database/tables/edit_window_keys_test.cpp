// The text edit window's keys and its formatting windows as VH_Cabinet's
// users reach them: the window from the frame's "Text &edit window", then
// its keys typed into the text, its menu items and the buttons of the
// windows they open.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/link_helpers.h"
#include "common/core/text_helpers.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/plain_formatting.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "text_database/edit_window/edit_window_keys.h"
#include "text_database/edit_window/find_string_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class EditWindowKeysTest : public CabinetTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner(nullptr);
    frmIndent::setRunner(nullptr);
    frmTabWidth::setRunner(nullptr);
    frmParaSpacing::setRunner(nullptr);
    frmFramesDlg::setRunner(nullptr);
    frmDateType::setRunner(nullptr);
    frmShowFieldContents::setRunner(nullptr);
    frmShowTimer::setRunner(nullptr);
    frmQuickNameSize::setRunner(nullptr);
    frmFindString::setRunner(nullptr);
    frmViewEditField::setRunner(nullptr);
    CabinetTest::TearDown();
  }
  static void type(frm_RTF_HTM &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w.ThisTextCtrl->editor(), key, modifiers);
  }
  static void select(frm_RTF_HTM &w, int start, int length) {
    w.ThisTextCtrl->setSelStart(start);
    w.ThisTextCtrl->setSelLength(length);
  }
  // "&Align and indent" (Ctrl+F2) with `act` run in it.
  void alignAndIndent(frm_RTF_HTM &w, const std::function<void(frmIndent &)> &act) {
    frmIndent::setRunner([&](frmIndent &d) { act(d); });
    QAction *a = menuItem(w, QStringLiteral("&Align and indent"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+F2"));
    a->trigger();
  }
  // The tab width window from "&Tabs" of "Align and indent".
  void tabWidth(frm_RTF_HTM &w, const std::function<void(frmTabWidth &)> &act) {
    alignAndIndent(w, [&](frmIndent &d) {
      frmTabWidth::setRunner([&](frmTabWidth &t) { act(t); });
      d.cmdSetTabs->click();
    });
  }
  QStringList messageTexts() const {
    QStringList l;
    for (const MessageRequest &m : prompts().messages) l << m.text;
    return l;
  }
};

using namespace vh::shift;

TEST(EditKeyTable, EachKeyFindsTheFirstRowOfItsStateAndSaysWhetherItIsTaken) {
  struct Case {
    int key, state;
    int row;
    EditKey action;
    bool consumed;
  } cases[] = {
      {vk::Escape, 0, 1, EditKey::FocusText, false},
      {vk::Escape, Ctrl | Alt, 1, EditKey::FocusText, false},
      {vk::Tab, 0, 2, EditKey::TabOrIndent, true},
      {vk::Tab, Shift, 2, EditKey::TabOrIndent, true},
      {vk::Subtract, Ctrl, 3, EditKey::ZoomOut, true},
      {vk::Add, Ctrl, 4, EditKey::ZoomIn, true},
      {'S', Ctrl, 5, EditKey::Save, true},
      {vk::F12, Ctrl, 5, EditKey::Save, true},
      {vk::Enter, Ctrl | Shift, 6, EditKey::CtrlShiftReturnText, true},
      // Row 7 comes before any placing row: Ctrl+Alt+L wraps in markup.
      {'L', Ctrl | Alt, 7, EditKey::WrapInMarkup, true},
      {vk::Enter, Alt, 8, EditKey::AltReturnText, true},
      {'S', Alt, 9, EditKey::SwapCharacters, true},
      {vk::F3, Alt, 10, EditKey::ViewMode, true},
      {'7', Ctrl, 11, EditKey::PageSetup, true},
      {'8', Ctrl, 12, EditKey::TableAttributes, true},
      {'T', Ctrl, 13, EditKey::TabStops, true},
      {'0', Ctrl, 14, EditKey::FontDialog, true},
      {'Y', Ctrl | Alt, 15, EditKey::SpecialCharacter, true},
      {'1', Ctrl, 16, EditKey::Fonts, true},
      {'4', Ctrl, 17, EditKey::ParagraphDialog, true},
      {'2', Ctrl, 17, EditKey::ParagraphDialog, true},
      {'X', Ctrl, 18, EditKey::MarkAltered, false},
      {'V', Ctrl, 18, EditKey::MarkAltered, false},
      {'A', Ctrl, 19, EditKey::SelectAll, true},
      {'B', Ctrl | Shift, 20, EditKey::ToggleBold, true},
      {'U', Ctrl | Shift, 21, EditKey::ToggleUnderline, true},
      {'I', Ctrl | Shift, 22, EditKey::ToggleItalic, true},
      {vk::Home, Ctrl | Shift, 23, EditKey::PlainStyle, true},
      {'V', Ctrl | Alt, 24, EditKey::CopyPaste, true},
      {'Y', Alt, 25, EditKey::BlackOnYellow, true},
      {'L', Ctrl | Shift, 26, EditKey::DockLeft, true},
      {'R', Ctrl | Shift, 27, EditKey::DockRight, true},
      {'R', Ctrl | Alt, 28, EditKey::DockRightWide, true},
      {vk::F2, Ctrl | Shift, 29, EditKey::CentreOnMain, true},
      {vk::F5, Ctrl | Alt, 30, EditKey::Webmail, true},
      {'D', Ctrl | Alt, 31, EditKey::ToggleDesktop, true},
      {'X', Ctrl | Alt, 32, EditKey::ExploreCaptionFolder, true},
      {'B', Alt, 33, EditKey::Browser, true},
      {vk::F11, Shift, 34, EditKey::Clock, true},
      {vk::F11, Ctrl, 34, EditKey::Clock, true},
      {vk::F11, Shift | Ctrl | Alt, 34, EditKey::Clock, true},
      {vk::F1, Ctrl | Shift, 35, EditKey::SmallExplorer, true},
      {'U', Alt, 36, EditKey::UrlInSelection, true},
      // States compared exactly; keys of no row go on to the text.
      {vk::F11, 0, 0, EditKey::None, false},
      {'S', Ctrl | Shift, 0, EditKey::None, false},
      {'B', Ctrl, 0, EditKey::None, false},
      {'F', Ctrl, 0, EditKey::None, false},
      {'X', Ctrl | Shift, 0, EditKey::None, false},
      {'A', Alt, 0, EditKey::None, false},
      {vk::F2, 0, 0, EditKey::None, false},
      {'1', Ctrl | Shift, 0, EditKey::None, false},
      {'K', 0, 0, EditKey::None, false},
  };
  for (const Case &c : cases) {
    const EditKeyRow r = editKeyRow(c.key, c.state);
    EXPECT_EQ(r.row, c.row) << c.key << "/" << c.state;
    EXPECT_EQ(r.action, c.action) << c.key << "/" << c.state;
    EXPECT_EQ(r.consumed, c.consumed) << c.key << "/" << c.state;
  }
}

TEST_F(EditWindowKeysTest, TabReplacesOneCharacterAndIndentsMore) {
  start();
  QString replaced;
  int indented = 0, outdented = -1;
  bool altered = false;
  inEditWindow("abc\r\ndef", [&](frm_RTF_HTM &w) {
    select(w, 1, 1);
    type(w, Qt::Key_Tab);
    replaced = w.ThisTextCtrl->text();
    select(w, 0, 4);
    type(w, Qt::Key_Tab);
    indented = w.ThisTextCtrl->indentL();
    altered = w.TextAltered;
    select(w, 0, 4);
    type(w, Qt::Key_Backtab, Qt::ShiftModifier);
    outdented = w.ThisTextCtrl->indentL();
  });
  EXPECT_EQ(replaced.left(3), "a\tc");
  EXPECT_GT(indented, 0);
  EXPECT_TRUE(altered);
  EXPECT_EQ(outdented, 0);
}

TEST_F(EditWindowKeysTest, StyleKeysSwitchBoldAndPlainTypeAndMarkYellow) {
  start();
  int bold = -1, plainBold = -1, plainItalic = -1;
  long fore = -1, back = -1;
  inEditWindow("plain words", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    select(w, 0, 5);
    type(w, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    bold = t.fontBold();
    type(w, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    type(w, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    select(w, 0, 5);
    plainBold = t.fontBold();
    plainItalic = t.fontItalic();
    type(w, Qt::Key_Y, Qt::AltModifier);
    fore = t.foreColor();
    back = t.textBkColor();
  });
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(plainBold, 0);
  EXPECT_EQ(plainItalic, 0);
  EXPECT_EQ(fore, 0);
  EXPECT_EQ(back, 0x00FFFF);
}

TEST_F(EditWindowKeysTest, ReturnKeysInsertTheStringsOfTheirSettingsLines) {
  struct Case {
    QByteArray line77;
    QString expected;
  } cases[] = {
      {"", "\r\n"},
      {"Regards", "Regards\r\n"},
      {QByteArray(5000, 'x'), QString(5000, QLatin1Char('x')) + "\r\n"},
  };
  startWith({{line::AltReturnText, "alt"}});
  for (const Case &c : cases) {
    Host::current().keepValue(QStringLiteral("ReturnText1"), QString::fromLatin1(c.line77));
    EXPECT_EQ(frame->settings.text(line::CtrlShiftReturnText), QString::fromLatin1(c.line77));
    QString afterCtrlShift, afterAlt;
    inEditWindow("", [&](frm_RTF_HTM &w) {
      type(w, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
      afterCtrlShift = w.ThisTextCtrl->text();
      w.ThisTextCtrl->setText("");
      type(w, Qt::Key_Return, Qt::AltModifier);
      afterAlt = w.ThisTextCtrl->text();
    });
    // The control writes a paragraph end as CR LF.
    EXPECT_EQ(afterCtrlShift.size(), c.expected.size()) << c.line77.left(10).constData();
    EXPECT_TRUE(afterCtrlShift.startsWith(c.expected.left(c.expected.size() - 2)));
    EXPECT_TRUE(afterAlt.startsWith("alt"));
  }
}

TEST_F(EditWindowKeysTest, ALineBreakInTheKeyStringIsTypedAndNothingIsLost) {
  start();
  Host::current().keepValue(QStringLiteral("ReturnText1"), QStringLiteral("one\ntwo"));
  QString text;
  inEditWindow("keep", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(4);
    type(w, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    text = w.ThisTextCtrl->text();
  });
  EXPECT_TRUE(text.startsWith("keep"));
  EXPECT_TRUE(text.contains("one"));
  EXPECT_TRUE(text.contains("two"));
}

TEST_F(EditWindowKeysTest, CtrlFLeavesTheAlteredMarkOfAToolChangeAlone) {
  start();
  bool alteredAfterFind = false;
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    // A change only the window's own mark records, as the character box's.
    w.TextAltered = true;
    frmFindString::setRunner([](frmFindString &) {});
    QAction *find = menuItem(w, QStringLiteral("&Find string"));
    ASSERT_TRUE(find);
    find->trigger();
    type(w, Qt::Key_F, Qt::ControlModifier);
    alteredAfterFind = w.TextAltered;
  });
  EXPECT_TRUE(alteredAfterFind);
}

// Shown and active, the window's menu shortcuts come before its key table:
// Ctrl+F is the find window and Ctrl+F12 "Sa&ve as... ".
TEST_F(EditWindowKeysTest, InTheShownWindowTheMenuKeysFindAndSaveAsAndTheMarkStays) {
  start();
  int finds = 0;
  bool alteredAfterFind = false, alteredAfterSaveAs = false;
  QString savedText;
  const QString saved = path("typed.txt");
  frmFindString::setRunner([&](frmFindString &) { ++finds; });
  chooser = [&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("ChosenPath"), saved);
    Host::current().DialogResult = 1;
  };
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setText(QStringLiteral("typed"));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.clearAltered();
    // A change only the window's own mark records, as the character box's.
    w.TextAltered = true;
    type(w, Qt::Key_F, Qt::ControlModifier);
    alteredAfterFind = w.TextAltered;
    type(w, Qt::Key_F12, Qt::ControlModifier);
    alteredAfterSaveAs = w.isAltered();
    w.clearAltered();
    w.hide();
  });
  frame->findChild<QAction *>("mnuView_TextEdit")->trigger();
  EXPECT_EQ(finds, 1);
  EXPECT_TRUE(alteredAfterFind);
  ASSERT_EQ(chooserTitles.size(), 1);
  EXPECT_EQ(chooserTitles[0], QStringLiteral("Save text to disk"));
  EXPECT_FALSE(alteredAfterSaveAs);
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("typed"));
}

TEST_F(EditWindowKeysTest, F11WithAModifierShowsTheClockAndCtrl8OutsideATableSaysSo) {
  start();
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  QStringList said;
  inEditWindow("no table", [&](frm_RTF_HTM &w) {
    type(w, Qt::Key_F11, Qt::ShiftModifier);
    type(w, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
    prompts().clear();
    type(w, Qt::Key_8, Qt::ControlModifier);
    said = messageTexts();
  });
  EXPECT_EQ(clocks, 2);
  EXPECT_EQ(said, QStringList{"Cursor not within a table or more than one cell is selected."});
}

TEST_F(EditWindowKeysTest, AltUShowsTheAddressOfTheSelectionInTheFieldContentsWindow) {
  struct Case {
    const char *text;
    int answer;          // to the question, when it is asked
    const char *shown;   // "" when the window does not open
    const char *said;    // the first message, "" for none
  } cases[] = {
      {"see https://example.org/a> now", mb::No, "https://example.org/a", ""},
      {"go www.example.org, then", mb::No, "www.example.org,", ""},
      {"\xe2\x80\x9chttps://example.org\xe2\x80\x9d said", mb::No, "https://example.org", ""},
      {"see www.a.org and https://b.org", mb::No, "https://b.org", ""},
      {"HTTPS://EXAMPLE.ORG", mb::Yes, "HTTPS://EXAMPLE.ORG", "Is this a valid internet URL?"},
      {"no address here", mb::No, "", "Is this a valid internet URL?"},
      {"-dangerous", mb::Yes, "", "Is this a valid internet URL?"},
  };
  start();
  for (const Case &c : cases) {
    QString shown, label;
    int linkHandedIn = 0;
    frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
      shown = f.txtHyperLink->text();
      label = f.txtHyperLabel->text();
      linkHandedIn = Host::current().value(QStringLiteral("LinkHandedIn")).toInt();
    });
    QStringList said;
    inEditWindow(QString::fromUtf8(c.text), [&](frm_RTF_HTM &w) {
      select(w, 0, int(w.ThisTextCtrl->text().size()));
      prompts().clear();
      prompts().queueAnswer(c.answer);
      type(w, Qt::Key_U, Qt::AltModifier);
      said = messageTexts();
    });
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.text;
    if (!shown.isEmpty()) {
      EXPECT_EQ(label, "(URL from text selection)");
      EXPECT_EQ(linkHandedIn, 1);
    }
    EXPECT_EQ(said.value(0).section(QLatin1Char('\r'), 0, 0), QString::fromUtf8(c.said)) << c.text;
    // Once the window is closed, no address counts as handed in.
    EXPECT_EQ(Host::current().value(QStringLiteral("LinkHandedIn")).toInt(), 0);
  }
}

TEST_F(EditWindowKeysTest, AltUWithNothingSelectedAndAnAddressLikeASwitchSayWhy) {
  start();
  QList<MessageRequest> nothing, dash;
  bool opened = false;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &) { opened = true; });
  inEditWindow("-x www.", [&](frm_RTF_HTM &w) {
    prompts().clear();
    type(w, Qt::Key_U, Qt::AltModifier);
    nothing = prompts().messages;
    select(w, 0, 2);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    type(w, Qt::Key_U, Qt::AltModifier);
    dash = prompts().messages;
  });
  ASSERT_EQ(nothing.size(), 1);
  EXPECT_EQ(nothing[0].text, "No text selected.");
  EXPECT_EQ(nothing[0].icon, mb::Information);
  ASSERT_EQ(dash.size(), 2);
  EXPECT_TRUE(dash[1].text.startsWith("This is no internet address:"));
  EXPECT_FALSE(opened);
}

TEST_F(EditWindowKeysTest, ADoubleClickOnATextFieldOpensTheFieldEditorAndOutsideOneNothing) {
  start();
  int editors = 0;
  bool textFieldChosen = false;
  QString label;
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    ++editors;
    textFieldChosen = e.optTextField->isChecked();
    label = e.txtFieldLabel->text();
  });
  QStringList said;
  inEditWindow("see ", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    w.show();
    t.setSelStart(4);
    const int id = t.fieldInsert(QStringLiteral("note"));
    ASSERT_NE(id, 0);
    t.setFieldCurrent(id);
    t.setFieldData(QStringLiteral("data"));
    QTextEdit *editor = t.editor();
    QTextCursor at(editor->document());
    at.setPosition(1);
    prompts().clear();
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, editor->cursorRect(at).center());
    at.setPosition(6);
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, editor->cursorRect(at).center());
    said = messageTexts();
    w.hide();
  });
  EXPECT_EQ(editors, 1);
  EXPECT_TRUE(textFieldChosen);
  EXPECT_EQ(label, "note");
  EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
}

TEST_F(EditWindowKeysTest, WebmailAndBrowserKeysRunTheFramesOwnCommands) {
  startWith({{line::WebmailAddress, "https://mail.example.org"}, {line::BrowserProgram, "/no/such/browser"}});
  QStringList asked, said;
  QString proposed;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    prompts().clear();
    prompts().queueInput(std::nullopt);
    type(w, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    for (const InputRequest &r : prompts().inputs) asked << r.prompt;
    if (!prompts().inputs.isEmpty()) proposed = prompts().inputs[0].defaultText;
    prompts().clear();
    type(w, Qt::Key_B, Qt::AltModifier);
    said = messageTexts();
  });
  EXPECT_EQ(asked, QStringList{"Enter URL for webmail interface"});
  EXPECT_EQ(proposed, "https://mail.example.org");
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].contains("/no/such/browser")) << said[0].toStdString();
}

TEST_F(EditWindowKeysTest, SetColoursGivesTheBackgroundAndTheSelectionTheDialogsColour) {
  start();
  struct Case {
    std::optional<QColor> answer;  // nullopt: Cancel
    long expected;
  } cases[] = {{QColor(0x11, 0x22, 0x33), 0x332211}, {std::nullopt, 0xFFFFFF}, {QColor(Qt::black), 0}};
  for (const Case &c : cases) {
    QColor shownFirst;
    setColourDialog([&](QWidget *, const QColor &initial, bool) {
      shownFirst = initial;
      return c.answer;
    });
    long base = -2, selection = -2;
    inEditWindow("coloured text", [&](frm_RTF_HTM &w) {
      QPalette white = w.ThisTextCtrl->editor()->palette();
      white.setColor(QPalette::Base, Qt::white);
      w.ThisTextCtrl->editor()->setPalette(white);
      select(w, 0, 8);
      QAction *colours = menuItem(w, QStringLiteral("Set co&lours"));
      ASSERT_TRUE(colours);
      EXPECT_EQ(colours->shortcut(), QKeySequence("Ctrl+L"));
      colours->trigger();
      base = colourValue(w.ThisTextCtrl->editor()->palette().color(QPalette::Base));
      select(w, 0, 8);
      selection = w.ThisTextCtrl->textBkColor();
    });
    setColourDialog({});
    EXPECT_EQ(shownFirst, QColor(Qt::white));
    EXPECT_EQ(base, c.expected);
    EXPECT_EQ(selection, c.expected);
  }
}

TEST_F(EditWindowKeysTest, SmartUpperOfTheFontsCommandTitleCasesTheSelection) {
  start();
  QString text;
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(4);
    ASSERT_EQ(q.lstAttr->currentItem()->text(), "Smart Upper");
    q.cmdApply_Click();
  });
  inEditWindow("x the war of the worlds", [&](frm_RTF_HTM &w) {
    select(w, 2, 21);
    type(w, Qt::Key_1, Qt::ControlModifier);
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(text, "x The War of the Worlds");
}

TEST_F(EditWindowKeysTest, SmallCapitalsOfTheFontsCommandKeepTheLettersCase) {
  start();
  QString text;
  int smallCaps = 0;
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(5);
    q.cmdApply_Click();
  });
  inEditWindow("Keep Case", [&](frm_RTF_HTM &w) {
    select(w, 0, 9);
    QAction *fonts = menuItem(w, QStringLiteral("F&onts"));
    ASSERT_TRUE(fonts);
    fonts->trigger();
    text = w.ThisTextCtrl->text();
    select(w, 0, 9);
    smallCaps = w.ThisTextCtrl->smallCaps();
  });
  EXPECT_EQ(text, "Keep Case");
  EXPECT_EQ(smallCaps, 1);
}

TEST_F(EditWindowKeysTest, CentreWindowOnScreenTakesNineAndAHalfTenthsOfTheMainWindow) {
  start();
  frame->showNormal();
  applyPlacement(frame.get(), TwipsRect{1000, 800, 12000, 8000});
  const TwipsRect main = placementOf(frame.get());
  TwipsRect placed;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    w.show();
    w.cmdCentreOnScreen->click();
    placed = placementOf(&w);
    w.hide();
  });
  frame->hide();
  EXPECT_NEAR(placed.width, main.width * 0.95, 30);
  EXPECT_NEAR(placed.height, main.height * 0.95, 30);
  EXPECT_NEAR(placed.left + placed.width / 2, main.left + main.width / 2, 30);
  EXPECT_NEAR(placed.top + placed.height / 2, main.top + main.height / 2, 30);
}

TEST_F(EditWindowKeysTest, TabWidthSetsFourteenStopsAndKeepsItsSettingsLines) {
  startWith({{line::TabWidth, "720"}});
  QList<int> stops;
  inEditWindow("a\tb", [&](frm_RTF_HTM &w) {
    select(w, 0, 3);
    tabWidth(w, [](frmTabWidth &t) {
      t.show();
      t.lstTabsCm->setCurrentRow(1);
      Q_EMIT t.lstTabsCm->itemDoubleClicked(t.lstTabsCm->item(1));
      EXPECT_EQ(t.txtTabWidth->text(), "567");
      t.chkDefault->setChecked(true);
      t.chkUndoIndents->setChecked(true);
      t.cmdApply->click();
      EXPECT_FALSE(t.isVisible());
    });
    stops = w.ThisTextCtrl->tabPos();
  });
  QList<int> expected;
  for (int i = 1; i <= 14; ++i) expected << i * 567;
  EXPECT_EQ(stops, expected);
  EXPECT_EQ(stops.last(), 7938);
  EXPECT_EQ(frame->settings.number(line::TabWidth), 567);
  EXPECT_EQ(frame->settings.number(line::DefaultTabWidth), 567);
  EXPECT_EQ(frame->settings.number(line::TabWidthAsDefault), 1);
  EXPECT_EQ(frame->settings.number(line::UndoIndentsOnReset), 1);
  // The next opening shows the width kept as the default.
  QString shown;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    tabWidth(w, [&](frmTabWidth &t) {
      shown = t.txtTabWidth->text();
      t.cmdExit->click();
    });
  });
  EXPECT_EQ(shown, "567");
}

TEST_F(EditWindowKeysTest, EnterInTheWidthBoxAppliesAndCloses) {
  startWith({{line::TabWidth, "720"}});
  bool closed = false;
  QList<int> stops;
  inEditWindow("a\tb", [&](frm_RTF_HTM &w) {
    select(w, 0, 3);
    tabWidth(w, [&](frmTabWidth &t) {
      t.show();
      t.txtTabWidth->setText("1440");
      QTest::keyClick(t.txtTabWidth, Qt::Key_Return);
      closed = !t.isVisible();
    });
    stops = w.ThisTextCtrl->tabPos();
  });
  EXPECT_TRUE(closed);
  ASSERT_FALSE(stops.isEmpty());
  EXPECT_EQ(stops.first(), 1440);
  EXPECT_EQ(frame->settings.number(line::TabWidth), 1440);
}

TEST_F(EditWindowKeysTest, AWidthThatIsNoWidthIsRefusedAndTheStopsStay) {
  startWith({{line::TabWidth, "720"}});
  for (const char *typed : {"abc", "0", "-5", "40000", ""}) {
    QList<int> before, after;
    QStringList said;
    bool stayedOpen = false;
    int widthAfterExit = 0;
    inEditWindow("a\tb", [&](frm_RTF_HTM &w) {
      select(w, 0, 3);
      w.ThisTextCtrl->setTabPos({1000, 2000});
      before = w.ThisTextCtrl->tabPos();
      tabWidth(w, [&](frmTabWidth &t) {
        t.show();
        t.txtTabWidth->setText(QLatin1String(typed));
        prompts().clear();
        t.cmdApply->click();
        said = messageTexts();
        stayedOpen = t.isVisible();
        // "E&xit" with "Use this value as default" takes no such width.
        t.chkDefault->setChecked(true);
        t.cmdExit->click();
      });
      after = w.ThisTextCtrl->tabPos();
      widthAfterExit = int(frame->settings.number(line::TabWidth));
    });
    EXPECT_EQ(after, before) << typed;
    ASSERT_EQ(said.size(), 1) << typed;
    EXPECT_TRUE(said[0].startsWith("The tab width must be a number of twips")) << typed;
    EXPECT_TRUE(stayedOpen) << typed;
    EXPECT_EQ(widthAfterExit, kDefaultTabWidth) << typed;
  }
}

TEST_F(EditWindowKeysTest, AlignAndIndentActOnTheParagraphsAndKeepTheirLines) {
  startWith({{line::TabWidth, "720"}});
  int alignment = -1, spacing = -1, left = -1, hanging = 1;
  bool closedAfterAlign = false, openAfterDoubleClick = false;
  inEditWindow("one paragraph", [&](frm_RTF_HTM &w) {
    alignAndIndent(w, [&](frmIndent &d) {
      d.show();
      EXPECT_EQ(d.cmdChooseFunction->text(), "I&ndent");
      d.lstClient->setCurrentRow(5);
      Q_EMIT d.lstClient->itemDoubleClicked(d.lstClient->item(5));
      openAfterDoubleClick = d.isVisible();
      d.lstClient->setCurrentRow(2);
      d.cmdAccept->click();
      closedAfterAlign = !d.isVisible();
    });
    alignment = w.ThisTextCtrl->alignment();
    spacing = w.ThisTextCtrl->lineSpacing();
    alignAndIndent(w, [&](frmIndent &d) {
      d.cmdChooseFunction->click();
      EXPECT_EQ(d.cmdChooseFunction->text(), "A&lign");
      EXPECT_FALSE(d.lstClient->isEnabled());
      d.optLeft[2]->setChecked(true);
      d.chkHangingIndent->setChecked(true);
      d.cmdIndent->click();
    });
    left = w.ThisTextCtrl->indentL();
    hanging = w.ThisTextCtrl->indentFL();
  });
  EXPECT_TRUE(openAfterDoubleClick);
  EXPECT_TRUE(closedAfterAlign);
  EXPECT_EQ(alignment, 2);
  EXPECT_EQ(spacing, 150);
  EXPECT_EQ(left, 2 * kDefaultTabWidth);
  EXPECT_EQ(hanging, -2 * kDefaultTabWidth);
  EXPECT_EQ(frame->settings.number(line::LeftIndentTabs), 2);
  EXPECT_EQ(frame->settings.number(line::HangingIndent), 1);
  EXPECT_NE(frame->settings.number(line::AlignIndentTop), 0);
}

TEST_F(EditWindowKeysTest, ParagraphSpacingSetsTwipsAndClosesBothWindows) {
  start();
  int before = -1, after = -1;
  bool indentClosed = false, indentOpenAfterCancel = false;
  inEditWindow("spaced", [&](frm_RTF_HTM &w) {
    alignAndIndent(w, [&](frmIndent &d) {
      d.show();
      frmParaSpacing::setRunner([](frmParaSpacing &s) { s.cmdCancel->click(); });
      d.cmdParaSpacing->click();
      indentOpenAfterCancel = d.isVisible();
      frmParaSpacing::setRunner([](frmParaSpacing &s) {
        s.lstSpacingTop->setCurrentRow(3);     // "  1.5"
        s.lstSpacingBottom->setCurrentRow(1);  // "  0.5"
        s.cmdOk->click();
      });
      d.cmdParaSpacing->click();
      indentClosed = !d.isVisible();
    });
    before = w.ThisTextCtrl->indentT();
    after = w.ThisTextCtrl->indentB();
  });
  EXPECT_TRUE(indentOpenAfterCancel);
  EXPECT_TRUE(indentClosed);
  EXPECT_EQ(before, 75);
  EXPECT_EQ(after, 25);
}

TEST_F(EditWindowKeysTest, TheSingleLineSpacingTickLastsTheRunAndRemovingThenResetsTheLines) {
  start();
  bool tickedAgain = false;
  int spacing = 0;
  inEditWindow("spaced", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setLineSpacing(200);
    alignAndIndent(w, [&](frmIndent &d) {
      frmParaSpacing::setRunner([](frmParaSpacing &s) {
        s.chkSingleLineSpacing->setChecked(true);
        s.cmdCancel->click();
      });
      d.cmdParaSpacing->click();
    });
    // Another opening of both windows: the tick is still there.
    alignAndIndent(w, [&](frmIndent &d) {
      frmParaSpacing::setRunner([&](frmParaSpacing &s) {
        tickedAgain = s.chkSingleLineSpacing->isChecked();
        s.cmdRemoveSpacing->click();
      });
      d.cmdParaSpacing->click();
    });
    spacing = w.ThisTextCtrl->lineSpacing();
  });
  EXPECT_TRUE(tickedAgain);
  EXPECT_EQ(spacing, 100);
}

TEST_F(EditWindowKeysTest, FramesSetTheLinesAroundTheParagraph) {
  start();
  int style = 0, width = 0;
  bool indentStillOpen = false;
  inEditWindow("framed", [&](frm_RTF_HTM &w) {
    alignAndIndent(w, [&](frmIndent &d) {
      d.show();
      frmFramesDlg::setRunner([](frmFramesDlg &f) {
        f.cmdBox->click();
        f.cboLineWidth->setCurrentText("2 pt");
        f.cmdOK->click();
      });
      d.cmdFrames->click();
      indentStillOpen = d.isVisible();
    });
    style = w.ThisTextCtrl->frameStyle();
    width = w.ThisTextCtrl->frameLineWidth();
  });
  EXPECT_TRUE(indentStillOpen);
  EXPECT_EQ(style & 0x0F, 0x0F);
  EXPECT_EQ(width, 40);
}

// "&Single line" of the fonts command draws its line under the paragraph,
// not through its text, from its left indent to the right of the column.
TEST_F(EditWindowKeysTest, SingleLineOfTheFontsCommandIsDrawnBelowTheParagraphsText) {
  start();
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) { q.cmdDrawLine->click(); });
  int style = 0, lineRow = -1, lineLeft = -1, lineRight = -1, viewWidth = 0;
  qreal textBottom = 0;
  inEditWindow("lined", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setIndentL(1440);
    QAction *fonts = menuItem(w, QStringLiteral("F&onts"));
    ASSERT_TRUE(fonts);
    fonts->trigger();
    style = t.frameStyle();
    w.show();
    QApplication::processEvents();
    QWidget *view = t.editor()->viewport();
    const QImage shown = view->grab().toImage();
    const QTextBlock block = t.document()->firstBlock();
    textBottom = t.document()->documentLayout()->blockBoundingRect(block).bottom() -
                 t.editor()->verticalScrollBar()->value();
    // The line is the one row dark across most of the view: "lined" alone
    // darkens only a few pixels of any row.
    viewWidth = shown.width();
    for (int y = 0; y < shown.height() && lineRow < 0; ++y) {
      int dark = 0, first = -1, end = -1;
      for (int x = 0; x < shown.width(); ++x)
        if (qGray(shown.pixel(x, y)) < 128) {
          ++dark;
          if (first < 0) first = x;
          end = x;
        }
      if (dark > shown.width() / 2) lineRow = y, lineLeft = first, lineRight = end;
    }
  });
  frmQuickNameSize::setRunner(nullptr);
  EXPECT_EQ(style, 40);
  ASSERT_GE(lineRow, 0) << "no line drawn";
  EXPECT_GE(lineRow, int(textBottom) - 1) << "the line crosses the paragraph's text";
  // One inch of indent is 96 pixels; the column ends a few pixels short
  // of the view.
  EXPECT_NEAR(lineLeft, 96, 8);
  EXPECT_GE(lineRight, viewWidth - 12) << "the line stops short of the column's right";
}

TEST_F(EditWindowKeysTest, FrameValuesOutsideTheirListsAreRefusedAndNothingChanges) {
  start();
  struct Case {
    const char *width, *distance;
    bool refused;
  } cases[] = {
      {"abc", "2 pt", true}, {"13 pt", "2 pt", true}, {"0", "2 pt", true},   {"2 pt", "25 pt", true},
      {"2 pt", "-1", true},  {"12", "24", false},     {"1 pt", "0 pt", false},
  };
  for (const Case &c : cases) {
    int style = -1, width = -1;
    QStringList said;
    bool stayedOpen = false;
    inEditWindow("framed", [&](frm_RTF_HTM &w) {
      alignAndIndent(w, [&](frmIndent &d) {
        frmFramesDlg::setRunner([&](frmFramesDlg &f) {
          f.show();
          f.cmdBox->click();
          f.cboLineWidth->setCurrentText(QLatin1String(c.width));
          f.cboTextDistance->setCurrentText(QLatin1String(c.distance));
          prompts().clear();
          f.cmdOK->click();
          said = messageTexts();
          stayedOpen = f.isVisible();
          f.close();
        });
        d.cmdFrames->click();
      });
      style = w.ThisTextCtrl->frameStyle();
      width = w.ThisTextCtrl->frameLineWidth();
    });
    EXPECT_EQ(stayedOpen, c.refused) << c.width << " " << c.distance;
    EXPECT_EQ(said.size(), c.refused ? 1 : 0) << c.width << " " << c.distance;
    if (c.refused) {
      EXPECT_EQ(style & 0x0F, 0) << c.width;
    } else {
      EXPECT_EQ(style & 0x0F, 0x0F) << c.width;
      EXPECT_EQ(width, QString::fromLatin1(c.width).section(' ', 0, 0).toInt() * 20) << c.width;
    }
  }
}

TEST_F(EditWindowKeysTest, ASpacingNoEntryShowsIsKeptWhenItsListIsLeftAlone) {
  start();
  int before = -1, after = -1;
  inEditWindow("spaced", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setIndentT(333);
    alignAndIndent(w, [&](frmIndent &d) {
      frmParaSpacing::setRunner([](frmParaSpacing &s) {
        EXPECT_TRUE(s.lstSpacingTop->selectedItems().isEmpty());
        s.lstSpacingBottom->setCurrentRow(2);  // "  1.0"
        s.cmdOk->click();
      });
      d.cmdParaSpacing->click();
    });
    before = w.ThisTextCtrl->indentT();
    after = w.ThisTextCtrl->indentB();
  });
  EXPECT_EQ(before, 333);
  EXPECT_EQ(after, 50);
}

TEST_F(EditWindowKeysTest, TheDateStampGoesInAtTheCaretAndAcceptBuildsFirst) {
  start();
  QString first, both;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    QAction *date = menuItem(w, QStringLiteral("Insert &date"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->shortcut(), QKeySequence("Ctrl+D"));
    // "&Accept" at once: the selected formats, never an earlier text.
    frmDateType::setRunner([](frmDateType &d) { d.cmdAccept->click(); });
    date->trigger();
    first = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setText("");
    frmDateType::setRunner([](frmDateType &d) {
      d.lstDate->setCurrentRow(0);
      d.lstTime->setCurrentRow(1);
      d.cmdDateAndTime->click();
      d.cmdAccept->click();
    });
    date->trigger();
    both = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(first, dateForms(QDate::currentDate()).value(0));
  EXPECT_TRUE(both.startsWith(dateForms(QDate::currentDate()).value(0) + "; ")) << both.toStdString();
  EXPECT_NE(frame->settings.number(line::DateWindowTop), 0);
}

TEST(SelectionTools, TitleCaseOfALargeOrPunctuatedSelectionKeepsItsLength) {
  const QString big = QString(QStringLiteral("the war of the worlds, ")).repeated(50000);
  const QString cased = TitleCaseText(big, QStringLiteral(" "));
  EXPECT_EQ(cased.size(), big.size());
  EXPECT_TRUE(cased.startsWith("The War of the Worlds, the War"));
  EXPECT_EQ(TitleCaseText(QStringLiteral("(note"), QStringLiteral(" ")), "(note");
  EXPECT_EQ(TitleCaseText(QStringLiteral(",and so"), QStringLiteral(" ")), ",and So");
  EXPECT_EQ(TitleCaseText(QString(), QStringLiteral(" ")), "");
}

// "Use smart quotes when typing in editor" (settings line 45) decides
// whether quotes typed into the edit window stay straight.
TEST_F(EditWindowKeysTest, TheSmartQuotesSettingDecidesTheQuotesTypedInTheText) {
  start();
  const struct {
    int option;
    QString typed;
  } cases[] = {{0, QStringLiteral("\"hi\" it's")}, {1, QStringLiteral("\u201Chi\u201D it\u2019s")}};
  for (const auto &c : cases) {
    frame->settings.set(line::SmartQuotes, c.option);
    QString typed;
    bool altered = false;
    inEditWindow(QString(), [&](frm_RTF_HTM &w) {
      QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("\"hi\" it's"));
      typed = w.ThisTextCtrl->text();
      altered = w.TextAltered;
    });
    EXPECT_EQ(typed, c.typed) << c.option;
    EXPECT_TRUE(altered) << c.option;
  }
}

// "Normal" of the fonts command takes off the type styles and the raise;
// the colours and small capitals of the selection stay.
TEST_F(EditWindowKeysTest, NormalOfTheFontsCommandKeepsSmallCapitalsAndColours) {
  start();
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(1);
    ASSERT_EQ(q.lstAttr->currentItem()->text(), "Normal");
    q.cmdApply_Click();
  });
  vh::test::PlainFormattingLook look;
  inEditWindow("coloured words", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    select(w, 0, 8);
    t.setFontBold(1);
    t.setSmallCaps(1);
    t.setForeColor(vh::test::kPlainFormattingRed);
    t.setTextBkColor(vh::test::kPlainFormattingYellow);
    QAction *fonts = menuItem(w, QStringLiteral("F&onts"));
    ASSERT_TRUE(fonts);
    fonts->trigger();
    select(w, 0, 8);
    look = {t.fontBold(), t.baseLine(), t.smallCaps(), t.foreColor(), t.textBkColor()};
  });
  EXPECT_EQ(look.bold, 0);
  EXPECT_EQ(look.smallCaps, 1);
  EXPECT_EQ(look.fore, vh::test::kPlainFormattingRed);
  EXPECT_EQ(look.back, vh::test::kPlainFormattingYellow);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// Every change the paragraph tools make leaves the text altered, so the
// closing question asks before it is lost; the characters stay as they
// were.
TEST_F(EditWindowKeysTest, EveryParagraphToolChangeLeavesTheTextAltered) {
  start();
  const QString text = QString::fromUtf8("😀 Grüße\r\nПривет");
  const std::pair<const char *, std::function<void(frmIndent &)>> tools[] = {
      {"frames",
       [](frmIndent &d) {
         frmFramesDlg::setRunner([](frmFramesDlg &f) {
           f.cmdBox->click();
           f.cmdOK->click();
         });
         d.cmdFrames->click();
         d.cmdCancel->click();
       }},
      {"spacing",
       [](frmIndent &d) {
         frmParaSpacing::setRunner([](frmParaSpacing &s) {
           s.lstSpacingTop->setCurrentRow(3);
           s.cmdOk->click();
         });
         d.cmdParaSpacing->click();
       }},
      {"remove spacing",
       [](frmIndent &d) {
         frmParaSpacing::setRunner([](frmParaSpacing &s) { s.cmdRemoveSpacing->click(); });
         d.cmdParaSpacing->click();
       }},
      {"one and a half",
       [](frmIndent &d) {
         d.lstClient->setCurrentRow(5);
         d.cmdAccept->click();
       }},
      {"indent",
       [](frmIndent &d) {
         d.cmdChooseFunction->click();
         d.optLeft[2]->setChecked(true);
         d.cmdIndent->click();
       }},
      {"tabs",
       [](frmIndent &d) {
         frmTabWidth::setRunner([](frmTabWidth &t) {
           t.txtTabWidth->setText("567");
           t.cmdApply->click();
         });
         d.cmdSetTabs->click();
         d.cmdCancel->click();
       }},
  };
  for (const auto &[name, act] : tools) {
    bool altered = false;
    QString after;
    inEditWindow(text, [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->selectAll();
      alignAndIndent(w, act);
      altered = w.isAltered();
      after = w.ThisTextCtrl->text();
    });
    EXPECT_TRUE(altered) << name;
    EXPECT_EQ(after, text) << name;
  }
}

}  // namespace
}  // namespace vh::cabinet::test
