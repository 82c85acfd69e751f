#include "corpus/search/search_helpers.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VH_COUNT_AVX2 1
#endif

#include "common/datasets/dataset.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

namespace {

// Each byte's part in the count, one lookup a byte.
enum : uint8_t { kSeparator = 1, kSentenceEnd = 2 };

std::array<uint8_t, 256> countClasses(const CharacterTables &tables) {
  std::array<uint8_t, 256> classes{};
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<unsigned char>(i);
    const bool sentence = tables.isSentenceDelimiter(b);
    const bool separator = isBlankByte(b) || tables.isPunctuation(b) || tables.isWordDelimiter(b) || sentence;
    classes[size_t(i)] = uint8_t((separator ? kSeparator : 0) | (sentence ? kSentenceEnd : 0));
  }
  return classes;
}

}  // namespace

namespace {

// Where a count stands after the bytes it has seen.
struct CountState {
  qint64 words = 0;
  qint64 sentences = 0;
  qsizetype lastWordEnd = -1;
  qsizetype lastSentence = -1;
  unsigned previous = kSeparator;  // the text's start is no word and ends no sentence
};

// A word ends where a separator follows a word byte; a sentence delimiter
// that follows none counts when a word has ended since the last sentence
// counted.  Keeping indexes instead of flags leaves the loop one rarely
// taken branch.
void countBytes(const unsigned char *bytes, qsizetype from, qsizetype to, const std::array<uint8_t, 256> &classes,
                CountState &s) {
  for (qsizetype i = from; i < to; ++i) {
    const unsigned c = classes[bytes[i]];
    const bool wordEnds = (c & ~s.previous & kSeparator) != 0;
    s.words += wordEnds;
    s.lastWordEnd = wordEnds ? i : s.lastWordEnd;
    if ((c & ~s.previous & kSentenceEnd) != 0 && s.lastWordEnd > s.lastSentence) {
      ++s.sentences;
      s.lastSentence = i;
    }
    s.previous = c;
  }
}

// The words and sentences of one block from its masks: a bit for each
// byte that ends a word, and one for each sentence delimiter that follows
// no other (the rare ones, taken one by one).  Inline, so that a block
// count built for a wider instruction set counts with it.
inline void countBlockEnds(unsigned wordEnds, unsigned candidates, qsizetype base, CountState &s) {
  s.words += __builtin_popcount(wordEnds);
  while (candidates) {
    const int i = __builtin_ctz(candidates);
    candidates &= candidates - 1;
    const unsigned upTo = wordEnds & ((2u << i) - 1u);
    if (upTo)
      s.lastWordEnd = base + (31 - __builtin_clz(upTo));
    if (s.lastWordEnd > s.lastSentence) {
      ++s.sentences;
      s.lastSentence = base + i;
    }
  }
  if (wordEnds)
    s.lastWordEnd = base + (31 - __builtin_clz(wordEnds));
}

#if defined(__SSE2__)
// The same count sixteen bytes at a time, where the separators are few
// enough to be compared with one by one: a mask of the separators and one
// of the sentence delimiters per block, words from the separators that
// follow a word byte, and the rare sentence delimiters one by one.  False
// (nothing counted) when the separators are too many.
bool countBlocks(const unsigned char *bytes, qsizetype size, const std::array<uint8_t, 256> &classes,
                 CountState &s) {
  constexpr int kMost = 24;
  __m128i separators[kMost];
  __m128i enders[kMost];
  int separatorCount = 0;
  int enderCount = 0;
  for (int b = 0; b < 256; ++b) {
    if (classes[size_t(b)] & kSeparator) {
      if (separatorCount == kMost)
        return false;
      separators[separatorCount++] = _mm_set1_epi8(char(b));
    }
    if (classes[size_t(b)] & kSentenceEnd) {
      if (enderCount == kMost)
        return false;
      enders[enderCount++] = _mm_set1_epi8(char(b));
    }
  }
  unsigned carrySeparator = (s.previous & kSeparator) ? 1 : 0;
  unsigned carryEnd = (s.previous & kSentenceEnd) ? 1 : 0;
  qsizetype base = 0;
  for (; base + 16 <= size; base += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + base));
    __m128i sep = _mm_setzero_si128();
    for (int k = 0; k < separatorCount; ++k)
      sep = _mm_or_si128(sep, _mm_cmpeq_epi8(v, separators[k]));
    const auto sepMask = unsigned(_mm_movemask_epi8(sep));
    const unsigned wordEnds = sepMask & ~((sepMask << 1) | carrySeparator) & 0xFFFFu;
    unsigned candidates = 0;
    if (enderCount > 0) {
      __m128i end = _mm_setzero_si128();
      for (int k = 0; k < enderCount; ++k)
        end = _mm_or_si128(end, _mm_cmpeq_epi8(v, enders[k]));
      const auto endMask = unsigned(_mm_movemask_epi8(end));
      candidates = endMask & ~((endMask << 1) | carryEnd) & 0xFFFFu;
      carryEnd = (endMask >> 15) & 1u;
    }
    countBlockEnds(wordEnds, candidates, base, s);
    carrySeparator = (sepMask >> 15) & 1u;
  }
  if (base > 0)
    s.previous = classes[bytes[base - 1]];
  countBytes(bytes, base, size, classes, s);
  return true;
}
#endif

