#include "database_editor/locate_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "database_editor/cell_options.h"

namespace vh::vault {

frmLocate::frmLocate(LocateRequest &request, QWidget *parent) : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("frmLocate"));
  setWindowTitle(QStringLiteral("Locate string in database(s)"));
  request_.go = false;
  LocString = objectNamed(new QLineEdit(this), "LocString");
  Check1 = objectNamed(new QCheckBox(QStringLiteral("Case-sensitive search, F3"), this), "Check1");
  Check2 = objectNamed(new QCheckBox(QStringLiteral("Only search in selected field, F6"), this), "Check2");
  lstSearchFields = objectNamed(new QListWidget(this), "lstSearchFields");
  txtFieldForSearch = objectNamed(new QLineEdit(this), "txtFieldForSearch");
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdLocate = button("cmdLocate", QStringLiteral("&Locate, F12"));
  cmdCopyItem = button("cmdCopyItem", QStringLiteral("Copy &Item"));
  cmdClearHist = button("cmdClearHist", QStringLiteral("Clear &History"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  auto *enter = new QLabel(QStringLiteral("Enter string to be found"), this);
  enter->setBuddy(LocString);
  auto *grid = new QGridLayout;
  grid->addWidget(enter, 0, 0, 1, 2);
  grid->addWidget(LocString, 1, 0, 1, 2);
  grid->addWidget(Check1, 2, 0, 1, 2);
  grid->addWidget(Check2, 3, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Fields of database"), this), 4, 0);
  grid->addWidget(new QLabel(QStringLiteral("History"), this), 4, 1);
  grid->addWidget(lstSearchFields, 5, 0);
  grid->addWidget(UserHistory, 5, 1);
  grid->addWidget(txtFieldForSearch, 6, 0);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdLocate, cmdCopyItem, cmdClearHist}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);

  // Loading: the boxes take the kept values without changing them.
  Check1->setChecked(request_.ignoreCase == 0);
  Check2->setChecked(request_.inFieldOnly == 1);
  if (request_.history) UserHistory->addItems(historyEntries(*request_.history));
  lstSearchFields->addItems(request_.fieldNames);
  if (request_.fieldIndex < 0) request_.fieldIndex = 0;
  if (request_.fieldIndex < lstSearchFields->count()) {
    lstSearchFields->setCurrentRow(request_.fieldIndex);
    txtFieldForSearch->setText(lstSearchFields->item(request_.fieldIndex)->text());
  }
  if (!request_.text.isEmpty()) LocString->setText(request_.text);
  cmdLocate->setEnabled(!LocString->text().isEmpty());
  loading_ = false;

  connect(LocString, &QLineEdit::textChanged, this, [this](const QString &t) { cmdLocate->setEnabled(!t.isEmpty()); });
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) request_.ignoreCase = on ? 0 : 1;
  });
  connect(Check2, &QCheckBox::toggled, this, [this] {
    if (!loading_) applyFieldCheck();
  });
  connect(lstSearchFields, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    txtFieldForSearch->setText(item->text());
    request_.fieldIndex = lstSearchFields->row(item);
  });
  auto takeHistory = [this] {
    if (QListWidgetItem *item = UserHistory->currentItem()) LocString->setText(item->text());
  };
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, takeHistory);
  connect(cmdCopyItem, &QPushButton::clicked, this, takeHistory);
  connect(cmdClearHist, &QPushButton::clicked, this, [this] {
    if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Information, QStringLiteral(" "), this) ==
        mb::Yes)
      UserHistory->clear();
  });
  connect(cmdLocate, &QPushButton::clicked, this, &frmLocate::StartLocate);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    JoinHistory();
    QDialog::reject();
  });
  LocString->installEventFilter(this);
  UserHistory->installEventFilter(this);
  resize(560, 420);
  LocString->setFocus();
}

void frmLocate::applyFieldCheck() {
  if (Check2->isChecked()) {
    request_.inFieldOnly = 1;
    request_.fieldName = txtFieldForSearch->text();
    request_.fieldIndex = std::max(0, lstSearchFields->currentRow());
  } else {
    request_.inFieldOnly = 0;
    request_.fieldName.clear();
    request_.fieldIndex = 0;
  }
}

void frmLocate::JoinHistory() {
  QStringList entries;
  for (int i = 0; i < UserHistory->count(); ++i) entries << UserHistory->item(i)->text();
  if (request_.history) *request_.history = joinHistory(entries);
}

void frmLocate::StartLocate() {
  request_.text = LocString->text();
  applyFieldCheck();
  request_.ignoreCase = Check1->isChecked() ? 0 : 1;
  if (!request_.text.isEmpty()) {
    request_.go = true;
    QStringList entries;
    for (int i = 0; i < UserHistory->count(); ++i) entries << UserHistory->item(i)->text();
    if (entries.size() <= 23) {
      if (addToHistory(entries, request_.text)) {
        UserHistory->clear();
        UserHistory->addItems(entries);
      }
      JoinHistory();
    }
  }
  accept();
}

void frmLocate::reject() {
  // Escape in the string box and the close box leave the history as it was.
  QDialog::reject();
}

bool frmLocate::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  // The number pad's Enter is the Enter key here; only Shift, Ctrl and Alt
  // make a key another one.
  const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (watched == LocString && held == Qt::NoModifier) {
    switch (key->key()) {
      case Qt::Key_F3: Check1->toggle(); return true;
      case Qt::Key_F6: Check2->toggle(); return true;
      case Qt::Key_F12:
      case Qt::Key_Return:
      case Qt::Key_Enter: StartLocate(); return true;
      case Qt::Key_Escape: reject(); return true;
      default: break;
    }
  } else if (watched == UserHistory) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text() == QLatin1String("-")) {
      if (QListWidgetItem *item = UserHistory->currentItem()) LocString->setText(item->text());
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      JoinHistory();
      QDialog::reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmLocate::showModal(LocateRequest &request, QWidget *parent) {
  frmLocate window(request, parent);
  runModal(window);
}

}  // namespace vh::vault
