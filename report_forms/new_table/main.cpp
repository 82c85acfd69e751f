#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "report_forms/new_table/foundry_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

// The new-table program reads no command line and keeps no settings; a
// copy already running comes to the front instead.
int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  const QString title = QString::fromLatin1(vh::foundry::kProgramTitle);
  vh::setProgramIdentity(title, QStringLiteral("VH_Vault/VH_Foundry"));
  QApplication::setApplicationName(title);
  if (!vh::shouldStart(vh::startSingleInstance(title, {}))) return 0;

  vh::foundry::frmFoundry window;
  vh::Host host;
  host.setMainWindow(&window);
  vh::Host::install(&host);
  window.startUp();
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
