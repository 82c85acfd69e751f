// Feeds arbitrary bytes to the reader of the address box's list.  Whatever
// it takes must be written and read back as the same entries.  (The
// bookmark and history readers have their own target beside them.)

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "web_browser/address_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList addresses = vh::roamer::readAddressListBytes(bytes).entries;
  for (const QString &address : addresses)
    if (!vh::roamer::listableAddress(address)) abort();
  if (vh::roamer::readAddressListBytes(vh::joinListLines(addresses)).entries != addresses) abort();
  return 0;
}
