#include "common/database_windows/table_messages.h"

#include <QApplication>
#include <QFileInfo>

#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

QString openFailureText(const QString &path, const dbase::Problem &problem) {
  using dbase::Error;
  const QString name = QFileInfo(path).fileName();
  const QString suffix = QFileInfo(path).suffix().toLower();
  if ((suffix == QLatin1String("mdb") || suffix == QLatin1String("accdb")) && problem.error == Error::NotDbase)
    return joinLines({QStringLiteral("This file is an Access database, not a dBASE table:"), QString(), path,
                      QString(), programTitle() + QStringLiteral(" opens dBASE tables (*.dbf) only.")});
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
                        programTitle() + QStringLiteral(" reads dBASE III and dBASE IV tables.")});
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
    case Error::UncountedRecords:
      return joinLines({QStringLiteral("This database holds more records than its header counts; it is damaged."),
                        QString(), path, QString(), QStringLiteral("It was left as it is.")});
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
    case K::Unencodable: {
      // A control character shows as nothing: it is named by its code.
      const QString shown = check.character.size() == 1 && check.character[0].unicode() < 0x20
                                ? QStringLiteral("U+%1").arg(check.character[0].unicode(), 4, 16, QLatin1Char('0')).toUpper()
                                : check.character;
      return joinLines({QStringLiteral("This character cannot be stored in a dBASE table:    ") + shown, QString(),
                        fieldLine});
    }
    default:
      return QString();
  }
}

QString writeFailureText(const QString &path, const dbase::Problem &problem, bool rowInEdit) {
  QStringList lines = {QStringLiteral("The record could not be written to:"), QString(), path, QString(),
                       QStringLiteral("Possible reason :  \"") +
                           (problem.detail.isEmpty() ? QStringLiteral("(unknown)") : problem.detail) + QLatin1Char('"')};
  if (rowInEdit) lines << QString() << QStringLiteral("The row stays in edit.");
  return joinLines(lines);
}

QString reportFileSaveErrorText(const QString &name, bool deleting, const QString &reason, bool advice) {
  const QString shown = name.trimmed().isEmpty() ? QStringLiteral("( no name specified or name is empty ! )") : name;
  const QString why = reason.isEmpty() ? QStringLiteral("(unknown)") : QLatin1Char('"') + reason + QLatin1Char('"');
  const QStringList lines = {
      QStringLiteral("Cannot ") + (deleting ? QStringLiteral("delete") : QStringLiteral("save")) +
          QStringLiteral(" this file :"),
      QString(),
      shown,
      QString(),
      QStringLiteral("The error was probably triggered for the following reason : "),
      QString(),
      why,
      QString(),
  };
  if (!advice) return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  const QStringList more = {
      QStringLiteral("Maybe permission to write to disk is not available here. Remember"),
      QStringLiteral("that with Windows NT/2000 you must log on as \"administrator\"."),
      QString(),
      QStringLiteral("Check that the file in question in not \"Read-Only\". You can alter this"),
      QStringLiteral("setting from within the Windows Explorer. Select file(s) and then choose"),
      QStringLiteral("\"File\", \"Properties\" and look at \"Attributes\"."),
  };
  return (lines + more).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void ReportFileSaveError(const QString &name, bool deleting, const QString &reason, bool advice) {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  msgBox(reportFileSaveErrorText(name, deleting, reason, advice), mb::OkOnly | mb::Critical);
}

QStringList unreadMemoLines(int unreadMemos, const QString &memoPath) {
  return {QStringLiteral("%1 memo text(s) of the exported records could not be read; the memo file of "
                         "this table is damaged:")
              .arg(unreadMemos),
          QString(), memoPath, QString(),
          QStringLiteral("They are missing from the exported text (the fields were left out).")};
}

bool WarnUnreadMemos(int unreadMemos, const QString &memoPath, bool onClipboard) {
  if (unreadMemos <= 0) return false;
  // The grid shows such a memo empty as well; the export must not pass for
  // the table's whole text.
  QStringList lines = unreadMemoLines(unreadMemos, memoPath);
  if (onClipboard)
    lines << QString() << QStringLiteral("You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  QApplication::beep();
  msgBox(joinLines(lines), mb::OkOnly | mb::Exclamation);
  return true;
}

QString tooManyFieldsText(const QString &path, int fields) {
  return joinLines({path + QStringLiteral(" contains too many fields !"), QString(),
                    QStringLiteral("Fields here :  ") + QLatin1Char(' ') + QString::number(fields) +
                        QStringLiteral("     Permissble total :  ") + QStringLiteral(" 80")});
}

}  // namespace vh
