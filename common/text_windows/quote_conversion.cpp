#include "common/text_windows/quote_conversion.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

int replaceQuotes(TextControl *box, int from, int to, QuoteConversion kind) {
  const int keepStart = box->selStart(), keepLength = box->selLength();
  const QList<QuoteReplacement> replacements = quoteReplacements(box->text(), from, to, kind);
  // One character at a time, so each keeps its format.
  for (const QuoteReplacement &r : replacements) {
    box->setSelStart(r.offset);
    box->setSelLength(1);
    box->setSelText(QString(r.to));
  }
  box->setSelStart(keepStart);
  box->setSelLength(keepLength);
  return int(replacements.size());
}

frmConvertQuotes::frmConvertQuotes(const QuoteDialogOptions &options, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmConvertQuotes"));
  setWindowTitle(QStringLiteral("Quotes"));
  auto *layout = new QVBoxLayout(this);
  optPlainToSmart = objectNamed(new QRadioButton(QStringLiteral("Convert plain to smart quotes"), this), "optPlainToSmart");
  optSmartToPlain = objectNamed(new QRadioButton(QStringLiteral("Convert smart to plain quotes"), this), "optSmartToPlain");
  optDoubleToSingle =
      objectNamed(new QRadioButton(QStringLiteral("Convert double to single quotes"), this), "optDoubleToSingle");
  optSingleToDouble =
      objectNamed(new QRadioButton(QStringLiteral("Convert single to double quotes"), this), "optSingleToDouble");
  for (QRadioButton *b : {optPlainToSmart, optSmartToPlain, optDoubleToSingle, optSingleToDouble}) layout->addWidget(b);
  optPlainToSmart->setChecked(true);
  chkSmartWhenTyping = objectNamed(new QCheckBox(QStringLiteral("Use &smart quotes when typing"), this), "chkSmartWhenTyping");
  chkSmartWhenTyping->setChecked(options.smartTyping && options.smartTyping());
  if (options.setSmartTyping)
    connect(chkSmartWhenTyping, &QCheckBox::toggled, this, [set = options.setSmartTyping](bool on) { set(on); });
  layout->addWidget(chkSmartWhenTyping);
  layout->addWidget(new QLabel(QStringLiteral("Conversion starts at current text position"), this));
  layout->addWidget(new QLabel(QStringLiteral("or applies to text selection"), this));
  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdClose);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    Choice = tickedOption();
    accept();
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  if (options.decorate) options.decorate(this);
}

int frmConvertQuotes::ask(const QuoteDialogOptions &options, QWidget *parent) {
  frmConvertQuotes window(options, parent);
  runModal(window);
  return window.Choice;
}

int frmConvertQuotes::tickedOption() const {
  return optPlainToSmart->isChecked() ? 1 : optSmartToPlain->isChecked() ? 2 : optDoubleToSingle->isChecked() ? 3 : 4;
}

QuoteConversion frmConvertQuotes::conversionOf(int choice) {
  static const QuoteConversion kinds[] = {QuoteConversion::PlainToSmart, QuoteConversion::SmartToPlain,
                                          QuoteConversion::DoubleToSingle, QuoteConversion::SingleToDouble};
  return kinds[std::clamp(choice, 1, 4) - 1];
}

void frmConvertQuotes::done(int result) {
  ChosenOption = tickedOption();
  QDialog::done(result);
}

}  // namespace vh
