#include "word_processor/structure/citation_scan.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

#include "common/platform/system/text_find.h"

namespace vh::scribe {

namespace {

// 1-based access as the scans count: outside the text there is no
// character, and a piece outside it is as much of it as lies inside.
QChar at(const QString &t, qsizetype pos) { return pos >= 1 && pos <= t.size() ? t[pos - 1] : QChar(); }
// The `count` characters from 1-based `pos`; empty when the piece does not
// begin inside the text.
QStringView piece(const QString &t, qsizetype pos, qsizetype count) {
  if (pos < 1 || pos > t.size() || count <= 0) return {};
  return QStringView(t).mid(pos - 1, std::min(count, t.size() - pos + 1));
}
// The `count` characters before 1-based `pos`, only when all of them lie
// inside the text.
bool before(const QString &t, qsizetype pos, QStringView what) {
  const qsizetype from = pos - what.size();
  if (from < 1 || pos - 1 > t.size()) return false;
  return QStringView(t).mid(from - 1, what.size()) == what;
}
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// Names of every alphabet begin with a capital: "Özil", "Петров" as much as
// "Alder".
bool isCapital(QChar c) { return c.isUpper(); }
bool isSmall(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
// Paragraph ends are CR LF in the program's texts: a line-feed test takes
// the CR as well.
bool isLineEnd(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }
bool isDash(QChar c) {
  return c == QLatin1Char('-') || c == QChar(0x2013) || c == QChar(0x2014) || c == QLatin1Char('/');
}

struct Key {
  int index;
  const char *text;
};
QString asciiSmallLetters(const QString &text) {
  QString out = text;
  for (QChar &c : out)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return out;
}

// Small words that stand before a surname and belong to it ("van Elm",
// "de Linden", "van der Berg").
bool isNameParticle(QStringView word) {
  static const char16_t *const particles[] = {u"van", u"von", u"vom", u"zu",  u"zur",  u"de",  u"der",
                                              u"den", u"des", u"du",  u"da",  u"di",   u"del", u"della",
                                              u"dos", u"la",  u"le",  u"ten", u"ter"};
  for (const char16_t *p : particles)
    if (word == QStringView(p)) return true;
  return false;
}
// The 1-based start of the particles ("van der ") directly before the
// capital at 1-based `pos`, each followed by one blank; `pos` itself when
// none stands there.
qsizetype particlesStart(const QString &t, qsizetype pos) {
  qsizetype start = pos;
  while (start > 2 && t[start - 2] == QLatin1Char(' ')) {
    qsizetype w = start - 1;  // 1-based place of the blank
    while (w > 1 && t[w - 2].isLower()) --w;
    const qsizetype wordEnd = start - 1;
    if (w == wordEnd || (w > 1 && t[w - 2].isLetterOrNumber())) break;
    if (!isNameParticle(QStringView(t).mid(w - 1, wordEnd - w))) break;
    start = w;
  }
  return start;
}

constexpr Key kKeys[] = {{-1, "forthc"}, {0, "fc"}, {1, "20"}, {2, "19"}, {3, "18"}, {4, "17"}, {5, "16"}, {6, "15"}};

}  // namespace

bool IsAllDigits(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c); });
}

qsizetype FourDigitRunEnd(QStringView text) {
  int run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    run = isDigit(text[i]) ? run + 1 : 0;
    if (run == 4) return i + 1;
  }
  return 0;
}

bool HasFourDigitRun(QStringView text) { return FourDigitRunEnd(text) > 0; }

bool IsCitationStart(const QString &t, qsizetype pos, int key) {
  if (key == 0) return true;
  if (pos - 4 >= 1 && IsAllDigits(piece(t, pos - 4, 4)) && piece(t, pos - 4, 4).size() == 4) return true;
  if (pos - 5 >= 1 && piece(t, pos - 5, 4).size() == 4 && IsAllDigits(piece(t, pos - 5, 4)))
    return !isDash(at(t, pos - 1));
  if (before(t, pos, u"et al. ")) return false;
  if (before(t, pos, u", and ")) return isDigit(at(t, pos - 7));
  if (before(t, pos, u"and ") || before(t, pos, u"und ")) return isDigit(at(t, pos - 6));
  if (before(t, pos, u"& ")) return false;
  if (before(t, pos, u"Mc")) return false;
  if (before(t, pos, u"Mac")) return false;
  for (const char16_t *w : {u"Mac ", u"Van ", u"van ", u"von "})
    if (before(t, pos, w)) return false;
  if (before(t, pos, u"De ") || before(t, pos, u"de ")) return false;
  const QChar c = at(t, pos - 1);
  if (c == QLatin1Char(',') || c == QLatin1Char('-')) return false;
  if (c == QLatin1Char('.') && isCapital(at(t, pos - 2))) return false;
  return true;
}

