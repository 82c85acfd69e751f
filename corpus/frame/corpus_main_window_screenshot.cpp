// The pictures of the corpus program's main window the documentation
// shows: the window on the sample corpus, each display mode of the file
// list and the full screen.

#include <QApplication>
#include <utility>

#include "common/testing/screenshot.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST_F(CorpusMainWindowTest, PictureOfTheWindowOnTheSample) {
  CorpusMainWindow w;
  startOnSample(w);
  w.resize(1100, 680);
  w.show();
  w.clickNode(4);
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("corpus-main-window.png"));
}

TEST_F(CorpusMainWindowTest, PicturesOfTheDisplayModes) {
  CorpusMainWindow w;
  startOnSample(w);
  w.settings.set(line::ListBarShown, 1);
  w.settings.set(line::MainSplitterX, 460);
  w.settings.set(line::MainSplitterY, 300);
  w.resize(1100, 700);
  showAndActivate(w);
  w.clickNode(3);
  const std::pair<const char *, int> modes[] = {{"tree", 0}, {"list", 1}, {"list-above", 2}};
  for (const auto &[name, mode] : modes) {
    w.FileDisplayMode = mode;
    w.arrangePanes();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-%1.png").arg(QLatin1String(name)));
  }
  w.FileDisplayMode = 0;
  w.toggleFullScreen();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("corpus-full-screen.png"));
}

}  // namespace
}  // namespace vh::corpus
