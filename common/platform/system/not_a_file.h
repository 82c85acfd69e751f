#pragma once
// Why a name that is there cannot be read or replaced as a file.

#include <QFileInfo>
#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh {

// notAFileReason for a folder as well: the one test every reader of a
// path that exists but is no regular file tells its user.
inline QString notAFileReason(const QFileInfo &info) {
  return info.isDir() ? QStringLiteral("It is a folder.") : notAFileReason();
}

}  // namespace vh
