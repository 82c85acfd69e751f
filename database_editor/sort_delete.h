#pragma once
// Sorting and purging closed dBASE tables on disk: the record order by up
// to eight key fields, the purge of chosen records, and the lines the
// purge lists.  Every rewrite keeps the table's version byte, header and
// memo file, copies the records' bytes unchanged, and replaces the table
// only when the new file is whole.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/platform/documents/dbase_table.h"

namespace vh::vault {

inline constexpr int kMaxSortFields = 8;

// The text a key is compared as: the letters that code page 850 gives
// the upper bytes become those letters; every other byte below 32 or above
// 126 becomes a blank.
QString normaliseSortKey(const QByteArray &bytes);

// The table's records in ascending order of the key fields (the first
// eight of them, in field order), compared case-blind in the user's
// collation; equal keys keep their record order.  No key field: file order.
// `step` gets the count of records keyed so far after every 20th; false
// stops, and the order comes back empty with *stopped set.
std::vector<quint32> sortedRecordOrder(const dbase::Table &table, QList<int> keyFields,
                                       const std::function<bool(quint32)> &step = {}, bool *stopped = nullptr);

struct SortOutcome {
  QStringList sorted;   // the paths rewritten
  QStringList refused;  // one line each: the path and why
};

// Sorts each table by the fields ticked by name in the first table's
// field list; a table whose fields differ from the first's, one that is
// open elsewhere, damaged or cannot be written is refused and left as it
// was.  `progress` gets each table's path before it is sorted (with 0)
// and again with the running count of records every 20 records; false
// stops the run, and the table being sorted is left as it was.  A sorted
// table's whole count is given once it is written.
SortOutcome sortTables(const QStringList &paths, const QList<int> &keyFields,
                       const std::function<bool(const QString &, quint32)> &progress = {});

// The line of one record in the purge list: the first twelve fields'
// texts, bytes below 32 as blanks, trailing blanks off, each non-empty one
// followed by "; ".
QString purgeListLine(const dbase::Table &table, quint32 record);
// Whether a line counts as an empty record: only blanks, "0" and ";".
bool isEmptyRecordLine(const QString &line);

// Writes the table without the records in `remove`, every kept record
// unmarked.
bool purgeTable(const QString &path, const QSet<quint32> &remove, dbase::Problem *problem = nullptr);

// Why a rewrite was refused, in the user's words.  A table whose header
// counts more records than its file holds is named as damaged, with both
// counts and how to rescue its records (`sorting`: the sort run's words).
QString rewriteRefusalText(const QString &path, const dbase::Problem &problem, bool sorting = true);
// Whether the file is shorter than the records its header counts.
bool tableMissesRecords(const QString &path);

}  // namespace vh::vault
