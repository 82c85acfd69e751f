#include "corpus/word_lists/word_list_build.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "corpus/search/markup_codes.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

namespace {

// The key of a word: Windows-1252 capitals made small, so that an accented
// capital and its small letter share one entry.
struct KeyFold {
  std::array<uchar, 256> to{};
  KeyFold() {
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
const KeyFold kFold;

// Counts per word in order of first occurrence; open addressing over an
// arena of key bytes, so a token costs one hash and (mostly) one compare.
class WordTable {
 public:
  struct Entry {
    uint32_t keyAt;
    uint32_t keyLength;
    uint32_t shownAt;
    qint64 count;
  };

  WordTable() { slots_.assign(1 << 12, kEmpty); }

  // The entry of the word; shown is its spelling, kept when first met.
  uint32_t add(const uchar *shown, int length) {
    uchar key[kTokenBytes];
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < length; ++i) {
      key[i] = kFold.to[shown[i]];
      h = (h ^ key[i]) * 1099511628211ull;
    }
    size_t mask = slots_.size() - 1;
    size_t at = size_t(h ^ (h >> 29)) & mask;
    for (;;) {
      const uint32_t e = slots_[at];
      if (e == kEmpty)
        break;
      const Entry &entry = entries_[e];
      if (entry.keyLength == uint32_t(length) && std::equal(key, key + length, arena_.data() + entry.keyAt)) {
        ++entries_[e].count;
        return e;
      }
      at = (at + 1) & mask;
    }
    const uint32_t index = uint32_t(entries_.size());
    const uint32_t keyAt = uint32_t(arena_.size());
    arena_.insert(arena_.end(), key, key + length);
    const uint32_t shownAt = uint32_t(arena_.size());
    arena_.insert(arena_.end(), shown, shown + length);
    entries_.push_back({keyAt, uint32_t(length), shownAt, 1});
    slots_[at] = index;
    if (entries_.size() * 2 > slots_.size())
      grow();
    return index;
  }

  const std::vector<Entry> &entries() const { return entries_; }
  QByteArray shown(const Entry &e) const {
    return QByteArray(reinterpret_cast<const char *>(arena_.data()) + e.shownAt, qsizetype(e.keyLength));
  }
  std::vector<std::string> locations;

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  void grow() {
    std::vector<uint32_t> bigger(slots_.size() * 2, kEmpty);
    const size_t mask = bigger.size() - 1;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      const Entry &e = entries_[i];
      uint64_t h = 1469598103934665603ull;
      for (uint32_t k = 0; k < e.keyLength; ++k)
        h = (h ^ arena_[e.keyAt + k]) * 1099511628211ull;
      size_t at = size_t(h ^ (h >> 29)) & mask;
      while (bigger[at] != kEmpty)
        at = (at + 1) & mask;
      bigger[at] = i;
    }
    slots_.swap(bigger);
  }
  std::vector<uint32_t> slots_;
  std::vector<Entry> entries_;
  std::vector<uchar> arena_;
};

QString fourDecimals(double v) { return QString::number(v, 'f', 4); }
// "00.0000"
QString percentText(double v) {
  QString s = QString::number(v, 'f', 4);
  if (s.indexOf(u'.') < 2)
    s.prepend(u'0');
  return s;
}
double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

}  // namespace

bool matchInputForm(QByteArrayView token, const QList<QByteArray> &forms) {
  if (token.isEmpty())
    return false;
  for (const QByteArray &form : forms) {
    const qsizetype plen = std::min<qsizetype>(form.size(), kTokenBytes);
    qsizetype pi = 0;
    qsizetype ti = 0;
    bool matched = false;
    for (;;) {
      const bool patternEnd = pi >= plen;
      const bool tokenEnd = ti >= token.size();
      if (patternEnd && tokenEnd) {
        matched = true;
        break;
      }
      if (patternEnd)
        break;
      const char pc = form.at(pi);
      if (pc == '*') {
        if (pi + 1 >= plen) {
          matched = true;
          break;
        }
        const char next = form.at(pi + 1);
        while (ti < token.size() && token.at(ti) != next && next != '?')
          ++ti;
        if (ti >= token.size())
          break;
        ++pi;
        continue;
      }
      if (tokenEnd)
        break;
      if (pc != '?' && pc != token.at(ti))
        break;
      ++pi;
      ++ti;
    }
    if (matched)
      return true;
  }
  return false;
}

