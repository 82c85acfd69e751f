#pragma once
// The corpus program's side of the host contract: its main window, its own
// words for an option it lacks, and its settings store behind the roles.

#include "common/core/host.h"

namespace vh::corpus {

class CorpusMainWindow;

class CorpusHost : public vh::Host {
 public:
  // Serves the window's settings; the window must outlive the host.
  explicit CorpusHost(CorpusMainWindow &window);
  ~CorpusHost() override;

  QWidget *mainWindow() const override;
  // "This option is not available in the Varnholt suite."
  void showOptionUnavailable() override;
  // A window that finds no room to dock beside the main window.
  void showNotEnoughSpace() override;
  // The shared windows' clock key and button reach the program's clock.
  void showClock() override;
  // The program's storage area, for the internal editor.
  void showStorageArea() override;
  // "Show wallpaper" (F7) of the program's windows: the screen lock with the
  // picture of the settings and the return password.
  void showWallpaper() override;
  // "View clip&board / paste text" of the internal editor.
  void showClipboardViewer() override;
  // "List of &websites": the website list on the program's lines.
  void showWebsiteList() override;
  // The field editor's colour commands: the program's colour dialog,
  // starting from the secondary background colour; a cancel or black
  // changes nothing.  Other callers: not available.
  void showTextColoursDialog() override;
  // The field editor's font commands: the program's font dialog.
  void showQuickFontDialog() override;
  // "&Program for file" of the link window: the program's open-with list,
  // which starts the chosen program itself.
  void showOpenWithDialog() override;

 private:
  CorpusMainWindow &window_;
  void installFieldWindows();
};

}  // namespace vh::corpus
