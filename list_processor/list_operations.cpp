#include "list_processor/list_operations.h"

#include <QSet>

namespace vh::roster {

namespace {

// Builds the entries of one run and walks its passes.
class OperationRun {
 public:
  OperationRun(const OperationOptions &options, int interval, const ProgressReport &report)
      : options_(options), interval_(interval > 0 ? interval : 100), report_(report) {}

  QStringList output;
  bool stopped = false;

  // False when the report asks to stop before the item at `position`.
  bool atItem(qsizetype position) {
    if (report_ && position % interval_ == 0 && !report_(position)) {
      stopped = true;
      return false;
    }
    return true;
  }

  // prefix + body + suffix; the prefix counts the entries made so far.
  void addEntry(const QString &item, const char *suffix) {
    addNumbered(output.size() + 1, item, suffix);
  }
  void addNumbered(qsizetype number, const QString &item, const char *suffix) {
    QString entry;
    if (options_.numberOutput) entry = QString::number(number) + QLatin1String(":  ");
    entry += options_.outputToLowercase ? item.toLower() : item;
    if (options_.giveInputSource && suffix) entry += QLatin1String(suffix);
    output.append(entry);
  }

 private:
  const OperationOptions &options_;
  const int interval_;
  const ProgressReport &report_;
};

QStringList formsOf(const QStringList &items, bool caseSensitive) {
  if (caseSensitive) return items;
  QStringList forms;
  forms.reserve(items.size());
  for (const QString &item : items) forms.append(comparisonForm(item, false));
  return forms;
}

QSet<QString> setOf(const QStringList &forms) {
  QSet<QString> set;
  set.reserve(forms.size());
  for (const QString &f : forms) set.insert(f);
  return set;
}

void uniqueList(const QStringList &input1, const OperationOptions &options, OperationRun &run) {
  QStringList distinct;  // the working list: the first occurrence of each item
  QSet<QString> seen;
  seen.reserve(input1.size());
  for (qsizetype i = 0; i < input1.size(); ++i) {
    if (!run.atItem(i + 1)) return;
    const QString &item = input1[i];
    if (item.isEmpty()) continue;
    const QString form = comparisonForm(item, options.caseSensitive);
    if (seen.contains(form)) continue;
    seen.insert(form);
    distinct.append(item);
  }
  run.output.reserve(distinct.size());
  for (qsizetype k = 0; k < distinct.size(); ++k) {
    if (!run.atItem(k + 1)) return;
    // Numbered by the position in the working list; never a source mark.
    run.addNumbered(k + 1, distinct[k], nullptr);
  }
}

// Each item of `items` that `other` does not hold, every occurrence.
void notIn(const QStringList &items, const QStringList &forms, const QSet<QString> &other, const char *mark,
           OperationRun &run) {
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (!run.atItem(i + 1)) return;
    if (!items[i].isEmpty() && !other.contains(forms[i])) run.addEntry(items[i], mark);
  }
}

}  // namespace

QString comparisonForm(const QString &item, bool caseSensitive) {
  if (caseSensitive) return item;
  const qsizetype n = item.size();
  const QChar *p = item.constData();
  qsizetype i = 0;
  while (i < n) {
    const char16_t c = p[i].unicode();
    if ((c >= u'a' && c <= u'z') || c >= 0x80) break;
    ++i;
  }
  if (i == n) return item;  // nothing that upper-casing changes
  QString form = item;
  QChar *q = form.data();
  for (; i < n; ++i) {
    const char16_t c = q[i].unicode();
    if (c < 0x80) {
      if (c >= u'a' && c <= u'z') q[i] = QChar(char16_t(c - 32));
    } else if (QChar::isHighSurrogate(c) && i + 1 < n && q[i + 1].isLowSurrogate()) {
      const char32_t up = QChar::toUpper(QChar::surrogateToUcs4(c, q[i + 1].unicode()));
      if (QChar::requiresSurrogates(up)) {
        q[i] = QChar(QChar::highSurrogate(up));
        q[i + 1] = QChar(QChar::lowSurrogate(up));
      }
      ++i;
    } else {
      const char32_t up = QChar::toUpper(char32_t(c));
      if (!QChar::requiresSurrogates(up)) q[i] = QChar(char16_t(up));
    }
  }
  return form;
}

int progressInterval(qsizetype input1Count) {
  if (input1Count > 250000) return 5000;
  if (input1Count > 100000) return 1000;
  if (input1Count > 10000) return 500;
  return 100;
}

OperationResult runListOperation(const QStringList &input1, const QStringList &input2,
                                 const OperationOptions &options, int interval, const ProgressReport &report) {
  OperationRun run(options, interval > 0 ? interval : progressInterval(input1.size()), report);
  switch (options.action) {
    case ListAction::UniqueList:
      uniqueList(input1, options, run);
      break;
    case ListAction::Difference: {
      const QStringList forms1 = formsOf(input1, options.caseSensitive);
      const QStringList forms2 = formsOf(input2, options.caseSensitive);
      const QSet<QString> set1 = setOf(forms1), set2 = setOf(forms2);
      notIn(input1, forms1, set2, " (1)", run);
      if (!run.stopped) notIn(input2, forms2, set1, " (2)", run);
      break;
    }
    case ListAction::Merge: {
      const QStringList forms1 = formsOf(input1, options.caseSensitive);
      const QStringList forms2 = formsOf(input2, options.caseSensitive);
      notIn(input1, forms1, setOf(forms2), " (1)", run);
      // An entry from input 1 is never equal to an item of input 2 (it was
      // taken because input 2 has none), so only input 2's own entries can
      // match: every distinct item of input 2 once, at its first occurrence.
      QSet<QString> made;
      made.reserve(input2.size());
      for (qsizetype i = 0; i < input2.size() && !run.stopped; ++i) {
        if (!run.atItem(i + 1)) break;
        if (input2[i].isEmpty() || made.contains(forms2[i])) continue;
        made.insert(forms2[i]);
        run.addEntry(input2[i], " (2)");
      }
      break;
    }
    case ListAction::None:
      break;
  }
  return {std::move(run.output), run.stopped};
}

}  // namespace vh::roster
