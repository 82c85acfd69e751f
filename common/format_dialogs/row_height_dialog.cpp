#include "common/format_dialogs/row_height_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {
const QString kRowHeightRole = QStringLiteral("FieldList.RowHeight");
const QString kAutoRowHeightRole = QStringLiteral("FieldList.AutoRowHeight");
constexpr int kHighestRowHeight = 32767;
}  // namespace

std::optional<int> typedRowHeight(const QString &typed) {
  bool ok = false;
  const double value = typed.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  const double rounded = std::round(value);
  if (rounded < 1 || rounded > kHighestRowHeight) return std::nullopt;
  return int(rounded);
}

frmRowHeight::frmRowHeight(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRowHeight"));
  setWindowTitle(QStringLiteral("Row height"));
  Host &host = Host::current();
  host.DialogResult = 0;
  List1 = objectNamed(new QComboBox(this), "List1");
  List1->setEditable(true);
  List1->setInsertPolicy(QComboBox::NoInsert);
  for (int height : kOfferedRowHeights) List1->addItem(QString::number(height));
  List1->setCurrentIndex(0);
  const int kept = host.keptValue(kRowHeightRole, 0).toInt();
  if (kept > 0) List1->setEditText(QString::number(kept));
  chkUseAutoRowHeight = objectNamed(new QCheckBox(QStringLiteral("Use Auto Row Height"), this), "chkUseAutoRowHeight");
  chkUseAutoRowHeight->setChecked(host.keptValue(kAutoRowHeightRole, 0).toInt() == 1);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdProceed->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(List1);
  layout->addWidget(chkUseAutoRowHeight);
  layout->addWidget(new QLabel(QStringLiteral("(can slow down reading)"), this));
  layout->addWidget(new QLabel(QStringLiteral("(value applies"), this));
  layout->addWidget(new QLabel(QStringLiteral("on reload)"), this));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(chkUseAutoRowHeight, &QCheckBox::clicked, this, [this] { chkUseAutoRowHeight_Click(); });
  connect(this, &QDialog::rejected, this, [] { Host::current().DialogResult = 0; });
  // Enter and Escape in the box are the window's confirm and cancel.
  List1->installEventFilter(this);
  if (List1->lineEdit()) List1->lineEdit()->installEventFilter(this);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(std::max(sizeHint().width(), 240), sizeHint().height());
}

void frmRowHeight::showModal(QWidget *parent) {
  frmRowHeight w(parent);
  runModal(w);
}

void frmRowHeight::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  List1->setFocus();
}

bool frmRowHeight::eventFilter(QObject *watched, QEvent *event) {
  // The box's list opens as a popup, which a click closes: a double click
  // in the box itself confirms the height shown, as one in the list would.
  if (watched == List1->lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
    cmdProceed_Click();
    return true;
  }
  if ((watched == List1 || watched == List1->lineEdit()) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdProceed_Click();
      return true;
    }
    if (key == Qt::Key_Escape) {
      cmdCancel_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmRowHeight::cmdProceed_Click() {
  Host &host = Host::current();
  const QString typed = List1->currentText();
  const std::optional<int> height = typedRowHeight(typed);
  if (!height) {
    // Never a height of 0 from a text that is no number: the old one stays.
    msgBox(QStringLiteral("The row height must be a whole number from 1 to %1:\r\n\r\n\"%2\"\r\n\r\nThe row height was not changed.")
               .arg(kHighestRowHeight)
               .arg(typed),
           mb::OkOnly | mb::Exclamation, QString(), this);
    List1->setFocus();
    return;
  }
  host.keepValue(kRowHeightRole, *height);
  host.DialogResult = 1;
  accept();
}

void frmRowHeight::cmdCancel_Click() {
  Host::current().DialogResult = 0;
  reject();
}

void frmRowHeight::chkUseAutoRowHeight_Click() {
  Host::current().keepValue(kAutoRowHeightRole, chkUseAutoRowHeight->isChecked() ? 1 : 0);
}

}  // namespace vh
