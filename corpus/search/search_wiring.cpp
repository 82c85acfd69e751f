#include "corpus/search/search_wiring.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/control_helpers.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_outputs.h"
#include "corpus/search/cocoa_filter.h"
#include "corpus/search/cocoa_window.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/search/delimiters_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/search/markup_codes.h"
#include "corpus/search/markup_codes_window.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/stop_words_window.h"
#include "corpus/frame/window_keys.h"
#include "corpus/frame/corpus_messages.h"
#include "common/platform/system/ansi.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/snap_editor.h"
#include "corpus/search/confirm_parameters_window.h"
#include "corpus/search/r_workspace_window.h"
#include "corpus/search/statistics_window.h"
#include <QApplication>

namespace vh::corpus {

namespace {

// Settings lines read here.
constexpr int kFastTextRetrieval = 137;

SearchDialogRunner &wiringDialogRunner() {
  static SearchDialogRunner runner;
  return runner;
}

int runWiringDialog(QDialog &dialog) { return wiringDialogRunner() ? wiringDialogRunner()(dialog) : dialog.exec(); }

// The search values and the commands' lifetime: a child of the main
// window, so the commands go when the window goes.
class SearchWiring : public QObject {
 public:
  explicit SearchWiring(CorpusMainWindow &window) : QObject(&window) { setObjectName(QStringLiteral("searchWiring")); }
  ~SearchWiring() override {
    // A later main window may have taken the commands over.
    if (owner() == this)
      for (const char *id : kCommands) CorpusCommands::shared().provide(QString::fromLatin1(id), {});
    if (owner() == this) owner() = nullptr;
  }
  static SearchWiring *&owner() {
    static SearchWiring *current = nullptr;
    return current;
  }
  static constexpr const char *kCommands[] = {"AdvancedSearch", "ShowTextWindow", "RemovingVarnholt", "RWorkspace",
                                              "LastStatistics", "FindStatistics",   "Delimiters",       "MarkupCodes"};
  SearchState state;
};

bool commonKey(const KeyCode &key) {
  const SharedWindowKey action = sharedWindowKeyOf(key);
  if (action == SharedWindowKey::None || action == SharedWindowKey::Close) return false;
  CorpusCommands::shared().run(sharedWindowKeyCommand(action));
  return true;
}

QString chooseFile(CorpusMainWindow &window, int mode, const QString &proposal) {
  return chooseSearchFile(window, mode, proposal, mode == kFileModeSaveHistory);
}

void loadState(CorpusMainWindow &window, SearchState &state) {
  if (state.loaded) return;
  state.loaded = true;
  const CorpusSettings &s = window.settings;
  state.parameters.load(s);
  state.comments.commentIndicator = s.text(line::CommentIndicator);
  if (state.comments.commentIndicator.isEmpty()) state.comments.commentIndicator = QStringLiteral(";");
  state.comments.checkCommentCodes = s.number(line::CheckCommentCodes) == 1;
  state.comments.checkCommentLines = s.number(line::CheckCommentLines) == 1;
  if (const QString list = s.text(line::CommentCodeList).trimmed(); !list.isEmpty())
    loadCommentCodeListOfSettings(list, state.comments.commentIndicator, state.comments.pairs);
  if (s.number(line::UseStopWordList) == 1) loadStopWordList(s, state.stopWords);
}

SearchState &stateOf(CorpusMainWindow &window) {
  auto *wiring = window.findChild<SearchWiring *>(QStringLiteral("searchWiring"), Qt::FindDirectChildrenOnly);
  Q_ASSERT(wiring);
  loadState(window, wiring->state);
  return wiring->state;
}

void buildCharacterTables(const SearchParameters &) {
  // The run builds its tables from the parameters at every start.
}

}  // namespace

QString chooseSearchFile(CorpusMainWindow &window, int mode, const QString &proposal, bool saving) {
  FileDialogState &state = window.fileDialog;
  state.FileDialogMode = mode;
  state.FileDialogFileName = proposal;
  state.FileDialogSaving = saving ? 1 : 0;
  // A file chosen by an earlier load must not stand in for this choice.
  state.ChosenFile.clear();
  state.DialogResult = 0;
  runFileDialogRequest(state, window.settings, &window);
  state.FileDialogSaving = 0;
  return requestedFile(state, saving);
}

void openStatistics(CorpusMainWindow &window, bool sentenceColumns, int source, QWidget *owner) {
  StatsWindowServices services;
  services.chooseSaveFile = [&window](const QString &proposal) {
    constexpr int kStatisticsSaveMode = 20;
    return chooseSearchFile(window, kStatisticsSaveMode, proposal, true);
  };
  services.openRWorkspace = [&window, owner](const QString &script) {
    frmRworkspace::open(window.settings, script, owner);
  };
  services.storageArea = [](const QString &text) {
    if (text.isEmpty()) {
      Host::current().setValue(QStringLiteral("StorageAreaMode"), 9);
      CorpusCommands::shared().run(QStringLiteral("StorageArea"));
    } else {
      depositInStorageArea(text);
    }
  };
  services.centreOn = owner == &window ? nullptr : owner;
  frmShowStats::open(window.settings, sentenceColumns, static_cast<StatsSource>(source), std::move(services), owner);
}

void openHtmlPage(CorpusMainWindow &window, const QString &path) {
  // A missing suite browser is no error here: the program's own window is
  // there to show the page instead.
  if (window.settings.number(returns_line::UseSuiteBrowser) == 1) {
    const QString roamer = suiteProgramPath(QStringLiteral("VH_Roamer"));
    if (locateSuiteProgram(roamer).found && RunSuiteProgram(roamer, path)) return;
  }
  showProgramPage(path);
}

void setSearchDialogRunner(SearchDialogRunner runner) { wiringDialogRunner() = std::move(runner); }

SearchState *searchState(CorpusMainWindow &window) {
  if (!window.findChild<SearchWiring *>(QStringLiteral("searchWiring"), Qt::FindDirectChildrenOnly)) return nullptr;
  return &stateOf(window);
}

void installSearchWiring(CorpusMainWindow &window) {
  window.showTextInViewer = [&window](const ShowTextRequest &request, QWidget *owner) {
    showTextViewer(window, request, owner);
  };
  window.commentSettings = [&window] { return stateOf(window).comments; };
  window.keepSearchParameters = [&window] {
    // Values never read from the settings are the start-up ones: writing
    // them would replace what the file holds.
    const auto *held = window.findChild<SearchWiring *>(QStringLiteral("searchWiring"), Qt::FindDirectChildrenOnly);
    if (held && held->state.loaded) held->state.parameters.save(window.settings);
  };
  auto *wiring = window.findChild<SearchWiring *>(QStringLiteral("searchWiring"), Qt::FindDirectChildrenOnly);
  if (!wiring) wiring = new SearchWiring(window);
  SearchWiring::owner() = wiring;
  // The returns windows answer the program's window keys.
  setReturnsWindowKeyHandler([](int vkCode, int shift) { return commonKey(KeyCode{vkCode, shift}); });
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("AdvancedSearch"), [guard] {
    if (guard) openAdvancedSearch(*guard);
  });
  // "R &workspace": the script window without a hand-over.
  CorpusCommands::shared().provide(QStringLiteral("RWorkspace"), [guard] {
    if (guard) frmRworkspace::open(guard->settings, QString(), QApplication::activeModalWidget() ? QApplication::activeModalWidget() : guard.data());
  });
  // "Show &last statistics": the figures the last search left, without the
  // sentence columns; the quick search's statistics likewise.
  CorpusCommands::shared().provide(QStringLiteral("LastStatistics"), [guard] {
    if (guard) openStatistics(*guard, false, 0, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : guard.data());
  });
  CorpusCommands::shared().provide(QStringLiteral("FindStatistics"), [guard] {
    if (guard) openStatistics(*guard, false, 1, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : guard.data());
  });
  // "Show text in separate &window": the node's file in the text viewer.
  CorpusCommands::shared().provide(QStringLiteral("ShowTextWindow"), [guard] {
    if (!guard) return;
    // The selected node's file as the dataset names it.
    ShowTextRequest request;
    if (const int node = guard->selectedNode(); guard->NodeTable_.valid(node))
      request.file = guard->NodeTable_.at(node).FileName;
    showTextViewer(*guard, request, guard);
  });
  // The settings window's "Delimiters, punctuation" and "Markup codes"
  // buttons: the same dialogs the list and search windows open, over the
  // window that asked for them.
  CorpusCommands::shared().provide(QStringLiteral("Delimiters"), [guard] {
    if (guard) openDelimiters(*guard, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : guard.data());
  });
  CorpusCommands::shared().provide(QStringLiteral("MarkupCodes"), [guard] {
    if (guard) openMarkupCodes(*guard, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : guard.data());
  });
  // "&Removing Varnholt": the notes that lie beside the program.
  CorpusCommands::shared().provide(QStringLiteral("RemovingVarnholt"), [guard] {
    if (!guard) return;
    ShowTextRequest request;
    request.file = QDir(programFolder()).filePath(QStringLiteral("RemovingVarnholt.rtf"));
    showTextViewer(*guard, request, guard);
  });
}

