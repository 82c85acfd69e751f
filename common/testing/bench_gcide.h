#pragma once
// The English text the benchmarks measure on: the GCIDE dictionary of
// dict-gcide, unpacked, cut to a size and written to a file.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <cstdio>

#include "common/testing/bench_process.h"

namespace vh::bench {

// The first `size` bytes of the dictionary's text in `path`; false, after
// saying so, when the package is missing or its text is shorter.
inline bool writeGcideText(const QString &path, qsizetype size) {
  const QString dictionary = QStringLiteral("/usr/share/dictd/gcide.dict.dz");
  if (!QFile::exists(dictionary)) missingPeer("the dictionary /usr/share/dictd/gcide.dict.dz", "dict-gcide");
  requirePeer("gzip", "gzip");
  QProcess unzip;
  unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral("/usr/share/dictd/gcide.dict.dz")});
  unzip.waitForFinished(-1);
  QByteArray bytes = unzip.readAllStandardOutput();
  if (bytes.size() < size) {
    std::fprintf(stderr, "dict-gcide is missing or short (%lld bytes)\n", static_cast<long long>(bytes.size()));
    return false;
  }
  bytes.truncate(size);
  QFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

}  // namespace vh::bench
