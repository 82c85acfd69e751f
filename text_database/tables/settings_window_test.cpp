// The settings window as "&Settings" (F3) opens it: each control keeps its
// settings line at once, the password only in its protected form.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/command_grid.h"
#include "common/core/file_helpers.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/password_hash.h"
#include "common/text_windows/key_press_strings_window.h"
#include "text_database/frame/cabinet_settings_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class SettingsWindowTest : public CabinetTest {
 protected:
  void TearDown() override {
    frmSettings::setRunner(nullptr);
    frmQuickNameSize::setRunner(nullptr);
    CabinetTest::TearDown();
  }
  void openSettings(const std::function<void(frmSettings &)> &act) {
    QAction *item = frame->findChild<QAction *>("mnuMisc_Settings");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shortcut(), QKeySequence("F3"));
    int shown = 0;
    frmSettings::setRunner([&](frmSettings &w) {
      ++shown;
      act(w);
      w.cmdExit->click();
    });
    item->trigger();
    EXPECT_EQ(shown, 1);
  }
};

TEST_F(SettingsWindowTest, ThePasswordIsMaskedNeverShownAndKeptProtected) {
  startWith({{line::ScreenLockPassword, hashPassword("harbour").toUtf8()}});
  openSettings([](frmSettings &w) {
    EXPECT_EQ(w.txtReturnPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(w.txtReturnPassword->text().isEmpty());
  });
  // Opening and closing keeps the password.
  EXPECT_TRUE(verifyPassword("harbour", frame->settings.text(line::ScreenLockPassword)));
  openSettings([](frmSettings &w) { QTest::keyClicks(w.txtReturnPassword, "lantern"); });
  const QString stored = frame->settings.text(line::ScreenLockPassword);
  EXPECT_FALSE(stored.contains("lantern"));
  EXPECT_TRUE(verifyPassword("lantern", stored));
  openSettings([](frmSettings &w) {
    QTest::keyClicks(w.txtReturnPassword, "x");
    QTest::keyClick(w.txtReturnPassword, Qt::Key_Backspace);
  });
  EXPECT_TRUE(frame->settings.text(line::ScreenLockPassword).isEmpty());
}

TEST_F(SettingsWindowTest, BoxesKeepTheirLinesAndTheFullPathRecaptionsTheTable) {
  startWith({{line::PathInCaption, "0"}}, {sample()});
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->windowTitle(), "Glossary.tbx");
  openSettings([](frmSettings &w) {
    w.chkUseSmartQuotes->click();
    w.chkAllowSorting->click();
    w.chkYesShowFullPath->click();
    // Typed paths: the browser's is kept at closing, the PDF viewer's not.
    w.txtBrowserLocation->setText("/opt/browser/run");
    w.txtFolio_LensLocation->setText("/typed/pdf");
  });
  EXPECT_EQ(frame->settings.number(line::SmartQuotes), 1);
  EXPECT_EQ(frame->settings.number(line::AllowSorting), 1);
  EXPECT_EQ(frame->settings.number(line::PathInCaption), 1);
  EXPECT_EQ(active()->windowTitle(), sample());
  EXPECT_EQ(frame->settings.text(line::BrowserProgram), "/opt/browser/run");
  EXPECT_NE(frame->settings.text(line::PdfProgram), "/typed/pdf");
}

TEST_F(SettingsWindowTest, ThePdfViewerIsChosenInTheLister) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  start();
  chooseAnswer(path("bin/viewer"));
  openSettings([](frmSettings &w) { w.cmdFolio_LensLocation->click(); });
  EXPECT_EQ(chooserTitles, QStringList{"Select your PDF viewer"});
  EXPECT_EQ(frame->settings.text(line::PdfProgram), path("bin/viewer"));
  // Nothing chosen: the setting stays.
  chooser = nullptr;
  openSettings([](frmSettings &w) { w.cmdFolio_LensLocation->click(); });
  EXPECT_EQ(frame->settings.text(line::PdfProgram), path("bin/viewer"));
}

