#include "corpus/search/strings.h"

#include <algorithm>

#include "common/platform/system/ansi.h"
#include "common/platform/system/byte_matcher.h"

namespace vh::corpus {

namespace {

using uchar = unsigned char;
using bytematch::ByteProbe;
using bytematch::Fold;

// The plain search folds the pattern's letters only; the wildcard searches
// fold every byte by its 0x20 bit.
constexpr Fold plainFold(bool ignoreCase) { return ignoreCase ? Fold::Letters : Fold::Exact; }
constexpr Fold wildcardFold(bool ignoreCase) { return ignoreCase ? Fold::EveryByte : Fold::Exact; }

}  // namespace

QString blankCharacters() { return QStringLiteral(" \t\f\n\r"); }

QString DelimiterSettings::lineCharacters() const { return QStringLiteral("\t\n\f\r") + endOfLineCharacter; }

void CharacterTables::build(const DelimiterSettings &settings) {
  const auto mark = [](std::array<bool, 256> &table, const QString &chars) {
    for (const char c : ansiBytes(chars))
      table[uchar(c)] = true;
  };
  mark(sentence_, settings.sentenceDelimiters);
  mark(word_, settings.allWordDelimiters());
  mark(line_, settings.lineCharacters());
  mark(punctuation_, settings.punctuation);
}

qsizetype findBytes(const char *data, qsizetype size, qsizetype start, QByteArrayView pattern,
                    bool ignoreCase, bool anchored) {
  if (start < 0)
    start = 0;
  if (anchored)
    return bytematch::matchesAt(data, size, start, pattern, plainFold(ignoreCase)) ? start : -1;
  return bytematch::find(data, size, start, pattern, plainFold(ignoreCase));
}

void Strings::setText(const QString &plainText) {
  textString_ = plainText;
  textBuffer_ = ansiBytes(plainText);
}

void Strings::buildCharacterTables(const DelimiterSettings &settings) {
  delimiters_ = settings;
  allWordDelimiters_ = settings.allWordDelimiters();
  tables_.build(settings);
  const QString lineCharacters = settings.lineCharacters();
  lineTable_ = lineCharacterTable(lineCharacters);
  wideLineChars_ = wideLineCharacters(lineCharacters);
}

std::array<bool, 256> Strings::lineCharacterTable(const QString &lineCharacters) {
  std::array<bool, 256> table{};
  for (const QChar c : lineCharacters) {
    if (c.unicode() < 256)
      table[c.unicode()] = true;
  }
  return table;
}

QString Strings::wideLineCharacters(const QString &lineCharacters) {
  QString wide;
  for (const QChar c : lineCharacters) {
    if (c.unicode() >= 256)
      wide += c;
  }
  return wide;
}

// ---------------------------------------------------------------- matchers

qsizetype Strings::findInByteBuffer(qsizetype start, QByteArrayView pattern, bool ignoreCase,
                                    bool anchored) const {
  return findBytes(textBuffer_.constData(), textBuffer_.size(), start, pattern, ignoreCase, anchored);
}

bool Strings::wildcardStepMatches(uchar p, uchar t, bool ignoreCase) const {
  if (bytematch::isLineControl(t))
    return false;
  if (p == '?')
    return t != ' ' || spacesMatchWildcards;
  return bytematch::sameByte(p, t, wildcardFold(ignoreCase));
}

qsizetype Strings::findWildcardInByteBuffer(qsizetype start, QByteArrayView pattern, bool ignoreCase) {
  clearMatchedText();
  const qsizetype n = textBuffer_.size();
  const qsizetype len = pattern.size();
  if (len < 2 || n < 2 || start > n - 1)
    return -1;
  if (start < 0)
    start = 0;
  const auto *t = reinterpret_cast<const uchar *>(textBuffer_.constData());
  const auto *p = reinterpret_cast<const uchar *>(pattern.data());
  const qsizetype lastStart = n - len;

  // A literal byte of the pattern narrows the candidates; "?" cannot.
  qsizetype literal = 0;
  while (literal < len && p[literal] == '?')
    ++literal;
  const ByteProbe probe = ByteProbe::forPattern(literal < len ? p[literal] : 0, wildcardFold(ignoreCase));

  for (qsizetype at = start; at <= lastStart; ++at) {
    if (literal < len) {
      const qsizetype q = bytematch::nextCandidate(t, at + literal, lastStart + literal, probe, 0, probe);
      if (q < 0)
        return -1;
      at = q - literal;
    }
    bool ok = true;
    for (qsizetype k = 0; k < len; ++k) {
      const uchar b = t[at + k];
      if (!wildcardStepMatches(p[k], b, ignoreCase)) {
        ok = false;
        break;
      }
      if (k < kMatchedTextLimit)
        matchedText_[size_t(k)] = char(b);
    }
    if (ok && wildcardWholeWord) {
      const bool before = at == 0 || isBlankByte(t[at - 1]);
      const qsizetype after = at + len;
      const bool behind = after >= n || isBlankByte(t[after]) || tables_.isPunctuation(t[after]) ||
                          tables_.isWordDelimiter(t[after]);
      ok = before && behind;
    }
    if (ok)
      return at;
    clearMatchedText();
  }
  return -1;
}

qsizetype Strings::endOfWildcardWord(qsizetype from) const {
  const qsizetype n = textBuffer_.size();
  if (!wildcardWholeWord && spacesMatchWildcards)
    return n;
  const auto *t = reinterpret_cast<const uchar *>(textBuffer_.constData());
  qsizetype e = from;
  while (e < n && !isBlankByte(t[e]))
    ++e;
  return e;
}

qsizetype Strings::findStarPatternInByteBuffer(qsizetype &start, QByteArrayView pattern, bool ignoreCase) {
  clearMatchedText();
  const qsizetype n = textBuffer_.size();
  const qsizetype len = pattern.size();
  if (len < 2 || n < 2)
    return -1;
  const qsizetype startIn = start;
  if (start > n - 1) {
    start = startIn + 1;
    return -1;
  }
  const auto *t = reinterpret_cast<const uchar *>(textBuffer_.constData());
  const auto *p = reinterpret_cast<const uchar *>(pattern.data());
  const Fold how = wildcardFold(ignoreCase);
  const ByteProbe head = ByteProbe::forPattern(p[0], how);
  const bool anyFirst = p[0] == '*' || p[0] == '?';
  const bool blanksStopWildcards = wildcardWholeWord || !spacesMatchWildcards;

  qsizetype from = std::max<qsizetype>(start, 0);
  while (from <= n - 1) {
    const qsizetype c = anyFirst ? from : bytematch::nextCandidate(t, from, n - 1, head, 0, head);
    if (c < 0)
      break;
    start = c;
    qsizetype d = c;
    qsizetype m = 0;
    qsizetype resume = c + 1;
    bool ok = true;
    for (qsizetype k = 0; k < len; ++k) {
      const uchar pk = p[k];
      if (pk == '*') {
        const qsizetype end = endOfWildcardWord(d);
        if (k == len - 1) {
          for (qsizetype i = d; i < end && m < kMatchedTextLimit; ++i)
            matchedText_[size_t(m++)] = char(t[i]);
          break;
        }
        patternTail_ = pattern.sliced(k + 1).toByteArray();
        wordBytes_ = QByteArray(textBuffer_.constData() + d, std::min<qsizetype>(end - d, kWordBytesLimit));
        const qsizetype at =
            findBytes(wordBytes_.constData(), wordBytes_.size(), 0, patternTail_, ignoreCase, false);
        if (at >= 0) {
          const qsizetype upTo = at + patternTail_.size();
          for (qsizetype i = 0; i < upTo && m < kMatchedTextLimit; ++i)
            matchedText_[size_t(m++)] = wordBytes_[i];
          break;
        }
        ok = false;
        resume = std::max(c + 1, d + wordBytes_.size());
        break;
      }
      if (d >= n) {
        ok = false;
        break;
      }
      const uchar b = t[d];
      const bool match = pk == '?' ? !(blanksStopWildcards && isBlankByte(b))
                                   : bytematch::sameByte(pk, b, how);
      if (!match) {
        ok = false;
        break;
      }
      if (m < kMatchedTextLimit)
        matchedText_[size_t(m++)] = char(b);
      ++d;
    }
    if (ok)
      return c;
    clearMatchedText();
    from = resume;
  }
  start = startIn + 1;
  return -1;
}

qsizetype Strings::findWordEndingWith(qsizetype &start, bool ignoreCase) {
  clearMatchedText();
  const qsizetype n = textBuffer_.size();
  const qsizetype tailLen = patternTail_.size();
  if (tailLen == 0 || n < 2)
    return -1;
  const qsizetype startIn = start;
  const auto *t = reinterpret_cast<const uchar *>(textBuffer_.constData());
  const auto *tail = reinterpret_cast<const uchar *>(patternTail_.constData());
  while (start < n - 1) {
    qsizetype i = std::max<qsizetype>(start, 0);
    // The rest of the word start lies in was examined already (or lies
    // before the place a search was asked to begin); a start before the
    // text lies in no word.
    if (start >= 0)
      while (i < n && !isBlankByte(t[i]))
        ++i;
    while (i < n && isBlankByte(t[i]))
      ++i;
    const qsizetype w = i;
    qsizetype e = w;
    while (e < n && !isBlankByte(t[e]) && e - w < kWordBytesLimit)
      ++e;
    wordBytes_ = QByteArray(textBuffer_.constData() + w, e - w);
    if (!wordBytes_.isEmpty() && tables_.isPunctuation(uchar(wordBytes_.back())))
      wordBytes_.chop(1);
    const qsizetype len = wordBytes_.size();
    if (len >= tailLen) {
      const auto *word = reinterpret_cast<const uchar *>(wordBytes_.constData());
      if (bytematch::equalBytes(word + len - tailLen, tail, tailLen, plainFold(ignoreCase))) {
        for (qsizetype k = 0; k < len && k < kMatchedTextLimit; ++k)
          matchedText_[size_t(k)] = char(word[k]);
        matchedWordStart_ = w;
        return w;
      }
    }
    // Go on behind the word just compared: stepping on from the old start
    // instead would land in that same word again after a long word and
    // examine it forever.
    start = std::max(w + len, start + 1);
  }
  start = startIn + 1;
  return -1;
}

QByteArray Strings::matchedText() const {
  const auto end = std::find(matchedText_.begin(), matchedText_.end(), '\0');
  return QByteArray(matchedText_.data(), end - matchedText_.begin());
}

// ------------------------------------------------------ position tests

bool Strings::isBoundaryByte(qsizetype index) const {
  return index < 0 || index >= textBuffer_.size() || tables_.isWordDelimiter(uchar(textBuffer_[index]));
}

bool Strings::isBoundaryInText(const QString &text, qsizetype position) const {
  return position < 1 || position > text.size() || allWordDelimiters_.contains(text.at(position - 1));
}

bool Strings::checkMatchPosition(qsizetype before, qsizetype patternLength, int mode) const {
  const bool atBeginning = isBoundaryByte(before);
  const bool atEnd = isBoundaryByte(before + patternLength + 1);
  switch (mode) {
    case 1: return atBeginning;
    case 2: return atEnd;
    case 3: return atBeginning && atEnd;
    default: return true;
  }
}

bool Strings::checkMatchPositionInText(qsizetype before, const QString &found, int mode) const {
  const bool atBeginning = isBoundaryInText(textString_, before);
  const bool atEnd = isBoundaryInText(textString_, before + found.size() + 1);
  switch (mode) {
    case 1: return atBeginning;
    case 2: return atEnd;
    case 3: return atBeginning && atEnd;
    default: return true;
  }
}

bool Strings::isWholeWordInText(qsizetype before, const QString &word, const QString &text) const {
  return isBoundaryInText(text, before) && isBoundaryInText(text, before + word.size() + 1);
}

bool Strings::isWholeWordInBuffer(qsizetype before, qsizetype wordLength) const {
  const auto boundary = [this](qsizetype i) {
    if (i < 0 || i >= textBuffer_.size())
      return true;
    const uchar b = uchar(textBuffer_[i]);
    return tables_.isWordDelimiter(b) || tables_.isSentenceDelimiter(b);
  };
  return boundary(before) && boundary(before + wordLength + 1);
}

bool Strings::checkInterveningItems(qsizetype from, qsizetype to, QByteArrayView buffer, int unit,
                                    qsizetype limit) const {
  if (unit == 0)
    return to - from <= limit;
  const qsizetype end = std::min<qsizetype>(to, buffer.size());
  qsizetype runs = 0;
  bool inRun = false;
  for (qsizetype i = std::max<qsizetype>(from, 0); i < end; ++i) {
    const bool delimiter = tables_.isWordDelimiter(uchar(buffer[i]));
    if (delimiter && !inRun && ++runs > limit + 1)
      return false;
    inRun = delimiter;
  }
  return true;
}

bool Strings::checkInterveningItemsInText(qsizetype from, qsizetype to, int unit, qsizetype limit) const {
  if (unit == 0)
    return to - from <= limit;
  const qsizetype end = std::min<qsizetype>(to, textString_.size() + 1);
  qsizetype runs = 0;
  bool inRun = false;
  for (qsizetype p = std::max<qsizetype>(from, 1); p < end; ++p) {
    const bool delimiter = allWordDelimiters_.contains(textString_.at(p - 1));
    if (delimiter && !inRun && ++runs > limit + 1)
      return false;
    inRun = delimiter;
  }
  return true;
}

bool Strings::noSentenceDelimiterBetween(qsizetype from, qsizetype to, QByteArrayView buffer) const {
  for (qsizetype i = std::max<qsizetype>(from, 0); i <= to && i < buffer.size(); ++i) {
    if (tables_.isSentenceDelimiter(uchar(buffer[i])))
      return false;
  }
  return true;
}

bool Strings::noSentenceDelimiterInText(qsizetype from, qsizetype to) const {
  for (qsizetype p = std::max<qsizetype>(from, 1); p <= to && p <= textString_.size(); ++p) {
    if (delimiters_.sentenceDelimiters.contains(textString_.at(p - 1)))
      return false;
  }
  return true;
}

bool Strings::noBlankBetween(qsizetype from, qsizetype to, QByteArrayView buffer) const {
  for (qsizetype i = std::max<qsizetype>(from, 0); i <= to && i < buffer.size(); ++i) {
    if (isBlankByte(uchar(buffer[i])))
      return false;
  }
  return true;
}

bool Strings::noBlankInText(qsizetype from, qsizetype to) const {
  const QString blanks = blankCharacters();
  for (qsizetype p = std::max<qsizetype>(from, 1); p <= to && p <= textString_.size(); ++p) {
    if (blanks.contains(textString_.at(p - 1)))
      return false;
  }
  return true;
}

// ---------------------------------------------------- scanning helpers

qsizetype Strings::skipBlanks(qsizetype &index) const {
  index = bytematch::skipBlanks(textBuffer_.constData(), textBuffer_.size(), index);
  return index;
}

qsizetype Strings::findEndOfNthWord(int n, qsizetype &start) const {
  const qsizetype size = textBuffer_.size();
  if (start < 0)
    start = 0;
  if (start >= size - 1)
    return -1;
  const char *t = textBuffer_.constData();
  qsizetype i = start;
  while (t[i] == ' ') {
    if (i + 2 > size - 1)
      return -1;
    ++i;
  }
  start = i;
  int words = 0;
  for (;;) {
    while (i < size && t[i] != ' ')
      ++i;
    if (i >= size)
      return -1;  // a word that runs to the buffer's end does not count
    if (++words >= n)
      return i - 1;
    while (i < size && t[i] == ' ')
      ++i;
    if (i >= size)
      return -1;
  }
}

qsizetype Strings::distanceToDelimiter(qsizetype from, qsizetype subtract) const {
  const qsizetype n = textBuffer_.size();
  if (n < 2)
    return 0;
  for (qsizetype i = std::max<qsizetype>(from, 0); i < n; ++i) {
    const uchar b = uchar(textBuffer_[i]);
    if (tables_.isWordDelimiter(b) || tables_.isSentenceDelimiter(b))
      return i - subtract;
  }
  return 0;
}

qsizetype Strings::distanceToDelimiterInText(qsizetype from, qsizetype subtract) const {
  const qsizetype n = textString_.size();
  if (n < 2)
    return 0;
  for (qsizetype p = std::max<qsizetype>(from, 1); p <= n; ++p) {
    const QChar c = textString_.at(p - 1);
    if (allWordDelimiters_.contains(c) || delimiters_.sentenceDelimiters.contains(c))
      return p - subtract;
  }
  return 0;
}

qsizetype Strings::distanceToSentenceEnd(qsizetype start, const QString &text) const {
  for (qsizetype p = std::max<qsizetype>(start, 1); p <= text.size(); ++p) {
    if (delimiters_.sentenceDelimiters.contains(text.at(p - 1)))
      return p - start;
  }
  return -1;
}

qsizetype Strings::distanceBackToSentenceStart(qsizetype start, const QString &text) const {
  for (qsizetype p = std::min<qsizetype>(start, text.size()); p >= 1; --p) {
    if (delimiters_.sentenceDelimiters.contains(text.at(p - 1)))
      return start - p;
  }
  return -1;
}

qsizetype Strings::spanOfWordsAfter(int n, qsizetype &position, const QString &text) const {
  if (position <= 0)
    position = 1;
  const qsizetype len = text.size();
  int runs = 0;
  qsizetype p = position;
  while (p <= len) {
    if (!allWordDelimiters_.contains(text.at(p - 1))) {
      ++p;
      continue;
    }
    ++runs;
    while (p <= len && allWordDelimiters_.contains(text.at(p - 1)))
      ++p;
    if (runs > n)
      return p - position;
  }
  return len;
}

qsizetype Strings::spanOfWordsBefore(int n, qsizetype start, const QString &text) const {
  int count = 0;
  for (qsizetype p = std::min<qsizetype>(start, text.size()); p >= 1; --p) {
    if (allWordDelimiters_.contains(text.at(p - 1)) && ++count > n)
      return start - p;
  }
  return -1;
}

QString Strings::normaliseWhitespace(QString &text) const {
  // One pass writes the collapsed copy; the caller's text is only touched
  // (and so only detached) when it holds a line character.
  const qsizetype n = text.size();
  QString reduced;
  reduced.reserve(n);
  if (n == 0)
    return reduced;
  reduced.resize(n);
  const QChar *in = text.constData();
  QChar *out = reduced.data();
  qsizetype kept = 0;
  qsizetype firstLine = -1;
  bool lastWasSpace = false;
  for (qsizetype i = 0; i < n; ++i) {
    QChar c = in[i];
    if (isLineCharacter(c)) {
      if (firstLine < 0)
        firstLine = i;
      c = u' ';
    }
    const bool space = c == u' ';
    if (space && lastWasSpace)
      continue;
    out[kept++] = c;
    lastWasSpace = space;
  }
  reduced.resize(kept);
  if (firstLine >= 0) {
    QChar *t = text.data();
    for (qsizetype i = firstLine; i < n; ++i) {
      if (isLineCharacter(t[i]))
        t[i] = u' ';
    }
  }
  return reduced;
}

qsizetype Strings::distanceToSentenceDelimiter(qsizetype from, QByteArrayView bytes) const {
  for (qsizetype i = std::max<qsizetype>(from, 0); i < bytes.size(); ++i) {
    if (tables_.isSentenceDelimiter(uchar(bytes[i])))
      return i - from;
  }
  return -1;
}

qsizetype Strings::distanceBackToSentenceDelimiter(qsizetype from, QByteArrayView bytes) const {
  for (qsizetype i = std::min<qsizetype>(from - 1, bytes.size() - 1); i >= 1; --i) {
    if (tables_.isSentenceDelimiter(uchar(bytes[i])))
      return from - i - 1;
  }
  return -1;
}

// ----------------------------------------------------- comment handling

void Strings::removeCommentedText() { textBuffer_ = withoutCommentedText(std::move(textBuffer_), comments_); }

qsizetype Strings::isAtLineStart(qsizetype index) const { return lineStartAt(textBuffer_, index); }

bool Strings::isCodeOfKeptPair(const QString &code) const {
  for (const CommentCodePair &pair : comments_.pairs) {
    if (pair.keepsEnclosedText() && (code == pair.startCode || code == pair.endCode))
      return true;
  }
  return false;
}

bool Strings::isInsidePassage(qsizetype start, const QString &startCode, const QString &endCode) {
  if (endCode.isEmpty())
    return false;
  const qsizetype from = std::max<qsizetype>(start, 1) - 1;
  const qsizetype e = textString_.indexOf(endCode, from, Qt::CaseInsensitive);
  if (e < 0)
    return false;
  if (!startCode.isEmpty()) {
    const qsizetype s = textString_.indexOf(startCode, from, Qt::CaseInsensitive);
    if (s >= 0 && s < e)
      return false;
  }
  passageRest_ = e + endCode.size() - from;
  return true;
}

bool Strings::isInsideKeptPassage(qsizetype start) {
  for (const CommentCodePair &pair : std::as_const(comments_.pairs)) {
    if (pair.keepsEnclosedText() && isInsidePassage(start, pair.startCode, pair.endCode))
      return true;
  }
  return false;
}

qsizetype Strings::commentPassageLengthAt(qsizetype index) const {
  const qsizetype n = textBuffer_.size();
  const char *t = textBuffer_.constData();
  for (const CommentCodePair &pair : comments_.pairs) {
    const QByteArray startCode = ansiBytes(pair.startCode);
    const QByteArray endCode = ansiBytes(pair.endCode);
    if (startCode.isEmpty() || endCode.isEmpty())
      continue;
    if (findBytes(t, n, index, startCode, true, true) != index)
      continue;
    qsizetype j = index + startCode.size();
    while (j < n && t[j] != endCode[0])
      ++j;
    if (j >= n || findBytes(t, n, j, endCode, true, true) != j)
      continue;
    const qsizetype endLast = j + endCode.size() - 1;
    if (endLast < n - 1)
      return endLast - index + 1;
  }
  return 0;
}

int Strings::isOnCommentLine(qsizetype index) const {
  const qsizetype upTo = std::min<qsizetype>(index, textBuffer_.size());
  if (upTo <= 0)
    return 0;
  const qsizetype lf = textBuffer_.lastIndexOf('\n', upTo - 1);
  if (lf < 0)
    return 0;
  const qsizetype lineStart = lf + 1;
  const QByteArray marker = ansiBytes(comments_.commentIndicator);
  if (!marker.isEmpty() &&
      findBytes(textBuffer_.constData(), textBuffer_.size(), lineStart, marker, true, true) == lineStart)
    return 0;
  return 1;
}

QByteArray Strings::copyWithoutLineCharacterPairs(QByteArrayView bytes) const {
  QByteArray out;
  const qsizetype n = bytes.size();
  out.reserve(n);
  qsizetype i = 1;
  while (i < n) {
    if (!tables_.isLineCharacter(uchar(bytes[i]))) {
      out.append(bytes[i]);
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j + 2 < n && tables_.isLineCharacter(uchar(bytes[j + 2])))
      j += 2;
    i = j + 2;
  }
  return out;
}

}  // namespace vh::corpus
