#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/shipped_settings_layer.h"
#include "side_bar/dockstrip_settings.h"
#include "side_bar/dockstrip_settings_window.h"
#include "side_bar/dockstrip_starts.h"
#include "side_bar/dockstrip_window.h"

namespace vh::dockstrip {
namespace {

class DockstripTest : public vh::test::ProgramFolderTest {
 protected:
  QList<ProgramStart> starts;
  QList<QUrl> opened;

  void SetUp() override {
    ProgramFolderTest::SetUp();
    setProgramStarter([this](const ProgramStart &s) {
      starts << s;
      return true;
    });
    setUrlOpener([this](const QUrl &u) {
      opened << u;
      return true;
    });
    setOfficeSuiteLookup([] { return QString(); });
  }
  void TearDown() override {
    setProgramStarter({});
    setUrlOpener({});
    setOfficeSuiteLookup({});
    setFileDialogHook({});
    frmSetYourProg::setRunner({});
    frmSettings::setRunner({});
    ProgramFolderTest::TearDown();
  }
  // A stand-in program lying in the program folder, as a sibling may.
  QString program(const QString &name) {
    const QString p = writeFile(name, "#!/bin/sh\n");
    QFile(p).setPermissions(QFile(p).permissions() | QFileDevice::ExeOwner);
    return p;
  }
  QString startedName(int i = 0) const { return QFileInfo(starts.value(i).program).fileName(); }
  // Settings as the window reads them at start.
  void writeSettings(const QStringList &lines) {
    writeFile(QStringLiteral("Dockstrip.ini"), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  }
  // Started and in front, as a user meets it; false when it never got active.
  bool startShown(frmDockstrip &w) {
    w.startUp();
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
  }
};

// --- The settings file ---

TEST_F(DockstripTest, CommentLinesTakeNoPositionAndAreDroppedOnWrite) {
  QStringList values{"100", "200", "12000", "3000", "/b/browser", "/p/prog", "a b.txt", "/f/", "1",
                     "/d/dl.vav", "/a/ad.txt", "mail.example.com", "/w/sites.lst", "4"};
  writeSettings(QStringList{";one", ";two", ";three"} + values);
  PositionalSettings s(line::Count);
  declareDockstripSettings(s);
  ReadSettingsFile(s);
  PositionalSettings plain(line::Count);
  declareDockstripSettings(plain);
  writeSettings(values);
  ReadSettingsFile(plain);
  for (int i = 1; i <= line::Count; ++i) EXPECT_EQ(s.text(i), plain.text(i)) << "line " << i;
  EXPECT_EQ(s.number(line::ListBarRow), 4);
  EXPECT_EQ(s.text(line::OwnProgramFile), QStringLiteral("a b.txt"));
  ASSERT_TRUE(WriteSettingsFile(s));
  EXPECT_FALSE(readFile("Dockstrip.ini").contains(';'));
  EXPECT_EQ(readFile("Dockstrip.ini").count("\r\n"), 14);
}

TEST_F(DockstripTest, ShortAndOddFilesKeepTheirDefaults) {
  writeSettings({"  ", "-120", "letters", "0", "", "/p/own"});
  PositionalSettings s(line::Count);
  declareDockstripSettings(s);
  ReadSettingsFile(s);
  EXPECT_EQ(s.number(line::Top), 0);
  EXPECT_EQ(s.number(line::Left), -120);
  EXPECT_EQ(s.number(line::Height), 0);
  EXPECT_EQ(s.text(line::BrowserPath), QString()) << "an empty fifth line leaves the browser empty";
  EXPECT_EQ(s.text(line::OwnProgramPath), QStringLiteral("/p/own"));
  EXPECT_EQ(s.text(line::WebmailAddress), QString());
  EXPECT_EQ(s.number(line::ListBarRow), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(DockstripTest, AFailedSaveIsReportedWithThePath) {
  PositionalSettings s(line::Count);
  declareDockstripSettings(s);
  QDir(folder()).mkdir(QStringLiteral("Dockstrip.ini"));
  EXPECT_FALSE(WriteSettingsFile(s));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, saveErrorText(settingsPath()));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
}

TEST_F(DockstripTest, ProgramFilesFolderAndBackslash) {
  EXPECT_EQ(AppendBackslash(QStringLiteral("/opt/x")), QStringLiteral("/opt/x/"));
  EXPECT_EQ(AppendBackslash(QStringLiteral("/opt/x/")), QStringLiteral("/opt/x/"));
  EXPECT_EQ(AppendBackslash(QStringLiteral("C:\\Programs\\ ")), QStringLiteral("C:\\Programs\\ "));
  EXPECT_EQ(AppendBackslash(QStringLiteral("/opt/x  ")), QStringLiteral("/opt/x/"));
  QDir up(folder());
  up.cdUp();
  EXPECT_EQ(FindProgramFilesFolder(), up.absolutePath() + QLatin1Char('/'));
}

// --- The window ---

TEST_F(DockstripTest, FirstStartNamesTheSettingsFileAndOpensAtItsLeastSize) {
  frmDockstrip w;
  w.startUp();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(settingsPath()));
  EXPECT_EQ(w.iGridListBar->CurRow(), 0) << "no stored row";
  const TwipsRect area = *workAreaOf(&w);
  const TwipsRect place = placementOf(&w);
  EXPECT_GE(place.left, area.left);
  EXPECT_LE(place.top + place.height, area.top + area.height);
  EXPECT_GE(place.width, kMinWidthTwips);
  // Docked in the work area's top left corner, not centred.
  EXPECT_NEAR(place.left, area.left, 15);
  EXPECT_NEAR(place.top, area.top, 15);
  w.close();
  EXPECT_EQ(readFile("Dockstrip.ini").count("\r\n"), 14);
}

TEST_F(DockstripTest, SettingsThatCouldNotBeReadWholeAreLeftAsTheyAreAtTheClose) {
  const QByteArray large = "/p/own\r\n" + QByteArray(PositionalSettings::kMaxFileBytes, 'x') + "\r\n";
  for (const bool link : {true, false}) {
    QFile::remove(settingsPath());
    if (link)
      ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), settingsPath()));
    else
      writeFile(QStringLiteral("Dockstrip.ini"), large);
    frmDockstrip w;
    w.startUp();
    prompts().clear();
    w.close();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, saveErrorText(settingsPath()));
    if (link)
      EXPECT_EQ(QFileInfo(settingsPath()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    else
      EXPECT_EQ(readFile(QStringLiteral("Dockstrip.ini")), large);
  }
}

TEST_F(DockstripTest, TheShippedSettingsStartWithoutAWordAndAMissingFileIsNamedUnderTheProgramsName) {
  ASSERT_TRUE(test::layShippedSettings(QStringLiteral("Dockstrip"), folder()));
  EXPECT_FALSE(readFile("Dockstrip.ini").contains(QFile::encodeName(folder())));
  {
    frmDockstrip w;
    w.startUp();
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    EXPECT_EQ(w.iGridListBar->CurRow(), 0) << "no stored row";
    EXPECT_GE(placementOf(&w).width, kMinWidthTwips);
  }
  ASSERT_TRUE(QFile::remove(path("Dockstrip.ini")));
  const test::ProgramTitleScope title(QStringLiteral("Dockstrip"));
  frmDockstrip w;
  w.startUp();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Dockstrip");
}

TEST_F(DockstripTest, ABarLeftAtAnEdgeOpensThereAgain) {
  frmDockstrip first;
  first.startUp();
  const TwipsRect area = *workAreaOf(&first);
  first.close();
  // Left at the top left corner (0, 0), and at the right edge.
  for (const int left : {0, area.left + area.width - kMinWidthTwips}) {
    writeSettings({"0", QString::number(left), QString::number(kMinHeightTwips), QString::number(kMinWidthTwips)});
    frmDockstrip w;
    w.startUp();
    const TwipsRect place = placementOf(&w);
    EXPECT_NEAR(place.left, std::max(left, area.left), 15) << left;
    EXPECT_NEAR(place.top, area.top, 15) << left;
  }
}

TEST_F(DockstripTest, ButtonsShareTheWidth) {
  const ButtonRow r = buttonRowFor(2520);
  EXPECT_EQ(r.width, 550);
  EXPECT_EQ(std::vector<int>(r.lefts, r.lefts + 4), (std::vector<int>{120, 710, 1300, 1890}));
}

TEST_F(DockstripTest, ListBarRowsStartTheirPrograms) {
  const char *const names[] = {"PB_OwnFiles", "PB_EmailManager", "PB_FileManager", "PB_Scan",     "PB_WordProcessor",
                               "PB_Scratchpad", "PB_LatticeTree", "PB_FindText",  "PB_FindFiles", "Disk_Probe",
                               "PB_Diary",    "PB_PendingList"};
  for (const char *n : names) program(QString::fromLatin1(n));
  frmDockstrip w;
  w.startUp();
  w.show();
  for (int row = 1; row <= 12; ++row) {
    starts.clear();
    w.RunListBarRow(row);
    ASSERT_EQ(starts.size(), 1) << "row " << row;
    EXPECT_EQ(startedName(), QString::fromLatin1(names[row - 1])) << "row " << row;
    EXPECT_TRUE(starts[0].arguments.isEmpty());
    EXPECT_EQ(starts[0].workingFolder, folder()) << "a sibling starts in its own folder";
    EXPECT_EQ(w.iGridListBar->CurRow(), row);
  }
  EXPECT_EQ(w.iGridListBar->CellText(6, 1), QStringLiteral("Text Tool"));
  starts.clear();
  w.RunListBarRow(13);
  EXPECT_TRUE(starts.isEmpty()) << "no addresses file set";
  EXPECT_EQ(w.iGridListBar->CurRow(), 13) << "the row is selected all the same";
  w.RunListBarRow(14);
  EXPECT_TRUE(starts.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 2) << "the first start's missing settings file, then the unset addresses file";
  EXPECT_TRUE(prompts().messages[1].text.startsWith("No addresses file is set."));
}

TEST_F(DockstripTest, KeysOfTheListBar) {
  program(QStringLiteral("PB_Diary"));
  writeSettings({"0", "0", "0", "0", "", "", "", "", "0", "", "", "", "", "11"});
  frmDockstrip w;
  w.startUp();
  w.show();
  EXPECT_EQ(w.iGridListBar->CurRow(), 11);
  QTest::keyClick(w.iGridListBar->view(), Qt::Key_Return);
  ASSERT_EQ(starts.size(), 1) << "Enter starts the stored row without a click";
  EXPECT_EQ(startedName(), QStringLiteral("PB_Diary"));
  QTest::keyClick(w.iGridListBar->view(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(w.iGridListBar->view(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(w.listBarMode(), 2);
  QTest::keyClick(w.iGridListBar->view(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(w.listBarMode(), 0);
  EXPECT_EQ(starts.size(), 1);
  QTest::keyClick(w.iGridListBar->view(), Qt::Key_Space);
  EXPECT_EQ(starts.size(), 2);
  Q_EMIT w.iGridListBar->DblClick(0, 0);
  EXPECT_EQ(starts.size(), 2) << "a double click on no row starts nothing";
  w.close();
  EXPECT_TRUE(readFile("Dockstrip.ini").endsWith("\r\n11\r\n"));
}

TEST_F(DockstripTest, EnterAtStartRunsTheStoredRowWhereTheKeyArrives) {
  program(QStringLiteral("PB_Diary"));
  writeSettings({"0", "0", "0", "0", "", "", "", "", "0", "", "", "", "", "11"});
  frmDockstrip w;
  ASSERT_TRUE(startShown(w));
  // The key goes where the window's focus is, as a user's key does.
  QWidget *focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing in the side bar takes keys at start";
  QTest::keyClick(focus, Qt::Key_Return);
  ASSERT_EQ(starts.size(), 1) << "Enter starts the stored row without a click";
  EXPECT_EQ(startedName(), QStringLiteral("PB_Diary"));
}

TEST_F(DockstripTest, WithoutAStoredRowEnterAndSpaceStartNothingUntilARowIsChosen) {
  program(QStringLiteral("PB_OwnFiles"));
  program(QStringLiteral("PB_FileManager"));
  writeSettings({"0", "0", "0", "0", "", "", "", "", "0", "", "", "", "", "0"});
  frmDockstrip w;
  ASSERT_TRUE(startShown(w));
  QWidget *focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Return);
  QTest::keyClick(focus, Qt::Key_Space);
  EXPECT_TRUE(starts.isEmpty()) << "the bar got a current row of its own when it took the focus";
  EXPECT_EQ(w.iGridListBar->CurRow(), 0);
  // An arrow key chooses a row; Enter then runs it.
  QTest::keyClick(focus, Qt::Key_Down);
  const int chosen = w.iGridListBar->CurRow();
  ASSERT_GE(chosen, 1);
  QTest::keyClick(focus, Qt::Key_Return);
  ASSERT_EQ(starts.size(), 1);
  w.close();
  EXPECT_TRUE(readFile("Dockstrip.ini").endsWith(QByteArray("\r\n").append(QByteArray::number(chosen)).append("\r\n")));
}

TEST_F(DockstripTest, ANeverChosenRowIsStoredAsNone) {
  writeSettings({"0", "0", "0", "0", "", "", "", "", "0", "", "", "", "", "0"});
  frmDockstrip w;
  ASSERT_TRUE(startShown(w));
  w.close();
  EXPECT_TRUE(readFile("Dockstrip.ini").endsWith("\r\n\r\n0\r\n"));
}

TEST_F(DockstripTest, EveryRowShowsALargeIconOfOneSize) {
  frmDockstrip w;
  w.startUp();
  for (int row = 1; row <= kListBarRows; ++row) {
    const QIcon icon = w.iGridListBar->image(row);
    ASSERT_FALSE(icon.availableSizes().isEmpty()) << "row " << row;
    EXPECT_EQ(icon.availableSizes().first(), QSize(32, 32)) << "row " << row;
  }
}

TEST_F(DockstripTest, HoverHighlightsOneRow) {
  frmDockstrip w;
  w.startUp();
  Q_EMIT w.iGridListBar->MouseEnter(2, 1);
  Q_EMIT w.iGridListBar->MouseLeave(2, 1);
  Q_EMIT w.iGridListBar->MouseEnter(3, 1);
  EXPECT_EQ(w.iGridListBar->CellBackColor(3, 1), 0xF7FFFF);
  EXPECT_EQ(w.iGridListBar->CellBackColor(2, 1), kListBarColour);
  Q_EMIT w.iGridListBar->MouseLeave(3, 1);
  EXPECT_EQ(w.iGridListBar->CellBackColor(3, 1), kListBarColour);
}

TEST_F(DockstripTest, MenuItemsStartTheirSiblings) {
  struct Case {
    const char *caption, *program;
  };
  const Case cases[] = {
      {"&Own Files", "PB_OwnFiles"},       {"My Des&ktop", "PB_MyDesktop"},     {"S&how loaded programs", "PB_LoadedPrograms"},
      {"&Notes editor", "PB_Notes"},       {"&Spotter", "PB_Spotter"},          {"Clip &Viewer", "PB_ClipViewer"},
      {"&Email program", "PB_EmailManager"}, {"Lattice &Tree", "PB_LatticeTree"}, {"&Image Editor", "PB_ImageEditor"},
      {"Calc&ulator", "PB_Calculator"},    {"&Pellbrook", "Pellbrook"},         {"Text &Editor", "PB_Scratchpad"},
  };
  for (const Case &c : cases) program(QString::fromLatin1(c.program));
  frmDockstrip w;
  w.startUp();
  for (const Case &c : cases) {
    starts.clear();
    QAction *a = w.menuItem(QString::fromLatin1(c.caption));
    ASSERT_NE(a, nullptr) << c.caption;
    a->trigger();
    ASSERT_EQ(starts.size(), 1) << c.caption;
    EXPECT_EQ(startedName(), QString::fromLatin1(c.program)) << c.caption;
  }
  EXPECT_EQ(w.menuItem("&Diary")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
  starts.clear();
  w.cmdPellbrook->click();
  EXPECT_EQ(startedName(), QStringLiteral("Pellbrook"));
}

TEST_F(DockstripTest, SuiteProgramsComeFromTheSuiteAndAMissingSiblingIsNamed) {
  const QString chore = writeFile(QStringLiteral("Chore_Board/Chore_Board"), "x");
  frmDockstrip w;
  w.startUp();
  prompts().clear();
  w.menuItem("&Chore Board")->trigger();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].program, chore);
  starts.clear();
  w.menuItem("&File Manager")->trigger();
  EXPECT_TRUE(starts.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1) << "a sibling found nowhere is named, not left to a failing start";
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("PB_FileManager")));
}

TEST_F(DockstripTest, DeadlinesGoByTheirEnding) {
  program(QStringLiteral("PB_LatticeTree"));
  program(QStringLiteral("PB_Scratchpad"));
  const QString vav = writeFile(QStringLiteral("Plans/Due Dates.VAV"), "x");
  const QString txt = writeFile(QStringLiteral("Plans/due.txt"), "x");
  PositionalSettings s(line::Count);
  declareDockstripSettings(s);
  EXPECT_FALSE(LoadDeadlinesFile(s));
  s.setValue(line::DeadlinesFile, path(QStringLiteral("Plans/none.txt")));
  EXPECT_FALSE(LoadDeadlinesFile(s));
  EXPECT_TRUE(starts.isEmpty());
  // Neither is passed over in silence.
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "No deadlines file is set.\r\n\r\nChoose one in \"Settings\" (F3).");
  EXPECT_TRUE(prompts().messages[1].text.contains(path(QStringLiteral("Plans/none.txt"))));
  prompts().clear();
  s.setValue(line::DeadlinesFile, vav);
  EXPECT_TRUE(LoadDeadlinesFile(s));
  EXPECT_EQ(startedName(), QStringLiteral("PB_LatticeTree"));
  EXPECT_EQ(starts[0].arguments, QStringList{vav}) << "a name with a blank stays one argument";
  s.setValue(line::DeadlinesFile, txt);
  EXPECT_TRUE(LoadDeadlinesFile(s));
  EXPECT_EQ(startedName(1), QStringLiteral("PB_Scratchpad"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The file set is the file handed over, blanks at either end and all.
TEST_F(DockstripTest, DeadlinesAndAddressesFilesWithBlanksAtTheirEndsGoAsNamed) {
  program(QStringLiteral("PB_Scratchpad"));
  program(QStringLiteral("PB_Lattice"));
  writeFile(QStringLiteral("Plans/due.txt"), "the other file");
  const QString blanks = writeFile(QStringLiteral("Plans/ due.txt "), "x");
  const QString leading = writeFile(QStringLiteral(" -addresses.txt"), "x");
  frmDockstrip w;
  w.startUp();
  prompts().clear();
  w.settings().setValue(line::DeadlinesFile, blanks);
  w.settings().setValue(line::AddressesFile, leading);
  w.menuItem(QStringLiteral("Dead&lines"))->trigger();
  w.menuItem(QStringLiteral("&Addresses"))->trigger();
  ASSERT_EQ(starts.size(), 2);
  EXPECT_EQ(starts[0].arguments, QStringList{blanks});
  EXPECT_EQ(starts[1].arguments, QStringList{leading});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

// A message names the settings command as the user reads it in the menu,
// without the access-key mark.
TEST_F(DockstripTest, CommandsWithNothingSetNameTheSettingsCommandWithoutItsAccessKeyMark) {
  frmDockstrip w;
  w.startUp();
  for (const char *caption : {"Dead&lines", "&Addresses", "Webmail &interface"}) {
    SCOPED_TRACE(caption);
    prompts().clear();
    w.menuItem(QString::fromLatin1(caption))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("\"Settings\" (F3)")) << prompts().messages[0].text.toStdString();
    EXPECT_FALSE(prompts().messages[0].text.contains(QLatin1Char('&'))) << prompts().messages[0].text.toStdString();
  }
  EXPECT_TRUE(starts.isEmpty());
}

TEST_F(DockstripTest, AddressesFileGoesToTheAddressGrid) {
  program(QStringLiteral("PB_Lattice"));
  const QString file = writeFile(QStringLiteral("addr.txt"), "x");
  frmDockstrip w;
  w.startUp();
  prompts().clear();
  w.menuItem("&Addresses")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No addresses file is set.\r\n\r\nChoose one in \"Settings\" (F3).");
  EXPECT_TRUE(starts.isEmpty());
  w.settings().setValue(line::AddressesFile, file);
  w.menuItem("&Addresses")->trigger();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(startedName(), QStringLiteral("PB_Lattice"));
  EXPECT_EQ(starts[0].arguments, QStringList{file});
}

TEST_F(DockstripTest, WebmailNeedsABrowserAndTakesTheAddressAsOneArgument) {
  const QString browser = program(QStringLiteral("my browser"));
  frmDockstrip w;
  w.startUp();
  prompts().clear();
  QAction *webmail = w.menuItem("Webmail &interface");
  webmail->trigger();
  EXPECT_TRUE(starts.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1) << "no address: said";
  EXPECT_EQ(prompts().messages[0].text, "No webmail address is set.\r\n\r\nEnter one in \"Settings\" (F3).");
  prompts().clear();
  w.settings().setValue(line::WebmailAddress, QStringLiteral("https://mail.example.com/?a=1 b"));
  webmail->trigger();
  ASSERT_EQ(prompts().messages.size(), 1) << "no browser set: the cannot-locate box";
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(starts.isEmpty());
  w.settings().setValue(line::BrowserPath, browser);
  webmail->trigger();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].program, browser);
  EXPECT_EQ(starts[0].arguments, QStringList{QStringLiteral("https://mail.example.com/?a=1 b")});
  w.settings().setValue(line::WebmailAddress, QStringLiteral("--remote-debugging-port=9222"));
  webmail->trigger();
  EXPECT_EQ(starts.size(), 1) << "an address like a switch is refused";
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("This address cannot be opened:")));
}

