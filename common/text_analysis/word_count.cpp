#include "common/text_analysis/word_count.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vh {

namespace {

// What a word's letters ask of its folding, as bits: nothing of an ASCII
// letter without a capital, a change to the small letter of one of A to Z,
// Unicode's folding of any other, and a surrogate may fold differently in
// context (a lone one becomes U+FFFD only where folding has begun).
enum FoldMarks : quint8 { kSmall = 0, kCapital = 1, kBeyondAscii = 2, kSurrogate = 4 };

quint8 foldMarksOf(char16_t c) {
  if (c < 0x80) return char16_t(c - u'A') < 26 ? kCapital : kSmall;
  return QChar::isSurrogate(c) ? kBeyondAscii | kSurrogate : kBeyondAscii;
}

// The case-folded form of a word whose letters have `marks`.  Most words
// are ASCII: those are folded in `buffer` (one without capitals is its own
// form and costs nothing), others go through Unicode folding.
QStringView foldedWord(QStringView word, quint8 marks, QString &buffer) {
  if (marks == kSmall) return word;
  if (marks == kCapital) {
    buffer.resize(word.size());
    char16_t *out = reinterpret_cast<char16_t *>(buffer.data());
    for (qsizetype k = 0; k < word.size(); ++k) {
      const char16_t c = word.utf16()[k];
      out[k] = char16_t(c - u'A') < 26 ? char16_t(c + 32) : c;
    }
    return buffer;
  }
  buffer = word.toString().toCaseFolded();
  return buffer;
}

QStringView foldedWord(QStringView word, QString &buffer) {
  quint8 marks = kSmall;
  for (const QChar c : word) marks |= foldMarksOf(c.unicode());
  return foldedWord(word, marks, buffer);
}

// Whether a word holds no surrogate.  Unicode's case-insensitive
// comparison compares the words' folded code units, and folding keeps a
// word's length, so such a word's folded form compares unit by unit as the
// word does.  A word with a surrogate is left to that comparison itself:
// its folded form has U+FFFD for a lone surrogate, which the comparison
// keeps as it is.
bool withoutSurrogates(QStringView word) {
  for (const QChar c : word)
    if (c.isSurrogate()) return false;
  return true;
}

bool hasLoneSurrogate(QStringView word) {
  for (qsizetype k = 0; k < word.size(); ++k) {
    if (word[k].isHighSurrogate() && k + 1 < word.size() && word[k + 1].isLowSurrogate())
      ++k;
    else if (word[k].isSurrogate())
      return true;
  }
  return false;
}

int compareUnits(QStringView a, QStringView b) {
  return std::u16string_view(a.utf16(), size_t(a.size())).compare(std::u16string_view(b.utf16(), size_t(b.size())));
}

// The first four code units of a folded form, the first highest, zeros
// after a shorter word: most pairs of rows are told apart by these alone,
// without a trip to the words.  Two different prefixes order as their
// words do; equal ones leave it to the words.
quint64 prefixOf(QStringView folded) {
  quint64 p = 0;
  for (qsizetype k = 0; k < 4; ++k) p = p << 16 | (k < folded.size() ? folded[k].unicode() : 0u);
  return p;
}

}  // namespace

QStringView WordCounter::keyOf(QStringView word) { return heedCase_ ? word : foldedWord(word, fold_); }

void WordCounter::show(quint32 row, QStringView word) {
  shown_[row] = Shown{qsizetype(shownChars_.size()), word.size()};
  shownChars_.insert(shownChars_.end(), word.utf16(), word.utf16() + word.size());
}

void WordCounter::addKeyed(QStringView word, QStringView key) {
  bool added = false;
  const quint32 row = keys_.number(key, &added);
  if (added) {
    counts_.push_back(0);
    shown_.emplace_back();
    if (word.utf16() != key.utf16() && word != key) show(row, word);
  } else if (showFirstSorted_ && !heedCase_ && shownOf(row).compare(word) > 0) {
    show(row, word);
  }
  ++tokens_;
  ++counts_[row];
}

QList<WordListRow> WordCounter::sortedRows(qsizetype limit, bool *limitReached) const {
  const quint32 n = quint32(keys_.size());
  // The order is that of the folded forms (the keys themselves without
  // heedCase), then with heedCase of the exact words.
  std::vector<QStringView> folded(n);
  for (quint32 r = 0; r < n; ++r) folded[r] = keys_.at(r);
  std::vector<char16_t> foldedChars;
  if (heedCase_) {
    // Only the words with capitals need a folded copy; the views are made
    // once the copies stand where they stay.
    std::vector<std::pair<quint32, qsizetype>> copied;
    QString buffer;
    for (quint32 r = 0; r < n; ++r) {
      const QStringView f = foldedWord(folded[r], buffer);
      if (f.utf16() == folded[r].utf16()) continue;
      copied.emplace_back(r, qsizetype(foldedChars.size()));
      foldedChars.insert(foldedChars.end(), f.utf16(), f.utf16() + f.size());
    }
    for (size_t k = 0; k < copied.size(); ++k) {
      const qsizetype end = k + 1 < copied.size() ? copied[k + 1].second : qsizetype(foldedChars.size());
      folded[copied[k].first] = QStringView(foldedChars.data() + copied[k].second, end - copied[k].second);
    }
  }
  struct Item {
    quint64 prefix;
    quint32 row;
    bool plain;
  };
  std::vector<Item> items(n);
  for (quint32 r = 0; r < n; ++r) items[r] = Item{prefixOf(folded[r]), r, withoutSurrogates(shownOf(r))};
  const bool heedCase = heedCase_;
  const auto before = [&](const Item &a, const Item &b) {
    int c = 0;
    if (a.plain && b.plain) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      c = compareUnits(folded[a.row], folded[b.row]);
    } else {
      c = shownOf(a.row).compare(shownOf(b.row), Qt::CaseInsensitive);
    }
    // Case variants of one word: identical tokens stay together.
    if (c == 0 && heedCase) c = keys_.at(a.row).compare(keys_.at(b.row));
    return c < 0;
  };
  // Only the rows kept are put in order.
  const bool cut = qsizetype(n) > limit;
  const size_t kept = cut ? size_t(std::max<qsizetype>(limit, 0)) : size_t(n);
  if (cut) std::nth_element(items.begin(), items.begin() + kept, items.end(), before);
  std::sort(items.begin(), items.begin() + kept, before);
  QList<WordListRow> rows;
  rows.reserve(qsizetype(kept));
  for (size_t k = 0; k < kept; ++k) rows.append(WordListRow{shownOf(items[k].row).toString(), counts_[items[k].row]});
  if (limitReached) *limitReached = cut;
  return rows;
}

