// The file chooser's folder commands in the browser's form: "&Remove
// folder" (Shift+F8) in the browser's words (roots and mount points
// refused, a folder with listed files refused, an empty one removed after
// the question, a failure said); "&Make folder" (F8) and "Re&name folder"
// with their name windows as wide as line 95 keeps them; the favourite
// locations where lines 79 to 83 keep them.

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QStorageInfo>
#include <QStringEncoder>

#include "common/core/directory_lister.h"
#include "common/core/launcher.h"
#include "common/core/folder_tree.h"
#include "common/core/name_dialogs.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/core/file_helpers.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/platform/system/units.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerChooserFolderTest : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frmMyGetFile::setRunner({});
    frmNewDir::setRunner({});
    frmRenDir::setRunner({});
    frmFavouriteLocations::setRunner({});
    frmListerProgram::setRunner({});
    setUrlOpener({});
    RoamerWindowTest::TearDown();
  }
  // Runs the chooser's item `item` (or the button of that name) with
  // `folder` listed; the folder listed afterwards.
  QString runOn(const QString &folder, const char *item, const char *key = nullptr) {
    QString listedAfter;
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(folder);
      const QString name = QString::fromLatin1(item);
      if (name == QLatin1String("F2 in the tree")) {
        QTest::keyClick(d.dirTree, Qt::Key_F2);
      } else if (QAction *a = d.findChild<QAction *>(name)) {
        if (key) {
          EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(key))) << item;
        }
        a->trigger();
      } else if (QPushButton *b = d.findChild<QPushButton *>(name)) {
        b->click();
      } else {
        ADD_FAILURE() << "no " << item;
      }
      listedAfter = d.listedFolder();
      d.Cancel();
    });
    menuAction(QStringLiteral("&Open HTML file(s)"))->trigger();
    return listedAfter;
  }
  // Removes `folder` through the chooser's menu item, the answer queued.
  QString removeThrough(const QString &folder, int answer) {
    QString listedAfter;
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(folder);
      QAction *remove = d.findChild<QAction *>(QStringLiteral("mnuFolder_Delete"));
      ASSERT_TRUE(remove);
      EXPECT_EQ(remove->shortcut(), QKeySequence(QStringLiteral("Shift+F8")));
      prompts().queueAnswer(answer);
      remove->trigger();
      listedAfter = d.listedFolder();
      d.Cancel();
    });
    menuAction(QStringLiteral("&Open HTML file(s)"))->trigger();
    return listedAfter;
  }
};

TEST_F(RoamerChooserFolderTest, RemoveFolderAsksAndRemovesOnlyAnEmptyFolder) {
  writeSettings();
  start();
  QDir().mkpath(path("base/empty"));
  QDir().mkpath(path("base/pages"));
  writeFile("base/pages/one.html", "<html></html>");
  QDir().mkpath(path("base/nested/inner"));
  QDir().mkpath(path("base/hidden"));
  writeFile("base/hidden/.profile", "x");
  QDir().mkpath(path("base/target"));
  ASSERT_TRUE(QFile::link(path("base/target"), path("base/link")));
  struct Case {
    const char *folder;
    int answer;
    const char *said;  // the start of the last message
    bool gone;
  };
  const Case cases[] = {
      {"base/pages", mb::Yes, "You can only delete an empty directory!", false},
      {"base/empty", mb::No, "Do you wish to delete this directory ?", false},
      {"base/nested", mb::Yes, "There was an error attempting to remove the following directory.", false},
      // A hidden file is a file of the folder.
      {"base/hidden", mb::Yes, "You can only delete an empty directory!", false},
      // A link to an empty folder is no folder to remove: both stay.
      {"base/link", mb::Yes, "There was an error attempting to remove the following directory.", false},
      {"base/empty", mb::Yes, "Do you wish to delete this directory ?", true},
  };
  for (const Case &c : cases) {
    prompts().clear();
    const QString folder = QDir::cleanPath(path(QString::fromLatin1(c.folder)));
    const QString listed = removeThrough(folder, c.answer);
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.folder;
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QString::fromLatin1(c.said)))
        << c.folder << ": " << prompts().messages.last().text.toStdString();
    EXPECT_EQ(QFileInfo::exists(folder), !c.gone) << c.folder;
    if (c.gone) {
      EXPECT_EQ(QDir(listed), QDir(path("base")));
    }
  }
  EXPECT_TRUE(QFileInfo::exists(path("base/nested/inner")));
  EXPECT_TRUE(QFileInfo::exists(path("base/pages/one.html")));
  EXPECT_TRUE(QFileInfo::exists(path("base/hidden/.profile")));
  EXPECT_TRUE(QFileInfo(path("base/target")).isDir());
}

