#include "corpus/frame/calculation_options.h"

#include <QApplication>
#include <QPointer>

#include "common/core/host.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

constexpr int kConfirmDeleteSetting = 179, kCommaDecimalSetting = 262;

CalcOutcome runCalculation(const QString &source, bool canTransfer, QWidget *parent) {
  PositionalSettings *settings = Host::current().settingsStore();
  CalcRequest request;
  request.sourceText = source;
  request.canTransfer = canTransfer;
  request.decimalComma = settings && settings->number(kCommaDecimalSetting) == 1;
  request.confirmDelete = settings && settings->number(kConfirmDeleteSetting) == 1;
  request.showClipboard = [parent] { frmShowClipboard::ask(parent); };
  const CalcOutcome outcome = frmCalcOptions::showModal(corpusCalcStyle(), request, parent);
  if (settings) settings->setValue(kCommaDecimalSetting, outcome.decimalComma ? 1 : 0);
  return outcome;
}

}  // namespace

void installCalculationOptions(CorpusMainWindow &window) {
  frmCalcOptions::setPreparer([](frmCalcOptions &calc) { SharedWindowKeys::install(&calc); });
  frmCalcPercentages::setPreparer([](frmCalcPercentages &percentages) { SharedWindowKeys::install(&percentages); });
  QPointer<CorpusMainWindow> w(&window);
  CorpusCommands::shared().provide(QStringLiteral("CalculationOptions"), [w] {
    QWidget *active = QApplication::activeModalWidget();
    runCalculation(QString(), false, active ? active : w.data());
  });
}

void calculateInText(TextControl &text, QWidget *parent) {
  // The numbers are read before each line end: a selection that stops
  // right after its last number gets one, or that number would be lost.
  QString source = text.selText();
  if (!source.endsWith(QLatin1Char('\n'))) source += QLatin1Char('\n');
  const CalcOutcome outcome = runCalculation(source, true, parent);
  if (!outcome.transferred || outcome.result.isEmpty()) {
    text.setFocus();
    return;
  }
  text.setSelStart(text.selStart() + text.selLength());
  text.setSelText(QStringLiteral("\r\n") + outcome.result + QStringLiteral("\r\n"));
  text.setFocus();
}

}  // namespace vh::corpus
