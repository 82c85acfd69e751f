#pragma once
// Strings: the search routines that find a string in a text held as
// Windows-1252 bytes, one byte per position of the text control's plain
// text, so a returned index is the control position of the find.  Each
// routine applies the suite's own rules for letter case, word boundaries
// and the wildcards "?" and "*".
//
// One object holds the text and the working buffers.  The routines keep
// their state there between a call and the caller's reading of it, so one
// search runs at a time per object; nothing allocates inside a call.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <vector>

#include "common/platform/system/byte_matcher.h"

namespace vh {

namespace bytesearch {

// The one letter fold of every routine (bit 0x20 set) and the byte classes,
// shared with every other byte matcher of the suite; the fold's pairs that
// are not letters at all are the price of one instruction a byte, which
// the rules accept.
using bytematch::fold;
using bytematch::isAsciiLetter;
using bytematch::isLineControl;
using bytematch::isWhitespace;

}  // namespace bytesearch

class Strings {
 public:
  static constexpr int kFindTextSize = 65;
  static constexpr int kFindTextLimit = 64;
  static constexpr int kWordBytesLimit = 512;

  // ---- shared state the caller fills and reads
  QByteArray TextBytes;  // the text searched
  // Where a "?" of TextBytes stands for a character the code page lacks
  // (byte indices, ascending) and which character that is.  Filled by
  // setText, empty for a text given as bytes.  Such a character is part of
  // a word: the delimiter and punctuation tables never count it, even when
  // they hold the question mark.
  std::vector<int> ForeignBytes;
  std::vector<char32_t> ForeignChars;
  // The delimiters and punctuation characters the code page lacks: they
  // count by their characters, at the text's "?" bytes that stand for them.
  std::vector<char32_t> ForeignDelimiters, ForeignPunctuation;
  std::array<bool, 256> WordDelimiterTable{};
  std::array<bool, 256> PunctuationTable{};
  int WholeWord = 0;      // 1: wildcard finds must stand as words
  QByteArray TailBytes;   // the locate string after its leading "*"
  QByteArray SequenceBytes;

  // The bytes the last wildcard routine matched, at most 64, then zeros.
  std::array<char, kFindTextSize> FindTextBytes{};
  // How many text bytes that match covered, also beyond the 64 kept; 0
  // after a failed call.
  int FindTextLength = 0;
  // The word under examination (its compared part), at most 512 bytes.
  std::array<char, kWordBytesLimit> WordBytes{};
  int WordLength = 0;
  int WordStart = -1;  // index of the word FindWordEndingWith found

  // Delimiters: whitespace and every character of wordDelimiterChars;
  // punctuation: every character of punctuationChars.  Both tables are
  // rebuilt from scratch, so a character taken out of a setting stops
  // counting at once.
  void BuildWordDelimiterTable(const QString &wordDelimiterChars, const QString &punctuationChars);

  // TextBytes from a text, one byte per position of the text control (a
  // surrogate pair is one), and the characters behind its "?" bytes.
  void setText(const QString &text);
  // The character a "?" byte at i stands for, 0 when the byte is what it
  // says.
  char32_t foreignCharAt(int i) const;

  void clearFindText();
  // FindTextBytes up to its first zero byte.
  QByteArray findText() const;

  // ---- routines; -1 means nothing was found
  // An empty pattern and a pattern that begins with a zero byte find
  // nothing in every routine.
  int FindInByteBuffer(int start, QByteArrayView pattern, int ignoreCase) const;
  bool IsWholeWordMatch(int before, QByteArrayView pattern, int flag) const;
  int FindWildcardInByteBuffer(int start, QByteArrayView pattern, int ignoreCase);
  int FindStarPatternInByteBuffer(int &start, QByteArrayView pattern, int ignoreCase);
  // The file locate's match from `start`: "?" takes one byte that is no
  // blank; "*" takes nothing on a blank, else every byte up to the next
  // pattern byte (compared exactly) or a blank, without backtracking; other
  // bytes compare folded with ignoreCase 1.  A failed match starts again
  // at the byte that failed it.  The pattern's first byte is no wildcard.
  int FindWildcardMatch(int start, QByteArrayView pattern, int ignoreCase);
  // One try of that match at `at` alone: 1 when it matches there
  // (FindTextLength and FindTextBytes set), 0 when byte *failedAt failed
  // it, -1 when the text ends inside the try (no later place can match
  // either).  `at` must be below the text's size.
  int TryWildcardMatchAt(int at, QByteArrayView pattern, int ignoreCase, int *failedAt);
  int FindWordEndingWith(int &start, QByteArrayView tail, int ignoreCase);
  int EndsWithTail(int ignoreCase) const;
  int FindTailInWord(int ignoreCase) const;
  int SkipBlanks(int &index) const;
  int FindEndOfNthWord(int n, int &start) const;
  QString CollapseSpacesToString() const;

 private:
  int size() const { return static_cast<int>(TextBytes.size()); }
  unsigned char at(int i) const { return static_cast<unsigned char>(TextBytes.constData()[i]); }
  // The checks both wildcard routines open with; false: nothing to search.
  bool beginWildcardSearch(int &start, QByteArrayView pattern);
  void keepFindByte(int offset, unsigned char b);
  bool delimiterAt(int i) const { return markedAt(i, WordDelimiterTable, ForeignDelimiters); }
  bool punctuationAt(int i) const { return markedAt(i, PunctuationTable, ForeignPunctuation); }
  bool markedAt(int i, const std::array<bool, 256> &table, const std::vector<char32_t> &foreign) const;
  // The index after the run of non-whitespace bytes from `from`.
  int wordEnd(int from) const;
  int copyWord(int from);
  int endsWith(QByteArrayView tail, int ignoreCase) const;
  int tailInWord(QByteArrayView tail, int ignoreCase) const;
};

}  // namespace vh
