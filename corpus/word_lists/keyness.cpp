#include "corpus/word_lists/keyness.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/core/text_helpers.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/search/quick_returns.h"

namespace vh::corpus {

namespace {

const QString kKeynessCrLf = QStringLiteral("\r\n");

// The lines of a file, whatever its line ends.
QList<QByteArray> fileLines(const QByteArray &bytes) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines << bytes.mid(start, i - start);
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines << bytes.mid(start);
  return lines;
}

}  // namespace

KeynessInput readKeynessList(const QByteArray &bytes, const QString &ci) {
  KeynessInput out;
  // The field (counted from the word, 0) under "Frequency"; -1 until a
  // header line names it.
  int frequencyField = -1;
  bool headerSeen = false;
  for (const QByteArray &raw : fileLines(bytes)) {
    if (raw.isEmpty()) continue;
    const QString line = decodeFileLine(raw);
    if (!ci.isEmpty() && line.startsWith(ci)) {
      // The word list's header line: its titles after the indicator.
      if (!headerSeen) {
        const QStringList titles = line.mid(ci.size()).split(u' ', Qt::SkipEmptyParts);
        if (!titles.isEmpty() && titles.first() == QLatin1String("Word")) {
          headerSeen = true;
          frequencyField = int(titles.indexOf(QStringLiteral("Frequency")));
        }
      }
      continue;
    }
    KeynessEntry e;
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0) {
      e.word = line;
    } else {
      e.word = line.left(tab);
      // The field'th field after the word, without splitting the line.
      qsizetype start = tab + 1;
      for (int field = frequencyField >= 1 ? frequencyField - 1 : 0; field > 0 && start >= 0; --field) {
        const qsizetype next = line.indexOf(u'\t', start);
        start = next < 0 ? -1 : next + 1;
      }
      if (start >= 0) {
        const qsizetype end = line.indexOf(u'\t', start);
        e.frequency = line.mid(start, end < 0 ? -1 : end - start);
      }
    }
    out.rows << e;
  }
  out.frequencyGuessed = frequencyField < 1 && !out.rows.isEmpty();
  return out;
}

