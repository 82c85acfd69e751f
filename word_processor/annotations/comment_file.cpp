#include "word_processor/annotations/comment_file.h"

#include <algorithm>

#include "common/platform/widgets/text_control.h"

namespace vh::scribe {

namespace {

const QString kFileTag = QStringLiteral("=>FILE: ");

bool allDigits(QStringView s) {
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The length of the line end at `at`: 1 for LF, 2 for CR LF, else 0.  A
// file kept as plain text comes back with CR LF where the window wrote LF.
qsizetype lineEndAt(QStringView text, qsizetype at) {
  if (at < 0 || at >= text.size()) return 0;
  if (text.at(at) == u'\n') return 1;
  return text.at(at) == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n' ? 2 : 0;
}

// The length of the line end that ends just before `at`, as lineEndAt.
qsizetype lineEndBefore(QStringView text, qsizetype at) {
  if (at < 1 || at > text.size() || text.at(at - 1) != u'\n') return 0;
  return at >= 2 && text.at(at - 2) == u'\r' ? 2 : 1;
}

}  // namespace

QString commentRule() { return QStringLiteral("+-").repeated(32) + QLatin1Char('+'); }

QString commentSectionHeader(const QString &documentPath) {
  return QStringLiteral("\n\n") + commentRule() + QLatin1Char('\n') + kFileTag + documentPath + QStringLiteral("\n\n");
}

int findCommentSection(const QString &text, const QString &documentPath) {
  const QString line = kFileTag + documentPath;
  for (qsizetype at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + 1)) {
    if (at > 0 && text.at(at - 1) != QLatin1Char('\n')) continue;
    qsizetype after = at + line.size();
    const qsizetype end = lineEndAt(text, after);
    if (end == 0) continue;
    after += end;
    // The empty line that ends the header belongs to it.
    after += lineEndAt(text, after);
    return int(after);
  }
  return -1;
}

int commentSectionEnd(const QString &text, int pos) {
  pos = std::clamp(pos, 0, int(text.size()));
  const qsizetype next = text.indexOf(QStringLiteral("=>FILE:"), pos);
  if (next < 0) return int(text.size());
  // The rule and its line feed stand before the tag when the header is
  // whole; a tag typed without its rule ends the section at the tag.
  const QString rule = commentRule();
  const qsizetype ruleEnd = lineEndBefore(text, next);
  const qsizetype ruleStart = next - ruleEnd - rule.size();
  if (ruleEnd > 0 && ruleStart >= pos && QStringView(text).mid(ruleStart, rule.size()) == rule) {
    // The two line ends that open a header belong to it, so that an
    // entry taken out up to here leaves the next header whole.
    const qsizetype first = lineEndBefore(text, ruleStart);
    const qsizetype second = first > 0 ? lineEndBefore(text, ruleStart - first) : 0;
    if (second > 0 && ruleStart - first - second >= pos) return int(ruleStart - first - second);
    return int(ruleStart);
  }
  return int(next);
}

int commentSectionStart(const QString &text, int pos) {
  pos = std::clamp(pos, 0, int(text.size()));
  const qsizetype tag = pos > 0 ? text.lastIndexOf(QStringLiteral("=>FILE:"), pos - 1) : -1;
  if (tag < 0) return 0;
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), tag);
  return lineEnd < 0 ? int(text.size()) : int(lineEnd + 1);
}

NumberedMarker nextNumberedMarker(const CommentText &ct, int from, int to, const CommentMarkerChars &chars) {
  if (!chars.usable()) return {};
  const QString text = ct.text();
  to = std::min(to, int(text.size()));
  for (qsizetype open = text.indexOf(chars.begin, std::max(from, 0)); open >= 0 && open < to;
       open = text.indexOf(chars.begin, open + 1)) {
    const qsizetype close = text.indexOf(chars.end, open + 1);
    if (close < 0 || close >= to) return {};
    const QStringView digits = QStringView(text).mid(open + 1, close - open - 1);
    if (!allDigits(digits) || !ct.inMarkerColours(int(open))) continue;
    bool ok = false;
    int number = digits.toInt(&ok);
    if (!ok) number = -1;
    return {int(open), int(close - open + 1), number};
  }
  return {};
}

QString markerTextAt(const QString &text, int caret, const CommentMarkerChars &chars) {
  if (!chars.usable() || text.isEmpty()) return {};
  caret = std::clamp(caret, 0, int(text.size()) - 1);
  const qsizetype open = text.lastIndexOf(chars.begin, caret);
  if (open < 0) return {};
  const qsizetype close = text.indexOf(chars.end, open + 1);
  if (close < 0) return {};
  return text.mid(open, close - open + 1);
}

int renumberCommentMarkers(CommentText &ct, int from, int to, const CommentMarkerChars &chars, int first) {
  int count = 0;
  int running = first;
  for (int at = from;;) {
    const NumberedMarker m = nextNumberedMarker(ct, at, to, chars);
    if (!m.valid()) break;
    int number = first > 0 ? running++ : m.number + 1;
    // A number too long to count keeps its digits.
    if (m.number < 0 && first == 0) number = -1;
    const QString digits = number < 0 ? ct.text().mid(m.start + 1, m.length - 2) : QString::number(number);
    ct.replace(m.start + 1, m.length - 2, digits, true);
    const int grown = int(digits.size()) - (m.length - 2);
    to += grown;
    at = m.start + int(digits.size()) + 2;
    ++count;
  }
  return count;
}

