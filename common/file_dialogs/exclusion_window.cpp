#include "common/file_dialogs/exclusion_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

ExclusionAdd addExclusion(QStringList &rows, const QString &name) {
  const QString entry = name.trimmed().toUpper();
  if (entry.isEmpty()) return ExclusionAdd::Empty;
  for (QString &slot : rows) {
    if (!slot.trimmed().isEmpty()) continue;
    slot = entry;
    return ExclusionAdd::Added;
  }
  return ExclusionAdd::Full;
}

frmExclude::frmExclude(const QStringList &entries, int slotCount, bool inUse, QWidget *parent,
                       const ExclusionListForm &form)
    : QDialog(parent), slots_(slotCount), inUseOnly_(form.entriesInUseOnly) {
  setObjectName(QStringLiteral("frmExclude"));
  setWindowTitle(QStringLiteral("File types to exclude from search"));
  auto *grid = new QGridLayout(this);
  lblHint = new QLabel(form.hint.isEmpty() ? QStringLiteral("Only enter letters of an extension, e.g. EXE") : form.hint, this);
  grid->addWidget(lblHint, 0, 0, 1, 2);
  txtName = objectNamed(new QLineEdit(this), "txtName");
  grid->addWidget(txtName, 1, 0);
  lstClient = objectNamed(new QListWidget(this), "lstClient");
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  lstClient->setFont(fixed);
  grid->addWidget(lstClient, 2, 0, 5, 1);
  auto button = [&](const char *name, const QString &caption, int row) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    grid->addWidget(b, row, 1);
    return b;
  };
  cmdCopy = button("cmdCopy", QStringLiteral("&Add to list"), 1);
  cmdDelete = button("cmdDelete", QStringLiteral("&Delete from list"), 2);
  cmdOk = button("cmdOk", QStringLiteral("&Ok"), 3);
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), 4);
  chkExclude = objectNamed(new QCheckBox(QStringLiteral("Use exclusion lists in searches"), this), "chkExclude");
  grid->addWidget(chkExclude, 7, 0, 1, 2);
  lblNote = new QLabel(form.note.isEmpty() ? QStringLiteral("Note: Maximum number of entries: %1").arg(slotCount) : form.note, this);
  grid->addWidget(lblNote, 8, 0, 1, 2);
  for (int i = 0; i < slotCount; ++i) {
    const QString entry = i < entries.size() ? entries[i] : QString();
    if (!inUseOnly_ || !entry.trimmed().isEmpty()) lstClient->addItem(entry);
  }
  lstClient->setCurrentRow(0);
  chkExclude->setChecked(inUse);
  setMinimumSize(360, 420);
  if (form.userFont) ApplyUserFontToControls(this, 0);
  // The find-text program's window has a fixed size; the backup's form is
  // its own.
  if (!inUseOnly_ && !form.userFont) setFixedSize(sizeHint().expandedTo(minimumSize()));

  connect(cmdCopy, &QPushButton::clicked, this, &frmExclude::cmdCopy_Click);
  connect(cmdDelete, &QPushButton::clicked, this, &frmExclude::cmdDelete_Click);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    accepted_ = true;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  txtName->installEventFilter(this);
  lstClient->installEventFilter(this);
}

frmExclude::Result frmExclude::edit(const QStringList &entries, int slotCount, bool inUse, QWidget *parent,
                                    const QString &caption, const ExclusionSwitch &box, const ExclusionListForm &form) {
  frmExclude window(entries, slotCount, inUse, parent ? parent : Host::current().mainWindow(), form);
  if (!caption.isEmpty()) window.setWindowTitle(caption);
  if (!box.caption.isEmpty()) {
    window.chkExclude->setText(box.caption);
    window.chkExclude->setObjectName(QLatin1String(box.objectName));
  }
  if (box.keep) connect(window.chkExclude, &QCheckBox::toggled, &window, box.keep);
  runModal(window);
  Result r;
  r.accepted = window.accepted_;
  r.entries = r.accepted ? window.entries() : entries;
  while (r.entries.size() < slotCount) r.entries << QString();
  r.inUse = window.chkExclude->isChecked();
  return r;
}

QStringList frmExclude::entries() const {
  QStringList out;
  for (int i = 0; i < slots_; ++i) out << (i < lstClient->count() ? lstClient->item(i)->text() : QString());
  return out;
}

void frmExclude::cmdCopy_Click() {
  if (inUseOnly_) {
    const QString entry = txtName->text().trimmed().toUpper();
    if (entry.isEmpty()) return;
    if (lstClient->count() >= slots_) {
      msgBox(QStringLiteral("The list is full: it holds %1 entries.\r\n\r\nDelete one before adding another.").arg(slots_),
             mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    lstClient->addItem(entry);
    lstClient->setCurrentRow(lstClient->count() - 1);
    lstClient->setFocus();
    return;
  }
  QStringList rows = entries();
  switch (addExclusion(rows, txtName->text())) {
    case ExclusionAdd::Added:
      for (int i = 0; i < rows.size() && i < lstClient->count(); ++i) lstClient->item(i)->setText(rows[i]);
      txtName->clear();
      break;
    case ExclusionAdd::Full:
      msgBox(QStringLiteral("The list is full: it holds %1 entries.\r\n\r\nDelete one before adding another.").arg(slots_),
             mb::OkOnly | mb::Exclamation, QString(), this);
      break;
    case ExclusionAdd::Empty:
      break;
  }
}

void frmExclude::cmdDelete_Click() {
  QListWidgetItem *item = lstClient->currentItem();
  if (!item) return;
  if (msgBox(QStringLiteral("Remove this items from list ? \r\n\r\n") + item->text(),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  // The rows below move up; the list keeps its slots.
  delete lstClient->takeItem(lstClient->row(item));
  if (!inUseOnly_) lstClient->addItem(QString());
}

void frmExclude::ReplaceChosenEntry() {
  QListWidgetItem *item = lstClient->currentItem();
  const QString entry = txtName->text().trimmed().toUpper();
  if (!item) {
    cmdCopy_Click();
    return;
  }
  if (!entry.isEmpty()) item->setText(entry);
  lstClient->setFocus();
}

void frmExclude::TakeChosenEntry() {
  if (QListWidgetItem *item = lstClient->currentItem()) txtName->setText(item->text());
  txtName->setFocus();
}

bool frmExclude::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == txtName && enter) {
      inUseOnly_ ? ReplaceChosenEntry() : cmdCopy_Click();
      return true;
    }
    if (watched == lstClient && enter && inUseOnly_) {
      TakeChosenEntry();
      return true;
    }
    if (watched == lstClient && key == Qt::Key_Delete) {
      cmdDelete_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
