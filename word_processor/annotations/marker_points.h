#pragma once
// Marker points of a text: every place where the comment marker or the
// joker string stands, with the rest of its line, gathered into a list;
// the list's file form (text and offset, two lines an item); and the
// files that items name put into the text in place of their lines.  No
// widgets: the marker-point window shows and drives these.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh {
class TextControl;
}

namespace vh::scribe {

struct MarkerItem {
  QString text;  // what follows the marker on its line
  int offset = 0;  // the marker's position in the text control (from 0)
};

// The longest item text the list takes.
inline constexpr int kMarkerItemLength = 1024;

// Every occurrence of `marker` in `text` (overlapping ones each count):
// the characters after it up to the line's end, at most 1,024 and never
// the text's last character.  Nothing for an empty marker.
QList<MarkerItem> collectMarkerItems(const QString &text, const QString &marker);

// The list file: for each item its text and its offset on lines of their
// own, CR LF, Windows-1252 where a line fits, else UTF-8.
QByteArray writeMarkerList(const QList<MarkerItem> &items);
// Empty lines and lines beginning with ";" are skipped; the others are
// taken in pairs.  A pair whose second line is no offset, and a last
// line without its pair, are not taken: `unread` counts their lines.
QList<MarkerItem> readMarkerList(const QByteArray &bytes, int *unread = nullptr);

// The file an item names: a name without "\" or "/" is looked for in the
// graphics folder, then (when `documentFolder` is given) in the text's
// own folder.  The first candidate when none exists.
QString markerFilePath(const QString &itemText, const QString &graphicsFolder, const QString &documentFolder = QString());

// How a file is put into a text, by its extension.
enum class MarkerFileKind { None, Rtf, Office, Picture };
MarkerFileKind markerFileKind(const QString &path);

// Files larger than this are not put into a text.
inline constexpr qint64 kLargestMarkerFile = 64LL * 1024 * 1024;

// Puts the file at the text's caret (a picture in a centred paragraph);
// true when it went in; otherwise `reason` says why and the text is as it
// was.  RTF by the program's reader, Word, spreadsheet and HTML files
// through the office program, pictures as one character.
bool insertMarkerFile(TextControl &text, const QString &path, QString *reason);

struct MarkerInsertJob {
  MarkerItem item;
  QString path;  // the file the item names, which exists
};

struct MarkerInsertOutcome {
  QStringList inserted;  // paths
  QStringList notInserted;  // "path: reason"
  int changed = 0;  // items whose line no longer stands where it was listed
};

// Each job's line (marker and file name) is replaced by its file, from the
// last marker point up, so that an insertion never moves a point still to
// come.  An item whose marker and text no longer stand at its offset is
// left alone, and so is the line of a file that cannot go in (its type,
// its size, a failed read).  With `keepLines` each line stays, on a line
// of its own after the file's contents.
MarkerInsertOutcome insertMarkerFiles(TextControl &text, const QString &marker, QList<MarkerInsertJob> jobs,
                                      bool keepLines,
                                      const std::function<bool(TextControl &, const QString &, QString *)> &insert =
                                          insertMarkerFile);

}  // namespace vh::scribe
