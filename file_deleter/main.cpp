#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "file_deleter/eraser_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  const QString title = QStringLiteral("VH_Eraser");
  vh::setProgramIdentity(title, QStringLiteral("VH_Shelver/VH_Eraser"));
  QApplication::setApplicationName(title);

  // The file deleter takes its names from the clipboard, never from the
  // command line: a running copy only comes to the front.
  if (!vh::shouldStart(vh::startSingleInstance(title, {}))) return 0;

  vh::Host host;
  vh::Host::install(&host);
  vh::eraser::frmDelete window;
  window.startUp();
  window.show();
  // The first activation offers the clipboard's names; a display without a
  // window manager activates nothing by itself.
  window.activateWindow();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
