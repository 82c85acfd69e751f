#include "word_processor/main_window/table_commands.h"

#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/tables/alter_table_dialog.h"
#include "word_processor/tables/create_table_dialog.h"
#include "word_processor/tables/lines_into_table_window.h"
#include "word_processor/tables/table_convert_params.h"
#include "word_processor/tables/table_grid_window.h"
#include "word_processor/tables/text_database_window.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>

#include "common/platform/system/message_box.h"
#include "common/text_windows/text_viewer_window.h"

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
    WarnNotInTableCell();
    FocusActiveText();
    return;
  }
  currentTable().control = text;
  currentTable().table = text->tableAtInputPos();
  SetDialogStatus(0);
  frmTablePosition::showModal();
  switch (DialogStatus()) {
    case 10:
      SetDialogStatus(0);
      ConvertTablesToText(window);
      break;
    case 20:
      SetDialogStatus(0);
      mnuFormat_TableToListView_Clack(window);
      break;
    case 30:
      SetDialogStatus(0);
      TableToTextDatabase(window);
      break;
    default:
      FocusActiveText();
      break;
  }
}

void TableToTextDatabase(DocumentWindow *window) {
  if (!window) return;
  TextControl *text = window->TXTextControl1;
  if (text->tableAtInputPos() == 0 && text->tableFromSelection() == 0) {
    WarnNotInTableCell();
    FocusActiveText();
    return;
  }
  if (frmTxtDb::instance()) {
    msgBox(QStringLiteral("Text database must be unloaded before copying."), mb::OkOnly | mb::Information);
    return;
  }
  const int table = text->tableAtInputPos() != 0 ? text->tableAtInputPos() : text->tableFromSelection();
  currentTable().control = text;
  currentTable().table = table;
  if (frmTxtDb *db = frmTxtDb::Show(window->window())) db->TakeDocumentTable(*text, table);
}

void mnuFormat_SelTextToTable_Clack(DocumentWindow *window) {
  if (!window) return;
  TextControl *text = window->TXTextControl1;
  QByteArray input;
  if (text->selLength() > 0) {
    input = text->rtfSelText();
  } else {
    msgBox(QStringLiteral("No text selected. However, you can now enter text or copy tabbed text to generate a table."),
           mb::OkOnly | mb::Information);
  }
  frmLinesIntoTable::showWindow(input, window->window());
}

void mnuFormat_TableToListView_Clack(DocumentWindow *window) {
  if (!window) return;
  TextControl *text = window->TXTextControl1;
  const int table = text->tableAtInputPos();
  currentTable().control = text;
  currentTable().table = table == 0 ? -1 : table;
  frmTextToListview::showModal(table == 0 ? nullptr : text, table == 0 ? -1 : table, window->window());
  FocusActiveText();
}

void ConvertTablesToText(DocumentWindow *window) {
  if (!window) return;
  ConvertTablesToText(*window->TXTextControl1, window->window());
  FocusActiveText();
}

}  // namespace vh::scribe
