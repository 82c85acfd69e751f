#pragma once
// "Open current file with...": the node's file handed to a program the
// user picks from the open-with list.  The corpus program's window keeps
// its height and row, and lets entries be deleted from the list.

#include <QString>

class QWidget;

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

// The open-with window for a file, nothing started: DialogResult and
// "OpenWithCommand" tell the caller what was chosen.
void showOpenWithWindow(const QString &path, CorpusSettings &settings, QWidget *parent);
// The open-with window for a file, then the start of what was chosen there
// (a program with the file as its one argument, or an entry's own argument
// line and then the file); the current folder is as before.
void openFileWith(const QString &path, CorpusSettings &settings, QWidget *parent);

// The command of the main window (Alt+Backspace).
void installOpenWith(CorpusMainWindow &window);

}  // namespace vh::corpus
