#pragma once
// The byte level beneath the suite's text searches: a text held as
// Windows-1252 bytes, one byte per text position.  Here are the byte
// classes, the letter fold and the scan that finds a byte string fast; the
// rules built on them (which bytes fold, where "?" may stand for a blank,
// what bounds a word) belong to each matcher.

#include "common/platform/system/ascii_scan.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace vh::bytematch {

// The one-instruction letter fold: bit 0x20 set.  It pairs the ASCII
// letters, and in Windows-1252 also the accented capitals with their small
// letters -- together with a few pairs that are not letters at all
// (0x40/0x60, 0x5B-0x5F/0x7B-0x7F, 0x00/blank, 0x80-0x9F/0xA0-0xBF).
constexpr unsigned char fold(unsigned char b) { return static_cast<unsigned char>(b | 0x20); }

constexpr bool isAsciiLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

// Blank, TAB, CR, FF, LF.
constexpr bool isWhitespace(unsigned char b) { return b == ' ' || b == '\t' || b == '\r' || b == '\f' || b == '\n'; }

// Whitespace less the blank.
constexpr bool isLineControl(unsigned char b) { return b == '\t' || b == '\r' || b == '\f' || b == '\n'; }

// The small letter of a Windows-1252 capital (A-Z, the accented capitals
// 0xC0-0xDE but the sign 0xD7, and the pairs 0x8A/0x9A, 0x8C/0x9C,
// 0x8E/0x9E, 0x9F/0xFF); every other byte is itself.
constexpr unsigned char textFold(unsigned char b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<unsigned char>(b + 0x20);
  switch (b) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return b;
  }
}

// The other case of a Windows-1252 letter, or the byte itself.
constexpr unsigned char otherCase(unsigned char b) {
  const unsigned char small = textFold(b);
  if (small != b) return small;
  for (int c = 0; c < 256; ++c)
    if (c != b && textFold(static_cast<unsigned char>(c)) == b) return static_cast<unsigned char>(c);
  return b;
}

// How a pattern byte is compared with a text byte.
enum class Fold {
  Exact,     // the same byte
  Letters,   // an ASCII letter of the pattern in either case; every other byte the same
  EveryByte, // equal under fold(), whatever the bytes are
  Text,      // Windows-1252 letters in either case, as a text comparison that ignores case
};

constexpr bool sameByte(unsigned char pattern, unsigned char text, Fold how) {
  switch (how) {
    case Fold::Exact: return pattern == text;
    case Fold::Letters: return pattern == text || (isAsciiLetter(pattern) && fold(pattern) == fold(text));
    case Fold::EveryByte: return fold(pattern) == fold(text);
    case Fold::Text: return textFold(pattern) == textFold(text);
  }
  return false;
}

// What the scan looks for at one place: a text byte b qualifies when
// (b | mask) == target.  Under Fold::Text a probe may let a few more bytes
// through (0x9F/0xFF differ in two bits); the full comparison settles them.
struct ByteProbe {
  unsigned char mask = 0;
  unsigned char target = 0;

  static constexpr ByteProbe forPattern(unsigned char p, Fold how) {
    if (how == Fold::Text) {
      const auto mask = static_cast<unsigned char>(p ^ otherCase(p));
      return {mask, static_cast<unsigned char>(p | mask)};
    }
    const bool folds = how == Fold::EveryByte || (how == Fold::Letters && isAsciiLetter(p));
    const auto mask = static_cast<unsigned char>(folds ? 0x20 : 0);
    return {mask, static_cast<unsigned char>(p | mask)};
  }
  constexpr bool accepts(unsigned char b) const { return static_cast<unsigned char>(b | mask) == target; }
};

// The first i in [from, lastStart] where byte i satisfies `first` and byte
// i + offset satisfies `second`, or -1.  Bytes up to lastStart + offset
// must be readable.  Give one probe twice with offset 0 to scan for a
// single byte.
qsizetype nextCandidate(const unsigned char *text, qsizetype from, qsizetype lastStart, ByteProbe first,
                        qsizetype offset, ByteProbe second);
// nextCandidate that scans, on the way, the bytes it passes as
// scanAsciiLineEndsPart does: [from, *scannedTo) is scanned and its result
// joined into *seen (the rest of the text is the caller's to scan).
qsizetype nextCandidateScanning(const unsigned char *text, qsizetype from, qsizetype lastStart, ByteProbe first,
                                qsizetype offset, ByteProbe second, AsciiLineEnds *seen, qsizetype *scannedTo);

// len bytes of text against len bytes of pattern.
bool equalBytes(const unsigned char *text, const unsigned char *pattern, qsizetype len, Fold how);

// The index of the first occurrence of pattern at or after start (a
// negative start counts as 0), or -1; an empty pattern finds nothing.
qsizetype find(const char *data, qsizetype size, qsizetype start, QByteArrayView pattern, Fold how);

// Whether pattern stands at index at, wholly inside the data.
bool matchesAt(const char *data, qsizetype size, qsizetype at, QByteArrayView pattern, Fold how);

// The index of the first byte at or after index (a negative index counts
// as 0) that is not a blank; size when blanks run to the end.
qsizetype skipBlanks(const char *data, qsizetype size, qsizetype index);

}  // namespace vh::bytematch
