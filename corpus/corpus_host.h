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

  QWidget *mainWindow() const override;
  // "This option is not available in the Varnholt suite."
  void showOptionUnavailable() override;

 private:
  CorpusMainWindow &window_;
};

// Puts the program's own file interface behind every file request; the
// standard dialog still answers while "Don't use program's own file/folder
// interface ?" is on.  Once at start-up.
void installOwnFileInterface();

}  // namespace vh::corpus
