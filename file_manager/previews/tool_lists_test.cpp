// The main window's list windows and the screen capture, each opened by
// its menu command or key over the shown main window: the files pending
// copy, the batch execute list, the screen capture saved as PNG and JPEG,
// and the video and sound play lists; and the list files they read.

#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

#include "common/core/host.h"
#include "common/core/ordered_work.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/format_dialogs/jpeg_quality_dialog.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/event_wait.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/test_write_limit.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/testing/event_wait.h"
#include "common/viewer_dialogs/capture_window.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/previews/play_lists.h"
#include "file_manager/main_window/windows_options_window.h"
#include "file_manager/previews/tool_lists_commands.h"
#include "file_manager/two_drive/batch_execute.h"
#include "file_manager/two_drive/files_pending.h"

namespace vh::shelver {
namespace {

// --- The list files ---

TEST(PendingList, FiveLinesAnEntryAndAShortLastEntryKept) {
  const PendingListRead read = parsePendingList(
      "a.txt\r\nb.txt\r\n/data/in/\r\n1,024\r\n01.02.24  10:00\r\n"
      "c.txt\r\nc.txt\r\n/data/in/\r\n");
  ASSERT_EQ(read.entries.size(), 2);
  EXPECT_EQ(read.entries[0].targetName, "b.txt");
  EXPECT_EQ(read.entries[0].sourcePath(), "/data/in/a.txt");
  EXPECT_EQ(read.entries[1].sourceName, "c.txt");
  EXPECT_EQ(read.entries[1].size, "");
  EXPECT_TRUE(read.refused.isEmpty());
  // Written back: five lines each, the short entry filled out.
  EXPECT_EQ(pendingListLines(read.entries).size(), 10);
}

TEST(PendingList, AnEntryWhoseTargetLeavesTheFolderIsLeftOutAndNamed) {
  const struct {
    const char *target;
    bool kept;
  } cases[] = {{"plain.txt", true}, {"a..b.txt", true}, {"../up.txt", false}, {"..", false},
               {"sub/x.txt", false}, {"C:\\x.txt", false}, {"/etc/passwd", false}, {"", false}};
  for (const auto &c : cases) {
    const QByteArray list = QByteArray("s.txt\r\n") + c.target + "\r\n/in/\r\n1\r\nd\r\n";
    const PendingListRead read = parsePendingList(list);
    EXPECT_EQ(read.entries.size(), c.kept ? 1 : 0) << c.target;
    EXPECT_EQ(read.refused.size(), c.kept ? 0 : 1) << c.target;
    EXPECT_EQ(pendingTargetNameProblem(QString::fromLatin1(c.target)).isEmpty(), c.kept) << c.target;
  }
  EXPECT_FALSE(pendingTargetNameProblem("a\rb").isEmpty());
}

TEST(PendingList, PastedPathsSplitAtLineFeedsWithEmptyLinesPassedOver) {
  EXPECT_EQ(pastedPendingPaths("/a/one.txt\r\n/a/two.txt"), (QStringList{"/a/one.txt", "/a/two.txt"}));
  EXPECT_EQ(pastedPendingPaths("/a/one.txt\r\r\n\n\r\n/b/two.txt\n"), (QStringList{"/a/one.txt", "/b/two.txt"}));
  const PendingEntry e = pendingEntryOfPath("/a/b/c.txt");
  EXPECT_EQ(e.sourceFolder, "/a/b/");
  EXPECT_EQ(e.sourceName, "c.txt");
  EXPECT_EQ(e.targetName, "c.txt");
}

TEST(BatchList, CommentsAndEmptyLinesSkippedAndWrittenBackWithHeaderAndTrailer) {
  const QStringList read = parseBatchExecuteList(";\r\n; list\r\n;\r\n\r\nls -l\r\n;\r\necho a\r\n\r\nb\r\nc\r\nd\r\n;\r\n");
  EXPECT_EQ(read, (QStringList{"ls -l", "echo a", "b", "c", "d"}));
  const QStringList lines = batchListLines({"ls -l", "---", "", "echo a"}, "/p/BAT_EXEC.LST");
  ASSERT_EQ(lines.size(), 3 + 4 + 3);
  EXPECT_EQ(lines[0], ";");
  EXPECT_TRUE(lines[1].startsWith("; ")) << lines[1].toStdString();
  EXPECT_EQ(lines.mid(3, 4), (QStringList{";", "ls -l", ";", "echo a"}));
  EXPECT_EQ(lines[8], "; End of File /p/BAT_EXEC.LST");
  EXPECT_EQ(parseBatchExecuteList(joinListLines(lines)), (QStringList{"ls -l", "echo a"}));
  EXPECT_FALSE(batchCommandProblem("; rm x").isEmpty());
  EXPECT_TRUE(batchCommandProblem("echo ;").isEmpty());
}

TEST(PlayList, EntriesNameTheirPathAndEveryLineButCommentsIsAnEntry) {
  EXPECT_EQ(playListEntry("report.mp4", "/films"), "report.mp4 -|- /films/");
  EXPECT_EQ(playListEntryPath("report.mp4 -|- /films/"), "/films/report.mp4");
  EXPECT_EQ(playListEntryPath("/loose/path.mp3"), "/loose/path.mp3");
  EXPECT_EQ(parsePlayList("; comment\r\n\r\na.mp3 -|- /m/\r\nb.wav -|- /m/\r\n").size(), 3);
  EXPECT_TRUE(isPlayListMedia("movie.MOV", PlayListKind::Video));
  EXPECT_TRUE(isPlayListMedia("trailer.mpg.bak", PlayListKind::Video));
  EXPECT_FALSE(isPlayListMedia("notes.txt", PlayListKind::Video));
  EXPECT_TRUE(isPlayListMedia("song.mp3", PlayListKind::Sound));
  EXPECT_FALSE(isPlayListMedia("movie.mov", PlayListKind::Sound));
}

TEST(CaptureSave, TheNameOfTheFileDecidesEndingAndFormat) {
  EXPECT_EQ(captureSavePath("/a.b/shot"), "/a.b/shot.jpg");
  EXPECT_EQ(captureSavePath("/a/shot.png"), "/a/shot.png");
  const struct {
    const char *path, *format;
  } cases[] = {{"x.jpg", "jpeg"}, {"x.JPEG", "jpeg"}, {"x.png", "png"}, {"x.bmp", "bmp"},
               {"x.gif", "gif"},  {"x.tif", "tiff"},  {"x.ico", ""},    {"/a.png/x", ""}};
  for (const auto &c : cases) EXPECT_EQ(captureFormatOf(c.path), c.format) << c.path;
}

// --- The windows from the main window ---

class ToolListsTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/one.txt", "first file");
    writeFile("texts/two.txt", "second file");
    writeFile("texts/movie.MOV", "not really a film");
    writeFile("texts/song one.mp3", "not really a song");
    writeFile("texts/notes.txt", "notes");
    QDir().mkpath(path("texts/sub"));
    QDir().mkpath(path("target"));
  }
  void SetUp() override {
    ShelverFixture::SetUp();
    start({root});
    installToolListCommands(*window);
  }
  // A green screen to capture and a capture window that closes at once;
  // the count of its openings.
  int &countCaptures() {
    setScreenGrabber([] {
      QImage screen(64, 64, QImage::Format_RGB32);
      screen.fill(Qt::green);
      return screen;
    });
    setEventWaitHook([](int) {});
    captures = 0;
    frmCaptureScreen::setRunner([this](frmCaptureScreen &w) {
      ++captures;
      prompts().queueAnswer(mb::Yes);
      w.close();
    });
    return captures;
  }
  int captures = 0;
  // The JPEG quality is asked before every save of a capture, whatever
  // its kind: answered with an entry of the list.
  static void answerTheQuality() {
    frmJpgQuality::setRunner([](frmJpgQuality &q) {
      q.lstQuality->setCurrentRow(2);
      q.Proceed();
    });
  }
  void TearDown() override {
    if (window) {
      for (frmFilesPending *p : window->findChildren<frmFilesPending *>()) {
        p->programClosing = true;
        p->close();
      }
      for (frmPlayList *p : window->findChildren<frmPlayList *>()) p->close();
    }
    QApplication::processEvents();
    frmGetFileFromTree::setRunner({});
    frmCopyMove::setRunner({});
    frmBatchExecute::setRunner({});
    frmCaptureScreen::setRunner({});
    frmUserFolders::setRunner({});
    frmJpgQuality::setRunner({});
    setScreenGrabber({});
    setEventWaitHook({});
    setSoundBackendFactory(nullptr);
    ShelverFixture::TearDown();
  }
  // The tree picker answers with this file (or folder); "" gives up.
  void pickerAnswers(const QString &answer) {
    frmGetFileFromTree::setRunner([answer](frmGetFileFromTree &p) {
      if (answer.isEmpty()) return p.reject();
      const QFileInfo info(answer);
      if (info.isDir()) {
        p.SetTreePath(answer);
      } else {
        p.SetTreePath(info.absolutePath());
        p.txtFileName->setText(info.fileName());
      }
      p.Accept();
    });
  }
  template <class W>
  W *openWindow(const char *objectName) {
    QApplication::processEvents();
    return window->findChild<W *>(QString::fromLatin1(objectName));
  }
  static QByteArray bytesOf(const QString &p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ToolListsTest, FilesPendingTakesItsHeightFromTheMainWindowAndGivesItBack) {
  window->showNormal();
  window->resize(1200, 900);
  QApplication::processEvents();
  const int before = window->height();
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(window->height(), before - w->height());
  EXPECT_EQ(w->width(), window->width());
  EXPECT_GT(w->y(), window->geometry().bottom());
  prompts().queueAnswer(mb::Yes);
  w->close();
  EXPECT_TRUE(messages().last().startsWith("Close \"Files pending\" window?"));
  EXPECT_EQ(window->height(), before);
}

// A main window too short to give up the pending window's height keeps two
// thirds of it; the pending window lies below it, as wide as it, in the
// rest of the work area, and covers nothing of the main window.
TEST_F(ToolListsTest, FilesPendingBelowAShortMainWindowCoversNothingOfIt) {
  window->showNormal();
  const QRect area = window->screen()->availableGeometry();
  window->setGeometry(area.left(), area.top(), std::min(area.width(), 780), std::min(area.height(), 560));
  QApplication::processEvents();
  const int before = window->height();
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  EXPECT_LT(window->height(), before);
  EXPECT_GT(w->frameGeometry().top(), window->frameGeometry().bottom());
  EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().y() << " " << w->frameGeometry().height();
  EXPECT_EQ(w->width(), window->width());
  prompts().queueAnswer(mb::Yes);
  w->close();
  EXPECT_EQ(window->height(), before);
}

// The pending list is kept only by its own save: the program does not end
// under it, it says so and both windows stay.
TEST_F(ToolListsTest, ClosingTheProgramWithFilesPendingOpenSaysSoAndKeepsBothWindows) {
  window->selectNames({"song one.mp3"});
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  const int entries = int(w->entries().size());
  prompts().messages.clear();
  EXPECT_FALSE(window->close());
  QApplication::processEvents();
  EXPECT_EQ(messages(), QStringList{"Close \"Files Pending\" window before exiting File Manager."});
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(openWindow<frmFilesPending>("frmFilesPending"), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(int(w->entries().size()), entries);
  // Closed first, the program ends as asked.
  w->programClosing = true;
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(window->close());
}

TEST_F(ToolListsTest, CtrlF12TakesTheSelectionAndCopiesItDirectlyOrIntoAChosenFolder) {
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Files pending copy operation");
  window->selectNames({"one.txt", "two.txt"});
  w->action("Copy &TO list")->trigger();
  ASSERT_EQ(w->entries().size(), 2);
  EXPECT_EQ(w->entries()[0].sourceFolder, root + "/");
  w->CheckAll(true);

  // Into the main window's folder, where the files are: nothing is copied
  // onto itself, and the user is told.
  prompts().queueAnswer(mb::Yes);
  w->action("Copy &DIRECTLY from list")->trigger();
  ASSERT_GE(messages().size(), 2);
  EXPECT_TRUE(messages()[0].startsWith("Copy 2 files to this target directory ?")) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[1].contains("not copied onto themselves")) << messages()[1].toStdString();
  EXPECT_EQ(bytesOf(root + "/one.txt"), "first file");

  // A target name that leaves the folder is refused; a bare one is taken.
  w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
  w->txtTargetName->setText("../escaped.txt");
  w->ApplyTargetName();
  EXPECT_EQ(w->entries()[1].targetName, "two.txt");
  w->txtTargetName->setText("renamed.txt");
  QTest::keyClick(w->txtTargetName, Qt::Key_Return);
  EXPECT_EQ(w->entries()[1].targetName, "renamed.txt");

  prompts().messages.clear();
  // The target comes from the copy dialog, which only returns the folder.
  int dialogs = 0;
  frmCopyMove::setRunner([&](frmCopyMove &d) {
    ++dialogs;
    EXPECT_FALSE(d.chkUpdateOnly->isEnabled()) << "no copy of its own to restrict";
    d.SetTreePath(path("target"));
    d.txtFullPath->setText(path("target"));
    QAction *proceed = d.findChild<QAction *>(QStringLiteral("mnuProceed"));
    ASSERT_NE(proceed, nullptr);
    proceed->trigger();
  });
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->ListView1, Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(Host::current().setting(QStringLiteral("CopyMove.LastTarget"), QString()).toString(), path("target"))
      << "kept as the dialog's next start";
  EXPECT_EQ(bytesOf(path("target/one.txt")), "first file");
  EXPECT_EQ(bytesOf(path("target/renamed.txt")), "second file");
  EXPECT_FALSE(QFileInfo::exists(path("escaped.txt")));
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().last(), "2 files copied. View target directory with Windows Explorer?");

