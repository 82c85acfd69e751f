#include "find_files/hunter_routines.h"

#include <QStringList>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "find_files/found_files_model.h"

namespace vh::hunter {

void ShowOptionUnavailable() { Host::current().showOptionUnavailable(); }

void NotAvailableCommand() { Host::current().showOptionUnavailable(); }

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
