#include "corpus/frame/internal_editor.h"
#include "common/core/host.h"
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QSplitter>
#include <QTreeWidget>

#include "common/core/directory_lister.h"
#include "common/core/folder_tree.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/file_interface/database_wiring.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/quick_make.h"
#include "corpus/frame/copy_tree_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/recent_corpora_window.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

// The pieces the main window reaches: the own file interface behind every
// file request, the tree copy, the font dialog and the built-in datasets.
class MainWindowWiringTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    installOwnFileInterface();
    setFileInterfaceDriver([this](frmMyGetFile &window) {
      ++ownShown;
      if (drive) drive(window);
    });
  }
  void TearDown() override {
    setFileInterfaceDriver({});
    setOwnFileInterface({});
    frmCopyTree::setRunner({});
    setFontDialogRunner({});
    CorpusMainWindowTest::TearDown();
  }
  std::function<void(frmMyGetFile &)> drive;  // none: closed without a choice
  int ownShown = 0;
};

TEST_F(MainWindowWiringTest, DirectoryListerGoesThroughTheFileSwitchAndKeepsTheFolder) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  const QString before = QDir::currentPath();
  int listerMode = -1;
  drive = [&](frmMyGetFile &) {
    listerMode = w.fileDialog.FileDialogMode;
    QDir::setCurrent(folder());  // wandering off inside the lister
  };
  struct Case {
    const char *how;
    int noOwnInterface;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"menu", 0, [&] { w.menuAction("&Directory lister")->trigger(); }},
      {"toolbar", 0, [&] { w.toolButton("btnDirList")->click(); }},
      // Outside the panes; in the tree and the text pane Alt+L is the quick search.
      {"Alt+L", 0, [&] { QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier); }},
      {"standard dialog", 1, [&] { w.menuAction("&Directory lister")->trigger(); }},
  };
  for (const Case &c : cases) {
    w.settings.set(line::NoOwnFileInterface, c.noOwnInterface);
    const int own = ownShown;
    const qsizetype standard = asked.size();
    listerMode = -1;
    c.run();
    EXPECT_EQ(ownShown - own, c.noOwnInterface ? 0 : 1) << c.how;
    EXPECT_EQ(asked.size() - standard, c.noOwnInterface ? 1 : 0) << c.how;
    EXPECT_EQ(w.fileDialog.FileDialogMode, 99) << c.how;
    if (!c.noOwnInterface) {
      EXPECT_EQ(listerMode, 99) << c.how;
    }
    EXPECT_EQ(QDir::currentPath(), before) << c.how;
  }
}

// The directory lister's menus take the menu font as every window of the
// program does: a size no font dialog gives leaves the size alone, rather
// than a window taller than the screen with nothing to see.
TEST_F(MainWindowWiringTest, DirectoryListerMenusTakeTheMenuFontAsTheMainWindowDoes) {
  CorpusMainWindow w;
  startOnSample(w);
  w.settings.set(379, QStringLiteral("Serif"));
  w.settings.set(380, 1380);
  w.settings.set(381, 1);
  w.applyMenuFont();
  QFont listerMenus;
  drive = [&](frmMyGetFile &f) { listerMenus = f.menuBar->font(); };
  w.menuAction("&Directory lister")->trigger();
  ASSERT_EQ(ownShown, 1);
  EXPECT_EQ(listerMenus.family(), w.menuBar()->font().family());
  EXPECT_EQ(listerMenus.pointSize(), w.menuBar()->font().pointSize());
  EXPECT_TRUE(listerMenus.bold());
}

