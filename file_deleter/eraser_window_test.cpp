#include "file_deleter/eraser_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <deque>

#include <sys/stat.h>
#include <unistd.h>

#include "common/core/custom_program_list.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/platform/system/units.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/text_windows/save_question.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_deleter/deletion_run.h"
#include "file_deleter/eraser_dialogs.h"
#include "file_deleter/eraser_settings.h"
#include "common/testing/layout_check.h"
#include "file_deleter/test_eraser_fixture.h"

namespace vh::eraser {
namespace {

class EraserWindowTest : public test::EraserFolderTest {
 protected:
  void SetUp() override {
    EraserFolderTest::SetUp();
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      requests.push_back(r);
      if (answers.empty()) return std::nullopt;
      const QString a = answers.front();
      answers.pop_front();
      return a;
    });
    setProgramStarter([this](const ProgramStart &s) {
      started.push_back(s);
      return true;
    });
    frmViewAndPaste::setRunner([this](frmViewAndPaste &w) {
      clipboardWindowText = w.Text1->toPlainText();
      clipboardRetrieveEnabled = w.cmdRetrieve->isEnabled();
      if (retrieveClipboard) w.cmdRetrieve->click();
      else w.cmdExit->click();
    });
    frmWarn::setRunner([this](frmWarn &w) {
      ++saveQuestions;
      (saveAnswer == 1 ? w.cmdYesSave : saveAnswer == 0 ? w.cmdNoSave : w.cmdCancel)->click();
    });
  }
  void TearDown() override {
    setFileDialogHook({});
    setProgramStarter({});
    setTrashFunction({});
    frmViewAndPaste::setRunner({});
    frmWarn::setRunner({});
    frmEditNode::setRunner({});
    frmFindStringInList::setRunner({});
    frmTxtInfo::setRunner({});
    frmOpenFileWith::setRunner({});
    QGuiApplication::clipboard()->clear();
    EraserFolderTest::TearDown();
  }

  // Starts the window as the program does and lets its first activation
  // run (drives checked, the clipboard offered).
  void start(frmDelete &w) {
    w.startUp();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::qWait(20);
  }
  QStringList checkedPaths(const frmDelete &w) const {
    QStringList out;
    for (const Entry &e : w.entries())
      if (e.checked) out << e.path;
    return out;
  }
  QList<bool> marks(const frmDelete &w) const {
    QList<bool> out;
    for (const Entry &e : w.entries()) out << e.checked;
    return out;
  }

  // A mirror run from the window (started here unless it runs already) on
  // one checked entry, with the drives whose rows are named checked and the
  // others not; the log it leaves.
  QString mirrorRunFromTheWindow(frmDelete &w, const QString &entryPath, const char *checkedDrives) {
    if (!w.isVisible()) {
      retrieveClipboard = false;
      start(w);
    }
    Entry e = entryFromDisk(entryPath);
    e.checked = true;
    w.addEntry(e);
    w.chkFilesOnSelectedDrives->setChecked(true);
    for (int i = 0; i < w.ListView2->topLevelItemCount(); ++i) {
      QTreeWidgetItem *row = w.ListView2->topLevelItem(i);
      const bool on = QByteArray(checkedDrives).contains(row->text(0).trimmed().at(0).toLatin1());
      row->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    prompts().queueAnswer(mb::Yes);
    w.mnuDeleteFiles->trigger();
    return w.Text1->toPlainText();
  }

  std::deque<QString> answers;
  std::vector<FileDialogRequest> requests;
  std::vector<ProgramStart> started;
  QString clipboardWindowText;
  bool clipboardRetrieveEnabled = false;
  bool retrieveClipboard = true;
  int saveAnswer = 0, saveQuestions = 0;
};

TEST_F(EraserWindowTest, FromTheClipboardToTheSummaryOnlyCheckedExistingFilesGo) {
  const QString a = file(QStringLiteral("driveC/Work/a.txt"));
  const QString b = file(QStringLiteral("driveC/Work/b;c.txt"));
  const QString hidden = file(QStringLiteral("driveC/Work/.h"));
  const QString other = file(QStringLiteral("driveC/Work/other.txt"));
  QGuiApplication::clipboard()->setText(a + "\r\n" + path(QStringLiteral("driveC/Work/none.txt")) + "\r\n" + hidden +
                                        "\r\n" + path(QStringLiteral("driveC/Work")) + "\r\n*.txt\r\n" + b);
  frmDelete w;
  start(w);
  EXPECT_EQ(clipboardWindowText, a + "\n" + b + "\n");
  EXPECT_EQ(prompts().messages.value(0).text,
            QStringLiteral("This operation will uncheck all items and\r\ncheck those copied from the clipboard.\r\n\r\n"
                           "Continue now?"));
  EXPECT_EQ(checkedPaths(w), QStringList({a, b}));
  EXPECT_TRUE(w.changed());
  // Every drive but a CD-ROM drive is checked at the first activation.
  EXPECT_EQ(w.ListView2->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(w.ListView2->topLevelItem(0)->text(0), QStringLiteral("   C:"));

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F12);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Delete [ 2 ] checked files from disk ? \r\n\r\nNote: Files will be sent to the Recycle Bin."));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_FALSE(QFileInfo::exists(b));
  EXPECT_TRUE(QFileInfo::exists(other));
  EXPECT_TRUE(QFileInfo::exists(hidden));
  EXPECT_TRUE(inTrash(QStringLiteral("a.txt")));
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.Frame1->title(), QStringLiteral("  Deleted files  "));
  EXPECT_TRUE(w.Text1->toPlainText().endsWith(summaryLine(2))) << w.Text1->toPlainText().toStdString();
  EXPECT_EQ(w.Text1->toPlainText().split(QLatin1Char('\n')).mid(0, 2), QStringList({a, b}));
  // The run leaves the list and the changed mark as they were; the files
  // that went are no longer found and no longer checked for a second run.
  EXPECT_TRUE(checkedPaths(w).isEmpty());
  ASSERT_EQ(w.entries().size(), 2);
  for (const Entry &e : w.entries()) EXPECT_FALSE(e.found) << e.path.toStdString();
  EXPECT_TRUE(w.changed());
  w.cmdClose->click();
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_TRUE(w.ListView2->isVisible());
}

// After a run the Close button has the focus, and Enter presses it as a
// click would.
TEST_F(EraserWindowTest, EnterOnTheRunsCloseButtonHidesItsPanel) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  Entry e = entryFromDisk(file(QStringLiteral("driveC/a.txt")));
  e.checked = true;
  w.addEntry(e);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F12);
  ASSERT_TRUE(w.Frame1->isVisible());
  ASSERT_TRUE(w.cmdClose->isVisible());
  QTest::keyClick(w.cmdClose, Qt::Key_Return);
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_TRUE(w.ListView2->isVisible());
}

// The row a user has just taken from the clipboard, or clicked, shows its
// name, information, date and size.
TEST_F(EraserWindowTest, TheCurrentRowShowsItsTextReadably) {
  const QString c = file(QStringLiteral("driveC/Work/c.txt"));
  const QString d = file(QStringLiteral("driveC/Work/d.txt"));
  QGuiApplication::clipboard()->setText(c + "\n" + d + "\n");
  frmDelete w;
  start(w);
  ASSERT_EQ(w.entries().size(), 2);
  ASSERT_TRUE(w.ListView1->currentIndex().isValid());
  EXPECT_TRUE(vh::test::currentRowReadable(w.ListView1));
  QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {},
                    w.ListView1->visualItemRect(w.ListView1->topLevelItem(0)).center());
  ASSERT_EQ(w.ListView1->currentIndex().row(), 0);
  EXPECT_TRUE(vh::test::currentRowReadable(w.ListView1));
}

