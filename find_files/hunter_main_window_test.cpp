#include "find_files/hunter_main_window.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QHeaderView>
#include <QTreeWidget>
#include <QUrl>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "common/core/ask_to_leave.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/folder_tree.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/list_file.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/text_windows/clock_window.h"
#include "find_files/found_files_model.h"
#include "find_files/fragment_history.h"
#include "find_files/hunter_host.h"
#include "find_files/search_aid_windows.h"
#include "find_files/search_notices.h"
#include "find_files/settings_windows.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

class HunterWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("tree");
    when = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/readme.txt", 10, when));
    ASSERT_TRUE(test::makeFile(root + "/notes", 1, when));
    ASSERT_TRUE(test::makeFile(root + "/A/notes.txt", 1234, when));
    ASSERT_TRUE(test::makeFile(root + "/A/Old Notes.txt", 20000, QDateTime(QDate(2023, 12, 31), QTime(8, 30))));
    ASSERT_TRUE(test::makeFile(root + "/A/a notes.pdf", 20, when));
    ASSERT_TRUE(test::makeFile(root + "/B/b notes.txt", 0, when));
    frmAskToLeave::setRunner([this](frmAskToLeave &w) {
      ++leaveAsked;
      (leaveAnswer ? w.cmdYes : w.cmdNo)->click();
    });
    frmShowText::setRunner([this](frmShowText &w) {
      notices << int(w.mode());
      noticeTexts << w.RTF_TextBox->toPlainText();
    });
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([this](const ProgramStart &s) {
      started << QFileInfo(s.program).fileName() + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '));
      return true;
    });
  }
  void TearDown() override {
    frmAskToLeave::setRunner({});
    frmShowText::setRunner({});
    frmSettings::setRunner({});
    frmColourAndFonts::setRunner({});
    frmShowTimer::setRunner({});
    setColourDialog(nullptr);
    setFontDialog(nullptr);
    setFileDialogHook({});
    setRunningCopyActivator({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  // A settings file of the given lines, the rest empty.
  void writeSettings(const QMap<int, QString> &values) {
    writeFile("VH_Hunter.ini", test::settingsFileBytes(values));
  }
  void start(frmHunter &w, const QStringList &args) {
    host = std::make_unique<HunterHost>(w);
    Host::install(host.get());
    w.startUp(args);
  }
  // "name|folder below the tree|size|date" of each row.
  QStringList rows(frmHunter &w) {
    QStringList out;
    const FoundFilesModel &m = w.foundFiles();
    for (int r = 0; r < m.rowCount(); ++r)
      out << m.text(r, 0) + '|' + QDir(root).relativeFilePath(m.text(r, 1)) + '|' + m.text(r, 2) + '|' + m.text(r, 3);
    return out;
  }
  // Typed as the user types: the keys go to the box.
  void typeInto(QComboBox *box, const QString &text) {
    box->lineEdit()->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }

  QString root;
  QDateTime when;
  std::unique_ptr<HunterHost> host;
  int leaveAsked = 0;
  bool leaveAnswer = true;
  QList<int> notices;
  QStringList noticeTexts, started;
};

TEST_F(HunterWindowTest, StartsInTheCommandLineFolderEvenInQuotes) {
  writeSettings({{line::StartFolder, path("elsewhere")}, {line::Fragment, "notes"}, {line::Template, ""}});
  frmHunter w;
  start(w, {QLatin1Char('"') + root + QLatin1Char('"')});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.windowTitle(), "VH Hunter");
  EXPECT_EQ(w.treeFolder(), root);
  EXPECT_EQ(w.searchFolder(), root);
  EXPECT_EQ(w.txtTreeDirectory->text(), root);
  EXPECT_EQ(w.TreeView1->currentKey(), root);
  ASSERT_EQ(w.filListAll->count(), 2);
  EXPECT_EQ(w.filListAll->item(0)->text(), "notes");
  EXPECT_EQ(w.txtSearchSpec->currentText(), "notes");
  EXPECT_EQ(w.txtFilePattern->currentText(), "*.*");
  EXPECT_EQ(w.txtFilePattern->count(), 15);
  EXPECT_EQ(w.txtFilePattern->itemText(3), "*.doc;*.docx");
  EXPECT_TRUE(w.cmdHunter->isVisibleTo(&w));
  EXPECT_FALSE(w.cmdStopSearch->isVisibleTo(&w));
  EXPECT_EQ(w.foundFiles().columnCount(), 4);
}

TEST_F(HunterWindowTest, WithoutASettingsFileItSaysSoAndStartsInTheCurrentFolder) {
  QDir::setCurrent(path("tree/A"));
  frmHunter w;
  start(w, {path("not there")});
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("VH_Hunter.ini")));
  EXPECT_TRUE(prompts().messages[1].text.contains(path("not there")));
  EXPECT_EQ(w.treeFolder(), path("tree/A"));
  EXPECT_EQ(w.txtFilePattern->currentText(), "*.*");
  EXPECT_EQ(w.settings().number(line::ButtonColour), -1);
  // A new window opens at about three quarters of the work area.
  const std::optional<TwipsRect> area = workAreaOf(&w);
  ASSERT_TRUE(area);
  EXPECT_NEAR(placementOf(&w).width, area->width * 3 / 4, 300);
  EXPECT_NEAR(placementOf(&w).height, area->height * 3 / 4, 300);
}

TEST_F(HunterWindowTest, TheShippedSettingsFileStartsWithoutAWordAndNamesNoFolder) {
  const QByteArray shipped = HunterSettings::shippedDefaults();
  EXPECT_FALSE(shipped.contains(folder().toUtf8())) << "the file of one machine names none of its folders";
  EXPECT_EQ(shipped.count("\r\n"), kSettingsLines);
  writeFile("VH_Hunter.ini", shipped);
  QDir::setCurrent(root);
  frmHunter w;
  start(w, {});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.treeFolder(), root);
  EXPECT_EQ(w.txtFilePattern->currentText(), "*.*");
  EXPECT_EQ(w.settings().text(line::FileNameList), path("ListOfFileNames.lst"));
  EXPECT_EQ(w.settings().text(line::OpenWithList), path("OpenFilePrograms.lst"));
  EXPECT_EQ(w.settings().number(line::ButtonColour), -1);
}

TEST_F(HunterWindowTest, AFolderOnTheCommandLineThatIsNotThereIsNamed) {
  writeSettings({{line::StartFolder, root}});
  frmHunter w;
  start(w, {path("gone"), "away"});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("gone away")));
  // The window opens where it would have opened without the argument.
  EXPECT_EQ(w.treeFolder(), root);
  // An existing folder says nothing.
  prompts().clear();
  frmHunter other;
  start(other, {path("tree/A")});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(other.treeFolder(), path("tree/A"));
}

