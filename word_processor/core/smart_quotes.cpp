#include "word_processor/core/smart_quotes.h"

#include <QObject>
#include <algorithm>

#include "common/core/text_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

void SmartQuotesKeyPress(TextControl *box, int &code, bool tabOnlyWithSelection) {
  if (code == '\t') {
    if (!tabOnlyWithSelection || box->selLength() > 0) code = 0;
    return;
  }
  if (code != '"' && code != '\'') return;
  if (G().settings.number(line::SmartQuotes) != 1) return;
  const int curly = SmartQuoteAtCaret(*box, code);
  // The Windows-1252 code of the curly quote as the character it stands for.
  static const char16_t kUnicode[] = {0x2018, 0x2019, 0x201C, 0x201D};
  box->setSelText(QString(QChar(kUnicode[std::clamp(curly - 145, 0, 3)])));
  code = 0;
}

void AttachSmartQuotes(TextControl *box, bool tabOnlyWithSelection) {
  QObject::connect(box, &TextControl::KeyPress, box,
                   [box, tabOnlyWithSelection](int &code) { SmartQuotesKeyPress(box, code, tabOnlyWithSelection); });
}

}  // namespace vh::scribe
