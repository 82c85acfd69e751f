// Feeds arbitrary bytes to the readers of the favourite locations and of
// the folders of today, and to the check of typed file names.  Whatever
// either reader takes must be written and read back as the same entries
// (the favourites with their comments, today's folders with those not
// there now); every edit keeps the list whole; a name the check lets pass
// can never leave its folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/favourites.h"
#include "common/file_dialogs/todays_folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The favourites list: parse, write, parse again.
  vh::FavouritesList list = vh::FavouritesList::parse(bytes);
  const QStringList entries = list.entries();
  const vh::FavouritesList again = vh::FavouritesList::parse(list.bytes());
  if (again.entries() != entries) abort();
  if (again.trailingComments() != list.trailingComments()) abort();
  if (list.changed()) abort();
  if (vh::favouritesItemCount(entries) > entries.size()) abort();
  (void)vh::favouritesTitle(QString(), vh::favouritesItemCount(entries));
  for (const QString &probe : {QString(), QStringLiteral("a"), entries.value(0)}) {
    const int found = vh::findFavouriteEntry(entries, probe);
    if (found < -1 || found >= entries.size()) abort();
    if (found >= 0 && !entries.at(found).contains(probe, Qt::CaseInsensitive)) abort();
  }
  // Edits keep every other entry, and every comment line.
  const qsizetype commentLines = vh::splitListLines(list.bytes()).size() - list.size();
  const int n = list.size();
  list.insert(n / 2, QStringLiteral("/inserted"));
  if (list.size() != n + 1 || list.at(n / 2) != QStringLiteral("/inserted")) abort();
  list.swap(0, list.size() - 1);
  list.remove(n / 2);
  if (list.size() != n) abort();
  if (!list.changed()) abort();
  const vh::FavouritesList edited = vh::FavouritesList::parse(list.bytes());
  if (edited.entries() != list.entries()) abort();
  if (vh::splitListLines(list.bytes()).size() - list.size() != commentLines) abort();

  // The folders list and its writers' rules.
  const QStringList lines = vh::splitListLines(bytes);
  if (vh::mergeVisitedFolders(lines, lines) != lines) abort();
  const QStringList withNew = vh::mergeVisitedFolders(lines, {QStringLiteral("/new folder")});
  if (withNew.size() != lines.size() + (lines.contains(QStringLiteral("/new folder")) ? 0 : 1)) abort();

  // Today's folders from a file, written back as a close writes them (the
  // folders there, then those not there now) and read again.
  static QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/today.lst");
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) abort();
  }
  const vh::FoldersListRead first = vh::readFoldersList(file);
  if (first.status == vh::ListFileStatus::Ok) {
    if (!vh::writeFoldersListOnClose(file, first.entries + first.missing)) abort();
    const vh::FoldersListRead again = vh::readFoldersList(file);
    if (again.entries != first.entries || again.missing != first.missing) abort();
  }

  // The typed-name check: a name it passes names a file in the folder.
  const QString typed = QString::fromUtf8(bytes.left(300));
  if (vh::typedNameProblem(typed).isEmpty()) {
    const QString path = vh::copyMovePath(QStringLiteral("/target"), typed);
    if (QDir::cleanPath(path) != QStringLiteral("/target/") + typed) abort();
  }
  return 0;
}
