#include "text_tool/analysis/pair_tagging.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "common/platform/system/list_file.h"

namespace vh::workbench {

QList<TagPair> tagPairsFromLines(const QStringList &lines) {
  QList<TagPair> pairs;
  bool open = false;
  for (const QString &line : lines) {
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (!open) {
      pairs.append(TagPair{line, QString()});
      open = true;
    } else {
      pairs.last().forms = line;
      open = false;
    }
  }
  return pairs;
}

QList<TagPair> tagPairsFromBytes(const QByteArray &bytes) { return tagPairsFromLines(splitListLines(bytes)); }

QStringList splitTagForms(const QString &set, bool bothEnds) {
  QStringList forms;
  qsizetype from = 0;
  while (from <= set.size()) {
    qsizetype end = set.indexOf(QLatin1Char(';'), from);
    // A ";" that ends the set stays on the last form.
    if (end == set.size() - 1 && end > from) end = set.size();
    if (end < 0) end = set.size();
    QStringView form = QStringView(set).mid(from, end - from);
    while (!form.isEmpty() && form.front() == u' ') form = form.mid(1);
    if (bothEnds)
      while (!form.isEmpty() && form.back() == u' ') form.chop(1);
    if (!form.isEmpty()) forms << form.toString();
    from = end + 1;
  }
  return forms;
}

namespace {

bool isBoundary(const QString &text, qsizetype at, const QString &boundaries) {
  // The edges of the text count as boundaries.
  if (at < 0 || at >= text.size()) return true;
  return boundaries.contains(text.at(at));
}

QString applyRanges(const QString &text, const QList<std::pair<qsizetype, qsizetype>> &ranges, const QString &with) {
  QString out;
  qsizetype removed = 0;
  for (const auto &r : ranges) removed += r.second;
  out.reserve(text.size() - removed + qsizetype(ranges.size()) * with.size());
  qsizetype from = 0;
  for (const auto &[start, length] : ranges) {
    out.append(QStringView(text).mid(from, start - from));
    out.append(with);
    from = start + length;
  }
  out.append(QStringView(text).mid(from));
  return out;
}

}  // namespace

namespace {

// Folds `n` units into `to`, unit for unit: a surrogate pair as the
// character it makes, as a search that ignores case compares it, so that
// letters beyond the Basic Multilingual Plane match in either case too.
void foldUnits(const char16_t *from, qsizetype n, char16_t *to) {
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = from[i];
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(from[i + 1])) {
      const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, from[i + 1]));
      const bool pair = QChar::requiresSurrogates(folded);
      to[i] = pair ? QChar::highSurrogate(folded) : c;
      to[i + 1] = pair ? QChar::lowSurrogate(folded) : from[i + 1];
      ++i;
      continue;
    }
    to[i] = QChar(c).toCaseFolded().unicode();
  }
}

}  // namespace

QString foldedText(const QString &text) {
  QString out(text.size(), Qt::Uninitialized);
  foldUnits(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), reinterpret_cast<char16_t *>(out.data()));
  return out;
}

QList<std::pair<qsizetype, qsizetype>> formRanges(const QString &text, const QString &folded, const QString &form,
                                                  const QString &output, const PairRunOptions &options) {
  QList<std::pair<qsizetype, qsizetype>> ranges;
  if (form.isEmpty()) return ranges;
  const QString needle = options.heedCase ? form : foldedText(form);
  const QStringView hay = options.heedCase ? QStringView(text) : QStringView(folded);
  qsizetype from = 0;
  // Where the last change ended, and what then stands before that place in
  // the changed text (nothing: the text's start).
  qsizetype lastEnd = -1;
  QChar lastOut;
  bool lastOutAtStart = false;
  for (;;) {
    const qsizetype at = hay.indexOf(needle, from, Qt::CaseSensitive);
    if (at < 0) break;
    bool counts = true;
    if (options.wordsOnly) {
      bool before;
      if (at == lastEnd) before = lastOutAtStart || options.boundaries.contains(lastOut);
      else before = at == 0 || options.boundaries.contains(text.at(at - 1));
      const qsizetype end = at + form.size();
      counts = before && (end >= text.size() || options.boundaries.contains(text.at(end)));
    }
    if (!counts) {
      from = at + form.size();
      continue;
    }
    const qsizetype end = at + form.size();
    if (options.normalise) ranges.append({at, form.size()});
    else ranges.append({end, 0});
    // What now stands right before `end` in the changed text.
    if (!output.isEmpty()) {
      lastOut = output.back();
      lastOutAtStart = false;
    } else if (!options.normalise) {
      lastOut = text.at(end - 1);
      lastOutAtStart = false;
    } else if (at == lastEnd) {
      // An empty normal form right behind the last change: unchanged.
    } else {
      lastOutAtStart = at == 0;
      if (at > 0) lastOut = text.at(at - 1);
    }
    lastEnd = end;
    from = end;
  }
  return ranges;
}

