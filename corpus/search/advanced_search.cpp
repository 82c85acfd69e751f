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
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/documents/text_document_io.h"
#include "corpus/search/flank_scan.h"
#include "corpus/search/markup_codes.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/search_helpers.h"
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

bool isAsciiWithoutBom(const QByteArray &bytes) {
  const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
  const qsizetype n = bytes.size();
  uchar any = 0;
  for (qsizetype i = 0; i < n; ++i)
    any |= p[i];
  return (any & 0x80) == 0;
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
    if (isAsciiWithoutBom(bytes))
      result.buffer = asciiWithPaneLineEnds(bytes);
    else
      result.buffer = toAnsi(paneLineEnds(decodePlainText(bytes).text));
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

// ---------------------------------------------------------------- prefetch

struct TextPrefetcher::State {
  QList<Item> items;
  TextLoader loader;
  std::vector<LoadedText> slots;
  std::vector<char> ready;
  std::mutex mutex;
  std::condition_variable changed;
  int nextToLoad = 0;
  int taken = 0;  // every index below has been handed out
  bool quit = false;
  std::vector<std::thread> workers;
  std::optional<CharacterTables> countTables;
  static constexpr int kWindow = 32;  // texts read ahead at most

  bool loadsOnWorker(int i) const { return !loader && items.at(i).format == textformat::Plain; }

  void work() {
    for (;;) {
      int i;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return quit || nextToLoad >= items.size() || nextToLoad < taken + kWindow; });
        if (quit || nextToLoad >= items.size())
          return;
        i = nextToLoad++;
      }
      LoadedText text;
      if (loadsOnWorker(i)) {
        text = loadTextBuffer(items.at(i).path, items.at(i).format);
        if (text.ok && countTables) {
          WordSentenceCounts counts;
          countWordsAndSentences(text.buffer, *countTables, counts);
          text.counted = true;
          text.words = counts.textWords;
          text.sentences = counts.textSentences;
        }
      }
      {
        std::lock_guard lock(mutex);
        slots[size_t(i)] = std::move(text);
        ready[size_t(i)] = 1;
      }
      changed.notify_all();
    }
  }
};

TextPrefetcher::TextPrefetcher(QList<Item> items, TextLoader loader, const CharacterTables *countTables)
    : state_(new State) {
  state_->items = std::move(items);
  state_->loader = std::move(loader);
  if (countTables)
    state_->countTables = *countTables;
  state_->slots.resize(size_t(state_->items.size()));
  state_->ready.assign(size_t(state_->items.size()), 0);
  if (!state_->loader && state_->items.size() > 1) {
    const int threads = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 6);
    for (int t = 0; t < threads; ++t)
      state_->workers.emplace_back([s = state_] { s->work(); });
  }
}

TextPrefetcher::~TextPrefetcher() {
  {
    std::lock_guard lock(state_->mutex);
    state_->quit = true;
  }
  state_->changed.notify_all();
  for (std::thread &t : state_->workers)
    t.join();
  delete state_;
}

