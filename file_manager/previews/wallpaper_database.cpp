#include "file_manager/previews/wallpaper_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/name_endings.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wallpaper.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

// A line Windows-1252 cannot hold is kept whole as UTF-8 rather than with
// "?" for its letters.
QByteArray entryLine(const QString &text) {
  return (ansiCanHold(text) ? toAnsi(text) : text.toUtf8()) + QByteArrayLiteral("\r\n");
}

}  // namespace

bool isWallpaperImage(const QString &name) {
  return endsWithAnyOf(name.toUpper(), {".JPG", ".JPEG", ".BMP", ".PNG", ".GIF"}, Qt::CaseSensitive);
}

QByteArray wallpaperDatabaseEntry(const QString &picturePath, const QDateTime &when) {
  const qsizetype cut = picturePath.lastIndexOf(QLatin1Char('/'));
  QByteArray entry = entryLine(picturePath.mid(cut + 1));
  entry += entryLine(picturePath.left(cut + 1));
  entry += entryLine(formatDateTime(when, QStringLiteral("d mmmm yyyy")) + QStringLiteral(", ") +
                     formatDateTime(when, QStringLiteral("hh:nn")));
  entry += QByteArrayLiteral("\r\n+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+\r\n\r\n");
  return entry;
}

bool RecordInWallpaperDatabase(const QString &databasePath, const QString &picturePath, const QDateTime &when,
                               QWidget *parent) {
  const QFileInfo info(databasePath);
  QByteArray previous;
  if (info.exists()) {
    QFile file(databasePath);
    // What cannot be read would be lost by writing the file anew.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly) || (previous = file.readAll(), file.error() != QFileDevice::NoError)) {
      msgBox(QStringLiteral("Can't open file: ") + databasePath + QStringLiteral("\r\n\r\nNothing was written to it."),
             mb::OkOnly | mb::Exclamation, QString(), parent);
      return false;
    }
    // The last line of an edited file may lack its end.
    if (!previous.isEmpty() && !previous.endsWith('\n')) previous += QByteArrayLiteral("\r\n");
  }
  QString error;
  if (!writeWholeFile(databasePath, wallpaperDatabaseEntry(picturePath, when) + previous + QByteArrayLiteral("\r\n\r\n"),
                      &error)) {
    ReportFileError(databasePath, false, error);
    return false;
  }
  return true;
}

void SetDesktopBackground(frmFileManager &main, const QString &picturePath, QWidget *parent) {
  if (!SetDesktopWallpaper(picturePath)) {
    msgBox(QStringLiteral("Could not set picture as desktop background.\t\r\n\r\n") + picturePath,
           mb::OkOnly | mb::Critical, QString(), parent);
    return;
  }
  msgBox(QStringLiteral("Picture has been set as desktop background.\t\r\n\r\nNow save this to the Wallpaper Database file."),
         mb::OkOnly | mb::Information, QString(), parent);
  const QString database = pickShelverFile(main, QStringLiteral("Save wallpaper database to file"), QStringLiteral("*.wdb"),
                                           QDir(programFolder()).filePath(kWallpaperDatabaseName), true);
  if (database.isEmpty()) return;
  RecordInWallpaperDatabase(database, picturePath, QDateTime::currentDateTime(), parent);
}

}  // namespace vh::shelver
