// The list windows and the folder windows of VH_Hunter, each opened from
// the main window's own menu command or key.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/core/ask_to_leave.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/testing/environment_override.h"
#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/viewer_dialogs/open_with.h"
#include "find_files/compare_window.h"
#include "find_files/found_files_model.h"
#include "find_files/search_aid_windows.h"
#include "find_files/hunter_csv.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/list_windows.h"
#include "find_files/test_hunter.h"
#include "find_files/your_program_window.h"

namespace vh::hunter {
namespace {

class HunterListsTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(home.isValid());
    environment.set("HOME", home.path().toUtf8());
    environment.set("XDG_DATA_HOME", home.path().toUtf8());
    root = path("tree");
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/readme.txt", 10, when));
    ASSERT_TRUE(test::makeFile(root + "/notes", 1, when));
    ASSERT_TRUE(test::makeFile(root + "/A/notes.txt", 1234, when));
    ASSERT_TRUE(test::makeFile(root + "/A/Old Notes.txt", 20000, when));
    ASSERT_TRUE(test::makeFile(root + "/A/a notes.pdf", 20, when));
    ASSERT_TRUE(test::makeFile(root + "/B/b notes.txt", 0, when));
    frmAskToLeave::setRunner([](frmAskToLeave &w) { w.cmdYes->click(); });
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([](const ProgramStart &) { return true; });
    QByteArray bytes;
    for (int n = 1; n <= kSettingsLines; ++n) bytes += (n == line::Template ? "*.txt" : n == line::Fragment ? "notes" : "") + QByteArray("\r\n");
    writeFile("VH_Hunter.ini", bytes);
  }
  void TearDown() override {
    frmAskToLeave::setRunner({});
    frmCSVParams::setRunner({});
    frmDirSearch::setRunner({});
    frmFoldersToday::setRunner({});
    frmFavouriteLocations::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmInterrupt::setRunner({});
    frmOpenFileWith::setRunner({});
    frmSetMyProg::setRunner({});
    setFileDialogHook({});
    setRunningCopyActivator({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  void start(frmHunter &w) {
    host = std::make_unique<HunterHost>(w);
    Host::install(host.get());
    w.startUp({root});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }
  // The drives as lists written on Windows name them: C is "/", and E is
  // the test's folder, so "E:\\tree" is the tree of the searches.
  void windowsDrives() {
    QList<Drive> drives = fakeDrives("CE");
    drives[0].root = QStringLiteral("/");
    drives[1].root = path("");
    setDriveTableOverride(drives);
  }
  // The four rows of the "notes" search in *.txt.
  void search(frmHunter &w) {
    w.cmdHunter->click();
    ASSERT_EQ(w.foundFiles().rowCount(), 4);
  }
  // The CSV settings window answered with a delimiter and a separator.
  void csvForm(const QString &quote, const QString &separator, bool proceed = true) {
    frmCSVParams::setRunner([=](frmCSVParams &p) {
      p.txtDelimiter->setText(quote);
      if (separator == "(tab)")
        p.cmdUseTab->click();
      else
        p.txtSeparator->setText(separator);
      (proceed ? p.cmdContinue : p.cmdCancel)->click();
    });
  }
  // Opens a list file into the main list through "&Open CSV file".
  void openList(frmHunter &w, const QString &name, const QByteArray &bytes) {
    const QString file = writeFile(name, bytes);
    setFileDialogHook([file](const FileDialogRequest &) { return std::optional<QString>(file); });
    w.action("mnuOpenCsv")->trigger();
    setFileDialogHook({});
  }
  // The compare window from its menu command, on a source folder.
  frmSourceFolder *openCompare(frmHunter &w, const QString &folder) {
    w.settings().set(line::CompareFolder, folder);
    w.action("mnuCompareSource")->trigger();
    return w.findChild<frmSourceFolder *>("frmSourceFolder");
  }
  // The duplicates window from its menu command, its check run past the
  // question about the list's order.
  frmFilterDuplicates *checkDuplicates(frmHunter &w) {
    w.action("mnuHighlightDuplicates")->trigger();
    auto *d = w.findChild<frmFilterDuplicates *>("frmFilterDuplicates");
    if (!d) return nullptr;
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    d->cmdCheckFiles->click();
    return d;
  }
  QStringList texts(const FoundFilesModel &m) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.text(r, 0) + '|' + m.text(r, 1) + '|' + m.text(r, 2) + '|' + m.text(r, 3);
    return out;
  }

  QTemporaryDir home;
  vh::test::EnvironmentOverride environment;
  QString root;
  std::unique_ptr<HunterHost> host;
};

TEST_F(HunterListsTest, TheListGoesToACsvFileAndComesBackThroughTheMenus) {
  frmHunter w;
  start(w);
  search(w);
  const QStringList before = texts(w.foundFiles());
  EXPECT_EQ(w.action("mnuSaveCsv")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(w.action("mnuOpenCsv")->shortcut(), QKeySequence("Ctrl+O"));

  // A cancelled settings window changes nothing and asks for no file.
  csvForm(";", "|", false);
  int asked = 0;
  setFileDialogHook([&](const FileDialogRequest &) { return ++asked, std::optional<QString>(); });
  w.action("mnuSaveCsv")->trigger();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(w.settings().text(line::CsvQuote), "");
  EXPECT_EQ(w.settings().text(line::CsvSeparator), "");

  const QString file = path("found.csv");
  csvForm("\"", "(tab)");
  QList<FileDialogRequest> requests;
  setFileDialogHook([&](const FileDialogRequest &r) { return requests << r, std::optional<QString>(file); });
  prompts().clear();
  w.action("mnuSaveCsv")->trigger();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].title, "Save list to CSV file");
  EXPECT_EQ(requests[0].kind, FileDialogRequest::Save);
  EXPECT_EQ(w.settings().text(line::CsvSeparator), "\t");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "List saved to this file:\r\n\r\n" + file);
  EXPECT_EQ(w.windowTitle(), file);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray written = f.readAll();
  EXPECT_EQ(written.count("\r\n"), 4);
  const QByteArray firstLine = "\"b notes.txt\"\t\"" + QFile::encodeName(root) + "/B/\"\t\"\"\t\"2024.03.05  14:07\"\r\n";
  EXPECT_TRUE(written.startsWith(firstLine))
      << written.toStdString();

  // A save that cannot be made keeps the file and the caption, and says so.
  w.setWindowTitle("VH Hunter");
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(file + "/under.csv"); });
  prompts().clear();
  w.action("mnuSaveCsv")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(w.windowTitle(), "VH Hunter");

  // Opening takes the file's rows in place of the list's, with the same form.
  w.foundFiles().clear();
  setFileDialogHook([&](const FileDialogRequest &r) { return requests << r, std::optional<QString>(file); });
  w.action("mnuOpenCsv")->trigger();
  EXPECT_EQ(requests.last().title, "Open CSV file");
  EXPECT_EQ(requests.last().fileName, file + "/under.csv");
  EXPECT_EQ(texts(w.foundFiles()), before);
  EXPECT_EQ(w.windowTitle(), file);
  // A file that cannot be read leaves the list as it was.
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(root); });
  prompts().clear();
  w.action("mnuOpenCsv")->trigger();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(texts(w.foundFiles()), before);
}

TEST_F(HunterListsTest, NamesAndListInformationGoToTheClipboard) {
  frmHunter w;
  start(w);
  search(w);
  w.ListView1->selectAll();
  prompts().queueAnswer(mb::No);
  w.action("mnuClipNames")->trigger();
  EXPECT_EQ(prompts().messages[0].text, clipNamesQuestionText());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "b notes.txt\r\nnotes.txt\r\nOld Notes.txt\r\nnotes\r\n");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.action("mnuClipNames")->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\r\n+ + + + + + + +\r\n\r\n" + root + "/B/b notes.txt\r\n"));
  // The hand-over form: full paths alone.
  w.ClipFileNames(0);
  EXPECT_EQ(QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts).size(), 4);
  EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("+ + +"));

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.action("mnuListInfo")->trigger();
  const QString report = "4 selected items of 4 in total.\r\nSize: 21,235 bytes of a total of 21,235.\r\n";
  EXPECT_EQ(prompts().messages[0].text, report + "\r\nDeposit information in Windows clipboard?");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
  w.foundFiles().clear();
  prompts().clear();
  w.action("mnuListInfo")->trigger();
  EXPECT_TRUE(prompts().messages[0].text.startsWith("0 selected items of 0 in total.\r\nSize: 0 bytes of a total of 0."));
}

// A list read from a CSV file may bring folders without their closing
// separator: the commands still act on the file in that folder, never on
// a file whose name is the folder's last part run into the row's name.
TEST_F(HunterListsTest, ARowWhoseFolderLacksItsSeparatorNamesTheFileInThatFolder) {
  const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
  ASSERT_TRUE(test::makeFile(root + "/Anotes.txt", 99, when));  // the folder's name run into the file's
  frmHunter w;
  start(w);
  openList(w, "plain.csv", ("notes.txt," + root + "/A,1234,2024.03.05  14:07\r\n").toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 1);
  ASSERT_EQ(w.foundFiles().text(0, 1), root + "/A");
  w.ListView1->selectAll();
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));

  // The hand-over to VH Eraser names the file in the folder.
  w.ClipFileNames(0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), root + "/A/notes.txt\r\n");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.action("mnuListInfo")->trigger();
  EXPECT_TRUE(prompts().messages[0].text.contains("Size: 1,234 bytes of a total of 1,234.")) << prompts().messages[0].text.toStdString();

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_TRUE(QFileInfo::exists(home.path() + "/Trash/files/notes.txt"));
  EXPECT_EQ(QFileInfo(root + "/Anotes.txt").size(), 99);
  EXPECT_EQ(w.foundFiles().text(0, 0), "- - -");
}

// A file holding NUL bytes is no list of files: "&Open CSV file" says so
// and leaves the list and the caption as they were.
TEST_F(HunterListsTest, OpenCsvFileRefusesABinaryFileAndKeepsTheList) {
  frmHunter w;
  start(w);
  search(w);
  const QStringList before = texts(w.foundFiles());
  const QString caption = w.windowTitle();
  prompts().clear();
  openList(w, "picture.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR,a,b,c\r\n", 22));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot read this file:\r\n\r\n" + path("picture.csv") +
                                            "\r\n\r\nThe file holds NUL bytes: it is not a list of files.");
  EXPECT_EQ(texts(w.foundFiles()), before);
  EXPECT_EQ(w.windowTitle(), caption);
}