  // Again into the same folder: each target there now is asked about,
  // "Yes" puts the source whole in its place with the source's time, "No"
  // keeps the old file; a source gone with its target there is named.
  ASSERT_TRUE(QFile::remove(path("target/one.txt")) && QFile::copy(root + "/two.txt", path("target/one.txt")));
  {
    QFile old(path("target/renamed.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("an older and longer second file");
  }
  const QDateTime sourceTime = QFileInfo(root + "/one.txt").lastModified();
  QStringList asked;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    asked << Host::current().value(QStringLiteral("OverwriteTargetPath")).toString();
    (asked.size() == 1 ? q.cmdYes : q.cmdNo)->click();
  });
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->ListView1, Qt::Key_F5, Qt::ControlModifier);
  frmAskCopyMove::setRunner({});
  EXPECT_EQ(asked, QStringList({path("target/one.txt"), path("target/renamed.txt")}));
  EXPECT_EQ(bytesOf(path("target/one.txt")), "first file");
  EXPECT_EQ(QFileInfo(path("target/one.txt")).lastModified(), sourceTime);
  EXPECT_EQ(bytesOf(path("target/renamed.txt")), "an older and longer second file");
  EXPECT_EQ(QDir(path("target")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"one.txt", "renamed.txt"}))
      << "no temporary left beside the targets";

  // Saved whole, read back the same; the caption names the list.
  pickerAnswers(path("pending.lst"));
  w->action("&Save list")->trigger();
  EXPECT_EQ(bytesOf(path("pending.lst")).count("\r\n"), 10);
  EXPECT_TRUE(w->windowTitle().contains("pending.lst")) << w->windowTitle().toStdString();

  // The paths go to the clipboard.
  w->action("Cop&y list to clipboard")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), root + "/one.txt\r\n" + root + "/two.txt\r\n");
}

