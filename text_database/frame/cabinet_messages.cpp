#include "text_database/frame/cabinet_messages.h"

#include <QDir>

#include "common/core/file_helpers.h"
#include "common/platform/system/message_box.h"

namespace vh::cabinet {

QString cannotLoadText(const QString &path, const QString &currentFolder) {
  return joinLines({QStringLiteral("Cannot load the following file:"), QString(), path, QString(),
                    QStringLiteral("Current dir.: ") + currentFolder});
}

void ShowCannotLoad(const QString &path) {
  msgBox(cannotLoadText(path, QDir::currentPath()), mb::OkOnly | mb::Exclamation);
}

void ShowSaveFailure(const QString &path, const QString &reason) {
  msgBox(saveDeleteFailureText(path, false, reason, FailureWording::ReasonSentence) + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Critical);
}

}  // namespace vh::cabinet