// ---------------------------------------------------------------- the windows

void openSearchParameters(CorpusMainWindow &window, QWidget *owner) {
  SearchState &state = stateOf(window);
  state.parameters.takeSettingsWindowLines(window.settings);
  ParamsWindowServices services;
  services.chooseFile = [&window](int mode, const QString &proposal) { return chooseFile(window, mode, proposal); };
  services.chooseSaveFile = [&window](int mode, const QString &proposal) {
    return chooseSearchFile(window, mode, proposal, true);
  };
  services.exploreFolder = [](const QString &folder) { openWithDesktop(QUrl::fromLocalFile(folder)); };
  services.openCocoaWindow = [&window, owner] { openCocoaSettings(window, owner); };
  services.openMarkupCodes = [&window, owner] { openMarkupCodes(window, owner); };
  services.openSettings = [] { CorpusCommands::shared().run(QStringLiteral("Settings")); };
  services.reloadStopWords = [&window, &state] { loadStopWordList(window.settings, state.stopWords); };
  services.showContextHelp = showContextHelpAt;
  services.buildCharacterTables = buildCharacterTables;
  frmParams *shown = nullptr;
  services.confirmParameters = [&window, &state, &shown] {
    // The window shows what the search would use: the controls taken over.
    if (shown) shown->storeParameters();
    return frmConfirmParameters::confirm(state.parameters, window.settings.number(kFastTextRetrieval) == 1,
                                         window.settings.number(line::QuickDisplay) == 1, shown);
  };
  services.showClipboard = [&shown] { return frmShowClipboard::ask(shown); };
  services.editListFile = [&window, &shown](const QString &file) {
    return frmSnapEdit::edit(file, window.fileDialog, window.settings, shown);
  };
  services.pickSymbol = [&window, &shown] { return askCharacter(window.settings, shown); };
  frmParams params(state.parameters, window.settings, std::move(services), owner);
  shown = &params;
  params.fillParametersWindow();
  runWiringDialog(params);
  state.parameters.save(window.settings);
}

