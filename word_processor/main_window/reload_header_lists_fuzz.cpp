// Feeds arbitrary bytes to the readers of the auto-reload list and the
// running header's list: neither crashes, every entry they give can be
// written, and what is written reads back as the same entries.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "word_processor/editing_aids/running_header_window.h"
#include "common/core/auto_reload_list.h"

namespace {

QString fileOf(const QTemporaryDir &dir, const char *name, const QByteArray &bytes) {
  const QString path = QDir(dir.path()).filePath(QLatin1String(name));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) abort();
  f.write(bytes);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::scribe;
  static QTemporaryDir dir;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  const AutoReloadRead reload = readAutoReloadItems(fileOf(dir, "reload.lst", bytes));
  const QString reloadOut = QDir(dir.path()).filePath(QStringLiteral("reload_out.lst"));
  QString error;
  // A reader gives only entries a line can hold; those that cannot stand
  // in the list (empty ones) are refused whole, nothing written.
  bool writable = true;
  for (const AutoReloadItem &item : reload.items) {
    if (item.text.contains(QLatin1Char('\n')) || item.text.contains(QLatin1Char('\r'))) abort();
    if (!autoReloadItemProblem(item).isEmpty()) writable = false;
  }
  QFile::remove(reloadOut);
  if (writeAutoReloadItems(reloadOut, reload.items, &error) != writable) abort();
  if (writable && readAutoReloadItems(reloadOut).items != reload.items) abort();

  const HeaderListRead header = readHeaderList(fileOf(dir, "VH_HeaderList.txt", bytes));
  const QString headerOut = QDir(dir.path()).filePath(QStringLiteral("header_out.txt"));
  QFile::remove(headerOut);
  bool headerWritable = true;
  for (const QString &e : header.entries) {
    if (e.isEmpty() || e.startsWith(QLatin1Char(';'))) abort();
    if (e.trimmed().isEmpty()) headerWritable = false;
  }
  if (writeHeaderList(headerOut, header.entries, &error) != headerWritable) abort();
  if (headerWritable && readHeaderList(headerOut).entries != header.entries) abort();
  return 0;
}