TEST_F(DockstripTest, OfficeExplorerDesktopAndWebsiteList) {
  frmDockstrip w;
  w.startUp();
  prompts().clear();
  w.cmdWord->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(starts.isEmpty());
  const QString soffice = program(QStringLiteral("soffice"));
  setOfficeSuiteLookup([soffice] { return soffice; });
  w.cmdExcel->click();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].program, soffice);
  EXPECT_EQ(starts[0].arguments, QStringList{QStringLiteral("--calc")});
  w.menuItem("&Powerpoint")->trigger();
  EXPECT_EQ(starts[1].arguments, QStringList{QStringLiteral("--impress")});
  w.cmdWinExplorer->click();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir::currentPath()));
  // Where no file manager can show the folder, the button says so.
  setUrlOpener([](const QUrl &) { return false; });
  prompts().clear();
  w.cmdWinExplorer->click();
  w.menuItem("Windows E&xplorer")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) EXPECT_TRUE(m.text.startsWith("No file manager could be started"));
}

// --- The list of websites ---

QAction *webListItem(frmWebList &w, const QString &caption) {
  for (QAction *top : w.SmartMenuXP1->actions())
    if (top->menu())
      for (QAction *a : top->menu()->actions())
        if (a->text() == caption) return a;
  return nullptr;
}

