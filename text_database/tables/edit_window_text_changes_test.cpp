// What the text edit window's keys and markup commands change, reached as
// VH_Cabinet's users reach them ("Text &edit window", then the window's
// keys and menu items): exactly the characters they name, whatever stands
// before them (characters beyond the basic plane, umlauts, pictures), one
// step to undo for one command, and never a file an open table holds.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <gtest/gtest.h>

#include "common/core/text_helpers.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/secondary_text_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class EditWindowChangesTest : public CabinetTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner(nullptr);
    frmHTMLCodes::setRunner(nullptr);
    frmQuickNameSize::setRunner(nullptr);
    CabinetTest::TearDown();
  }
  // The window shown and its text with the focus, so that keys reach its
  // key table.
  void inEditWindow(const QString &text, const std::function<void(frm_RTF_HTM &, TextControl &)> &act) {
    CabinetTest::inEditWindow(text, [&](frm_RTF_HTM &w) { act(w, *w.ThisTextCtrl); }, true);
  }
  static void select(TextControl &t, int start, int length) {
    t.setSelStart(start);
    t.setSelLength(length);
  }
  static void key(TextControl &t, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(t.editor(), k, modifiers);
  }
};

// "Con&vert codes to formatting" of the markup codes window, from "Get
// &HTML code": the codes go and their text takes the kind's format, also
// behind characters the control counts once and the string twice.
TEST_F(EditWindowChangesTest, TheCodesWindowsConvertRemovesOnlyTheCodesBehindAnyCharacter) {
  start();
  struct Case {
    const char *text;
    bool askEach;
    const char *converted;
    const char *formatted;  // the text that ends italic
  } cases[] = {
      {"😀 <I>ab</I> ü", false, "😀 ab ü", "ab"},
      {"𝄞𝄞 x\r\n😀 <I>ä😀</I>.", false, "𝄞𝄞 x\r\n😀 ä😀.", "ä😀"},
      // Asked about, the instance is selected whole.
      {"a😀<I>cd</I> <I>e</I>", true, "a😀cd e", "cd"},
  };
  for (const Case &c : cases) {
    QString text;
    int italic = -1, plainBefore = -1;
    inEditWindow(QString::fromUtf8(c.text), [&](frm_RTF_HTM &w, TextControl &t) {
      frmHTMLCodes::setRunner([&](frmHTMLCodes &d) {
        d.chkConfirmEach->setChecked(c.askEach);
        d.lstClient->setCurrentRow(0);
        prompts().clear();
        prompts().queueAnswer(mb::No);  // only the kind selected
        if (c.askEach) {
          prompts().queueAnswer(mb::Yes);
          prompts().queueAnswer(mb::Yes);
        }
        d.cmdConvert->click();
        d.Cancel();
      });
      menuItem(w, QStringLiteral("Get &HTML code"))->trigger();
      text = t.text();
      const QString formatted = QString::fromUtf8(c.formatted);
      const int at = int(StringPositions(text).position(text.indexOf(formatted)));
      select(t, at, int(StringPositions(formatted).position(formatted.size())));
      italic = t.fontItalic();
      select(t, 0, 1);
      plainBefore = t.fontItalic();
    });
    EXPECT_EQ(text, QString::fromUtf8(c.converted)) << c.text;
    EXPECT_EQ(italic, 1) << c.text;
    EXPECT_EQ(plainBefore, 0) << c.text;
  }
}

// "Convert HT&ML to formatting" leaves entities, lower-case and cut-short
// codes as they stand, behind characters beyond the basic plane too.
TEST_F(EditWindowChangesTest, TheOnePassConvertKeepsWhatIsNoCode) {
  start();
  QString text;
  int bold = -1;
  inEditWindow(QString::fromUtf8("😀𝄞 <B>äß</B> &amp; <b>x</b> <SU"), [&](frm_RTF_HTM &w, TextControl &t) {
    select(t, 0, 1);
    prompts().queueAnswer(mb::Yes);
    menuItem(w, QStringLiteral("Convert HT&ML to formatting"))->trigger();
    text = t.text();
    select(t, 3, 2);
    bold = t.fontBold();
  });
  EXPECT_EQ(text, QString::fromUtf8("😀𝄞 äß &amp; <b>x</b> <SU"));
  EXPECT_EQ(bold, 1);
}

// "Get &HTML code" around a selection is one command: one undo takes both
// tags back, never the opening one alone.
TEST_F(EditWindowChangesTest, GetHtmlCodeAroundASelectionIsOneStepToUndo) {
  start();
  QString wrapped, undone;
  bool altered = false;
  inEditWindow(QString::fromUtf8("Ĳ😀 wörd"), [&](frm_RTF_HTM &w, TextControl &t) {
    select(t, 3, 4);  // to the very end
    frmHTMLCodes::setRunner([](frmHTMLCodes &d) {
      d.lstClient->setCurrentRow(1);
      QTest::keyClick(d.lstClient, Qt::Key_Return);
    });
    menuItem(w, QStringLiteral("Get &HTML code"))->trigger();
    wrapped = t.text();
    altered = w.isAltered();
    t.undo();
    undone = t.text();
  });
  EXPECT_EQ(wrapped, QString::fromUtf8("Ĳ😀 <B>wörd</B>"));
  EXPECT_TRUE(altered);
  EXPECT_EQ(undone, QString::fromUtf8("Ĳ😀 wörd"));
}