// A new name given at the overwrite question is the copy's name: the file
// of the entry's own target name stays as it was.
TEST_F(ToolListsTest, ANewNameAtTheOverwriteQuestionNamesTheCopyAndKeepsTheFileThere) {
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  window->selectNames({"one.txt", "two.txt"});
  w->action("Copy &TO list")->trigger();
  ASSERT_EQ(w->entries().size(), 2);
  w->CheckAll(true);
  writeFile("target/one.txt", "the file there");
  writeFile("target/two.txt", "the other file there");
  frmCopyMove::setRunner([&](frmCopyMove &d) {
    d.SetTreePath(path("target"));
    d.txtFullPath->setText(path("target"));
    d.findChild<QAction *>(QStringLiteral("mnuProceed"))->trigger();
  });
  int asked = 0;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    if (++asked == 2) return q.cmdYes->click();
    q.cmdRenameTarget->click();
    q.txtTarget->setText(QStringLiteral("one (copy).txt"));
    q.cmdAcceptRename->click();
  });
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->ListView1, Qt::Key_F5, Qt::ControlModifier);
  frmAskCopyMove::setRunner({});
  frmCopyMove::setRunner({});
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(bytesOf(path("target/one.txt")), "the file there");
  EXPECT_EQ(bytesOf(path("target/one (copy).txt")), "first file");
  EXPECT_EQ(bytesOf(path("target/two.txt")), "second file") << "a plain Yes still writes over the file there";
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().last(), "2 files copied. View target directory with Windows Explorer?");
  EXPECT_EQ(w->entries()[0].targetName, "one.txt") << "the entry keeps its own target name";
}

// "&Info on list" tells of the list file the settings name, also before
// this opening has read or written it.
TEST_F(ToolListsTest, InfoOnListTellsOfTheListFileTheSettingsName) {
  writeFile("kept.lst", "a.txt\r\na.txt\r\n/x/\r\n1\r\n01.01.20  10:00\r\n");
  const struct {
    const char *what;
    QString setting;
    QString expected;  // the start of the text
  } cases[] = {
      {"no list file named", QString(), "No. of items:  0\r\n\r\n(file not saved yet)\r\n\r\nPut info into clipboard?"},
      {"a list file named that is not there", path("gone.lst"), "No. of items:  0\r\n\r\n(file not saved yet)"},
      {"a list file named that is there", path("kept.lst"),
       "No. of items:  0\r\n\r\nFile name: " + path("kept.lst") + "\r\nModified: "},
  };
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Host::current().setSetting(QStringLiteral("FilesPending.ListFile"), c.setting);
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w->ListView1, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(c.expected)) << messages()[0].toStdString();
    if (!c.setting.isEmpty() && QFileInfo::exists(c.setting))
      EXPECT_TRUE(messages()[0].contains("\r\nFile size: 39\r\n\r\nPut info into clipboard?")) << messages()[0].toStdString();
  }
  EXPECT_FALSE(w->windowTitle().contains("kept.lst")) << "the caption names the list only once it was read or written";
}

TEST_F(ToolListsTest, PastedLinesMakeEntriesAndALoadedListWithAnEscapingTargetIsTrimmed) {
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setText(root + "/one.txt\r\n\r\n" + root + "/two.txt");
  w->action("Paste from clip&board")->trigger();
  ASSERT_EQ(w->entries().size(), 2);
  EXPECT_EQ(w->entries()[1].size, "11");

  writeFile("odd.lst", "a.txt\r\n../../etc/x\r\n/in/\r\n1\r\nd\r\nb.txt\r\nb.txt\r\n/in/\r\n");
  pickerAnswers(path("odd.lst"));
  prompts().queueAnswer(mb::No);  // append
  w->action("&Open list")->trigger();
  ASSERT_EQ(w->entries().size(), 3);
  EXPECT_EQ(w->entries()[2].sourceName, "b.txt");
  EXPECT_TRUE(messages().last().contains("left out")) << messages().last().toStdString();
  EXPECT_TRUE(w->listLoaded());

  // A source that is not there asks whether to go on: Yes passes it over
  // (also where a file of its name waits in the target), No ends the run.
  writeFile("target/b.txt", "in the way");
  w->setChecked(2, true);
  w->setChecked(0, true);
  // The target comes from the copy dialog in its choose-target mode.
  frmCopyMove::setRunner([&](frmCopyMove &d) {
    d.SetTreePath(path("target"));
    d.txtFullPath->setText(path("target"));
    d.findChild<QAction *>(QStringLiteral("mnuProceed"))->trigger();
  });
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  w->action("Copy &FROM list")->trigger();
  ASSERT_EQ(messages().size(), 2) << messages().join(" | ").toStdString();
  EXPECT_TRUE(messages()[0].startsWith("Cannot find this file:\r\n\r\n\"/in/b.txt\"")) << messages()[0].toStdString();
  EXPECT_EQ(messages()[1], "1 files copied. View target directory with Windows Explorer?");
  EXPECT_EQ(bytesOf(path("target/one.txt")), "first file");
  EXPECT_EQ(bytesOf(path("target/b.txt")), "in the way");
  QFile::remove(path("target/b.txt"));
  w->setChecked(0, false);
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);
  w->action("Copy &FROM list")->trigger();
  ASSERT_EQ(messages().size(), 1) << "No ends the run: nothing copied, nothing more asked";
  EXPECT_TRUE(messages()[0].startsWith("Cannot find this file:"));
  frmCopyMove::setRunner({});
}

