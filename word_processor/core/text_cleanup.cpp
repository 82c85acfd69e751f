#include "word_processor/core/text_cleanup.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "common/platform/widgets/text_control_positions.h"
#include "common/core/text_helpers.h"

namespace vh::scribe::cleanup {

QString applyEdits(const QString &text, const QList<Edit> &edits) {
  if (edits.isEmpty()) return text;
  QString out;
  out.reserve(text.size());
  qsizetype at = 0;
  for (const Edit &e : edits) {
    out.append(QStringView(text).mid(at, e.start - at));
    out.append(e.replacement);
    at = e.start + e.length;
  }
  out.append(QStringView(text).mid(at));
  return out;
}

namespace {

// Whether the paragraph end after `block` separates two paragraphs of the
// same frame (no table cell or frame bound between them).
bool joinsWithinFrame(const QTextBlock &block) {
  const QTextBlock next = block.next();
  if (!next.isValid()) return false;
  QTextCursor a(block), b(next);
  if (a.currentFrame() != b.currentFrame()) return false;
  QTextTable *table = a.currentTable();
  if (table != b.currentTable()) return false;
  return !table || table->cellAt(a) == table->cellAt(b);
}

}  // namespace

QString workingText(const QTextDocument &document) {
  QString text = document.toRawText();
  // Without frames or tables every paragraph end is free to change.
  if (document.rootFrame()->childFrames().isEmpty()) return text;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const qsizetype end = b.position() + b.length() - 1;
    if (end >= 0 && end < text.size() && text[end] == kParagraphEnd && !joinsWithinFrame(b)) text[end] = kFixedBreak;
  }
  // Where a table or frame begins or ends the text holds a mark of its own
  // in place of a paragraph end: a bound as well.
  for (QChar &c : text)
    if (c == QChar(0xFDD0) || c == QChar(0xFDD1)) c = kFixedBreak;
  return text;
}

namespace {

// Whether a replacement would end a paragraph or a frame where it goes in.
bool breaksParagraph(const QString &text) { return std::any_of(text.begin(), text.end(), endsQtParagraph); }

// The first of the edits up to `last` that, with every one between, lies
// in the text of one paragraph over characters of one format (no object):
// their replacements and the text between them can go in as one, which
// leaves every character and format as the edits one by one would.  Each
// edit replaces at least one character and puts in no paragraph end.
qsizetype firstOfOneRun(const QTextDocument &document, const QList<Edit> &edits, qsizetype last, QStringView text,
                        FormatRuns &runs) {
  const auto mergeable = [](const Edit &e) { return e.length > 0 && !breaksParagraph(e.replacement); };
  const Edit &e = edits[last];
  if (last == 0 || !mergeable(e) || !mergeable(edits[last - 1])) return last;
  // With the text at hand a paragraph end between the two, or in the
  // last, tells without asking the document for the paragraph.
  if (!text.isEmpty()) {
    const qsizetype from = edits[last - 1].start, to = e.start + e.length;
    if (from < 0 || to > text.size()) return last;
    // Each looked for by Qt's wide search: most edits have a paragraph
    // end between them, found at once.
    const QStringView between = text.mid(from, to - from);
    for (QChar stop : {kParagraphEnd, kFixedBreak, QChar(0xFDD0), QChar(0xFDD1)})
      if (between.contains(stop)) return last;
  }
  const QTextBlock block = document.findBlock(int(e.start));
  if (edits[last - 1].start < block.position()) return last;
  const auto run = runs.stretch(block, int(e.start), int(e.start + e.length));
  if (!run) return last;
  const qsizetype runStart = run->from;
  qsizetype first = last;
  while (first > 0 && edits[first - 1].start >= runStart && mergeable(edits[first - 1])) --first;
  return first;
}

}  // namespace

namespace {

// The character format every character of a document has when its
// format collection holds one character format only (a text loaded
// plain).  That one is always the empty format: Qt puts it in first for
// the document's first paragraph and never takes a format out, so any
// other format in use makes a second.  A replaced character's format then
// need not be looked up, which costs about a tenth of a one-character
// replacement.
std::optional<QTextCharFormat> onlyCharFormat(const QTextDocument &document) {
  int charFormats = 0;
  for (const QTextFormat &f : document.allFormats())
    if (f.isCharFormat() && ++charFormats > 1) return std::nullopt;
  return QTextCharFormat();
}


// The length of a text of `size` characters once the edits are made.
qsizetype sizeAfter(qsizetype size, const QList<Edit> &edits) {
  for (const Edit &e : edits) size += e.replacement.size() - e.length;
  return size;
}

}  // namespace