TEST_F(EraserWindowTest, ClipboardWithoutFileNamesOffersNothingAndChangesNothing) {
  QGuiApplication::clipboard()->setText(QStringLiteral("just some words\r\nrelative/name.txt"));
  frmDelete w;
  start(w);
  EXPECT_EQ(clipboardWindowText, QStringLiteral("\nN.B.: Windows clipboard does not contain file names.\n"));
  EXPECT_FALSE(clipboardRetrieveEnabled);
  EXPECT_TRUE(w.entries().isEmpty());
  EXPECT_FALSE(w.changed());
  // Answering No to the question leaves the list as it was.
  const QString a = file(QStringLiteral("driveC/a.txt"));
  w.addEntry(entryFromDisk(a));
  QGuiApplication::clipboard()->setText(a);
  prompts().queueAnswer(mb::No);
  w.mnuFromClip->trigger();
  EXPECT_EQ(w.entries().size(), 1);
  EXPECT_TRUE(checkedPaths(w).isEmpty());
}

// Copy from clipboard (F5) takes a file whose name holds a bar as that file.
TEST_F(EraserWindowTest, AFileWhoseNameHoldsABarIsTakenFromTheClipboard) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  retrieveClipboard = true;
  const QString bar = file(QStringLiteral("driveC/Work/AC|DC.mp3"));
  QGuiApplication::clipboard()->setText(bar + "\r\n");
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F5);
  EXPECT_EQ(clipboardWindowText, bar + "\n");
  EXPECT_EQ(checkedPaths(w), QStringList{bar});
}

// A name holding a no-break space is that file, never its neighbour with a
// plain blank in the same place.
TEST_F(EraserWindowTest, ANameWithANoBreakSpaceIsTakenFromTheClipboardAsItStands) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  retrieveClipboard = true;
  file(QStringLiteral("driveC/Work/a b.txt"));
  const QString noBreak = file(QStringLiteral("driveC/Work/a\u00a0b.txt"));
  const QString separated = file(QStringLiteral("driveC/Work/c\u2028d.txt"));
  QGuiApplication::clipboard()->setText(noBreak + "\r\n" + separated + "\r\n");
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F5);
  EXPECT_EQ(checkedPaths(w), (QStringList{noBreak, separated}));
}

TEST_F(EraserWindowTest, PathsOnLinesOfThisSystemAndFilesCopiedInAFileManagerAreOffered) {
  const QString a = file(QStringLiteral("driveC/Work/a.txt"));
  const QString b = file(QStringLiteral("driveC/Work/b c.txt"));
  // As text with line feeds.
  QGuiApplication::clipboard()->setText(a + "\n" + b + "\n");
  frmDelete w;
  start(w);
  EXPECT_EQ(clipboardWindowText, a + "\n" + b + "\n");
  EXPECT_EQ(checkedPaths(w), QStringList({a, b}));
  // As a file list (F5 takes it again).
  auto *files = new QMimeData;
  files->setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
  QGuiApplication::clipboard()->setMimeData(files);
  QTest::keyClick(w.ListView1, Qt::Key_F5);
  EXPECT_EQ(clipboardWindowText, a + "\n" + b + "\n");
  EXPECT_EQ(w.entries().size(), 4);
  EXPECT_EQ(checkedPaths(w).size(), 2);
}

TEST_F(EraserWindowTest, NamesTypedIntoTheClipboardWindowCanBeRetrieved) {
  const QString a = file(QStringLiteral("driveC/a.txt"));
  QGuiApplication::clipboard()->setText(QStringLiteral("no names here"));
  bool disabledFirst = false;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    disabledFirst = !v.cmdRetrieve->isEnabled();
    v.Text1->selectAll();
    QTest::keyClicks(v.Text1, a);
    EXPECT_TRUE(v.cmdRetrieve->isEnabled());
    v.cmdRetrieve->click();
  });
  frmDelete w;
  start(w);
  EXPECT_TRUE(disabledFirst);
  EXPECT_EQ(checkedPaths(w), QStringList{a});
}

// A retrieved name that names no file is an entry checked like the others,
// marked as not found; the run finds nothing to delete for it.
TEST_F(EraserWindowTest, ARetrievedNameOfNoFileIsCheckedAndMarkedNotFound) {
  const QString a = file(QStringLiteral("driveC/a.txt"));
  const QString none = path(QStringLiteral("driveC/none.txt"));
  QGuiApplication::clipboard()->setText(a);
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    v.Text1->moveCursor(QTextCursor::End);
    QTest::keyClicks(v.Text1, none);
    v.cmdRetrieve->click();
  });
  frmDelete w;
  start(w);
  ASSERT_EQ(w.entries().size(), 2);
  EXPECT_EQ(checkedPaths(w), (QStringList{a, none}));
  EXPECT_TRUE(w.entries()[0].found);
  EXPECT_FALSE(w.entries()[1].found);

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F12);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Delete [ 2 ] checked files from disk ? ")));
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_TRUE(w.Text1->toPlainText().endsWith(summaryLine(1))) << w.Text1->toPlainText().toStdString();
}

// A name typed beside the notice of a clipboard without file names is
// retrieved without the notice, which never becomes an entry.
TEST_F(EraserWindowTest, ANameTypedBesideTheNoticeIsRetrievedWithoutIt) {
  const QString a = file(QStringLiteral("driveC/a.txt"));
  QGuiApplication::clipboard()->setText(QStringLiteral("no names here"));
  bool blankLineEnabled = true;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    v.Text1->moveCursor(QTextCursor::End);
    QTest::keyClick(v.Text1, Qt::Key_Return);
    blankLineEnabled = v.cmdRetrieve->isEnabled();
    QTest::keyClicks(v.Text1, a);
    v.cmdRetrieve->click();
  });
  frmDelete w;
  start(w);
  EXPECT_FALSE(blankLineEnabled);
  ASSERT_EQ(w.entries().size(), 1);
  EXPECT_EQ(checkedPaths(w), QStringList{a});
}

TEST_F(EraserWindowTest, AFileThatIsNoListIsNotLoadedAndNeverWrittenOver) {
  const QString list = file(QStringLiteral("lists/good.lst"));
  QByteArray picture("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16);
  const QString png = writeFile(QStringLiteral("lists/photo.png"), picture);
  frmDelete w;
  start(w);
  const QString a = file(QStringLiteral("driveC/a.txt"));
  w.addEntry(entryFromDisk(a));
  const QString before = w.listPath();
  prompts().clear();
  saveAnswer = 0;  // no save of the altered list
  answers.push_back(png);
  QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list of file names:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(png));
  EXPECT_EQ(w.entries().size(), 1) << "the list stays as it was";
  EXPECT_EQ(w.listPath(), before) << "a save would not go to the picture";
  EXPECT_EQ(readFile(QStringLiteral("lists/photo.png")), picture);
  (void)list;
  // A settings file that names it: the default list is taken instead.
  w.close();
  writeFile(QStringLiteral("VH_Eraser.ini"), png.toUtf8() + "\r\n");
  prompts().clear();
  frmDelete again;
  again.startUp();
  EXPECT_EQ(again.listPath(), defaultListPath());
  EXPECT_TRUE(again.entries().isEmpty());
  EXPECT_EQ(prompts().messages.size(), 1);
}

