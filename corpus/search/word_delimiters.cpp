#include "corpus/search/word_delimiters.h"

#include <QCollator>
#include <QLocale>
#include <utility>
#include <vector>

#include "common/core/text_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/search/strings.h"

namespace vh::corpus {

bool isCommentLine(const QString &line, const QString &commentIndicator) {
  return !commentIndicator.isEmpty() && line.startsWith(commentIndicator, Qt::CaseInsensitive);
}

QStringList listItems(const QStringList &lines, const QString &commentIndicator, ListLineRule rule,
                      int maxLength) {
  QStringList items;
  for (const QString &line : lines) {
    if (line.isEmpty() || isCommentLine(line, commentIndicator))
      continue;
    if (rule == ListLineRule::SkipBlank && line.trimmed().isEmpty())
      continue;
    items << (maxLength > 0 ? line.left(maxLength) : line);
  }
  return items;
}

std::optional<QByteArray> readListBytesToLoad(const QString &path, QString *why, bool *missing) {
  // The list reader takes only plain files: a pipe chosen as a list would
  // hold the window until something writes into it.  A list an editor saved
  // as "Unicode" comes by its characters.
  QByteArray bytes;
  QString error;
  ListReadRules rules{QStringLiteral("The file holds NUL bytes: it is not a list of lines.")};
  rules.notText = wideListFileText();
  if (const ListFileStatus status = readListBytes(path, &bytes, &error, rules); status != ListFileStatus::Ok) {
    if (why) *why = error.isEmpty() ? QStringLiteral("The file does not exist.") : error;
    if (missing) *missing = status == ListFileStatus::Missing;
    return std::nullopt;
  }
  return bytes;
}

InputListRead readInputList(const QString &path, const QString &commentIndicator, ListLineRule rule,
                            int maxLength) {
  InputListRead read;
  const std::optional<QByteArray> bytes = readListBytesToLoad(path, &read.why);
  if (!bytes)
    return read;
  read.ok = true;
  read.items = listItems(splitListLines(*bytes), commentIndicator, rule, maxLength);
  return read;
}

QStringList itemsFromClipboardText(const QString &text, int maxLength, bool keepEmpty) {
  QStringList items;
  // A line ends at CR LF, or at a lone LF as the clipboards of this
  // platform end it; a lone CR is no line end.
  const QStringList pieces = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    QString piece = pieces[i];
    piece.remove(u'\r');
    piece = piece.trimmed();
    if (maxLength > 0)
      piece.truncate(maxLength);
    if (!piece.isEmpty() || (keepEmpty && i + 1 < pieces.size()))
      items << piece;
  }
  return items;
}

// ---------------------------------------------------------------- stop words

namespace {
QByteArray stopWordBytes(QByteArrayView word) {
  const qsizetype zero = word.indexOf('\0');
  return (zero < 0 ? word : word.first(zero)).toByteArray();
}

QByteArray bitFolded(QByteArray bytes) {
  for (char &c : bytes)
    c = char(static_cast<unsigned char>(c) | 0x20);
  return bytes;
}
}  // namespace

QString shiftedStopWord(const QString &word, int &shift) {
  int lowest = 254;
  for (const QChar c : word)
    lowest = std::min(lowest, int(c.unicode()));
  if (lowest > int(u'0'))
    shift = lowest - int(u'0');
  QString shifted = word;
  for (QChar &c : shifted)
    c = QChar(char16_t(std::max(0, int(c.unicode()) - shift)));
  return shifted;
}

QString shiftedStopWord(const QString &word) {
  int shift = 0;
  return shiftedStopWord(word, shift);
}

bool StopWordList::load(const QString &path, const QString &commentIndicator) {
  const ListFileContents file = readListFile(path);
  setWords(file.ok() ? listItems(file.lines, commentIndicator, ListLineRule::SkipBlank) : QStringList());
  return file.ok();
}

void StopWordList::setWords(const QStringList &words) {
  words_.clear();
  shifted_.clear();
  exact_.clear();
  folded_.clear();
  int shift = 0;
  for (const QString &line : words) {
    // A stop word is the first 64 characters of its line.
    const QString word = line.left(kWordLimit);
    const QByteArray bytes = ansiBytes(word);
    if (bytes.isEmpty())
      continue;
    words_ << word;
    shifted_ << shiftedStopWord(word, shift);
    exact_.insert(bytes);
    folded_.insert(bitFolded(bytes));
  }
}

bool StopWordList::passes(QByteArrayView word) const {
  const QByteArray bytes = stopWordBytes(word);
  if (bytes.isEmpty() || exact_.isEmpty())
    return true;
  return caseSensitive ? !exact_.contains(bytes) : !folded_.contains(bitFolded(bytes));
}

// ------------------------------------------------------ punctuation tables

void PunctuationTables::build(const QString &punctuationToSpaces, const QString &punctuationToUnderscores) {
  for (const char c : ansiBytes(punctuationToSpaces))
    toSpaces[static_cast<unsigned char>(c)] = true;
  for (const char c : ansiBytes(punctuationToUnderscores))
    toUnderscores[static_cast<unsigned char>(c)] = true;
}

void PunctuationTables::convert(QByteArray &buffer) const {
  for (char &c : buffer)
    c = converted(static_cast<unsigned char>(c));
}

// ------------------------------------------------------------ blank helpers