// A list saved as UTF-16 opens by its characters through "&Open CSV file";
// a pipe chosen in the clone's "&Open CSV file" is not opened (it would
// hold the program until something wrote into it) and the clone stays.
TEST_F(HunterListsTest, OpenCsvFileReadsAUnicodeListAndRefusesAPipe) {
  frmHunter w;
  start(w);
  search(w);
  csvForm("\"", ",");
  const QString name = QString::fromUtf8("\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82.txt");
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
  prompts().clear();
  openList(w, "unicode.csv",
           utf16.encode("\"" + name + "\",\"/x/\",\"1,234\",\"2020.01.05  10:30\"\r\n\"b.txt\",\"/y/\",\"\",\"\"\r\n"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(texts(w.foundFiles()), QStringList({name + "|/x/|1,234|2020.01.05  10:30", "b.txt|/y/||"}));

  w.action("mnuCloneList")->trigger();
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  const QString pipe = path("pipe.csv");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  std::atomic<bool> done = false;
  std::thread release([&pipe, &done] {
    for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  const QString caption = clone->windowTitle();
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(pipe); });
  prompts().clear();
  clone->findChild<QAction *>("mnuOpenCSVFile")->trigger();
  setFileDialogHook({});
  done = true;
  release.join();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot read this file:\r\n\r\n" + pipe + "\r\n\r\n" + notAFileReason());
  EXPECT_EQ(texts(*clone->clone), texts(w.foundFiles()));
  EXPECT_EQ(clone->windowTitle(), caption);
  prompts().queueAnswer(mb::Yes);
  clone->close();
}

// A list written on Windows names its folders by drive letter: the rows
// of a drive that is here name that drive's folders, so the commands act
// on the files the list means; a drive that is not here keeps its rows as
// the list has them.
TEST_F(HunterListsTest, ARowOfAWindowsDriveNamesTheFileOnThatDrive) {
  windowsDrives();
  frmHunter w;
  start(w);
  // The list names the folder in other letter case, as Windows allows.
  openList(w, "windows.csv",
           "\"notes.txt\",\"E:\\tree\\a\\\",\"1,234\",\"2024.03.05  14:07\"\r\n"
           "\"far.txt\",\"Q:\\Work\\\",\"5\",\"2024.03.05  14:07\"\r\n");
  ASSERT_EQ(w.foundFiles().rowCount(), 2);
  // The list shows its rows as the file has them.
  EXPECT_EQ(w.foundFiles().text(0, 1), "E:\\tree\\a\\");
  EXPECT_EQ(w.foundFiles().text(1, 1), "Q:\\Work\\");
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));
  w.ListView1->selectAll();
  // VH Eraser is handed the file here; the row of the drive not here is
  // handed as the list has it.
  w.action("mnuPBDelete")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), root + "/A/notes.txt\r\nQ:\\Work\\/far.txt\r\n");
  w.ListView1->selectionModel()->select(w.foundFiles().index(0, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.ListView1, Qt::Key_F5, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Size: 1,234 bytes of a total of 1,234."))
      << prompts().messages[0].text.toStdString();

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_FALSE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_TRUE(QFileInfo::exists(home.path() + "/Trash/files/notes.txt"));
}

// Rows read from a CSV file may name a folder, or give no name and so
// stand for their folder: "Delete file(s)" trashes files only and names
// the others, and a file listed twice leaves with its first row.
TEST_F(HunterListsTest, DeleteTakesFilesOnlyAndAFileListedTwiceLeavesWithBothRows) {
  frmHunter w;
  start(w);
  openList(w, "folders.csv",
           ("," + root + "/A/,,\r\n"  // no name: the folder A itself
            "A," + root + "/,,\r\n"    // the folder A by its name
            "readme.txt," + root + "/,10,\r\n"
            "readme.txt," + root + "/,10,\r\n").toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 4);
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));
  w.ListView1->selectAll();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Delete 4 file(s) ?\r\n");
  EXPECT_TRUE(QFileInfo(root + "/A/notes.txt").isFile());
  EXPECT_FALSE(QFileInfo::exists(root + "/readme.txt"));
  const QString named = prompts().messages[1].text;
  EXPECT_TRUE(named.contains(root + "/A/: not a file but a folder")) << named.toStdString();
  EXPECT_TRUE(named.contains(root + "/A: not a file but a folder")) << named.toStdString();
  EXPECT_FALSE(named.contains("readme.txt")) << named.toStdString();
  EXPECT_EQ(w.foundFiles().text(0, 1), root + "/A/");
  EXPECT_EQ(w.foundFiles().text(1, 0), "A");
  EXPECT_EQ(w.foundFiles().text(2, 0), "- - -");
  EXPECT_EQ(w.foundFiles().text(3, 0), "- - -");
}

// "&Rename current file" renames files: a CSV row that names a folder is
// named, and the rename window does not open on it.
TEST_F(HunterListsTest, RenameTakesNoFolderOfACsvRow) {
  frmHunter w;
  start(w);
  openList(w, "folder.csv", ("A," + root + "/,,\r\n").toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 1);
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));
  int opened = 0;
  frmRenFile::setRunner([&](frmRenFile &r) {
    ++opened;
    r.reject();
  });
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_F2);
  frmRenFile::setRunner({});
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, root + "/A: not a file but a folder");
  EXPECT_TRUE(QFileInfo(root + "/A").isDir());
}

TEST_F(HunterListsTest, TheCloneKeepsTheListAndTicksTheMainRowsItHolds) {
  frmHunter w;
  start(w);
  search(w);
  EXPECT_EQ(w.action("mnuCloneList")->shortcut(), QKeySequence("Ctrl+Shift+F8"));
  w.action("mnuCloneList")->trigger();
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->windowTitle(), "Clone of \"Files found\" list");
  EXPECT_EQ(texts(*clone->clone), texts(w.foundFiles()));
  EXPECT_EQ(clone->txtSourceFolder->text(), root);

  // "List to clip&board": a line per row, tabs between the fields.
  clone->findChild<QAction *>("mnuListToClipboard")->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("b notes.txt | " + root + "/B/\t\t2024.03.05  14:07\r\nnotes.txt | "));

  // A new list in the main window; the clone's rows by name tick each main
  // row once, however many clone rows hold its name.
  csvForm("\"", ",");
  openList(w, "main.csv", "\"notes.txt\",\"/x/\",\"\",\"\"\r\n\"other.txt\",\"/x/\",\"\",\"\"\r\n\"notes\",\"/y/\",\"\",\"\"\r\n");
  ASSERT_EQ(w.foundFiles().rowCount(), 3);
  const QString cloneFile = writeFile("clone.csv", "\"notes.txt\",\"/a/\",\"\",\"\"\r\n\"notes.txt\",\"/b/\",\"\",\"\"\r\n");
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(cloneFile); });
  clone->findChild<QAction *>("mnuOpenCSVFile")->trigger();
  ASSERT_EQ(clone->clone->rowCount(), 2);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);  // names only
  clone->findChild<QAction *>("mnuSelectMatching")->trigger();
  EXPECT_EQ(prompts().messages.last().text, "1 files selected on main level.");
  EXPECT_TRUE(w.foundFiles().tickBoxes());
  EXPECT_EQ(w.settings().number(line::TickBoxes), 1);
  EXPECT_TRUE(w.foundFiles().isTicked(0));
  EXPECT_FALSE(w.foundFiles().isTicked(1));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);  // full paths: none is in the clone
  clone->findChild<QAction *>("mnuSelectNonMatching")->trigger();
  EXPECT_EQ(prompts().messages.last().text, "3 files selected on main level.");

  // A alone selects every row; removing them asks and leaves the disk alone.
  QTest::keyClick(clone->ListView1, Qt::Key_A);
  EXPECT_EQ(clone->selectedRows().size(), 2);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  clone->findChild<QAction *>("mnuRemoveSelected")->trigger();
  EXPECT_EQ(prompts().messages[0].text,
            "Remove 2 selected items from list?\r\n\r\nN.B.: The associated files on disk will NOT be deleted.");
  EXPECT_EQ(clone->clone->rowCount(), 0);

  // Closing asks; No keeps it open, Yes keeps its place.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  clone->close();
  EXPECT_TRUE(clone->isVisible());
  prompts().queueAnswer(mb::Yes);
  clone->close();
  EXPECT_GT(w.settings().number(line::CloneWidth), 0);
}

// The clone's bar: every button's caption its own, each button running
// the command its tip names.
TEST_F(HunterListsTest, TheClonesButtonsAreToldApartAndRunTheirCommands) {
  frmHunter w;
  start(w);
  search(w);
  w.action("mnuCloneList")->trigger();
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  QStringList captions;
  for (const char *name : {"cmdExit", "cmdViewFile", "cmdCopyList", "cmdSelectAll", "cmdCheckBoxes", "cmdListInfo",
                           "chkMatchRows", "chkNonMatchRows"}) {
    auto *b = clone->findChild<QPushButton *>(name);
    ASSERT_TRUE(b) << name;
    EXPECT_EQ(b->text().count('"') % 2, 0) << name << ": " << b->text().toStdString();
    captions << b->text();
  }
  EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size()) << captions.join('|').toStdString();
  for (const auto &[name, word] : {std::pair{"chkMatchRows", "also"}, std::pair{"chkNonMatchRows", "but not"}}) {
    prompts().clear();
    prompts().queueAnswer(mb::No);
    clone->findChild<QPushButton *>(name)->click();
    ASSERT_EQ(prompts().messages.size(), 1) << name;
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String("the main level ") + word + " in the clone window."));
  }
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  clone->findChild<QPushButton *>("cmdExit")->click();
  EXPECT_EQ(prompts().messages.value(0).text, "Exit and close window ?");
}

TEST_F(HunterListsTest, TheClonesColumnsShareTheWidthOfTheListAsItOpens) {
  frmHunter w;
  start(w);
  search(w);
  w.settings().set(line::CloneLeft, 300);
  w.settings().set(line::CloneTop, 300);
  w.settings().set(line::CloneWidth, 15000);
  w.settings().set(line::CloneHeight, 6000);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(w.ListView1, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(clone));
  // A third, a quarter, a tenth and a sixth of what the list shows (the
  // last also takes what the others leave).
  const int shown = clone->ListView1->viewport()->width();
  ASSERT_GT(shown, 600);
  const int parts[] = {3, 4, 10, 6};
  for (int c = 0; c < 4; ++c) {
    const int share = std::max(clone->ListView1->header()->sectionSizeHint(c), shown / parts[c]);
    if (c < 3)
      EXPECT_EQ(clone->ListView1->columnWidth(c), share) << c;
    else
      EXPECT_GE(clone->ListView1->columnWidth(c), share);
  }
  prompts().queueAnswer(mb::Yes);
  clone->close();
}

