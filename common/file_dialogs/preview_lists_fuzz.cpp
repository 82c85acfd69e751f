// Feeds arbitrary bytes to the readers of the lists a preview and the
// file windows take from disk: a list of current files (".cfl") and the
// folders of today.  Neither may take more than its lines allow, each
// entry must be one line of the input, and the folders list written as a
// close writes it must read back as the same entries.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/todays_folders.h"
#include "common/platform/system/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  const QStringList paths = vh::parseCurrentFilesList(bytes);
  if (paths.size() > vh::kCurrentFilesListLines) abort();
  const QStringList lines = vh::splitListLines(bytes);
  for (qsizetype i = 0; i < paths.size(); ++i)
    if (i >= lines.size() || paths.at(i) != lines.at(i)) abort();
  for (const QString &p : paths)
    if (p.contains(QLatin1Char('\n')) || p.contains(QLatin1Char('\r'))) abort();
  // Whatever the lines name, only files there now are listed, each split
  // into a folder and a name that join to a file.
  for (const vh::ListedFile &f : vh::existingListedFiles(paths)) {
    if (f.name.isEmpty() || !f.folder.endsWith(QLatin1Char('/'))) abort();
    if (!QFile::exists(f.folder + f.name)) abort();
  }

  static QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/today.lst");
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
    out.write(bytes);
  }
  const vh::FoldersListRead read = vh::readFoldersList(file);
  for (const QString &e : read.entries)
    if (e.isEmpty()) abort();
  if (read.status != vh::ListFileStatus::Ok) return 0;
  QStringList whole = read.entries;
  if (!vh::writeFoldersListOnClose(file, whole)) return 0;
  const vh::FoldersListRead again = vh::readFoldersList(file);
  if (again.entries != read.entries) abort();
  return 0;
}