// The copy from the list of many files, whose free targets the window
// copies ahead on copy threads: whatever ends or interrupts the run, the
// questions come in the rows' order, each at its row's turn, and the target
// holds exactly the files the run reached, whole and with their sources'
// times, as when one file was copied after another.
TEST_F(ToolListsTest, ACopyFromTheListAsksAtEachRowsTurnAndLeavesOnlyTheRowsItReached) {
  constexpr int kFiles = 80;
  // 1,000 to 4,999 bytes, each its own; one file may be larger than the
  // copies ahead may hold.
  const auto sizeOf = [](int i) { return 1000 + (i * 1571) % 4000; };
  const auto name = [](int i) { return QStringLiteral("s%1.txt").arg(i, 2, 10, QLatin1Char('0')); };
  enum class Answer { Yes, No, Cancel };
  struct Question {
    int at;         // the row whose target is there already
    Answer answer;  // at the overwrite question
    int vanishes;   // a source removed while the question is up (-1: none)
    int limit;      // from the question on no file may grow beyond this (0: none)
  };
  struct Case {
    const char *what;
    QList<Question> questions;
    bool goOnWithoutIt;  // the answer to "Cannot find this file"
    int big;             // a file of 17 MiB (-1: none)
    // From this row on the sources lie in a second folder; the first holds
    // files of their names too, with other bodies (-1: one folder).
    int secondFolderFrom;
    // Row 45 takes row 44's target name, row 46 a free name of its own.
    bool renamed;
    QList<int> copied;   // the rows whose copy is in the target at the end
    QStringList told;    // every message besides the overwrite questions, in order
  };
  const auto rowsFrom = [](int from, int to, QList<int> except = {}) {
    QList<int> rows;
    for (int i = from; i < to; ++i)
      if (!except.contains(i)) rows << i;
    return rows;
  };
  const QString src = path("pend/src"), dst = path("pend/dst");
  const auto copiedText = [](int n) -> QString {
    return QString::number(n) + " files copied. View target directory with Windows Explorer?";
  };
  const QString gone = "Cannot find this file:\r\n\r\n\"" + src + "/" + name(50) + "\"\r\n\r\nContinue copying from table?";
  // Under the limit set at row 40's question: that row's copy and every
  // later one larger than 2,500 bytes fail; the smaller ones go on.
  QList<int> fitting, tooLarge = {40};
  for (int i = 41; i < 70; ++i) (sizeOf(i) <= 2500 ? fitting : tooLarge) << i;
  QStringList tooLargeLines;
  for (int i : tooLarge) tooLargeLines << src + "/" + name(i) + "  (File too large)";
  ASSERT_FALSE(fitting.isEmpty());
  ASSERT_GT(tooLarge.size(), 2);
  const Case cases[] = {
      {"Cancel at an overwrite question midway", {{40, Answer::Cancel, -1, 0}}, true, -1, -1, false, rowsFrom(0, 40),
       {copiedText(40)}},
      {"No at an overwrite question goes on", {{40, Answer::No, -1, 0}}, true, -1, -1, false,
       rowsFrom(0, kFiles, {40}), {copiedText(79)}},
      {"a source gone while a question is up, not going on", {{20, Answer::Yes, 50, 0}}, false, -1, -1, false,
       rowsFrom(0, 50), {gone, copiedText(50)}},
      {"a source gone while a question is up, going on", {{20, Answer::Yes, 50, 0}}, true, -1, -1, false,
       rowsFrom(0, kFiles, {50}), {gone, copiedText(79)}},
      {"a file larger than the copies ahead may hold, then a Cancel", {{60, Answer::Cancel, -1, 0}}, true, 30, -1,
       false, rowsFrom(0, 60), {copiedText(60)}},
      {"a target name a row before took (asked, No) and a name of its own", {}, true, -1, -1, true,
       rowsFrom(0, kFiles, {45}), {copiedText(79)}},
      {"the sources in two folders", {}, true, -1, 30, false, rowsFrom(0, kFiles), {copiedText(80)}},
      {"the target takes no more large files from a question on, then a Cancel",
       {{40, Answer::Yes, -1, 2500}, {70, Answer::Cancel, -1, 0}}, true, -1, -1, false, rowsFrom(0, 40) + fitting,
       {"These files could not be copied:\r\n\r\n" + tooLargeLines.join("\r\n"), copiedText(40 + int(fitting.size()))}},
  };

  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *w = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(w, nullptr);
  frmCopyMove::setRunner([&](frmCopyMove &d) {
    d.SetTreePath(dst);
    d.txtFullPath->setText(dst);
    d.findChild<QAction *>(QStringLiteral("mnuProceed"))->trigger();
  });
  // Copy threads however many processors the test has.
  vh::test::usableProcessors = 4;
  std::optional<vh::test::WriteLimit> limit;
  const auto restore = qScopeGuard([&] {
    limit.reset();
    vh::test::usableProcessors = 0;
    frmAskCopyMove::setRunner({});
    frmCopyMove::setRunner({});
  });
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const auto sourceOf = [&](int i) {
      return path((c.secondFolderFrom >= 0 && i >= c.secondFolderFrom ? "pend/src2/" : "pend/src/") + name(i));
    };
    const auto targetOf = [&](int i) { return !c.renamed || i < 45 || i > 46 ? name(i) : i == 45 ? name(44) : "renamed.txt"; };
    QDir(path("pend")).removeRecursively();
    QDir().mkpath(dst);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
      QByteArray body = QByteArray::number(i) + ' ';
      body += QByteArray(i == c.big ? (17 << 20) : sizeOf(i) - int(body.size()), char('a' + i % 26));
      ASSERT_TRUE(QDir().mkpath(QFileInfo(sourceOf(i)).absolutePath()));
      QFile file(sourceOf(i));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(body) == body.size());
      file.close();
      paths << sourceOf(i);
      const timespec times[2] = {{1000000000 + i, 0}, {1000000000 + 60 * i, 250000000}};
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(paths.last()).constData(), times, 0), 0);
      if (c.secondFolderFrom >= 0 && i >= c.secondFolderFrom) writeFile("pend/src/" + name(i), "not listed");
    }
    QList<int> kept;  // the rows whose old target stays
    for (const Question &q : c.questions) {
      writeFile("pend/dst/" + name(q.at), "the old " + name(q.at).toUtf8());
      if (q.answer != Answer::Yes || q.limit > 0) kept << q.at;
    }
    w->ListView1->clear();
    QApplication::clipboard()->setText(paths.join('\n'));
    w->action("Paste from clip&board")->trigger();
    ASSERT_EQ(w->entries().size(), kFiles);
    for (int i = 0; i < kFiles; ++i) {
      if (targetOf(i) == name(i)) continue;
      w->ListView1->setCurrentItem(w->ListView1->topLevelItem(i));
      w->txtTargetName->setText(targetOf(i));
      w->ApplyTargetName();
      ASSERT_EQ(w->entries()[i].targetName, targetOf(i));
    }
    w->CheckAll(true);

    QStringList asked, expectedAsked;
    for (const Question &q : c.questions) expectedAsked << dst + "/" + name(q.at);
    if (c.renamed) expectedAsked << dst + "/" + name(44);
    frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
      const QString target = Host::current().value(QStringLiteral("OverwriteTargetPath")).toString();
      asked << target;
      for (const Question &k : c.questions) {
        if (target != dst + "/" + name(k.at)) continue;
        if (k.vanishes >= 0) {
          ASSERT_TRUE(QFile::remove(sourceOf(k.vanishes)));
        }
        if (k.limit > 0) limit.emplace(rlim_t(k.limit));
        (k.answer == Answer::Yes ? q.cmdYes : k.answer == Answer::No ? q.cmdNo : q.cmdCancel)->click();
        return;
      }
      q.cmdNo->click();
    });
    prompts().messages.clear();
    for (const QString &text : c.told)
      prompts().queueAnswer(text == gone ? (c.goOnWithoutIt ? mb::Yes : mb::No)
                            : text.startsWith("These files") ? mb::Ok
                                                              : mb::No);  // the target is not shown
    w->action("Copy &FROM list")->trigger();
    limit.reset();

    EXPECT_EQ(asked, expectedAsked);
    EXPECT_EQ(messages(), c.told);
    QStringList expectedNames;
    for (int i : c.copied) expectedNames << targetOf(i);
    for (int i : kept) expectedNames << name(i);
    expectedNames.sort();
    EXPECT_EQ(QDir(dst).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), expectedNames)
        << "nothing the run did not reach, and no temporary";
    for (int i : c.copied) {
      SCOPED_TRACE(name(i).toStdString());
      const QString copy = dst + "/" + targetOf(i);
      EXPECT_EQ(bytesOf(copy), bytesOf(sourceOf(i)));
      EXPECT_EQ(QFileInfo(copy).lastModified(), QFileInfo(sourceOf(i)).lastModified());
    }
    for (int i : kept) EXPECT_EQ(bytesOf(dst + "/" + name(i)), "the old " + name(i).toUtf8()) << name(i).toStdString();
    frmAskCopyMove::setRunner({});
  }
}

