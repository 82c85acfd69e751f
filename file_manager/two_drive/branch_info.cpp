#include "file_manager/two_drive/branch_info.h"

#include <QFileInfo>
#include <cmath>

#include "common/core/folder_walk.h"
#include "common/platform/system/vb_format.h"

namespace vh::shelver {

namespace {
const QString kZeroSizeMarker = QStringLiteral("       ( zero size ! )");

QString orZero(const QString &s) { return s.isEmpty() ? QStringLiteral("0") : s; }
QString lastPart(const QString &path) {
  if (path == QLatin1String("/")) return path;
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
}  // namespace

bool IsCorruptName(const QString &pathOrName, NameRule rule, const QString &allowed) {
  const QString text = rule == NameRule::Name ? lastPart(pathOrName) : pathOrName;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == ' ' || u == '.' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) continue;
    if (rule == NameRule::Path && (u == '/' || u == ':')) continue;
    if (allowed.contains(c)) continue;
    return true;
  }
  return false;
}

QString zeroSizeEntry(const QString &path) { return path + kZeroSizeMarker; }

QString pathOfCorruptEntry(const QString &entry) {
  if (entry.endsWith(kZeroSizeMarker)) return entry.left(entry.size() - kZeroSizeMarker.size());
  return entry;
}

BranchInfoCounts walkBranchInfo(const QString &start, const BranchInfoWalkOptions &o) {
  BranchInfoCounts c;
  FolderWalkOptions w;
  w.templates = o.templates.trimmed().isEmpty() ? QStringLiteral("*.*") : o.templates;
  w.recurse = o.branch;
  w.includeHidden = true;
  w.fileDetails = true;
  w.secondsOnly = true;
  w.keepLinks = true;
  w.oneFileSystem = true;
  w.enterFolder = [&](const QString &folder) {
    if (o.keepGoing && !o.keepGoing(folder)) {
      c.abandoned = true;
      return false;
    }
    return true;
  };
  if (o.keepGoing && !o.keepGoing(start)) {
    c.abandoned = true;
    return c;
  }
  const FolderWalkResult r = walkFolderTree(start, w, [&](const WalkedFolder &folder) {
    if (c.abandoned) return false;
    ++c.folders;
    c.tree.push_back({lastPart(folder.path), folder.depth});
    if (o.checkNames && o.scanFolderNames && IsCorruptName(folder.path, NameRule::Path, o.allowed)) {
      c.corruptDirs << folder.path;
      ++c.corruptDirCount;
    }
    const QString prefix = folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/');
    for (const WalkedFile &f : folder.files) {
      // A link to a folder is no file, and the walk does not follow it.
      if (f.link && QFileInfo(prefix + f.name).isDir()) continue;
      ++c.files;
      // A link is counted as a file of its own and never followed: its
      // target is counted where it lies.
      const qint64 size = f.link ? 0 : std::max<qint64>(0, f.size);
      if (o.checkNames && o.scanFileNames) {
        const QString path = prefix + f.name;
        if (o.reportZeroSize && !f.link && size == 0) {
          c.corruptFiles << zeroSizeEntry(path);
          ++c.corruptFileCount;
        }
        if (IsCorruptName(f.name, NameRule::Name, o.allowed)) {
          c.corruptFiles << path;
          ++c.corruptFileCount;
        }
      }
      c.totalBytes += double(size);
    }
    return true;
  });
  c.unreadableFolders = r.unreadableFolders;
  // Names the system cannot read back as text are corrupt whatever the rule.
  if (o.checkNames && o.scanFileNames)
    for (const QString &n : r.unreadableNames) {
      c.corruptFiles << n;
      ++c.corruptFileCount;
    }
  return c;
}

QString branchSizeText(double bytes) {
  const QString text = orZero(formatNumber(bytes, QStringLiteral("###,###,###")));
  const qsizetype n = text.size();
  if (n >= 9 && n <= 12)
    return text + QStringLiteral("   ( ") + text.left(n - 8) + QLatin1Char('.') + text.at(n - 7) + QStringLiteral(" MB )");
  if (n >= 13)
    return text + QStringLiteral("   ( ") + text.left(n - 12) + QLatin1Char('.') + text.at(n - 11) +
           QStringLiteral(" GB )");
  return text;
}

QString driveShortForm(const QString &formatted) {
  const qsizetype n = formatted.size();
  if (n < 9) return formatted + QStringLiteral("  bytes");
  if (n <= 12) return formatted.left(n - 8) + QStringLiteral("  MB");
  return formatted.left(n - 12) + QStringLiteral("  GB");
}

QString branchInfoReport(const BranchInfoCounts &c, const BranchReportFacts &f) {
  const QString crlf = QStringLiteral("\r\n");
  QString t;
  t += crlf;
  t += QStringLiteral(" No. of folders   ") + QString::number(c.folders) + crlf;
  t += QStringLiteral(" No. of files       ") + orZero(formatNumber(double(c.files), QStringLiteral("###,###,###"))) + crlf;
  t += QStringLiteral(" Total size         ") + branchSizeText(c.totalBytes) + crlf;
  t += QStringLiteral(" File template    ") + f.templates + crlf + crlf;
  // Drive values to whole millions of bytes.
  const double total = std::floor(double(f.driveTotal) / 1e6) * 1e6;
  const double free = std::floor(double(f.driveFree) / 1e6) * 1e6;
  const QString totalText = orZero(formatNumber(total, QStringLiteral("###,###,###,###")));
  const QString freeText = orZero(formatNumber(free, QStringLiteral("###,###,###,###")));
  const QString usedText = orZero(formatNumber(total - free, QStringLiteral("###,###,###")));
  t += QStringLiteral(" Drive size        ") + driveShortForm(totalText) + QStringLiteral("  ( ") + totalText +
       QStringLiteral(" bytes )") + crlf;
  t += QStringLiteral(" Used by data    ") + driveShortForm(usedText) + QStringLiteral("  ( ") + usedText +
       QStringLiteral(" bytes )") + crlf;
  t += QStringLiteral(" Free space       ") + driveShortForm(freeText) + QStringLiteral("  ( ") + freeText +
       QStringLiteral(" bytes )") + crlf + crlf;
  t += QStringLiteral("  Folder ") + f.folder + crlf + crlf;
  if (f.withTree) {
    t += QStringLiteral(" Tree branch: ") + crlf + crlf;
    for (const BranchTreeFolder &folder : c.tree)
      t += QLatin1Char(' ') + QString(8 * folder.depth, QLatin1Char(' ')) + folder.name + crlf;
    t += crlf;
  }
  return t;
}

QString corruptListsClipboardText(const QStringList &files, const QStringList &dirs) {
  const QString crlf = QStringLiteral("\r\n");
  QString t = crlf + QStringLiteral("List of corrupt file names:") + crlf + crlf;
  for (const QString &f : files) t += f + crlf;
  t += crlf + QStringLiteral("List of corrupt folder names:") + crlf + crlf;
  for (const QString &d : dirs) t += d + crlf;
  t += crlf +
       QStringLiteral("N.B.: The above names probably contain non-LowerAscii characters, i.e. with numerical values "
                      "greater than 126.") +
       crlf;
  return t;
}

QString corruptNamesHelpText() {
  return QStringLiteral(
      "Files are regarded as corrupt if the following is true:\r\n\r\n1) The length of a file is zero bytes.\r\n2) A "
      "file name contains non-ASCII characters.\r\n3) It contains punctuation (see first screen).\r\n\r\nN.B. 2) and "
      "3) apply to folders as well.\r\n");
}

}  // namespace vh::shelver
