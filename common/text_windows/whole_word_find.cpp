#include "common/text_windows/whole_word_find.h"

#include "common/platform/system/ansi.h"

#include <algorithm>

namespace vh {

QByteArray WholeWordFind::textBytes(const QString &text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  char *to = out.data();
  const char16_t *from = reinterpret_cast<const char16_t *>(text.constData()), *end = from + text.size();
  while (from < end) {
    const char16_t c = *from++;
    // ASCII and the Latin-1 letters are their own bytes in the code page.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      *to++ = char(c);
      continue;
    }
    if (QChar::isHighSurrogate(c) && from < end && QChar::isLowSurrogate(*from)) {
      ++from;
      *to++ = '\0';
      continue;
    }
    const int b = unicodeToAnsi(c);
    *to++ = b < 0 ? '\0' : char(b);
  }
  out.truncate(to - out.data());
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
  text_ = text;
  pairs_.clear();
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) pairs_.push_back(int(i++));
  strings_.BuildWordDelimiterTable(delimiters, QString());
  start_ = start;
}

void WholeWordFind::setDelimiters(const QString &delimiters) {
  strings_.BuildWordDelimiterTable(delimiters, QString());
}

int WholeWordFind::nextByCharacters(const QString &s, bool caseSensitive) {
  // A blank or a control character never stands inside one word.
  for (const QChar c : s)
    if (c.unicode() <= ' ') return -1;
  // The positions the string takes: a character beyond the basic plane is
  // one, as it is in the text.
  const int n = int(QStringView(s).toUcs4().size());
  const QByteArray width(n, 'x');
  const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (;;) {
    // The control's position of the search start as an index of the text.
    int index = start_;
    for (int pair : pairs_) {
      if (pair >= index) break;
      ++index;
    }
    const qsizetype hit = text_.indexOf(s, index, cs);
    if (hit < 0) return -1;
    const int at = int(hit) - int(std::lower_bound(pairs_.begin(), pairs_.end(), int(hit)) - pairs_.begin());
    start_ = at + n;
    if (strings_.IsWholeWordMatch(at - 1, width, 1)) return at;
  }
}

int WholeWordFind::next(const QString &s, bool caseSensitive) {
  // Without regard to case, letters are matched as letters: the bytes
  // would fold only a string led by an ASCII letter (no "\u00fcber" for
  // "\u00dcber"), and would pair unlike signs too ("a[1]" with "a{1}").
  if (!caseSensitive && std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.isLetter(); }))
    return nextByCharacters(s, false);
  const QByteArray pattern = patternBytes(s);
  if (pattern.isEmpty()) return s.isEmpty() ? -1 : nextByCharacters(s, caseSensitive);
  for (;;) {
    const int at = strings_.FindInByteBuffer(start_, pattern, caseSensitive ? 0 : 1);
    if (at < 0) return -1;
    start_ = at + int(pattern.size());
    if (strings_.IsWholeWordMatch(at - 1, pattern, 1)) return at;
  }
}

}  // namespace vh
