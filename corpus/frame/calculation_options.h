#pragma once
// The calculation window as the corpus program opens it: the plain
// calculator from the menus of its windows, or on the selection of a text
// window (the internal editor, the storage area), whose result goes back
// in after the selection.

class QWidget;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;

// Serves the program's command "CalculationOptions" (the plain calculator)
// and gives the calculation windows the shared window keys.
void installCalculationOptions(CorpusMainWindow &window);

// The window on the selection of the text; "&Transfer result" puts
// CR LF + result + CR LF after the selection.
void calculateInText(TextControl &text, QWidget *parent);

}  // namespace vh::corpus
