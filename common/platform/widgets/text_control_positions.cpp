#include "common/platform/widgets/text_control_positions.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh {

namespace {

constexpr QChar kParagraphSeparator(0x2029);
// Qt positions put in from which the pairs are found anew, lazily, over
// the whole text rather than in the stretch put in, where the stretch is
// also at least half the text: a page replaced whole is read once as raw
// text, not a copy of each paragraph, while a paste or a format change of
// a selection in a longer text still costs only its own stretch.
constexpr int kRescanWholeFrom = 1 << 16;
constexpr QChar kLineSeparator(0x2028);

// The Qt positions of the pairs that start before `limit` in a text that
// starts at Qt position `start`.
// Whether any of the units is a surrogate half.
bool holdsSurrogate(const char16_t *units, qsizetype size) {
  qsizetype i = 0;
#if defined(__SSE2__)
  const __m128i mask = _mm_set1_epi16(short(0xF800)), half = _mm_set1_epi16(short(0xD800));
  const auto halves = [&](qsizetype at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + at));
    return _mm_cmpeq_epi16(_mm_and_si128(v, mask), half);
  };
  // Four loads a test: the whole text is looked at several times for each
  // find-and-replace, and a test a load cost more than the loads.
  for (; i + 32 <= size; i += 32) {
    const __m128i any = _mm_or_si128(_mm_or_si128(halves(i), halves(i + 8)), _mm_or_si128(halves(i + 16), halves(i + 24)));
    if (_mm_movemask_epi8(any) != 0) return true;
  }
  for (; i + 8 <= size; i += 8)
    if (_mm_movemask_epi8(halves(i)) != 0) return true;
#endif
  for (; i < size; ++i)
    if ((units[i] & 0xF800u) == 0xD800u) return true;
  return false;
}

void findPairs(QStringView text, int start, int limit, std::vector<int> &out) {
  // Most texts hold no surrogate at all: a stretch is first looked at as a
  // whole, and only a stretch holding one is read unit by unit.
  constexpr qsizetype kStretch = 256;
  const char16_t *units = text.utf16();
  const qsizetype size = std::min<qsizetype>(text.size(), qsizetype(limit) - start);
  for (qsizetype from = 0; from < size; from += kStretch) {
    const qsizetype to = std::min(size, from + kStretch);
    if (!holdsSurrogate(units + from, to - from)) continue;
    // A low half is never a high one, so a pair across two stretches is
    // found from the first.
    for (qsizetype i = from; i < to; ++i)
      if (QChar::isHighSurrogate(units[i]) && i + 1 < text.size() && QChar::isLowSurrogate(units[i + 1]))
        out.push_back(start + int(i));
  }
}

// How many units of the text are U+2029.
qsizetype countParagraphEnds(const char16_t *units, qsizetype size) {
  qsizetype i = 0, count = 0;
#if defined(__SSE2__)
  // Each lane counts its own finds (a find is -1 there), emptied before
  // it could overflow.
  const __m128i end = _mm_set1_epi16(short(0x2029));
  while (i + 8 <= size) {
    __m128i lanes = _mm_setzero_si128();
    const qsizetype stop = std::min(size - 7, i + 8 * 0x7FFF);
    for (; i < stop; i += 8)
      lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i)), end));
    alignas(16) quint16 counts[8];
    _mm_store_si128(reinterpret_cast<__m128i *>(counts), lanes);
    for (const quint16 c : counts) count += c;
  }
#endif
  for (; i < size; ++i) count += units[i] == 0x2029;
  return count;
}

// The index of the first U+2028 or U+2029 at or after `from`, or `size`.
qsizetype nextQtBreak(const char16_t *units, qsizetype from, qsizetype size) {
  qsizetype i = from;
#if defined(__SSE2__)
  const __m128i mask = _mm_set1_epi16(short(0xFFFE)), breakUnit = _mm_set1_epi16(short(0x2028));
  for (; i + 8 <= size; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
    const unsigned hits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, mask), breakUnit)));
    if (hits != 0) return i + __builtin_ctz(hits) / 2;
  }
#endif
  for (; i < size; ++i)
    if ((units[i] & 0xFFFEu) == 0x2028u) return i;
  return size;
}