TEST_F(ToolListsTest, BatchListEditedKeepsTheNewEntryAndRunsTheSelectedCommandsBySh) {
  writeFile("BAT_EXEC.LST", ";\r\n; list\r\n;\r\n;\r\necho one\r\n;\r\necho two\r\n");
  bool ran = false;
  frmBatchExecute::setRunner([&](frmBatchExecute &w) {
    ran = true;
    EXPECT_EQ(w.commands(), (QStringList{"echo one", "echo two"}));
    EXPECT_TRUE(w.windowTitle().endsWith("BAT_EXEC.LST  ( 2 entries )")) << w.windowTitle().toStdString();
    w.cmdAdd->click();
    w.cmdCommand->click();
    ASSERT_TRUE(w.Frame2->isVisibleTo(&w));
    w.txtNote->setText("; not a command");
    w.cmdAccept->click();
    EXPECT_TRUE(messages().last().contains("cannot begin with")) << messages().last().toStdString();
    w.txtNote->setText("echo three");
    w.cmdAccept->click();
    EXPECT_EQ(w.commands(), (QStringList{"echo one", "echo two", "echo three"}));
    EXPECT_TRUE(w.modified());

    // An unreadable list (a path under a regular file) keeps the path.
    const QString before = w.listPath();
    pickerAnswers(path("BAT_EXEC.LST/inner.lst"));
    w.GetListFromDisk();
    EXPECT_EQ(w.listPath(), before);
    EXPECT_EQ(w.commands().size(), 3);

    started.clear();
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.ListView1->topLevelItem(2)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdExecute->click();
    EXPECT_EQ(started, (QStringList{"sh -c echo one", "sh -c echo three"}));

    pickerAnswers(path("saved.lst"));
    w.cmdSave->click();
    EXPECT_FALSE(w.modified());
    w.close();
  });
  window->action(QString::fromLatin1(kBatchExecuteCommand))->trigger();
  ASSERT_TRUE(ran);
  const QStringList lines = QString::fromLatin1(bytesOf(path("saved.lst"))).split("\r\n", Qt::SkipEmptyParts);
  EXPECT_EQ(parseBatchExecuteList(bytesOf(path("saved.lst"))), (QStringList{"echo one", "echo two", "echo three"}));
  EXPECT_EQ(lines.value(lines.size() - 2), "; End of File " + path("saved.lst"));
  EXPECT_EQ(Host::current().setting("BatchExecute.ListFile").toString(), path("saved.lst"));
}

// "&Cancel" of the progress frame stops the run before the next command;
// the notice says so in the program's own words, once.
TEST_F(ToolListsTest, BatchRunStoppedByCancelStartsNoFurtherCommandAndSaysSoInTheProgramsWords) {
  writeFile("BAT_EXEC.LST", "echo one\r\necho two\r\n");
  QStringList notices;
  frmInterrupt::setRunner([&](frmInterrupt &n) { notices << n.lblMessage->text(); });
  frmBatchExecute::setRunner([&](frmBatchExecute &w) {
    w.ListView1->selectAll();
    started.clear();
    prompts().queueAnswer(mb::Yes);
    QTimer::singleShot(0, &w, [&w] { w.cmdCancelCopy->click(); });
    w.cmdExecute->click();
  });
  window->action(QString::fromLatin1(kBatchExecuteCommand))->trigger();
  frmInterrupt::setRunner({});
  EXPECT_TRUE(started.isEmpty()) << started.join(", ").toStdString();
  EXPECT_EQ(notices, QStringList{QStringLiteral("Key pressed / mouse clicked -- process cancelled.")});
}

TEST_F(ToolListsTest, BatchListWhoseSaveFailsAtClosingStaysOpenWithItsEdits) {
  writeFile("BAT_EXEC.LST", ";\r\necho one\r\n");
  // The failure is said even with the messages of file operations off.
  window->settings.set(line::ShowErrorMessages, 0);
  bool ran = false;
  frmBatchExecute::setRunner([&](frmBatchExecute &w) {
    ran = true;
    w.show();
    w.cmdAdd->click();
    w.cmdCommand->click();
    w.txtNote->setText("echo two");
    w.cmdAccept->click();
    ASSERT_TRUE(w.modified());
    // The chosen file lies under a regular file: it cannot be written.
    pickerAnswers(path("BAT_EXEC.LST/inner.lst"));
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
    EXPECT_TRUE(messages().contains("Save list before exiting this level ? "));
    EXPECT_TRUE(messages().last().startsWith("Cannot save this file :")) << messages().last().toStdString();
    EXPECT_TRUE(w.isVisible()) << "the edits are still only in the window";
    EXPECT_TRUE(w.modified());
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.commands(), (QStringList{"echo one", "echo two"}));
    // No to the question closes without writing.
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
    EXPECT_FALSE(w.isVisible());
  });
  window->action(QString::fromLatin1(kBatchExecuteCommand))->trigger();
  ASSERT_TRUE(ran);
  EXPECT_EQ(bytesOf(path("BAT_EXEC.LST")), ";\r\necho one\r\n");
}

