#include "common/platform/system/page_address.h"

#include <QFileInfo>

#include "common/platform/system/drives.h"

namespace vh {

namespace {

// The name as it stands, then in Windows form through the drive table;
// empty when neither is there.
QString existingPath(const QString &name) {
  if (name.isEmpty()) return {};
  if (QFileInfo::exists(name)) return QFileInfo(name).absoluteFilePath();
  const QString native = nativeFormPath(name);
  return native != name && !native.isEmpty() && QFileInfo::exists(native) ? QFileInfo(native).absoluteFilePath()
                                                                           : QString();
}

}  // namespace

QUrl pageAddressOf(const QString &typed) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return {};
  // Each form is looked for once: most addresses have no blanks to trim.
  for (const QString &name : text == typed ? QStringList{typed} : QStringList{typed, text}) {
    const QString found = existingPath(name);
    if (!found.isEmpty()) return QFileInfo(found).isFile() ? QUrl::fromLocalFile(found) : QUrl();
  }
  if (const qsizetype hash = text.lastIndexOf(QLatin1Char('#')); hash > 0) {
    const QString found = existingPath(text.left(hash));
    if (!found.isEmpty()) {
      if (!QFileInfo(found).isFile()) return {};
      QUrl local = QUrl::fromLocalFile(found);
      local.setFragment(text.mid(hash + 1));
      return local;
    }
  }
  if (text.startsWith(QLatin1Char('/')) || hasWindowsDriveForm(text)) {
    const QString path = nativeFormPath(text);
    return path.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(path) : QUrl();
  }
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return url.isValid() ? url : QUrl();
  if (scheme == QLatin1String("file")) {
    if (!url.isValid() || !url.isLocalFile()) return {};
    const QFileInfo file(url.toLocalFile());
    return !file.exists() || file.isFile() ? url : QUrl();
  }
  if (!scheme.isEmpty() || text.contains(QLatin1Char(' '))) return {};
  const QUrl web(QStringLiteral("http://") + text, QUrl::StrictMode);
  return web.isValid() && !web.host().isEmpty() ? web : QUrl();
}

QString refusedPageAddressText(const QString &typed) {
  return QStringLiteral("This address cannot be shown here:\r\n\r\n") + typed +
         QStringLiteral("\r\n\r\nOnly web addresses (http, https) and files on disk are opened.");
}

}  // namespace vh
