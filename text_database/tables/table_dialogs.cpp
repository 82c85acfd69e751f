#include "text_database/tables/table_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/table_files/table_grid_dialogs.h"

namespace vh::cabinet {

namespace {
const QString kDelimiters[5] = {QStringLiteral("\t"), QStringLiteral(","), QStringLiteral(";"), QStringLiteral(" "),
                                QString()};
}

int rowHeightFromText(const QString &text) {
  const double v = roundHalfEven(leadingNumber(text, NumberRule::Full));
  return v >= 1 && v <= 32767 ? int(v) : 0;
}

frmSetRowHeight::frmSetRowHeight(int current, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSetRowHeight"));
  setWindowTitle(QStringLiteral("Row height"));
  auto *frame = new QGroupBox(this);
  cboRowHeight = objectNamed(new QComboBox(frame), "cboRowHeight");
  cboRowHeight->setEditable(true);
  for (int n = 1; n <= 128; ++n) cboRowHeight->addItem(QString::number(n));
  const int at = cboRowHeight->findText(QString::number(current));
  if (at >= 0) cboRowHeight->setCurrentIndex(at);
  else cboRowHeight->setEditText(QString::number(current));
  auto *inner = new QVBoxLayout(frame);
  inner->addWidget(new QLabel(QStringLiteral("Set row height"), frame));
  inner->addWidget(cboRowHeight);
  layOutFrameAndButtons(this, frame, cmdProceed, cmdCancel, QStringLiteral("&Proceed"));
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

int frmSetRowHeight::ask(int current, QWidget *parent) {
  frmSetRowHeight window(current, parent);
  runModal(window);
  return window.height;
}

void frmSetRowHeight::cmdProceed_Click() {
  const int h = rowHeightFromText(cboRowHeight->currentText());
  // A row cannot take a height below 1: the window says so and stays open.
  if (h < 1) {
    msgBox(QStringLiteral("The row height must be a number from 1 to 32767."), mb::OkOnly | mb::Exclamation);
    return;
  }
  height = h;
  accept();
}

frmDelimiterType::frmDelimiterType(CopyChoice &choice, QWidget *parent) : QDialog(parent), choice_(choice) {
  setObjectName(QStringLiteral("frmDelimiterType"));
  setWindowTitle(QStringLiteral("Copy rows"));
  auto *frame = new QGroupBox(QStringLiteral("Choose field for copying and type of delimiter"), this);
  static const char *const captions[5] = {"Tabulator stop", "A comma", "A semi-colon", "A space character",
                                          "No delimiter"};
  auto *options = new QVBoxLayout;
  options->addWidget(new QLabel(QStringLiteral("Delimiter to be used at end of each field :"), frame));
  for (int k = 0; k < 5; ++k) {
    optDelimiter[k] = new QRadioButton(QLatin1String(captions[k]), frame);
    optDelimiter[k]->setObjectName(QStringLiteral("optDelimiter_%1").arg(k));
    options->addWidget(optDelimiter[k]);
  }
  lstColumns = objectNamed(new QListWidget(frame), "lstColumns");
  auto *fields = new QVBoxLayout;
  fields->addWidget(new QLabel(QStringLiteral("Fields of present database"), frame));
  fields->addWidget(new QLabel(QStringLiteral("(tick fields to include in output)"), frame));
  fields->addWidget(lstColumns);
  lblCheckedRows = objectNamed(new QLabel(frame), "lblCheckedRows");
  lblDestination = objectNamed(new QLabel(frame), "lblDestination");
  auto *facts = new QGridLayout;
  facts->addWidget(new QLabel(QStringLiteral("Checked rows"), frame), 0, 0);
  facts->addWidget(lblCheckedRows, 0, 1);
  facts->addWidget(new QLabel(QStringLiteral("Copy output"), frame), 1, 0);
  facts->addWidget(lblDestination, 1, 1);
  options->addLayout(facts);
  options->addStretch(1);
  chkBreakAfterFieldThree =
      objectNamed(new QCheckBox(QStringLiteral("Add line break from field 3 onwards"), frame), "chkBreakAfterFieldThree");
  auto *inner = new QGridLayout(frame);
  inner->addLayout(options, 0, 0);
  inner->addLayout(fields, 0, 1);
  inner->addWidget(chkBreakAfterFieldThree, 1, 0, 1, 2);
  layOutFrameAndButtons(this, frame, cmdProceed, cmdCancel, QStringLiteral("&Proceed with copying"));

  // Opening: every field ticked, the last delimiter chosen.
  choice_.columnFlags = QList<int>(24, 0);
  for (int c = 0; c < choice_.fields.size(); ++c) {
    auto *item = new QListWidgetItem(choice_.fields[c], lstColumns);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    if (c < 24) choice_.columnFlags[c] = 1;
  }
  for (int k = 0; k < 5; ++k)
    if (choice_.delimiter == kDelimiters[k]) optDelimiter[k]->setChecked(true);
  lblCheckedRows->setText(QString::number(choice_.rowCount));
  lblDestination->setText(choice_.target == 2   ? QStringLiteral("clipboard")
                          : choice_.target == 1 ? QStringLiteral("text module")
                                                : QString());
  chkBreakAfterFieldThree->setChecked(choice_.breakFromFieldThree);
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    status = 0;
    reject();
  });
  // A fixed border, no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(sizeHint());
}

int frmDelimiterType::ask(CopyChoice &choice, QWidget *parent) {
  frmDelimiterType window(choice, parent);
  runModal(window);
  return window.status;
}

void frmDelimiterType::cmdProceed_Click() {
  for (int j = 0; j < lstColumns->count() && j < 24; ++j)
    if (lstColumns->item(j)->checkState() != Qt::Checked) choice_.columnFlags[j] = 0;
  for (int k = 0; k < 5; ++k)
    if (optDelimiter[k]->isChecked()) {
      choice_.delimiter = kDelimiters[k];
      break;
    }
  choice_.breakFromFieldThree = chkBreakAfterFieldThree->isChecked();
  status = 1;
  accept();
}

}  // namespace vh::cabinet