// A list an editor saved as UTF-16 is read by its characters; a file that
// is there but holds no list (zero bytes) is named with its reason, never
// taken for a missing list, and a save does not write over it.
TEST_F(ToolListsTest, BatchListInUtf16IsReadAndAFileThatIsNoListIsNamedAndKept) {
  const QString text = QStringLiteral(";\r\n;\r\necho \u0416\u0443\u043a\r\n;\r\nls -l\r\n");
  writeFile("BAT_EXEC.LST",
            QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
  bool ran = false;
  frmBatchExecute::setRunner([&](frmBatchExecute &w) {
    ran = true;
    EXPECT_EQ(w.commands(), (QStringList{QStringLiteral("echo \u0416\u0443\u043a"), "ls -l"}));
    w.close();
  });
  window->action(QString::fromLatin1(kBatchExecuteCommand))->trigger();
  ASSERT_TRUE(ran);

  const QByteArray binary("\x7f" "ELF\x02\x01\x01\0\0\0\0", 12);
  writeFile("BAT_EXEC.LST", binary);
  prompts().messages.clear();
  ran = false;
  frmBatchExecute::setRunner([&](frmBatchExecute &w) {
    ran = true;
    EXPECT_TRUE(w.commands().isEmpty());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().first().startsWith("Can't open file: ")) << messages().first().toStdString();
    EXPECT_TRUE(messages().first().contains("not a list of command lines")) << messages().first().toStdString();
    w.cmdAdd->click();
    w.cmdCommand->click();
    w.txtNote->setText("echo new");
    w.cmdAccept->click();
    pickerAnswers(path("BAT_EXEC.LST"));
    // Even a Yes to the chooser's overwrite question leaves the file alone.
    frmAskOverwrite::setRunner([](frmAskOverwrite &p) { p.cmdYes->click(); });
    w.cmdSave->click();
    frmAskOverwrite::setRunner({});
    EXPECT_TRUE(w.modified()) << "the file that is no list was not written over";
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  window->action(QString::fromLatin1(kBatchExecuteCommand))->trigger();
  ASSERT_TRUE(ran);
  EXPECT_EQ(bytesOf(path("BAT_EXEC.LST")), binary);
}

TEST_F(ToolListsTest, BatchCommandsReallyStartDetachedAndAFailedStartIsNamed) {
  setProgramStarter({});
  const QString made = path("made by sh.txt");
  writeFile("BAT_EXEC.LST", QByteArray(";\r\necho made > '") + made.toUtf8() + "'\r\n");
  frmBatchExecute::setRunner([&](frmBatchExecute &w) {
    w.SelectAll();
    prompts().queueAnswer(mb::Yes);
    w.ExecuteCommands();
    // The command may still be running: the window does not wait for it.
    vh::test::waitUntil([&] { return bytesOf(made) == "made\n"; }, 5000);
    EXPECT_EQ(bytesOf(made), "made\n");
    setProgramStarter([](const ProgramStart &) { return false; });
    prompts().queueAnswer(mb::Yes);
    w.ExecuteCommands();
    EXPECT_TRUE(messages().last().startsWith("These commands could not be started:")) << messages().last().toStdString();
    w.close();
  });
  window->action(QString::fromLatin1(kBatchExecuteCommand))->trigger();
}

TEST_F(ToolListsTest, CtrlShiftCCapturesTheScreenAndSavesByTheNamesEnding) {
  QImage screen(320, 200, QImage::Format_RGB32);
  screen.fill(Qt::blue);
  setScreenGrabber([&] { return screen; });
  QList<int> waits;
  setEventWaitHook([&](int ms) { waits << ms; });
  int qualityAsked = 0;
  frmJpgQuality::setRunner([&](frmJpgQuality &q) {
    ++qualityAsked;
    q.lstQuality->setCurrentRow(2);
    q.Proceed();
  });
  bool ran = false;
  frmCaptureScreen::setRunner([&](frmCaptureScreen &w) {
    ran = true;
    EXPECT_TRUE(w.windowTitle().startsWith("ScreenCapture_")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.image().size(), QSize(320, 200));
    EXPECT_TRUE(w.unsaved());
    w.cmdFileInfo->click();
    EXPECT_EQ(messages().last(), "Image not saved to disk yet!");
    // A PNG name asks for the quality too; cancelling it saves nothing.
    frmJpgQuality::setRunner([&](frmJpgQuality &q) {
      ++qualityAsked;
      q.cmdCancel->click();
    });
    pickerAnswers(path("shot.png"));
    w.cmdSave->click();
    EXPECT_EQ(qualityAsked, 1) << "a PNG name still asks for the JPEG quality";
    EXPECT_FALSE(QFile::exists(path("shot.png"))) << "a cancelled quality saves nothing";
    EXPECT_TRUE(w.unsaved());
    frmJpgQuality::setRunner([&](frmJpgQuality &q) {
      ++qualityAsked;
      q.lstQuality->setCurrentRow(2);
      q.Proceed();
    });
    pickerAnswers(path("shot.png"));
    w.cmdSave->click();
    EXPECT_EQ(qualityAsked, 2);
    EXPECT_TRUE(bytesOf(path("shot.png")).startsWith("\x89PNG"));
    EXPECT_FALSE(w.unsaved());
    pickerAnswers(path("shot.jpg"));
    // F12, one of the window's keys for "&Save image".
    QAction *f12 = nullptr;
    for (QAction *a : w.actions())
      if (a->shortcut() == QKeySequence(Qt::Key_F12)) f12 = a;
    ASSERT_NE(f12, nullptr);
    f12->trigger();
    EXPECT_EQ(qualityAsked, 3);
    EXPECT_TRUE(bytesOf(path("shot.jpg")).startsWith("\xFF\xD8"));
    EXPECT_EQ(w.windowTitle(), path("shot.jpg"));
    w.close();
  });
  // The list's key for the capture (Ctrl+Shift+P there shows the current files).
  QTest::keyClick(window->dirListView, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(ran);
  EXPECT_EQ(waits, QList<int>{kCaptureSettleMs});
  EXPECT_TRUE(window->isVisible()) << "the main window comes back after the picture";
}

// The quality written is the one chosen: the list's focus marks its first
// entry without choosing it, so with no quality kept (line 506 empty) the
// user is asked to choose, and with 85 kept from an edited settings file
// the picture is written at 85, not at 10.
TEST_F(ToolListsTest, TheCapturesJpegIsWrittenAtTheQualityChosenNeverAtAnEntryOnlyFocused) {
  QImage screen(48, 32, QImage::Format_RGB32);
  quint32 seed = 3;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
  setScreenGrabber([&] { return screen; });
  setEventWaitHook([](int) {});
  const auto encoded = [&](int quality) {
    const QString name = path(QStringLiteral("reference %1.jpg").arg(quality));
    EXPECT_TRUE(saveJpegWhole(screen, name, quality));
    return bytesOf(name);
  };
  const struct {
    QString kept;
    int choose;  // the row chosen after a refusal, or -1
    int written;
  } cases[] = {{"0", 9, 100}, {"ninety", 0, 10}, {"85", -1, 85}};
  for (const auto &c : cases) {
    window->settings.set(506, c.kept);
    QStringList said;
    frmJpgQuality::setRunner([&](frmJpgQuality &q) {
      q.show();
      q.lstQuality->setFocus();
      QApplication::processEvents();
      prompts().clear();
      q.cmdProceed->click();
      said = messages();
      if (c.choose >= 0) {
        q.lstQuality->setCurrentRow(c.choose);
        q.cmdProceed->click();
      }
    });
    int asked = 0;
    frmCaptureScreen::setRunner([&](frmCaptureScreen &w) {
      pickerAnswers(path("shot.jpg"));
      w.cmdSave->click();
      asked = 1;
      w.close();
    });
    window->toolButton(QStringLiteral("cmdScreenCapture"))->click();
    EXPECT_EQ(asked, 1) << messages().join("|").toStdString();
    EXPECT_EQ(said, c.choose >= 0 ? QStringList{"Please choose a JPEG quality from the list."} : QStringList())
        << c.kept.toStdString();
    EXPECT_EQ(bytesOf(path("shot.jpg")), encoded(c.written)) << c.kept.toStdString();
    QFile::remove(path("shot.jpg"));
  }
}

TEST_F(ToolListsTest, ACaptureSavedOntoAFullDiskSaysItFailedAndStaysUnsaved) {
  // A picture smaller than a file stream's buffer meets the full disk
  // all at once, when the file is closed.
  QImage screen(60, 40, QImage::Format_RGB32);
  quint32 seed = 7;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
  setScreenGrabber([&] { return screen; });
  setEventWaitHook([](int) {});
  bool ran = false;
  frmCaptureScreen::setRunner([&](frmCaptureScreen &w) {
    ran = true;
    answerTheQuality();
    pickerAnswers(path("shot.png"));
    {
      const vh::test::WriteLimit limit(1000);
      ASSERT_TRUE(limit.active());
      w.cmdSave->click();
    }
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "Saving this file failed!\r\n\r\n" + path("shot.png"));
    EXPECT_FALSE(QFile::exists(path("shot.png"))) << "no cut picture is left";
    EXPECT_TRUE(w.windowTitle().startsWith("ScreenCapture_")) << w.windowTitle().toStdString();
    prompts().queueAnswer(mb::Yes);
    w.close();
    EXPECT_TRUE(messages().last().startsWith("Exit the screen capture window ?"))
        << "closing still asks about the picture: " << messages().last().toStdString();
  });
  QTest::keyClick(window->dirListView, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(ran);
}

TEST_F(ToolListsTest, CaptureMenusReachTheirCommandsAndTheDragSwitchCentringAndKeysWork) {
  installToolWindowCommands(*window);
  QImage screen(900, 700, QImage::Format_RGB32);
  screen.fill(Qt::red);
  setScreenGrabber([&] { return screen; });
  setEventWaitHook([](int) {});
  bool userFolders = false;
  frmUserFolders::setRunner([&](frmUserFolders &u) {
    userFolders = true;
    u.reject();
  });
  bool ran = false;
  frmCaptureScreen::setRunner([&](frmCaptureScreen &w) {
    ran = true;
    ASSERT_NE(w.menuBar, nullptr);
    QStringList captions;
    for (QAction *a : w.menuBar->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"E&xit", "&Actual size", "Stretc&h image", "&Drag/select", "C&rop image",
                                     "To &clipboard", "&Save image", "File &info", "Image &editor"}));
    w.menuAction("C&rop image")->trigger();
    EXPECT_EQ(messages().last(), "No area of the image has been selected yet!");
    w.menuAction("File &info")->trigger();
    EXPECT_EQ(messages().last(), "Image not saved to disk yet!");
    w.menuAction("To &clipboard")->trigger();
    EXPECT_TRUE(messages().last().startsWith("The image has been deposited in the Windows clipboard."));
    w.menuAction("Stretc&h image")->trigger();
    EXPECT_EQ(w.displayMode(), 2);
    w.menuAction("&Actual size")->trigger();
    EXPECT_EQ(w.displayMode(), 3);

    // Select mode: a drag over the picture marks a rectangle; drag mode
    // moves the picture and marks nothing.
    auto *view = w.findChild<QScrollArea *>()->widget();
    w.show();
    w.resize(400, 300);
    QApplication::processEvents();
    const auto drag = [view] {
      QTest::mousePress(view, Qt::LeftButton, {}, QPoint(50, 50));
      QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), view->mapToGlobal(QPointF(10, 20)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view, &move);
      QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(10, 20));
    };
    drag();
    const QRect marked = w.selection();
    EXPECT_LE((marked.topLeft() - QPoint(10, 20)).manhattanLength(), 3) << marked.x() << "," << marked.y();
    EXPECT_LE((marked.bottomRight() - QPoint(50, 50)).manhattanLength(), 3);
    w.setSelection({});
    w.menuAction("&Drag/select")->trigger();
    EXPECT_TRUE(w.dragMode());
    EXPECT_TRUE(w.btnToggleDragEdit->isChecked());
    auto *scroll = w.findChild<QScrollArea *>();
    scroll->horizontalScrollBar()->setValue(100);
    drag();
    EXPECT_TRUE(w.selection().isEmpty());
    EXPECT_EQ(scroll->horizontalScrollBar()->value(), 140);
    w.btnToggleDragEdit->click();
    EXPECT_FALSE(w.dragMode());

    w.cmdCentreOnScreen->click();
    const QRect main = window->frameGeometry();
    EXPECT_EQ(w.size(), QSize(main.width() * 95 / 100, main.height() * 95 / 100));
    EXPECT_LE(qAbs(w.geometry().center().x() - main.center().x()), 1);

    // Ctrl+Alt+L: the user folders window of the program.
    QAction *ctrlAltL = nullptr;
    for (QAction *a : w.actions())
      if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)) ctrlAltL = a;
    ASSERT_NE(ctrlAltL, nullptr);
    ctrlAltL->trigger();
    EXPECT_TRUE(userFolders);

    // A saved picture joins the recent files.
    answerTheQuality();
    pickerAnswers(path("recent.png"));
    w.menuAction("&Save image")->trigger();
    EXPECT_TRUE(window->recentFiles.RecentPaths.contains(path("recent.png")));
    w.menuAction("E&xit")->trigger();
  });
  QTest::keyClick(window->dirListView, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(ran);
}

