#include "common/text_windows/html_codes.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

TEST(HtmlCodeRules, TheTenPairsAndNothingBeyond) {
  struct Case {
    int index;
    const char *open, *close;
  };
  const Case cases[] = {{0, "<I>", "</I>"},     {1, "<B>", "</B>"},   {3, "<S>", "</S>"}, {4, "<SUP>", "</SUP>"},
                        {5, "<SUB>", "</SUB>"}, {9, "<H4>", "</H4>"}, {-1, "", ""},       {10, "", ""}};
  for (const Case &c : cases) {
    EXPECT_EQ(htmlTagPair(c.index).first, QLatin1String(c.open)) << c.index;
    EXPECT_EQ(htmlTagPair(c.index).second, QLatin1String(c.close)) << c.index;
  }
}

class HtmlCodesTest : public test::HostedTest<Host> {
 protected:
  void TearDown() override {
    frmHTMLCodes::setRunner(nullptr);
    HostedTest::TearDown();
  }
};

TEST_F(HtmlCodesTest, TheChosenPairGoesAroundTheSelectionAndACancelChangesNothing) {
  TextControl text;
  text.setText("one two three");
  text.setSelStart(4);
  text.setSelLength(3);
  frmHTMLCodes::setRunner([](frmHTMLCodes &w) {
    w.lstClient->setCurrentRow(1);
    QTest::keyClick(w.lstClient, Qt::Key_Return);
  });
  EXPECT_TRUE(WrapInHtmlCode(text));
  EXPECT_EQ(text.text(), "one <B>two</B> three");
  EXPECT_EQ(host_.value("HtmlCodeIndex").toInt(), 1);

  frmHTMLCodes::setRunner([](frmHTMLCodes &w) { w.cmdCancel->click(); });
  text.setSelStart(0);
  text.setSelLength(3);
  EXPECT_FALSE(WrapInHtmlCode(text));
  EXPECT_EQ(text.text(), "one <B>two</B> three");

  // Chosen, but nothing selected: nothing to wrap.
  frmHTMLCodes::setRunner([](frmHTMLCodes &w) { w.cmdInsert->click(); });
  text.setSelLength(0);
  EXPECT_FALSE(WrapInHtmlCode(text));
  EXPECT_EQ(text.text(), "one <B>two</B> three");
}

TEST_F(HtmlCodesTest, ConvertTurnsTheTagPairsOfTheSelectionIntoFormatting) {
  TextControl text;
  text.setText("keep <b>x</b> a <B>bold</B> and <I>it</I> <H2>Head</H2> end");
  const int from = int(text.text().indexOf("a <B>"));
  text.setSelStart(from);
  text.setSelLength(int(text.text().indexOf(" end")) - from);

  prompts().queueAnswer(mb::No);
  EXPECT_FALSE(ConvertHtmlMarkup(text));
  EXPECT_TRUE(text.text().contains("<B>bold</B>"));

  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(ConvertHtmlMarkup(text));
  // Only the selection's tags go; the pair before it stays.
  EXPECT_EQ(text.text(), "keep <b>x</b> a bold and it Head end");
  EXPECT_EQ(prompts().messages.last().text, "Convert HTML codes to formatting attributes?");
  auto at = [&](const char *word) {
    text.setSelStart(int(text.text().indexOf(QLatin1String(word))) + 1);
    text.setSelLength(0);
  };
  at("bold");
  EXPECT_EQ(text.fontBold(), 1);
  EXPECT_EQ(text.fontItalic(), 0);
  at("it ");
  EXPECT_EQ(text.fontItalic(), 1);
  at("Head");
  EXPECT_EQ(text.fontBold(), 1);
  EXPECT_EQ(text.fontSize(), 16);
  at("end");
  EXPECT_EQ(text.fontBold(), 0);

  prompts().clear();
  text.setSelLength(0);
  EXPECT_FALSE(ConvertHtmlMarkup(text));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No text selected!");
}

// A character beyond the basic plane before the codes is one place of the
// control and two of its string: the codes go and their text is formatted,
// no other character is touched.
TEST_F(HtmlCodesTest, CodesBehindCharactersBeyondTheBasicPlaneGoWithoutTouchingOtherText) {
  TextControl text;
  text.setText(u"\U0001F600 <B>Gr\u00fc\u00dfe</B> \u041f\u0440\u0438\u0432\u0435\u0442 \U0001D11E<I>x</I>."_qs);
  text.selectAll();
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(ConvertHtmlMarkup(text));
  EXPECT_EQ(text.text(), u"\U0001F600 Gr\u00fc\u00dfe \u041f\u0440\u0438\u0432\u0435\u0442 \U0001D11Ex."_qs);
  text.setSelStart(4);
  text.setSelLength(0);
  EXPECT_EQ(text.fontBold(), 1);
  text.setSelStart(controlLength(text.text()) - 1);
  EXPECT_EQ(text.fontItalic(), 1);
}

}  // namespace
}  // namespace vh
