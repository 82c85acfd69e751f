#include <QApplication>

#include "common/core/host.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "side_bar/dockstrip_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

// The side bar reads no command line; every start opens one more window.
int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("Dockstrip"), QStringLiteral("Dockstrip"));
  QApplication::setApplicationName(QStringLiteral("Dockstrip"));
  vh::Host host;
  vh::Host::install(&host);
  vh::dockstrip::frmDockstrip window;
  vh::Host::current().setMainWindow(&window);
  window.startUp();
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
