// The brief help, today's folders and the website list as the main window
// opens them from its menus, in the file manager's forms.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>

#include "common/core/brief_help.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/text_windows/wallpaper_window.h"
#include "file_manager/core/picker_form.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/testing/environment_override.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/units.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/work_lists_commands.h"

namespace vh::shelver {
namespace {

class WorkListsTest : public ShelverFixture {
 protected:
  void TearDown() override {
    frmBriefHelp::setRunner({});
    frmFoldersToday::setRunner({});
    frmWebList::setRunner({});
    frmWallpaper::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmTopicalList::setRunner({});
    ShelverFixture::TearDown();
  }
  void startWithCommands() {
    start({root});
    installWorkListCommands(*window);
  }
  QStringList menuTexts(QWidget &w) {
    QStringList texts;
    for (QAction *a : w.findChildren<QAction *>())
      if (!a->text().isEmpty()) texts << a->text();
    return texts;
  }
};

TEST_F(WorkListsTest, BriefHelpFromTheHelpMenuRunsTheChosenEntryOnThePathBox) {
  vh::test::EnvironmentOverride env;
  installSmallExplorer(env);
  startWithCommands();
  QStringList entries;
  frmBriefHelp::setRunner([&entries](frmBriefHelp &w) {
    for (int i = 0; i < w.List1->count(); ++i) entries << w.List1->item(i)->text();
    w.List1->setCurrentRow(4);
    w.Proceed();
  });
  window->action(QStringLiteral("&Brief help"))->trigger();
  EXPECT_EQ(entries, shelverBriefHelpEntries());
  ASSERT_EQ(entries.size(), 10);
  EXPECT_EQ(entries[7], "  Ctrl-Alt-L   System folders");
  expectSmallExplorerOnFullPath();
  EXPECT_EQ(window->settings.lines().value(737).toInt(), 4);
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(WorkListsTest, BriefHelpLeftWithEscapeKeepsTheEntryAndRunsNothing) {
  vh::test::EnvironmentOverride env;
  installSmallExplorer(env);
  startWithCommands();
  window->settings.lines().setValue(737, -3);
  int openedOn = -2;
  frmBriefHelp::setRunner([&openedOn](frmBriefHelp &w) {
    openedOn = w.List1->currentRow();
    w.List1->setCurrentRow(4);
    QTest::keyClick(w.List1, Qt::Key_Escape);
  });
  window->action(QStringLiteral("&Brief help"))->trigger();
  EXPECT_EQ(openedOn, 0) << "a negative line opens on the first entry";
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(window->settings.lines().value(737).toInt(), 4);
}

TEST_F(WorkListsTest, BriefHelpCarriesTheFileManagersMenusAndButtons) {
  startWithCommands();
  QStringList texts;
  bool customButton = false;
  frmBriefHelp::setRunner([&](frmBriefHelp &w) {
    texts = menuTexts(w);
    customButton = w.findChild<QPushButton *>(QStringLiteral("cmdCustomProgram")) != nullptr;
    w.Exit();
  });
  window->action(QStringLiteral("&Brief help"))->trigger();
  for (const char *caption : {"Set of custom &programs", "&Word Processor", "&Email Manager", "&Small Explorer",
                              "&Backup your files", "&Full help", "&Settings window"})
    EXPECT_TRUE(texts.contains(QLatin1String(caption))) << caption;
  EXPECT_FALSE(texts.contains(QStringLiteral("&Scribe")));
  EXPECT_TRUE(customButton);
}

// "List of &topical files" (F12) in the brief help opens the topical list
// modally over it, where one beside the main window would wait behind the
// brief help; with a topical list open already it says so instead.
TEST_F(WorkListsTest, TheBriefHelpsTopicalListComesModalOverItOrIsSaidToBeLoaded) {
  startWithCommands();
  bool modal = false;
  frmTopicalList::setRunner([&modal](frmTopicalList &list) {
    modal = true;
    list.close();
  });
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    w.menuItem(QStringLiteral("List of &topical files"))->trigger();
    w.Exit();
  });
  window->action(QStringLiteral("&Brief help"))->trigger();
  EXPECT_TRUE(modal) << "the list comes modal over the brief help";
  EXPECT_EQ(frmTopicalList::loaded(), nullptr);
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();

