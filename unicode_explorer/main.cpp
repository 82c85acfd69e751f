#include <QApplication>
#include <QStringList>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "unicode_explorer/glyphatlas_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  const QString title = QStringLiteral("GlyphAtlas");
  vh::setProgramIdentity(title, QStringLiteral("GlyphAtlas"));
  QApplication::setApplicationName(title);
  // A second start brings the running copy to the front; its folder is not
  // handed over.
  if (!vh::shouldStart(vh::startSingleInstance(title, {}))) return 0;

  // The command line is one folder or file, or "/RB" for the trash.
  const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
  // Its text is lossy where a name is not UTF-8: the bytes name it.
  QByteArray commandLineBytes;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLineBytes += ' ';
    commandLineBytes += argv[i];
  }
  vh::Host host;
  vh::Host::install(&host);
  vh::glyphatlas::frmMain window;
  vh::Host::current().setMainWindow(&window);
  window.startUp(commandLine, commandLineBytes);
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