// The menu's caption and the shipped list of commands name the key that
// opens the capture, which the user presses in the list.
TEST_F(ToolListsTest, TheCaptureCaptionNamesTheKeyThatOpensTheCapture) {
  QAction *capture = nullptr;
  for (QAction *a : window->findChildren<QAction *>())
    if (a->text().startsWith(QStringLiteral("Capture screen"))) capture = a;
  ASSERT_NE(capture, nullptr);
  const QString caption = capture->text();
  const qsizetype open = caption.indexOf(QStringLiteral("( ")), close = caption.lastIndexOf(QStringLiteral(" )"));
  ASSERT_TRUE(open > 0 && close > open) << caption.toStdString();
  const QString named = caption.mid(open + 2, close - open - 2);
  EXPECT_EQ(QKeySequence(QString(named).replace(QLatin1Char('-'), QLatin1Char('+'))),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))
      << named.toStdString();
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/file_manager/VH_Shelver_Commands.lst"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLatin1(shipped.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  const qsizetype entry = lines.indexOf(QStringLiteral("Capture screen"));
  ASSERT_GE(entry, 0);
  EXPECT_EQ(lines.value(entry + 1), named);

  const int &opened = countCaptures();
  QTest::keyClick(window->dirListView, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(opened, 1);
}

TEST_F(ToolListsTest, TheShotButtonCapturesTheScreenAsTheMenuEntryDoes) {
  const int &opened = countCaptures();
  prompts().messages.clear();
  window->toolButton(QStringLiteral("cmdScreenCapture"))->click();
  EXPECT_EQ(opened, 1);
  // And the "Screen Capture" button of the Windows and program options.
  frmWindowsOptions::setRunner([](frmWindowsOptions &w) { w.button("cmdScreenCapture")->click(); });
  frmWindowsOptions::showModal(*window);
  frmWindowsOptions::setRunner({});
  EXPECT_EQ(opened, 2);
  for (const QString &m : messages()) EXPECT_FALSE(m.contains("not available in the Varnholt suite")) << m.toStdString();
}

// The options window closes before the picture is taken, as the main window
// steps aside: left open, it stood in the middle of the picture.
TEST_F(ToolListsTest, TheOptionsWindowsScreenCaptureLeavesTheOptionsWindowOutOfThePicture) {
  const int &opened = countCaptures();
  QStringList inThePicture;
  setScreenGrabber([&] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible()) inThePicture << w->objectName() + " " + w->metaObject()->className();
    QImage screen(64, 64, QImage::Format_RGB32);
    screen.fill(Qt::green);
    return screen;
  });
  bool openAfter = true;
  frmWindowsOptions::setRunner([&](frmWindowsOptions &w) {
    w.show();
    QApplication::processEvents();
    w.button("cmdScreenCapture")->click();
    openAfter = w.isVisible();
  });
  frmWindowsOptions::showModal(*window);
  frmWindowsOptions::setRunner({});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(inThePicture, QStringList());
  EXPECT_FALSE(openAfter);
}

TEST_F(ToolListsTest, AnEmptyGrabIsToldAndClosingUnsavedAsks) {
  setScreenGrabber([] { return QImage(); });
  setEventWaitHook([](int) {});
  frmCaptureScreen::setRunner([&](frmCaptureScreen &w) {
    EXPECT_EQ(messages().last(), "The screen could not be captured: the display gave no picture.");
    w.close();
  });
  window->action(QString::fromLatin1(kCaptureScreenCommand))->trigger();

  QImage screen(64, 64, QImage::Format_RGB32);
  screen.fill(Qt::green);
  setScreenGrabber([&] { return screen; });
  prompts().messages.clear();
  frmCaptureScreen::setRunner([&](frmCaptureScreen &w) {
    prompts().queueAnswer(mb::No);
    w.close();
    EXPECT_TRUE(messages().last().startsWith("Exit the screen capture window ?")) << messages().last().toStdString();
    prompts().queueAnswer(mb::Yes);
    w.close();
  });
  window->action(QString::fromLatin1(kCaptureScreenCommand))->trigger();
  EXPECT_EQ(messages().size(), 2);
}