// Enter on `entry` of the list: the question that four ticks ask comes
// once and is answered Yes.
void enterAnsweringFourTicks(frmWebList &list, int entry) {
  test::PromptRecorder &prompts = test::PromptRecorder::current();
  list.selectEntry(entry);
  prompts.clear();
  prompts.queueAnswer(mb::Yes);
  QTest::keyClick(list.ListView1, Qt::Key_Return);
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Load 4 selected websites from list?"));
}

const QByteArray kFiveSites =
    "; my sites\r\nA\r\nhttps://a.example\r\n1\r\nB\r\nhttps://b.example\r\n1\r\nC\r\nhttps://c.example\r\n1\r\n"
    "D\r\nhttps://d.example\r\n1\r\nE\r\nhttps://e.example\r\n0\r\n***\r\nhttps://a.example https://b.example\r\n"
    "https://c.example https://d.example\r\n";

// Opens the side bar's website list by its menu item (or by Ctrl+W) and
// hands the window to `use`; false when no window opened.
bool withWebList(frmDockstrip &w, const std::function<void(frmWebList &)> &use, bool byKey = false) {
  bool shown = false;
  frmWebList::setRunner([&](frmWebList &list) {
    shown = true;
    use(list);
  });
  if (byKey) {
    w.show();
    w.activateWindow();
    if (QTest::qWaitForWindowActive(&w)) QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
  } else {
    w.menuItem(QStringLiteral("List of &websites"))->trigger();
  }
  frmWebList::setRunner(nullptr);
  return shown;
}

