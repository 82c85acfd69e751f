#include "common/core/link_helpers.h"

#include <QFileInfo>
#include <QUrl>

#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"

namespace vh {

bool isWebLink(const QString &l) {
  for (const char *scheme : {"http://", "https://", "ftp://", "www.", "mailto:"})
    if (l.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return true;
  return false;
}

bool looksLikeWebAddress(const QString &link) {
  const QString l = trimmedLink(link);
  if (l.isEmpty()) return false;
  if (isWebLink(l)) return true;
  const QChar first = l.front();
  if (first == QLatin1Char('/') || first == QLatin1Char('\\') || first == QLatin1Char('.') || first == QLatin1Char('~') ||
      first == QLatin1Char('-'))
    return false;
  if (l.size() > 1 && l.at(1) == QLatin1Char(':') && first.isLetter()) return false;
  for (const QChar c : l)
    if (c.isSpace()) return false;
  if (l.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) || QFileInfo::exists(l)) return false;
  return l.contains(QLatin1String("www."), Qt::CaseInsensitive) || l.contains(QLatin1String(".com"), Qt::CaseInsensitive) ||
         l.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
}

QString linkLocalPath(const QString &link) {
  if (link.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return QUrl(link).toLocalFile();
  // A text written on Windows names its files "C:\...": through the drive
  // table, the file this machine holds there.
  if (hasWindowsDriveForm(link)) return nativeFormPath(link);
  return link;
}

void TellLinkProgramNotStarted(const QString &link) {
  msgBox(joinLines({QStringLiteral("This link names a program, which is not started from a link:"), QString(), link}),
         mb::OkOnly | mb::Exclamation);
}

QString trimmedLink(const QString &link) {
  QString l = link.trimmed();
  while (l.endsWith(QLatin1Char('\n')) || l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return l.trimmed();
}

bool linkLoadsAsFile(const QString &link) {
  const QString u = trimmedLink(link).toUpper();
  for (const char *e : {".TXT", ".LST", ".ASC", ".RTF", ".DOC", ".DOCX"})
    if (u.endsWith(QLatin1String(e))) return true;
  return false;
}

bool linkNamesImage(const QString &link) {
  const QString u = trimmedLink(link).toUpper();
  for (const char *e : {".JPG", ".JPEG", ".GIF", ".TIF", ".BMP", ".ICO", ".PNG"})
    if (u.endsWith(QLatin1String(e))) return true;
  return false;
}

bool linkNamesProgram(const QString &link) {
  const QString l = trimmedLink(link);
  if (l.isEmpty() || isWebLink(l)) return false;
  const QString u = l.toUpper();
  for (const char *e : {".EXE", ".COM", ".BAT", ".CMD", ".SH", ".PIF", ".SCR", ".MSI", ".DESKTOP", ".APPIMAGE", ".JAR"})
    if (u.endsWith(QLatin1String(e))) return true;
  const QFileInfo info(linkLocalPath(l));
  return info.isFile() && info.isExecutable() && !linkLoadsAsFile(l);
}

QString linkAsArgument(const QString &link) {
  const QString l = trimmedLink(link);
  if (l.isEmpty() || isWebLink(l)) return l;
  return QFileInfo(linkLocalPath(l)).absoluteFilePath();
}

QString percentCodedLink(const QString &link) {
  QString out;
  for (qsizetype i = 0; i < link.size(); ++i) {
    const QChar c = link[i];
    const int code = unicodeToAnsi(c.unicode());
    if (code >= 0 && code <= 125) {
      out += c;
    } else if (code > 125) {
      out += QStringLiteral("%%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    } else {
      // Outside the code page: its UTF-8 bytes, as web addresses code them
      // (a character beyond the first plane whole, both its halves).
      QString one(c);
      if (c.isHighSurrogate() && i + 1 < link.size() && link[i + 1].isLowSurrogate()) one += link[++i];
      for (const char b : one.toUtf8())
        out += QStringLiteral("%%1").arg(uint(uchar(b)), 2, 16, QLatin1Char('0')).toUpper();
    }
  }
  return out;
}

bool OpenLink(const QString &link) {
  const QString l = trimmedLink(link);
  if (l.isEmpty()) return false;
  if (isWebLink(l)) return openWithDesktop(QUrl::fromUserInput(l));
  if (linkNamesProgram(l)) {
    TellLinkProgramNotStarted(l);
    return false;
  }
  const QString path = linkLocalPath(l);
  if (!QFileInfo::exists(path)) {
    ShowCannotLocate(path, CannotLocateForm::Brief);
    return false;
  }
  return openWithDesktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString urlInSelection(const QString &selected) {
  qsizetype at = selected.indexOf(QStringLiteral("https://"));
  if (at < 0) at = selected.indexOf(QStringLiteral("www."));
  if (at < 0) return QString();
  const int end = FindWordEnd(int(at) + 1, selected);
  return selected.mid(at, end - at);
}

}  // namespace vh