// The keys of a window's buttons that a command of its menu bar has too:
// pressed, such a key would only move the focus between the two.
QStringList keysTakenTwice(const QWidget &window, const QMenuBar &bar) {
  QStringList twice;
  for (const QAction *a : bar.actions())
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
      if (!b->shortcut().isEmpty() && b->shortcut() == QKeySequence::mnemonic(a->text()))
        twice << b->text() + " / " + a->text();
  return twice;
}

TEST_F(HunterListsTest, TheMenuBarsKeysAreNotTakenTwiceInTheDuplicatesAndTemplateWindows) {
  frmHunter w;
  start(w);
  search(w);
  w.action("mnuHighlightDuplicates")->trigger();
  auto *d = w.findChild<frmFilterDuplicates *>("frmFilterDuplicates");
  ASSERT_TRUE(d);
  // Alt+C is the menu bar's "&Close"; the "&Close" button keeps its caption.
  EXPECT_EQ(keysTakenTwice(*d, *d->menuBar), QStringList());
  EXPECT_EQ(d->cmdClose->text(), "&Close");
  d->close();
  QStringList templateTwice;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &t) {
    templateTwice = keysTakenTwice(t, *t.menuBar);
    t.cmdClose_Click();
  });
  w.action("mnuFile_CustomTemplate")->trigger();
  frmCustomTemplate::setRunner({});
  // Alt+C is "&Cancel", not "&Case-sensitive search?".
  EXPECT_EQ(templateTwice, QStringList());
  // The source comparison's menu bar and button both read "&Close".
  w.settings().set(line::CompareFolder, QString(root + "/A"));
  w.toolButton("Check files in list for duplicates")->click();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  EXPECT_EQ(keysTakenTwice(*c, *c->menuBar), QStringList());
  EXPECT_EQ(c->cmdClose->text(), "&Close");
  c->close();
}

// A row of a CSV list that names a folder pairs with a file whose name
// holds the folder's: the duplicates window's trash takes files only.
TEST_F(HunterListsTest, DuplicatesSendNoFolderToTheTrash) {
  ASSERT_TRUE(test::makeFile(root + "/A.txt", 5, QDateTime::currentDateTime()));
  frmHunter w;
  start(w);
  openList(w, "folder.csv", ("A," + root + "/,,\r\nA.txt," + root + "/,5,\r\n").toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 2);
  w.action("mnuHighlightDuplicates")->trigger();
  auto *d = w.findChild<frmFilterDuplicates *>("frmFilterDuplicates");
  ASSERT_TRUE(d);
  d->cmdCheckFiles->click();
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  ASSERT_EQ(d->lstSourceFiles->item(0)->checkState(), Qt::Checked);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_TRUE(QFileInfo(root + "/A/notes.txt").isFile());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("It is not a file but a folder.")) << prompts().messages[1].text.toStdString();
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "A | " + root + "/");
  EXPECT_EQ(w.foundFiles().text(0, 0), "A");
  d->close();
}

TEST_F(HunterListsTest, DuplicatesMarkOnlyTheFilesTheTrashTook) {
  ASSERT_TRUE(test::makeFile(root + "/A/report.doc", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/B/REPORT.DOC", 5, QDateTime::currentDateTime()));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "dups.csv",
           ("\"report.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n\"REPORT.DOC\",\"" + root +
            "/B/\",\"5\",\"\"\r\n\"report (2).doc\",\"/c/\",\"\",\"\"\r\n\"gone.doc\",\"" + root +
            "/\",\"\",\"\"\r\n\"gone.docx\",\"" + root + "/\",\"\",\"\"\r\n")
               .toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 5);
  EXPECT_EQ(w.action("mnuHighlightDuplicates")->shortcut(), QKeySequence("Shift+F12"));
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 4);
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "report.doc | " + root + "/A/");
  EXPECT_EQ(d->lstSourceFiles->item(2)->text(), "gone.doc | " + root + "/");
  EXPECT_EQ(d->lstSourceFiles->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(d->lstSourceFiles->item(1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(d->Frame2->title(), " [ Selected files:  4 ] ");
  EXPECT_TRUE(w.foundFiles().isTicked(0));
  EXPECT_FALSE(w.foundFiles().isTicked(2));

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_EQ(prompts().messages[0].text, "Send 2 files to the Recycle Bin ?\r\n");
  EXPECT_FALSE(QFile::exists(root + "/A/report.doc"));
  EXPECT_TRUE(QFile::exists(root + "/B/REPORT.DOC"));
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "- - - -");
  EXPECT_EQ(w.foundFiles().text(0, 0), "- - -");
  // The file the trash could not take keeps its entry and its row.
  EXPECT_EQ(d->lstSourceFiles->item(2)->text(), "gone.doc | " + root + "/");
  EXPECT_EQ(w.foundFiles().text(3, 0), "gone.doc");
  prompts().clear();
  d->cmdDeleteFiles->click();
  EXPECT_EQ(prompts().messages[0].text,
            "You have already carried out a Delete File operation.\r\n\r\nTo repeat close window and re-read files on main level.");
  d->close();
  EXPECT_GT(w.settings().number(line::DuplicatesWidth), 0);
}

// A run of three names: the first, a copy, and a link to the first.  The
// check ticks the first two and keeps the link; trashing the first would
// leave the link pointing nowhere and no copy at all.  The first stays.
TEST_F(HunterListsTest, DuplicatesKeepTheFileThatTheKeptEntryReachesThroughALink) {
  ASSERT_TRUE(test::makeFile(root + "/A/report.doc", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/B/report.doc", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(QDir().mkpath(root + "/C"));
  ASSERT_TRUE(QFile::link(root + "/A/report.doc", root + "/C/report.doc"));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  QByteArray list;
  for (const char *folder : {"/A/", "/B/", "/C/"}) list += "\"report.doc\",\"" + (root + folder).toUtf8() + "\",\"5\",\"\"\r\n";
  openList(w, "three.csv", list);
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 4);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_TRUE(QFile::exists(root + "/A/report.doc"));
  EXPECT_FALSE(QFile::exists(root + "/B/report.doc"));
  EXPECT_TRUE(QFileInfo(root + "/C/report.doc").isFile()) << "the link still reaches a file";
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text,
            "These files stay: each is also the file of an entry that is kept (a link or another name of it):\r\n\r\n" +
                root + "/A/report.doc");
  EXPECT_EQ(w.foundFiles().text(0, 0), "report.doc");
  EXPECT_EQ(w.foundFiles().text(1, 0), "- - -");
  d->close();
}

// "Check files" pressed while the agreed files go to the trash would empty
// and refill the list being gone through.
TEST_F(HunterListsTest, TheDuplicatesWindowRefusesACheckWhileFilesGoToTheTrash) {
  ASSERT_TRUE(test::makeFile(root + "/A/report.doc", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/B/REPORT.DOC", 5, QDateTime::currentDateTime()));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "pair.csv",
           ("\"report.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n\"REPORT.DOC\",\"" + root + "/B/\",\"5\",\"\"\r\n")
               .toUtf8());
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  QMetaObject::invokeMethod(d->cmdCheckFiles, &QPushButton::click, Qt::QueuedConnection);
  prompts().clear();
  for (int answer : {mb::Yes, mb::Yes}) prompts().queueAnswer(answer);
  d->cmdDeleteFiles->click();
  QApplication::processEvents();
  EXPECT_EQ(prompts().messages.size(), 1) << prompts().messages.value(1).text.toStdString();
  EXPECT_FALSE(QFile::exists(root + "/A/report.doc"));
  EXPECT_TRUE(QFile::exists(root + "/B/REPORT.DOC"));
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "- - - -");
  d->close();
}

TEST_F(HunterListsTest, DuplicatesPassOverAFileListedTwiceAndTrashANameWithABar) {
  // A list search by two fragments lists one file twice; the name with
  // " | " in it has a true copy beside it.
  ASSERT_TRUE(test::makeFile(root + "/A/report.doc", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/A/x | y.txt", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/B/x | y.txt.bak", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(QFile::link(root + "/A", root + "/L"));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "twice.csv",
           ("\"report.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n\"report.doc\",\"" + root + "/L/\",\"5\",\"\"\r\n" +
            "\"report.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n\"x | y.txt\",\"" + root + "/A/\",\"5\",\"\"\r\n" +
            "\"x | y.txt.bak\",\"" + root + "/B/\",\"5\",\"\"\r\n")
               .toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 5);
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  // The same file through its folder and through a link to it is no pair.
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "x | y.txt | " + root + "/A/");
  EXPECT_FALSE(w.foundFiles().isTicked(0));
  EXPECT_FALSE(w.foundFiles().isTicked(1));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_EQ(prompts().messages.size(), 1) << prompts().messages.last().text.toStdString();
  EXPECT_TRUE(QFile::exists(root + "/A/report.doc"));
  EXPECT_FALSE(QFile::exists(root + "/A/x | y.txt"));
  EXPECT_TRUE(QFile::exists(root + "/B/x | y.txt.bak"));
  EXPECT_EQ(w.foundFiles().text(3, 0), "- - -");
  d->close();
}

// Both entries of a pair ticked: the trash would take every copy there is.
// The entry that the check left unticked stays, the other goes; a run of
// three all ticked keeps its last file.
TEST_F(HunterListsTest, DuplicatesNeverTrashTheLastCopyOfAFile) {
  const QDateTime now = QDateTime::currentDateTime();
  for (const char *f : {"/A/report.doc", "/B/REPORT.DOC", "/A/x.txt", "/B/x.txt", "/C/x.txt"})
    ASSERT_TRUE(test::makeFile(root + f, 5, now));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  QByteArray list;
  for (const char *row : {"report.doc\",\"/A/", "REPORT.DOC\",\"/B/", "x.txt\",\"/A/", "x.txt\",\"/B/", "x.txt\",\"/C/"})
    list += QByteArray("\"") + QByteArray(row).replace("\",\"/", ("\",\"" + root + "/").toUtf8()) + "\",\"5\",\"\"\r\n";
  openList(w, "pairs.csv", list);
  ASSERT_EQ(w.foundFiles().rowCount(), 5);
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  // report.doc|REPORT.DOC, REPORT.DOC|x.txt is none, x A|B, x B|C.
  ASSERT_EQ(d->lstSourceFiles->count(), 6);
  for (int i = 0; i < d->lstSourceFiles->count(); ++i) d->lstSourceFiles->item(i)->setCheckState(Qt::Checked);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_EQ(QFile::exists(root + "/A/report.doc") + QFile::exists(root + "/B/REPORT.DOC"), 1);
  EXPECT_TRUE(QFile::exists(root + "/B/REPORT.DOC")) << "the copy the check kept";
  EXPECT_FALSE(QFile::exists(root + "/A/x.txt"));
  EXPECT_FALSE(QFile::exists(root + "/B/x.txt"));
  EXPECT_TRUE(QFile::exists(root + "/C/x.txt"));
  EXPECT_EQ(d->lstSourceFiles->item(1)->text(), "REPORT.DOC | " + root + "/B/");
  EXPECT_EQ(w.foundFiles().text(1, 0), "REPORT.DOC");
  EXPECT_EQ(w.foundFiles().text(4, 0), "x.txt");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(root + "/C/x.txt")) << prompts().messages.last().text.toStdString();
  d->close();
}

