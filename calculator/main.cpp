#include <QApplication>

#include "calculator/abacus_globals.h"
#include "calculator/abacus_window.h"
#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  const QString title = QStringLiteral("VH_Abacus");
  vh::setProgramIdentity(title, title);
  QApplication::setApplicationName(title);

  // The calculator takes no arguments: a running copy only comes to the front.
  if (!vh::shouldStart(vh::startSingleInstance(title, {}))) return 0;

  vh::Host host;
  vh::Host::install(&host);
  host.setSettingsStore(&vh::abacus::G().settings);
  vh::abacus::frmCalc window;
  window.startUp();
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
