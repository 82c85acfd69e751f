#pragma once
// What the word-list, keyness and cluster windows ask alike: a file through
// the program's file request, and which rows an output takes.

#include <QByteArray>
#include <QString>

class QWidget;

namespace vh::corpus {

class CorpusMainWindow;

// The program's file request in a mode (6 list files, 1 dBASE tables, 55
// spreadsheets ...), saving or opening, with a proposed name; the chosen
// path, empty when the user cancelled.
QString chooseListFile(CorpusMainWindow &window, int mode, bool saving, const QString &proposed,
                       QWidget *parent = nullptr);

// "Save only selected rows of grid?" with Yes, No and Cancel: 1 only the
// selected rows, 0 all rows, -1 no output.
int askSaveSelectedRows(bool yesDefault, QWidget *parent = nullptr);

// A list text as a file's bytes: each line in Windows-1252, or in UTF-8
// when it holds a character that code page lacks, as the list readers
// take them.
QByteArray listFileBytes(const QString &text);

}  // namespace vh::corpus