// A row a list brings without a folder names no file: the check pairs it
// with none, so nothing in the folder the program stands in is taken for
// it; the entries without a file tie no two runs of copies together either.
TEST_F(HunterListsTest, DuplicatesPassOverRowsWithoutAFolder) {
  const QDateTime now = QDateTime::currentDateTime();
  for (const char *f : {"/A/a.doc", "/A/b.doc", "/B/b.doc", "/here/a.doc", "/here/b.doc"})
    ASSERT_TRUE(test::makeFile(root + f, 5, now));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root + "/here"));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  const QByteArray a = ("\"a.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n").toUtf8();
  const QByteArray bA = ("\"b.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n").toUtf8();
  const QByteArray bB = ("\"b.doc\",\"" + root + "/B/\",\"5\",\"\"\r\n").toUtf8();
  openList(w, "text.csv", "\"a.doc\",\"\",\"5\",\"\"\r\n" + a + "\"b.doc\",\"\",\"5\",\"\"\r\n" + bA + bB);
  ASSERT_EQ(w.foundFiles().rowCount(), 5);
  QDir::setCurrent(root + "/here");
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "b.doc | " + root + "/A/");
  for (int i = 0; i < d->lstSourceFiles->count(); ++i) d->lstSourceFiles->item(i)->setCheckState(Qt::Checked);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  QDir::setCurrent(before);
  EXPECT_TRUE(QFile::exists(root + "/here/a.doc"));
  EXPECT_TRUE(QFile::exists(root + "/here/b.doc"));
  EXPECT_TRUE(QFile::exists(root + "/A/a.doc"));
  EXPECT_EQ(QFile::exists(root + "/A/b.doc") + QFile::exists(root + "/B/b.doc"), 1) << "one copy of b.doc stays";
  d->close();
}

// "Info on &list of files" counts the files of the rows: a removed row or
// one without a folder has none, whatever the current folder holds.
TEST_F(HunterListsTest, ListInfoCountsNoFileForARowWithoutAFolder) {
  ASSERT_TRUE(test::makeFile(root + "/here/a.doc", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/here/- - -", 7, QDateTime::currentDateTime()));
  const QString before = QDir::currentPath();
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "text.csv", ("\"a.doc\",\"\",\"5\",\"\"\r\n\"- - -\",\"\",\"\",\"\"\r\n\"notes.txt\",\"" + root +
                           "/A/\",\"1,234\",\"\"\r\n").toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 3);
  ASSERT_TRUE(QDir::setCurrent(root + "/here"));
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.action("mnuListInfo")->trigger();
  QDir::setCurrent(before);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(" bytes of a total of 1,234.")) << prompts().messages[0].text.toStdString();
}

// The clone holds the main list's rows as they are, those without a folder
// too: its information counts no file of the folder the program stands in.
TEST_F(HunterListsTest, TheCloneCountsNoFileForARowWithoutAFolder) {
  ASSERT_TRUE(test::makeFile(root + "/here/a.doc", 5, QDateTime::currentDateTime()));
  const QString before = QDir::currentPath();
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "text.csv", ("\"a.doc\",\"\",\"5\",\"\"\r\n\"notes.txt\",\"" + root + "/A/\",\"1,234\",\"\"\r\n").toUtf8());
  ASSERT_EQ(w.foundFiles().rowCount(), 2);
  w.action("mnuCloneList")->trigger();
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  ASSERT_TRUE(QDir::setCurrent(root + "/here"));
  clone->ListView1->selectAll();
  prompts().clear();
  prompts().queueAnswer(mb::No);
  clone->findChild<QAction *>("mnuListInfo")->trigger();
  QDir::setCurrent(before);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Size: 1,234 bytes of a total of 1,234."))
      << prompts().messages[0].text.toStdString();
  prompts().queueAnswer(mb::Yes);
  clone->close();
}

// A link whose target is gone is no file the save dialog asks about, but
// the list would be made wherever it points: "&Save list to CSV file" asks
// first, and No writes nothing.
TEST_F(HunterListsTest, SavingAListThroughALinkWhoseTargetIsGoneAsksFirst) {
  const QString target = path("elsewhere/gone.csv");
  ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
  const QString link = path("list.csv");
  ASSERT_TRUE(QFile::link(target, link));
  frmHunter w;
  start(w);
  search(w);
  csvForm("\"", ",");
  const QString titleBefore = w.windowTitle();
  setFileDialogHook([link](const FileDialogRequest &) { return std::optional<QString>(link); });
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.action("mnuSaveCsv")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This file already exists. Overwrite it?\r\n\r\n" + link);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_EQ(w.windowTitle(), titleBefore);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.action("mnuSaveCsv")->trigger();
  setFileDialogHook({});
  EXPECT_TRUE(QFileInfo(target).isFile());
  EXPECT_EQ(prompts().messages.last().text, listSavedText(link));
}

// The copy the check kept went away (or became a folder) before the
// delete: the ticked one is the last copy now and stays.
TEST_F(HunterListsTest, DuplicatesKeepTheTickedFileWhenTheKeptCopyIsGone) {
  const QDateTime now = QDateTime::currentDateTime();
  ASSERT_TRUE(test::makeFile(root + "/A/report.doc", 5, now));
  ASSERT_TRUE(test::makeFile(root + "/B/report.doc", 5, now));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "pair.csv",
           ("\"report.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n\"report.doc\",\"" + root + "/B/\",\"5\",\"\"\r\n").toUtf8());
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  ASSERT_TRUE(QFile::remove(root + "/B/report.doc"));
  ASSERT_TRUE(QDir().mkpath(root + "/B/report.doc"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_TRUE(QFile::exists(root + "/A/report.doc"));
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "report.doc | " + root + "/A/");
  EXPECT_EQ(w.foundFiles().text(0, 0), "report.doc");
  d->close();
}

// Between the check and the delete a ticked file was written to, or
// replaced by another of the same size and time (a copy put over it): it
// is no longer the file the check found, and stays.
TEST_F(HunterListsTest, DuplicatesKeepAFileChangedOrReplacedSinceTheCheck) {
  const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
  for (const char *f : {"/A/a.doc", "/B/a.doc", "/A/b.doc", "/B/b.doc", "/A/c.doc", "/B/c.doc"})
    ASSERT_TRUE(test::makeFile(root + f, 5, when));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  QByteArray list;
  for (const char *n : {"a", "b", "c"})
    for (const char *f : {"/A/", "/B/"}) list += "\"" + QByteArray(n) + ".doc\",\"" + (root + f).toUtf8() + "\",\"5\",\"\"\r\n";
  // d: the list shows another size than the file has (it grew after the
  // search that wrote the list).
  ASSERT_TRUE(test::makeFile(root + "/A/d.doc", 9, when));
  ASSERT_TRUE(test::makeFile(root + "/B/d.doc", 5, when));
  for (const char *f : {"/A/", "/B/"}) list += "\"d.doc\",\"" + (root + f).toUtf8() + "\",\"5\",\"\"\r\n";
  openList(w, "three.csv", list);
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 8);
  // a: written to; b: replaced by a file of the same size and time.
  ASSERT_TRUE(test::makeFile(root + "/A/a.doc", 7, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/other.doc", 5, when));
  ASSERT_EQ(::rename(QFile::encodeName(root + "/other.doc").constData(), QFile::encodeName(root + "/A/b.doc").constData()), 0);
  ASSERT_TRUE(QFileInfo(root + "/A/b.doc").lastModified() == when);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_TRUE(QFile::exists(root + "/A/a.doc"));
  EXPECT_TRUE(QFile::exists(root + "/A/b.doc"));
  EXPECT_FALSE(QFile::exists(root + "/A/c.doc"));
  EXPECT_TRUE(QFile::exists(root + "/A/d.doc"));
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "a.doc | " + root + "/A/");
  EXPECT_EQ(d->lstSourceFiles->item(4)->text(), "- - - -");
  ASSERT_FALSE(prompts().messages.isEmpty());
  const QString said = prompts().messages.last().text;
  EXPECT_TRUE(said.contains(root + "/A/a.doc") && said.contains(root + "/A/b.doc") && said.contains(root + "/A/d.doc"))
      << said.toStdString();
  d->close();
}

// A link listed and ticked: the link goes to the trash, the file it
// points to stays where it is.
TEST_F(HunterListsTest, DuplicatesTrashALinkNotTheFileItPointsTo) {
  const QDateTime now = QDateTime::currentDateTime();
  ASSERT_TRUE(test::makeFile(root + "/far/report.doc", 5, now));
  ASSERT_TRUE(test::makeFile(root + "/B/report.doc", 5, now));
  ASSERT_TRUE(QDir().mkpath(root + "/A"));
  ASSERT_TRUE(QFile::link(root + "/far/report.doc", root + "/A/report.doc"));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "link.csv",
           ("\"report.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n\"report.doc\",\"" + root + "/B/\",\"5\",\"\"\r\n").toUtf8());
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->findChild<QAction *>("mnuDeleteFiles")->trigger();
  EXPECT_FALSE(QFileInfo(root + "/A/report.doc").isSymLink());
  EXPECT_TRUE(QFileInfo(root + "/far/report.doc").isFile());
  EXPECT_TRUE(QFileInfo(root + "/B/report.doc").isFile());
  EXPECT_TRUE(QFileInfo(home.path() + "/Trash/files/report.doc").isSymLink());
  d->close();
}

