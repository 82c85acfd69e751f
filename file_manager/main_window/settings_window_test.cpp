#include "file_manager/main_window/settings_window.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "common/core/brief_help.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "file_manager/core/ext_prog_window.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/units.h"
#include "file_manager/core/program_location_window.h"
#include "file_manager/main_window/colours_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/sort_dialogs.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class SettingsDialogTest : public ShelverFixture {
 protected:
  void pressF3() {
    window->dirListView->setFocus();
    QTest::keyClick(window.get(), Qt::Key_F3);
    QApplication::processEvents();
  }
};

TEST_F(SettingsDialogTest, F3ShowsEveryOptionAsItsLineAndAClickKeepsIt) {
  ShelverSettings s;
  s.set(418, 1);
  s.set(705, 1);
  s.set(line::ExternalGraphics, 1);
  s.set(line::ReturnPassword, hashPassword("harbour"));
  start({root}, s.serialize());
  const QString stored = window->settings.text(line::ReturnPassword);
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ++shown;
    EXPECT_EQ(w.checkBoxes.size(), 26);
    EXPECT_TRUE(w.checkBox("chkLoadedFilesToLogFile")->isChecked());
    EXPECT_FALSE(w.checkBox("chkConfirmExit")->isChecked());
    EXPECT_TRUE(w.optExternalViewer->isChecked());
    EXPECT_TRUE(w.txtReturnPassword->text().isEmpty());
    w.checkBox("chkConfirmExit")->click();
    EXPECT_EQ(window->settings.number(101), 1);
    w.checkBox("chkLoadedFilesToLogFile")->click();
    EXPECT_EQ(window->settings.number(418), 0);
    // Ticking the Windows 10/11 style clears the coloured buttons.
    w.checkBox("chkWindows10Style")->click();
    EXPECT_EQ(window->settings.number(706), 1);
    EXPECT_EQ(window->settings.number(705), 0);
    window->settings.set(705, 1);
    w.checkBox("chkWindows10Style")->click();
    EXPECT_EQ(window->settings.number(705), 1);
    w.optInternalViewer->setChecked(true);
    // "&More file settings" has a command now: the not-available text.
    w.cmdMoreValues->click();
    EXPECT_EQ(messages(), QStringList{"This option in not available in the Varnholt suite."});
    w.cmdCloseSettings->click();
  });
  pressF3();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.number(line::ExternalGraphics), 0);
  // The untouched password box keeps the password.
  EXPECT_EQ(window->settings.text(line::ReturnPassword), stored);

  frmSettings::setRunner([&](frmSettings &w) {
    QTest::keyClicks(w.txtReturnPassword, "lantern");
    EXPECT_TRUE(verifyPassword("lantern", window->settings.text(line::ReturnPassword)));
    EXPECT_NE(window->settings.text(line::ReturnPassword), "lantern");
    w.txtReturnPassword->selectAll();
    QTest::keyClick(w.txtReturnPassword, Qt::Key_Delete);
    w.cmdCloseSettings->click();
  });
  run("Settings");
  frmSettings::setRunner({});
  EXPECT_EQ(window->settings.text(line::ReturnPassword), "");
}

// "Auto update directory on move in tree" ticked in the dialog counts at
// once: the next walk in the tree with the arrow keys lists the folder
// reached, not only after a restart; cleared again, it lists none.
TEST_F(SettingsDialogTest, TheTreeWalkOptionCountsAsSoonAsItIsTicked) {
  start({root});
  QTreeWidgetItem *rootNode = window->treeAllDrives->itemForKey(root);
  ASSERT_TRUE(rootNode);
  rootNode->setExpanded(true);
  const auto goHome = [&] {
    QString home = root;
    window->GoToFolder(home);
  };
  const auto walkDown = [&] {
    window->treeAllDrives->setFocus();
    window->treeAllDrives->setCurrentItem(rootNode);
    QTest::keyClick(window->treeAllDrives, Qt::Key_Down);
  };
  const auto tick = [&] {
    frmSettings::setRunner([](frmSettings &w) {
      w.checkBox("chkAutoUpdateDirListing")->click();
      w.cmdCloseSettings->click();
    });
    pressF3();
    frmSettings::setRunner({});
  };
  walkDown();
  ASSERT_NE(window->txtFullPath->text(), root);
  EXPECT_NE(window->dirList, window->txtFullPath->text()) << "not listed while the option is clear";
  goHome();
  tick();
  EXPECT_EQ(window->settings.number(line::AutoListOnTreeMove), 1);
  walkDown();
  EXPECT_EQ(window->dirList, window->txtFullPath->text()) << "listed on release";
  goHome();
  tick();
  EXPECT_EQ(window->settings.number(line::AutoListOnTreeMove), 0);
  walkDown();
  EXPECT_NE(window->dirList, window->txtFullPath->text());
}

