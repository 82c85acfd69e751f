#pragma once
// Why a name that is there cannot be read or replaced as a file.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh {

// notAFileReason for a folder as well: the one test every reader of a
// path that exists but is no regular file tells its user.
inline QString notAFileReason(const QFileInfo &info) {
  return info.isDir() ? QStringLiteral("It is a folder.") : notAFileReason();
}

#ifdef Q_OS_UNIX
// Opens a file for reading without waiting: a pipe, a device or a folder
// put in a listed file's place is refused at once (a pipe would hold the
// open until someone wrote to it), never made the process's terminal.
// The descriptor, or -1 with the reason the user is told.
int openRegularFileForReading(const QString &path, QString *reason, qint64 *size = nullptr);
#endif
// The same into `file`, opened for reading; false with the reason.
bool openRegularFile(QFile &file, const QString &path, QString *reason);

}  // namespace vh
