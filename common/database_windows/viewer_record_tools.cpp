// The table viewer's record tools: the shared ones on its table, the
// temporary storage, the clip list of short texts for the cell editor, and
// the copy of selected records into a second table.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/database_windows/export_dialogs.h"
#include "common/core/window_placement.h"
#include "common/database_windows/record_form.h"
#include "common/database_windows/record_storage.h"
#include "common/database_windows/record_tools.h"
#include "common/database_windows/structure_panel.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_viewer.h"
#include "common/database_windows/word_list.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"

namespace vh {

namespace {

// The path of the clip list last read or written, for the run.
QString &clipListPath() {
  static QString path;
  return path;
}

// One item a line: a text with line breaks would become several items.
QString oneLine(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029)}) text.replace(c, QLatin1Char(' '));
  return text;
}

const QStringList kClipListFilters = {QStringLiteral("List files (*.lst)"), QStringLiteral("All files (*)")};

// Both clip-list questions start at the list last used, else in the
// viewer's folder.
FileDialogRequest clipListRequest(FileDialogRequest::Kind kind, const QString &title, const QString &viewerFolder) {
  FileDialogRequest ask;
  ask.kind = kind;
  ask.title = title;
  ask.filters = kClipListFilters;
  ask.fileName = clipListPath();
  ask.initialFolder = clipListPath().isEmpty() ? viewerFolder : QFileInfo(clipListPath()).absolutePath();
  return ask;
}

}  // namespace

RecordTarget frmDatabase::recordTarget() {
  RecordTarget t;
  t.source = source_.get();
  t.grid = grdDataGrid;
  t.window = this;
  t.readOnly = ReadOnly;
  t.showRecordsAgain = [this](qint64 record) {
    grdDataGrid->Rebind();
    if (record >= 0) grdDataGrid->setBookmark(record);
    ViewerRecordCount = quint32(source_->rowCount());
    showCounts();
  };
  t.countChanged = [this] {
    ViewerRecordCount = quint32(source_->rowCount());
    showCounts();
  };
  t.showStorage = [this](bool retrieve) { showStorage(retrieve); };
  return t;
}

void frmDatabase::showStorage(bool retrieve) {
  // Records put in are shown in the grid's widths; taken back, in those of
  // the column-widths file last read.
  QStringList names;
  QList<int> widths;
  for (int k = 0; k < ViewerFieldCount; ++k) {
    names << source_->fieldName(k);
    widths << grdDataGrid->ColumnWidth(k);
  }
  if (retrieve) widths = storedStorageWidths(viewerSession().StoredColumnWidths, ViewerFieldCount);
  frmLimbo::showModal(retrieve, names, widths, 0, this);
}

void frmDatabase::DoRecordTransfer() {
  if (!source_) return;
  PutInStorage(recordTarget());
  GetColumnWidths(0);
}

void frmDatabase::DoRecordStorage() {
  if (!source_) return;
  TakeFromStorage(recordTarget());
}

// --- The clip list ------------------------------------------------------------

void frmDatabase::buildClipList() {
  FrameClone = tablePanelFrame("FrameClone", this, 9600, 5400);
  lblCloneCaption = objectNamed(new QLabel(FrameClone), "lblCloneCaption");
  grdDataGridTwo = objectNamed(new Grid(FrameClone), "grdDataGridTwo");
  cmdHideSecond = tablePanelButton("cmdHideSecond", QStringLiteral("&Hide second database"), FrameClone);
  auto *clone = new QVBoxLayout(FrameClone);
  clone->addWidget(lblCloneCaption);
  clone->addWidget(grdDataGridTwo, 1);
  clone->addWidget(cmdHideSecond, 0, Qt::AlignRight);
  connect(cmdHideSecond, &QPushButton::clicked, this, &frmDatabase::HideSecondDatabase);

  frameClipList = tablePanelFrame("frameClipList", this, 4800, 5400);
  lstClipList = objectNamed(new QListWidget(frameClipList), "lstClipList");
  cmdCopyItem = tablePanelButton("cmdCopyItem", QStringLiteral("Copy item to cell"), frameClipList);
  cmdGetClipList = tablePanelButton("cmdGetClipList", QStringLiteral("Get clip list"), frameClipList);
  cmdSaveClipList = tablePanelButton("cmdSaveClipList", QStringLiteral("Save clip list"), frameClipList);
  cmdCloseClipList = tablePanelButton("cmdCloseClipList", QStringLiteral("Close window"), frameClipList);
  auto *layout = new QVBoxLayout(frameClipList);
  layout->addWidget(lstClipList, 1);
  auto *row1 = new QHBoxLayout;
  row1->addWidget(cmdCopyItem);
  row1->addWidget(cmdGetClipList);
  auto *row2 = new QHBoxLayout;
  row2->addWidget(cmdSaveClipList);
  row2->addWidget(cmdCloseClipList);
  layout->addLayout(row1);
  layout->addLayout(row2);
  connect(cmdCopyItem, &QPushButton::clicked, this, [this] {
    DoCopyFromClipList();
    ClipListIndex = lstClipList->currentRow();
  });
  connect(lstClipList, &QListWidget::itemDoubleClicked, this, [this] { DoCopyFromClipList(); });
  connect(cmdGetClipList, &QPushButton::clicked, this, &frmDatabase::GetClipList);
  connect(cmdSaveClipList, &QPushButton::clicked, this, &frmDatabase::SaveClipList);
  connect(cmdCloseClipList, &QPushButton::clicked, this, &frmDatabase::CloseClipList);
}

