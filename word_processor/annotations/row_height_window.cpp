#include "word_processor/annotations/row_height_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kSharedRowHeight = 811, kUseAutoRowHeight = 812, kOnlyCurrentRow = 1078;
constexpr int kFieldsListCaller = 1;

}  // namespace

frmRowHeight::frmRowHeight(int callerCode, QTableView *grid, QWidget *parent)
    : QDialog(parent), callerCode_(callerCode), grid_(grid) {
  setObjectName(QStringLiteral("frmRowHeight"));
  setWindowTitle(QStringLiteral("Row height"));
  Host::current().DialogResult = 0;
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  auto top = [this](const char *name, const QString &caption, void (frmRowHeight::*handler)()) {
    QAction *a = menuBar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  top("mnuExit", QStringLiteral("E&xit"), &frmRowHeight::cmdExit_Click);
  top("mnuDecrease", QStringLiteral("&Decrease"), &frmRowHeight::cmdArrowUp_Click);
  top("mnuIncrease", QStringLiteral("&Increase"), &frmRowHeight::cmdArrowDown_Click);
  top("mnuAccept", QStringLiteral("&Accept"), &frmRowHeight::cmdAccept_Click);

  auto *body = new QGridLayout;
  List1 = objectNamed(new QListWidget(this), "List1");
  for (int i = 1; i <= kHighest; ++i) List1->addItem(QString::number(i));
  body->addWidget(List1, 0, 0, 4, 1);
  cmdArrowUp = objectNamed(new QPushButton(QStringLiteral("Decrease"), this), "cmdArrowUp");
  cmdArrowDown = objectNamed(new QPushButton(QStringLiteral("Increase"), this), "cmdArrowDown");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("Accept"), this), "cmdAccept");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");
  int row = 0;
  for (QPushButton *b : {cmdArrowUp, cmdArrowDown, cmdAccept, cmdExit}) {
    b->setAutoDefault(false);
    body->addWidget(b, row++, 1);
  }
  layout->addLayout(body, 1);
  chkUseAutoRowHeight = objectNamed(new QCheckBox(QStringLiteral("Use Auto Row Height"), this), "chkUseAutoRowHeight");
  layout->addWidget(chkUseAutoRowHeight);
  layout->addWidget(new QLabel(QStringLiteral("(can slow down reading)"), this));
  chkOnlyAdjustCurrentRow =
      objectNamed(new QCheckBox(QStringLiteral("Only alter current row"), this), "chkOnlyAdjustCurrentRow");
  layout->addWidget(chkOnlyAdjustCurrentRow);

  ScribeSettings &s = G().settings;
  const qint64 kept = s.number(kSharedRowHeight);
  List1->setCurrentRow(kept > 0 && kept <= kHighest ? int(kept) - 1 : 0);
  chkUseAutoRowHeight->setChecked(s.number(kUseAutoRowHeight) == 1);
  chkOnlyAdjustCurrentRow->setChecked(s.number(kOnlyCurrentRow) == 1);
  connect(chkUseAutoRowHeight, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(kUseAutoRowHeight, on ? 1 : 0); });
  connect(chkOnlyAdjustCurrentRow, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(kOnlyCurrentRow, on ? 1 : 0); });
  connect(cmdArrowUp, &QPushButton::clicked, this, &frmRowHeight::cmdArrowUp_Click);
  connect(cmdArrowDown, &QPushButton::clicked, this, &frmRowHeight::cmdArrowDown_Click);
  connect(cmdAccept, &QPushButton::clicked, this, &frmRowHeight::cmdAccept_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmRowHeight::cmdExit_Click);
  connect(List1, &QListWidget::itemClicked, this, [this] { Preview(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { cmdAccept_Click(); });
  List1->installEventFilter(this);
  ApplyWindowStyle(this);
}

void frmRowHeight::showModal(QWidget *parent, int callerCode, QTableView *grid) {
  frmRowHeight w(callerCode, grid, parent);
  runModal(w);
}

void frmRowHeight::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  List1->setFocus();
}

int frmRowHeight::chosenHeight() const { return std::max(List1->currentRow(), 0) + 1; }

void frmRowHeight::setAllRows(int height) {
  // Hidden while it changes: a grid shown would lay itself out at each row.
  grid_->setVisible(false);
  for (int r = 0; r < grid_->model()->rowCount(); ++r) grid_->setRowHeight(r, height);
  grid_->setVisible(true);
}

void frmRowHeight::Preview() {
  WaitPointer wait;
  if (callerCode_ != kFieldsListCaller || !grid_ || !grid_->model()) return;
  const int height = chosenHeight();
  if (grid_->model()->rowCount() < kAllRowsBelow && !chkOnlyAdjustCurrentRow->isChecked())
    setAllRows(height);
  else if (grid_->currentIndex().isValid())
    grid_->setRowHeight(grid_->currentIndex().row(), height);
}

void frmRowHeight::cmdArrowUp_Click() {
  if (List1->currentRow() <= 0) return;
  List1->setCurrentRow(List1->currentRow() - 1);
  Preview();
}

void frmRowHeight::cmdArrowDown_Click() {
  if (List1->currentRow() >= List1->count() - 1) return;
  List1->setCurrentRow(List1->currentRow() + 1);
  Preview();
}

void frmRowHeight::cmdAccept_Click() {
  G().settings.set(kSharedRowHeight, chosenHeight());
  Host::current().DialogResult = 1;
  accept();
}

void frmRowHeight::cmdExit_Click() { reject(); }

void frmRowHeight::reject() {
  // Esc and the close box leave as Exit does.
  QApplication::processEvents();
  {
    WaitPointer wait;
    // A large grid's tries touched the current row alone: the height goes
    // to all rows now.
    if (callerCode_ == kFieldsListCaller && grid_ && grid_->model() &&
        grid_->model()->rowCount() >= kAllRowsBelow && !chkOnlyAdjustCurrentRow->isChecked())
      setAllRows(chosenHeight());
  }
  Host::current().DialogResult = 0;
  QDialog::reject();
}

bool frmRowHeight::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe

#include "moc_row_height_window.cpp"
