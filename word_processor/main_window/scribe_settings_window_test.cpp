// VH_Scribe's settings window as F3 and "&User settings" open it: the
// boxes written the moment they are clicked, the fonts, colours, menu
// height and return password, and the commands it hands to the program.

#include <gtest/gtest.h>

#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/core/launcher.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/text_windows/parameters_window.h"
#include "word_processor/main_window/command_panels.h"
#include "word_processor/annotations/marker_points_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeSettingsWindowTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmParameters::setRunner({});
    frmLocationsOfProgs::setRunner({});
    setProgramStarter({});
    frmQuickNameSize::setRunner({});
    frmCtrlRet::setRunner({});
    setColourDialog({});
    ScribeTest::TearDown();
  }
  DocumentWindow *openWrittenAfterStart(const char *name, const char *content) {
    start();
    prompts.messages.clear();
    return openWritten(name, content);
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    prompts.messages.clear();
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void trigger(frmParameters &w, const char *item) {
    QAction *a = w.findChild<QAction *>(QLatin1String(item));
    ASSERT_TRUE(a) << item;
    a->trigger();
  }
  vh::test::PromptRecorder &prompts = vh::test::PromptRecorder::current();
};

TEST_F(ScribeSettingsWindowTest, UserSettingsOpensTheWindowAndEachBoxWritesItsSettingAtOnce) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  G().settings.set(1019, 0);
  G().settings.set(1014, 1);
  G().settings.set(605, 1);
  G().settings.set(1065, 1);
  G().settings.set(50, 0);
  bool shown = false;
  frmParameters::setRunner([&](frmParameters &w) {
    shown = true;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Settings"));
    EXPECT_TRUE(w.box("chkYesButtonColours")->isChecked());
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.optPaste[0]->isChecked());
    EXPECT_TRUE(w.txtReturnPassword->text().isEmpty());
    // Flat windows and coloured buttons are never both ticked.
    w.box("chkWindows10Style")->click();
    EXPECT_EQ(G().settings.number(1019), 1);
    EXPECT_EQ(G().settings.number(1014), 0);
    EXPECT_FALSE(w.box("chkYesButtonColours")->isChecked());
    w.box("chkYesButtonColours")->click();
    EXPECT_EQ(G().settings.number(1014), 1);
    EXPECT_EQ(G().settings.number(1019), 0);
    w.box("chkConfirmExit")->click();
    EXPECT_EQ(G().settings.text(533), QStringLiteral("1"));
    w.box("chkSelectionHighlighting")->click();
    EXPECT_EQ(G().settings.number(517), 1);
    w.Option2->click();
    EXPECT_EQ(G().settings.number(605), 2);
    w.optPaste[1]->click();
    EXPECT_EQ(G().settings.number(1065), 0);
    EXPECT_EQ(G().settings.number(1067), 1);
    // Taken only when the window closes.
    w.box("chkHTML")->click();
    EXPECT_EQ(G().settings.number(50), 0);
    w.cmdExit->click();
  });
  // "&User settings" of the Misc menu, its key F3.
  QAction *item = main->findChild<QAction *>(QStringLiteral("mnuMisc_Parameters"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(item->text(), QStringLiteral("&User settings"));
  item->trigger();
  ASSERT_TRUE(shown);
  EXPECT_EQ(G().settings.number(50), 1);
  EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ScribeSettingsWindowTest, MenuHeightRefusesLettersNegativesAndHugeNumbers) {
  ASSERT_TRUE(startWith("text"));
  QMenu *first = main->menuBar()->findChildren<QMenu *>().value(0);
  ASSERT_TRUE(first);
  const int before = first->maximumHeight();
  for (const char *bad : {"abc", "-3", "99999999999999", "13", "28", "2.5e1"}) prompts.queueInput(QLatin1String(bad));
  prompts.queueInput(std::nullopt);  // a cancel says nothing
  frmParameters::setRunner([](frmParameters &w) {
    for (int i = 0; i < 7; ++i) trigger(w, "mnuMenuHeight");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  ASSERT_EQ(prompts.inputs.size(), 7);
  EXPECT_EQ(prompts.inputs[0].prompt, QStringLiteral("Enter a value between 14 and 27 (rows per menu)."));
  EXPECT_EQ(prompts.inputs[0].defaultText, QStringLiteral("24"));
  ASSERT_EQ(prompts.messages.size(), 6);
  EXPECT_TRUE(prompts.messages[2].text.contains(QStringLiteral("between 14 and 27"))) << prompts.messages[2].text.toStdString();
  EXPECT_EQ(first->maximumHeight(), before);

  prompts.queueInput(QStringLiteral(" 14 "));
  frmParameters::setRunner([](frmParameters &w) { trigger(w, "mnuMenuHeight"); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_LT(first->maximumHeight(), before);
  EXPECT_EQ(first->maximumHeight(), 14 * (first->fontMetrics().height() + 8));
}

TEST_F(ScribeSettingsWindowTest, BlackIsAColourAndACancelKeepsTheButtonColour) {
  ASSERT_TRUE(startWith("text"));
  G().settings.set(599, 255);
  G().settings.set(751, 12345);
  std::optional<QColor> answer = QColor(Qt::black);
  setColourDialog([&](QWidget *, const QColor &, bool) { return answer; });
  frmParameters::setRunner([&](frmParameters &w) {
    trigger(w, "mnuButtonColour");
    EXPECT_EQ(G().settings.number(599), 0) << "black is taken for the buttons";
    G().settings.set(599, 255);
    // The current-file line shows its own colour for 0, as the loaded-files
    // list does: black would be gone at the next start, so it changes nothing.
    trigger(w, "mnuFileNameColour");
    EXPECT_EQ(G().settings.number(751), 12345);
    answer.reset();
    trigger(w, "mnuButtonColour");
    EXPECT_EQ(G().settings.number(599), 255) << "a cancel keeps the colour";
    answer = QColor(0, 0, 255);
    trigger(w, "mnuLoadedFilesColour");
    EXPECT_EQ(G().settings.number(510), 0xFF0000) << "Windows colour value";
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_TRUE(prompts.messages.isEmpty());
}

// The background chosen for the current-file line shows at once and again
// at the next start, which reads it from settings line 751.
TEST_F(ScribeSettingsWindowTest, TheCurrentFileColourShowsAtOnceAndAtTheNextStart) {
  ASSERT_TRUE(startWith("text"));
  EXPECT_TRUE(main->lblCurrentFile->styleSheet().isEmpty()) << "no colour set";
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); });
  frmParameters::setRunner([](frmParameters &w) {
    QPushButton *button = w.findChild<QPushButton *>(QStringLiteral("cmdShowCurrentFileColour"));
    ASSERT_TRUE(button);
    button->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_EQ(G().settings.number(751), 0x563412) << "Windows colour value";
  EXPECT_TRUE(main->lblCurrentFile->styleSheet().contains(QStringLiteral("#123456")))
      << main->lblCurrentFile->styleSheet().toStdString();

  QString error;
  ASSERT_TRUE(G().settings.write(path(kSettingsFileName), &error)) << error.toStdString();
  G().RedundantCopy = 1;
  main.reset();
  Host::install(nullptr);
  host.reset();
  main = std::make_unique<ScribeMainWindow>();
  host = std::make_unique<ScribeHost>(main.get());
  Host::install(host.get());
  start();
  EXPECT_EQ(G().settings.number(751), 0x563412);
  EXPECT_TRUE(main->lblCurrentFile->styleSheet().contains(QStringLiteral("#123456")))
      << main->lblCurrentFile->styleSheet().toStdString();
}

// A bold menu font chosen in the settings window (which keeps bold as -1)
// draws the text's two context menus, their sub-menus too, bold, as it
// does the menu bar.
TEST_F(ScribeSettingsWindowTest, TheContextMenusTakeTheBoldMenuFontOfTheSettingsWindow) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    const QList<QListWidgetItem *> found = q.lstName->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    q.lstName->setCurrentItem(found[0]);
    const QList<QListWidgetItem *> size = q.lstSize->findItems(QStringLiteral("12"), Qt::MatchExactly);
    ASSERT_FALSE(size.isEmpty());
    q.lstSize->setCurrentItem(size[0]);
    q.chkStyle[0]->setChecked(true);
    q.cmdApply_Click();
  });
  frmParameters::setRunner([](frmParameters &w) {
    trigger(w, "mnuMenuFont");
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  ASSERT_EQ(G().settings.text(line::MenuFontName), QStringLiteral("DejaVu Serif"));
  ASSERT_TRUE(main->menuBar()->font().bold());
  for (const bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    t->setSelStart(0);
    t->setSelLength(selected ? 4 : 0);
    active()->MouseDown(2, 0);  // the right click in the text
    QMenu *menu = active()->findChild<QMenu *>(selected ? QStringLiteral("mnuSelOptions") : QStringLiteral("mnuFile"));
    ASSERT_TRUE(menu);
    menu->hide();
    EXPECT_EQ(menu->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(menu->font().bold());
    const QList<QMenu *> subs = menu->findChildren<QMenu *>();
    ASSERT_FALSE(subs.isEmpty());
    for (QMenu *sub : subs) EXPECT_TRUE(sub->font().bold()) << sub->title().toStdString();
  }
}

// "Use black/blue-gray for text selection" reaches every open text, the
// ones behind the active one too.
TEST_F(ScribeSettingsWindowTest, TheSelectionHighlightingReachesEveryOpenText) {
  DocumentWindow *first = openWrittenAfterStart("one.txt", "first text");
  ASSERT_TRUE(first);
  DocumentWindow *second = openWritten("two.txt", "second text");
  ASSERT_TRUE(second);
  ASSERT_NE(first, second);
  ASSERT_EQ(active(), second);
  const QColor before = first->TXTextControl1->editor()->palette().color(QPalette::Active, QPalette::Highlight);
  G().settings.set(line::SelectionHighlighting, 0);
  frmParameters::setRunner([](frmParameters &w) {
    w.box("chkSelectionHighlighting")->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  ASSERT_EQ(G().settings.number(line::SelectionHighlighting), 1);
  const QColor front = second->TXTextControl1->editor()->palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_NE(front, before) << "the active text";
  EXPECT_EQ(first->TXTextControl1->editor()->palette().color(QPalette::Active, QPalette::Highlight), front)
      << "the text behind it";
}

TEST_F(ScribeSettingsWindowTest, BlackForTheLoadedFilesListKeepsTheColourItHas) {
  ASSERT_TRUE(startWith("text"));
  G().settings.set(510, 0xFF0000);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(Qt::black)); });
  frmParameters::setRunner([](frmParameters &w) {
    trigger(w, "mnuLoadedFilesColour");
    EXPECT_EQ(G().settings.number(510), 0xFF0000);
    QPushButton *button = w.findChild<QPushButton *>(QStringLiteral("cmdLFColour"));
    ASSERT_TRUE(button);
    button->click();
    EXPECT_EQ(G().settings.number(510), 0xFF0000);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ScribeSettingsWindowTest, TheReturnPasswordIsKeptOnlyAsItsHash) {
  ASSERT_TRUE(startWith("text"));
  G().settings.set(550, QString());
  auto typePassword = [](const QString &text) {
    frmParameters::setRunner([text](frmParameters &w) {
      w.txtReturnPassword->setFocus();
      QTest::keyClicks(w.txtReturnPassword, QStringLiteral("x"));
      w.txtReturnPassword->selectAll();
      if (text.isEmpty()) QTest::keyClick(w.txtReturnPassword, Qt::Key_Delete);
      else QTest::keyClicks(w.txtReturnPassword, text);
      w.cmdExit->click();
    });
  };
  typePassword(QStringLiteral("open sesame"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  const QString stored = G().settings.text(550);
  EXPECT_FALSE(stored.contains(QStringLiteral("sesame")));
  EXPECT_TRUE(isPasswordHash(stored)) << stored.toStdString();
  EXPECT_TRUE(verifyPassword(QStringLiteral("open sesame"), stored));

  // An untouched field keeps it; the field never shows it.
  frmParameters::setRunner([](frmParameters &w) {
    EXPECT_TRUE(w.txtReturnPassword->text().isEmpty());
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_EQ(G().settings.text(550), stored);

  typePassword(QString());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_TRUE(G().settings.text(550).isEmpty()) << "an emptied field removes it";
}

TEST_F(ScribeSettingsWindowTest, FontsComeFromTheQuickFontWindowAndACancelChangesNothing) {
  ASSERT_TRUE(startWith("text"));
  G().settings.set(564, QStringLiteral("DejaVu Serif"));
  G().settings.set(565, 9);
  G().settings.set(566, 2);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    EXPECT_TRUE(q.chkStyle[1]->isChecked()) << "italic handed in";
    const QList<QListWidgetItem *> found = q.lstName->findItems(QStringLiteral("DejaVu Sans"), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    q.lstName->setCurrentItem(found[0]);
    q.chkStyle[0]->setChecked(true);
    q.cmdApply_Click();
  });
  frmParameters::setRunner([](frmParameters &w) {
    trigger(w, "mnuLoadedFilesFont");
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_EQ(G().settings.text(564), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(G().settings.number(566), 3) << "bold and italic";

  G().settings.set(660, QStringLiteral("DejaVu Serif"));
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.chkStyle[0]->setChecked(true);
    q.cmdCancel_Click();
  });
  frmParameters::setRunner([](frmParameters &w) {
    w.findChild<QPushButton *>(QStringLiteral("cmdControlFont"))->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_EQ(G().settings.text(660), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(G().settings.number(38), 0);
}

TEST_F(ScribeSettingsWindowTest, ItsCommandsOpenTheProgramsWindowsOrSayTheyAreNotAvailable) {
  ASSERT_TRUE(startWith("text"));
  bool keyStrings = false;
  frmCtrlRet::setRunner([&](frmCtrlRet &) { keyStrings = true; });
  bool graphics = false;
  frmGraphicsSettings::setRunner([&](frmGraphicsSettings &) { graphics = true; });
  bool locations = false;
  frmProgramLocations::setRunner([&](frmProgramLocations &w) {
    locations = true;
    w.close();
  });
  frmParameters::setRunner([](frmParameters &w) {
    trigger(w, "mnuKeyCombinations");
    trigger(w, "mnuGraphics");
    trigger(w, "mnuOfficeFiles");
    trigger(w, "mnuFileInterface");
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  frmGraphicsSettings::setRunner({});
  frmProgramLocations::setRunner({});
  EXPECT_TRUE(keyStrings);
  EXPECT_TRUE(graphics);
  EXPECT_TRUE(locations);
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_FALSE(prompts.messages[0].text.contains(QStringLiteral("not available")))
      << "the program's own file interface question";
}

TEST_F(ScribeSettingsWindowTest, TheFileWindowsUserSettingsOpenItToo) {
  ASSERT_TRUE(startWith("text"));
  bool shown = false;
  frmParameters::setRunner([&](frmParameters &w) {
    shown = true;
    w.cmdExit->click();
  });
  host->showUserSettings();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(prompts.messages.isEmpty());
}

// The key shortcuts window and both clipboards open from the settings
// window whether or not a text is open; none of them says not available.
class ScribeSettingsWindowCommandsTest : public ScribeSettingsWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void openEach() {
    for (const char *item : {"mnuShortcuts", "cmdShortcuts", "mnuWindowsClipboard", "cmdWinClip",
                             "mnuCumulativeClipboard", "cmdCumClip"}) {
      SCOPED_TRACE(item);
      int shortcuts = 0, storage = 0;
      clipboardViewerShown = 0;
      prompts.messages.clear();
      frmShortcuts::setRunner([&](frmShortcuts &) { ++shortcuts; });
      frmClipTmp::setRunner([&](frmClipTmp &) { ++storage; });
      const QString name = QLatin1String(item);
      frmParameters::setRunner([&](frmParameters &w) {
        if (name.startsWith(QLatin1String("cmd"))) {
          QPushButton *b = w.findChild<QPushButton *>(name);
          ASSERT_TRUE(b);
          b->click();
        } else {
          trigger(w, item);
        }
        w.cmdExit->click();
      });
      ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
      frmShortcuts::setRunner({});
      EXPECT_EQ(shortcuts, name.contains(QLatin1String("hortcuts")) ? 1 : 0);
      EXPECT_EQ(clipboardViewerShown, name.contains(QLatin1String("Win")) ? 1 : 0);
      EXPECT_EQ(storage, name.contains(QLatin1String("Cum")) ? 1 : 0);
      EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).text.toStdString();
    }
  }
};

TEST_P(ScribeSettingsWindowCommandsTest, KeyShortcutsAndTheClipboardsOpenTheirWindows) {
  if (GetParam()) {
    ASSERT_TRUE(startWith("text"));
  } else {
    start();
    ASSERT_FALSE(active());
  }
  openEach();
}
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAText, ScribeSettingsWindowCommandsTest, ::testing::Bool());

// "Windows Explorer" opens on the current folder, not on the folder of the
// text that is open.
TEST_F(ScribeSettingsWindowTest, WindowsExplorerOpensOnTheCurrentFolder) {
  QDir().mkpath(path("texts"));
  start(writeFile(QStringLiteral("texts/a.txt"), "text"));
  ASSERT_TRUE(active());
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path(".")));
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened.append(u);
    return true;
  });
  frmParameters::setRunner([](frmParameters &w) {
    QPushButton *b = w.findChild<QPushButton *>(QStringLiteral("cmdWinExplorer"));
    ASSERT_TRUE(b);
    b->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  setUrlOpener({});
  const QString current = QDir::currentPath();
  QDir::setCurrent(kept);
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(current)});
  EXPECT_NE(QDir(current), QDir(path("texts")));
}

// The window's own keys reach its commands: F5 the key shortcuts window,
// Ctrl+W the clipboard viewer, not the main window's commands of those keys.
TEST_F(ScribeSettingsWindowTest, ItsKeysOpenKeyShortcutsAndTheWindowsClipboard) {
  ASSERT_TRUE(startWith("text"));
  int shortcuts = 0;
  clipboardViewerShown = 0;
  frmShortcuts::setRunner([&](frmShortcuts &) { ++shortcuts; });
  frmParameters::setRunner([](frmParameters &w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F5);
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  frmShortcuts::setRunner({});
  EXPECT_EQ(shortcuts, 1);
  EXPECT_EQ(clipboardViewerShown, 1);
  EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).text.toStdString();
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe::test {
namespace {

TEST(ProgramLocations, X86MovesThePathBetweenTheProgramFolders) {
  EXPECT_EQ(toggleX86("C:\\Program Files\\Editor\\edit.exe"), "C:\\Program Files (x86)\\Editor\\edit.exe");
  EXPECT_EQ(toggleX86("C:\\Program Files (x86)\\Editor\\edit.exe"), "C:\\Program Files\\Editor\\edit.exe");
  EXPECT_EQ(toggleX86("/usr/bin/vlc"), "/usr/bin/vlc");
}

TEST_F(ScribeSettingsWindowTest, TheUtilitiesMenuSetsTheEmailBrowserAndVideoPrograms) {
  ASSERT_TRUE(startWith("text"));
  writeFile("player.sh", "#!/bin/sh\n");
  QFile::setPermissions(path("player.sh"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  writeFile("notes.txt", "not a program");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  struct Case {
    const char *item, *caption;
    int line;
  };
  for (const Case &c : {Case{"mnuEmailManager", "Set your email program", 577},
                        Case{"mnuDefaultBrowser", "Set your internet browser", 638},
                        Case{"mnuVideoPlayer", "Set your program for video files", 562}}) {
    G().settings.set(c.line, QString());
    bool shown = false;
    frmLocationsOfProgs::setRunner([&](frmLocationsOfProgs &w) {
      shown = true;
      EXPECT_EQ(w.windowTitle(), c.caption);
      EXPECT_EQ(w.lblFileExsts->text(), "NO");
      // A missing file needs a Yes; No keeps the window.
      w.prgText1->setText(path("missing"));
      prompts.queueAnswer(mb::No);
      w.Accept();
      EXPECT_FALSE(w.accepted());
      // "&Load now" starts only a file that can be run.
      w.prgText1->setText(path("notes.txt"));
      EXPECT_EQ(w.lblFileExsts->text(), "YES");
      prompts.messages.clear();
      w.LoadNow();
      ASSERT_EQ(prompts.messages.size(), 1);
      EXPECT_EQ(prompts.messages[0].text, "Not a program file.");
      w.prgText1->setText(path("player.sh"));
      w.LoadNow();
      w.cmdAccept->click();
    });
    frmParameters::setRunner([&](frmParameters &w) { trigger(w, c.item); });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
    EXPECT_TRUE(shown) << c.item;
    EXPECT_EQ(G().settings.text(c.line), path("player.sh"));
  }
  ASSERT_EQ(started.size(), 3);
  EXPECT_EQ(started[0].program, path("player.sh"));
}

// Alt+B in the text without a browser set asks for one in the
// program-locations window; only an accepted path starts it.
TEST_F(ScribeSettingsWindowTest, AltBWithoutABrowserAsksForOneAndStartsOnlyAnAcceptedOne) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  writeFile("browser.sh", "#!/bin/sh\n");
  QFile::setPermissions(path("browser.sh"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  G().settings.set(638, QString());
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  int shown = 0;
  frmLocationsOfProgs::setRunner([&](frmLocationsOfProgs &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Set your internet browser");
    w.cmdClose->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(started.isEmpty());
  frmLocationsOfProgs::setRunner([&](frmLocationsOfProgs &w) {
    ++shown;
    w.prgText1->setText(path("browser.sh"));
    w.cmdAccept->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(G().settings.text(638), path("browser.sh"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("browser.sh"));
}

// A browser named by a path from no root is not the current folder's file
// of that name: Alt+B asks for one, the window says it does not exist, and
// "&Load now" starts nothing.
TEST_F(ScribeSettingsWindowTest, AltBNeverTakesTheBrowserFromTheCurrentFolder) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  QDir().mkpath(path("bin"));
  writeFile("bin/browser.sh", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/browser.sh"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QDir::setCurrent(folder());
  G().settings.set(638, QStringLiteral("bin/browser.sh"));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  int shown = 0;
  frmLocationsOfProgs::setRunner([&](frmLocationsOfProgs &w) {
    ++shown;
    EXPECT_EQ(w.lblFileExsts->text(), "NO");
    prompts.messages.clear();
    w.LoadNow();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Program file does not exist.");
    w.cmdClose->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(started.isEmpty()) << started.value(0).program.toStdString();
}

}  // namespace
}  // namespace vh::scribe::test
