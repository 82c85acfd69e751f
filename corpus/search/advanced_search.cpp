#include "corpus/search/advanced_search.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <memory>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/documents/text_document_io.h"
#include "corpus/search/flank_scan.h"
#include "corpus/search/markup_codes.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/text_pipeline.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

namespace {

// The blanks of blankCharacters() (isBlankByte), one lookup a character
// below 256.
constexpr std::array<bool, 256> kBlank = [] {
  std::array<bool, 256> table{};
  for (int b = 0; b < 256; ++b)
    table[size_t(b)] = bytematch::isWhitespace(static_cast<unsigned char>(b));
  return table;
}();

// "<offset> : <find in text>" written at once instead of from three pieces.
QString locationText(qint64 offset, qint64 findInText) {
  char text[48];
  char *end = std::to_chars(text, text + 21, offset).ptr;
  *end++ = ' ';
  *end++ = ':';
  *end++ = ' ';
  end = std::to_chars(end, text + sizeof text, findInText).ptr;
  return QString::fromLatin1(text, end - text);
}

// One pass over the bytes: whether all are ASCII (so no byte order mark
// either), and whether every CR and LF already stands in a CR LF pair, as
// the pane shows line ends.  Most texts are both, and then the bytes are the
// buffer as they are.
struct AsciiLineEnds {
  bool ascii = true;
  bool paired = true;
};

AsciiLineEnds scanAsciiLineEnds(const char *p, qsizetype n) {
  AsciiLineEnds out;
  qsizetype i = 0;
  unsigned carry = 0;  // the byte before the block was a CR
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  __m128i high = _mm_setzero_si128();
  unsigned mismatch = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
    high = _mm_or_si128(high, v);
    const auto crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
    const auto lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
    // Every LF just after a CR and nowhere else.
    mismatch |= lfs ^ (((crs << 1) | carry) & 0xFFFFu);
    carry = crs >> 15;
  }
  out.ascii = _mm_movemask_epi8(high) == 0;
  out.paired = mismatch == 0;
#endif
  for (; i < n; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    out.ascii = out.ascii && b < 0x80;
    if ((b == '\n') != (carry != 0))
      out.paired = false;
    carry = b == '\r';
  }
  if (carry)
    out.paired = false;  // a CR that ends the text
  return out;
}

// CR LF for every lone CR and lone LF of ASCII bytes, as the pane shows them.
QByteArray asciiWithPaneLineEnds(const QByteArray &bytes) {
  const qsizetype n = bytes.size();
  const char *p = bytes.constData();
  qsizetype lone = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (p[i] == '\r') {
      if (i + 1 < n && p[i + 1] == '\n')
        ++i;
      else
        ++lone;
    } else if (p[i] == '\n') {
      ++lone;
    }
  }
  if (lone == 0)
    return bytes;
  QByteArray out;
  out.reserve(n + lone);
  for (qsizetype i = 0; i < n; ++i) {
    if (p[i] == '\r' || p[i] == '\n') {
      out.append("\r\n", 2);
      if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
        ++i;
    } else {
      out.append(p[i]);
    }
  }
  return out;
}

}  // namespace

QString paneLineEnds(const QString &text) {
  QString out;
  out.reserve(text.size() + text.size() / 32);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c == u'\r') {
      out += kCrLf;
      if (i + 1 < n && text.at(i + 1) == u'\n')
        ++i;
    } else if (c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029)) {
      out += kCrLf;
    } else {
      out += c;
    }
  }
  return out;
}

QByteArray plainTextBuffer(const QByteArray &bytes) {
  const AsciiLineEnds scan = scanAsciiLineEnds(bytes.constData(), bytes.size());
  if (scan.ascii && scan.paired)
    return bytes;
  if (scan.ascii)
    return asciiWithPaneLineEnds(bytes);
  return toAnsi(paneLineEnds(decodePlainText(bytes).text));
}

LoadedText loadTextBuffer(const QString &path, int format, const TextLoader &loader) {
  if (!loader)
    return loadTextBuffer(path, format);
  LoadedText loaded;
  QString plain;
  QString error;
  loaded.ok = loader(path, plain, &error);
  loaded.error = error;
  if (loaded.ok)
    loaded.buffer = toAnsi(plain);
  return loaded;
}

