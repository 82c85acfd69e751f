#include "corpus/frame/open_with_file.h"

#include <QPointer>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/datasets/dataset.h"
#include "common/viewer_dialogs/open_with.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

namespace {
constexpr int kConfirmDeleteLine = 179, kOpenWithHeightLine = 433;
// The window is as wide as its two columns need and never smaller than
// this height (twips).
constexpr int kOpenWithWidth = 11880, kOpenWithLeastHeight = 7000;
}  // namespace

void showOpenWithWindow(const QString &path, CorpusSettings &settings, QWidget *parent) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("OpenWithFile"), path);
  host.DialogResult = 0;
  OpenWithOptions options;
  options.deleteItems = true;
  options.noneSelected = [](int) { showNoItemsSelected(); };
  options.separatorLines = false;
  if (settings.number(kConfirmDeleteLine) == 1)
    options.deleteQuestion = [](int count) -> QString {
      return QStringLiteral("Delete [ ") + QString::number(count) + QStringLiteral(" ] items from list ? ");
    };
  options.fixedWidthTwips = kOpenWithWidth;
  options.minHeightTwips = kOpenWithLeastHeight;
  options.heightTwips = int(settings.number(kOpenWithHeightLine));
  options.keepHeight = [&settings](int height) { settings.set(kOpenWithHeightLine, height); };
  frmOpenFileWith::showModal(options, parent);
}

void openFileWith(const QString &path, CorpusSettings &settings, QWidget *parent) {
  OpenFileWithChosenProgram(path, [&] { showOpenWithWindow(path, settings, parent); });
}

void installOpenWith(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> w(&window);
  CorpusCommands::shared().provide(QStringLiteral("OpenWith"), [w] {
    if (!w) return;
    const int node = w->selectedNode();
    if (!w->NodeTable_.valid(node)) return;
    const QString name = w->NodeTable_.at(node).FileName;
    if (name.endsWith(QLatin1String(kPlaceholderName), Qt::CaseInsensitive)) {
      showPlaceholderMessage();
      return;
    }
    openFileWith(resolveListedPath(w->BaseFolder, name), w->settings, w);
  });
}

}  // namespace vh::corpus