int applyToDocument(QTextDocument &document, const QList<Edit> &edits, QStringView text) {
  int made = 0;
  const bool framed = !document.rootFrame()->childFrames().isEmpty();
  // Edits put in no format of their own, so one format stays the only one.
  const std::optional<QTextCharFormat> only = onlyCharFormat(document);
  QTextCursor c(&document), at(&document);
  FormatRuns runs;
  std::vector<StretchEdit> pieces;
  // Taken once: made from the last, an edit changes nothing before the
  // ones still to come, so whether each lies inside the text is the same
  // asked of the document before them all.
  const qsizetype end = document.characterCount() - 1;
  for (qsizetype k = edits.size() - 1; k >= 0; --k) {
    const Edit &e = edits[k];
    if (e.start < 0 || e.start + e.length > end) continue;
    // Neighbours in one paragraph and format go in as one replacement: a
    // change in the document costs about as much whatever its length.
    const qsizetype first = firstOfOneRun(document, edits, k, text, runs);
    if (first < k) {
      pieces.clear();
      for (qsizetype i = first; i <= k; ++i)
        pieces.push_back({int(edits[i].start), int(edits[i].start + edits[i].length), edits[i].replacement});
      replaceInOneFormat(c, runs, pieces);
      made += int(k - first + 1);
      k = first;
      continue;
    }
    // A paragraph end put in may start a paragraph where one was read.
    if (breaksParagraph(e.replacement)) runs.forget();
    if (framed) {
      // A change over a cell or frame bound would break the table.
      bool fixed = false;
      for (QTextBlock b = document.findBlock(int(e.start)); b.isValid() && b.position() < e.start + e.length; b = b.next()) {
        const qsizetype end = b.position() + b.length() - 1;
        if (end >= e.start && end < e.start + e.length && !joinsWithinFrame(b)) fixed = true;
      }
      if (fixed) continue;
    }
    c.setPosition(int(e.start));
    c.setPosition(int(e.start + e.length), QTextCursor::KeepAnchor);
    // Only a table makes a selection complex.
    if (framed && c.hasComplexSelection()) continue;
    if (e.replacement.isEmpty()) {
      c.removeSelectedText();
    } else {
      // The replacement takes the format of the first character replaced,
      // which the selection's own end gives where it is one character.
      if (only) {
        c.insertText(e.replacement, *only);
      } else {
        if (e.length != 1) at.setPosition(int(e.start + 1));
        c.insertText(e.replacement, (e.length == 1 ? c : at).charFormat());
      }
    }
    ++made;
  }
  return made;
}

const QString &WorkingText::text() {
  if (!known_) {
    text_ = workingText(document_);
    known_ = true;
  }
  return text_;
}

int WorkingText::apply(const QList<Edit> &edits) {
  if (edits.isEmpty()) return 0;
  // Held-back removals stand before these edits.
  flush();
  const bool carried = known_;
  // The working text and the document differ in length by a constant:
  // what the document keeps after its last paragraph.
  const qsizetype offset = known_ ? text_.size() - document_.characterCount() : 0;
  const int made = applyToDocument(document_, edits, carried ? QStringView(text_) : QStringView());
  known_ = false;
  if (!carried || made != edits.size()) return made;
  for (const Edit &e : edits)
    if (breaksParagraph(e.replacement)) return made;
  const qsizetype size = sizeAfter(text_.size(), edits);
  if (size - document_.characterCount() != offset) return made;
  carry(edits, size);
  known_ = true;
  return made;
}

void WorkingText::carry(const QList<Edit> &edits, qsizetype size) {
  if (std::all_of(edits.begin(), edits.end(), [](const Edit &e) { return e.replacement.size() <= e.length; })) {
    // Nothing grows: the text is moved up in place, without a copy.
    QChar *data = text_.data();
    qsizetype write = 0, read = 0;
    for (const Edit &e : edits) {
      if (write != read) std::memmove(data + write, data + read, size_t(e.start - read) * sizeof(QChar));
      write += e.start - read;
      std::copy(e.replacement.begin(), e.replacement.end(), data + write);
      write += e.replacement.size();
      read = e.start + e.length;
    }
    if (write != read) std::memmove(data + write, data + read, size_t(text_.size() - read) * sizeof(QChar));
    text_.truncate(size);
  } else {
    text_ = applyEdits(text_, edits);
  }
}

