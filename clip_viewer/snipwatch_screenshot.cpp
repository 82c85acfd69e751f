// The pictures of VH_Snipwatch's newer windows that the documentation
// shows: the main window with its side bar and a few clips, the
// view-and-paste window and the clipboard contents window.

#include <QApplication>
#include <QTableWidget>

#include "clip_viewer/clip_contents_window.h"
#include "clip_viewer/test_snipwatch_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/clipboard_viewer.h"

namespace vh::snipwatch {
namespace {

class SnipwatchPictures : public SnipwatchWindowTest {
 protected:
  void TearDown() override {
    frmViewAndPaste::setRunner({});
    SnipwatchWindowTest::TearDown();
  }
};

TEST_F(SnipwatchPictures, MainWindowWithTheSideBar) {
  frmSnipwatch &w = start();
  w.resize(1200, 760);
  copyText("A letter from the harbour (1901): the boats came in at dawn.");
  copy({{"text/rtf", "{\\rtf1\\ansi {\\b On walking in the rain} (1911): the boats lay still.\\par}"},
        {"text/plain", "On walking in the rain (1911): the boats lay still."}});
  copyText("Notes for the concordance of \"harbour\".");
  w.menuAction("mnuView_Dockstrip")->trigger();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("vh_snipwatch_side_bar.png"));
}

TEST_F(SnipwatchPictures, ViewAndPasteWindow) {
  frmSnipwatch &w = start();
  copy({{"text/rtf", "{\\rtf1\\ansi {\\b A letter from the harbour} (1901):\\par the boats came in at dawn.\\par}"},
        {"text/plain", "A letter from the harbour (1901):\nthe boats came in at dawn."}});
  frmViewAndPaste::setRunner([](frmViewAndPaste &v) {
    v.show();
    QApplication::processEvents();
    vh::test::keepPicture(v, QStringLiteral("vh_snipwatch_view_and_paste.png"));
  });
  w.mnuClipStyles_Click();
}

TEST_F(SnipwatchPictures, ClipboardContentsWindow) {
  frmSnipwatch &w = start();
  copy({{"text/rtf", "{\\rtf1\\ansi {\\b A letter from the harbour} (1901): the boats came in at dawn.\\par}"},
        {"text/plain", "A letter from the harbour (1901): the boats came in at dawn."}});
  frmShowClip *c = frmShowClip::showBeside(&w);
  QApplication::processEvents();
  vh::test::keepPicture(*c, QStringLiteral("vh_snipwatch_clipboard_contents.png"));
  c->close();
}

}  // namespace
}  // namespace vh::snipwatch
