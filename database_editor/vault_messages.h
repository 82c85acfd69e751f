#pragma once
// VH_Vault's fixed messages and small helpers.

#include <QString>

#include "common/core/control_helpers.h"  // ShowOptionNotAvailable
#include "common/database_windows/table_messages.h"  // openFailureText, ...

namespace vh::vault {

void ShowNoSpaceToMove();
void ShowCannotChangeDir(const QString &folder, const QString &note);
QString cannotChangeDirText(const QString &folder, const QString &note);

}  // namespace vh::vault
