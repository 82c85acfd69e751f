#pragma once
// Box text appended to a file on disk: the file is read whole into a
// working text control, the box text goes in at its start or its end and
// the file is written back whole.  A file that cannot be read whole is
// never written back.

#include <QByteArray>
#include <QString>

namespace vh {
class TextControl;
}

namespace vh::snipwatch {

// The line written between the old text and the text appended at its end:
// "+-" 32 times and a closing "+".
QString appendSeparatorLine();

// Loads the file into `work` in the format its name gives.  False, with
// the reason, when it could not be read whole (a damaged file read only
// in part counts as unread) or is a document its text does not make (a
// spreadsheet, a PDF).
bool loadForAppend(TextControl &work, const QString &path, QString *reason);

// Puts the rich text at the start of the loaded text (a line break after
// it) or at its end (after an empty line, the separator line and another
// empty line, and before a final line break) and writes the file whole in
// the same format.  False, with the reason, when nothing was written: the
// file on disk is then as it was.
bool appendAndSave(TextControl &work, const QString &path, const QByteArray &rtf, bool atStart, QString *reason);

// Whether appending `added` to the plain text loaded in `work` writes the
// file in another encoding: a Windows-1252 file whose old text has
// characters beyond ASCII, and added text that Windows-1252 cannot hold,
// is written whole as UTF-8, which changes the bytes of the old text.
bool appendChangesEncoding(const TextControl &work, int format, const QString &added);
QString appendReencodeQuestion(const QString &path);

// The message for a file that could not be read for an append.
QString appendLoadFailureText(const QString &path, const QString &reason);
// The question before appending to a file that its text, written back,
// would not give byte for byte.
QString appendRewriteQuestion(const QString &path);
// The same question when that could not be checked: the trial copy the
// check writes could not be written, for `reason`.
QString appendUncheckedQuestion(const QString &path, const QString &reason);
// The message for a file that changed on disk after it was read for an
// append: nothing is written.
QString appendChangedMeanwhileText(const QString &path);

}  // namespace vh::snipwatch
