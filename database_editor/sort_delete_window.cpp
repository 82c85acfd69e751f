#include "database_editor/sort_delete_window.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/stop_on_escape.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "database_editor/sort_delete.h"

namespace vh::vault {

namespace {

QPushButton *sortDelButton(const char *name, const QString &caption, QWidget *parent) {
  return objectNamed(new QPushButton(caption, parent), name);
}

bool enoughSpace(const QString &folder, qint64 needed) {
  const QStorageInfo drive(folder);
  if (!drive.isValid() || drive.bytesAvailable() < 0 || drive.bytesAvailable() >= needed) return true;
  QApplication::beep();
  msgBox(QStringLiteral("Not enough free space on this disk for the current operation.\r\n"),
         mb::OkOnly | mb::Exclamation);
  return false;
}

}  // namespace

frmSortDel::frmSortDel(std::function<QStringList()> chooseFiles, QWidget *parent)
    : QDialog(parent), chooseFiles_(std::move(chooseFiles)) {
  setObjectName(QStringLiteral("frmSortDel"));
  setWindowTitle(QStringLiteral("Sort and/or delete records"));
  auto *layout = new QVBoxLayout(this);

  frmChoice = objectNamed(new QFrame(this), "frmChoice");
  cmdDoSort = sortDelButton("cmdDoSort", QStringLiteral("&Sort records"), frmChoice);
  cmdDoDelete = sortDelButton("cmdDoDelete", QStringLiteral("&Delete/restore records"), frmChoice);
  cmdDoHelp = sortDelButton("cmdDoHelp", QStringLiteral("&Help"), frmChoice);
  cmdDoExit = sortDelButton("cmdDoExit", QStringLiteral("E&xit this level"), frmChoice);
  cmdClose = sortDelButton("cmdClose", QStringLiteral("&Close"), frmChoice);
  Text1 = objectNamed(new QPlainTextEdit(frmChoice), "Text1");
  Text1->setReadOnly(true);
  Text1->setFont(QFont(QStringLiteral("Courier New"), 9));
  Text1->hide();
  cmdClose->hide();
  auto *choice = new QVBoxLayout(frmChoice);
  for (QPushButton *b : {cmdDoSort, cmdDoDelete, cmdDoHelp, cmdDoExit}) choice->addWidget(b);
  choice->addWidget(Text1, 1);
  choice->addWidget(cmdClose);
  choice->addStretch();

  frmSortRecords = objectNamed(new QFrame(this), "frmSortRecords");
  lstSortFields = objectNamed(new QListWidget(frmSortRecords), "lstSortFields");
  lstDbsToSort = objectNamed(new QListWidget(frmSortRecords), "lstDbsToSort");
  lblSortRecords = objectNamed(new QLabel(frmSortRecords), "lblSortRecords");
  cmdSortRecsOk = sortDelButton("cmdSortRecsOk", QStringLiteral("&Sort"), frmSortRecords);
  cmdSortRecsCancel = sortDelButton("cmdSortRecsCancel", QStringLiteral("&Cancel"), frmSortRecords);
  cmdSaveParameters = sortDelButton("cmdSaveParameters", QStringLiteral("Sa&ve sort fields"), frmSortRecords);
  cmdInfo = sortDelButton("cmdInfo", QStringLiteral("&Db. info"), frmSortRecords);
  auto *sort = new QHBoxLayout(frmSortRecords);
  auto *fields = new QVBoxLayout;
  fields->addWidget(new QLabel(QStringLiteral("Fields for sorting ( max. = 8 )"), frmSortRecords));
  fields->addWidget(lstSortFields, 1);
  auto *tables = new QVBoxLayout;
  tables->addWidget(new QLabel(QStringLiteral("Databases selected for sorting"), frmSortRecords));
  tables->addWidget(lstDbsToSort, 1);
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Records processed "), frmSortRecords));
  count->addWidget(lblSortRecords, 1);
  tables->addLayout(count);
  auto *sortButtons = new QVBoxLayout;
  for (QPushButton *b : {cmdSortRecsOk, cmdSortRecsCancel, cmdSaveParameters, cmdInfo}) sortButtons->addWidget(b);
  sortButtons->addStretch();
  sort->addLayout(fields, 1);
  sort->addLayout(tables, 2);
  sort->addLayout(sortButtons);

  frmDeleteRecords = objectNamed(new QFrame(this), "frmDeleteRecords");
  lstDeletedRecords = objectNamed(new QListWidget(frmDeleteRecords), "lstDeletedRecords");
  lblTagged = objectNamed(new QLabel(frmDeleteRecords), "lblTagged");
  lblTotal = objectNamed(new QLabel(frmDeleteRecords), "lblTotal");
  cmdDelRecsCancel = sortDelButton("cmdDelRecsCancel", QStringLiteral("&Cancel"), frmDeleteRecords);
  cmdDelRecsOk = sortDelButton("cmdDelRecsOk", QStringLiteral("&Remove/restore records in database"), frmDeleteRecords);
  cmdRemoveTags = sortDelButton("cmdRemoveTags", QStringLiteral("&Remove tags"), frmDeleteRecords);
  cmdTagEmpties = sortDelButton("cmdTagEmpties", QStringLiteral("&Tag empty records"), frmDeleteRecords);
  cmdDelRecsOk->setDefault(true);
  auto *del = new QVBoxLayout(frmDeleteRecords);
  auto *counts = new QHBoxLayout;
  counts->addWidget(new QLabel(QStringLiteral("Tagged for Deletion"), frmDeleteRecords));
  counts->addWidget(lblTagged);
  counts->addSpacing(24);
  counts->addWidget(new QLabel(QStringLiteral("Total Records"), frmDeleteRecords));
  counts->addWidget(lblTotal);
  counts->addStretch();
  del->addLayout(counts);
  del->addWidget(lstDeletedRecords, 1);
  del->addWidget(new QLabel(QStringLiteral("Select/deselect records with SpaceBar"), frmDeleteRecords));
  del->addWidget(new QLabel(QStringLiteral("Records already tagged for deletion will be selected at the outset. "
                                           "To restore, deselect these."),
                            frmDeleteRecords));
  del->addWidget(new QLabel(QStringLiteral("To delete more records, select as required. To remove or restore click "
                                           "button on right."),
                            frmDeleteRecords));
  auto *delButtons = new QHBoxLayout;
  for (QPushButton *b : {cmdTagEmpties, cmdRemoveTags}) delButtons->addWidget(b);
  delButtons->addStretch();
  for (QPushButton *b : {cmdDelRecsCancel, cmdDelRecsOk}) delButtons->addWidget(b);
  del->addLayout(delButtons);

  for (QFrame *f : {frmChoice, frmSortRecords, frmDeleteRecords}) layout->addWidget(f, 1);
  showPanel(frmChoice);
  resize(twipsToPixels(10500), twipsToPixels(7200));

  connect(cmdDoSort, &QPushButton::clicked, this, &frmSortDel::OpenSortPanel);
  connect(cmdDoDelete, &QPushButton::clicked, this, &frmSortDel::OpenDeletePanel);
  connect(cmdDoHelp, &QPushButton::clicked, this, &frmSortDel::ShowHelp);
  connect(cmdDoExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    Text1->hide();
    cmdClose->hide();
    cmdDoExit->show();
  });
  connect(cmdSortRecsOk, &QPushButton::clicked, this, &frmSortDel::SortRecords);
  connect(cmdSortRecsCancel, &QPushButton::clicked, this, [this] {
    lstDbsToSort->clear();
    showPanel(frmChoice);
  });
  connect(cmdSaveParameters, &QPushButton::clicked, this, &frmSortDel::SaveSortFields);
  connect(cmdInfo, &QPushButton::clicked, this, &frmSortDel::DatabaseInfo);
  connect(cmdDelRecsOk, &QPushButton::clicked, this, &frmSortDel::DeleteRecords);
  connect(cmdDelRecsCancel, &QPushButton::clicked, this, [this] { showPanel(frmChoice); });
  connect(cmdRemoveTags, &QPushButton::clicked, this, &frmSortDel::RemoveTags);
  connect(cmdTagEmpties, &QPushButton::clicked, this, &frmSortDel::TagEmptyRecords);
  connect(lstDeletedRecords, &QListWidget::itemChanged, this, [this] {
    if (!filling_) lblTagged->setText(QString::number(taggedCount()));
  });
}

