#pragma once
// The clipboard viewer's side of the host contract: its main window, its
// settings behind the roles the shared routines read, and its own wording
// of a failed save.

#include "common/core/host.h"

#include <QStringList>

namespace vh::snipwatch {

class frmSnipwatch;

// What "&Copy info" puts on the clipboard for the six texts of the file
// information window.
QString snipwatchFileInfoText(const QStringList &texts);

class SnipwatchHost : public vh::Host {
 public:
  // The window must outlive the host.
  explicit SnipwatchHost(frmSnipwatch &window);
  QWidget *mainWindow() const override;
  // The clock the shared windows ask for.
  void showClock() override;
  // "Window si&ze": its chooser without "  85%", the choices kept in the
  // settings.
  void showWindowSizeChooser() override;
  // The closing question's "&File info": the file it names, with "&Copy
  // info".
  void showFileInformation() override;
  void runSmallExplorer(const QString &folder) override;

 private:
  frmSnipwatch &window_;
};

}  // namespace vh::snipwatch
