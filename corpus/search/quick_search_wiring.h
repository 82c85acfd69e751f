#pragma once
// How the main window reaches the quick search and the blitz search: its
// "&Quick search" and "&Blitz search through files" commands open their
// windows on the program's search values.

#include <QStringList>
#include <functional>

class QDialog;

namespace vh::corpus {

class CorpusMainWindow;

// How the small windows of the quick search (the HTML options, find in
// returns, the selection count, the parameters) are shown; tests answer
// them instead of blocking.  Empty: exec().
void setQuickDialogRunner(std::function<bool(QDialog &)> runner);

// Registers the two commands; after installSearchWiring, whose search
// values they share.
void installQuickSearchWiring(CorpusMainWindow &window);

// With forms (an extract of a word list): the search takes them as its
// input forms.
void openQuickSearch(CorpusMainWindow &window, const QStringList &extractForms = {});
void openBlitzSearch(CorpusMainWindow &window);

}  // namespace vh::corpus
