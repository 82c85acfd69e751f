#include "common/format_dialogs/calculation_window.h"

#include "common/platform/widgets/text_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {

QPushButton *calcButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

void putOnClipboard(const QString &text) {
  QClipboard *clip = QGuiApplication::clipboard();
  if (!clip) return;
  clip->clear();
  clip->setText(text);
}

const QString kCalcHelp = QStringLiteral(
    "The comma as decimal separator can only apply to numbers imported from the current text (ff you change this "
    "value you must reload this module). All caculations within this module use a dot at decimal separator and a "
    "comma as a thousand separator. You can flip the separators in the result line (click on button to the right).");

}  // namespace

frmCalcOptions::frmCalcOptions(const CalcStyle &style, const CalcRequest &request, QWidget *parent)
    : QDialog(parent), style_(style), request_(request), pad_(style.decimals) {
  setObjectName(QStringLiteral("frmCalcOptions"));
  setWindowTitle(QStringLiteral("Calculation options"));
  outcome_.decimalComma = request.decimalComma;

  fraList = objectNamed(new QGroupBox(QStringLiteral("  List  "), this), "fraList");
  txtSource = objectNamed(new QPlainTextEdit(fraList), "txtSource");
  lstInput = objectNamed(new QListWidget(fraList), "lstInput");
  lstInput->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstInput->installEventFilter(this);
  cmdTextToList = calcButton(fraList, "cmdTextToList", QStringLiteral("&Put text in list"));
  cmdDelete = calcButton(fraList, "cmdDelete", QStringLiteral("&Delete items"));
  imgSelectAll = calcButton(fraList, "imgSelectAll", QStringLiteral("All"));
  imgSelectAll->setToolTip(QStringLiteral("Select all items"));
  cmdSum = calcButton(fraList, "cmdSum", QStringLiteral("&List total"));
  cmdCalcPercentages = calcButton(fraList, "cmdCalcPercentages", QStringLiteral("&Calc percentages"));
  txtOperand1 = objectNamed(new QLineEdit(fraList), "txtOperand1");
  txtOperand2 = objectNamed(new QLineEdit(fraList), "txtOperand2");
  txtResult = objectNamed(new QLineEdit(fraList), "txtResult");
  txtResult->installEventFilter(this);
  cmdPlus = calcButton(fraList, "cmdPlus", QStringLiteral("+"));
  cmdMinus = calcButton(fraList, "cmdMinus", QStringLiteral("-"));
  cmdMultiply = calcButton(fraList, "cmdMultiply", QStringLiteral("x"));
  cmdDivide = calcButton(fraList, "cmdDivide", QStringLiteral("/"));
  cmdPercent = calcButton(fraList, "cmdPercent", QStringLiteral("%"));
  lblOpType = objectNamed(new QLabel(fraList), "lblOpType");
  cmdFlip = calcButton(fraList, "cmdFlip", QStringLiteral("\u21C5"));
  cmdFlip->setToolTip(QStringLiteral("Swap the operands"));
  cmdConvert = calcButton(fraList, "cmdConvert", QStringLiteral(".,"));
  cmdConvert->setToolTip(QStringLiteral("Swap dots and commas in the result"));
  cmdClip = calcButton(fraList, "cmdClip", QStringLiteral("Clip res&ult"));

  auto *listGrid = new QGridLayout(fraList);
  listGrid->addWidget(txtSource, 0, 0, 1, 3);
  listGrid->addWidget(lstInput, 0, 3, 1, 3);
  listGrid->addWidget(cmdTextToList, 1, 0);
  listGrid->addWidget(cmdDelete, 1, 1);
  listGrid->addWidget(imgSelectAll, 1, 2);
  listGrid->addWidget(cmdSum, 1, 3);
  listGrid->addWidget(cmdCalcPercentages, 1, 4, 1, 2);
  listGrid->addWidget(new QLabel(QStringLiteral("Operand 1"), fraList), 2, 0);
  listGrid->addWidget(new QLabel(QStringLiteral("Operand 2"), fraList), 2, 2);
  listGrid->addWidget(new QLabel(QStringLiteral("Result"), fraList), 2, 4);
  listGrid->addWidget(txtOperand1, 3, 0, 1, 2);
  listGrid->addWidget(txtOperand2, 3, 2, 1, 2);
  listGrid->addWidget(txtResult, 3, 4);
  listGrid->addWidget(cmdConvert, 3, 5);
  auto *ops = new QHBoxLayout;
  for (QPushButton *b : {cmdPlus, cmdMinus, cmdMultiply, cmdDivide, cmdPercent, cmdFlip}) ops->addWidget(b);
  ops->addWidget(lblOpType, 1);
  listGrid->addLayout(ops, 4, 0, 1, 4);
  listGrid->addWidget(cmdClip, 4, 4, 1, 2);

  auto *fraPad = objectNamed(new QGroupBox(QStringLiteral("Calculator"), this), "fraPad");
  Readout = objectNamed(new QLabel(fraPad), "Readout");
  Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Readout->setFrameShape(QFrame::Panel);
  Readout->setFrameShadow(QFrame::Sunken);
  lblOperand = objectNamed(new QLabel(fraPad), "lblOperand");
  lblOperator = objectNamed(new QLabel(fraPad), "lblOperator");
  lblSecondOperand = objectNamed(new QLabel(fraPad), "lblSecondOperand");
  auto *padGrid = new QGridLayout(fraPad);
  padGrid->addWidget(Readout, 0, 0, 1, 4);
  padGrid->addWidget(lblOperand, 1, 0, 1, 2);
  padGrid->addWidget(lblOperator, 1, 2);
  padGrid->addWidget(lblSecondOperand, 1, 3);
  for (int d = 0; d <= 9; ++d) {
    auto *b = calcButton(fraPad, "Number", QString::number(d));
    b->setProperty("Index", d);
    Number << b;
  }
  // 7 8 9 / 4 5 6 x 1 2 3 - 0 . % +
  const int digitRows[10][2] = {{5, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}};
  for (int d = 0; d <= 9; ++d) padGrid->addWidget(Number[d], digitRows[d][0], digitRows[d][1]);
  const QString opCaptions[5] = {CalcPad::kDivide, CalcPad::kPlus, CalcPad::kTimes, CalcPad::kMinus, CalcPad::kEquals};
  for (int k = 0; k < 5; ++k) {
    auto *b = calcButton(fraPad, "Operator", opCaptions[k]);
    b->setProperty("Index", k);
    Operator << b;
  }
  Decimal = calcButton(fraPad, "Decimal", QStringLiteral("\u00B7"));
  Percent = calcButton(fraPad, "Percent", QStringLiteral("%"));
  CancelEntry = calcButton(fraPad, "CancelEntry", QStringLiteral("CE"));
  CancelEntry->setToolTip(QStringLiteral("Clear"));
  padGrid->addWidget(Operator[0], 2, 3);
  padGrid->addWidget(Operator[2], 3, 3);
  padGrid->addWidget(Operator[3], 4, 3);
  padGrid->addWidget(Operator[1], 5, 3);
  padGrid->addWidget(Decimal, 5, 1);
  padGrid->addWidget(Percent, 5, 2);
  padGrid->addWidget(CancelEntry, 6, 0);
  padGrid->addWidget(Operator[4], 6, 1, 1, 3);
  cmdCalculatorToClip = calcButton(fraPad, "cmdCalculatorToClip", QStringLiteral("To clip&board"));
  cmdCopyToTextBox = calcButton(fraPad, "cmdCopyToTextBox", QStringLiteral("Copy to text b&ox"));
  padGrid->addWidget(cmdCalculatorToClip, 7, 0, 1, 2);
  padGrid->addWidget(cmdCopyToTextBox, 7, 2, 1, 2);

  chkDecimalSeparator = newCheckBox("chkDecimalSeparator", QStringLiteral("Co&mma as decimal separator"));
  cmdTransferResult = calcButton(this, "cmdTransferResult", QStringLiteral("&Transfer result"));
  cmdCancel = calcButton(this, "cmdCancel", QStringLiteral("Just e&xit"));
  cmdHelp = calcButton(this, "cmdHelp", QStringLiteral("?"));
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(chkDecimalSeparator, 1);
  bottom->addWidget(cmdTransferResult);
  bottom->addWidget(cmdCancel);
  bottom->addWidget(cmdHelp);

  auto *top = new QHBoxLayout;
  top->addWidget(fraList, 3);
  top->addWidget(fraPad, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);

  // Load: the source text with its line ends, its numbers all selected.
  chkDecimalSeparator->setChecked(request.decimalComma);
  commaAtLoad_ = request.decimalComma;
  const QString source = normaliseCalcSource(request.sourceText);
  txtSource->setPlainText(source);
  addNumbers(source);
  lstInput->selectAll();
  showCounts();
  showPad();
  cmdTransferResult->setEnabled(request.canTransfer);

  connect(cmdTextToList, &QPushButton::clicked, this, &frmCalcOptions::PutTextInList);
  connect(cmdDelete, &QPushButton::clicked, this, &frmCalcOptions::DeleteItems);
  connect(imgSelectAll, &QPushButton::clicked, lstInput, &QListWidget::selectAll);
  connect(lstInput, &QListWidget::itemSelectionChanged, this, &frmCalcOptions::showCounts);
  connect(cmdSum, &QPushButton::clicked, this, &frmCalcOptions::ListTotal);
  connect(cmdCalcPercentages, &QPushButton::clicked, this, &frmCalcOptions::CalcPercentages);
  const std::pair<QPushButton *, QChar> operations[] = {
      {cmdPlus, u'+'}, {cmdMinus, u'-'}, {cmdMultiply, u'x'}, {cmdDivide, u'/'}, {cmdPercent, u'%'}};
  for (const auto &operation : operations) {
    const QChar op = operation.second;
    connect(operation.first, &QPushButton::clicked, this, [this, op] { Operate(op); });
  }
  for (QLineEdit *operand : {txtOperand1, txtOperand2})
    connect(operand, &QLineEdit::textEdited, lblOpType, &QLabel::clear);
  connect(cmdFlip, &QPushButton::clicked, this, [this] {
    const QString first = txtOperand1->text();
    txtOperand1->setText(txtOperand2->text());
    txtOperand2->setText(first);
  });
  connect(cmdConvert, &QPushButton::clicked, this, [this] { txtResult->setText(swapSeparators(txtResult->text())); });
  connect(cmdClip, &QPushButton::clicked, this, [this] {
    toClipboard(toDisplaySeparators(txtResult->text(), chkDecimalSeparator->isChecked(), style_));
  });
  for (int d = 0; d <= 9; ++d)
    connect(Number[d], &QPushButton::clicked, this, [this, d] {
      pad_.digit(d);
      showPad();
    });
  for (int k = 0; k < 5; ++k)
    connect(Operator[k], &QPushButton::clicked, this, [this, caption = opCaptions[k]] {
      const QString warning = pad_.operatorKey(caption);
      showPad();
      if (!warning.isEmpty()) msgBox(warning, mb::OkOnly | mb::Exclamation, QStringLiteral("Calculator"), this);
    });
  connect(Decimal, &QPushButton::clicked, this, [this] {
    pad_.point();
    showPad();
  });
  connect(Percent, &QPushButton::clicked, this, [this] {
    pad_.percentKey();
    showPad();
  });
  connect(CancelEntry, &QPushButton::clicked, this, [this] {
    pad_.cancelEntry();
    showPad();
  });
  connect(cmdCalculatorToClip, &QPushButton::clicked, this, [this] {
    if (pad_.readout.isEmpty()) return;
    toClipboard(toDisplaySeparators(pad_.readout, chkDecimalSeparator->isChecked(), style_));
  });
  connect(cmdCopyToTextBox, &QPushButton::clicked, this, [this] {
    if (pad_.readout.isEmpty()) return;
    QString text = txtSource->toPlainText();
    text += QStringLiteral("\n") + toDisplaySeparators(pad_.readout, chkDecimalSeparator->isChecked(), style_) +
            QStringLiteral("\n");
    txtSource->setPlainText(text);
  });
  connect(chkDecimalSeparator, &QCheckBox::toggled, this, [this](bool on) { outcome_.decimalComma = on; });
  connect(cmdTransferResult, &QPushButton::clicked, this, [this] {
    outcome_.transferred = true;
    outcome_.result = txtResult->text();
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    outcome_.transferred = false;
    reject();
  });
  connect(cmdHelp, &QPushButton::clicked, this,
          [this] { msgBox(kCalcHelp, mb::OkOnly | mb::Information, QString(), this); });

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(sizeHint().expandedTo(QSize(760, 460)));
}