QString NormaliseItemText(const QString &text) {
  QString t;
  t.reserve(text.size());
  for (const QChar c : text) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\f') || c == QLatin1Char('\t'))
      t += QLatin1Char(' ');
    else if (!QStringView(u"():;.,").contains(c))
      t += c;
  }
  qsizetype e = t.size();
  if (e > 0 && isSmall(t[e - 1])) --e;
  while (e >= 1 && isDigit(t[e - 1])) --e;
  const QString year = t.mid(e).trimmed();
  const bool joined = t.contains(QLatin1String("and")) || t.contains(QLatin1Char('&'));
  QString names = t.left(std::max<qsizetype>(0, joined ? e : e - 1)).trimmed();
  if (const qsizetype p = FourDigitRunEnd(names); p > 0) {
    names = names.left(p);
    const qsizetype blank = names.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0) names = names.left(blank);
  }
  return names + QLatin1Char(' ') + year;
}

QList<ReferenceItem> RemoveDuplicateItems(const QList<ReferenceItem> &items) {
  QList<ReferenceItem> out;
  QSet<QString> seen;
  for (const ReferenceItem &i : items)
    if (!seen.contains(i.text)) {
      seen.insert(i.text);
      out << i;
    }
  return out;
}

CitationScanResult CollectItems(const QString &text, const CitationScanRequest &request,
                                const CitationScanHooks &hooks) {
  CitationScanResult result;
  const qsizetype n = text.size();
  const qsizetype selStart = std::clamp<qsizetype>(request.first, 0, n);
  const qsizetype selLength = std::clamp<qsizetype>(request.length, 0, n - selStart);
  if (selLength == 0) return result;
  const qsizetype scanFirst = selStart + 1, scanLast = selStart + selLength;
  const int range = request.timeRange >= 1 && request.timeRange <= 6 ? request.timeRange : 2;
  const bool body = request.mode == ScanMode::Body;
  auto stop = [&] { return hooks.stopRequested && hooks.stopRequested(); };
  // The line end at or after 1-based `from`: the position after it, or past
  // the text.
  auto afterLine = [&](qsizetype from) {
    for (qsizetype i = std::max<qsizetype>(from, 1); i <= n; ++i)
      if (isLineEnd(text[i - 1])) {
        if (text[i - 1] == QLatin1Char('\r') && i < n && text[i] == QLatin1Char('\n')) return i + 2;
        return i + 1;
      }
    return n + 1;
  };

  QString folded;
  for (const Key &key : kKeys) {
    if (stop() || result.cancelled) break;
    const int k = key.index;
    if (k > range) continue;
    const QString keyText = QString::fromLatin1(key.text);
    // Digits have no case, and no character but the capitals A to Z folds
    // to a letter of "forthc": exact searches, the letters in a copy of
    // the text in small letters, find what a search ignoring case finds.
    // The copy holds the scanned stretch and as much after it as a key
    // that begins inside it needs.
    const qsizetype base = k <= 0 ? selStart : 0;
    if (k <= 0 && folded.isEmpty()) folded = asciiSmallLetters(text.mid(selStart, selLength + 6));  // 6: "forthc"
    const QString &searched = k <= 0 ? folded : text;
    qsizetype pos = scanFirst;
    while (!stop()) {
      qsizetype found = searched.indexOf(keyText, pos - 1 - base, Qt::CaseSensitive);
      if (found >= 0) found += base;
      const qsizetype hit = found + 1;
      if (found < 0 || !(hit > scanFirst && hit < scanLast)) break;
      qsizetype m = hit;  // moves to the second year of a range
      qsizetype next = hit + 2;
      [&] {
        if (k >= 1) {
          const QStringView two = piece(text, m + 2, 2);
          if (!IsAllDigits(two) || at(text, m - 1) == QLatin1Char('[')) return;
        }
        const qsizetype lineBreak = [&] {
          for (qsizetype i = m - 1; i >= 1; --i)
            if (isLineEnd(text[i - 1])) return i;
          return qsizetype(0);
        }();
        if (!body) {
          // One hit per key and line: whatever comes of it, the key's
          // search goes on after the line.
          next = afterLine(m);
          if (k >= 1 && HasFourDigitRun(piece(text, std::max<qsizetype>(lineBreak, 1), m - std::max<qsizetype>(lineBreak, 1))))
            return;
        } else {
          const bool freeBefore = at(text, m - 1) == QLatin1Char(' ');
          const QChar afterYear = at(text, m + 4);
          const bool freeAfter = afterYear == QLatin1Char(' ') || afterYear == QLatin1Char('.');
          if (freeBefore && freeAfter && !before(text, m, u"and ")) return;
        }
        int suffix = k >= 1 && isSmall(at(text, m + 4)) ? 1 : 0;
        bool isRange = false;
        if (body && k >= 1 && isDash(at(text, m + 4)) && piece(text, m + 5, 4).size() == 4 &&
            IsAllDigits(piece(text, m + 5, 4))) {
          m += 5;
          isRange = true;
          suffix = 0;
          next = m + 2;
        }
        qsizetype s = 0;  // 0-based start of the stretch
        if (body) {
          qsizetype v = at(text, m - 1) == QLatin1Char('(') ? m - 2 : m - 1;
          while (v > 0 && (text[v - 1] == QLatin1Char(' ') || text[v - 1] == QLatin1Char('\t') || isLineEnd(text[v - 1])))
            --v;
          qsizetype passedCapital = 0;  // the capital passed over last, nearest the text's start
          while (v > 0 && !stop()) {
            const QChar c = text[v - 1];
            // A surname's particles in small letters are its own: the
            // citation begins at them when it would begin at a capital
            // there.
            if (isCapital(c)) {
              if (const qsizetype lead = particlesStart(text, v); lead < v) {
                if (IsCitationStart(text, lead, k)) {
                  v = lead;
                  break;
                }
                passedCapital = lead;
                v = lead - 1;
                continue;
              }
            }
            if (isCapital(c) && IsCitationStart(text, v, k)) break;
            if (before(text, v, u") and")) break;
            if ((c == QLatin1Char(',') || c == QLatin1Char(';')) && at(text, v - 1) == QLatin1Char(')')) break;
            // A bracket closed after a year ends a citation before this one
            // ("Alder (2004) showed, and Smith (2001a)"): this one begins at
            // the name passed over last, not in the earlier one.
            if (c == QLatin1Char(')') &&
                (isDigit(at(text, v - 1)) || (isSmall(at(text, v - 1)) && isDigit(at(text, v - 2))))) {
              if (passedCapital > 0) v = passedCapital;
              break;
            }
            if (isCapital(c)) passedCapital = v;
            --v;
          }
          s = std::max<qsizetype>(v - 1, 0);
        } else {
          s = lineBreak;  // the character after the line end
        }
        const qsizetype end = k == -1 ? m + 5 : k == 0 ? m + 1 : m + 3 + suffix;  // 0-based, past the stretch
        qsizetype start = std::clamp<qsizetype>(s, 0, n), length = std::clamp<qsizetype>(end, start, n) - start;
        if (length <= 0) return;
        if (hooks.found) hooks.found(start, length);
        if (hooks.confirm) {
          const FindAnswer answer = hooks.confirm(start, length);
          if (answer == FindAnswer::Cancel) {
            result.cancelled = true;
            return;
          }
          if (answer == FindAnswer::Reject) return;
        }
        if (body && text[start] == QLatin1Char(' ')) {
          ++start;
          --length;
        }
        QString item = text.mid(start, length).trimmed();
        if (k >= 1 && !isRange) item = NormaliseItemText(item);
        result.items << ReferenceItem{item, start, length};
      }();
      if (result.cancelled) break;
      pos = next;
      if (pos >= n - 1) break;
    }
  }
  result.stopped = stop();
  if (body) result.items = RemoveDuplicateItems(result.items);
  return result;
}