#if defined(VH_COUNT_AVX2)
// A byte set as two sixteen-entry tables, one indexed by a byte's low
// nibble and one by its high nibble, so that a byte is in the set when the
// two entries share a bit: each bit stands for the high nibbles whose bytes
// in the set have the same low nibbles.  That holds any set whose high
// nibbles fall into at most eight such groups, which the separators of
// every usual delimiter setting do, and tells a block's members in two
// table lookups however many the members are.
struct NibbleSet {
  bool fits = true;
  bool empty = true;
  alignas(16) uint8_t low[16] = {};
  alignas(16) uint8_t high[16] = {};
};

NibbleSet nibbleSet(const std::array<uint8_t, 256> &classes, uint8_t flag) {
  NibbleSet set;
  uint16_t groups[8] = {};
  int groupCount = 0;
  for (int h = 0; h < 16; ++h) {
    uint16_t lows = 0;
    for (int l = 0; l < 16; ++l) {
      if (classes[size_t(h * 16 + l)] & flag)
        lows = uint16_t(lows | (1u << l));
    }
    if (lows == 0)
      continue;
    set.empty = false;
    int group = 0;
    while (group < groupCount && groups[group] != lows)
      ++group;
    if (group == groupCount) {
      if (groupCount == 8) {
        set.fits = false;
        return set;
      }
      groups[groupCount++] = lows;
    }
    set.high[h] = uint8_t(1u << group);
  }
  for (int group = 0; group < groupCount; ++group) {
    for (int l = 0; l < 16; ++l) {
      if (groups[group] & (1u << l))
        set.low[l] = uint8_t(set.low[l] | (1u << group));
    }
  }
  return set;
}

__attribute__((target("avx2,popcnt"))) inline __m256i nibbleTable(const uint8_t *entries) {
  return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i *>(entries)));
}

// A bit for each of the 32 bytes that is in the set.
__attribute__((target("avx2,popcnt"))) inline unsigned members(__m256i v, __m256i low, __m256i high) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i lows = _mm256_shuffle_epi8(low, _mm256_and_si256(v, nibble));
  const __m256i highs = _mm256_shuffle_epi8(high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
  const __m256i none = _mm256_cmpeq_epi8(_mm256_and_si256(lows, highs), _mm256_setzero_si256());
  return ~unsigned(_mm256_movemask_epi8(none));
}

// The block count thirty-two bytes at a time on processors that have AVX2,
// with the separators and the sentence delimiters told by their nibble
// tables: the count every search makes of each text costs less than
// finding the words in it.  False (nothing counted) where a set does not
// fit the tables.
__attribute__((target("avx2,popcnt"))) bool countBlocksWide(const unsigned char *bytes, qsizetype size,
                                                            const std::array<uint8_t, 256> &classes, CountState &s) {
  const NibbleSet separators = nibbleSet(classes, kSeparator);
  const NibbleSet enders = nibbleSet(classes, kSentenceEnd);
  if (!separators.fits || !enders.fits)
    return false;
  const __m256i separatorLow = nibbleTable(separators.low);
  const __m256i separatorHigh = nibbleTable(separators.high);
  const __m256i enderLow = nibbleTable(enders.low);
  const __m256i enderHigh = nibbleTable(enders.high);
  unsigned carrySeparator = (s.previous & kSeparator) ? 1 : 0;
  unsigned carryEnd = (s.previous & kSentenceEnd) ? 1 : 0;
  qsizetype base = 0;
  for (; base + 32 <= size; base += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes + base));
    const unsigned sepMask = members(v, separatorLow, separatorHigh);
    const unsigned wordEnds = sepMask & ~((sepMask << 1) | carrySeparator);
    unsigned candidates = 0;
    if (!enders.empty) {
      const unsigned endMask = members(v, enderLow, enderHigh);
      candidates = endMask & ~((endMask << 1) | carryEnd);
      carryEnd = endMask >> 31;
    }
    countBlockEnds(wordEnds, candidates, base, s);
    carrySeparator = sepMask >> 31;
  }
  if (base > 0)
    s.previous = classes[bytes[base - 1]];
  countBytes(bytes, base, size, classes, s);
  return true;
}

