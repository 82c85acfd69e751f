#pragma once
// Pages of the active text: the paper size from its name, the page-count
// field of a header or footer.

#include <QSize>
#include <QString>

namespace vh {
class TextControl;
}

namespace vh::scribe {

// Width and height in twips of the paper of that exact name ("A4",
// "LETTER_Landscape", ...); an empty size for any other name.
QSize paperSizeOf(const QString &name);
// The paper width and height settings (lines 181, 182) from the paper name
// (line 180); a name not known leaves them as they are.
void SetPaperSizeFromName();

// True for the data of a field that shows the number of pages.
bool isPageCountField(const QString &fieldData);
// Every page-count field of the text's headers and footers that shows
// something shows the page count, after one blank; false when the text
// has no header or footer.  The caret stays where it was.
bool UpdatePageCountFields(TextControl &text, int pages);
// For the text of a slot: the page count kept in the slot and shown in
// the page-count fields, when the text has a header or footer.
void UpdatePageCountField(int slot);

}  // namespace vh::scribe
