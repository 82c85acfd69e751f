// The commands on found files, each reached from the main window's own
// menu command, key or button.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QCheckBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/ask_to_leave.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/folder_tree.h"
#include "common/core/tree_file_picker.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/quick_view/local_page_loader.h"
#include "common/quick_view/quick_view_box.h"
#include "common/testing/program_folder_fixture.h"
#include "find_files/folder_file_views.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_launch.h"
#include "find_files/hunter_main_window.h"
#include "find_files/list_windows.h"
#include "find_files/search_aid_windows.h"
#include "find_files/test_hunter.h"
#include "find_files/your_program_window.h"

namespace vh::hunter {
namespace {

class FoundFileCommandsTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    root = path("tree");
    when = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/A/notes.txt", 1234, when));
    ASSERT_TRUE(test::makeFile(root + "/A/more notes.rtf", 30, when));
    ASSERT_TRUE(test::makeFile(root + "/B/b notes.pdf", 0, when));
    ASSERT_TRUE(test::makeFile(root + "/B/notes", 5, when));
    frmAskToLeave::setRunner([](frmAskToLeave &w) { w.cmdYes->click(); });
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([this](const ProgramStart &s) {
      started << QFileInfo(s.program).fileName() + QLatin1Char(' ') + s.arguments.join(QLatin1Char('|'));
      return true;
    });
  }
  void TearDown() override {
    frmAskToLeave::setRunner({});
    frmRenFile::setRunner({});
    frmFileDate::setRunner({});
    frmCopyMove::setRunner({});
    frmTxtInfo::setRunner({});
    frmSetMyProg::setRunner({});
    frmListViewFiles::setRunner({});
    setRunningCopyActivator({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    qputenv("XDG_DATA_HOME", savedData);
    ProgramFolderTest::TearDown();
  }
  // A window with the finds of "notes" below the tree, every row sorted
  // by its path for the test: A/more notes.rtf, A/notes.txt, B/b notes.pdf,
  // B/notes.
  void start(frmHunter &w) {
    ASSERT_TRUE(test::startActive(w, host, root));
    w.ListView1->setFocus();
    w.settings().set(line::Template, "*.*");
    w.searchFragmentList({"notes"});
    prompts().clear();
  }
  int rowOf(frmHunter &w, const QString &relative) {
    const FoundFilesModel &m = w.foundFiles();
    for (int r = 0; r < m.rowCount(); ++r)
      if (m.fullPath(r) == root + "/" + relative) return r;
    return -1;
  }
  void select(frmHunter &w, const QStringList &relatives) {
    w.ListView1->clearSelection();
    for (const QString &rel : relatives) {
      const int r = rowOf(w, rel);
      ASSERT_GE(r, 0) << rel.toStdString();
      w.ListView1->selectionModel()->select(w.foundFiles().index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
      w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(r, 0), QItemSelectionModel::NoUpdate);
    }
  }
  void press(frmHunter &w, const char *action) {
    QAction *a = w.action(QString::fromLatin1(action));
    ASSERT_TRUE(a) << action;
    a->trigger();
  }

  QByteArray savedData;
  QString root;
  QDateTime when;
  std::unique_ptr<HunterHost> host;
  QStringList started;
};

TEST(HunterLaunch, EachExtensionGoesWhereItsTypeBelongs) {
  const struct {
    const char *name;
    ViewRoute route;
  } cases[] = {
      {"/d/a", ViewRoute::Nothing},          {"/d.x/readme", ViewRoute::Nothing},
      {"/d/a.lnk", ViewRoute::Desktop},      {"/d/a.URL", ViewRoute::Desktop},
      {"/d/a.docx", ViewRoute::Office},      {"/d/a.xls", ViewRoute::Office},
      {"/d/a.bat", ViewRoute::ItsOwnProgram}, {"/d/a.mp3", ViewRoute::SoundPlayer},
      {"/d/a.dbf", ViewRoute::DatabaseEditor}, {"/d/a.JPEG", ViewRoute::ImageViewer},
      {"/d/a.rtf", ViewRoute::WordProcessor}, {"/d/a.pdf", ViewRoute::PdfProgram},
      {"/d/a.mov", ViewRoute::VideoProgram}, {"/d/a.lst", ViewRoute::TextEditor},
      {"/d/a.xhtml", ViewRoute::Browser},    {"/d/a.csv", ViewRoute::Office},
  };
  for (const auto &c : cases) EXPECT_EQ(viewRouteFor(c.name), c.route) << c.name;
}

TEST_F(FoundFileCommandsTest, F5OpensAFindWithTheProgramForItsType) {
  writeFile("VH_Scribe/VH_Scribe", "");
  writeFile("VH_Workbench/VH_Workbench", "");
  frmHunter w;
  start(w);
  ASSERT_EQ(w.foundFiles().rowCount(), 4);
  select(w, {"A/more notes.rtf"});
  QTest::keyClick(w.ListView1, Qt::Key_F5);
  select(w, {"A/notes.txt"});
  w.toolButton("View current file")->click();
  // A name with blanks reaches the program as one argument, no quotes.
  EXPECT_EQ(started, QStringList({"VH_Scribe " + root + "/A/more notes.rtf", "VH_Workbench " + root + "/A/notes.txt"}));
  // No PDF program set: the cannot-locate box names the empty setting.
  started.clear();
  select(w, {"B/b notes.pdf"});
  press(w, "mnuViewFoundFile");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(started.isEmpty());
  writeFile("bin/pdfview", "");
  w.settings().set(line::PdfViewer, path("bin/pdfview"));
  prompts().clear();
  press(w, "mnuViewFoundFile");
  EXPECT_EQ(started, QStringList({"pdfview " + root + "/B/b notes.pdf"}));
  // A program named without a folder is the one on PATH, never a namesake
  // in the current folder.
  started.clear();
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path("bin")));
  for (const char *named : {"pdfview", "./pdfview"}) {
    SCOPED_TRACE(named);
    prompts().clear();
    w.settings().set(line::PdfViewer, QString::fromLatin1(named));
    press(w, "mnuViewFoundFile");
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, cannotLocateText(QString::fromLatin1(named)));
  }
  QDir::setCurrent(kept);
  prompts().clear();
  // A name without an extension opens nothing.
  started.clear();
  select(w, {"B/notes"});
  press(w, "mnuViewFoundFile");
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A PDF or video program of the settings named by a bare name is looked for
// on PATH, never as a file of that name in the current folder (a folder
// searched may hold one).
TEST_F(FoundFileCommandsTest, AProgramOfTheSettingsIsNeverTakenFromTheCurrentFolder) {
  frmHunter w;
  start(w);
  writeFile("here/pdfview", "#!/bin/sh\n");
  ASSERT_TRUE(QDir::setCurrent(path("here")));
  w.settings().set(line::PdfViewer, "pdfview");
  select(w, {"B/b notes.pdf"});
  prompts().clear();
  press(w, "mnuViewFoundFile");
  EXPECT_TRUE(started.isEmpty()) << qPrintable(started.join(' '));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("pdfview")) << qPrintable(prompts().messages[0].text);
}