// The list shows hidden files beside the others, counted in the title,
// its header showing the names' ascending order, and the type of each in
// small letters.
TEST_F(RoamerChooserFolderTest, HiddenFilesAreListedAndCounted) {
  writeSettings();
  start();
  QDir().mkpath(path("base"));
  writeFile("base/.hidden.htm", "<html></html>");
  writeFile("base/page.htm", "<html></html>");
  QStringList listed, types;
  QString title;
  std::pair<int, Qt::SortOrder> indicator{-1, Qt::DescendingOrder};
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(QDir::cleanPath(path("base")));
    listed = d.listedNames();
    title = d.windowTitle();
    indicator = {d.ListView1->header()->sortIndicatorSection(), d.ListView1->header()->sortIndicatorOrder()};
    for (int r = 0; r < d.listModel->rowCount(); ++r) types << d.listModel->data(d.listModel->index(r, ColType), Qt::DisplayRole).toString();
    d.Cancel();
  });
  menuAction(QStringLiteral("&Open HTML file(s)"))->trigger();
  EXPECT_EQ(listed, (QStringList{".hidden.htm", "page.htm"}));
  EXPECT_TRUE(title.startsWith("Retrieve a file  ( 2 files matching *.*")) << title.toStdString();
  // The header's arrow shows the order the list opens in.
  EXPECT_EQ(indicator, std::make_pair(int(ColName), Qt::AscendingOrder));
  // The type names stand in small letters.
  ASSERT_EQ(types.size(), 2);
  for (const QString &type : std::as_const(types)) {
    EXPECT_FALSE(type.isEmpty());
    EXPECT_EQ(type, type.toLower());
  }
}

TEST_F(RoamerChooserFolderTest, NoRootOrMountPointIsRemoved) {
  writeSettings();
  start();
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
    if (QFileInfo(v.rootPath()).isDir()) roots << v.rootPath();
  for (const QString &root : std::as_const(roots)) {
    prompts().clear();
    removeThrough(root, mb::Yes);
    ASSERT_EQ(prompts().messages.size(), 1) << root.toStdString();
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("You cannot delete the root directory!")) << root.toStdString();
    EXPECT_TRUE(QFileInfo(root).isDir());
  }
}

TEST_F(RoamerChooserFolderTest, MakeFolderMakesItInTheListedFolderWhichStaysListed) {
  writeSettings([](PositionalSettings &s) { s.setValue(95, 9000); });
  start();
  const QString base = QDir::cleanPath(path("base"));
  QDir().mkpath(base);
  struct Case {
    const char *via, *key, *name;
    bool accept;
  };
  const Case cases[] = {{"mnuFolder_New", "F8", "made", true},
                        {"cmdNewFolder", nullptr, "button", true},
                        {"mnuFolder_New", "F8", "cancelled", false}};
  for (const Case &c : cases) {
    int width = 0;
    frmNewDir::setRunner([&](frmNewDir &w) {
      width = w.width();
      w.Text2->setText(QString::fromLatin1(c.name));
      (c.accept ? w.cmdAccept : w.cmdCancel)->click();
    });
    const QString listed = runOn(base, c.via, c.key);
    EXPECT_EQ(QDir(listed), QDir(base)) << c.via;
    EXPECT_EQ(QFileInfo(QDir(base).filePath(QString::fromLatin1(c.name))).isDir(), c.accept) << c.name;
    // The width line 95 keeps, wider than the window's own.
    EXPECT_GE(width, twipsToPixels(9000) - 1) << c.via;
  }
}

