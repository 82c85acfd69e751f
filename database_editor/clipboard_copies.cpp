// Selected rows or columns of the table window's grid as plain text on the
// clipboard, the columns joined by a delimiter the user types.

#include <QApplication>
#include <QClipboard>

#include "common/core/control_helpers.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/table_window.h"

namespace vh::vault {

std::optional<QString> TableWindow::GetColumnDelimiter() {
  InputRequest ask;
  ask.prompt = QStringLiteral("Enter delimiter to be used between columns\r\n\r\nYou may enter blanks; type the number 9 for a tab");
  auto answer = inputBox(ask, this);
  // Nothing typed joins the cells without a delimiter; a cancel copies nothing.
  if (!answer) return std::nullopt;
  if (*answer == QLatin1String("9")) return QStringLiteral("\t");
  return answer;
}

void TableWindow::CopySelectedRowsToClipboard() {
  if (!source_ || !CommitEdits()) return;
  const QList<qint64> selected = grdDataGrid->SelBookmarks();
  if (selected.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("You must select at least one row before using this option.\r\n"), mb::OkOnly | mb::Exclamation);
    return;
  }
  const auto d = GetColumnDelimiter();
  if (!d) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString text;
  for (qint64 b : selected) {
    const int row = source_->rowOfBookmark(b);
    if (row < 0) continue;
    for (int j = 0; j < FieldCount; ++j) {
      text += source_->text(row, j);
      if (j < FieldCount - 1) text += *d;
    }
    text += QStringLiteral("\r\n");
  }
  QApplication::clipboard()->setText(text);
  QApplication::restoreOverrideCursor();
  TellPasteFromClipboard();
}

void TableWindow::CopySelectedColumnsToClipboard() {
  if (!source_ || !CommitEdits()) return;
  const int first = grdDataGrid->SelStartCol(), last = grdDataGrid->SelEndCol();
  if (first < 0) {
    QApplication::beep();
    msgBox(QStringLiteral("You must first select a column before using this option.\r\n\r\nClick on a column heading to select\r\n"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const auto d = GetColumnDelimiter();
  if (!d) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Every record is selected, as the copy takes them all.
  SelectAllRecords();
  QString text;
  for (int row = 0; row < source_->rowCount(); ++row) {
    QString line;
    for (int i = first; i <= last; ++i) {
      const QString v = source_->text(row, i);
      if (v.isEmpty()) continue;
      line += v;
      if (i < last) line += *d;
    }
    text += line + QStringLiteral("\r\n");
  }
  QApplication::clipboard()->setText(text);
  QApplication::restoreOverrideCursor();
  TellPasteFromClipboard();
}

}  // namespace vh::vault