int WorkingText::gather(const QList<Edit> &edits) {
  if (edits.isEmpty()) return 0;
  // Held back only where applyToDocument would make every edit, the same
  // way alone as together: removals inside the document's text, with no
  // table or frame whose bounds could stop one.
  const QString &current = text();
  const qsizetype offset = held_.empty() ? current.size() - document_.characterCount() : offset_;
  const qsizetype end = current.size() - offset - 1;
  qsizetype last = 0;
  const bool holdable = document_.rootFrame()->childFrames().isEmpty() &&
                        std::all_of(edits.begin(), edits.end(), [&](const Edit &e) {
                          const bool ok = e.replacement.isEmpty() && e.length > 0 && e.start >= last &&
                                          e.start + e.length <= end;
                          last = e.start + e.length;
                          return ok;
                        });
  if (!holdable) return apply(edits);
  offset_ = offset;
  // Each removal in the document's terms: the k-th character of the
  // carried text is the k-th one the held stretches leave.  The stretch
  // from its first character to its last takes in the held ones between.
  std::vector<std::pair<qsizetype, qsizetype>> added;
  added.reserve(size_t(edits.size()));
  size_t h = 0;
  qsizetype shift = 0;
  const auto original = [&](qsizetype at) {
    while (h < held_.size() && held_[h].first <= at + shift) {
      shift += held_[h].second - held_[h].first;
      ++h;
    }
    return at + shift;
  };
  for (const Edit &e : edits) {
    const qsizetype from = original(e.start);
    added.push_back({from, original(e.start + e.length - 1) + 1});
  }
  // Stretches that meet are joined, not only those that overlap: a
  // commented line's removal and the empty line's after it are then one
  // Qt removal, which costs about as much as each alone.
  std::vector<std::pair<qsizetype, qsizetype>> merged;
  merged.reserve(held_.size() + added.size());
  size_t a = 0, b = 0;
  while (a < held_.size() || b < added.size()) {
    const auto &next = b == added.size() || (a < held_.size() && held_[a].first < added[b].first) ? held_[a++] : added[b++];
    if (!merged.empty() && next.first <= merged.back().second) merged.back().second = std::max(merged.back().second, next.second);
    else merged.push_back(next);
  }
  held_ = std::move(merged);
  carry(edits, sizeAfter(current.size(), edits));
  return int(edits.size());
}

WorkingText::~WorkingText() {
  if (held_.empty()) return;
  Q_ASSERT_X(false, "WorkingText", "removals still held when the working text goes: flush() first");
  qCritical("WorkingText: %zu held removals made after the caller's edit block", held_.size());
  flush();
}

void WorkingText::forget() {
  if (!held_.empty()) {
    Q_ASSERT_X(false, "WorkingText::forget", "removals still held: flush() before changing the document");
    qCritical("WorkingText: %zu held removals dropped, the document changed before they were made", held_.size());
    held_.clear();
  }
  known_ = false;
}

void WorkingText::flush() {
  if (held_.empty()) return;
  QList<Edit> removals;
  removals.reserve(qsizetype(held_.size()));
  for (const auto &[from, to] : held_) removals.append({from, to - from, QString()});
  held_.clear();
  const int made = applyToDocument(document_, removals);
  // gather() holds only what applyToDocument makes whole; should that
  // ever differ, the carried text no longer tells the document's.
  Q_ASSERT(made == removals.size());
  if (made != removals.size()) known_ = false;
}

QList<Edit> replaceEvery(const QString &text, QChar from, QChar to) {
  QList<Edit> edits;
  const QString replacement(to);
  for (qsizetype i = text.indexOf(from); i >= 0; i = text.indexOf(from, i + 1)) edits.append({i, 1, replacement});
  return edits;
}

QList<Edit> emptyLinePass(const QString &text, qsizetype from, qsizetype to) {
  QList<Edit> edits;
  from = std::clamp<qsizetype>(from, 0, text.size());
  to = std::clamp<qsizetype>(to, from, text.size());
  // Only a paragraph end can begin an empty line, and Qt's wide search
  // finds the next one several characters a step, where reading each
  // character cost three times as much over a long text.
  for (qsizetype i = from; i + 1 < to;) {
    i = text.indexOf(kParagraphEnd, i);
    if (i < 0 || i + 1 >= to) break;
    if (text[i + 1] == kParagraphEnd) {
      edits.append({i, 1, QString()});
      i += 2;
    } else {
      ++i;
    }
  }
  return edits;
}