TEST_F(RoamerChooserFolderTest, RenameFolderShowsTheWholePathAndListsTheRenamedFolder) {
  writeSettings([](PositionalSettings &s) { s.setValue(95, 9000); });
  start();
  const QString old = QDir::cleanPath(path("base/Old"));
  QDir().mkpath(old);
  QString oldBox, newBox;
  int width = 0;
  frmRenDir::setRunner([&](frmRenDir &w) {
    oldBox = w.Text1->text();
    newBox = w.Text2->text();
    width = w.width();
    w.Text2->setText(QStringLiteral("New"));
    w.cmdAccept->click();
  });
  const QString listed = runOn(old, "mnuFolder_Rename");
  EXPECT_EQ(oldBox, QDir::toNativeSeparators(old));
  EXPECT_EQ(newBox, QStringLiteral("Old"));
  EXPECT_GE(width, twipsToPixels(9000) - 1);
  EXPECT_FALSE(QFileInfo::exists(old));
  EXPECT_EQ(QDir(listed), QDir(path("base/New")));
  // The button and F2 in the folder tree run the same.
  frmRenDir::setRunner([&](frmRenDir &w) {
    oldBox = w.Text1->text();
    w.cmdCancel->click();
  });
  for (const char *via : {"cmdRenameFolder", "F2 in the tree"}) {
    oldBox.clear();
    runOn(path("base/New"), via);
    EXPECT_EQ(oldBox, QDir::toNativeSeparators(QDir::cleanPath(path("base/New")))) << via;
  }
}

// A name whose bytes the system's encoding cannot read leads to no file:
// it is listed, and said with the question whether to look in Explorer.
TEST_F(RoamerChooserFolderTest, NamesThatLeadToNoFileAreSaidAfterTheListing) {
  writeSettings();
  start();
  const QString base = QDir::cleanPath(path("base"));
  QDir().mkpath(base);
  writeFile("base/ok.htm", "<html></html>");
  writeFile("base/\u0416.htm", "<html></html>");  // readable, if beyond the code page
  const QByteArray raw = QFile::encodeName(base) + "/caf\xe9.htm";
  {
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  prompts().queueAnswer(mb::Yes);
  runOn(base, "mnuView_CentreScreen");  // any command: the listing is what counts
  bool said = false;
  for (const MessageRequest &m : prompts().messages) {
    if (!m.text.startsWith("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\n")) continue;
    said = true;
    EXPECT_TRUE(m.text.endsWith("\r\nLoad Windows Explorer to check?")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("caf\ufffd.htm\r\n"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains("ok.htm"));
    EXPECT_FALSE(m.text.contains(QStringLiteral("\u0416.htm")));
  }
  EXPECT_TRUE(said);
  ASSERT_FALSE(opened.isEmpty());
  EXPECT_EQ(QDir(opened.first().toLocalFile()), QDir(base));
}

// A name held by a link whose target is gone is refused as taken, in the
// rename window's words, and nothing is renamed.
TEST_F(RoamerChooserFolderTest, RenameFolderRefusesTheNameOfALinkWhoseTargetIsGone) {
  writeSettings();
  start();
  const QString old = QDir::cleanPath(path("base/Old"));
  QDir().mkpath(old);
  ASSERT_TRUE(QFile::link(path("base/nowhere"), path("base/Gone")));
  frmRenDir::setRunner([&](frmRenDir &w) {
    w.Text2->setText(QStringLiteral("Gone"));
    w.cmdAccept->click();
    w.cmdCancel->click();
  });
  runOn(old, "mnuFolder_Rename");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("A directory with this name already exists on the current drive!"))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(QFileInfo(old).isDir());
  EXPECT_TRUE(QFileInfo(path("base/Gone")).isSymLink());
}

TEST_F(RoamerChooserFolderTest, FavouriteLocationsOpenWhereLeftWithTheirListFileAndExploreTheListedFolder) {
  const QString list = path("mine.lst");
  writeSettings([&](PositionalSettings &s) {
    s.setValue(79, list);
    s.setValue(80, 1500);
    s.setValue(81, 1200);
    s.setValue(82, 4800);
    s.setValue(83, 7200);
  });
  start();
  const QString base = QDir::cleanPath(path("base"));
  QDir().mkpath(base);
  writeFile(QStringLiteral("mine.lst"), (QDir::toNativeSeparators(base) + QStringLiteral("\r\n")).toUtf8());
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  TwipsRect shown;
  QString listFile, current;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    shown = placementOf(&w);
    listFile = w.listFileInUse();
    current = QDir::currentPath();
    w.cmdExplorer->click();
    w.move(w.pos() + QPoint(30, 20));
    w.done(0);
  });
  runOn(base, "mnuFolders_FavLocs", "Ctrl+Shift+F12");
  EXPECT_EQ(QFileInfo(listFile).absoluteFilePath(), QFileInfo(list).absoluteFilePath());
  EXPECT_NEAR(shown.left, 1500, 30);
  EXPECT_NEAR(shown.top, 1200, 30);
  EXPECT_NEAR(shown.height, 4800, 30);
  EXPECT_NEAR(shown.width, 7200, 30);
  // Explorer shows the program's current folder: the folder listed.
  EXPECT_EQ(QDir(current), QDir(base));
  ASSERT_FALSE(opened.isEmpty());
  EXPECT_EQ(opened.last(), QUrl::fromLocalFile(current));
  // The place it was left in is kept.
  EXPECT_NEAR(frame->settings.number(80), shown.left + pixelsToTwips(30), 30);
  EXPECT_NEAR(frame->settings.number(81), shown.top + pixelsToTwips(20), 30);
  EXPECT_NEAR(frame->settings.number(82), 4800, 30);
  EXPECT_NEAR(frame->settings.number(83), 7200, 30);
}

