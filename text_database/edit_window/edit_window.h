#pragma once
// frm_RTF_HTM in VH_Cabinet: the suite's secondary text window in the
// program's own form ("TextWindowForm" "Cabinet").  Its menus and tool bar
// are this program's; open and save ask the directory lister.  The file,
// format, save and closing rules are the shared window's, so a nameless
// text is saved through "Save as", a save that fails or is cancelled leaves
// the text altered and the window open, and a file is saved in the format
// it was loaded in.

class QWidget;

namespace vh {
class Host;
class frm_RTF_HTM;
}

namespace vh::cabinet {

inline constexpr char kEditWindowForm[] = "Cabinet";

// Gives every text window of the program this form and lets its file
// questions go to the lister; the program's host calls it once as it is
// made, and `uninstallEditWindow` as it goes.
void installEditWindow(Host &host);
void uninstallEditWindow();

// "Text &edit window" (Ctrl+E): the window on a new text, "Untitled.rtf".
void ShowTextEditWindow(QWidget *owner);

// "Set co&lours" (Ctrl+L): the colour dialog on the text's background; the
// colour chosen (the present one after a cancel) becomes the background of
// the text and of the selection.
void SetBackgroundColours(frm_RTF_HTM &window);

}  // namespace vh::cabinet
