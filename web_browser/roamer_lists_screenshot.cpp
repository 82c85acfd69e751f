// The pictures of VH_Roamer's list windows the documentation shows: the
// history and the bookmarks, each opened from the main window's menu over
// a few entries.

#include <QApplication>
#include <QTreeWidget>

#include "common/testing/layout_check.h"
#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/bookmarks_window.h"
#include "common/viewer_dialogs/page_history_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerListPictures : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frmHistory::setRunner({});
    frmBookmarks::setRunner({});
    RoamerWindowTest::TearDown();
  }
};

TEST_F(RoamerListPictures, PicturesOfTheHistoryAndTheBookmarks) {
  writeFile("VH_Roamer_History.lst",
            "Harbour records 1900-1910\r\nhttps://archive.example.org/harbour\r\n2025/03/02\r\n"
            "Letters of the Varnholt family\r\nhttps://letters.example.org/varnholt\r\n2025/03/04\r\n"
            "Corpus notes\r\n/home/reader/corpus/notes.html\r\n2025/03/05\r\n");
  writeFile("VH_Roamer_Bookmarks.lst",
            "Weather diaries\r\nhttps://diaries.example.org/weather\r\n"
            "Shipping lists\r\nhttps://shipping.example.org/lists\r\n");
  writeSettings();
  start();
  frmHistory::setRunner([](frmHistory &w) {
    w.resize(820, 420);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("roamer-history.png"));
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("Consult &history list"));
  frmBookmarks::setRunner([](frmBookmarks &w) {
    w.resize(760, 460);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("roamer-bookmarks.png"));
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("&List of bookmarks"));
}

}  // namespace
}  // namespace vh::roamer::test