TEST_F(FoundFileCommandsTest, F2RenamesTheFileAndOnlyTheNameColumnChanges) {
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt"});
  const int row = rowOf(w, "A/notes.txt");
  const QString size = w.foundFiles().text(row, 2), date = w.foundFiles().text(row, 3);
  QString old;
  frmRenFile::setRunner([&](frmRenFile &r) {
    old = r.Text1->text();
    r.Text2->setText("renamed.txt");
    r.AcceptNewName();
  });
  press(w, "mnuRenameFile");
  EXPECT_EQ(old, "notes.txt");
  EXPECT_TRUE(QFileInfo::exists(root + "/A/renamed.txt"));
  EXPECT_FALSE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_EQ(w.foundFiles().text(row, 0), "renamed.txt");
  EXPECT_EQ(w.foundFiles().text(row, 1), root + "/A/");
  EXPECT_EQ(w.foundFiles().text(row, 2), size);
  EXPECT_EQ(w.foundFiles().text(row, 3), date);
  // Cancelled: nothing changes.
  frmRenFile::setRunner([](frmRenFile &r) { r.cmdCancel->click(); });
  w.toolButton("Rename current file")->click();
  EXPECT_EQ(w.foundFiles().text(row, 0), "renamed.txt");
}

// A name of blanks (or none) is refused as a failed rename: the window
// stays and the file keeps its name.
TEST_F(FoundFileCommandsTest, F2ToABlankNameIsRefusedAndTheFileKeepsItsName) {
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt"});
  const int row = rowOf(w, "A/notes.txt");
  QStringList stayed;
  frmRenFile::setRunner([&](frmRenFile &r) {
    for (const char *name : {"   ", ""}) {
      prompts().clear();
      r.Text2->setText(name);
      QTest::keyClick(r.Text2, Qt::Key_Return);
      stayed << QString::number(r.result() != QDialog::Accepted) + " " +
                    (prompts().messages.isEmpty() ? QString() : prompts().messages.first().text);
    }
    r.cmdCancel->click();
  });
  press(w, "mnuRenameFile");
  ASSERT_EQ(stayed.size(), 2);
  for (const QString &s : stayed)
    EXPECT_EQ(s, "1 File:   notes.txt\n\r\nError:   The new name is empty.\n\r\nIs this file open elsewhere or access-protected ?");
  EXPECT_TRUE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_EQ(QDir(root + "/A").entryList(QDir::Files).filter(QRegularExpression("^\\s+$")), QStringList());
  EXPECT_EQ(w.foundFiles().text(row, 0), "notes.txt");
}

TEST_F(FoundFileCommandsTest, F2ToTheNameOfAnotherFileWarnsInTheProgramsWordsAndKeepsBothFiles) {
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt"});
  const int row = rowOf(w, "A/notes.txt");
  bool stayed = false;
  frmRenFile::setRunner([&](frmRenFile &r) {
    r.Text2->setText("more notes.rtf");
    QTest::keyClick(r.Text2, Qt::Key_Return);
    stayed = r.result() != QDialog::Accepted;
  });
  QTest::keyClick(w.ListView1, Qt::Key_F2);
  frmRenFile::setRunner({});
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "A file with this name exists in the current directory!\t\r\n\r\nmore notes.rtf\r\n");
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(QFileInfo(root + "/A/notes.txt").size(), 1234);
  EXPECT_EQ(QFileInfo(root + "/A/more notes.rtf").size(), 30);
  EXPECT_EQ(w.foundFiles().text(row, 0), "notes.txt");
}

TEST_F(FoundFileCommandsTest, TheRenameWindowsNameBoxesTakeTheListsFontNotBold) {
  frmHunter w;
  start(w);
  w.settings().set(line::DisplayFontName, "Liberation Serif");
  w.settings().set(line::DisplayFontSize, 13);
  select(w, {"A/notes.txt"});
  QStringList fonts;
  frmRenFile::setRunner([&](frmRenFile &r) {
    for (QLineEdit *box : {r.Text1, r.Text2})
      fonts << box->font().family() + QLatin1Char(' ') + QString::number(box->font().pointSize()) +
                   (box->font().bold() ? " bold" : "");
    r.cmdCancel->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F2);
  frmRenFile::setRunner({});
  EXPECT_EQ(fonts, QStringList({"Liberation Serif 13", "Liberation Serif 13"}));
}

TEST_F(FoundFileCommandsTest, DeleteTrashesTheSelectedFilesAndMarksOnlyThose) {
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt", "B/notes", "A/more notes.rtf"});
  // One of them is gone before the delete: the trash cannot take it.
  QFile::remove(root + "/B/notes");
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Delete 3 file(s) ?\r\n");
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
  EXPECT_TRUE(prompts().messages[1].text.contains(root + "/B/notes"));
  EXPECT_TRUE(QFileInfo::exists(path("data/Trash/files/notes.txt")));
  EXPECT_TRUE(QFileInfo::exists(path("data/Trash/files/more notes.rtf")));
  EXPECT_FALSE(QFileInfo::exists(root + "/A/notes.txt"));
  const FoundFilesModel &m = w.foundFiles();
  int removed = 0;
  for (int r = 0; r < m.rowCount(); ++r)
    if (m.text(r, 0) == "- - -") {
      ++removed;
      EXPECT_EQ(m.text(r, 1) + m.text(r, 2) + m.text(r, 3), "");
    }
  EXPECT_EQ(removed, 2);
  EXPECT_GE(rowOf(w, "B/notes"), 0);  // the row the trash refused stays as it was

  // No to the question touches nothing; nothing selected says so twice.
  select(w, {"B/b notes.pdf"});
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.toolButton("Delete selected files")->click();
  EXPECT_TRUE(QFileInfo::exists(root + "/B/b notes.pdf"));
  w.ListView1->clearSelection();
  prompts().clear();
  press(w, "mnuDeleteFile");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "No files have been selected !");
  EXPECT_EQ(prompts().messages[1].text, "No items selected!");
}

// The tool bar's buttons of the commands on found files go by their own
// names, each with its tip, and run their menu's command.
TEST_F(FoundFileCommandsTest, TheToolBarsButtonsOfTheCommandsGoByTheirNamesAndRunThem) {
  frmHunter w;
  start(w);
  const struct {
    const char *name, *tip;
  } buttons[] = {{"cmdViewFile", "View current file"},
                 {"cmdOpenWith", "Open current file with selected program"},
                 {"cmdProg", "Load current file with custom program"},
                 {"cmdInfo", "Information on current file"},
                 {"cmdFindFile", "Find string in file name"},
                 {"cmdRename", "Rename current file"},
                 {"cmdDelete", "Delete selected files"},
                 {"cmdExplorer", "Load Windows Explorer"},
                 {"cmdExitToFolder", "Exit to folder of found file"},
                 {"cmdCopyFiles", "Copy selected files"},
                 {"cmdCutFiles", "Move selected files"},
                 {"cmdFilenamesToClip", "Copy file names to Windows clipboard"},
                 {"cmdListInfo", "Information on list of files"},
                 {"cmdFileManager", "Load Small Explorer"}};
  for (const auto &b : buttons) {
    const auto *button = w.picToolbar->findChild<QToolButton *>(QString::fromLatin1(b.name));
    ASSERT_TRUE(button) << b.name;
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.tip)) << b.name;
  }
  w.ListView1->clearSelection();
  w.picToolbar->findChild<QToolButton *>("cmdCutFiles")->click();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "No files have been selected !");
  prompts().clear();
  select(w, {"A/notes.txt"});
  prompts().queueAnswer(mb::Cancel);
  w.picToolbar->findChild<QToolButton *>("cmdFilenamesToClip")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
}