// "&String for keys" shows the program's two strings, Ctrl-Shift+Return
// and Alt+Return, which "&Close" keeps; closing by the title bar keeps the
// old ones.
TEST_F(SettingsWindowTest, TheStringsForKeysAreTheTwoReturnStringsKeptByClose) {
  startWith({{line::CtrlShiftReturnText, "first"}, {line::AltReturnText, "second"}});
  QStringList labels, shown;
  int rows = 0, styleButtons = 0;
  QString closeCaption;
  frmCtrlRet::setRunner([&](frmCtrlRet &w) {
    for (const QLabel *l : w.findChildren<QLabel *>()) labels << l->text();
    for (QLineEdit *box : w.txtText)
      if (box) {
        ++rows;
        shown << box->text();
      }
    for (QPushButton *b : w.findChildren<QPushButton *>())
      if (b != w.cmdOK) ++styleButtons;
    closeCaption = w.cmdOK->text();
    w.txtText[0]->setText("one");
    w.txtText[1]->setText("two");
    w.cmdOK->click();
  });
  openSettings([](frmSettings &w) { w.cmdStringsForKeys->click(); });
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(shown, (QStringList{"first", "second"}));
  EXPECT_TRUE(labels.contains("Ctrl-Shift+Return"));
  EXPECT_TRUE(labels.contains("Alt+Return"));
  EXPECT_FALSE(labels.contains("Alt-Shift+Return"));
  EXPECT_EQ(styleButtons, 0);
  EXPECT_EQ(closeCaption, "&Close");
  EXPECT_EQ(frame->settings.text(line::CtrlShiftReturnText), "one");
  EXPECT_EQ(frame->settings.text(line::AltReturnText), "two");
  frmCtrlRet::setRunner([](frmCtrlRet &w) {
    w.txtText[0]->setText("dropped");
    w.close();
  });
  openSettings([](frmSettings &w) { w.cmdStringsForKeys->click(); });
  frmCtrlRet::setRunner(nullptr);
  EXPECT_EQ(frame->settings.text(line::CtrlShiftReturnText), "one");
}

// The program buttons ask for "*.exe", which on this system are the files
// that may be run, whatever their names end in.
TEST_F(SettingsWindowTest, TheProgramButtonsListTheFilesThatMayBeRun) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  writeFile("bin/notes.txt", "not a program");
  writeFile("bin/setup.exe", "named as one");
  ASSERT_TRUE(QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  start();
  QStringList listed;
  chooser = [&](frmGetFileFromTree &w) {
    w.SetTreePath(path("bin"));
    listed = w.listedNames();
    w.Cancel();
  };
  openSettings([](frmSettings &w) { w.cmdCustomBrowser->click(); });
  EXPECT_EQ(listed, (QStringList{"setup.exe", "viewer"}));
}

// "&Office files location" shows the five office program paths of lines 38
// to 42, each with its locate button, and "&All have same location as
// Word" fills the other four from Word's folder.
TEST_F(SettingsWindowTest, TheOfficeLocationsAreTheFiveLinesWithALocateButtonEach) {
  writeFile("office/word", "#!/bin/sh\n");
  startWith({{line::OfficeWord, path("office/word").toUtf8()}, {line::OfficeAccess, "/old/access"}});
  QString caption, sameCaption;
  QStringList shown;
  bool plus86 = true;
  int locateButtonsWired = 0, asked = 0;
  setFileDialogHook([&asked](const FileDialogRequest &) -> std::optional<QString> {
    ++asked;
    return std::nullopt;
  });
  frmProgramLocations::setRunner([&](frmProgramLocations &w) {
    caption = w.windowTitle();
    sameCaption = w.cmdSameForAll->text();
    plus86 = w.cmdPlus86 != nullptr;
    for (QLineEdit *box : w.prgText) shown << box->text();
    // Each locate button asks for its program (nothing is chosen here).
    for (QPushButton *b : w.locate) {
      const int before = choosers + asked;
      b->click();
      locateButtonsWired += choosers + asked > before ? 1 : 0;
    }
    w.cmdSameForAll->click();
    w.cmdClose->click();
  });
  openSettings([](frmSettings &w) { w.cmdOffice->click(); });
  frmProgramLocations::setRunner(nullptr);
  setFileDialogHook({});
  EXPECT_EQ(caption, "Locations of MS Office programs");
  EXPECT_EQ(sameCaption, "&All have same location as Word");
  EXPECT_FALSE(plus86);
  EXPECT_EQ(locateButtonsWired, 5);
  EXPECT_EQ(shown, (QStringList{path("office/word"), "", "", "", "/old/access"}));
  for (int line : {line::OfficeExcel, line::OfficePowerPoint, line::OfficePublisher, line::OfficeAccess})
    EXPECT_TRUE(frame->settings.text(line).startsWith(path("office/"))) << line;
}

