#include "find_files/hunter_routines.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_operations.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "find_files/found_files_model.h"

namespace vh::hunter {

void ShowOptionUnavailable() { Host::current().showOptionUnavailable(); }

void NotAvailableCommand() { Host::current().showOptionUnavailable(); }

void WarnImageListError() { msgBox(QStringLiteral("Error with image list!"), mb::OkOnly | mb::Exclamation); }

void WarnQuickViewActive() { msgBox(quickViewActiveText(), mb::OkOnly | mb::Exclamation); }

void WarnCannotDeleteRoot() { msgBox(QStringLiteral("You cannot delete the root directory!"), mb::OkOnly | mb::Critical); }

void WarnOnlyEmptyFolder() {
  msgBox(QStringLiteral("You can only delete an empty directory!"), mb::OkOnly | mb::Exclamation);
}

void WarnFileNameExists(const QString &name) { msgBox(fileNameExistsText(name), mb::OkOnly | mb::Exclamation); }

int AskDeleteFolder(const QString &folder) {
  return msgBox(QStringLiteral("Do you wish to delete this directory ?\r\n\r\n") + folder + QStringLiteral("\r\n"),
                mb::YesNo | mb::Exclamation | mb::DefaultButton2, QStringLiteral("VH Hunter"));
}

QString removeFolderFailedText(const QString &folder) {
  return joinLines({QStringLiteral("There was an error attempting to remove the following directory."), QString(),
                    folder, QString(), QStringLiteral("Maybe it is not a terminal node in the drive tree ?")}) +
         QStringLiteral("\r\n");
}

void WarnRemoveFolderFailed(const QString &folder) {
  msgBox(removeFolderFailedText(folder), mb::OkOnly | mb::Exclamation);
}

QString driveNotAvailableText(const QString &letter) {
  return joinLines({letter + QStringLiteral(": is not available."), QString(),
                    QStringLiteral("If this is a removable drive, is there a diskette inserted ?"), QString(),
                    QStringLiteral("On a network, check that you have the right to logon to"),
                    QStringLiteral("this drive (applies especially to Windows NT users).")}) +
         QStringLiteral("\r\n");
}

void WarnDriveNotAvailable(const QString &letter) {
  msgBox(driveNotAvailableText(letter), mb::OkOnly | mb::Exclamation);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

QStringList fileInformationFields(const QString &name, const QString &folder, const QDateTime &now) {
  QString date, size;
  if (name.left(8) == QLatin1String("Untitled")) {
    date = QStringLiteral("(not yet saved!)");
  } else {
    const QFileInfo info(folder + name);
    // A file gone meanwhile (a removed row) says so rather than keep the
    // facts of the file shown before.
    if (info.exists()) {
      date = formatDateTime(info.lastModified(), QStringLiteral("dddd, d mmmm yyyy   --   hh:mm"));
      size = formatCount(double(info.size()), QStringLiteral("###,###,###"));
    } else {
      date = QStringLiteral("(not present on disk)");
    }
  }
  return {name, date, size, folder, formatTime(now.time(), QStringLiteral("hh:mm")),
          formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"))};
}

void ShowFileInformation(const QString &name, const QString &folder, const ShortFormLayout &layout,
                         QWidget *parent) {
  ShowFileInformationTexts(fileInformationFields(name, folder, QDateTime::currentDateTime()), parent, layout);
}

void OpenRecycleBin(QWidget *parent) { ShowRecycleBin(parent); }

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
