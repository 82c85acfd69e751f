#pragma once
// VH_Cabinet's own wording of the messages several of its windows show.

#include <QString>

namespace vh::cabinet {

// "Cannot load the following file:", the path and the current folder
// (exclamation icon): a settings or table file that is missing or cannot
// be opened.
void ShowCannotLoad(const QString &path);
QString cannotLoadText(const QString &path, const QString &currentFolder);

// The failed-save box of the common core with the reason as a sentence;
// in this program no beep comes before it.
void ShowSaveFailure(const QString &path, const QString &reason);

}  // namespace vh::cabinet
