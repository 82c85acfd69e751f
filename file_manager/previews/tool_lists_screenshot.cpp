// The pictures of VH_Shelver's list windows the documentation shows: the
// files pending copy (Ctrl+F12) with two files of the list, the batch
// execute list with three commands, the video play list (Ctrl+Alt+Y) and
// the screen capture of a picture of the screen.

#include <QApplication>
#include <QPainter>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/platform/system/event_wait.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/capture_window.h"
#include "file_manager/main_window/test_shelver_main.h"
#include "file_manager/previews/play_lists.h"
#include "file_manager/previews/tool_lists_commands.h"
#include "file_manager/two_drive/batch_execute.h"
#include "file_manager/two_drive/files_pending.h"

namespace vh::shelver {
namespace {

class ToolListsPicture : public vh::test::ProgramFolderTest {
 protected:
  void writeCorpus() {
    writeFile(QStringLiteral("texts/A letter from the harbour.txt"), "Dear friend,\r\n");
    writeFile(QStringLiteral("texts/Notes on the tides.txt"), "High water at six.");
    writeFile(QStringLiteral("texts/Evening at the quay.mp4"), "film");
    writeFile(QStringLiteral("texts/Fishing boats.mov"), "film");
  }
};

TEST_F(ToolListsPicture, PictureOfTheFilesPendingWindow) {
  writeCorpus();
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installToolListCommands(m); });
  shelver.main.selectNames({QStringLiteral("A letter from the harbour.txt"), QStringLiteral("Notes on the tides.txt")});
  shelver.main.action(QString::fromLatin1(kFilesPendingCommand))->trigger();
  QApplication::processEvents();
  auto *w = shelver.main.findChild<frmFilesPending *>();
  ASSERT_TRUE(w);
  w->CopyToList();
  w->setChecked(0, true);
  w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
  w->resize(1000, 300);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-files-pending.png"));
  w->programClosing = true;
  w->close();
}

TEST_F(ToolListsPicture, PictureOfTheBatchExecuteWindow) {
  writeFile(QStringLiteral("BAT_EXEC.LST"),
            ";\r\n;\r\nmkdir -p ~/corpus/archive\r\n;\r\ncp ~/corpus/*.txt ~/corpus/archive/\r\n;\r\nxdg-open ~/corpus/archive\r\n");
  test::StartedShelver shelver({path(QString())}, [](frmFileManager &m) { installToolListCommands(m); });
  frmBatchExecute::setRunner([](frmBatchExecute &w) {
    w.show();
    w.ListView1->topLevelItem(1)->setSelected(true);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-batch-execute.png"));
  });
  shelver.main.action(QString::fromLatin1(kBatchExecuteCommand))->trigger();
  frmBatchExecute::setRunner({});
}

TEST_F(ToolListsPicture, PictureOfTheVideoPlayList) {
  writeCorpus();
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installToolListCommands(m); });
  shelver.main.selectNames({QStringLiteral("Evening at the quay.mp4"), QStringLiteral("Fishing boats.mov")});
  shelver.main.action(QString::fromLatin1(kVideoListCommand))->trigger();
  QApplication::processEvents();
  auto *w = shelver.main.findChild<frmPlayList *>();
  ASSERT_TRUE(w);
  w->resize(640, 400);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-video-list.png"));
  w->close();
}

TEST_F(ToolListsPicture, PictureOfTheScreenCapture) {
  test::StartedShelver shelver({path(QString())}, [](frmFileManager &m) { installToolListCommands(m); });
  QImage screen(1280, 800, QImage::Format_RGB32);
  QPainter p(&screen);
  p.fillRect(screen.rect(), QColor(60, 90, 140));
  p.fillRect(QRect(80, 60, 700, 480), QColor(245, 245, 240));
  p.setPen(Qt::black);
  p.drawText(QRect(100, 80, 660, 40), QStringLiteral("Notes on the tides.txt"));
  p.end();
  setScreenGrabber([screen] { return screen; });
  setEventWaitHook([](int) {});
  frmCaptureScreen::setRunner([](frmCaptureScreen &w) {
    w.resize(900, 600);
    w.setDisplayMode(2);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-screen-capture.png"));
  });
  shelver.main.action(QString::fromLatin1(kCaptureScreenCommand))->trigger();
  frmCaptureScreen::setRunner({});
  setScreenGrabber({});
  setEventWaitHook({});
}

}  // namespace
}  // namespace vh::shelver