LoadedText TextPrefetcher::take(int index) {
  State &s = *state_;
  if (index < 0 || index >= s.items.size())
    return {};
  LoadedText text;
  if (s.workers.empty()) {
    s.taken = index + 1;
  } else {
    std::unique_lock lock(s.mutex);
    s.taken = index + 1;
    s.changed.notify_all();
    s.changed.wait(lock, [&] { return s.ready[size_t(index)] != 0; });
    text = std::move(s.slots[size_t(index)]);
    s.slots[size_t(index)] = {};
    if (s.loadsOnWorker(index))
      return text;
  }
  const Item &item = s.items.at(index);
  if (s.loader) {
    QString plain;
    QString error;
    text.ok = s.loader(item.path, plain, &error);
    text.error = error;
    if (text.ok)
      text.buffer = toAnsi(plain);
    return text;
  }
  return loadTextBuffer(item.path, item.format);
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

// The matching state of one text.  The returns are cut from the byte
// buffer and only their pieces are decoded: a text's finds are few beside
// its bytes, so decoding the whole text for them cost more than the match.
class TextRun {
 public:
  TextRun(Strings &strings, const SearchParameters &p, const SearchOptions &o)
      : s_(strings),
        p_(p),
        o_(o),
        classes_(strings.delimiters()),
        sentences_(p.returnSentences == 1),
        before_(sentences_ ? classes_.sentences() : classes_.words(),
                sentences_ ? 1 : qsizetype(std::max(p.flankingWords, 0)) + 1),
        runsAfter_(classes_.words(), qsizetype(std::max(p.flankingWords, 0)) + 1),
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
    if (o_.stopWords)
      out = restoreShiftedStopWords(out, *o_.stopWords, o_.useStopWordList, s_);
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
  const SearchOptions &o_;
  FlankClasses classes_;
  bool sentences_;
  BackwardFlankScanner before_;
  RunFlankScanner runsAfter_;
  NextDelimiterScanner sentenceEnd_;
};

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
  struct Planned {
    int node;
    QString path;
  };
  QList<Planned> plan;
  const QString section = p.fileNameSection.toUpper();
  for (int j = first; j <= nodeCount; ++j) {
    const NodeRecord &r = nodes.at(j);
    if (range == BranchOnly && j > first && r.Level <= firstLevel)
      break;
    const bool passedOver = p.checkFileNameSection == 1 && !fileNamePart(r.FileName).toUpper().contains(section);
    if (!passedOver && (range != CheckedFiles || ticked(j)) && !isPlaceholder(r.FileName) && isText(j))
      plan.append({j, resolveListedPath(corpus.datasetFolder, r.FileName)});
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

  Strings strings;
  strings.buildCharacterTables(p.delimiterSettings());
  strings.setCommentSettings(o.comments);
  TextRun textRun(strings, p, o);
  WordSentenceCounts counts;
  SearchStatistics &stats = out.statistics;

  const bool ignoreCase = p.ignoreCase == 1;
  const QString leftDelimiter = p.useDelimiters == 1 ? p.findDelimiterLeft : QString();
  const QString rightDelimiter = p.useDelimiters == 1 ? p.findDelimiterRight : QString();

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

  QList<TextPrefetcher::Item> loads;
  loads.reserve(plan.size());
  for (const Planned &pl : plan)
    loads.append({pl.path, textControlFormatOfFile(pl.path)});
  // Comment stripping may still change a buffer after loading; only a
  // buffer that stays as loaded can be counted while it is read ahead.
  const bool buffersFinalWhenLoaded = !o.comments.checkCommentCodes && !o.comments.checkCommentLines;
  TextPrefetcher prefetch(loads, o.loadText, buffersFinalWhenLoaded ? &strings.tables() : nullptr);

  for (int k = 0; k < plan.size() && !out.limitExceeded; ++k) {
    const int j = plan.at(k).node;
    const QString &path = plan.at(k).path;
    const NodeRecord &record = nodes.at(j);
    QCoreApplication::processEvents();
    sinceYield.restart();
    if (stopRequested_)
      break;
    const QString label = corpus.listDisplay ? QString(record.LabelLine).remove(u'\r').remove(u'\n') : record.TreeText;

    if (!QFileInfo::exists(path)) {
      prefetch.take(k);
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
    LoadedText loaded = prefetch.take(k);
    if (!loaded.ok) {
      // Never searched with what a previous text left behind.
      out.unreadableFiles << path;
      stats.wordsSentences += kCrLf + QStringLiteral("File : ") + record.FileName + kCrLf +
                              QStringLiteral("Cannot load the following file") + kCrLf + loaded.error + kCrLf;
      continue;
    }
    if (p.useCocoa == 1) {
      const CocoaStrings header = readCocoaHeader(fromAnsi(loaded.buffer.left(kCocoaHeaderScanLimit * 4)));
      if (!passesCocoaFilter(true, o.cocoaValues, header, CocoaTrim::RightOnly))
        continue;
    }

    ++out.textsLoaded;
    progress.textsLoaded = out.textsLoaded;
    progress.currentFile = fileNamePart(path);
    progress.currentPath = path;
    progress.numberText = QString::number(out.textsLoaded) + suffix;

    strings.setBuffer(loaded.buffer);
    loaded.buffer = QByteArray();
    if (o.comments.checkCommentCodes || o.comments.checkCommentLines) {
      if (hasCommentCode(fromAnsi(strings.textBuffer()), o.comments)) {
        strings.removeCommentedText();
      }
    }
    if (stopRequested_)
      break;
    if (o.textTaken)
      o.textTaken(j, path, strings.textBuffer());
    textRun.newText();

    qint64 findsInText = 0;
    const QByteArray &buf = strings.textBuffer();
    const qsizetype size = buf.size();
    bool stopped = false;

    for (qint64 m = 1; m <= cycles && !stopped && !out.limitExceeded; ++m) {
      QString s1 = p.searchString1.trimmed();
      QString s2 = p.searchString2.trimmed();
      if (list1 && list2) {
        s1 = p.inputList(1).items.at((m - 1) % items1).trimmed();
        s2 = p.inputList(2).items.at((m - 1) / items1).trimmed();
      } else if (list1) {
        s1 = p.inputList(1).items.at(m - 1);
      } else if (list2) {
        s2 = p.inputList(2).items.at(m - 1);
      }
      progress.cycle = int(m);
      progress.string1 = s1;
      progress.string2 = doubleSearch ? s2 : QString();
      progress.lookingFor = u'"' + s1 + u'"' + (doubleSearch ? QStringLiteral("  +  \"") + s2 + u'"' : QString());
      const QByteArray pattern1 = ansiBytes(s1);
      const QByteArray pattern2 = ansiBytes(s2);
      const qsizetype len1 = pattern1.size();
      const qsizetype len2 = pattern2.size();
      if (len1 == 0 || (doubleSearch && len2 == 0))
        continue;

      // Every index of the buffer is a place a find may start, the last too.
      qsizetype pos = 0;
      while (pos < size) {
        if (yield()) {
          stopped = true;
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
        ++out.totalFinds;
        ++findsInText;
        if (out.returns.size() >= kReturnsLimit) {
          out.limitExceeded = true;
          break;
        }
        Return r;
        r.node = j;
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
        r.nodeLabel = label;
        out.returns.append(std::move(r));
        pos = findAt + 1;
      }
    }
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
      if (loaded.counted) {
        counts.textWords = loaded.words;
        counts.textSentences = loaded.sentences;
        counts.totalWords += loaded.words;
        counts.totalSentences += loaded.sentences;
      } else {
        countWordsAndSentences(buf, strings.tables(), counts);
      }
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
