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

QString openFailureText(const QString &path, const dbase::Problem &problem) {
  using dbase::Error;
  const QString name = QFileInfo(path).fileName();
  const QString suffix = QFileInfo(path).suffix().toLower();
  if ((suffix == QLatin1String("mdb") || suffix == QLatin1String("accdb")) && problem.error == Error::NotDbase)
    return joinLines({QStringLiteral("This file is an Access database, not a dBASE table:"), QString(), path,
                      QString(), QStringLiteral("VH_Vault opens dBASE tables (*.dbf) only.")});
  switch (problem.error) {
    case Error::NotFound:
      return joinLines({QStringLiteral("Error opening database: the file does not exist."), QString(), path});
    case Error::NoAccess:
      return joinLines({QStringLiteral("Error opening database: access to the file was refused."), QString(), path,
                        QString(), QStringLiteral("Possible reason :  \"") + problem.detail + QLatin1Char('"')});
    case Error::InUse:
      return joinLines({QStringLiteral("Error opening database: the table is in use by another program."), QString(),
                        path});
    case Error::NotDbase:
      return joinLines({QStringLiteral("Error opening database: this file is not a dBASE table."), QString(), path});
    case Error::UnsupportedVersion:
      return joinLines({QStringLiteral("Error opening database: this kind of table (version byte ") + problem.detail +
                            QStringLiteral(") cannot be edited here."),
                        QString(), path, QString(),
                        QStringLiteral("VH_Vault reads dBASE III and dBASE IV tables.")});
    case Error::UnknownFieldType:
      return joinLines({QStringLiteral("Error reading structure of: ") + name, QString(),
                        QStringLiteral("Unknown field type: ") + problem.detail});
    case Error::BadStructure:
      return QStringLiteral("Error reading structure of: ") + name;
    case Error::MissingMemoFile:
      return joinLines({QStringLiteral("Error opening database: its memo file is missing."), QString(),
                        problem.detail.isEmpty() ? path : problem.detail});
    case Error::BadMemoFile:
      return joinLines({QStringLiteral("Error opening database: its memo file is damaged."), QString(),
                        problem.detail.isEmpty() ? path : problem.detail});
    default:
      return joinLines({QStringLiteral("Error opening database:"), QString(), path});
  }
}

QString valueRefusalText(const dbase::Field &field, const dbase::ValueCheck &check) {
  using K = dbase::ValueCheck;
  const QString fieldLine = QStringLiteral("Field  ") + field.name;
  switch (check.kind) {
    case K::TooLong:
      return joinLines({QStringLiteral("Too much data for this field !"), QString(),
                        QStringLiteral("Data items    ") + QString::number(check.length), QString(),
                        QStringLiteral("Field size      ") + QString::number(field.length)});
    case K::NotNumber:
      return joinLines({QStringLiteral("This field takes a number only !"), QString(), fieldLine});
    case K::BadDate:
      return joinLines({QStringLiteral("This is no valid date !"), QString(), fieldLine, QString(),
                        QStringLiteral("Type the date as yyyy-mm-dd, dd.mm.yyyy or mm/dd/yyyy.")});
    case K::BadLogical:
      return joinLines({QStringLiteral("This field takes T, F, Y, N or ? only !"), QString(), fieldLine});
    case K::Unencodable:
      return joinLines({QStringLiteral("This character cannot be stored in a dBASE table:    ") + check.character,
                        QString(), fieldLine});
    default:
      return QString();
  }
}

QString writeFailureText(const QString &path, const dbase::Problem &problem) {
  return joinLines({QStringLiteral("The record could not be written to:"), QString(), path, QString(),
                    QStringLiteral("Possible reason :  \"") +
                        (problem.detail.isEmpty() ? QStringLiteral("(unknown)") : problem.detail) + QLatin1Char('"'),
                    QString(), QStringLiteral("The row stays in edit.")});
}

}  // namespace vh::vault
