// The settings window from "&Settings" (F3) and the tool button: "&Ok"
// stores the boxes, the close box drops them, the appearance buttons act
// at once and a cancelled colour changes nothing.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "web_browser/settings_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerSettingsWindowTest : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frmSettings::setRunner({});
    setColourDialog(nullptr);
    setFontDialog(nullptr);
    RoamerWindowTest::TearDown();
  }
};

TEST_F(RoamerSettingsWindowTest, OkStoresTheBoxesAsTypedAndTheCloseBoxDropsThem) {
  writeSettings([](PositionalSettings &s) {
    s.setValue(line::YourHomepage, QStringLiteral("http://127.0.0.1:1/home"));
    s.setValue(line::PopupPolicy, 1);
  });
  start();
  ASSERT_EQ(menuAction(QStringLiteral("&Settings"))->shortcut(), QKeySequence(QStringLiteral("F3")));
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ++shown;
    EXPECT_EQ(w.txtYourHomepage->text(), QStringLiteral("http://127.0.0.1:1/home"));
    EXPECT_EQ(w.optPopups->checkedId(), 1);
    w.txtYourFAvourite->setText(QStringLiteral("  http://127.0.0.1:1/fav  "));
    w.chkConfirmExit->setChecked(true);
    w.optVideos->button(2)->setChecked(true);
    w.close();  // the close box: nothing stored
  });
  menuAction(QStringLiteral("&Settings"))->trigger();
  EXPECT_TRUE(frame->settings.text(line::YourFavourite).isEmpty());
  EXPECT_EQ(frame->settings.number(line::ConfirmExit), 0);
  frmSettings::setRunner([&](frmSettings &w) {
    ++shown;
    w.txtYourFAvourite->setText(QStringLiteral("  http://127.0.0.1:1/fav  "));
    w.chkConfirmExit->setChecked(true);
    w.chkLoadFavouriteSiteOnStart->setChecked(true);
    w.optVideos->button(2)->setChecked(true);
    w.optPopups->button(0)->setChecked(true);
    w.cmdOk->click();
  });
  frame->toolButton(QStringLiteral("cmdSettings"))->click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(frame->settings.text(line::YourFavourite), QStringLiteral("  http://127.0.0.1:1/fav  "));
  EXPECT_EQ(frame->settings.number(line::ConfirmExit), 1);
  EXPECT_EQ(frame->settings.number(line::LoadFavouriteSiteOnStart), 1);
  EXPECT_EQ(frame->settings.number(line::VideoPermission), 2);
  EXPECT_EQ(frame->settings.number(line::PopupPolicy), 0);
  EXPECT_EQ(frame->settings.text(line::YourHomepage), QStringLiteral("http://127.0.0.1:1/home"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerSettingsWindowTest, TheAppearanceActsAtOnceAndACancelledColourChangesNothing) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ButtonColour, 0x00FF00); });
  start();
  std::optional<QColor> colourAnswer;
  setColourDialog([&](QWidget *, const QColor &, bool) { return colourAnswer; });
  std::optional<QFont> fontAnswer;
  setFontDialog([&](QWidget *, const QFont &) { return fontAnswer; });
  frmSettings::setRunner([&](frmSettings &w) {
    w.cmdButtonColour->click();  // cancelled
    EXPECT_EQ(frame->settings.number(line::ButtonColour), 0x00FF00);
    colourAnswer = QColor(0, 0, 255);
    w.cmdButtonColour->click();
    w.chkUseControlFonts->click();
    fontAnswer = QFont(QStringLiteral("Liberation Mono"), 13);
    w.cmdMenuFont->click();
    w.cmdControlFont->click();
    w.close();  // these stay all the same
  });
  menuAction(QStringLiteral("&Settings"))->trigger();
  EXPECT_EQ(frame->settings.number(line::ButtonColour), 0xFF0000);  // Windows order: blue in the high byte
  EXPECT_EQ(frame->settings.number(94), 1);
  EXPECT_EQ(frame->settings.text(line::MenuFontName), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(frame->settings.number(line::MenuFontSize), 13);
  EXPECT_EQ(frame->settings.text(91), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(frame->menuBar()->font().family(), QStringLiteral("Liberation Mono"));
}

TEST_F(RoamerSettingsWindowTest, ALargerControlFontWidensTheWindowSoThatNoCaptionIsCut) {
  start();
  setFontDialog([](QWidget *, const QFont &) { return QFont(QStringLiteral("Liberation Sans"), 22, QFont::Bold); });
  bool checked = false;
  frmSettings::setRunner([&](frmSettings &w) {
    w.chkUseControlFonts->click();
    w.cmdControlFont->click();
    ASSERT_EQ(w.cmdControlFont->font().pointSize(), 22);
    // The fixed size must hold every caption at its new size.
    EXPECT_GE(w.width(), w.sizeHint().width());
    EXPECT_GE(w.height(), w.sizeHint().height());
    checked = true;
    w.close();
  });
  menuAction(QStringLiteral("&Settings"))->trigger();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace vh::roamer::test
