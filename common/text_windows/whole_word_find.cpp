#include "common/text_windows/whole_word_find.h"

#include "common/platform/system/ansi.h"

namespace vh {

QByteArray WholeWordFind::textBytes(const QString &text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
      out += '\0';
      continue;
    }
    const int b = unicodeToAnsi(c.unicode());
    out += b < 0 ? '\0' : char(b);
  }
  return out;
}

QByteArray WholeWordFind::patternBytes(const QString &s) {
  QByteArray out;
  out.reserve(s.size());
  for (const QChar c : s) {
    const int b = unicodeToAnsi(c.unicode());
    // The zero byte stands for the text's unmappable characters; the blank
    // folds onto it without case, and a string with a blank is never
    // searched as one word.
    if (b <= 0 || b == ' ') return {};
    out += char(b);
  }
  return out;
}

void WholeWordFind::prepare(const QString &text, const QString &delimiters, int start) {
  strings_.TextBytes = textBytes(text);
  strings_.BuildWordDelimiterTable(delimiters, QString());
  start_ = start;
}

int WholeWordFind::next(const QString &s, bool caseSensitive) {
  const QByteArray pattern = patternBytes(s);
  if (pattern.isEmpty()) return -1;
  for (;;) {
    const int at = strings_.FindInByteBuffer(start_, pattern, caseSensitive ? 0 : 1);
    if (at < 0) return -1;
    start_ = at + int(pattern.size());
    if (strings_.IsWholeWordMatch(at - 1, pattern, 1)) return at;
  }
}

}  // namespace vh
