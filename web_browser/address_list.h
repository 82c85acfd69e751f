#pragma once
// The address box's list "VH_Roamer_DropDownList-1.lst": one address a
// line; lines beginning with ";" are comments, empty ones are skipped.

#include <QByteArray>
#include <QStringList>

namespace vh::roamer {

inline constexpr int kMaxAddressListEntries = 32767;

// A list file as the address box takes it.  The box drops the comment lines
// and holds at most kMaxAddressListEntries entries, but the file is written
// anew from the box: the comments are kept to go back ahead of the entries,
// and a file with more entries than the box holds cannot be written back
// without losing its tail.
struct AddressListContents {
  QStringList entries;
  QStringList comments;
  bool overfull = false;
};
AddressListContents readAddressListBytes(const QByteArray &bytes);
// Whether an address can stand in the list and be read back as itself.
bool listableAddress(const QString &address);

}  // namespace vh::roamer
