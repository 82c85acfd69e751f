#pragma once
// The renaming rules of the alter-names window, without widgets: the new
// name each command gives a file, and the rename itself.  A rename never
// replaces a file of the new name (the system's rename would), and a new
// name is always a name in the same folder: one holding "/" or being ".."
// is refused before anything is touched.

#include <QString>

namespace vh::shelver {

// Why `name` cannot be a file's new name in its folder; "" when it can.
QString newNameProblem(const QString &name);
// Why a NEW section cannot be put into names; "" when it can.
QString newSectionProblem(const QString &section);

// Renames `oldName` to `newName` inside `folder`, never over an existing
// file; false when the name is refused, the file is missing or the new name
// is taken.
bool renameInFolder(const QString &folder, const QString &oldName, const QString &newName);

// The name with its first occurrence of `oldSection` (case-sensitive)
// replaced by `newSection`, or `newSection` added at the end when
// `appendMode`; a null string when the name does not hold the section.
QString sectionReplacedName(const QString &name, const QString &oldSection, const QString &newSection, bool appendMode);
// The 1-based list position written with at least `digits` digits and "_"
// in front of the name.
QString numberedName(int position, int digits, const QString &name);
// The name without its leading run of digits and "_"; a null string when
// it has none (the entry is left alone).  A name made of the run alone
// gives an empty string, which no rename takes.
QString numberingRemovedName(const QString &name);
// The digit option by the number of selected files: 2 below 100, 3 below
// 1,000, else 4.
int numberDigitsFor(int selectedCount);
// The typed target length, 0 when it is no whole number from 1 to 255.
int targetNameLength(const QString &typed);

// "Error renaming file: " and the name pair.
QString renameErrorText(const QString &oldName, const QString &newName);

}  // namespace vh::shelver
