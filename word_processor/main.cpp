#include <QApplication>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/input_box.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/scribe_host.h"
#include "word_processor/main_window/scribe_main_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  const QString title = QString::fromLatin1(vh::scribe::kProgramTitle);
  vh::setProgramIdentity(title, title);
  QApplication::setApplicationName(title);
  QApplication::setWindowIcon(vh::scribe::scribeIcon());
  const QStringList arguments = app.arguments().mid(1);
  const QString commandLine = arguments.join(QLatin1Char(' '));
  const vh::scribe::CommandLine cl = vh::scribe::parseCommandLine(commandLine);
  if (!vh::scribe::handOverToRunningCopy(title, cl)) return 0;

  vh::scribe::ResetGlobal(vh::programFolder());
  vh::scribe::ScribeMainWindow main;
  vh::scribe::ScribeHost host(&main);
  vh::Host::install(&host);
  main.startUp(commandLine);
  main.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
