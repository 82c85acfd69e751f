#pragma once
// The texts PixelGlance builds from an image and its file: the information
// lines of the main window and of the preview windows, the wallpaper
// record, the question about a missing extension; and the program's small
// routines that write or start something.

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vh::pixelglance {

struct ImageFacts {
  QString path;
  QSize size;
  int depth = 0;
};

// The 15 lines of the main window's information (0 to 14).
QStringList mainImageInfoLines(const ImageFacts &facts, const QDateTime &now);

// The 13 lines of the preview windows' information (0 to 12).  The quick
// view names the file alone, the image's folder and the time without
// seconds; the temporary window the whole path and the current folder.
enum class PaneInfoStyle { TemporaryWindow, QuickView };
QStringList paneImageInfoLines(const ImageFacts &facts, PaneInfoStyle style, const QDateTime &now);

// The eight lines of the wallpaper record.
QStringList wallpaperRecordLines(const QString &imagePath, const QDateTime &when);

QString noExtensionQuestion(const QString &target);

// The record of the last wallpaper, in the home folder (the root of the
// file system, where it once stood, is not the user's to write).
QString wallpaperRecordPath();
bool WriteWallpaperRecord(const QString &imagePath, const QDateTime &when);
// Starts the user's image editor with the file as one argument (or without
// it, as the settings say); the cannot-locate box when there is none.
bool RunYourProgram(const QString &filePath);

}  // namespace vh::pixelglance
