#include "database_editor/vault_messages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/platform/system/message_box.h"

namespace vh::vault {

void ShowNoSpaceToMove() {
  msgBox(joinLines({QStringLiteral("Not enough space to move window as requested."), QString(),
                    QStringLiteral("Minimum required: 5,000 pixels.")}),
         mb::OkOnly | mb::Exclamation);
}

QString cannotChangeDirText(const QString &folder, const QString &note) {
  QStringList lines{QStringLiteral("Cannot change to the following directory:"), QString(), folder};
  if (!note.isEmpty()) lines << QString() << note;
  lines << QString() << QStringLiteral("Current dir.: ") + QDir::toNativeSeparators(QDir::currentPath());
  return joinLines(lines);
}

void ShowCannotChangeDir(const QString &folder, const QString &note) {
  QApplication::beep();
  msgBox(cannotChangeDirText(folder, note), mb::OkOnly | mb::Exclamation);
}

}  // namespace vh::vault
