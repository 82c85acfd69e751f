#include "text_tool/analysis/word_count.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <vector>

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
  std::vector<bool> punctuation(0x10000, false);
  if (!options.keepPunctuation)
    for (QChar c : options.punctuation) punctuation[c.unicode()] = true;
  QSet<QString> input, inputFolded, stop;
  for (const QString &w : options.inputWords) {
    input.insert(w);
    inputFolded.insert(w.toCaseFolded());
  }
  for (const QString &w : options.stopWords) stop.insert(w.toCaseFolded());
  const bool filtered = options.useInputWordList || options.useStopWordList;

  auto passes = [&](const QString &word, const QString &folded) {
    bool ok = true;
    if (options.useInputWordList) ok = options.heedCase ? input.contains(word) : inputFolded.contains(folded);
    if (options.useStopWordList && (!options.useInputWordList || ok)) ok = !stop.contains(folded);
    return ok;
  };

  // Keys are views: into the folded text for a word as it stands, into
  // kept strings for a word that lost punctuation.  With Heed case on the
  // key is the word itself, else its folded form; the first form met is
  // the one shown.
  QString folded = options.heedCase ? text : text.toCaseFolded();
  const bool foldedInPlace = folded.size() == text.size();
  std::deque<QString> kept;
  QHash<QStringView, WordListRow> counts;
  auto count = [&](QStringView word, QStringView key) {
    if (filtered && !passes(word.toString(), options.heedCase ? word.toString().toCaseFolded() : key.toString()))
      return;
    ++result.tokens;
    auto it = counts.find(key);
    if (it == counts.end()) it = counts.insert(key, WordListRow{word.toString(), 0});
    ++it->frequency;
  };
  const QChar *p = text.constData();
  qsizetype start = -1;  // of the pending word
  bool lostPunctuation = false;
  auto take = [&](qsizetype end) {
    if (start < 0) {
      lostPunctuation = false;
      return;
    }
    if (!lostPunctuation && foldedInPlace) {
      count(QStringView(text).mid(start, end - start), QStringView(folded).mid(start, end - start));
    } else {
      QString word;
      for (qsizetype k = start; k < end; ++k)
        if (!punctuation[p[k].unicode()]) word.append(p[k]);
      if (!word.isEmpty()) {
        kept.push_back(options.heedCase ? word : word.toCaseFolded());
        count(word, kept.back());
      }
    }
    start = -1;
    lostPunctuation = false;
  };

  Budget budget(keepGoing, options.yieldMs);
  const qsizetype n = text.size();
  qsizetype i = 0;
  for (; i < n; ++i) {
    const QChar c = p[i];
    if (comments && c == comment) {
      take(i);
      while (i < n && p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r') && p[i] != QLatin1Char('\f')) ++i;
      if (i >= n) break;
      continue;
    }
    if (isWordBreak(c)) {
      take(i);
    } else if (punctuation[c.unicode()]) {
      lostPunctuation = true;
    } else if (start < 0) {
      start = i;
    }
    if (!budget.ok()) {
      // A word cut short by Stop is not counted.
      result.stopped = true;
      break;
    }
  }
  if (!result.stopped) take(std::min(i, n));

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
  // Each distinct word (without regard to case) gets a number once; a
  // cluster is counted by the numbers of its words.
  texts_.append(text);
  const QString &original = texts_.last();
  QString folded = original.toCaseFolded();
  const bool foldedInPlace = folded.size() == original.size();
  folded_.append(foldedInPlace ? folded : QString());
  const QString &keys = folded_.last();
  const int textIndex = int(texts_.size()) - 1;
  QList<int> ids;
  QList<qsizetype> starts, ends;
  const qsizetype n = original.size();
  for (qsizetype i = 0; i < n;) {
    while (i < n && isWordBreak(original[i])) ++i;
    const qsizetype start = i;
    while (i < n && !isWordBreak(original[i])) ++i;
    if (i == start) break;
    QStringView key;
    if (foldedInPlace) {
      key = QStringView(keys).mid(start, i - start);
    } else {
      kept_.push_back(QStringView(original).mid(start, i - start).toString().toCaseFolded());
      key = kept_.back();
    }
    auto it = wordIds_.find(key);
    if (it == wordIds_.end()) it = wordIds_.insert(key, int(wordIds_.size()));
    ids.append(it.value());
    starts.append(start);
    ends.append(i);
  }
  words_ += ids.size();
  Budget budget(keepGoing);
  for (qsizetype w = 0; w + length_ <= ids.size(); ++w) {
    ClusterKey key{};
    for (int k = 0; k < length_; ++k) key[k] = ids[w + k];
    Entry &e = entries_[key];
    ++e.count;
    e.text = textIndex;
    e.start = starts[w];
    e.end = ends[w + length_ - 1];
    ++examined_;
    if (!budget.ok()) return false;
  }
  return true;
}

QString ClusterCount::formOf(const Entry &e) const {
  // The words from the text with one blank between them.
  const QString &t = texts_[e.text];
  QString form;
  qsizetype i = e.start;
  while (i < e.end) {
    const qsizetype s = i;
    while (i < e.end && !isWordBreak(t[i])) ++i;
    if (!form.isEmpty()) form.append(QLatin1Char(' '));
    form.append(QStringView(t).mid(s, i - s));
    while (i < e.end && isWordBreak(t[i])) ++i;
  }
  return form;
}

QList<ClusterRow> ClusterCount::byCluster() const {
  // Sorted by the folded form (what a case-blind comparison compares), each
  // folded once rather than at every comparison.
  struct Sortable {
    QString folded;
    ClusterRow row;
  };
  std::vector<Sortable> sorted;
  sorted.reserve(entries_.size());
  for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
    QString form = formOf(it->second);
    sorted.push_back({form.toCaseFolded(), {std::move(form), it->second.count}});
  }
  std::sort(sorted.begin(), sorted.end(), [](const Sortable &a, const Sortable &b) {
    const int c = a.folded.compare(b.folded);
    return c != 0 ? c < 0 : a.row.text < b.row.text;
  });
  QList<ClusterRow> rows;
  rows.reserve(qsizetype(sorted.size()));
  for (Sortable &s : sorted) rows.append(std::move(s.row));
  return rows;
}

int ClusterCount::longest() const {
  int longest = 0;
  for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) longest = std::max(longest, int(formOf(it->second).size()));
  return longest;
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