std::optional<double> keynessNumber(const QString &text) {
  // Whole counts, the common case, without the locale's parser.
  const qsizetype n = text.size();
  if (n > 0 && n <= 15) {
    qsizetype i = text[0] == u'-' ? 1 : 0;
    qint64 v = 0;
    bool digits = i < n;
    for (; i < n && digits; ++i) {
      const char16_t c = text[i].unicode();
      digits = c >= u'0' && c <= u'9';
      v = v * 10 + (c - u'0');
    }
    if (digits) return double(text[0] == u'-' ? -v : v);
  }
  bool ok = false;
  const double v = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

QString keynessNumberText(double value) {
  if (value == 0) value = 0;  // no "-0"
  if (value == std::trunc(value) && std::abs(value) < 1e15) return QString::number(qint64(value));
  return QString::number(value, 'g', 15);
}

KeynessOutcome buildKeynessList(const QList<KeynessEntry> &target, const QList<KeynessEntry> &reference,
                                const KeepGoing &keepGoing, int yieldMs) {
  KeynessOutcome out;
  TimeBudget budget(keepGoing, yieldMs);
  // A word's first row in the reference list; the later duplicates of a
  // word pair through that row.
  QHash<QString, qsizetype> firstInReference;
  firstInReference.reserve(reference.size());
  for (qsizetype i = 0; i < reference.size(); ++i) {
    if (!firstInReference.contains(reference[i].word)) firstInReference.insert(reference[i].word, i);
    if (!budget.ok()) return out.stopped = true, out;
  }
  QSet<QString> inTarget;
  inTarget.reserve(target.size());
  const auto difference = [](const QString &a, const QString &b) -> QString {
    const auto x = keynessNumber(a), y = keynessNumber(b);
    return x && y ? keynessNumberText(*x - *y) : QString();
  };
  const auto negated = [](const QString &a, bool negate) -> QString {
    const auto x = keynessNumber(a);
    return x ? keynessNumberText(negate ? -*x : *x) : QString();
  };
  out.rows.reserve(target.size() + reference.size());
  // Words of both lists.
  for (const KeynessEntry &t : target) {
    inTarget.insert(t.word);
    const auto it = firstInReference.constFind(t.word);
    if (it != firstInReference.cend()) {
      const QString &r = reference[*it].frequency;
      out.rows << KeynessRow{t.word, t.frequency, r, difference(t.frequency, r), difference(r, t.frequency)};
    }
    if (!budget.ok()) return out.stopped = true, out;
  }
  // Words only in the target list.
  for (const KeynessEntry &t : target) {
    if (!firstInReference.contains(t.word))
      out.rows << KeynessRow{t.word, t.frequency, QStringLiteral("0"), negated(t.frequency, false),
                             negated(t.frequency, true)};
    if (!budget.ok()) return out.stopped = true, out;
  }
  // Words only in the reference list.
  for (const KeynessEntry &r : reference) {
    if (!inTarget.contains(r.word))
      out.rows << KeynessRow{r.word, QStringLiteral("0"), r.frequency, negated(r.frequency, true),
                             negated(r.frequency, false)};
    if (!budget.ok()) return out.stopped = true, out;
  }
  return out;
}

namespace {
bool isChosen(const QList<bool> &chosen, qsizetype r) { return chosen.isEmpty() || (r < chosen.size() && chosen[r]); }
}  // namespace

QString keynessText(const QList<KeynessRow> &rows, const QList<bool> &chosen) {
  QString out = QStringLiteral("Word\tFrequency 1\tFrequency 2\tDifference (1-2)\tDifference (2-1)") + kKeynessCrLf;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!isChosen(chosen, r)) continue;
    out += rows[r].cells().join(u'\t') + kKeynessCrLf;
  }
  return out;
}

namespace {
const QStringList kKeynessFields = {QStringLiteral("WORD"), QStringLiteral("FREQ_1"), QStringLiteral("FREQ_2"),
                                    QStringLiteral("DIFF_1-2"), QStringLiteral("DIFF_2-1")};
const QList<int> kKeynessWidths = {64, 12, 12, 12, 12};

QList<QStringList> keynessRecords(const QList<KeynessRow> &rows, const QList<bool> &chosen) {
  QList<QStringList> records;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!isChosen(chosen, r)) continue;
    QStringList cells = rows[r].cells();
    for (QString &c : cells) c = c.trimmed();
    records << cells;
  }
  return records;
}
}  // namespace

QByteArray keynessTableBytes(const QList<KeynessRow> &rows, const QList<bool> &chosen, const QDate &date) {
  return dbase::characterTableBytes(kKeynessFields, kKeynessWidths, keynessRecords(rows, chosen), date);
}

namespace {
// A number longer than its field, in as many digits as the field holds:
// rounded, it keeps its value, where cutting its text could drop digits
// before the point.  Empty when no rounding fits.
QString numberForField(const QString &cell, int width) {
  const std::optional<double> v = keynessNumber(cell);
  if (!v) return QString();
  for (int precision = 15; precision >= 1; --precision) {
    const QString text = QString::number(*v, 'g', precision);
    if (text.size() <= width) return text;
  }
  return QString();
}
}  // namespace