TEST_F(DockstripTest, WebsiteListOpensInTheSideBarsBrowserAndAsksForFourTicks) {
  const QString browser = program(QStringLiteral("browser"));
  const QString sites = writeFile(QStringLiteral("sites.lst"), kFiveSites);
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::BrowserPath, browser);
  w.settings().setValue(line::WebsiteListFile, sites);
  EXPECT_TRUE(withWebList(w, [&](frmWebList &list) {
    EXPECT_EQ(list.windowTitle(), sites + QStringLiteral("  ( 5 entries )"));
    EXPECT_TRUE(list.Frame2->isHidden()) << "one browser, no choice of browsers";
    EXPECT_EQ(webListItem(list, QStringLiteral("&Open list")), nullptr);
    EXPECT_EQ(list.cmdOpenList, nullptr);
    EXPECT_EQ(list.cmdGroupWin, nullptr) << "no group section";
    EXPECT_EQ(list.lstGroup, nullptr);
    for (QAction *top : list.SmartMenuXP1->actions()) EXPECT_NE(top->text(), QStringLiteral("&Group"));
    // The name column takes 12 of 32 parts of the list's width.
    list.show();
    QCoreApplication::processEvents();
    const int width = list.ListView1->width();
    EXPECT_GT(width, list.width() / 2);
    EXPECT_EQ(list.ListView1->columnWidth(0), width / 32 * 12);
    ASSERT_NE(list.cmdEditItem, nullptr);
    ASSERT_NE(webListItem(list, QStringLiteral("Your &browser")), nullptr);
    EXPECT_EQ(webListItem(list, QStringLiteral("Du&plicate"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    // The side bar's window leaves by "E&xit" without a key of its own.
    EXPECT_TRUE(webListItem(list, QStringLiteral("E&xit"))->shortcut().isEmpty());

    // Enter on the unticked fifth entry: the question counts the four
    // ticks, Yes opens the fifth alone.
    enterAnsweringFourTicks(list, 4);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, browser);
    EXPECT_EQ(starts[0].arguments, QStringList{QStringLiteral("https://e.example")});

    // Three ticks open together without a question.
    list.ListView1->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
    prompts().clear();
    list.cmdLoadItem->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[1].arguments,
              QStringList({QStringLiteral("https://a.example"), QStringLiteral("https://b.example"),
                           QStringLiteral("https://c.example")}));
    list.ListView1->topLevelItem(3)->setCheckState(0, Qt::Checked);
    list.ListChanged = 0;
  }));
}

