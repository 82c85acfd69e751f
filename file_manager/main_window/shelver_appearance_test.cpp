// VH_Shelver's appearance window from its View menu and Alt+A: the tree
// and list font, a scheme of nine lines saved and used, the tool bars
// shown after an accepted close.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTableView>

#include "common/core/control_helpers.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/appearance_window.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverAppearanceTest : public ShelverFixture {
 protected:
  void TearDown() override {
    frmAppearance::setRunner({});
    setFontDialog({});
    ShelverFixture::TearDown();
  }
};

TEST_F(ShelverAppearanceTest, TheTreeFontGoesIntoTheSchemeAndTheAcceptedBarsShow) {
  start({root});
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans Mono"), 11)); });
  window->settings.set(line::ToolBar, 1);
  bool treeFontButton = false;
  frmAppearance::setRunner([&](frmAppearance &w) {
    treeFontButton = !w.cmdTreeFont->isHidden();
    w.ChooseTreeFont();
    w.SaveScheme(2);
    w.chkToolBar->setChecked(false);
    w.cmdAccept->click();
  });
  QAction *appearance = window->action(QStringLiteral("Appearance    ( Alt-A )"));
  ASSERT_NE(appearance, nullptr);
  appearance->trigger();
  EXPECT_TRUE(treeFontButton);
  EXPECT_EQ(window->settings.text(line::ListFontName), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(window->settings.number(line::ListFontSize), 11);
  EXPECT_EQ(window->settings.number(line::ToolBar), 0);
  QFile scheme(path(QStringLiteral("VH_Shelver_Scheme-2.txt")));
  ASSERT_TRUE(scheme.open(QIODevice::ReadOnly));
  const QByteArray text = scheme.readAll();
  EXPECT_EQ(text.count("\r\n"), 9);
  EXPECT_TRUE(text.contains("Tree/list font name:\tDejaVu Sans Mono\r\nTree/list font size:\t11\r\n"));
  EXPECT_TRUE(text.startsWith("Show Toolbar:\tYes\r\n"));

  // Alt+A in the file list opens it again; "Use scheme 2" brings the tool
  // bar back, and "Just exit" leaves the bars as the settings now say.
  int shown = 0;
  frmAppearance::setRunner([&](frmAppearance &w) {
    ++shown;
    EXPECT_EQ(w.fraSchemeTwo->title(), QStringLiteral(" ]  VH_Shelver_Scheme-2.txt  [ "));
    EXPECT_FALSE(w.chkToolBar->isChecked());
    w.UseScheme(2);
    EXPECT_TRUE(w.chkToolBar->isChecked());
    w.cmdClose->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.number(line::ToolBar), 1);
}

TEST_F(ShelverAppearanceTest, ShiftAltAInTheListOpensItAsAltADoes) {
  start({root});
  int shown = 0;
  frmAppearance::setRunner([&](frmAppearance &w) {
    ++shown;
    w.cmdClose->click();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A scheme used and the window left with "Just exit": the tool bars
// follow the tool-bar line the scheme set, both of them.
TEST_F(ShelverAppearanceTest, ToolBarsFollowTheirLineAlsoWhenTheWindowIsJustLeft) {
  start({root});
  if (window->filToolbar1->isVisible()) window->ToggleToolBars();
  ASSERT_FALSE(window->filToolbar1->isVisible());
  ASSERT_EQ(window->settings.number(line::ToolBar), 0);
  frmAppearance::setRunner([](frmAppearance &w) {
    w.chkToolBar->setChecked(true);
    w.SaveScheme(1);
    w.UseScheme(1);
    w.cmdClose->click();
  });
  window->action(QStringLiteral("Appearance    ( Alt-A )"))->trigger();
  QApplication::processEvents();
  EXPECT_EQ(window->settings.number(line::ToolBar), 1);
  EXPECT_EQ(window->settings.number(line::FileTypeBar), 1);
  EXPECT_TRUE(window->filToolbar1->isVisible());
  EXPECT_TRUE(window->typeToolbar1->isVisible());
  EXPECT_TRUE(window->dirListView->hasFocus());
}

TEST_F(ShelverAppearanceTest, TheSideBarAndButtonSizeComeFromTheSettingsAndTheAcceptedSideBarShows) {
  start({root});
  window->settings.set(line::ListFontName, QStringLiteral("DejaVu Sans Mono"));
  window->settings.set(line::ListFontSize, 13);
  window->settings.set(line::ListFontBold, 1);
  QWidget *sideBar = window->findChild<QWidget *>(QStringLiteral("Dockstrip"));
  ASSERT_NE(sideBar, nullptr);
  // Each pair: the side bar and button size the settings hold, and what the
  // user picks before the window closes.
  const struct {
    int shown, size;
    bool pickShown;
    int pickSize;
    bool accept;
  } cases[] = {{0, 4, true, 1, true}, {1, 0, false, 3, true}, {1, 2, false, 4, false}};
  for (const auto &c : cases) {
    window->settings.set(line::DockstripShown, c.shown);
    window->settings.set(line::ButtonSize, c.size);
    if ((c.shown != 0) != sideBar->isVisible()) window->ToggleDockstrip();
    int shown = 0;
    frmAppearance::setRunner([&](frmAppearance &w) {
      ++shown;
      EXPECT_EQ(w.chkDockstrip->isChecked(), c.shown != 0);
      EXPECT_TRUE(w.optSize[size_t(c.size)]->isChecked());
      EXPECT_FALSE(w.txtTreeListFont->isHidden());
      EXPECT_EQ(w.txtTreeListFont->font().family(), QStringLiteral("DejaVu Sans Mono"));
      EXPECT_EQ(w.txtTreeListFont->font().pointSize(), 13);
      EXPECT_TRUE(w.txtTreeListFont->font().bold());
      w.chkDockstrip->setChecked(c.pickShown);
      w.optSize[size_t(c.pickSize)]->setChecked(true);
      (c.accept ? w.cmdAccept : w.cmdClose)->click();
    });
    QTest::keyClick(window->dirListView, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(shown, 1);
    const bool wantShown = c.accept ? c.pickShown : c.shown != 0;
    EXPECT_EQ(window->settings.number(line::DockstripShown), wantShown ? 1 : 0);
    EXPECT_EQ(window->settings.number(line::ButtonSize), c.accept ? c.pickSize : c.size);
    EXPECT_EQ(sideBar->isVisible(), wantShown);
  }
}

TEST_F(ShelverAppearanceTest, TheTreeListSampleShowsTheChosenFont) {
  start({root});
  setFontDialog([](QWidget *, const QFont &) {
    QFont f(QStringLiteral("DejaVu Serif"), 15);
    f.setBold(true);
    return std::optional<QFont>(f);
  });
  bool bold = false;
  QString family;
  frmAppearance::setRunner([&](frmAppearance &w) {
    w.cmdTreeFont->click();
    family = w.txtTreeListFont->font().family();
    bold = w.txtTreeListFont->font().bold();
    w.cmdClose->click();
  });
  window->action(QStringLiteral("Appearance    ( Alt-A )"))->trigger();
  EXPECT_EQ(family, QStringLiteral("DejaVu Serif"));
  EXPECT_TRUE(bold);
  EXPECT_EQ(window->settings.number(line::ListFontBold), -1) << "the listing font's flags are -1 for on";
  EXPECT_TRUE(window->dirListView->font().bold());
}

TEST_F(ShelverAppearanceTest, AUsedSchemeKeepsTheTreeListBoldFlagAsTheListingFontDoes) {
  writeFile("VH_Shelver_Scheme-1.txt",
            "Show Toolbar:\tYes\r\nShow Dockstrip:\tNo\r\nButton Size:\t2 | Medium\r\nMenu font name:\tDejaVu Sans\r\n"
            "Menu font size:\t10\r\nMenu font bold:\tNo\r\nTree/list font name:\tDejaVu Serif\r\n"
            "Tree/list font size:\t12\r\nTree/list font bold:\tYes\r\n");
  start({root});
  frmAppearance::setRunner([](frmAppearance &w) {
    w.cmdSchemeOne->click();
    w.cmdClose->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(window->settings.text(line::ListFontName), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(window->settings.number(line::ListFontBold), -1);
  EXPECT_TRUE(window->dirListView->font().bold());
}

}  // namespace
}  // namespace vh::shelver