TEST_F(MainWindowWiringTest, DatasetsAreLoadedAndListsSavedThroughTheOwnFileInterface) {
  CorpusMainWindow w;
  w.startUp({});
  askLoad = [](AskLoadDialog &d) { d.selectButton()->click(); };
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(path("Sample"));
    f.selectNames({"ZRN.VHX"});
    f.cmdOk->click();
  };
  w.settings.set(line::NoHelpTips, 1);
  w.firstActivation();
  EXPECT_EQ(ownShown, 1);
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));

  // Texts straight from their folder, then their list saved beside them.
  const QString letters = path("Sample/letters");
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(letters);
    f.selectNames({"harbour_letter.txt", "garden_note.txt"});
    f.cmdOk->click();
  };
  w.startFromDirectoryLevel();
  EXPECT_EQ(ownShown, 2);
  EXPECT_EQ(w.NodeCount, 2);
  EXPECT_EQ(w.FileDisplayMode, 1);
  EXPECT_EQ(w.DirectLoadFolder, letters);

  // The list is saved through the standard save dialog, which asks before
  // it replaces a file; the own interface stays shut.
  prompts().clear();
  dialogAnswer = {letters + "/pair.vhx"};
  w.saveListToDisk();
  EXPECT_EQ(ownShown, 2);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Save file list to disk");
  EXPECT_TRUE(readFile(letters + "/pair.vhx").contains("garden_note.txt"));
  EXPECT_EQ(w.LastDatasetName, "pair");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("\tpair.vhx"));
  asked.clear();

  // Switched off, the standard dialog answers and the own interface stays shut.
  w.settings.set(line::NoOwnFileInterface, 1);
  dialogAnswer = {path("Sample/ZRN.VHX")};
  askLoad = [](AskLoadDialog &d) { d.selectButton()->click(); };
  w.openDataset();
  EXPECT_EQ(ownShown, 2);
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(w.NodeCount, 18);
}

TEST_F(MainWindowWiringTest, FileWindowOfTheMainWindowRemovesAnEmptyFolderAndReachesTheProgramsCommands) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const QString empty = QDir::cleanPath(path("Sample/empty"));
  ASSERT_TRUE(QDir().mkpath(empty));
  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("RunCalculator"), [&ran] { ran << "calculator"; });
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(empty);
    for (QAction *m : f.menuBar->actions())
      for (QAction *a : m->menu()->actions())
        if (a->text() == "&Remove folder" || a->text() == "R&un calculator") {
          prompts().queueAnswer(mb::Yes);
          a->trigger();
        }
    f.cmdCancel->click();
  };
  prompts().clear();
  w.menuAction("&Load text file(s) directly")->trigger();
  CorpusCommands::shared().provide(QStringLiteral("RunCalculator"), {});
  EXPECT_EQ(ownShown, 1);
  EXPECT_FALSE(QFileInfo::exists(empty));
  EXPECT_EQ(ran, QStringList{"calculator"});
}

// The file window views a text in the internal editor, and opens a new
// text from its second view button, whichever window asked for it: the main
// window's direct load, or another window of the program (the recent
// corpora's "Add"), where it said the option was not available.
TEST_F(MainWindowWiringTest, ViewingATextOfTheFileWindowOpensItInTheInternalEditor) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  recentAnswer = [](RecentCorporaWindow &r) { r.cmdAdd->click(); };
  const QString letters = QDir::cleanPath(path("Sample/letters"));
  for (const char *command : {"&Load text file(s) directly", "Show &recent files"}) {
    SCOPED_TRACE(command);
    QStringList opened;
    frm_RTF_HTM::setRunner([&opened](frm_RTF_HTM &e) { opened << e.EditorFileName; });
    drive = [&](frmMyGetFile &f) {
      f.txtSearchSpec->setEditText("*.*");  // the recent corpora ask for a dataset
      f.goToFolder(letters);
      f.ListView1->setCurrentIndex(f.listModel->index(int(f.listedNames().indexOf("harbour_letter.txt")), 0));
      QTest::keyClick(f.ListView1, Qt::Key_Space);
      f.btnNewView->trigger();  // a new text
      f.cmdCancel->click();
    };
    prompts().clear();
    const int shownBefore = ownShown;
    w.menuAction(QString::fromLatin1(command))->trigger();
    frm_RTF_HTM::setRunner({});
    EXPECT_EQ(ownShown, shownBefore + 1);
    EXPECT_EQ(opened, (QStringList{letters + "/harbour_letter.txt", "Untitled.rtf"}));
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  }
}

