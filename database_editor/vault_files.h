#pragma once
// File choosing and the small files VH_Vault reads: the standard file
// dialog in place of the program's own, the cell-macro file, the
// cell-editing shortcut list and the report form of the record export.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/core/file_helpers.h"  // ShowCannotLoadFile
#include "common/database_windows/export_dialogs.h"  // ReadReportFormForExport
#include "common/file_dialogs/file_dialog_runner.h"  // the program's own file dialog
#include "common/report_forms/report_form.h"

class QWidget;

namespace vh::vault {

inline constexpr int kMacroEntries = 256;

// The filter and title of the standard dialog for a file-dialog mode.
QStringList standardDialogFilters(int mode);
QString standardDialogTitle(int mode);
// The standard open dialog, in the folder or else the current one: the
// chosen paths in the dialog's order, empty when cancelled.  Several names
// come back as the folder and the names.
QStringList ChooseFilesWithWindowsDialog(int mode, const QString &folder = QString());
// The paths of a multiple-choice answer: one path, or the folder followed
// by NUL and each name.
QStringList splitDialogAnswer(const QString &answer);

// The macro table: entries 1 to 256 from the file's lines (entry i at
// index i - 1); entries after the last line keep their texts.  A missing
// file is reported except at start-up, and so is a file that is no list
// (a zero byte in it); `ok` says whether the file was taken.  A list saved
// as UTF-16 or UTF-32 is read by its characters; one refused, or longer
// than the table, is never written over by a save of the list.
QStringList ReadMacroFile(const QString &path, const QStringList &current, bool atStartUp, bool *ok = nullptr);
// The shortcut list's lines; an empty or missing path gives none.  Read
// and refused as the macro file is.
QStringList ReadShortcutList(const QString &path);

}  // namespace vh::vault
