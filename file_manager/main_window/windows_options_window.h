#pragma once
// frmWindowsOptions ("&Windows/Program options", Ctrl+G): a launch pad of
// picture buttons for the desktop's settings panels and system tools, and
// for the suite's and the office suite's programs.  Every button leaves the
// window open.

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh::shelver {

class frmFileManager;

// A settings panel or system tool of the desktop: the programs that give
// it, each with its arguments, tried in order on PATH.  No candidates: a
// page only Windows has.
struct SystemToolEntry {
  const char *button;
  const char *tip;
  QStringList candidates;  // "program arg ..." split at blanks
};
const QList<SystemToolEntry> &systemToolTable();
const SystemToolEntry *systemToolOf(const QString &button);

// Starts the first candidate found on PATH, as the user, with its
// arguments each their own, no shell; none found: the cannot-locate box
// naming them; a start the system refuses is told.  A page without
// candidates says the suite's not-available text.  False when nothing
// started.
bool RunSystemTool(const SystemToolEntry &tool);

class frmWindowsOptions : public QDialog, public ModalDriver<frmWindowsOptions> {
 public:
  explicit frmWindowsOptions(frmFileManager &main);
  static void showModal(frmFileManager &main);

  // The window's buttons by name (cmdControlPanel, cmdNotePad, cmdWord, ...).
  QPushButton *button(const QString &name) const { return buttons_.value(name); }
  // The menu bar's entries by caption.
  QAction *menuEntry(const QString &caption) const { return menu_.value(caption); }

 private:
  QPushButton *addButton(class QGridLayout *grid, int &at, const QString &name, const QString &tip,
                         std::function<void()> run);
  frmFileManager &main_;
  QHash<QString, QPushButton *> buttons_;
  QHash<QString, QAction *> menu_;
};

}  // namespace vh::shelver
