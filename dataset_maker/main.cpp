#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/web_view/web_engine_start.h"
#include "dataset_maker/grower_window.h"
#include "dataset_maker/viewer_windows.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

// The whole command line is the path of a dataset to open.
int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareWebEngine();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("VH_Grower"), QStringLiteral("VH_Grower"));
  QApplication::setApplicationName(QStringLiteral("VH_Grower"));
  vh::SingleInstanceOptions options;
  options.activatesRunningCopy = false;
  if (!vh::shouldStart(vh::startSingleInstance(vh::programTitle(), {}, options))) {
    vh::msgBox(vh::grower::alreadyRunningText(), vh::mb::OkOnly | vh::mb::Exclamation);
    return 0;
  }
  vh::grower::GrowerHost host;
  vh::Host::install(&host);
  vh::grower::frmGrower window;
  vh::Host::current().setMainWindow(&window);
  window.ReadParameterFile();
  window.startUp(vh::startupArgument(app.arguments().mid(1)));
  window.show();
  return app.exec();
}
