#pragma once
// What an address typed or chosen in the browser windows opens: exactly
// the file or web page it names, or nothing.
//
// - A file on disk is the one named, blanks at its ends too (a name may
//   have them); one kept in Windows form ("C:\...") is found through the
//   drive table; a file name followed by "#" and an anchor opens that file
//   at the anchor (the programs' help pages).
// - "http:" and "https:" addresses as typed; a "file:" address of a file.
// - A name without a scheme or blanks is a web address ("example.org").
// - An absolute path that names nothing gives its file address, so that
//   the page says it is not there.
// Anything else gives an empty address: another scheme (javascript:,
// data:, mailto:, ftp:, a drive letter the table does not hold), which
// would run a script or start another program in place of showing a page,
// and a pipe, a device or a folder named as the page, which the page would
// wait on or never show.

#include <QString>
#include <QUrl>

namespace vh {

QUrl pageAddressOf(const QString &typed);
// The box for an address refused there.
QString refusedPageAddressText(const QString &typed);

}  // namespace vh