// Qt's raw text in the control's form, written from `to` on: U+2029 as
// CR LF, U+2028 as LF, every other unit as it is, the stretches between
// breaks copied whole.  Returns the end of what it wrote.
char16_t *copyQtText(char16_t *to, const char16_t *units, qsizetype size) {
  qsizetype done = 0;
  for (qsizetype end = nextQtBreak(units, 0, size); end < size; end = nextQtBreak(units, done, size)) {
    std::memcpy(to, units + done, size_t(end - done) * sizeof(char16_t));
    to += end - done;
    if (units[end] == kParagraphSeparator.unicode()) *to++ = u'\r';
    *to++ = u'\n';
    done = end + 1;
  }
  std::memcpy(to, units + done, size_t(size - done) * sizeof(char16_t));
  return to + (size - done);
}

}  // namespace

QString controlTextToQt(const QString &text) {
  // Written in place: a large text would otherwise grow a character at a time.
  QString out(text.size(), Qt::Uninitialized);
  QChar *to = out.data();
  const QChar *from = text.constData(), *end = from + text.size();
  while (from < end) {
    const QChar ch = *from++;
    if (ch == u'\r') {
      *to++ = kParagraphSeparator;
      if (from < end && *from == u'\n') ++from;
    } else {
      *to++ = ch == u'\n' ? kLineSeparator : ch;
    }
  }
  out.truncate(to - out.constData());
  return out;
}

QString plainTextAsParagraphs(const QString &text) {
  if (!text.contains(u'\n') && !text.contains(u'\r')) return text;
  QString out;
  out.reserve(text.size() + text.size() / 16);
  const QChar *from = text.constData(), *end = from + text.size();
  while (from < end) {
    const QChar ch = *from++;
    if (ch == u'\r' || ch == u'\n') {
      out += QLatin1String("\r\n");
      if (ch == u'\r' && from < end && *from == u'\n') ++from;
    } else {
      out += ch;
    }
  }
  return out;
}

StringPositions::StringPositions(QStringView text) {
  findPairs(text, 0, std::numeric_limits<int>::max(), pairs_);
}

int StringPositions::position(qsizetype index) const {
  return int(index) - int(std::lower_bound(pairs_.begin(), pairs_.end(), int(index)) - pairs_.begin());
}

qsizetype StringPositions::index(int position) const {
  // The k-th pair (from 0) stands at control position pairs_[k] - k.
  qsizetype low = 0, high = qsizetype(pairs_.size());
  while (low < high) {
    const qsizetype mid = (low + high) / 2;
    if (pairs_[size_t(mid)] - mid < position)
      low = mid + 1;
    else
      high = mid;
  }
  return position + low;
}

int StringPositions::length(QStringView text) {
  std::vector<int> pairs;
  findPairs(text, 0, std::numeric_limits<int>::max(), pairs);
  return int(text.size() - qsizetype(pairs.size()));
}

std::vector<qsizetype> lineEndsAtFlowEdges(const QTextDocument &doc, QStringView text) {
  std::vector<qsizetype> edges;
  // A text without tables or frames has one flow: nothing to walk.
  if (doc.rootFrame()->childFrames().isEmpty()) return edges;
  // Where a paragraph stands: its frame and, in a table, its cell.
  const auto placeOf = [](const QTextBlock &b) {
    const QTextCursor c(b);
    const QTextTable *table = c.currentTable();
    if (!table) return std::tuple(c.currentFrame(), -1, -1);
    const QTextTableCell cell = table->cellAt(c);
    return std::tuple(c.currentFrame(), cell.row(), cell.column());
  };
  QTextBlock b = doc.begin();
  if (!b.isValid()) return edges;
  // Each paragraph but the last ends with the next CR LF of the text.
  const QStringView crlf = u"\r\n";
  qsizetype at = text.indexOf(crlf);
  auto here = placeOf(b);
  for (QTextBlock next = b.next(); next.isValid() && at >= 0; next = next.next()) {
    const auto there = placeOf(next);
    if (here != there) edges.push_back(at);
    here = there;
    at = text.indexOf(crlf, at + 2);
  }
  return edges;
}

bool touchesFlowEdge(const std::vector<qsizetype> &edges, qsizetype from, qsizetype to) {
  // A line end at p holds p and p + 1.
  const auto first = std::lower_bound(edges.begin(), edges.end(), from - 1);
  return first != edges.end() && *first < to;
}