  frmTopicalList *beside = frmTopicalList::showModeless(window.get(), [](const QString &) {});
  ASSERT_NE(beside, nullptr);
  modal = false;
  window->action(QStringLiteral("&Brief help"))->trigger();
  EXPECT_FALSE(modal);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Topical List is already loaded.")});
  frmTopicalList::setRunner({});
  delete beside;
}

TEST_F(WorkListsTest, EveryBriefHelpEntryReachesItsCommandAndOthersDoNothing) {
  vh::test::EnvironmentOverride env;
  installSmallExplorer(env);
  startWithCommands();
  // A folder argument that is no folder: the small explorer on the path box.
  DoBriefHelpAction(*window, 4, path("gone"));
  expectSmallExplorerOnFullPath();
  started.clear();
  DoBriefHelpAction(*window, 10, root);
  DoBriefHelpAction(*window, -1, root);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The system folders window belongs to another part of the program until
  // it is there: the not-available text, not silence.
  DoBriefHelpAction(*window, 7, root);
  EXPECT_EQ(prompts().messages.size(), window->commands.has(QStringLiteral("&User and system folders")) ? 0U : 1U);
}

TEST_F(WorkListsTest, TodaysFoldersInTheFileManagersFormStartTheFileScannerOnTheSelectedLine) {
  vh::test::EnvironmentOverride env;
  installSmallExplorer(env);
  startWithCommands();
  QDir().mkpath(path("work"));
  writeFile("today.lst", (path("work") + "\r\n").toUtf8());
  window->settings.lines().setValue(831, path("today.lst"));
  QStringList texts;
  bool scanner = false;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    texts = menuTexts(w);
    scanner = w.cmdScanner != nullptr;
    w.lstFoldersToday->setCurrentRow(0);
    if (w.cmdScanner) w.cmdScanner->click();
    w.CloseWindow();
  });
  window->action(QStringLiteral("Folders visited in work session    ( Alt-X )"))->trigger();
  EXPECT_TRUE(texts.contains("&File scanner"));
  EXPECT_TRUE(texts.contains("&Small explorer"));
  EXPECT_TRUE(scanner);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].contains(path("work"))) << qPrintable(started[0]);
  // The close wrote the list with the folder the main window listed.
  EXPECT_EQ(readFile("today.lst"), (path("work") + "\r\n" + root + "\r\n").toUtf8());
}

// A list kept in Windows form ("C:\\Lists\\today.lst") is the file the
// drive table puts there: read from it and written back to it, never to a
// file of that name in the current folder.
TEST_F(WorkListsTest, TodaysFoldersListInWindowsFormIsReadAndWrittenWhereTheDriveTablePutsIt) {
  QList<Drive> drives = fakeDrives("C");
  setDriveTableOverride(drives);
  const QString c = drives[0].root;
  QDir().mkpath(c + "/Lists");
  QDir().mkpath(c + "/Arbeit Jörg");
  QFile list(c + "/Lists/today.lst");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write((c + "/Arbeit Jörg\r\n").toUtf8());
  list.close();
  startWithCommands();
  const QString before = QDir::currentPath();
  QDir::setCurrent(root);
  window->settings.lines().setValue(831, QStringLiteral("C:\\Lists\\today.lst"));
  QStringList shown;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    shown = w.entries();
    w.CloseWindow();
  });
  window->action(QStringLiteral("Folders visited in work session    ( Alt-X )"))->trigger();
  QDir::setCurrent(before);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown.first(), c + "/Arbeit Jörg");
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  const QByteArray written = list.readAll();
  EXPECT_TRUE(written.startsWith(QString(c + "/Arbeit Jörg\r\n").toLatin1())) << written.constData();
  EXPECT_TRUE(written.contains(root.toUtf8())) << "the folder the main window listed";
  EXPECT_FALSE(QFileInfo::exists(root + "/C:\\Lists\\today.lst"));
  EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.value(0).text);
}

