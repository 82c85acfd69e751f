#pragma once
// The document window's table commands: Insert "T&able ..." and Format
// "Alter &table ...".

namespace vh::scribe {

class DocumentWindow;

// The create-table dialog on the window's text.
void mnuInsert_Table_Clack(DocumentWindow *window);
// The alter-table dialog on the table at the caret; then the converter the
// dialog chose (dialog status 10 text, 20 grid, 30 text database).
void mnuFormat_TablePosition_Clack(DocumentWindow *window);

}  // namespace vh::scribe
