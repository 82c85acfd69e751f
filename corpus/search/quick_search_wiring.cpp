#include "corpus/search/quick_search_wiring.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_outputs.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/snap_editor.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/search/blitz_window.h"
#include "corpus/search/quick_search_window.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/search_wiring.h"

namespace vh::corpus {

namespace {

std::function<bool(QDialog &)> &quickDialogRunner() {
  static std::function<bool(QDialog &)> runner;
  return runner;
}


QString selectedLabel(CorpusMainWindow &window) {
  if (window.FileDisplayMode != 0 || window.DirectLoadMode != 0) {
    const QListWidgetItem *item = window.fileList()->currentItem();
    return item ? item->text() : QString();
  }
  const QTreeWidgetItem *item = window.tree()->currentItem();
  return item ? item->text(0) : QString();
}

}  // namespace

void setQuickDialogRunner(std::function<bool(QDialog &)> runner) { quickDialogRunner() = std::move(runner); }

void openQuickSearch(CorpusMainWindow &window, const QStringList &extractForms) {
  SearchState *state = searchState(window);
  if (!state) return;
  state->parameters.takeSettingsWindowLines(window.settings);
  QuickSearchServices services;
  services.corpus = [&window] { return searchCorpusOf(window); };
  services.datasetPath = [&window] { return window.DatasetPath; };
  services.startingLabel = [&window] { return selectedLabel(window); };
  services.mainSelection = [&window] {
    return qMakePair(window.textPane()->selStart(), window.textPane()->selLength());
  };
  services.giveBack = [&window](const QList<bool> &checked, int node) {
    QListWidget *list = window.fileList();
    for (int i = 0; i < list->count() && i < checked.size(); ++i)
      if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
        list->item(i)->setCheckState(checked[i] ? Qt::Checked : Qt::Unchecked);
    if (!window.NodeTable_.valid(node)) return;
    selectNodeInViews(window, node);
    window.showNodeFile(node);
  };
  services.chooseFile = [&window](int mode, const QString &proposal, bool saving) {
    return chooseSearchFile(window, mode, proposal, saving);
  };
  services.showText = [&window](const ShowTextRequest &request, QWidget *owner) {
    showTextViewer(window, request, owner);
  };
  services.findString = [&window](TextControl &pane, QWidget *owner) {
    frmQuickStringFind::showFor(pane, FindTargetKind::QuickSearch, window.settings, owner);
  };
  services.openHtml = [&window](const QString &path) { openHtmlPage(window, path); };
  services.outputRefusal = [&window](const QString &path) { return corpusFileReplacedBy(window, path); };
  services.depositInStorage = [](const QString &text) {
    if (!CorpusCommands::shared().has(QStringLiteral("StorageArea"))) {
      CorpusCommands::shared().run(QStringLiteral("StorageArea"));
      return;
    }
    depositInStorageArea(text);
  };
  services.openCocoa = [&window](QWidget *owner) { openCocoaSettings(window, owner); };
  services.openMarkupCodes = [&window](QWidget *owner) { return openMarkupCodes(window, owner); };
  services.editListFile = [&window](const QString &file, QWidget *owner) {
    const std::optional<QString> saved = frmSnapEdit::edit(file, window.fileDialog, window.settings, owner);
    return saved ? *saved : QString();
  };
  if (quickDialogRunner()) services.runDialog = quickDialogRunner();
  services.showFileInfo = [&window](const QString &path) {
    if (window.showFileInformation)
      window.showFileInformation(path);
    else
      ShowOptionNotAvailable();
  };
  // The context help's part on the quick search.
  services.showHelpOnUnsuccessfulSearches = [] {
    constexpr int kQuickSearchHelpTopic = 6;
    showProgramPage(contextHelpPage(), kQuickSearchHelpTopic);
  };
  frmQuickFind dialog(window.settings, state->parameters, state->comments, window.settings.searchHistory,
                      std::move(services), &window);
  if (!extractForms.isEmpty()) {
    window.settings.set(quick_line::QuickUseWordList, 1);
    dialog.inputForms = extractForms;
  }
  dialog.runModal();
  state->parameters.save(window.settings);
  window.textPane()->show();
  // Returns handed over: the advanced search opens on them.
  if (returnsHandOver().ReturnsTransferred) openAdvancedSearch(window);
}

void openBlitzSearch(CorpusMainWindow &window) {
  window.tree()->setFocus();
  BlitzServices services;
  services.searchedPane = [&window] { return window.textPane(); };
  services.advancedSearchOpen = [] { return false; };
  services.nodes = [&window]() -> const NodeTable & { return window.NodeTable_; };
  services.datasetFolder = [&window] { return window.BaseFolder; };
  services.startNode = [&window] { return qMax(1, window.selectedNode()); };
  services.listDisplay = [&window] { return window.FileDisplayMode != 0; };
  services.directLoad = [&window] { return window.DirectLoadMode != 0; };
  services.loadNode = [&window](int node, const QString &path, QString &text) {
    if (!QFileInfo::exists(path)) return false;
    window.ContinueSearch = 1;
    window.showNodeFile(node);
    text = window.textPane()->text();
    // A file the pane could not take leaves the pane as it was: not this text.
    return QFileInfo(window.NodeFilePath).canonicalFilePath() == QFileInfo(path).canonicalFilePath();
  };
  services.selectNode = [&window](int node) { selectNodeInViews(window, node); };
  services.showNode = [&window](int node) { window.showNodeFile(node); };
  services.hideMainViews = [&window](bool hidden) {
    window.textPane()->setVisible(!hidden);
    if (window.FileDisplayMode == 0) window.tree()->setVisible(!hidden);
  };
  services.depositInStorage = [](const QString &text) {
    if (!CorpusCommands::shared().has(QStringLiteral("StorageArea"))) {
      CorpusCommands::shared().run(QStringLiteral("StorageArea"));
      return;
    }
    depositInStorageArea(text);
  };
  frmFindString dialog(window.settings, std::move(services), &window);
  dialog.runModal();
}

namespace {

// The commands live as long as the window that registered them last.
const CorpusMainWindow *&quickCommandsOwner() {
  static const CorpusMainWindow *owner = nullptr;
  return owner;
}

}  // namespace

void installQuickSearchWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  quickCommandsOwner() = &window;
  QObject::connect(&window, &QObject::destroyed, [owner = &window] {
    if (quickCommandsOwner() != owner) return;
    quickCommandsOwner() = nullptr;
    CorpusCommands::shared().provide(QStringLiteral("QuickSearch"), {});
    CorpusCommands::shared().provide(QStringLiteral("BlitzSearch"), {});
  });
  CorpusCommands::shared().provide(QStringLiteral("QuickSearch"), [guard] {
    if (guard) openQuickSearch(*guard);
  });
  CorpusCommands::shared().provide(QStringLiteral("BlitzSearch"), [guard] {
    if (guard) openBlitzSearch(*guard);
  });
}

}  // namespace vh::corpus
