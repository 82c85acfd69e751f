#pragma once
// How the corpus program reaches its searches: the main window's search
// commands open the advanced search window, and that window and the
// parameters window open the COCOA, markup-code, delimiter and stop-word
// windows on the program's one set of search values.

#include <QString>
#include <functional>

#include "corpus/frame/text_viewer.h"
#include "corpus/search/advanced_search_window.h"
#include "corpus/search/search_parameters_window.h"
#include "corpus/search/strings.h"
#include "corpus/search/word_delimiters.h"

class QDialog;

namespace vh::corpus {

class CorpusMainWindow;

// The search values the program keeps while it runs; read from the
// settings on first use, the parameters written back when they change.
struct SearchState {
  SearchParameters parameters;
  CommentSettings comments;
  StopWordList stopWords;
  bool loaded = false;
};

// Registers the search commands of the main window; they live as long as
// the window does.
void installSearchWiring(CorpusMainWindow &window);
// The window's search values (loaded when they were not yet); null before
// installSearchWiring.
SearchState *searchState(CorpusMainWindow &window);

// How the small windows opened here are shown modally; tests answer them
// instead of blocking.  An empty runner restores exec().
using SearchDialogRunner = std::function<int(QDialog &)>;
void setSearchDialogRunner(SearchDialogRunner runner);

// ---- the parts the commands are made of

// The program's file choice in a file-dialog mode; empty when cancelled.
QString chooseSearchFile(CorpusMainWindow &window, int mode, const QString &proposal, bool saving);
// The statistics window on the last search's figures; sentence columns
// for the advanced search.
void openStatistics(CorpusMainWindow &window, bool sentenceColumns, int source, QWidget *owner);
// An HTML page in the suite's browser when the settings ask for it, else
// in the desktop's.
void openHtmlPage(CorpusMainWindow &window, const QString &path);

// "&Advanced search": the window, modally, with the program's returns.
void openAdvancedSearch(CorpusMainWindow &window);
void openSearchParameters(CorpusMainWindow &window, QWidget *owner);
void openCocoaSettings(CorpusMainWindow &window, QWidget *owner);
// Returns the comment-code option after the window.
bool openMarkupCodes(CorpusMainWindow &window, QWidget *owner);
void openDelimiters(CorpusMainWindow &window, QWidget *owner);
void openStopWords(CorpusMainWindow &window, QWidget *owner);

// The text as the search windows show it without its markup: the comment
// passages removed as a run removes them.
QString textWithoutMarkup(const QString &text, const CommentSettings &comments);
// The text viewer on request's file (or text), with the program's
// comment-code option: the viewer may switch it while it is open.
void showTextViewer(CorpusMainWindow &window, ShowTextRequest request, QWidget *owner);
// Makes a node the current one of the tree or the file list (whichever
// is shown) without showing its file.
void selectNodeInViews(CorpusMainWindow &window, int node);
// Hands text to the storage area; nothing without one.
void depositInStorageArea(const QString &text);

// The corpus as the main window shows it, for a run.
SearchCorpus searchCorpusOf(const CorpusMainWindow &window);
// Loads the find's node (or the node whose file is the find's path) in the
// main window and selects the find in its text pane; String 2, when there
// is one, is left selected.  False when no node could be shown.
bool showFindInMainWindow(CorpusMainWindow &window, const ShownFind &find);

}  // namespace vh::corpus
