#pragma once
// The corpus program's browser window: its place and home address kept in
// the settings, local files chosen through the program's file dialog, and
// the commands that open it (the context help, the hyperlinks' pages).

namespace vh::corpus {

class CorpusMainWindow;

void installBrowserWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
