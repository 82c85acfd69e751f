// The secondary text window's structure tools: the heading tree, the held
// word list and the jump to the stop marker, reached by their menu commands
// and keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/test_host_settings.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/secondary_text_window.h"
#include <QListWidget>
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {



TEST(TextWindowToolRules, TheWordListTakesEveryLineOfTheWholeSelection) {
  const QString longLine = QString(3000, QLatin1Char('w'));
  struct Case {
    QString selection, lines;
  };
  const Case cases[] = {
      {QStringLiteral("one"), QStringLiteral("one\r")},
      {QStringLiteral("  two words  \r\nthree\n"), QStringLiteral("two words\rthree\r\r")},
      {longLine + QStringLiteral("\nend "), longLine + QStringLiteral("\rend\r")},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(wordListLinesOfSelection(c.selection), c.lines) << c.selection.left(20).toStdString();
  }
}

TEST(TextWindowToolRules, TheStopMarkerIsFoundWhereItFirstStands) {
  EXPECT_EQ(stopMarkerPosition(QStringLiteral("abc [ Editing stopped here 1.2.2026 ] x [ Editing stopped here")), 4);
  EXPECT_EQ(stopMarkerPosition(QStringLiteral("[ Editing stopped")), -1);
}

class TextWindowToolsTest : public test::HostedTest<test::RecordingHost> {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    QDir::setCurrent(folder());
  }
  std::unique_ptr<frm_RTF_HTM> open(int mode = 1) {
    host_.setValue("TextWindowFile", QString());
    host_.setValue("TextWindowMode", mode);
    auto w = std::make_unique<frm_RTF_HTM>();
    w->show();
    return w;
  }
  // `before` and a field `label` after it as the window's text; the field's number.
  static int textWithField(frm_RTF_HTM &w, const QString &before, const QString &label) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(before);
    t.setSelStart(t.textLength());
    return t.fieldInsert(label);
  }
  // The window's menu command by its caption.
  static QAction *command(frm_RTF_HTM &w, const QString &caption) {
    for (QAction *menu : w.menuBar->actions()) {
      for (QAction *a : menu->menu()->actions()) {
        if (a->text() == caption) return a;
      }
    }
    return nullptr;
  }
};

TEST_F(TextWindowToolsTest, WordListHandsTheWholeSelectionToTheHeldList) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  const QString longLine = QString(1500, QLatin1Char('a')) + QStringLiteral(" ") + QString(1500, QLatin1Char('b'));
  t.setText(longLine + QStringLiteral("\r\n  last line  "));
  t.selectAll();
  w->clearAltered();
  host_.setValue("HeldWordListText", QStringLiteral("kept\r"));
  QAction *wordList = command(*w, QStringLiteral("&Word list"));
  ASSERT_NE(wordList, nullptr);
  EXPECT_EQ(wordList->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  wordList->trigger();
  ASSERT_FALSE(host_.calls.isEmpty());
  EXPECT_EQ(host_.calls.last(), QStringLiteral("word list kept\r") + longLine + QStringLiteral("\rlast line\r"));
  // Handing lines over changes nothing in the text.
  EXPECT_FALSE(w->isAltered());
}

TEST_F(TextWindowToolsTest, WordListWithNothingSelectedInsertsThePickedEntry) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  t.setText(QStringLiteral("ab"));
  t.setSelStart(1);
  t.setSelLength(0);
  host_.answers.insert("word list", [&] { host_.setValue("WordListPick", QStringLiteral("XY")); });
  w->cmdWordList->click();
  EXPECT_EQ(t.text(), QStringLiteral("aXYb"));
  EXPECT_TRUE(w->isAltered());

  // Nothing picked: nothing inserted.
  w->clearAltered();
  host_.answers.insert("word list", [] {});
  w->cmdWordList->click();
  EXPECT_EQ(t.text(), QStringLiteral("aXYb"));
  EXPECT_FALSE(w->isAltered());
}

TEST_F(TextWindowToolsTest, TreeStructureSelectsTheChosenHeadingOrKeepsTheCaret) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  t.setText(QStringLiteral("Intro\r\nChapter one\r\nbody"));
  t.setSelStart(3);
  t.setSelLength(0);
  QAction *structure = command(*w, QStringLiteral("Tree &structure"));
  ASSERT_NE(structure, nullptr);
  EXPECT_EQ(structure->shortcut(), QKeySequence(QStringLiteral("Ctrl+F7")));

  // Closed without a choice: the caret stays where it was.
  structure->trigger();
  EXPECT_EQ(host_.calls.last(), "structure 4");
  EXPECT_EQ(host_.value("StructureText").toString(), t.text());
  EXPECT_EQ(t.selStart(), 3);
  EXPECT_EQ(t.selLength(), 0);

  host_.answers.insert("structure", [&] {
    host_.setValue("StructureSelStart", 7);
    host_.setValue("StructureSelLength", 7);
  });
  w->cmdStructure->click();
  EXPECT_EQ(t.selStart(), 7);
  EXPECT_EQ(t.selText(), QStringLiteral("Chapter"));
}

