#include "common/database_windows/record_storage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/database_windows/export_dialogs.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
constexpr char kDeletedMark[] = "---";
}

RecordStorage &recordStorage() {
  static RecordStorage storage;
  return storage;
}

bool mayLoseStoredOnlyCopies() {
  const RecordStorage &s = recordStorage();
  const qsizetype held = std::count_if(s.records.begin(), s.records.end(),
                                       [](const StoredRecord &r) { return r.onlyCopy && !r.deleted; });
  if (held == 0) return true;
  QApplication::beep();
  return msgBox(QStringLiteral("The temporary storage holds ") + QString::number(held) +
                    QStringLiteral(" records deleted from their table, which are kept nowhere else.\r\n\r\n"
                                   "Leave and lose them ?"),
                mb::YesNo | mb::Exclamation | mb::DefaultButton2) == mb::Yes;
}

QList<int> storedStorageWidths(const QList<int> &storedTwips, int fieldCount) {
  QList<int> widths;
  for (int k = 0; k < fieldCount; ++k) widths << (k < 48 && storedTwips.value(k) > 0 ? twipsToPixels(storedTwips[k]) : 0);
  return widths;
}

frmLimbo::frmLimbo(bool retrieve, const QStringList &fieldNames, const QList<int> &columnWidths, long backColour,
                   QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmLimbo"));
  RecordStorage &s = recordStorage();
  s.transferRequested = false;
  s.clearAfterRetrieval = false;
  s.marked.clear();
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  // An item styled here no longer takes the style's selection colours: a
  // selected row's text would be drawn white on the pale row.
  ListView1->setStyleSheet(QStringLiteral(
      "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
      "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
  if (backColour > 0) {
    QPalette p = ListView1->palette();
    p.setColor(QPalette::Base, colourFromValue(backColour));
    ListView1->setPalette(p);
  }
  if (!s.records.isEmpty() || !retrieve) {
    ListView1->setHeaderLabels(fieldNames);
  } else {
    ListView1->setHeaderHidden(true);
    ListView1->setColumnCount(0);
  }
  cmdExit = objectNamed(new QPushButton(retrieve ? QStringLiteral("E&xit without transferring")
                                                 : QStringLiteral("E&xit this level"),
                                        this),
                        "cmdExit");
  cmdTransfer = objectNamed(new QPushButton(QStringLiteral("&Transfer selected records to db."), this), "cmdTransfer");
  cmdTransferDelete = objectNamed(new QPushButton(QStringLiteral("Tra&nsfer and delete in grid"), this), "cmdTransferDelete");
  cmdDelete = objectNamed(new QPushButton(QStringLiteral("&Delete selected records"), this), "cmdDelete");
  cmdClear = objectNamed(new QPushButton(QStringLiteral("&Clear grid of data"), this), "cmdClear");
  for (QPushButton *b : {cmdTransfer, cmdTransferDelete, cmdDelete, cmdClear}) b->setEnabled(retrieve);
  auto *layout = new QVBoxLayout(this);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdExit, cmdTransfer, cmdTransferDelete, cmdDelete, cmdClear}) buttons->addWidget(b);
  buttons->addStretch();
  // VH_Tabulist has its buttons below the list.
  const bool below = exportChoices().program == DatabaseProgram::Tabulist;
  if (!below) layout->addLayout(buttons);
  layout->addWidget(ListView1, 1);
  if (below) layout->addLayout(buttons);
  fill();
  setWindowTitle(QString::number(s.records.size()) + QStringLiteral(" records"));
  resize(std::max(sizeHint().width(), twipsToPixels(11000)), twipsToPixels(6000));
  if (!s.records.isEmpty() || !retrieve) {
    // A field with no stored width gets an even share of four list widths.
    const int listWidth = width() - twipsToPixels(240);
    const int share = fieldNames.isEmpty() ? 0 : listWidth * 4 / int(fieldNames.size());
    for (int c = 0; c < fieldNames.size(); ++c)
      ListView1->setColumnWidth(c, columnWidths.value(c) > 0 ? columnWidths[c] * 10 / 12 : share);
  }
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdTransfer, &QPushButton::clicked, this, [this] { Transfer(false); });
  connect(cmdTransferDelete, &QPushButton::clicked, this, [this] { Transfer(true); });
  connect(cmdDelete, &QPushButton::clicked, this, &frmLimbo::DeleteSelected);
  connect(cmdClear, &QPushButton::clicked, this, &frmLimbo::ClearStorage);
  PlaceDatabaseDialog(this, parent);
}

void frmLimbo::showModal(bool retrieve, const QStringList &fieldNames, const QList<int> &columnWidths, long backColour,
                         QWidget *parent) {
  frmLimbo dialog(retrieve, fieldNames, columnWidths, backColour, parent);
  runModal(dialog);
}

void frmLimbo::fill() {
  ListView1->clear();
  const RecordStorage &s = recordStorage();
  for (int i = 0; i < s.records.size(); ++i) {
    const StoredRecord &r = s.records[i];
    QStringList cells = r.values;
    if (r.deleted) cells = QStringList(std::max<qsizetype>(1, ListView1->columnCount()), QString::fromLatin1(kDeletedMark));
    auto *item = new QTreeWidgetItem(ListView1, cells);
    item->setData(0, Qt::UserRole, i);
    if (r.deleted)
      for (int c = 0; c < item->columnCount(); ++c) item->setForeground(c, Qt::gray);
  }
}

void frmLimbo::Transfer(bool clearAfter) {
  RecordStorage &s = recordStorage();
  s.marked.clear();
  for (QTreeWidgetItem *item : ListView1->selectedItems()) {
    const int i = item->data(0, Qt::UserRole).toInt();
    if (i >= 0 && i < s.records.size() && !s.records[i].deleted) s.marked.push_back(i);
  }
  std::sort(s.marked.begin(), s.marked.end());
  s.clearAfterRetrieval = clearAfter;
  s.transferRequested = true;
  accept();
}

void frmLimbo::DeleteSelected() {
  if (msgBox(QStringLiteral("Delete selected records"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  RecordStorage &s = recordStorage();
  for (QTreeWidgetItem *item : ListView1->selectedItems()) {
    const int i = item->data(0, Qt::UserRole).toInt();
    if (i >= 0 && i < s.records.size()) s.records[i].deleted = true;
  }
  fill();
}

void frmLimbo::ClearStorage() {
  QApplication::beep();
  RecordStorage &s = recordStorage();
  if (msgBox(QStringLiteral("Delete all records in temporary storage ?"), mb::YesNo | mb::Question | mb::DefaultButton2) ==
      mb::Yes) {
    ListView1->clear();
    s.records.clear();
    s.marked.clear();
  }
  s.transferRequested = false;
  accept();
}

}  // namespace vh
