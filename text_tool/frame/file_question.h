#pragma once
// The file question of the text tool's list windows: the tree file picker
// with a pattern, a title and a proposed path; the current folder is kept.

#include <QString>

namespace vh::workbench {

// The files the list windows read and write, as the question shows them.
inline const QString kListWindowsPattern = QStringLiteral("*.lst;*.txt;*.asc;*.tar");

// The chosen path, "" when cancelled.
QString askFileFromTree(const QString &title, const QString &pattern, const QString &proposed, bool save);

}  // namespace vh::workbench
