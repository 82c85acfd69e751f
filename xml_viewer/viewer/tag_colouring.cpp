#include "xml_viewer/viewer/tag_colouring.h"

#include <QTextCharFormat>
#include <QTextBlock>
#include <QTextDocument>

namespace vh::xml {

namespace {
// The block state holds the colour in force and the quote flag at the
// block's end; -1 (a block never coloured) reads as the start of a text.
int packState(const TagColourState &s) { return int(s.colour) * 2 + (s.inQuote ? 1 : 0); }
TagColourState unpackState(int value) {
  TagColourState s;
  if (value < 0) return s;
  s.colour = TagColourState::Colour((value / 2) & 3);
  s.inQuote = (value & 1) != 0;
  return s;
}
}  // namespace

void tagColours(QStringView line, TagColourState &state, QByteArray *colours) {
  colours->resize(line.size());
  char *out = colours->data();
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char16_t c = line[i].unicode();
    switch (c) {
      case u'<':
        state.colour = TagColourState::Red;
        break;
      case u'&':
        state.colour = TagColourState::Green;
        break;
      case u'"':
        if (!state.inQuote) state.colour = TagColourState::Blue;
        break;
      default:
        break;
    }
    out[i] = char(state.colour);
    switch (c) {
      case u'>':
      case u';':
        state.colour = TagColourState::Default;
        break;
      case u'"':
        if (state.inQuote) state.colour = TagColourState::Default;
        state.inQuote = !state.inQuote;
        break;
      default:
        break;
    }
  }
}

QColor tagColour(int colour) {
  switch (colour) {
    case TagColourState::Red: return QColor(255, 0, 0);
    case TagColourState::Blue: return QColor(0, 0, 255);
    case TagColourState::Green: return QColor(0, 160, 0);
    default: return QColor();
  }
}

TagColouring::TagColouring(QObject *parent) : QSyntaxHighlighter(parent) {}

void TagColouring::addHighlight(int from, int to, const QColor &fore, const QColor &back) {
  if (to <= from) return;
  highlights_[from] = {to, fore, back};
  if (!document()) return;
  for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) rehighlightBlock(b);
}

void TagColouring::clearHighlights() {
  if (highlights_.empty()) return;
  highlights_.clear();
  if (document()) rehighlight();
}

void TagColouring::highlightBlock(const QString &text) {
  const int blockStart = currentBlock().position(), blockEnd = blockStart + int(text.size());
  // Highlights first take the place of nothing; tag colours go under them.
  const auto paintHighlights = [&] {
    if (highlights_.empty()) return;
    auto it = highlights_.upper_bound(blockStart);
    if (it != highlights_.begin()) --it;
    for (; it != highlights_.end() && it->first < blockEnd; ++it) {
      const int from = std::max(it->first, blockStart), to = std::min(it->second.to, blockEnd);
      if (to <= from) continue;
      QTextCharFormat f;
      f.setForeground(it->second.fore);
      f.setBackground(it->second.back);
      setFormat(from - blockStart, to - from, f);
    }
  };
  if (!tags_) {
    paintHighlights();
    return;
  }
  TagColourState state = unpackState(previousBlockState());
  QByteArray colours;
  tagColours(text, state, &colours);
  static const QTextCharFormat formats[4] = {
      QTextCharFormat(),
      [] { QTextCharFormat f; f.setForeground(tagColour(1)); return f; }(),
      [] { QTextCharFormat f; f.setForeground(tagColour(2)); return f; }(),
      [] { QTextCharFormat f; f.setForeground(tagColour(3)); return f; }(),
  };
  // One format per run of a colour, not per character.
  qsizetype runStart = 0;
  for (qsizetype i = 1; i <= colours.size(); ++i) {
    if (i < colours.size() && colours[i] == colours[runStart]) continue;
    const int colour = colours[runStart];
    if (colour != 0) setFormat(int(runStart), int(i - runStart), formats[colour]);
    runStart = i;
  }
  setCurrentBlockState(packState(state));
  paintHighlights();
}

qsizetype InByteStr(QByteArrayView image, qsizetype startPos, QByteArrayView pattern, int caseFlag) {
  if (pattern.isEmpty() || startPos < 0) return -1;
  const auto fold = [caseFlag](unsigned char b) -> unsigned char {
    if (caseFlag == 1 && ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))) return b | 32;
    return b;
  };
  const auto matches = [&](unsigned char p, unsigned char b) {
    if (p == b) return true;
    const bool letter = (p >= 'A' && p <= 'Z') || (p >= 'a' && p <= 'z');
    return caseFlag == 1 && letter && fold(p) == (b | 32);
  };
  const qsizetype n = image.size(), m = pattern.size();
  for (qsizetype i = startPos; i + m <= n; ++i) {
    qsizetype k = 0;
    while (k < m && matches(uchar(pattern[k]), uchar(image[i + k]))) ++k;
    if (k == m) return i;
  }
  return -1;
}

}  // namespace vh::xml