namespace {

// A form of a run, in the order the run takes the forms, and what goes
// in for it.
struct RunForm {
  QString form;
  const QString *output;
  bool startsRow;  // the first form of its row
};

QList<RunForm> runForms(const QList<TagPair> &pairs, const QList<int> &rows, const PairRunOptions &options) {
  QList<RunForm> forms;
  for (const int row : rows) {
    if (row < 0 || row >= pairs.size()) continue;
    bool first = true;
    for (const QString &form : splitTagForms(pairs[row].forms, options.trimBothEnds)) {
      forms.append({form, &pairs[row].tag, first});
      first = false;
    }
  }
  return forms;
}

// A change of the one pass: the word at [start, start + length) of the
// text as it was read, and the form (its place in the run) that changes
// it as the forms before left it.
struct WordStep {
  qsizetype start, length;
  int form;
};

// The run in one pass over the words, for a run of whole words whose
// forms and outputs hold no boundary: a form is then found only as a
// whole word (a longest run without boundaries), and a tag or normal form
// put in stays part of its word, so what the forms in turn make of a word
// depends on that word alone.  Each word goes down the forms in the run's
// order: a form equal to the word as the forms before left it changes it,
// and the search goes on from the next form.  The changes word by word,
// and in each word in the run's order; nullopt where the run is not of
// that kind.
std::optional<std::vector<WordStep>> wordSteps(const QString &text, const QList<RunForm> &forms,
                                               const PairRunOptions &options) {
  if (!options.wordsOnly) return std::nullopt;
  std::vector<quint64> boundary(1024, 0);
  for (const QChar c : options.boundaries) boundary[c.unicode() >> 6] |= quint64(1) << (c.unicode() & 63);
  const auto isBoundaryUnit = [&boundary](char16_t c) { return boundary[c >> 6] >> (c & 63) & 1; };
  const auto holdsBoundary = [&](const QString &s) {
    return std::any_of(s.cbegin(), s.cend(), [&](QChar c) { return isBoundaryUnit(c.unicode()); });
  };
  const auto key = [&options](const QString &s) { return options.heedCase ? s : foldedText(s); };
  // Each form's places in the run, by the form as compared.
  QHash<QString, QList<int>> places;
  QStringList outputKeys;
  quint64 lengths = 0;  // the lengths of the forms, the longest ones in the top bit
  for (int f = 0; f < forms.size(); ++f) {
    if (holdsBoundary(forms[f].form) || holdsBoundary(*forms[f].output)) return std::nullopt;
    places[key(forms[f].form)].append(f);
    outputKeys.append(key(*forms[f].output));
    lengths |= quint64(1) << std::min<qsizetype>(forms[f].form.size(), 63);
  }
  std::vector<WordStep> steps;
  QString compared;
  const char16_t *t = reinterpret_cast<const char16_t *>(text.utf16());
  const qsizetype size = text.size();
  for (qsizetype at = 0; at < size;) {
    if (isBoundaryUnit(t[at])) {
      ++at;
      continue;
    }
    qsizetype end = at;
    while (end < size && !isBoundaryUnit(t[end])) ++end;
    const qsizetype length = end - at;
    if (!(lengths >> std::min<qsizetype>(length, 63) & 1)) {
      at = end;
      continue;
    }
    compared.resize(length);
    char16_t *c = reinterpret_cast<char16_t *>(compared.data());
    if (options.heedCase)
      std::copy(t + at, t + end, c);
    else
      foldUnits(t + at, length, c);
    for (int next = 0;;) {
      const auto place = places.constFind(compared);
      if (place == places.cend()) break;
      const auto step = std::lower_bound(place->cbegin(), place->cend(), next);
      if (step == place->cend()) break;
      steps.push_back({at, length, *step});
      if (options.normalise) compared = outputKeys[*step];
      else compared += outputKeys[*step];
      next = *step + 1;
    }
    at = end;
  }
  return steps;
}

// The changes of the one pass form by form, as the run form by form puts
// them in: for each form the ranges (start, length) it goes over, in the
// text as the forms before it left it, ascending.  `put` false stops.
bool replayByForms(const std::vector<WordStep> &steps, int forms, const QList<RunForm> &run, bool normalise,
                   const std::function<bool(int form, const QList<std::pair<qsizetype, qsizetype>> &ranges)> &put) {
  // The words that change, numbered in the text's order, and how much each
  // has grown so far, summed in a Fenwick tree.
  std::vector<int> wordOf(steps.size());
  std::vector<qsizetype> startOf, lengthOf;
  for (size_t k = 0; k < steps.size(); ++k) {
    if (k == 0 || steps[k].start != steps[k - 1].start) {
      startOf.push_back(steps[k].start);
      lengthOf.push_back(steps[k].length);
    }
    wordOf[k] = int(startOf.size()) - 1;
  }
  std::vector<qsizetype> grown(startOf.size() + 1, 0);
  const auto grow = [&grown](int word, qsizetype by) {
    for (size_t i = size_t(word) + 1; i < grown.size(); i += i & (~i + 1)) grown[i] += by;
  };
  const auto grownBefore = [&grown](int word) {
    qsizetype sum = 0;
    for (size_t i = size_t(word); i > 0; i -= i & (~i + 1)) sum += grown[i];
    return sum;
  };
  // The steps by form, each form's in the text's order.
  std::vector<int> first(size_t(forms) + 1, 0), byForm(steps.size());
  for (const WordStep &s : steps) ++first[size_t(s.form) + 1];
  for (int f = 0; f < forms; ++f) first[size_t(f) + 1] += first[size_t(f)];
  {
    std::vector<int> fill(first.begin(), first.end() - 1);
    for (size_t k = 0; k < steps.size(); ++k) byForm[size_t(fill[size_t(steps[k].form)]++)] = int(k);
  }
  QList<std::pair<qsizetype, qsizetype>> ranges;
  for (int f = 0; f < forms; ++f) {
    ranges.clear();
    const qsizetype output = run[f].output->size();
    // The places in the text as it is before the form, then what it puts
    // in.
    for (int k = first[size_t(f)]; k < first[size_t(f) + 1]; ++k) {
      const int w = wordOf[size_t(byForm[size_t(k)])];
      const qsizetype at = startOf[size_t(w)] + grownBefore(w);
      if (normalise) ranges.append({at, lengthOf[size_t(w)]});
      else ranges.append({at + lengthOf[size_t(w)], 0});
    }
    for (int k = first[size_t(f)]; k < first[size_t(f) + 1]; ++k) {
      const int w = wordOf[size_t(byForm[size_t(k)])];
      const qsizetype by = normalise ? output - lengthOf[size_t(w)] : output;
      grow(w, by);
      lengthOf[size_t(w)] += by;
    }
    if (!put(f, ranges)) return false;
  }
  return true;
}

}  // namespace

