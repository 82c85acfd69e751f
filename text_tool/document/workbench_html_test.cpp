// The selection as HTML source on the clipboard, from the keys and menus of
// a text.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "text_tool/document/conversion_params.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

const QByteArray kRich = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Caf\\'E9 {\\b \"bold\"} <tag> & co.\\par "
                         "second\\par\\par third\\par}";

class WorkbenchHtmlTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmConversionParams::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  // Ctrl+Shift+H over the whole text with <SPAN> and no post-processing:
  // the converter's own output, as the clipboard holds it.
  QString wholeTextAsPlainHtml() {
    frmConversionParams::setRunner([](frmConversionParams &w) {
      w.chkAddHeader->setChecked(false);
      w.chk2BRtoP->setChecked(false);
      w.chkSimpleToSmartQuotes->setChecked(false);
      w.chkSpanOrFont->setChecked(true);
      w.cmdOk->click();
    });
    box()->selectAll();
    QTest::keyClick(box()->editor(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    return QApplication::clipboard()->text();
  }
};

TEST_F(WorkbenchHtmlTest, CtrlShiftHConvertsTheSelectionWithItsParameters) {
  start();
  openEach({writeFile("a.rtf", kRich)});
  ASSERT_NE(active(), nullptr);
  // Nothing selected: said, and nothing converted.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(box()->editor(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No text selected yet!"));
  prompts().clear();

  int windows = 0;
  frmConversionParams::setRunner([&](frmConversionParams &w) {
    ++windows;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Conversion parameters"));
    w.chkSpanOrFont->setChecked(true);
    w.chkSimpleToSmartQuotes->setChecked(true);
    w.chk2BRtoP->setChecked(true);
    w.cmdOk->click();
  });
  ASSERT_TRUE(trigger("MenuEdit_SelectAll"));
  ASSERT_TRUE(trigger("mnuView_RTF2HTML"));
  EXPECT_EQ(windows, 1);
  const QString html = QApplication::clipboard()->text();
  EXPECT_TRUE(html.contains(QStringLiteral("Caf&eacute; "))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<b>&ldquo;bold&rdquo;</b>"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("&lt;tag&gt; &amp; co."))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("second</span>\r\n<p>\r\n"))) << html.toStdString();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("HTML code from text selection is now in the Windows clipboard!"));
  // The choices last, in their settings lines.
  EXPECT_EQ(frame->GLOBAL.settings.number(line::HtmlSmartQuotes), 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::HtmlBreaksToParagraphs), 1);

  // Cancelled: the clipboard stays.
  frmConversionParams::setRunner([](frmConversionParams &w) { w.cmdCancel->click(); });
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::keyClick(box()->editor(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(WorkbenchHtmlTest, CtrlBCopiesTheSelectionAsHtmlAfterTheQuestion) {
  start();
  openEach({writeFile("a.rtf", kRich)});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  box()->setSelLength(4);
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  prompts().queueAnswer(mb::No);
  QTest::keyClick(box()->editor(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Put (selected) text into clipboard in HTML format ?\t"));
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuEdit_Text_to_HTML"));
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Caf&eacute;")));
  EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("second")));
}

// Letters and signs beyond ASCII go to the clipboard as named entities, so
// the page reads alike whatever encoding it is saved or shown in.
TEST_F(WorkbenchHtmlTest, CtrlShiftHGivesLettersAndSignsAsNamedEntities) {
  start();
  openEach({writeFile("signs.rtf", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 caf\\'e9 Gr\\'fc\\'dfe "
                                   "\\'a9 5\\'d7 3\\'80\\'85\\par}")});
  ASSERT_NE(active(), nullptr);
  const QString html = wholeTextAsPlainHtml();
  EXPECT_TRUE(html.contains(QStringLiteral("caf&eacute; Gr&uuml;&szlig;e &copy; 5&times; 3&euro;...")))
      << html.toStdString();
  EXPECT_TRUE(std::all_of(html.begin(), html.end(), [](QChar c) { return c.unicode() < 0x80; })) << html.toStdString();
}

// A bullet list as WordPad writes it: its items come out as list items, and
// saved again the text keeps its list.
TEST_F(WorkbenchHtmlTest, ABulletListBecomesListItemsAndStaysAListWhenSaved) {
  start();
  const QString file = writeFile(
      "list.rtf",
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\f0\\fs24 x\\par\r\n"
      "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 one\\par\r\n"
      "{\\pntext\\f1\\'B7\\tab}two\\par\r\n\\pard after\\par}");
  openEach({file});
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(box()->text(), QStringLiteral("x\r\none\r\ntwo\r\nafter"));
  const QString html = wholeTextAsPlainHtml();
  EXPECT_TRUE(html.contains(QStringLiteral(">one</span></li>\r\n<li>"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QChar(0x2022))) << html.toStdString();

  box()->setSelStart(0);
  type(QStringLiteral("new "));
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Save")));
  const QByteArray saved = readFile("list.rtf");
  EXPECT_EQ(saved.count("{\\pntext"), 2) << saved.constData();
  EXPECT_TRUE(saved.contains("\\pnlvlblt")) << saved.constData();
}

// The parameters window shows in the user's control font.
TEST_F(WorkbenchHtmlTest, TheParametersTakeTheUsersControlFont) {
  WorkbenchSettings &set = frame->GLOBAL.settings;
  start();
  set.set(line::UseControlFont, 1);
  set.set(line::ControlFontName, QStringLiteral("Liberation Serif"));
  set.set(line::ControlFontSize, 13);
  openEach({writeFile("a.rtf", kRich)});
  box()->setSelStart(0);
  box()->setSelLength(4);
  bool boxInFont = false, buttonInFont = false;
  frmConversionParams::setRunner([&](frmConversionParams &w) {
    const auto userFont = [](const QWidget *c) {
      return c->font().family() == QLatin1String("Liberation Serif") && c->font().pointSize() == 13;
    };
    boxInFont = userFont(w.chkAddHeader);
    buttonInFont = userFont(w.cmdOk);
    w.cmdCancel->click();
  });
  QTest::keyClick(box()->editor(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(boxInFont);
  EXPECT_TRUE(buttonInFont);
}

}  // namespace
}  // namespace vh::workbench::test