int controlLength(QStringView controlText) {
  int length = 0;
  const qsizetype size = controlText.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar ch = controlText[i];
    if (ch.isHighSurrogate() && i + 1 < size && controlText[i + 1].isLowSurrogate()) {
      ++i;
      ++length;
    } else if (ch == u'\r') {
      if (i + 1 < size && controlText[i + 1] == u'\n') ++i;
      length += 2;
    } else {
      // A lone LF is a line break, one position; U+2029 and the frame
      // marks are paragraph ends, two.
      length += ch == u'\n' || !endsQtParagraph(ch) ? 1 : 2;
    }
  }
  return length;
}

std::optional<FormatStretch> FormatRuns::stretch(const QTextBlock &block, int rangeFrom, int rangeTo) {
  if (!block.isValid()) return std::nullopt;
  if (block.position() != position_) {
    // One walk forward through the paragraph's fragments.
    position_ = block.position();
    text_ = block.text();
    runs_.clear();
    int format = -1;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int from = f.position(), to = from + f.length();
      if (!runs_.empty() && f.charFormatIndex() == format && runs_.back().to == from) {
        runs_.back().to = to;
      } else {
        format = f.charFormatIndex();
        runs_.push_back({from, to, f.charFormat().objectType() != QTextFormat::NoObject});
      }
    }
  }
  const int textEnd = position_ + int(text_.size());
  if (rangeFrom < position_ || rangeTo > textEnd || rangeFrom > rangeTo) return std::nullopt;
  // The run holding rangeFrom: the last that starts at or before it (at a
  // change of format, the one it starts).
  auto it = std::upper_bound(runs_.begin(), runs_.end(), rangeFrom, [](int at, const Run &r) { return at < r.from; });
  if (it == runs_.begin()) return std::nullopt;
  --it;
  if (it->from > rangeFrom || it->to < rangeTo || it->object) return std::nullopt;
  return FormatStretch{it->from, it->to};
}

void replaceInOneFormat(QTextCursor &cursor, const FormatRuns &runs, const std::vector<StretchEdit> &edits) {
  if (edits.empty()) return;
  const QStringView text = runs.text();
  const int base = runs.position(), from = edits.front().from, to = edits.back().to;
  qsizetype size = to - from;
  for (const StretchEdit &e : edits) size += e.with.size() - (e.to - e.from);
  QString stretch;
  stretch.reserve(size);
  int done = from;
  for (const StretchEdit &e : edits) {
    stretch += text.mid(done - base, e.from - done);
    stretch += e.with;
    done = e.to;
  }
  // The format of the first character replaced, as Qt's insertion over a
  // selection of it would take.
  cursor.setPosition(from + 1);
  const QTextCharFormat format = cursor.charFormat();
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  if (stretch.isEmpty()) cursor.removeSelectedText();
  else cursor.insertText(stretch, format);
}

bool holdsLoneLineFeed(const QString &text) {
  const qsizetype size = text.size();
  for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = at + 1 < size ? text.indexOf(u'\n', at + 1) : -1)
    if (at == 0 || text.at(at - 1) != u'\r') return true;
  return false;
}

TextPositions::TextPositions(QTextDocument *document, QObject *parent) : QObject(parent) {
  setDocument(document);
}

void TextPositions::setDocument(QTextDocument *document) {
  if (connection_) disconnect(connection_);
  document_ = document;
  scannedCount_ = -1;
  textValid_ = false;
  pendingText_.reset();
  if (!document_) return;
  // Qt reports changes only to a document that has a layout.
  document_->documentLayout();
  connection_ = connect(document_, &QTextDocument::contentsChange, this, &TextPositions::contentsChanged);
}

int TextPositions::lastQtPosition() const { return document_ ? document_->characterCount() - 1 : 0; }

