#pragma once
// The batch list file (.bks): a many-drives flag, the drive-utility flag,
// then three lines per item - source, selected flag ("1"), target.  No
// widgets, so the reader and writer are tested and fuzzed alone.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vh::shelver {

struct BatchItem {
  QString source;
  bool selected = false;
  QString target;
  friend bool operator==(const BatchItem &, const BatchItem &) = default;
};

struct BatchList {
  int manyDrives = 0;  // 0 off, 1 on, 99 on with every drive but C: ticked
  int driveUtility = 0;
  QList<BatchItem> items;
};

// Empty lines and ";" comments may stand where a flag or a source is
// expected; a record's flag and target lines are taken as they are, so an
// empty target keeps its row (its item then has no target).
BatchList parseBatchList(const QByteArray &bytes);
// CR LF lines; the many-drives flag as 0 or 1 (99 is never written).
QByteArray batchListBytes(const BatchList &list);

}  // namespace vh::shelver
