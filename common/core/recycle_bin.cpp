#include "common/core/recycle_bin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include "common/platform/system/message_box.h"

namespace vh {

QString recycleBinQuestionText(const QString &path) {
  return joinLines({QStringLiteral("Are you sure you want to move this item to the Recycle Bin?"), QString(),
                    QDir::toNativeSeparators(path)});
}

QString recycleBinFailureText(const QString &path, const QString &reason) {
  return joinLines({QStringLiteral("Cannot move the following item to the Recycle Bin:"), QString(),
                    path.isEmpty() ? QStringLiteral("( no name specified or name is empty ! )")
                                   : QDir::toNativeSeparators(path),
                    QString(), QStringLiteral("Error: \"") + reason + QLatin1Char('"'), QString(),
                    QStringLiteral("Nothing was deleted.")});
}

bool moveToRecycleBin(const QString &path, QString *reason) {
  const QFileInfo info(path);
  const auto fail = [reason](const QString &why) {
    if (reason) *reason = why;
    return false;
  };
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) return fail(QStringLiteral("The item does not exist."));
  // Qt moves an item of the home file system into a "files" folder below
  // the current one when the home trash cannot be made; the trash must
  // stand before the move.
  const QString homeTrash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
  if (QStorageInfo(info.absolutePath()).rootPath() == QStorageInfo(QDir::homePath()).rootPath()) {
    QDir().mkpath(homeTrash + QStringLiteral("/files"));
    QDir().mkpath(homeTrash + QStringLiteral("/info"));
    if (!QFileInfo(homeTrash + QStringLiteral("/files")).isDir() || !QFileInfo(homeTrash + QStringLiteral("/info")).isDir())
      return fail(QStringLiteral("The Recycle Bin (") + homeTrash + QStringLiteral(") cannot be made."));
  }
  QFile item(path);
  if (item.moveToTrash()) return true;
  return fail(item.errorString().isEmpty() ? QStringLiteral("(unknown)") : item.errorString());
}

bool DeleteToRecycleBin(const QString &path, int confirm, int silent) {
  Q_UNUSED(silent);
  const QFileInfo info(path);
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) {
    msgBox(recycleBinFailureText(path, QStringLiteral("The item does not exist.")), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (confirm == -1 && msgBox(recycleBinQuestionText(path), mb::YesNo | mb::Question) != mb::Yes) return false;
  // Deleting for good is never the fall-back: the user asked for a move
  // that can be undone.
  QString reason;
  if (moveToRecycleBin(path, &reason)) return true;
  msgBox(recycleBinFailureText(path, reason), mb::OkOnly | mb::Exclamation);
  return false;
}

void WarnCannotDeleteRoot() {
  msgBox(QStringLiteral("You cannot delete the root directory!"), mb::OkOnly | mb::Critical);
}

}  // namespace vh
