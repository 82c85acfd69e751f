// The picture of the corpus program's file list the documentation shows:
// the sample corpus's letters with two files selected.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "corpus/file_interface/test_quick_make.h"

namespace vh::corpus {
namespace {

TEST_F(QuickMakeTest, PictureOfTheFileList) {
  copyFolder(QStringLiteral(VH_PROJECT_DIR "/corpus/sample"), QStringLiteral("Sample"));
  auto w = openAt(path("Sample/letters"));
  w->resize(1000, 620);
  w->selectNames({"garden_note.txt", "harbour_letter.txt"});
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("corpus-file-list.png"));
}

}  // namespace
}  // namespace vh::corpus