// Many ticked copies go to the trash with the run's progress shown; Esc
// ends the run between two files, and every entry not reached keeps its
// file and its text.
TEST_F(HunterListsTest, DeletingManyDuplicatesShowsProgressAndEscStopsBetweenTwoFiles) {
  constexpr int kPairs = 150;
  const QDateTime now = QDateTime::currentDateTime();
  QByteArray list;
  for (int i = 0; i < kPairs; ++i) {
    const QString name = QStringLiteral("dup %1.txt").arg(i, 3, 10, QChar('0'));
    for (const char *folder : {"/P/", "/Q/"}) {
      ASSERT_TRUE(test::makeFile(root + folder + name, 1, now));
      list += "\"" + name.toUtf8() + "\",\"" + (root + folder).toUtf8() + "\",\"1\",\"\"\r\n";
    }
  }
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "many.csv", list);
  frmFilterDuplicates *d = checkDuplicates(w);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->lstSourceFiles->count(), 2 * kPairs);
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
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTimer::singleShot(0, stopWhenUnderWay);
  d->cmdDeleteFiles->click();
  finished = true;
  EXPECT_EQ(shownText, "Moving the files to the Recycle Bin (Esc stops) ...");
  const int leftInP = int(QDir(root + "/P").entryList(QDir::Files).size());
  EXPECT_GT(leftInP, 0);
  EXPECT_LT(leftInP, kPairs - 16);
  EXPECT_EQ(QDir(root + "/Q").entryList(QDir::Files).size(), kPairs) << "the copies kept";
  for (int i = 0; i < d->lstSourceFiles->count(); i += 2) {
    const QString text = d->lstSourceFiles->item(i)->text();
    const QString file = root + "/P/" + QStringLiteral("dup %1.txt").arg(i / 2, 3, 10, QChar('0'));
    EXPECT_EQ(text == "- - - -", !QFileInfo::exists(file)) << i;
  }
  d->close();
}

// Two lists put together through "&Open CSV file", one saved in Windows
// ANSI and one in UTF-8 with other line ends: every row names its file.
TEST_F(HunterListsTest, AListPutTogetherFromAnAnsiAndAUtf8ListNamesItsFiles) {
  const QDateTime now = QDateTime::currentDateTime();
  const QString umlaut = QString::fromUtf8("M\xc3\xbcller Bericht.txt");
  const QString cyrillic = QString::fromUtf8("\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82.txt");
  const QString folder = root + QString::fromUtf8("/\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0 x/");
  ASSERT_TRUE(test::makeFile(root + "/A/" + umlaut, 3, now));
  ASSERT_TRUE(test::makeFile(folder + cyrillic, 4, now));
  QByteArray ansi = "\"" + umlaut.toLatin1() + "\",\"" + (root + "/A/").toUtf8() + "\",\"3\",\"\"\r\n";
  QByteArray utf8 = "\"" + cyrillic.toUtf8() + "\",\"" + folder.toUtf8() + "\",\"4\",\"\"\n";
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "together.csv", ansi + utf8);
  ASSERT_EQ(w.foundFiles().rowCount(), 2);
  EXPECT_EQ(w.foundFiles().fullPath(0), root + "/A/" + umlaut);
  EXPECT_EQ(w.foundFiles().fullPath(1), folder + cyrillic);
  for (int r = 0; r < 2; ++r) EXPECT_TRUE(QFileInfo(w.foundFiles().fullPath(r)).isFile()) << r;
}

// A list written on Windows names a file in other letter case than it has
// here: the row stands for the one file of that name in its folder, as it
// does for the folder.
TEST_F(HunterListsTest, AWindowsListNamesAFileInOtherLetterCase) {
  windowsDrives();
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "windows.csv", "\"NOTES.TXT\",\"E:\\tree\\a\\\",\"1,234\",\"2024.03.05  14:07\"\r\n");
  ASSERT_EQ(w.foundFiles().rowCount(), 1);
  EXPECT_EQ(w.foundFiles().text(0, 0), "NOTES.TXT") << "the list shows its rows as the file has them";
  EXPECT_EQ(w.foundFiles().fullPath(0), root + "/A/notes.txt");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.action("mnuListInfo")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("of a total of 1,234.")) << prompts().messages[0].text.toStdString();
}

TEST_F(HunterListsTest, TheSourceComparisonPassesOverTheSourceFileReachedThroughALink) {
  ASSERT_TRUE(QFile::link(root + "/A", root + "/L"));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  openList(w, "linked.csv", ("\"notes.txt\",\"" + root + "/L/\",\"1234\",\"\"\r\n").toUtf8());
  w.settings().set(line::CompareFolder, QString(root + "/A"));
  w.action("mnuCompareSource")->trigger();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->lstSourceFiles->count(), 3);
  c->cmdCheckFiles->click();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c->lstSourceFiles->item(i)->checkState(), Qt::Unchecked) << i;
  EXPECT_EQ(c->Frame2->title(), " [ Selected files:  0 ] ");
  c->close();
}

TEST_F(HunterListsTest, TheListWindowsOpenAtExitKeepTheirSettingsAndOneThatStaysKeepsTheProgram) {
  frmHunter w;
  start(w);
  search(w);
  frmSourceFolder *c = openCompare(w, root + "/A");
  ASSERT_TRUE(c);
  // A template typed but not yet chosen is the one the window closes with.
  c->txtSearchSpec->setEditText("*.rtf");
  c->resize(twipsToPixels(10800), twipsToPixels(6600));
  const TwipsRect place = placementOf(c);
  ASSERT_GT(place.width, 10110);
  w.action("mnuCloneList")->trigger();
  ASSERT_TRUE(w.findChild<frmCloneList *>("frmCloneList"));

  // "No" to the clone's own question keeps it, and the program, open.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.action("mnuQuit")->trigger();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Exit and close window ?");
  EXPECT_TRUE(w.findChild<frmCloneList *>("frmCloneList")->isVisible());

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.action("mnuQuit")->trigger();
  ASSERT_FALSE(w.isVisible());
  HunterSettings back;
  ASSERT_TRUE(back.read(path("VH_Hunter.ini")));
  EXPECT_EQ(back.text(line::CompareTemplate), "*.rtf");
  EXPECT_EQ(back.text(line::CompareFolder), root + "/A");
  EXPECT_EQ(back.number(line::CompareWidth), place.width);
  EXPECT_EQ(back.number(line::CompareHeight), place.height);
  EXPECT_GT(back.number(line::CloneWidth), 0);
}

TEST_F(HunterListsTest, TheSourceComparisonPassesOverTheSourceFileItself) {
  frmHunter w;
  start(w);
  search(w);
  w.settings().set(line::CompareFolder, QString(root + "/A"));
  EXPECT_EQ(w.action("mnuCompareSource")->shortcut(), QKeySequence("Ctrl+Shift+F11"));
  w.toolButton("Check files in list for duplicates")->click();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->lstSourceFiles->count(), 3);
  EXPECT_EQ(c->lstSourceFiles->item(1)->text(), "notes.txt");
  c->cmdCheckFiles->click();
  EXPECT_EQ(c->lstSourceFiles->item(0)->checkState(), Qt::Checked);    // a notes.pdf: "notes"
  EXPECT_EQ(c->lstSourceFiles->item(1)->checkState(), Qt::Checked);    // notes.txt: "b notes.txt", "notes"
  EXPECT_EQ(c->lstSourceFiles->item(2)->checkState(), Qt::Unchecked);  // only itself
  EXPECT_EQ(c->Frame2->title(), " [ Selected files:  3 ] ");
  EXPECT_EQ(c->lblFiles->text(), "3 of 3 cycles, checking 4 files on the main level for each cycle.");

  // The source button picks a folder in the program's tree picker.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_EQ(p.windowTitle(), "Specify folder with files to compare");
    ASSERT_TRUE(p.cmdReread);
    EXPECT_EQ(p.cmdReread->text(), "&Reread");
    p.SetTreePath(root + "/B");
    p.cmdReread->click();
    EXPECT_EQ(p.currentFolder(), root + "/B");
    p.cmdOk->click();
  });
  c->cmdSource->click();
  EXPECT_EQ(c->txtSourceFolder->text(), root + "/B");
  EXPECT_EQ(w.settings().text(line::CompareFolder), root + "/B");
  ASSERT_EQ(c->lstSourceFiles->count(), 1);

  prompts().clear();
  c->cmdDeleteFiles->click();
  EXPECT_EQ(prompts().messages[0].text, "No files have been checked.");
  c->close();
  EXPECT_EQ(w.settings().text(line::CompareTemplate), "*.*");
}

TEST_F(HunterListsTest, TheCompareWindowsFileInfoIsTheProgramsInformationWindow) {
  frmHunter w;
  start(w);
  search(w);
  frmSourceFolder *c = openCompare(w, root + "/A");
  ASSERT_TRUE(c);
  c->lstSourceFiles->setCurrentRow(1);
  ASSERT_EQ(c->lstSourceFiles->currentItem()->text(), "notes.txt");
  QString caption;
  QStringList buttons, texts;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    caption = info.windowTitle();
    for (QPushButton *b : info.findChildren<QPushButton *>()) buttons << b->text();
    texts << info.Label2->text() << info.Label3->text();
    info.reject();
  });
  // Ctrl+I in the source list, as the window's button.
  QTest::keyClick(c->lstSourceFiles, Qt::Key_I, Qt::ControlModifier);
  frmTxtInfo::setRunner({});
  EXPECT_EQ(caption, "File exists: YES");
  for (const char *b : {"&Survey", "&Auto view file", "&View file with selected program", "&Update", "&Clip"})
    EXPECT_TRUE(buttons.contains(b)) << b << " in " << buttons.join('|').toStdString();
  EXPECT_EQ(texts.value(1), "1,234");
  c->close();
}

TEST_F(HunterListsTest, CancelInThePerFileQuestionKeepsTheRestAndNoSkipsOne) {
  frmHunter w;
  start(w);
  search(w);
  w.settings().set(line::CompareFolder, QString(root + "/A"));
  w.settings().set(line::ConfirmDeletion, 1);
  w.action("mnuCompareSource")->trigger();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->chkConfirmDeletion->isChecked());
  for (int i = 0; i < 3; ++i) c->lstSourceFiles->item(i)->setCheckState(Qt::Checked);
  EXPECT_EQ(c->Frame2->title(), " [ Selected files:  3 ] ");
  // From the last entry up: No passes "Old Notes.txt" over, Yes trashes
  // "notes.txt", Cancel keeps "a notes.pdf".
  prompts().clear();
  for (int answer : {mb::Yes, mb::No, mb::Yes, mb::Cancel}) prompts().queueAnswer(answer);
  c->cmdDeleteFiles->click();
  EXPECT_EQ(prompts().messages[1].text, "Send this file to Recycle Bin ?\r\n\r\nOld Notes.txt");
  EXPECT_TRUE(QFile::exists(root + "/A/Old Notes.txt"));
  EXPECT_FALSE(QFile::exists(root + "/A/notes.txt"));
  EXPECT_TRUE(QFile::exists(root + "/A/a notes.pdf"));
  // The list is read again from the folder.
  EXPECT_EQ(c->lstSourceFiles->count(), 2);
}