// A list path in the settings that names a picture: the default list is
// read in its place, and a save (Ctrl+F12) keeps its names; a default list
// that is itself no list is never written over.
TEST_F(EraserWindowTest, ASavedPathThatIsNoListFallsBackToTheDefaultListAsItIs) {
  retrieveClipboard = false;
  QByteArray picture("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16);
  const QString png = writeFile(QStringLiteral("lists/photo.png"), picture);
  const QString b = file(QStringLiteral("driveC/b.txt"));
  const QByteArray kept = serializeListFile({entryFromDisk(b)}, defaultListPath());
  writeFile(QStringLiteral("ToDeleteList.lst"), kept);
  writeFile(QStringLiteral("VH_Eraser.ini"), png.toUtf8() + "\r\n");
  {
    frmDelete w;
    start(w);
    EXPECT_EQ(w.listPath(), defaultListPath());
    ASSERT_EQ(w.entries().size(), 1);
    EXPECT_EQ(w.entries()[0].path, b);
    QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(readFile(QStringLiteral("ToDeleteList.lst")), kept);
    w.close();
  }
  // The default list a picture as well: it stays as it is.
  writeFile(QStringLiteral("ToDeleteList.lst"), picture);
  writeFile(QStringLiteral("VH_Eraser.ini"), "\r\n");
  prompts().clear();
  frmDelete w;
  start(w);
  EXPECT_TRUE(w.entries().isEmpty());
  w.addEntry(entryFromDisk(b));
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(readFile(QStringLiteral("ToDeleteList.lst")), picture);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
}

// The list was kept on a stick (E:) that is not plugged in now: its copy in
// the drive folder Drive_E on another drive is read instead.
TEST_F(EraserWindowTest, AListOnADriveThatIsAbsentIsTakenFromItsDriveFolder) {
  retrieveClipboard = false;
  const QString b = file(QStringLiteral("driveC/b.txt"));
  const QString copy = path(QStringLiteral("driveG/Drive_E/Lists/a.lst"));
  writeFile(QStringLiteral("driveG/Drive_E/Lists/a.lst"), serializeListFile({entryFromDisk(b)}, copy));
  writeFile(QStringLiteral("VH_Eraser.ini"), "E:\\Lists\\a.lst\r\n");
  frmDelete w;
  start(w);
  EXPECT_EQ(w.listPath(), copy);
  ASSERT_EQ(w.entries().size(), 1);
  EXPECT_EQ(w.entries()[0].path, b);
}

TEST_F(EraserWindowTest, ItsWindowsShowTheirControlsWholeOnBothScreens) {
  const QString a = file(QStringLiteral("driveC/a.txt"));
  QGuiApplication::clipboard()->setText(a);
  QStringList faults;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    v.show();
    QApplication::processEvents();
    EXPECT_LE(v.width(), vh::test::kSmallScreenWindow.width());
    EXPECT_LE(v.height(), vh::test::kSmallScreenWindow.height());
    faults << vh::test::controlProblems(&v);
    v.cmdExit->click();
  });
  frmDelete w;
  start(w);
  for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow})
    faults << vh::test::layoutProblemsAt(&w, size);
  EXPECT_EQ(faults, QStringList());
}

TEST_F(EraserWindowTest, MirrorRunFromTheWindowDeletesIdenticalCopiesOnly) {
  const QString f = file(QStringLiteral("driveC/Work/a.txt"), "the same");
  const QString copy = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "the same");
  const QString different = file(QStringLiteral("driveG/Work/a.txt"), "not the same");
  frmDelete w;
  // Drive C unchecked: the listed file stays.
  const QString log = mirrorRunFromTheWindow(w, f, "G");
  EXPECT_TRUE(QFileInfo::exists(f));
  EXPECT_FALSE(QFileInfo::exists(copy));
  EXPECT_TRUE(QFileInfo::exists(different));
  EXPECT_TRUE(log.contains(keptLine(different, QStringLiteral("its size differs from the listed file's"))))
      << log.toStdString();
  EXPECT_TRUE(log.endsWith(summaryLine(1)));
}

TEST_F(EraserWindowTest, MirrorRunDeletesNoFileAPathWithDotDotDoesNotName) {
  // "nosuch/.." leads nowhere on this system, so the entry names no file;
  // neither the file its tidied form names nor that file's copies go.
  const QString other = file(QStringLiteral("driveC/Work/victim.txt"), "same");
  const QString copy = file(QStringLiteral("driveG/Work/victim.txt"), "same");
  frmDelete w;
  const QString log = mirrorRunFromTheWindow(w, path(QStringLiteral("driveC/Work/nosuch/../victim.txt")), "CG");
  EXPECT_TRUE(QFileInfo::exists(other)) << log.toStdString();
  EXPECT_TRUE(QFileInfo::exists(copy)) << log.toStdString();
  EXPECT_TRUE(log.endsWith(summaryLine(0))) << log.toStdString();
}

