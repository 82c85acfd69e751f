#pragma once
// VH_Cabinet's markup commands of the text edit window: "Get &HTML code"
// puts the tag pair chosen in the markup codes window around the selection
// (with nothing selected, both tags at the caret, the caret between them);
// "Convert HT&ML to formatting" turns the tags of the whole text into
// formatting in one pass, a selection being only the sign that the user
// means it.

class QWidget;

namespace vh {
class TextControl;
struct MarkupOptions;
}  // namespace vh

namespace vh::cabinet {

// The superscript offset (line 117), the heading font and boldness (lines
// 202, 203).
MarkupOptions cabinetMarkupOptions();
// True when the text changed.
bool CabinetWrapInHtmlCode(TextControl &text, QWidget *parent);
bool CabinetConvertHtmlMarkup(TextControl &text, QWidget *parent);

}  // namespace vh::cabinet
