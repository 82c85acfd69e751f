#pragma once
// Why a dBASE table could not be opened or a record written, in the words
// of both database programs.

#include <QString>
#include <QStringList>

#include "common/platform/documents/dbase_table.h"

namespace vh {

// Why a table could not be opened, in the user's words; the path is named.
QString openFailureText(const QString &path, const dbase::Problem &problem);
// Why a typed value cannot be stored in the field.
QString valueRefusalText(const dbase::Field &field, const dbase::ValueCheck &check);
// A record that could not be written; `rowInEdit` for the grid's row, which
// keeps what was typed.
QString writeFailureText(const QString &path, const dbase::Problem &problem, bool rowInEdit = false);

// The warning of both programs that take a model table for a model table
// of more than 80 fields.
QString tooManyFieldsText(const QString &path, int fields);

// VH_Tabulist's box for a file that cannot be written (deleting false) or
// deleted: the name (or a note that it is empty), the system's reason in
// double quotes or "(unknown)", and the advice on permissions and the
// read-only attribute.
// VH_Foundry's box (`advice` false) ends after the reason.
QString reportFileSaveErrorText(const QString &name, bool deleting, const QString &reason, bool advice = true);
void ReportFileSaveError(const QString &name, bool deleting = false, const QString &reason = QString(),
                         bool advice = true);

// The box after an export that left out memo texts it could not read: how
// many are missing and which memo file is damaged (unreadMemoLines), with
// the paste hint when the export went to the clipboard.  False, and nothing
// said, when there were none.
QStringList unreadMemoLines(int unreadMemos, const QString &memoPath);
bool WarnUnreadMemos(int unreadMemos, const QString &memoPath, bool onClipboard);

}  // namespace vh
