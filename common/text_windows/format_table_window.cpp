#include "common/text_windows/format_table_window.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

void showSample(QLabel *sample, long colour) {
  QPalette p = sample->palette();
  p.setColor(QPalette::Window, colourFromValue(colour));
  sample->setPalette(p);
  sample->setAutoFillBackground(true);
}

// A number past every range the boxes take reads as -1.
int roundedNumber(const QString &text) {
  const double v = roundHalfEven(leadingNumber(text, NumberRule::Full));
  return std::isfinite(v) && std::abs(v) <= 1e9 ? int(v) : -1;
}

}  // namespace

frmFormatTable::frmFormatTable(TableFormatValues &values, QWidget *parent) : QDialog(parent), values_(values) {
  setObjectName(QStringLiteral("frmFormatTable"));
  setWindowTitle(QStringLiteral("Format parameters"));
  chkColumnToFirstRow =
      objectNamed(new QCheckBox(QStringLiteral("&Use column titles for first row of table"), this), "chkColumnToFirstRow");
  chkTDB_TrimFields =
      objectNamed(new QCheckBox(QStringLiteral("&Trim fields when creating  table"), this), "chkTDB_TrimFields");
  chkTDB_FirstLineDark = objectNamed(
      new QCheckBox(QStringLiteral("&Display first line in a different background colour"), this), "chkTDB_FirstLineDark");
  chkTDB_AlternateLinesGrey =
      objectNamed(new QCheckBox(QStringLiteral("D&isplay alternate lines with different background colour"), this),
                  "chkTDB_AlternateLinesGrey");
  const auto sample = [this](const char *name) {
    auto *l = objectNamed(new QLabel(this), name);
    l->setFixedSize(48, 20);
    l->setFrameShape(QFrame::Box);
    return l;
  };
  lblFirstLineBackColour = sample("lblFirstLineBackColour");
  lblFirstLineForeColour = sample("lblFirstLineForeColour");
  lblAlternateLinesColour = sample("lblAlternateLinesColour");
  cmdGetFirstLineBackColour =
      objectNamed(new QPushButton(QStringLiteral("Get &back colour"), this), "cmdGetFirstLineBackColour");
  cmdGetFirstLineForeColour =
      objectNamed(new QPushButton(QStringLiteral("Get &fore colour"), this), "cmdGetFirstLineForeColour");
  cmdGetAlternateLinesColour =
      objectNamed(new QPushButton(QStringLiteral("&Get colour"), this), "cmdGetAlternateLinesColour");
  TableLeftMarginText = objectNamed(new QLineEdit(this), "TableLeftMarginText");
  cboCellBorderWidth = objectNamed(new QComboBox(this), "cboCellBorderWidth");
  cboCellTextGap = objectNamed(new QComboBox(this), "cboCellTextGap");
  for (QComboBox *box : {cboCellBorderWidth, cboCellTextGap}) box->setEditable(true);
  for (int n = 1; n <= 128; ++n) cboCellBorderWidth->addItem(QString::number(n));
  for (int n = 1; n <= 160; ++n) cboCellTextGap->addItem(QString::number(n));
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdProceed->setDefault(true);

  auto *grid = new QGridLayout;
  int row = 0;
  grid->addWidget(chkTDB_TrimFields, row++, 0, 1, 3);
  grid->addWidget(chkColumnToFirstRow, row++, 0, 1, 3);
  grid->addWidget(chkTDB_FirstLineDark, row++, 0, 1, 3);
  grid->addWidget(cmdGetFirstLineBackColour, row, 0);
  grid->addWidget(lblFirstLineBackColour, row++, 1);
  grid->addWidget(cmdGetFirstLineForeColour, row, 0);
  grid->addWidget(lblFirstLineForeColour, row++, 1);
  grid->addWidget(chkTDB_AlternateLinesGrey, row++, 0, 1, 3);
  grid->addWidget(cmdGetAlternateLinesColour, row, 0);
  grid->addWidget(lblAlternateLinesColour, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Left margin"), this), row, 0);
  grid->addWidget(TableLeftMarginText, row++, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Cell border width"), this), row, 0);
  grid->addWidget(cboCellBorderWidth, row++, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Cell text offset"), this), row, 0);
  grid->addWidget(cboCellTextGap, row++, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Note: The most flexible means of making a table is to create\n"
                                            "or edit a text database and then convert it to a table."),
                             this),
                  row++, 0, 1, 3);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  // Opening: every control from the values.
  chkColumnToFirstRow->setChecked(values_.titlesRow == 1);
  chkTDB_TrimFields->setChecked(values_.trimFields == 1);
  chkTDB_TrimFields->setVisible(values_.trimFields >= 0);
  chkTDB_FirstLineDark->setChecked(values_.firstLineDark == 1);
  chkTDB_AlternateLinesGrey->setChecked(values_.alternateLines == 1);
  showSample(lblFirstLineBackColour, values_.firstLineBack);
  showSample(lblFirstLineForeColour, values_.firstLineFore);
  showSample(lblAlternateLinesColour, values_.alternateColour);
  TableLeftMarginText->setText(QString::number(values_.leftMargin));
  // A value of 0 (none chosen yet) selects no entry; one beyond the list
  // leaves the box with its design text "1".
  const auto select = [](QComboBox *box, int value) {
    box->setCurrentIndex(value == 0 ? -1 : value >= 1 && value <= box->count() ? value - 1 : 0);
  };
  select(cboCellBorderWidth, values_.borderWidth);
  select(cboCellTextGap, values_.textGap);

  connect(cmdGetFirstLineBackColour, &QPushButton::clicked, this,
          [this] { pickColour(lblFirstLineBackColour, values_.firstLineBack); });
  connect(cmdGetFirstLineForeColour, &QPushButton::clicked, this,
          [this] { pickColour(lblFirstLineForeColour, values_.firstLineFore); });
  connect(cmdGetAlternateLinesColour, &QPushButton::clicked, this,
          [this] { pickColour(lblAlternateLinesColour, values_.alternateColour); });
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    if (!numbersInRange()) return;
    status = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  // The window opens with the focus on "&Proceed".
  cmdProceed->setFocus();
}

int frmFormatTable::ask(TableFormatValues &values, QWidget *parent) {
  frmFormatTable window(values, parent);
  runModal(window);
  return window.status;
}

void frmFormatTable::pickColour(QLabel *sample, long &colour) {
  const long chosen = PickColour(this, true, colour);
  if (chosen >= 0) colour = chosen;
  showSample(sample, colour);
}

bool frmFormatTable::numbersInRange() {
  // A number outside the offered range would be kept and then shown as
  // "1": it is refused here with the range, and the box keeps the focus.
  const auto check = [this](QWidget *box, const QString &text, const char *name, int lowest, int highest) {
    // A list left without a choice keeps its 0.
    if (const auto *list = qobject_cast<QComboBox *>(box); list && list->currentIndex() < 0 && text.trimmed().isEmpty())
      return true;
    // Read as every number of the program is, and made whole: 2.5 is 2.
    const int value = roundedNumber(text);
    if (value >= lowest && value <= highest) return true;
    msgBox(QStringLiteral("The %1 must be a whole number from %2 to %3:\r\n\r\n\"%4\"")
               .arg(QLatin1String(name))
               .arg(lowest)
               .arg(highest)
               .arg(text),
           mb::OkOnly | mb::Exclamation, QString(), this);
    box->setFocus();
    return false;
  };
  return check(TableLeftMarginText, TableLeftMarginText->text(), "left margin", 0, 32767) &&
         check(cboCellBorderWidth, cboCellBorderWidth->currentText(), "cell border width", 1, 128) &&
         check(cboCellTextGap, cboCellTextGap->currentText(), "cell text offset", 1, 160);
}

void frmFormatTable::done(int result) {
  // Closed by either button or the close box: the values stay as set, a
  // number out of its range leaves the one the window opened with.
  values_.titlesRow = chkColumnToFirstRow->isChecked() ? 1 : 0;
  values_.firstLineDark = chkTDB_FirstLineDark->isChecked() ? 1 : 0;
  values_.alternateLines = chkTDB_AlternateLinesGrey->isChecked() ? 1 : 0;
  if (values_.trimFields >= 0) values_.trimFields = chkTDB_TrimFields->isChecked() ? 1 : 0;
  const int margin = roundedNumber(TableLeftMarginText->text());
  if (margin >= 0 && margin <= 32767) values_.leftMargin = margin;
  const auto chosenEntry = [](QComboBox *box, int kept) {
    const int typed = roundedNumber(box->currentText());
    return typed >= 1 && typed <= box->count() ? typed : kept;
  };
  values_.borderWidth = chosenEntry(cboCellBorderWidth, values_.borderWidth);
  values_.textGap = chosenEntry(cboCellTextGap, values_.textGap);
  QDialog::done(result);
}

}  // namespace vh