void frmDatabase::OpenClipList() {
  // Centred on the window, without the lift of the other frames.
  frameClipList->move(std::max(0, (width() - frameClipList->width()) / 2),
                      std::max(0, (height() - frameClipList->height()) / 2));
  frameClipList->show();
  frameClipList->raise();
  if (lstClipList->count() > 0 && ClipListIndex >= 0 && ClipListIndex < lstClipList->count())
    lstClipList->setCurrentRow(ClipListIndex);
}

namespace {

// The grid's open cell editor, if any.
QWidget *cellEditor(Grid *grid) {
  QWidget *w = QApplication::focusWidget();
  if (w && grid->view()->isAncestorOf(w) && (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)))
    return w;
  // An editor just opened may not have the keyboard yet.
  for (QWidget *child : grid->view()->viewport()->findChildren<QWidget *>())
    if (child->isVisible() && (qobject_cast<QLineEdit *>(child) || qobject_cast<QPlainTextEdit *>(child))) return child;
  return nullptr;
}

}  // namespace

void frmDatabase::DoCopyToClipList() {
  QString text;
  if (QWidget *e = cellEditor(grdDataGrid)) {
    if (auto *line = qobject_cast<QLineEdit *>(e)) text = line->selectedText();
    else text = static_cast<QPlainTextEdit *>(e)->textCursor().selectedText();
  } else if (source_ && grdDataGrid->Col() >= 0) {
    // Without an open editor the current cell stands for its selection.
    text = grdDataGrid->ColumnValue(grdDataGrid->Col());
  }
  text = oneLine(text).trimmed();
  bool there = false;
  for (int i = 0; i < lstClipList->count() && !there; ++i) there = lstClipList->item(i)->text() == text;
  if (!there) lstClipList->addItem(text);
  OpenClipList();
}

void frmDatabase::DoCopyFromClipList() {
  const QListWidgetItem *item = lstClipList->currentItem();
  if (item && !item->text().isEmpty() && source_) {
    // A table that takes no change takes no item: said, not dropped unseen.
    if (RefuseChangeToReadOnly(recordTarget())) return;
    QWidget *e = cellEditor(grdDataGrid);
    if (!e) {
      grdDataGrid->setFocus();
      grdDataGrid->EditCurrentCellSelected();
      e = cellEditor(grdDataGrid);
    }
    if (auto *line = qobject_cast<QLineEdit *>(e)) line->insert(item->text());
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(e)) plain->insertPlainText(item->text());
  }
  frameClipList->hide();
}

void frmDatabase::CloseClipList() {
  ClipListIndex = lstClipList->currentRow();
  frameClipList->hide();
}

void frmDatabase::GetClipList() {
  const auto chosen = RunFileDialog(clipListRequest(FileDialogRequest::Open, QStringLiteral("Get clip list from disk"), ViewerFolder));
  if (!chosen || chosen->isEmpty()) return;
  clipListPath() = *chosen;
  // Read as every list of the suite is: a list saved in UTF-8 or in an
  // editor's "Unicode" form gives its characters, where byte by byte it
  // gave other letters, which a copy into a cell then stored; a pipe, a
  // device or a file that is no list is refused.
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("It holds zero bytes: it is no list of texts.");
  const ListFileStatus status = readListBytes(*chosen, &bytes, &error, rules);
  if (status != ListFileStatus::Ok) {
    ShowCannotLoadFile(*chosen, status == ListFileStatus::Missing ? QStringLiteral("The file does not exist.") : error);
    return;
  }
  for (const QString &line : splitListLines(bytes)) lstClipList->addItem(oneLine(line));
}

