// The structure frame as the chooser of the fields shown and its field
// definitions file, and the frame that shows the current record as text.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "common/core/file_helpers.h"
#include "common/database_windows/table_grid_moves.h"
#include "common/database_windows/table_source.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_frame.h"

namespace vh::vault {

void TableWindow::FieldsToView() {
  if (frame_.FieldSelectionMode == 1) {
    for (int k = 0; k < FieldCount; ++k) grdDataGrid->setColumnVisible(k, true);
    frame_.FieldSelectionMode = 0;
    return;
  }
  frame_.FieldSelectionMode = 1;
  lblFieldToView->setText(QStringLiteral("Press Ctrl-key and click on field to select"));
  cmdCancelSelect->setEnabled(true);
  FrameStructure->show();
  ListView1->setFocus();
}

void TableWindow::AcceptStructure() {
  // The grid takes the focus before the frame's button hides with it, so
  // the focus does not pass to another table's window.
  grdDataGrid->setFocus();
  if (lblFieldToView->text().isEmpty()) {
    FrameStructure->hide();
    return;
  }
  QList<int> chosen;
  qint64 total = 0;
  for (int i = 0; i < ListView1->topLevelItemCount() && i < FieldCount; ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    grdDataGrid->setColumnVisible(i, item->isSelected());
    if (item->isSelected()) {
      chosen.push_back(i);
      total += item->text(2).toInt();
    }
  }
  // With no field chosen there is nothing to share the width among.
  const bool share =
      !chosen.isEmpty() && total > 0 &&
      msgBox(QStringLiteral("Arrange fields on line proportionately to their lengths ?"), mb::YesNo | mb::Question) ==
          mb::Yes;
  FrameStructure->hide();
  if (!share) return;
  // The line is the grid's whole width, once the frame no longer stands
  // beside it.
  layout()->activate();
  const double unit = double(grdDataGrid->view()->viewport()->width()) / double(total);
  for (int k : chosen) grdDataGrid->setColumnWidth(k, int(ListView1->topLevelItem(k)->text(2).toInt() * unit));
}

void TableWindow::CancelFieldChoice() {
  grdDataGrid->setFocus();
  FrameStructure->hide();
  for (int k = 0; k < FieldCount; ++k) grdDataGrid->setColumnVisible(k, true);
}

void TableWindow::SaveStructureToDisk() {
  const qsizetype dot = TableFileName.indexOf(QLatin1Char('.'));
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Save;
  ask.title = QStringLiteral("Save to Table Field Definitions file");
  ask.initialFolder = TableFolder;
  ask.fileName = QDir(TableFolder).filePath((dot >= 0 ? TableFileName.left(dot + 1) : QString()) + QStringLiteral("tfd"));
  ask.filters = dialogFilters(QStringLiteral("TFD files (*.tfd)|*.tfd|All files (*.*)|*.*"));
  // Named before the dialog closes, so its overwrite question sees the
  // file that will be written.
  ask.defaultSuffix = QStringLiteral("tfd");
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->trimmed().isEmpty()) return;
  QString target = *chosen;
  if (!target.right(4).toLower().endsWith(QLatin1String(".tfd"))) target += QStringLiteral(".tfd");
  if (QFileInfo(target).isRelative()) target = QDir(TableFolder).filePath(target);
  // A link named like a definitions file may lead to this table or its
  // memo file, which the save would replace with four lines a field.
  if (refusedOpenTableAsTarget(target, QStringLiteral("the field definitions"))) return;
  QString text;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    for (int c = 0; c < 4; ++c) text += item->text(c) + QStringLiteral("\r\n");
  }
  QString error;
  if (!writeWholeFile(target, ansiCanHold(text) ? toAnsi(text) : text.toUtf8(), &error)) ReportFailedSave(target, error);
}

void TableWindow::ShowRecordCard() {
  if (!source_ || !CommitEdits()) return;
  recordCardRow_ = std::max(0, source_->rowOfBookmark(grdDataGrid->Bookmark()));
  FrameRecord->show();
  grdDataGrid->setEnabled(false);
  StepRecordCard(-1);
}

void TableWindow::StepRecordCard(int step) {
  if (!source_) return;
  const int rows = source_->rowCount();
  switch (step) {
    case 0: recordCardRow_ = 0; break;
    case 1: if (recordCardRow_ >= 0) --recordCardRow_; break;
    case 2: if (recordCardRow_ < rows) ++recordCardRow_; break;
    case 3: recordCardRow_ = rows - 1; break;
    case 4: frame_.RecordTextValuesOnly = frame_.RecordTextValuesOnly == 1 ? 0 : 1; break;
    default: break;
  }
  // Before the first or after the last record the last text stays.
  if (recordCardRow_ >= 0 && recordCardRow_ < rows) {
    recordText_ = tableRecordText(*source_, recordCardRow_, frame_.RecordTextValuesOnly == 1, true);
    grdDataGrid->setBookmark(source_->bookmark(recordCardRow_));
  }
  txtRecord->setPlainText(QString(recordText_).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

}  // namespace vh::vault