LoadedText loadTextBuffer(const QString &path, int format) {
  LoadedText result;
  if (format == textformat::Plain) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      result.error = file.errorString();
      return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
      result.error = file.errorString();
      return result;
    }
    result.ok = true;
    result.buffer = plainTextBuffer(bytes);
    return result;
  }
  QTextDocument document;
  const IoResult io = loadTextDocument(path, format, &document);
  if (!io.ok) {
    result.error = io.error;
    return result;
  }
  result.ok = true;
  result.buffer = toAnsi(documentPlainText(document));
  return result;
}

// ------------------------------------------------------------------ the run

namespace {

QString fileNamePart(const QString &name) {
  const qsizetype cut = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
  return name.mid(cut + 1);
}

bool isPlaceholder(const QString &fileName) {
  return fileName.right(9).toUpper() == QLatin1String(kPlaceholderName);
}

QString share(double part, double whole) {
  return QString::number(whole > 0 ? part / whole * 100.0 : 0.0, 'f', 4);
}

QString describedString(const InputList &list, bool used, const QString &string) {
  if (used)
    return QStringLiteral("List of forms: ") + list.file;
  return u'"' + string + u'"';
}

// What a run reads besides its texts, fixed at its start.  Every thread of
// the run reads it and none changes it, so the run takes copies of what the
// window could change while the run yields to it.
struct RunSetup {
  SearchParameters p;
  CommentSettings comments;
  CocoaStrings cocoaValues;
  std::optional<StopWordList> stopWords;
  bool useStopWordList = false;
  bool doubleSearch = false;
  bool list1 = false;
  bool list2 = false;
  qint64 items1 = 1;
  qint64 cycles = 1;
  QList<QByteArray> patterns1;  // String 1 of each item of list 1, or the one String 1
  QList<QByteArray> patterns2;
  bool ignoreCase = true;
  QString leftDelimiter;
  QString rightDelimiter;
  Strings prototype;  // the character tables and comment settings of the run
  bool keepTexts = false;  // the caller shows each text as the run passes it

  // Cycle m (from 1) takes item (m - 1) mod L of list 1 and item (m - 1)
  // div L of list 2 with both lists, item m - 1 of the one list in use, or
  // the strings of the parameters.
  qsizetype item1(qint64 m) const { return list1 ? qsizetype((m - 1) % items1) : 0; }
  qsizetype item2(qint64 m) const { return list2 ? qsizetype(list1 ? (m - 1) / items1 : m - 1) : 0; }
  // The strings of cycle m as the progress shows them.
  QString string1(qint64 m) const {
    if (!list1)
      return p.searchString1.trimmed();
    const QString &item = p.inputList(1).items.at(item1(m));
    return list2 ? item.trimmed() : item;
  }
  QString string2(qint64 m) const {
    if (!list2)
      return p.searchString2.trimmed();
    const QString &item = p.inputList(2).items.at(item2(m));
    return list1 ? item.trimmed() : item;
  }
};

// The matching state of one text.  The returns are cut from the byte
// buffer and only their pieces are decoded: a text's finds are few beside
// its bytes, so decoding the whole text for them cost more than the match.
class TextRun {
 public:
  TextRun(Strings &strings, const RunSetup &setup)
      : s_(strings),
        p_(setup.p),
        stopWords_(setup.stopWords ? &*setup.stopWords : nullptr),
        useStopWordList_(setup.useStopWordList),
        classes_(strings.delimiters()),
        sentences_(p_.returnSentences == 1),
        before_(sentences_ ? classes_.sentences() : classes_.words(),
                sentences_ ? 1 : qsizetype(std::max(p_.flankingWords, 0)) + 1),
        runsAfter_(classes_.words(), qsizetype(std::max(p_.flankingWords, 0)) + 1),
        sentenceEnd_(classes_.sentences()) {}

  const QByteArray &buffer() const { return s_.textBuffer(); }

  void newText() {
    const QByteArrayView view(buffer());
    before_.setText(view);
    runsAfter_.setText(view);
    sentenceEnd_.setText(view);
  }

  // The characters of the buffer from `from`, at most `count` of them.
  QString piece(qsizetype from, qsizetype count) const {
    const qsizetype size = buffer().size();
    from = std::clamp<qsizetype>(from, 0, size);
    count = std::clamp<qsizetype>(count, 0, size - from);
    return fromAnsi(buffer().constData() + from, count);
  }