// The favourite locations of a list saved as UTF-16 show its folders, the
// caption counts them in the browser's words, and a list that could not be
// read is not written over by "Save list", even after the save window's
// question.
TEST_F(RoamerChooserFolderTest, FavouriteLocationsReadUtf16AndNeverSaveOverAnUnreadList) {
  const QString list = path("mine.lst");
  writeSettings([&](PositionalSettings &s) { s.setValue(79, list); });
  start();
  const QString base = QDir::cleanPath(path("base"));
  QDir().mkpath(base);
  const QString text = QStringLiteral("; mine\r\n") + base + QStringLiteral("\r\n-----\r\n/tmp/K\u0438\u0440\r\n");
  writeFile(QStringLiteral("mine.lst"), QByteArray("\xff\xfe") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text)));
  QStringList shown;
  QString caption;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    for (int i = 0; i < w.List1->count(); ++i) shown << w.List1->item(i)->text();
    caption = w.windowTitle();
    w.done(0);
  });
  runOn(base, "mnuFolders_FavLocs", "Ctrl+Shift+F12");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(shown, (QStringList{base, "-----", QStringLiteral("/tmp/K\u0438\u0440")}));
  EXPECT_EQ(caption, "Favourite locations; items in list: 2");

  // A list that is no list: "Save list" under its own name is refused.
  const QByteArray binary("/a\0\r\n", 5);
  writeFile(QStringLiteral("mine.lst"), binary);
  prompts().clear();
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    w.InsertFolderAtSelection(base);
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return list; });
    w.findChild<QAction *>(QStringLiteral("mnuSaveList"))->trigger();
    setFileDialogHook({});
    prompts().queueAnswer(mb::Yes);  // close without the list
    w.done(0);
  });
  runOn(base, "mnuFolders_FavLocs");
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this list file:"));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save")) << prompts().messages[1].text.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("mine.lst")), binary);
}

// "&Set your viewer program" shows the viewer program of line 12 and its
// extension of line 13 in capitals, and what the user sets there is kept
// in those lines for the next opening and the settings file.
TEST_F(RoamerChooserFolderTest, SetYourViewerProgramKeepsProgramAndExtensionInTheirLines) {
  writeSettings([](PositionalSettings &s) {
    s.setValue(12, QStringLiteral("/opt/view/old"));
    s.setValue(13, QStringLiteral("htm"));
  });
  start();
  QString caption, shownProgram, shownExtension;
  int openings = 0;
  frmListerProgram::setRunner([&](frmListerProgram &l) {
    l.show();
    ++openings;
    caption = l.windowTitle();
    shownProgram = l.txtProgram->text();
    shownExtension = l.txtExtension->text();
    EXPECT_TRUE(l.txtProgram->isReadOnly());
    // What "&Set program" hands back from its open dialog.
    Host::current().setValue(QStringLiteral("ListerProgram"), QStringLiteral("/opt/view/new"));
    l.txtExtension->selectAll();
    QTest::keyClicks(l.txtExtension, QStringLiteral("png"));
    l.cmdOk->click();
  });
  prompts().clear();
  runOn(QDir::cleanPath(path(".")), "mnuView_ViewerProgram");
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << (prompts().messages.isEmpty() ? std::string() : prompts().messages[0].text.toStdString());
  EXPECT_EQ(caption, QStringLiteral("Set program and extension"));
  EXPECT_EQ(shownProgram, QStringLiteral("/opt/view/old"));
  EXPECT_EQ(shownExtension, QStringLiteral("HTM"));
  EXPECT_EQ(frame->settings.text(12), QStringLiteral("/opt/view/new"));
  EXPECT_EQ(frame->settings.text(13), QStringLiteral("PNG"));
}

