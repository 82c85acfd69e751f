// The picture of the corpus program's keyness window the documentation
// shows: a target and a reference list compared.

#include <QAction>
#include <QApplication>

#include "common/testing/screenshot.h"
#include "corpus/word_lists/test_keyness_window.h"

namespace vh::corpus {
namespace {

TEST_F(KeynessWindowTest, PictureOfTheKeynessWindow) {
  writeFile("target.lst", "; Word Frequency\r\nthe\t120\r\nharbour\t14\r\nferry\t9\r\nletter\t7\r\nrain\t3\r\n");
  writeFile("reference.lst", "; Word Frequency\r\nthe\t98\r\nclock\t11\r\nletter\t2\r\nprinting\t6\r\nrain\t5\r\n");
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.resize(900, 640);
    w.show();
    dialogAnswer = {path("target.lst")};
    w.menuAction("Load list from target c&orpus")->trigger();
    dialogAnswer = {path("reference.lst")};
    w.menuAction("Load lis&t  from reference corpus")->trigger();
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Examine input lists for \"keyness\"")->trigger();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-keyness.png"));
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
}

}  // namespace
}  // namespace vh::corpus