void frmSortDel::showModal(std::function<QStringList()> chooseFiles, QWidget *parent) {
  frmSortDel dialog(std::move(chooseFiles), parent);
  runModal(dialog);
}

void frmSortDel::showPanel(QFrame *panel) {
  for (QFrame *f : {frmChoice, frmSortRecords, frmDeleteRecords}) f->setVisible(f == panel);
}

int frmSortDel::taggedCount() const {
  int n = 0;
  for (int i = 0; i < lstDeletedRecords->count(); ++i)
    if (lstDeletedRecords->item(i)->checkState() == Qt::Checked) ++n;
  return n;
}

std::unique_ptr<dbase::Table> frmSortDel::openChosenTable(const QString &path, qint64 roomNeeded, bool sorting) {
  if (!enoughSpace(QFileInfo(path).absolutePath(), roomNeeded)) {
    showPanel(frmChoice);
    return nullptr;
  }
  dbase::Problem problem;
  auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly, &problem);
  if (table && table->holdsUncountedRecords()) {
    // Its rewrite would drop the records the count leaves out.
    table.reset();
    problem.error = dbase::Error::UncountedRecords;
  }
  if (!table) {
    QApplication::beep();
    const bool damaged = problem.error == dbase::Error::BadStructure && tableMissesRecords(path);
    if (problem.error == dbase::Error::BadStructure && !damaged)
      msgBox(QStringLiteral("Error reading structure of : ") + path, mb::OkOnly | mb::Exclamation);
    else
      msgBox(rewriteRefusalText(path, problem, sorting), mb::OkOnly | (damaged ? mb::Critical : mb::Exclamation));
    showPanel(frmChoice);
  }
  return table;
}

