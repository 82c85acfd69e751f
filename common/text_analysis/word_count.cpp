#include "common/text_analysis/word_count.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <vector>

namespace vh {

namespace {

bool isWordBreak(QChar c) { return isClusterBlank(c.unicode()); }

using Budget = TimeBudget;

int compareWords(const QString &a, const QString &b, bool heedCase) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0 || !heedCase) return folded;
  // Case variants of one word: identical tokens stay together.
  return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

void WordCounter::count(QStringView word, QHash<QStringView, WordListRow>::iterator it) {
  ++tokens_;
  ++it->frequency;
  if (showFirstSorted_ && !heedCase_ && word != it->word && QStringView(it->word).compare(word) > 0)
    it->word = word.toString();
}

void WordCounter::addKeyed(QStringView word, QStringView key) {
  auto it = counts_.find(key);
  if (it == counts_.end()) it = counts_.insert(key, WordListRow{word.toString(), 0});
  count(word, it);
}

void WordCounter::add(QStringView word) {
  QStringView key = word;
  if (!heedCase_) {
    // Most words are ASCII: folded in a buffer the counter keeps, so only
    // a new word costs an allocation; others go through Unicode folding.
    bool ascii = true, upper = false;
    for (const QChar c : word) {
      if (c.unicode() >= 0x80) {
        ascii = false;
        break;
      }
      if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) upper = true;
    }
    if (!ascii) {
      fold_ = word.toString().toCaseFolded();
      key = fold_;
    } else if (upper) {
      fold_.resize(word.size());
      QChar *out = fold_.data();
      for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        out[i] = c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
      }
      key = fold_;
    }
  }
  auto it = counts_.find(key);
  if (it == counts_.end()) {
    keys_.push_back(key.toString());
    it = counts_.insert(QStringView(keys_.back()), WordListRow{word.toString(), 0});
  }
  count(word, it);
}

QList<WordListRow> WordCounter::sortedRows(qsizetype limit, bool *limitReached) const {
  QList<WordListRow> rows;
  rows.reserve(counts_.size());
  for (auto it = counts_.cbegin(); it != counts_.cend(); ++it) rows.append(it.value());
  const bool heedCase = heedCase_;
  const auto before = [heedCase](const WordListRow &a, const WordListRow &b) {
    return compareWords(a.word, b.word, heedCase) < 0;
  };
  // Only the rows kept are put in order.
  const bool cut = rows.size() > limit;
  if (cut) {
    std::partial_sort(rows.begin(), rows.begin() + std::max<qsizetype>(limit, 0), rows.end(), before);
    rows.resize(std::max<qsizetype>(limit, 0));
  } else {
    std::sort(rows.begin(), rows.end(), before);
  }
  if (limitReached) *limitReached = cut;
  return rows;
}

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
  // the counter's own copies for a word that lost punctuation.  With Heed
  // case on the key is the word itself, else its folded form; the first
  // form met is the one shown.
  QString folded = options.heedCase ? text : text.toCaseFolded();
  const bool foldedInPlace = folded.size() == text.size();
  WordCounter counter(options.heedCase);
  auto count = [&](QStringView word, QStringView key) {
    if (filtered && !passes(word.toString(), options.heedCase ? word.toString().toCaseFolded() : key.toString()))
      return;
    counter.addKeyed(word, key);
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
        if (!filtered || passes(word, word.toCaseFolded())) counter.add(word);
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
    if (options.position) *options.position = i + 1;
    if (!budget.ok()) {
      // A word cut short by Stop is not counted.
      result.stopped = true;
      break;
    }
  }
  if (!result.stopped) take(std::min(i, n));
  if (options.position) *options.position = result.stopped ? i + 1 : n;

  result.tokens = counter.tokens();
  result.rows = counter.sortedRows(kWordListRowLimit, &result.limitReached);
  result.types = result.rows.size();
  return result;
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

}  // namespace vh
