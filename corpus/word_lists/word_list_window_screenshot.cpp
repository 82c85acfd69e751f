// The picture of the corpus program's word list the documentation shows:
// the list of the sample with relative frequencies as percentages.

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "common/testing/screenshot.h"
#include "corpus/word_lists/test_word_list_window.h"

namespace vh::corpus {
namespace {

TEST_F(WordListWindowTest, PictureOfTheWordList) {
  window->settings.set(340, 1);  // relative frequency
  window->settings.set(283, 1);  // percentage
  frmWordList::setRunner([&](frmWordList &w) {
    w.resize(900, 640);
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    w.cmdStatsClose->click();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-word-list.png"));
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
}

}  // namespace
}  // namespace vh::corpus