void frmSortDel::OpenSortPanel() {
  showPanel(nullptr);
  const QStringList chosen = chooseFiles_ ? chooseFiles_() : QStringList();
  if (chosen.isEmpty()) {
    showPanel(frmChoice);
    return;
  }
  lstDbsToSort->clear();
  qint64 largest = 0;
  for (const QString &p : chosen) {
    lstDbsToSort->addItem(p);
    largest = std::max(largest, QFileInfo(p).size());
  }
  auto table = openChosenTable(chosen.front(), largest + 32000, true);
  if (!table) return;
  lstSortFields->clear();
  for (const dbase::Field &f : table->fields()) {
    auto *item = new QListWidgetItem(f.name, lstSortFields);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  setWindowTitle(QStringLiteral("Current directory ") + QFileInfo(chosen.front()).absolutePath());
  showPanel(frmSortRecords);
}

void frmSortDel::SortRecords() {
  const int n = lstDbsToSort->count();
  QString text = QStringLiteral("Sort  >   ") + QString::number(n) + QStringLiteral("   <  databases (in ascending order) ?");
  if (n >= 2)
    text += QStringLiteral("\r\n\r\nN.B.: This will only work when all databases have the same structure");
  QApplication::beep();
  if (msgBox(text + QStringLiteral("\r\n"), mb::YesNo | mb::Exclamation | mb::DefaultButton2) != mb::Yes) return;
  QList<int> keys;
  for (int i = 0; i < lstSortFields->count(); ++i)
    if (lstSortFields->item(i)->checkState() == Qt::Checked) keys.push_back(i);
  QStringList paths;
  for (int i = 0; i < n; ++i) paths.push_back(lstDbsToSort->item(i)->text());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  sorting_ = true;
  stop_ = false;
  // The running count of the table in hand; Esc is seen between records.
  // The window is painted meanwhile but takes no clicks: a second "Sort"
  // or a "Cancel" pressed inside the run would work on the tables the run
  // is rewriting.
  const SortOutcome outcome = sortTables(paths, keys, [&](const QString &, quint32 records) {
    lblSortRecords->setText(QString::number(records));
    StopOnEscape escape;
    escape.setOwner(this);
    QCoreApplication::processEvents();
    if (escape.stopped) stop_ = true;
    return !stop_;
  });
  sorting_ = false;
  QApplication::restoreOverrideCursor();
  QString report = QString::number(outcome.sorted.size()) + QStringLiteral(" database(s) sorted\r\n");
  if (!outcome.refused.isEmpty())
    report += QStringLiteral("\r\nNot sorted:\r\n\r\n") + outcome.refused.join(QStringLiteral("\r\n")) +
              QStringLiteral("\r\n");
  QApplication::beep();
  msgBox(report, mb::OkOnly | (outcome.refused.isEmpty() ? mb::Information : mb::Exclamation));
  lblSortRecords->clear();
  lstDbsToSort->clear();
  showPanel(frmChoice);
}

void frmSortDel::reject() {
  if (sorting_) {
    stop_ = true;
    return;
  }
  QDialog::reject();
}

void frmSortDel::OpenDeletePanel() {
  showPanel(nullptr);
  const QStringList chosen = chooseFiles_ ? chooseFiles_() : QStringList();
  if (chosen.isEmpty()) {
    showPanel(frmChoice);
    return;
  }
  const QString path = chosen.front();
  auto table = openChosenTable(path, QFileInfo(path).size() + 16384, false);
  if (!table) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  filling_ = true;
  lstDeletedRecords->clear();
  lstDeletedRecords->setUpdatesEnabled(false);
  initiallyTagged_ = 0;
  for (quint32 r = 0; r < table->recordCount(); ++r) {
    auto *item = new QListWidgetItem(purgeListLine(*table, r), lstDeletedRecords);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool tagged = table->isDeleted(r);
    item->setCheckState(tagged ? Qt::Checked : Qt::Unchecked);
    if (tagged) ++initiallyTagged_;
  }
  lstDeletedRecords->setUpdatesEnabled(true);
  filling_ = false;
  QApplication::restoreOverrideCursor();
  deletePath_ = path;
  listedSize_ = QFileInfo(path).size();
  listedTime_ = QFileInfo(path).lastModified();
  setWindowTitle(path);
  lblTagged->setText(QString::number(initiallyTagged_));
  lblTotal->setText(QString::number(table->recordCount()));
  showPanel(frmDeleteRecords);
}

void frmSortDel::TagEmptyRecords() {
  for (int i = 0; i < lstDeletedRecords->count(); ++i)
    if (isEmptyRecordLine(lstDeletedRecords->item(i)->text())) lstDeletedRecords->item(i)->setCheckState(Qt::Checked);
  lblTagged->setText(QString::number(taggedCount()));
}

void frmSortDel::RemoveTags() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Remove all tags ?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  for (int i = 0; i < lstDeletedRecords->count(); ++i) lstDeletedRecords->item(i)->setCheckState(Qt::Unchecked);
  lblTagged->setText(QString::number(taggedCount()));
}