// Ctrl+U in the window for the name of a file to save turns blanks alone
// into underscores; the dots and commas of the name stay.
TEST_F(MainWindowWiringTest, FileNameWindowOfTheFileWindowUnderscoresTheBlanksOnly) {
  CorpusMainWindow w;
  CorpusHost host(w);
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const struct {
    const char *typed, *after;
  } cases[] = {{"my.draft, v2.txt", "my.draft,_v2.txt"}, {"a b  c", "a_b__c"}, {"notes;1:2.txt", "notes;1:2.txt"}};
  for (const auto &c : cases) {
    QString after;
    frmEnterFileName::setRunner([&](frmEnterFileName &e) {
      QTest::keyClick(e.txtFileName, Qt::Key_U, Qt::ControlModifier);
      after = e.txtFileName->text();
      e.Reject();
    });
    drive = [&](frmMyGetFile &f) {
      f.txtInputLine->setText(QString::fromUtf8(c.typed));
      f.txtInputLine->setFocus();
      QTest::keyClick(f.txtInputLine, Qt::Key_F1);
      // The rejected name is put back in the input line.
      EXPECT_EQ(f.txtInputLine->text(), QString::fromUtf8(c.typed));
      f.cmdCancel->click();
    };
    w.menuAction("&Load text file(s) directly")->trigger();
    EXPECT_EQ(after, QString::fromUtf8(c.after)) << c.typed;
  }
  frmEnterFileName::setRunner({});
}

// Pictures, sounds, web pages and office files go to the program for their
// kind, as they do from the dataset's nodes.
TEST_F(MainWindowWiringTest, ViewingAFileOfTheFileWindowTakesTheProgramForItsKind) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  for (const char *name : {"media/picture.jpg", "media/song.wav", "media/page.htm", "media/letter.doc",
                           "media/sheet.xls"})
    writeFile(name, "x");
  const QString media = QDir::cleanPath(path("media"));
  QStringList pages, opened;
  const PageShower before = pageShower();
  pageShower() = [&pages](const QString &page, int) { pages << page; };
  frm_RTF_HTM::setRunner([&opened](frm_RTF_HTM &e) { opened << e.EditorFileName; });
  QStringList questions;
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(media);
    const auto view = [&f](const char *name) {
      f.ListView1->setCurrentIndex(f.listModel->index(int(f.listedNames().indexOf(QString::fromLatin1(name))), 0));
      QTest::keyClick(f.ListView1, Qt::Key_Space);
    };
    view("picture.jpg");
    view("song.wav");
    view("page.htm");
    prompts().queueAnswer(mb::No);  // not with the office word processor
    view("letter.doc");
    prompts().queueAnswer(mb::No);
    view("sheet.xls");
    for (const auto &m : prompts().messages) questions << m.text;
    f.cmdCancel->click();
  };
  prompts().clear();
  w.menuAction("&Load text file(s) directly")->trigger();
  frm_RTF_HTM::setRunner({});
  pageShower() = before;
  EXPECT_EQ(viewed, QStringList{media + "/picture.jpg"});
  EXPECT_EQ(played, QStringList{media + "/song.wav"});
  EXPECT_EQ(pages, QStringList{media + "/page.htm"});
  EXPECT_EQ(opened, QStringList{media + "/letter.doc"});
  ASSERT_EQ(questions.size(), 2) << questions.join("|").toStdString();
  EXPECT_TRUE(questions[0].startsWith("This file has the extension .DOC(X) and is probably a Word file."));
  EXPECT_TRUE(questions[1].contains("Do you wish to load it with Microsoft Excel ?"));
}

// A screen shot of the quick-make question is seen in the image viewer.
TEST_F(MainWindowWiringTest, QuickMakeScreenShotOpensInTheImageViewer) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const QString shot = path("Directory_Level.jpg");
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  ASSERT_TRUE(picture.save(shot, "JPG"));
  int asked = 0;
  frmAskToMakeDataset::setRunner([&](frmAskToMakeDataset &d) {
    ++asked;
    d.show();
    QTest::mouseClick(d.Image1, Qt::LeftButton);  // no such picture here: nothing happens
    QTest::mouseClick(d.Image2, Qt::LeftButton);
    d.result = kMakeCancelled;
  });
  drive = [&](frmMyGetFile &f) {
    f.cmdQuickMake->click();
    f.cmdCancel->click();
  };
  prompts().clear();
  w.menuAction("&Load text file(s) directly")->trigger();
  frmAskToMakeDataset::setRunner({});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(viewed, QStringList{shot});
  EXPECT_EQ(w.ImageFileToShow, shot);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The Stop button and the progress bar stand in the tool bar only while a