void frmDatabase::SaveClipList() {
  FileDialogRequest ask = clipListRequest(FileDialogRequest::Save, QStringLiteral("Save clip list to disk"), ViewerFolder);
  ask.defaultSuffix = QStringLiteral("lst");
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return;
  clipListPath() = *chosen;
  QStringList items;
  for (int i = 0; i < lstClipList->count(); ++i) items << lstClipList->item(i)->text();
  QString error;
  // Written whole or not at all: a list that fails keeps the file as it
  // was.  An item the code page cannot hold goes in as UTF-8, which the
  // reader above takes back, rather than as question marks.
  if (QFileInfo(*chosen).isDir()) error = QStringLiteral("A folder of this name exists.");
  if (!error.isEmpty() || !writeListFile(*chosen, items, &error)) ReportFileSaveError(*chosen, false, error);
}

// --- The second table ---------------------------------------------------------

void frmDatabase::DoCopySelectedRecords() {
  if (!source_ || !grdDataGrid->CommitRow()) return;
  const QString own = QDir(ViewerFolder).filePath(ViewerFileName);
  bool make = true;
  const QString target = ChooseSecondTable(recordTarget(), ViewerFolder, &make, [this, own](const QString &name) {
    return secondTablePath(name, ViewerFolder, own, true);
  });
  if (target.isEmpty()) return;
  // The second table shown so far lets go of its file first.
  HideSecondDatabase();
  CopySelectedToTable(recordTarget(), target, make, [this](std::unique_ptr<TableSource> second) {
    secondSource_ = std::move(second);
    ShowSecondDatabase();
  });
  if (FrameClone->isVisible()) cmdHideSecond->setFocus();
}

void frmDatabase::ViewSecondDatabase() {
  if (exportChoices().OutputDbName.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No second database available because\r\nrecords have not been copied to target."),
           mb::OkOnly | mb::Information);
    return;
  }
  ShowSecondDatabase();
}

void frmDatabase::ShowSecondDatabase() {
  const QString name = exportChoices().OutputDbName;
  if (name.isEmpty()) return;
  const QString target = QFileInfo(QDir(ViewerFolder).filePath(name)).absoluteFilePath();
  if (!secondSource_) {
    dbase::Problem problem;
    auto table = dbase::Table::open(target, dbase::Table::Mode::Exclusive, &problem);
    if (!table) {
      QApplication::beep();
      msgBox(openFailureText(target, problem), mb::OkOnly | mb::Exclamation);
      return;
    }
    secondSource_ = std::make_unique<TableSource>(std::move(table));
  }
  grdDataGridTwo->SetRecordSource(secondSource_.get());
  grdDataGridTwo->setAllowUpdate(true);
  for (int k = 0; k < ViewerFieldCount && k < secondSource_->fieldCount(); ++k)
    grdDataGridTwo->setColumnWidth(k, grdDataGrid->ColumnWidth(k));
  lblCloneCaption->setText(QDir::toNativeSeparators(secondSource_->table().path()));
  centreFrame(FrameClone);
}

void frmDatabase::HideSecondDatabase() {
  if (secondSource_ && !grdDataGridTwo->CommitRow()) return;
  grdDataGridTwo->SetRecordSource(nullptr);
  secondSource_.reset();
  FrameClone->hide();
}

// --- The record form -------------------------------------------------------------

void frmDatabase::ShowRecordForm() {
  if (!source_ || FrameClone->isVisible() || !grdDataGrid->CommitRow()) return;
  // Where the form stood when it closed, for the run.
  static TwipsRect place;
  grdDataGrid->hide();
  grdDataGrid->SetRecordSource(nullptr);
  frmFullScreen::Services services;
  services.showInfo = [this] { ShowDatabaseInfo(); };
  services.showContextHelp = [this] { ShowHelpText(); };
  services.noFindText = QStringLiteral("No (further) find for search string !");
  services.namesHidden = &viewerSession().RecordFormNamesHidden;
  services.sortedList = true;
  frmFullScreen::showModal(*source_, windowTitle(), services, place, this);
  // Records may have come or gone in the form.
  source_->refresh();
  grdDataGrid->SetRecordSource(source_.get());
  grdDataGrid->setAllowUpdate(!ReadOnly);
  grdDataGrid->show();
  grdDataGrid->setFocus();
  ViewerRecordCount = quint32(source_->rowCount());
  showCounts();
}

}  // namespace vh