TEST_F(EraserWindowTest, MirrorRunComparesRegularFilesOnlyAndNeverWaitsOnAPipe) {
  // Opening a named pipe to read waits for a writer that never comes: a
  // link to one is kept unread, as the listed file or as its copy.
  struct Case {
    const char *listed, *candidate;
  };
  const QString pipe = path(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const Case &c : {Case{"file", "pipe"}, Case{"pipe", "file"}}) {
    SCOPED_TRACE(c.listed);
    const QString listed = path(QStringLiteral("driveC/Work/a.txt"));
    const QString candidate = path(QStringLiteral("driveG/Work/a.txt"));
    for (const auto &[name, kind] :
         {std::pair{"driveC/Work/a.txt", c.listed}, std::pair{"driveG/Work/a.txt", c.candidate}}) {
      QFile::remove(path(QString::fromLatin1(name)));
      file(QString::fromLatin1(name), QByteArray());
      if (QByteArray(kind) == "pipe") {
        QFile::remove(path(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::link(pipe, path(QString::fromLatin1(name))));
      }
    }
    frmDelete w;
    const QString log = mirrorRunFromTheWindow(w, listed, "G");
    EXPECT_TRUE(QFileInfo(candidate).isSymLink() || QFileInfo(candidate).isFile()) << log.toStdString();
    EXPECT_TRUE(log.contains(candidate + QStringLiteral("   (kept: "))) << log.toStdString();
  }
}

TEST_F(EraserWindowTest, MirrorRunKeepsASecondNameOfTheListedFile) {
  // A hard link, or the same folder mounted twice, is the listed file
  // under another name: it is no copy, and taking it takes the file.
  const QString f = file(QStringLiteral("driveC/Work/a.txt"), "x");
  QDir().mkpath(path(QStringLiteral("driveG/Work")));
  const QString second = path(QStringLiteral("driveG/Work/a.txt"));
  ASSERT_EQ(::link(QFile::encodeName(f).constData(), QFile::encodeName(second).constData()), 0);
  frmDelete w;
  const QString log = mirrorRunFromTheWindow(w, f, "G");
  EXPECT_TRUE(QFileInfo::exists(second));
  EXPECT_TRUE(log.contains(keptLine(second, QStringLiteral("it is the listed file itself")))) << log.toStdString();
  EXPECT_TRUE(log.endsWith(summaryLine(0))) << log.toStdString();
}

TEST_F(EraserWindowTest, MirrorRunTakesACopyOnlyFromTheCheckedDriveItLiesOn) {
  // Drive G's "Work" leads to drive H's, as a folder of / does to a drive
  // mounted on it: the copy found through it lies on H, which is not
  // checked, and stays.
  setDriveTableOverride(fakeDrives(QStringLiteral("CGH"), QStringLiteral("drive")));
  const QString f = file(QStringLiteral("driveC/Work/a.txt"), "same");
  const QString onH = file(QStringLiteral("driveH/Work/a.txt"), "same");
  ASSERT_TRUE(QFile::link(path(QStringLiteral("driveH/Work")), path(QStringLiteral("driveG/Work"))));
  const QString throughG = path(QStringLiteral("driveG/Work/a.txt"));
  frmDelete w;
  const QString log = mirrorRunFromTheWindow(w, f, "G");
  EXPECT_TRUE(QFileInfo::exists(onH)) << log.toStdString();
  EXPECT_TRUE(log.contains(throughG + QStringLiteral("   (kept: it lies on drive H:"))) << log.toStdString();
  EXPECT_TRUE(log.endsWith(summaryLine(0))) << log.toStdString();
  // With H checked as well the copy goes, from H.
  w.cmdClose->click();
  w.ListView2->topLevelItem(2)->setCheckState(0, Qt::Checked);
  prompts().queueAnswer(mb::Yes);
  w.mnuDeleteFiles->trigger();
  EXPECT_FALSE(QFileInfo::exists(onH)) << w.Text1->toPlainText().toStdString();
  EXPECT_TRUE(w.Text1->toPlainText().contains(QStringLiteral("\n") + onH + QStringLiteral("\n")))
      << w.Text1->toPlainText().toStdString();
  EXPECT_TRUE(QFileInfo::exists(f));
}

TEST_F(EraserWindowTest, MirrorRunTakesTheDrivesAsTheListShowedThem) {
  // A stick pulled and another plugged in since the drives were read: the
  // letters now stand for other mounts.  The run goes to the mount the
  // checked row named, under whatever letter it has now, and to no other.
  const QString f = file(QStringLiteral("driveC/Work/a.txt"), "same");
  const QString chosen = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "same");
  const QString other = file(QStringLiteral("driveH/Drive_C/Work/a.txt"), "same");
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  QList<Drive> now = fakeDrives(QStringLiteral("CGH"), QStringLiteral("drive"));
  std::swap(now[1].root, now[2].root);  // G is driveH now, H is driveG
  setDriveTableOverride(now);
  const QString log = mirrorRunFromTheWindow(w, f, "G");
  EXPECT_FALSE(QFileInfo::exists(chosen)) << log.toStdString();
  EXPECT_TRUE(QFileInfo::exists(other)) << log.toStdString();
  EXPECT_TRUE(QFileInfo::exists(f));
  // A checked drive that is gone by now has nothing to delete.
  const QString again = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "same");
  setDriveTableOverride(fakeDrives(QStringLiteral("CH"), QStringLiteral("drive")));
  w.cmdClose->click();
  prompts().queueAnswer(mb::Yes);
  w.mnuDeleteFiles->trigger();
  EXPECT_TRUE(QFileInfo::exists(again)) << w.Text1->toPlainText().toStdString();
  EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(EraserWindowTest, MirrorRunKeepsTheDrivesItStartedWithToItsEnd) {
  // The mounts change while the run goes on: its letters keep the mounts
  // they had when Yes was answered.
  setDriveTableOverride(fakeDrives(QStringLiteral("CGH"), QStringLiteral("drive")));
  const QString a = file(QStringLiteral("driveC/Work/a.txt"), "a");
  const QString b = file(QStringLiteral("driveC/Work/b.txt"), "b");
  const QString copyA = file(QStringLiteral("driveG/Drive_C/Work/a.txt"), "a");
  const QString copyB = file(QStringLiteral("driveG/Drive_C/Work/b.txt"), "b");
  const QString otherB = file(QStringLiteral("driveH/Drive_C/Work/b.txt"), "b");
  frmDelete w;
  mirrorRunFromTheWindow(w, a, "");
  w.cmdClose->click();
  Entry e = entryFromDisk(b);
  e.checked = true;
  w.addEntry(e);
  w.ListView2->topLevelItem(1)->setCheckState(0, Qt::Checked);  // G
  setTrashFunction([&](const QString &p, QString *why) {
    QList<Drive> now = fakeDrives(QStringLiteral("CGH"), QStringLiteral("drive"));
    std::swap(now[1].root, now[2].root);
    setDriveTableOverride(now);
    return moveToRecycleBin(p, why);
  });
  prompts().queueAnswer(mb::Yes);
  w.mnuDeleteFiles->trigger();
  const QString log = w.Text1->toPlainText();
  EXPECT_FALSE(QFileInfo::exists(copyA)) << log.toStdString();
  EXPECT_FALSE(QFileInfo::exists(copyB)) << log.toStdString();
  EXPECT_TRUE(QFileInfo::exists(otherB)) << log.toStdString();
  EXPECT_TRUE(QFileInfo::exists(a) && QFileInfo::exists(b));
}

TEST_F(EraserWindowTest, RunLocksTheListsAndEscStopsIt) {
  const QString a = file(QStringLiteral("driveC/a.txt"));
  const QString b = file(QStringLiteral("driveC/b.txt"));
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  for (const QString &p : {a, b}) {
    Entry e = entryFromDisk(p);
    e.checked = true;
    w.addEntry(e);
  }
  bool lockedDuringRun = false;
  setTrashFunction([&](const QString &p, QString *why) {
    lockedDuringRun = !w.mnuRemoveChecked->isEnabled() && !w.ListView1->isEnabled() && !w.mnuFromClip->isEnabled();
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    return moveToRecycleBin(p, why);
  });
  prompts().queueAnswer(mb::Yes);
  w.mnuDeleteFiles->trigger();
  EXPECT_TRUE(lockedDuringRun);
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_TRUE(QFileInfo::exists(b));
  EXPECT_TRUE(w.Text1->toPlainText().contains(stoppedLine()));
  EXPECT_TRUE(w.Text1->toPlainText().endsWith(summaryLine(1)));
  EXPECT_TRUE(w.mnuRemoveChecked->isEnabled());
}

TEST_F(EraserWindowTest, AnsweringNoOrAnEmptyListShowsNoPanel) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  w.mnuDeleteFiles->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/a.txt"))));
  prompts().queueAnswer(mb::No);
  w.mnuDeleteFiles->trigger();
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("driveC/a.txt"))));
}

TEST_F(EraserWindowTest, CommandsOnEntriesAreGreyedWhileTheListHasNone) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  const auto enabled = [&](std::initializer_list<QAction *> actions, bool on) {
    for (QMenu *m : w.menuBar()->findChildren<QMenu *>()) QMetaObject::invokeMethod(m, "aboutToShow");
    for (QAction *a : actions) {
      EXPECT_EQ(a->isEnabled(), on) << a->text().toStdString();
    }
  };
  enabled({w.mnuEdit, w.mnuSelectAll, w.mnuCheckPresent, w.mnuDeleteFiles, w.mnuRemoveChecked, w.mnuDeleteCurr}, false);
  // Filling the list needs none.
  enabled({w.mnuFromClip, w.mnuAddItem, w.mnuOpenList, w.mnuFind}, true);
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/a.txt"))));
  w.ListView1->setCurrentItem(nullptr);
  enabled({w.mnuSelectAll, w.mnuCheckPresent, w.mnuDeleteFiles, w.mnuRemoveChecked}, true);
  enabled({w.mnuEdit, w.mnuDeleteCurr}, false);
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  enabled({w.mnuEdit, w.mnuDeleteCurr}, true);
  w.mnuSelectAll->trigger();
  EXPECT_EQ(marks(w), QList<bool>({true}));
  w.mnuDeleteCurr->trigger();
  enabled({w.mnuEdit, w.mnuSelectAll, w.mnuCheckPresent, w.mnuDeleteFiles, w.mnuRemoveChecked, w.mnuDeleteCurr}, false);
}

