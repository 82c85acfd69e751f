#include "find_files/hunter_routines.h"

#include <QStringList>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "find_files/found_files_model.h"

namespace vh::hunter {

void ShowOptionUnavailable() { Host::current().showOptionUnavailable(); }

void NotAvailableCommand() { Host::current().showOptionUnavailable(); }

QString driveNotAvailableText(const QString &drive) {
  return drive + QStringLiteral(": is not available.\r\n\r\n"
                                "If this is a removable drive, is there a diskette inserted ?\r\n"
                                "On a network, check that you have the right to logon to\r\n"
                                "this drive (applies especially to Windows NT users).");
}

void WarnDriveNotAvailable(const QString &drive) { msgBox(driveNotAvailableText(drive), mb::OkOnly | mb::Exclamation); }

void WarnImageListError() { msgBox(QStringLiteral("Error with image list!"), mb::OkOnly | mb::Exclamation); }

QString clearListQuestionText(qint64 rows) {
  return QStringLiteral("Clear list of ") + QString::number(rows) + QStringLiteral(" items before starting search?");
}

QString noFindsText(const QString &templates, const QString &fragment, bool caseSensitive) {
  return joinLines({QStringLiteral("No finds for this template + string:"), QString(), QLatin1Char('\t') + templates,
                    QStringLiteral("\t\"") + fragment + QLatin1Char('"'), QString(),
                    QStringLiteral("Case sensitive: \"") + (caseSensitive ? QStringLiteral("yes") : QStringLiteral("no")) +
                        QLatin1Char('"'),
                    QString(), QStringLiteral("Try again or cancel operation.")});
}

QString noFindRowText(const QString &fragment) {
  return QStringLiteral("No find for: \"") + fragment + QLatin1Char('"');
}

QString countText(qint64 count) { return groupedSize(count); }

void ApplyButtonColour(QWidget *mainWindow, qint64 colour) {
  static const QStringList kept = {"cmdCustomTemplate", "cmdExit", "lblFiles", "lblCount", "lblleftMargin", "Label1",
                                   "lblListBar", "lblFindStringInList", "cmdStopSearch", "cmdHunter"};
  vh::ApplyButtonColour(mainWindow, colour, kept, QStringLiteral("picToolbar"));
}

}  // namespace vh::hunter