PairRunResult runTagPairs(const QList<TagPair> &pairs, const QList<int> &rows, const PairRunOptions &options,
                          const PairRunHooks &hooks) {
  PairRunResult result;
  const auto stop = [&] {
    if (hooks.stopRequested && hooks.stopRequested()) {
      result.interrupted = true;
      return true;
    }
    return false;
  };
  const Qt::CaseSensitivity cs = options.heedCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  if (!hooks.confirm && hooks.putMany) {
    // Without questions, a run of whole words goes once over the words,
    // and puts in what each form finds as the run form by form would.
    const QList<RunForm> forms = runForms(pairs, rows, options);
    const QString text = hooks.text();
    if (const std::optional<std::vector<WordStep>> steps = wordSteps(text, forms, options)) {
      qsizetype length = text.size();
      replayByForms(*steps, int(forms.size()), forms, options.normalise,
                    [&](int f, const QList<std::pair<qsizetype, qsizetype>> &ranges) {
                      if ((forms[f].startsRow && stop()) || stop()) return false;
                      if (ranges.isEmpty()) return true;
                      const QString &with = *forms[f].output;
                      qsizetype removed = 0;
                      for (const auto &r : ranges) removed += r.second;
                      if (length - removed + qsizetype(ranges.size()) * with.size() > options.maxLength) {
                        result.tooLong = true;
                        return false;
                      }
                      hooks.putMany(ranges, with);
                      length += qsizetype(ranges.size()) * with.size() - removed;
                      result.count += ranges.size();
                      if (hooks.counted) hooks.counted(result.count);
                      return true;
                    });
      return result;
    }
  }
  for (int row : rows) {
    if (row < 0 || row >= pairs.size()) continue;
    if (stop()) return result;
    const TagPair &pair = pairs.at(row);
    for (const QString &form : splitTagForms(pair.forms, options.trimBothEnds)) {
      if (stop()) return result;
      if (!hooks.confirm && hooks.putMany) {
        const QString text = hooks.text();
        const auto ranges = formRanges(text, options.heedCase ? QString() : foldedText(text), form, pair.tag, options);
        if (ranges.isEmpty()) continue;
        qsizetype removed = 0;
        for (const auto &r : ranges) removed += r.second;
        if (text.size() - removed + qsizetype(ranges.size()) * pair.tag.size() > options.maxLength) {
          result.tooLong = true;
          return result;
        }
        hooks.putMany(ranges, pair.tag);
        result.count += ranges.size();
        if (hooks.counted) hooks.counted(result.count);
        continue;
      }
      qsizetype from = 0;
      for (;;) {
        qsizetype at = -1, length = 0;
        QString found;
        bool counts = false;
        {
          // The text is read anew for every search and let go before it
          // is changed, so nothing lands on text that moved.
          const QString text = hooks.text();
          at = text.indexOf(form, from, cs);
          if (at < 0) break;
          length = text.size();
          counts = !options.wordsOnly || (isBoundary(text, at - 1, options.boundaries) &&
                                          isBoundary(text, at + form.size(), options.boundaries));
          if (counts) found = text.mid(at, form.size());
        }
        if (!counts) {
          from = at + form.size();
          if (stop()) return result;
          continue;
        }
        PairAnswer answer = PairAnswer::Yes;
        if (hooks.confirm) answer = hooks.confirm(at, found, pair.tag);
        if (answer == PairAnswer::Cancel) {
          result.cancelled = true;
          return result;
        }
        if (answer == PairAnswer::Yes) {
          if (length - (options.normalise ? found.size() : 0) + pair.tag.size() > options.maxLength) {
            result.tooLong = true;
            return result;
          }
          if (options.normalise) {
            hooks.put(at, found.size(), pair.tag);
            // The next search starts right behind the normal form, never
            // inside it nor past text behind it.
            from = at + pair.tag.size();
          } else {
            hooks.put(at + found.size(), 0, pair.tag);
            from = at + found.size() + pair.tag.size();
          }
          ++result.count;
          if (hooks.counted) hooks.counted(result.count);
        } else {
          from = at + found.size();
        }
        if (stop()) return result;
      }
    }
  }
  return result;
}

