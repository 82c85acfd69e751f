#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "report_forms/tabulist_host.h"
#include "report_forms/tabulist_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

// The report-form generator reads no command line: a path it is started
// with (VH_Vault's "Edit report form") is not read, and a copy already
// running comes to the front instead.
int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  const QString title = QString::fromLatin1(vh::tabulist::kProgramTitle);
  vh::setProgramIdentity(title, QStringLiteral("VH_Vault/VH_Tabulist"));
  QApplication::setApplicationName(title);
  if (!vh::shouldStart(vh::startSingleInstance(title, {}))) return 0;

  vh::tabulist::frmTabulist window;
  vh::tabulist::TabulistHost host(window);
  vh::Host::install(&host);
  window.startUp();
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
