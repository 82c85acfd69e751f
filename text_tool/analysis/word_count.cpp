#include "text_tool/analysis/word_count.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <vector>

namespace vh::workbench {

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
    if (options.position) *options.position = i + 1;
    if (!budget.ok()) {
      // A word cut short by Stop is not counted.
      result.stopped = true;
      break;
    }
  }
  if (!result.stopped) take(std::min(i, n));
  if (options.position) *options.position = result.stopped ? i + 1 : n;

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