qint64 quickCountWordsInBuffer(QByteArrayView buffer, const CharacterTables &tables) {
  qint64 words = 0;
  bool inWord = false;
  for (const char c : buffer) {
    const uchar b = uchar(c);
    const bool separator = isBlankByte(b) || tables.isPunctuation(b) || tables.isWordDelimiter(b);
    if (!separator && !inWord)
      ++words;
    inWord = !separator;
  }
  return words;
}

QString WordListBuild::timeText(double seconds) {
  if (seconds > 60) {
    const qint64 whole = qRound64(seconds);
    return QString::number(whole / 60) + QStringLiteral(" mins. and ") + QString::number(whole % 60) +
           QStringLiteral(" secs.");
  }
  // "####.##": at most two decimals, no leading zero, the point always.
  QString s = QString::number(seconds, 'f', 2);
  while (s.endsWith(u'0'))
    s.chop(1);
  if (s.startsWith(QLatin1String("0.")))
    s.remove(0, 1);
  return s + QStringLiteral(" secs.");
}

QString WordListBuild::statisticsText(const WordListOutcome &o) {
  const qint64 average = o.typeCount > 0 ? qRound64(double(o.sumWordLength) / double(o.typeCount)) : 0;
  return kCrLf + QStringLiteral(" Unique words (types)     ") + groupedNumber(o.typeCount) + kCrLf + kCrLf +
         QStringLiteral(" All words (tokens)       ") + groupedNumber(o.tokenTotal) + kCrLf + o.statisticsNote +
         kCrLf + QStringLiteral(" Maximum word length      ") + QString::number(o.maxWordLength) + kCrLf +
         QStringLiteral(" Minimum word length      ") + QString::number(o.minWordLength) + kCrLf +
         QStringLiteral(" Average word length      ") + QString::number(average) + kCrLf + kCrLf +
         QStringLiteral(" No. of files examined    ") + QString::number(o.textsExamined) + kCrLf + kCrLf +
         o.textSummary + kCrLf + QStringLiteral(" Words in all texts       ") + groupedNumber(o.runningWordCount) +
         kCrLf + kCrLf + QStringLiteral(" Time taken for count     ") + timeText(o.elapsedSeconds) + kCrLf + kCrLf;
}

QString wordListScopeText(int scope) {
  static const char *const kScopeTexts[] = {"   (only current text)", "   (only current branch)", "   (from first file)",
                                            "   (from here to end)", "   (only checked files)"};
  return QString::fromLatin1(kScopeTexts[scope >= 0 && scope <= 4 ? scope : 3]);
}

namespace {
// A dataset without a text extension takes every node's file for a text;
// a picture or a sound would only give the list its bytes as words.
bool isCountableText(const QString &name, const QString &textExtension) {
  return isTextDocumentName(name, textExtension) && !isImageFileName(name) && !isSoundFileName(name);
}
}  // namespace

