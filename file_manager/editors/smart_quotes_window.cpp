#include "file_manager/editors/smart_quotes_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/quote_conversion.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::shelver {

namespace {
const QString kSmartQuotesRole = QStringLiteral("SmartQuotesWhenTyping");
}  // namespace

frmParameters::frmParameters(frm_RTF_HTM &editor, QWidget *parent) : QDialog(parent), editor_(editor) {
  setObjectName(QStringLiteral("frmParameters"));
  setWindowTitle(QStringLiteral("Smart quotes"));
  cmdConvert = objectNamed(new QPushButton(QStringLiteral("&Convert plain to smart quotes"), this), "cmdConvert");
  auto *frame1 = objectNamed(new QGroupBox(this), "Frame1");
  chkDoubleToSingle =
      objectNamed(new QCheckBox(QStringLiteral("Convert double to single quotes"), frame1), "chkDoubleToSingle");
  chkQuotes = objectNamed(new QCheckBox(QStringLiteral("Use &smart quotes when typing"), frame1), "chkQuotes");
  auto *inFrame = new QVBoxLayout(frame1);
  inFrame->addWidget(chkDoubleToSingle);
  inFrame->addWidget(chkQuotes);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdOk");
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(cmdConvert);
  layout->addWidget(frame1);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  chkQuotes->setChecked(Host::current().setting(kSmartQuotesRole, 0).toInt() == 1);
  chkDoubleToSingle->setChecked(false);
  connect(cmdConvert, &QPushButton::clicked, this, &frmParameters::Convert);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmParameters::showModal(frm_RTF_HTM &editor) {
  frmParameters window(editor, &editor);
  runModal(window);
}

void frmParameters::Convert() {
  QApplication::beep();
  // No keeps the window open for another choice.
  if (msgBox(QStringLiteral("Convert quotes now ?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  TextControl &text = *editor_.ThisTextCtrl;
  const int start = text.selStart();
  const bool toSingles = chkDoubleToSingle->isChecked();
  const SmartQuoteConversion run = convertPlainToSmartQuotesInText(text, false, toSingles);
  QApplication::beep();
  msgBox(quoteConversionReport(run, toSingles), mb::OkOnly | mb::Information, QString(), this);
  editor_.TextAltered = true;
  text.setSelStart(start);
  text.setSelLength(0);
  text.editor()->setFocus();
  accept();
}

void frmParameters::done(int result) {
  Host::current().setSetting(kSmartQuotesRole, chkQuotes->isChecked() ? 1 : 0);
  QDialog::done(result);
}

}  // namespace vh::shelver
