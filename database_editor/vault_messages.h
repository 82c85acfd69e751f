#pragma once
// VH_Vault's fixed messages and small helpers.

#include <QString>

#include "common/core/control_helpers.h"  // ShowOptionNotAvailable
#include "common/platform/documents/dbase_table.h"

namespace vh::vault {

void ShowNoSpaceToMove();
void ShowCannotChangeDir(const QString &folder, const QString &note);
QString cannotChangeDirText(const QString &folder, const QString &note);

// Why a table could not be opened, in the user's words; the path is named.
QString openFailureText(const QString &path, const dbase::Problem &problem);
// Why a typed value cannot be stored in the field.
QString valueRefusalText(const dbase::Field &field, const dbase::ValueCheck &check);
// A record that could not be written.
QString writeFailureText(const QString &path, const dbase::Problem &problem);

}  // namespace vh::vault
