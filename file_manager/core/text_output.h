#pragma once
// VH_Shelver's "Output options" over a text, shown before it is printed:
// the internal editor's and the file preview's.  From there the text is
// printed, exported (written in the format of the name's extension, a PDF
// after "PDF Settings", then opened with the program for its type),
// previewed or its page set up; printing in colours is chosen there too.
// The page setup is the caller's own command.

#include <QString>
#include <functional>

class QWidget;

namespace vh {
class TextControl;
}

namespace vh::shelver {

// The print preview keeps its place in the program's lines (668 to 671),
// whichever window shows it first.
void bindShelverPrintPreviewPlace();

// "&Export to PDF": asks for the name ("*.pdf", "Export document", the
// text's own name with ".pdf" proposed) and writes the text.  Always
// true: the output options close whether the text was written, a question
// was given up or the failed write was told.
bool ExportShelverText(TextControl &text, const QString &filePath, QWidget *owner);

// The output options on the text of `filePath`: 0 closed without
// printing, 1 print (the text then prints in the colours chosen there),
// 77 exported.
int ShowShelverOutputOptions(TextControl &text, const QString &filePath, std::function<void(QWidget *)> pageSetup,
                             QWidget *owner);

}  // namespace vh::shelver