TEST_F(HunterWindowTest, ASearchThroughTheWindow) {
  writeSettings({});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  typeInto(w.txtFilePattern, "*.txt");
  typeInto(w.txtSearchSpec, "notes");
  // Enter in the fragment box starts the search.
  QTest::keyClick(w.txtSearchSpec, Qt::Key_Return);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // B's files, then A's, then the start folder's: whole names first, then
  // the names that hold the fragment and fit the template.
  EXPECT_EQ(rows(w), QStringList({"b notes.txt|B||2024.03.05  14:07", "notes.txt|A|1,234|2024.03.05  14:07",
                                  "Old Notes.txt|A|20,000|2023.12.31  08:30", "notes|.|1|2024.03.05  14:07"}));
  EXPECT_EQ(w.lblCount->text(), "4");
  EXPECT_EQ(w.filesFound(), 4);
  EXPECT_TRUE(w.cmdHunter->isVisible());
  EXPECT_FALSE(w.cmdStopSearch->isVisible());
  EXPECT_TRUE(w.action("mnuQuit")->isEnabled());
  EXPECT_TRUE(w.fragmentHistory().contains("notes"));
  EXPECT_EQ(w.ListView1->currentIndex().row(), 0);
  EXPECT_TRUE(w.ListView1->selectionModel()->isRowSelected(0, QModelIndex()));
  EXPECT_EQ(w.txtTreeDirectory->text(), root);

  // Case kept, F12, and No to the clear question: the rows of this search
  // come after the others and the count is this search's own.
  w.chkCase->click();
  EXPECT_EQ(w.settings().number(line::CaseSensitive), 1);
  // (Typed, "Notes" would complete to the "notes" of the history.)
  w.txtSearchSpec->setEditText("Notes");
  prompts().queueAnswer(mb::No);
  EXPECT_EQ(w.action("mnuFile_Hunter")->shortcut(), QKeySequence(Qt::Key_F12));
  w.action("mnuFile_Hunter")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1) << prompts().messages.value(1).text.toStdString();
  EXPECT_EQ(prompts().messages[0].text, "Clear list of 4 items before starting search?");
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  EXPECT_EQ(prompts().messages[0].title, "Please confirm...");
  // "notes" is a whole name of the first pass, which ignores case.
  const QStringList both = rows(w);
  ASSERT_EQ(both.size(), 6);
  EXPECT_EQ(both.mid(4), QStringList({"Old Notes.txt|A|20,000|2023.12.31  08:30", "notes|.|1|2024.03.05  14:07"}));
  EXPECT_EQ(w.lblCount->text(), "2");

  // Cancel starts nothing; Yes empties the list first.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w.cmdHunter->click();
  EXPECT_EQ(w.foundFiles().rowCount(), 6);
  prompts().queueAnswer(mb::Yes);
  w.cmdHunter->click();
  EXPECT_EQ(rows(w), QStringList({"Old Notes.txt|A|20,000|2023.12.31  08:30", "notes|.|1|2024.03.05  14:07"}));
}

TEST_F(HunterWindowTest, FavouriteLocationsAddTheCurrentFindsFolderAndGoToAChosenFolder) {
  const QString listFile = path("fav.lst");
  writeFile("fav.lst", QString("\u2014 texts\r\n%1\r\n%2\r\n").arg(root + "/B", path("gone")).toUtf8());
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}, {line::FavouritesListFile, listFile},
                 {line::FavouritesSplitter, "10"}});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.cmdHunter->click();
  int rowA = -1;
  for (int r = 0; r < w.foundFiles().rowCount(); ++r)
    if (w.foundFiles().text(r, 0) == "notes.txt") rowA = r;
  ASSERT_GE(rowA, 0);
  w.ListView1->setCurrentIndex(w.foundFiles().index(rowA, 0));
  const QString folderA = w.foundFiles().text(rowA, 1);

  struct Step {
    const char *what;
    std::function<void(frmFavouriteLocations &)> act;
    QStringList texts;  // the boxes' first lines
    QStringList entries;
    QString treeFolder;
  };
  const QString start = w.treeFolder();
  const Step steps[] = {
      {"F8 asks and adds the find's folder at the selection",
       [this](frmFavouriteLocations &f) {
         prompts().queueAnswer(mb::Yes);
         f.selectIndex(1);
         QTest::keyClick(f.List1, Qt::Key_F8);
         f.cmdExit->click();
       },
       {"Add this folder with the following file to favourites:"},
       {"\u2014 texts", folderA, root + "/B", path("gone")},
       start},
      {"a folder already listed is only named",
       [](frmFavouriteLocations &f) {
         f.cmdAddFolder->click();
         f.cmdExit->click();
       },
       {"This folder is already in the list: "},
       {"\u2014 texts", folderA, root + "/B", path("gone")},
       start},
      {"a separator hands nothing back and closes",
       [](frmFavouriteLocations &f) {
         f.selectIndex(0);
         QTest::keyClick(f.List1, Qt::Key_Return);
       },
       {},
       {"\u2014 texts", folderA, root + "/B", path("gone")},
       start},
      {"a missing folder is named",
       [](frmFavouriteLocations &f) {
         f.selectIndex(3);
         f.cmdGotoFolder->click();
       },
       {"Cannot locate this directory:"},
       {"\u2014 texts", folderA, root + "/B", path("gone")},
       start},
      {"Enter on a folder makes it the tree's folder",
       [](frmFavouriteLocations &f) {
         f.selectIndex(2);
         QTest::keyClick(f.List1, Qt::Key_Return);
       },
       {},
       {"\u2014 texts", folderA, root + "/B", path("gone")},
       root + "/B"},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.what);
    prompts().clear();
    QStringList entries;
    int splitter = -1;
    frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
      f.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
      splitter = f.imgSplitV->sizes().constFirst();
      step.act(f);
      entries = f.entries();
    });
    // (The driver shows the window outside a modal run: the keys go back
    // to the main window by hand.)
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    frmFavouriteLocations::setRunner({});
    QStringList texts;
    for (const auto &m : prompts().messages) texts << m.text.split("\r\n").constFirst();
    EXPECT_EQ(texts, step.texts);
    EXPECT_EQ(entries, step.entries);
    EXPECT_EQ(w.treeFolder(), step.treeFolder);
    EXPECT_EQ(splitter, 40);
  }
  EXPECT_EQ(w.txtTreeDirectory->text(), root + "/B");
  // The list went to its file, the window's place and row to their lines.
  EXPECT_EQ(QString::fromUtf8(readFile("fav.lst")).split("\r\n", Qt::SkipEmptyParts).value(1), folderA);
  EXPECT_EQ(w.settings().number(line::FavouritesSelected), 2);
  EXPECT_GT(w.settings().number(line::FavouritesWidth), 0);
  EXPECT_GE(w.settings().number(line::FavouritesSplitter), 40);
  // The window's own form of the add and its keys.
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
    EXPECT_EQ(f.cmdAddFolder->toolTip(), "Add folder of current find on main level to favourites");
    const auto *load = f.menuBar->findChild<QAction *>("mnuLoadFile");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    f.cmdExit->click();
  });
  w.toolButton("Favourite locations")->click();
  frmFavouriteLocations::setRunner({});
}

// The favourite locations of the find-files program carry the menus it
// names, each item once with its key, and no item of another program's form.
TEST_F(HunterWindowTest, FavouriteLocationsMenusHoldTheProgramsItemsAndKeys) {
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  QStringList menus;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
    for (QAction *top : f.menuBar->actions()) {
      QString items = top->text() + ":";
      for (QAction *a : top->menu()->actions())
        if (!a->isSeparator()) items += " " + a->text() + "=" + a->shortcut().toString();
      menus << items;
    }
    f.cmdExit->click();
  });
  w.action("mnuFavouriteLocations")->trigger();
  frmFavouriteLocations::setRunner({});
  EXPECT_EQ(menus, QStringList({
                       "&File: &Open list=Ctrl+L &Save list=Ctrl+S &Info=Ctrl+I &Close=Ctrl+T",
                       "&Edit: &Add folder of current find=F8 &Enter folder=Shift+F8 &Goto folder=Ctrl+G "
                       "&Listing for folder=Ctrl+F5 &Remove entry=Shift+Del &Find entry in list=Ctrl+F "
                       "&New entry=Ctrl+N &Edit entry=Ctrl+E",
                       "&Listing: &View/edit file=F12 &Open file with...=Alt+Backspace &Info on file=Ctrl+F12",
                       "&Miscellaneous: Text &editor=Ctrl+J &Browser=Ctrl+B &Small Explorer=Ctrl+Shift+F1 "
                       "&Your program=F9 E&xplorer=Ctrl+Shift+F9",
                   }));
}

