#pragma once
// Moving a file or folder into the desktop's trash (the Recycle Bin of the
// original programs), from where the user can get it back.  A move that
// fails is reported and nothing is deleted for good instead.

#include <QString>

namespace vh {

// confirm -1 asks the user first; silent is accepted for the callers'
// sake (no progress is shown either way).  True when the file or folder
// is in the trash now; false when the user declined or the move failed
// (the failure box then names the path and the reason).
bool DeleteToRecycleBin(const QString &path, int confirm = 0, int silent = 0);

// The move alone, without a word to the user: false with the reason.
bool moveToRecycleBin(const QString &path, QString *reason = nullptr);

QString recycleBinQuestionText(const QString &path);

// "You cannot delete the root directory!" (critical icon).
void WarnCannotDeleteRoot();
QString recycleBinFailureText(const QString &path, const QString &reason);

}  // namespace vh
