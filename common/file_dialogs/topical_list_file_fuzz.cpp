// Feeds arbitrary bytes to the topical list's file reader and writer and to
// the file manager's 48-place list of current files.  Whatever the topical
// reader takes as entries, and the list file can hold, must be written to
// disk and read back as the same entries; adding a folder or paths keeps
// every entry; the 48 places, written trimmed, read back as written.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/topical_list.h"

namespace {

bool sameEntries(const QList<vh::TopicalEntry> &a, const QList<vh::TopicalEntry> &b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].folder != b[i].folder) return false;
  return true;
}

void topicalListRound(const QByteArray &bytes) {
  const QList<vh::TopicalEntry> parsed = vh::parseTopicalList(bytes);
  if (!vh::topicalListDamage(bytes).isEmpty()) return;
  QList<vh::TopicalEntry> kept;
  for (const vh::TopicalEntry &e : parsed)
    if (vh::topicalEntryProblem(e).isEmpty()) kept << e;
  // Blank names at the end are dropped by the reader; they are no entries.
  while (!kept.isEmpty() && kept.last().name.trimmed().isEmpty()) kept.removeLast();

  static QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/Topics.lst");
  QString error;
  if (!vh::writeTopicalListFile(file, kept, &error)) abort();
  QList<vh::TopicalEntry> back;
  if (!vh::readTopicalListFile(file, back)) abort();
  if (!sameEntries(back, kept)) abort();

  // Adding a folder and paths keeps every entry there was, once each.
  QList<vh::TopicalEntry> grown = kept;
  const vh::TopicalAddResult folder = vh::addTopicalFolder(grown, QStringLiteral("/fuzz/added folder"), int(kept.size() / 2));
  if (grown.size() != kept.size() + folder.added) abort();
  const vh::TopicalAddResult paths =
      vh::addTopicalPaths(grown, {QStringLiteral("/fuzz/a.txt"), QStringLiteral("/fuzz/b.rtf")}, folder.selected);
  if (grown.size() != kept.size() + folder.added + paths.added) abort();
  if (paths.selected < 0 || (!grown.isEmpty() && paths.selected >= grown.size())) abort();
  for (const vh::TopicalEntry &e : kept) {
    const auto same = [&e](const vh::TopicalEntry &g) { return g.name == e.name && g.folder == e.folder; };
    if (std::count_if(grown.cbegin(), grown.cend(), same) < std::count_if(kept.cbegin(), kept.cend(), same)) abort();
  }
}

void currentFilesRound(const QByteArray &bytes) {
  QStringList places = vh::parseCurrentFiles(bytes, vh::kShelverCurrentFilePlaces);
  if (places.size() != vh::kShelverCurrentFilePlaces) abort();
  for (QString &p : places) p = p.trimmed();
  static QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/Varnholt.cfl");
  if (!vh::writeCurrentFiles(file, places, nullptr, vh::kShelverCurrentFilePlaces)) abort();
  QStringList back;
  if (!vh::readCurrentFiles(file, back, vh::kShelverCurrentFilePlaces)) abort();
  if (back != places) abort();
  // An insertion either is refused or keeps every other entry in order.
  QStringList grown = places;
  const QString refused = vh::insertCurrentEntry(grown, int(bytes.size() % 48), QStringLiteral("/fuzz/new.txt"));
  if (grown.size() != places.size()) abort();
  if (refused.isEmpty() != (grown != places)) abort();
  vh::deleteCurrentEntry(grown, int(bytes.size() % 48));
  if (grown.size() != places.size() || !grown.last().isEmpty()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  topicalListRound(bytes);
  currentFilesRound(bytes);
  return 0;
}
