#include "common/core/text_statistics.h"

#include <QStringView>
#include <algorithm>
#include <vector>

#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"

namespace vh {

std::array<bool, 256> &PunctuationTable() {
  static std::array<bool, 256> table{};
  return table;
}

void MarkPunctuation(const QString &chars) {
  for (const QChar c : chars) {
    const int code = unicodeToAnsi(c.unicode());
    if (code >= 0 && code < 256) PunctuationTable()[size_t(code)] = true;
  }
}

namespace {

enum : unsigned char { Separator = 1, Punctuation = 2, SentenceEnd = 4 };

// One flag byte for every UTF-16 code unit, so the scan asks one table per
// character however many settings take part.
std::vector<unsigned char> characterClasses(const WordScanOptions &o) {
  std::vector<unsigned char> flags(0x10000, 0);
  // An object in the text (a picture, a comment's mark) stands there as
  // U+FFFC: no letter of any word, it parts words as a blank does.
  for (const char16_t c : {u' ', u'\t', u'\f', u'\r', u'\n', u'\uFFFC'}) flags[c] |= Separator;
  if (o.endOfLine.size() == 1) flags[o.endOfLine.at(0).unicode()] |= Separator;
  const std::array<bool, 256> &table = PunctuationTable();
  for (int code = 0; code < 256; ++code)
    if (table[size_t(code)]) flags[ansiToUnicode(static_cast<unsigned char>(code))] |= Punctuation;
  for (const QChar c : o.sentenceDelimiters) flags[c.unicode()] |= SentenceEnd;
  return flags;
}

}  // namespace

bool WordScan(const QString &text, const WordScanOptions &options, const WordScanSink &sink) {
  const std::vector<unsigned char> flags = characterClasses(options);
  const bool hasComment = options.commentChar.size() == 1;
  const char16_t comment = hasComment ? options.commentChar.at(0).unicode() : 0;
  const qsizetype n = text.size();
  const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
  const int every = std::max(1, options.yieldEvery);
  qsizetype start = -1;  // the pending word's first kept character; -1 none
  QString pieced;        // the pending word when punctuation was left out of it
  bool piecing = false;
  qint64 inSentence = 0;
  auto completeWord = [&](qsizetype end) {
    if (piecing) {
      if (!pieced.isEmpty()) {
        if (sink.word) sink.word(pieced);
        ++inSentence;
      }
      pieced.resize(0);
      piecing = false;
    } else if (start >= 0) {
      if (sink.word) sink.word(QStringView(s + start, end - start));
      ++inSentence;
    }
    start = -1;
  };
  bool inComment = false;
  for (qsizetype p = 0; p < n; ++p) {
    // A long comment yields as the text does, so a stop is seen in it too.
    if (p > 0 && p % every == 0 && sink.yield && sink.yield(p)) return false;
    const char16_t c = s[p];
    const bool lineEnd = c == u'\f' || c == u'\r' || c == u'\n';
    if (inComment) {
      if (!lineEnd) continue;
      inComment = false;  // the line end goes on as any character does
    } else if (hasComment && c == comment && !lineEnd) {
      // The comment's characters are left out of the pending word, which
      // goes on after it (a line end then completes it).
      if (start >= 0) {
        pieced.append(QStringView(s + start, p - start));
        piecing = true;
        start = -1;
      }
      inComment = true;
      continue;
    }
    unsigned char f = flags[c];
    // A delimiter between two letters or digits of one word ("3.14",
    // "e.g", "www.example.org") ends no sentence and parts no word: it is
    // one of the word's characters (left out as punctuation, where it is).
    if ((f & SentenceEnd) && !(f & Separator) && (start >= 0 || !pieced.isEmpty()) && p + 1 < n) {
      const char16_t next = s[p + 1];
      const char32_t code = QChar::isHighSurrogate(next) && p + 2 < n && QChar::isLowSurrogate(s[p + 2])
                                ? QChar::surrogateToUcs4(next, s[p + 2])
                                : char32_t(next);
      if (QChar::isLetterOrNumber(code) && !(flags[next] & (Separator | SentenceEnd)) && !(hasComment && next == comment))
        f &= ~SentenceEnd;
    }
    if (f & (Separator | SentenceEnd)) {
      completeWord(p);
    } else if (options.dropPunctuation && (f & Punctuation)) {
      // Left out, the word goes on: what was kept so far is pieced together.
      if (!piecing) {
        if (start >= 0) pieced.append(QStringView(s + start, p - start));
        piecing = true;
        start = -1;
      }
    } else if (piecing) {
      pieced.append(QChar(c));
    } else if (start < 0) {
      start = p;
    }
    if ((f & SentenceEnd) && inSentence > 0) {
      if (sink.sentence) sink.sentence(inSentence);
      inSentence = 0;
    }
  }
  completeWord(n);
  return true;
}

qint64 TextStatistics::averageWordLength() const { return words ? qint64(roundHalfEven(double(wordLengthSum) / double(words))) : 0; }
qint64 TextStatistics::averageSentenceLength() const {
  return sentences ? qint64(roundHalfEven(double(sentenceLengthSum) / double(sentences))) : 0;
}

QStringList TextStatistics::sortedUnique() const {
  QStringList list(unique.cbegin(), unique.cend());
  std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return list;
}

namespace {

// A character beyond the Basic Multilingual Plane is one character (and
// one position of the text control), though two UTF-16 units.
qint64 characterCount(QStringView w) {
  qint64 n = w.size();
  for (qsizetype k = 1; k < w.size(); ++k)
    if (w[k].isLowSurrogate() && w[k - 1].isHighSurrogate()) --n;
  return n;
}

}  // namespace

bool CountTextStatistics(const QString &text, const WordScanOptions &options, bool unique, TextStatistics &out,
                         const std::function<bool(qint64 position)> &yield) {
  out = TextStatistics{};
  out.uniqueCounted = unique;
  WordScanSink sink;
  // Most words are ASCII and most are met before: those are lowered into
  // one reused key and looked up, so only a new word costs a string of its
  // own (a copy and a lowering per word were most of a long count).
  QString key;
  sink.word = [&out, unique, &key](QStringView w) {
    const qint64 length = characterCount(w);
    if (unique) {
      const bool ascii = std::all_of(w.begin(), w.end(), [](QChar c) { return c.unicode() < 0x80; });
      if (!ascii) {
        out.unique.insert(w.toString().toLower());
      } else {
        key.resize(w.size());
        QChar *k = key.data();
        for (const QChar c : w) *k++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
        if (!out.unique.contains(key)) out.unique.insert(key);
      }
    }
    if (out.words == 0 || length < out.shortestWord) out.shortestWord = length;
    out.longestWord = std::max(out.longestWord, length);
    ++out.words;
    out.wordLengthSum += length;
  };
  sink.sentence = [&out](qint64 words) {
    if (out.sentences == 0 || words < out.shortestSentence) out.shortestSentence = words;
    out.longestSentence = std::max(out.longestSentence, words);
    ++out.sentences;
    out.sentenceLengthSum += words;
  };
  sink.yield = yield;
  const bool done = WordScan(text, options, sink);
  out.charactersExamined += double(characterCount(text));
  out.filesExamined += 1;
  return done;
}

QString StatisticsReport(const TextStatistics &s, const QString &caption, double seconds) {
  const QString F = QStringLiteral("###,###,###");
  QStringList lines;
  lines << QString() << QStringLiteral(" Total no. of words       ") + formatNumber(double(s.words), F);
  if (s.uniqueCounted) lines << QStringLiteral(" Unique word total        ") + formatNumber(double(s.unique.size()), F);
  lines << QStringLiteral(" Average word length      ") + QString::number(s.averageWordLength())
        << QStringLiteral(" Maximum word length      ") + QString::number(s.longestWord)
        << QStringLiteral(" Minimum word length      ") + QString::number(s.shortestWord) << QString()
        << QStringLiteral(" Total no. of sentences   ") + formatNumber(double(s.sentences), F)
        << QStringLiteral(" Average sentence length  ") + QString::number(s.averageSentenceLength()) +
               QStringLiteral("  (words)")
        << QStringLiteral(" Maximum sentence length  ") + QString::number(s.longestSentence)
        << QStringLiteral(" Minimum sentence length  ") + QString::number(s.shortestSentence) << QString()
        << QStringLiteral(" No. of files examined    ") + QString::number(s.filesExamined) << QString()
        << QLatin1Char(' ') + caption << QString()
        << QStringLiteral(" Total no. of characters  ") + formatNumber(s.charactersExamined, F) << QString()
        << QStringLiteral(" Time taken for count     ") + formatNumber(seconds, QStringLiteral("####.##")) +
               QStringLiteral(" secs.")
        << QString();
  QString out;
  for (const QString &l : lines) out += l + kCrLf;
  return out;
}

}  // namespace vh
