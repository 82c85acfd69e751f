#pragma once
// Qt's text boxes end the program when they are told to paste from a
// clipboard that holds data of no type at all (an X clipboard no program
// owns, as in a fresh session): their insertion reads the first of the
// types.  Every program installs the guard once, after its QApplication.

namespace vh {

// True when a paste from the clipboard would bring nothing: no data, or
// data of no type.
bool clipboardHoldsNothing();
// Swallows the paste keys of every QTextEdit and QPlainTextEdit of the
// program while the clipboard holds nothing.
void guardPastesFromAnEmptyClipboard();

}  // namespace vh