// The chooser's list-alone mode, splitter, pattern and short-term folder
// come from the settings file and go back to it at exit.
TEST_F(RoamerChooserFolderTest, TheChoosersLayoutPatternAndShortTermFolderOutlastTheRun) {
  QDir().mkpath(path("short"));
  QDir().mkpath(path("later"));
  writeFile("short/one.zzz", "1");
  writeSettings([this](PositionalSettings &s) {
    s.setValue(line::FileListOnly, 1);
    s.setValue(line::ChooserPattern, QStringLiteral("*.zzz"));
    s.setValue(line::ShortTermFolder, path("short"));
  });
  start();
  bool treeShownAtStart = true;
  QString patternAtStart, listedByGoto;
  int splitterAfter = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("later"));
    treeShownAtStart = d.dirTree->isVisible();
    patternAtStart = d.txtSearchSpec->currentText();
    d.findChild<QAction *>(QStringLiteral("mnuFolders_GotoShortTerm"))->trigger();
    listedByGoto = d.listedFolder();
    d.findChild<QAction *>(QStringLiteral("mnuView_ToggleScreen"))->trigger();
    d.imgSplitV_MouseMove(d.imgSplitV->x() + 30);
    splitterAfter = d.imgSplitV->x();
    d.GoToFolder(path("later"));
    d.findChild<QAction *>(QStringLiteral("mnuFolders_SetShortTerm"))->trigger();
    d.Cancel();
  });
  menuAction(QStringLiteral("&Open HTML file(s)"))->trigger();
  EXPECT_FALSE(treeShownAtStart);
  EXPECT_EQ(patternAtStart, QStringLiteral("*.zzz"));
  EXPECT_EQ(QDir(listedByGoto), QDir(path("short")));
  ASSERT_TRUE(frame->WriteSettings());
  PositionalSettings written = roamerSettingsLayout();
  written.readFile(path(QStringLiteral("VH_Roamer.ini")));
  EXPECT_EQ(written.number(line::FileListOnly), 0);
  EXPECT_EQ(QDir(written.text(line::ShortTermFolder)), QDir(path("later")));
  EXPECT_EQ(written.text(line::ChooserPattern), QStringLiteral("*.zzz"));
  EXPECT_GT(splitterAfter, 0);
  EXPECT_EQ(written.number(line::ChooserSplitterLeft), splitterAfter);
}

// Line 8 opens the chooser maximised; the state it is closed in is kept.
TEST_F(RoamerChooserFolderTest, TheChooserOpensMaximisedAsItWasLeft) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ChooserMaximised, 1); });
  start();
  QList<bool> openedMaximised;
  bool maximiseNow = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    openedMaximised << d.isMaximized();
    if (maximiseNow)
      d.showMaximized();
    else
      d.showNormal();
    d.Cancel();
  });
  menuAction(QStringLiteral("&Open HTML file(s)"))->trigger();
  EXPECT_EQ(frame->settings.number(line::ChooserMaximised), 0);
  menuAction(QStringLiteral("&Open HTML file(s)"))->trigger();
  maximiseNow = true;
  menuAction(QStringLiteral("&Directory lister"))->trigger();
  EXPECT_EQ(openedMaximised, (QList<bool>{true, false, false}));
  ASSERT_TRUE(frame->WriteSettings());
  PositionalSettings written = roamerSettingsLayout();
  written.readFile(path(QStringLiteral("VH_Roamer.ini")));
  EXPECT_EQ(written.number(line::ChooserMaximised), 1);
}

}  // namespace
}  // namespace vh::roamer::test
