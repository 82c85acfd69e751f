#include "word_processor/core/table_reference.h"

#include "common/platform/system/message_box.h"
#include "word_processor/core/document_table.h"

namespace vh::scribe {

TableReference &currentTable() {
  static TableReference reference;
  return reference;
}

void DeleteTableRows() {
  if (!AnyTextLoaded()) return;
  DocumentWindowBase *w = ActiveDocument();
  TextControl *text = w ? w->TXTextControl1 : nullptr;
  if (!text) return;
  if (text->tableAtInputPos() != 0 || text->tableFromSelection() != 0) {
    if (msgBox(QStringLiteral("Delete selected rows from the current table ?"),
               mb::YesNo | mb::DefaultButton2 | mb::Exclamation) == mb::Yes) {
      text->tableDeleteLines();
      MarkActiveTextAltered();
    }
    return;
  }
  msgBox(QStringLiteral("Cursor not in table."), mb::OkOnly | mb::Information);
  FocusActiveText();
}

}  // namespace vh::scribe
