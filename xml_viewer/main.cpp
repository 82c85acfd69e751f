#include <QApplication>

#include "common/core/host.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "xml_viewer/companion_windows/tagscope_companion_host.h"
#include "xml_viewer/viewer/xml_main_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  vh::setProgramIdentity(QStringLiteral("VH_Tagscope"), QStringLiteral("VH_Tagscope"));
  QApplication::setApplicationName(QStringLiteral("VH_Tagscope"));
  // Several copies may run side by side: no single-copy check.
  vh::xml::TagscopeCompanionHost host;
  vh::Host::install(&host);
  {
    vh::xml::frmXML window;
    window.startUp(app.arguments().mid(1));
    window.show();
    app.exec();
  }
  vh::Host::install(nullptr);
  return 0;
}
