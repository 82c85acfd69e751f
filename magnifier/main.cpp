#include <QApplication>

#include "common/core/host.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "magnifier/magnifier_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

// The magnifier takes no command line and allows several copies.
int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("Magnifier"), QStringLiteral("Magnifier"));
  QApplication::setApplicationName(QStringLiteral("Magnifier"));
  vh::Host host;
  vh::Host::install(&host);
  vh::magnifier::frmMagnifier window;
  vh::Host::current().setMainWindow(&window);
  window.startUp();
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
