// Gathers, numbers, deletes and unmarks keywords on any text with any
// markers and any answers to the questions: every run ends, it meets the
// keywords that gathering lists, in order, and the text outside those
// keywords comes out as it went in.
//
// Input: the first byte the start offset, then three fields separated by
// 0x01 (the markers and the text, Latin-1); the bits of the last byte
// answer the questions (1 yes, 0 no).

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/keyword_ops.h"

namespace {

using vh::KeywordAnswer;
using vh::KeywordSpan;

// The text with each keyword i replaced by what `inside(i, span)` gives.
template <class Inside>
QString rebuilt(const QString &text, const QList<KeywordSpan> &spans, Inside inside) {
  QString out;
  int at = 0;
  for (int i = 0; i < spans.size(); ++i) {
    out += text.mid(at, spans[i].start - at);
    out += inside(i, spans[i]);
    at = spans[i].start + spans[i].length;
  }
  return out + text.mid(at);
}

QString withoutOldNumber(const QString &keyword) {
  if (keyword.isEmpty() || keyword.front() < QLatin1Char('0') || keyword.front() > QLatin1Char('9')) return keyword;
  const qsizetype q = keyword.indexOf(QStringLiteral(". "));
  return q >= 0 ? keyword.mid(q + 2) : keyword;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QList<QByteArray> fields = bytes.mid(1).split('\x01');
  if (fields.size() < 3) return 0;
  const vh::KeywordMarkers markers{QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1])};
  const QString text = QString::fromLatin1(fields[2]);
  const int from = int(uint8_t(bytes[0])) % (int(text.size()) + 1);
  const uint8_t answerBits = uint8_t(bytes.back());
  if (!markers.complete()) {
    if (!vh::findKeywords(text, markers, from).isEmpty()) abort();
    return 0;
  }
  const QList<KeywordSpan> spans = vh::findKeywords(text, markers, from);
  for (int i = 1; i < spans.size(); ++i)
    if (spans[i].start < spans[i - 1].start + spans[i - 1].length) abort();

  // The answers: bit i for keyword i (repeating), Yes for a 1.
  QList<QString> asked;
  const auto answers = [&](const KeywordSpan &s) {
    const int i = int(asked.size());
    asked << s.keyword;
    return ((answerBits >> (i % 8)) & 1) ? KeywordAnswer::Yes : KeywordAnswer::No;
  };
  const auto yes = [&](int i) { return ((answerBits >> (i % 8)) & 1) != 0; };
  const auto sameKeywords = [&] {
    if (asked.size() != spans.size()) abort();
    for (int i = 0; i < spans.size(); ++i)
      if (asked[i] != spans[i].keyword) abort();
  };

  {  // Deleting.
    asked.clear();
    vh::PlainKeywordText t(text);
    const vh::KeywordRun run = vh::deleteKeywords(t, markers, from, answers);
    sameKeywords();
    const QString expected = rebuilt(text, spans, [&](int i, const KeywordSpan &s) {
      return yes(i) ? QString() : text.mid(s.start, s.length);
    });
    if (t.text() != expected) abort();
    int deleted = 0;
    for (int i = 0; i < spans.size(); ++i) deleted += yes(i) ? 1 : 0;
    if (run.count != deleted || run.cancelled) abort();
  }
  {  // Taking the markers away.
    asked.clear();
    vh::PlainKeywordText t(text);
    vh::removeKeywordMarkers(t, markers, from, {}, answers);
    sameKeywords();
    const QString expected = rebuilt(text, spans, [&](int i, const KeywordSpan &s) {
      return yes(i) ? s.keyword : text.mid(s.start, s.length);
    });
    if (t.text() != expected) abort();
  }
  {  // Within a limit: keywords wholly before it lose both markers, none after.
    vh::PlainKeywordText t(text);
    const int limit = int(text.size()) / 2;
    vh::removeKeywordMarkers(t, markers, from, {limit, false, 0, 0xFFFFFF});
    const QString expected = rebuilt(text, spans, [&](int, const KeywordSpan &s) {
      return s.start + s.length <= limit ? s.keyword : text.mid(s.start, s.length);
    });
    if (t.text() != expected) abort();
  }
  {  // Numbering.
    asked.clear();
    vh::PlainKeywordText t(text);
    vh::numberKeywords(t, markers, from, answers);
    sameKeywords();
    int counter = 0;
    const int lb = int(markers.begin.size()), le = int(markers.end.size());
    const QString expected = rebuilt(text, spans, [&](int i, const KeywordSpan &s) -> QString {
      if (!yes(i)) return text.mid(s.start, s.length);
      return text.mid(s.start, lb) + QString::number(++counter) + QStringLiteral(". ") + withoutOldNumber(s.keyword) +
             text.mid(s.start + s.length - le, le);
    });
    if (t.text() != expected) abort();
  }
  return 0;
}
