// Feeds arbitrary bytes to the configuration reader: it ends with at most
// 26 values, and the values it read, written again, read back the same
// (once line breaks inside a value, which the writer turns into blanks,
// are gone).

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "corpus/search/search_configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList values = vh::corpus::readConfigurationValues(bytes);
  if (values.size() > vh::corpus::kConfigurationEntries) abort();
  QStringList full = values;
  while (full.size() < vh::corpus::kConfigurationEntries) full << QString();
  const QStringList again = vh::corpus::readConfigurationValues(vh::corpus::writeConfiguration(full));
  const QStringList third = vh::corpus::readConfigurationValues(vh::corpus::writeConfiguration(again));
  if (again.size() != vh::corpus::kConfigurationEntries || third != again) abort();
  return 0;
}
