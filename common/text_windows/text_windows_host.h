#pragma once
// The host services a program gets by carrying the shared text windows: the
// secondary text window and the clock open from the host calls of the other
// shared windows.  A program whose host derives from this one needs no copy
// of its own; the services of windows it does not carry still answer "not
// available".  The wallpaper is not among them: it shows the picture and
// asks the password the program keeps in its own settings.

#include "common/core/host.h"
#include "common/text_windows/held_word_list.h"

namespace vh {

// The shared windows every program's host opens by name: those of the file
// dialogs (installSharedFileWindows, the drafts among them), the storage
// area (cumulative clipboard) for "ClipInsertTarget" with the deposit of
// "ClipDepositText", and the Windows-clipboard viewer for "CallerCode".
// A program's host installs them when it is made.
// Also the shapes and symbols window for "SymbolInsertTarget" and the
// character table (showSharedCharacterTable).
void installSharedTextWindows(Host &host);
// The character table on the caller's text: "SymbolInsertTarget", else
// the text that has the focus; every pick goes in there and joins
// "ChosenSymbol".
void showSharedCharacterTable(QWidget *parent);

class TextWindowsHost : public Host {
 public:
  // The shared windows are installed.
  TextWindowsHost();
  // frm_RTF_HTM on "TextWindowFile" in "TextWindowMode", modally.
  void showTextWindow() override;
  void showTextReport(const QString &title, const QString &text) override;
  // frmShowTimer, modally.
  void showClock() override;
  // frmHoldWordList on the list the program keeps for its run: the lines
  // waiting in "HeldWordListText" join it; the entry picked is left in
  // "WordListPick".
  void showWordList() override;
  // frmSetForegroundColour, modally ("ColoursCompact" 1: its compact form).
  void showTextColoursDialog() override;
  HeldWordListState &heldWordList() { return heldWordList_; }

 private:
  HeldWordListState heldWordList_;
};

}  // namespace vh
