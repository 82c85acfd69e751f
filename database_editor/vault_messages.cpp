#include "database_editor/vault_messages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/platform/system/message_box.h"
#include "database_editor/vault_frame.h"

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

void ShowOpenTableCannotTake(const QString &what, const QString &path, QWidget *parent) {
  QApplication::beep();
  msgBox(QStringLiteral("This file is a database open in ") + QLatin1String(kProgramTitle) + QStringLiteral(" and cannot take ") +
             what + QStringLiteral(":\r\n\r\n") + path,
         mb::OkOnly | mb::Exclamation, QString(), parent);
}

}  // namespace vh::vault
