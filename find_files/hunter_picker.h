#pragma once
// The find-files program's form of the suite's tree picker: "Select a file
// to load", the buttons "&Accept", "&View file", "&File info", "&Explorer",
// "&Reread" and "&Cancel" at the foot, the program's templates, its place in
// settings lines 22 to 25, and its keys: Alt+X and Ctrl+Alt+S between the
// files and the tree, Shift+Alt+X and Shift+Alt+S between the template box
// and the files, Ctrl+E the text tool, Alt+U the Unicode file explorer and
// Ctrl+Shift+F1 the small explorer on the path box, and in the files Space
// to view, Alt+S to find a name and Enter to accept (Enter in the tree does
// nothing).  In its folder mode "&Accept" hands back the open folder.

#include <QString>
#include <QStringList>
#include <optional>

#include "common/core/tree_file_picker.h"

class QWidget;

namespace vh::hunter {

class frmHunter;

QStringList hunterPickerTemplates();
TreePickerOptions hunterPickerOptions();
// A file, or with folder mode the folder open at "&Accept"; nullopt after
// "&Cancel".
std::optional<QString> PickHunterFile(QWidget *owner, const QString &title, const QString &pattern,
                                      const QString &start = QString());
std::optional<QString> PickHunterFolder(frmHunter &main, QWidget *owner, const QString &title, const QString &pattern);

}  // namespace vh::hunter
