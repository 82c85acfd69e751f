#include "common/platform/widgets/text_control_positions.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vh {

namespace {

constexpr QChar kParagraphSeparator(0x2029);
constexpr QChar kLineSeparator(0x2028);

void appendBlockText(QString &out, QStringView text) {
  for (QChar ch : text) out.append(ch == kLineSeparator ? QChar(u'\n') : ch);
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
  if (!document_) return;
  // Qt reports changes only to a document that has a layout.
  document_->documentLayout();
  connection_ = connect(document_, &QTextDocument::contentsChange, this, &TextPositions::contentsChanged);
}

int TextPositions::lastQtPosition() const { return document_ ? document_->characterCount() - 1 : 0; }

// Keeps the pair list up to date from the change alone, so typing in a
// long text costs no rescan.  Qt merges the changes of one edit block into
// one range; when the counts do not add up, the next query rescans.
void TextPositions::contentsChanged(int from, int removed, int added) {
  textValid_ = false;
  if (scannedCount_ < 0) return;
  if (scannedCount_ + added - removed != document_->characterCount()) {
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
  QTextCursor cursor(document_);
  cursor.setPosition(from);
  // One further character, for the second half of a pair that starts at
  // the range's last position.
  cursor.setPosition(std::min(to + 1, lastQtPosition()), QTextCursor::KeepAnchor);
  const QString chars = cursor.selectedText();  // one character a position
  std::vector<int> found;
  for (qsizetype i = 0; i + 1 < chars.size() && from + i < to; ++i)
    if (chars.at(i).isHighSurrogate() && chars.at(i + 1).isLowSurrogate()) found.push_back(from + int(i++));
  pairs_.insert(at, found.begin(), found.end());
}

void TextPositions::ensureScanned() const {
  if (scannedCount_ >= 0 || !document_) return;
  pairs_.clear();
  const QString raw = document_->toRawText();
  for (qsizetype i = 0; i + 1 < raw.size(); ++i)
    if (raw.at(i).isHighSurrogate() && raw.at(i + 1).isLowSurrogate()) pairs_.push_back(int(i++));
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
  const int end = lastQtPosition();
  QTextBlock block = document_->begin();
  int number = 0;
  for (int c : controlPositions) {
    if (c <= 0) {
      out.push_back(0);
      continue;
    }
    while (block.isValid() && block.next().isValid() && block.next().position() + number + 1 <= c) {
      block = block.next();
      ++number;
    }
    const int start = block.position();
    const int textLength = block.length() - 1;
    const int offset = c - (start + number);
    int qt;
    if (offset <= textLength) qt = start + offset;
    else if (round == Round::Down || !block.next().isValid()) qt = start + textLength;
    else qt = block.next().position();
    out.push_back(std::min(qt, end));
  }
  return out;
}

int TextPositions::length() const { return toControl(lastQtPosition()); }

QString TextPositions::text() const {
  if (!textValid_) {
    text_ = document_ ? text(0, lastQtPosition()) : QString();
    textValid_ = true;
  }
  return text_;
}

QString TextPositions::text(int qtFrom, int qtTo) const {
  QString out;
  if (!document_) return out;
  const int from = std::clamp(std::min(qtFrom, qtTo), 0, lastQtPosition());
  const int to = std::clamp(std::max(qtFrom, qtTo), 0, lastQtPosition());
  for (QTextBlock block = document_->findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    const int start = block.position();
    const QString blockText = block.text();
    const int textEnd = start + int(blockText.size());
    const int segmentStart = std::max(from, start);
    const int segmentEnd = std::min(to, textEnd);
    if (segmentEnd > segmentStart)
      appendBlockText(out, QStringView(blockText).mid(segmentStart - start, segmentEnd - segmentStart));
    if (to > textEnd && block.next().isValid()) out.append(QStringLiteral("\r\n"));
  }
  return out;
}

}  // namespace vh
