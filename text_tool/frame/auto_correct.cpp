#include "text_tool/frame/auto_correct.h"

#include "common/platform/system/positional_settings.h"

namespace vh::workbench {

AutoCorrections parseAutoCorrectList(const QByteArray &bytes) {
  QStringList lines;
  for (const QByteArray &raw : bytes.split('\n')) {
    QByteArray line = raw;
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty() || line.startsWith(';')) continue;
    lines << decodeFileLine(line);
  }
  AutoCorrections pairs;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) pairs.append({lines[i], lines[i + 1]});
  return pairs;
}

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
