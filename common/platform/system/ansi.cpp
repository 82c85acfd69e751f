#include "common/platform/system/ansi.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh {
namespace {

constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char16_t ansiToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

int unicodeToAnsi(char16_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return ch;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == ch) return 0x80 + i;
  return -1;
}

QString fromAnsi(const char *data, qsizetype size) {
  // Windows-1252 is Latin-1 but for 0x80-0x9F: Qt's fast Latin-1 decoder
  // does the rest, and only those bytes are looked up.
  QString out = QString::fromLatin1(data, size);
  const auto *bytes = reinterpret_cast<const unsigned char *>(data);
  QChar *dst = nullptr;
  qsizetype i = 0;
  for (;;) {
#if defined(__SSE2__)
    // Sixteen bytes at a time pass while none lies in 0x80-0x9F: a table
    // of mostly plain text decodes near the speed of the Latin-1 step.
    const __m128i top = _mm_set1_epi8(char(0xE0)), c1 = _mm_set1_epi8(char(0x80));
    while (i + 16 <= size) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, top), c1)) != 0) break;
      i += 16;
    }
#endif
    if (i >= size) break;
    // Byte by byte to the end of the block (or of the text).
    const qsizetype stop = std::min(size, i + 16);
    for (; i < stop; ++i) {
      if ((bytes[i] & 0xE0) != 0x80) continue;
      if (!dst) dst = out.data();
      dst[i] = QChar(ansiToUnicode(bytes[i]));
    }
  }
  return out;
}

QString fromAnsi(const QByteArray &bytes) { return fromAnsi(bytes.constData(), bytes.size()); }

QByteArray ansiBytes(const QString &text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  char *dst = out.data();
  const char16_t *src = reinterpret_cast<const char16_t *>(text.constData());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // ASCII, nearly every unit of a text, is its own byte.
    if (src[i] < 0x80) {
      dst[i] = char(src[i]);
      continue;
    }
    const int b = unicodeToAnsi(src[i]);
    dst[i] = b < 0 ? kAnsiReplacement : char(b);
  }
  return out;
}

namespace {

// The end of the run of ASCII from `i`, taken four units at a time (so up
// to three ASCII units may stand after it).
inline qsizetype asciiQuadsEnd(const char16_t *from, qsizetype i, qsizetype n) {
  while (i + 4 <= n) {
    quint64 units;
    std::memcpy(&units, from + i, sizeof units);
    if (units & 0xFF80FF80FF80FF80ull) break;
    i += 4;
  }
  return i;
}

}  // namespace

void toAnsi(const QString &text, QByteArray &out) {
  // Written in place, into the buffer the caller keeps: a search converts
  // whole texts of many megabytes, mostly ASCII, again and again.
  const qsizetype n = text.size();
  if (out.isDetached() && out.capacity() >= n)
    out.resize(n);
  else
    out = QByteArray(n, Qt::Uninitialized);
  char *to = out.data();
  const auto *from = reinterpret_cast<const char16_t *>(text.utf16());
  qsizetype written = 0;
  qsizetype i = 0;
  while (i < n) {
    for (const qsizetype end = asciiQuadsEnd(from, i, n); i < end; ++i) to[written++] = static_cast<char>(from[i]);
    if (i >= n) break;
    const char16_t ch = from[i];
    if (ch < 0x80) {
      to[written++] = static_cast<char>(ch);
      ++i;
      continue;
    }
    if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(from[i + 1])) {
      to[written++] = kAnsiReplacement;
      i += 2;
      continue;
    }
    const int b = unicodeToAnsi(ch);
    to[written++] = b < 0 ? kAnsiReplacement : static_cast<char>(b);
    ++i;
  }
  out.truncate(written);
}

QByteArray toAnsi(const QString &text) {
  QByteArray out;
  toAnsi(text, out);
  return out;
}

bool ansiCanHold(const QString &text) {
  const auto *from = reinterpret_cast<const char16_t *>(text.utf16());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    // ASCII, which every code page holds.
    i = asciiQuadsEnd(from, i, n);
    if (i < n && unicodeToAnsi(from[i]) < 0) return false;
  }
  return true;
}

QString firstCharacterAnsiLacks(const QString &text) {
  const auto *from = reinterpret_cast<const char16_t *>(text.utf16());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    i = asciiQuadsEnd(from, i, n);
    if (i < n && unicodeToAnsi(from[i]) < 0)
      return text.mid(i, QChar::isHighSurrogate(from[i]) && i + 1 < n ? 2 : 1);
  }
  return QString();
}

int firstNonTextCode(QStringView text) {
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c < 0x20 ? c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f' : c >= 0x7f && c <= 0x9f) return int(c);
  }
  return -1;
}

}  // namespace vh