bool CalculateSelection(TextControl &text, QWidget *parent) {
  CalcRequest request;
  request.sourceText = text.selText();
  if (!request.sourceText.endsWith(QLatin1Char('\n'))) request.sourceText += QLatin1Char('\n');
  const CalcOutcome outcome = frmCalcOptions::showModal(textToolCalcStyle(), request, parent);
  text.setSelStart(text.selStart() + text.selLength());
  if (!outcome.transferred || outcome.result.isEmpty()) return false;
  text.setSelText(QStringLiteral("\r\n") + outcome.result + QStringLiteral("\r\n"));
  return true;
}

CalcOutcome frmCalcOptions::showModal(const CalcStyle &style, const CalcRequest &request, QWidget *parent) {
  frmCalcOptions window(style, request, parent);
  runModal(window);
  return window.outcome();
}

QChar frmCalcOptions::decimalChar() const { return commaAtLoad_ ? u',' : u'.'; }
QChar frmCalcOptions::thousandsChar() const { return commaAtLoad_ ? u'.' : u','; }

void frmCalcOptions::addNumbers(const QString &text) {
  lstInput->addItems(numbersAtLineEnds(text, decimalChar(), thousandsChar(), style_.passOverBlanks));
}

void frmCalcOptions::showCounts() {
  fraList->setTitle(QStringLiteral("  List: %1  Selected: %2  ")
                        .arg(lstInput->count())
                        .arg(lstInput->selectedItems().size()));
}

