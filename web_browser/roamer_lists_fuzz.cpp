// Feeds arbitrary bytes to the readers of the history, the bookmarks and
// the address box's list.  Whatever a reader takes must be written and
// read back as the same entries.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "web_browser/address_list.h"
#include "web_browser/history_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList fields = vh::pageListFields(vh::splitListLines(bytes));

  const QList<vh::roamer::HistoryEntry> history = vh::roamer::historyFromFields(fields);
  if (history.size() > vh::roamer::kMaxHistoryEntries) abort();
  const QByteArray historyBytes = vh::joinListLines(vh::roamer::historyLines(history));
  if (vh::roamer::historyFromFields(vh::pageListFields(vh::splitListLines(historyBytes))) != history) abort();

  const QList<vh::BookmarkEntry> bookmarks = vh::bookmarksFromFields(fields);
  if (bookmarks.size() > vh::kMaxBookmarkEntries) abort();
  int leftOut = -1;
  const QByteArray bookmarkBytes = vh::joinListLines(vh::bookmarkLines(bookmarks, &leftOut));
  if (leftOut != 0) abort();  // a read entry always has its address
  if (vh::bookmarksFromFields(vh::pageListFields(vh::splitListLines(bookmarkBytes))) != bookmarks) abort();

  const QStringList addresses = vh::roamer::addressListEntries(bytes);
  for (const QString &address : addresses)
    if (!vh::roamer::listableAddress(address)) abort();
  if (vh::roamer::addressListEntries(vh::joinListLines(addresses)) != addresses) abort();
  return 0;
}
