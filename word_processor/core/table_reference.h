#pragma once
// The table a table window works on: the text control it lies in (as a
// rule the active text's) and its identifier there (-1: no table; 0: the
// table at that control's caret).  The document window's table commands
// set both before they open a table window; the create-table dialog sets
// the identifier to the table it has made.

#include <QPointer>

#include "common/platform/widgets/text_control.h"

namespace vh::scribe {

struct TableReference {
  QPointer<TextControl> control;
  int table = -1;
};
TableReference &currentTable();

// "Delete selected rows from the current table ?" on the active text's
// table at the caret; "Cursor not in table." outside one.
void DeleteTableRows();

}  // namespace vh::scribe