namespace {

QStringList comparisonWords(const QString &item) {
  const QStringList split = item.split(QLatin1Char(' '));
  QStringList words;
  for (qsizetype i = 0; i < split.size(); ++i) {
    QString w = split[i];
    if (w == QLatin1String("and") || w == QLatin1String("&") || w == QLatin1String("et al.")) continue;
    // "et al." is two words once the item is split at its blanks, and its
    // point is gone in a normalised item: both halves count as found.
    if (w == QLatin1String("et") && i + 1 < split.size() &&
        (split[i + 1] == QLatin1String("al.") || split[i + 1] == QLatin1String("al"))) {
      ++i;
      continue;
    }
    for (const char16_t *s : {u"'s", u"\u00b4s", u"\u2019s"})
      if (w.endsWith(QStringView(s))) {
        w.chop(2);
        break;
      }
    words << w;
  }
  return words;
}

}  // namespace

bool IsCoveredBy(const QString &item, const QString &in) {
  const QStringList words = comparisonWords(item);
  return std::all_of(words.begin(), words.end(), [&](const QString &w) { return w.isEmpty() || in.contains(w); });
}

namespace {
// Whether every word is found in the text (the words of IsCoveredBy,
// taken once per item rather than once per pair).
bool wordsCoveredBy(const QStringList &words, const QString &in) {
  return std::all_of(words.begin(), words.end(), [&](const QString &w) { return w.isEmpty() || in.contains(w); });
}
}  // namespace