  // "At end" look-ahead: where the word holding the occurrence ends, the
  // pattern must stand exactly.  A word running to the text's end ends there.
  qsizetype lookAhead(qsizetype at, const QByteArray &pattern) const {
    const qsizetype size = buffer().size();
    qsizetype delimiter = s_.distanceToDelimiter(at + 1, 0);
    if (delimiter <= 0)
      delimiter = size;
    const qsizetype place = delimiter - pattern.size();
    if (place < at || place < 0 || place + pattern.size() > size)
      return -1;
    if (QByteArrayView(buffer()).sliced(place, pattern.size()) != QByteArrayView(pattern))
      return -1;
    return place;
  }

  // Taken by value so that a fresh piece is changed where it lies.
  QString cleaned(QString out) {
    if (stopWords_)
      out = restoreShiftedStopWords(out, *stopWords_, useStopWordList_, s_);
    if (p_.keepLineBreaks != 1)
      out = s_.normaliseWhitespace(out);
    return out;
  }

  // What comes before index `anchor`: the flanking words, or the sentence
  // so far; the whole text start when it comes first.
  QString leftFlank(qsizetype anchor) {
    const qsizetype from = before_.start(anchor);
    QString out = cleaned(piece(from, anchor - from));
    const QChar *chars = out.constData();
    const qsizetype n = out.size();
    qsizetype lead = 0;
    while (lead < n && chars[lead].unicode() < 256 && kBlank[chars[lead].unicode()])
      ++lead;
    if (lead > 0)
      out.remove(0, lead);
    return out;
  }

  // What follows the find at index `at` of length `length`: the flanking
  // words, or the rest of the sentence.  The span is measured from the
  // find's first character so that N words follow it.
  QString following(qsizetype at, qsizetype length) {
    const qsizetype size = buffer().size();
    const qsizetype after = at + length;  // index of the first character after the find
    if (sentences_) {
      const qsizetype delimiterIndex = sentenceEnd_.next(at);
      if (delimiterIndex < 0)
        return piece(after, size - after);
      return delimiterIndex > after ? piece(after, delimiterIndex - after) : QString();
    }
    // The flank stops before the last delimiter of the run that ends it.
    const qsizetype nextWord = runsAfter_.end(at);
    if (nextWord >= size)
      return piece(after, size - after);
    const qsizetype count = nextWord - 1 - after;
    return count > 0 ? piece(after, count) : QString();
  }

