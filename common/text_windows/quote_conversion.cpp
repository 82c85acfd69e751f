#include "common/text_windows/quote_conversion.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh {

namespace {

// One character at a time, so each keeps its format.  The offsets are
// indices of the box's text, where a character beyond the basic plane
// takes two units and the box one place.  From the last: while changes
// are tracked a replaced quote stays in the text, marked deleted, beside
// the new one, and every place behind it moves on; the places before it
// stay.  The whole conversion is one step to undo.
void replaceEach(TextControl &box, QList<QuoteReplacement> replacements, const StringPositions &places) {
  if (replacements.isEmpty()) return;
  std::sort(replacements.begin(), replacements.end(),
            [](const QuoteReplacement &a, const QuoteReplacement &b) { return a.offset > b.offset; });
  QTextCursor step(box.document());
  step.beginEditBlock();
  for (const QuoteReplacement &r : replacements) {
    box.setSelStart(places.position(r.offset));
    box.setSelLength(1);
    box.setSelText(QString(r.to));
  }
  step.endEditBlock();
}

}  // namespace

int replaceQuotes(TextControl *box, int from, int to, QuoteConversion kind) {
  const int keepStart = box->selStart(), keepLength = box->selLength();
  const QString text = box->text();
  const StringPositions places(text);
  const QList<QuoteReplacement> replacements =
      quoteReplacements(text, int(places.index(from)), int(places.index(to)), kind);
  replaceEach(*box, replacements, places);
  box->setSelStart(keepStart);
  box->setSelLength(keepLength);
  return int(replacements.size());
}

namespace {

// The typographic quotes, by their Windows-1252 codes 132, 145 to 148.
constexpr char16_t kQuoteLowDouble = 0x201E, kQuoteLeftSingle = 0x2018, kQuoteRightSingle = 0x2019,
                   kQuoteLeftDouble = 0x201C, kQuoteRightDouble = 0x201D;

// Whether a quote at `at` opens: at the start, or after one of `openers`.
bool quoteOpensAt(const QString &text, qsizetype at, const QString &openers) {
  return at == 0 || openers.contains(text.at(at - 1));
}

}  // namespace

SmartQuoteConversion convertPlainToSmartQuotes(const QString &source, int caret, bool removeFirst,
                                               bool doubleToSingle) {
  SmartQuoteConversion run;
  QString text = source;
  const qsizetype e = std::clamp<qsizetype>(caret, 0, text.size());
  if (removeFirst)
    for (const char16_t typographic : {kQuoteLowDouble, kQuoteLeftDouble, kQuoteRightDouble})
      for (qsizetype i = e; i < text.size(); ++i)
        if (text.at(i) == QChar(typographic)) text[i] = QLatin1Char('"');
  // The doubles first, then the apostrophes (which look at the doubles'
  // results, a plain double before one being an opener).
  for (qsizetype i = e; i < text.size(); ++i)
    if (text.at(i) == QLatin1Char('"')) {
      text[i] = QChar(quoteOpensAt(text, i, QStringLiteral(" (['\t\n\f\r")) ? kQuoteLeftDouble : kQuoteRightDouble);
      ++run.count;
    }
  for (qsizetype i = e; i < text.size(); ++i)
    if (text.at(i) == QLatin1Char('\'')) {
      text[i] = QChar(quoteOpensAt(text, i, QStringLiteral(" ([\"\t\n\f\r")) ? kQuoteLeftSingle : kQuoteRightSingle);
      ++run.count;
    }
  run.allDoubles = !text.mid(e).contains(QLatin1Char('"'));
  run.allSingles = !text.mid(e).contains(QLatin1Char('\''));
  if (doubleToSingle) {
    const QList<QuoteReplacement> singles =
        quoteReplacements(text, int(e), int(text.size()), QuoteConversion::DoubleToSingle);
    for (const QuoteReplacement &r : singles) text[r.offset] = r.to;
    run.singleCount = int(singles.size());
  }
  run.text = text;
  return run;
}

QString quoteConversionReport(const SmartQuoteConversion &run, bool doubleToSingle) {
  const int shown = run.count == 0 && doubleToSingle ? run.singleCount : run.count;
  return QString::number(shown) + QStringLiteral(" replacements made\r\n\r\n") +
         QStringLiteral("Quotes removed from text :\r\n\r\n") + QStringLiteral("All singles  \t") +
         (run.allSingles ? QStringLiteral("Yes") : QStringLiteral("No")) + QStringLiteral("\r\nAll doubles\t") +
         (run.allDoubles ? QStringLiteral("Yes") : QStringLiteral("No")) + QStringLiteral("\r\n");
}

SmartQuoteConversion convertPlainToSmartQuotesInText(TextControl &text, bool removeFirst, bool doubleToSingle) {
  const QString before = text.text();
  const StringPositions places(before);
  const int caret = int(places.index(text.selStart()));
  const SmartQuoteConversion run = convertPlainToSmartQuotes(before, caret, removeFirst, doubleToSingle);
  // Only the characters that differ, one at a time, so that each keeps its
  // format.
  QList<QuoteReplacement> changed;
  for (qsizetype i = std::max(0, caret); i < before.size() && i < run.text.size(); ++i)
    if (before.at(i) != run.text.at(i)) changed.append({int(i), run.text.at(i)});
  replaceEach(text, changed, places);
  return run;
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
  return ask(options, parent, nullptr);
}

int frmConvertQuotes::ask(const QuoteDialogOptions &options, QWidget *parent, int *chosenOption) {
  frmConvertQuotes window(options, parent);
  runModal(window);
  if (chosenOption) *chosenOption = window.ChosenOption;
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
