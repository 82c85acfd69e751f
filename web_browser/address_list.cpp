#include "web_browser/address_list.h"

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::roamer {

AddressListContents readAddressListBytes(const QByteArray &bytes) {
  AddressListContents contents;
  // One pass: the comments in file order, the entries up to what the box
  // holds, and whether more follow.
  forEachListLine(bytes, [&](QByteArrayView raw) {
    const QString line = decodeFileLine(raw);
    if (line.startsWith(QLatin1Char(';')))
      contents.comments.append(line);
    else if (!line.isEmpty() && contents.entries.size() < kMaxAddressListEntries)
      contents.entries.append(line);
    else if (!line.isEmpty())
      contents.overfull = true;
    return true;
  });
  return contents;
}

bool listableAddress(const QString &address) { return !address.isEmpty() && listEntryProblem(address).isEmpty(); }

}  // namespace vh::roamer