// listing of 1,001 files or more runs.
TEST_F(MainWindowWiringTest, FileWindowShowsStopAndProgressOnlyDuringALongListing) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const QString many = QDir::cleanPath(path("many"));
  ASSERT_TRUE(QDir().mkpath(many));
  for (int i = 0; i < 1001; ++i) {
    QFile f(many + QStringLiteral("/t%1.txt").arg(i, 4, 10, QLatin1Char('0')));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Seen {
    bool stop = true, progress = true;
  } small, during{false, false}, after;
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(QDir::cleanPath(path("Sample/letters")));
    small = {f.cmdEscape->isVisibleTo(&f), f.ProgressBar1->isVisibleTo(&f)};
    // The listing yields to the message loop once it has shown its progress.
    QTimer::singleShot(0, &f, [&] { during = {f.cmdEscape->isVisibleTo(&f), f.ProgressBar1->isVisibleTo(&f)}; });
    f.goToFolder(many);
    after = {f.cmdEscape->isVisibleTo(&f), f.ProgressBar1->isVisibleTo(&f)};
    EXPECT_EQ(f.listedNames().size(), 1001);
    f.cmdCancel->click();
  };
  w.menuAction("&Load text file(s) directly")->trigger();
  EXPECT_EQ(ownShown, 1);
  EXPECT_FALSE(small.stop);
  EXPECT_FALSE(small.progress);
  EXPECT_TRUE(during.stop);
  EXPECT_TRUE(during.progress);
  EXPECT_FALSE(after.stop);
  EXPECT_FALSE(after.progress);
}

// A name the code page cannot hold opens the window of Unicode names after
// the full list is filled; the quick list shows names only and opens nothing.
TEST_F(MainWindowWiringTest, FileWindowOpensTheUnicodeNamesAfterListingSuchANameInFull) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const QString greek = QDir::cleanPath(path("greek"));
  ASSERT_TRUE(QDir().mkpath(greek));
  writeFile("greek/plain.txt", "plain");
  const QString plainOnly = QDir::cleanPath(path("plain"));
  ASSERT_TRUE(QDir().mkpath(plainOnly));
  writeFile("plain/plain.txt", "plain");
  writeFile(QString::fromUtf8("greek/\u03B1\u03B2.txt"), "greek");
  QStringList shownFor;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &u) {
    u.show();
    shownFor << u.unicodeNames().join(QLatin1Char(','));
    u.reject();
  });
  struct Case {
    int quick;
    QString folder;
    int shown;
  };
  const Case cases[] = {{0, greek, 1}, {0, plainOnly, 0}, {1, greek, 0}};
  for (const Case &c : cases) {
    shownFor.clear();
    w.settings.set(154, c.quick);
    drive = [&](frmMyGetFile &f) {
      f.goToFolder(c.folder);
      f.cmdCancel->click();
    };
    w.menuAction("&Load text file(s) directly")->trigger();
    EXPECT_EQ(shownFor.size(), c.shown) << c.quick << " " << c.folder.toStdString();
    if (c.shown > 0) {
      EXPECT_EQ(shownFor.value(0), QString::fromUtf8("\u03B1\u03B2.txt"));
    }
  }
  frmUnicodeFiles::setRunner({});
}

// The tool bar's second load button accepts as the Load button does: a text
// chosen where a dataset is asked for is questioned, and the window stays.
// Insert in the folder tree reads the listed folder again.
TEST_F(MainWindowWiringTest, FileWindowsSecondLoadButtonQuestionsATextAndInsertInTheTreeRereads) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const QString letters = QDir::cleanPath(path("Sample/letters"));
  bool stayed = false, newFileListed = false;
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(letters);
    f.txtSearchSpec->setCurrentIndex(int(f.txtSearchSpec->findText("*.*")));
    QTest::keyClick(f.txtSearchSpec->lineEdit(), Qt::Key_Return);
    writeFile("Sample/letters/arrived_later.txt", "late");
    f.dirTree->setFocus();
    QTest::keyClick(f.dirTree, Qt::Key_Insert);
    newFileListed = f.listedNames().contains("arrived_later.txt");
    f.selectNames({"harbour_letter.txt"});
    prompts().clear();
    f.btnDirectLoad->trigger();
    stayed = f.isVisible();
    f.cmdCancel->click();
  };
  const int nodes = w.NodeCount;
  askLoad = [](AskLoadDialog &d) { d.selectButton()->click(); };
  w.openDataset();
  EXPECT_EQ(ownShown, 1);
  EXPECT_TRUE(newFileListed);
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The following file you have chosen is not a dataset."));
  EXPECT_EQ(w.NodeCount, nodes);
}