TEST_F(HunterListsTest, TheFolderSearchListsTheBranchsFoldersAndGoesToOne) {
  ASSERT_TRUE(QDir().mkpath(root + "/A/deep/er"));
  ASSERT_TRUE(QFile::link(root + "/A", root + "/B/link to A"));
  frmHunter w;
  start(w);
  w.settings().set(line::FolderSearchText, "zzz");
  int shown = 0;
  frmDirSearch::setRunner([&](frmDirSearch &d) {
    ++shown;
    EXPECT_EQ(d.txtFindString->text(), "zzz");
    d.txtFindString->clear();
    prompts().clear();
    d.cmdSearchForString->click();
    EXPECT_EQ(prompts().messages[0].text, "No search string entered.");
    d.txtFindString->setText("*.*");
    QTest::keyClick(d.txtFindString, Qt::Key_Return);
    // Every folder, the root too; the link is no folder of the branch.
    EXPECT_EQ(d.finds(), QStringList({root, root + "/A", root + "/A/deep", root + "/A/deep/er", root + "/B"}));
    EXPECT_EQ(d.lblInfo->text(), " 5  finds among  5  folders");
    d.txtFindString->setText("DEEP");
    d.cmdSearchForString->click();
    EXPECT_EQ(d.finds(), QStringList({root + "/A/deep", root + "/A/deep/er"}));
    d.mnuView_ListText_Click();
    EXPECT_TRUE(d.outlineShown());
    const int slashes = int(root.count('/'));
    EXPECT_EQ(d.rtfBox->toPlainText(), root + "/A/\n" + QString(slashes + 1, '\t') + "deep\n" +
                                           QString(slashes + 2, '\t') + "er\n");
    d.mnuView_ListText_Click();
    d.List1->setCurrentRow(1);
    // "Files in folder" of the list's menu: the folder's files in the
    // program's picker.
    QString pickerFolder, pickerTitle;
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      pickerFolder = p.currentFolder();
      pickerTitle = p.windowTitle();
      p.cmdCancel->click();
    });
    for (QAction *a : d.mnuPopup->actions())
      if (a->text() == "Files in folder") a->trigger();
    frmGetFileFromTree::setRunner({});
    EXPECT_EQ(pickerFolder, root + "/A/deep/er");
    EXPECT_EQ(pickerTitle, "All files");
    d.findChild<QAction *>("mnuFile_GotoFolder")->trigger();
  });
  EXPECT_EQ(w.action("mnuFindFolder")->shortcut(), QKeySequence("Ctrl+F12"));
  w.action("mnuFindFolder")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w.treeFolder(), root + "/A/deep/er");
  EXPECT_EQ(w.settings().text(line::FolderSearchText), "DEEP");

  // No find: the message, and the window closes itself.
  frmDirSearch::setRunner([&](frmDirSearch &d) {
    d.txtFindString->setText("nothing like it");
    prompts().clear();
    d.cmdSearchForString->click();
    EXPECT_EQ(prompts().messages.last().text, "No find for \r\n\r\n\"nothing like it\"\r\n");
    EXPECT_EQ(d.result(), QDialog::Rejected);
  });
  w.toolButton("Find folder on drive")->click();
  EXPECT_EQ(w.settings().text(line::FolderSearchText), "nothing like it");
}

TEST_F(HunterListsTest, TheFolderSearchNamesTheFoldersItPassedOverAndEscapeDoesNotCloseIt) {
  // A folder whose name is no UTF-8 text: root cannot be kept out of a
  // folder, but a name the system cannot give as text is passed over.
  const QByteArray bad = QFile::encodeName(root) + "/B/bad\xff";
  ASSERT_EQ(::mkdir(bad.constData(), 0755), 0);
  frmHunter w;
  start(w);
  frmDirSearch::setRunner([&](frmDirSearch &d) {
    d.txtFindString->setText("*.*");
    prompts().clear();
    d.cmdSearchForString->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("These names cannot be read as text and were passed over:"))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(d.finds(), QStringList({root, root + "/A", root + "/B"}));
    d.show();
    QTest::keyClick(d.List1, Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.findChild<QAction *>("mnuFile_Exit")->trigger();
    EXPECT_FALSE(d.isVisible());
  });
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(w.settings().text(line::FolderSearchText), "*.*");
}

TEST_F(HunterListsTest, TheFolderSearchsFindStringKeepsItsTextAndGoesOnFromTheLastFind) {
  ASSERT_TRUE(QDir().mkpath(root + "/A/deep"));
  ASSERT_TRUE(QDir().mkpath(root + "/B/deep"));
  frmHunter w;
  start(w);
  QStringList found, popup;
  frmDirSearch::setRunner([&](frmDirSearch &d) {
    d.txtFindString->setText("*.*");
    d.cmdSearchForString->click();
    ASSERT_EQ(d.finds(), QStringList({root, root + "/A", root + "/A/deep", root + "/B", root + "/B/deep"}));
    QAction *find = d.findChild<QAction *>("mnuEdit_Find");
    ASSERT_TRUE(find);
    EXPECT_EQ(find->shortcut(), QKeySequence("Ctrl+F"));
    prompts().clear();
    prompts().queueInput(QStringLiteral("DEEP"));
    find->trigger();
    ASSERT_TRUE(d.List1->currentItem());
    found << d.List1->currentItem()->text();
    // The second find offers the text again and goes on below the first.
    prompts().queueInput(QStringLiteral("DEEP"));
    find->trigger();
    found << d.List1->currentItem()->text();
    for (QAction *a : d.mnuPopup->actions()) popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
    d.reject();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(found, QStringList({root + "/A/deep", root + "/B/deep"}));
  ASSERT_EQ(prompts().inputs.size(), 2);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter string to find in folders of tree\r\n\r\nSearch is not sensitive to case");
  EXPECT_EQ(prompts().inputs[0].defaultText, "");
  EXPECT_EQ(prompts().inputs[1].defaultText, "DEEP");
  // The marks of the first find stay, unasked.
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(popup, QStringList({"Goto folder", "Explorer", "List / Text", "-", "Files in folder", "Entries to clipboard",
                                "Find string", "-", "Next find", "Exit this level", "-"}));
}

TEST_F(HunterListsTest, TheFolderSearchWalksATreeFourHundredFoldersDeep) {
  QString deepest = root + "/B";
  for (int level = 0; level < 400; ++level) deepest += "/d";
  deepest += "/bottom";
  ASSERT_TRUE(QDir().mkpath(deepest));
  frmHunter w;
  start(w);
  frmDirSearch::setRunner([&](frmDirSearch &d) {
    d.txtFindString->setText("bottom");
    prompts().clear();
    d.cmdSearchForString->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(d.finds(), QStringList({deepest}));
    d.txtFindString->setText("*.*");
    d.cmdSearchForString->click();
    // The root, A, B, the 400 nested folders and the last one.
    EXPECT_EQ(d.finds().size(), 404);
    EXPECT_EQ(d.finds().first(), root);
    EXPECT_EQ(d.finds().last(), deepest);
  });
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(w.settings().text(line::FolderSearchText), "*.*");
}

TEST_F(HunterListsTest, TheCsvWindowRefusesAFormThatCannotReadBack) {
  frmHunter w;
  start(w);
  search(w);
  int asked = 0;
  setFileDialogHook([&](const FileDialogRequest &) { return ++asked, std::optional<QString>(); });
  frmCSVParams::setRunner([&](frmCSVParams &p) {
    p.txtDelimiter->setText(",");
    p.txtSeparator->setText(",");
    prompts().clear();
    p.cmdContinue->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "The field separator must differ from the field delimiter.");
    EXPECT_FALSE(p.proceeded());
  });
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(w.settings().text(line::CsvQuote), "");
}

TEST_F(HunterListsTest, TheCloneSortsByAColumnAndTheCompareWindowFindsInTheFoundFiles) {
  frmHunter w;
  start(w);
  search(w);
  w.action("mnuCloneList")->trigger();
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  clone->sortByColumn(0);  // the header's click: descending first
  EXPECT_EQ(clone->clone->text(0, 0), "Old Notes.txt");
  clone->sortByColumn(0);
  EXPECT_EQ(clone->clone->text(0, 0), "b notes.txt");
  // Ctrl+K shows the clone's tick boxes; A with any modifier in the list
  // selects every row, before the main window's Ctrl+A.
  clone->findChild<QAction *>("mnuCheckBoxes")->trigger();
  EXPECT_TRUE(clone->clone->tickBoxes());
  QTest::keyClick(clone->ListView1, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(clone->selectedRows().size(), 4);
  prompts().queueAnswer(mb::Yes);
  clone->close();

  w.settings().set(line::CompareFolder, QString(root + "/A"));
  w.action("mnuCompareSource")->trigger();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  // The find window of Ctrl+F and "&Find in list" searches the main
  // window's "Files found" list, not the source list.
  QStringList titles;
  hunter::frmFindStingInList::setRunner([&](hunter::frmFindStingInList &f) {
    titles << f.windowTitle();
    f.txtStrToFind->setText("Old");
    f.cmdSearch->click();
  });
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  c->lstSourceFiles->setCurrentRow(0);
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));
  QTest::keyClick(c->lstSourceFiles, Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(titles, QStringList({"Find file in list"}));
  const QModelIndex current = w.ListView1->currentIndex();
  ASSERT_TRUE(current.isValid());
  EXPECT_EQ(w.foundFiles().text(current.row(), FoundFilesModel::NameColumn), "Old Notes.txt");
  EXPECT_EQ(c->lstSourceFiles->currentRow(), 0) << "the source list stays where it was";
  EXPECT_EQ(c->lstSourceFiles->item(0)->checkState(), Qt::Unchecked);
  c->cmdFind->click();
  EXPECT_EQ(titles.size(), 2);
  hunter::frmFindStingInList::setRunner({});
}

TEST_F(HunterListsTest, TodaysFoldersAddFromTreeAndListAndKeepAnUnsavedList) {
  frmHunter w;
  start(w);
  search(w);
  w.ListView1->setCurrentIndex(w.foundFiles().index(1, 0));  // notes.txt in A
  const QString listFile = path("today.lst");
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    t.show();
    EXPECT_EQ(t.iGridListBar->count(), 9);
    EXPECT_EQ(t.iGridListBar->item(5)->text(), "My Documents");
    ASSERT_TRUE(t.cmdAddFromTree && t.cmdAddFromList);
    EXPECT_EQ(t.cmdAddFromTree->toolTip(), "Add folder from tree on main level");
    t.cmdAddFromTree->click();
    prompts().clear();
    t.findChild<QAction *>("mnuAddFromTree")->trigger();
    EXPECT_EQ(prompts().messages[0].text, "This folder is already in the list: \r\n\r\n" + root);
    t.cmdAddFromList->click();
    EXPECT_EQ(t.entries(), QStringList({root + "/A/", root}));
    // No list file yet: the close asks for a name rather than losing them.
    setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(listFile); });
    t.lstFoldersToday->setCurrentRow(1);
    t.GotoFolder();
  });
  QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(w.treeFolder(), root);
  QFile f(listFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), (root + "/A/\r\n" + root + "\r\n").toUtf8());
  EXPECT_EQ(w.settings().text(line::TodaysFoldersList), listFile);
}