// The dialog's "Brief &help" (Ctrl+H) shows the brief help over the
// dialog itself, not behind it over the main window.
TEST_F(SettingsDialogTest, BriefHelpOpensOverTheDialog) {
  start({root});
  QWidget *briefParent = nullptr;
  frmBriefHelp::setRunner([&](frmBriefHelp &b) {
    briefParent = b.parentWidget();
    b.Exit();
  });
  QWidget *dialog = nullptr;
  frmSettings::setRunner([&](frmSettings &w) {
    dialog = &w;
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QLatin1String("Brief &help")) {
        EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        a->trigger();
      }
    w.cmdCloseSettings->click();
  });
  pressF3();
  frmSettings::setRunner({});
  frmBriefHelp::setRunner({});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(briefParent, dialog);
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(SettingsDialogTest, SortingFromTheButtonRereadsTheListingAndBothTellTheRestart) {
  start({root});
  int sortings = 0;
  frmSorting::setRunner([&](frmSorting &) { ++sortings; });
  frmSettings::setRunner([&](frmSettings &w) {
    w.run("&Sorting/Display");
    EXPECT_FALSE(w.SortingRequested);
    w.cmdSorting->click();
    EXPECT_TRUE(w.SortingRequested);
    w.cmdCloseSettings->click();
  });
  window->listModel->setRows({});
  run("Settings");
  frmSettings::setRunner({});
  frmSorting::setRunner({});
  EXPECT_EQ(sortings, 2);
  EXPECT_EQ(messages(), (QStringList{"Any changes only take effect when program is restarted.",
                                     "Any changes only take effect when program is restarted."}));
  EXPECT_EQ(window->listModel->rowCount(), 6);
}

TEST_F(SettingsDialogTest, TheLaunchPadOpensTheOtherWindowsAndAGivenUpWallpaperChangesNothing) {
  ShelverSettings s;
  s.set(line::WallpaperFile, path("old.jpg"));
  start({root}, s.serialize());
  QList<int> modes;
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) { modes << 1; w.cmdCancel->click(); });
  int trash = 0;
  frmRecycleBin::setRunner([&](frmRecycleBin &w) { ++trash; w.cmdExit->click(); });
  int picked = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++picked;
    p.Cancel();
  });
  frmSettings::setRunner([&](frmSettings &w) {
    for (QPushButton *b : {w.cmdAudio, w.cmdEmailManager, w.cmdNetBrowser, w.cmdVideos, w.cmdNotesFile, w.cmdDefaultWebsite})
      b->click();
    w.run("Which &image editor");
    w.run("&Recycle Bin");
    w.cmdGetWallpaperFile->click();
    EXPECT_EQ(w.txtWallpaper->text(), path("old.jpg"));
    prompts().messages.clear();
    int colours = 0;
    frmColours::setRunner([&](frmColours &) { ++colours; });
    w.run("Colours and f&onts");
    frmColours::setRunner({});
    EXPECT_EQ(colours, 1);
    EXPECT_TRUE(prompts().messages.isEmpty());
    // F4's list of programs for file types opens over the settings.
    int typesShown = 0;
    frmExt_And_Prog::setRunner([&](frmExt_And_Prog &t) {
      ++typesShown;
      EXPECT_EQ(t.listPath(), path("EXT_PROG.LST"));
    });
    w.run("&Programs for files");
    frmExt_And_Prog::setRunner({});
    EXPECT_EQ(typesShown, 1);
    w.cmdCloseSettings->click();
  });
  run("Settings");
  frmSettings::setRunner({});
  frmOneProgramLocation::setRunner({});
  frmRecycleBin::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(modes.size(), 7);
  EXPECT_EQ(trash, 1);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(window->settings.text(line::WallpaperFile), path("old.jpg"));
}