// After a delete the re-read list goes on at the entry that followed the
// deleted one; after deleting the first entry, at the new first one.
TEST_F(MainWindowWiringTest, FileWindowGoesOnAtTheFollowingEntryAfterADelete) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  w.settings.set(179, 0);  // deleted without a question
  const QString four = QDir::cleanPath(path("four"));
  ASSERT_TRUE(QDir().mkpath(four));
  for (const char *name : {"four/a.txt", "four/b.txt", "four/c.txt", "four/d.txt"}) writeFile(name, "x");
  QStringList currentAfter, left;
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(four);
    for (const char *name : {"c.txt", "a.txt"}) {
      f.selectNames({name});
      f.ListView1->setFocus();
      QTest::keyClick(f.ListView1, Qt::Key_Delete);
      const QModelIndex current = f.ListView1->currentIndex();
      currentAfter << (current.isValid() ? f.listModel->row(current.row()).name : QString());
    }
    left = f.listedNames();
    f.cmdCancel->click();
  };
  w.menuAction("&Directory lister")->trigger();
  EXPECT_EQ(ownShown, 1);
  EXPECT_EQ(left, (QStringList{"b.txt", "d.txt"}));
  EXPECT_EQ(currentAfter, (QStringList{"d.txt", "b.txt"}));
}

// The main window's "Output file directory" opens the file window at the
// output folder; "Select" there takes the listed folder and says so.
TEST_F(MainWindowWiringTest, OutputFolderChosenInTheFileWindowIsSaid) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  installDatabaseWiring(w);
  const QString target = QDir::cleanPath(path("Sample/notes"));
  QString caption;
  drive = [&](frmMyGetFile &f) {
    caption = f.cmdOk->text();
    f.goToFolder(target);
    prompts().clear();
    f.cmdOk->click();
  };
  prompts().queueAnswer(mb::Yes);  // the question on the output folder
  w.menuAction("Output &file directory")->trigger();
  EXPECT_EQ(ownShown, 1);
  EXPECT_EQ(caption, "&Select");
  EXPECT_EQ(w.settings.text(343), QDir::toNativeSeparators(target));
  EXPECT_EQ(w.fileDialog.DialogResult, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Directory for output files set to:\r\n\r\n" + QDir::toNativeSeparators(target) + "\t");
}

// A narrow folder tree still shows the name of the folder it opens on: the
// tree scrolls sideways past the indentation of a deep path.
TEST_F(MainWindowWiringTest, TheFileWindowsNarrowTreeShowsTheNameOfTheListedFolder) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  installDatabaseWiring(w);
  QDir().mkpath(path("Sample/notes/deeper/deepest"));
  const QString target = QDir::cleanPath(path("Sample/notes/deeper/deepest"));
  w.settings.set(343, QDir::toNativeSeparators(target));
  int nameLeft = -1, nameRight = -1, viewWidth = 0;
  QString shown;
  drive = [&](frmMyGetFile &f) {
    // The tree gets about 60 pixels beside the side bar.
    const int bar = f.iGridListBar->width();
    f.imgSplitV->setSizes({bar + 70, f.imgSplitV->width() - bar - 70});
    f.dirTree->SetTreePath(target);
    QApplication::processEvents();
    QTreeWidgetItem *current = f.dirTree->currentItem();
    ASSERT_TRUE(current);
    shown = current->text(0);
    const QRect r = f.dirTree->visualItemRect(current);
    nameLeft = r.left();
    nameRight = r.right();
    viewWidth = f.dirTree->viewport()->width();
    f.cmdCancel->click();
  };
  prompts().queueAnswer(mb::Yes);  // the question on the output folder
  w.menuAction("Output &file directory")->trigger();
  ASSERT_EQ(ownShown, 1);
  EXPECT_EQ(shown, "deepest");
  EXPECT_GE(nameLeft, 0);
  EXPECT_LT(nameLeft, viewWidth / 2) << "name from " << nameLeft << " to " << nameRight << " in " << viewWidth;
}

