#include "file_manager/previews/wallpaper_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/core/name_endings.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wallpaper.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

QStringList entryLines(const QString &picturePath, const QDateTime &when) {
  const qsizetype cut = picturePath.lastIndexOf(QLatin1Char('/'));
  return {picturePath.mid(cut + 1), picturePath.left(cut + 1),
          formatDateTime(when, QStringLiteral("d mmmm yyyy")) + QStringLiteral(", ") +
              formatDateTime(when, QStringLiteral("hh:nn")),
          QString(), QStringLiteral("+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+"), QString()};
}

// How the database on disk is written, so that what goes on top is in the
// same form as what stays below: an editor's UTF-16 or UTF-32 file with its
// mark, UTF-8 with or without a mark, or the suite's Windows-1252.  Lines
// end in CR LF, as the suite writes its files.
struct DatabaseForm {
  QByteArray mark;
  QStringConverter::Encoding wide = QStringConverter::System;  // System: no wide form
  int unit = 1;
  bool utf8 = false;

  QByteArray encode(const QString &text) const {
    if (unit > 1) return QStringEncoder(wide, QStringConverter::Flag::Stateless).encode(text);
    // A line Windows-1252 cannot hold is kept whole as UTF-8 rather than
    // with "?" for its letters.
    return utf8 ? text.toUtf8() : (ansiCanHold(text) ? toAnsi(text) : text.toUtf8());
  }
  QByteArray lineEnd() const { return encode(QStringLiteral("\r")) + encode(QStringLiteral("\n")); }
};

QByteArray entryBytes(const DatabaseForm &form, const QString &picturePath, const QDateTime &when) {
  QByteArray entry;
  const QByteArray crLf = form.lineEnd();
  for (const QString &line : entryLines(picturePath, when)) entry += form.encode(line) + crLf;
  return entry;
}

DatabaseForm formOf(const QByteArray &bytes) {
  DatabaseForm form;
  struct Mark {
    QByteArray bytes;
    QStringConverter::Encoding encoding;
    int unit;
  };
  // The UTF-32 marks first: the little-endian one begins as UTF-16's does.
  const Mark marks[] = {{QByteArray("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE, 4},
                        {QByteArray("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE, 4},
                        {QByteArray("\xFF\xFE"), QStringConverter::Utf16LE, 2},
                        {QByteArray("\xFE\xFF"), QStringConverter::Utf16BE, 2}};
  for (const Mark &m : marks) {
    if (!bytes.startsWith(m.bytes)) continue;
    form.mark = m.bytes;
    form.wide = m.encoding;
    form.unit = m.unit;
    break;
  }
  if (form.unit == 1) {
    if (bytes.startsWith("\xEF\xBB\xBF")) form.mark = QByteArrayLiteral("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes.mid(form.mark.size()));
    // Plain ASCII reads the same either way; umlauts in valid UTF-8 are
    // UTF-8's, else the file is Windows-1252.
    form.utf8 = !form.mark.isEmpty() || (!utf8.hasError() && text.size() != bytes.size());
  }
  return form;
}

}  // namespace

bool isWallpaperImage(const QString &name) {
  return endsWithAnyOf(name.toUpper(), {".JPG", ".JPEG", ".BMP", ".PNG", ".GIF"}, Qt::CaseSensitive);
}

QByteArray wallpaperDatabaseEntry(const QString &picturePath, const QDateTime &when) {
  return entryBytes(DatabaseForm{}, picturePath, when);
}

bool RecordInWallpaperDatabase(const QString &databasePath, const QString &picturePath, const QDateTime &when,
                               QWidget *parent) {
  QByteArray previous;
  QString reason;
  // The largest lists of the suite stay far below this; a database beyond
  // it is some other file chosen by mistake, and reading it whole would
  // take the memory of the machine.
  const ListFileStatus read = readListFileBytes(databasePath, &previous, &reason, [](QByteArrayView, qint64 offset) {
    return offset >= kLargestListFileBytes ? QStringLiteral("The file is too large for a wallpaper database.") : QString();
  });
  const auto refuse = [&](const QString &why) {
    msgBox(QStringLiteral("Can't open file: ") + databasePath + QStringLiteral("\r\n\r\n") + why +
               QStringLiteral("\r\n\r\nNothing was written to it."),
           mb::OkOnly | mb::Exclamation, QString(), parent);
    return false;
  };
  // What cannot be read would be lost by writing the file anew.
  if (read == ListFileStatus::ReadError) return refuse(reason);
  const DatabaseForm form = formOf(previous);
  const QByteArray body = previous.mid(form.mark.size());
  // A wide file cut inside a character cannot take more characters behind
  // its last one: they would be read with their bytes shifted.
  if (body.size() % form.unit != 0) return refuse(wideListFileText());
  QByteArray bytes = form.mark + entryBytes(form, picturePath, when) + body;
  const QByteArray crLf = form.lineEnd();
  // The last line of an edited file may lack its end.
  if (!body.isEmpty() && !body.endsWith(form.encode(QStringLiteral("\n")))) bytes += crLf;
  bytes += crLf + crLf;
  QString error;
  if (!writeWholeFile(databasePath, bytes, &error)) {
    ReportFileError(databasePath, false, error);
    return false;
  }
  return true;
}

void SetDesktopBackground(frmFileManager &main, const QString &picturePath, QWidget *parent) {
  const QString failed = QStringLiteral("Could not set picture as desktop background.\t\r\n\r\n") + picturePath;
  // A pipe named like a picture would keep the desktop's reader waiting,
  // a device would give without end.
  if (const QFileInfo info(picturePath); !info.isFile()) {
    msgBox(failed + QStringLiteral("\r\n\r\n") + (info.exists() ? notAFileReason(info) : QStringLiteral("The file is not there.")),
           mb::OkOnly | mb::Critical, QString(), parent);
    return;
  }
  if (!SetDesktopWallpaper(picturePath)) {
    msgBox(failed, mb::OkOnly | mb::Critical, QString(), parent);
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