TEST_F(HunterWindowTest, EveryWindowsExplorerCommandShowsItsFolderAndTheRecycleBinTheTrash) {
  QList<QUrl> shown;
  setUrlOpener([&](const QUrl &u) {
    shown << u;
    return true;
  });
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.cmdHunter->click();
  ASSERT_GE(w.foundFiles().rowCount(), 2);
  // The current row's folder: the menu's key, its tool button and the
  // list's right-click entry.
  w.ListView1->setCurrentIndex(w.foundFiles().index(1, 0));
  const QString rowFolder = QDir::cleanPath(w.foundFiles().text(1, 1));
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
  w.toolButton("Load Windows Explorer")->click();
  for (QAction *a : w.mnuPopupFound->actions())
    if (a->text() == "&Windows Explorer") a->trigger();
  // The folder line's folder: Ctrl+Alt+X in a pane and the tree's menu.
  QTest::keyClick(w.TreeView1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  for (QAction *a : w.mnuPopupTree->actions())
    if (a->text() == "&Windows Explorer") a->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  ASSERT_EQ(shown.size(), 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(QDir::cleanPath(shown[i].toLocalFile()), rowFolder) << i;
  for (int i = 3; i < 5; ++i) EXPECT_EQ(QDir::cleanPath(shown[i].toLocalFile()), root) << i;
  // The Recycle Bin: Ctrl+B from the menu, and the list's entry.
  shown.clear();
  QTest::keyClick(w.TreeView1, Qt::Key_B, Qt::ControlModifier);
  for (QAction *a : w.mnuPopupFound->actions())
    if (a->text() == "Recycle Bin") a->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(shown.size(), 2);
  for (const QUrl &u : shown) EXPECT_TRUE(u.toString().contains("rash")) << u.toString().toStdString();
  setUrlOpener({});
}

TEST_F(HunterWindowTest, ItsControlsShowWholeOnBothScreensAlsoInFullScreenMode) {
  writeSettings({});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow}) {
    w.resize(size);
    // The splitter where a window of that size opens with it.
    w.dragSplitterTo(size.width() * 2 / 5);
    EXPECT_EQ(vh::test::layoutProblemsAt(&w, size), QStringList()) << size.width();
    // The date column's header is read whole on a first start.
    const int dateColumn = w.ListView1->header()->sectionSizeHint(3);
    EXPECT_GE(w.ListView1->columnWidth(3), dateColumn - 1) << size.width();
    // Full screen (the menu's key) gives the list's labels the criteria
    // row's place.
    QTest::keyClick(&w, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(w.fullScreen());
    EXPECT_EQ(vh::test::controlProblems(&w), QStringList()) << size.width();
    EXPECT_FALSE(w.cmdCustomTemplate->isVisible());
    EXPECT_FALSE(w.chkCase->isVisible());
    w.action("mnuView_FullScreen")->trigger();
    ASSERT_FALSE(w.fullScreen());
    EXPECT_TRUE(w.cmdCustomTemplate->isVisible());
    EXPECT_TRUE(w.chkCase->isVisible());
  }
}

TEST_F(HunterWindowTest, NothingFoundSaysSoWithTheCriteria) {
  writeSettings({{line::Template, "*.rtf"}, {line::Fragment, "zebra"}});
  frmHunter w;
  start(w, {root});
  w.cmdHunter->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No finds for this template + string:\r\n\r\n\t*.rtf\r\n\t\"zebra\"\r\n\r\n"
                                        "Case sensitive: \"no\"\r\n\r\nTry again or cancel operation.");
  EXPECT_EQ(prompts().messages[0].icon, mb::NoIcon);
  EXPECT_EQ(w.lblCount->text(), "");
  EXPECT_EQ(w.foundFiles().rowCount(), 0);
}

TEST_F(HunterWindowTest, LeftOutNamesAreReportedAfterTheSearchLongNamesFirst) {
  ASSERT_TRUE(test::makeFile(root + QString::fromUtf8("/A/\xce\xb1 notes.txt"), 1, when));
  QString deepest;
  const int fd = test::makeDeepChain(root + "/B", 3850, &deepest);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(test::makeFileAt(fd, QByteArray(243, 'n') + " notes.txt"));
  ::close(fd);
  // A folder that cannot be read: deeper than the system opens.
  const int deeper = test::makeDeepChain(root + "/A", 4200, nullptr);
  ASSERT_GE(deeper, 0);
  ::close(deeper);
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  w.cmdHunter->click();
  test::removeTree(root + "/B/" + QString(200, 'd'));
  test::removeTree(root + "/A/" + QString(200, 'd'));
  EXPECT_EQ(notices, QList<int>({int(NoticeMode::LongNames), int(NoticeMode::UnicodeNames),
                                 int(NoticeMode::UnreadableFolders)}));
  ASSERT_EQ(noticeTexts.size(), 3);
  EXPECT_TRUE(noticeTexts[1].contains(QString::fromUtf8("\xce\xb1 notes.txt")));
  EXPECT_TRUE(noticeTexts[2].contains("could not be read"));
  // The folders beside and above the unreadable one are all listed.
  EXPECT_EQ(w.filesFound(), 4);
}