namespace {

// Appends a removal after asking; false when the user cancelled.
bool removeAfterAsking(MarkerResult &r, qsizetype start, qsizetype length, const Confirm &confirm, bool *removed) {
  *removed = false;
  const Answer a = confirm ? confirm(start, length) : Answer::Yes;
  if (a == Answer::Cancel) {
    r.cancelled = true;
    return false;
  }
  if (a == Answer::Yes) {
    r.edits.append({start, length, QString()});
    *removed = true;
  }
  return true;
}

void clampRange(const QString &text, qsizetype &from, qsizetype &to) {
  from = std::clamp<qsizetype>(from, 0, text.size());
  to = std::clamp<qsizetype>(to, from, text.size());
}

}  // namespace

MarkerResult commentedLines(const QString &text, qsizetype from, qsizetype to, const QString &marker,
                            const Confirm &confirm) {
  MarkerResult r;
  clampRange(text, from, to);
  if (marker.isEmpty()) return r;
  qsizetype i = from;
  while (true) {
    const qsizetype m = text.indexOf(marker, i);
    if (m < 0 || m >= to) break;
    // To the line's end and the end itself; a cell or frame bound ends the
    // line but stays.  A marker inside a line leaves the text before it a
    // line of its own: its end stays, or the next line would join it.
    const bool wholeLine = m == 0 || text[m - 1] == kParagraphEnd || text[m - 1] == kFixedBreak;
    qsizetype end = m;
    while (end < text.size() && text[end] != kParagraphEnd && text[end] != kFixedBreak) ++end;
    if (wholeLine && end < text.size() && text[end] == kParagraphEnd) ++end;
    bool removed = false;
    if (!removeAfterAsking(r, m, end - m, confirm, &removed)) break;
    // Removed: the text after the line now stands where the marker was.
    i = removed ? end : m + marker.size();
    if (i >= text.size()) break;
  }
  return r;
}

MarkerResult markerOccurrences(const QString &text, qsizetype from, qsizetype to, const QString &marker,
                               const Confirm &confirm) {
  MarkerResult r;
  clampRange(text, from, to);
  if (marker.isEmpty()) return r;
  for (qsizetype m = text.indexOf(marker, from); m >= 0 && m + marker.size() <= to; m = text.indexOf(marker, m + marker.size())) {
    bool removed = false;
    if (!removeAfterAsking(r, m, marker.size(), confirm, &removed)) break;
  }
  return r;
}

namespace {

bool isLevelCharacter(QChar c) { return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('g')); }

// The level as a number: the one character after the marker, 0 when it
// is no digit.  A heading that begins with a number ("1999 ...") after a
// level-1 marker is still level 1.
int levelNumber(const QString &text, qsizetype at) {
  return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9') ? text[at].unicode() - '0' : 0;
}

}  // namespace

MarkerResult tocMarkers(const QString &text, qsizetype from, qsizetype to, const QString &marker, int rangeEntry,
                        const Confirm &confirm) {
  MarkerResult r;
  clampRange(text, from, to);
  if (marker.isEmpty()) return r;
  for (qsizetype m = text.indexOf(marker, from); m >= 0 && m + marker.size() <= to;) {
    const qsizetype after = m + marker.size();
    if (rangeEntry >= 1 && rangeEntry <= 4 && levelNumber(text, after) < rangeEntry + 1) {
      m = text.indexOf(marker, after);
      continue;
    }
    const qsizetype length = marker.size() + (after < text.size() && isLevelCharacter(text[after]) ? 1 : 0);
    bool removed = false;
    if (!removeAfterAsking(r, m, length, confirm, &removed)) break;
    m = text.indexOf(marker, m + length);
  }
  return r;
}

