#include "common/core/recycle_bin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool DeleteToRecycleBin(const QString &path, int confirm, int silent) {
  Q_UNUSED(silent);
  const QFileInfo info(path);
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) {
    msgBox(recycleBinFailureText(path, QStringLiteral("The item does not exist.")), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (confirm == -1 && msgBox(recycleBinQuestionText(path), mb::YesNo | mb::Question) != mb::Yes) return false;
  QFile item(path);
  if (item.moveToTrash()) return true;
  // Deleting for good is never the fall-back: the user asked for a move
  // that can be undone.
  const QString reason = item.errorString().isEmpty() ? QStringLiteral("(unknown)") : item.errorString();
  msgBox(recycleBinFailureText(path, reason), mb::OkOnly | mb::Exclamation);
  return false;
}

}  // namespace vh