void openCocoaSettings(CorpusMainWindow &window, QWidget *owner) {
  SearchState &state = stateOf(window);
  CocoaWindowServices services;
  services.commonKeys = commonKey;
  services.showContextHelp = showContextHelpAt;
  frmCocoa cocoa(window.settings.cocoaHeaders, state.parameters, std::move(services), owner);
  runWiringDialog(cocoa);
}

bool openMarkupCodes(CorpusMainWindow &window, QWidget *owner) {
  SearchState &state = stateOf(window);
  MarkupCodesWindowServices services;
  services.chooseFile = [&window](int mode, const QString &proposal) { return chooseFile(window, mode, proposal); };
  services.openDelimiters = [&window, owner] { openDelimiters(window, owner); };
  // The code list's notes: the internal editor on that file, which says
  // when it is not there.
  services.openEditor = [&window](const QString &path) { showInternalEditor(window, path); };
  services.commonKeys = commonKey;
  services.showContextHelp = showContextHelpAt;
  frmCommentCodes codes(window.settings, state.comments, std::move(services), owner);
  runWiringDialog(codes);
  return state.comments.checkCommentCodes;
}

void openDelimiters(CorpusMainWindow &window, QWidget *owner) {
  SearchState &state = stateOf(window);
  DelimitersWindowServices services;
  services.buildCharacterTables = buildCharacterTables;
  services.commonKeys = commonKey;
  frmDelimiters delimiters(state.parameters, window.settings, std::move(services), owner);
  runWiringDialog(delimiters);
}

void openStopWords(CorpusMainWindow &window, QWidget *owner) {
  SearchState &state = stateOf(window);
  StopWordsWindowServices services;
  services.chooseFile = [&window](int mode, const QString &proposal) { return chooseFile(window, mode, proposal); };
  services.openSettings = [] { CorpusCommands::shared().run(QStringLiteral("Settings")); };
  services.commonKeys = commonKey;
  services.showContextHelp = showContextHelpAt;
  frmStopWords stopWords(window.settings, state.stopWords, std::move(services), owner);
  runWiringDialog(stopWords);
}