void frmCalcOptions::showPad() {
  Readout->setText(pad_.readout);
  lblOperand->setText(pad_.firstOperand);
  lblOperator->setText(pad_.operatorText);
  lblSecondOperand->setText(pad_.secondOperand);
}

void frmCalcOptions::toClipboard(const QString &text) {
  putOnClipboard(text);
  msgBox(QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."),
         mb::OkOnly | mb::Information, QString(), this);
}

QStringList frmCalcOptions::selectedItems() const {
  QStringList items;
  for (int i = 0; i < lstInput->count(); ++i)
    if (lstInput->item(i)->isSelected()) items << lstInput->item(i)->text();
  return items;
}

void frmCalcOptions::PutTextInList() {
  QString text = txtSource->textCursor().hasSelection() ? txtSource->textCursor().selection().toPlainText()
                                                         : txtSource->toPlainText();
  text = normaliseCalcSource(text);
  if (!text.endsWith(u'\n')) text += u'\n';
  addNumbers(text);
  lstInput->selectAll();
  showCounts();
}

void frmCalcOptions::DeleteItems() {
  const int count = int(lstInput->selectedItems().size());
  if (count == 0 && style_.refuseEmptyDelete) {
    WarnNoItemsSelected();
    return;
  }
  if (request_.confirmDelete) {
    const QString question = style_.wideDeleteQuestion ? QStringLiteral("Delete  [  %1  ]  from list ?")
                                                        : QStringLiteral("Delete [ %1 ] from list ?");
    if (msgBox(question.arg(count) + QStringLiteral("\t\r\n"), mb::YesNo | mb::Question | mb::DefaultButton2,
               QString(), this) != mb::Yes)
      return;
  }
  for (int i = lstInput->count() - 1; i >= 0; --i)
    if (lstInput->item(i)->isSelected()) delete lstInput->takeItem(i);
  showCounts();
}

