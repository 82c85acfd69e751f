#include "common/text_windows/keyword_ops.h"

#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

#include <algorithm>

namespace vh {

namespace {

KeywordAnswer answerFor(const KeywordQuestion &ask, const KeywordSpan &span) {
  return ask ? ask(span) : KeywordAnswer::Yes;
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

long keywordBackgroundToKeep(long chosen) { return chosen == 0 ? kKeptBlack : chosen; }

long keywordBackgroundOfSetting(long kept) { return kept == 0 ? -1 : kept; }

QString trimBlankEnds(const QString &s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == QLatin1Char(' ')) ++a;
  while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

QString keywordMarkersMissingText(const KeywordMarkers &markers) {
  return QStringLiteral("Beginning and End markers must be entered first !") + kCrLf + kCrLf +
         QStringLiteral("Beg. marker   ") + markers.begin + kCrLf + kCrLf + QStringLiteral("End marker     ") +
         markers.end + kCrLf + kCrLf;
}

bool nextKeyword(const QString &text, const KeywordMarkers &markers, int from, KeywordSpan *span) {
  if (!markers.complete() || from < 0) return false;
  const qsizetype b = text.indexOf(markers.begin, from, Qt::CaseInsensitive);
  if (b < 0) return false;
  const qsizetype inner = b + markers.begin.size();
  const qsizetype e = text.indexOf(markers.end, inner, Qt::CaseInsensitive);
  // No end marker after this beginning marker: none after a later one either.
  if (e < 0) return false;
  span->start = int(b);
  span->length = int(e + markers.end.size() - b);
  span->keyword = text.mid(inner, e - inner);
  return true;
}

QList<KeywordSpan> findKeywords(const QString &text, const KeywordMarkers &markers, int from) {
  QList<KeywordSpan> out;
  KeywordSpan span;
  while (nextKeyword(text, markers, from, &span)) {
    out << span;
    from = span.start + span.length;
  }
  return out;
}

KeywordRun numberKeywords(KeywordText &target, const KeywordMarkers &markers, int from, const KeywordQuestion &ask) {
  KeywordRun run;
  KeywordSpan span;
  int counter = 1;
  while (nextKeyword(target.text(), markers, from, &span)) {
    run.lastAt = span.start;
    const int inner = span.start + int(markers.begin.size());
    target.select(inner, span.keyword.isEmpty() ? 0 : 1);
    const KeywordAnswer a = answerFor(ask, span);
    if (a == KeywordAnswer::Cancel) {
      run.cancelled = true;
      return run;
    }
    int end = span.start + span.length;  // behind the end marker
    if (a == KeywordAnswer::Yes) {
      const int endMarker = end - int(markers.end.size());
      if (!span.keyword.isEmpty() && isAsciiDigit(span.keyword.front())) {
        // The old number reaches through its ". ", which must lie wholly
        // before the end marker.
        const qsizetype q = target.text().indexOf(QStringLiteral(". "), inner);
        if (q >= 0 && q + 2 <= endMarker) {
          target.replace(inner, int(q + 2 - inner), QString());
          end -= int(q + 2 - inner);
        }
      }
      const QString number = QString::number(counter) + QStringLiteral(". ");
      target.replace(inner, 0, number);
      end += int(number.size());
      ++counter;
      ++run.count;
    }
    from = end;
  }
  return run;
}

KeywordRun deleteKeywords(KeywordText &target, const KeywordMarkers &markers, int from, const KeywordQuestion &ask) {
  KeywordRun run;
  KeywordSpan span;
  while (nextKeyword(target.text(), markers, from, &span)) {
    run.lastAt = span.start;
    target.select(span.start, span.length);
    const KeywordAnswer a = answerFor(ask, span);
    if (a == KeywordAnswer::Cancel) {
      run.cancelled = true;
      break;
    }
    if (a == KeywordAnswer::Yes) {
      target.replace(span.start, span.length, QString());
      ++run.count;
      // A keyword written right behind the deleted one now starts here.
      from = span.start;
    } else {
      from = span.start + span.length;
    }
  }
  return run;
}

KeywordRun removeKeywordMarkers(KeywordText &target, const KeywordMarkers &markers, int from, const MarkerRemoval &how,
                                const KeywordQuestion &ask) {
  KeywordRun run;
  KeywordSpan span;
  int limit = how.limit;
  const int lb = int(markers.begin.size()), le = int(markers.end.size());
  while (nextKeyword(target.text(), markers, from, &span)) {
    // A keyword reaching past the selection keeps both its markers, and so
    // does every later one.
    if (limit >= 0 && span.start + span.length > limit) break;
    run.lastAt = span.start;
    target.select(span.start, lb);
    const KeywordAnswer a = answerFor(ask, span);
    if (a == KeywordAnswer::Cancel) {
      run.cancelled = true;
      return run;
    }
    if (a == KeywordAnswer::Yes) {
      const int keywordLength = int(span.keyword.size());
      target.replace(span.start + lb + keywordLength, le, QString());
      target.replace(span.start, lb, QString());
      if (how.recolour && keywordLength > 0) target.colour(span.start, keywordLength, how.fore, how.back);
      if (limit >= 0) limit -= lb + le;
      ++run.count;
      from = span.start + keywordLength;
    } else {
      from = span.start + span.length;
    }
  }
  return run;
}

int insertKeyword(KeywordText &target, const KeywordMarkers &markers, int at, const QString &keyword, bool colour,
                  long fore, long back) {
  const QString whole = markers.begin + keyword + markers.end;
  target.replace(at, 0, whole);
  if (colour && !whole.isEmpty()) target.colour(at, int(whole.size()), fore, back);
  return at + int(whole.size());
}

namespace {

bool holdsSurrogatePair(QStringView s) {
  for (qsizetype i = 0; i + 1 < s.size(); ++i)
    if (s[i].isHighSurrogate() && s[i + 1].isLowSurrogate()) return true;
  return false;
}

}  // namespace

ControlKeywordText::ControlKeywordText(TextControl &control)
    : control_(control), text_(control.text()), pairs_(holdsSurrogatePair(text_)) {}

const StringPositions &ControlKeywordText::places() const {
  if (!places_) places_.emplace(text_);
  return *places_;
}

int ControlKeywordText::position(int index) const {
  return pairs_ ? places().position(std::clamp<qsizetype>(index, 0, text_.size())) : index;
}

int ControlKeywordText::index(int position) const {
  return pairs_ ? int(places().index(std::max(0, position))) : position;
}

void ControlKeywordText::select(int start, int length) {
  const int from = position(start);
  control_.setSelStart(from);
  control_.setSelLength(position(start + length) - from);
}

void ControlKeywordText::replace(int start, int length, const QString &with) {
  select(start, length);
  control_.setSelText(with);
  text_.replace(start, length, with);
  pairs_ = pairs_ || holdsSurrogatePair(with);
  places_.reset();
}

void ControlKeywordText::colour(int start, int length, long fore, long back) {
  select(start, length);
  control_.setForeColor(fore);
  control_.setTextBkColor(back);
}

}  // namespace vh