// ---------------------------------------------------------------- the main window's side

SearchCorpus searchCorpusOf(const CorpusMainWindow &window) {
  SearchCorpus corpus;
  corpus.nodes = window.NodeTable_;
  corpus.datasetFolder = window.BaseFolder;
  corpus.textExtension = window.TextExtension;
  corpus.selectedNode = qMax(1, window.selectedNode());
  corpus.listDisplay = window.FileDisplayMode != 0;
  corpus.checked = QList<bool>(window.NodeTable_.count(), false);
  const QListWidget *list = window.fileList();
  for (int i = 0; i < list->count() && i < corpus.checked.size(); ++i) {
    corpus.checked[i] = list->item(i)->checkState() == Qt::Checked;
    corpus.listLabels << list->item(i)->text();
  }
  return corpus;
}

namespace {

int nodeOfPath(const CorpusMainWindow &window, const QString &path) {
  const QString wanted = QFileInfo(path).absoluteFilePath();
  for (int node = 1; node <= window.NodeTable_.count(); ++node) {
    const NodePlan plan = planNode(window.NodeTable_.at(node), window.BaseFolder, window.TextExtension);
    if (!plan.path.isEmpty() && QFileInfo(plan.path).absoluteFilePath() == wanted) return node;
  }
  return 0;
}

void giveBackAfterRun(CorpusMainWindow &window, const SearchOutcome &outcome) {
  QListWidget *list = window.fileList();
  for (int i = 0; i < list->count() && i < outcome.checked.size(); ++i)
    if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
      list->item(i)->setCheckState(outcome.checked[i] ? Qt::Checked : Qt::Unchecked);
  if (outcome.firstNode < 1) return;
  if (window.FileDisplayMode == 0) {
    if (QTreeWidgetItem *item = treeItemOfNode(window.tree(), outcome.firstNode)) window.tree()->setCurrentItem(item);
  } else {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(outcome.firstNode - 1);
  }
}

}  // namespace

void selectNodeInViews(CorpusMainWindow &window, int node) {
  if (window.FileDisplayMode == 0) {
    if (QTreeWidgetItem *item = treeItemOfNode(window.tree(), node)) window.tree()->setCurrentItem(item);
  } else {
    const QSignalBlocker quiet(window.fileList());
    window.fileList()->setCurrentRow(node - 1);
  }
}

void depositInStorageArea(const QString &text) {
  if (!CorpusCommands::shared().has(QStringLiteral("StorageArea"))) return;
  // Mode 0: the text goes in as plain text at the top, then the window shows.
  Host::current().setValue(QStringLiteral("StorageAreaText"), text);
  Host::current().setValue(QStringLiteral("StorageAreaMode"), 0);
  CorpusCommands::shared().run(QStringLiteral("StorageArea"));
}

QString textWithoutMarkup(const QString &text, const CommentSettings &comments) {
  // The display removes the markup whatever the comment-code option says
  // while the search ran.
  CommentSettings forced = comments;
  forced.checkCommentCodes = true;
  if (!hasCommentCode(text, forced)) return text;
  Strings strings;
  strings.setCommentSettings(forced);
  strings.setBuffer(toAnsi(text));
  strings.removeCommentedText();
  return fromAnsi(strings.textBuffer());
}

void showTextViewer(CorpusMainWindow &window, ShowTextRequest request, QWidget *owner) {
  SearchState &state = stateOf(window);
  request.baseFolder = window.BaseFolder;
  TextViewerServices services;
  services.commentCodesOn = [&state] { return state.comments.checkCommentCodes; };
  services.setCommentCodesOn = [&window, &state](bool on) {
    state.comments.checkCommentCodes = on;
    window.settings.set(line::CheckCommentCodes, on ? 1 : 0);
  };
  services.hasCommentCode = [&state](const QString &text) {
    CommentSettings forced = state.comments;
    forced.checkCommentCodes = true;
    return hasCommentCode(text, forced);
  };
  services.withoutComments = [&state](const QString &text) { return textWithoutMarkup(text, state.comments); };
  services.noCommentCodes = [&window, owner] {
    warnNoMarkupCodes();
    openMarkupCodes(window, owner);
  };
  frmShowText::showText(request, window.settings, std::move(services), owner);
}

