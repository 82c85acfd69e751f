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


#include "common/platform/system/ansi.h"
#include "common/platform/system/ascii_scan.h"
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

namespace {
// The buffer, and with `head` the opening characters of the text it holds.
QByteArray plainTextBuffer(const QByteArray &bytes, QString *head) {
  const AsciiLineEnds scan = scanAsciiLineEnds(bytes.constData(), bytes.size());
  if (scan.ascii) {
    QByteArray buffer = scan.paired ? bytes : asciiWithPaneLineEnds(bytes);
    if (head)
      *head = QString::fromLatin1(buffer.left(kLoadedHeadLength));
    return buffer;
  }
  const QString text = paneLineEnds(decodePlainText(bytes).text);
  if (head)
    *head = text.left(kLoadedHeadLength);
  return toAnsi(text);
}
}  // namespace

QByteArray plainTextBuffer(const QByteArray &bytes) { return plainTextBuffer(bytes, nullptr); }

LoadedText loadTextBuffer(const QString &path, int format, const TextLoader &loader) {
  if (!loader)
    return loadTextBuffer(path, format);
  LoadedText loaded;
  QString plain;
  QString error;
  loaded.ok = loader(path, plain, &error);
  loaded.error = error;
  if (loaded.ok) {
    loaded.buffer = toAnsi(plain);
    loaded.head = plain.left(kLoadedHeadLength);
  }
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
    result.buffer = plainTextBuffer(bytes, &result.head);
    return result;
  }
  QTextDocument document;
  const IoResult io = loadTextDocument(path, format, &document);
  if (!io.ok) {
    result.error = io.error;
    return result;
  }
  result.ok = true;
  const QString plain = documentPlainText(document);
  result.buffer = toAnsi(plain);
  result.head = plain.left(kLoadedHeadLength);
  return result;
}

// ------------------------------------------------------------------ the run

