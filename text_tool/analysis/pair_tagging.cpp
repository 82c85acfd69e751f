#include "text_tool/analysis/pair_tagging.h"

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
  for (int row : rows) {
    if (row < 0 || row >= pairs.size()) continue;
    if (stop()) return result;
    const TagPair &pair = pairs.at(row);
    for (const QString &form : splitTagForms(pair.forms, options.trimBothEnds)) {
      if (stop()) return result;
      qsizetype from = 0;
      for (;;) {
        qsizetype at = -1;
        QString found;
        bool counts = false;
        {
          // The text is read anew for every search and let go before it
          // is changed, so nothing lands on text that moved.
          const QString text = hooks.text();
          at = text.indexOf(form, from, cs);
          if (at < 0) break;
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
  PairRunHooks hooks;
  hooks.text = [&text] { return text; };
  hooks.put = [&text](qsizetype at, qsizetype removeLength, const QString &with) { text.replace(at, removeLength, with); };
  const PairRunResult result = runTagPairs(pairs, rows, options, hooks);
  if (count) *count = result.count;
  return text;
}

}  // namespace vh::workbench
