#pragma once
// How the list windows (topical list, current files) ask for a list file:
// the title, a pattern, the proposed path and whether for saving; the
// chosen path, "" when cancelled.  A program installs its own picker;
// without one the suite's tree picker serves, or the system's dialog when
// the tree picker is already open.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vh {

inline const QString kListFilePattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");

using ListFileChooser =
    std::function<QString(QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save)>;
void setListFileChooser(ListFileChooser chooser);  // empty restores the tree picker
// A save with `saveSuffix` gives a name typed without an ending that one
// (asking about the file of the whole name).
QString chooseListFile(QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save,
                       const QString &saveSuffix = QString());

// The system's open or save dialog for a list of one item a line
// ("List files (*.lst)", all files too when opening; a saved name gets
// ".lst" when typed without an ending), proposing a path; the current
// folder stays as it was.  nullopt when cancelled.
std::optional<QString> askListFileName(bool save, const QString &title, const QString &proposed);

}  // namespace vh