// A folder or a named pipe where the list file should be is said so when
// the window opens, and the close writes nothing there.
TEST_F(WorkListsTest, TodaysFoldersListThatIsNoFileIsSaidSoAndLeftAlone) {
  startWithCommands();
  QDir().mkpath(path("a folder.lst"));
  const QString pipe = path("pipe.lst");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString &list : {path("a folder.lst"), pipe}) {
    SCOPED_TRACE(qPrintable(list));
    prompts().clear();
    window->settings.lines().setValue(831, list);
    qsizetype saidAtOpen = -1;
    frmFoldersToday::setRunner([&](frmFoldersToday &w) {
      w.show();
      saidAtOpen = prompts().messages.size();
      w.CloseWindow();
    });
    window->action(QStringLiteral("Folders visited in work session    ( Alt-X )"))->trigger();
    EXPECT_EQ(saidAtOpen, 1);
    ASSERT_EQ(prompts().messages.size(), 1U) << "nothing more at the close";
    EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(list)))
        << qPrintable(prompts().messages[0].text);
  }
  EXPECT_TRUE(QFileInfo(path("a folder.lst")).isDir());
  EXPECT_TRUE(QDir(path("a folder.lst")).isEmpty());
}

TEST_F(WorkListsTest, TodaysFoldersWithoutAListFileWriteNothingAndSayNothingOnClose) {
  startWithCommands();
  window->settings.lines().setValue(831, QString());
  int rows = -1;
  frmFoldersToday::setRunner([&rows](frmFoldersToday &w) {
    w.show();
    rows = w.lstFoldersToday->count();
    w.CloseWindow();
  });
  window->action(QStringLiteral("Folders visited in work session    ( Alt-X )"))->trigger();
  EXPECT_EQ(rows, 1) << "the folder the main window listed";
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkListsTest, TheWebsiteListCarriesTheFileManagersMiscMenu) {
  startWithCommands();
  QStringList misc;
  frmWebList::setRunner([&misc](frmWebList &w) {
    if (w.mnuMisc)
      for (QAction *a : w.mnuMisc->actions())
        if (!a->isSeparator()) misc << a->text() + "|" + a->shortcut().toString();
    w.close();
  });
  window->action(QStringLiteral("Websites with your browser"))->trigger();
  ASSERT_FALSE(misc.isEmpty());
  EXPECT_EQ(misc.first(), "&Wallpaper|F7");
  EXPECT_TRUE(misc.contains("&Small explorer|Ctrl+Shift+F1"));
  EXPECT_TRUE(misc.contains("&Windows Explorer|Ctrl+Shift+F9"));
  EXPECT_TRUE(misc.contains("Your &program|F9"));
}

// Ctrl+O and Ctrl+S of the website list (Ctrl+W) offer the list and text
// files in the tree picker; a cancelled picker keeps the list.
TEST_F(WorkListsTest, TheWebsiteListOpensAndSavesThroughThePickerOfListAndTextFiles) {
  startWithCommands();
  QStringList patterns;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    patterns << h.value(shelverPickerForm().patternValue).toString();
    h.setValue(shelverPickerForm().pathValue, QString());
    h.DialogResult = 0;
  });
  int entries = -1;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    QApplication::processEvents();
    QTest::keyClick(w.ListView1, Qt::Key_F5);
    QTest::keyClicks(w.txtName, "Harbour");
    QTest::keyClick(w.txtName, Qt::Key_Tab);
    w.txtSite->setFocus();
    QTest::keyClicks(w.txtSite, "https://example.org");
    QTest::keyClick(w.txtSite, Qt::Key_Return);
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
    prompts().queueAnswer(mb::No);  // "Save list before loading another one ?"
    QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
    entries = w.ListView1->topLevelItemCount();
    w.ListChanged = 0;
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_W, Qt::ControlModifier);
  frmWebList::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(patterns, (QStringList{"*.lst;*.txt;*.asc", "*.lst;*.txt;*.asc"}));
  EXPECT_EQ(entries, 1);
}

