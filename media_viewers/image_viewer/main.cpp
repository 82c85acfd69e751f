#include <QApplication>
#include <QStringList>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "media_viewers/image_viewer/viewer_host.h"
#include "media_viewers/image_viewer/viewer_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  // The command line is one picture's path: Qt is given none of it, or a
  // picture named like one of its switches ("-reverse") would be taken as
  // that switch and another picture shown.
  const QStringList arguments = vh::originalArguments(argc, argv);
  int appArgc = 1;
  char *appArgv[] = {argv[0], nullptr};
  QApplication app(appArgc, appArgv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("PixelGlance"), QStringLiteral("VH_Shelver/PixelGlance"));
  QApplication::setApplicationName(QStringLiteral("PixelGlance"));

  // A second copy brings the running one to the front and ends; the image
  // named on its own command line is not shown.
  if (!vh::shouldStart(vh::startSingleInstance(vh::programTitle(), {}))) return 0;

  vh::pixelglance::ViewerHost host;
  vh::Host::install(&host);
  vh::pixelglance::frmViewImage window;
  host.setMainWindow(&window);
  window.startUp(vh::startupArgument(arguments));
  window.show();
  const int rc = app.exec();
  host.setMainWindow(nullptr);
  vh::Host::install(nullptr);
  return rc;
}