// Ctrl+Shift+Enter puts in the string of line 77 and a line end: one key,
// one step to undo.
TEST_F(EditWindowChangesTest, TheReturnStringKeyIsOneStepToUndo) {
  startWith({{77, "Grüße 😀"}});
  QString typed, undone;
  inEditWindow(QString::fromUtf8("xy"), [&](frm_RTF_HTM &, TextControl &t) {
    select(t, 1, 1);
    key(t, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    typed = t.text();
    t.undo();
    undone = t.text();
  });
  EXPECT_EQ(typed, QString::fromUtf8("xGrüße 😀\r\n"));
  EXPECT_EQ(undone, QString::fromUtf8("xy"));
}

// Tab and Alt+S count a character beyond the basic plane as one; the style
// keys change the formats of a selection that holds a picture and leave
// every character, the picture among them.
TEST_F(EditWindowChangesTest, KeysCountACharacterBeyondTheBasicPlaneOnceAndKeepAPicture) {
  start();
  QString tabbed, swapped, styledBefore, styled;
  int pictures = 0, bold = -1, italic = -1;
  inEditWindow(QString::fromUtf8("a😀b"), [&](frm_RTF_HTM &, TextControl &t) {
    select(t, 1, 1);
    key(t, Qt::Key_Tab);
    tabbed = t.text();
  });
  inEditWindow(QString::fromUtf8("a😀b"), [&](frm_RTF_HTM &, TextControl &t) {
    select(t, 2, 0);
    key(t, Qt::Key_S, Qt::AltModifier);
    swapped = t.text();
  });
  inEditWindow(QString::fromUtf8("ab😀cd"), [&](frm_RTF_HTM &, TextControl &t) {
    QTextCursor c(t.document());
    c.setPosition(2);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("picture.png"));
    picture.setWidth(10);
    picture.setHeight(10);
    c.insertImage(picture);
    styledBefore = t.text();
    select(t, 0, -1);
    key(t, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    key(t, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    styled = t.text();
    bold = t.fontBold();
    italic = t.fontItalic();
    for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) ++pictures;
  });
  EXPECT_EQ(tabbed, QString::fromUtf8("a\tb"));
  EXPECT_EQ(swapped, QString::fromUtf8("ab😀"));
  EXPECT_EQ(styled, styledBefore);
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(italic, 1);
}

// The file of an open table is the table window's: neither "Sa&ve as... "
// onto it (by its name or through a link, the lister's overwrite question
// answered Yes) nor "&Save" of that file opened in the window writes it.
TEST_F(EditWindowChangesTest, ASaveNeverWritesOverAnOpenTable) {
  start({copyOfSample("work.tbx")});
  ASSERT_TRUE(active());
  const QByteArray table = readFile("work.tbx");
  ASSERT_TRUE(QFile::link(path("work.tbx"), path("link.tbx")));
  for (const char *target : {"work.tbx", "link.tbx"}) {
    chooseAnswer(path(target), true);
    prompts().clear();
    bool saved = true, altered = false;
    inEditWindow(QStringLiteral("a text"), [&](frm_RTF_HTM &w, TextControl &t) {
      t.setSelText(QStringLiteral("new "));
      saved = w.SaveAs();
      altered = w.isAltered();
    });
    EXPECT_FALSE(saved) << target;
    EXPECT_TRUE(altered) << target;
    EXPECT_TRUE(messageTexts().join('|').contains(QStringLiteral("This file is open in another window"))) << target;
    EXPECT_EQ(readFile("work.tbx"), table) << target;
  }
  chooseAnswer(path("work.tbx"));
  prompts().clear();
  inEditWindow(QString(), [&](frm_RTF_HTM &w, TextControl &t) {
    menuItem(w, QStringLiteral("&Open text file"))->trigger();
    t.setSelStart(0);
    t.setSelText(QStringLiteral("x"));
    chooser = nullptr;  // a name Save might ask for is not given
    menuItem(w, QStringLiteral("&Save"))->trigger();
    EXPECT_TRUE(w.isAltered());
  });
  EXPECT_EQ(readFile("work.tbx"), table);
}


// "Smart Upper" of "F&onts" (F4) capitalises the words of the selection in
// place, letter by letter, also in a text whose file held half of a pair
// of UTF-16 units alone: every other character stays where it was.
TEST_F(EditWindowChangesTest, SmartUpperChangesOnlyTheLettersItCapitalises) {
  start();
  writeFile("lone.rtf", "{\\rtf1\\ansi a \\u-9216? the war \\u-10179?of x}");
  writeFile("pairs.txt", "ab \xf0\x9f\x98\x80 the war of \xc3\xa4rger \xc4\xb1s x");
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(4);
    ASSERT_EQ(q.lstAttr->currentItem()->text(), "Smart Upper");
    q.cmdApply_Click();
  });
  for (const char *name : {"lone.rtf", "pairs.txt"}) {
    chooseAnswer(path(name));
    QString before, after;
    inEditWindow(QString(), [&](frm_RTF_HTM &w, TextControl &t) {
      menuItem(w, QStringLiteral("&Open text file"))->trigger();
      before = t.text();
      select(t, 0, -1);
      menuItem(w, QStringLiteral("F&onts"))->trigger();
      after = t.text();
    });
    ASSERT_FALSE(before.isEmpty()) << name;
    EXPECT_EQ(after, TitleCaseText(before, QString())) << name;
    EXPECT_NE(after, before) << name;
  }
}