int insertCommentEntry(CommentText &ct, int pos, const CommentMarkerChars &chars, int number, const QString &context) {
  pos = std::clamp(pos, 0, int(ct.text().size()));
  const QString marker = chars.begin + QString::number(number) + chars.end;
  ct.replace(pos, 0, marker, true);
  const QString tail = QStringLiteral("  ") + context + QStringLiteral("\n\n");
  ct.replace(pos + int(marker.size()), 0, tail, false);
  const int after = pos + int(marker.size() + tail.size());
  renumberCommentMarkers(ct, after, commentSectionEnd(ct.text(), after), chars, 0);
  return after - 1;
}

int commentEntryPlace(const CommentText &ct, int sectionStart, const CommentMarkerChars &chars, const QString &number,
                      bool isNew) {
  const int end = commentSectionEnd(ct.text(), sectionStart);
  bool ok = false;
  const int value = number.toInt(&ok);
  for (int at = sectionStart;;) {
    const NumberedMarker m = nextNumberedMarker(ct, at, end, chars);
    if (!m.valid()) return -1;
    const QString digits = ct.text().mid(m.start + 1, m.length - 2);
    if (isNew ? (ok && m.number == value) : digits == number)
      return isNew ? m.start : std::min(m.start + m.length + 1, int(ct.text().size()));
    at = m.start + m.length;
  }
}

CommentEntrySpan commentEntrySpan(const CommentText &ct, int markerStart, const CommentMarkerChars &chars) {
  const QString text = ct.text();
  if (markerStart < 0 || markerStart >= text.size()) return {};
  const int end = commentSectionEnd(text, markerStart);
  const NumberedMarker self = nextNumberedMarker(ct, markerStart, end, chars);
  if (!self.valid() || self.start != markerStart) return {};
  const NumberedMarker next = nextNumberedMarker(ct, self.start + self.length, end, chars);
  return {markerStart, next.valid() ? next.start : end};
}

void deleteCommentEntry(CommentText &ct, const CommentEntrySpan &span, const CommentMarkerChars &chars) {
  if (!span.valid()) return;
  ct.replace(span.start, span.end - span.start, QString(), false);
  const int from = commentSectionStart(ct.text(), span.start);
  renumberCommentMarkers(ct, from, commentSectionEnd(ct.text(), span.start), chars, 1);
}

QString markerContext(const QString &documentText, int afterMarker) {
  QString part = documentText.mid(std::clamp(afterMarker, 0, int(documentText.size())), 64);
  for (QChar &c : part)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2029) || c == QChar(0x2028)) c = QLatin1Char(' ');
  return QStringLiteral("[ ") + part + QStringLiteral("... ]");
}

QString markerNumberAt(const QString &documentText, int caret, const CommentMarkerChars &chars) {
  if (!chars.usable()) return {};
  // On the marker or just behind it.
  for (int at : {caret, caret - 1}) {
    const QString marker = markerTextAt(documentText, at, chars);
    if (marker.size() < 3) continue;
    const qsizetype open = documentText.lastIndexOf(chars.begin, std::clamp(at, 0, int(documentText.size()) - 1));
    if (caret < open || caret > open + marker.size()) continue;
    const QString digits = marker.mid(1, marker.size() - 2);
    if (allDigits(digits)) return digits;
  }
  return {};
}

// --- On a text control ---------------------------------------------------------

ControlCommentText::ControlCommentText(TextControl &control, long markerBack, long markerFore, long textBack,
                                       long textFore)
    : control_(control), markerBack_(markerBack), markerFore_(markerFore), textBack_(textBack), textFore_(textFore) {}

QString ControlCommentText::text() const { return control_.text(); }

void ControlCommentText::replace(int pos, int length, const QString &with, bool marker) {
  control_.setSelStart(pos);
  control_.setSelLength(length);
  // Digits of a marker take the look of the digits they replace.
  const bool keepLook = marker && length > 0;
  control_.setSelText(with);
  if (keepLook || with.isEmpty()) return;
  control_.setSelStart(pos);
  control_.setSelLength(int(with.size()));
  control_.setTextBkColor(marker && markerBack_ > 0 ? markerBack_ : textBack_);
  control_.setForeColor(marker ? markerFore_ : (textFore_ < 0 ? 0 : textFore_));
  control_.setSelStart(pos + int(with.size()));
  control_.setSelLength(0);
}

bool ControlCommentText::inMarkerColours(int pos) const {
  const int start = control_.selStart(), length = control_.selLength();
  control_.setSelStart(pos);
  control_.setSelLength(1);
  // A marker background never chosen (0) is not set on markers.
  const bool marked =
      (markerBack_ <= 0 || control_.textBkColor() == markerBack_) && control_.foreColor() == markerFore_;
  control_.setSelStart(start);
  control_.setSelLength(length);
  return marked;
}

// --- On a plain string ------------------------------------------------------------

void PlainCommentText::replace(int pos, int length, const QString &with, bool marker) {
  text_.replace(pos, length, with);
  if (mask_.isEmpty()) return;
  if (mask_.size() < text_.size() - with.size() + length) mask_ = mask_.leftJustified(text_.size() - with.size() + length, u'm');
  mask_.replace(pos, length, QString(with.size(), marker ? u'm' : u't'));
}

bool PlainCommentText::inMarkerColours(int pos) const { return pos >= mask_.size() || mask_.at(pos) == u'm'; }

}  // namespace vh::scribe
