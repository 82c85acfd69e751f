#include "media_viewers/image_viewer/image_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "common/platform/system/vb_format.h"

namespace vh::pixelglance {

namespace {

QString fileDateText(const QFileInfo &info) {
  return info.exists() ? QLocale::system().toString(info.lastModified(), QLocale::ShortFormat) : QString();
}

// A picture that could not be read has no size: its lines say so instead
// of a width and height of -1.
QString sideText(int pixels) { return pixels >= 0 ? QString::number(pixels) : QStringLiteral("(cannot be read)"); }

QString fileSizeText(const QFileInfo &info) {
  return info.exists() ? formatNumber(double(info.size()), QStringLiteral("###,###,###")) : QString();
}

}  // namespace

QStringList mainImageInfoLines(const ImageFacts &f, const QDateTime &now) {
  const QFileInfo info(f.path);
  const qsizetype slash = f.path.lastIndexOf(QLatin1Char('/'));
  return {QString(),
          QStringLiteral(" File: ") + f.path.mid(slash + 1),
          QString(),
          QStringLiteral(" Width: ") + sideText(f.size.width()),
          QStringLiteral(" Height: ") + sideText(f.size.height()),
          QStringLiteral(" Colour depth: ") + QString::number(f.depth) + QStringLiteral(" bit"),
          QString(),
          QStringLiteral(" Date & time: ") + fileDateText(info),
          QStringLiteral(" File size: ") + fileSizeText(info) + QStringLiteral(" bytes"),
          QString(),
          QStringLiteral(" Folder: ") + (slash < 0 ? QString() : f.path.left(slash)),
          QString(),
          QStringLiteral(" Time: ") + formatTime(now.time(), QStringLiteral("hh:mm:ss")),
          QStringLiteral(" Date: ") + formatDate(now.date(), QStringLiteral("ddd, mmm d yyyy")),
          QString()};
}

QStringList paneImageInfoLines(const ImageFacts &f, PaneInfoStyle style, const QDateTime &now) {
  const QFileInfo info(f.path);
  const qsizetype slash = f.path.lastIndexOf(QLatin1Char('/'));
  const bool quick = style == PaneInfoStyle::QuickView;
  QString folder = quick ? (slash < 0 ? QString() : f.path.left(slash)) : QDir::currentPath();
  if (quick && slash == 0) folder = QStringLiteral("/");
  return {QString(),
          QStringLiteral(" File: ") + (quick ? f.path.mid(slash + 1) : f.path),
          QString(),
          QStringLiteral(" Width: ") + sideText(f.size.width()),
          QStringLiteral(" Height: ") + sideText(f.size.height()),
          QString(),
          QStringLiteral(" Date & time: ") + fileDateText(info),
          info.exists() ? QStringLiteral(" File size: ") + fileSizeText(info) + QStringLiteral(" bytes") : QString(),
          QString(),
          QStringLiteral(" Folder: ") + folder,
          QString(),
          QStringLiteral(" Time: ") + formatTime(now.time(), quick ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm:ss")),
          QStringLiteral(" Date: ") + formatDate(now.date(), QStringLiteral("ddd, mmm d yyyy"))};
}

QStringList wallpaperRecordLines(const QString &imagePath, const QDateTime &when) {
  return {QString(),
          QStringLiteral("Name of wallpaper file:"),
          QString(),
          imagePath,
          QString(),
          QStringLiteral("Date & time:"),
          QString(),
          formatDate(when.date(), QStringLiteral("dddd, d mmmm yyyy")) + QStringLiteral(", ") +
              formatTime(when.time(), QStringLiteral("hh:mm"))};
}

QString noExtensionQuestion(const QString &target) {
  return QStringLiteral("This file has no extension. Save it as a JPG file?\t\r\n\r\n") + target +
         QStringLiteral("\r\n\r\n( \"No\" will cancel save operation )");
}

}  // namespace vh::pixelglance