TEST_F(DockstripTest, EnterOnASeparatorOpensTheTickedWebsites) {
  const QString browser = program(QStringLiteral("browser"));
  // Four ticks, then a separator (ticked too, never opened) and one more.
  const QString sites = writeFile(QStringLiteral("sites.lst"),
                                  QByteArray("A\r\nhttps://a.example\r\n1\r\nB\r\nhttps://b.example\r\n1\r\n"
                                             "C\r\nhttps://c.example\r\n1\r\nD\r\nhttps://d.example\r\n1\r\n") +
                                      kWebListSeparator.toLatin1() + "\r\n\r\n1\r\nE\r\nhttps://e.example\r\n0\r\n");
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::BrowserPath, browser);
  w.settings().setValue(line::WebsiteListFile, sites);
  EXPECT_TRUE(withWebList(w, [&](frmWebList &list) {
    enterAnsweringFourTicks(list, 4);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, browser);
    EXPECT_EQ(starts[0].arguments,
              QStringList({QStringLiteral("https://a.example"), QStringLiteral("https://b.example"),
                           QStringLiteral("https://c.example"), QStringLiteral("https://d.example")}));
    // No ticks: Enter on the separator opens nothing.
    for (int i = 0; i < list.entryCount(); ++i) list.ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    list.selectEntry(4);
    prompts().clear();
    QTest::keyClick(list.ListView1, Qt::Key_Return);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(starts.size(), 1);
    list.ListChanged = 0;
  }));
}

TEST_F(DockstripTest, WebsiteListNamesAMissingBrowserAndRefusesASwitch) {
  writeFile(QStringLiteral("sites.lst"), "Bad\r\n-remote-debugging-port=1\r\n0\r\nGood\r\nhttps://g.example\r\n0\r\n");
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::WebsiteListFile, path(QStringLiteral("sites.lst")));
  const bool shown = withWebList(w, [&](frmWebList &list) {
    list.selectEntry(1);
    prompts().clear();
    list.LoadChecked();  // no browser set
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
    w.settings().setValue(line::BrowserPath, path(QStringLiteral("gone/browser")));
    list.LoadChecked();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
    w.settings().setValue(line::BrowserPath, program(QStringLiteral("browser")));
    list.selectEntry(0);
    list.LoadChecked();
    ASSERT_EQ(prompts().messages.size(), 3);
    EXPECT_TRUE(prompts().messages[2].text.startsWith(QStringLiteral("This address cannot be opened:")));
    EXPECT_TRUE(starts.isEmpty());
  }, true);
  EXPECT_TRUE(shown) << "Ctrl+W opens the list";
}

