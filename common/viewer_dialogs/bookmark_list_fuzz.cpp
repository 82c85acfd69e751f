// Feeds arbitrary bytes to the two readers of page lists, the bookmarks
// (name, address) and the history (name, address, date).  Whatever a
// reader takes must be written and read back as the same entries.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/viewer_dialogs/history_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList fields = vh::pageListFields(vh::splitListLines(bytes));

  const QList<vh::HistoryEntry> history = vh::historyFromFields(fields);
  if (history.size() > vh::kMaxHistoryEntries) abort();
  const QByteArray historyBytes = vh::joinListLines(vh::historyLines(history));
  if (vh::historyFromFields(vh::pageListFields(vh::splitListLines(historyBytes))) != history) abort();

  // The file manager's reading keeps an incomplete last entry: what it
  // writes reads back the same, and only entries without address go.
  const QList<vh::HistoryEntry> kept = vh::historyFromFields(fields, true);
  int leftOutHistory = 0;
  const QByteArray keptBytes = vh::joinListLines(vh::historyLines(kept, &leftOutHistory));
  const QList<vh::HistoryEntry> again = vh::historyFromFields(vh::pageListFields(vh::splitListLines(keptBytes)), true);
  if (again.size() != kept.size() - leftOutHistory) abort();
  if (vh::historyFromFields(vh::pageListFields(vh::splitListLines(vh::joinListLines(vh::historyLines(again)))), true) != again)
    abort();

  const QList<vh::BookmarkEntry> bookmarks = vh::bookmarksFromFields(fields);
  if (bookmarks.size() > vh::kMaxBookmarkEntries) abort();
  int leftOut = -1;
  const QByteArray bookmarkBytes = vh::joinListLines(vh::bookmarkLines(bookmarks, &leftOut));
  if (leftOut != 0) abort();  // a read entry always has its address
  if (vh::bookmarksFromFields(vh::pageListFields(vh::splitListLines(bookmarkBytes))) != bookmarks) abort();

  // The file manager's reading: every line a field in turn, no entry lost;
  // what it writes reads back the same.
  const QStringList lines = vh::splitListLines(bytes);
  const QList<vh::BookmarkEntry> inTurn = vh::bookmarksInTurn(lines);
  if (inTurn.size() != (lines.size() + 1) / 2) abort();
  if (vh::bookmarksInTurn(vh::splitListLines(vh::joinListLines(vh::bookmarkLinesInTurn(inTurn)))) != inTurn) abort();
  const QList<vh::HistoryEntry> historyTurn = vh::historyInTurn(lines);
  if (historyTurn.size() != (lines.size() + 2) / 3) abort();
  if (vh::historyInTurn(vh::splitListLines(vh::joinListLines(vh::historyLinesInTurn(historyTurn)))) != historyTurn) abort();
  return 0;
}
