#pragma once
// How the locate takes a plain file's bytes and searches them as their own
// text, open to the tests: the refusals a name that is no longer a regular
// file must meet, and reads served in pieces, cannot be had through a walk.

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <utility>

#include <sys/types.h>

#include "find_text/search/locate_files.h"

namespace vh::seeker {

// The place of a file the locate reads: its whole path, its name, and the
// folder it is in (its descriptor where the thread has it open, else -1 and
// the file is opened by its path).
struct FilePlace {
  const QString &path;
  const QString &name;
  int folderFd = -1;
};

// A plain file's bytes, read to its end into `buffer` (kept from file to
// file).  Nothing that stands in a listed file's place (a folder, a device,
// a FIFO, a terminal) is waited on or read on: it is refused with
// "file to open is a directory" or "not a regular file"; other errors are
// Qt's texts, as QFile gives them.
bool readPlainBytes(const FilePlace &file, QByteArray *buffer, QString *problem);

// The finds of `request` in `bytes` searched as their own text, and whether
// they are; none where the scan on the way has them not plain ASCII with
// CR LF line ends (the search stops there: their text is searched instead).
QList<std::pair<qint64, qint64>> locateInPlainAscii(const QByteArray &bytes, const LocateRequest &request,
                                                    bool *plainAscii);

// What a locate's helper thread asks as it starts: a descriptor table of
// its own that holds only 0-2 (0), or -1 with errno where the system refuses
// one, and the thread then shares the caller's.
int takeOwnDescriptorTable();

}  // namespace vh::seeker

namespace vh::test {
// Set, the read the locate's plain files are read with, so that a test can
// serve a file in pieces as some file systems do.
inline std::atomic<ssize_t (*)(int, void *, size_t)> plainRead{nullptr};
// Set, what a locate's helper thread calls instead of takeOwnDescriptorTable
// (0: it has a table of its own), so that a test can refuse it or tell
// which way the run went.
inline std::atomic<int (*)()> ownDescriptorTable{nullptr};
// Set, told the path of every file the locate reads with the document
// readers, on the thread that reads it.
inline std::atomic<void (*)(const QString &path)> documentRead{nullptr};
}  // namespace vh::test
