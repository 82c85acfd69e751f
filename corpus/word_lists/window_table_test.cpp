// Varnholt's windows on the screens the suite is laid out for, with the
// sample corpus open and the program wired as main() wires it: each opens
// from its command, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/testing/layout_check.h"
#include "corpus/browser/corpus_browser.h"
#include "corpus/frame/about_window.h"
#include "corpus/frame/faq_window.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/file_interface/custom_function.h"
#include "corpus/file_interface/database_wiring.h"
#include "corpus/file_interface/file_info_window.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/node_files_window.h"
#include "corpus/frame/calculation_options.h"
#include "corpus/frame/checked_files.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/field_windows.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/open_with_file.h"
#include "corpus/frame/settings_window.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/quick_search_wiring.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/cluster_window.h"
#include "corpus/word_lists/concordance_window.h"
#include "corpus/word_lists/keyness_window.h"
#include "corpus/word_lists/word_list_window.h"

namespace vh::corpus {
namespace {

class WindowTable : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    // The windows open as the user sees them.
    RecentCorporaWindow::setRunner({});
    frmQuickHelp::setRunner({});
    setFileDialogRunner({});
  }
  // The program's own file window stays the program's: the tests that run
  // after these in the same binary answer the plain file dialog.
  void TearDown() override {
    setOwnFileInterface({});
    CorpusMainWindowTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  installProgramInputBox();
  installProgramSmallWindows();
  installOwnFileInterface();
  CorpusMainWindow window;
  CorpusHost host(window);
  Host::install(&host);
  installCheckedFiles(window);
  installStorageArea(window);
  installInternalEditor(window);
  installCalculationOptions(window);
  installSettingsWindow(window);
  installOpenWith(window);
  installSearchWiring(window);
  installQuickSearchWiring(window);
  installWordListWiring(window);
  installConcordanceWiring(window);
  installKeynessWiring(window);
  installClusterWiring(window);
  installNodeFilesWiring(window);
  installCustomFunctionWiring(window);
  installHyperlinksWiring(window);
  installDatabaseWiring(window);
  installFileInfoWiring(window);
  installFieldListWiring(window);
  window.runImageViewer = [](const QString &) {};
  window.runSoundPlayer = [](const QString &) {};
  auto command = [&](const char *id) { return [&window, id] { window.runCommand(QLatin1String(id)); }; };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window and its help tips"), [&] {
         window.startUp({path("Sample/ZRN.VHX")});
         window.show();
       }},
      {QStringLiteral("main window"), {}, false, &window},
      {QStringLiteral("recent corpora"), command("OpenFromRecentList")},
      {QStringLiteral("settings"), command("Settings")},
      {QStringLiteral("internal editor"), command("InternalEditor")},
      {QStringLiteral("blitz search"), command("BlitzSearch")},
      {QStringLiteral("concordance"), command("Concordance")},
      {QStringLiteral("dataset information"), command("DatasetInformation")},
      {QStringLiteral("file information"), command("FileInformation")},
      {QStringLiteral("file chooser"), command("OpenDataset")},
      {QStringLiteral("directory lister"), command("DirectoryLister")},
      {QStringLiteral("quick search"), command("QuickSearch")},
      {QStringLiteral("advanced search"), command("AdvancedSearch")},
      {QStringLiteral("word list"), command("WordList")},
      {QStringLiteral("keyness"), command("Keyness")},
      {QStringLiteral("clusters"), command("Clusters")},
      {QStringLiteral("website list"), command("WebsiteList")},
      {QStringLiteral("fields in text"), command("ListFields")},
      {QStringLiteral("last statistics"), command("LastStatistics")},
  }));
  Host::install(nullptr);
}

// Every item of the main window, of its help tips, context menus and keys
// reaches a handler in the program as main() wires it, so that none of them
// answers "not available".
TEST_F(WindowTable, EveryCommandOfTheMainWindowAndItsHelpTipsHasAHandler) {
  installProgramInputBox();
  installProgramSmallWindows();
  installOwnFileInterface();
  CorpusMainWindow window;
  CorpusHost host(window);
  Host::install(&host);
  installCheckedFiles(window);
  installStorageArea(window);
  installInternalEditor(window);
  installCalculationOptions(window);
  installSettingsWindow(window);
  installOpenWith(window);
  installSearchWiring(window);
  installQuickSearchWiring(window);
  installWordListWiring(window);
  installConcordanceWiring(window);
  installKeynessWiring(window);
  installClusterWiring(window);
  installNodeFilesWiring(window);
  installCustomFunctionWiring(window);
  installHyperlinksWiring(window);
  installFieldListWiring(window);
  installLinkWindowWiring(window);
  installQuickMakeCommand(window);
  installBrowserWiring(window);
  installAboutWiring(window);
  installFaqWiring(window);
  installDatabaseWiring(window);
  installFileInfoWiring(window);

  QStringList ids;
  for (const MenuSpec &m : mainMenus()) {
    if (!m.command.isEmpty()) ids << m.command;
    for (const MenuItemSpec &i : m.items) ids << i.command;
  }
  for (const ToolButtonSpec &b : toolbarButtons()) ids << b.command;
  for (const SideBarItem &i : sideBarItems()) ids << i.command;
  for (const KeyCommand &k : mainWindowKeys()) ids << k.command;
  for (const KeyCommand &k : paneKeys()) ids << k.command;
  for (const KeyCommand &k : textPaneKeys()) ids << k.command;
  for (const HelpTipsItem &i : helpTipsItems()) ids << i.command;
  for (int code = 1; code <= 13; ++code) ids << treePopupCommand(code);
  for (int code = 20; code <= 28; ++code) ids << textPopupCommand(code);
  ids.removeDuplicates();
  for (const QString &id : std::as_const(ids))
    EXPECT_TRUE(CorpusCommands::shared().has(id)) << id.toStdString();
  Host::install(nullptr);
  CorpusCommands::shared().clearProvided();
}

}  // namespace
}  // namespace vh::corpus
