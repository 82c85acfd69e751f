#include <QApplication>

#include "clip_viewer/snipwatch_host.h"
#include "clip_viewer/snipwatch_window.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  const QString title = QStringLiteral("VH_Snipwatch");
  vh::setProgramIdentity(title, title);
  QApplication::setApplicationName(title);

  // The program takes no arguments: a running copy only comes to the front.
  if (!vh::shouldStart(vh::startSingleInstance(title, {}))) return 0;

  vh::snipwatch::frmSnipwatch window;
  vh::snipwatch::SnipwatchHost host(window);
  vh::Host::install(&host);
  window.startUp();
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
