#include "word_processor/main_window/table_commands.h"

#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/tables/alter_table_dialog.h"
#include "word_processor/tables/create_table_dialog.h"

namespace vh::scribe {

void mnuInsert_Table_Clack(DocumentWindow *window) {
  if (!window) return;
  currentTable().control = window->TXTextControl1;
  frmTableDlg::showModal();
}

void mnuFormat_TablePosition_Clack(DocumentWindow *window) {
  if (!window) return;
  TextControl *text = window->TXTextControl1;
  if (text->tableAtInputPos() == 0 && text->tableFromSelection() == 0) {
    WarnNotInTable();
    FocusActiveText();
    return;
  }
  currentTable().control = text;
  currentTable().table = text->tableAtInputPos();
  SetDialogStatus(0);
  frmTablePosition::showModal();
  switch (DialogStatus()) {
    // The table's converters (to text, to the grid editor, to the text
    // database) are not part of this program.
    case 10:
    case 20:
    case 30:
      SetDialogStatus(0);
      ShowOptionUnavailable();
      break;
    default:
      FocusActiveText();
      break;
  }
}

}  // namespace vh::scribe