TEST_F(EraserWindowTest, MarksChangeOnlyByTheCheckCommands) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  for (const char *name : {"a.txt", "b.txt", "c.txt"}) w.addEntry(entryFromDisk(file(QStringLiteral("driveC/") + name)));
  w.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);  // b
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(2));     // c

  prompts().queueAnswer(mb::No);
  w.mnuRemoveChecked->trigger();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Remove [ 1 ] checked files from list ? "));
  EXPECT_EQ(marks(w), QList<bool>({false, true, false})) << "No leaves every mark as it was";

  // c moves up past b: each keeps its own mark.
  w.Image2->click();
  EXPECT_EQ(w.entries()[1].path, path(QStringLiteral("driveC/c.txt")));
  EXPECT_EQ(marks(w), QList<bool>({false, false, true}));
  EXPECT_EQ(w.currentIndex(), 1);
  w.Image2->click();
  w.Image2->click();  // the first entry goes no further up
  EXPECT_EQ(w.entries()[0].path, path(QStringLiteral("driveC/c.txt")));

  frmFindStringInList::setRunner([](frmFindStringInList &f) {
    f.cmdGotoTop->click();
    f.txtStrToFind->setText(QStringLiteral("B.TXT"));
    f.cmdSearch->click();
  });
  w.mnuFind->trigger();
  EXPECT_EQ(w.entries()[w.currentIndex()].path, path(QStringLiteral("driveC/b.txt")));
  EXPECT_EQ(marks(w), QList<bool>({false, false, true})) << "finding an entry does not check it";
  EXPECT_EQ(w.settings.text(line::FindText), QStringLiteral("B.TXT"));

  QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(marks(w), QList<bool>({true, true, true}));
  prompts().queueAnswer(mb::Yes);
  w.mnuUnselectAll->trigger();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Uncheck [ 3 ] files in list?"));
  EXPECT_EQ(marks(w), QList<bool>({false, false, false}));
  QFile::remove(path(QStringLiteral("driveC/a.txt")));
  w.mnuCheckPresent->trigger();  // the found marks were made before the file went
  EXPECT_EQ(marks(w), QList<bool>({true, true, true}));
}

// Every command of the menus carries its picture beside the caption.
TEST_F(EraserWindowTest, EveryMenuCommandHasAnIcon) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  int commands = 0;
  for (QAction *menu : w.menuBar()->actions())
    for (QAction *a : menu->menu()->actions()) {
      if (a->isSeparator()) continue;
      ++commands;
      EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    }
  EXPECT_EQ(commands, 18);
}

TEST_F(EraserWindowTest, FindSaysWhenNothingFurtherHoldsTheText) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/Report.txt"))));
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  frmFindStringInList::setRunner([](frmFindStringInList &f) {
    f.txtStrToFind->setText(QStringLiteral("report"));
    f.cmdSearch->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_F, Qt::ControlModifier);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No (further) find for: \r\n\r\n\"report\""));
}

// An altered list let go ("No Save") for another list file: the list shown
// is that file's, so the exit's auto save leaves the file as it is, its own
// comment lines too.
TEST_F(EraserWindowTest, AListOpenedAfterAnAlteredOneIsNotWrittenBackAtTheExit) {
  retrieveClipboard = false;
  const QString a = file(QStringLiteral("driveC/a.txt")), b = file(QStringLiteral("driveC/b.txt"));
  const QByteArray own = "; kept by hand: the drafts of May\r\n" + b.toUtf8() + "\r\n\r\n";
  const QString other = writeFile(QStringLiteral("lists/other.lst"), own);
  {
    frmDelete w;
    start(w);
    w.chkAutoSaveOnExit->setChecked(true);
    answers.push_back(a);  // Add item, by Enter in the list
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    ASSERT_TRUE(w.changed());
    saveAnswer = 0;  // no save of the altered list
    answers.push_back(other);
    QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(w.entries().size(), 1);
    EXPECT_EQ(w.entries()[0].path, b);
    EXPECT_FALSE(w.changed());
    w.close();
  }
  EXPECT_EQ(readFile(QStringLiteral("lists/other.lst")), own);
}

TEST_F(EraserWindowTest, OpeningANamedPipeAsAListNeitherWaitsNorWritesOverIt) {
  // Reading a pipe waits for a writer that never comes (and a device like
  // /dev/zero never ends): only a regular file is read as a list.
  retrieveClipboard = false;
  const QString a = file(QStringLiteral("driveC/a.txt"));
  const QString pipe = path(QStringLiteral("pipe.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(a));
  answers.push_back(pipe);
  QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(w.entries().size(), 1) << "the list stays as it was";
  EXPECT_EQ(w.entries()[0].path, a);
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
}

TEST_F(EraserWindowTest, TheRowsOfAListShareTheirFoundMarksPictures) {
  // A picture of its own for every row made a list of 100,000 names take
  // 7 GB and half a minute to open.
  retrieveClipboard = false;
  const QString a = file(QStringLiteral("driveC/a.txt")), b = file(QStringLiteral("driveC/b.txt"));
  QByteArray list;
  for (const QString &name : {a, path(QStringLiteral("driveC/gone1.txt")), b, path(QStringLiteral("driveC/gone2.txt"))})
    list += name.toUtf8() + "\r\n\r\n";
  const QString listPath = writeFile(QStringLiteral("many.lst"), list);
  frmDelete w;
  start(w);
  answers.push_back(listPath);
  QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 4);
  QSet<qint64> found, missing;
  for (int i = 0; i < 4; ++i) {
    const QTreeWidgetItem *row = w.ListView1->topLevelItem(i);
    (w.entries()[i].found ? found : missing) << row->icon(0).cacheKey();
  }
  EXPECT_EQ(found.size(), 1);
  EXPECT_EQ(missing.size(), 1);
  EXPECT_NE(*found.begin(), *missing.begin());
}

TEST_F(EraserWindowTest, ListFileIsWrittenWholeAndReadBack) {
  retrieveClipboard = false;
  const QString a = file(QStringLiteral("driveC/a.txt"), "12345");
  const QString b = file(QStringLiteral("driveC/b.txt"), "");
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(b));
  answers.push_back(a);  // Add item, by Enter in the list
  QTest::keyClick(w.ListView1, Qt::Key_Return);
  ASSERT_EQ(w.entries().size(), 2);
  EXPECT_EQ(requests.back().title, QStringLiteral("Get file to add to delete list"));
  EXPECT_TRUE(w.changed());
  EXPECT_EQ(w.entries()[0].path, a) << "the list keeps its rows sorted by name";

  const QString listPath = path(QStringLiteral("lists/mine.lst"));
  QDir().mkpath(path(QStringLiteral("lists")));
  answers.push_back(listPath);
  w.mnuSaveList->trigger();
  EXPECT_EQ(requests.back().title, QStringLiteral("Save \"ToDelete\" file as LST file"));
  EXPECT_FALSE(w.changed());
  const QList<Entry> saved = w.entries();
  EXPECT_EQ(readFile(listPath), serializeListFile(saved, listPath));
  EXPECT_TRUE(readFile(listPath).startsWith(QByteArray(QByteArray("; \r\n; Item No.: 1\r\n; \r\n") + a.toUtf8() + "\r\nDate: ")));
  EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(";  File:  ") + listPath));

  // Del removes the entry from the list only.
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  EXPECT_EQ(w.entries().size(), 1);
  EXPECT_TRUE(QFileInfo::exists(a));

  // Opening the list again asks first, then reads what was written.
  saveAnswer = 0;
  answers.push_back(listPath);
  w.mnuOpenList->trigger();
  EXPECT_EQ(saveQuestions, 1);
  QList<Entry> back = w.entries();
  ASSERT_EQ(back.size(), 2);
  for (Entry &e : back) e.checked = false;
  QList<Entry> want = saved;
  for (Entry &e : want) e.checked = false;
  EXPECT_EQ(back, want);
}

