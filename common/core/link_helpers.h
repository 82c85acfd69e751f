#pragma once
// Links that fields and text selections hold: web addresses and files.  A
// link is opened by the desktop or a program for its type, never run as a
// command line, and a link that names a program is never started.

#include <QString>

namespace vh {

// "http://", "https://", "ftp://", "www." or "mailto:" at the start.
bool isWebLink(const QString &link);
// A web address by its look, as the word processor's link window tells
// one: isWebLink, or "www." or ".com" somewhere in it, or "http" at its
// start; never a path (a leading "/", backslash, ".", "~" or "-", a drive
// letter, a blank) nor a name that stands on disk, so a file is never
// handed to the browser as an address.
bool looksLikeWebAddress(const QString &link);
// A "file:" address as its local path; a path in Windows form ("C:\...")
// through the drive table (nativeFormPath); any other link as it stands.
QString linkLocalPath(const QString &link);
// The link trimmed and without trailing line feeds.
QString trimmedLink(const QString &link);
// Whether the link names a text the program for its type loads: ".TXT",
// ".LST", ".ASC", ".RTF", ".DOC", ".DOCX" (case ignored).
bool linkLoadsAsFile(const QString &link);
// Whether the link names a picture: ".JPG", ".JPEG", ".GIF", ".TIF",
// ".BMP", ".ICO", ".PNG" (case ignored).
bool linkNamesImage(const QString &link);
// Whether the link names a program or script that a click must not start.
bool linkNamesProgram(const QString &link);
// The link as the one argument handed to a browser or an editor: a web
// address as it is, anything else as the file's full path, so that a link
// beginning with "-" is never read as one of the program's switches.
QString linkAsArgument(const QString &link);
// The web address in a selection: from the first "https://" (else the
// first "www.", both as written) up to the character before the next
// separator of FindWordEnd (text_helpers.h); "" when neither is there.
QString urlInSelection(const QString &selected);
// The message for such a link.
void TellLinkProgramNotStarted(const QString &link);
// The link rebuilt with percent codes: a character of the Windows code
// page above 125 as "%" and its code in capital hex; a character outside
// it as its UTF-8 bytes, each coded so; every other character kept.
QString percentCodedLink(const QString &link);
// Opens a web address or a file; false, after the message, for a file that
// is not there or a program, and false for an empty link.
bool OpenLink(const QString &link);

}  // namespace vh
