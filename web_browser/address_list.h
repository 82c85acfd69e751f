#pragma once
// The address box's list "VH_Roamer_DropDownList-1.lst": one address a
// line; lines beginning with ";" are comments, empty ones are skipped.

#include <QByteArray>
#include <QStringList>

namespace vh::roamer {

inline constexpr int kMaxAddressListEntries = 32767;

// The entries as they stand, duplicates kept, at most
// kMaxAddressListEntries.
QStringList addressListEntries(const QByteArray &bytes);
// Whether an address can stand in the list and be read back as itself.
bool listableAddress(const QString &address);

}  // namespace vh::roamer
