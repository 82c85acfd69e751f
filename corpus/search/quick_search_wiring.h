#pragma once
// How the main window reaches the quick search and the blitz search: its
// "&Quick search" and "&Blitz search through files" commands open their
// windows on the program's search values.

namespace vh::corpus {

class CorpusMainWindow;

// Registers the two commands; after installSearchWiring, whose search
// values they share.
void installQuickSearchWiring(CorpusMainWindow &window);

void openQuickSearch(CorpusMainWindow &window);
void openBlitzSearch(CorpusMainWindow &window);

}  // namespace vh::corpus