bool haveWideCount() {
  static const bool have = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  return have;
}
#endif

}  // namespace

bool countWordsAndSentences(QByteArrayView buffer, const CharacterTables &tables, WordSentenceCounts &counts,
                            const std::function<bool(qint64)> &progress) {
  const std::array<uint8_t, 256> classes = countClasses(tables);
  const auto *bytes = reinterpret_cast<const unsigned char *>(buffer.data());
  const qsizetype size = buffer.size();
  CountState s;
  bool stopped = false;
  bool counted = false;
#if defined(VH_COUNT_AVX2)
  counted = !progress && haveWideCount() && countBlocksWide(bytes, size, classes, s);
#endif
#if defined(__SSE2__)
  counted = counted || (!progress && countBlocks(bytes, size, classes, s));
#endif
  constexpr qsizetype kProgressStep = 1000;
  for (qsizetype block = 0; !counted && block < size; block += kProgressStep) {
    if (progress && !progress(s.words)) {
      stopped = true;
      break;
    }
    countBytes(bytes, block, std::min(size, block + kProgressStep), classes, s);
  }
  if (!stopped && (s.previous & kSeparator) == 0)
    ++s.words;
  counts.textWords = s.words;
  counts.textSentences = s.sentences;
  counts.totalWords += counts.textWords;
  counts.totalSentences += counts.textSentences;
  return !stopped;
}

QString groupedNumber(qint64 value) {
  if (value == 0)
    return {};
  QString digits = QString::number(value < 0 ? -value : value);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
    digits.insert(at, u',');
  return value < 0 ? u'-' + digits : digits;
}

QString wordSentenceSummary(const WordSentenceCounts &counts) {
  return QStringLiteral("Words : ") + groupedNumber(counts.textWords) + QStringLiteral("; Sentences : ") +
         groupedNumber(counts.textSentences);
}

int countTextsFromSelectedNode(const QStringList &nodeFileNames, int selectedNode) {
  int count = 0;
  for (qsizetype k = std::max(selectedNode, 1) - 1; k < nodeFileNames.size(); ++k) {
    if (!nodeFileNames.at(k).contains(QLatin1String("DUMMY.RTF"), Qt::CaseInsensitive))
      ++count;
  }
  return count;
}

QString fileNameWithoutFolder(const QString &name) {
  const qsizetype cut = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
  return name.mid(cut + 1);
}

bool namesNoSearchText(const QString &fileName) {
  const QString upper = fileName.toUpper();
  return upper.right(9) == QLatin1String(kPlaceholderName) || upper.right(4) == QLatin1String(".DBF") ||
         isSoundFileName(fileName) || isImageFileName(fileName);
}

QByteArray keptWhole(const QString &text, bool page) {
  TextEncoding encoding = ansiCanHold(text) ? TextEncoding::Ansi : page ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
  return encodePlainText(text, encoding);
}

QString escapeHtml(const QString &text) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'<': out += QStringLiteral("&lt;"); break;
      case u'>': out += QStringLiteral("&gt;"); break;
      case u'"': out += QStringLiteral("&quot;"); break;
      case u'\'': out += QStringLiteral("&#39;"); break;
      case u'&': out += QStringLiteral("&amp;"); break;
      default: out += c;
    }
  }
  return out;
}

