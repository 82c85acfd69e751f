#include "common/database_windows/select_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"

namespace vh {

QList<int> &selectFieldFlags() {
  static QList<int> flags;
  return flags;
}

QString selectRecordText(const TableSource &source, int row, const QList<int> &flags) {
  QString text;
  for (int k = 0; k < source.fieldCount(); ++k) {
    if (flags.value(k) != 1) continue;
    const QString v = source.text(row, k).trimmed();
    if (!v.isEmpty()) text += v + QStringLiteral("      ");
  }
  return text;
}

frmSelect::frmSelect(TableSource &source, Grid &grid, QWidget *parent)
    : QDialog(parent), source_(source), grid_(grid) {
  setObjectName(QStringLiteral("frmSelect"));
  setWindowTitle(QStringLiteral("Select records for marking in underlying grid"));
  lstFieldSelection = objectNamed(new QListWidget(this), "lstFieldSelection");
  lstFieldsofDatabase = objectNamed(new QListWidget(this), "lstFieldsofDatabase");
  lblSelected = objectNamed(new QLabel(QStringLiteral("0"), this), "lblSelected");
  cmdFill = objectNamed(new QPushButton(QStringLiteral("&Fill list"), this), "cmdFill");
  cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Help"), this), "cmdHelp");
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(lstFieldSelection, 3);
  auto *side = new QVBoxLayout;
  side->addWidget(lstFieldsofDatabase, 1);
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Selected"), this));
  count->addWidget(lblSelected, 1);
  side->addLayout(count);
  const bool tabulist = exportChoices().program == DatabaseProgram::Tabulist;
  if (tabulist)
    for (QPushButton *b : {cmdProceed, cmdFill, cmdHelp, cmdCancel}) side->addWidget(b);
  else
    for (QPushButton *b : {cmdFill, cmdHelp, cmdProceed, cmdCancel}) side->addWidget(b);
  layout->addLayout(side, 1);
  resize(twipsToPixels(10000), twipsToPixels(6500));
  if (source_.rowCount() == 0) {
    QApplication::beep();
    msgBox(QStringLiteral("Database is empty ! \r\n\r\nEnter records and try again."), mb::OkOnly | mb::Critical);
  } else {
    const QList<int> &flags = selectFieldFlags();
    for (int k = 0; k < source_.fieldCount(); ++k) {
      auto *item = new QListWidgetItem(source_.fieldName(k), lstFieldsofDatabase);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(flags.value(k) == 1 ? Qt::Checked : Qt::Unchecked);
    }
  }
  connect(cmdFill, &QPushButton::clicked, this, &frmSelect::FillList);
  connect(cmdProceed, &QPushButton::clicked, this, &frmSelect::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [tabulist] {
    msgBox(tabulist ? QStringLiteral("This function will mark files you select in the underlying database grid.\r\n\r\n"
                                     "You first specify fields in the top left and then choose Fill List. Then you\r\n"
                                     "select records in the large screen and when you are satisfied with this choose\r\n"
                                     "Exit to close the window. The records you selected will now be marked.\r\n")
                    : QStringLiteral("This function selects records in the underlying database grid.\r\n\r\n"
                                     "To do this, specify fields in the top left and choose Fill List.\r\n"
                                     "Select records in the large screen and choose Exit to close.\r\n"
                                     "The selected records are now selected in the database grid.\r\n"),
           mb::OkOnly | mb::Information);
  });
  connect(lstFieldSelection, &QListWidget::itemChanged, this, [this] { countTicked(); });
  PlaceDatabaseDialog(this, parent);
}

void frmSelect::showModal(TableSource &source, Grid &grid, QWidget *parent) {
  frmSelect dialog(source, grid, parent);
  runModal(dialog);
}

QList<int> frmSelect::tickedFields() const {
  QList<int> flags;
  for (int i = 0; i < lstFieldsofDatabase->count(); ++i)
    flags.push_back(lstFieldsofDatabase->item(i)->checkState() == Qt::Checked ? 1 : 0);
  return flags;
}

void frmSelect::countTicked() {
  int n = 0;
  for (int i = 0; i < lstFieldSelection->count(); ++i)
    if (lstFieldSelection->item(i)->checkState() == Qt::Checked) ++n;
  lblSelected->setText(QString::number(n));
}

void frmSelect::FillList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QList<int> flags = tickedFields();
  const QList<qint64> selected = grid_.SelBookmarks();
  const QSet<qint64> already(selected.begin(), selected.end());
  lstFieldSelection->blockSignals(true);
  lstFieldSelection->setUpdatesEnabled(false);
  lstFieldSelection->clear();
  bookmarks_.clear();
  for (int r = 0; r < source_.rowCount(); ++r) {
    auto *item = new QListWidgetItem(selectRecordText(source_, r, flags), lstFieldSelection);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const qint64 b = source_.bookmark(r);
    item->setCheckState(already.contains(b) ? Qt::Checked : Qt::Unchecked);
    bookmarks_.push_back(b);
  }
  lstFieldSelection->setUpdatesEnabled(true);
  lstFieldSelection->blockSignals(false);
  filled_ = true;
  countTicked();
  QApplication::restoreOverrideCursor();
}

void frmSelect::Proceed() {
  // Without a filled list there is nothing to select from: the grid keeps
  // the rows it has.
  if (filled_) {
    grid_.Rebind();
    QList<qint64> ticked;
    for (int i = 0; i < lstFieldSelection->count(); ++i)
      if (lstFieldSelection->item(i)->checkState() == Qt::Checked) ticked.push_back(bookmarks_.value(i, -1));
    grid_.SelBookmarksAdd(ticked);
  }
  if (lstFieldsofDatabase->count() > 0) selectFieldFlags() = tickedFields();
  accept();
}

}  // namespace vh
