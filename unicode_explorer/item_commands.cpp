#include "unicode_explorer/item_commands.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace vh::glyphatlas {

namespace {

const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");

bool copyTree(const QString &from, const QString &to, QString *error) {
  const QFileInfo source(from);
  if (source.isDir() && !source.isSymLink()) {
    if (!QDir().mkpath(to)) {
      *error = QStringLiteral("The folder could not be made: ") + to;
      return false;
    }
    const QDir dir(from);
    for (const QFileInfo &child : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
      if (!copyTree(child.filePath(), QDir(to).filePath(child.fileName()), error)) return false;
    return true;
  }
  QFile file(from);
  if (file.copy(to)) return true;
  *error = file.errorString();
  return false;
}

}  // namespace

QMimeData *fileClipboardData(const QStringList &paths, bool cut) {
  auto *data = new QMimeData;
  QList<QUrl> urls;
  QByteArray gnome = cut ? "cut" : "copy";
  for (const QString &p : paths) {
    const QUrl url = QUrl::fromLocalFile(p);
    urls << url;
    gnome += '\n' + url.toEncoded();
  }
  data->setUrls(urls);
  data->setData(kGnomeFiles, gnome);
  data->setText(paths.join(QLatin1Char('\n')));
  return data;
}

ClipboardFiles clipboardFiles(const QMimeData *data) {
  ClipboardFiles out;
  if (!data) return out;
  if (data->hasFormat(kGnomeFiles)) {
    const QList<QByteArray> lines = data->data(kGnomeFiles).split('\n');
    out.cut = !lines.isEmpty() && lines.first().trimmed() == "cut";
  }
  for (const QUrl &u : data->urls())
    if (u.isLocalFile()) out.paths << u.toLocalFile();
  return out;
}

QStringList pasteFiles(const ClipboardFiles &files, const QString &folder) {
  QStringList failures;
  const QString targetFolder = QFileInfo(folder).absoluteFilePath();
  for (const QString &path : files.paths) {
    const QFileInfo source(path);
    const QString target = QDir(targetFolder).filePath(source.fileName());
    if (!source.exists() && !source.isSymLink()) {
      failures << QStringLiteral("%1: it is no longer there").arg(path);
      continue;
    }
    if (QFileInfo(target).absoluteFilePath() == source.absoluteFilePath()) {
      failures << QStringLiteral("%1: it is already in this folder").arg(path);
      continue;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
      failures << QStringLiteral("%1: the folder already holds an item of that name").arg(path);
      continue;
    }
    const QString abs = source.absoluteFilePath();
    if (source.isDir() && (targetFolder == abs || targetFolder.startsWith(abs + QLatin1Char('/')))) {
      failures << QStringLiteral("%1: a folder cannot go into itself").arg(path);
      continue;
    }
    QString error;
    if (files.cut) {
      if (QFile::rename(path, target)) continue;
      // Another file system: a copy, then the original goes.
      if (copyTree(path, target, &error)) {
        const bool removed = source.isDir() && !source.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
        if (!removed) failures << QStringLiteral("%1: copied, but the original could not be removed").arg(path);
        continue;
      }
    } else if (copyTree(path, target, &error)) {
      continue;
    }
    failures << QStringLiteral("%1: %2").arg(path, error);
  }
  return failures;
}

QString renameEntry(const QString &folder, const QString &oldName, const QString &newName) {
  const QString name = newName.trimmed();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
      name.contains(QChar(0)))
    return QStringLiteral("A name may not be empty, \".\" or \"..\", nor hold \"/\".");
  if (name == oldName) return QString();
  const QDir dir(folder);
  if (QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink())
    return QStringLiteral("The folder already holds an item named \"%1\".").arg(name);
  if (!QFile::rename(dir.filePath(oldName), dir.filePath(name)))
    return QStringLiteral("\"%1\" could not be renamed.").arg(oldName);
  return QString();
}

QString trashFilesFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
}

QString invalidNameText(const QString &shownName) {
  return QStringLiteral("This name is not valid UTF-8, so it cannot be handled here:\r\n\r\n") + shownName;
}

}  // namespace vh::glyphatlas