// The picture strip: sixteen buttons without text, each running its menu
// entry (its tip), reached from F3.
TEST_F(SettingsDialogTest, ThePictureStripsButtonsRunTheirMenuEntries) {
  start({root});
  QList<int> modes;
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) {
    modes << 1;
    w.cmdCancel->click();
  });
  QStringList tips;
  int notAvailable = 0, coloursShown = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ASSERT_NE(w.Picture1, nullptr);
    const QList<QToolButton *> buttons = w.Picture1->findChildren<QToolButton *>();
    EXPECT_EQ(buttons.size(), 16);
    for (QToolButton *b : buttons) {
      EXPECT_TRUE(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly) << b->objectName().toStdString();
      EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
      tips << b->toolTip();
    }
    w.findChild<QToolButton *>("cmdEmail")->click();
    w.findChild<QToolButton *>("cmdBrowser")->click();
    // The programs for file types and the colours window open.
    int typesShown = 0;
    frmExt_And_Prog::setRunner([&](frmExt_And_Prog &) { ++typesShown; });
    w.findChild<QToolButton *>("cmdProgsWith")->click();
    frmExt_And_Prog::setRunner({});
    EXPECT_EQ(typesShown, 1);
    prompts().messages.clear();
    frmColours::setRunner([&](frmColours &) { ++coloursShown; });
    w.findChild<QToolButton *>("cmdFonts")->click();
    frmColours::setRunner({});
    notAvailable = int(prompts().messages.size());
    w.cmdCloseSettings->click();
  });
  pressF3();
  frmSettings::setRunner({});
  frmOneProgramLocation::setRunner({});
  EXPECT_EQ(modes.size(), 2);
  EXPECT_EQ(notAvailable, 0);
  EXPECT_EQ(coloursShown, 1);
  EXPECT_TRUE(tips.contains("Which email manager"));
  EXPECT_TRUE(tips.contains("Goto desktop"));
}

TEST_F(SettingsDialogTest, ColoursAndFontsSetTheLinesAndTheMainWindowShowsThem) {
  ShelverSettings start_;
  start_.set(line::Windows10Style, 1);
  start_.set(line::ButtonColour, 0x00FF00);
  start({root}, start_.serialize());
  // Red, then black (not taken), then cancels.
  QList<std::optional<QColor>> colours = {QColor(255, 0, 0), QColor(0, 0, 0), std::nullopt};
  setColourDialog([&](QWidget *, const QColor &, bool) { return colours.isEmpty() ? std::nullopt : colours.takeFirst(); });
  QFont listing(QStringLiteral("DejaVu Serif"));
  listing.setPointSize(13);
  listing.setItalic(true);
  listing.setBold(true);
  QList<std::optional<QFont>> fonts = {listing, std::nullopt};
  setFontDialog([&](QWidget *, const QFont &) { return fonts.isEmpty() ? std::nullopt : fonts.takeFirst(); });
  int shown = 0;
  frmColours::setRunner([&](frmColours &c) {
    ++shown;
    c.cmdColour2->click();
    c.cmdColour1->click();
    c.cmdButtonColour->click();
    c.chkYesButtonColours->click();
    c.cmdListingFont->click();
    c.cmdMenuFont->click();
    c.cmdClose->click();
  });
  frmSettings::setRunner([&](frmSettings &w) {
    w.findChild<QToolButton *>("cmdFonts")->click();
    w.cmdCloseSettings->click();
  });
  pressF3();
  frmSettings::setRunner({});
  frmColours::setRunner({});
  setColourDialog(nullptr);
  setFontDialog(nullptr);
  EXPECT_EQ(shown, 1);
  const ShelverSettings &s = window->settings;
  EXPECT_EQ(s.number(line::ListColour), 0x0000FF) << "red, as a colour value";
  EXPECT_EQ(s.number(line::TreeColour), 0) << "black is not taken";
  EXPECT_EQ(s.number(line::ButtonColour), -1) << "a cancelled button colour is none";
  EXPECT_EQ(s.number(line::ButtonColoursShown), 1);
  EXPECT_EQ(s.number(line::Windows10Style), 0);
  EXPECT_EQ(s.text(line::ListFontName), "DejaVu Serif");
  EXPECT_EQ(s.number(line::ListFontSize), 13);
  EXPECT_EQ(s.number(line::ListFontItalic), -1) << "the listing font's flags are -1 for on";
  EXPECT_EQ(s.number(line::ListFontBold), -1);
  EXPECT_EQ(window->dirListView->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(window->dirListView->font().family(), "DejaVu Serif");
  EXPECT_TRUE(window->dirListView->font().italic());
}

TEST_F(SettingsDialogTest, TheButtonColourPaintsTheSideBarWhenItsOptionSaysSo) {
  struct Case {
    const char *what;
    int sideBarTakesIt;
    QColor bar;
  };
  const QColor chosen(30, 140, 200);
  const Case cases[] = {
      {"the side bar uses the button colour", 1, chosen},
      {"the side bar keeps its own grey", 0, QColor(147, 147, 157)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ShelverSettings start_;
    start_.set(line::ButtonColoursShown, 1);
    start_.set(line::Windows10Style, 0);
    start_.set(line::DockstripShown, 1);
    start_.set(line::DockstripUsesButtonColour, c.sideBarTakesIt);
    start({root}, start_.serialize());
    setColourDialog([&](QWidget *, const QColor &, bool) { return std::optional<QColor>(chosen); });
    frmColours::setRunner([](frmColours &w) {
      w.cmdButtonColour->click();
      w.cmdClose->click();
    });
    frmSettings::setRunner([](frmSettings &w) {
      w.findChild<QToolButton *>("cmdFonts")->click();
      w.cmdCloseSettings->click();
    });
    pressF3();
    frmSettings::setRunner({});
    frmColours::setRunner({});
    setColourDialog(nullptr);
    ASSERT_TRUE(window->igDockstrip->isVisible());
    // A point between two rows' pictures, where the list shows its ground.
    const QImage shown = window->igDockstrip->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(2, 64 * 3 + 2)), c.bar);
    EXPECT_EQ(window->lblListBar->palette().color(QPalette::Window), c.bar);
    window.reset();
  }
}