// A list of today's folders written on Windows names them by drive letter:
// "&Goto folder" on such a line takes the tree to that drive's folder.
TEST_F(HunterListsTest, TodaysFoldersGoToAFolderNamedByItsWindowsDrive) {
  windowsDrives();
  const QByteArray bytes = "E:\\tree\\B\r\n";
  const QString listFile = writeFile("today.lst", bytes);
  frmHunter w;
  start(w);
  w.settings().set(line::TodaysFoldersList, listFile);
  ASSERT_EQ(w.treeFolder(), root);
  QStringList shown;
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    t.show();
    QApplication::processEvents();
    shown = t.entries();
    t.lstFoldersToday->setCurrentRow(0);
    QTest::keyClick(t.lstFoldersToday, Qt::Key_Return);
  });
  QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(shown, QStringList({"E:\\tree\\B"}));
  EXPECT_EQ(w.treeFolder(), root + "/B");
  // The list was not changed: its file stays as it was.
  QFile f(listFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(HunterListsTest, TransferFolderAddsToTodaysFoldersOnceAndShowsThem) {
  frmHunter w;
  start(w);
  search(w);
  w.ListView1->setCurrentIndex(w.foundFiles().index(1, 0));  // notes.txt in A
  int shown = 0;
  QStringList seen;
  // Closing with folders and no list file asks a name for the list.
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(path("today.lst")); });
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    ++shown;
    t.show();
    seen = t.entries();
    t.reject();
  });
  // Alt+Shift+Y in the list: the find's folder.
  QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w.todaysFolders, QStringList({root + "/A/"}));
  EXPECT_TRUE(seen.contains(root + "/A/"));
  // The same folder again: the window only the first time.
  w.action("mnuTransferFromList")->trigger();
  EXPECT_EQ(shown, 1);
  // From the tree: the folder line.
  w.action("mnuTransferFromTree")->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(w.todaysFolders, QStringList({root + "/A/", w.txtTreeDirectory->text()}));
  frmFoldersToday::setRunner({});
}

TEST_F(HunterListsTest, AltShiftYInTheTreeGivesTheListTheFocusAfterTodaysFolders) {
  frmHunter w;
  start(w);
  search(w);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(path("today.lst")); });
  int shown = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    ++shown;
    t.reject();
  });
  w.TreeView1->setFocus();
  QTest::keyClick(w.TreeView1, Qt::Key_Y, Qt::AltModifier | Qt::ShiftModifier);
  frmFoldersToday::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w.todaysFolders, QStringList({w.txtTreeDirectory->text()}));
  EXPECT_EQ(QApplication::focusWidget(), w.ListView1);
}

TEST_F(HunterListsTest, TodaysFoldersHandTheFavouritesToTheMainWindow) {
  frmHunter w;
  start(w);
  // "Favourite Locations" of the command bar: the main window opens them.
  frmFoldersToday::setRunner([](frmFoldersToday &t) {
    t.show();
    QApplication::processEvents();
    for (int row = 0; row < t.iGridListBar->count(); ++row)
      if (t.iGridListBar->item(row)->text() == "Favourite Locations") {
        t.iGridListBar->setCurrentRow(row);
        QTest::keyClick(t.iGridListBar, Qt::Key_Return);
        return;
      }
  });
  int favourites = 0;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &f) {
    ++favourites;
    f.reject();
  });
  w.action("mnuFoldersWindow")->trigger();
  EXPECT_EQ(favourites, 1);
  frmFavouriteLocations::setRunner({});
}

TEST_F(HunterListsTest, TheClonesTicksSelectAndCountAndTheTemplateRefillsTheSourceList) {
  frmHunter w;
  start(w);
  search(w);
  w.action("mnuCloneList")->trigger();
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  // Without tick boxes F7 and Shift+F7 do nothing.
  prompts().clear();
  clone->findChild<QAction *>("mnuSelectChecked")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  clone->findChild<QAction *>("mnuCheckBoxes")->trigger();
  clone->clone->setTicked(1, true);
  clone->clone->setTicked(3, true);
  prompts().queueAnswer(mb::Yes);
  clone->findChild<QAction *>("mnuSelectChecked")->trigger();
  EXPECT_EQ(prompts().messages[0].text, "Deselect any previously selected rows?");
  EXPECT_EQ(clone->selectedRows(), QList<int>({1, 3}));
  // The count of the ticked rows and their sizes (notes.txt 1,234; notes 1).
  prompts().clear();
  prompts().queueAnswer(mb::No);
  clone->findChild<QAction *>("mnuListInfo")->trigger();
  EXPECT_EQ(prompts().messages[0].text,
            "2 checked items of 4 in total.\r\nSize: 1,235 bytes of a total of 21,235.\r\n\r\n"
            "Deposit information in Windows clipboard?");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  clone->findChild<QAction *>("mnuRemoveTicks")->trigger();
  EXPECT_EQ(prompts().messages[0].text, "Remove  [  2  ]  ticks from check boxes?");
  EXPECT_FALSE(clone->clone->isTicked(1));
  prompts().queueAnswer(mb::Yes);
  clone->close();

  w.settings().set(line::CompareFolder, QString(root + "/A"));
  w.action("mnuCompareSource")->trigger();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->lstSourceFiles->count(), 3);
  const int pdf = c->txtSearchSpec->findText("*.pdf");
  ASSERT_GE(pdf, 0);
  c->txtSearchSpec->setCurrentIndex(pdf);
  Q_EMIT c->txtSearchSpec->textActivated("*.pdf");
  ASSERT_EQ(c->lstSourceFiles->count(), 1);
  EXPECT_EQ(c->lstSourceFiles->item(0)->text(), "a notes.pdf");
  EXPECT_EQ(c->lblNoOfFiles->text(), "1");
  EXPECT_EQ(w.settings().text(line::CompareTemplate), "*.pdf");
}

TEST_F(HunterListsTest, TheCloneAndThePickerOpenAFileWithTheProgramForItsType) {
  ASSERT_TRUE(test::makeFile(root + "/A/pic.png", 10, QDateTime::currentDateTime()));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << QFileInfo(s.program).fileName() + ' ' + s.arguments.join('|');
    return true;
  });
  frmHunter w;
  start(w);
  ASSERT_TRUE(test::makeFile(suiteProgramPath("PixelGlance"), 0, QDateTime::currentDateTime()));
  writeFile("bin/pdfview", "");
  w.settings().set(line::PdfViewer, path("bin/pdfview"));
  csvForm("\"", ",");
  openList(w, "listed.csv",
           ("\"pic.png\",\"" + root + "/A/\",\"10\",\"\"\r\n\"a notes.pdf\",\"" + root + "/A/\",\"20\",\"\"\r\n").toUtf8());
  w.action("mnuCloneList")->trigger();
  auto *clone = w.findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  // Enter in the clone: the program for the type, as the main list's F5
  // (the suite's image viewer, the settings' PDF program).
  clone->ListView1->setCurrentIndex(clone->clone->index(0, 0));
  QTest::keyClick(clone->ListView1, Qt::Key_Return);
  clone->ListView1->setCurrentIndex(clone->clone->index(1, 0));
  QTest::keyClick(clone->ListView1, Qt::Key_Space);
  EXPECT_EQ(started, QStringList({"PixelGlance " + root + "/A/pic.png", "pdfview " + root + "/A/a notes.pdf"}));
  started.clear();

  // Space in the picker's file list ("&View file") goes the same way.
  w.settings().set(line::CompareFolder, QString(root + "/B"));
  w.action("mnuCompareSource")->trigger();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(root + "/A");
    ASSERT_TRUE(p.selectName("pic.png"));
    QTest::keyClick(p.ListView1, Qt::Key_Space);
    p.cmdCancel->click();
  });
  prompts().clear();
  c->cmdSource->click();
  EXPECT_EQ(started, QStringList({"PixelGlance " + root + "/A/pic.png"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(c->txtSourceFolder->text(), root + "/B");  // cancelled: unchanged
}

TEST_F(HunterListsTest, AddProgramAndBrowseChooseInTheProgramsPicker) {
  frmHunter w;
  start(w);
  search(w);
  writeFile("progs.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  writeFile("bin/viewer", "#!/bin/sh\n");
  writeFile("bin/other", "#!/bin/sh\n");
  w.settings().set(line::OpenWithList, path("progs.lst"));
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));
  QStringList titles;
  bool reread = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    titles << p.windowTitle();
    reread = reread || p.cmdReread != nullptr;
    p.SetTreePath(path("bin"));
    ASSERT_TRUE(p.selectName("other"));
    QTest::keyClick(p.ListView1, Qt::Key_Return);  // Enter in the files accepts
  });
  QStringList programs;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.mnuAddProgram->trigger();
    for (int i = 0; i < o.ListView1->topLevelItemCount(); ++i) programs << o.ListView1->topLevelItem(i)->text(0);
    o.reject();
  });
  w.action("mnuOpenWith")->trigger();
  EXPECT_EQ(titles, QStringList({"Add program to list"}));
  EXPECT_TRUE(reread);
  EXPECT_EQ(programs.size(), 2);
  EXPECT_TRUE(programs.last().contains("other")) << programs.join('|').toStdString();

  // "Set your program"'s "&Browse" (F9) in the same picker.
  titles.clear();
  reread = false;
  frmSetMyProg::setRunner([&](frmSetMyProg &s) {
    s.cmdBrowse->click();
    s.cmdCancel->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F9);
  EXPECT_EQ(titles, QStringList({"Select a program to use"}));
  EXPECT_TRUE(reread);
  EXPECT_EQ(w.settings().text(line::YourProgram), path("bin/other"));
}