TEST_F(FoundFileCommandsTest, DateStampGivesTheChosenDayToEachFileAlsoAnEmptyOne) {
  frmHunter w;
  start(w);
  select(w, {"B/b notes.pdf", "A/notes.txt"});
  frmFileDate::setRunner([](frmFileDate &d) {
    d.lstMonths->setCurrentIndex(2);
    d.lstDays->setCurrentIndex(2);
    d.lstYears->setCurrentText("2021");
    d.Proceed();
  });
  const QDateTime before = QDateTime::currentDateTime();
  QTest::keyClick(w.ListView1, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Date changed for 2 of 2 selected files.\t\r\n\r\nDate stamp used: 03/03/2021\r\n");
  for (const char *rel : {"B/b notes.pdf", "A/notes.txt"}) {
    const QFileInfo info(root + "/" + rel);
    EXPECT_EQ(info.lastModified().date(), QDate(2021, 3, 3)) << rel;
    EXPECT_LE(qAbs(info.lastModified().time().secsTo(before.time())), 5) << rel;
    EXPECT_TRUE(w.foundFiles().text(rowOf(w, rel), 3).startsWith("2021.03.03  ")) << rel;
  }
  EXPECT_EQ(QFileInfo(root + "/B/b notes.pdf").size(), 0);
  EXPECT_EQ(QFileInfo(root + "/A/notes.txt").size(), 1234);
  EXPECT_EQ(QFileInfo(root + "/B/notes").lastModified(), when);
  // Cancel changes and reports nothing.
  prompts().clear();
  frmFileDate::setRunner([](frmFileDate &d) { d.CancelChoice(); });
  press(w, "mnuDateStamp");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FoundFileCommandsTest, FilesAtTargetShowSizesWithoutLeadingZerosAndNoneForAnEmptyFile) {
  ASSERT_TRUE(test::makeFile(path("target/big.txt"), 1234567, when));
  ASSERT_TRUE(test::makeFile(path("target/empty.txt"), 0, when));
  ASSERT_TRUE(test::makeFile(path("target/seven.txt"), 7, when));
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt"});
  w.settings().set(line::DisplayFontName, "Liberation Serif");
  w.settings().set(line::DisplayFontSize, 14);
  QStringList rows, bySize;
  QString caption;
  QFont font;
  frmListViewFiles::setRunner([&](frmListViewFiles &l) {
    caption = l.windowTitle();
    font = l.ListView1->font();
    for (int i = 0; i < l.ListView1->topLevelItemCount(); ++i)
      rows << l.ListView1->topLevelItem(i)->text(0) + "=" + l.ListView1->topLevelItem(i)->text(1);
    l.ListView1->header()->sectionClicked(1);
    for (int i = 0; i < l.ListView1->topLevelItemCount(); ++i) bySize << l.ListView1->topLevelItem(i)->text(0);
    l.cmdClose->click();
  });
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.SetTreePath(path("target"));
    ASSERT_TRUE(c.cmdFilesAtTarget);
    c.cmdFilesAtTarget->click();
    c.reject();
  });
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(rows, QStringList({"big.txt=1,234,567", "empty.txt=", "seven.txt=7"}));
  // The sizes still sort by their values.
  EXPECT_EQ(bySize, QStringList({"empty.txt", "seven.txt", "big.txt"}));
  EXPECT_EQ(caption, "3 files, size: 1,234,574 bytes");
  // The list in the display font of the settings.
  EXPECT_EQ(font.family(), "Liberation Serif");
  EXPECT_EQ(font.pointSize(), 14);
  EXPECT_FALSE(font.bold());
}

TEST_F(FoundFileCommandsTest, CopyAndMoveGoThroughTheCopyWindowAndMarkOnlyFilesThatLeft) {
  QDir().mkpath(path("target"));
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt", "B/notes"});
  ASSERT_TRUE(test::makeFile(path("target/already.txt"), 7, when));
  QStringList atTarget;
  frmListViewFiles::setRunner([&](frmListViewFiles &l) {
    for (int i = 0; i < l.ListView1->topLevelItemCount(); ++i) atTarget << l.ListView1->topLevelItem(i)->text(0);
    l.cmdClose->click();
  });
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.SetTreePath(path("target"));
    ASSERT_TRUE(c.cmdFilesAtTarget);
    c.cmdFilesAtTarget->click();
    c.txtFullPath->setText(path("target"));
    c.CopyOrMoveMarkedFiles();
  });
  prompts().queueAnswer(mb::No);  // no explorer on the target
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(atTarget, QStringList({"already.txt"}));
  EXPECT_EQ(QFileInfo(path("target/notes.txt")).size(), 1234);
  EXPECT_EQ(QFileInfo(path("target/notes")).size(), 5);
  EXPECT_TRUE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_GE(rowOf(w, "A/notes.txt"), 0);

  // A move into B: B's own find is its own target and is left (and keeps
  // its row); A's file moves and its row is marked.
  prompts().clear();
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.txtFullPath->setText(root + "/B");
    c.CopyOrMoveMarkedFiles();
  });
  select(w, {"A/more notes.rtf", "B/notes"});
  prompts().queueAnswer(mb::No);
  w.toolButton("Move selected files")->click();
  EXPECT_TRUE(QFileInfo::exists(root + "/B/more notes.rtf"));
  EXPECT_FALSE(QFileInfo::exists(root + "/A/more notes.rtf"));
  EXPECT_EQ(QFileInfo(root + "/B/notes").size(), 5);
  EXPECT_GE(rowOf(w, "B/notes"), 0);
  EXPECT_EQ(rowOf(w, "A/more notes.rtf"), -1);
  int removed = 0;
  for (int r = 0; r < w.foundFiles().rowCount(); ++r) removed += w.foundFiles().text(r, 0) == "- - -";
  EXPECT_EQ(removed, 1);
}

TEST_F(FoundFileCommandsTest, TheCopyWindowsFolderWindowsShowTheWholeOldFolderAndTheForbiddenCharacters) {
  QDir().mkpath(path("target/sub"));
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt"});
  QString oldName, newName;
  QStringList labels;
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    ASSERT_TRUE(c.menuBar);
    const auto menuCommand = [&c](const QString &caption) {
      for (QAction *a : c.menuBar->actions())
        if (a->text() == caption) return a;
      return static_cast<QAction *>(nullptr);
    };
    c.SetTreePath(path("target/sub"));
    frmRenDir::setRunner([&](frmRenDir &d) {
      oldName = d.Text1->text();
      newName = d.Text2->text();
      d.cmdCancel->click();
    });
    ASSERT_TRUE(menuCommand("&Rename"));
    menuCommand("&Rename")->trigger();
    frmRenDir::setRunner({});
    frmNewDir::setRunner([&](frmNewDir &d) {
      for (QLabel *l : d.findChildren<QLabel *>())
        if (l->isVisibleTo(&d)) labels << l->text();
      d.cmdCancel->click();
    });
    ASSERT_TRUE(menuCommand("&New folder"));
    menuCommand("&New folder")->trigger();
    frmNewDir::setRunner({});
    c.reject();
  });
  press(w, "mnuCopyFiles");
  frmCopyMove::setRunner({});
  EXPECT_EQ(oldName, QDir::toNativeSeparators(path("target/sub")));
  EXPECT_EQ(newName, "sub");
  EXPECT_TRUE(labels.contains("Forbidden characters in file names")) << labels.join('|').toStdString();
}

