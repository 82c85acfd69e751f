#pragma once
// VH_Vault's fixed messages and small helpers.

#include <QString>

class QWidget;

#include "common/core/control_helpers.h"  // ShowOptionNotAvailable
#include "common/database_windows/table_messages.h"  // openFailureText, ...

namespace vh::vault {

void ShowNoSpaceToMove();
void ShowCannotChangeDir(const QString &folder, const QString &note);
QString cannotChangeDirText(const QString &folder, const QString &note);
// Said where the file chosen to take something (a text, column widths,
// records) is a table the program has open, or its memo file: writing it
// would go under the edits still to be saved. `what` names what it cannot
// take.
void ShowOpenTableCannotTake(const QString &what, const QString &path, QWidget *parent = nullptr);

}  // namespace vh::vault
