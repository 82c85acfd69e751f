#include "database_editor/smart_quotes_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "database_editor/font_choice.h"
#include "database_editor/vault_settings.h"

namespace vh::vault {

namespace {

constexpr QChar kStraightDouble = u'"', kStraightSingle = u'\'';
constexpr QChar kLeftSingle = u'\u2018', kRightSingle = u'\u2019', kLeftDouble = u'\u201C',
                kRightDouble = u'\u201D', kLowDouble = u'\u201E';

bool opensAfter(QChar before, QChar otherStraight) {
  return before == u' ' || before == u'(' || before == u'[' || before == otherStraight || before == u'\t' ||
         before == u'\n' || before == u'\f' || before == u'\r';
}

void swapAt(QuoteConversionResult &r, int position, QChar to) {
  r.text[position] = to;
  r.swaps.push_back({position, to});
}

}  // namespace

QuoteConversionResult convertPlainToSmart(const QString &text, int from, bool removeFirst) {
  QuoteConversionResult r;
  r.text = text;
  from = std::clamp(from, 0, int(text.size()));
  if (removeFirst)
    for (QChar curly : {kLowDouble, kLeftDouble, kRightDouble})
      for (int i = from; i < r.text.size(); ++i)
        if (r.text[i] == curly) swapAt(r, i, kStraightDouble);
  // Doubles first, then singles, each judged by the character before it as
  // the text then stands.
  for (int i = from; i < r.text.size(); ++i)
    if (r.text[i] == kStraightDouble) {
      swapAt(r, i, i == 0 || opensAfter(r.text[i - 1], kStraightSingle) ? kLeftDouble : kRightDouble);
      ++r.count;
    }
  for (int i = from; i < r.text.size(); ++i)
    if (r.text[i] == kStraightSingle) {
      swapAt(r, i, i == 0 || opensAfter(r.text[i - 1], kStraightDouble) ? kLeftSingle : kRightSingle);
      ++r.count;
    }
  return r;
}

QuoteConversionResult swapQuoteKind(const QString &text, int from, bool doubleToSingle) {
  QuoteConversionResult r;
  r.text = text;
  from = std::clamp(from, 0, int(text.size()));
  const QChar left = doubleToSingle ? kLeftDouble : kLeftSingle, right = doubleToSingle ? kRightDouble : kRightSingle;
  const QChar newLeft = doubleToSingle ? kLeftSingle : kLeftDouble, newRight = doubleToSingle ? kRightSingle : kRightDouble;
  for (int i = from; i < r.text.size(); ++i)
    if (r.text[i] == left) swapAt(r, i, newLeft);
  for (int i = from; i < r.text.size(); ++i)
    if (r.text[i] == right) swapAt(r, i, newRight);
  r.count = int(r.swaps.size());
  return r;
}

QString noneLeftAnswer(const QString &text, int from, QChar straight) {
  return text.indexOf(straight, std::clamp(from, 0, int(text.size()))) < 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

frmSmartQuotes::frmSmartQuotes(TextControl &text, VaultSettings &settings, int &altered,
                               std::function<void()> listChanged, QWidget *parent)
    : QDialog(parent), text_(text), settings_(settings), altered_(altered),
      listChanged_(std::move(listChanged)) {
  setObjectName(QStringLiteral("frmSmartQuotes"));
  setWindowTitle(QStringLiteral("Smart quotes"));
  auto *frame1 = new QGroupBox(this);
  chkQuotes = objectNamed(new QCheckBox(QStringLiteral("Use &smart quotes when typing"), frame1), "chkQuotes");
  chkRemovePreviousQuotes = objectNamed(new QCheckBox(QStringLiteral("Remove all previous quotes first"), frame1),
                                        "chkRemovePreviousQuotes");
  cmdConvert = objectNamed(new QPushButton(QStringLiteral("&Convert plain to smart quotes"), frame1), "cmdConvert");
  cmdSingletoDouble =
      objectNamed(new QPushButton(QStringLiteral("Convert &single to double quotes"), frame1), "cmdSingletoDouble");
  cmdDoubleToSingle =
      objectNamed(new QPushButton(QStringLiteral("Convert &double to single quotes"), frame1), "cmdDoubleToSingle");
  auto *one = new QVBoxLayout(frame1);
  one->addWidget(chkQuotes);
  one->addWidget(chkRemovePreviousQuotes);
  one->addWidget(cmdConvert);
  one->addWidget(cmdSingletoDouble);
  one->addWidget(cmdDoubleToSingle);
  one->addWidget(new QLabel(QStringLiteral("( Conversion begins at current position )"), frame1));
  auto *frame4 = new QGroupBox(this);
  cmdLFColour = objectNamed(new QPushButton(QStringLiteral("Colour"), frame4), "cmdLFColour");
  cmdLFColour->setToolTip(QStringLiteral("Set colour for list"));
  cmdLFFont = objectNamed(new QPushButton(QStringLiteral("Font"), frame4), "cmdLFFont");
  cmdLFFont->setToolTip(QStringLiteral("Set font for list"));
  auto *four = new QGridLayout(frame4);
  four->addWidget(new QLabel(QStringLiteral("Settings for \"Loaded Files\" window"), frame4), 0, 0, 1, 2);
  four->addWidget(cmdLFColour, 1, 0);
  four->addWidget(cmdLFFont, 1, 1);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("Close"), this), "cmdOk");
  auto *column = new QVBoxLayout(this);
  column->addWidget(frame1);
  column->addWidget(frame4);
  column->addWidget(cmdOk, 0, Qt::AlignRight);
  chkQuotes->setChecked(settings_.number(line::UseSmartQuotes) == 1);
  connect(cmdConvert, &QPushButton::clicked, this, &frmSmartQuotes::ConvertPlainToSmart);
  connect(cmdDoubleToSingle, &QPushButton::clicked, this, [this] { ConvertKind(true); });
  connect(cmdSingletoDouble, &QPushButton::clicked, this, [this] { ConvertKind(false); });
  connect(cmdLFColour, &QPushButton::clicked, this, &frmSmartQuotes::SetListColour);
  connect(cmdLFFont, &QPushButton::clicked, this, &frmSmartQuotes::SetListFont);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSmartQuotes::showModal(TextControl &text, VaultSettings &settings, int &altered,
                               std::function<void()> listChanged, QWidget *parent) {
  frmSmartQuotes window(text, settings, altered, std::move(listChanged), parent);
  runModal(window);
}

void frmSmartQuotes::done(int result) {
  settings_.set(line::UseSmartQuotes, chkQuotes->isChecked() ? 1 : 0);
  QDialog::done(result);
}

void frmSmartQuotes::apply(const QList<QuoteSwap> &swaps) {
  // One character at a time, so the formatting around each stays.
  for (const QuoteSwap &s : swaps) {
    text_.setSelStart(s.position);
    text_.setSelLength(1);
    text_.setSelText(QString(s.to));
  }
}

void frmSmartQuotes::ConvertPlainToSmart() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Convert quotes now ?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  const int caret = text_.selStart();
  const QuoteConversionResult r = convertPlainToSmart(text_.text(), caret, chkRemovePreviousQuotes->isChecked());
  apply(r.swaps);
  QApplication::beep();
  msgBox(QString::number(r.count) + QStringLiteral(" replacements made\r\n\r\nQuotes removed from text :\r\n\r\nAll singles  \t") +
             noneLeftAnswer(r.text, caret, kStraightSingle) + QStringLiteral("\r\nAll doubles\t") +
             noneLeftAnswer(r.text, caret, kStraightDouble) + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Information, QString(), this);
  text_.setSelStart(caret);
  text_.setFocus();
  altered_ = 1;
  accept();
}

void frmSmartQuotes::ConvertKind(bool doubleToSingle) {
  QApplication::beep();
  const QString ask = doubleToSingle ? QStringLiteral("Convert double quotes to single ones now ?")
                                     : QStringLiteral("Convert single quotes to double ones now ?");
  if (msgBox(ask, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  const int caret = text_.selStart();
  const QuoteConversionResult r = swapQuoteKind(text_.text(), caret, doubleToSingle);
  apply(r.swaps);
  QApplication::beep();
  msgBox(QString::number(r.count) + QStringLiteral(" replacements made\r\n"), mb::OkOnly | mb::Information, QString(),
         this);
  text_.setSelStart(std::max(0, caret - 1));
  text_.setFocus();
  altered_ = 1;
  accept();
}

void frmSmartQuotes::SetListFont() {
  if (TakeLoadedFilesFont(settings_, ChooseFontNameAndSize(settings_, this)) && listChanged_) listChanged_();
}

void frmSmartQuotes::SetListColour() {
  if (ChooseLoadedFilesColour(settings_, this) && listChanged_) listChanged_();
}

}  // namespace vh::vault
