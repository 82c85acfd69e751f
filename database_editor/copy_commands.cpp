// Records out of the table window's table: an empty copy with the same
// fields, selected records appended to a second table shown below the
// grid, and the temporary storage.  A copy is never written over this
// table or another one open here, and a record leaves this table only when
// its copy was stored.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

#include "common/core/control_helpers.h"
#include "common/core/text_helpers.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/record_storage.h"
#include "common/database_windows/record_tools.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_frame.h"

namespace vh::vault {

namespace {

bool samePath(const QString &a, const QString &b) {
  return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TableWindow::copyTargetPath(const QString &name, bool cutAtFirstDot, bool ownSecondCounts) {
  const QString target = vh::secondTablePath(name, TableFolder, tablePath(), cutAtFirstDot);
  if (target.isEmpty()) return QString();
  // A table some window shows would be emptied or changed under it; a new
  // table's memo file is written beside it too.
  const TableWindow *skip = ownSecondCounts ? nullptr : this;
  if (frame_.holdsTable(target, skip) || frame_.holdsTable(dbase::memoPathOf(target), skip)) {
    QApplication::beep();
    msgBox(QStringLiteral("This database is open in ") + QLatin1String(kProgramTitle) +
               QStringLiteral(" and cannot be the copy:\r\n\r\n") + target +
               QStringLiteral("\r\n\r\nClose it first, or choose another name."),
           mb::OkOnly | mb::Exclamation);
    return QString();
  }
  return target;
}

void TableWindow::MakeShellCopy() {
  if (!source_) return;
  for (;;) {
    InputRequest ask;
    ask.prompt = QStringLiteral("Enter name for shell copy of ") + TableFileName +
                 QStringLiteral("\r\n\r\nDo not enter a drive or directory\r\n\r\nLeave the extension as .DBF");
    ask.defaultText = QStringLiteral("Shell.dbf");
    const auto answer = inputBox(ask, this);
    if (!answer || answer->trimmed().isEmpty()) return;
    const QString target = copyTargetPath(*answer, false, true);
    if (target.isEmpty()) return;
    if (QFileInfo::exists(target)) {
      QApplication::beep();
      const int a = msgBox(tableExistsQuestion(QFileInfo(target).fileName()),
                           mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2);
      if (a == mb::No) return;
      if (a == mb::Cancel) continue;
    }
    dbase::Problem problem;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool made = dbase::Table::create(target, source_->table().fields(), 0, &problem);
    QApplication::restoreOverrideCursor();
    // The copy just made is the one "View second database" and the next
    // record copy start from.
    if (made) exportChoices().OutputDbName = QFileInfo(target).fileName();
    else TellCopyNotMade(target, problem);
    return;
  }
}

void TableWindow::CopySelectedToSecond() {
  // Both grids' rows are written before the questions: a row refused in
  // the second grid would otherwise end the copy after they were answered.
  if (!source_ || !CommitAllEdits()) return;
  bool make = true;
  const QString target = ChooseSecondTable(recordTarget(), TableFolder, &make,
                                           [this](const QString &name) { return copyTargetPath(name, true, false); });
  if (target.isEmpty() || !HideSecondDatabase()) return;
  CopySelectedToTable(recordTarget(), target, make, [this](std::unique_ptr<TableSource> second) {
    secondSource_ = std::move(second);
    ShowSecondDatabase();
  });
}

void TableWindow::ShowSecondDatabase() {
  const QString name = exportChoices().OutputDbName;
  if (name.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No second database available because\r\nrecords have not been copied to target."),
           mb::OkOnly | mb::Information);
    return;
  }
  const QString target = QDir(TableFolder).filePath(name);
  if (!secondSource_ || !samePath(secondSource_->table().path(), target)) {
    if (!grdDataGridTwo->CommitRow()) return;
    grdDataGridTwo->SetRecordSource(nullptr);
    secondSource_.reset();
    if (!samePath(target, tablePath()))
      if (auto table = dbase::Table::open(target, dbase::Table::Mode::Exclusive))
        secondSource_ = std::make_unique<TableSource>(std::move(table));
  }
  grdDataGridTwo->SetRecordSource(secondSource_.get());
  for (int k = 0; k < FieldCount && secondSource_ && k < secondSource_->fieldCount(); ++k)
    grdDataGridTwo->setColumnWidth(k, grdDataGrid->ColumnWidth(k));
  lblCloneCaption->setText(target);
  FrameClone->show();
}

QString TableWindow::secondTablePath() const { return secondSource_ ? secondSource_->table().path() : QString(); }

const dbase::Table *TableWindow::secondTable() const { return secondSource_ ? &secondSource_->table() : nullptr; }

bool TableWindow::HideSecondDatabase() {
  // What was typed into the second table's grid is written before it
  // goes, as the table's own grid writes its row.
  if (!grdDataGridTwo->CommitRow()) return false;
  grdDataGridTwo->SetRecordSource(nullptr);
  secondSource_.reset();
  // Not through the hidden button to another table's window.
  if (FrameClone->isAncestorOf(focusWidget())) grdDataGrid->setFocus();
  FrameClone->hide();
  return true;
}

void TableWindow::showStorage(bool retrieve) {
  // The columns take the widths of the last column-widths file read, not
  // the grid's, for the first 48 fields.
  QStringList names;
  for (int k = 0; k < FieldCount; ++k) names << source_->fieldName(k);
  frmLimbo::showModal(retrieve, names, storedStorageWidths(frame_.StoredColumnWidths, FieldCount),
                      long(frame_.settings.number(line::StorageBackColour)), this);
}

void TableWindow::PutInStorage() { vh::PutInStorage(recordTarget()); }

void TableWindow::TakeFromStorage() { vh::TakeFromStorage(recordTarget()); }

}  // namespace vh::vault