 private:
  Strings &s_;
  const SearchParameters &p_;
  const StopWordList *stopWords_;
  bool useStopWordList_;
  FlankClasses classes_;
  bool sentences_;
  BackwardFlankScanner before_;
  RunFlankScanner runsAfter_;
  NextDelimiterScanner sentenceEnd_;
};

// One text of the plan.
struct PlannedText {
  int node;
  QString name;   // as the dataset lists it
  QString label;  // as the returns show it
  int format;
};

// What one text gave: its returns in the order the matching found them, and
// the counts its statistics need.
struct TextSearch {
  enum Kind { Missing, Unreadable, PassedOver, Searched };
  Kind kind = Missing;
  QString path;  // the file found for the listed name
  QString error;
  QList<Return> returns;
  // (cycle, index of its first return) for each cycle that found something.
  QList<std::pair<qint64, qsizetype>> cycleStarts;
  bool cutShort = false;  // a stop ended the matching
  qint64 words = 0;       // counted only for a text with returns
  qint64 sentences = 0;
  QByteArray text;  // the text as matched, kept only when the caller shows it
};

// The matcher of one thread: its own buffer and flank scanners.
struct TextMatcher {
  explicit TextMatcher(const RunSetup &setup) : strings(setup.prototype), run(strings, setup) {}
  Strings strings;
  TextRun run;
};

// Matches every cycle over a loaded text.  stop is asked before every
// attempt.  A text cannot give more returns than one over the limit, so
// the matching ends there.
template <typename Stop>
void searchText(const RunSetup &setup, const NodeRecord &record, const PlannedText &planned, LoadedText loaded,
                TextMatcher &matcher, Stop stop, bool countWhenCutShort, TextSearch &out) {
  const SearchParameters &p = setup.p;
  if (p.useCocoa == 1) {
    const CocoaStrings header = readCocoaHeader(fromAnsi(loaded.buffer.left(kCocoaHeaderScanLimit * 4)));
    if (!passesCocoaFilter(true, setup.cocoaValues, header, CocoaTrim::RightOnly)) {
      out.kind = TextSearch::PassedOver;
      return;
    }
  }
  out.kind = TextSearch::Searched;
  Strings &strings = matcher.strings;
  TextRun &textRun = matcher.run;
  strings.setBuffer(loaded.buffer);
  loaded.buffer = QByteArray();
  if (setup.comments.checkCommentCodes || setup.comments.checkCommentLines) {
    if (hasCommentCode(fromAnsi(strings.textBuffer()), setup.comments))
      strings.removeCommentedText();
  }
  if (setup.keepTexts)
    out.text = strings.textBuffer();
  textRun.newText();

  const bool doubleSearch = setup.doubleSearch;
  const bool ignoreCase = setup.ignoreCase;
  const QString &leftDelimiter = setup.leftDelimiter;
  const QString &rightDelimiter = setup.rightDelimiter;
  const QByteArray &buf = strings.textBuffer();
  const qsizetype size = buf.size();
  qint64 findsInText = 0;
  bool ended = false;
  for (qint64 m = 1; m <= setup.cycles && !ended; ++m) {
    const QByteArray &pattern1 = setup.patterns1.at(setup.item1(m));
    const QByteArray &pattern2 = setup.patterns2.at(setup.item2(m));
    const qsizetype len1 = pattern1.size();
    const qsizetype len2 = pattern2.size();
    if (len1 == 0 || (doubleSearch && len2 == 0))
      continue;

    // Every index of the buffer is a place a find may start, the last too.
    qsizetype pos = 0;
    while (pos < size) {
      if (stop()) {
        out.cutShort = true;
        ended = true;
        break;
      }
      qsizetype p1 = findBytes(buf.constData(), size, pos, pattern1, ignoreCase, false);
      if (p1 < 0)
        break;
      bool passed = true;
      if (p.searchPosition1 != 0) {
        passed = strings.checkMatchPosition(p1 - 1, len1, p.searchPosition1);
        pos = p1 + 1;
        if (!passed && p.searchPosition1 == 2) {
          const qsizetype place = textRun.lookAhead(p1, pattern1);
          if (place >= 0) {
            p1 = place;
            pos = p1 + 1;
            passed = true;
          }
        }
      }
      if (!passed) {
        pos = p1 + 2;
        continue;
      }
      qsizetype findAt = p1;
      qsizetype at2 = -1;
      if (doubleSearch) {
        const qsizetype e1 = p1 + len1 - 1;
        const qsizetype gap = e1 + 1;
        qsizetype from = e1;
        bool pairFailed = false;
        bool endCycle = false;
        for (;;) {
          qsizetype c = findBytes(buf.constData(), size, from, pattern2, ignoreCase, false);
          if (c < 0 || c <= p1) {
            endCycle = true;
            break;
          }
          if ((p.allowIntervening == 0 && !strings.noBlankBetween(gap, c, buf)) ||
              (p.interveningItems >= 0 &&
               !strings.checkInterveningItems(gap + 1, c, buf, p.interveningItemType, p.interveningItems - 1)) ||
              (p.sentenceBoundary == 0 && !strings.noSentenceDelimiterBetween(gap, c, buf))) {
            pairFailed = true;
            break;
          }
          if (p.searchPosition2 > 0 && !strings.checkMatchPosition(c - 1, len2, p.searchPosition2)) {
            const qsizetype place = p.searchPosition2 == 2 ? textRun.lookAhead(c, pattern2) : -1;
            if (place < 0) {
              from = c + 1;
              continue;
            }
            c = place;
          }
          at2 = c;
          break;
        }
        if (endCycle)
          break;
        if (pairFailed) {
          pos = gap + len1 - 1;
          continue;
        }
        findAt = at2;
      }

      // A find.
      ++findsInText;
      if (out.cycleStarts.isEmpty() || out.cycleStarts.constLast().first != m)
        out.cycleStarts.append({m, out.returns.size()});
      Return r;
      r.node = planned.node;
      r.position = p1;
      r.length = int(len1);
      r.position2 = at2;
      r.length2 = doubleSearch ? int(len2) : 0;
      r.findInText = findsInText;
      r.leftFlank = textRun.leftFlank(p1);
      r.location = locationText(p1 - 1, findsInText);
      r.find = leftDelimiter + textRun.piece(p1, len1) + rightDelimiter;
      if (doubleSearch) {
        const qsizetype gapStart = p1 + len1;
        const QString between = at2 > gapStart ? textRun.piece(gapStart, at2 - gapStart) : QString();
        r.rightFlank = textRun.cleaned(between + leftDelimiter + textRun.piece(at2, len2) + rightDelimiter +
                                       textRun.following(at2, len2));
      } else {
        r.rightFlank = textRun.cleaned(textRun.following(p1, len1));
      }
      r.fileName = record.FileName;
      r.nodeLabel = planned.label;
      out.returns.append(std::move(r));
      if (out.returns.size() > kReturnsLimit) {
        ended = true;
        break;
      }
      pos = findAt + 1;
    }
  }
  if (!out.returns.isEmpty() && (countWhenCutShort || !out.cutShort)) {
    WordSentenceCounts counts;
    countWordsAndSentences(buf, strings.tables(), counts);
    out.words = counts.textWords;
    out.sentences = counts.textSentences;
  }
}

}  // namespace

