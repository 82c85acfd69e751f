// The table window's copy of selected records into a second table, the
// second grid that shows it, and the export of records to a file.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/structure_panel.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_structure.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/report_forms/report_form.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/file_interface/table_runs.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/sibling_programs.h"

namespace vh::corpus {

namespace {

namespace exportline {
inline constexpr int ReportFormFile = 106, NoOwnFileInterface = 153, OnlyVisibleColumns = 470;
}
constexpr int kExportFormMode = 111;

}  // namespace

void frmDataBase::buildCloneFrame() {
  FrameClone = tablePanelFrame("FrameClone", this, 9000, 5000);
  grdDataGridTwo = objectNamed(new Grid(FrameClone), "grdDataGridTwo");
  cmdHideSecond = tablePanelButton("cmdHideSecond", QStringLiteral("&Hide second database"), FrameClone);
  auto *clone = new QVBoxLayout(FrameClone);
  clone->addWidget(objectNamed(new QLabel(FrameClone), "lblCloneCaption"));
  clone->addWidget(grdDataGridTwo, 1);
  clone->addWidget(cmdHideSecond, 0, Qt::AlignRight);
  connect(cmdHideSecond, &QPushButton::clicked, this, &frmDataBase::HideSecondDatabase);
  grdDataGridTwo->view()->installEventFilter(this);
}

// --- "&Selected records" ---------------------------------------------------------

void frmDataBase::CopySelectedRecords() {
  if (!source_ || textShown() || !grdDataGrid->CommitRow()) return;
  const QList<qint64> selected = grdDataGrid->SelBookmarks();
  if (selected.isEmpty()) {
    msgBox(QStringLiteral("No records selected in database."), mb::OkOnly | mb::Information);
    return;
  }
  if (msgBox(QStringLiteral("Copy [ ") + QString::number(selected.size()) +
                 QStringLiteral(" ] selected records to new database?\r\n"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  SecondTableName = QStringLiteral("Copy_of_") + CurrentDbTable;
  bool create = true;
  for (;;) {
    InputRequest ask;
    ask.title = QStringLiteral("Copy selected records to new database");
    ask.prompt = QStringLiteral("Enter name for copy of ") + QFileInfo(CurrentDbPath).fileName() +
                 QStringLiteral("\r\n\r\nDo not enter a drive or directory\r\n\r\nLeave the extension as .DBF");
    ask.defaultText = SecondTableName;
    const std::optional<QString> answer = inputBox(ask, this);
    if (!answer || answer->trimmed().isEmpty()) {
      SecondTableName.clear();
      return;
    }
    // A name that becomes the open table's own once given ".DBF" is the
    // same name too.
    const QString name = existingTableName(CurrentDbFolder, extractionTableName(*answer));
    if (answer->compare(CurrentDbTable, Qt::CaseInsensitive) == 0 ||
        name.compare(CurrentDbTable, Qt::CaseInsensitive) == 0) {
      msgBox(QStringLiteral("New and original database names are the same.\r\n\r\nOriginal\t") + CurrentDbTable +
                 QStringLiteral("\r\nNew copy\t") + *answer + QStringLiteral("\r\n"),
             mb::OkOnly | mb::Information);
      SecondTableName = *answer;
      continue;
    }
    // A name with a folder part would put the copy elsewhere, or write
    // through a path the user did not mean.
    if (name.isEmpty()) {
      msgBox(QStringLiteral("Do not enter a drive or directory:\r\n\r\n") + *answer, mb::OkOnly | mb::Exclamation);
      SecondTableName = *answer;
      continue;
    }
    SecondTableName = name;
    const QString target = QDir(CurrentDbFolder).filePath(name);
    if (!QFileInfo::exists(target)) break;
    if (QFileInfo(target).isDir()) {
      msgBox(QStringLiteral("A folder of this name is in the way:\r\n\r\n") + target, mb::OkOnly | mb::Exclamation);
      continue;
    }
    const int overwrite = msgBox(QStringLiteral("This database already exists : \r\n\r\n") + name +
                                     QStringLiteral("\r\n\r\nOverwrite it?\r\n\r\n\"No\" means that records will "
                                                    "just be appended."),
                                 mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (overwrite == mb::Cancel) continue;
    create = overwrite == mb::Yes;
    break;
  }
  const QString target = QDir(CurrentDbFolder).filePath(SecondTableName);
  HideSecondDatabase();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A table with memo fields needs its memo file beside the copy, or the
  // copy cannot be opened to take the records.
  const dbase::Table &original = source_->table();
  bool memo = false;
  for (const dbase::Field &f : original.fields()) memo = memo || f.type == 'M';
  const QFileInfo targetInfo(target);
  const QString targetMemo = targetInfo.absoluteDir().filePath(targetInfo.completeBaseName() + QStringLiteral(".dbt"));
  const bool memoExisted = QFileInfo::exists(targetMemo);
  // A copy made here that cannot take the records is not left behind
  // empty, where the next copy would offer to append to it.
  const auto dropCopy = [&] {
    QFile::remove(target);
    if (memo && !memoExisted) QFile::remove(targetMemo);
  };
  if (create) {
    const TableHeader header = readCheckedTableHeader(CurrentDbPath);
    const bool made = header.status == TableHeader::Ok &&
                      (memo ? dbase::Table::create(target, original.fields(), original.version())
                            : writeEmptyTable(target, header.fields));
    if (!made) {
      if (memo) dropCopy();
      QApplication::restoreOverrideCursor();
      msgBox(QStringLiteral("Error creating copy of: ") + target, mb::OkOnly | mb::Exclamation);
      return;
    }
  }
  OpenSecondDatabase();
  if (!secondSource_ && create) {
    dropCopy();
    SecondTableName.clear();
  }
  if (secondSource_) {
    // A record the disk will not take (a full disk, a file-size limit) is
    // said: a copy that seems made while records are missing from it is
    // worse than none.  A copy made here holds all of them or is not left.
    int missing = 0;
    dbase::Problem problem;
    for (qint64 b : selected)
      if (!appendRecordByPosition(secondSource_->table(), source_->table(), quint32(b), &problem)) ++missing;
    if (missing > 0 && create) {
      HideSecondDatabase();
      dropCopy();
      SecondTableName.clear();
    } else {
      secondSource_->refresh();
      grdDataGridTwo->Rebind();
    }
    QApplication::restoreOverrideCursor();
    if (missing > 0)
      msgBox(QStringLiteral("[ ") + QString::number(missing) + QStringLiteral(" ] of [ ") +
                 QString::number(selected.size()) + QStringLiteral(" ] selected records could not be copied to:\r\n\r\n") +
                 QDir::toNativeSeparators(target) + QStringLiteral("\r\n\r\n") +
                 (problem.detail.isEmpty() ? QString() : problem.detail + QStringLiteral("\r\n")) +
                 (create ? QStringLiteral("\r\nNo copy was made.") : QStringLiteral("\r\nThe others were appended.")),
             mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::restoreOverrideCursor();
}

void frmDataBase::OpenSecondDatabase() {
  if (SecondTableName.isEmpty()) return;
  // The table shown already is held by this window, which would refuse it
  // as in use: it is let go first (its pending row written) and opened anew.
  if (secondSource_) {
    HideSecondDatabase();
    if (secondSource_) return;
  }
  const QString path = QDir(CurrentDbFolder).filePath(SecondTableName);
  dbase::Problem problem;
  auto table = dbase::Table::open(path, dbase::Table::Mode::Exclusive, &problem);
  if (!table) {
    msgBox(openFailureText(path, problem), mb::OkOnly | mb::Exclamation);
    return;
  }
  grdDataGridTwo->SetRecordSource(nullptr);
  secondSource_ = std::make_unique<TableSource>(std::move(table));
  grdDataGridTwo->SetRecordSource(secondSource_.get());
  grdDataGridTwo->setAllowUpdate(true);
  grdDataGridTwo->setAllowAddNew(true);
  FrameClone->findChild<QLabel *>(QStringLiteral("lblCloneCaption"))->setText(QFileInfo(path).fileName());
  centreFrame(FrameClone);
}

void frmDataBase::ViewSecondDatabase() {
  if (textShown()) return;
  if (SecondTableName.isEmpty()) {
    msgBox(QStringLiteral("No second database available because\r\nrecords have not been copied to target."),
           mb::OkOnly | mb::Information);
    return;
  }
  OpenSecondDatabase();
}

void frmDataBase::HideSecondDatabase() {
  if (secondSource_ && !grdDataGridTwo->CommitRow()) return;
  grdDataGridTwo->SetRecordSource(nullptr);
  secondSource_.reset();
  FrameClone->hide();
}

// --- "&Export" ------------------------------------------------------------------

bool frmDataBase::ReadReportForm() {
  ExportChoices &c = exportChoices();
  QString form = settings_.text(exportline::ReportFormFile);
  bool choose = form.isEmpty();
  if (!choose) {
    const int answer = msgBox(
        QStringLiteral("You have already chosen the following report form :\r\n\r\n") + form +
            QStringLiteral("\r\n\r\nDo you wish to use it this time as well ?\r\n\"No\" allows you to select a new "
                           "report form.\r\n"),
        mb::YesNoCancel | mb::Question);
    // Cancel ends the export, not only the question.
    if (answer == mb::Cancel) return false;
    choose = answer == mb::No;
  }
  if (choose) {
    const QString before = QDir::currentPath();
    FileDialogState dialog;
    dialog.FileDialogMode = kExportFormMode;
    runFileDialogRequest(dialog, settings_, this);
    if (!dialog.ChosenFile.isEmpty()) settings_.set(exportline::ReportFormFile, dialog.ChosenFile);
    if (QFileInfo(before).isDir()) QDir::setCurrent(before);
    form = settings_.text(exportline::ReportFormFile);
  }
  if (form.isEmpty() || !QFileInfo(form).isFile()) {
    ShowCannotLoadFile(form);
    return false;
  }
  if (refusedOnCdRom(form)) return false;
  {
    QFile file(form);
    if (!file.open(QIODevice::ReadOnly)) {
      showCannotOpenFile(form, int(file.error()), file.errorString());
      return false;
    }
  }
  return ReadReportFormForExport(form, c.ReportFields);
}

bool frmDataBase::ExportRecords() {
  if (!source_ || textShown() || !grdDataGrid->CommitRow()) return false;
  ExportChoices &c = exportChoices();
  c.program = DatabaseProgram::Varnholt;
  c.OnlyVisibleFields = settings_.number(exportline::OnlyVisibleColumns) == 1 ? 1 : 0;
  c.readReportForm = [this] { return ReadReportForm(); };
  frmExpType::showModal(this);
  c.readReportForm = {};
  settings_.set(exportline::OnlyVisibleColumns, c.OnlyVisibleFields);
  const int layout = c.ExportLayout;
  if (layout < 0) return false;
  ExportPath.clear();
  const QString before = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save database as text file");
  ask.filter = layout == 0 ? QStringLiteral("RTF files (*.rtf)|*.rtf") : QStringLiteral("All files (*.*)|*.*");
  ask.proposedName = QStringLiteral("Output");
  ask.saving = true;
  const QStringList chosen = askStandardFileDialog(ask);
  if (chosen.isEmpty()) return false;
  ExportPath = chosen.first();

  QList<quint32> records;
  if (c.ExportAllRecords == 1) {
    for (int row = 0; row < source_->rowCount(); ++row) records << quint32(source_->bookmark(row));
  } else {
    for (qint64 b : grdDataGrid->SelBookmarks()) records << quint32(b);
  }
  QList<bool> hidden(DbFieldCount, false);
  if (c.OnlyVisibleFields == 1)
    for (int f = 0; f < DbFieldCount; ++f) hidden[f] = !grdDataGrid->ColumnVisible(f);
  // The save dialog's overwrite question does not know the tables this
  // window holds: replaced by the export, a table and its records are gone.
  QStringList held{CurrentDbPath, source_->table().memoPath()};
  if (secondSource_) held << secondSource_->table().path() << secondSource_->table().memoPath();
  const bool overHeld =
      std::any_of(held.cbegin(), held.cend(), [&](const QString &h) { return pathsReachOneFile(ExportPath, h); });
  QString error;
  bool written = false;
  if (overHeld) {
    error = QStringLiteral("It is a table open in this window, which the export would replace.");
  } else {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray text = exportRecordsText(source_->table(), records, layout, c.ReportFields, hidden);
    written = writeWholeFile(ExportPath, text, &error);
    QApplication::restoreOverrideCursor();
  }
  if (!written) ReportSaveDeleteFailure(ExportPath, false, error);
  if (written && msgBox(QStringLiteral("Load output file with text editor?"), mb::YesNoCancel | mb::Exclamation,
                        QString()) == mb::Yes) {
    const QString scribe = suiteProgramPath(QStringLiteral("VH_Scribe"));
    if (!QFileInfo(scribe).isFile()) {
      ShowCannotLocate(scribe);
      return false;
    }
    runSiblingProgram(QStringLiteral("VH_Scribe"), ExportPath);
  }
  if (QFileInfo(before).isDir()) QDir::setCurrent(before);
  // A written export ends the table window's work on the table; one that
  // could not be written leaves it open for another try.
  if (!written) return false;
  close();
  return true;
}

}  // namespace vh::corpus
