#pragma once
// "Open current file with...": the node's file handed to a program the
// user picks from the open-with list.  The corpus program's window keeps
// its height and row, and lets entries be deleted from the list.

#include <QString>

class QWidget;

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

// The open-with window for a file; the program chosen there is started
// with the file as its one argument.
void openFileWith(const QString &path, CorpusSettings &settings, QWidget *parent);

// The command of the main window (Alt+Backspace).
void installOpenWith(CorpusMainWindow &window);

}  // namespace vh::corpus