// A font accepted without a name keeps the name; a style other than bold
// turns bold off.
TEST_F(SettingsWindowTest, AMenuFontWithoutANameKeepsTheName) {
  startWith({{line::MenuFontName, "Serif"}, {line::MenuFontSize, "9"}, {line::MenuFontBold, "-1"}});
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstName->setCurrentRow(0);
    w.lstSize->setCurrentRow(w.lstSize->count() - 1);
    w.cmdApply_Click();
  });
  openSettings([](frmSettings &w) { w.cmdMenuFont->click(); });
  EXPECT_EQ(frame->settings.text(line::MenuFontName), "Serif");
  EXPECT_NE(frame->settings.text(line::MenuFontSize), "9");
  EXPECT_EQ(frame->settings.number(line::MenuFontBold), 0);
}

// The menu font of lines 7 to 9 is the font of the menus themselves, from
// the start and after "&Menu font", the grid's pop-up menu included.
TEST_F(SettingsWindowTest, TheMenuFontIsTheMenusOwnFromTheStartAndAfterMenuFont) {
  startWith({{line::MenuFontName, "Liberation Serif"}, {line::MenuFontSize, "15"}, {line::MenuFontBold, "-1"}});
  QMenu *file = frame->findChild<QMenu *>("mnuFile");
  ASSERT_TRUE(file);
  for (const QMenu *m : {file, frame->mnuPopupMenu}) {
    EXPECT_EQ(m->font().family(), "Liberation Serif") << m->objectName().toStdString();
    EXPECT_EQ(m->font().pointSize(), 15) << m->objectName().toStdString();
    EXPECT_TRUE(m->font().bold()) << m->objectName().toStdString();
  }
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstSize->setCurrentRow(w.lstSize->count() - 1);
    w.cmdApply_Click();
  });
  openSettings([](frmSettings &w) { w.cmdMenuFont->click(); });
  const int size = int(frame->settings.number(line::MenuFontSize));
  ASSERT_NE(size, 15);
  EXPECT_EQ(frame->mnuPopupMenu->font().pointSize(), size);
  EXPECT_FALSE(frame->mnuPopupMenu->font().bold());
  EXPECT_EQ(file->font().pointSize(), size);
}

// "&Dockstrip font", from the side list bar's own "Settings" row, gives the
// bar its font at once.
TEST_F(SettingsWindowTest, TheDockstripFontGoesToTheSideListBarAtOnce) {
  startWith({{line::SideBarShown, "1"}});
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstSize->setCurrentRow(w.lstSize->count() - 1);
    w.cmdApply_Click();
  });
  frmSettings::setRunner([](frmSettings &w) {
    w.cmdDockstripFont->click();
    w.reject();
  });
  frame->iGridListBar->setCurrentCell(14, 0);  // "Settings"
  QTest::keyClick(frame->iGridListBar, Qt::Key_Return);
  frmSettings::setRunner(nullptr);
  frmQuickNameSize::setRunner(nullptr);
  const int size = int(frame->settings.number(line::DockstripFontSize));
  EXPECT_GT(size, 0);
  EXPECT_EQ(frame->iGridListBar->font().pointSize(), size);
  EXPECT_EQ(frame->iGridListBar->currentRow(), 14);
}

}  // namespace
}  // namespace vh::cabinet::test