TEST_F(HunterWindowTest, AStopPressedAsTheSearchBeginsEndsIt) {
  writeSettings({{line::Template, "*.*"}, {line::Fragment, "*.*"}});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTimer::singleShot(0, &w, [&] {
    EXPECT_TRUE(w.searching());
    EXPECT_FALSE(w.action("mnuQuit")->isEnabled());
    EXPECT_TRUE(w.cmdStopSearch->isVisible());
    // Esc does what the stop button does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  w.cmdHunter->click();
  EXPECT_FALSE(w.searching());
  EXPECT_TRUE(w.lastOutcome().stopped);
  EXPECT_EQ(w.foundFiles().rowCount(), 0);
  EXPECT_TRUE(w.cmdHunter->isVisible());
  EXPECT_TRUE(w.action("mnuQuit")->isEnabled());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No finds for this template + string:"));

  // The stop button, which stands where the start button stood, does the same.
  prompts().clear();
  QTimer::singleShot(0, &w, [&] {
    ASSERT_TRUE(w.cmdStopSearch->isVisible());
    EXPECT_FALSE(w.cmdHunter->isVisible());
    EXPECT_EQ(w.cmdStopSearch->geometry(), w.cmdHunter->geometry());
    w.cmdStopSearch->click();
  });
  w.action("mnuFile_Hunter")->trigger();
  EXPECT_TRUE(w.lastOutcome().stopped);
  EXPECT_EQ(w.foundFiles().rowCount(), 0);
  EXPECT_FALSE(w.cmdStopSearch->isVisible());
  EXPECT_EQ(prompts().messages.size(), 1);
}

// A link in B to A is met before A (the folders go last to first): A's
// files still stand under A, each once, and a dangling link is no find.
TEST_F(HunterWindowTest, AFolderLinkIntoTheTreeListsTheFilesUnderTheirOwnFolder) {
  ASSERT_EQ(::symlink("../A", QFile::encodeName(root + "/B/link to A").constData()), 0);
  ASSERT_EQ(::symlink("/nonexistent/notes.txt", QFile::encodeName(root + "/B/notes.txt").constData()), 0);
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  w.show();
  w.action("mnuFile_Hunter")->trigger();  // F12
  EXPECT_EQ(rows(w), QStringList({"b notes.txt|B||2024.03.05  14:07", "notes.txt|A|1,234|2024.03.05  14:07",
                                  "Old Notes.txt|A|20,000|2023.12.31  08:30", "notes|.|1|2024.03.05  14:07"}));
}

// A file whose name is no text is named after the search only when it fits
// the search: an unrelated search shows no notice.
TEST_F(HunterWindowTest, ANameThatIsNoTextIsNamedOnlyWhenItFitsTheSearch) {
  const int fd = ::open(QFile::encodeName(root + "/B").constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(test::makeFileAt(fd, QByteArray("bad\xff notes.txt")));
  ::close(fd);
  writeSettings({{line::Template, "*.pdf"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  w.show();
  w.action("mnuFile_Hunter")->trigger();  // F12
  EXPECT_EQ(rows(w), QStringList({"a notes.pdf|A|20|2024.03.05  14:07", "notes|.|1|2024.03.05  14:07"}));
  EXPECT_TRUE(notices.isEmpty()) << noticeTexts.value(0).toStdString();
  w.txtFilePattern->setEditText("*.txt");
  prompts().queueAnswer(mb::Yes);
  w.action("mnuFile_Hunter")->trigger();
  ASSERT_EQ(notices, QList<int>({int(NoticeMode::UnicodeNames)}));
  EXPECT_TRUE(noticeTexts[0].contains(root + "/B/bad")) << noticeTexts[0].toStdString();
  test::removeTree(root);
}

// A fragment that begins with a blank finds the names that hold it with
// its blank, and no file whose whole name is the fragment without it.
TEST_F(HunterWindowTest, AFragmentsBlanksAreKeptInBothPasses) {
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, " notes"}});
  frmHunter w;
  start(w, {root});
  w.show();
  w.action("mnuFile_Hunter")->trigger();  // F12
  EXPECT_EQ(rows(w), QStringList({"b notes.txt|B||2024.03.05  14:07", "Old Notes.txt|A|20,000|2023.12.31  08:30"}));
}

TEST_F(HunterWindowTest, ClosingDuringASearchStopsItThenAsks) {
  writeSettings({{line::Template, "*.*"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  w.show();
  QTimer::singleShot(0, &w, [&] {
    w.close();
    EXPECT_EQ(leaveAsked, 0) << "not while the search runs";
  });
  w.cmdHunter->click();
  EXPECT_EQ(leaveAsked, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(QFile::exists(path("VH_Hunter.ini")));
}

// Closed while a list of fragments is searched, the program asks once and
// goes, without a word about an aborted search after it has closed.
TEST_F(HunterWindowTest, ClosingDuringAListSearchLeavesWithoutAnotherMessage) {
  writeSettings({{line::Template, "*.*"}});
  frmHunter w;
  start(w, {root});
  w.show();
  // The close comes while the first fragment's walk runs.
  QTimer::singleShot(0, &w, [&] { QTimer::singleShot(0, &w, [&] { w.close(); }); });
  prompts().clear();
  w.searchFragmentList({"notes", "readme.txt", "zebra"});
  EXPECT_EQ(leaveAsked, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

TEST_F(HunterWindowTest, LeavingAsksAndWritesSettingsAndHistoryWhole) {
  writeFile("VH_Hunter-List.lst", "alpha\r\nbeta\r\n");
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  w.show();
  EXPECT_EQ(w.fragmentHistory(), QStringList({"alpha", "beta"}));
  ASSERT_TRUE(w.TreeView1->SetTreePath(root + "/A"));
  Q_EMIT w.TreeView1->folderChosen(root + "/A");
  w.cmdHunter->click();
  leaveAnswer = false;
  w.action("mnuQuit")->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(readFile("VH_Hunter.ini").startsWith("\r\n\r\nnotes"));  // untouched
  leaveAnswer = true;
  w.toolButton("Exit program")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(leaveAsked, 2);
  const QByteArray ini = readFile("VH_Hunter.ini");
  EXPECT_EQ(ini.count("\r\n"), kSettingsLines);
  HunterSettings back;
  ASSERT_TRUE(back.read(path("VH_Hunter.ini")));
  EXPECT_EQ(back.text(line::StartFolder), root + "/A");
  EXPECT_EQ(back.text(line::StartDrive), "C");
  EXPECT_EQ(back.text(line::Template), "*.txt");
  EXPECT_EQ(back.text(line::Fragment), "notes");
  EXPECT_GT(back.number(line::MainWidth), 0);
  EXPECT_GT(back.number(line::Column1Width), 0);
  EXPECT_EQ(readFile("VH_Hunter-List.lst"), "alpha\r\nbeta\r\nnotes\r\n");
}

// A settings file that cannot be read, or one larger than the reader
// takes, is not replaced at exit by what this run started with.
TEST_F(HunterWindowTest, SettingsThatCouldNotBeReadWholeAreLeftAsTheyAreAtExit) {
  const QByteArray large = QByteArray(kMaxSettingsBytes, 'x') + "\r\n1\r\n";
  for (const bool link : {true, false}) {
    QFile::remove(path("VH_Hunter.ini"));
    if (link)
      ASSERT_TRUE(QFile::link("/proc/self/mem", path("VH_Hunter.ini")));
    else
      writeFile("VH_Hunter.ini", large);
    frmHunter w;
    start(w, {root});
    w.show();
    w.action("mnuQuit")->trigger();
    ASSERT_FALSE(w.isVisible());
    if (link)
      EXPECT_EQ(QFileInfo(path("VH_Hunter.ini")).symLinkTarget(), "/proc/self/mem");
    else
      EXPECT_EQ(readFile("VH_Hunter.ini"), large);
  }
}

// A settings file an editor saved as UTF-16: the program starts in its
// folder, whatever letters the folder's name holds, and the exit writes
// its values back as they were.
TEST_F(HunterWindowTest, SettingsSavedAsUnicodeStartInTheirFolderAndComeBackWholeAtExit) {
  const QString folder = path(QString::fromUtf8("\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0 \xc3\xa4"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString browser = QString::fromUtf8("/opt/\xd0\x91/browser");
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
  writeFile("VH_Hunter.ini", utf16.encode(QString::fromUtf8(
                                 test::settingsFileBytes({{line::StartFolder, folder}, {line::YourBrowser, browser}}))));
  frmHunter w;
  start(w, {});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(w.treeFolder(), folder);
  EXPECT_EQ(w.settings().text(line::YourBrowser), browser);
  w.show();
  w.action("mnuQuit")->trigger();
  ASSERT_FALSE(w.isVisible());
  HunterSettings back;
  ASSERT_TRUE(back.read(path("VH_Hunter.ini")));
  EXPECT_EQ(back.text(line::StartFolder), folder);
  EXPECT_EQ(back.text(line::YourBrowser), browser);
}

// A fragment history that could not be read, or whose end lies beyond what
// the reader takes before its 49th entry, keeps its fragments at exit; the
// search's new fragment is not written over them, and that is said.
TEST_F(HunterWindowTest, AFragmentHistoryThatCouldNotBeReadWholeIsLeftAsItIsAtExit) {
  QByteArray large;
  for (int i = 0; i < 3; ++i) large += QByteArray(kHistoryReadBytes / 2, char('a' + i)) + "\r\n";
  for (const bool link : {true, false}) {
    QFile::remove(path("VH_Hunter-List.lst"));
    if (link)
      ASSERT_TRUE(QFile::link("/proc/self/mem", path("VH_Hunter-List.lst")));
    else
      writeFile("VH_Hunter-List.lst", large);
    writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}});
    prompts().clear();
    frmHunter w;
    start(w, {root});
    w.show();
    w.cmdHunter->click();
    prompts().clear();
    w.action("mnuQuit")->trigger();
    ASSERT_FALSE(w.isVisible());
    if (link)
      EXPECT_EQ(QFileInfo(path("VH_Hunter-List.lst")).symLinkTarget(), "/proc/self/mem");
    else
      EXPECT_EQ(readFile("VH_Hunter-List.lst"), large);
    ASSERT_EQ(prompts().messages.size(), 1) << link;
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << link;
    EXPECT_TRUE(prompts().messages[0].text.contains("VH_Hunter-List.lst")) << link;
  }
}

// A history an editor saved as UTF-16 fills the drop-down list with its
// fragments, umlauts and Cyrillic as they are, and the exit writes the same
// fragments back, not the bytes of the wide text with its zeros dropped.
TEST_F(HunterWindowTest, AFragmentHistorySavedAsUnicodeIsReadByItsCharacters) {
  const QStringList fragments = {QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e"),
                                 QString::fromUtf8("\xd0\x9a\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0"),
                                 "abc"};
  for (const auto form : {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf32LE}) {
    QStringEncoder wide(form, QStringEncoder::Flag::WriteBom);
    writeFile("VH_Hunter-List.lst", wide.encode(fragments.join("\r\n") + "\r\n"));
    writeSettings({{line::Template, "*.*"}});
    prompts().clear();
    frmHunter w;
    start(w, {root});
    w.show();
    EXPECT_EQ(w.fragmentHistory(), fragments) << form;
    w.action("mnuQuit")->trigger();
    ASSERT_FALSE(w.isVisible());
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    const ListFileContents back = readListFile(path("VH_Hunter-List.lst"));
    EXPECT_EQ(back.lines, fragments) << form;
  }
}

// A pipe standing as the history holds no start-up (read, it would wait
// for a writer for ever) and is no file the exit replaces.
TEST_F(HunterWindowTest, AFragmentHistoryThatIsAPipeIsNeitherReadNorReplaced) {
  const QString pipe = path("VH_Hunter-List.lst");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  writeSettings({{line::Template, "*.*"}, {line::Fragment, "notes"}});
  frmHunter w;
  start(w, {root});
  w.show();
  EXPECT_TRUE(w.fragmentHistory().isEmpty());
  w.cmdHunter->click();
  prompts().clear();
  w.action("mnuQuit")->trigger();
  ASSERT_FALSE(w.isVisible());
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_TRUE(QFileInfo(pipe).exists());
}

TEST_F(HunterWindowTest, TheQuickViewSearchTextOfTheSettingsIsInThePaneAndKeptAtExit) {
  writeSettings({{line::QuickViewSearch, "needle"}});
  frmHunter w;
  start(w, {root});
  w.show();
  EXPECT_EQ(w.QuickViewFrame->cmdTXFindString->text(), "needle");
  w.action("mnuQuit")->trigger();
  ASSERT_FALSE(w.isVisible());
  HunterSettings back;
  ASSERT_TRUE(back.read(path("VH_Hunter.ini")));
  EXPECT_EQ(back.text(line::QuickViewSearch), "needle");
}

TEST_F(HunterWindowTest, TheTreeChoosesTheFolderAndTheFragmentBoxFiltersAllFiles) {
  QDir().mkpath(root + "/B/B1");
  writeSettings({{line::Template, "*.*"}});
  frmHunter w;
  start(w, {root});
  w.TreeView1_NodeClick(root + "/A");
  EXPECT_EQ(w.txtTreeDirectory->text(), root + "/A");
  EXPECT_EQ(w.searchFolder(), root + "/A");
  EXPECT_EQ(w.filListAll->count(), 3);
  // The bin of an old Windows drive changes the tree folder only.
  w.TreeView1_NodeClick(root + "/RECYCLED");
  EXPECT_EQ(w.treeFolder(), root + "/RECYCLED");
  EXPECT_EQ(w.txtTreeDirectory->text(), root + "/A");
  EXPECT_EQ(w.filListAll->count(), 3);
  w.TreeView1_NodeClick(root + "/A");
  // Opening another node reads its folders and makes it the folder of the
  // tree, the search, the folder line and the "All files" list.
  w.TreeView1->expandItem(w.TreeView1->itemForKey(root));
  QTreeWidgetItem *b = w.TreeView1->itemForKey(root + "/B");
  ASSERT_NE(b, nullptr);
  w.TreeView1->expandItem(b);
  ASSERT_EQ(b->childCount(), 1);
  EXPECT_EQ(FolderTree::keyOf(b->child(0)), root + "/B/B1");
  EXPECT_EQ(w.searchFolder(), root + "/B");
  EXPECT_EQ(w.treeFolder(), root + "/B");
  EXPECT_EQ(w.txtTreeDirectory->text(), root + "/B");
  ASSERT_EQ(w.filListAll->count(), 1);
  EXPECT_EQ(w.filListAll->item(0)->text(), "b notes.txt");
  w.TreeView1_NodeClick(root + "/A");
  // Choosing a fragment from the history lists only what it names.
  w.txtSearchSpec->addItem("notes.txt");
  w.txtSearchSpec->setCurrentIndex(w.txtSearchSpec->count() - 1);
  Q_EMIT w.txtSearchSpec->activated(w.txtSearchSpec->count() - 1);
  ASSERT_EQ(w.filListAll->count(), 1);
  EXPECT_EQ(w.filListAll->item(0)->text(), "notes.txt");
}

TEST_F(HunterWindowTest, TheFragmentBoxCompletesFromItsHistory) {
  writeFile("VH_Hunter-List.lst", "letters\r\nNotebook\r\n");
  frmHunter w;
  start(w, {root});
  w.show();
  QTimer::singleShot(0, [] {});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::qWait(10);  // the first activation
  QLineEdit *edit = w.txtSearchSpec->lineEdit();
  typeInto(w.txtSearchSpec, "no");
  EXPECT_EQ(edit->text(), "Notebook");
  EXPECT_EQ(edit->selectedText(), "tebook");
  // Backspace removes the completed part and completes nothing for once.
  QTest::keyClick(w.txtSearchSpec, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), "No") << "the entry's own case stays";
  // Ctrl+U turns blanks into underscores; Ctrl+Del removes the entry shown.
  typeInto(w.txtSearchSpec, "a b c");
  QTest::keyClick(w.txtSearchSpec, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "a_b_c");
  w.txtSearchSpec->setCurrentIndex(0);
  QTest::keyClick(w.txtSearchSpec, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(w.fragmentHistory(), QStringList({"Notebook"}));
}

TEST_F(HunterWindowTest, TheAllFilesListFollowsATypedFragmentAndKeepsItThroughASearch) {
  writeFile("VH_Hunter-List.lst", "letters\r\n");
  writeSettings({{line::Template, "*.*"}});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::qWait(10);  // the first activation
  ASSERT_EQ(w.filListAll->count(), 2);
  // Nothing in the history begins with it: the list still follows the box.
  typeInto(w.txtSearchSpec, "*.txt");
  EXPECT_EQ(w.txtSearchSpec->currentText(), "*.txt");
  ASSERT_EQ(w.filListAll->count(), 1);
  EXPECT_EQ(w.filListAll->item(0)->text(), "readme.txt");
  // After the search the list shows the start folder with that pattern still.
  QTest::keyClick(w.txtSearchSpec, Qt::Key_F12);
  EXPECT_EQ(w.filesFound(), 4);
  ASSERT_EQ(w.filListAll->count(), 1);
  EXPECT_EQ(w.filListAll->item(0)->text(), "readme.txt");
  // A click on a node shows every file again.
  w.TreeView1_NodeClick(root);
  EXPECT_EQ(w.filListAll->count(), 2);
}

TEST_F(HunterWindowTest, EnterInTheOpenHistoryListSearchesForTheHighlightedEntry) {
  writeFile("VH_Hunter-List.lst", "zebra\r\nOld\r\n");
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "zebra"}});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtSearchSpec->setFocus();
  w.txtSearchSpec->showPopup();
  QAbstractItemView *list = w.txtSearchSpec->view();
  ASSERT_TRUE(list->isVisible());
  list->setCurrentIndex(list->model()->index(1, 0));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(w.txtSearchSpec->currentText(), "Old");
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(rows(w), QStringList({"Old Notes.txt|A|20,000|2023.12.31  08:30"}));
}

// After a click on an old Windows bin the folder line and the "All files"
// list still show the folder before it: a fragment typed then filters that
// folder's files, and the file viewed is the one listed.
TEST_F(HunterWindowTest, AFragmentTypedAfterAClickOnTheBinFiltersTheFolderShown) {
  ASSERT_TRUE(test::makeFile(root + "/RECYCLED/secret.txt", 3, when));
  writeFile("VH_Workbench/VH_Workbench", "");
  writeSettings({{line::Template, "*.*"}});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.TreeView1_NodeClick(root + "/A");
  w.TreeView1_NodeClick(root + "/RECYCLED");
  ASSERT_EQ(w.txtTreeDirectory->text(), root + "/A");
  typeInto(w.txtSearchSpec, "*.txt");
  QStringList listed;
  for (int i = 0; i < w.filListAll->count(); ++i) listed << w.filListAll->item(i)->text();
  EXPECT_EQ(listed, QStringList({"notes.txt", "Old Notes.txt"}));
  ASSERT_GT(w.filListAll->count(), 0);
  w.filListAll->setCurrentRow(0);
  started.clear();
  w.action("mnuViewAllFilesFile")->trigger();
  ASSERT_EQ(started.size(), 1) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(started, QStringList({"VH_Workbench " + root + "/A/" + w.filListAll->item(0)->text()}));
}

TEST_F(HunterWindowTest, ViewingFromAnEmptyAllFilesListSaysWhatToDoInEachPlace) {
  QDir().mkpath(root + "/empty");
  writeSettings({});
  frmHunter w;
  start(w, {root + "/empty"});
  ASSERT_EQ(w.filListAll->count(), 0);
  QAction *fromMenu = nullptr;
  for (QAction *a : w.mnuPopupList->actions())
    if (a->text() == "View current file") fromMenu = a;
  ASSERT_NE(fromMenu, nullptr);
  fromMenu->trigger();
  w.action("mnuViewAllFilesFile")->trigger();  // Shift+F5
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            "No files displayed in list box on bottom left.\r\n\r\nClick on a folder with files to fill box.");
  EXPECT_EQ(prompts().messages[1].text, "No files displayed in \"All Files\" box on bottom left.\r\n\r\n"
                                        "Click on a tree node to display files from that folder.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
}

TEST_F(HunterWindowTest, EightStepsOfTheFocusCycleReturnToTheTemplateBox) {
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtFilePattern->setFocus();
  QStringList steps;
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QWidget *f = QApplication::focusWidget();
    steps << (f ? f->objectName() : QString());
  }
  EXPECT_EQ(steps.mid(0, 3), QStringList({"txtSearchSpec", "TreeView1", "filListAll"}));
  EXPECT_EQ(steps[4], "ListView1");
  EXPECT_EQ(steps.last(), "txtFilePattern");
}

TEST_F(HunterWindowTest, LocationForOfficeProgramsOpensTheWindowThatKeepsItsFiveLines) {
  writeSettings({{line::OfficeWord, "/opt/office/soffice"}, {line::OfficeAccess, "/opt/office/base"}});
  frmHunter w;
  start(w, {root});
  prompts().clear();
  ASSERT_TRUE(QDir().mkpath(path("office")));
  const QString word = writeFile("office/soffice", "#!/bin/sh\n");
  int shown = 0;
  frmProgramLocations::setRunner([&](frmProgramLocations &window) {
    ++shown;
    EXPECT_EQ(window.windowTitle(), "Locations of MS Office programs");
    EXPECT_EQ(window.prgText[0]->text(), "/opt/office/soffice");
    EXPECT_EQ(window.prgText[4]->text(), "/opt/office/base");
    EXPECT_EQ(window.cmdSameForAll->text(), "&All have same location as Word");
    // A Word program that is not there: the others stay as they are.
    window.cmdSameForAll->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Location for MS Word invalid or empty.");
    setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(word); });
    window.locate[0]->click();
    window.cmdSameForAll->click();
  });
  w.action("mnuOfficeLocations")->trigger();
  frmProgramLocations::setRunner({});
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(prompts().messages.size(), 1) << "the window opens, it does not say it is not available";
  EXPECT_EQ(w.settings().text(line::OfficeWord), word);
  const QString others = QFileInfo(word).absolutePath() + "/soffice";
  EXPECT_EQ(w.settings().text(line::OfficeExcel), others);
  EXPECT_EQ(w.settings().text(line::OfficePowerPoint), others);
  EXPECT_EQ(w.settings().text(line::OfficePublisher), others);
  EXPECT_EQ(w.settings().text(line::OfficeAccess), others);
}

TEST_F(HunterWindowTest, ViewingWithAnEmptyListSaysWhatToDoFirst) {
  frmHunter w;
  start(w, {root});
  prompts().clear();
  w.action("mnuViewFoundFile")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "No files displayed in \"Find Files\" box on right.\r\n\r\nEnter a string on top left to do a search.");
}

TEST_F(HunterWindowTest, TheUserSettingsWindowChangesItsLinesAtOnce) {
  frmHunter w;
  start(w, {root});
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(255, 0, 0)); });
  setFontDialog([](QWidget *, const QFont &initial) {
    QFont f = initial;
    f.setFamily("Liberation Serif");
    f.setPointSizeF(12.6);
    f.setBold(true);
    return std::optional<QFont>(f);
  });
  QList<FileDialogRequest> asked;
  setFileDialogHook([&](const FileDialogRequest &r) {
    asked << r;
    return std::optional<QString>("/usr/bin/browser");
  });
  const QString programs = path("programs");
  ASSERT_TRUE(QDir().mkpath(programs));
  QFile player(writeFile("programs/player", "#!/bin/sh\n"));
  ASSERT_TRUE(player.setPermissions(player.permissions() | QFileDevice::ExeOwner));
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &s) {
    ++shown;
    EXPECT_EQ(s.windowTitle(), "Settings");
    s.cmdButtonColour->click();
    s.cmdMenuFont->click();
    s.cmdDockstripFont->click();
    s.cmdCustomBrowser->click();
    s.chkAskForParamsOnStart->click();
    // The viewers are chosen in the program's tree picker.
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      EXPECT_EQ(p.windowTitle(), "Get viewer for video files (.FLV, .MP3, .WMV, etc.)");
      // The programs of a folder are listed, which carry no ".exe" here.
      p.SetTreePath(programs);
      EXPECT_TRUE(p.listedNames().contains("player")) << p.listedNames().join(' ').toStdString();
      p.txtFileName->setText("/usr/bin/player");
      p.cmdOk->click();
    });
    s.cmdVideos->click();
    frmGetFileFromTree::setRunner({});
    EXPECT_EQ(s.txtVideoviewer->text(), "/usr/bin/player");
    s.resize(800, s.height());
    s.cmdClose->click();
  });
  w.action("mnuUserSettings")->trigger();  // F3
  EXPECT_EQ(shown, 1);
  const HunterSettings &s = w.settings();
  EXPECT_EQ(s.number(line::ButtonColour), 255);
  EXPECT_EQ(w.cmdFindStringInList->palette().color(QPalette::Button), QColor(255, 0, 0));
  EXPECT_NE(w.cmdHunter->palette().color(QPalette::Button), QColor(255, 0, 0)) << "the start button keeps its colour";
  EXPECT_EQ(s.text(line::MenuFontName), "Liberation Serif");
  EXPECT_EQ(s.number(line::MenuFontSize), 13);
  EXPECT_EQ(s.number(line::MenuFontBold), -1);
  EXPECT_EQ(w.menuBar()->font().family(), "Liberation Serif");
  EXPECT_EQ(s.text(line::SideBarFontName), "Liberation Serif");
  EXPECT_EQ(w.iGridListBar->font().family(), "Liberation Serif");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Get viewer for internet files (.HTM(L), etc.)");
  EXPECT_TRUE(asked[0].executablesOnly);
  EXPECT_EQ(asked[0].fileName, "");
  EXPECT_EQ(s.text(line::YourBrowser), "/usr/bin/browser");
  EXPECT_EQ(s.text(line::VideoViewer), "/usr/bin/player");
  EXPECT_EQ(s.number(line::TemplateWindowAtStart), 1);
  EXPECT_EQ(s.number(line::SettingsWindowWidth), 800 * 15);

  // A cancelled colour dialog chooses no button colour: nothing is
  // repainted now, and the next start paints none.
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(); });
  frmSettings::setRunner([](frmSettings &s) { s.cmdButtonColour->click(); });
  w.toolButton("Determine user settings")->click();
  EXPECT_EQ(s.number(line::ButtonColour), -1);
  EXPECT_EQ(w.cmdFindStringInList->palette().color(QPalette::Button), QColor(255, 0, 0));
}

