#include "corpus/search/collocates.h"

#include <QHash>
#include <algorithm>

#include "corpus/frame/text_utilities.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {

const QString kCollocateCrLf = QStringLiteral("\r\n");

bool isBlank(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r';
}

bool leftFlank(const CollocateOptions &o) { return o.flanks == 0 || o.flanks == 1; }
bool rightFlank(const CollocateOptions &o) { return o.flanks == 0 || o.flanks == 2; }

QString countEntry(int count, const QString &word, int rows, bool percentages) {
  QString entry = QString::number(count).rightJustified(2, QLatin1Char('0')) + QStringLiteral(". ") + word +
                  QStringLiteral(" [") + groupedNumber(count);
  if (percentages) {
    QString percent = QString::number(double(count) / rows * 100, 'f', 2);
    if (percent.startsWith(QLatin1String("0."))) percent.remove(0, 1);
    entry += u';' + percent + QStringLiteral("%]");
  } else {
    entry += u']';
  }
  return entry;
}

// The entries of one position.
QStringList countPosition(const QList<CollocateRow> &rows, int position, bool left, const CollocateOptions &o) {
  struct Word {
    QString spelling;
    int count = 0;
  };
  QList<Word> words;
  QHash<QString, qsizetype> index;
  for (const CollocateRow &r : rows) {
    const QString &w = (left ? r.left : r.right).value(position);
    if (w.isEmpty()) continue;
    const QString key = w.toCaseFolded();
    const auto it = index.constFind(key);
    if (it == index.cend()) {
      index.insert(key, words.size());
      words.push_back({w.trimmed(), 1});
    } else {
      ++words[*it].count;
    }
  }
  std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.count > b.count; });
  QStringList entries;
  for (const Word &w : words) entries << countEntry(w.count, w.spelling, int(rows.size()), o.percentages);
  return entries;
}

}  // namespace

QString stripWordDelimiters(const QString &text, const QString &delimiters, bool dropBlanks) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (delimiters.contains(c)) continue;
    if (dropBlanks && isBlank(c)) continue;
    out += c;
  }
  return out;
}

CollocateSource collocateSourceOfCells(const QString &left, const QString &find, const QString &right,
                                       const QString &file, const CollocateOptions &o) {
  CollocateSource s;
  const auto clean = [&o](const QString &t) {
    return stripWordDelimiters(stripFindDelimiters(t, o.delimiterLeft, o.delimiterRight), o.wordDelimiters, false)
        .trimmed();
  };
  s.left = clean(left);
  s.find = clean(find);
  s.right = clean(right);
  s.file = file;
  return s;
}

CollocateRow restructureReturn(const CollocateSource &source, const CollocateOptions &o) {
  const int S = std::max(1, o.span);
  CollocateRow row;
  row.left = QStringList(S, QString());
  row.right = QStringList(S, QString());
  row.find = source.find;
  row.file = source.file;
  const auto clean = [&o](const QString &w) { return stripWordDelimiters(w, o.wordDelimiters, true); };
  if (leftFlank(o)) {
    const QString context = source.left.trimmed();
    int p = S;
    QString word;
    for (qsizetype i = context.size() - 1; i >= 0 && p >= 1; --i) {
      if (context[i] == u' ') {
        row.left[p - 1] = clean(word);
        --p;
        word.clear();
      } else {
        word.prepend(context[i]);
      }
    }
    if (p >= 1 && !word.isEmpty()) row.left[p - 1] = clean(word);
  }
  if (rightFlank(o)) {
    const QString context = source.right.trimmed();
    int p = 1;
    QString word;
    for (qsizetype i = 0; i < context.size() && p <= S; ++i) {
      if (context[i] == u' ') {
        row.right[p - 1] = clean(word);
        ++p;
        word.clear();
      } else {
        word += context[i];
      }
    }
    if (p <= S && !word.isEmpty()) row.right[p - 1] = clean(word);
  }
  return row;
}

QStringList collocateHeaders(const CollocateOptions &o) {
  QStringList h;
  if (leftFlank(o))
    for (int k = o.span; k >= 1; --k) h << QStringLiteral("Left_") + QString::number(k);
  h << QStringLiteral("Find");
  if (rightFlank(o))
    for (int k = 1; k <= o.span; ++k) h << QStringLiteral("Right_") + QString::number(k);
  if (o.fileColumn) h << QStringLiteral("File name");
  return h;
}

QStringList collocateCells(const CollocateRow &row, const CollocateOptions &o) {
  QStringList c;
  if (leftFlank(o)) c << row.left;
  c << row.find;
  if (rightFlank(o)) c << row.right;
  if (o.fileColumn) c << row.file;
  return c;
}

CollocateCounts countCollocates(const QList<CollocateRow> &rows, const CollocateOptions &o) {
  CollocateCounts counts;
  for (int p = 0; p < o.span; ++p) {
    counts.left << (leftFlank(o) ? countPosition(rows, p, true, o) : QStringList());
    counts.right << (rightFlank(o) ? countPosition(rows, p, false, o) : QStringList());
  }
  return counts;
}

QString collocateReport(const CollocateCounts &counts, const QString &nodeWord, int rowCount, int span) {
  const QString findText = u' ' + nodeWord + QStringLiteral("  ");
  QString out = kCollocateCrLf + QStringLiteral("Relative frequencies of collocates in restructured returns grid (total: ") +
                groupedNumber(rowCount) + u')' + kCollocateCrLf + kCollocateCrLf + QStringLiteral("Find :  ") +
                nodeWord + kCollocateCrLf + kCollocateCrLf;
  const auto widthOf = [](const QStringList &entries) {
    qsizetype w = 0;
    for (const QString &e : entries) w = std::max(w, e.size());
    return w;
  };
  const auto part = [](const QStringList &entries, int j, qsizetype width) -> QString {
    const QString entry = entries.value(j);
    const qsizetype blank = entry.indexOf(u' ');
    return (blank < 0 ? QString() : entry.mid(blank)).leftJustified(width) + QStringLiteral("  ");
  };
  for (int j = 0; j < rowCount; ++j) {
    QString line;
    for (int p = 0; p < span; ++p) line += part(counts.left.value(p), j, widthOf(counts.left.value(p)));
    line += j == 0 ? findText : QString(findText.size(), u' ');
    for (int p = 0; p < span; ++p) line += part(counts.right.value(p), j, widthOf(counts.right.value(p)));
    out += line + kCollocateCrLf;
  }
  return out;
}

QString collocateRowsText(const QList<QStringList> &rows, const QList<bool> &ticked, const QString &separator) {
  QString out;
  int n = 0;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!ticked.value(r)) continue;
    for (const QString &cell : rows[r]) out += cell.trimmed() + separator;
    out += kCollocateCrLf;
    ++n;
  }
  return out + kCollocateCrLf + QStringLiteral("No.of items: ") + groupedNumber(n) + kCollocateCrLf;
}

}  // namespace vh::corpus