TEST_F(SettingsDialogTest, TheButtonColourPaintsTheMainWindowButNotTheSettingsDialogOverIt) {
  ShelverSettings start_;
  start_.set(line::ButtonColoursShown, 1);
  start_.set(line::Windows10Style, 0);
  start({root}, start_.serialize());
  const QColor chosen(30, 140, 200);
  setColourDialog([&](QWidget *, const QColor &, bool) { return std::optional<QColor>(chosen); });
  frmColours::setRunner([](frmColours &w) {
    w.cmdButtonColour->click();
    w.cmdClose->click();
  });
  QColor closeBefore, closeAfter, boxBefore, boxAfter;
  frmSettings::setRunner([&](frmSettings &w) {
    closeBefore = w.cmdCloseSettings->palette().color(QPalette::Button);
    boxBefore = w.checkBox("chkConfirmExit")->palette().color(QPalette::Window);
    w.findChild<QToolButton *>("cmdFonts")->click();
    closeAfter = w.cmdCloseSettings->palette().color(QPalette::Button);
    boxAfter = w.checkBox("chkConfirmExit")->palette().color(QPalette::Window);
    w.cmdCloseSettings->click();
  });
  pressF3();
  frmSettings::setRunner({});
  frmColours::setRunner({});
  setColourDialog(nullptr);
  EXPECT_EQ(window->toolButton("cmdWord")->palette().color(QPalette::Button), chosen);
  EXPECT_EQ(closeAfter, closeBefore) << "the dialog is a window of its own";
  EXPECT_EQ(boxAfter, boxBefore);
}

TEST_F(SettingsDialogTest, ADarkButtonColourLeavesTheTreeAndListInkReadable) {
  ShelverSettings start_;
  start_.set(line::ButtonColoursShown, 1);
  start_.set(line::Windows10Style, 0);
  start({root}, start_.serialize());
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(128, 0, 0)); });
  frmColours::setRunner([](frmColours &w) {
    w.cmdButtonColour->click();
    w.cmdClose->click();
  });
  frmSettings::setRunner([](frmSettings &w) {
    w.findChild<QToolButton *>("cmdFonts")->click();
    w.cmdCloseSettings->click();
  });
  pressF3();
  frmSettings::setRunner({});
  frmColours::setRunner({});
  setColourDialog(nullptr);
  ASSERT_EQ(window->toolButton("cmdWord")->palette().color(QPalette::Button), QColor(128, 0, 0));
  // The tree draws its branch marks in the window ink on its own white.
  for (QWidget *w : std::initializer_list<QWidget *>{window->treeAllDrives, window->dirListView}) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QPalette p = w->palette();
    EXPECT_GE(contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Base)), 3.0);
    EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 3.0);
  }
}

}  // namespace
}  // namespace vh::shelver