QString AdvancedSearch::noMatchText(const SearchParameters &parameters, int textsSearched) {
  const bool list1 = parameters.inputList(1).use;
  const bool list2 = parameters.inputList(2).use && parameters.frameSearch == 1;
  const QString s1 = describedString(parameters.inputList(1), list1, parameters.searchString1.trimmed());
  const QString s2 = parameters.frameSearch == 1
                         ? describedString(parameters.inputList(2), list2, parameters.searchString2.trimmed())
                         : QStringLiteral(" ----- ");
  return QStringLiteral("No match for these input string(s) :") + kCrLf + kCrLf + QStringLiteral("1)  ") + s1 +
         u'\t' + kCrLf + kCrLf + QStringLiteral("2)  ") + s2 + u'\t' + kCrLf + kCrLf +
         QStringLiteral("Texts searched :  ") + QString::number(textsSearched) + u'\t';
}

SearchOutcome AdvancedSearch::run(const SearchCorpus &corpus, const SearchParameters &p, const SearchOptions &o) {
  SearchOutcome out;
  out.markupWarning = o.markupWarning;
  if (running_) {
    if (msgBox(QStringLiteral("Retrieval is still in progress. Terminate now ?"),
               mb::YesNo + mb::Question + mb::DefaultButton2) == mb::Yes)
      requestStop();
    return out;
  }

  const bool doubleSearch = p.frameSearch == 1;
  const bool list1 = p.inputList(1).use && !p.inputList(1).items.isEmpty();
  // String 2 only counts in a double search: a second list without one would
  // repeat the same finds once per item.
  const bool list2 = doubleSearch && p.inputList(2).use && !p.inputList(2).items.isEmpty();
  const qint64 items1 = list1 ? p.inputList(1).items.size() : 1;
  const qint64 items2 = list2 ? p.inputList(2).items.size() : 1;
  const qint64 cycles = items1 * items2;
  if ((list1 || list2) && o.confirmComplexSearches) {
    const QString q = QStringLiteral("You have chosen to do a search using a word list.") + kCrLf + kCrLf +
                      QStringLiteral("This entails a retrieval cycle of [ ") + QString::number(cycles) +
                      QStringLiteral(" ] runs.") + kCrLf + kCrLf +
                      QStringLiteral("This may take some time. Do you wish to continue ?") + kCrLf;
    if (msgBox(q, mb::YesNo + mb::Question) != mb::Yes)
      return out;
  }
  if (o.markupWarning == 1)
    out.markupWarning = confirmMarkupChecks(o.comments.checkCommentCodes, o.comments.checkCommentLines, 1);

  const NodeTable &nodes = corpus.nodes;
  const int nodeCount = nodes.count();
  const int selected = std::clamp(corpus.selectedNode, 1, std::max(nodeCount, 1));
  const auto ticked = [&](int node) { return node >= 1 && node <= corpus.checked.size() && corpus.checked.at(node - 1); };
  const bool hasExtension = !corpus.textExtension.isEmpty() && corpus.textExtension != QLatin1String(kNoEntry) &&
                            corpus.textExtension != QLatin1String(kAltNoEntry);
  const auto isText = [&](int node) { return isTextDocumentName(nodes.at(node).FileName, corpus.textExtension); };

  // Texts to search and the suffix of the running number.
  int toSearch = 0;
  QString suffix;
  const int range = p.searchRange;
  const auto countFrom = [&](int from) {
    int n = 0;
    for (int k = from; k <= nodeCount; ++k)
      n += nodes.at(k).FileName.contains(QLatin1String(kPlaceholderName), Qt::CaseInsensitive) ? 0 : 1;
    return n;
  };
  switch (range) {
    case CheckedFiles:
      for (int k = 1; k <= nodeCount; ++k)
        toSearch += ticked(k) ? 1 : 0;
      suffix = QStringLiteral(" (checked files)");
      break;
    case FromFirstFile: toSearch = countFrom(1); suffix = QStringLiteral(" (from first file)"); break;
    case FromHereToEnd: toSearch = countFrom(selected); suffix = QStringLiteral(" (from here to end)"); break;
    case BranchOnly: toSearch = countBranchTexts(nodes, selected); suffix = QStringLiteral(" (only current branch)"); break;
    case JustCurrentText: suffix = QStringLiteral(" (current text)"); break;
    default: break;
  }
  if (range >= BranchOnly && range <= CheckedFiles)
    suffix = QStringLiteral(" of ") + groupedNumber(toSearch) + suffix;
  if (toSearch == 0)
    toSearch = 1;

  int first = (range == FromFirstFile || range == CheckedFiles) ? 1 : selected;
  if (nodeCount == 0)
    return out;
  if (hasExtension) {
    while (first <= nodeCount && !isText(first))
      ++first;
    if (first > nodeCount)
      return out;
  }
  const int firstLevel = nodes.at(first).Level;

  // The nodes the walk will load, in order; the rules need nothing loaded.
  QList<PlannedText> plan;
  const QString section = p.fileNameSection.toUpper();
  for (int j = first; j <= nodeCount; ++j) {
    const NodeRecord &r = nodes.at(j);
    if (range == BranchOnly && j > first && r.Level <= firstLevel)
      break;
    const bool passedOver = p.checkFileNameSection == 1 && !fileNamePart(r.FileName).toUpper().contains(section);
    if (!passedOver && (range != CheckedFiles || ticked(j)) && !isPlaceholder(r.FileName) && isText(j)) {
      const QString label = corpus.listDisplay ? QString(r.LabelLine).remove(u'\r').remove(u'\n') : r.TreeText;
      plan.append({j, r.FileName, label, textControlFormatOfFile(r.FileName)});
    }
    if (range == JustCurrentText)
      break;
  }

  running_ = true;
  stopRequested_ = false;
  out.started = true;
  out.firstNode = first;
  out.checked = corpus.checked;
  out.startLabel = corpus.listDisplay ? nodes.at(first).LabelLine.trimmed() : nodes.at(first).TreeText.trimmed();
  out.inputItems = list1 && list2 ? int(items1 + items2)
                   : list1        ? int(items1 + 1)
                   : list2        ? int(items2 + 1)
                   : (p.searchString2.trimmed().isEmpty() ? 1 : 2);

  RunSetup setup;
  setup.p = p;
  setup.comments = o.comments;
  setup.cocoaValues = o.cocoaValues;
  setup.keepTexts = bool(o.textTaken);
  if (o.stopWords)
    setup.stopWords = *o.stopWords;
  setup.useStopWordList = o.useStopWordList;
  setup.doubleSearch = doubleSearch;
  setup.list1 = list1;
  setup.list2 = list2;
  setup.items1 = items1;
  setup.cycles = cycles;
  for (qint64 i = 0; i < items1; ++i)
    setup.patterns1.append(ansiBytes(setup.string1(i + 1)));
  for (qint64 i = 0; i < items2; ++i)
    setup.patterns2.append(ansiBytes(setup.string2(list1 ? i * items1 + 1 : i + 1)));
  setup.ignoreCase = p.ignoreCase == 1;
  setup.leftDelimiter = p.useDelimiters == 1 ? p.findDelimiterLeft : QString();
  setup.rightDelimiter = p.useDelimiters == 1 ? p.findDelimiterRight : QString();
  setup.prototype.buildCharacterTables(p.delimiterSettings());
  setup.prototype.setCommentSettings(o.comments);

  WordSentenceCounts counts;
  SearchStatistics &stats = out.statistics;

  QElapsedTimer clock;
  clock.start();
  QElapsedTimer sinceYield;
  sinceYield.start();
  SearchProgress progress;
  progress.textsToSearch = toSearch;
  progress.cycles = int(std::min<qint64>(cycles, INT_MAX));
  const auto report = [&] {
    progress.totalFinds = out.totalFinds;
    if (o.progress)
      o.progress(progress);
  };
  // True when the run must stop.
  const auto yield = [&] {
    if (sinceYield.elapsed() >= o.yieldIntervalMs) {
      sinceYield.restart();
      report();
      QCoreApplication::processEvents();
    }
    return stopRequested_;
  };
  const auto showCycle = [&](qint64 m) {
    if (progress.cycle == m)
      return;
    const QString s1 = setup.string1(m);
    const QString s2 = doubleSearch ? setup.string2(m) : QString();
    progress.cycle = int(std::min<qint64>(m, INT_MAX));
    progress.string1 = s1;
    progress.string2 = s2;
    progress.lookingFor = u'"' + s1 + u'"' + (doubleSearch ? QStringLiteral("  +  \"") + s2 + u'"' : QString());
  };

  // Plain texts are read and matched on worker threads, each text whole,
  // ahead of the text this thread hands on -- finding the file of a listed
  // name too, which asks the file system, perhaps for every folder of its
  // path; what only this thread can load (a caller's loader, rich text and
  // HTML through a document) it does itself at its turn, yielding as it
  // matches.
  const QString datasetFolder = corpus.datasetFolder;
  const auto onWorker = [&](int k) { return !o.loadText && plan.at(k).format == textformat::Plain; };
  const auto makeWork = [&]() -> OrderedPipeline<TextSearch>::Work {
    auto matcher = std::make_shared<TextMatcher>(setup);
    return [&, matcher](int k, TextSearch &result, const std::atomic<bool> &cancelled) {
      const PlannedText &planned = plan.at(k);
      result.path = resolveListedPath(datasetFolder, planned.name);
      LoadedText loaded = loadTextBuffer(result.path, planned.format);
      if (!loaded.ok) {
        // Told apart only when the file cannot be read, which is rare.
        result.kind = QFileInfo::exists(result.path) ? TextSearch::Unreadable : TextSearch::Missing;
        result.error = loaded.error;
        return;
      }
      searchText(setup, nodes.at(planned.node), planned, std::move(loaded), *matcher,
                 [&cancelled] { return cancelled.load(std::memory_order_relaxed); }, false, result);
    };
  };
  std::optional<TextMatcher> callerMatcher;
  const auto searchHere = [&](int k, TextSearch &result) {
    const PlannedText &planned = plan.at(k);
    result.path = resolveListedPath(datasetFolder, planned.name);
    if (!QFileInfo::exists(result.path))
      return;
    LoadedText loaded = loadTextBuffer(result.path, planned.format, o.loadText);
    if (!loaded.ok) {
      result.kind = TextSearch::Unreadable;
      result.error = loaded.error;
      return;
    }
    if (!callerMatcher)
      callerMatcher.emplace(setup);
    searchText(setup, nodes.at(planned.node), planned, std::move(loaded), *callerMatcher, yield, true, result);
  };
  OrderedPipeline<TextSearch> pipeline(int(plan.size()), onWorker, makeWork);

  for (int k = 0; k < plan.size() && !out.limitExceeded; ++k) {
    const PlannedText &planned = plan.at(k);
    const int j = planned.node;
    const NodeRecord &record = nodes.at(j);
    QCoreApplication::processEvents();
    sinceYield.restart();
    if (stopRequested_)
      break;

    // Shown while the text is read and matched.
    progress.currentFile = fileNamePart(planned.name);
    progress.currentPath = datasetFolder + u'/' + planned.name;
    progress.numberText = QString::number(out.textsLoaded + 1) + suffix;
    TextSearch text;
    const auto taken = pipeline.take(k, text, o.yieldIntervalMs, yield);
    if (taken == OrderedPipeline<TextSearch>::Taken::Stopped)
      break;
    const bool here = taken == OrderedPipeline<TextSearch>::Taken::ForCaller;
    if (here)
      searchHere(k, text);
    const QString &path = text.path;
    progress.currentFile = fileNamePart(path);
    progress.currentPath = path;

    if (text.kind == TextSearch::Missing) {
      out.unreadableFiles << path;
      // Declined, the run ends as at a normal end with what it found.
      if (o.missingText && !o.missingText(j, path))
        break;
      msgBox(QStringLiteral("Cannot load the following file") + kCrLf + kCrLf + path + kCrLf + kCrLf +
                 QStringLiteral("Check that it exists in the following corpus directory") + kCrLf + kCrLf +
                 corpus.datasetFolder + kCrLf,
             mb::Information);
      continue;
    }
    if (text.kind == TextSearch::Unreadable) {
      // Never searched with what a previous text left behind.
      out.unreadableFiles << path;
      stats.wordsSentences += kCrLf + QStringLiteral("File : ") + record.FileName + kCrLf +
                              QStringLiteral("Cannot load the following file") + kCrLf + text.error + kCrLf;
      continue;
    }
    if (text.kind == TextSearch::PassedOver)
      continue;

    ++out.textsLoaded;
    progress.textsLoaded = out.textsLoaded;
    if (stopRequested_ && !text.cutShort)
      break;
    if (o.textTaken)
      o.textTaken(j, path, text.text);

    // The finds in the order they were made, with the yields the matching
    // made before each of them; a text matched here has yielded already.
    qint64 findsInText = 0;
    bool stopped = text.cutShort;
    qsizetype nextCycle = 0;
    showCycle(text.cycleStarts.isEmpty() ? 1 : text.cycleStarts.constFirst().first);
    for (qsizetype i = 0; i < text.returns.size(); ++i) {
      if (nextCycle < text.cycleStarts.size() && text.cycleStarts.at(nextCycle).second == i)
        showCycle(text.cycleStarts.at(nextCycle++).first);
      if (!here && yield()) {
        stopped = true;
        break;
      }
      ++out.totalFinds;
      ++findsInText;
      if (out.returns.size() >= kReturnsLimit) {
        out.limitExceeded = true;
        break;
      }
      out.returns.append(std::move(text.returns[i]));
    }
    showCycle(setup.cycles);
    ++out.textsSearched;
    // The returns so far projected over the texts still to come, with room
    // to spare, so a long run grows its list a few times, not at every
    // doubling of a large one.
    if (findsInText > 0 && k + 1 < plan.size()) {
      const qint64 projected =
          std::min<qint64>(kReturnsLimit, qint64(out.returns.size()) * plan.size() / (k + 1));
      if (projected > out.returns.capacity())
        out.returns.reserve(std::min<qint64>(kReturnsLimit, projected + projected / 4));
    }

    if (out.limitExceeded)
      break;
    // Per-text statistics.
    if (findsInText > 0) {
      ++out.textsWithFinds;
      counts.textWords = text.words;
      counts.textSentences = text.sentences;
      counts.totalWords += text.words;
      counts.totalSentences += text.sentences;
      stats.wordTotals << QString::number(counts.textWords);
      stats.sentenceTotals << QString::number(counts.textSentences);
      stats.sentencePercents << share(double(findsInText), double(counts.textSentences));
      const QString line = kCrLf + groupedNumber(findsInText) + QStringLiteral(" finds represent ") +
                           (doubleSearch ? share(double(findsInText), double(counts.textSentences)) +
                                               QStringLiteral("% of sentences")
                                         : share(double(findsInText), double(counts.textWords)) +
                                               QStringLiteral("% of words"));
      stats.wordsSentences += kCrLf + QStringLiteral("File : ") + record.FileName + kCrLf +
                              wordSentenceSummary(counts) + line + kCrLf + kCrLf;
      stats.findsPerFile += kCrLf + fileNamePart(record.FileName) + QStringLiteral("\t\t") + groupedNumber(findsInText);
      if (o.selectFilesWithFinds && j - 1 < out.checked.size())
        out.checked[j - 1] = true;
    } else if (o.selectFilesWithFinds && o.deselectFilesWithoutFinds && j - 1 < out.checked.size()) {
      out.checked[j - 1] = false;
    }
    report();
    if (stopped)
      break;
  }
  pipeline.cancel();

  stats.totalWords = counts.totalWords;
  stats.totalSentences = counts.totalSentences;
  out.elapsedSeconds = double(clock.elapsed()) / 1000.0;
  running_ = false;
  out.stopped = stopRequested_;

  if (out.limitExceeded) {
    msgBox(QStringLiteral("The number of returns has exceeded the limit of ") + QString::number(kReturnsLimit) +
               QStringLiteral(" and the search will be aborted."),
           mb::Critical);
    out.returns.clear();
    return out;
  }
  if (out.stopped)
    out.findsSoFarText = QStringLiteral(" Finds thus far:  ") + groupedNumber(out.totalFinds);
  if (out.totalFinds > 1)
    stats.wordsSentences += kCrLf + QStringLiteral("Word total  :  ") + groupedNumber(stats.totalWords) + kCrLf +
                            QStringLiteral("Sentences  :  ") + groupedNumber(stats.totalSentences) + kCrLf;
  if (!out.anyFind() && !out.stopped)
    msgBox(noMatchText(p, out.textsSearched), mb::Information);
  return out;
}

}  // namespace vh::corpus
