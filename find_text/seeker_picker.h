#pragma once
// The find-text program's form of the suite's tree picker: "Select a file
// to load", the buttons "&Accept", "&View file", "&File info", "&Explorer"
// and "&Cancel" below the tree and the files, the program's templates, its
// place read from settings lines 215 to 218 (never written), and its keys:
// Alt+X and Ctrl+Alt+S between the files and the tree, Shift+Alt+X and
// Shift+Alt+S between the template box and the files, Alt+U the Unicode
// file explorer, and in the files Space to view, Alt+S to find a name and
// Enter to accept.  "&View file" shows a text in the text windows (the
// plain one for a page read as text) and refuses other files.

#include <QString>
#include <QStringList>

#include "common/core/tree_file_picker.h"

class QWidget;

namespace vh::seeker {

class SeekerSettings;

// The templates the box offers, in order.
QStringList seekerPickerTemplates();
// Whether "&View file" shows the file: not for pictures, sounds, videos,
// office, database and PDF files (by the ending, in capitals).
bool seekerPickerViewable(const QString &path);
// True when "&View file" shows the file in the plain window.
bool seekerPickerViewsAsSource(const QString &path, const SeekerSettings &settings);

TreePickerOptions seekerPickerOptions(const SeekerSettings &settings);
// One file through the program's picker ("" when given up).
QString PickSeekerFile(QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save,
                       const SeekerSettings &settings);

}  // namespace vh::seeker