// Keeps the pair list up to date from the change alone, so typing in a
// long text costs no rescan.  Qt merges the changes of one edit block into
// one range; when the counts do not add up, or the range put in is long
// and at least half the text (kRescanWholeFrom), the next query rescans
// the whole text.
void TextPositions::contentsChanged(int from, int removed, int added) {
  if (expected_ && expected_->formatsOnly) {
    const bool same = removed == added && expected_->characterCount == document_->characterCount();
    expected_.reset();
    if (same) return;
    scannedCount_ = -1;
  }
  textValid_ = false;
  pendingText_.reset();
  if (expected_) {
    const bool holds = scannedCount_ >= 0 && expected_->characterCount == document_->characterCount();
    if (holds) pairs_ = std::move(expected_->pairs);
    if (holds) pendingText_ = std::move(expected_->text);
    scannedCount_ = holds ? document_->characterCount() : -1;
    expected_.reset();
    return;
  }
  if (scannedCount_ < 0) return;
  // A long stretch that is most of the text (a page replaced whole) is
  // scanned when next asked for, in one pass over the raw text: read a
  // paragraph at a time now, it cost a copy of each paragraph.  A shorter
  // share is read now, so the cost follows the change, not the text.
  const bool mostOfTheText =
      added >= kRescanWholeFrom && qint64(added) * 2 >= qint64(document_->characterCount());
  if (scannedCount_ + added - removed != document_->characterCount() || mostOfTheText) {
    scannedCount_ = -1;
    return;
  }
  const auto first = std::lower_bound(pairs_.begin(), pairs_.end(), from);
  const auto last = std::lower_bound(first, pairs_.end(), from + removed);
  const auto kept = pairs_.erase(first, last);
  for (auto it = kept; it != pairs_.end(); ++it) *it += added - removed;
  scannedCount_ = document_->characterCount();
  // One character either side: a pair may have been cut at the edge.
  scanRange(std::max(0, from - 1), std::min(scannedCount_, from + added + 1));
}

void TextPositions::scanRange(int from, int to) const {
  if (from >= to) return;
  const auto first = std::lower_bound(pairs_.begin(), pairs_.end(), from);
  const auto last = std::lower_bound(first, pairs_.end(), to);
  const auto at = pairs_.erase(first, last);
  // Read a paragraph at a time: a pair never spans a paragraph end, and a
  // long changed stretch is not copied whole.
  std::vector<int> found;
  QTextBlock block = document_->findBlock(from);
  for (int start = block.position(); block.isValid() && start < to; start += block.length(), block = block.next()) {
    const int skip = std::max(0, from - start);
    findPairs(QStringView(block.text()).mid(skip), start + skip, to, found);
  }
  pairs_.insert(at, found.begin(), found.end());
}

void TextPositions::ensureScanned() const {
  if (!document_) return;
  // A change inside an edit block not yet reported (Qt reports it at the
  // block's end) leaves the pairs of before: the count tells.
  if (scannedCount_ >= 0 && scannedCount_ == document_->characterCount()) return;
  pairs_.clear();
  findPairs(document_->toRawText(), 0, std::numeric_limits<int>::max(), pairs_);
  scannedCount_ = document_->characterCount();
}

int TextPositions::toControl(int qtPosition) const {
  if (!document_) return 0;
  ensureScanned();
  const int qt = std::clamp(qtPosition, 0, lastQtPosition());
  const int paragraphsBefore = document_->findBlock(qt).blockNumber();
  const auto pairsBefore = std::lower_bound(pairs_.begin(), pairs_.end(), qt) - pairs_.begin();
  return qt + paragraphsBefore - int(pairsBefore);
}

int TextPositions::toQt(int controlPosition, Round round) const {
  if (!document_) return 0;
  // toControl rises with the Qt position; find the first Qt position that
  // reaches the wanted one.
  int low = 0, high = lastQtPosition();
  if (controlPosition <= 0) return 0;
  if (controlPosition >= toControl(high)) return high;
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (toControl(mid) < controlPosition)
      low = mid + 1;
    else
      high = mid;
  }
  if (toControl(low) > controlPosition && round == Round::Down) return low - 1;
  return low;
}

