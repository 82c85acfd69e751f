#include "unicode_explorer/item_commands.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>
#include <future>
#include <cstdio>
#include <sys/stat.h>

#include "common/platform/system/positional_settings.h"

namespace vh::glyphatlas {

namespace {

const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");

// Smaller files are copied in less time than a thread takes to start.
constexpr qint64 kCopyBesideBytes = 8 * 1024 * 1024;

// A large file is copied on a thread of its own, so that the caller's
// window is painted and a stop is seen meanwhile; the copy itself is not
// broken off.
bool copyFile(const QString &from, const QString &to, QString *error, const PasteGoing &keepGoing, bool *stopped) {
  const auto copy = [from, to] {
    QFile file(from);
    return file.copy(to) ? QString() : file.errorString().isEmpty() ? QStringLiteral("not copied") : file.errorString();
  };
  QString failure;
  if (!keepGoing || QFileInfo(from).size() < kCopyBesideBytes) {
    failure = copy();
  } else {
    std::future<QString> done = std::async(std::launch::async, copy);
    while (done.wait_for(std::chrono::milliseconds(30)) != std::future_status::ready)
      if (!keepGoing(from)) *stopped = true;
    failure = done.get();
  }
  if (failure.isEmpty()) return true;
  // Named, so that a failure inside a folder says which of its files it was.
  *error = from + QStringLiteral(": ") + failure;
  return false;
}

bool copyTree(const QString &from, const QString &to, QString *error, const PasteGoing &keepGoing, bool *stopped) {
  const QFileInfo source(from);
  if (source.isDir() && !source.isSymLink()) {
    if (!QDir().mkpath(to)) {
      *error = QStringLiteral("The folder could not be made: ") + to;
      return false;
    }
    const QDir dir(from);
    for (const QFileInfo &child : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
      if (*stopped || (keepGoing && !keepGoing(child.filePath()))) {
        *stopped = true;
        return false;
      }
      if (!copyTree(child.filePath(), QDir(to).filePath(child.fileName()), error, keepGoing, stopped)) return false;
    }
    return true;
  }
  // A pipe blocks its reader until something writes into it, and a device
  // such as /dev/zero never ends: copying either would hold the window for
  // good, or fill the disk.
  if (source.exists() && !source.isFile() && !source.isDir()) {
    *error = from + QStringLiteral(": ") + notAFileReason();
    return false;
  }
  return copyFile(from, to, error, keepGoing, stopped);
}

// The folder, or a folder inside it, by any path: a link into the folder
// being copied is the folder itself, and copying into it would copy the
// copy again, deeper and deeper, until paths grow too long.
bool insideOf(const QString &folder, const QFileInfo &source) {
  const QString abs = source.absoluteFilePath();
  if (folder == abs || folder.startsWith(abs + QLatin1Char('/'))) return true;
  if (source.isSymLink()) return false;
  const QString real = source.canonicalFilePath(), realFolder = QFileInfo(folder).canonicalFilePath();
  return !real.isEmpty() && !realFolder.isEmpty() &&
         (realFolder == real || realFolder.startsWith(real == QLatin1String("/") ? real : real + QLatin1Char('/')));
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
  for (const QUrl &u : data->urls()) {
    if (!u.isLocalFile()) continue;
    // Another file manager names such a file by its bytes; its decoded
    // text would be the file of the lossy name, which a cut would move.
    const QByteArray bytes = QByteArray::fromPercentEncoding(u.path(QUrl::FullyEncoded).toLatin1());
    if (QByteArrayView(bytes).isValidUtf8()) out.paths << u.toLocalFile();
    else out.unnamed << QString::fromUtf8(bytes) + QStringLiteral("  [name not in UTF-8]");
  }
  return out;
}

QStringList pasteFiles(const ClipboardFiles &files, const QString &folder, const PasteGoing &keepGoing) {
  QStringList failures;
  const QString targetFolder = QFileInfo(folder).absoluteFilePath();
  bool stopped = false;
  for (const QString &path : files.paths) {
    if (stopped || (keepGoing && !keepGoing(path))) {
      stopped = true;
      failures << QStringLiteral("%1: not pasted, the paste was stopped").arg(path);
      continue;
    }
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
    if (source.isDir() && insideOf(targetFolder, source)) {
      failures << QStringLiteral("%1: a folder cannot go into itself").arg(path);
      continue;
    }
    QString error;
    bool copied = false;
    if (files.cut) {
      if (QFile::rename(path, target)) continue;
      // Another file system: a copy, then the original goes.
      copied = copyTree(path, target, &error, keepGoing, &stopped);
      if (copied) {
        const bool removed = source.isDir() && !source.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
        if (!removed) failures << QStringLiteral("%1: copied, but the original could not be removed").arg(path);
        continue;
      }
    } else {
      copied = copyTree(path, target, &error, keepGoing, &stopped);
      if (copied) continue;
    }
    // A folder stopped part way keeps what was copied of it, and a cut
    // keeps its original whole.
    if (stopped && error.isEmpty())
      failures << QStringLiteral("%1: stopped part way; what was copied so far is kept%2")
                      .arg(path, files.cut ? QStringLiteral(", and so is the original") : QString());
    else if (error.startsWith(path + QStringLiteral(": ")))
      failures << error;  // the item itself is what could not be copied
    else if (source.isDir() && QFileInfo(target).isDir())
      // Made part way: the copy is not whole, and a cut has not moved it.
      failures << QStringLiteral("%1: %2; what was copied so far is kept%3")
                      .arg(path, error.endsWith(QLatin1Char('.')) ? error.chopped(1) : error,
                           files.cut ? QStringLiteral(", and so is the original") : QString());
    else
      failures << QStringLiteral("%1: %2").arg(path, error);
  }
  return failures;
}

namespace {

bool unfitName(const QString &name) {
  return name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
         name.contains(QLatin1Char('/')) || name.contains(QChar(0));
}

QString unfitNameText() { return QStringLiteral("A name may not be empty, \".\" or \"..\", nor hold \"/\"."); }

}  // namespace

QString renameEntryBytes(const QByteArray &folder, const QByteArray &oldName, const QString &newName) {
  if (unfitName(newName)) return unfitNameText();
  const QByteArray name = QFile::encodeName(newName);
  if (name == oldName) return QString();
  QByteArray dir = folder;
  if (!dir.endsWith('/')) dir += '/';
  const QByteArray from = QByteArray(dir).append(oldName), to = QByteArray(dir).append(name);
  struct stat st;
  if (::lstat(to.constData(), &st) == 0)
    return QStringLiteral("The folder already holds an item named \"%1\".").arg(newName);
  if (::rename(from.constData(), to.constData()) != 0)
    return QStringLiteral("\"%1\" could not be renamed.").arg(QString::fromUtf8(oldName));
  return QString();
}

QString renameEntry(const QString &folder, const QString &oldName, const QString &newName) {
  // Blanks at either end belong to the name: trimming them would rename a
  // file whose name ends in a blank when the user only said OK, or onto
  // another file's name.
  const QString &name = newName;
  if (unfitName(name)) return unfitNameText();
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
