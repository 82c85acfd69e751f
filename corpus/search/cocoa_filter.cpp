#include "corpus/search/cocoa_filter.h"

#include "common/platform/system/list_file.h"

namespace vh::corpus {

QStringList cocoaParameterItems() {
  static const char *const meanings[kCocoaParameterCount] = {
      "<B = 'name of text file'>", "<Q = 'text identifier'>", "<N = 'name of text'>",
      "<A = 'author'>", "<C = 'part of corpus'>", "<O = 'date of original'>",
      "<M = 'date of manuscript'>", "<K = 'contemporaneity'>", "<D = 'dialect'>",
      "<V = 'verse' or 'prose'>", "<T = 'text type'>", "<G = 'relationship to foreign original'>",
      "<F = 'foreign original'>", "<W = 'relationship to spoken language'>", "<X = 'sex of author'>",
      "<Y = 'age of author'>", "<H = 'social rank of author'>", "<U = 'audience description'>",
      "<E = 'participant relationship'>", "<J = 'interaction'>", "<I = 'setting'>",
      "<Z = 'prototypical text category'>", "<S = 'sample'>", "<P = 'page'>", "<L = 'line'>",
      "<R = 'record'>"};
  QStringList items;
  for (int k = 0; k < kCocoaParameterCount; ++k) {
    // One-digit numbers take two blanks so the letters line up.
    const QString number = QString::number(k + 1);
    items << number + (k < 9 ? QStringLiteral("  ") : QStringLiteral(" ")) + QLatin1String(meanings[k]);
  }
  return items;
}

CocoaStrings readCocoaHeader(const QString &plainText) {
  CocoaStrings header;
  int count = 0;
  qsizetype i = 0;  // 0-based index of a candidate "<"
  while (count < kCocoaParameterCount && i < plainText.size() && i < kCocoaHeaderScanLimit) {
    const bool tagStart = plainText.at(i) == u'<' &&
                          (i == 0 || (i >= 2 && plainText.at(i - 2) == u'\r' && plainText.at(i - 1) == u'\n'));
    if (!tagStart) {
      ++i;
      continue;
    }
    const qsizetype close = plainText.indexOf(u'>', i + 1);
    if (close < 0)
      break;
    header[size_t(count++)] = plainText.mid(i, close - i + 1).trimmed();
    i = close + 1;
  }
  return header;
}

namespace {
QString trimRight(const QString &s) {
  qsizetype end = s.size();
  while (end > 0 && s.at(end - 1).isSpace())
    --end;
  return s.left(end);
}
}  // namespace

bool passesCocoaFilter(bool useCocoa, const CocoaStrings &values, const CocoaStrings &header, CocoaTrim trim) {
  if (!useCocoa)
    return true;
  for (size_t k = 0; k < values.size(); ++k) {
    if (values[k].trimmed().isEmpty())
      continue;
    const QString want = trim == CocoaTrim::BothEnds ? values[k].trimmed() : trimRight(values[k]);
    const QString have = trim == CocoaTrim::BothEnds ? header[k].trimmed() : trimRight(header[k]);
    if (want.toUpper() != have.toUpper())
      return false;
  }
  return true;
}

bool loadCocoaValues(const QString &path, CocoaStrings &values) {
  ListFileOptions options;
  options.maxLines = kCocoaParameterCount;
  const ListFileContents file = readListFile(path, options);
  if (!file.ok())
    return false;
  CocoaStrings loaded;
  for (qsizetype k = 0; k < file.lines.size() && k < kCocoaParameterCount; ++k)
    loaded[size_t(k)] = file.lines.at(k);
  values = loaded;
  return true;
}

bool saveCocoaValues(const QString &path, const CocoaStrings &values, QString *error) {
  return writeListFile(path, QStringList(values.begin(), values.end()), error);
}

}  // namespace vh::corpus
