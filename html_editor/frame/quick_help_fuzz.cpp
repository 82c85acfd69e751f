// Arbitrary bytes as a quick-help file, and the same bytes as keys pressed
// on the calculator.  The file: NUL bytes refuse it whole, else there is a
// text for every title, and no topic text holds a line of comment.  The
// keys: however they come, an operator key always answers (no count of
// operands is left that no operator works from), and the readout is never
// empty after an operator.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/format_dialogs/calculation.h"
#include "html_editor/frame/quick_help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::pagewright::QuickHelpTopics topics = vh::pagewright::parseQuickHelp(bytes);
  if (bytes.contains('\0')) {
    if (topics.refusal.isEmpty() || !topics.titles.isEmpty()) abort();
  } else {
    if (!topics.refusal.isEmpty() || topics.titles.size() != topics.texts.size()) abort();
    for (const QString &text : topics.texts)
      if (text.startsWith(QLatin1Char(';')) || text.contains(QStringLiteral("\r\n;"))) abort();
  }

  using vh::CalcPad;
  CalcPad pad(2, CalcPad::Flavour::Chain);
  static const char *const operators[] = {"+", "-", "x", "/", "="};
  for (const char c : bytes) {
    const unsigned k = static_cast<unsigned char>(c) % 16;
    if (k < 10) {
      // Long numbers are not what is tested: a readout past 40 characters starts again.
      if (pad.readout.size() > 40) pad.cancelEntry();
      pad.digit(int(k));
    } else if (k == 10) {
      pad.point();
    } else if (k == 11) {
      pad.percentKey();
    } else if (k == 12) {
      pad.reset();
    } else if (k == 13) {
      pad.cancelEntry();
    } else {
      pad.operatorKey(QString::fromLatin1(operators[(static_cast<unsigned char>(c) / 16) % 5]));
      if (pad.readout.isEmpty()) abort();
    }
    if (pad.operandCount() < 0 || pad.operandCount() > 2) abort();
  }
  // Two operands at most: a number and "=" now always ends in a result.
  pad.digit(1);
  pad.operatorKey(QStringLiteral("="));
  if (pad.operandCount() != 1) abort();
  return 0;
}