std::vector<int> TextPositions::toQtAscending(const std::vector<int> &controlPositions, Round round) const {
  std::vector<int> out;
  out.reserve(controlPositions.size());
  if (!document_) {
    out.resize(controlPositions.size(), 0);
    return out;
  }
  ensureScanned();
  // A pair counts once in the control's text and twice in Qt's: such a
  // text takes the search for each position.
  if (!pairs_.empty() || !std::is_sorted(controlPositions.begin(), controlPositions.end())) {
    for (int c : controlPositions) out.push_back(toQt(c, round));
    return out;
  }
  // Without pairs a paragraph numbered n starting at Qt position p starts
  // at control position p + n: its text, then its CR LF (the CR is the
  // Qt separator, the LF has no Qt position of its own).
  // Paragraph starts are counted along from their lengths: a block's own
  // position is a search of its own.
  const int end = lastQtPosition();
  QTextBlock block = document_->begin();
  QTextBlock next = block.next();
  int number = 0, start = 0;
  for (int c : controlPositions) {
    if (c <= 0) {
      out.push_back(0);
      continue;
    }
    while (next.isValid() && start + block.length() + number + 1 <= c) {
      start += block.length();
      block = next;
      next = block.next();
      ++number;
    }
    const int textLength = block.length() - 1;
    const int offset = c - (start + number);
    int qt;
    if (offset <= textLength) qt = start + offset;
    else if (round == Round::Down || !next.isValid()) qt = start + textLength;
    else qt = start + block.length();
    out.push_back(std::min(qt, end));
  }
  return out;
}

std::vector<int> TextPositions::toQtInAnyOrder(const std::vector<int> &controlPositions, Round round) const {
  if (std::is_sorted(controlPositions.begin(), controlPositions.end())) return toQtAscending(controlPositions, round);
  std::vector<int> order(controlPositions.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return controlPositions[size_t(a)] < controlPositions[size_t(b)]; });
  std::vector<int> sorted;
  sorted.reserve(order.size());
  for (int i : order) sorted.push_back(controlPositions[size_t(i)]);
  const std::vector<int> mapped = toQtAscending(sorted, round);
  std::vector<int> out(controlPositions.size());
  for (size_t k = 0; k < order.size(); ++k) out[size_t(order[k])] = mapped[k];
  return out;
}

int TextPositions::length() const { return toControl(lastQtPosition()); }

QString TextPositions::text() const {
  if (textValid_ && document_ && textCount_ != document_->characterCount()) {
    textValid_ = false;
    pendingText_.reset();
  }
  if (!textValid_ && pendingText_) {
    const TextChange &c = *pendingText_;
    qsizetype size = c.before.size();
    for (size_t r = 0; r < c.ends.size(); r += 2) size += c.replacement.size() - (c.ends[r + 1] - c.ends[r]);
    text_ = QString(size, Qt::Uninitialized);
    QChar *to = text_.data();
    qsizetype at = 0;
    const auto put = [&to](QStringView piece) {
      // An empty piece may have no data at all, which memcpy must not get.
      if (piece.isEmpty()) return;
      std::memcpy(static_cast<void *>(to), piece.data(), size_t(piece.size()) * sizeof(QChar));
      to += piece.size();
    };
    for (size_t r = 0; r < c.ends.size(); r += 2) {
      put(QStringView(c.before).mid(at, c.ends[r] - at));
      put(c.replacement);
      at = c.ends[r + 1];
    }
    put(QStringView(c.before).mid(at));
    pendingText_.reset();
    textValid_ = true;
    textCount_ = document_ ? document_->characterCount() : -1;
  }
  if (!textValid_) {
    text_ = !document_                                     ? QString()
            : document_->rootFrame()->childFrames().isEmpty() ? wholeFrameFreeText()
                                                              : text(0, lastQtPosition());
    textValid_ = true;
    textCount_ = document_ ? document_->characterCount() : -1;
  }
  return text_;
}

QString TextPositions::wholeFrameFreeText() const {
  // Without tables and frames every paragraph but the last ends with a
  // paragraph separator of its own in the raw text: the whole text is one
  // pass over it, not a copy of each paragraph's text.
  const QString raw = document_->toRawText();
  if (scannedCount_ < 0) {
    pairs_.clear();
    findPairs(raw, 0, std::numeric_limits<int>::max(), pairs_);
    scannedCount_ = document_->characterCount();
  }
  // One scan for both kinds of break, the text between them copied whole:
  // a search a paragraph for each kind cost more than the copy.
  const char16_t *units = reinterpret_cast<const char16_t *>(raw.utf16());
  const qsizetype size = raw.size();
  QString out(size + countParagraphEnds(units, size), Qt::Uninitialized);
  copyQtText(reinterpret_cast<char16_t *>(out.data()), units, size);
  return out;
}