QString keynessTableRefusal(QList<QStringList> &records) {
  // A number is rounded before the check: only what stays too long, or a
  // letter Windows-1252 lacks, refuses the table.
  for (QStringList &record : records)
    for (int f = 1; f < kKeynessWidths.size() && f < record.size(); ++f)
      if (record[f].size() > kKeynessWidths[f])
        if (const QString rounded = numberForField(record[f], kKeynessWidths[f]); !rounded.isEmpty())
          record[f] = rounded;
  const dbase::CharacterMisfit misfit = dbase::firstCharacterMisfit(kKeynessWidths, records);
  if (!misfit.found()) return QString();
  const QString &value = records[misfit.record][misfit.field];
  const QString where = QStringLiteral("Row ") + QString::number(misfit.record + 1) + QStringLiteral(", field ") +
                        kKeynessFields[misfit.field] + QStringLiteral(": ");
  if (misfit.check.kind == dbase::ValueCheck::Unencodable)
    return where + QStringLiteral("the character \"") + misfit.check.character + QStringLiteral("\" of \"") + value +
           QStringLiteral("\" cannot be stored in a dBASE table.");
  return where + QStringLiteral("\"") + value + QStringLiteral("\" has ") + QString::number(misfit.check.length) +
         QStringLiteral(" characters; the field holds ") + QString::number(kKeynessWidths[misfit.field]) + u'.';
}

bool writeKeynessTable(const QString &path, const QList<KeynessRow> &rows, const QList<bool> &chosen, QString *error) {
  // A table holds what it is given or is not written: a word cut short or
  // a letter turned into "?" would read back as another word.
  QList<QStringList> records = keynessRecords(rows, chosen);
  if (const QString refusal = keynessTableRefusal(records); !refusal.isEmpty()) {
    if (error) *error = refusal;
    return false;
  }
  return dbase::writeCharacterTable(path, kKeynessFields, kKeynessWidths, records, error);
}

int fillKeynessSheet(XlsxWriter &writer, const QList<KeynessRow> &rows, const QList<bool> &chosen) {
  const XlsxStyle header = spreadsheetHeaderStyle();
  static const char *const kTitles[] = {"Word", "Frequency 1", "Frequency 2", "Difference (1-2)", "Difference (2-1)"};
  for (int c = 0; c < 5; ++c) {
    writer.writeText(0, c, QString::fromLatin1(kTitles[c]), header);
    writer.setColumnWidth(c, c, c == 0 ? 36 : 14);
  }
  int row = 1;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!isChosen(chosen, r)) continue;
    const QStringList cells = rows[r].cells();
    // A word is a text even when it reads as a number or begins with "=".
    if (!writer.writeText(row, 0, cells[0].trimmed())) break;
    for (int c = 1; c < 5; ++c) {
      const QString cell = cells[c].trimmed();
      if (cell.isEmpty()) continue;
      if (const auto v = keynessNumber(cell))
        writer.writeNumber(row, c, *v);
      else
        writer.writeText(row, c, cell);
    }
    ++row;
  }
  return row - 1;
}

void sortKeynessRows(QList<QStringList> &rows, int column, bool numeric, bool descending) {
  // Texts in the order of the list views' own sort, "Ärger" by "arger" and
  // not after "zebra"; each row's key is made once.
  struct Key {
    std::optional<double> number;
    QCollatorSortKey text;
  };
  const QCollator collator = vh::listCollator();
  std::vector<Key> keys;
  keys.reserve(size_t(rows.size()));
  for (const QStringList &row : rows) {
    const QString &x = row.value(column);
    keys.push_back({numeric ? keynessNumber(x) : std::nullopt, collator.sortKey(x)});
  }
  const auto less = [&](const Key &a, const Key &b) {
    if (a.number && b.number) return *a.number < *b.number;
    if (a.number || b.number) return bool(a.number);  // numbers before texts
    return a.text.compare(b.text) < 0;
  };
  std::vector<qsizetype> order(size_t(rows.size()));
  for (size_t i = 0; i < order.size(); ++i) order[i] = qsizetype(i);
  std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    return descending ? less(keys[size_t(b)], keys[size_t(a)]) : less(keys[size_t(a)], keys[size_t(b)]);
  });
  QList<QStringList> sorted;
  sorted.reserve(rows.size());
  for (const qsizetype i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

}  // namespace vh::corpus
