#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "drive_utility/main_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("Disk_Probe"), QStringLiteral("VH_Shelver/Disk_Probe"));
  QApplication::setApplicationName(QStringLiteral("Disk_Probe"));

  // A second copy brings the running one to the front and ends, also when
  // it was given a drive.
  if (!vh::shouldStart(vh::startSingleInstance(vh::programTitle(), {}))) return 0;

  vh::drive_utility::frmMain window;
  vh::Host::current().setMainWindow(&window);
  window.startUp(vh::startupArgument(app.arguments().mid(1)));
  window.show();
  const int rc = app.exec();
  vh::Host::current().setMainWindow(nullptr);
  return rc;
}
