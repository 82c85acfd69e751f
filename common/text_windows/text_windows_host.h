#pragma once
// The host services a program gets by carrying the shared text windows: the
// secondary text window and the clock open from the host calls of the other
// shared windows.  A program whose host derives from this one needs no copy
// of its own; the services of windows it does not carry still answer "not
// available".  The wallpaper is not among them: it shows the picture and
// asks the password the program keeps in its own settings.

#include "common/core/host.h"

namespace vh {

class TextWindowsHost : public Host {
 public:
  // The file dialogs' windows that the shared windows open are installed.
  TextWindowsHost();
  // frm_RTF_HTM on "TextWindowFile" in "TextWindowMode", modally.
  void showTextWindow() override;
  // frmShowTimer, modally.
  void showClock() override;
  // The storage area (cumulative clipboard), modally, for "ClipInsertTarget"
  // with the deposit of "ClipDepositText".
  void showStorageArea() override;
  // The Windows-clipboard viewer, modally, for "CallerCode".
  void showClipboardViewer() override;
  // The drafts of "BackupFolder", modally.
  void showDraftsWindow() override;
};

}  // namespace vh