// The folder rename of the copy window: a taken name says which path is
// taken and leaves the window open for another name; a rename that fails
// says so with the old and the new path and closes the window.
TEST_F(FoundFileCommandsTest, TheCopyWindowsFolderRenameNamesTheTakenPathAndClosesAfterAFailure) {
  QDir().mkpath(path("target/sub"));
  QDir().mkpath(path("target/Ölé"));
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt"});
  w.settings().set(line::DisplayFontName, "Liberation Serif");
  w.settings().set(line::DisplayFontSize, 13);
  QList<MessageRequest> shown;
  QStringList fonts;
  int closedAfterTaken = -1, closedAfterFailure = -1;
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.SetTreePath(path("target/sub"));
    frmNewDir::setRunner([&](frmNewDir &d) {
      fonts << d.Text2->font().family() + " " + QString::number(d.Text2->font().pointSize());
      d.cmdCancel->click();
    });
    for (QAction *a : c.menuBar->actions())
      if (a->text() == "&New folder") a->trigger();
    frmNewDir::setRunner({});
    frmRenDir::setRunner([&](frmRenDir &d) {
      for (QLineEdit *box : {d.Text1, d.Text2})
        fonts << box->font().family() + " " + QString::number(box->font().pointSize()) + (box->font().bold() ? " bold" : "");
      QSignalSpy finished(&d, &QDialog::finished);
      d.Text2->setText(QStringLiteral("Ölé"));
      d.cmdAccept->click();
      closedAfterTaken = int(finished.count());
      // The folder goes away behind the window's back: the rename fails.
      QDir().rmdir(path("target/sub"));
      d.Text2->setText(QStringLiteral("Новая"));
      d.cmdAccept->click();
      closedAfterFailure = int(finished.count());
    });
    for (QAction *a : c.menuBar->actions())
      if (a->text() == "&Rename") a->trigger();
    frmRenDir::setRunner({});
    shown = prompts().messages;
    c.reject();
  });
  press(w, "mnuCopyFiles");
  frmCopyMove::setRunner({});
  // The name boxes in the program's list font, never bold.
  EXPECT_EQ(fonts, QStringList({"Liberation Serif 13", "Liberation Serif 13", "Liberation Serif 13"}));
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].text, "A directory with this name already exists on the current drive!\r\r" +
                               QDir::toNativeSeparators(path("target/Ölé")) + "\r");
  EXPECT_EQ(closedAfterTaken, 0);
  EXPECT_EQ(shown[1].text, "Error trying to rename this directory:\r\n\r\n" + QDir::toNativeSeparators(path("target/sub")) +
                               "\r\n\r\nTo \r\n\r\n" + QDir::toNativeSeparators(path("target/Новая")) +
                               "\r\n\r\nIs this drive access-protected ?\r\n\r\n");
  EXPECT_EQ(shown[1].icon, mb::Critical);
  EXPECT_EQ(closedAfterFailure, 1);
  EXPECT_TRUE(QFileInfo(path("target/Ölé")).isDir());
  EXPECT_FALSE(QFileInfo::exists(path("target/Новая")));
}

TEST_F(FoundFileCommandsTest, TheCopyWindowRenamesOnTargetStampsAndRenamesItsFolders) {
  QDir().mkpath(path("target/sub"));
  ASSERT_TRUE(test::makeFile(path("target/notes.txt"), 3, when));
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt", "B/notes"});
  QString caption;
  QStringList menu, progress;
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    caption = c.windowTitle();
    ASSERT_TRUE(c.menuBar);
    for (QAction *a : c.menuBar->actions()) menu << a->text();
    // The window's keys, not the main window's shortcuts.
    c.show();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    // Ctrl+F8 in the tree renames its folder, and the tree follows.
    c.SetTreePath(path("target/sub"));
    frmRenDir::setRunner([](frmRenDir &d) {
      d.Text2->setText("renamed");
      d.cmdAccept->click();
    });
    QTest::keyClick(c.TreeView1, Qt::Key_F8, Qt::ControlModifier);
    frmRenDir::setRunner({});
    EXPECT_TRUE(QFileInfo(path("target/renamed")).isDir());
    EXPECT_EQ(c.treeFolder(), path("target/renamed"));
    // Shift+F8 deletes the (empty) folder after its question.
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(c.TreeView1, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_FALSE(QFileInfo::exists(path("target/renamed")));
    c.SetTreePath(path("target"));
    c.txtFullPath->setText(path("target"));
    ASSERT_TRUE(c.chkAutoRenameIfTargetExists && c.chkSetFileStamp);
    c.chkAutoRenameIfTargetExists->click();
    c.chkSetFileStamp->click();
    prompts().clear();
    prompts().queueAnswer(mb::No);  // no explorer on the target
    // Ctrl+V in the tree runs the copy.
    QTest::keyClick(c.TreeView1, Qt::Key_V, Qt::ControlModifier);
    for (int i = 0; i < c.FC_SourceFiles->count(); ++i) progress << c.FC_SourceFiles->item(i)->text();
    progress.sort();
  });
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  frmCopyMove::setRunner({});
  EXPECT_EQ(caption, " [ Copy ]  Target for:  2 file(s)");
  EXPECT_EQ(menu, QStringList({"Ok", "C&ancel", "Explore &source", "Explore &target", "&Files at target", "&New folder",
                               "&Delete", "&Rename"}));
  // The target's own notes.txt stays; the copy is written beside it.
  EXPECT_EQ(QFileInfo(path("target/notes.txt")).size(), 3);
  EXPECT_EQ(QFileInfo(path("target/notes_[1].txt")).size(), 1234);
  EXPECT_EQ(QFileInfo(path("target/notes")).size(), 5);
  // Today's stamp on each copy, not the source's time.
  EXPECT_EQ(QFileInfo(path("target/notes")).lastModified().date(), QDate::currentDate());
  EXPECT_EQ(progress, QStringList({root + "/A/notes.txt", root + "/B/notes"}));
}