// After a walk in the tree the path box names a folder that is not listed:
// the files pending and the sound list take the selected files from the
// folder the list shows.
TEST_F(ToolListsTest, TheSelectedFilesComeFromTheListedFolderAfterAWalkInTheTree) {
  walkTreeToFirstSubfolder();
  window->dirListView->setFocus();
  window->selectNames({"one.txt", "song one.mp3"});
  QTest::keyClick(window->dirListView, Qt::Key_F12, Qt::ControlModifier);
  auto *pending = openWindow<frmFilesPending>("frmFilesPending");
  ASSERT_NE(pending, nullptr);
  pending->action("Copy &TO list")->trigger();
  ASSERT_EQ(pending->entries().size(), 2);
  for (const auto &e : pending->entries()) EXPECT_EQ(e.sourceFolder, root + "/") << e.sourceName.toStdString();
  pending->close();
  QApplication::processEvents();

  window->activateWindow();
  window->dirListView->setFocus();
  QApplication::processEvents();
  window->selectNames({"one.txt", "song one.mp3"});
  QTest::keyClick(window->dirListView, Qt::Key_P, Qt::AltModifier);
  auto *sounds = openWindow<frmPlayList>("frmPlayList");
  ASSERT_NE(sounds, nullptr);
  EXPECT_EQ(sounds->entries(), QStringList{"song one.mp3 -|- " + root + "/"});
  sounds->close();
  QApplication::processEvents();
}

TEST_F(ToolListsTest, CtrlAltYTakesTheVideosAndF12StartsTheVideoProgramWithThePathAsArgument) {
  Host::current().setSetting("VideoProgram", "/usr/bin/videoplayer");
  window->selectNames({"movie.MOV", "notes.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  auto *w = openWindow<frmPlayList>("frmVideoList");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->entries(), QStringList{"movie.MOV -|- " + root + "/"});
  EXPECT_EQ(w->Frame1->title(), " Video files:  1 ");
  started.clear();
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(w->lstCollectTracks, Qt::Key_F12);
  EXPECT_EQ(started, QStringList{"videoplayer " + root + "/movie.MOV"});
  EXPECT_TRUE(messages().last().startsWith("Play next video file?")) << messages().last().toStdString();
  // Open again: brought to the front, nothing added.
  QTest::keyClick(window->dirListView, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(w->entries().size(), 1);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(bytesOf(defaultPlayListFile(PlayListKind::Video)), ("movie.MOV -|- " + root + "/\r\n").toUtf8());
}

TEST_F(ToolListsTest, CtrlAltPPlaysTheSoundsInTheSharedSoundWindowAndUnselectsThem) {
  test::FakeSoundBackend::install();
  // Each sound ends as soon as it plays.
  QTimer ender;
  QObject::connect(&ender, &QTimer::timeout, [] {
    if (auto *b = test::FakeSoundBackend::last(); b && b->state == SoundPlayerBackend::Playing)
      b->setState(SoundPlayerBackend::Ended);
  });
  ender.start(5);
  window->selectNames({"song one.mp3", "movie.MOV"});
  window->action(QString::fromLatin1(kSoundListCommand))->trigger();
  auto *w = openWindow<frmPlayList>("frmPlayList");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->entries(), QStringList{"song one.mp3 -|- " + root + "/"});
  ASSERT_NE(w->chkPlaylistLoop, nullptr);
  w->chkPlaylistLoop->setChecked(false);
  QTest::keyClick(w->lstCollectTracks, Qt::Key_Return);
  // The player may be gone already: the sound ends at once.
  ASSERT_FALSE(test::FakeSoundBackend::played().isEmpty());
  EXPECT_EQ(test::FakeSoundBackend::played().first(), root + "/song one.mp3");
  EXPECT_TRUE(w->lstCollectTracks->selectedItems().isEmpty()) << "a played entry is unselected";
}

// A track gone from its folder is told and the list goes on with the next
// one: the window that closed at once holds nothing up.
class TwoTracksTest : public ToolListsTest {
 protected:
  void makeFiles() override {
    ToolListsTest::makeFiles();
    writeFile("texts/song two.mp3", "not really a song either");
  }
};

TEST_F(TwoTracksTest, APlayListTrackGoneFromDiskIsToldAndTheNextOnePlays) {
  test::FakeSoundBackend::install();
  QTimer ender;
  QObject::connect(&ender, &QTimer::timeout, [] {
    if (auto *b = test::FakeSoundBackend::last(); b && b->state == SoundPlayerBackend::Playing)
      b->setState(SoundPlayerBackend::Ended);
  });
  ender.start(5);
  // Should the list wait on the closed window, this ends the wait and says so.
  bool heldUp = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&heldUp] {
    heldUp = true;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *tone = qobject_cast<frmToneCue *>(w)) delete tone;
  });
  window->selectNames({"song one.mp3", "song two.mp3"});
  window->action(QString::fromLatin1(kSoundListCommand))->trigger();
  auto *w = openWindow<frmPlayList>("frmPlayList");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->entries().size(), 2);
  w->chkPlaylistLoop->setChecked(false);
  ASSERT_TRUE(QFile::remove(path("texts/song one.mp3")));
  watchdog.start(5000);
  QTest::keyClick(w->lstCollectTracks, Qt::Key_Return);
  watchdog.stop();
  EXPECT_FALSE(heldUp) << "the list waited on the window of the missing track";
  EXPECT_TRUE(messages().contains("The following sound file cannot be accessed :\r\n\r\nsong one.mp3"))
      << messages().join("|").toStdString();
  // The player may be gone already: the sound ends at once.
  EXPECT_EQ(test::FakeSoundBackend::played(), QStringList{root + "/song two.mp3"});
}

// Alt with P in every shift state gives the sound files' play list.
TEST_F(ToolListsTest, EveryAltPKeyOfTheListOpensTheSoundPlayList) {
  for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::ShiftModifier | Qt::AltModifier,
                                        Qt::ControlModifier | Qt::AltModifier,
                                        Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier}) {
    window->activateWindow();
    window->selectNames({"song one.mp3"});
    window->dirListView->setFocus();
    QApplication::processEvents();
    QTest::keyClick(window->dirListView, Qt::Key_P, m);
    auto *w = openWindow<frmPlayList>("frmPlayList");
    ASSERT_NE(w, nullptr) << int(m);
    EXPECT_EQ(w->entries(), QStringList{"song one.mp3 -|- " + root + "/"}) << int(m);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(openWindow<frmPlayList>("frmPlayList"), nullptr);
  }
}

// The user's comment lines are no entries, but they stay in the list file
// when the window writes it back at closing.
TEST_F(ToolListsTest, APlayListsCommentLinesOutliveTheWindow) {
  const QString list = defaultPlayListFile(PlayListKind::Sound);
  {
    QFile f(list);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; party mix\r\nold.mp3 -|- /m/\r\n; keep last\r\n");
  }
  window->selectNames({"song one.mp3"});
  QTest::keyClick(window->dirListView, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  auto *w = openWindow<frmPlayList>("frmPlayList");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->entries(), (QStringList{"old.mp3 -|- /m/", "song one.mp3 -|- " + root + "/"}));
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(bytesOf(list), ("; party mix\r\n; keep last\r\nold.mp3 -|- /m/\r\nsong one.mp3 -|- " + root + "/\r\n").toUtf8());
  QFile::remove(list);
}

TEST_F(ToolListsTest, PlayListWithoutAFileListWarns) {
  window->ScreenMode = 2;
  window->action(QString::fromLatin1(kVideoListCommand))->trigger();
  EXPECT_EQ(messages().last(), "Option only available when a list of files is visible.");
  window->ScreenMode = 0;
}

}  // namespace
}  // namespace vh::shelver
