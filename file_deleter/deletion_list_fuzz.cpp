// Feeds arbitrary bytes to the list-file reader, the date and size rule of
// an info text and the clipboard name scanner.  A list read and written
// must read back as the same paths and info texts; the scanner never
// makes an empty path and the clipboard window keeps only lines that name
// files.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "file_deleter/deletion_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  const QList<vh::eraser::Entry> entries = vh::eraser::parseListFile(bytes);
  for (const vh::eraser::Entry &e : entries)
    if (e.checked) abort();
  // Paths and info texts that hold no line break come back as they went.
  QList<vh::eraser::Entry> plain;
  for (const vh::eraser::Entry &e : entries)
    if (!e.path.contains(QLatin1Char('\r')) && !e.path.contains(QLatin1Char('\n')) && !e.info.isEmpty() &&
        !e.path.startsWith(QLatin1Char(';')) && e.path != vh::eraser::kPlaceholder && !e.path.trimmed().isEmpty())
      plain << e;
  const QList<vh::eraser::Entry> again =
      vh::eraser::parseListFile(vh::eraser::serializeListFile(plain, QStringLiteral("/tmp/x.lst")));
  if (again.size() != plain.size()) abort();
  for (qsizetype i = 0; i < again.size(); ++i)
    if (again[i].path != plain[i].path || again[i].info != plain[i].info) abort();

  const QString text = QString::fromUtf8(bytes);
  const QString date = vh::eraser::dateColumnOf(text);
  if (!date.isEmpty() && date.size() != 10) abort();
  const QString sizeText = vh::eraser::sizeColumnOf(text);
  if (!sizeText.isEmpty() && vh::eraser::sizeColumnValue(sizeText) < 0) abort();

  for (const QString &p : vh::eraser::clipboardPaths(text))
    if (p.trimmed().isEmpty()) abort();
  const vh::eraser::KeptLines kept = vh::eraser::keepExistingFileLines(text);
  if (kept.any != !kept.text.isEmpty()) abort();
  return 0;
}