TEST_F(TextWindowToolsTest, TreeStructureDoesNothingInATextTheCallerFilled) {
  auto w = open(-1);
  w->ThisTextCtrl->setText(QStringLiteral("Section copy"));
  host_.calls.clear();
  command(*w, QStringLiteral("Tree &structure"))->trigger();
  EXPECT_TRUE(host_.calls.isEmpty());
}

TEST_F(TextWindowToolsTest, CtrlShiftF1GoesToTheStopMarkerOrSaysThereIsNone) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  QTextEdit *editor = t.editor();
  t.setText(QStringLiteral("first\r\nsecond [ Editing stopped here 18.12.2026 ] rest"));
  t.setSelStart(0);
  prompts().clear();
  QTest::keyClick(editor, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.selStart(), stopMarkerPosition(t.text()));
  EXPECT_GT(t.selStart(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());

  t.setText(QStringLiteral("no marker here"));
  t.setSelStart(3);
  QTest::keyClick(editor, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages.last().text, "No find for \"Editing stopped here\" marker");
  EXPECT_EQ(t.selStart(), 3);
}

TEST(TextWindowToolRules, AFieldsTipNamesItsNumberAndDataOnOneLine) {
  EXPECT_EQ(fieldTipText(3, QStringLiteral("see\r\nbelow")), QStringLiteral("Field No. 3: see  below"));
  EXPECT_EQ(fieldTipText(12, QString()), QStringLiteral("Field No. 12: "));
}

TEST_F(TextWindowToolsTest, EditingAFieldNeedsTheCaretInOneAndItsTipShowsItsData) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  QTextEdit *editor = t.editor();
  t.setText(QStringLiteral("before "));
  t.setSelStart(7);
  const int id = t.fieldInsert(QStringLiteral("word"));
  ASSERT_GT(id, 0);
  t.setFieldData(QStringLiteral("the note\r\nof it"));

  // Pointing at the field shows its number and data; leaving it empties the tip.
  Q_EMIT t.FieldEntered(id);
  EXPECT_EQ(t.toolTip(), fieldTipText(id, QStringLiteral("the note\r\nof it")));
  Q_EMIT t.FieldLeft(id);
  EXPECT_TRUE(t.toolTip().isEmpty());
  // Without data the field is named by its text.
  t.setFieldCurrent(id);
  t.setFieldData(QString());
  Q_EMIT t.FieldEntered(id);
  EXPECT_EQ(t.toolTip(), fieldTipText(id, QStringLiteral("word")));
  Q_EMIT t.FieldLeft(id);

  t.setSelStart(2);
  t.setSelLength(0);
  prompts().clear();
  host_.calls.clear();
  QTest::keyClick(editor, Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cursor not within a field."));
  EXPECT_TRUE(host_.calls.isEmpty());

  // Inside the field the editor is asked for; it is not in this installation.
  t.setSelStart(9);
  command(*w, QStringLiteral("&Edit current field"))->trigger();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(host_.calls, QStringList{"unavailable"});
}

// A plain click on a link only places the caret; with Ctrl, Shift or Alt
// it opens the link's contents window.  A double click on a text field
// asks for the field editor; on a link it does nothing.
TEST_F(TextWindowToolsTest, ClicksOnFieldsOpenALinksContentsOrTheFieldEditor) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  const int link = textWithField(*w, QStringLiteral("see "), QStringLiteral("here"));
  ASSERT_GT(link, 0);
  t.setFieldCurrent(link);
  t.setFieldType(1);
  t.setFieldTypeData(QStringLiteral("https://example.org/a"));
  t.setSelStart(t.textLength());
  t.setSelText(QStringLiteral(" and "));
  const int note = t.fieldInsert(QStringLiteral("note"));
  ASSERT_GT(note, 0);
  t.setFieldCurrent(note);
  t.setFieldData(QStringLiteral("a remark"));

  host_.calls.clear();
  t.setToolTip(QStringLiteral("tip"));
  t.setSelStart(6);
  Q_EMIT t.MouseDown(1, 0, 0, 0);
  EXPECT_TRUE(t.toolTip().isEmpty());
  Q_EMIT t.MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(host_.calls.isEmpty());
  Q_EMIT t.MouseUp(1, shift::Ctrl, 0, 0);
  EXPECT_EQ(host_.calls, QStringList{"field contents https://example.org/a"});
  EXPECT_EQ(host_.value("FieldContentsFieldText").toString(), "here");
  // In a text field a modified click opens nothing.
  host_.calls.clear();
  t.setSelStart(t.textLength() - 2);
  Q_EMIT t.MouseUp(1, shift::Shift, 0, 0);
  EXPECT_TRUE(host_.calls.isEmpty());

  // Double clicks: on the text field the editor is asked for (not in this
  // installation); on the link nothing happens.
  QWidget *viewport = t.editor()->viewport();
  auto pointAt = [&](int pos) {
    t.setSelStart(pos);
    return t.editor()->cursorRect().center();
  };
  const QPoint onNote = pointAt(t.textLength() - 2);
  QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, onNote);
  EXPECT_EQ(host_.calls, QStringList{"unavailable"});
  host_.calls.clear();
  const QPoint onLink = pointAt(6);
  QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, onLink);
  EXPECT_FALSE(host_.calls.contains("unavailable"));
}