void frmCalcOptions::ListTotal() { txtResult->setText(formatCalcResult(listTotal(selectedItems()), style_)); }

void frmCalcOptions::Operate(QChar operation) {
  // A "%" typed at the end of an operand is no part of it.
  for (QLineEdit *operand : {txtOperand1, txtOperand2})
    if (style_.operandCommas && operand->text().endsWith(u'%')) operand->setText(operand->text().chopped(1));
  const OperandOutcome out = calculateOperands(txtOperand1->text(), txtOperand2->text(), operation, style_);
  if (!out.ok) {
    if (!out.warning.isEmpty()) msgBox(out.warning, mb::OkOnly | style_.warningIcon, QString(), this);
    return;
  }
  txtResult->setText(out.result);
  lblOpType->setText(out.label);
  if (!out.warning.isEmpty()) msgBox(out.warning, mb::OkOnly | mb::Exclamation, QStringLiteral("Calculator"), this);
}

void frmCalcOptions::CalcPercentages() {
  frmCalcPercentages::showModal(selectedItems(), style_.decimals, request_.showClipboard, this);
}

bool frmCalcOptions::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == lstInput) {
      if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        DeleteItems();
        return true;
      }
      if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
        lstInput->selectAll();
        return true;
      }
    } else if (watched == txtResult) {
      lblOpType->clear();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Percentages ---------------------------------------------------------------------

frmCalcPercentages::frmCalcPercentages(const QStringList &items, int decimals, std::function<void()> showClipboard,
                                       QWidget *parent)
    : QDialog(parent), decimals_(decimals), showClipboard_(std::move(showClipboard)) {
  setObjectName(QStringLiteral("frmCalcPercentages"));
  setWindowTitle(QStringLiteral("Calc percentages of total"));
  InputList = objectNamed(new QListWidget(this), "InputList");
  OutputList = objectNamed(new QListWidget(this), "OutputList");
  txtTotal = objectNamed(new QLineEdit(this), "txtTotal");
  cmdCalc = calcButton(this, "cmdCalc", QStringLiteral("&Calc percentages"));
  cmdFormat = calcButton(this, "cmdFormat", QStringLiteral("&Format"));
  cmdClip = calcButton(this, "cmdClip", QStringLiteral("&Put in clipboard"));
  cmdExit = calcButton(this, "cmdExit", QStringLiteral("E&xit"));
  auto *grid = new QGridLayout(this);
  grid->addWidget(InputList, 0, 0);
  grid->addWidget(OutputList, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Total"), this), 1, 0);
  grid->addWidget(txtTotal, 1, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdCalc, cmdFormat, cmdClip, cmdExit}) buttons->addWidget(b);
  grid->addLayout(buttons, 2, 0, 1, 2);

  InputList->addItems(items);
  txtTotal->setText(totalBoxText(percentagesSum(items)));
  connect(cmdCalc, &QPushButton::clicked, this, &frmCalcPercentages::Calculate);
  connect(cmdFormat, &QPushButton::clicked, this, &frmCalcPercentages::ChooseFormat);
  connect(cmdClip, &QPushButton::clicked, this, &frmCalcPercentages::PutInClipboard);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(sizeHint().expandedTo(QSize(420, 360)));
}

void frmCalcPercentages::showModal(const QStringList &items, int decimals, std::function<void()> showClipboard,
                                   QWidget *parent) {
  frmCalcPercentages window(items, decimals, std::move(showClipboard), parent);
  runModal(window);
}

void frmCalcPercentages::Calculate() {
  OutputList->clear();
  QStringList items;
  for (int i = 0; i < InputList->count(); ++i) items << InputList->item(i)->text();
  if (percentagesTotal(txtTotal->text()) == 0) {
    msgBox(QStringLiteral("The total is 0: no item can be a percentage of it.\r\n\r\nEnter another total."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    txtTotal->setFocus();
    return;
  }
  OutputList->addItems(percentagesOf(items, txtTotal->text(), decimals_on_, decimals_));
}

void frmCalcPercentages::ChooseFormat() {
  decimals_on_ = msgBox(QStringLiteral("Use decimal places with percentages ?"), mb::YesNo | mb::Question, QString(),
                        this) == mb::Yes;
}

void frmCalcPercentages::PutInClipboard() {
  QString text;
  for (int i = 0; i < OutputList->count(); ++i) text += OutputList->item(i)->text() + QStringLiteral("\r\n");
  putOnClipboard(text);
  if (showClipboard_) showClipboard_();
}

}  // namespace vh

#include "moc_calculation_window.cpp"
