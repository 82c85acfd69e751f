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

// "Convert table to text": all tables or the one at the caret, each cell
// whole with its formatting, columns separated by a Tab or a line break;
// the result is shown for copying, the text stays as it is.
void ConvertTablesToText(DocumentWindow *window);
// "Table to text database": only from a table, and only while the text
// database window is not open.
void TableToTextDatabase(DocumentWindow *window);
// "Selected text to table": the text-to-table window on the selection (an
// empty input, after saying so, without one).
void mnuFormat_SelTextToTable_Clack(DocumentWindow *window);
// "Table to grid": the grid editor on the table at the caret, or empty
// without a source table when the caret is in none.
void mnuFormat_TableToListView_Clack(DocumentWindow *window);
}  // namespace vh::scribe