// The website list keeps its top, left, width and height on their own
// settings lines, 251 to 254, in that order.
TEST_F(WorkListsTest, TheWebsiteListKeepsItsPlaceOnItsOwnLines) {
  startWithCommands();
  TwipsRect place;
  frmWebList::setRunner([&place](frmWebList &w) {
    w.setGeometry(70, 60, 520, 380);
    place = placementOf(&w);
    w.close();
  });
  window->action(QStringLiteral("Websites with your browser"))->trigger();
  frmWebList::setRunner({});
  ASSERT_GT(place.height, 0);
  EXPECT_EQ(window->settings.number(line::WebListLeft), place.left);
  EXPECT_EQ(window->settings.number(line::WebListTop), place.top);
  EXPECT_EQ(window->settings.number(line::WebListWidth), place.width);
  EXPECT_EQ(window->settings.number(line::WebListHeight), place.height);
  ASSERT_NE(place.top, place.left);
  EXPECT_EQ(window->settings.number(251), place.top);
  EXPECT_EQ(window->settings.number(252), place.left);
}

// B with two or more modifiers in the entry list starts the program's
// browser, Shift among them too.
TEST_F(WorkListsTest, BWithTwoOrMoreModifiersInTheWebsiteListStartsTheBrowser) {
  startWithCommands();
  window->settings.set(line::WebBrowser, writeFile("flat/browser", "#!/bin/sh\n"));
  started.clear();
  frmWebList::setRunner([](frmWebList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.ListView1->setFocus();
    for (const Qt::KeyboardModifiers m : {Qt::ShiftModifier | Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier,
                                          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier})
      QTest::keyClick(w.ListView1, Qt::Key_B, m);
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(started, QStringList(3, "browser "));
}

TEST_F(WorkListsTest, CtrlAltLInTheWebsiteListsEditBoxesAsksForTheUserFolders) {
  startWithCommands();
  int asked = 0;
  window->commands.provide(QStringLiteral("&User and system folders"), [&asked] { ++asked; });
  frmWebList::setRunner([](frmWebList &w) {
    QTest::keyClick(w.txtSite, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(w.ListView1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(asked, 1) << "the edit boxes only";
}


TEST_F(WorkListsTest, TheWallpapersImageItemTakesAPictureThroughTheTreePickerAndKeepsTheFolder) {
  startWithCommands();
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(path("harbour.png")));
  QString pattern, title;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    pattern = h.value(shelverPickerForm().patternValue).toString();
    title = h.value(shelverPickerForm().titleValue).toString();
    QDir::setCurrent(path("."));  // the picker walked elsewhere
    h.setValue(shelverPickerForm().pathValue, path("harbour.png"));
    h.DialogResult = 1;
  });
  QDir::setCurrent(root);
  bool shown = false;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    QAction *image = nullptr;
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QLatin1String("&Image")) image = a;
    ASSERT_TRUE(image);
    image->trigger();
    shown = !w.pictureRect().isEmpty();
    w.requestClose();
  });
  window->action(QStringLiteral("Show wall&paper"))->trigger();
  EXPECT_EQ(pattern, "*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico");
  EXPECT_EQ(title, "Select wallpaper image");
  EXPECT_EQ(window->settings.text(107), path("harbour.png"));
  EXPECT_TRUE(shown);
  EXPECT_EQ(QDir::currentPath(), root);
}