TEST_F(HunterWindowTest, TheSettingsWindowsShowTheirControlsWhole) {
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QStringList faults;
  QList<QSize> sizes;
  frmSettings::setRunner([&](frmSettings &s) {
    s.show();
    QApplication::processEvents();
    sizes << s.size();
    faults << vh::test::controlProblems(&s);
    s.cmdClose->click();
  });
  frmColourAndFonts::setRunner([&](frmColourAndFonts &c) {
    c.show();
    QApplication::processEvents();
    sizes << c.size();
    faults << vh::test::controlProblems(&c);
    c.cmdClose->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F3);
  ASSERT_EQ(sizes.size(), 1);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(sizes.size(), 2);
  EXPECT_EQ(faults, QStringList());
  for (const QSize &size : sizes) {
    EXPECT_LE(size.width(), vh::test::kSmallScreenWindow.width());
    EXPECT_LE(size.height(), vh::test::kSmallScreenWindow.height());
  }
}

TEST_F(HunterWindowTest, TheColourAndFontWindowRefusesBlack) {
  frmHunter w;
  start(w, {root});
  QColor offered(0, 0, 0);
  setColourDialog([&](QWidget *, const QColor &, bool fullOpen) {
    EXPECT_TRUE(fullOpen);
    return std::optional<QColor>(offered);
  });
  setFontDialog([](QWidget *, const QFont &initial) {
    QFont f = initial;
    f.setFamily("Liberation Mono");
    f.setPointSize(11);
    return std::optional<QFont>(f);
  });
  frmColourAndFonts::setRunner([&](frmColourAndFonts &c) {
    EXPECT_EQ(c.windowTitle(), "Colours and fonts");
    c.cmdColour1->click();
    EXPECT_EQ(w.settings().number(line::DisplayBackColour), 0);
    offered = QColor(0, 0, 255);
    c.cmdColour1->click();
    c.cmdFont1->click();
    EXPECT_EQ(c.lblColour1->font().family(), "Liberation Mono");
  });
  w.action("mnuDisplayFont")->trigger();  // Ctrl+Y
  EXPECT_EQ(w.settings().number(line::DisplayBackColour), 0xFF0000);
  EXPECT_EQ(w.ListView1->palette().color(QPalette::Base), QColor(0, 0, 255));
  EXPECT_EQ(w.ListView1->font().family(), "Liberation Mono");
  EXPECT_EQ(w.settings().number(line::DisplayFontSize), 11);
}

TEST_F(HunterWindowTest, AListOfFragmentsLeavesARowForEachFragmentWithoutFinds) {
  writeSettings({{line::Template, "*.txt"}});
  frmHunter w;
  start(w, {root});
  w.searchFragmentList({"old", "zebra"});
  EXPECT_TRUE(prompts().messages.isEmpty()) << "no clear question, no no-finds box";
  EXPECT_EQ(rows(w), QStringList({"Old Notes.txt|A|20,000|2023.12.31  08:30", "No find for: \"zebra\"|||"}));
  EXPECT_TRUE(w.fragmentHistory().contains("zebra"));
}

TEST_F(HunterWindowTest, OpenFileWithHandsTheFoundFileToTheChosenProgram) {
  writeSettings({{line::Template, "*.txt"}});
  writeFile("progs.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  frmHunter w;
  start(w, {root});
  w.settings().set(line::OpenWithList, path("progs.lst"));
  w.searchFragmentList({"old"});
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));
  QString shownFile, shownList;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    shownFile = o.lblFiletoLoad->text();
    shownList = o.listPath();
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  w.action("mnuOpenWith")->trigger();  // Alt+Backspace
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(shownFile, "Old Notes.txt");
  EXPECT_EQ(shownList, path("progs.lst"));
  EXPECT_EQ(started, QStringList({"viewer " + root + "/A/Old Notes.txt"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(HunterWindowTest, TheDateFilterOfTheSettingsWorksFromTheStart) {
  // Day 1, January, 2024 (list positions), files before that date.
  writeSettings({{line::Template, "*.txt"}, {line::Fragment, "notes"}, {line::DateFilterOn, " 1"},
                 {line::DateFilterDay, " 0"}, {line::DateFilterMonth, " 0"}, {line::DateFilterYear, " 24"},
                 {line::DateFilterBefore, " 1"}});
  frmHunter w;
  start(w, {root});
  w.cmdHunter->click();
  EXPECT_EQ(rows(w), QStringList({"Old Notes.txt|A|20,000|2023.12.31  08:30"}));
  EXPECT_EQ(w.lblCount->text(), "1");
}

TEST_F(HunterWindowTest, TheSideBarShowsHidesAndStartsPrograms) {
  writeFile("VH_Workbench/VH_Workbench", "");
  writeFile("VH_Seeker/VH_Seeker", "");
  frmHunter w;
  start(w, {root});
  w.show();
  EXPECT_FALSE(w.iGridListBar->isVisible());
  w.action("mnuDockstrip")->trigger();
  EXPECT_EQ(w.settings().number(line::SideBarShown), 1);
  EXPECT_TRUE(w.iGridListBar->isVisible());
  ASSERT_EQ(w.iGridListBar->count(), kSideBarRows);
  EXPECT_EQ(w.iGridListBar->item(2)->text(), "Text Tool");
  const int treeLeft = w.TreeView1->x();
  EXPECT_GT(treeLeft, w.iGridListBar->width());
  w.RunListBarEntry(3);
  w.RunListBarEntry(4);
  EXPECT_EQ(started, QStringList({"VH_Workbench ", "VH_Seeker "}));
  // Ctrl+J in the tree starts the text tool too.
  QTest::keyClick(w.TreeView1, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(started.size(), 3);
  w.SetListBarWidth(true);
  EXPECT_EQ(w.settings().number(line::SideBarStep), 1);
  w.action("mnuDockstrip")->trigger();
  EXPECT_FALSE(w.iGridListBar->isVisible());
  // The last entry leaves the program, after the question.
  w.RunListBarEntry(8);
  EXPECT_EQ(leaveAsked, 1);
}

TEST_F(HunterWindowTest, PaneKeysStartTheBrowserAndTheTextTool) {
  writeFile("VH_Workbench/VH_Workbench", "");
  writeFile("bin/browser", "");
  writeSettings({{line::YourBrowser, path("bin/browser")}});
  frmHunter w;
  start(w, {root});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtSearchSpec->setFocus();
  // Ctrl+B is the menu's Recycle Bin elsewhere; in the boxes and lists it
  // starts the browser of the settings.
  QTest::keyClick(w.txtSearchSpec, Qt::Key_B, Qt::ControlModifier);
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_J, Qt::AltModifier);
  EXPECT_EQ(started, QStringList({"browser ", "VH_Workbench "}));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The menu's Ctrl+B (the Recycle Bin) where no pane takes it.
  QList<QUrl> shown;
  setUrlOpener([&](const QUrl &u) {
    shown << u;
    return true;
  });
  w.TreeView1->setFocus();
  QTest::keyClick(w.TreeView1, Qt::Key_B, Qt::ControlModifier);
  setUrlOpener({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].toLocalFile().endsWith("Trash/files"));
  EXPECT_EQ(started.size(), 2);
}

TEST_F(HunterWindowTest, CentreOnScreenTakesMostOfTheWorkArea) {
  frmHunter w;
  start(w, {root});
  w.toolButton("Centre window on screen")->click();
  const std::optional<TwipsRect> area = workAreaOf(&w);
  ASSERT_TRUE(area);
  const TwipsRect place = placementOf(&w);
  EXPECT_NEAR(place.width, area->width * 95 / 100, 30);
  EXPECT_NEAR(place.left - area->left, (area->width - place.width) / 2, 30);
}

TEST_F(HunterWindowTest, TheTemplateWindowAtStartUpIsAskedForOnce) {
  writeSettings({{line::TemplateWindowAtStart, "1"}});
  frmHunter w;
  start(w, {root});
  QStringList titles;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    titles << t.windowTitle();
    t.cmdClose->click();
  });
  w.show();
  QTest::qWait(20);
  w.hide();
  w.show();
  QTest::qWait(20);
  frmCustomTemplate::setRunner({});
  EXPECT_EQ(titles, QStringList({"Specify part of file name and file template"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(HunterWindowTest, TheSplitterStartsFromTheSettingsAndFollowsADrag) {
  writeSettings({{line::Splitter, "150"}});
  frmHunter w;
  start(w, {root});
  w.resize(1000, 700);
  w.show();
  QTest::qWait(20);
  EXPECT_EQ(w.splitterPixels(), 200);
  EXPECT_EQ(w.imgSplitV->x(), 200);
  w.dragSplitterTo(30);
  EXPECT_EQ(w.splitterPixels(), 200) << "too close to the edge";
  w.dragSplitterTo(420);
  EXPECT_EQ(w.imgSplitV->x(), 420);
  EXPECT_GT(w.ListView1->x(), 420);
  EXPECT_EQ(w.settings().number(line::Splitter), 420);
  w.mnuView_FullScreen_Click();
  EXPECT_FALSE(w.TreeView1->isVisible());
  EXPECT_LT(w.ListView1->x(), 420);
  w.action("mnuView_FullScreen")->trigger();
  EXPECT_TRUE(w.TreeView1->isVisible());
}

TEST_F(HunterWindowTest, ProgramWindowSizeOffersItsOwnPercentagesAndKeepsTheChoices) {
  writeSettings({{line::StartFolder, root}});
  frmHunter w;
  start(w, {});
  w.show();
  QStringList percents, placements;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    for (int i = 0; i < d.lstSize->count(); ++i) percents << d.lstSize->item(i)->text();
    for (int i = 0; i < d.lstPosition->count(); ++i) placements << d.lstPosition->item(i)->text();
    EXPECT_EQ(d.chkMaxHeight, nullptr);
    d.lstSize->setCurrentRow(6);  // 90 %
    d.cmdSize->click();
  });
  QAction *size = w.action("mnuWindowSize");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F2")));
  size->trigger();
  frmWindowSize::setRunner({});
  EXPECT_EQ(percents, (QStringList{"  30%", "  40%", "  50%", "  60%", "  70%", "  80%", "  90%", "  95%"}));
  EXPECT_EQ(placements.first(), " Same size as screen");
  EXPECT_EQ(placements.size(), 7);
  EXPECT_EQ(w.settings().number(line::WindowSizeChoice), 6);
  const std::optional<TwipsRect> area = workAreaOf(&w);
  ASSERT_TRUE(area);
  EXPECT_NEAR(placementOf(&w).width, area->width * 90 / 100, 30);
  // A placement is kept on its own line.
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    EXPECT_EQ(d.lstSize->currentRow(), 6);
    d.lstPosition->setCurrentRow(1);  // " Vertical half, left"
    d.cmdPosition->click();
  });
  size->trigger();
  frmWindowSize::setRunner({});
  EXPECT_EQ(w.settings().number(line::WindowPositionChoice), 1);
  EXPECT_NEAR(placementOf(&w).width, area->width / 2, 30);
}

// Alt with a menu's letter opens that menu: no button or box of the window
// may take the same letter, or the key runs the button instead (Alt+F once
// started a search and asked to clear the list rather than open "&File").
TEST_F(HunterWindowTest, AltWithAMenusLetterOpensTheMenuAndRunsNoButton) {
  writeSettings({});
  frmHunter w;
  start(w, {root});
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  int searches = 0;
  QObject::connect(w.cmdHunter, &QPushButton::clicked, [&] { ++searches; });
  QStringList menuKeys;
  for (QAction *a : w.menuBar()->actions()) {
    const QString text = a->text();
    const qsizetype amp = text.indexOf('&');
    if (amp >= 0 && amp + 1 < text.size()) menuKeys << text.mid(amp + 1, 1).toLower();
  }
  ASSERT_TRUE(menuKeys.contains("f"));
  for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
    if (!b->isVisible()) continue;
    const QString text = b->text();
    const qsizetype amp = text.indexOf('&');
    if (amp < 0 || amp + 1 >= text.size() || text.at(amp + 1) == '&') continue;
    EXPECT_FALSE(menuKeys.contains(text.mid(amp + 1, 1).toLower()))
        << b->objectName().toStdString() << " takes the access key of a menu: " << text.toStdString();
  }
  QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
  QTest::qWait(300);  // a button's access key clicks it after a moment
  EXPECT_EQ(searches, 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace
}  // namespace vh::hunter
