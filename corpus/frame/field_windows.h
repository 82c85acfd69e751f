#pragma once
// The suite's field windows as the corpus program reaches them: the field
// list of the main window's text pane ("List &fields in text", Ctrl+Ins,
// and the internal editor's "&List all fields"), and the link window for a
// link clicked in the text pane or the internal editor.  The windows read
// the program's lines through its host (CorpusHost).

#include <QString>

class QPoint;
class QTextEdit;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;

// The link under a point of a text: its address and its visible text (the
// run that carries the address); false when no link is there.
bool linkAt(const QTextEdit &text, const QPoint &point, QString &label, QString &address);

// The link window for the link clicked at a point of a text, either an
// address run or a link field under the caret; false when there is no link
// there.
bool showLinkAt(TextControl &text, const QPoint &point);
// The link window for the link clicked at a point of a text: an address
// run or a link field whose character the point is on; false when the
// point is on neither.
bool showLinkUnder(TextControl &text, const QPoint &point);
// The field whose character lies under a point of a text, or 0.
int fieldUnderPoint(const QTextEdit &text, const QPoint &point);
// A click on a link in the main window's text pane opens its window.
void installLinkWindowWiring(CorpusMainWindow &window);

// The field list of a text, modally.
void showFieldList(TextControl &text);
// The main window's "ListFields" command: the list of its text pane.
void installFieldListWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
