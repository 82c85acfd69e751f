// Two checks on the list files: a list written with a delimiter and a
// separator taken from the input reads back equal, and the input's bytes
// themselves read without harm in that form.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "find_files/hunter_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::hunter;
  if (size < 2) return 0;
  CsvFormat f;
  const char quote = char(data[0]), sep = char(data[1]);
  f.quote = (quote & 1) ? QString() : QString(QChar(uchar(quote) >> 1));
  f.separator = QChar(uchar(sep) & 0x7f);
  const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

  // Any bytes read safely, at most four fields a row.
  const QList<ListRow> read = readCsv(rest, f);
  if (read.size() > rest.size() + 1) abort();

  if (!csvFormatProblem(f).isEmpty()) return 0;
  // A list of the input's characters, cut into rows of four fields at
  // every tenth character; lone surrogates are no text a name can hold.
  QString text = QString::fromUtf8(rest);
  QList<ListRow> rows;
  ListRow row;
  int field = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isSurrogate()) continue;
    QString *fields[] = {&row.name, &row.folder, &row.size, &row.date};
    if (i % 10 == 9) {
      if (++field == 4) {
        rows << row;
        row = {};
        field = 0;
      }
      continue;
    }
    *fields[field] += c;
  }
  rows << row;
  if (readCsv(writeCsv(rows, f), f) != rows) abort();
  return 0;
}
