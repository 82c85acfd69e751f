// The picture of the corpus program's lexical clusters the documentation
// shows: clusters of three words with their contexts listed by frequency.

#include <QAction>
#include <QApplication>
#include <QHeaderView>

#include "common/testing/screenshot.h"
#include "corpus/word_lists/test_cluster_window.h"

namespace vh::corpus {
namespace {

TEST_F(ClusterWindowTest, PictureOfTheClusterWindow) {
  frmCluster::setRunner([&](frmCluster &w) {
    w.resize(960, 660);
    w.show();
    build(w, 3);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("List contexts by frequency")->trigger();
    w.lvListByFrequency->horizontalHeader()->sectionClicked(1);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-clusters.png"));
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

}  // namespace
}  // namespace vh::corpus
