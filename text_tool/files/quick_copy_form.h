#pragma once
// The text tool's form of the shared quick copy window (Shift+F10): the
// open texts of the document table, their texts in memory for the
// information, "Save source file(s) first" through the program's save of
// all altered texts, and the settings lines of the target and the
// overwrite question.

namespace vh::workbench {
class Workbench;
void installQuickCopy(Workbench &wb);
}  // namespace vh::workbench