// A list saved by an editor as UTF-16 or UTF-32 names the same files as
// its UTF-8 form; one cut inside a character is still no list, and stays.
TEST_F(EraserWindowTest, AListSavedAsUtf16OrUtf32IsReadByItsCharacters) {
  retrieveClipboard = false;
  const QString a = file(QStringLiteral("driveC/Größe Жизнь.txt"), "12345");
  const QString text = QStringLiteral("; a comment\r\n") + a + QStringLiteral("\r\n");
  QByteArray le16("\xff\xfe", 2), be16("\xfe\xff", 2), le32("\xff\xfe\0\0", 4);
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    le16 += char(u & 0xff), le16 += char(u >> 8);
    be16 += char(u >> 8), be16 += char(u & 0xff);
  }
  for (const char32_t u : text.toUcs4()) {
    for (int k = 0; k < 4; ++k) le32 += char((u >> (8 * k)) & 0xff);
  }
  const struct {
    const char *name;
    QByteArray bytes;
    bool read;
  } cases[] = {{"le16.lst", le16, true}, {"be16.lst", be16, true}, {"le32.lst", le32, true},
               {"cut16.lst", le16.chopped(1), false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString listPath = writeFile(QStringLiteral("lists/") + QString::fromLatin1(c.name), c.bytes);
    frmDelete w;
    start(w);
    const QList<Entry> before = w.entries();
    prompts().clear();
    answers.push_back(listPath);
    w.mnuOpenList->trigger();
    if (c.read) {
      EXPECT_TRUE(prompts().messages.isEmpty());
      ASSERT_EQ(w.entries().size(), 1);
      EXPECT_EQ(w.entries()[0].path, a);
    } else {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list of file names:"));
      EXPECT_EQ(w.entries(), before) << "the list shown stays";
    }
    EXPECT_EQ(readFile(QStringLiteral("lists/") + QString::fromLatin1(c.name)), c.bytes) << "opening writes nothing";
    w.close();
  }
}

// A name the list file could not give back is refused at the edit, and a
// list holding one (typed into the clipboard window) is not saved: no name
// is dropped by a save or read back as another.
TEST_F(EraserWindowTest, NamesTheListFileCannotHoldAreRefusedAndNeverSaved) {
  const QString a = file(QStringLiteral("driveC/a.txt"));
  QGuiApplication::clipboard()->setText(a);
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    v.Text1->moveCursor(QTextCursor::End);
    QTest::keyClicks(v.Text1, QStringLiteral("; notes.txt"));
    v.cmdRetrieve->click();
  });
  frmDelete w;
  start(w);
  ASSERT_EQ(w.entries().size(), 2);
  ASSERT_EQ(w.entries()[1].path, QStringLiteral("; notes.txt"));

  const QString listPath = path(QStringLiteral("mine.lst"));
  prompts().clear();
  answers.push_back(listPath);
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("comment"))) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(w.changed());
  EXPECT_FALSE(QFileInfo::exists(listPath));

  // Backspace edits the current entry: an empty name and one beginning
  // with ";" are refused and the entry keeps its name.
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
  QString typed;
  frmEditNode::setRunner([&](frmEditNode &e) {
    e.txtEditNode->setText(typed);
    e.cmdAccept->click();
  });
  for (const QString &bad : {QString(), QStringLiteral("  "), QStringLiteral(";b.txt")}) {
    typed = bad;
    prompts().clear();
    QTest::keyClick(w.ListView1, Qt::Key_Backspace);
    EXPECT_EQ(w.entries()[1].path, QStringLiteral("; notes.txt")) << bad.toStdString();
    EXPECT_EQ(prompts().messages.size(), 1) << bad.toStdString();
  }
  typed = path(QStringLiteral("driveC/notes.txt"));
  QTest::keyClick(w.ListView1, Qt::Key_Backspace);
  answers.push_back(listPath);
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(w.changed());
  QStringList back;
  for (const Entry &e : parseListFile(readFile(listPath))) back << e.path;
  EXPECT_EQ(back, (QStringList{a, typed}));
}

TEST_F(EraserWindowTest, ANameWithAControlCharacterIsNeverSavedIntoAListThatWouldNotReadBack) {
  // Such a byte marks a binary file to the list reader, which then takes
  // nothing of the whole list: the name is refused at the save and at the
  // edit, as a name beginning with ";" is.
  const QString odd = file(QStringLiteral("driveC/odd\x01name.txt"));
  const QString listPath = writeFile(QStringLiteral("mine.lst"), "; kept as it is\r\n");
  QGuiApplication::clipboard()->setText(odd);
  prompts().queueAnswer(mb::Yes);
  frmDelete w;
  start(w);
  ASSERT_EQ(w.entries().size(), 1);
  ASSERT_EQ(w.entries()[0].path, odd);
  prompts().clear();
  answers.push_back(listPath);
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_TRUE(w.changed());
  EXPECT_EQ(readFile(listPath), QByteArray("; kept as it is\r\n"));

  const QString plain = file(QStringLiteral("driveC/plain.txt"));
  QString typed = path(QStringLiteral("driveC/tab\x1bname.txt"));
  frmEditNode::setRunner([&](frmEditNode &e) {
    e.txtEditNode->setText(typed);
    e.cmdAccept->click();
  });
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_Backspace);
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w.entries()[0].path, odd);
  typed = plain;
  QTest::keyClick(w.ListView1, Qt::Key_Backspace);
  answers.push_back(listPath);
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(w.changed());
  ASSERT_EQ(parseListFile(readFile(listPath)).size(), 1);
  EXPECT_EQ(parseListFile(readFile(listPath))[0].path, plain);
}

// A list too large to be read is left unread and never written over with
// the names the window shows instead.
TEST_F(EraserWindowTest, AListTooLargeToReadIsNeverWrittenOver) {
  retrieveClipboard = false;
  QDir().mkpath(path(QStringLiteral("lists")));
  const QString big = path(QStringLiteral("lists/huge.lst"));
  const qint64 bigSize = 257LL * 1024 * 1024;
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(bigSize));
  }
  frmDelete w;
  start(w);
  const QString a = file(QStringLiteral("driveC/a.txt"));
  answers.push_back(a);  // Add item, by Enter in the list
  QTest::keyClick(w.ListView1, Qt::Key_Return);
  saveAnswer = 0;
  answers.push_back(big);
  QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(w.listPath(), big);
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_TRUE(w.changed());
  EXPECT_EQ(QFileInfo(big).size(), bigSize);
}

TEST_F(EraserWindowTest, AFailedWriteIsReportedAndTheOldFileStays) {
  retrieveClipboard = false;
  const QString listPath = writeFile(QStringLiteral("old.lst"), "old contents");
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/a.txt"))));
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/b.txt"))));
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  answers.push_back(path(QStringLiteral("no/such/folder/x.lst")));
  EXPECT_FALSE(w.SaveListFileAs());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_TRUE(w.changed());
  EXPECT_EQ(readFile(listPath), QByteArray("old contents"));
  // With auto save on, a list that cannot be written keeps the window open.
  w.chkAutoSaveOnExit->click();
  answers.push_back(path(QStringLiteral("no/such/folder/x.lst")));
  w.mnuExit->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(QFileInfo::exists(settingsPath()));
}

TEST_F(EraserWindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  retrieveClipboard = false;
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), settingsPath()));
  {
    frmDelete w;
    start(w);
    prompts().messages.clear();
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QFileInfo(settingsPath()).symLinkTarget(), "/proc/self/mem");
}

TEST_F(EraserWindowTest, ExitAsksForAChangedListAndWritesTheSettings) {
  retrieveClipboard = false;
  {
    frmDelete w;
    start(w);
    w.addEntry(entryFromDisk(file(QStringLiteral("driveC/a.txt"))));
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    ASSERT_TRUE(w.changed());
    saveAnswer = -1;
    w.mnuExit->trigger();
    EXPECT_TRUE(w.isVisible()) << "Cancel keeps the window open";
    EXPECT_FALSE(QFileInfo::exists(settingsPath()));
    // With auto save on and no list file yet, the save dialog asks for a
    // name; cancelling it does not keep the program open.
    w.chkFilesOnSelectedDrives->setChecked(true);
    w.chkAutoSaveOnExit->click();
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(requests.back().title, QStringLiteral("Save \"ToDelete\" file as LST file"));
  }
  const QStringList lines = QString::fromUtf8(readFile(settingsPath())).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[0], defaultListPath());
  EXPECT_EQ(lines[5], QStringLiteral("1"));
  EXPECT_EQ(lines[6], QStringLiteral("1"));
  EXPECT_GT(lines[3].toInt(), 10000);
  EXPECT_FALSE(QFileInfo::exists(defaultListPath()));

  // Auto save on and an existing list: written without a question.
  writeFile(QStringLiteral("ToDeleteList.lst"), "");
  frmDelete w;
  start(w);
  EXPECT_TRUE(w.chkAutoSaveOnExit->isChecked());
  EXPECT_TRUE(w.chkFilesOnSelectedDrives->isChecked());
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/b.txt"))));
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/c.txt"))));
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  w.close();
  EXPECT_EQ(saveQuestions, 1);
  EXPECT_TRUE(readFile(defaultListPath()).contains(path(QStringLiteral("driveC/b.txt")).toUtf8()));
}

