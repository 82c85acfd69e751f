#include "text_tool/analysis/word_count.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace vh::workbench {

namespace {

constexpr qint64 kYieldMs = 30;

bool isWordBreak(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

// Calls keepGoing when the time budget is spent; false once it says stop.
class Budget {
 public:
  explicit Budget(const KeepGoing &keepGoing, int ms = kYieldMs) : keepGoing_(keepGoing), ms_(ms) { timer_.start(); }
  bool ok() {
    if (!keepGoing_ || ++tick_ < 4096) return true;
    tick_ = 0;
    if (timer_.elapsed() < ms_) return true;
    timer_.restart();
    return keepGoing_();
  }

 private:
  const KeepGoing &keepGoing_;
  qint64 ms_;
  QElapsedTimer timer_;
  int tick_ = 0;
};

int compareWords(const QString &a, const QString &b, bool heedCase) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0 || !heedCase) return folded;
  // Case variants of one word: identical tokens stay together.
  return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

QString paddedCount(qint64 count) { return QStringLiteral("%1").arg(count, 4, 10, QLatin1Char('0')); }

WordListResult buildWordList(const QString &text, const WordListOptions &options, const KeepGoing &keepGoing) {
  WordListResult result;
  const QChar comment = options.commentMark.size() == 1 ? options.commentMark.front() : QChar();
  const bool comments = options.commentMark.size() == 1;
  QSet<QChar> punctuation;
  if (!options.keepPunctuation)
    for (QChar c : options.punctuation) punctuation.insert(c);
  QSet<QString> input, inputFolded, stop;
  for (const QString &w : options.inputWords) {
    input.insert(w);
    inputFolded.insert(w.toCaseFolded());
  }
  for (const QString &w : options.stopWords) stop.insert(w.toCaseFolded());

  auto passes = [&](const QString &word) {
    bool ok = true;
    if (options.useInputWordList) ok = options.heedCase ? input.contains(word) : inputFolded.contains(word.toCaseFolded());
    if (options.useStopWordList && (!options.useInputWordList || ok)) ok = !stop.contains(word.toCaseFolded());
    return ok;
  };

  // Key: the word itself with Heed case on, else its folded form; the
  // first form met is the one shown.
  QHash<QString, WordListRow> counts;
  auto take = [&](QString &word) {
    if (word.isEmpty()) return;
    if (passes(word)) {
      ++result.tokens;
      const QString key = options.heedCase ? word : word.toCaseFolded();
      auto it = counts.find(key);
      if (it == counts.end()) it = counts.insert(key, WordListRow{word, 0});
      ++it->frequency;
    }
    word.clear();
  };

  Budget budget(keepGoing, options.yieldMs);
  QString word;
  const qsizetype n = text.size();
  const QChar *p = text.constData();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = p[i];
    if (comments && c == comment) {
      while (i < n && p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r') && p[i] != QLatin1Char('\f')) ++i;
      if (i >= n) break;
      take(word);
      continue;
    }
    if (isWordBreak(c)) {
      take(word);
    } else if (punctuation.isEmpty() || !punctuation.contains(c)) {
      word.append(c);
    }
    if (!budget.ok()) {
      // A word cut short by Stop is not counted.
      result.stopped = true;
      break;
    }
  }
  if (!result.stopped) take(word);

  result.rows.reserve(counts.size());
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) result.rows.append(it.value());
  std::sort(result.rows.begin(), result.rows.end(), [&](const WordListRow &a, const WordListRow &b) {
    return compareWords(a.word, b.word, options.heedCase) < 0;
  });
  if (result.rows.size() > kWordListRowLimit) {
    result.rows.resize(kWordListRowLimit);
    result.limitReached = true;
  }
  result.types = result.rows.size();
  return result;
}

bool ClusterCount::addText(const QString &text, const KeepGoing &keepGoing) {
  // The word starts and ends of the text, then one occurrence per word
  // that has length - 1 words after it.
  QList<QStringView> words;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    while (i < n && isWordBreak(text[i])) ++i;
    const qsizetype start = i;
    while (i < n && !isWordBreak(text[i])) ++i;
    if (i > start) words.append(QStringView(text).mid(start, i - start));
  }
  words_ += words.size();
  Budget budget(keepGoing);
  QString cluster;
  for (qsizetype w = 0; w + length_ <= words.size(); ++w) {
    cluster.clear();
    for (int k = 0; k < length_; ++k) {
      if (k) cluster.append(QLatin1Char(' '));
      cluster.append(words[w + k]);
    }
    Entry &e = entries_[cluster.toCaseFolded()];
    e.form = cluster;
    ++e.count;
    longest_ = std::max(longest_, int(cluster.size()));
    ++examined_;
    if (!budget.ok()) return false;
  }
  return true;
}

QList<ClusterRow> ClusterCount::byCluster() const {
  QList<ClusterRow> rows;
  rows.reserve(entries_.size());
  for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) rows.append({it->form, it->count});
  std::sort(rows.begin(), rows.end(), [](const ClusterRow &a, const ClusterRow &b) {
    const int c = QString::compare(a.text, b.text, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a.text < b.text;
  });
  return rows;
}

QList<ClusterRow> ClusterCount::byFrequency() const {
  QList<ClusterRow> rows = byCluster();
  std::reverse(rows.begin(), rows.end());
  // Counts compare as numbers (10,000 above 2,000).
  std::stable_sort(rows.begin(), rows.end(), [](const ClusterRow &a, const ClusterRow &b) { return a.count > b.count; });
  return rows;
}

QList<CharacterChange> punctuationChanges(const QString &text, const QString &toBlanks, const QString &toUnderscores,
                                          const QString &markers) {
  QList<CharacterChange> changes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
    if (markers.contains(c)) {
      changes.append({i, QLatin1Char(' '), true});
      if (i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') && text[i + 1] <= QLatin1Char('9'))
        changes.append({++i, QLatin1Char(' '), false});
    } else if (toBlanks.contains(c)) {
      changes.append({i, QLatin1Char(' '), true});
    } else if (toUnderscores.contains(c)) {
      changes.append({i, QLatin1Char('_'), true});
    }
  }
  return changes;
}

qint64 replacePunctuation(QString &text, const QString &toBlanks, const QString &toUnderscores,
                          const QString &markers) {
  qint64 counted = 0;
  for (const CharacterChange &c : punctuationChanges(text, toBlanks, toUnderscores, markers)) {
    text[c.position] = c.replacement;
    if (c.counted) ++counted;
  }
  return counted;
}

}  // namespace vh::workbench
