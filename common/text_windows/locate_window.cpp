#include "common/text_windows/locate_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <cmath>

#include "common/platform/grid.h"
#include "common/platform/keys.h"
#include "common/platform/message_box.h"
#include "common/platform/vb_format.h"

namespace vh {

LocateWindow::LocateWindow(LocateDocuments &documents, QWidget *parent)
    : QDialog(parent), docs_(documents), search_(documents) {
  setWindowTitle(QStringLiteral("Locate string (Alt-N = Next when window is closed)"));
  buildControls();
  // The active document's selection is proposed when it is short enough.
  if (TextControl *doc = docs_.document(docs_.activeSlot())) {
    const QString selected = doc->selText();
    if (!selected.isEmpty() && selected.size() <= 95) LocString->setText(selected);
  }
  LocString->selectAll();
  cmdLocate->setEnabled(!LocString->text().isEmpty());
}

LocateWindow::~LocateWindow() = default;

void LocateWindow::buildControls() {
  auto *layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter string to find ( * and ? are allowed )"), this), 0, 0, 1, 2);
  LocString = new QLineEdit(this);
  LocString->installEventFilter(this);
  layout->addWidget(LocString, 1, 0, 1, 2);
  Check1 = new QCheckBox(QStringLiteral("Case-sensitive search, F3"), this);
  Check2 = new QCheckBox(QStringLiteral("Search through all texts, F6"), this);
  Check3 = new QCheckBox(QStringLiteral("Collect all finds in list,  F8"), this);
  Check4 = new QCheckBox(QStringLiteral("String is whole word"), this);
  chkNoWildCards = new QCheckBox(QStringLiteral("? and * not wildcards"), this);
  chkHighlightFinds = new QCheckBox(QStringLiteral("Highlight f&inds"), this);
  int row = 2;
  for (QCheckBox *box : {Check1, Check2, Check3, Check4, chkNoWildCards, chkHighlightFinds})
    layout->addWidget(box, row++, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Punctuation        Flanking chars."), this), row++, 0, 1, 2);
  txtWordDelimiters = new QLineEdit(this);
  txtFlankingChars = new QLineEdit(QString::number(search_.options.FlankingChars), this);
  layout->addWidget(txtWordDelimiters, row, 0);
  layout->addWidget(txtFlankingChars, row++, 1);
  UserHistory = new QListWidget(this);
  UserHistory->setSortingEnabled(true);
  UserHistory->installEventFilter(this);
  layout->addWidget(UserHistory, row++, 0, 1, 2);

  cmdLocate = new QPushButton(QStringLiteral("Locate"), this);
  cmdStop = new QPushButton(QStringLiteral("--  STOP  --"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdStop->hide();
  layout->addWidget(cmdLocate, 1, 2);
  layout->addWidget(cmdStop, 2, 2);
  layout->addWidget(cmdExit, 3, 2);
  layout->addWidget(new QLabel(QStringLiteral("Finds"), this), 4, 2);
  lblFinds = new QLabel(this);
  layout->addWidget(lblFinds, 5, 2);

  igFinds = new Grid(this);
  igFinds->AddCol(QStringLiteral("context"), QStringLiteral("Context"));
  igFinds->setEditable(false);
  igFinds->setMultiSelect(true);
  igFinds->setRowMode(true);
  igFinds->setGridLineColor(0xC00000);
  layout->addWidget(igFinds, row++, 0, 1, 3);
  lblUniqueTxt = new QLabel(QStringLiteral("Unique items:"), this);
  lblUniqueItems = new QLabel(this);
  lstUnique = new QListWidget(this);
  lstUnique->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(lblUniqueTxt, row, 0);
  layout->addWidget(lblUniqueItems, row++, 1);
  layout->addWidget(lstUnique, row++, 0, 1, 3);
  for (QWidget *w : {static_cast<QWidget *>(lblUniqueTxt), static_cast<QWidget *>(lblUniqueItems),
                     static_cast<QWidget *>(lstUnique)})
    w->hide();

  connect(LocString, &QLineEdit::textChanged, this, [this](const QString &t) { cmdLocate->setEnabled(!t.isEmpty()); });
  connect(cmdLocate, &QPushButton::clicked, this, [this] {
    if (search_.running())
      search_.requestStop();
    else
      runLocate();
  });
  connect(cmdStop, &QPushButton::clicked, this, &LocateWindow::stop);
  connect(cmdExit, &QPushButton::clicked, this, &LocateWindow::close);
  connect(txtWordDelimiters, &QLineEdit::textChanged, this,
          [this](const QString &t) { search_.options.WordDelimiterChars = t; });
  connect(txtFlankingChars, &QLineEdit::textChanged, this, [this](const QString &t) {
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (ok && value >= 0 && value < 1e6) search_.options.FlankingChars = static_cast<int>(std::lround(value));
  });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    LocString->setText(item->text());
    LocString->setCursorPosition(static_cast<int>(LocString->text().size()));
    LocString->setFocus();
  });
  connect(igFinds, &Grid::Click, this, [this](int, int) { gotoText(); });
  connect(igFinds, &Grid::KeyDown, this, [this](int &key, int &shift) {
    if (key == vk::Delete && shift == 0) {
      deleteCurrentRow();
      key = 0;
    } else if (key == vk::Enter) {
      gotoText();
      key = 0;
    }
  });
}

void LocateWindow::optionsFromControls() {
  LocateOptions &o = search_.options;
  o.IgnoreCase = Check1->isChecked() ? 0 : 1;
  o.SearchAllTexts = Check2->isChecked() ? 1 : 0;
  o.CollectAllFinds = Check3->isChecked() ? 1 : 0;
  o.WholeWord = Check4->isChecked() ? 1 : 0;
  o.NoWildcards = chkNoWildCards->isChecked();
  o.HighlightFinds = chkHighlightFinds->isChecked();
}

void LocateWindow::runLocate() {
  if (search_.running()) return;
  optionsFromControls();
  const bool collecting = search_.options.CollectAllFinds == 1;
  if (collecting) cmdStop->show();
  const auto outcome = search_.RunLocateSearch(LocString->text());
  cmdStop->hide();
  if (outcome == LocateSearch::Outcome::NotStarted || outcome == LocateSearch::Outcome::Cancelled) return;
  showFinds();
  showHistory();
  if (collecting && igFinds->RowCount() > 0) {
    igFinds->setCurRow(1);
    igFinds->setFocus();
  }
}

void LocateWindow::stop() { search_.requestStop(); }

void LocateWindow::showFinds() {
  igFinds->BeginUpdate();
  igFinds->Clear();
  for (const LocateFind &find : search_.finds) igFinds->setCellValue(igFinds->AddRow(), 1, find.row);
  igFinds->EndUpdate();
  const auto count = search_.finds.size();
  lblFinds->setText(search_.options.CollectAllFinds == 1 && count > 0
                        ? QString::number(count)
                        : formatNumber(static_cast<double>(search_.findsCount()), QStringLiteral("###,###")));
}

void LocateWindow::showHistory() {
  UserHistory->clear();
  UserHistory->addItems(search_.history);
}

void LocateWindow::gotoText() {
  const int row = igFinds->CurRow();
  if (!igFinds->isVisible() && !isHidden()) return;
  if (row >= 1 && search_.gotoFind(row - 1)) activateWindow();
}

void LocateWindow::deleteCurrentRow() {
  const int row = igFinds->CurRow();
  if (row < 1 || row > igFinds->RowCount()) return;
  search_.removeFind(row - 1);
  igFinds->RemoveRow(row);
  lblFinds->setText(formatNumber(igFinds->RowCount(), QStringLiteral("###,###")));
  if (igFinds->RowCount() > 0) igFinds->setCurRow(std::min(row, igFinds->RowCount()));
}

void LocateWindow::toggleUniqueItems() {
  const bool toList = !lstUnique->isVisibleTo(this);
  igFinds->setVisible(!toList);
  for (QWidget *w : {static_cast<QWidget *>(lstUnique), static_cast<QWidget *>(lblUniqueTxt),
                     static_cast<QWidget *>(lblUniqueItems)})
    w->setVisible(toList);
  if (!toList) return;
  lstUnique->clear();
  lstUnique->addItems(search_.uniqueRows());
  lblUniqueItems->setText(QString::number(lstUnique->count()));
}

void LocateWindow::copySelectedRows() {
  QString text;
  if (lstUnique->isVisibleTo(this)) {
    for (int i = 0; i < lstUnique->count(); ++i)
      if (lstUnique->item(i)->isSelected()) text += lstUnique->item(i)->text() + QStringLiteral("\r\n");
  } else {
    for (int row = 1; row <= igFinds->RowCount(); ++row)
      if (igFinds->CellSelected(row, 1)) text += igFinds->CellText(row, 1) + QStringLiteral("\r\n");
  }
  QApplication::clipboard()->setText(text);
}

void LocateWindow::clearListOfFinds() {
  if (msgBox(QStringLiteral("Clear list of finds?"), mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes) return;
  search_.ClearFindsList();
  showFinds();
}

void LocateWindow::topOfText() {
  if (TextControl *doc = docs_.document(docs_.activeSlot())) doc->setSelStart(0);
}

void LocateWindow::selectAllRows() {
  for (int row = 1; row <= igFinds->RowCount(); ++row) igFinds->setCellSelected(row, 1, true);
}

bool LocateWindow::handleStringBoxKey(int key, int shift) {
  if (shift == 0) {
    QCheckBox *box = key == vk::F3 ? Check1 : key == vk::F6 ? Check2 : key == vk::F8 ? Check3 : nullptr;
    if (box) {
      box->toggle();
      return true;
    }
  }
  if (key == vk::F12 || key == vk::Enter) {
    runLocate();
    return true;
  }
  return false;
}

bool LocateWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (watched == LocString && handleStringBoxKey(code.key, code.shift)) return true;
    if (watched == UserHistory && UserHistory->currentItem() &&
        (code.key == vk::Enter || code.key == vk::Subtract || code.key == vk::Minus)) {
      LocString->setText(UserHistory->currentItem()->text());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LocateWindow::keyPressEvent(QKeyEvent *event) {
  const KeyCode code = keyCodeOf(*event);
  // Esc stops a running search first; only then does it close the window.
  if (code.key == vk::Escape && search_.running()) {
    search_.requestStop();
    return;
  }
  if (code.key == vk::F12) {
    runLocate();
    return;
  }
  QDialog::keyPressEvent(event);
}

void LocateWindow::closeEvent(QCloseEvent *event) {
  search_.requestStop();
  QDialog::closeEvent(event);
}

}  // namespace vh
