#include "file_manager/two_drive/alter_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vh::shelver {

QString newNameProblem(const QString &name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("A file name cannot be empty.");
  if (name.contains(QLatin1Char('/')) || name == QLatin1String("..") || name == QLatin1String("."))
    return QStringLiteral("A new name cannot hold \"/\" or be \"..\": the file stays in its folder.");
  if (name.contains(QChar(0))) return QStringLiteral("A file name cannot hold a zero character.");
  return QString();
}

QString newSectionProblem(const QString &section) {
  if (section.contains(QLatin1Char('/')) || section.contains(QLatin1String("..")))
    return QStringLiteral("The NEW section cannot hold \"/\" or \"..\": the files stay in their folder.");
  return QString();
}

bool renameInFolder(const QString &folder, const QString &oldName, const QString &newName) {
  if (!newNameProblem(newName).isEmpty() || oldName.isEmpty() || oldName.contains(QLatin1Char('/'))) return false;
  const QDir dir(folder);
  const QByteArray from = QFile::encodeName(dir.filePath(oldName));
  const QByteArray to = QFile::encodeName(dir.filePath(newName));
  if (from == to) return false;
  // The system's rename replaces a file of the new name; RENAME_NOREPLACE
  // refuses it in the same step.  A file system without it gets a link and
  // an unlink, which refuse an existing name too.
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (QFileInfo(dir.filePath(oldName)).isDir()) return false;
  if (::link(from.constData(), to.constData()) != 0) return false;
  if (::unlink(from.constData()) != 0) {
    ::unlink(to.constData());
    return false;
  }
  return true;
}

QString sectionReplacedName(const QString &name, const QString &oldSection, const QString &newSection, bool appendMode) {
  if (appendMode) return name + newSection;
  const qsizetype at = oldSection.isEmpty() ? -1 : name.indexOf(oldSection, 0, Qt::CaseSensitive);
  if (at < 0) return QString();
  QString out = name;
  out.replace(at, oldSection.size(), newSection);
  return out;
}

QString numberedName(int position, int digits, const QString &name) {
  return QStringLiteral("%1_").arg(position, digits, 10, QLatin1Char('0')) + name;
}

QString numberingRemovedName(const QString &name) {
  qsizetype run = 0;
  while (run < name.size() && ((name.at(run) >= QLatin1Char('0') && name.at(run) <= QLatin1Char('9')) ||
                               name.at(run) == QLatin1Char('_')))
    ++run;
  if (run == 0) return QString();
  return name.mid(run).isNull() ? QStringLiteral("") : name.mid(run);
}

int numberDigitsFor(int selectedCount) {
  if (selectedCount < 100) return 2;
  if (selectedCount < 1000) return 3;
  return 4;
}

int targetNameLength(const QString &typed) {
  bool ok = false;
  const double v = typed.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return 0;
  const long rounded = std::lround(v);
  if (v < 1 || v > 255 || rounded < 1 || rounded > 255) return 0;
  return static_cast<int>(rounded);
}

QString renameErrorText(const QString &oldName, const QString &newName) {
  return QStringLiteral("Error renaming file: \r\n\r\n") + oldName + QStringLiteral("\r\n\r\nTo: \r\n\r\n") + newName;
}

}  // namespace vh::shelver
