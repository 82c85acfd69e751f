#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareForWebPages();  // the QuickView box shows pages
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  vh::setProgramIdentity(QStringLiteral("VH_Hunter"), QStringLiteral("VH_Hunter"));
  QApplication::setApplicationName(QStringLiteral("VH_Hunter"));

  const QStringList arguments = app.arguments().mid(1);
  // A second start, with a folder or without, only brings the running copy
  // to the front.
  vh::SingleInstanceOptions single;
  single.handsOverFiles = true;
  if (!vh::shouldStart(vh::startSingleInstance(QStringLiteral("VH_Hunter"), arguments, single))) return 0;

  vh::hunter::frmHunter window;
  vh::hunter::HunterHost host(window);
  vh::Host::install(&host);
  window.startUp(arguments);
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
