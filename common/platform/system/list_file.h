#pragma once
// The suite's list files: one item a line, Windows-1252 text with CR LF.
// They are read whole when a window opens and written whole when it
// closes, so a list is handled here as a list of lines.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh {

struct ListFileOptions {
  // Lines that begin with the comment indicator are left out.
  bool skipComments = false;
  QString commentIndicator = QStringLiteral(";");
  bool dropEmptyLines = false;
  // At most this many lines are taken (after the lines left out); 0 or
  // less takes every line.
  int maxLines = 0;
};

enum class ListFileStatus {
  Ok,
  Missing,    // no such file (or an empty path)
  ReadError,  // the file exists but could not be read
};

struct ListFileContents {
  ListFileStatus status = ListFileStatus::Missing;
  QStringList lines;
  QString error;  // the system's reason when status is ReadError
  bool ok() const { return status == ListFileStatus::Ok; }
};

// A line ends at CR LF, at a lone CR or at a lone LF; a last line without
// an end is kept; a line that is not valid UTF-8 is Windows-1252.
QStringList splitListLines(const QByteArray &bytes, const ListFileOptions &options = {});
// The lines of a list that begin with the comment indicator, in order: what
// a writer of the list puts back so that the user's comments stay.
QStringList listFileComments(const QByteArray &bytes, const ListFileOptions &options = {});
// A list saved as UTF-16 or UTF-32 (after its byte-order mark) is read by
// its characters; one whose units make no characters is a ReadError.
ListFileContents readListFile(const QString &path, const ListFileOptions &options = {});
// The same lines undecoded, each given to `line` in turn until it returns
// false.
template <typename LineFn>
void forEachListLine(QByteArrayView bytes, LineFn &&line) {
  const qsizetype size = bytes.size();
  qsizetype start = 0;
  while (start < size) {
    qsizetype end = start;
    while (end < size && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    if (!line(bytes.sliced(start, end - start))) return;
    if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
}
// The whole file as readListFile reads it: Ok with its bytes, Missing, or
// ReadError with the system's reason.  A file larger than the memory left
// is a ReadError (notEnoughMemoryReason) instead of the end of the program.
ListFileStatus readListFileBytes(const QString &path, QByteArray *bytes, QString *error);
// listBytesAsRead (below) in place: false, the bytes untouched, when the
// units after a wide mark make no characters.
bool wideListAsUtf8(QByteArray *bytes);
// The same, read a part at a time: `refuse` sees each part as it arrives
// (with the offset it starts at) and gives the reason to stop, or "" to go
// on.  A reason makes the read a ReadError with it, so a picture or a disk
// image chosen as a list is refused at its first part instead of being read
// whole into memory.
using ListPartCheck = std::function<QString(QByteArrayView part, qint64 offset)>;
ListFileStatus readListFileBytes(const QString &path, QByteArray *bytes, QString *error, const ListPartCheck &refuse);
// Why a file was not read: it does not fit into the memory left.
QString notEnoughMemoryReason();

// Every line followed by CR LF.  A line Windows-1252 cannot hold is
// written as UTF-8, which the reader recognises, so nothing is lost.  Never
// null: no lines make an empty file's bytes, which is a list, where the
// serializers that refuse their lines return a null array.
QByteArray joinListLines(const QStringList &lines);
// A field of a tab-separated list line, or of such a text for the
// clipboard: a tab, CR or LF in it (a file name may hold them) would
// split its line or field, so they stand as three private-use characters,
// the ones the settings files take for CR and LF.  Windows-1252 cannot
// hold them, so such a line goes as UTF-8 and is read back whole.
QString listFieldText(QString field);
// The field again, its tabs and line breaks back.
QString listFieldFromText(QString text);

// Whole or not at all: the old file stays until the new one is complete.
// A line that holds a line break is refused (it would shift every later
// line when read back) and nothing is written.  A list that could not be
// read is never written over (see withholdListFile).
bool writeListFile(const QString &path, const QStringList &lines, QString *error = nullptr);
// A list's own bytes written whole, or refused with the reason when the
// list could not be read (withholdListFile): what its window does not
// show of it would be gone.
bool writeListBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// A list file that a reader could not take (readListFile does this itself;
// readers with limits of their own call it) is left as it is: every
// writeListFile over it is refused while the file stays as it was read.
// Once it is removed or changed by someone else, it may be written again.
void withholdListFile(const QString &path);
bool isListFileWithheld(const QString &path);

// What a file looked like at one moment, a missing one too: a file whose
// stamp differs later was changed, replaced or removed meanwhile.
struct FileStamp {
  bool exists = false;
  bool folder = false;
  qint64 size = -1;
  QDateTime modified;
  bool operator==(const FileStamp &) const = default;
};
FileStamp fileStampOf(const QString &path);
// Why a write over a withheld list was refused, naming the list.
QString withheldListFileReason(const QString &path);

// No list of the suite comes near this size (the largest hold tens of
// thousands of lines of long paths); a larger file is some other kind,
// which a list window would otherwise read whole into memory before it
// could refuse it.
inline constexpr qint64 kLargestListFileBytes = qint64(256) * 1024 * 1024;

// Whether a file's bytes can be a list at all: a zero byte makes it some
// other kind of file, which a list window neither reads nor writes over
// unasked.
bool isListFileBytes(const QByteArray &bytes);
// The bytes of a list file as the line readers take them: a file an editor
// saved in its "Unicode" form (UTF-16 or UTF-32 after a byte-order mark)
// becomes the UTF-8 of its characters, where byte by byte it would hold
// zero bytes and read as no list at all.  False when the mark is followed
// by units that make no characters.
bool listBytesAsRead(const QByteArray &bytes, QByteArray *text);
// How readListBytes refuses a file that is no list of its window's.
struct ListReadRules {
  // A zero byte: some other kind of file (a picture, a program).
  QString notAList;
  // A file of this size or larger is refused before a byte is read: the
  // largest lists of the suite stay far below it.
  qint64 limit = kLargestListFileBytes;
  QString tooLarge = QStringLiteral("The file is too large for a list.");
  // UTF-16 or UTF-32 units after a byte-order mark that make no characters.
  QString notText = QStringLiteral("Its characters cannot be read in the form its first bytes announce.");
};
// readListFileBytes for a list window: a list an editor saved in its
// "Unicode" form comes as the UTF-8 of its characters (listBytesAsRead); a
// file the rules refuse is a ReadError with their reason; a file not taken
// is withheld from writeListFile.
ListFileStatus readListBytes(const QString &path, QByteArray *bytes, QString *error, const ListReadRules &rules);
inline ListFileStatus readListBytes(const QString &path, QByteArray *bytes, QString *error,
                                    const QString &notAListReason) {
  return readListBytes(path, bytes, error, ListReadRules{notAListReason});
}
// "This file is not a list of programs and cannot be read:", the path and
// "It is left as it is."; for a list saved as UTF-16 or UTF-32 whose
// characters cannot be read, it says that instead.
QString notAProgramListText(const QString &path);
// True when the file at `path` begins with a UTF-16 or UTF-32 byte-order
// mark: an editor's "Unicode" form, whose zero bytes are no sign of a
// binary file.
bool isWideTextFile(const QString &path);
// "The list is saved as UTF-16 or UTF-32 ...": why such a list cut short
// or damaged inside a character is not read.
QString wideListFileText();

// Why a text cannot stand as one line of a list whose reader skips lines
// beginning with ";": such a line would be read back as a comment, and a
// line break would split it; "" when it can.
QString listEntryProblem(const QString &entry);
// The same, and a blank entry is refused too: a row of a list that holds nothing.
QString filledListEntryProblem(const QString &entry);
// The first of the entries that cannot stand in the list: its problem and, on
// a line of its own, the entry; "" when all can.
QString listEntriesProblem(const QStringList &entries);

}  // namespace vh
