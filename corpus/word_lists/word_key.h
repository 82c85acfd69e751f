#pragma once
// The key a word list counts a word under: its Windows-1252 capitals made
// small, so that an accented capital and its small letter share one entry,
// and the key's hash.  Every path of the build (the shared counts, the
// chunks' own tables, the raw search's finds) folds a token by kKeyFold:
// the scan byte by byte as it reads a token, cutAndFoldWord a token with a
// zero byte or a capital past ASCII, and a raw search's form.

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <cstring>

namespace vh::corpus {

struct KeyFold {
  std::array<uchar, 256> to{};
  constexpr KeyFold() {
    for (int b = 0; b < 256; ++b)
      to[size_t(b)] = uchar(b);
    for (int b = 'A'; b <= 'Z'; ++b)
      to[size_t(b)] = uchar(b + 32);
    for (int b = 0xC0; b <= 0xDE; ++b)
      if (b != 0xD7)
        to[size_t(b)] = uchar(b + 32);
    to[0x8A] = 0x9A;
    to[0x8C] = 0x9C;
    to[0x8E] = 0x9E;
    to[0x9F] = 0xFF;
  }
};
inline constexpr KeyFold kKeyFold;

// A token cut at its first zero byte, its key folded and its spelling (with
// the ASCII capitals made small where smallLetters) written in one pass;
// key and shown have room for length bytes.  Returns the length kept;
// spelt is set where the spelling is not the key (a capital past ASCII).
inline int cutAndFoldWord(const uchar *token, int length, bool smallLetters, uchar *key, uchar *shown, bool &spelt) {
  spelt = false;
  int cut = 0;
  for (; cut < length && token[cut] != 0; ++cut) {
    const uchar b = token[cut];
    shown[cut] = smallLetters && uchar(b - 'A') < 26 ? uchar(b + 32) : b;
    key[cut] = kKeyFold.to[b];
    spelt |= shown[cut] != key[cut];
  }
  return cut;
}

// Eight bytes a step (a byte a step was a chain of multiplies per token);
// the hash decides only where a word is kept, never the order of the rows.
// Reads the key's length bytes and none past them, wherever the key lies
// (a word may end at the end of a buffer, and of a page): the last part of
// eight bytes or fewer is read as the eight bytes ending at the key's end,
// or, in a key shorter than eight, as two overlapping reads inside it.
// Always inlined: it runs once for every word counted, and left to the
// compiler it became a call in the counting loops, spilling their registers.
[[gnu::always_inline]] inline uint64_t wordKeyHash(const uchar *key, int length) {
  const auto load8 = [](const uchar *p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  uint64_t h = uint64_t(length) * 0x9E3779B97F4A7C15ull;
  const auto mix = [&h](uint64_t w) {
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  };
  int i = 0;
  for (; length - i > 8; i += 8)
    mix(load8(key + i));
  const int rest = length - i;  // 0 only for an empty key
  if (length >= 8) {
    mix(load8(key + length - 8) >> (8 * (8 - rest)));
  } else if (rest >= 4) {
    uint32_t low, high;
    std::memcpy(&low, key, 4);
    std::memcpy(&high, key + rest - 4, 4);
    mix(low | uint64_t(high) << 32);
  } else if (rest > 0) {
    mix(uint64_t(key[0]) | uint64_t(key[rest / 2]) << 8 | uint64_t(key[rest - 1]) << 16);
  }
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 29);
}

}  // namespace vh::corpus