TEST_F(DockstripTest, WebsiteListEditsASeparatorToo) {
  writeFile(QStringLiteral("sites.lst"), QByteArray("A\r\nhttps://a.example\r\n0\r\n") + kWebListSeparator.toLatin1() +
                                             "\r\n\r\n0\r\n");
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::WebsiteListFile, path(QStringLiteral("sites.lst")));
  const bool shown = withWebList(w, [&](frmWebList &list) {
    list.selectEntry(1);
    webListItem(list, QStringLiteral("&Edit item"))->trigger();
    ASSERT_FALSE(list.Frame1->isHidden()) << "the separator opens in the entry editor";
    EXPECT_EQ(list.txtName->text(), kWebListSeparator);
    list.txtName->setText(QStringLiteral("Work"));
    list.cmdAccept->click();
    EXPECT_EQ(list.ListView1->topLevelItem(1)->text(0), QStringLiteral("Work"));
    EXPECT_EQ(list.ListChanged, 1);
    list.ListChanged = 0;
  });
  EXPECT_TRUE(shown);
}

TEST_F(DockstripTest, YourProgramFromTheWebsiteListOpensOverTheList) {
  writeFile(QStringLiteral("sites.lst"), kFiveSites);
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::WebsiteListFile, path(QStringLiteral("sites.lst")));
  QWidget *owner = nullptr;
  frmSetYourProg::setRunner([&](frmSetYourProg &dialog) { owner = dialog.parentWidget(); });
  frmWebList *opened = nullptr;
  const bool shown = withWebList(w, [&](frmWebList &list) {
    opened = &list;
    ASSERT_NE(webListItem(list, QStringLiteral("Your &program")), nullptr);
    webListItem(list, QStringLiteral("Your &program"))->trigger();
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(owner, opened) << "centred on the window that opened it, not on the side bar behind";
  owner = nullptr;
  w.menuItem(QStringLiteral("Your &Program"))->trigger();
  EXPECT_EQ(owner, &w);
}

TEST_F(DockstripTest, WebsiteListMovesDownOnlyAHighlightedEntry) {
  writeFile(QStringLiteral("sites.lst"), kFiveSites);
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::WebsiteListFile, path(QStringLiteral("sites.lst")));
  const auto names = [](frmWebList &list) {
    QStringList out;
    for (int i = 0; i < list.entryCount(); ++i) out << list.ListView1->topLevelItem(i)->text(0);
    return out;
  };
  const bool shown = withWebList(w, [&](frmWebList &list) {
    QAction *down = webListItem(list, QStringLiteral("Move item &down"));
    QAction *up = webListItem(list, QStringLiteral("Move item &up"));
    ASSERT_TRUE(down && up);
    // B stays the current entry, but a Ctrl+click took its highlight away.
    list.selectEntry(1);
    list.ListView1->topLevelItem(1)->setSelected(false);
    ASSERT_EQ(list.selectedEntry(), 1);
    down->trigger();
    EXPECT_EQ(names(list), QStringList({"A", "B", "C", "D", "E"})) << "nothing highlighted, nothing moves down";
    EXPECT_EQ(list.ListChanged, 0);
    // Moving up keeps to the current entry, highlighted or not.
    up->trigger();
    EXPECT_EQ(names(list), QStringList({"B", "A", "C", "D", "E"}));
    EXPECT_EQ(list.selectedEntry(), 0);
    // Highlighted again, it moves down and the highlight follows.
    down->trigger();
    EXPECT_EQ(names(list), QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_EQ(list.selectedEntry(), 1);
    EXPECT_TRUE(list.ListView1->topLevelItem(1)->isSelected());
    list.ListChanged = 0;
  });
  EXPECT_TRUE(shown);
}

TEST_F(DockstripTest, WebsiteListSavesItsEntriesAndKeepsTheGroupLines) {
  writeFile(QStringLiteral("sites.lst"), kFiveSites);
  const QString copy = path(QStringLiteral("copy.lst"));
  QStringList titles;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    titles << r.title;
    return copy;
  });
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::WebsiteListFile, path(QStringLiteral("sites.lst")));
  const bool shown = withWebList(w, [&](frmWebList &list) {
    list.selectEntry(1);
    prompts().queueAnswer(mb::Yes);
    webListItem(list, QStringLiteral("De&lete"))->trigger();
    EXPECT_EQ(list.ListView1->topLevelItem(1)->text(0), QStringLiteral("---"));
    EXPECT_TRUE(list.SaveWebListFile());
    EXPECT_EQ(list.windowTitle(), copy + QStringLiteral("  ( 4 entries )"));
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(titles, QStringList{QStringLiteral("Save website list to disk")});
  EXPECT_EQ(w.settings().text(line::WebsiteListFile), copy) << "the list saved elsewhere is the list from now on";
  QFile f(copy);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("A\r\nhttps://a.example\r\n1\r\nC\r\nhttps://c.example\r\n1\r\n"
                                    "D\r\nhttps://d.example\r\n1\r\nE\r\nhttps://e.example\r\n0\r\n***\r\n"
                                    "https://a.example https://b.example\r\nhttps://c.example https://d.example\r\n\r\n"));
}

// The side bar's window shows no group lines; the launcher's window of the
// same list edits them.  Saved while the launcher saved a new group line
// there, the side bar's list keeps it.
TEST_F(DockstripTest, WebsiteListSavedOverItsFileKeepsGroupLinesSavedThereMeanwhile) {
  const QString sites = writeFile(QStringLiteral("sites.lst"), kFiveSites);
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return sites; });
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::WebsiteListFile, sites);
  const bool shown = withWebList(w, [&](frmWebList &list) {
    writeFile(QStringLiteral("sites.lst"),
              "; my sites\r\nA\r\nhttps://a.example\r\n1\r\n***\r\nhttps://a.example https://b.example\r\n"
              "https://new.example\r\n");
    list.selectEntry(4);
    prompts().queueAnswer(mb::Yes);
    webListItem(list, QStringLiteral("De&lete"))->trigger();
    prompts().queueAnswer(mb::Yes);  // the comment line goes
    EXPECT_TRUE(list.SaveWebListFile());
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(readFile(QStringLiteral("sites.lst")),
            QByteArray("A\r\nhttps://a.example\r\n1\r\nB\r\nhttps://b.example\r\n1\r\nC\r\nhttps://c.example\r\n1\r\n"
                       "D\r\nhttps://d.example\r\n1\r\n***\r\nhttps://a.example https://b.example\r\n"
                       "https://new.example\r\n\r\n"));
}

TEST(DockstripWebListInfo, EightLinesNameTheFileItsFolderAndNow) {
  const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9));
  const QStringList lines = webListInfoLines(QStringLiteral("/no/such/dir/sites.lst"), 3, now);
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0], QStringLiteral("sites.lst    ( 3 items )"));
  EXPECT_EQ(lines[1], QStringLiteral("/no/such/dir/"));
  EXPECT_EQ(lines[3], QStringLiteral("(not yet saved / not present on disk)"));
  EXPECT_EQ(lines[4], QString());
  EXPECT_EQ(lines[6], QStringLiteral("14:07:09"));
  EXPECT_EQ(lines[7], QStringLiteral("Tuesday, 5 March 2024"));
}

