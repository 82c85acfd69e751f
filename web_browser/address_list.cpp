#include "web_browser/address_list.h"

#include "common/platform/system/list_file.h"

namespace vh::roamer {

QStringList addressListEntries(const QByteArray &bytes) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  options.maxLines = kMaxAddressListEntries;
  return splitListLines(bytes, options);
}

bool listableAddress(const QString &address) { return !address.isEmpty() && listEntryProblem(address).isEmpty(); }

}  // namespace vh::roamer
