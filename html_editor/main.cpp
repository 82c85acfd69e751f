#include <QApplication>

#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/web_view/web_engine_start.h"
#include "common/text_windows/input_box.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright_host.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::pagewright::preparePreviewEngine();
  const QStringList arguments = vh::originalArguments(argc, argv);
  int appArgc = 1;
  char *appArgv[] = {argv[0], nullptr};
  QApplication app(appArgc, appArgv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  const QString title = QString::fromLatin1(vh::pagewright::kProgramTitle);
  vh::setProgramIdentity(title, title);
  QApplication::setApplicationName(title);

  vh::pagewright::frmMDIParent frame;
  vh::pagewright::PagewrightHost host(frame);
  vh::Host::install(&host);
  vh::pagewright::installDocumentWindows(frame.GLOBAL);

  vh::SingleInstanceOptions options;
  options.handsOverFiles = true;
  if (!vh::shouldStart(vh::startSingleInstance(title, arguments, options))) {
    // This copy never became the program: it writes and deletes nothing.
    frame.GLOBAL.HandingOver = 1;
    vh::Host::install(nullptr);
    return 0;
  }

  frame.MDIForm_Load(arguments);
  frame.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