// A link within the text (kind 2) is a link like any other: a double click
// on it leaves it to the field editor neither to show nor to write back as
// a link to outside the text.
TEST_F(TextWindowToolsTest, ADoubleClickOnALinkWithinTheTextOpensNoFieldEditor) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  const int local = textWithField(*w, QStringLiteral("go "), QStringLiteral("there"));
  ASSERT_GT(local, 0);
  // As the rich-text reader gives a link to a place in the same text.
  for (auto set : {&TextControl::setFieldData, &TextControl::setFieldTypeData}) {
    t.setFieldCurrent(local);
    (t.*set)(QStringLiteral("mark"));
  }
  t.setFieldType(2);
  w->clearAltered();
  host_.calls.clear();
  t.setSelStart(5);
  QTest::mouseDClick(t.editor()->viewport(), Qt::LeftButton, Qt::NoModifier, t.editor()->cursorRect().center());
  EXPECT_FALSE(host_.calls.contains("unavailable"));
  t.setFieldCurrent(local);
  EXPECT_EQ(t.fieldType(), 2);
  EXPECT_FALSE(w->isAltered());
}

// "&Insert field" (Shift+Alt+F1) over "word ": the field takes "word", the
// blank stays after it, the text is altered and nothing stays selected, so
// a key typed next goes in beside the field rather than over its text.
TEST_F(TextWindowToolsTest, InsertFieldLeavesNothingSelected) {
  host_.setSharedWindow(QStringLiteral("FieldEditor"), [this] {
    host_.DialogResult = 1;
    host_.setValue("NewFieldKind", 1);
    host_.setValue("NewFieldData", QStringLiteral("a note"));
  });
  struct Case {
    bool byKey;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    auto w = open();
    TextControl &t = *w->ThisTextCtrl;
    t.setText(QStringLiteral("a word here"));
    w->clearAltered();
    t.setSelStart(2);
    t.setSelLength(5);
    if (c.byKey)
      QTest::keyClick(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    else
      command(*w, QStringLiteral("&Insert field"))->trigger();
    EXPECT_EQ(t.selLength(), 0) << c.byKey;
    EXPECT_TRUE(w->isAltered());
    EXPECT_EQ(t.text(), QStringLiteral("a word here"));
    t.setSelStart(3);
    const int id = t.fieldAtInputPos();
    ASSERT_GT(id, 0);
    t.setFieldCurrent(id);
    EXPECT_EQ(t.fieldText(), QStringLiteral("word"));
    EXPECT_EQ(t.fieldData(), QStringLiteral("a note"));
    w->clearAltered();
    w->close();
  }
}

TEST_F(TextWindowToolsTest, GetHtmlCodeWrapsTheSelectionFromTheMenuAndShiftAltF10) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  t.setText(QStringLiteral("a word here"));
  w->clearAltered();
  frmHTMLCodes::setRunner([](frmHTMLCodes &c) {
    c.lstClient->setCurrentRow(0);
    c.Choose();
  });
  t.setSelStart(2);
  t.setSelLength(4);
  QAction *get = command(*w, QStringLiteral("&Get HTML code"));
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get->shortcut(), QKeySequence(QStringLiteral("Shift+F5")));
  get->trigger();
  EXPECT_EQ(t.text(), QStringLiteral("a <I>word</I> here"));
  EXPECT_TRUE(w->isAltered());

  t.setSelStart(0);
  t.setSelLength(1);
  QTest::keyClick(t.editor(), Qt::Key_F10, Qt::ShiftModifier | Qt::AltModifier);
  frmHTMLCodes::setRunner(nullptr);
  EXPECT_EQ(t.text(), QStringLiteral("<I>a</I> <I>word</I> here"));
}

TEST_F(TextWindowToolsTest, ConvertHtmlCodeFromTheMenuFormatsTheSelection) {
  auto w = open();
  TextControl &t = *w->ThisTextCtrl;
  t.setText(QStringLiteral("<U>under</U> rest"));
  w->clearAltered();
  t.selectAll();
  QAction *convert = command(*w, QStringLiteral("Convert &HTML code"));
  ASSERT_NE(convert, nullptr);
  EXPECT_EQ(convert->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F5")));
  prompts().queueAnswer(mb::Yes);
  convert->trigger();
  EXPECT_EQ(t.text(), QStringLiteral("under rest"));
  t.setSelStart(2);
  t.setSelLength(0);
  EXPECT_EQ(t.fontUnderline(), 1);
  EXPECT_TRUE(w->isAltered());
}

}  // namespace
}  // namespace vh