TEST_F(HunterListsTest, DuplicatesMarkTheTrashedFileInAListReadAnewMeanwhile) {
  ASSERT_TRUE(test::makeFile(root + "/A/report.doc", 5, QDateTime::currentDateTime()));
  ASSERT_TRUE(test::makeFile(root + "/B/REPORT.DOC", 5, QDateTime::currentDateTime()));
  frmHunter w;
  start(w);
  csvForm("\"", ",");
  const QByteArray a = ("\"report.doc\",\"" + root + "/A/\",\"5\",\"\"\r\n").toUtf8();
  const QByteArray b = ("\"REPORT.DOC\",\"" + root + "/B/\",\"5\",\"\"\r\n").toUtf8();
  openList(w, "dups.csv", a + b);
  w.action("mnuHighlightDuplicates")->trigger();
  auto *d = w.findChild<frmFilterDuplicates *>("frmFilterDuplicates");
  ASSERT_TRUE(d);
  prompts().queueAnswer(mb::Yes);
  d->cmdCheckFiles->click();
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  // The main list read anew, in another order, before the deletion.
  openList(w, "again.csv", "\"x.txt\",\"/nowhere/\",\"\",\"\"\r\n" + b + a);
  ASSERT_EQ(w.foundFiles().rowCount(), 3);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->cmdDeleteFiles->click();
  EXPECT_FALSE(QFile::exists(root + "/A/report.doc"));
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "- - - -");
  EXPECT_EQ(w.foundFiles().text(2, 0), "- - -");
  EXPECT_EQ(w.foundFiles().text(1, 0), "REPORT.DOC");
  EXPECT_EQ(w.foundFiles().text(0, 0), "x.txt");
}

TEST_F(HunterListsTest, TodaysFoldersKeepTheWindowWhenTheNamedListCannotBeWritten) {
  frmHunter w;
  start(w);
  const QString blocker = writeFile("plain", "a file, no folder");
  const QString listFile = blocker + "/today.lst";  // under a regular file
  int stayed = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    t.show();
    t.cmdAddFromTree->click();
    ASSERT_EQ(t.entries(), QStringList({root}));
    setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(listFile); });
    prompts().clear();
    prompts().queueAnswer(mb::No);  // do not close without the list
    t.CloseWindow();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.contains("Close the window without saving the list ?"));
    if (t.isVisible()) ++stayed;
    EXPECT_EQ(t.entries(), QStringList({root}));
    // Given up by the user: it closes.
    prompts().queueAnswer(mb::Yes);
    t.CloseWindow();
  });
  w.action("mnuFoldersWindow")->trigger();
  setFileDialogHook({});
  EXPECT_EQ(stayed, 1);
  EXPECT_FALSE(QFileInfo::exists(listFile));
}

TEST_F(HunterListsTest, ClosingTheFolderSearchDuringItsWalkEndsTheWalkQuietly) {
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(QDir().mkpath(root + QString("/many/f%1").arg(i)));
  frmHunter w;
  start(w);
  int walkedOn = 0;
  frmDirSearch::setRunner([&](frmDirSearch &d) {
    d.show();
    d.txtFindString->setText("no such folder name");
    // The close box while the walk lets events through.
    QTimer::singleShot(0, &d, [&d] { d.close(); });
    prompts().clear();
    d.cmdSearchForString->click();
    walkedOn = int(prompts().messages.size());
    EXPECT_EQ(d.result(), QDialog::Rejected);
  });
  w.action("mnuFindFolder")->trigger();
  // No "No find for" nor anything else after the window was closed.
  EXPECT_EQ(walkedOn, 0);
  EXPECT_EQ(w.settings().text(line::FolderSearchText), "no such folder name");
}

TEST_F(HunterListsTest, TheFolderSearchsTicksAreItsSelection) {
  frmHunter w;
  start(w);
  QStringList clipped;
  int ticked = -1, unticked = -1;
  frmDirSearch::setRunner([&](frmDirSearch &d) {
    d.txtFindString->setText("*.*");
    d.cmdSearchForString->click();
    ASSERT_EQ(d.List1->count(), 3);
    const auto count = [&d](Qt::CheckState state) {
      int n = 0;
      for (int i = 0; i < d.List1->count(); ++i) n += d.List1->item(i)->checkState() == state;
      return n;
    };
    d.findChild<QAction *>("mnuEdit_SelectAll")->trigger();  // Ctrl+A
    ticked = count(Qt::Checked);
    d.findChild<QAction *>("mnuEdit_DeSelectAll")->trigger();  // Ctrl+D
    unticked = count(Qt::Unchecked);
    // A tick set by hand selects the entry, which the clipboard takes.
    d.List1->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.List1->item(1)->isSelected());
    d.findChild<QAction *>("mnuEdit_CopyToClip")->trigger();  // Ctrl+B
    clipped << QGuiApplication::clipboard()->text() << d.List1->item(1)->text() + "\r\n";
    d.reject();
  });
  w.action("mnuFindFolder")->trigger();
  EXPECT_EQ(ticked, 3);
  EXPECT_EQ(unticked, 3);
  ASSERT_EQ(clipped.size(), 2);
  EXPECT_EQ(clipped[0], clipped[1]);
}

TEST_F(HunterListsTest, TheCompareWindowTrashesTheListedFileNotOneOfTheTypedFolder) {
  ASSERT_TRUE(test::makeFile(root + "/B/notes.txt", 3, QDateTime::currentDateTime()));
  frmHunter w;
  start(w);
  w.settings().set(line::CompareFolder, QString(root + "/A"));
  w.action("mnuCompareSource")->trigger();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->lstSourceFiles->item(1)->text(), "notes.txt");
  // Another folder typed in the line: stored, the list not filled again.
  c->txtSourceFolder->selectAll();
  QTest::keyClicks(c->txtSourceFolder, root + "/B");
  EXPECT_EQ(w.settings().text(line::CompareFolder), root + "/B");
  ASSERT_EQ(c->lstSourceFiles->item(1)->text(), "notes.txt");
  c->lstSourceFiles->item(1)->setCheckState(Qt::Checked);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  c->cmdDeleteFiles->click();
  EXPECT_FALSE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_TRUE(QFileInfo::exists(root + "/B/notes.txt"));
  // The refill lists the folder of the line.
  EXPECT_EQ(c->lstSourceFiles->count(), 2);
}

TEST_F(HunterListsTest, ThePickersCloseBoxKeepsItsPlaceInTheSettings) {
  frmHunter w;
  start(w);
  w.settings().set(line::CompareFolder, QString(root + "/A"));
  w.action("mnuCompareSource")->trigger();
  auto *c = w.findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  int width = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.show();
    p.resize(p.width() + 40, p.height() + 30);
    QApplication::processEvents();
    width = p.width();
    p.close();  // the close box, neither "&Accept" nor "&Cancel"
  });
  c->cmdSource->click();
  EXPECT_EQ(c->txtSourceFolder->text(), root + "/A");
  ASSERT_GT(width, 0);
  EXPECT_GT(w.settings().number(line::PickerWidth), 0);
  EXPECT_GT(w.settings().number(line::PickerHeight), 0);
  // The outer width, frame included.
  EXPECT_GE(w.settings().number(line::PickerWidth), pixelsToTwips(width));
}


TEST_F(HunterListsTest, EscapeLeavesTheCompareWindowRunningACheckAndClosesItWithItsPlaceKeptOtherwise) {
  frmHunter w;
  start(w);
  search(w);
  QPointer<frmSourceFolder> c = openCompare(w, root + "/A");
  ASSERT_TRUE(c);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
  // Esc pressed while the check goes through the entries: the check ends
  // as it would and the window stays.
  QCoreApplication::postEvent(c->lstSourceFiles, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  c->cmdCheckFiles->click();
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->isVisible());
  EXPECT_EQ(c->Frame2->title(), " [ Selected files:  3 ] ");

  // Esc after the check closes the window as its close box does.
  c->txtSearchSpec->setEditText("*.txt");
  c->resize(twipsToPixels(10800), twipsToPixels(6600));
  const TwipsRect place = placementOf(c);
  c->lstSourceFiles->setFocus();
  QTest::keyClick(c->lstSourceFiles, Qt::Key_Escape);
  EXPECT_FALSE(c && c->isVisible());
  EXPECT_EQ(w.settings().text(line::CompareTemplate), "*.txt");
  EXPECT_EQ(w.settings().number(line::CompareWidth), place.width);
  EXPECT_EQ(w.settings().number(line::CompareHeight), place.height);
}

TEST_F(HunterListsTest, TheCompareWindowTrashesOnlyTheFilesAgreedToWhateverIsPressedMeanwhile) {
  frmHunter w;
  start(w);
  search(w);
  frmSourceFolder *c = openCompare(w, root + "/A");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->lstSourceFiles->item(2)->text(), "Old Notes.txt");
  c->lstSourceFiles->item(2)->setCheckState(Qt::Checked);
  // "Check files" pressed while the one agreed file goes to the trash
  // would tick the other two.
  QMetaObject::invokeMethod(c->cmdCheckFiles, &QPushButton::click, Qt::QueuedConnection);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  c->cmdDeleteFiles->click();
  EXPECT_EQ(prompts().messages[0].text, "Send 1 files to the Recycle Bin ?\r\n");
  EXPECT_FALSE(QFileInfo::exists(root + "/A/Old Notes.txt"));
  EXPECT_TRUE(QFileInfo::exists(root + "/A/notes.txt"));
  EXPECT_TRUE(QFileInfo::exists(root + "/A/a notes.pdf"));
  EXPECT_EQ(c->lstSourceFiles->count(), 2);
  c->close();
}

TEST_F(HunterListsTest, TheQuestionForEachFileOfTheCompareWindowHasNoAsItsDefault) {
  frmHunter w;
  start(w);
  search(w);
  w.settings().set(line::ConfirmDeletion, 1);
  frmSourceFolder *c = openCompare(w, root + "/A");
  ASSERT_TRUE(c);
  c->lstSourceFiles->item(1)->setCheckState(Qt::Checked);
  prompts().clear();
  for (int answer : {mb::Yes, mb::No}) prompts().queueAnswer(answer);
  c->cmdDeleteFiles->click();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(prompts().messages[1].text, "Send this file to Recycle Bin ?\r\n\r\nnotes.txt");
  EXPECT_EQ(prompts().messages[1].defaultButton, 2);
  EXPECT_TRUE(QFileInfo::exists(root + "/A/notes.txt"));
  c->close();
}

TEST_F(HunterListsTest, AClickOnTheCompareListCountsTheTickedEntriesInPlaceOfTheMatches) {
  frmHunter w;
  start(w);
  search(w);
  frmSourceFolder *c = openCompare(w, root + "/A");
  ASSERT_TRUE(c);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
  c->cmdCheckFiles->click();
  // Three matches in two entries.
  EXPECT_EQ(c->Frame2->title(), " [ Selected files:  3 ] ");
  QListWidget *list = c->lstSourceFiles;
  const QRect entry = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center() + QPoint(entry.width() / 4, 0));
  EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(c->Frame2->title(), " [ Selected files:  2 ] ");
  c->Frame2->setTitle(QString());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center() + QPoint(entry.width() / 4, 0));
  EXPECT_EQ(c->Frame2->title(), " [ Selected files:  2 ] ");
  c->close();
}

}  // namespace
}  // namespace vh::hunter