namespace {

QString fileNamePart(const QString &name) {
  const qsizetype cut = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
  return name.mid(cut + 1);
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

// The text as the matching reads it: in the matcher's buffer, its comments
// removed when the options ask for it.  False when the COCOA filter passes
// the text over.
bool takeUpText(const RunSetup &setup, LoadedText &loaded, TextMatcher &matcher, TextSearch &out) {
  if (setup.p.useCocoa == 1) {
    const CocoaStrings header = readCocoaHeader(loaded.head);
    if (!passesCocoaFilter(true, setup.cocoaValues, header, CocoaTrim::RightOnly)) {
      out.kind = TextSearch::PassedOver;
      return false;
    }
  }
  out.kind = TextSearch::Searched;
  Strings &strings = matcher.strings;
  strings.setBuffer(loaded.buffer);
  loaded.buffer = QByteArray();
  if (setup.comments.checkCommentCodes || setup.comments.checkCommentLines) {
    if (hasCommentCode(fromAnsi(strings.textBuffer()), setup.comments))
      strings.removeCommentedText();
  }
  if (setup.keepTexts)
    out.text = strings.textBuffer();
  matcher.run.newText();
  return true;
}

// Where String 1 stands at p1 as the position rule wants it ("at end" may
// move it to the end of its word); -1 when it does not.
inline qsizetype placeOfString1(const RunSetup &setup, TextMatcher &matcher, qsizetype p1, const QByteArray &pattern1) {
  const int rule = setup.p.searchPosition1;
  if (rule == 0 || matcher.strings.checkMatchPosition(p1 - 1, pattern1.size(), rule))
    return p1;
  return rule == 2 ? matcher.run.lookAhead(p1, pattern1) : -1;
}

// String 2 of a double search after String 1 (at p1, length len1): found
// at `at`, or the pair fails there (the gap breaks a rule), or no String 2
// follows and the cycle ends.
struct SecondString {
  enum Kind { Found, PairFails, CycleEnds };
  Kind kind = CycleEnds;
  qsizetype at = -1;
};

inline SecondString findString2(const RunSetup &setup, TextMatcher &matcher, qsizetype p1, qsizetype len1,
                                const QByteArray &pattern2) {
  const SearchParameters &p = setup.p;
  Strings &strings = matcher.strings;
  const QByteArray &buf = strings.textBuffer();
  const qsizetype size = buf.size();
  const qsizetype e1 = p1 + len1 - 1;
  const qsizetype gap = e1 + 1;
  qsizetype from = e1;
  for (;;) {
    qsizetype c = findBytes(buf.constData(), size, from, pattern2, setup.ignoreCase, false);
    if (c < 0 || c <= p1)
      return {SecondString::CycleEnds, -1};
    if ((p.allowIntervening == 0 && !strings.noBlankBetween(gap, c, buf)) ||
        (p.interveningItems >= 0 &&
         !strings.checkInterveningItems(gap + 1, c, buf, p.interveningItemType, p.interveningItems - 1)) ||
        (p.sentenceBoundary == 0 && !strings.noSentenceDelimiterBetween(gap, c, buf)))
      return {SecondString::PairFails, -1};
    if (p.searchPosition2 > 0 && !strings.checkMatchPosition(c - 1, pattern2.size(), p.searchPosition2)) {
      const qsizetype place = p.searchPosition2 == 2 ? matcher.run.lookAhead(c, pattern2) : -1;
      if (place < 0) {
        from = c + 1;
        continue;
      }
      c = place;
    }
    return {SecondString::Found, c};
  }
}

// The return of a find: String 1 at p1, String 2 (a double search) at at2,
// with their flanks as the parameters cut them.
Return makeReturn(const RunSetup &setup, TextRun &textRun, const NodeRecord &record, const PlannedText &planned,
                  qsizetype p1, qsizetype len1, qsizetype at2, qsizetype len2, qint64 findInText) {
  const QString &leftDelimiter = setup.leftDelimiter;
  const QString &rightDelimiter = setup.rightDelimiter;
  Return r;
  r.node = planned.node;
  r.position = p1;
  r.length = int(len1);
  r.position2 = at2;
  r.length2 = setup.doubleSearch ? int(len2) : 0;
  r.findInText = findInText;
  r.leftFlank = textRun.leftFlank(p1);
  r.location = locationText(p1 - 1, findInText);
  r.find = leftDelimiter + textRun.piece(p1, len1) + rightDelimiter;
  if (setup.doubleSearch) {
    const qsizetype gapStart = p1 + len1;
    const QString between = at2 > gapStart ? textRun.piece(gapStart, at2 - gapStart) : QString();
    r.rightFlank = textRun.cleaned(between + leftDelimiter + textRun.piece(at2, len2) + rightDelimiter +
                                   textRun.following(at2, len2));
  } else {
    r.rightFlank = textRun.cleaned(textRun.following(p1, len1));
  }
  r.fileName = record.FileName;
  r.nodeLabel = planned.label;
  return r;
}

// Matches every cycle over a loaded text.  stop is asked before every
// attempt.  A text cannot give more returns than one over the limit, so
// the matching ends there.
template <typename Stop>
void searchText(const RunSetup &setup, const NodeRecord &record, const PlannedText &planned, LoadedText loaded,
                TextMatcher &matcher, Stop stop, bool countWhenCutShort, TextSearch &out) {
  if (!takeUpText(setup, loaded, matcher, out))
    return;
  const QByteArray &buf = matcher.strings.textBuffer();
  const qsizetype size = buf.size();
  qint64 findsInText = 0;
  bool ended = false;
  for (qint64 m = 1; m <= setup.cycles && !ended; ++m) {
    const QByteArray &pattern1 = setup.patterns1.at(setup.item1(m));
    const QByteArray &pattern2 = setup.patterns2.at(setup.item2(m));
    const qsizetype len1 = pattern1.size();
    const qsizetype len2 = pattern2.size();
    if (len1 == 0 || (setup.doubleSearch && len2 == 0))
      continue;

    // Every index of the buffer is a place a find may start, the last too.
    qsizetype pos = 0;
    while (pos < size) {
      if (stop()) {
        out.cutShort = true;
        ended = true;
        break;
      }
      const qsizetype found = findBytes(buf.constData(), size, pos, pattern1, setup.ignoreCase, false);
      if (found < 0)
        break;
      const qsizetype p1 = placeOfString1(setup, matcher, found, pattern1);
      if (p1 < 0) {
        pos = found + 2;
        continue;
      }
      qsizetype at2 = -1;
      if (setup.doubleSearch) {
        const SecondString second = findString2(setup, matcher, p1, len1, pattern2);
        if (second.kind == SecondString::CycleEnds)
          break;
        if (second.kind == SecondString::PairFails) {
          pos = p1 + 2 * len1 - 1;
          continue;
        }
        at2 = second.at;
      }

      // A find.
      ++findsInText;
      if (out.cycleStarts.isEmpty() || out.cycleStarts.constLast().first != m)
        out.cycleStarts.append({m, out.returns.size()});
      out.returns.append(makeReturn(setup, matcher.run, record, planned, p1, len1, at2, len2, findsInText));
      if (out.returns.size() > kReturnsLimit) {
        ended = true;
        break;
      }
      pos = (setup.doubleSearch ? at2 : p1) + 1;
    }
  }
  if (!out.returns.isEmpty() && (countWhenCutShort || !out.cutShort)) {
    WordSentenceCounts counts;
    countWordsAndSentences(buf, matcher.strings.tables(), counts);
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

namespace {

// ---- the steps of a run

// The strings of a run: one string or a pair, or the items of one or both
// input lists, which the run takes a cycle at a time.
struct RunCycles {
  bool doubleSearch = false;
  bool list1 = false;
  bool list2 = false;
  qint64 items1 = 1;
  qint64 items2 = 1;
  qint64 cycles = 1;
};

RunCycles runCycles(const SearchParameters &p) {
  RunCycles c;
  c.doubleSearch = p.frameSearch == 1;
  c.list1 = p.inputList(1).use && !p.inputList(1).items.isEmpty();
  // String 2 only counts in a double search: a second list without one would
  // repeat the same finds once per item.
  c.list2 = c.doubleSearch && p.inputList(2).use && !p.inputList(2).items.isEmpty();
  c.items1 = c.list1 ? p.inputList(1).items.size() : 1;
  c.items2 = c.list2 ? p.inputList(2).items.size() : 1;
  c.cycles = c.items1 * c.items2;
  return c;
}

// A search through an input list may take long: asked first when the
// options say so.  False when declined.
bool confirmListSearch(const RunCycles &c, const SearchOptions &o) {
  if (!(c.list1 || c.list2) || !o.confirmComplexSearches)
    return true;
  const QString q = QStringLiteral("You have chosen to do a search using a word list.") + kCrLf + kCrLf +
                    QStringLiteral("This entails a retrieval cycle of [ ") + QString::number(c.cycles) +
                    QStringLiteral(" ] runs.") + kCrLf + kCrLf +
                    QStringLiteral("This may take some time. Do you wish to continue ?") + kCrLf;
  return msgBox(q, mb::YesNo + mb::Question) == mb::Yes;
}

// The texts of the range, in the order the walk takes them, and how the
// progress counts them.
struct RangePlan {
  QList<PlannedText> texts;
  int first = 0;     // the first node of the range; 0 when it has none
  int toSearch = 1;  // the progress bar's maximum
  QString suffix;    // of the running number: " of 340 (checked files)"
};

// A node's entry as the file list shows it: texts loaded directly are
// listed by their file names alone.
QString listLabel(const SearchCorpus &corpus, int node) {
  if (node >= 1 && node <= corpus.listLabels.size())
    return corpus.listLabels.at(node - 1);
  return QString(corpus.nodes.at(node).LabelLine).remove(u'\r').remove(u'\n');
}

RangePlan planRange(const SearchCorpus &corpus, const SearchParameters &p) {
  RangePlan plan;
  const NodeTable &nodes = corpus.nodes;
  const int nodeCount = nodes.count();
  const int selected = std::clamp(corpus.selectedNode, 1, std::max(nodeCount, 1));
  const auto ticked = [&](int node) { return node >= 1 && node <= corpus.checked.size() && corpus.checked.at(node - 1); };
  const bool hasExtension = !corpus.textExtension.isEmpty() && corpus.textExtension != QLatin1String(kNoEntry) &&
                            corpus.textExtension != QLatin1String(kAltNoEntry);
  const auto isText = [&](int node) { return isTextDocumentName(nodes.at(node).FileName, corpus.textExtension); };

  // Texts to search and the suffix of the running number.
  int toSearch = 0;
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
      plan.suffix = QStringLiteral(" (checked files)");
      break;
    case FromFirstFile: toSearch = countFrom(1); plan.suffix = QStringLiteral(" (from first file)"); break;
    case FromHereToEnd: toSearch = countFrom(selected); plan.suffix = QStringLiteral(" (from here to end)"); break;
    case BranchOnly: toSearch = countBranchTexts(nodes, selected); plan.suffix = QStringLiteral(" (only current branch)"); break;
    case JustCurrentText: plan.suffix = QStringLiteral(" (current text)"); break;
    default: break;
  }
  if (range >= BranchOnly && range <= CheckedFiles)
    plan.suffix = QStringLiteral(" of ") + groupedNumber(toSearch) + plan.suffix;
  plan.toSearch = toSearch == 0 ? 1 : toSearch;

  int first = (range == FromFirstFile || range == CheckedFiles) ? 1 : selected;
  if (nodeCount == 0)
    return plan;
  if (hasExtension) {
    while (first <= nodeCount && !isText(first))
      ++first;
    if (first > nodeCount)
      return plan;
  }
  plan.first = first;
  // The branch is the chosen node's, also when the walk begins at the
  // first text below a heading or past the branch's end.
  const int last = range == BranchOnly ? nodes.branchEnd(selected) : nodeCount;

  // The nodes the walk will load, in order; the rules need nothing loaded.
  const QString section = p.fileNameSection.toUpper();
  for (int j = first; j <= last; ++j) {
    const NodeRecord &r = nodes.at(j);
    const bool passedOver = p.checkFileNameSection == 1 && !fileNamePart(r.FileName).toUpper().contains(section);
    if (!passedOver && (range != CheckedFiles || ticked(j)) && !namesNoSearchText(r.FileName) && isText(j)) {
      const QString label = corpus.listDisplay ? listLabel(corpus, j) : r.TreeText;
      plan.texts.append({j, r.FileName, label, textControlFormatOfFile(r.FileName)});
    }
    if (range == JustCurrentText)
      break;
  }
  return plan;
}

int inputItemsOf(const RunCycles &c, const SearchParameters &p) {
  return c.list1 && c.list2 ? int(c.items1 + c.items2)
         : c.list1          ? int(c.items1 + 1)
         : c.list2          ? int(c.items2 + 1)
                            : (p.searchString2.trimmed().isEmpty() ? 1 : 2);
}

// What the outcome of a started run says before its first text.
void startOutcome(SearchOutcome &out, const SearchCorpus &corpus, const SearchParameters &p, const RunCycles &c,
                  int first) {
  const NodeTable &nodes = corpus.nodes;
  out.started = true;
  out.firstNode = first;
  out.checked = corpus.checked;
  out.startLabel = corpus.listDisplay ? listLabel(corpus, first).trimmed() : nodes.at(first).TreeText.trimmed();
  out.inputItems = inputItemsOf(c, p);
}

// The strings of every cycle as bytes, the character tables and what else
// every thread of the run reads.
RunSetup setUpStrings(const SearchParameters &p, const SearchOptions &o, const RunCycles &c) {
  RunSetup setup;
  setup.p = p;
  setup.comments = o.comments;
  setup.cocoaValues = o.cocoaValues;
  setup.keepTexts = bool(o.textTaken);
  if (o.stopWords)
    setup.stopWords = *o.stopWords;
  setup.useStopWordList = o.useStopWordList;
  setup.doubleSearch = c.doubleSearch;
  setup.list1 = c.list1;
  setup.list2 = c.list2;
  setup.items1 = c.items1;
  setup.cycles = c.cycles;
  for (qint64 i = 0; i < c.items1; ++i)
    setup.patterns1.append(ansiBytes(setup.string1(i + 1)));
  for (qint64 i = 0; i < c.items2; ++i)
    setup.patterns2.append(ansiBytes(setup.string2(c.list1 ? i * c.items1 + 1 : i + 1)));
  setup.ignoreCase = p.ignoreCase == 1;
  setup.leftDelimiter = p.useDelimiters == 1 ? p.findDelimiterLeft : QString();
  setup.rightDelimiter = p.useDelimiters == 1 ? p.findDelimiterRight : QString();
  setup.prototype.buildCharacterTables(p.delimiterSettings());
  setup.prototype.setCommentSettings(o.comments);
  return setup;
}

// The walk through the texts of a run: each text taken in turn, its returns
// and statistics added to the outcome, the window shown the progress.
//
// Plain texts are read and matched on worker threads, each text whole,
// ahead of the text this thread hands on -- finding the file of a listed
// name too, which asks the file system, perhaps for every folder of its
// path; what only this thread can load (a caller's loader, rich text and
// HTML through a document) it does itself at its turn, yielding as it
// matches.
class TextWalk {
 public:
  TextWalk(const SearchCorpus &corpus, const SearchOptions &o, const RunSetup &setup, const RangePlan &range,
           const bool &stopRequested, SearchOutcome &out)
      : corpus_(corpus), datasetFolder_(corpus.datasetFolder), o_(o), setup_(setup), plan_(range.texts),
        suffix_(range.suffix), stopRequested_(stopRequested), out_(out) {
    progress_.textsToSearch = range.toSearch;
    progress_.cycles = int(std::min<qint64>(setup.cycles, INT_MAX));
  }

  void walk() {
    clock_.start();
    sinceYield_.start();
    // No progress report may leave the string boxes empty.
    showCycle(1);
    OrderedPipeline<TextSearch> pipeline(
        int(plan_.size()), [this](int k) { return !o_.loadText && plan_.at(k).format == textformat::Plain; },
        [this] { return workerTask(); });
    for (int k = 0; k < plan_.size() && !out_.limitExceeded; ++k)
      if (!walkText(pipeline, k))
        break;
    pipeline.cancel();
    out_.statistics.totalWords = counts_.totalWords;
    out_.statistics.totalSentences = counts_.totalSentences;
    out_.elapsedSeconds = double(clock_.elapsed()) / 1000.0;
  }

 private:
  // The figures as they stand, to the window.
  void report() {
    progress_.totalFinds = out_.totalFinds;
    if (o_.progress)
      o_.progress(progress_);
  }

  // Lets the window answer now and then; true when the run must stop.
  bool yield() {
    if (sinceYield_.elapsed() >= o_.yieldIntervalMs) {
      sinceYield_.restart();
      report();
      QCoreApplication::processEvents();
    }
    return stopRequested_;
  }

  void showCycle(qint64 m) {
    if (progress_.cycle == m)
      return;
    const QString s1 = setup_.string1(m);
    const QString s2 = setup_.doubleSearch ? setup_.string2(m) : QString();
    progress_.cycle = int(std::min<qint64>(m, INT_MAX));
    progress_.string1 = s1;
    progress_.string2 = s2;
    progress_.lookingFor =
        u'"' + s1 + u'"' + (setup_.doubleSearch ? QStringLiteral("  +  \"") + s2 + u'"' : QString());
  }

  // A worker thread's task: its own matcher, then each plain text it is
  // given read and matched.
  OrderedPipeline<TextSearch>::Work workerTask() {
    auto matcher = std::make_shared<TextMatcher>(setup_);
    return [this, matcher](int k, TextSearch &result, const std::atomic<bool> &cancelled) {
      const PlannedText &planned = plan_.at(k);
      result.path = resolveListedPath(datasetFolder_, planned.name);
      LoadedText loaded = loadTextBuffer(result.path, planned.format);
      if (!loaded.ok) {
        // Told apart only when the file cannot be read, which is rare.
        result.kind = QFileInfo::exists(result.path) ? TextSearch::Unreadable : TextSearch::Missing;
        result.error = loaded.error;
        return;
      }
      searchText(setup_, corpus_.nodes.at(planned.node), planned, std::move(loaded), *matcher,
                 [&cancelled] { return cancelled.load(std::memory_order_relaxed); }, false, result);
    };
  }

  // A text this thread loads and matches itself, yielding as it goes.
  void searchHere(int k, TextSearch &result) {
    const PlannedText &planned = plan_.at(k);
    result.path = resolveListedPath(datasetFolder_, planned.name);
    if (!QFileInfo::exists(result.path))
      return;
    LoadedText loaded = loadTextBuffer(result.path, planned.format, o_.loadText);
    if (!loaded.ok) {
      result.kind = TextSearch::Unreadable;
      result.error = loaded.error;
      return;
    }
    if (!callerMatcher_)
      callerMatcher_.emplace(setup_);
    searchText(setup_, corpus_.nodes.at(planned.node), planned, std::move(loaded), *callerMatcher_,
               [this] { return yield(); }, true, result);
  }

  // Text k of the plan; false when the walk ends with it.
  bool walkText(OrderedPipeline<TextSearch> &pipeline, int k) {
    const PlannedText &planned = plan_.at(k);
    QCoreApplication::processEvents();
    sinceYield_.restart();
    if (stopRequested_)
      return false;

    // Shown while the text is read and matched.
    progress_.currentFile = fileNamePart(planned.name);
    progress_.currentPath = datasetFolder_ + u'/' + planned.name;
    progress_.numberText = QString::number(out_.textsLoaded + 1) + suffix_;
    // What the run looks for is in view before its first text is read.
    if (k == 0)
      report();
    TextSearch text;
    const auto taken = pipeline.take(k, text, o_.yieldIntervalMs, [this] { return yield(); });
    if (taken == OrderedPipeline<TextSearch>::Taken::Stopped)
      return false;
    const bool here = taken == OrderedPipeline<TextSearch>::Taken::ForCaller;
    if (here)
      searchHere(k, text);
    progress_.currentFile = fileNamePart(text.path);
    progress_.currentPath = text.path;

    if (text.kind != TextSearch::Searched)
      return passOver(planned, text);
    ++out_.textsLoaded;
    progress_.textsLoaded = out_.textsLoaded;
    if (stopRequested_ && !text.cutShort)
      return false;
    if (o_.textTaken)
      o_.textTaken(planned.node, text.path, text.text);

    qint64 findsInText = 0;
    const bool stopped = !addReturns(text, here, findsInText) || text.cutShort;
    ++out_.textsSearched;
    reserveAhead(k, findsInText);
    if (out_.limitExceeded)
      return false;
    addStatistics(planned.node, findsInText, text);
    report();
    return !stopped;
  }

  // A text that was not searched: missing, unreadable, or not one the COCOA
  // filter takes.  False when the walk ends with it.
  bool passOver(const PlannedText &planned, const TextSearch &text) {
    const QString &path = text.path;
    if (text.kind == TextSearch::Missing) {
      out_.unreadableFiles << path;
      // Declined, the run ends as at a normal end with what it found.
      if (o_.missingText && !o_.missingText(planned.node, path))
        return false;
      msgBox(QStringLiteral("Cannot load the following file") + kCrLf + kCrLf + path + kCrLf + kCrLf +
                 QStringLiteral("Check that it exists in the following corpus directory") + kCrLf + kCrLf +
                 corpus_.datasetFolder + kCrLf,
             mb::Information);
    } else if (text.kind == TextSearch::Unreadable) {
      // Never searched with what a previous text left behind.
      out_.unreadableFiles << path;
      out_.statistics.wordsSentences += kCrLf + QStringLiteral("File : ") +
                                        corpus_.nodes.at(planned.node).FileName + kCrLf +
                                        QStringLiteral("Cannot load the following file") + kCrLf + text.error + kCrLf;
    }
    return true;
  }

  // The text's finds in the order they were made, with the yields the
  // matching made before each of them; a text matched here has yielded
  // already.  False when a stop cut them short.
  bool addReturns(TextSearch &text, bool here, qint64 &findsInText) {
    bool stopped = false;
    qsizetype nextCycle = 0;
    showCycle(text.cycleStarts.isEmpty() ? 1 : text.cycleStarts.constFirst().first);
    for (qsizetype i = 0; i < text.returns.size(); ++i) {
      if (nextCycle < text.cycleStarts.size() && text.cycleStarts.at(nextCycle).second == i)
        showCycle(text.cycleStarts.at(nextCycle++).first);
      if (!here && yield()) {
        stopped = true;
        break;
      }
      ++out_.totalFinds;
      ++findsInText;
      if (out_.returns.size() >= kReturnsLimit) {
        out_.limitExceeded = true;
        break;
      }
      out_.returns.append(std::move(text.returns[i]));
    }
    showCycle(setup_.cycles);
    return !stopped;
  }

  // The returns so far projected over the texts still to come, with room to
  // spare, so a long run grows its list a few times, not at every doubling
  // of a large one.
  void reserveAhead(int k, qint64 findsInText) {
    if (findsInText == 0 || k + 1 >= plan_.size())
      return;
    const qint64 projected = std::min<qint64>(kReturnsLimit, qint64(out_.returns.size()) * plan_.size() / (k + 1));
    if (projected > out_.returns.capacity())
      out_.returns.reserve(std::min<qint64>(kReturnsLimit, projected + projected / 4));
  }

  // The text's line of the statistics, and its tick in the file list.
  void addStatistics(int node, qint64 findsInText, const TextSearch &text) {
    SearchStatistics &stats = out_.statistics;
    // The ticks follow the finds only in the list the user sees: in the
    // tree's display they stay what "Checked files" will search.
    const bool tickFinds = o_.selectFilesWithFinds && corpus_.listDisplay && node - 1 < out_.checked.size();
    if (findsInText == 0) {
      if (tickFinds && o_.deselectFilesWithoutFinds)
        out_.checked[node - 1] = false;
      return;
    }
    const QString &fileName = corpus_.nodes.at(node).FileName;
    ++out_.textsWithFinds;
    counts_.textWords = text.words;
    counts_.textSentences = text.sentences;
    counts_.totalWords += text.words;
    counts_.totalSentences += text.sentences;
    stats.wordTotals << QString::number(counts_.textWords);
    stats.sentenceTotals << QString::number(counts_.textSentences);
    stats.sentencePercents << share(double(findsInText), double(counts_.textSentences));
    const QString line = kCrLf + groupedNumber(findsInText) + QStringLiteral(" finds represent ") +
                         (setup_.doubleSearch ? share(double(findsInText), double(counts_.textSentences)) +
                                                    QStringLiteral("% of sentences")
                                              : share(double(findsInText), double(counts_.textWords)) +
                                                    QStringLiteral("% of words"));
    stats.wordsSentences += kCrLf + QStringLiteral("File : ") + fileName + kCrLf + wordSentenceSummary(counts_) +
                            line + kCrLf + kCrLf;
    stats.findsPerFile += kCrLf + fileNamePart(fileName) + QStringLiteral("\t\t") + groupedNumber(findsInText);
    if (tickFinds)
      out_.checked[node - 1] = true;
  }

  const SearchCorpus &corpus_;
  const QString datasetFolder_;  // a copy: the window may change its corpus while the run yields
  const SearchOptions &o_;
  const RunSetup &setup_;
  const QList<PlannedText> &plan_;
  const QString suffix_;
  const bool &stopRequested_;
  SearchOutcome &out_;
  SearchProgress progress_;
  WordSentenceCounts counts_;
  QElapsedTimer clock_;
  QElapsedTimer sinceYield_;
  std::optional<TextMatcher> callerMatcher_;
};

// The closing messages and figures of a run that started.
void finishRun(SearchOutcome &out, const SearchParameters &p, const SearchOptions &o) {
  if (out.limitExceeded) {
    msgBox(QStringLiteral("The number of returns has exceeded the limit of ") + QString::number(kReturnsLimit) +
               QStringLiteral(" and the search will be aborted."),
           mb::Critical);
    out.returns.clear();
    return;
  }
  if (out.stopped)
    out.findsSoFarText = QStringLiteral(" Finds thus far:  ") + groupedNumber(out.totalFinds);
  SearchStatistics &stats = out.statistics;
  if (out.totalFinds > 1)
    stats.wordsSentences += kCrLf + QStringLiteral("Word total  :  ") + groupedNumber(stats.totalWords) + kCrLf +
                            QStringLiteral("Sentences  :  ") + groupedNumber(stats.totalSentences) + kCrLf;
  if (!out.anyFind() && !out.stopped) {
    if (o.runEnding) o.runEnding();
    msgBox(AdvancedSearch::noMatchText(p, out.textsSearched), mb::Information);
  }
}

}  // namespace

int AdvancedSearch::inputItems(const SearchParameters &parameters) {
  return inputItemsOf(runCycles(parameters), parameters);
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
  const RunCycles cycles = runCycles(p);
  if (!confirmListSearch(cycles, o))
    return out;
  if (o.markupWarning == 1)
    out.markupWarning = confirmMarkupChecks(o.comments.checkCommentCodes, o.comments.checkCommentLines, 1);
  const RunSetup setup = setUpStrings(p, o, cycles);
  // The strings as setUpStrings takes them: each of the first list once,
  // and of the second.
  QStringList strings;
  for (qint64 i = 0; i < cycles.items1; ++i) strings << setup.string1(i + 1);
  if (cycles.doubleSearch)
    for (qint64 i = 0; i < cycles.items2; ++i)
      strings << setup.string2(cycles.list1 ? i * cycles.items1 + 1 : i + 1);
  if (const QString refusal = searchStringsRefusal(strings); !refusal.isEmpty()) {
    msgBox(refusal, mb::Critical);
    return out;
  }
  const RangePlan range = planRange(corpus, p);
  if (range.first == 0)
    return out;

  running_ = true;
  stopRequested_ = false;
  startOutcome(out, corpus, p, cycles, range.first);
  TextWalk(corpus, o, setup, range, stopRequested_, out).walk();
  running_ = false;
  out.stopped = stopRequested_;
  finishRun(out, p, o);
  return out;
}

}  // namespace vh::corpus
