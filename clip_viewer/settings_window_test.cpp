// The settings window, opened through the main window's "&Settings"
// command with the test acting on the window instead of a modal loop.

#include <QTableWidget>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "clip_viewer/test_snipwatch_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh::snipwatch {
namespace {

class SettingsWindowTest : public SnipwatchWindowTest {
 protected:
  // Opens the settings window from the menu and acts on it.
  void openSettings(const std::function<void(frmSettings &)> &act) {
    frmSettings::setRunner([&](frmSettings &s) {
      ++shown;
      act(s);
    });
    window->menuAction("mnuSettings")->trigger();
  }
  int shown = 0;
};

// The colour a control paints itself in.
QColor paintedColour(QWidget *w) { return w->grab().toImage().pixelColor(1, 1); }

TEST_F(SettingsWindowTest, TheControlsShowTheSettings) {
  SnipwatchSettings s;
  s.set(line::YourBrowser, "/usr/bin/firefox");
  s.set(line::TopicalNotesFile, "/home/ann/notes.rtf");
  s.set(line::AutoLoadLastFile, 1);
  s.set(line::UseControlFont, 1);
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  start();
  openSettings([](frmSettings &f) {
    EXPECT_TRUE(f.windowTitle().isEmpty());
    EXPECT_EQ(f.txtCustomBrowser->text(), "/usr/bin/firefox");
    EXPECT_EQ(f.txtTopicalNotesFile->text(), "/home/ann/notes.rtf");
    EXPECT_FALSE(f.chkStartWithCumulativeBox->isChecked());
    EXPECT_TRUE(f.chkAutoLoadLastFile->isChecked());
    EXPECT_TRUE(f.chkUseControlFonts->isChecked());
    EXPECT_EQ(f.Label5->text(), "Your browser");
    EXPECT_EQ(f.Label1->text(), "Topical notes file");
    EXPECT_EQ(f.chkStartWithCumulativeBox->text(), "Always start with cumulative clipboard text box");
    EXPECT_EQ(f.chkAutoLoadLastFile->text(), "Autoload last used file into cumulative clipboard text box");
    EXPECT_EQ(f.chkUseControlFonts->text(), "User control font?");
    EXPECT_EQ(f.cmdButtonColour->text(), "&Button colour");
    EXPECT_EQ(f.cmdDockstripFont->text(), "Dockstrip font");
    EXPECT_EQ(f.cmdControlFont->text(), "Contro&l font");
    EXPECT_EQ(f.cmdClose->text(), "&Close");
    // Typing into a path box changes no setting.
    f.txtCustomBrowser->setText("/typed");
    f.chkAutoLoadLastFile->click();
    f.chkUseControlFonts->click();
    f.cmdClose->click();
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.text(line::YourBrowser), "/usr/bin/firefox");
  EXPECT_EQ(window->settings.number(line::AutoLoadLastFile), 0);
  EXPECT_EQ(window->settings.number(line::UseControlFont), 0);
}

TEST_F(SettingsWindowTest, TheStartViewBoxShowsTheCumulativeBoxAtOnce) {
  frmSnipwatch &w = start();
  openSettings([&](frmSettings &f) {
    f.chkStartWithCumulativeBox->click();
    EXPECT_EQ(w.settings.number(line::StartWithCumulativeBox), 1);
    EXPECT_TRUE(w.CumulativeBoxFrame->isVisible());
    EXPECT_EQ(w.frameCaption(w.CumulativeBoxFrame), " Cumulative clipboard textbox ");
    EXPECT_FALSE(w.rtfBox(7)->isVisible());
    f.chkStartWithCumulativeBox->click();
    EXPECT_EQ(w.settings.number(line::StartWithCumulativeBox), 0);
    EXPECT_FALSE(w.CumulativeBoxFrame->isVisible());
    EXPECT_TRUE(w.rtfBox(7)->isVisible());
    f.chkStartWithCumulativeBox->click();
  });
  // Opened again while the setting is 1: loading the window shows the box.
  w.hideCumulativeBox();
  openSettings([&](frmSettings &f) {
    EXPECT_TRUE(f.chkStartWithCumulativeBox->isChecked());
    EXPECT_TRUE(w.CumulativeBoxFrame->isVisible());
  });
}

TEST_F(SettingsWindowTest, AChosenColourPaintsTheWindowAndACancelChangesNothing) {
  frmSnipwatch &w = start();
  std::optional<QColor> answer = QColor(10, 200, 30);
  QColor shownWith;
  setColourDialog([&](QWidget *, const QColor &initial, bool) {
    shownWith = initial;
    return answer;
  });
  openSettings([](frmSettings &f) { f.cmdButtonColour->click(); });
  EXPECT_EQ(w.settings.number(line::ButtonColour), colourValue(10, 200, 30));
  EXPECT_EQ(w.toolButton("cmdSettings")->palette().color(QPalette::Button), QColor(10, 200, 30));
  EXPECT_EQ(paintedColour(w.lblFormats), QColor(10, 200, 30));
  EXPECT_EQ(paintedColour(w.client()), QColor(10, 200, 30));
  // The exit button keeps its own colour.
  EXPECT_NE(w.toolButton("cmdExit")->palette().color(QPalette::Button), QColor(10, 200, 30));

  answer = std::nullopt;
  openSettings([](frmSettings &f) { f.cmdButtonColour->click(); });
  EXPECT_EQ(shownWith, QColor(10, 200, 30));
  EXPECT_EQ(w.settings.number(line::ButtonColour), colourValue(10, 200, 30));
  EXPECT_EQ(w.toolButton("cmdSettings")->palette().color(QPalette::Button), QColor(10, 200, 30));

  // The next start paints the window from the settings file.
  w.close();
  frmSnipwatch again;
  again.startUp();
  EXPECT_EQ(again.toolButton("cmdAllTypes")->palette().color(QPalette::Button), QColor(10, 200, 30));
}

TEST_F(SettingsWindowTest, TheFontButtonsKeepTheChosenFonts) {
  frmSnipwatch &w = start();
  std::optional<QFont> answer;
  QFont shownWith;
  setFontDialog([&](QWidget *, const QFont &initial) {
    shownWith = initial;
    return answer;
  });
  QFont chosen("Liberation Serif");
  chosen.setPointSizeF(13.4);
  chosen.setBold(true);
  answer = chosen;
  openSettings([](frmSettings &f) {
    f.chkUseControlFonts->click();
    f.cmdControlFont->click();
    // Applied to the settings window at once.
    EXPECT_EQ(f.cmdClose->font().family(), "Liberation Serif");
    EXPECT_TRUE(f.cmdClose->font().bold());
  });
  EXPECT_EQ(w.settings.text(line::ControlFontName), "Liberation Serif");
  EXPECT_EQ(w.settings.number(line::ControlFontSize), 13);
  EXPECT_EQ(w.settings.number(line::ControlFontBold), -1);

  chosen.setBold(false);
  chosen.setPointSize(9);
  answer = chosen;
  openSettings([](frmSettings &f) { f.cmdDockstripFont->click(); });
  EXPECT_EQ(w.settings.text(line::ListBarFontName), "Liberation Serif");
  EXPECT_EQ(w.settings.number(line::ListBarFontSize), 9);
  EXPECT_EQ(w.settings.number(line::ListBarFontBold), 0);
  // The side bar takes it at once.
  EXPECT_EQ(w.iGridListBar->font().family(), "Liberation Serif");
  EXPECT_EQ(w.iGridListBar->font().pointSize(), 9);

  // A cancel keeps both fonts; the dialog opened on the one kept.
  answer = std::nullopt;
  openSettings([](frmSettings &f) { f.cmdControlFont->click(); });
  EXPECT_EQ(shownWith.family(), "Liberation Serif");
  EXPECT_EQ(shownWith.pointSize(), 13);
  EXPECT_TRUE(shownWith.bold());
  EXPECT_EQ(w.settings.number(line::ControlFontSize), 13);
}

TEST_F(SettingsWindowTest, ThePathButtonsChooseAndRefuseALineBreak) {
  frmSnipwatch &w = start();
  QList<FileDialogRequest> asked;
  std::optional<QString> answer = QString("/opt/browser/run");
  setFileDialogHook([&](const FileDialogRequest &r) {
    asked << r;
    return answer;
  });
  openSettings([&](frmSettings &f) {
    f.cmdCustomBrowser->click();
    EXPECT_EQ(f.txtCustomBrowser->text(), "/opt/browser/run");
    answer = QString("/home/ann/notes\nsecond.rtf");
    f.cmdTopicalNotes->click();
    EXPECT_EQ(f.txtTopicalNotesFile->text(), "");
    answer = std::nullopt;
    f.cmdTopicalNotes->click();
    answer = QString("/home/ann/notes.rtf");
    f.cmdTopicalNotes->click();
    EXPECT_EQ(f.txtTopicalNotesFile->text(), "/home/ann/notes.rtf");
  });
  ASSERT_EQ(asked.size(), 4);
  EXPECT_EQ(asked[0].title, "Get viewer for internet files (.HTM(L), etc.)");
  EXPECT_EQ(asked[0].filters, QStringList{"Programs (*)"});
  EXPECT_EQ(asked[1].title, "Get \"Topical Notes\" file");
  EXPECT_EQ(asked[1].filters, (QStringList{"RTF files (*.rtf)", "Text files (*.txt)", "All files (*)"}));
  EXPECT_EQ(asked[3].fileName, "");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This path holds a line break"));
  EXPECT_EQ(w.settings.text(line::YourBrowser), "/opt/browser/run");
  EXPECT_EQ(w.settings.text(line::TopicalNotesFile), "/home/ann/notes.rtf");

  // Chosen again, each dialog opens on the path kept.
  asked.clear();
  answer = std::nullopt;
  openSettings([&](frmSettings &f) {
    f.cmdCustomBrowser->click();
    f.cmdTopicalNotes->click();
  });
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].fileName, "/opt/browser/run");
  EXPECT_EQ(asked[1].fileName, "/home/ann/notes.rtf");
  EXPECT_EQ(w.settings.text(line::YourBrowser), "/opt/browser/run");

  // Both reach the settings file at the exit, each on its own line.
  w.close();
  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  EXPECT_EQ(back.text(line::YourBrowser), "/opt/browser/run");
  EXPECT_EQ(back.text(line::TopicalNotesFile), "/home/ann/notes.rtf");
  EXPECT_EQ(back.text(line::CumulativeTextFile), "Snipwatch_Contents.rtf");
}

}  // namespace
}  // namespace vh::snipwatch