QString wordBufferToString(QByteArrayView wordBuffer) {
  QByteArray out;
  const qsizetype end = wordBuffer.size() - 1;
  for (qsizetype i = 0; i < end; ++i) {
    const auto b = static_cast<unsigned char>(wordBuffer[i]);
    if (isBlankByte(b) && !out.isEmpty() && isBlankByte(static_cast<unsigned char>(out.back())))
      continue;
    out.append(char(b));
  }
  return fromAnsi(out).trimmed();
}

QString collapseSpaces(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0 && text.at(i) == u' ' && text.at(i - 1) == u' ')
      continue;
    out.append(text.at(i));
  }
  return out;
}

// ------------------------------------------------------------------ sorting

double leadingNumber(const QString &text) {
  // Sign, digits, "." and an exponent, as far as they form a number; read
  // by hand since a sort reads two keys per comparison.
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text.at(i).isSpace())
    ++i;
  const qsizetype begin = i;
  const auto digitAt = [&text, n](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
  if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
    ++i;
  bool digits = false;
  while (digitAt(i)) {
    ++i;
    digits = true;
  }
  if (i < n && text.at(i) == u'.') {
    ++i;
    while (digitAt(i)) {
      ++i;
      digits = true;
    }
  }
  if (!digits)
    return 0.0;
  if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
    qsizetype k = i + 1;
    if (k < n && (text.at(k) == u'-' || text.at(k) == u'+'))
      ++k;
    if (digitAt(k)) {
      while (digitAt(k))
        ++k;
      i = k;
    }
  }
  return QStringView(text).sliced(begin, i - begin).toDouble();
}

bool isNumberText(const QString &cell) {
  for (const QChar c : cell.trimmed()) {
    if (!(c.isDigit() && c.unicode() < 128) && c != u'-' && c != u'.')
      return false;
  }
  return true;
}

int checkDecimalSymbol() {
  const QString formatted = QLocale::system().toString(0.0, 'f', 1);
  const QString symbol = formatted.mid(1, 1);
  if (symbol != QLatin1String(".")) {
    msgBox(vh::joinLines({QStringLiteral("Current decimal symbol:  \"") + symbol + u'"', QString(),
                      QStringLiteral("For sorting of fractions and percentages your"),
                      QStringLiteral("computer must use a period as decimal symbol."), QString(),
                      QStringLiteral("Check: "), QString(),
                      QStringLiteral("\"Start\", \"Settings\", \"Regional and Language Options\""),
                      QStringLiteral("then \"Customize\" and \"Currency\".")}) +
               QStringLiteral("\r\n\r\n"),
           mb::Information);
  }
  return 0;
}

namespace {

// Hoare's partition over rows first..last; keys[r] is row r's key, read
// once before the sort and swapped along with the rows.
template <typename Key, typename Before>
void sortRange(SortTable &t, std::vector<Key> &keys, int first, int last, const Before &sortsBefore) {
  while (first < last) {
    // The middle row, a half rounded to the even neighbour.
    const int sum = first + last;
    int mid = sum / 2;
    if (sum % 2 != 0 && mid % 2 != 0)
      ++mid;
    const Key pivot = keys[size_t(mid)];
    int j = first;
    int i = last;
    do {
      while (sortsBefore(keys[size_t(j)], pivot))
        ++j;
      while (sortsBefore(pivot, keys[size_t(i)]))
        --i;
      if (i >= j) {
        t.rows.swapItemsAt(i, j);
        std::swap(keys[size_t(i)], keys[size_t(j)]);
        --i;
        ++j;
      }
    } while (i >= j);
    // The smaller side by recursion, the larger in this loop, so a bad
    // pivot costs time but never the stack.
    if (i - first < last - j) {
      sortRange(t, keys, first, i, sortsBefore);
      first = j;
    } else {
      sortRange(t, keys, j, last, sortsBefore);
      last = i;
    }
  }
}

}  // namespace

void sortTableRows(SortTable &table, int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, int(table.rows.size()) - 1);
  if (first >= last)
    return;
  const bool descending = table.descending;
  if (table.numeric) {
    std::vector<double> keys(size_t(table.rows.size()));
    for (int r = first; r <= last; ++r)
      keys[size_t(r)] = leadingNumber(table.rows.at(r).value(table.column));
    sortRange(table, keys, first, last,
              [descending](double a, double b) { return descending ? a > b : a < b; });
  } else {
    // The order of the list views' own sort: "Ärger" by "arger", not after "zebra".
    const QCollator collator = vh::listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(table.rows.size()));
    // Rows outside the range keep a key of their own but are never compared.
    for (int r = 0; r < table.rows.size(); ++r)
      keys.push_back(collator.sortKey(r < first || r > last ? QString() : table.rows.at(r).value(table.column)));
    sortRange(table, keys, first, last, [descending](const QCollatorSortKey &a, const QCollatorSortKey &b) {
      const int c = a.compare(b);
      return descending ? c > 0 : c < 0;
    });
  }
}

QString askSaveFileName(const QString &proposedName) {
  FileDialogAsk ask;
  ask.title = QStringLiteral("Specify name for file to save");
  ask.filter = QStringLiteral("All files (*.*)|*.*|");
  ask.proposedName = proposedName;
  ask.saving = true;
  const QStringList chosen = askStandardFileDialog(ask);
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace vh::corpus
