// What a new user of VH_Cabinet meets through the program's own menus,
// tool buttons and command line: the lister's pattern kept in the settings
// line, starts of programs the settings leave empty, greyed commands while
// no table is open, a missing command-line file, the explorer without a
// file manager, and saving that says what it wrote where.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QProcess>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/widgets/tab_styles.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class CabinetCommandsTest : public CabinetTest {
 protected:
  QAction *action(const char *name) const { return frame->findChild<QAction *>(name); }
  void trigger(const char *name) {
    QAction *a = action(name);
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  QToolButton *button(const char *name) const { return frame->findChild<QToolButton *>(name); }
  QByteArray bytesOf(const QString &file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(CabinetCommandsTest, TheListersPatternIsSettingsLineFifteen) {
  start();
  QStringList whileOpen, shown;
  chooser = [&](frmGetFileFromTree &w) {
    whileOpen << frame->settings.text(line::PickerPattern);
    shown << w.txtSearchSpec->currentText();
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  trigger("mnuFile_Open");
  EXPECT_EQ(whileOpen, (QStringList{"*.*", "*.tbx"}));
  EXPECT_EQ(shown, (QStringList{"*.*", "*.tbx"}));
  // The lister leaves "0" in the line when it closes.
  EXPECT_EQ(frame->settings.text(line::PickerPattern), "0");
  // The line written at the end holds what the line held.
  frame->settings.set(line::PickerPattern, QStringLiteral("*.tbx"));
  ASSERT_TRUE(frame->settings.write(path("VH_Cabinet.ini")));
  CabinetSettings again;
  ASSERT_TRUE(again.read(path("VH_Cabinet.ini")));
  EXPECT_EQ(again.text(line::PickerPattern), "*.tbx");
}

TEST_F(CabinetCommandsTest, AProgramPathLeftEmptyStartsNothingAndSaysNothing) {
  start();
  ASSERT_TRUE(frame->settings.text(line::WebListBrowser).isEmpty());
  trigger("mnuMisc_Browser");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  // The webmail address is kept, and with no browser set nothing starts.
  ASSERT_TRUE(frame->settings.text(line::BrowserProgram).isEmpty());
  prompts().queueInput(QStringLiteral("mail.example.org"));
  frame->OpenWebmail();
  EXPECT_EQ(frame->settings.text(line::WebmailAddress), "mail.example.org");
  ASSERT_EQ(prompts().messages.size(), 0) << messageTexts().join("|").toStdString();
}

TEST_F(CabinetCommandsTest, TableCommandsAreGreyedWhileNoTableIsOpen) {
  start();
  for (const char *name : {"mnuFile_Save", "mnuFile_SaveAs", "mnuFile_FileInfo", "mnuFile_Close", "mnuEdit_Find",
                           "mnuEdit_AddOneRow", "mnuExport_Excel", "mnuCalc_Add", "mnuEdit_Font"}) {
    ASSERT_TRUE(action(name)) << name;
    EXPECT_FALSE(action(name)->isEnabled()) << name;
  }
  for (const char *name : {"cmdEditCell", "cmdFileInfo", "cmdClose", "imgUp", "imgDown", "cmdCopyToClip"}) {
    ASSERT_TRUE(button(name)) << name;
    EXPECT_FALSE(button(name)->isEnabled()) << name;
  }
  // Commands that need no table work, or say that they are not there.
  for (const char *name : {"mnuMisc_About", "mnuMisc_Settings", "mnuFile_DirLister", "mnuFile_Recent",
                           "mnuWindowSize", "mnuFile_Open", "mnuMisc_Explorer"})
    EXPECT_TRUE(action(name)->isEnabled()) << name;
  // The window size: a placement chosen in the chooser places the frame.
  QStringList percents;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    for (int i = 0; i < d.lstSize->count(); ++i) percents << d.lstSize->item(i)->text();
    d.lstPosition->setCurrentRow(0);
    d.cmdPosition->click();
  });
  trigger("mnuWindowSize");
  frmWindowSize::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(percents.size(), 9);
  EXPECT_TRUE(percents.contains("  85%"));
  EXPECT_NEAR(frame->width(), frame->screen()->availableGeometry().width(), 3);
  EXPECT_TRUE(button("cmdDirLister")->isEnabled());

  // A table opens: they come alive; its tab closes: greyed again.
  frame->openTextDatabases(sample(), 1);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_TRUE(action("mnuFile_Save")->isEnabled());
  EXPECT_TRUE(button("cmdEditCell")->isEnabled());
  trigger("mnuFile_Close");
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(openWindows(), 0);
  EXPECT_FALSE(action("mnuFile_Save")->isEnabled());
  EXPECT_FALSE(button("cmdEditCell")->isEnabled());
}

// With no table open, "Sa&ve all" and the grid's pop-up entries that work
// on a table are greyed, so their keys do nothing and say nothing, while
// "&Help text" (F1) reaches its program: here, where the text tool is not
// installed, it says that it cannot find it.
TEST_F(CabinetCommandsTest, SaveAllAndThePopUpGreyWithNoTableWhileHelpAnswers) {
  start();
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  ASSERT_TRUE(action("mnuFile_SaveAll"));
  EXPECT_FALSE(action("mnuFile_SaveAll")->isEnabled());
  struct Entry {
    int index;
    bool needsTable;
  };
  const QList<Entry> entries = {{0, true},  {1, true},   {3, false},  {4, false},  {5, true},  {6, true},
                                {7, true},  {8, true},   {10, true},  {11, true},  {12, true}, {14, true},
                                {15, false}, {17, false}};
  const auto popupEnabled = [this](int index) {
    QAction *a = frame->findChild<QAction *>(QStringLiteral("mnuPopup_%1").arg(index));
    EXPECT_TRUE(a) << index;
    return a && a->isEnabled();
  };
  for (const Entry &e : entries) EXPECT_EQ(popupEnabled(e.index), !e.needsTable) << e.index;
  QTest::keyClick(frame.get(), Qt::Key_F11, Qt::ControlModifier);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();

  QTest::keyClick(frame.get(), Qt::Key_F1);
  ASSERT_EQ(prompts().messages.size(), 1) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Workbench")) << messageTexts().join("|").toStdString();

  // A table opens: all of them come alive, and Ctrl+F11 saves it.
  prompts().clear();
  frame->openTextDatabases(copyOfSample("kept.tbx"), 1);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_TRUE(action("mnuFile_SaveAll")->isEnabled());
  for (const Entry &e : entries) EXPECT_TRUE(popupEnabled(e.index)) << e.index;
  QApplication::setActiveWindow(frame.get());
  QTest::keyClick(frame.get(), Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Databases saved to disk: ")) << messageTexts().join("|").toStdString();
}

TEST_F(CabinetCommandsTest, NextAndPreviousTabAreGreyedUntilATableIsOpenAndShowASingleTableAgain) {
  start();
  const auto switching = [&](bool on) {
    for (const char *name : {"mnuFile_SwitchTabsForward", "mnuFile_SwitchTabsBack"}) {
      ASSERT_TRUE(action(name)) << name;
      EXPECT_EQ(action(name)->isEnabled(), on) << name;
    }
    for (const char *name : {"cmdSwitchTabsForward", "cmdSwitchTabsBack"}) {
      ASSERT_TRUE(button(name)) << name;
      EXPECT_EQ(button(name)->isEnabled(), on) << name;
    }
  };
  switching(false);
  const QString second = copyOfSample("second.tbx");
  frame->openTextDatabases(sample(), 1);
  switching(true);
  // A single table: both come back to it.
  QWidget *only = frame->mdiArea->activeSubWindow();
  trigger("mnuFile_SwitchTabsForward");
  EXPECT_EQ(frame->mdiArea->activeSubWindow(), only);
  button("cmdSwitchTabsBack")->click();
  EXPECT_EQ(frame->mdiArea->activeSubWindow(), only);
  EXPECT_TRUE(prompts().messages.isEmpty());
  frame->openTextDatabases(second, 1);
  ASSERT_EQ(openWindows(), 2);
  switching(true);
  QWidget *before = frame->mdiArea->activeSubWindow();
  trigger("mnuFile_SwitchTabsForward");
  EXPECT_NE(frame->mdiArea->activeSubWindow(), before);
}

// A style from the menu gives the side panel, its label and the exit button
// the strip's colour as well as the tool bar; the style buttons leave the
// colours.
TEST_F(CabinetCommandsTest, AStyleFromTheMenuColoursTheSidePanelAndItsLabel) {
  startWith({{line::TabStyle, "20"}, {line::SideBarShown, "1"}});
  action("mnuStyle_8")->trigger();  // "gray, rounded"
  const QColor strip = tabStripColour(14);
  EXPECT_EQ(frame->Picture2->palette().color(QPalette::Window), strip);
  EXPECT_EQ(frame->lblListBar->palette().color(QPalette::Window), strip);
  EXPECT_TRUE(frame->picToolbar->styleSheet().contains(strip.name())) << frame->picToolbar->styleSheet().toStdString();
  EXPECT_TRUE(button("cmdExit")->styleSheet().contains(strip.name())) << button("cmdExit")->styleSheet().toStdString();
  button("cmdStyleForward")->click();
  EXPECT_EQ(frame->Picture2->palette().color(QPalette::Window), strip);
}

TEST_F(CabinetCommandsTest, TheStyleMenuMovesItsTickAndTheButtonsStepTheStoredStyle) {
  startWith({{line::TabStyle, "20"}});
  EXPECT_EQ(frame->TabStyleShown, 20);
  QAction *grayRounded = action("mnuStyle_8");
  ASSERT_TRUE(grayRounded);
  grayRounded->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  int ticked = 0;
  for (QAction *a : frame->findChildren<QAction *>())
    if (a->objectName().startsWith("mnuStyle_") && a->isChecked()) ++ticked;
  EXPECT_EQ(ticked, 1);
  EXPECT_TRUE(grayRounded->isChecked());
  EXPECT_EQ(frame->TabStyleShown, 14);
  EXPECT_EQ(frame->settings.number(line::TabStyle), 20);
  // The strip's option that goes with the style: on up to 10, off above.
  QTabBar *strip = frame->mdiArea->findChild<QTabBar *>();
  ASSERT_TRUE(strip);
  EXPECT_FALSE(strip->drawBase());
  action("mnuStyle_2")->trigger();
  EXPECT_EQ(frame->TabStyleShown, 5);
  EXPECT_TRUE(strip->drawBase());
  action("mnuStyle_5")->trigger();
  EXPECT_TRUE(strip->drawBase());
  action("mnuStyle_11")->trigger();
  EXPECT_EQ(frame->TabStyleShown, 25);
  EXPECT_FALSE(strip->drawBase());
  grayRounded->trigger();
  // "Previous style" steps from the stored number, not from the one shown.
  button("cmdStyleForward")->click();
  EXPECT_EQ(frame->TabStyleShown, 25);
  EXPECT_EQ(frame->settings.number(line::TabStyle), 25);
  button("cmdStyleBack")->click();
  EXPECT_EQ(frame->TabStyleShown, 20);
  // The ends of the cycle, and a number outside it.
  frame->settings.set(line::TabStyle, 40);
  button("cmdStyleForward")->click();
  EXPECT_EQ(frame->TabStyleShown, 0);
  button("cmdStyleBack")->click();
  EXPECT_EQ(frame->TabStyleShown, 40);
  frame->settings.set(line::TabStyle, 2);
  button("cmdStyleForward")->click();
  EXPECT_EQ(frame->TabStyleShown, 2);
}

TEST_F(CabinetCommandsTest, ATableNamedOnTheCommandLineThatIsMissingIsNamed) {
  start({path("Gone.tbx")});
  EXPECT_EQ(openWindows(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("Gone.tbx"))) << prompts().messages[0].text.toStdString();
}

// A command line of one double quote names no file: nothing is said, and
// the recent-files list still comes at the first activation.
TEST_F(CabinetCommandsTest, ACommandLineOfALoneDoubleQuoteNamesNoFile) {
  writeFile("VH_Cabinet.rec", (sample() + " | 0*2024.05.01   14:03\r\n").toUtf8());
  int listsShown = 0;
  frmFileList::setRunner([&](frmFileList &w) {
    ++listsShown;
    w.mnuExit->trigger();
  });
  startWith({{line::RecentAtStart, "1"}}, {"\""});
  QEvent activation(QEvent::WindowActivate);
  QCoreApplication::sendEvent(frame.get(), &activation);
  frmFileList::setRunner(nullptr);
  EXPECT_TRUE(frame->CommandLineFile.isEmpty()) << frame->CommandLineFile.toStdString();
  EXPECT_EQ(openWindows(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(listsShown, 1);
}

TEST_F(CabinetCommandsTest, TheExplorerSaysSoWhereNoFileManagerCanShowAFolder) {
  setUrlOpener([](const QUrl &) { return false; });
  start();
  trigger("mnuMisc_Explorer");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started for this folder:"));
  prompts().clear();
  button("cmdWindowsExplorer")->click();
  EXPECT_EQ(prompts().messages.size(), 1);
  setUrlOpener(nullptr);
}

TEST_F(CabinetCommandsTest, SavingSaysWhatWasWrittenWhere) {
  start({sample()});
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->TableAltered, 0);
  trigger("mnuFile_Save");
  const QString said = frame->statusBar()->currentMessage();
  EXPECT_TRUE(said.contains(QDir::toNativeSeparators(sample()))) << said.toStdString();
  EXPECT_TRUE(said.contains("[ 10 ] rows")) << said.toStdString();
  EXPECT_TRUE(said.contains("[ 3 ] columns")) << said.toStdString();
}

TEST_F(CabinetCommandsTest, AFileWithTextTheTableCannotHoldIsNeverWrittenOver) {
  // A fourth cell in a table of three columns.
  QByteArray bytes = bytesOf(sample());
  bytes.replace("@col_3\r\nCorpus terms\r\n;", "@col_3\r\nCorpus terms\r\n@col_4\r\nA note kept here\r\n;");
  ASSERT_TRUE(bytes.contains("A note kept here"));
  writeFile("Noted.tbx", bytes);
  start({path("Noted.tbx")});
  ASSERT_EQ(openWindows(), 1);
  TableWindow *t = active();
  t->TableAltered = 1;
  trigger("mnuFile_Save");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This table file is not written over:"));
  EXPECT_EQ(bytesOf(path("Noted.tbx")), bytes);
  EXPECT_EQ(t->TableAltered, 1);
  // Under another name it is saved, and from then on saved there.
  prompts().clear();
  chooseAnswer(path("Kept.tbx"));
  trigger("mnuFile_SaveAs");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(QFileInfo::exists(path("Kept.tbx")));
  EXPECT_EQ(t->TableAltered, 0);
  trigger("mnuFile_Save");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(bytesOf(path("Noted.tbx")), bytes);
}

TEST_F(CabinetCommandsTest, SaveAsThroughALinkToAFileTheTableCannotHoldWritesNothing) {
  QByteArray bytes = bytesOf(sample());
  bytes.replace("@col_3\r\nCorpus terms\r\n;", "@col_3\r\nCorpus terms\r\n@col_4\r\nA note kept here\r\n;");
  ASSERT_TRUE(bytes.contains("A note kept here"));
  writeFile("Noted.tbx", bytes);
  ASSERT_TRUE(QFile::link(path("Noted.tbx"), path("Link.tbx")));
  start({path("Noted.tbx")});
  ASSERT_EQ(openWindows(), 1);
  TableWindow *t = active();
  t->TableAltered = 1;
  // The other name is the same file: its note would be lost all the same.
  chooseAnswer(path("Link.tbx"), true);
  trigger("mnuFile_SaveAs");
  EXPECT_EQ(bytesOf(path("Noted.tbx")), bytes);
  EXPECT_TRUE(QFileInfo(path("Link.tbx")).isSymLink());
  EXPECT_EQ(t->TableAltered, 1);
  EXPECT_EQ(t->TxtDbFile, path("Noted.tbx"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith("This table file is not written over:"))
      << messageTexts().join("|").toStdString();
}

TEST_F(CabinetCommandsTest, TheFrameFitsTheSmallerScreens) {
  start({sample()});
  for (const QSize screen : {QSize(1600, 1000), QSize(1280, 720)}) {
    const QSize least = frame->minimumSizeHint();
    EXPECT_LE(least.width(), screen.width());
    EXPECT_LE(least.height(), screen.height() - 40);
  }
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

TEST_F(CabinetCommandsTest, TheShippedSettingsStartCleanly) {
  QFile::remove(path("VH_Cabinet.ini"));
  QProcess p;
  p.start(QStringLiteral(VH_BIN_DIR "/VH_Cabinet_default_settings"), {folder()});
  ASSERT_TRUE(p.waitForFinished(10000));
  ASSERT_EQ(p.exitCode(), 0);
  const QByteArray shipped = readFile("VH_Cabinet.ini");
  EXPECT_EQ(shipped.count("\r\n"), kSettingsLines);
  EXPECT_FALSE(shipped.contains(QFile::encodeName(folder())));
  start();
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(frame->settings.number(line::TabWidth), kDefaultTabWidth);
  EXPECT_EQ(frame->settings.text(line::WordDelimiters), QString(defaultWordDelimiters()).remove('\r'));
}

}  // namespace
}  // namespace vh::cabinet::test
