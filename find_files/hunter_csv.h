#pragma once
// The list files of "Files found" and of the clone window: one line a row,
// name, folder, size and date, each between the field delimiter (one
// character or none) and separated by the field separator, CR LF after
// each line, no header.  A field holding the separator, the delimiter, a
// double quote or a line break is enclosed (in double quotes when the
// delimiter is empty) with the enclosing character doubled inside, so every
// list reads back as it was written; files of the older form, whose fields
// were only put between delimiters, read the same way.

#include <QByteArray>
#include <QList>
#include <QString>

#include "find_files/found_files_model.h"

namespace vh::hunter {

class HunterSettings;

struct CsvFormat {
  QString quote;                       // "" or one character
  QChar separator = QLatin1Char(',');  // never empty
};

// Settings lines 63 and 62; an empty separator line gives ",".
CsvFormat csvFormatOf(const HunterSettings &settings);
// "" when a list can be written and read in this form, else what is wrong.
QString csvFormatProblem(const CsvFormat &format);

// The whole file, each line in Windows-1252 when it holds the line, else
// in UTF-8; reading takes each line in the encoding it is in.
QByteArray writeCsv(const QList<ListRow> &rows, const CsvFormat &format);
// At most four fields a line, the rest of a line dropped; a line with fewer
// leaves the other fields empty; lines blank after trimming are skipped.
QList<ListRow> readCsv(const QByteArray &bytes, const CsvFormat &format);

// A file larger than this is not read as a list.
inline constexpr qint64 kMaxCsvBytes = qint64(1) << 30;

// Written whole or not at all; false with the reason.
bool saveCsvFile(const QString &path, const QList<ListRow> &rows, const CsvFormat &format, QString *error);
// False when the file cannot be read, is a pipe or a device, or holds a
// NUL byte, which no list does (the reason in *error); a file saved as
// UTF-16 or UTF-32 (its byte-order mark first) is read by its characters.
// A relative
// folder of a row is taken from the list file's own folder.
bool openCsvFile(const QString &path, const CsvFormat &format, QList<ListRow> *rows, QString *error);

// "List saved to this file:" + two line breaks + the path.
QString listSavedText(const QString &path);

}  // namespace vh::hunter