// The wallpaper screen of "Show wall&paper": without a return password it
// goes at once, unasked; with one it asks unseen, keeps the screen at a
// wrong answer and goes at the right one (blanks around it aside).
TEST_F(WorkListsTest, TheWallpaperAsksForTheReturnPasswordOnlyWhenOneIsSet) {
  startWithCommands();
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(path("harbour.png")));
  window->settings.set(line::WallpaperFile, path("harbour.png"));
  QList<bool> stayed;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    w.show();
    QApplication::processEvents();
    w.requestClose();
    stayed << w.isVisible();
    if (w.isVisible()) {
      w.requestClose();
      stayed << w.isVisible();
    }
    w.hide();
  });
  window->action(QStringLiteral("Show wall&paper"))->trigger();
  EXPECT_EQ(stayed, QList<bool>{false});
  EXPECT_TRUE(prompts().inputs.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());

  window->settings.set(line::ReturnPassword, hashPassword(QStringLiteral("harbour")));
  stayed.clear();
  prompts().queueInput(QStringLiteral("harbor"));
  prompts().queueInput(QStringLiteral(" harbour "));
  window->action(QStringLiteral("Show wall&paper"))->trigger();
  frmWallpaper::setRunner({});
  EXPECT_EQ(stayed, (QList<bool>{true, false}));
  ASSERT_EQ(prompts().inputs.size(), 2);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter password to return to program.");
  EXPECT_TRUE(prompts().inputs[0].masked);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Wrong password!");
  EXPECT_FALSE(prompts().messages[0].text.contains("harbor"));
}

TEST_F(WorkListsTest, TodaysFoldersArrowsMoveTheSelectedLineAndStopAtTheEnds) {
  startWithCommands();
  for (const char *f : {"one", "two", "three"}) QDir().mkpath(path(f));
  writeFile("today.lst", (path("one") + "\r\n" + path("two") + "\r\n" + path("three") + "\r\n").toUtf8());
  window->settings.lines().setValue(831, path("today.lst"));
  QStringList afterDown, afterUpOnTop, afterCtrlD;
  QString label;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    ASSERT_NE(w.ImageUp, nullptr);
    ASSERT_NE(w.ImageDown, nullptr);
    label = w.Label4 ? w.Label4->text() : QString();
    w.lstFoldersToday->setCurrentRow(0);
    w.ImageDown->click();
    afterDown = w.entries();
    w.lstFoldersToday->setCurrentRow(0);
    w.ImageUp->click();
    afterUpOnTop = w.entries();
    w.lstFoldersToday->setCurrentRow(w.lstFoldersToday->count() - 1);
    QTest::keyClick(w.lstFoldersToday, Qt::Key_D, Qt::ControlModifier);
    afterCtrlD = w.entries();
    w.CloseWindow();
  });
  window->action(QStringLiteral("Folders visited in work session    ( Alt-X )"))->trigger();
  EXPECT_EQ(label, "Ctrl-U; Ctrl-D");
  ASSERT_GE(afterDown.size(), 3);
  EXPECT_EQ(afterDown.mid(0, 3), (QStringList{path("two"), path("one"), path("three")}));
  EXPECT_EQ(afterUpOnTop, afterDown) << "up on the first line changes nothing";
  EXPECT_EQ(afterCtrlD, afterDown) << "down on the last line changes nothing";
}


TEST_F(WorkListsTest, TheWebsiteListsBarFollowsTheProgramsButtonSize) {
  startWithCommands();
  struct Case {
    int step, height, width;
  } cases[] = {{0, 320, 320}, {2, 400, 480}, {4, 480, 640}, {9, 320, 320}};
  for (const Case &c : cases) {
    window->settings.lines().setValue(481, c.step);
    int height = -1, width = -1, loadWidth = -1;
    frmWebList::setRunner([&](frmWebList &w) {
      w.show();
      QApplication::processEvents();
      height = w.cmdInfo->minimumHeight();
      width = w.cmdInfo->minimumWidth();
      loadWidth = w.cmdLoadItem->minimumWidth();
      w.close();
    });
    window->action(QStringLiteral("Websites with your browser"))->trigger();
    EXPECT_EQ(height, twipsToPixels(c.height)) << c.step;
    EXPECT_GE(width, twipsToPixels(c.width)) << c.step;
    EXPECT_GE(loadWidth, width) << c.step;
  }
}

}  // namespace
}  // namespace vh::shelver