TEST_F(EraserWindowTest, EditInfoAndOpenWithActOnTheCurrentEntry) {
  retrieveClipboard = false;
  const QString a = file(QStringLiteral("driveC/my file.txt"), "12345");
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(a));
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));

  QStringList info;
  frmTxtInfo::setRunner([&](frmTxtInfo &t) {
    info = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
    t.cmdOk->click();
  });
  w.mnuInfo->trigger();
  ASSERT_EQ(info.size(), 6);
  EXPECT_EQ(info[0], QStringLiteral("my file.txt"));
  EXPECT_EQ(info[2], QStringLiteral("5"));
  EXPECT_EQ(info[3], path(QStringLiteral("driveC")));

  // The program gets the file as one argument, blanks and all.
  const QString program = writeFile(QStringLiteral("bin/viewer"), "#!/bin/sh\n");
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  writeFile(QStringLiteral("programs.lst"), ("viewer\r\n" + path(QStringLiteral("bin")) + "\r\n").toUtf8());
  w.settings.setValue(line::OpenWithList, path(QStringLiteral("programs.lst")));
  QString caption;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    caption = o.windowTitle();
    o.LoadFile();
  });
  w.mnuOpenFileWith->trigger();
  EXPECT_EQ(caption, path(QStringLiteral("programs.lst")));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, program);
  EXPECT_EQ(started[0].arguments, QStringList{a});

  frmEditNode::setRunner([](frmEditNode &e) {
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Edit item content"));
    e.txtEditNode->setText(QStringLiteral("/elsewhere/b.txt"));
    e.cmdAccept->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_Backspace);
  EXPECT_EQ(w.entries()[0].path, QStringLiteral("/elsewhere/b.txt"));
  EXPECT_TRUE(w.changed());
}

TEST_F(EraserWindowTest, SizeColumnSortsByNumberAndThePopupOffersDelete) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  Entry big{QStringLiteral("/big"), QStringLiteral("Date: 1.1.2020 1:00; Size : 1,000,000,000"), {}, {}, false, false};
  Entry small{QStringLiteral("/small"), QStringLiteral("Date: 1.1.2020 1:00; Size : 999,999,999"), {}, {}, false, false};
  for (Entry *e : {&big, &small}) e->size = sizeColumnOf(e->info);
  w.addEntry(big);
  w.addEntry(small);
  w.ListView1->header()->sectionClicked(3);  // descending first
  EXPECT_EQ(w.entries()[0].path, QStringLiteral("/big"));
  w.ListView1->header()->sectionClicked(3);
  EXPECT_EQ(w.entries()[0].path, QStringLiteral("/small"));

  EXPECT_EQ(w.mnuPopup->defaultAction(), w.mnuDeleteFiles);
  const QPoint at = w.ListView1->viewport()->rect().center();
  QTest::mouseRelease(w.ListView1->viewport(), Qt::RightButton, Qt::NoModifier, at);
  EXPECT_TRUE(w.mnuPopup->isVisible());
  w.mnuPopup->hide();
}

TEST_F(EraserWindowTest, RereadDrivesUnchecksThemAndQuickSaveWritesTheListFile) {
  retrieveClipboard = false;
  writeFile(QStringLiteral("ToDeleteList.lst"), "");
  frmDelete w;
  start(w);
  ASSERT_EQ(w.ListView2->topLevelItemCount(), 2);
  EXPECT_EQ(w.ListView2->topLevelItem(1)->checkState(0), Qt::Checked);
  QTest::keyClick(w.ListView1, Qt::Key_F9);
  ASSERT_EQ(w.ListView2->topLevelItemCount(), 2);
  EXPECT_EQ(w.ListView2->topLevelItem(0)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(w.ListView2->topLevelItem(1)->checkState(0), Qt::Unchecked);

  const QString a = file(QStringLiteral("driveC/a.txt"));
  w.addEntry(entryFromDisk(a));
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Saving :  ") + defaultListPath());
  EXPECT_EQ(readFile(defaultListPath()), serializeListFile(w.entries(), defaultListPath()));
  QTest::qWait(1100);
  EXPECT_EQ(w.windowTitle(), titleText(defaultListPath()));
}


// The open-with window from Alt+Backspace: the user keeps the program list
// there, and what is kept reaches the list file and the settings.
TEST_F(EraserWindowTest, OpenWithWindowKeepsItsProgramList) {
  retrieveClipboard = false;
  const QString a = file(QStringLiteral("driveC/a.txt"));
  writeFile(QStringLiteral("bin/first"), "#!/bin/sh\n");
  writeFile(QStringLiteral("bin/second"), "#!/bin/sh\n");
  const QString added = writeFile(QStringLiteral("tools/third"), "#!/bin/sh\n");
  const QString bin = path(QStringLiteral("bin")) + QLatin1Char('/');
  writeFile(QStringLiteral("programs.lst"), ("first\r\n" + bin + "\r\nsecond\r\n" + bin + "\r\nmissing\r\n" + bin + "\r\n").toUtf8());
  writeFile(QStringLiteral("other.lst"), ("second\r\n" + bin + "\r\n").toUtf8());
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(a));
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  w.settings.setValue(line::OpenWithList, path(QStringLiteral("programs.lst")));

  QStringList menu, columns;
  bool fixedWidth = false, viewerOffered = true, marksFound = false;
  QStringList afterMoves;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    for (QAction *m : o.findChild<QMenuBar *>()->actions()) menu << m->text();
    columns << o.ListView1->headerItem()->text(0) << o.ListView1->headerItem()->text(1);
    fixedWidth = o.minimumWidth() == o.maximumWidth() && o.width() == twipsToPixels(11880);
    viewerOffered = o.mnuInternalViewer != nullptr;
    // A missing program is marked unlike one that is there.
    marksFound = o.ListView1->topLevelItem(0)->icon(0).cacheKey() != o.ListView1->topLevelItem(2)->icon(0).cacheKey();
    EXPECT_EQ(o.cmdDelete->toolTip(), QStringLiteral("Delete item from list"));
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    // The keys go to the window as the user meets it: shown and active, so
    // the main window's own shortcuts stay out of it.
    o.show();
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    const auto press = [&o](Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(o.ListView1, key, mods); };
    press(Qt::Key_D, Qt::ControlModifier);  // first below second
    press(Qt::Key_D, Qt::ControlModifier);  // and below missing
    press(Qt::Key_U, Qt::ControlModifier);  // one back up
    for (int i = 0; i < o.ListView1->topLevelItemCount(); ++i) afterMoves << o.ListView1->topLevelItem(i)->text(0);
    answers.push_back(added);
    press(Qt::Key_Insert, Qt::NoModifier);
    o.mnuExit->trigger();
  });
  QTest::keyClick(w.ListView1, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(menu, (QStringList{QStringLiteral("&Close"), QStringLiteral("&Get list"), QStringLiteral("&Edit list"),
                               QStringLiteral("&Toggle \"x86\""), QStringLiteral("&Delete item"),
                               QStringLiteral("&Add program"), QStringLiteral("&Load file")}));
  EXPECT_EQ(columns, (QStringList{QStringLiteral("Program"), QStringLiteral("Location")}));
  EXPECT_TRUE(fixedWidth);
  EXPECT_FALSE(viewerOffered);
  EXPECT_TRUE(marksFound);
  EXPECT_EQ(afterMoves, (QStringList{QStringLiteral("second"), QStringLiteral("first"), QStringLiteral("missing")}));
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().title, QStringLiteral("Add program to list"));
  // Closing writes the list in its new order with the added program.
  const QList<OpenWithProgram> kept = readOpenWithPrograms(path(QStringLiteral("programs.lst")));
  ASSERT_EQ(kept.size(), 4);
  EXPECT_EQ(kept[0].name, QStringLiteral("second"));
  EXPECT_EQ(kept[1].name, QStringLiteral("first"));
  EXPECT_EQ(kept[3].name, QStringLiteral("third"));
  EXPECT_EQ(kept[3].folder, path(QStringLiteral("tools")) + QLatin1Char('/'));
  EXPECT_TRUE(started.empty());

  // "&Get list" reads another list, which the settings keep.
  int rows = 0, rowsAfterEdit = 0;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    answers.push_back(path(QStringLiteral("other.lst")));
    o.mnuGetList->trigger();
    rows = o.ListView1->topLevelItemCount();
    EXPECT_EQ(o.windowTitle(), path(QStringLiteral("other.lst")));
    // "&Edit list" hands the file to the text editor and reads it again
    // when the user says so.
    writeFile(QStringLiteral("other.lst"), ("second\r\n" + bin + "\r\nfirst\r\n" + bin + "\r\n").toUtf8());
    o.mnuEditList->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Reload list of programs from file?"));
    rowsAfterEdit = o.ListView1->topLevelItemCount();
    o.mnuExit->trigger();
  });
  w.mnuOpenFileWith->trigger();
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(rowsAfterEdit, 2);
  EXPECT_EQ(w.settings.text(line::OpenWithList), path(QStringLiteral("other.lst")));
}

