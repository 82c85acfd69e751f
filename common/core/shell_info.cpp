#include "common/core/shell_info.h"

#include <QDir>
#include <QDirIterator>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "common/core/file_helpers.h"
#include "common/platform/system/drives.h"

namespace vh {
namespace {

struct ImageList {
  QList<QIcon> icons;
  QHash<QString, int> byKey;
};

ImageList &imageList() {
  static ImageList list = [] {
    ImageList l;
    l.icons.append(QFileIconProvider().icon(QFileIconProvider::File));
    l.byKey.insert(QStringLiteral("file"), 0);
    return l;
  }();
  return list;
}

// One image per kind of icon: a folder, a drive, each file type (of the
// theme in use: the desktop may change it while the program runs).  A type
// the theme has no icon for shares the plain file's image 0.
int indexFor(const QFileInfo &info) {
  static const QMimeDatabase mimes;
  QString key;
  QMimeType type;
  if (info.isDir()) {
    key = isDriveRoot(info.absoluteFilePath()) ? QStringLiteral("drive") : QStringLiteral("folder");
  } else {
    type = mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    key = QStringLiteral("type:") + QIcon::themeName() + QLatin1Char(':') + type.name();
  }
  ImageList &list = imageList();
  if (const auto it = list.byKey.constFind(key); it != list.byKey.constEnd()) return *it;
  QIcon icon = info.isDir() ? QFileIconProvider().icon(info)
                            : QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
  if (icon.isNull()) {
    list.byKey.insert(key, 0);
    return 0;
  }
  list.icons.append(icon);
  const int index = int(list.icons.size()) - 1;
  list.byKey.insert(key, index);
  return index;
}

}  // namespace

int GetShellFileInfo(const QString &path, int flags, ShellFileInfo &info) {
  const QFileInfo file(path);
  if (path.isEmpty() || !file.exists()) return 0;
  if (flags & (shgfi::Icon | shgfi::SysIconIndex)) {
    info.iconIndex = indexFor(file);
    info.icon = systemImageList().at(info.iconIndex);
  }
  if (flags & shgfi::DisplayName) info.displayName = GetShellDisplayName(path);
  if (flags & shgfi::TypeName) {
    static const QMimeDatabase mimes;
    info.typeName = file.isDir() ? QStringLiteral("Folder")
                                 : mimes.mimeTypeForFile(file, QMimeDatabase::MatchExtension).comment();
  }
  if (flags & shgfi::Attributes) info.attributes = GetShellAttributes(path);
  return 1;
}

quint32 GetShellAttributes(const QString &path) {
  const QFileInfo file(path);
  if (path.isEmpty() || !file.exists()) return 0;
  quint32 bits = sfgao::FileSystem;
  if (file.isDir()) {
    bits |= sfgao::Folder;
    // The first subfolder tells; a large folder is not read whole.
    if (QDirIterator(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).hasNext()) bits |= sfgao::HasSubfolder;
  }
  if (file.isSymLink()) bits |= sfgao::Link;
  if (!file.isWritable()) bits |= sfgao::ReadOnly;
  if (file.isHidden()) bits |= sfgao::Hidden;
  return bits;
}

int GetSystemIconIndex(const QString &path, int flags) {
  ShellFileInfo info;
  return GetShellFileInfo(path, flags | shgfi::SysIconIndex, info) ? info.iconIndex : 0;
}

QString GetShellDisplayName(const QString &path) {
  const QFileInfo file(path);
  if (path.isEmpty() || !file.exists()) return QString();
  // A drive root has no name of its own: the desktop shows its label.
  Drive drive;
  if (isDriveRoot(file.absoluteFilePath()) && pathBelowDrive(file.absoluteFilePath(), &drive))
    return drive.label.isEmpty() || drive.label == QLatin1String("no label") ? drive.root : drive.label;
  return file.fileName();
}

const QList<QIcon> &systemImageList() { return imageList().icons; }

int GetSystemImageList(int) {
  // The list lives as long as the program; its handle is fixed.
  return 1;
}

QIcon IconDrawnOver(const QIcon &icon, const std::function<void(QPainter &, qreal unit)> &draw) {
  QIcon out;
  for (const int size : {16, 24, 32}) {
    QPixmap pixmap = icon.pixmap(size, size);
    if (pixmap.isNull()) continue;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, pixmap.width() / 16.0);
    painter.end();
    out.addPixmap(pixmap);
  }
  return out;
}

QIcon IconWithOverlay(const QIcon &icon, int overlayIndex) {
  if (overlayIndex != kLinkOverlay || icon.isNull()) return icon;
  // The link mark: a small white square with a bent arrow, as the desktop
  // marks a link.
  return IconDrawnOver(icon, [](QPainter &painter, qreal s) {
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), s * 0.75));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0, 9 * s, 7 * s, 7 * s));
    QPainterPath arrow;
    arrow.moveTo(1.5 * s, 15 * s);
    arrow.quadTo(1.5 * s, 11 * s, 5 * s, 11 * s);
    painter.setPen(QPen(QColor(0x10, 0x50, 0xc0), 1.2 * s));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    painter.drawLine(QPointF(5 * s, 11 * s), QPointF(3.5 * s, 9.8 * s));
    painter.drawLine(QPointF(5 * s, 11 * s), QPointF(3.5 * s, 12.2 * s));
  });
}

QString AddTrailingBackslash(const QString &path) {
  // Unlike the core's routine, an empty path becomes the separator itself.
  return path.isEmpty() ? QStringLiteral("/") : EnsureTrailingBackslash(path);
}

}  // namespace vh
