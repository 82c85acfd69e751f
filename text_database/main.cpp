#include <QApplication>

#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_host.h"
#include "text_database/tables/table_opening.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareForWebPages();  // the lister shows HTML files in the program's browser window
  vh::keepFreedMemoryForReuse();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  const QString title = QString::fromLatin1(vh::cabinet::kProgramTitle);
  vh::setProgramIdentity(title, title);
  QApplication::setApplicationName(title);

  vh::cabinet::CabinetFrame frame;
  vh::cabinet::CabinetHost host(frame);
  vh::Host::install(&host);
  vh::cabinet::installTableWiring(frame);
  const QStringList arguments = app.arguments().mid(1);
  if (!vh::shouldStart(vh::startSingleInstance(title, arguments, vh::cabinet::cabinetSingleInstanceOptions()))) {
    vh::Host::install(nullptr);
    return 0;
  }
  frame.startUp(arguments);
  frame.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
