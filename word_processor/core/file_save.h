#pragma once
// Writing documents: the save routine with its "_(backup)" copy, the name
// asked for Save as, and the Save, Save as and Save all commands.

#include <QString>

namespace vh::scribe {

class DocumentWindowBase;

// The backup copy's name for a saved path: "_(backup)" before the name's
// own extension (appended when it has none), "rtf" as extension when
// copies are kept as RTF, in the per-folder target or the general backup
// folder when one applies.
QString backupCopyName(const QString &path);
// The target folder of a folder's backup copies: its table entry, else the
// general backup folder (which may be empty).
QString BackupFolderFor(const QString &folder);
bool alwaysSaveBackup();
// A save in this format (PDF, a workbook) is a copy: the program cannot
// read the file back as the text.
bool savedFormatIsCopy(int format);
// A save in this format writes the document's properties into the file.
bool savedFormatKeepsProperties(int format);
// The document properties of the window's slot (title, subject, author,
// keywords, dates) and its page go into its text control, where a save in
// a format that keeps them (savedFormatKeepsProperties) writes them.
void PutPropertiesIntoText(DocumentWindowBase *w, int format);
// Saves the window's text (the active one for slot 0) to the path.  True
// when the file was written; a failure is said and the text stays altered.
// Under a PDF or workbook name other than its own the file is a copy: the
// text keeps its name, stays altered, and is told so.  Over a file it was
// read from only in part, the save asks first; No writes nothing.
bool SaveDocument(const QString &path, int slot = 0);
// Whether the window's text may be written to the path: over the file it
// was read from only in part the user is asked first.  On No the reason
// for the refusal comes back.
bool MayWriteOverFileReadInPart(DocumentWindowBase *w, const QString &path, QString *reason);
// "" when cancelled.  The suggestion comes from a short selection or the
// caption; what a file name cannot hold is left out.
QString SaveAsName();
QString suggestedSaveName(const QString &selection, const QString &caption);
bool SaveActiveText();
// `cancelled` tells a cancelled name dialog from a failed save.
bool SaveActiveTextAs(bool *cancelled = nullptr);
// False when a Save as was cancelled (the rest is not saved).  A text
// whose save failed is reported among those not saved.
bool SaveAllAltered();
void DeleteTimedBackupFiles();
// The timed copies of one slot's text, each in its formats; `wait` as for
// DeleteFileIfPresent.
void DeleteTimedBackupsOfSlot(int slot, int wait);
QString saveErrorText(const QString &path, const QString &reason);
// The timed backup: each altered text as "_VH_Scribe_BackUp_" + slot +
// the ending of its type in the general backup folder.
QString timedBackupName(int slot, int format);
// Whether a document window has named the path in this run.
bool IsTextFileOfRun(const QString &path);
void NoteTextFileOfRun(const QString &path);
void BackupAlteredTexts();

}  // namespace vh::scribe
