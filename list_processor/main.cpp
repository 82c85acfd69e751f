#include <QApplication>

#include "common/core/host.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "list_processor/roster_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

// The list processor reads no command line.
int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("VH_Roster"), QStringLiteral("VH_Roster"));
  QApplication::setApplicationName(QStringLiteral("VH_Roster"));
  if (!vh::roster::startAsOnlyCopy()) return 0;

  vh::roster::frmRoster window;
  vh::Host::current().setMainWindow(&window);
  window.startUp();
  window.show();
  return app.exec();
}