// One search's finds through the program's own windows, one after the
// other: the QuickView pane, rename, trash, date stamp, copy, move, a CSV
// round trip and the duplicates window.
TEST_F(FoundFileCommandsTest, OneSearchsFindsGoThroughEveryWindowOfTheirCommands) {
  QFile text(root + "/A/notes.txt");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("the notes\n");
  text.close();
  // A name holding another, beside it in the list, for the duplicates
  // window.
  ASSERT_TRUE(test::makeFile(root + "/B/b notes.pdf.bak", 0, when));
  QDir().mkpath(path("target"));
  frmHunter w;
  start(w);
  const FoundFilesModel &m = w.foundFiles();

  // QuickView shows the clicked find; off again before files change.
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  const int notes = rowOf(w, "A/notes.txt");
  QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, w.ListView1->visualRect(m.index(notes, 0)).center());
  EXPECT_TRUE(w.QuickViewFrame->TXTextControl1->text().contains("the notes"));
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(w.QuickViewFrame->isVisible());

  // F2: notes.txt becomes renamed.txt.
  select(w, {"A/notes.txt"});
  frmRenFile::setRunner([](frmRenFile &r) {
    r.Text2->setText("renamed.txt");
    r.AcceptNewName();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F2);
  EXPECT_EQ(m.text(notes, 0), "renamed.txt");
  EXPECT_TRUE(QFileInfo::exists(root + "/A/renamed.txt"));

  // Shift+Del: B/notes goes to the trash, its row is marked.
  const int bNotes = rowOf(w, "B/notes");
  select(w, {"B/notes"});
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(m.text(bNotes, 0), "- - -");
  EXPECT_TRUE(QFileInfo::exists(path("data/Trash/files/notes")));

  // Ctrl+D: the renamed file gets 3 March 2021.
  select(w, {"A/renamed.txt"});
  frmFileDate::setRunner([](frmFileDate &d) {
    d.lstMonths->setCurrentIndex(2);
    d.lstDays->setCurrentIndex(2);
    d.lstYears->setCurrentText("2021");
    d.Proceed();
  });
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(QFileInfo(root + "/A/renamed.txt").lastModified().date(), QDate(2021, 3, 3));

  // Ctrl+C copies it into the target; Ctrl+X moves the rich text there.
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.SetTreePath(path("target"));
    c.txtFullPath->setText(path("target"));
    c.CopyOrMoveMarkedFiles();
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QFileInfo(path("target/renamed.txt")).size(), 10);
  EXPECT_TRUE(QFileInfo::exists(root + "/A/renamed.txt"));
  const int rtf = rowOf(w, "A/more notes.rtf");
  select(w, {"A/more notes.rtf"});
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier);
  frmCopyMove::setRunner({});
  EXPECT_TRUE(QFileInfo::exists(path("target/more notes.rtf")));
  EXPECT_FALSE(QFileInfo::exists(root + "/A/more notes.rtf"));
  EXPECT_EQ(m.text(rtf, 0), "- - -");

  // Ctrl+S and Ctrl+O: the list, removed rows too, comes back as it was.
  QStringList before;
  for (int r = 0; r < m.rowCount(); ++r)
    before << m.text(r, 0) + '|' + m.text(r, 1) + '|' + m.text(r, 2) + '|' + m.text(r, 3);
  frmCSVParams::setRunner([](frmCSVParams &p) {
    p.txtDelimiter->setText("\"");
    p.txtSeparator->setText(",");
    p.cmdContinue->click();
  });
  const QString list = path("found.csv");
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(list); });
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFileInfo::exists(list));
  w.foundFiles().clear();
  QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
  setFileDialogHook({});
  frmCSVParams::setRunner({});
  QStringList after;
  for (int r = 0; r < m.rowCount(); ++r)
    after << m.text(r, 0) + '|' + m.text(r, 1) + '|' + m.text(r, 2) + '|' + m.text(r, 3);
  EXPECT_EQ(after, before);

  // Shift+F12: the duplicates window on the list read back.
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ShiftModifier);
  auto *duplicates = w.findChild<frmFilterDuplicates *>("frmFilterDuplicates");
  ASSERT_TRUE(duplicates);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  duplicates->cmdCheckFiles->click();
  ASSERT_EQ(duplicates->lstSourceFiles->count(), 2);
  EXPECT_EQ(duplicates->lstSourceFiles->item(0)->text(), "b notes.pdf | " + root + "/B/");
  duplicates->close();
}

TEST_F(FoundFileCommandsTest, VhEraserGetsThePathsThroughTheClipboardOnly) {
  writeFile("VH_Shelver/VH_Eraser/VH_Eraser", "");
  ASSERT_TRUE(test::makeFile(root + "/C/odd\nnotes", 1, when));
  frmHunter w;
  start(w);
  ASSERT_GE(rowOf(w, "C/odd\nnotes"), 0);
  select(w, {"A/notes.txt", "C/odd\nnotes"});
  QTest::keyClick(w.ListView1, Qt::Key_M, Qt::ControlModifier);
  // The name with a line break would reach the deleter as two names.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("odd notes"));
  EXPECT_EQ(QApplication::clipboard()->text(), root + "/A/notes.txt\r\n");
  EXPECT_EQ(started, QStringList({"VH_Eraser "}));
}

