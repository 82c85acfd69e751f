#include <QApplication>
#include <QFileInfo>

#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "database_editor/vault_frame.h"
#include "database_editor/vault_host.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareForWebPages();  // the file dialog shows HTML files in the program's browser
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  const QString title = QString::fromLatin1(vh::vault::kProgramTitle);
  vh::setProgramIdentity(title, title);
  QApplication::setApplicationName(title);

  vh::vault::VaultFrame frame;
  vh::vault::VaultHost host(frame);
  vh::Host::install(&host);
  const QStringList arguments = app.arguments().mid(1);
  // A table that exists goes to a running copy; without one the running
  // copy comes to the front, and a name that is no file starts a copy of
  // its own that opens with no table.
  const QString argument = vh::startupArgument(arguments);
  vh::SingleInstanceOptions options;
  options.handsOverFiles = argument.isEmpty() || QFileInfo(argument).isFile();
  if (!vh::shouldStart(vh::startSingleInstance(title, arguments, options))) {
    vh::Host::install(nullptr);
    return 0;
  }
  frame.startUp(arguments);
  frame.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