QString TextPositions::text(int qtFrom, int qtTo) const {
  if (!document_) return QString();
  const int from = std::clamp(std::min(qtFrom, qtTo), 0, lastQtPosition());
  const int to = std::clamp(std::max(qtFrom, qtTo), 0, lastQtPosition());
  const QTextBlock first = document_->findBlock(from);
  // Written in place: a long text grown a character at a time spends most
  // of its time growing.  Each paragraph end is one Qt position and two
  // characters here.
  QString out(qsizetype(to - from) + document_->findBlock(to).blockNumber() - first.blockNumber() + 1,
              Qt::Uninitialized);
  char16_t *at = reinterpret_cast<char16_t *>(out.data());
  // The whole text read for itself also gives the pairs, where they are
  // not known, without a second copy of it.
  const bool scan = scannedCount_ < 0 && from == 0 && to == lastQtPosition();
  if (scan) pairs_.clear();
  int start = first.position();
  for (QTextBlock block = first; block.isValid() && start <= to; start += block.length(), block = block.next()) {
    const QString blockText = block.text();
    if (scan) findPairs(blockText, start, std::numeric_limits<int>::max(), pairs_);
    const int textEnd = start + int(blockText.size());
    const int segmentStart = std::max(from, start);
    const int segmentEnd = std::min(to, textEnd);
    // A paragraph's text holds no U+2029, so only its line breaks change.
    if (segmentEnd > segmentStart)
      at = copyQtText(at, reinterpret_cast<const char16_t *>(blockText.utf16()) + (segmentStart - start),
                      segmentEnd - segmentStart);
    if (to > textEnd && block.next().isValid()) {
      *at++ = u'\r';
      *at++ = u'\n';
    }
  }
  out.truncate(at - reinterpret_cast<const char16_t *>(out.constData()));
  if (scan) scannedCount_ = document_->characterCount();
  return out;
}

void TextPositions::expectReplacement(const std::vector<int> &qtEnds, int insertedLength) {
  expected_.reset();
  // Text without surrogates put in place of each range keeps every pair
  // outside the ranges and makes none; a removal alone could join two
  // lone halves, so it is read back.
  if (!document_ || insertedLength <= 0 || qtEnds.size() % 2 != 0) return;
  ensureScanned();
  Expected e;
  e.characterCount = scannedCount_;
  for (size_t r = 0; r < qtEnds.size(); r += 2) e.characterCount += insertedLength - (qtEnds[r + 1] - qtEnds[r]);
  e.pairs.reserve(pairs_.size());
  size_t r = 0;
  int shift = 0;
  for (int p : pairs_) {
    while (r < qtEnds.size() && qtEnds[r + 1] <= p) {
      shift += insertedLength - (qtEnds[r + 1] - qtEnds[r]);
      r += 2;
    }
    // Kept when neither half lies in the next range.
    if (r >= qtEnds.size() || p + 2 <= qtEnds[r]) e.pairs.push_back(p + shift);
  }
  expected_ = std::move(e);
}

void TextPositions::expectText(const std::vector<int> &controlEnds, const QString &replacement) {
  if (!expected_ || !textValid_ || !pairs_.empty() || !document_ || textCount_ != document_->characterCount() ||
      !document_->rootFrame()->childFrames().isEmpty() || controlEnds.size() % 2 != 0)
    return;
  if (std::any_of(replacement.begin(), replacement.end(),
                  [](QChar ch) {
                    return endsQtParagraph(ch) || ch == QChar(0x2028) || ch == QChar(0xFFFC) || ch.isSurrogate();
                  }))
    return;
  const qsizetype size = text_.size();
  for (size_t r = 0; r < controlEnds.size(); ++r) {
    const int at = controlEnds[r];
    if (at < 0 || at > size || (r > 0 && at < controlEnds[r - 1])) return;
    if (at > 0 && at < size && text_.at(at - 1) == u'\r' && text_.at(at) == u'\n') return;
  }
  expected_->text = TextChange{text_, controlEnds, replacement};
}

void TextPositions::expectFormatChange() {
  expected_.reset();
  if (!document_) return;
  Expected e;
  e.characterCount = document_->characterCount();
  e.formatsOnly = true;
  expected_ = std::move(e);
}

void TextPositions::endExpectedReplacement() {
  // Not reported yet (an edit block around the change is still open):
  // other edits may come with it, so the pairs are read again when asked.
  // Formats alone leave them, and the report of the whole block, when it
  // comes, is taken as any change is.
  if (expected_ && !expected_->formatsOnly) scannedCount_ = -1;
  expected_.reset();
}

}  // namespace vh