TEST_F(FoundFileCommandsTest, VhEraserWithOnlyRemovedRowsKeepsTheClipboardAndStartsNothing) {
  writeFile("VH_Shelver/VH_Eraser/VH_Eraser", "");
  frmHunter w;
  start(w);
  const int row = rowOf(w, "A/notes.txt");
  ASSERT_GE(row, 0);
  w.foundFiles().markRemoved(row);
  w.ListView1->selectionModel()->select(w.foundFiles().index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QApplication::clipboard()->setText("the user's own text");
  QTest::keyClick(w.ListView1, Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "the user's own text");
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(FoundFileCommandsTest, FindStringInListTicksTheNextMatchAndOffersToStartAgain) {
  frmHunter w;
  start(w);
  // Only the current row holds the string: the question, and Yes finds it.
  const int more = rowOf(w, "A/more notes.rtf");
  select(w, {"A/more notes.rtf"});
  w.txtFindStringInList->setText("MORE");
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.txtFindStringInList, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "No (further) find for this string:\r\n\r\n\"MORE\"\r\n\r\nStart search again from top of list?");
  EXPECT_EQ(w.ListView1->currentIndex().row(), more);
  EXPECT_TRUE(w.foundFiles().tickBoxes());
  EXPECT_TRUE(w.foundFiles().isTicked(more));
  EXPECT_EQ(w.settings().text(line::FindInListText), "MORE");
  EXPECT_EQ(w.settings().number(line::TickBoxes), 1);
  // No ends the search where it stood.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.cmdFindStringInList->click();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w.ListView1->currentIndex().row(), more);
}

TEST_F(FoundFileCommandsTest, InformationAndYourProgramFromTheirMenuCommands) {
  writeFile("bin/mine", "");
  frmHunter w;
  start(w);
  select(w, {"A/notes.txt"});
  QString caption;
  QStringList buttons;
  writeFile("VH_Workbench/VH_Workbench", "");
  bool updateAtFirst = true, updateAfterView = false;
  QString sizeAfterUpdate;
  frmTxtInfo::setRunner([&](frmTxtInfo &i) {
    caption = i.windowTitle();
    for (QPushButton *b : i.findChildren<QPushButton *>()) buttons << b->text();
    QPushButton *update = i.findChild<QPushButton *>("cmdUpdate");
    ASSERT_TRUE(update);
    updateAtFirst = update->isEnabled();
    i.findChild<QPushButton *>("cmdAutoView")->click();
    updateAfterView = update->isEnabled();
    // The file grows meanwhile: "&Update" shows its new size.
    QFile f(root + "/A/notes.txt");
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(766, 'y'));
    f.close();
    update->click();
    sizeAfterUpdate = i.Label3->text();
    ASSERT_TRUE(i.cmdOk);
    i.cmdOk->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(caption, "File exists: YES");
  EXPECT_TRUE(buttons.contains("&Survey"));
  EXPECT_TRUE(buttons.contains("&Auto view file"));
  EXPECT_TRUE(buttons.contains("&View file with selected program"));
  EXPECT_FALSE(updateAtFirst);
  EXPECT_TRUE(updateAfterView);
  EXPECT_EQ(sizeAfterUpdate, "2,000");
  EXPECT_GE(w.settings().number(line::InfoWindowWidth), 8685);  // the width it closed with
  EXPECT_EQ(started, QStringList({"VH_Workbench " + root + "/A/notes.txt"}));
  started.clear();

  w.settings().set(line::YourProgram, path("bin/mine"));
  QString shownFile;
  frmSetMyProg::setRunner([&](frmSetMyProg &p) {
    shownFile = p.lblCurrentFile->text();
    p.chkLoadCurrentFile->click();
    p.cmdOk->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F9);
  EXPECT_EQ(shownFile, "notes.txt");
  EXPECT_EQ(w.settings().number(27), 1);
  EXPECT_EQ(started, QStringList({"mine " + root + "/A/notes.txt"}));
}

TEST_F(FoundFileCommandsTest, ExitToFolderLeavesTheProgramInTheFindsFolder) {
  frmHunter w;
  start(w);
  w.show();
  select(w, {"B/notes"});
  press(w, "mnuExitToFolder");
  EXPECT_EQ(w.exitFolder(), root + "/B/");
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace vh::hunter

namespace vh::hunter {
namespace {

TEST_F(FoundFileCommandsTest, TheQuickViewPaneShowsTheCurrentFindAndAsksBeforeAnEditIsLeft) {
  ASSERT_TRUE(test::makeFile(root + "/C/clip notes.mp4", 3, when));
  QFile text(root + "/A/notes.txt");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("first line of the notes\n");
  text.close();
  frmHunter w;
  start(w);
  const int listWidth = w.ListView1->width();
  // Ctrl+Shift+F7 shows the pane, beside a narrower list.
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.settings().number(line::QuickViewShown), 1);
  EXPECT_TRUE(w.QuickViewFrame->isVisible());
  EXPECT_LT(w.ListView1->width(), listWidth);
  EXPECT_EQ(w.QuickViewFrame->lblCaption->text(), " Ctrl+Shift-1/2 = Enlarge/Reduce box; Ctrl+Shift-F7=Toggle display ");

  const int notes = rowOf(w, "A/notes.txt"), clip = rowOf(w, "C/clip notes.mp4");
  QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, w.ListView1->visualRect(w.foundFiles().index(notes, 0)).center());
  EXPECT_EQ(w.QuickViewFrame->boxFile, root + "/A/notes.txt");
  EXPECT_TRUE(w.QuickViewFrame->TXTextControl1->text().contains("first line of the notes"));
  EXPECT_FALSE(w.QuickViewFrame->changed());

  // An edit, then another row: the question; No leaves the edit and shows
  // the other file, which for a video is its kind and name.
  w.QuickViewFrame->TXTextControl1->setSelText("changed ");
  EXPECT_TRUE(w.QuickViewFrame->changed());
  // A click on the same row keeps the edit.
  w.ShowCurrentTextFile();
  EXPECT_TRUE(w.QuickViewFrame->changed());
  EXPECT_TRUE(w.QuickViewFrame->TXTextControl1->text().contains("changed "));
  EXPECT_TRUE(prompts().messages.isEmpty());
  prompts().queueAnswer(mb::No);
  w.ListView1->setCurrentIndex(w.foundFiles().index(clip, 0));
  w.ShowCurrentTextFile();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Text in box was changed.\r\n\r\n\"notes.txt\"\r\n\r\nTo save to disk choose \"YES\".");
  EXPECT_TRUE(w.QuickViewFrame->TXTextControl1->text().contains("Video file"));
  EXPECT_TRUE(w.QuickViewFrame->TXTextControl1->text().contains("clip notes.mp4"));
  QFile back(root + "/A/notes.txt");
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll(), "first line of the notes\n");

  // While the pane is shown, rename, delete and move only warn.
  prompts().clear();
  select(w, {"A/notes.txt"});
  press(w, "mnuRenameFile");
  press(w, "mnuDeleteFile");
  press(w, "mnuMoveFiles");
  ASSERT_EQ(prompts().messages.size(), 3);
  for (const auto &m : prompts().messages)
    EXPECT_EQ(m.text, "Files cannot be moved, renamed or deleted with QuickView active.");
  EXPECT_TRUE(QFileInfo::exists(root + "/A/notes.txt"));

  // Ctrl+Shift+1 widens the pane by a step, Ctrl+Shift+2 narrows it.
  const qint64 step = w.settings().number(line::QuickViewWidth);
  w.StepPaneWidth(1);
  EXPECT_EQ(w.settings().number(line::QuickViewWidth), step + 1);
  w.StepPaneWidth(2);
  EXPECT_EQ(w.settings().number(line::QuickViewWidth), step);

  // A find that cannot be read empties the pane and says so.
  prompts().clear();
  QFile::remove(root + "/A/more notes.rtf");
  w.ListView1->setCurrentIndex(w.foundFiles().index(rowOf(w, "A/more notes.rtf"), 0));
  w.ShowCurrentTextFile();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(root + "/A/more notes.rtf"));
  EXPECT_EQ(w.QuickViewFrame->TXTextControl1->text(), "");

  // Ctrl+F3 in the text shows the control characters, again hides them.
  const bool shown = w.QuickViewFrame->TXTextControl1->controlChars();
  QTest::keyClick(w.QuickViewFrame->TXTextControl1, Qt::Key_F3, Qt::ControlModifier);
  EXPECT_NE(w.QuickViewFrame->TXTextControl1->controlChars(), shown);
  QTest::keyClick(w.QuickViewFrame->TXTextControl1, Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(w.QuickViewFrame->TXTextControl1->controlChars(), shown);

  // The side bar's first row and the menu hide it again.
  w.action("mnuQuickView")->trigger();
  EXPECT_EQ(w.settings().number(line::QuickViewShown), 0);
  EXPECT_FALSE(w.QuickViewFrame->isVisible());
  w.RunListBarEntry(1);
  EXPECT_TRUE(w.QuickViewFrame->isVisible());
}

// A find shown in the pane by a click on its row, as the user shows it.
void showInPane(frmHunter &w, int row) {
  const QModelIndex at = w.foundFiles().index(row, 0);
  QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, w.ListView1->visualRect(at).center());
}

TEST_F(FoundFileCommandsTest, TheQuickViewEditorsOwnKeysReachItBeforeTheMenusShortcuts) {
  frmHunter w;
  start(w);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(w.QuickViewFrame->isVisible());
  showInPane(w, rowOf(w, "A/notes.txt"));
  TextControl *text = w.QuickViewFrame->TXTextControl1;
  ASSERT_TRUE(text->text().contains("x"));
  QStringList opened;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    opened << d.windowTitle() + (d.txtReplace->isVisibleTo(&d) ? "+replace" : "");
  });
  frmFindStingInList::setRunner([&](frmFindStingInList &) { opened << "the list's find window"; });
  int leaving = 0;
  frmAskToLeave::setRunner([&](frmAskToLeave &l) {
    ++leaving;
    l.cmdNo->click();
  });
  text->setFocus();
  QWidget *editor = text->editor();
  ASSERT_EQ(QApplication::focusWidget(), editor);
  // Ctrl+F and Ctrl+R: the editor's find and replace dialogs, not the
  // list's find window of the menu's Ctrl+F.
  QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
  // Ctrl+Q: not available here, not the menu's "&Quit program".
  QTest::keyClick(editor, Qt::Key_Q, Qt::ControlModifier);
  FindReplaceDialog::setRunner({});
  frmFindStingInList::setRunner({});
  frmAskToLeave::setRunner([](frmAskToLeave &l) { l.cmdYes->click(); });
  EXPECT_EQ(opened, QStringList({"Find", "Find and replace+replace"}));
  EXPECT_EQ(leaving, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This minor option in not available in the Varnholt suite.");
  // In the list the menu's keys work as before.
  frmFindStingInList::setRunner([&](frmFindStingInList &) { opened << "the list's find window"; });
  QTest::keyClick(w.ListView1, Qt::Key_F, Qt::ControlModifier);
  frmFindStingInList::setRunner({});
  EXPECT_EQ(opened.size(), 3);
  EXPECT_EQ(opened.value(2), "the list's find window");
}

