#include <QApplication>

#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "corpus/browser/corpus_browser.h"
#include "corpus/file_interface/custom_function.h"
#include "corpus/file_interface/database_wiring.h"
#include "corpus/file_interface/file_info_window.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/node_files_window.h"
#include "corpus/frame/about_window.h"
#include "corpus/frame/checked_files.h"
#include "corpus/frame/faq_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/field_windows.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/open_with_file.h"
#include "corpus/frame/settings_window.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/window_keys.h"
#include "corpus/frame/calculation_options.h"
#include "corpus/search/search_wiring.h"
#include "corpus/search/quick_search_wiring.h"
#include "corpus/word_lists/concordance_window.h"
#include "corpus/word_lists/cluster_window.h"
#include "corpus/word_lists/keyness_window.h"
#include "corpus/word_lists/word_list_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareForWebPages();  // the browser window loads the page engine when it opens
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::corpus::installProgramInputBox();
  vh::corpus::installProgramSmallWindows();
  vh::setProgramIdentity(QStringLiteral("Varnholt"), QString());
  QApplication::setApplicationName(QStringLiteral("Varnholt"));

  vh::corpus::installOwnFileInterface();
  vh::corpus::CorpusMainWindow window;
  vh::corpus::CorpusHost host(window);
  vh::Host::install(&host);

  vh::corpus::installCheckedFiles(window);
  vh::corpus::installStorageArea(window);
  vh::corpus::installInternalEditor(window);
  vh::corpus::installCalculationOptions(window);
  vh::corpus::installSettingsWindow(window);
  vh::corpus::installOpenWith(window);
  vh::corpus::installSearchWiring(window);
  vh::corpus::installQuickSearchWiring(window);
  vh::corpus::installWordListWiring(window);
  vh::corpus::installConcordanceWiring(window);
  vh::corpus::installKeynessWiring(window);
  vh::corpus::installClusterWiring(window);
  vh::corpus::installNodeFilesWiring(window);
  vh::corpus::installCustomFunctionWiring(window);
  vh::corpus::installHyperlinksWiring(window);
  vh::corpus::installFieldListWiring(window);
  vh::corpus::installLinkWindowWiring(window);
  vh::corpus::installQuickMakeCommand(window);
  vh::corpus::installBrowserWiring(window);
  vh::corpus::installAboutWiring(window);
  vh::corpus::installFaqWiring(window);
  vh::corpus::installDatabaseWiring(window);
  vh::corpus::installFileInfoWiring(window);
  window.startUp(app.arguments().mid(1));
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
