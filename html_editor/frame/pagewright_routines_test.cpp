#include "html_editor/frame/pagewright.h"

#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "html_editor/frame/main_window.h"

namespace vh::pagewright {
namespace {

TEST(PagewrightRoutines, DistanceFromEnd) {
  struct Case {
    const char *text, *find;
    int start, mode, expected;
  };
  const Case cases[] = {
      {"abcdef", "cd", 1, 0, 3},  // two characters after the find, plus one
      {"abcdef", "xy", 1, 0, 0},
      {"abcdef", "CD", 1, 0, 0},  // binary comparison
      {"abcdef", "CD", 1, 1, 3},  // text comparison
      {"abcdef", "cd", 4, 0, 0},  // the find lies before the start
      {"abcdef", "ef", 1, 0, 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Pagewright::DistanceFromEnd(QLatin1String(c.text), QLatin1String(c.find), c.start, c.mode), c.expected)
        << c.text << " " << c.find;
}

class PagewrightSlots : public vh::test::ProgramFolderTest {
 protected:
  frmMDIParent frame;
  Pagewright &G() { return frame.GLOBAL; }
};

TEST(PagewrightRoutines, SourceInTheOtherCaseKeepsWhatItsReferencesShow) {
  struct Case {
    const char *text;
    bool upper;
    const char *expected;
  };
  const Case cases[] = {
      {"Gr&uuml;&szlig;e", true, "GR&Uuml;&szlig;E"},  // "\u00df" has no capital reference
      {"&Foo; &AUML;", false, "&Foo; &AUML;"},          // names it cannot read stay as written
      {"&Auml; &Eacute;", false, "&auml; &eacute;"},
      {"a&nbsp;b &amp; c &lt;p&gt;", true, "A&nbsp;B &amp; C &lt;P&gt;"},
      {"&eth; &thorn; &aelig;", true, "&ETH; &THORN; &AElig;"},
      {"&ETH;&AElig;", false, "&eth;&aelig;"},
      {"&AMP; &LT;b&GT;", false, "&amp; &lt;b&gt;"},  // the old capital names, written small
      {"&#xe4; &#228;", true, "&#xe4; &#228;"},  // numeric references as they are
      {"&auml", true, "&AUML"},                  // unfinished: letters
      {"at & t;", true, "AT & T;"},
      {"<a href=\"x.htm\">M\u00fcller</a>", true, "<A HREF=\"X.HTM\">M\u00dcLLER</A>"},
      {"", true, ""},
      {"&", true, "&"},
      {"x&", false, "x&"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(sourceInOtherCase(QString::fromUtf8(c.text), c.upper), QString::fromUtf8(c.expected)) << c.text;
}

// A page held in Windows-1252 keeps a letter whose other case has no byte
// there; the other letters change as in any page.
TEST(PagewrightRoutines, SourceInTheOtherCaseKeepsAWindows1252PageInItsCodePage) {
  const struct {
    const char *text;
    bool upper, ansiPage;
    const char *expected;
  } cases[] = {
      {"5 \u00b5m \u00e4 \u00ff stra\u00dfe", true, true, "5 \u00b5M \u00c4 \u0178 STRASSE"},
      {"5 \u00b5m \u00e4 \u00ff stra\u00dfe", true, false, "5 \u039cM \u00c4 \u0178 STRASSE"},
      {"\u0130X &Auml; \U00010400", false, true, "\u0130x &auml; \U00010400"},
      {"\u0152\u0160\u017d\u0178", false, true, "\u0153\u0161\u017e\u00ff"},
      {"", true, true, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(sourceInOtherCase(QString::fromUtf8(c.text), c.upper, c.ansiPage), QString::fromUtf8(c.expected))
        << c.text;
}

TEST_F(PagewrightSlots, AClosedSlotIsTakenAgainBeforeTheTableGrows) {
  EXPECT_EQ(G().NewDocumentSlot(), 1);
  EXPECT_EQ(G().NewDocumentSlot(), 2);
  EXPECT_EQ(G().NewDocumentSlot(), 3);
  G().DocumentSlots[2].Free = -1;
  G().DocumentSlots[2].IgnoreNextChange = 1;
  EXPECT_EQ(G().NewDocumentSlot(), 2);
  EXPECT_EQ(G().DocumentSlots[2].Free, 0);
  EXPECT_EQ(G().DocumentSlots[2].IgnoreNextChange, 0);
  EXPECT_EQ(G().NewDocumentSlot(), 4);
  EXPECT_EQ(G().DocumentSlots.size(), 5);
  EXPECT_EQ(G().DocumentWindows.size(), 5);
}

TEST_F(PagewrightSlots, TheMessagesInTheProgramsWords) {
  struct Case {
    std::function<void()> show;
    const char *text;
    int icon;
  };
  const Case cases[] = {
      {[] { Pagewright::WarnNotInTxtPadOrPreview(); }, "This option is not available in the TxtPad or Preview mode !",
       mb::Exclamation},
      {[] { Pagewright::WarnNoTextSelected(); }, "No text has been selected ! ", mb::Exclamation},
      {[] { Pagewright::WarnTempFileFailed(); }, "Could not create necessary temporary file !", mb::Exclamation},
      {[] { vh::WarnNoItemsSelected(); }, "No items selected!", mb::Exclamation},
      {[] { Pagewright::TellPasteFromClipboard(); },
       "You can retrieve this record by pressing Ctrl-V or using the \"Paste\" option.", mb::Information},
      {[this] { G().WarnNoTocMarkers(); },
       "This text does not contain any Table of Contents markers!\r\n\r\nCurrent marker   \xc2\xa7", mb::Exclamation},
  };
  for (const Case &c : cases) {
    prompts().clear();
    c.show();
    ASSERT_EQ(prompts().messages.size(), 1) << c.text;
    EXPECT_EQ(prompts().messages[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(prompts().messages[0].icon, c.icon) << c.text;
  }
}

TEST_F(PagewrightSlots, TheCumulativeClipboardPutsTheNewestEntryOnTop) {
  G().settings.setValue(68, 1);
  TextControl source;
  source.setText(QStringLiteral("first"));
  source.selectAll();
  G().ClipDeposit = source.rtfSelText();
  G().AddToCumulativeClipboard();
  source.setText(QStringLiteral("second"));
  source.selectAll();
  G().ClipDeposit = source.rtfSelText();
  G().AddToCumulativeClipboard();
  TextControl box;
  box.setRtfSelText(G().CumulativeClipRtf);
  const QString divider = QStringLiteral("+-").repeated(36) + QLatin1Char('+');
  EXPECT_EQ(box.text(), QStringLiteral("\r\nsecond\r\n") + divider + QStringLiteral("\r\n\r\nfirst\r\n") + divider +
                            QStringLiteral("\r\n"));
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Selected text deposited in cumulative clipboard ! "));
}

TEST_F(PagewrightSlots, TheImageViewFolderIsTheFolderOfThePath) {
  TextControl control;
  EXPECT_TRUE(Pagewright::SetImageViewFolder(path(QStringLiteral("a.png")), &control));
  EXPECT_EQ(control.viewImagePath(), folder());
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A folder that is not there is refused with the viewer's warning.
  EXPECT_FALSE(Pagewright::SetImageViewFolder(path(QStringLiteral("none/a.png")), &control));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Invalid image path: ") + path(QStringLiteral("none/")));
  EXPECT_EQ(prompts().messages[0].title, QStringLiteral("Viewer"));
  EXPECT_EQ(control.viewImagePath(), QString());
}

}  // namespace
}  // namespace vh::pagewright