namespace {
// The item texts of a list joined, so that the places of a word in all of
// them are found by one search instead of one search per text (thousands
// of short searches cost more than the comparing).
class JoinedTexts {
 public:
  explicit JoinedTexts(const QList<ReferenceItem> &items) {
    for (const ReferenceItem &i : items) {
      starts_ << joined_.size();
      joined_ += i.text;
      joined_ += QLatin1Char('\n');
    }
    starts_ << joined_.size();
  }
  // The first text, in list order, that holds every word and that `usable`
  // lets through; -1 for none.  The same text as testing each in turn:
  // only a text holding the first word can hold them all.
  int firstCovering(const QStringList &words, const std::function<bool(int)> &usable) const {
    const auto first = std::find_if(words.begin(), words.end(), [](const QString &w) { return !w.isEmpty(); });
    const int count = int(starts_.size()) - 1;
    if (first == words.end()) {
      for (int i = 0; i < count; ++i)
        if (usable(i)) return i;
      return -1;
    }
    // The search looks at eight places at once for the word's first and
    // last characters: the texts' names share their first letters, and a
    // search skipping ahead by the word's length still reads most of them.
    qsizetype from = 0;
    while (from < joined_.size()) {
      const qsizetype at = findCaseForCase(joined_, from, *first);
      if (at < 0) return -1;
      const int i = int(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
      const qsizetype end = starts_[i + 1] - 1;  // the separator after text i
      if (at + first->size() > end) {
        from = at + 1;  // across two texts: no place of the word
        continue;
      }
      if (usable(i) && wordsCoveredBy(words, text(i))) return i;
      from = starts_[i + 1];  // text i is done with
    }
    return -1;
  }

 private:
  QString text(int i) const { return joined_.mid(starts_[i], starts_[i + 1] - 1 - starts_[i]); }
  QString joined_;
  QList<qsizetype> starts_;
};
}  // namespace

ComparisonResult CompareReferenceLists(const QList<ReferenceItem> &cited, const QList<ReferenceItem> &entries) {
  ComparisonResult r;
  QList<QStringList> citedWords, entryWords;
  citedWords.reserve(cited.size());
  entryWords.reserve(entries.size());
  for (const ReferenceItem &c : cited) citedWords << comparisonWords(c.text);
  for (const ReferenceItem &e : entries) entryWords << comparisonWords(e.text);
  const JoinedTexts citedTexts(cited), entryTexts(entries);
  const auto any = [](int) { return true; };
  for (qsizetype i = 0; i < cited.size(); ++i)
    if (entryTexts.firstCovering(citedWords[i], any) < 0) r.missing << cited[i];
  QList<int> rows;  // the entry row of each superfluous item
  for (int i = 0; i < entries.size(); ++i)
    if (citedTexts.firstCovering(entryWords[i], any) < 0) {
      r.superfluous << entries[i];
      rows << i;
    }
  r.colouredEntries = rows;
  // Each cited item takes back the first superfluous entry still listed
  // that holds its words.
  QList<bool> listed(entries.size(), false);
  for (int row : rows) listed[row] = true;
  const auto stillListed = [&listed](int row) { return listed[row]; };
  for (qsizetype i = 0; i < cited.size(); ++i) {
    const int row = entryTexts.firstCovering(citedWords[i], stillListed);
    if (row < 0) continue;
    r.rescuedEntries << row;
    listed[row] = false;
    const qsizetype x = rows.indexOf(row);
    r.superfluous.removeAt(x);
    rows.removeAt(x);
  }
  return r;
}

QString StripPunctuation(const QString &text) {
  QString out;
  for (const QChar c : text)
    if (!QStringView(u"():;.,").contains(c)) out += c;
  return out.trimmed();
}

qsizetype FindDividingString(const QString &text, const QString &dividing) {
  if (dividing.isEmpty()) return -1;
  const QStringList parts = dividing.split(QStringLiteral("\\n"));
  QStringList escaped;
  for (const QString &p : parts) escaped << QRegularExpression::escape(p);
  const QRegularExpression re(escaped.join(QStringLiteral("(?:\\r\\n|\\r|\\n)")));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return -1;
  // A line end the string begins with is the paragraph end's line feed, so
  // the character before the find (the body's last, with the reference
  // section) is its CR, not the body's last character.
  const qsizetype at = m.capturedStart();
  if (parts.first().isEmpty() && at + 1 < text.size() && text[at] == QLatin1Char('\r') && text[at + 1] == QLatin1Char('\n'))
    return at + 1;
  return at;
}

}  // namespace vh::scribe
