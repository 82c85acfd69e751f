#include <QApplication>

#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_host.h"
#include "text_tool/frame/workbench_lists.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareForWebPages();  // the tile view's large view shows pages
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  const QString title = QString::fromLatin1(vh::workbench::kProgramTitle);
  vh::setProgramIdentity(title, title);
  QApplication::setApplicationName(title);

  vh::workbench::frmMDIParent frame;
  vh::workbench::WorkbenchHost host(frame);
  vh::Host::install(&host);
  vh::workbench::installDocumentWindows(frame.GLOBAL);

  const QStringList arguments = app.arguments().mid(1);
  // A file goes to a running copy (a missing one only brings that copy to
  // the front); an auto-reload start never involves a running copy.
  const vh::workbench::StartCommand command = vh::workbench::startCommandOf(arguments);
  vh::SingleInstanceOptions options;
  options.handsOverFiles = command.kind != vh::workbench::StartCommand::AutoReload;
  if (!vh::shouldStart(vh::startSingleInstance(title, arguments, options))) {
    vh::Host::install(nullptr);
    return 0;
  }

  // The end of the session (SIGTERM) closes the program as its own close
  // request does: the texts are asked about and the lists written.
  frame.WatchForTermination();

  frame.MDIForm_Load(arguments);
  frame.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
