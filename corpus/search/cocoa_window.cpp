#include "corpus/search/cocoa_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "corpus/search/cocoa_filter.h"
#include "corpus/search/search_parameters.h"

namespace vh::corpus {

frmCocoa::frmCocoa(QStringList &values, SearchParameters &store, CocoaWindowServices services, QWidget *parent)
    : QDialog(parent), values_(values), store_(store), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmCocoa"));
  setWindowTitle(QStringLiteral("Specify Cocoa settings for search"));
  setModal(true);
  buildControls();
  lstPrompt->addItems(cocoaParameterItems());
  // Wide enough for the longest meaning beside its vertical scroll bar.
  lstPrompt->setMinimumWidth(lstPrompt->sizeHintForColumn(0) + 2 * lstPrompt->frameWidth() +
                             lstPrompt->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  for (int k = 0; k < kCocoaParameterCount; ++k)
    lstUserStr->addItem(k < values_.size() ? values_.at(k) : QString());
  selectRow(0);
  previewDialogKeys(*this, services_.commonKeys);
}

void frmCocoa::buildControls() {
  lstPrompt = objectNamed(new QListWidget, "lstPrompt");
  lstUserStr = objectNamed(new QListWidget, "lstUserStr");
  txtUserStr = objectNamed(new QLineEdit, "txtUserStr");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept")), "cmdAccept");
  cmdDelete = objectNamed(new QPushButton(QStringLiteral("&Delete")), "cmdDelete");
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&Ok")), "cmdOK");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel")), "cmdCancel");
  imgQuickHelp = objectNamed(new QToolButton, "imgQuickHelp");
  imgQuickHelp->setText(QStringLiteral("?"));

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Cocoa parameters and their meanings")), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("User settings for parameters")), 0, 1);
  grid->addWidget(lstPrompt, 1, 0);
  grid->addWidget(lstUserStr, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Enter value for parameter and click Accept")), 2, 0, 1, 2);
  auto *entry = new QHBoxLayout;
  entry->addWidget(txtUserStr, 1);
  entry->addWidget(cmdAccept);
  entry->addWidget(cmdDelete);
  grid->addLayout(entry, 3, 0, 1, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(imgQuickHelp);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  // Each list follows the other, so a row is the same parameter in both.
  connect(lstPrompt, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    lstUserStr->setCurrentRow(lstPrompt->row(item));
  });
  connect(lstUserStr, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    lstPrompt->setCurrentRow(lstUserStr->row(item));
  });
  connect(lstUserStr, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { acceptInto(lstUserStr->row(item)); });
  connect(cmdAccept, &QPushButton::clicked, this, &frmCocoa::acceptValue);
  connect(cmdDelete, &QPushButton::clicked, this, &frmCocoa::deleteValue);
  connect(cmdOK, &QPushButton::clicked, this, &frmCocoa::ok);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(imgQuickHelp, &QToolButton::clicked, this, [this] {
    if (services_.showContextHelp)
      services_.showContextHelp(kCocoaHelpTopic);
  });
}

void frmCocoa::selectRow(int row) {
  lstPrompt->setCurrentRow(row);
  lstUserStr->setCurrentRow(row);
}

void frmCocoa::acceptValue() { acceptInto(lstPrompt->currentRow()); }

void frmCocoa::acceptInto(int row) {
  if (QListWidgetItem *item = lstUserStr->item(row)) {
    item->setText(txtUserStr->text());
    selectRow(row);
  }
  txtUserStr->setFocus();
}

void frmCocoa::deleteValue() {
  if (QListWidgetItem *item = lstUserStr->item(lstPrompt->currentRow()))
    item->setText(QString());
}

void frmCocoa::ok() {
  QStringList values;
  for (int k = 0; k < lstUserStr->count(); ++k)
    values << lstUserStr->item(k)->text();
  values_ = values;
  store_.useCocoa = 1;
  accept();
}

}  // namespace vh::corpus

#include "moc_cocoa_window.cpp"