// Alt+D shows the desktop wherever the focus is in the file window: in the
// lists, on the side bar and on a bottom button.
TEST_F(MainWindowWiringTest, FileWindowShowsTheDesktopOnAltDFromEveryControl) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  int toggled = 0;
  CorpusCommands::shared().provide(QStringLiteral("ToggleDesktop"), [&toggled] { ++toggled; });
  QStringList missed;
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(QDir::cleanPath(path("Sample/letters")));
    const std::pair<const char *, QWidget *> places[] = {
        {"full list", f.ListView1}, {"side bar", f.iGridListBar}, {"Settings button", f.cmdSettings},
        {"path box", f.txtFullPath}};
    for (const auto &[name, widget] : places) {
      const int before = toggled;
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_D, Qt::AltModifier);
      if (toggled != before + 1) missed << name;
    }
    f.cmdCancel->click();
  };
  w.menuAction("&Load text file(s) directly")->trigger();
  CorpusCommands::shared().provide(QStringLiteral("ToggleDesktop"), {});
  EXPECT_EQ(ownShown, 1);
  EXPECT_TRUE(missed.isEmpty()) << missed.join(", ").toStdString();
}

// Alt+W is the website list and Alt+M "&Make dataset" wherever the focus
// is, though bottom buttons and a menu title carry the same letters.
TEST_F(MainWindowWiringTest, FileWindowOpensTheWebsiteListOnAltWAndMakesADatasetOnAltM) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  int websites = 0, grower = 0;
  CorpusCommands::shared().provide(QStringLiteral("WebsiteList"), [&websites] { ++websites; });
  CorpusCommands::shared().provide(QStringLiteral("RunDatasetMaker"), [&grower] { ++grower; });
  QStringList missed;
  drive = [&](frmMyGetFile &f) {
    f.goToFolder(QDir::cleanPath(path("Sample/letters")));
    const std::pair<const char *, QWidget *> places[] = {
        {"full list", f.ListView1}, {"tree", f.dirTree}, {"input line", f.txtInputLine},
        {"Settings button", f.cmdSettings}};
    for (const auto &[name, widget] : places) {
      const int sites = websites, made = grower;
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_W, Qt::AltModifier);
      if (websites != sites + 1) missed << QString::fromLatin1(name) + QStringLiteral(" Alt+W");
      QTest::keyClick(widget, Qt::Key_M, Qt::AltModifier);
      if (grower != made + 1) missed << QString::fromLatin1(name) + QStringLiteral(" Alt+M");
    }
    f.cmdCancel->click();
  };
  w.menuAction("&Load text file(s) directly")->trigger();
  CorpusCommands::shared().provide(QStringLiteral("WebsiteList"), {});
  CorpusCommands::shared().provide(QStringLiteral("RunDatasetMaker"), {});
  EXPECT_EQ(ownShown, 1);
  EXPECT_TRUE(missed.isEmpty()) << missed.join(", ").toStdString();
}

// Ctrl+D and the side bar's "My Documents" take the tree and the list to
// the documents folder, or say "Cannot change to:" where there is none.
TEST_F(MainWindowWiringTest, FileWindowGoesToTheDocumentsFolderOrSaysItCannot) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const QString documents = QDir::cleanPath(path("home/Documents"));
  Host::current().setValue(QStringLiteral("DocumentsFolder"), documents);
  struct Case {
    const char *how;
    bool exists;
  };
  const Case cases[] = {{"Ctrl+D", false}, {"side bar", false}, {"Ctrl+D", true}, {"side bar", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.how) + (c.exists ? " to a folder" : " to none"));
    if (c.exists) {
      ASSERT_TRUE(QDir().mkpath(documents));
    }
    QString listed, treeCurrent;
    drive = [&](frmMyGetFile &f) {
      const QString letters = QDir::cleanPath(path("Sample/letters"));
      f.SetTreePath(letters);
      f.goToFolder(letters);
      prompts().clear();
      if (std::string(c.how) == "Ctrl+D") {
        // A menu's shortcut is the active window's.
        QApplication::setActiveWindow(&f);
        f.ListView1->setFocus();
        QTest::keyClick(f.ListView1, Qt::Key_D, Qt::ControlModifier);
      } else {
        f.iGridListBar->setCurrentRow(8);
        f.iGridListBar->setFocus();
        QTest::keyClick(f.iGridListBar, Qt::Key_Return);
      }
      listed = f.listedFolder();
      if (QTreeWidgetItem *item = f.dirTree->currentItem())
        treeCurrent = QDir::cleanPath(item->data(0, FolderTree::KeyRole).toString());
      f.cmdCancel->click();
    };
    w.menuAction("&Load text file(s) directly")->trigger();
    if (c.exists) {
      EXPECT_TRUE(prompts().messages.isEmpty());
      EXPECT_EQ(listed, documents);
      EXPECT_EQ(treeCurrent, documents);
    } else {
      EXPECT_EQ(listed, QDir::cleanPath(path("Sample/letters")));
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot change to:\r\n\r\n" + documents))
          << prompts().messages[0].text.toStdString();
    }
  }
  Host::current().setValue(QStringLiteral("DocumentsFolder"), QString());
}

