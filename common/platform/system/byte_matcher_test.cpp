#include "common/platform/system/byte_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vh::bytematch {
namespace {

QByteArrayView view(const std::string &s) { return QByteArrayView(s.data(), qsizetype(s.size())); }

// What each fold is meant to pair, byte by byte, without the scan.
TEST(ByteMatcherTest, WhichBytesEachFoldPairs) {
  struct Case {
    unsigned char pattern, text;
    bool exact, letters, everyByte;
  };
  const Case cases[] = {
      {'a', 'a', true, true, true},
      {'a', 'A', false, true, true},
      {'A', 'a', false, true, true},
      {'z', 'Z', false, true, true},
      {'[', '{', false, false, true},     // not letters: only the byte-wide fold pairs them
      {'@', '`', false, false, true},
      {0xC9, 0xE9, false, false, true},   // accented capital and small letter
      {' ', '\0', false, false, true},
      {'1', '1', true, true, true},
      {'1', '2', false, false, false},
      {'a', 'b', false, false, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(sameByte(c.pattern, c.text, Fold::Exact), c.exact) << int(c.pattern) << "/" << int(c.text);
    EXPECT_EQ(sameByte(c.pattern, c.text, Fold::Letters), c.letters) << int(c.pattern) << "/" << int(c.text);
    EXPECT_EQ(sameByte(c.pattern, c.text, Fold::EveryByte), c.everyByte) << int(c.pattern) << "/" << int(c.text);
  }
}

// The text fold pairs the capitals and small letters of Windows-1252 and
// nothing else: no punctuation, no sign, no letter without a partner.
TEST(ByteMatcherTest, TextFoldPairsOnlyTheLettersOfTheCodePage) {
  struct Case {
    unsigned char pattern, text;
    bool same;
  };
  const Case cases[] = {
      {'a', 'A', true},    {'Z', 'z', true},    {0xC9, 0xE9, true},  // E acute
      {0xDE, 0xFE, true},  {0x8A, 0x9A, true},  {0x8C, 0x9C, true},  // thorn, S caron, OE
      {0x8E, 0x9E, true},  {0x9F, 0xFF, true},                       // Z caron, Y diaeresis
      {0xD7, 0xF7, false},                                           // multiplication and division signs
      {'[', '{', false},   {'@', '`', false},   {' ', '\0', false},
      {0xDF, 0xFF, false}, {0xBF, 0xFF, false}, {0x9F, 0xDF, false},  // sharp s, inverted question mark
      {0xB5, 0xB5, true},  {'1', '1', true},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(sameByte(c.pattern, c.text, Fold::Text), c.same) << int(c.pattern) << "/" << int(c.text);
    EXPECT_EQ(sameByte(c.text, c.pattern, Fold::Text), c.same) << int(c.text) << "/" << int(c.pattern);
  }
  // A one-byte pattern whose probe lets more bytes through finds only its pair.
  const char text[] = "\xBF\xDF\x9F";
  EXPECT_EQ(find(text, 3, 0, QByteArrayView("\xFF", 1), Fold::Text), 2);
}

qsizetype naiveFind(const std::string &text, qsizetype start, const std::string &pattern, Fold how) {
  const auto len = qsizetype(pattern.size());
  if (len == 0)
    return -1;
  for (qsizetype i = std::max<qsizetype>(start, 0); i + len <= qsizetype(text.size()); ++i) {
    qsizetype k = 0;
    while (k < len && sameByte(uchar(pattern[size_t(k)]), uchar(text[size_t(i + k)]), how))
      ++k;
    if (k == len)
      return i;
  }
  return -1;
}

// The scan takes 16 bytes a step (64, in two blocks of 32, where the
// processor has AVX2) and compares a second byte at a distance: every
// match position and text length around those steps, every fold, from
// every start, must agree with the plain byte-by-byte search.
TEST(ByteMatcherTest, FindAgreesWithByteByByteSearchAroundScanSteps) {
  const std::string patterns[] = {"a", "[b", "AbC", "a@c{e", "x", "\xC9t\xC9"};
  std::vector<int> lengths;
  for (int length = 0; length < 40; ++length)
    lengths.push_back(length);
  for (int length = 60; length < 72; ++length)
    lengths.push_back(length);
  for (int length = 124; length < 136; ++length)
    lengths.push_back(length);
  for (int length = 40; length < 150; length += 7)
    lengths.push_back(length);
  for (const std::string &pattern : patterns) {
    for (const int length : lengths) {
      for (int at = 0; at + int(pattern.size()) <= length; at += 3) {
        std::string text(size_t(length), 'x');
        std::string placed = pattern;
        for (char &c : placed)  // the other case, or the fold's partner, of every byte
          c = char(uchar(c) ^ 0x20);
        text.replace(size_t(at), placed.size(), placed);
        for (const Fold how : {Fold::Exact, Fold::Letters, Fold::EveryByte, Fold::Text}) {
          for (qsizetype start = -1; start <= length; start += 5) {
            EXPECT_EQ(find(text.data(), qsizetype(text.size()), start, view(pattern), how),
                      naiveFind(text, start, pattern, how))
                << pattern << " at " << at << " in " << length << " from " << start << " fold " << int(how);
          }
        }
      }
    }
  }
}

TEST(ByteMatcherTest, FindAgreesWithByteByByteSearchOnRandomText) {
  std::mt19937 rng(7);
  const std::string alphabet = "aAbB[{ \t\x9F\xFF\xDF\xBF\x8A\x9A\xC9\xE9";
  for (int round = 0; round < 300; ++round) {
    std::string text(size_t(rng() % 200), ' ');
    for (char &c : text)
      c = alphabet[rng() % alphabet.size()];
    std::string pattern(size_t(1 + rng() % 4), ' ');
    for (char &c : pattern)
      c = alphabet[rng() % alphabet.size()];
    for (const Fold how : {Fold::Exact, Fold::Letters, Fold::EveryByte, Fold::Text}) {
      qsizetype start = 0;
      for (;;) {
        const qsizetype found = find(text.data(), qsizetype(text.size()), start, view(pattern), how);
        ASSERT_EQ(found, naiveFind(text, start, pattern, how)) << pattern << " in " << text;
        if (found < 0)
          break;
        start = found + 1;
      }
    }
  }
}

// The candidate search that scans on its way finds the candidates the
// plain one finds, and what it scanned reads as scanAsciiLineEndsPart
// reads the same bytes: a candidate and each kind of odd byte at every
// place around the 64-byte blocks.
TEST(ByteMatcherTest, TheScanningCandidateSearchFindsAndScansAsTheTwoApart) {
  const ByteProbe c = ByteProbe::forPattern('c', Fold::EveryByte);
  const ByteProbe p = ByteProbe::forPattern('p', Fold::EveryByte);
  int checked = 0;
  for (const size_t length : {70, 128, 130, 200, 260}) {
    for (const char odd : {'\r', '\n', '\0', char(0x80), 'a'}) {
      for (size_t oddAt = 0; oddAt < length; oddAt += 3) {
        for (const size_t candidateAt : {size_t(0), size_t(60), size_t(63), size_t(64), size_t(127), length - 4, length}) {
          std::string t(length, 'z');
          t[oddAt] = odd;
          if (candidateAt + 3 < length) {
            t[candidateAt] = 'C';
            t[candidateAt + 3] = 'p';
          }
          const auto *u = reinterpret_cast<const unsigned char *>(t.data());
          const auto n = qsizetype(length);
          for (const qsizetype from : {qsizetype(0), qsizetype(1), qsizetype(5)}) {
            AsciiLineEnds seen;
            qsizetype scanned = -1;
            const qsizetype got = nextCandidateScanning(u, from, n - 4, c, 3, p, &seen, &scanned);
            ASSERT_EQ(got, nextCandidate(u, from, n - 4, c, 3, p)) << length << " " << oddAt << " " << candidateAt;
            ASSERT_GE(scanned, from);
            ASSERT_LE(scanned, got < 0 ? n : got);
            const AsciiLineEnds want = scanAsciiLineEndsPart(t.data(), from, scanned, n);
            ASSERT_EQ(seen.ascii, want.ascii) << length << " " << oddAt << " " << candidateAt << " " << from;
            ASSERT_EQ(seen.paired, want.paired) << length << " " << oddAt << " " << candidateAt << " " << from;
            ASSERT_EQ(seen.zeroFree, want.zeroFree) << length << " " << oddAt << " " << candidateAt << " " << from;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 5000);
}

TEST(ByteMatcherTest, MatchesAtOnlyWhollyInside) {
  struct Case {
    const char *text;
    const char *pattern;
    qsizetype at;
    bool expected;
  };
  const Case cases[] = {
      {"xAbc", "abc", 1, true},  {"xAbc", "abc", 0, false}, {"xAb", "abc", 1, false},
      {"abc", "abc", -1, false}, {"abc", "", 0, false},     {"", "a", 0, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(matchesAt(c.text, qsizetype(qstrlen(c.text)), c.at, c.pattern, Fold::Letters), c.expected)
        << c.pattern << " at " << c.at << " in " << c.text;
  }
}

TEST(ByteMatcherTest, SkipBlanksStopsAtTheFirstOtherByte) {
  struct Case {
    const char *text;
    qsizetype index, expected;
  };
  const Case cases[] = {
      {"  ab", 0, 2}, {"  ab", -3, 2}, {"a   ", 1, 4}, {" \tb", 0, 1},  // only the blank is skipped
      {"ab", 5, 5},
  };
  for (const Case &c : cases)
    EXPECT_EQ(skipBlanks(c.text, qsizetype(qstrlen(c.text)), c.index), c.expected) << c.text << " " << c.index;
}

}  // namespace
}  // namespace vh::bytematch
