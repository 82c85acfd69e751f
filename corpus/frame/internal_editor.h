#pragma once
// The corpus program's internal text editor: the suite's secondary text
// window on a new text ("Open internal text &editor", Ctrl+E), one at a
// time, with the program's storage area behind its "Goto storage area";
// what is written in it marks the storage contents as changed.

#include <QList>
#include <QStringList>

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;

void installInternalEditor(CorpusMainWindow &window);
// The editor on a new text (file empty) or on a file, which it loads or
// reports as missing.  Nothing while an editor is open.
void showInternalEditor(CorpusMainWindow &window, const QString &file);
// A table for the next editor on a new text: two empty lines, the cells
// row by row (each 2000 twips wide) in a table on the second.  An empty
// list takes back a table not yet shown.
void setNextEditorTable(const QList<QStringList> &rows);
// The text of the editor on show, nullptr when none is open.
TextControl *openEditorText();
// The storage area as the editor asks for it: its selection (host value
// "ClipDepositText", RTF) added on top, or nothing added when it is empty.
void showStorageForEditor(CorpusMainWindow &window);

}  // namespace vh::corpus
