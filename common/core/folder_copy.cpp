#include "common/core/folder_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>

#include "common/core/file_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/recycle_bin.h"
#include "common/core/whole_copy.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"

namespace vh {

namespace {

QString withoutClosingSlash(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

bool isRootFolder(const QString &path) {
  const QString p = withoutClosingSlash(QDir::cleanPath(path));
  return p == QLatin1String("/") || isDriveRoot(p);
}

// The path with links and "." and ".." resolved; the cleaned path when it
// does not exist.
QString resolved(const QString &path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? withoutClosingSlash(QDir::cleanPath(path)) : canonical;
}

struct FolderNode {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FolderNode &o) const { return device == o.device && inode == o.inode; }
};

bool nodeOf(const QString &path, FolderNode *node) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  *node = {st.st_dev, st.st_ino};
  return true;
}

bool deviceOf(const QString &path, dev_t *device) {
  FolderNode node;
  if (!nodeOf(path, &node)) return false;
  *device = node.device;
  return true;
}

// The copy would reach `inner` from `outer`: it lies below it, and every
// folder on the way is on the outer folder's file system (the copy does
// not leave it).  The folders on the way are told by device and inode as
// well as by path: a folder mounted a second time (a bind mount) is the
// same folder under a path that no link resolution reveals, and a copy
// into it would copy its own copies without end.
bool reachableInside(const QString &outer, const QString &inner) {
  const QString o = resolved(outer), i = resolved(inner);
  if (i == o) return true;
  FolderNode top;
  const bool topKnown = nodeOf(o, &top);
  const QString prefix = o == QLatin1String("/") ? o : o + QLatin1Char('/');
  if (i.startsWith(prefix)) {
    if (!topKnown) return true;
    for (QString step = i; step.size() > o.size(); step = QFileInfo(step).path()) {
      FolderNode here;
      if (nodeOf(step, &here) && here.device != top.device) return false;
    }
    return true;
  }
  if (!topKnown) return false;
  bool crossed = false;
  for (QString step = i;; step = QFileInfo(step).path()) {
    FolderNode here;
    if (nodeOf(step, &here)) {
      if (here == top) return !crossed;
      if (here.device != top.device) crossed = true;
    }
    if (step == QLatin1String("/") || step.isEmpty() || QFileInfo(step).path() == step) return false;
  }
}

QString lastSection(const QString &path) {
  const QString p = withoutClosingSlash(path);
  return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

QString folderCopyDestination(const QString &source, const QString &target) {
  const QString t = withoutClosingSlash(QDir::cleanPath(target));
  if (isRootFolder(source)) return t;
  return (t == QLatin1String("/") ? t : t + QLatin1Char('/')) + lastSection(QDir::cleanPath(source));
}

QString sameSourceAndTargetText(const QString &target, const QString &source) {
  return QStringLiteral("Source and target are the same !  Operation cannot continue.\t\r\n\r\n") +
         QDir::toNativeSeparators(target) + QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(source) +
         QStringLiteral("\r\n");
}

QString targetInsideSourceText(const QString &target, const QString &source) {
  return joinLines({QStringLiteral("The target folder lies inside the folder to be copied !  Operation cannot continue."),
                    QString(), QStringLiteral("Target:  ") + QDir::toNativeSeparators(target),
                    QStringLiteral("Source:  ") + QDir::toNativeSeparators(source)});
}

namespace {
// A link where the copy makes or fills a folder leads elsewhere: whatever
// the copy wrote through it would land, and replace files, where it leads.
QString linkInTheWayText(const QString &path) {
  return joinLines({QStringLiteral("A link of the folder's name is in the way; nothing is copied through it:"), QString(),
                    QDir::toNativeSeparators(path)});
}
const QString kLinkInTarget = QStringLiteral("a link of this name is in the target folder; nothing was copied through it");
}  // namespace

QString folderCopyProblem(const QString &source, const QString &target, FolderOpKind kind) {
  if (!QFileInfo(source).isDir())
    return joinLines({QStringLiteral("This folder is not there (any more):"), QString(), QDir::toNativeSeparators(source)});
  if (!QFileInfo(target).isDir())
    return joinLines({QStringLiteral("The target folder is not there:"), QString(), QDir::toNativeSeparators(target)});
  // One folder by links or a second mount alike.
  if (pathsReachOneFile(source, target)) return sameSourceAndTargetText(target, source);
  // Moving a root would copy it and then end at the root, which cannot be
  // deleted: nothing is begun.
  if (kind == FolderOpKind::Move && isRootFolder(source)) return QStringLiteral("You cannot move the root directory!");
  if (reachableInside(source, target)) return targetInsideSourceText(target, source);
  const QString destination = folderCopyDestination(source, target);
  const QFileInfo d(destination);
  // The destination may be the source itself (the target is the source's
  // own parent) or a link into it: the copy would overwrite what it reads.
  if (d.exists() && reachableInside(source, destination)) return sameSourceAndTargetText(destination, source);
  if (d.isSymLink()) return linkInTheWayText(destination);
  if (d.exists() && !d.isDir())
    return joinLines({QStringLiteral("A file of the folder's name is in the way:"), QString(),
                      QDir::toNativeSeparators(destination)});
  return {};
}

FolderCopyOutcome copyFolderTree(const QString &source, const QString &target, FolderOpKind kind,
                                 const FolderCopyCallbacks &callbacks) {
  FolderCopyOutcome out;
  const QString from = withoutClosingSlash(QDir::cleanPath(source));
  out.destination = folderCopyDestination(from, target);
  const auto note = [&out](const QString &path, const QString &why) {
    out.notCopied << QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
  };
  if (QFileInfo(out.destination).isSymLink()) {
    note(from, kLinkInTarget);
    if (kind == FolderOpKind::Move) out.sourceKeptReason = QStringLiteral("Not every file arrived in the target.");
    return out;
  }
  dev_t sourceDevice = 0;
  const bool deviceKnown = deviceOf(from, &sourceDevice);
  dev_t targetDevice = 0;
  if (kind == FolderOpKind::Move && deviceKnown && !isRootFolder(from) && !QFileInfo(out.destination).exists() &&
      !QFileInfo(out.destination).isSymLink() && deviceOf(target, &targetDevice) && targetDevice == sourceDevice &&
      ::rename(QFile::encodeName(from).constData(), QFile::encodeName(out.destination).constData()) == 0) {
    out.renamed = true;
    return out;
  }

  FolderWalkOptions options;
  options.includeHidden = true;
  options.keepLinks = true;
  // The copy needs no order; sorting every listing only costs time.
  options.unordered = true;
  // A mount below the source belongs to another drive: it is named, and a
  // move then keeps the source.
  const int fromLength = from == QLatin1String("/") ? 0 : int(from.size());
  options.enterFolder = [&](const QString &folder) {
    if (QFileInfo(out.destination + folder.mid(fromLength)).isSymLink()) {
      note(folder, kLinkInTarget);
      return false;
    }
    dev_t here = 0;
    if (!deviceKnown || !deviceOf(folder, &here) || here == sourceDevice) return true;
    note(folder, QStringLiteral("on another drive, not copied"));
    return false;
  };
  // Folders whose own mode would keep their copies' files out (no write or
  // search right for the owner) get that mode only once all is in them.
  QList<std::pair<QByteArray, mode_t>> closedLater;
  const FolderWalkResult walked = walkFolderTree(from, options, [&](const WalkedFolder &folder) {
    if (callbacks.keepGoing && !callbacks.keepGoing()) {
      out.stopped = true;
      return false;
    }
    const QString below = folder.depth == 0 ? QString() : folder.path.mid(fromLength);
    const QString made = out.destination + below;
    const QByteArray madeName = QFile::encodeName(made);
    struct stat own {};
    const bool modeKnown = ::stat(QFile::encodeName(folder.path).constData(), &own) == 0;
    const mode_t mode = modeKnown ? (own.st_mode & 07777) : mode_t(0755);
    const mode_t open = S_IRWXU;
    bool madeNow = ::mkdir(madeName.constData(), mode | open) == 0;
    if (!madeNow && !QFileInfo(made).isDir()) {
      // A missing parent (the first folder of a copy into a fresh place).
      madeNow = QDir().mkpath(made) && QFileInfo(made).isDir();
      if (!madeNow) {
        note(folder.path, QStringLiteral("the folder could not be made in the target, nor its %1 file(s) copied")
                              .arg(folder.files.size()));
        return true;
      }
    }
    if (madeNow) {
      // The umask may have taken rights the source folder has.
      ::chmod(madeName.constData(), mode | open);
      if ((mode & open) != open) closedLater.append({madeName, mode});
      ++out.foldersMade;
    }
    if (folder.files.isEmpty()) return true;
    // Each file is found by its name in the two folders held open, not
    // along its whole path at every step of its copy; a folder made just
    // now holds none of them yet.  The files of a folder are copied several
    // at once, as many small files keep one copy waiting on the system
    // most of its time.
    CopyFolders copyFolders;
    copyFolders.setSource(folder.path);
    copyFolders.setTarget(made);
    QStringList names;
    names.reserve(folder.files.size());
    for (const WalkedFile &file : folder.files) names << file.name;
    const auto pathOf = [&folder, &names](qsizetype i) -> QString {
      return folder.path + QLatin1Char('/') + names.at(i);
    };
    bool stopped = false;
    const std::vector<WholeCopyResult> copied = copyWholeFiles(
        copyFolders, names,
        [&](qsizetype i) {
          if (callbacks.reached) callbacks.reached(pathOf(i));
        },
        [&] {
          stopped = callbacks.keepGoing && !callbacks.keepGoing();
          return !stopped;
        });
    for (size_t i = 0; i < copied.size(); ++i) {
      if (copied[i].ok)
        ++out.filesCopied;
      else
        note(pathOf(qsizetype(i)), copied[i].error.isEmpty() ? QStringLiteral("not copied") : copied[i].error);
    }
    if (stopped) out.stopped = true;
    return !stopped;
  });
  for (qsizetype i = closedLater.size() - 1; i >= 0; --i) ::chmod(closedLater.at(i).first.constData(), closedLater.at(i).second);
  for (const QString &f : walked.unreadableFolders) note(f, QStringLiteral("the folder cannot be read"));
  for (const QString &f : walked.unreadableNames) note(f, QStringLiteral("a name this system cannot spell"));
  for (const QString &f : walked.specialEntries) note(f, QStringLiteral("a device, pipe or socket"));
  if (walked.stopped) out.stopped = true;

  if (kind == FolderOpKind::Move) {
    if (!out.complete())
      out.sourceKeptReason = out.stopped ? QStringLiteral("The copy was stopped.")
                                         : QStringLiteral("Not every file arrived in the target.");
    else if (moveToRecycleBin(from, &out.sourceKeptReason))
      out.sourceTrashed = true;
  }
  return out;
}

QString folderCopyFailuresText(const FolderCopyOutcome &outcome, FolderOpKind kind) {
  QStringList lines;
  if (!outcome.notCopied.isEmpty()) {
    lines << QStringLiteral("These were not copied:") << QString();
    constexpr int shown = 20;
    for (int i = 0; i < outcome.notCopied.size() && i < shown; ++i) lines << outcome.notCopied.at(i);
    if (outcome.notCopied.size() > shown)
      lines << QStringLiteral("... and %1 more.").arg(outcome.notCopied.size() - shown);
  }
  if (outcome.stopped) {
    if (!lines.isEmpty()) lines << QString();
    lines << QStringLiteral("The copy was stopped before its end.");
  }
  if (kind == FolderOpKind::Move && !outcome.sourceGone()) {
    if (!lines.isEmpty()) lines << QString();
    if (outcome.complete())
      lines << QStringLiteral("Every file was copied, but the source folder could not be moved to the Recycle Bin:")
            << outcome.sourceKeptReason;
    else
      lines << QStringLiteral("The source folder stays where it is; nothing of it was deleted.");
  }
  return joinLines(lines);
}

}  // namespace vh