bool showFindInMainWindow(CorpusMainWindow &window, const ShownFind &find) {
  const int node = find.node > 0 ? find.node : nodeOfPath(window, find.path);
  if (!window.NodeTable_.valid(node)) return false;
  selectNodeInViews(window, node);
  window.showNodeFile(node);
  // Offsets in a text shown without its markup do not fit the pane, which
  // shows the file as it is; the search window's own pane shows the find.
  if (find.markupShown) return true;
  TextControl *pane = window.textPane();
  pane->setSelStart(int(find.position));
  pane->setSelLength(find.length);
  if (find.position2 >= 0) {
    pane->setSelStart(int(find.position2));
    pane->setSelLength(find.length2);
  }
  return true;
}

void openAdvancedSearch(CorpusMainWindow &window) {
  SearchState &state = stateOf(window);
  RetrieveWindowServices services;
  services.mainWindow = &window;
  services.corpus = [&window] { return searchCorpusOf(window); };
  services.searchOptions = [&window, &state] {
    SearchOptions options;
    options.comments = state.comments;
    const QStringList &values = window.settings.cocoaHeaders;
    for (int i = 0; i < kCocoaParameterCount && i < values.size(); ++i) options.cocoaValues[size_t(i)] = values[i];
    options.stopWords = &state.stopWords;
    options.useStopWordList = window.settings.number(line::UseStopWordList) == 1;
    return options;
  };
  services.runFinished = [&window](const SearchOutcome &outcome) { giveBackAfterRun(window, outcome); };
  services.showFind = [&window](const ShownFind &find) { return showFindInMainWindow(window, find); };
  services.mainPaneText = [&window] { return window.textPane()->text(); };
  services.currentFileName = [&window] { return QFileInfo(window.NodeFilePath).fileName(); };
  services.chooseFile = [&window](int mode, const QString &proposal, bool saving) {
    return chooseSearchFile(window, mode, proposal, saving);
  };
  services.openHtml = [&window](const QString &path) { openHtmlPage(window, path); };
  services.outputRefusal = [&window](const QString &path) { return corpusFileReplacedBy(window, path); };
  services.commentIndicator = [&state] { return state.comments.commentIndicator; };
  services.datasetFolder = [&window] { return window.BaseFolder; };
  services.showStatistics = [&window](QWidget *owner) { openStatistics(window, true, 2, owner); };
  frmRetrieve *retrieve = nullptr;
  services.openParameters = [&window, &retrieve] { openSearchParameters(window, retrieve); };
  services.openMarkupCodes = [&window, &retrieve] { return openMarkupCodes(window, retrieve); };
  services.openCocoaSettings = [&window, &retrieve] { openCocoaSettings(window, retrieve); };
  services.showDirectoryLister = [&window] { showDirectoryLister(window.fileDialog, window.settings, &window); };
  services.missingText = [&window](int node) {
    window.ContinueSearch = 1;
    selectNodeInViews(window, node);
    window.showNodeFile(node);
    return window.ContinueSearch != 0;
  };
  services.showSearchedNode = [&window](int node) {
    selectNodeInViews(window, node);
    window.showNodeFile(node);
  };
  services.stripMarkup = [&state](const QString &text) { return textWithoutMarkup(text, state.comments); };
  services.storageAreaAvailable = [] { return CorpusCommands::shared().has(QStringLiteral("StorageArea")); };
  services.depositInStorageArea = [](const QString &text) { depositInStorageArea(text); };
  services.runDialog = [](QDialog &dialog) { return runWiringDialog(dialog) == QDialog::Accepted; };
  services.showTextWindow = [&window](const QString &string1, qint64 findNumber, const QString &path, QWidget *owner) {
    ShowTextRequest request;
    request.file = path;
    request.findString = string1;
    request.findOccurrence = int(findNumber);
    request.findLength = int(string1.size());
    showTextViewer(window, request, owner);
  };
  frmRetrieve dialog(state.parameters, window.settings, returnsHandOver(), std::move(services), &window);
  retrieve = &dialog;
  dialog.runModal();
  // The main window shows the text the search worked on last, unless it
  // shows it already (with the find a click on a return selected there).
  window.textPane()->show();
  const int last = dialog.lastSearchedNode();
  if (window.NodeTable_.valid(last) && last != window.selectedNode()) {
    selectNodeInViews(window, last);
    window.showNodeFile(last);
  }
}

}  // namespace vh::corpus