// A folder entered from the tree is listed while the tree keeps the focus,
// so the keys walk on in the tree; Alt+X goes round list, input line, tree
// and side bar and on from the side bar to the list again.
TEST_F(MainWindowWiringTest, FileWindowKeepsTheFocusInTheTreeAndCyclesOnFromTheSideBar) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::NoOwnFileInterface, 0);
  const QString letters = QDir::cleanPath(path("Sample/letters"));
  QString listedAfterLeft;
  bool treeKeptFocus = false;
  QStringList cycle;
  drive = [&](frmMyGetFile &f) {
    QApplication::setActiveWindow(&f);
    f.SetTreePath(letters);
    f.goToFolder(letters);
    f.dirTree->setFocus();
    QTest::keyClick(f.dirTree, Qt::Key_Left);  // to the parent folder
    listedAfterLeft = f.listedFolder();
    treeKeptFocus = QApplication::focusWidget() == f.dirTree;
    f.FocusStep = 0;
    QWidget *at = f.ListView1;
    const std::pair<QWidget *, const char *> known[] = {
        {f.ListView1, "list"}, {f.txtInputLine, "input line"}, {f.dirTree, "tree"}, {f.iGridListBar, "side bar"}};
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(at, Qt::Key_X, Qt::AltModifier);
      at = QApplication::focusWidget();
      QString name = QStringLiteral("other");
      for (const auto &[widget, what] : known)
        if (widget == at) name = QString::fromLatin1(what);
      cycle << name;
      if (!at) break;
    }
    f.cmdCancel->click();
  };
  w.menuAction("&Load text file(s) directly")->trigger();
  EXPECT_EQ(ownShown, 1);
  EXPECT_EQ(listedAfterLeft, QDir::cleanPath(path("Sample")));
  EXPECT_TRUE(treeKeptFocus);
  EXPECT_EQ(cycle, (QStringList{"list", "input line", "tree", "side bar", "list"}));
}

TEST_F(MainWindowWiringTest, CopyTreeToBufferShowsTheTreeOnlyInTreeDisplayBeforeTheTextPane) {
  CorpusMainWindow w;
  startOnSample(w);
  QStringList shown;
  frmCopyTree::setRunner([&](frmCopyTree &window) { shown << window.Text1->toPlainText(); });
  w.ActivePane = 1;
  w.menuAction("Copy tree to text &buffer")->trigger();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("A letter from the harbour (1901)"));

  struct Case {
    int displayMode, activePane;
    bool shown;
  };
  const Case cases[] = {{0, 1, true}, {0, 2, false}, {1, 1, false}, {2, 1, false}};
  for (const Case &c : cases) {
    shown.clear();
    w.FileDisplayMode = c.displayMode;
    w.ActivePane = c.activePane;
    w.runCommand("CopyTreeToBuffer");
    EXPECT_EQ(shown.size(), c.shown ? 1 : 0) << c.displayMode << " " << c.activePane;
  }
  EXPECT_LE(prompts().messages.size(), 1);  // only the missing settings file
}