namespace {

// A line of the selection, seen in place.  With letter case counting, the
// first four code units packed into `key` decide most comparisons without
// reading the line itself, which for a long list lies anywhere in memory.
struct SortLine {
  quint64 key = 0;
  QStringView text;
};

quint64 leadingUnits(QStringView line) {
  quint64 key = 0;
  for (qsizetype i = 0; i < 4; ++i) key = (key << 16) | (i < line.size() ? line[i].unicode() : 0u);
  return key;
}

// The selection's lines in order: split at paragraph ends and soft breaks,
// lines of blanks alone dropped, stable for equal lines.
std::vector<SortLine> sortedLineViews(const QString &selection, bool caseSensitive, bool ascending) {
  std::vector<SortLine> lines;
  const QChar *data = selection.constData();
  const qsizetype size = selection.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i <= size; ++i) {
    if (i == size || data[i] == kParagraphEnd || data[i] == kSoftBreak) {
      const QStringView line(data + start, i - start);
      if (!onlyBlanks(line)) lines.push_back({caseSensitive ? leadingUnits(line) : 0, line});
      start = i + 1;
    }
  }
  // Without letter case, the list view's own order, which knows the
  // language's letters.
  if (!caseSensitive) {
    std::vector<SortLine> sorted;
    sorted.reserve(lines.size());
    for (qsizetype i : listTextOrder(qsizetype(lines.size()), [&lines](qsizetype i) { return lines[size_t(i)].text.toString(); },
                                     !ascending))
      sorted.push_back(lines[size_t(i)]);
    return sorted;
  }
  // Code unit order, as QString::compare has it; the key is the same order
  // over the first four units, a shorter line coming first.
  auto before = [ascending](const SortLine &a, const SortLine &b) {
    if (a.key != b.key) return ascending ? a.key < b.key : b.key < a.key;
    const int c = a.text.compare(b.text, Qt::CaseSensitive);
    return ascending ? c < 0 : c > 0;
  };
  // A long list is sorted in two halves side by side, then merged; both
  // steps keep equal lines in their order.
  constexpr size_t kHalvesFrom = 20'000;
  if (lines.size() < kHalvesFrom) {
    std::stable_sort(lines.begin(), lines.end(), before);
    return lines;
  }
  const auto middle = lines.begin() + std::ptrdiff_t(lines.size() / 2);
  std::thread first([&] { std::stable_sort(lines.begin(), middle, before); });
  std::stable_sort(middle, lines.end(), before);
  first.join();
  std::inplace_merge(lines.begin(), middle, lines.end(), before);
  return lines;
}

}  // namespace

QString sortLines(const QString &selection, bool caseSensitive, bool ascending) {
  const std::vector<SortLine> lines = sortedLineViews(selection, caseSensitive, ascending);
  qsizetype size = 0;
  for (const SortLine &line : lines) size += line.text.size() + 1;
  QString joined;
  joined.reserve(size);
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) joined += kParagraphEnd;
    joined += lines[k].text;
  }
  return joined;
}

QStringList sortedLineList(const QString &selection, bool caseSensitive, bool ascending) {
  const std::vector<SortLine> lines = sortedLineViews(selection, caseSensitive, ascending);
  QStringList list;
  list.reserve(qsizetype(lines.size()));
  for (const SortLine &line : lines) list.append(line.text.toString());
  return list;
}

qsizetype paragraphStartBefore(const QString &text, qsizetype caret) {
  caret = std::clamp<qsizetype>(caret, 0, text.size());
  auto at = [&text](qsizetype k) { return k >= 0 && k < text.size() ? text[k] : QChar(); };
  for (qsizetype p = caret; p > 0; --p) {
    // The paragraph starts at p when what precedes p ends a paragraph.
    if (at(p - 1) == QLatin1Char('\t') && at(p - 2) == kParagraphEnd) return p - 1;
    if (at(p - 1) == kParagraphEnd && at(p - 2) == kParagraphEnd) return p;
    if ((at(p - 1) == QLatin1Char('\t') || at(p - 1) == kParagraphEnd) && at(p - 2) == QLatin1Char(' ') &&
        at(p - 3) == kParagraphEnd)
      return p;
  }
  return 0;
}

QList<Edit> lineEndsToEnd(const QString &text, qsizetype start, bool twoLineEndsEndParagraph, bool tabEndsParagraph) {
  QList<Edit> edits;
  const qsizetype last = text.size() - 4;
  auto at = [&text](qsizetype k) { return k >= 0 && k < text.size() ? text[k] : QChar(); };
  for (qsizetype i = std::max<qsizetype>(start, 0); i < last; ++i) {
    if (text[i] != kParagraphEnd) continue;
    if (twoLineEndsEndParagraph) {
      // Two ends, also with one or two blanks between them.
      qsizetype k = i + 1;
      while (k < i + 3 && at(k) == QLatin1Char(' ')) ++k;
      if (at(k) == kParagraphEnd) break;
    }
    if (tabEndsParagraph && at(i + 1) == QLatin1Char('\t')) break;
    edits.append({i, 1, QString()});
  }
  return edits;
}

QList<Edit> lineEndsInSelection(const QString &text, qsizetype from, qsizetype to) {
  QList<Edit> edits;
  clampRange(text, from, to);
  const qsizetype last = std::min(to, text.size() - 3);
  for (qsizetype i = from; i < last; ++i)
    if (text[i] == kParagraphEnd) edits.append({i, 1, QString()});
  return edits;
}

}  // namespace vh::scribe::cleanup
