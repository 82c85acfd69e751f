// Feeds arbitrary bytes to the reader of cluster list files and to the
// parser that takes a loaded row apart from the right, and counts the
// frequencies of the rows read.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "corpus/word_lists/cluster_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = readClusterListFile(bytes, QStringLiteral(";"));
  for (const QString &line : lines) {
    if (line.contains(u'\t') || line.isEmpty()) abort();
    const ParsedClusterRow p = parseClusterRow(line);
    if (p.ok()) {
      // The name and the number stand where the row says.
      if (!line.endsWith(p.fileName + u']')) abort();
      if (p.length < 0) abort();
    }
  }
  ClusterRows rows;
  rows.appendLoaded(lines);
  qint64 total = 0;
  for (const ClusterFrequencyRow &f : clusterFrequencies(rows, 0)) total += f.count;
  if (total != rows.size()) abort();
  for (qsizetype r = 0; r < rows.size(); ++r) {
    (void)rows.place(r, QStringLiteral("/corpus"));
    // A find looks in a beginning of the row.
    if (!rows.rowText(r).startsWith(rows.findText(r))) abort();
  }
  (void)clusterListFileText(rows, {}, int(size % 4));
  // The same bytes as one text, cut into clusters of a size and written.
  const auto build = clusterBuffers({bytes}, int(size % 8) + 1, int(size % 50));
  ClusterRows built;
  built.setBuild(build, clusterRowOrder(*build, size % 2 == 0));
  for (qsizetype r = 0; r < built.size() && r < 64; ++r) {
    const ClusterPlace place = built.place(r, QStringLiteral("/corpus"));
    if (place.position < 0 || place.position + place.length > bytes.size()) abort();
    // A find looks in the whole cluster and never past the row.
    const QString find = built.findText(r);
    if (!find.startsWith(built.clusterText(r)) || !built.rowText(r).startsWith(find)) abort();
    const ParsedClusterRow back = parseClusterRow(built.rowText(r));
    if (back.position != place.position) abort();
  }
  // The build's rows held in its own order give the same rows and counts.
  ClusterRows own;
  own.setBuild(build, size % 2 == 0);
  if (own.size() != built.size()) abort();
  for (qsizetype r = 0; r < own.size() && r < 64; ++r)
    if (own.rowText(r) != built.rowText(r)) abort();
  const QList<ClusterFrequencyRow> a = clusterFrequencies(own, int(size % 4)), b = clusterFrequencies(built, int(size % 4));
  if (a.size() != b.size()) abort();
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i].firstRow != b[i].firstRow || a[i].count != b[i].count) abort();
  return 0;
}