TEST_F(DockstripTest, YourProgramHandsTheKeptFileAsOneArgument) {
  const QString prog = program(QStringLiteral("tool"));
  const QString file = writeFile(QStringLiteral("My Files/a \"quoted\" name.txt"), "x");
  setFileDialogHook([file](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, QStringLiteral("Get file to load with program"));
    return file;
  });
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::OwnProgramPath, prog);
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    ASSERT_NE(d.cmdBrowse2, nullptr);
    d.prgText1->setText(path(QStringLiteral("no such program")));
    d.cmdOk->click();  // the earlier program, with the file unticked
    d.cmdBrowse2->click();
    EXPECT_EQ(d.lblCurrentFile->text(), QStringLiteral("a \"quoted\" name.txt"));
    d.chkLoadCurrentFile->setChecked(true);
    d.cmdOk->click();
    d.cmdCancel->click();
  });
  w.cmdYourProg->click();
  ASSERT_EQ(starts.size(), 2);
  EXPECT_EQ(starts[0].program, prog);
  EXPECT_TRUE(starts[0].arguments.isEmpty());
  EXPECT_EQ(starts[1].program, prog);
  EXPECT_EQ(starts[1].arguments, QStringList{file});
  EXPECT_EQ(w.settings().text(line::OwnProgramPath), prog);
  EXPECT_EQ(w.settings().text(line::OwnProgramFile), QStringLiteral("a \"quoted\" name.txt"));
  EXPECT_EQ(w.settings().number(line::LoadFileFlag), 1);
  // The file removed after it was chosen: the program starts alone.
  QFile::remove(file);
  frmSetYourProg::setRunner([](frmSetYourProg &d) { d.cmdOk->click(); });
  w.menuItem("Your &Program")->trigger();
  ASSERT_EQ(starts.size(), 3);
  EXPECT_TRUE(starts[2].arguments.isEmpty());
}

// A file whose name begins with ";" is the file chosen, not a comment of
// the settings file: after a restart it and every later setting are where
// they were.
TEST_F(DockstripTest, AKeptFileNamedLikeACommentSurvivesARestart) {
  const QString prog = program(QStringLiteral("tool"));
  const QString file = writeFile(QStringLiteral("Notes/;draft.txt"), "x");
  setFileDialogHook([file](const FileDialogRequest &) -> std::optional<QString> { return file; });
  {
    frmDockstrip w;
    w.startUp();
    w.settings().setValue(line::OwnProgramPath, prog);
    w.settings().setValue(line::WebmailAddress, QStringLiteral(";mail.example.com"));
    w.settings().setValue(line::WebsiteListFile, path(QStringLiteral("sites.lst")));
    frmSetYourProg::setRunner([](frmSetYourProg &d) {
      d.cmdBrowse2->click();
      d.chkLoadCurrentFile->setChecked(true);
      d.cmdCancel->click();
    });
    w.menuItem(QStringLiteral("Your &Program"))->trigger();
    w.close();
  }
  frmDockstrip again;
  again.startUp();
  PositionalSettings &s = again.settings();
  EXPECT_EQ(s.text(line::OwnProgramFile), QStringLiteral(";draft.txt"));
  EXPECT_EQ(s.text(line::OwnProgramFileFolder), path(QStringLiteral("Notes")) + QLatin1Char('/'));
  EXPECT_EQ(s.number(line::LoadFileFlag), 1);
  EXPECT_EQ(s.text(line::WebmailAddress), QStringLiteral(";mail.example.com"));
  EXPECT_EQ(s.text(line::WebsiteListFile), path(QStringLiteral("sites.lst")));
  frmSetYourProg::setRunner([](frmSetYourProg &d) { d.cmdOk->click(); });
  again.menuItem(QStringLiteral("Your &Program"))->trigger();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].arguments, QStringList{file});
}

// Both dialogs have a fixed border, no minimise or maximise button; the
// side bar has no maximise button.
TEST_F(DockstripTest, TheDialogsHaveAFixedBorderAndTheBarNoMaximiseButton) {
  frmDockstrip w;
  w.startUp();
  // The window manager draws the buttons the hints name only when the
  // window says it names them itself.
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  int seen = 0;
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    ++seen;
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::CustomizeWindowHint)) << d.windowTitle().toStdString();
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << d.windowTitle().toStdString();
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << d.windowTitle().toStdString();
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << d.windowTitle().toStdString();
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << d.windowTitle().toStdString();
  });
  w.menuItem(QStringLiteral("Your &Program"))->trigger();
  w.menuItem(QStringLiteral("Your &Browser"))->trigger();
  EXPECT_EQ(seen, 2);
}