// The folder of the active table (the Explorer commands of the word list
// and the clipboard window): its file's folder, "/" for a table of the
// root folder, "" for a table never saved.
TEST_F(EditWindowChangesTest, TheActiveTablesFolderIsTheFolderOfItsFile) {
  QDir(folder()).mkpath("tables");
  QFile::copy(sample(), path("tables/work.tbx"));
  start({path("tables/work.tbx")});
  ASSERT_TRUE(active());
  const struct {
    QString file;
    QString folder;
  } cases[] = {
      {path("tables/work.tbx"), path("tables")},
      {QStringLiteral("/work.tbx"), QStringLiteral("/")},
      {QString(), QString()},
  };
  for (const auto &c : cases) {
    active()->TxtDbFile = c.file;
    EXPECT_EQ(host->FolderOfActiveText(), c.folder) << c.file.toStdString();
  }
  EXPECT_TRUE(messageTexts().isEmpty());
}


// Ctrl+Shift+Home (plain type) and Alt+Y (black on yellow) are one key
// each: one undo gives the selection back every format it had.
TEST_F(EditWindowChangesTest, ThePlainTypeAndMarkingKeysAreOneStepToUndo) {
  start();
  struct Seen {
    int bold = -1, italic = -1, underline = -1, baseLine = 0;
    long fore = -2, back = -2;
  };
  const auto seen = [](TextControl &t) {
    return Seen{t.fontBold(), t.fontItalic(), t.fontUnderline(), t.baseLine(), t.foreColor(), t.textBkColor()};
  };
  for (const auto &[k, modifiers] : {std::pair{Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier},
                                     std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
    Seen before, changed, undone;
    inEditWindow(QString::fromUtf8("ä😀 wörd"), [&](frm_RTF_HTM &, TextControl &t) {
      select(t, 0, -1);
      t.setFontBold(1);
      t.setFontItalic(1);
      t.setFontUnderline(1);
      t.setBaseLine(60);
      t.setForeColor(0x0000FF);
      t.setTextBkColor(0x00FF00);
      select(t, 0, -1);
      before = seen(t);
      key(t, k, modifiers);
      select(t, 0, -1);
      changed = seen(t);
      t.undo();
      select(t, 0, -1);
      undone = seen(t);
    });
    EXPECT_TRUE(changed.bold != before.bold || changed.fore != before.fore) << k;
    EXPECT_EQ(undone.bold, before.bold) << k;
    EXPECT_EQ(undone.italic, before.italic) << k;
    EXPECT_EQ(undone.underline, before.underline) << k;
    EXPECT_EQ(undone.baseLine, before.baseLine) << k;
    EXPECT_EQ(undone.fore, before.fore) << k;
    EXPECT_EQ(undone.back, before.back) << k;
  }
}


// "Con&vert codes to formatting" of every kind is one command: one undo
// gives back every code it removed and every format it set.
TEST_F(EditWindowChangesTest, TheCodesWindowsConvertIsOneStepToUndo) {
  start();
  const QString markup = QString::fromUtf8("😀 <I>ab</I> <B>ü</B> <I>c</I>\r\n<H2>T</H2>");
  QString converted, undone;
  int italic = -1;
  inEditWindow(markup, [&](frm_RTF_HTM &w, TextControl &t) {
    frmHTMLCodes::setRunner([&](frmHTMLCodes &d) {
      d.chkConfirmEach->setChecked(false);
      prompts().clear();
      prompts().queueAnswer(mb::Yes);  // every kind
      d.cmdConvert->click();
      d.Cancel();
    });
    menuItem(w, QStringLiteral("Get &HTML code"))->trigger();
    converted = t.text();
    t.undo();
    undone = t.text();
    select(t, 0, -1);
    italic = t.fontItalic();
  });
  EXPECT_EQ(converted, QString::fromUtf8("😀 ab ü c\r\nT"));
  EXPECT_EQ(undone, markup);
  EXPECT_EQ(italic, 0);
}

}  // namespace
}  // namespace vh::cabinet::test