// The delete button of the open-with window says so when no program is
// marked, in this program's own words, and says nothing over an empty list.
TEST_F(EraserWindowTest, OpenWithDeleteWithNothingMarkedSaysSo) {
  retrieveClipboard = false;
  const QString bin = path(QStringLiteral("bin")) + QLatin1Char('/');
  writeFile(QStringLiteral("bin/first"), "#!/bin/sh\n");
  writeFile(QStringLiteral("programs.lst"), ("first\r\n" + bin + "\r\n").toUtf8());
  writeFile(QStringLiteral("empty.lst"), "; no programs\r\n");
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/a.txt"))));
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  w.settings.setValue(line::OpenWithList, path(QStringLiteral("programs.lst")));
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
    o.ListView1->clearSelection();
    o.cmdDelete->click();
    o.mnuExit->trigger();
  });
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_Backspace, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No items selected."));
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);

  w.settings.setValue(line::OpenWithList, path(QStringLiteral("empty.lst")));
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

TEST_F(EraserWindowTest, OpenWithWindowSaysWhenItsListIsMissing) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  w.settings.setValue(line::OpenWithList, path(QStringLiteral("nowhere.lst")));
  int rows = -1;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    rows = o.ListView1->topLevelItemCount();
    // Deleting from an empty list does nothing, not even a message.
    const qsizetype before = prompts().messages.size();
    o.cmdDelete->click();
    EXPECT_EQ(prompts().messages.size(), before);
    o.mnuExit->trigger();
  });
  w.mnuOpenFileWith->trigger();
  EXPECT_EQ(rows, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages.first().text.contains(path(QStringLiteral("nowhere.lst"))));
}

TEST_F(EraserWindowTest, OpenWithWindowFindsAndTogglesTheOtherProgramFilesFolder) {
  retrieveClipboard = false;
  writeFile(QStringLiteral("Program Files/Tool/tool"), "#!/bin/sh\n");
  const QString x86 = path(QStringLiteral("Program Files (x86)/Tool")) + QLatin1Char('/');
  const QString plain = path(QStringLiteral("Program Files/Tool")) + QLatin1Char('/');
  writeFile(QStringLiteral("programs.lst"), ("tool\r\n" + x86 + "\r\n").toUtf8());
  frmDelete w;
  start(w);
  w.settings.setValue(line::OpenWithList, path(QStringLiteral("programs.lst")));
  QString shown, toggled;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    shown = o.ListView1->topLevelItem(0)->text(1);
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuToggle->trigger();
    toggled = o.ListView1->topLevelItem(0)->text(1);
    o.mnuExit->trigger();
  });
  w.mnuOpenFileWith->trigger();
  // Read: the program is missing below "(x86)" and found below the other.
  EXPECT_EQ(shown, plain);
  EXPECT_EQ(toggled, x86);
  const QList<OpenWithProgram> kept = readOpenWithPrograms(path(QStringLiteral("programs.lst")));
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(kept[0].folder, x86);
}

TEST(OpenWithTwin, ProgramFilesFoldersSwitch) {
  const struct {
    const char *folder, *twin;
  } cases[] = {
      {"C:\\Program Files\\Tool\\", "C:\\Program Files (x86)\\Tool\\"},
      {"C:\\Program Files (x86)\\Tool\\", "C:\\Program Files\\Tool\\"},
      {"/opt/tool/", "/opt/tool/"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(switchedX86Path(QString::fromLatin1(c.folder)), QString::fromLatin1(c.twin)) << c.folder;
}

// "&Info" shows this program's captions at its own height and least width.
TEST_F(EraserWindowTest, InfoWindowHasTheDeletersCaptionsAndSize) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/a.txt"))));
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  QStringList captions;
  int height = 0, least = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &t) {
    for (QLabel *l : t.captionLabels) captions << l->text();
    height = t.height();
    least = t.minimumWidth();
    t.cmdOk->click();
  });
  QTest::keyClick(w.ListView1, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(captions, (QStringList{QStringLiteral("File Name"), QStringLiteral("File Folder"), QStringLiteral("Archived"),
                                   QStringLiteral("Size"), QStringLiteral("Time"), QStringLiteral("Date")}));
  EXPECT_EQ(height, twipsToPixels(3300));
  EXPECT_EQ(least, twipsToPixels(9585));
}

// At the window's least size the date and the size of an entry can be
// read whole; the file name's column gives up what they need.
TEST_F(EraserWindowTest, DateAndSizeColumnsShowTheirTextWholeAtTheLeastSize) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  w.addEntry(entryFromDisk(file(QStringLiteral("driveC/a.txt"), QByteArray(123456, 'x'))));
  w.resize(w.minimumSize());
  QTest::qWait(20);
  const QFontMetrics metrics(w.ListView1->font());
  const Entry e = w.entries().front();
  ASSERT_EQ(e.size, QStringLiteral("000123456"));
  const int margin = 2 * w.ListView1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w.ListView1) + 2;
  EXPECT_GE(w.ListView1->columnWidth(2), metrics.horizontalAdvance(e.date) + margin) << e.date.toStdString();
  EXPECT_GE(w.ListView1->columnWidth(3), metrics.horizontalAdvance(e.size) + margin);
  int total = 0;
  for (int c = 0; c < 4; ++c) total += w.ListView1->columnWidth(c);
  EXPECT_LE(total, w.ListView1->viewport()->width());
}

TEST_F(EraserWindowTest, FileListIsHigherThanTheDriveList) {
  retrieveClipboard = false;
  frmDelete w;
  start(w);
  w.resize(twipsToPixels(12000), twipsToPixels(9000));
  QTest::qWait(20);
  const int difference = pixelsToTwips(w.ListView1->height() - w.ListView2->height());
  EXPECT_GT(difference, 200);
  EXPECT_LT(difference, 700);
}

}  // namespace
}  // namespace vh::eraser
