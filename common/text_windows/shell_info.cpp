#include "common/text_windows/shell_info.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMimeDatabase>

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

// One image per kind of icon: a folder, a drive, each file type.
int indexFor(const QFileInfo &info) {
  static const QMimeDatabase mimes;
  QString key;
  if (info.isDir()) key = isDriveRoot(info.absoluteFilePath()) ? QStringLiteral("drive") : QStringLiteral("folder");
  else key = QStringLiteral("type:") + mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
  ImageList &list = imageList();
  if (const auto it = list.byKey.constFind(key); it != list.byKey.constEnd()) return *it;
  QIcon icon = QFileIconProvider().icon(info);
  if (icon.isNull()) icon = list.icons.first();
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
    if (!QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) bits |= sfgao::HasSubfolder;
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

QString AddTrailingBackslash(const QString &path) {
  // Unlike the core's routine, an empty path becomes the separator itself.
  return path.isEmpty() ? QStringLiteral("/") : EnsureTrailingBackslash(path);
}

}  // namespace vh
