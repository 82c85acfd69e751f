#pragma once
// What a program's form of the secondary text window does as a save begins
// (the file manager's editor has the page of a new document chosen first).

#include <QString>
#include <functional>

namespace vh {

class frm_RTF_HTM;

// Runs before each save of `window` writes its text, with the path and the
// format it is written in; an empty function removes it.
void setBeforeTextWindowSave(frm_RTF_HTM &window, std::function<void(const QString &path, int format)> run);

}  // namespace vh
