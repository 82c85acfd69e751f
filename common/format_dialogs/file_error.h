#pragma once
// The file-error box of a failed save or delete, in the words of the
// programs that keep a switch for it: "Cannot save this file :", the path
// and the possible reason.  With the switch off (settings role
// "ShowFileErrors" bound and 0) nothing is shown; a separator line is added
// to the host value "FileErrorLog" instead; a program that keeps the log
// in a file sets the host value "FileErrorLogText" to true, and the
// message's lines go before the separator.

#include <QString>

namespace vh {

QString fileErrorText(const QString &path, bool deleting, const QString &reason);
void ReportFileError(const QString &path, bool deleting = false, const QString &reason = QString());
// The same box for a save the user asked for and is waiting on: shown
// whatever the switch says, so a file that was not written is never
// taken for written.
void ReportFailedSave(const QString &path, const QString &reason = QString());

// Adds the host's "FileErrorLog" (when not empty) to the end of the log
// file, after an empty line, as whole lines: a write that fails part way
// takes its part back, so the log keeps what it held.  The host value is
// emptied once written.  False (and the reason) when the log could not
// take it.
bool AppendFileErrorLog(const QString &logPath, QString *reason = nullptr);

}  // namespace vh