QString tagPairsInText(QString text, const QList<TagPair> &pairs, const PairRunOptions &options, qint64 *count) {
  QList<int> rows;
  for (int i = 0; i < pairs.size(); ++i) rows << i;
  const QList<RunForm> forms = runForms(pairs, rows, options);
  if (const std::optional<std::vector<WordStep>> steps = wordSteps(text, forms, options)) {
    // All that is put in, the most the text can grow by on the way: past
    // the length bound the run form by form says where it stops.
    qsizetype grown = 0;
    for (const WordStep &s : *steps) grown += forms[s.form].output->size();
    if (text.size() + grown <= options.maxLength) {
      if (count) *count = qint64(steps->size());
      if (steps->empty()) return text;
      QString out;
      out.reserve(text.size() + grown);
      qsizetype kept = 0;  // the text before this place is in `out`
      for (size_t k = 0; k < steps->size();) {
        const WordStep &w = (*steps)[k];
        out.append(QStringView(text).sliced(kept, w.start - kept));
        const qsizetype wordAt = out.size();
        out.append(QStringView(text).sliced(w.start, w.length));
        for (; k < steps->size() && (*steps)[k].start == w.start; ++k) {
          const QString &output = *forms[(*steps)[k].form].output;
          if (options.normalise) out.resize(wordAt);
          out.append(output);
        }
        kept = w.start + w.length;
      }
      out.append(QStringView(text).sliced(kept));
      return out;
    }
  }
  // The folded copy changes with the text, so it is folded once.
  QString folded = options.heedCase ? QString() : foldedText(text);
  qint64 n = 0;
  for (const TagPair &pair : pairs) {
    const QString foldedOutput = options.heedCase ? QString() : foldedText(pair.tag);
    for (const QString &form : splitTagForms(pair.forms, options.trimBothEnds)) {
      const auto ranges = formRanges(text, folded, form, pair.tag, options);
      if (ranges.isEmpty()) continue;
      qsizetype removed = 0;
      for (const auto &r : ranges) removed += r.second;
      if (text.size() - removed + qsizetype(ranges.size()) * pair.tag.size() > options.maxLength) {
        if (count) *count = n;
        return text;
      }
      text = applyRanges(text, ranges, pair.tag);
      if (!options.heedCase) folded = applyRanges(folded, ranges, foldedOutput);
      n += ranges.size();
    }
  }
  if (count) *count = n;
  return text;
}

}  // namespace vh::workbench