QString buildHtmlReturnRow(QString &line, const HtmlRowOptions &options) {
  line = escapeHtml(line);
  // The delimiters are sought in the escaped line, as they stand in it.
  const QString left = escapeHtml(options.findDelimiterLeft);
  const QString right = escapeHtml(options.findDelimiterRight);
  QString leftContext = line;
  QString find;
  QString rightContext;
  const qsizetype l = left.isEmpty() ? -1 : line.indexOf(left, 0, Qt::CaseInsensitive);
  if (l >= 0) {
    leftContext = line.left(l);
    const qsizetype from = l + left.size();
    const qsizetype r = right.isEmpty() ? -1 : line.indexOf(right, from, Qt::CaseInsensitive);
    if (r >= 0) {
      find = line.mid(from, r - from);
      rightContext = line.mid(r + right.size());
    } else {
      find = line.mid(from);
    }
  }
  QString location;
  const qsizetype tail = rightContext.lastIndexOf(QStringLiteral("   ("));
  if (tail >= 0) {
    const qsizetype nameFrom = tail + 4;
    const qsizetype bracket = rightContext.indexOf(QStringLiteral(" ["), nameFrom);
    location = rightContext.mid(nameFrom, bracket < 0 ? -1 : bracket - nameFrom);
    const qsizetype slash = std::max(location.lastIndexOf(u'\\'), location.lastIndexOf(u'/'));
    if (slash >= 0)
      location = location.mid(slash + 1);
    rightContext.truncate(tail);
  }
  const QString nbsp = QStringLiteral("&nbsp;");
  location = options.tableBorder ? nbsp + location + nbsp : nbsp + nbsp + location;
  QString row = QStringLiteral("<TR>\r\n<TD><div align=Right>") + leftContext + QStringLiteral("</div></TD>\r\n") +
                QStringLiteral("<TD><FONT COLOR=\"") + options.findColour + QStringLiteral("\">") + find +
                QStringLiteral("</FONT></TD>\r\n<TD>") + rightContext + QStringLiteral("</TD>\r\n");
  if (options.locationColumn)
    row += QStringLiteral("<TD>") + location + QStringLiteral("</TD>\r\n</TR>");
  else
    row += QStringLiteral("</TR>");
  return row + QStringLiteral("\r\n");
}

QString describeQuickSearchTerms(bool useWordList, const QStringList &forms, const QString &searchText) {
  if (!useWordList)
    return u'"' + searchText + u'"';
  QString text;
  bool broke = false;
  for (qsizetype i = 0; i < forms.size(); ++i) {
    if (i > 0)
      text += QStringLiteral(", ");
    text += u'"' + forms.at(i) + u'"';
    if (i >= 10 && i % 10 == 0) {
      text += QStringLiteral("\r\n");
      broke = true;
    }
  }
  return broke ? QStringLiteral("\r\n\r\n") + text : text;
}

QString restoreShiftedStopWords(const QString &context, const StopWordList &stopWords, bool useStopWordList,
                                const Strings &strings) {
  if (!useStopWordList)
    return context;
  QString out = context;
  const Qt::CaseSensitivity cs = stopWords.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype i = 0; i < stopWords.words().size(); ++i) {
    const QString &word = stopWords.words().at(i);
    const QString &shifted = stopWords.shiftedWords().at(i);
    if (shifted.isEmpty())
      continue;
    for (qsizetype at = out.indexOf(shifted, 0, cs); at >= 0; at = out.indexOf(shifted, at + shifted.size(), cs)) {
      if (strings.isWholeWordInText(at, shifted, out))
        out.replace(at, word.size(), word);
    }
  }
  return out;
}

QString lineBreaksToSpaces(QString text) {
  for (QChar &c : text) {
    if (c == u'\r' || c == u'\n')
      c = u' ';
  }
  return text;
}

QString cleanLineBreaks(const QString &text) { return text == QLatin1String("\r") ? QString() : text; }

QString numberText(qint32 value) { return QString::number(value); }

void showEndOfTree() { msgBox(QStringLiteral("End of tree reached."), mb::Information); }

void warnNoItemsSelected() {
  msgBox(QStringLiteral("No items selected (no ticks in checkboxes on left)."), mb::Information);
}

void warnGridEmpty() { msgBox(QStringLiteral("Grid does not contain any items."), mb::Information); }

void warnEmptyWordList() {
  msgBox(QStringLiteral("No items in word list! Check \"Search Options\"\r\nin \"Search\" menu or press F8."),
         mb::Information);
}

QString searchStringsRefusal(const QStringList &strings) {
  for (const QString &form : strings)
    if (const QString c = firstCharacterAnsiLacks(form); !c.isEmpty())
      return QStringLiteral("Search string contains a character outside Windows ANSI: \"") + c +
             QStringLiteral("\" !\r\n\r\nThe texts are searched as ANSI text, where every such character "
                            "is one and the same: the search would find other words too.");
  return QString();
}

}  // namespace vh::corpus