void frmSortDel::DeleteRecords() {
  const int d = taggedCount(), t = initiallyTagged_;
  QString text = d > 0 || t < 1 ? QStringLiteral("Delete  >  ") + QString::number(d) +
                                      QStringLiteral("  <  records from this database ?")
                                : QStringLiteral("Restore  >  ") + QString::number(t) +
                                      QStringLiteral("  <  tagged records in this database ?");
  text += QStringLiteral("\r\n\r\n") + deletePath_ + QStringLiteral("\r\n\r\nInitially marked for deletion :   ") +
          QString::number(t) + QStringLiteral("\r\n");
  if (msgBox(text, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  const QFileInfo now(deletePath_);
  if (now.size() != listedSize_ || now.lastModified() != listedTime_) {
    QApplication::beep();
    msgBox(QStringLiteral("No record deletion carried out.\r\n\r\n") + deletePath_ +
               QStringLiteral("\r\n\r\nThe database was changed after its records were listed; list it again."),
           mb::OkOnly | mb::Exclamation);
    showPanel(frmChoice);
    return;
  }
  QSet<quint32> remove;
  for (int i = 0; i < lstDeletedRecords->count(); ++i)
    if (lstDeletedRecords->item(i)->checkState() == Qt::Checked) remove.insert(quint32(i));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  dbase::Problem problem;
  const bool written = purgeTable(deletePath_, remove, &problem);
  QApplication::restoreOverrideCursor();
  if (!written) {
    QApplication::beep();
    msgBox((problem.error == dbase::Error::WriteFailed ? QStringLiteral("Error with internal file !\r\n\r\n")
                                                       : QString()) +
               QStringLiteral("No record deletion carried out.\r\n\r\n") + rewriteRefusalText(deletePath_, problem),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  showPanel(frmChoice);
}

void frmSortDel::SaveSortFields() {
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Save;
  ask.title = QStringLiteral("Save sort field list to disk");
  ask.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  ask.defaultSuffix = QStringLiteral("lst");
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return;
  QString text;
  for (int i = 0; i < lstSortFields->count(); ++i) {
    const QListWidgetItem *item = lstSortFields->item(i);
    text += (item->checkState() == Qt::Checked ? QStringLiteral("*") : QString()) + item->text() +
            QStringLiteral("\r\n");
  }
  QString error;
  if (!writeWholeFile(*chosen, toAnsi(text), &error)) ReportFailedSave(*chosen, error);
}

void frmSortDel::DatabaseInfo() {
  const QListWidgetItem *item = lstDbsToSort->currentItem();
  if (!item) return;
  QFile file(item->text());
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray head = file.read(8);
  if (head.size() < 8) return;
  const auto b = [&](int i) { return quint32(static_cast<unsigned char>(head[i])); };
  const quint32 count = b(4) | b(5) << 8 | b(6) << 16 | b(7) << 24;
  const QFileInfo info(item->text());
  const QString pattern = QStringLiteral("###,###,###");
  const QDateTime now = QDateTime::currentDateTime();
  msgBox(QStringLiteral("\r\n") + info.fileName() + QStringLiteral("\r\n\r\nRecords   ") +
             formatNumber(double(count), pattern) + QStringLiteral("\r\n\r\nSize   ") +
             formatNumber(double(info.size()), pattern) + QStringLiteral("\r\nArchived   ") +
             info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral("\r\n\r\nFolder   ") +
             info.absolutePath() + QStringLiteral("\r\n\r\nTime   ") + now.toString(QStringLiteral("hh:mm:ss")) +
             QStringLiteral("\r\nDate   ") + QLocale(QLocale::English).toString(now.date(), QStringLiteral("dddd, MMM d yyyy")) +
             QStringLiteral("\r\n"),
         mb::OkOnly | mb::Information);
}

void frmSortDel::ShowHelp() {
  const QString path = QDir(programFolder()).filePath(QStringLiteral("SortDel.hlp"));
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    QString text = fromAnsi(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text1->setPlainText(text);
  } else {
    ShowCannotLocate(path);
  }
  cmdDoExit->hide();
  Text1->show();
  cmdClose->show();
}

}  // namespace vh::vault
