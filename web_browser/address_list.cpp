#include "web_browser/address_list.h"

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::roamer {

AddressListContents readAddressListBytes(const QByteArray &bytes) {
  AddressListContents contents;
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  // One more than the box holds tells a full list from an overfull one.
  options.maxLines = kMaxAddressListEntries + 1;
  contents.entries = splitListLines(bytes, options);
  if (contents.entries.size() > kMaxAddressListEntries) {
    contents.overfull = true;
    contents.entries.resize(kMaxAddressListEntries);
  }
  // The lines the entries left out for their ";", in file order.
  forEachListLine(bytes, [&](QByteArrayView raw) {
    const QString line = decodeFileLine(raw);
    if (line.startsWith(QLatin1Char(';'))) contents.comments.append(line);
    return true;
  });
  return contents;
}

QStringList addressListEntries(const QByteArray &bytes) { return readAddressListBytes(bytes).entries; }

bool listableAddress(const QString &address) { return !address.isEmpty() && listEntryProblem(address).isEmpty(); }

}  // namespace vh::roamer
