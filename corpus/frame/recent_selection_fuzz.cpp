// Feeds arbitrary bytes to the two small list readers of the corpus
// program: the recent corpora ("Varnholt.rec") and a selection file (.sel)
// applied to a file list.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "corpus/frame/checked_files.h"
#include "corpus/frame/recent_corpora.h"
#include "corpus/frame/recent_corpora_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  vh::corpus::RecentCorpora recent;
  recent.setEntries(vh::corpus::RecentCorpora::entriesFromBytes(bytes));
  if (recent.entries().size() > vh::corpus::kRecentMax) abort();
  for (const QString &e : recent.entries()) (void)vh::corpus::RecentCorpora::pathOfEntry(e);
  if (vh::corpus::releasedRecentEntries(recent.entries()).size() > vh::corpus::kRecentMax) abort();
  recent.add(QString::fromLatin1(bytes.left(40)), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
  if (recent.entries().size() > vh::corpus::kRecentMax) abort();

  // The list's length comes from the first byte, so short and long lists
  // both meet long and short files.
  QList<bool> checks(size > 0 ? data[0] : 0, false);
  const qsizetype before = checks.size();
  vh::corpus::applySelectionFile(bytes, QStringLiteral(";"), checks);
  if (checks.size() != before) abort();
  if (vh::corpus::selectionFileBytes(checks).size() != 3 * before) abort();
  return 0;
}
