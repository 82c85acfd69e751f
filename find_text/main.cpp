#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "find_text/seeker_host.h"
#include "find_text/seeker_main_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareForWebPages();  // the internal browser loads the page engine when it opens
  const QStringList arguments = vh::originalArguments(argc, argv);
  int appArgc = 1;
  char *appArgv[] = {argv[0], nullptr};
  QApplication app(appArgc, appArgv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  vh::setProgramIdentity(QStringLiteral("VH_Seeker"), QStringLiteral("VH_Seeker"));
  QApplication::setApplicationName(QStringLiteral("VH_Seeker"));

  // A second start, with a folder or without, only brings the running copy
  // to the front; the folder is not handed over.
  vh::SingleInstanceOptions single;
  single.handsOverFiles = true;
  if (!vh::shouldStart(vh::startSingleInstance(QStringLiteral("VH_Seeker"), arguments, single))) return 0;

  vh::seeker::frmSeeker window;
  vh::seeker::SeekerHost host(window);
  vh::Host::install(&host);
  window.startUp(arguments);
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