// A settings file brought from Windows names its files "T:\...": they are
// the files of that drive here, as the programs named there are.
TEST_F(DockstripTest, FilesNamedInWindowsFormAreTheFilesOfTheirDrive) {
  Drive t;
  t.letter = QLatin1Char('T');
  t.root = folder();
  setDriveTableOverride({t});
  const QString prog = program(QStringLiteral("tool"));
  program(QStringLiteral("PB_Scratchpad"));
  const QString kept = writeFile(QStringLiteral("Notes/plan.txt"), "x");
  const QString due = writeFile(QStringLiteral("Plans/due.txt"), "x");
  frmDockstrip w;
  w.startUp();
  prompts().clear();
  w.settings().setValue(line::OwnProgramPath, QStringLiteral("T:\\tool"));
  w.settings().setValue(line::OwnProgramFile, QStringLiteral("plan.txt"));
  w.settings().setValue(line::OwnProgramFileFolder, QStringLiteral("T:\\Notes\\"));
  w.settings().setValue(line::LoadFileFlag, 1);
  w.settings().setValue(line::DeadlinesFile, QStringLiteral("T:\\Plans\\due.txt"));
  frmSetYourProg::setRunner([](frmSetYourProg &d) { d.cmdOk->click(); });
  w.menuItem(QStringLiteral("Your &Program"))->trigger();
  w.menuItem(QStringLiteral("Dead&lines"))->trigger();
  clearDriveTableOverride();
  ASSERT_EQ(starts.size(), 2) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(starts[0].program, prog);
  EXPECT_EQ(starts[0].arguments, QStringList{kept});
  EXPECT_EQ(starts[1].arguments, QStringList{due});
}

// A program whose name ends in a blank is the one named; blanks around
// a name that is no file are still no part of it.
TEST_F(DockstripTest, AProgramNamedWithABlankAtItsEndIsTheOneStarted) {
  const QString blank = program(QStringLiteral("tool "));
  const QString plain = program(QStringLiteral("other"));
  frmDockstrip w;
  w.startUp();
  frmSetYourProg::setRunner([](frmSetYourProg &d) { d.cmdOk->click(); });
  w.settings().setValue(line::OwnProgramPath, blank);
  w.menuItem(QStringLiteral("Your &Program"))->trigger();
  w.settings().setValue(line::BrowserPath, QString(QStringLiteral(" ") + plain + QStringLiteral(" ")));
  w.menuItem(QStringLiteral("Your &Browser"))->trigger();
  ASSERT_EQ(starts.size(), 2);
  EXPECT_EQ(starts[0].program, blank);
  EXPECT_EQ(starts[1].program, plain);
}

TEST_F(DockstripTest, TickedWithoutAChosenFileTheProgramStartsAlone) {
  const QString prog = program(QStringLiteral("tool"));
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::OwnProgramPath, prog);
  w.settings().setValue(line::LoadFileFlag, 1);
  frmSetYourProg::setRunner([](frmSetYourProg &d) {
    EXPECT_TRUE(d.chkLoadCurrentFile->isChecked());
    d.prgText1->clear();
    d.cmdOk->click();
  });
  w.menuItem("Your &Program")->trigger();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].program, prog) << "emptying the box keeps the stored program";
  EXPECT_TRUE(starts[0].arguments.isEmpty());
}

TEST_F(DockstripTest, YourBrowserKeepsWhatWasBrowsedAndWarnsWhenMissing) {
  const QString browser = program(QStringLiteral("browser"));
  setFileDialogHook([browser](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, QStringLiteral("Specify your browser"));
    return browser;
  });
  frmDockstrip w;
  w.startUp();
  prompts().clear();
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Set your browser"));
    EXPECT_EQ(d.cmdBrowse2, nullptr);
    d.cmdOk->click();
    d.cmdBrowse1->click();
    d.cmdCancel->click();
  });
  w.cmdBrowser->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot find this program:")));
  EXPECT_EQ(w.settings().text(line::BrowserPath), browser) << "cancel keeps the browsed browser";
}

TEST_F(DockstripTest, TheBrowseDialogsOfYourProgramAndYourBrowserStartWithoutAName) {
  const QString prog = program(QStringLiteral("tool"));
  const QString browser = program(QStringLiteral("browser"));
  QStringList proposed;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    proposed << r.fileName;
    return std::nullopt;
  });
  frmDockstrip w;
  w.startUp();
  w.settings().setValue(line::OwnProgramPath, prog);
  w.settings().setValue(line::BrowserPath, browser);
  frmSetYourProg::setRunner([](frmSetYourProg &d) {
    d.cmdBrowse1->click();
    d.cmdCancel->click();
  });
  w.menuItem("Your &Program")->trigger();
  w.menuItem("Your &Browser")->trigger();
  EXPECT_EQ(proposed, (QStringList{QString(), QString()}));
  EXPECT_EQ(w.settings().text(line::OwnProgramPath), prog) << "a cancelled browse keeps the program";
  EXPECT_EQ(w.settings().text(line::BrowserPath), browser);
}

TEST_F(DockstripTest, SettingsWindowKeepsPickedFilesButNotTypedOnesOnClose) {
  const QString sites = writeFile(QStringLiteral("sites.lst"), "x");
  setFileDialogHook([sites](const FileDialogRequest &) -> std::optional<QString> { return sites; });
  frmDockstrip w;
  w.startUp();
  frmSettings::setRunner([](frmSettings &d) {
    d.cmdWebList->click();
    d.txtDeadlinesFile->setText(QStringLiteral("/typed/deadlines.txt"));
    d.txtWebInterfaceURL->setText(QStringLiteral("https://webmail.example.org"));
    d.reject();
  });
  w.menuItem("&Settings")->trigger();
  EXPECT_EQ(w.settings().text(line::WebsiteListFile), sites);
  EXPECT_EQ(w.settings().text(line::DeadlinesFile), QString());
  EXPECT_EQ(w.settings().text(line::WebmailAddress), QStringLiteral("https://webmail.example.org"));
  frmSettings::setRunner([](frmSettings &d) {
    EXPECT_FALSE(d.txtWebLinksList->text().isEmpty());
    d.txtAddressFile->setText(QStringLiteral("/typed/addresses.txt"));
    d.cmdOk->click();
  });
  w.menuItem("&Settings")->trigger();
  EXPECT_EQ(w.settings().text(line::AddressesFile), QStringLiteral("/typed/addresses.txt"));
}

}  // namespace
}  // namespace vh::dockstrip
