#include <QApplication>

#include "common/platform/message_box.h"
#include "common/platform/program_start.h"
#include "common/platform/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "corpus/corpus_host.h"
#include "corpus/corpus_main_window.h"
#include "corpus/search_wiring.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  QApplication app(argc, argv);
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  vh::setProgramIdentity(QStringLiteral("Varnholt"), QString());
  QApplication::setApplicationName(QStringLiteral("Varnholt"));

  vh::corpus::installOwnFileInterface();
  vh::corpus::CorpusMainWindow window;
  vh::corpus::CorpusHost host(window);
  vh::Host::install(&host);

  vh::corpus::installSearchWiring(window);
  window.startUp(app.arguments().mid(1));
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