WordListResult buildWordList(const QString &text, const WordListOptions &options, const KeepGoing &keepGoing) {
  WordListResult result;
  // What each character does: a comment mark ends the word and skips to
  // the line's end, a blank ends the word, punctuation is dropped from
  // it; in that order where a character is more than one.  A letter is
  // its fold marks, gathered for the word as it is cut.
  enum : quint8 { kDropped = 8, kBreak = 16, kComment = 32 };
  std::vector<quint8> kind(0x10000);
  for (size_t c = 0; c < kind.size(); ++c) kind[c] = foldMarksOf(char16_t(c));
  if (!options.keepPunctuation)
    for (QChar c : options.punctuation) kind[c.unicode()] = kDropped;
  for (char16_t c = 0; c <= u' '; ++c)
    if (isClusterBlank(c)) kind[c] = kBreak;
  if (options.commentMark.size() == 1) kind[options.commentMark.front().unicode()] = kComment;

  // The lists are held as keys are: the input list as it stands and
  // folded, the stop list folded; a word is looked up without a copy.
  WordNumbers input, inputFolded, stop;
  QString buffer;
  for (const QString &w : options.inputWords) {
    input.number(w);
    inputFolded.number(foldedWord(w, buffer));
  }
  for (const QString &w : options.stopWords) stop.number(foldedWord(w, buffer));
  const bool filtered = options.useInputWordList || options.useStopWordList;
  const auto passes = [&](QStringView word, QStringView folded) {
    bool ok = true;
    if (options.useInputWordList) ok = (options.heedCase ? input.find(word) : inputFolded.find(folded)) >= 0;
    if (options.useStopWordList && (!options.useInputWordList || ok)) ok = stop.find(folded) < 0;
    return ok;
  };

  // With Heed case on the key is the word itself, else its folded form;
  // the first form met is the one shown.  The folding of a text turns a
  // lone surrogate into U+FFFD only from the first character it changes
  // on, so a word with one keeps the key the folded text gives it there.
  WordCounter counter(options.heedCase);
  const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
  qsizetype start = -1;  // of the pending word
  quint8 marks = kSmall;  // of its letters
  bool lostPunctuation = false;
  QString word, fold, foldedText;
  bool textFolded = false;
  const auto keyInText = [&](qsizetype from, qsizetype end) {
    if (!textFolded) {
      foldedText = text.toCaseFolded();
      textFolded = true;
    }
    return foldedText.size() == text.size() ? QStringView(foldedText).mid(from, end - from)
                                            : foldedWord(QStringView(p + from, end - from), marks, fold);
  };
  // The pending word ends at `end`.
  const auto take = [&](qsizetype end) {
    QStringView w(p + start, end - start);
    if (lostPunctuation) {
      word.clear();
      for (qsizetype k = start; k < end; ++k)
        if (kind[p[k]] != kDropped) word.append(QChar(p[k]));
      w = word;
    }
    QStringView key = w;
    if (!options.heedCase)
      key = (marks & kSurrogate) && !lostPunctuation && hasLoneSurrogate(w) ? keyInText(start, end)
                                                                           : foldedWord(w, marks, fold);
    if (!filtered || passes(w, options.heedCase ? foldedWord(w, marks, buffer) : key)) counter.addKeyed(w, key);
    start = -1;
    marks = kSmall;
  };

  const qsizetype n = text.size();
  qsizetype i = 0;
  // The place is written where it can be seen: when keepGoing is asked,
  // and at the end.
  const KeepGoing asked = !keepGoing ? KeepGoing() : KeepGoing([&] {
    if (options.position) *options.position = i + 1;
    return keepGoing();
  });
  TimeBudget budget(asked, options.yieldMs);
  const bool polling = bool(keepGoing);
  for (; i < n; ++i) {
    const quint8 k = kind[p[i]];
    if (k < kDropped) {
      if (start < 0) start = i;
      marks |= k;
    } else if (k == kBreak) {
      if (start >= 0) take(i);
      lostPunctuation = false;
    } else if (k == kDropped) {
      lostPunctuation = true;
    } else {
      if (start >= 0) take(i);
      lostPunctuation = false;
      while (i < n && p[i] != u'\n' && p[i] != u'\r' && p[i] != u'\f') ++i;
      if (i >= n) break;
      continue;
    }
    if (polling && !budget.ok()) {
      // A word cut short by Stop is not counted.
      result.stopped = true;
      break;
    }
  }
  if (!result.stopped && start >= 0) take(n);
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
    // Half of a character beyond the Basic Multilingual Plane is no
    // punctuation: blanking it would leave the other half a broken character.
    if (c.isSurrogate()) continue;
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
