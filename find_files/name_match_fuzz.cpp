// Feeds arbitrary templates, fragments and names to the matcher of the file
// search: "input = templates \n fragment \n name".  Besides not crashing or
// hanging, the two passes keep their relations: "*.*" takes every name in
// the first pass, a name the case-sensitive second pass takes is taken
// without case too, and the second pass never takes a name outside the
// template.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/wildcard.h"
#include "find_files/file_search.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::hunter;
  const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
  if (parts.size() < 3) return 0;
  const QString templates = QString::fromUtf8(parts[0]);
  const QString fragment = QString::fromUtf8(parts[1]);
  const QString name = QString::fromUtf8(parts[2]);
  const NameMatcher exact(templates, fragment, true);
  const NameMatcher anyCase(templates, fragment, false);
  if (exact.secondPass(name) && !anyCase.secondPass(name)) abort();
  if (anyCase.secondPass(name) && !vh::matchesPatternList(name, templates)) abort();
  if (exact.firstPass(name) != anyCase.firstPass(name)) abort();  // the first pass always ignores case
  if (!NameMatcher(templates, QStringLiteral("*.*"), true).firstPass(name)) abort();
  if (fragment.isEmpty() && anyCase.firstPass(name)) abort();
  return 0;
}
