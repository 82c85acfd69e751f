// The picture of the corpus program's storage area the documentation
// shows: the window holding two additions.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "corpus/frame/test_storage_area.h"

namespace vh::corpus {
namespace {

TEST_F(StorageAreaTest, PictureOfTheStorageArea) {
  CorpusMainWindow w;
  w.resize(1100, 700);
  depositInStorage("A letter from the harbour (1901): \"the [boats] came in at dawn\"", false, w);
  frmClipTmp::setRunner([](frmClipTmp &s) {
    s.resize(900, 560);
    s.show();
    QApplication::processEvents();
    vh::test::keepPicture(s, QStringLiteral("corpus-storage-area.png"));
  });
  depositInStorage("On walking in the rain (1911): \"the [boats] lay still\"", false, w);
}

}  // namespace
}  // namespace vh::corpus