TEST_F(FoundFileCommandsTest, AltF3InTheQuickViewEditorKeepsItsViewModeForTheNextFilesAndTheNextRun) {
  frmHunter w;
  start(w);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  showInPane(w, rowOf(w, "A/notes.txt"));
  TextControl *text = w.QuickViewFrame->TXTextControl1;
  ASSERT_EQ(w.settings().number(line::QuickViewMode), 0);
  EXPECT_EQ(text->viewMode(), TextControl::NormalView);

  QTest::keyClick(text->editor(), Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(text->viewMode(), TextControl::PageView);
  EXPECT_EQ(w.settings().number(line::QuickViewMode), 2);
  showInPane(w, rowOf(w, "A/more notes.rtf"));
  EXPECT_EQ(w.QuickViewFrame->boxFile, root + "/A/more notes.rtf");
  EXPECT_EQ(text->viewMode(), TextControl::PageView) << "the next file shows in the mode chosen";

  QTest::keyClick(text->editor(), Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(text->viewMode(), TextControl::NormalView);
  showInPane(w, rowOf(w, "A/notes.txt"));
  EXPECT_EQ(text->viewMode(), TextControl::NormalView);
  EXPECT_EQ(w.settings().number(line::QuickViewMode), 0);
}

TEST_F(FoundFileCommandsTest, ASearchShowsItsFirstFindInTheQuickViewPane) {
  frmHunter w;
  start(w);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  showInPane(w, rowOf(w, "B/notes"));
  ASSERT_EQ(w.QuickViewFrame->boxFile, root + "/B/notes");
  w.txtSearchSpec->setEditText("more");
  prompts().queueAnswer(mb::Yes);  // the list is emptied first
  QTest::keyClick(w.ListView1, Qt::Key_F12);
  ASSERT_EQ(w.foundFiles().rowCount(), 1);
  EXPECT_EQ(w.QuickViewFrame->boxFile, root + "/A/more notes.rtf");
  EXPECT_EQ(QApplication::focusWidget(), w.ListView1);
}

TEST_F(FoundFileCommandsTest, TheQuickViewSaveButtonAsksForTheNameInTheSystemsSaveDialog) {
  frmHunter w;
  start(w);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  showInPane(w, rowOf(w, "A/notes.txt"));
  TextControl *text = w.QuickViewFrame->TXTextControl1;
  text->setSelStart(0);
  text->setSelText("edited ");
  ASSERT_TRUE(w.QuickViewFrame->changed());
  QList<FileDialogRequest> asked;
  const QString saved = root + "/A/saved.txt";
  setFileDialogHook([&](const FileDialogRequest &r) {
    asked << r;
    return std::optional<QString>(saved);
  });
  int pickers = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++pickers;
    p.reject();
  });
  w.QuickViewFrame->cmdTXSaveAs->click();
  frmGetFileFromTree::setRunner({});
  setFileDialogHook({});
  EXPECT_EQ(pickers, 0);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
  EXPECT_EQ(asked[0].title, "Save text to disk");
  EXPECT_EQ(asked[0].fileName, root + "/A/notes.txt");
  EXPECT_EQ(asked[0].filters, dialogFilters("All files (*.*)|*.*"));
  QFile back(saved);
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_TRUE(back.readAll().startsWith("edited x"));
  EXPECT_FALSE(w.QuickViewFrame->changed());
  EXPECT_EQ(w.QuickViewFrame->boxFile, root + "/A/notes.txt") << "the pane's file stays the one shown";
  EXPECT_EQ(QFileInfo(root + "/A/notes.txt").size(), 1234);
}

TEST_F(FoundFileCommandsTest, APlainTextFindShowsInCambriaOfTwelvePointsInTheQuickViewPane) {
  frmHunter w;
  start(w);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  showInPane(w, rowOf(w, "A/notes.txt"));
  TextControl *text = w.QuickViewFrame->TXTextControl1;
  ASSERT_TRUE(w.QuickViewFrame->showsText());
  text->setSelStart(0);
  EXPECT_EQ(text->fontName(), "Cambria");
  EXPECT_EQ(text->fontSize(), 12);
  EXPECT_NE(text->fontBold(), 1);
  EXPECT_FALSE(w.QuickViewFrame->changed());
}

TEST_F(FoundFileCommandsTest, AKindThePaneCannotShowIsNamedWithAColonBeforeTheFilesName) {
  ASSERT_TRUE(test::makeFile(root + "/B/notes clip.MPEG", 40, when));
  ASSERT_TRUE(test::makeFile(root + "/B/notes table.xlsx", 40, when));
  frmHunter w;
  start(w);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  TextControl *text = w.QuickViewFrame->TXTextControl1;
  showInPane(w, rowOf(w, "B/notes clip.MPEG"));
  EXPECT_EQ(text->text(), "\r\n\r\nVideo file:\r\n\r\nnotes clip.MPEG");
  showInPane(w, rowOf(w, "B/notes table.xlsx"));
  EXPECT_EQ(text->text(), "\r\n\r\nMicrosoft Excel file:\r\n\r\nnotes table.xlsx");
  EXPECT_FALSE(w.QuickViewFrame->changed());
  // Typing into the notice is no edit of the workbook: no question offers
  // to save the notice over it, at the next row or at the end.
  QTest::keyClicks(text->editor(), "typed");
  EXPECT_TRUE(text->text().contains("typed"));
  EXPECT_FALSE(w.paneTextEdited());
  prompts().clear();
  showInPane(w, rowOf(w, "B/notes clip.MPEG"));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(text->text(), "\r\n\r\nVideo file:\r\n\r\nnotes clip.MPEG");
  QFile book(root + "/B/notes table.xlsx");
  EXPECT_EQ(book.size(), 40);
}

}  // namespace
}  // namespace vh::hunter

