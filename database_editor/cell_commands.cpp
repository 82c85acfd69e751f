// The table window's cell helpers: the options window, the cell macros and
// the accented letters.

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <memory>

#include "common/database_windows/grid_symbols.h"
#include "common/database_windows/record_tools.h"
#include "common/database_windows/table_source.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/macros_window.h"
#include "database_editor/cell_options.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_files.h"
#include "database_editor/vault_frame.h"

namespace vh::vault {

namespace {

// The size an entry is measured against: a memo, a date or a logical
// field has none the user types to (the field itself refuses what it
// cannot hold, and says so).
int entryLimit(const dbase::Field &field) {
  return field.type == 'C' || field.type == 'N' || field.type == 'F' ? field.length : 0;
}

}  // namespace

void TableWindow::EditCellWithOptions() {
  if (!source_ || RefuseChangeToReadOnly(recordTarget()) || !CommitEdits()) return;
  const qint64 record = grdDataGrid->Bookmark();
  if (record < 0) return;
  const int col = std::max(0, grdDataGrid->Col());
  if (col >= source_->fieldCount() || !grdDataGrid->ColumnVisible(col)) return;
  const dbase::Field &field = source_->table().fields()[col];
  CellEditRequest request;
  request.text = source_->text(source_->rowOfBookmark(record), col);
  request.fieldName = field.name;
  request.fieldSize = entryLimit(field);
  QString shortcutFile = frame_.settings.text(line::ShortcutFile);
  request.shortcutFile = &shortcutFile;
  request.history = &frame_.EntryHistory;
  const bool accepted = frmEdOptions::showModal(request, this);
  frame_.settings.set(line::ShortcutFile, shortcutFile);
  if (!accepted) return;
  QStringList refused;
  source_->writeFields(record, {{col, request.text}}, &refused);
  grdDataGrid->Refresh();
  TellRefusedValues(refused);
}

void TableWindow::AppendCellMacro(int key, int mode) {
  if (!source_) return;
  QString text;
  if (mode == 1) {
    MacrosWindowOptions options;
    QString macroFile = frame_.settings.text(line::MacroFile);
    options.macros = &frame_.macros;
    options.macroFile = &macroFile;
    options.intoField = true;
    options.readMacroFile = [](const QString &path, const QStringList &current) -> std::optional<QStringList> {
      bool ok = false;
      QStringList read = ReadMacroFile(path, current, false, &ok);
      if (!ok) return std::nullopt;
      return read;
    };
    options.saveFailed = [](const QString &path, const QString &reason) { ReportFailedSave(path, reason); };
    text = frmMacros::showModal(options, this);
    frame_.settings.set(line::MacroFile, macroFile);
  } else {
    int index = 0;
    if (key >= 'A' && key <= 'Z') index = key - 64;
    else if (key >= '0' && key <= '9') index = key - 21;
    if (index >= 1 && index <= frame_.macros.size()) text = frame_.macros[index - 1];
  }
  if (text.isEmpty() || RefuseChangeToReadOnly(recordTarget()) || !CommitEdits()) return;
  const qint64 record = grdDataGrid->Bookmark();
  if (record < 0) return;
  const int col = std::max(0, grdDataGrid->Col());
  // Every column hidden by the field choice: no field the user sees.
  if (col >= source_->fieldCount() || !grdDataGrid->ColumnVisible(col)) return;
  const QString current = source_->text(source_->rowOfBookmark(record), col);
  QStringList refused;
  source_->writeFields(record, {{col, current + text}}, &refused);
  grdDataGrid->Refresh();
  TellRefusedValues(refused);
}

void TableWindow::InsertGridSymbol() {
  if (!source_ || RefuseChangeToReadOnly(recordTarget())) return;
  vh::InsertGridSymbol(grdDataGrid->view(), true, &frame_.SymbolListPosition, this);
}

void TableWindow::InsertCharacterFromTable() {
  if (!source_ || RefuseChangeToReadOnly(recordTarget())) return;
  QTableView *view = grdDataGrid->view();
  CharacterTableOptions options;
  options.makeDefault = false;  // this program's table has "&Insert" and "&Close" only
  // The table shows the scratchpad's font where there is one.
  options.targetFont = frame_.scratchpad() ? frame_.scratchpad()->TXTextControl1->fontName() : grdDataGrid->font().family();
  // The table stays open for further picks: each goes where the last one
  // ended, the first in place of the cell editor's selection.
  auto place = std::make_shared<CellEditorPlace>(cellEditorPlace(view));
  options.insert = [view, place](const QString &character) { insertIntoCellEditor(view, *place, character); };
  frmASCIIBox::ask(options, this);
}

}  // namespace vh::vault