TEST_F(MainWindowWiringTest, TreeAndFileListFontsAreChosenEachInItsOwnDisplay) {
  struct Case {
    const char *what;
    int displayMode;
    bool tree;
    bool asked;
  };
  const Case cases[] = {
      {"tree in tree display", 0, true, true},
      {"tree in list display", 1, true, false},
      {"list in list display", 1, false, true},
      {"list in list and text display", 2, false, true},
      {"list in tree display", 0, false, false},
  };
  for (const Case &c : cases) {
    CorpusMainWindow w;
    startOnSample(w);
    w.FileDisplayMode = c.displayMode;
    const QString prefix = c.tree ? "TreeFont" : "FileListFont";
    QWidget *pane = c.tree ? static_cast<QWidget *>(w.tree()) : w.fileList();
    const QVariant nameBefore = w.settings.lines().value(prefix + "Name");
    QList<QFont> initial;
    QFont answer(QStringLiteral("DejaVu Serif"));
    answer.setPointSize(15);
    answer.setBold(true);
    setFontDialogRunner([&](const QFont &f, QWidget *) -> std::optional<QFont> {
      initial << f;
      return answer;
    });
    c.tree ? w.chooseTreeFont() : w.chooseFileListFont();
    ASSERT_EQ(initial.size(), c.asked ? 1 : 0) << c.what;
    if (!c.asked) {
      EXPECT_EQ(w.settings.lines().value(prefix + "Name"), nameBefore) << c.what;
      continue;
    }
    EXPECT_EQ(w.settings.lines().value(prefix + "Name").toString(), "DejaVu Serif") << c.what;
    EXPECT_EQ(w.settings.lines().value(prefix + "Size").toInt(), 15) << c.what;
    EXPECT_EQ(w.settings.lines().value(prefix + "Bold").toInt(), 1) << c.what;
    EXPECT_EQ(pane->font().family(), "DejaVu Serif") << c.what;
    EXPECT_EQ(pane->font().pointSize(), 15) << c.what;
    EXPECT_TRUE(pane->font().bold()) << c.what;

    // Asked again, the dialog opens on that font; a cancel changes nothing.
    setFontDialogRunner([&](const QFont &f, QWidget *) -> std::optional<QFont> {
      initial << f;
      return std::nullopt;
    });
    c.tree ? w.chooseTreeFont() : w.chooseFileListFont();
    ASSERT_EQ(initial.size(), 2) << c.what;
    EXPECT_EQ(initial[1].family(), "DejaVu Serif") << c.what;
    EXPECT_EQ(initial[1].pointSize(), 15) << c.what;
    EXPECT_TRUE(initial[1].bold()) << c.what;
    EXPECT_EQ(w.settings.lines().value(prefix + "Name").toString(), "DejaVu Serif") << c.what;
    EXPECT_EQ(w.fontDialog.FontDialogAccepted, 0) << c.what;
  }
}

TEST_F(MainWindowWiringTest, BuiltInDatasetsOfTheLoadChoiceLoadWithoutAFileDialog) {
  QFile::copy(path("Sample/ZRN.VHX"), path("Test_VH.VHX"));
  struct Case {
    const char *entry;
    bool sample;  // else the test dataset
    bool present;
  };
  const Case cases[] = {
      {"first activation", false, true}, {"first activation", true, true}, {"Open", true, true},
      {"Open anew", false, true},        {"Open anew", true, true},        {"first activation", true, false},
      {"Open", false, false},            {"Open anew", true, false},
  };
  for (const Case &c : cases) {
    const QString file = c.sample ? path("Sample/ZRN.VHX") : path("Test_VH.VHX");
    const QString hidden = file + ".away";
    if (!c.present) QFile::rename(file, hidden);
    const QString entry = QString::fromLatin1(c.entry);
    asked.clear();
    CorpusMainWindow w;
    w.startUp({});
    prompts().clear();
    askLoad = [&](AskLoadDialog &d) { (c.sample ? d.sampleCorpusButton() : d.testDatasetButton())->click(); };
    w.settings.set(line::NoHelpTips, 1);
    if (entry == "first activation")
      w.firstActivation();
    else if (entry == "Open")
      w.openDataset();
    else
      w.openDatasetAnew();
    const std::string what = entry.toStdString() + (c.sample ? " sample" : " test") + (c.present ? "" : " missing");
    EXPECT_TRUE(asked.isEmpty()) << what;
    EXPECT_EQ(ownShown, 0) << what;
    EXPECT_EQ(w.SampleChoice, 0) << what;
    if (c.present) {
      EXPECT_EQ(w.NodeCount, 18) << what;
      EXPECT_EQ(w.currentCorpus(), file) << what;
      EXPECT_TRUE(prompts().messages.isEmpty()) << what;
      EXPECT_EQ(w.recent.entries().size(), entry == "Open anew" ? 1 : 0) << what;
    } else {
      EXPECT_EQ(w.NodeCount, 0) << what;
      ASSERT_EQ(prompts().messages.size(), 1) << what;
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:")) << what;
      EXPECT_TRUE(prompts().messages[0].text.contains(file)) << what;
      EXPECT_TRUE(w.recent.entries().isEmpty()) << what;
      QFile::rename(hidden, file);
    }
  }
}

}  // namespace
}  // namespace vh::corpus
