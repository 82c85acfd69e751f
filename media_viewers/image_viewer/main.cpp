#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "media_viewers/image_viewer/viewer_host.h"
#include "media_viewers/image_viewer/viewer_window.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::setProgramIdentity(QStringLiteral("PixelGlance"), QStringLiteral("VH_Shelver/PixelGlance"));
  QApplication::setApplicationName(QStringLiteral("PixelGlance"));

  // A second copy brings the running one to the front and ends; the image
  // named on its own command line is not shown.
  if (!vh::shouldStart(vh::startSingleInstance(vh::programTitle(), {}))) return 0;

  vh::pixelglance::ViewerHost host;
  vh::Host::install(&host);
  vh::pixelglance::frmViewImage window;
  host.setMainWindow(&window);
  window.startUp(vh::startupArgument(app.arguments().mid(1)));
  window.show();
  const int rc = app.exec();
  host.setMainWindow(nullptr);
  vh::Host::install(nullptr);
  return rc;
}