WordListOutcome WordListBuild::run(const SearchCorpus &corpus, const WordListOptions &o) {
  WordListOutcome out;
  if (running_) {
    requestStop();
    return out;
  }
  if (!o.useInputWordList) {
    const QString q = QStringLiteral("You have chosen *not* to use a list of input forms.") + kCrLf + kCrLf +
                      QStringLiteral("This means that a list of all the words in texts") + kCrLf +
                      QStringLiteral("within the selected file range will be generated.") + kCrLf + kCrLf +
                      QStringLiteral("Are you sure you want to do this?");
    if (msgBox(q, mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes)
      return out;
  }
  running_ = true;
  stopRequested_ = false;
  out.started = true;
  struct Unset {
    bool &flag;
    ~Unset() { flag = false; }
  } unset{running_};

  const int scope = o.fileWordListMode ? 0 : (o.scope >= 0 && o.scope <= 4 ? o.scope : 3);
  out.scopeText = wordListScopeText(scope);

  // The texts of the walk.
  struct Planned {
    int n;
    QString path;
    QString fileName;
    QString label;
  };
  QList<Planned> plan;
  const NodeTable &nodes = corpus.nodes;
  if (o.fileWordListMode) {
    for (int n = 1; n <= o.chosenFiles.size(); ++n) {
      const QString &name = o.chosenFiles.at(n - 1);
      if (name.right(9).toUpper() == QLatin1String(kPlaceholderName) || !isCountableText(name, QString()))
        continue;
      plan.append({n, name, name, QString()});
    }
  } else {
    const int count = nodes.count();
    const int current = std::clamp(corpus.selectedNode, 1, std::max(count, 1));
    int start = (scope == 2 || scope == 4) ? 1 : current;
    const bool hasExtension = !corpus.textExtension.isEmpty() && corpus.textExtension != QLatin1String(kNoEntry) &&
                              corpus.textExtension != QLatin1String(kAltNoEntry);
    if (hasExtension) {
      while (start <= count && !isTextDocumentName(nodes.at(start).FileName, corpus.textExtension))
        ++start;
    }
    const int startLevel = nodes.at(start).Level;
    for (int n = start; n <= count; ++n) {
      const NodeRecord &r = nodes.at(n);
      if (scope == 1 && n > start && r.Level <= startLevel)
        break;
      const bool skip = (scope == 4 && !(n - 1 < corpus.checked.size() && corpus.checked.at(n - 1))) ||
                        r.FileName.right(9).toUpper() == QLatin1String(kPlaceholderName) ||
                        !isCountableText(r.FileName, corpus.textExtension);
      if (!skip)
        plan.append({n, resolveListedPath(corpus.datasetFolder, r.FileName), r.FileName,
                     QString(r.LabelLine).remove(u'\r').remove(u'\n')});
      if (scope == 0)
        break;
    }
  }

  CharacterTables tables;
  tables.build(o.delimiters);
  std::array<bool, 256> dropped{};
  std::array<bool, 256> stripped{};
  for (int b = 0; b < 256; ++b)
    dropped[size_t(b)] = !o.keepPunctuation && (tables.isPunctuation(uchar(b)) || tables.isWordDelimiter(uchar(b)));
  if (o.rawStrip)
    for (const char c : ansiBytes(o.rawStripCharacters))
      stripped[uchar(c)] = true;
  std::array<bool, 256> separator{};
  for (const uchar b : {uchar(' '), uchar('\t'), uchar('\n'), uchar('\f'), uchar('\r')})
    separator[b] = true;
  QList<QByteArray> forms;
  for (const QString &f : o.inputForms)
    forms << ansiBytes(f.left(63));
  const bool withLocations = o.fieldLocation && !o.plainList;
  const bool stopWordsInUse = !o.useInputWordList && o.useStopWordList && o.stopWords;

  QElapsedTimer clock;
  clock.start();
  QElapsedTimer sinceYield;
  sinceYield.start();
  const auto yield = [&](const QString &figure) {
    if (sinceYield.elapsed() >= o.yieldIntervalMs) {
      sinceYield.restart();
      if (o.progress)
        o.progress(figure);
      QCoreApplication::processEvents();
    }
    return stopRequested_;
  };

  WordTable table;
  QString filesText;
  QString labelsText;
  qint64 textWordCount = 0;
  qint64 textTokenCount = 0;

  // The rows of the table; false when the view is full.
  const auto addRows = [&](WordTable &t, bool combined) {
    const auto &entries = t.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (yield(QString::number(i)))
        return true;
      if (out.rows.size() >= kWordListRowLimit) {
        msgBox(QStringLiteral("Limit of ") + QString::number(kWordListRowLimit) +
                   QStringLiteral(" items for output list has been reached !") + (o.plainList ? QString() : kCrLf),
               mb::Critical);
        out.limitReached = true;
        stopRequested_ = true;
        return false;
      }
      const auto &e = entries[i];
      const QByteArray shownBytes = t.shown(e);
      WordListRow row;
      row.word = fromAnsi(shownBytes);
      row.frequency = e.count;
      const double c = double(e.count);
      double percent;
      if (combined)
        percent = 100.0 * ratio(c, double(o.useInputWordList ? out.runningWordCount : out.tokenTotal));
      else
        percent = 100.0 * (o.useInputWordList ? ratio(double(textTokenCount), double(textWordCount))
                                              : ratio(c, double(textTokenCount)));
      row.wordTotal = combined ? out.combinedWordTotal : textWordCount;
      if (o.fieldPercentage)
        row.percentage = percentText(percent);
      if (o.fieldFiles)
        row.files = filesText.trimmed();
      if (o.fieldNodeLabel)
        row.labels = combined ? labelsText.trimmed() : labelsText;
      if (withLocations && i < t.locations.size()) {
        QString loc = QString::fromLatin1(t.locations[i]).trimmed();
        if (loc.endsWith(u','))
          loc.chop(1);
        row.locations = loc;
      }
      if (o.fieldReverse) {
        row.reverse = row.word;
        std::reverse(row.reverse.begin(), row.reverse.end());
      }
      if (o.fieldRelativeFrequency)
        row.relativeFrequency = fourDecimals(ratio(c, double(row.wordTotal) / double(std::max(o.wordDivider, 1))));
      if (o.plainList) {
        QString line = row.word;
        if (o.fieldFrequency)
          line += u'\t' + QString::number(e.count);
        if (o.fieldPercentage)
          line += u'\t' + (combined ? percentText(100.0 * ratio(c, double(out.tokenTotal))) + u'%'
                                    : percentText(100.0 * ratio(double(textTokenCount), double(textWordCount))));
        if (o.fieldFiles)
          line += u'\t' + filesText.trimmed();
        if (o.fieldNodeLabel)
          line += u'\t' + row.labels;
        if (o.fieldLocation)
          line += u'\t';
        if (o.fieldReverse)
          line += u'\t' + row.reverse;
        row.plainLine = line;
      }
      const int length = int(row.word.size());
      out.maxWordLength = std::max(out.maxWordLength, length);
      out.minWordLength = std::min(out.minWordLength, length);
      out.sumWordLength += length;
      ++out.typeCount;
      out.rows.append(std::move(row));
    }
    return true;
  };

  QList<TextPrefetcher::Item> loads;
  for (const Planned &pl : plan)
    loads.append({pl.path, textControlFormatOfFile(pl.path)});
  TextPrefetcher prefetch(loads, o.loadText);
  Strings strings;
  strings.buildCharacterTables(o.delimiters);
  strings.setCommentSettings(o.comments);

  bool full = false;
  for (int k = 0; k < plan.size() && !stopRequested_ && !full; ++k) {
    const Planned &pl = plan.at(k);
    QCoreApplication::processEvents();
    sinceYield.restart();
    if (stopRequested_)
      break;
    textTokenCount = 0;
    textWordCount = 0;
    LoadedText loaded = prefetch.take(k);
    if (!loaded.ok) {
      // Skipped and told in the summary; never counted with another text's words.
      out.unreadableFiles << pl.path;
      out.textSummary += u' ' + pl.fileName.trimmed() + QStringLiteral(" (") +
                         QStringLiteral("Cannot load the following file") + u')' + kCrLf;
      continue;
    }
    filesText += pl.fileName.trimmed();
    out.textSummary += u' ' + pl.fileName.trimmed();
    labelsText += pl.label.trimmed();
    if (o.combineFinds) {
      filesText += QStringLiteral("; ");
      labelsText += QStringLiteral("; ");
    }
    strings.setBuffer(loaded.buffer);
    loaded.buffer = QByteArray();
    if (o.comments.checkCommentCodes || o.comments.checkCommentLines) {
      if (hasCommentCode(fromAnsi(strings.textBuffer()), o.comments))
        strings.removeCommentedText();
      else if (o.noMarkupCodes)
        o.noMarkupCodes();
    }
    const QByteArray buf = strings.textBuffer();
    const auto *data = reinterpret_cast<const uchar *>(buf.constData());
    const qsizetype size = buf.size();
    if (o.textStarted)
      o.textStarted(k + 1, int(plan.size()), pl.n, pl.fileName, size);
    if (!o.combineFinds)
      table = WordTable();
    const auto addLocation = [&](uint32_t entry, qsizetype position) {
      if (!withLocations)
        return;
      if (table.locations.size() <= entry)
        table.locations.resize(entry + 1);
      table.locations[entry] += std::to_string(pl.n) + ':' + std::to_string(position) + ", ";
    };

    if (o.rawSearch) {
      textWordCount = quickCountWordsInBuffer(buf, tables);
      out.runningWordCount += textWordCount;
      for (const QString &form : o.inputForms) {
        const QByteArray pattern = ansiBytes(form);
        const QByteArray shown = pattern.left(kTokenBytes);
        qsizetype at = 0;
        for (;;) {
          if (yield(QStringLiteral("[ ") + groupedNumber(at) + QStringLiteral(" ]")))
            break;
          const qsizetype found = findBytes(buf.constData(), size, at, pattern, true, false);
          if (found < 0)
            break;
          const uint32_t e = table.add(reinterpret_cast<const uchar *>(shown.constData()), int(shown.size()));
          addLocation(e, found);
          ++out.tokenTotal;
          ++textTokenCount;
          at = found + pattern.size();
        }
        if (stopRequested_)
          break;
      }
    } else {
      uchar token[kTokenBytes];
      int length = 0;
      bool any = false;  // a byte since the last separator, dropped or not
      qsizetype tokenStart = 0;
      const auto close = [&] {
        if (length > 0) {
          ++out.runningWordCount;
          ++textWordCount;
          const QByteArrayView view(reinterpret_cast<const char *>(token), length);
          const bool kept = o.useInputWordList ? matchInputForm(view, forms)
                                               : (!stopWordsInUse || o.stopWords->passes(view));
          if (kept) {
            for (int i = 0; i < length; ++i)
              if (token[i] >= 'A' && token[i] <= 'Z')
                token[i] = uchar(token[i] + 32);
            // A word ends at its first zero byte; one with nothing before
            // it has no row.  A token of vertical tabs is a word like any
            // other: only blanks would make it blank.
            const int wordLength = int(std::find(token, token + length, uchar(0)) - token);
            if (wordLength > 0) {
              const uint32_t e = table.add(token, wordLength);
              addLocation(e, tokenStart);
            }
            ++out.tokenTotal;
            ++textTokenCount;
          }
        }
        length = 0;
        any = false;
      };
      constexpr qsizetype kChunk = 1 << 16;
      for (qsizetype chunk = 0; chunk < size && !stopRequested_; chunk += kChunk) {
        if (yield(QStringLiteral("[ ") + groupedNumber(chunk) + QStringLiteral(" ]")))
          break;
        const qsizetype end = std::min(size, chunk + kChunk);
        for (qsizetype i = chunk; i < end; ++i) {
          const uchar b = data[i];
          if (separator[b]) {
            close();
            continue;
          }
          if (!any) {
            any = true;
            tokenStart = i;
          }
          if (dropped[b] || stripped[b])
            continue;
          if (length < kTokenBytes)  // a longer token keeps its first bytes
            token[length++] = b;
        }
      }
      if (!stopRequested_)
        close();
    }
    if (o.textCounted && !stopRequested_)
      o.textCounted(textTokenCount, out.tokenTotal);
    if (stopRequested_)
      break;

    if (!o.combineFinds && !addRows(table, false)) {
      full = true;
    }
    const QString finds = textTokenCount > 0 ? groupedNumber(textTokenCount) : QStringLiteral("0");
    const QString shareText = fourDecimals(100.0 * ratio(double(textTokenCount), double(textWordCount)));
    out.textSummary += QStringLiteral(" (") + finds + QStringLiteral(" finds, word total: ") +
                       groupedNumber(textWordCount) + QStringLiteral("; ") + shareText + QStringLiteral("%)") + kCrLf;
    ++out.textsExamined;
    if (o.combineFinds)
      out.combinedWordTotal += textWordCount;
    else {
      filesText.clear();
      labelsText.clear();
    }
  }

  if (o.combineFinds && !stopRequested_ && !full) {
    labelsText = labelsText.trimmed();
    if (labelsText.endsWith(u';'))
      labelsText.chop(1);
    addRows(table, true);
  }
  out.stopped = stopRequested_ || out.limitReached;
  out.elapsedSeconds = double(clock.elapsed()) / 1000.0;
  return out;
}

}  // namespace vh::corpus