namespace vh::hunter {
namespace {

// The box's page view comes from a module loaded with the first page; a
// module that cannot be loaded is told and leaves the box's other views.
TEST_F(FoundFileCommandsTest, AFoundPageIsShownInTheQuickViewPaneOnceItsModuleIsLoadedAndAMissingModuleIsTold) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QFile page(root + "/A/page notes.htm");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><head><title>static</title></head><body>notes<script>document.title='script'</script></body></html>");
  page.close();
  frmHunter w;
  start(w);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(w.QuickViewFrame->isVisible());
  const auto show = [&](const QString &relative) {
    w.ListView1->setCurrentIndex(w.foundFiles().index(rowOf(w, relative), 0));
    w.ShowCurrentTextFile();
  };

  // A module path below a regular file: no module can be there.
  setLocalPageModuleForTests(root + "/A/notes.txt/vh_local_page.so");
  show("A/page notes.htm");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This page cannot be shown here:\r\n\r\n" + root + "/A/page notes.htm\r\n\r\n"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(w.QuickViewFrame->WebBrowser1, nullptr);
  show("A/notes.txt");
  EXPECT_TRUE(w.QuickViewFrame->showsText());

  // The suite's module: the page, with no script run.
  prompts().clear();
  setLocalPageModuleForTests(QString());
  show("A/page notes.htm");
  EXPECT_TRUE(prompts().messages.isEmpty());
  QWidget *shown = w.QuickViewFrame->views->currentWidget();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->objectName(), "WebBrowser1");
  EXPECT_TRUE(shown->inherits("QWebEngineView"));
  QSignalSpy finished(shown, SIGNAL(loadFinished(bool)));
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(shown->property("title").toString(), "static") << "no script runs in the box";
}

// A find listed twice (here a list read back that names it twice) is one
// file: the copy takes it once, with no second copy beside the first and
// no question about its own fresh copy; a move marks both of its rows.
TEST_F(FoundFileCommandsTest, AFileListedTwiceIsCopiedOnceAndAMoveMarksBothItsRows) {
  QDir().mkpath(path("target"));
  frmHunter w;
  start(w);
  QList<ListRow> rows = w.foundFiles().listRows();
  const int first = rowOf(w, "A/notes.txt");
  ASSERT_GE(first, 0);
  rows << rows.at(first);
  w.foundFiles().clear();
  w.foundFiles().appendListRows(rows);
  const int second = int(rows.size()) - 1;
  ASSERT_EQ(w.foundFiles().fullPath(second), root + "/A/notes.txt");
  auto selectBoth = [&] {
    w.ListView1->clearSelection();
    for (int r : {first, second})
      w.ListView1->selectionModel()->select(w.foundFiles().index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
  };
  selectBoth();
  QString caption;
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    caption = c.windowTitle();
    c.txtFullPath->setText(path("target"));
    ASSERT_TRUE(c.chkAutoRenameIfTargetExists);
    c.chkAutoRenameIfTargetExists->setChecked(true);
    c.CopyOrMoveMarkedFiles();
  });
  prompts().queueAnswer(mb::No);  // no explorer on the target
  press(w, "mnuCopyFiles");
  EXPECT_EQ(caption, " [ Copy ]  Target for: notes.txt");
  EXPECT_EQ(QDir(path("target")).entryList(QDir::Files), QStringList({"notes.txt"}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("1 file(s) copied to this folder:"))
      << prompts().messages[0].text.toStdString();

  QDir().mkpath(path("target2"));
  selectBoth();
  prompts().clear();
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.txtFullPath->setText(path("target2"));
    c.CopyOrMoveMarkedFiles();
  });
  prompts().queueAnswer(mb::No);
  press(w, "mnuMoveFiles");
  EXPECT_EQ(QFileInfo(path("target2/notes.txt")).size(), 1234);
  EXPECT_FALSE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_EQ(w.foundFiles().text(first, 0), "- - -");
  EXPECT_EQ(w.foundFiles().text(second, 0), "- - -");
}

// Many selected finds go to the trash with the run's progress shown; Esc
// stops it between two files, and every row not reached keeps its file
// and its texts.
TEST_F(FoundFileCommandsTest, DeletingManyFindsShowsProgressAndEscStopsBetweenTwoFiles) {
  constexpr int kFiles = 400;
  for (int i = 0; i < kFiles; ++i)
    ASSERT_TRUE(test::makeFile(root + QStringLiteral("/C/many notes %1.txt").arg(i, 3, 10, QChar('0')), 4, when));
  frmHunter w;
  start(w);
  w.ListView1->clearSelection();
  for (int r = 0; r < w.foundFiles().rowCount(); ++r)
    if (w.foundFiles().fullPath(r).contains("/C/"))
      w.ListView1->selectionModel()->select(w.foundFiles().index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QString shownText;
  bool finished = false;
  std::function<void()> stopWhenUnderWay = [&] {
    if (finished) return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<QProgressDialog *>(top);
      if (!progress || !progress->isVisible() || progress->value() < 20) continue;
      shownText = progress->labelText();
      QTest::keyClick(progress, Qt::Key_Escape);
      return;
    }
    QTimer::singleShot(0, stopWhenUnderWay);
  };
  prompts().queueAnswer(mb::Yes);
  QTimer::singleShot(0, stopWhenUnderWay);
  press(w, "mnuDeleteFile");
  finished = true;
  EXPECT_EQ(shownText, "Moving the files to the Recycle Bin (Esc stops) ...");
  const QStringList left = QDir(root + "/C").entryList(QDir::Files);
  EXPECT_GT(left.size(), 0);
  EXPECT_LT(left.size(), kFiles - 16);
  int marked = 0, kept = 0;
  for (int r = 0; r < w.foundFiles().rowCount(); ++r) {
    if (w.foundFiles().text(r, 0) == "- - -") {
      ++marked;
    } else if (w.foundFiles().text(r, 0).startsWith("many notes")) {
      ++kept;
      EXPECT_TRUE(QFileInfo::exists(w.foundFiles().fullPath(r))) << r;
    }
  }
  EXPECT_EQ(kept, left.size());
  EXPECT_EQ(marked + kept, kFiles);
  EXPECT_EQ(QDir(path("data/Trash/files")).entryList(QDir::Files).size(), marked);
}


// A find listed twice keeps one name: the rename gives both rows the new
// one, and neither names the old file any more.
TEST_F(FoundFileCommandsTest, F2OnAFileListedTwiceRenamesBothItsRows) {
  frmHunter w;
  start(w);
  QList<ListRow> rows = w.foundFiles().listRows();
  const int first = rowOf(w, "A/notes.txt");
  ASSERT_GE(first, 0);
  rows << rows.at(first);
  w.foundFiles().clear();
  w.foundFiles().appendListRows(rows);
  const int second = int(rows.size()) - 1;
  select(w, {"A/notes.txt"});
  w.ListView1->setCurrentIndex(w.foundFiles().index(first, 0));
  frmRenFile::setRunner([](frmRenFile &r) {
    r.Text2->setText(QString::fromUtf8("Grüße ж.txt"));
    r.AcceptNewName();
  });
  press(w, "mnuRenameFile");
  EXPECT_TRUE(QFileInfo::exists(root + QString::fromUtf8("/A/Grüße ж.txt")));
  EXPECT_EQ(w.foundFiles().fullPath(first), root + QString::fromUtf8("/A/Grüße ж.txt"));
  EXPECT_EQ(w.foundFiles().fullPath(second), root + QString::fromUtf8("/A/Grüße ж.txt"));
}

}  // namespace
}  // namespace vh::hunter
