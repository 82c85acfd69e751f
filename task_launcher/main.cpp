#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "task_launcher/chore_board_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

// The launcher reads no command line.
int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("Chore_Board"), QStringLiteral("Chore_Board"));
  QApplication::setApplicationName(QStringLiteral("Chore_Board"));
  if (!vh::shouldStart(vh::startSingleInstance(QStringLiteral("Chore_Board"), {}))) return 0;

  vh::chore::frmMain window;
  vh::Host::current().setMainWindow(&window);
  window.startUp();
  window.show();
  return app.exec();
}
