#include "text_tool/frame/auto_correct.h"

#include "common/platform/system/positional_settings.h"

namespace vh::workbench {

std::optional<QString> correctionOf(const QString &word, const AutoCorrections &pairs) {
  if (word.isEmpty()) return std::nullopt;
  for (const auto &[wrong, right] : pairs)
    if (!wrong.isEmpty() && wrong == word) return right;
  return std::nullopt;
}

int typedWordStart(const QString &text, int caret, const QString &delimiters) {
  int i = std::min<int>(caret, int(text.size()));
  while (i > 0) {
    const QChar c = text[i - 1];
    if (c.isSpace() || delimiters.contains(c)) break;
    --i;
  }
  return i;
}

}  // namespace vh::workbench
