#include "common/file_dialogs/templates.h"

#include <QDir>
#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

QString templateDivider() {
  QString s;
  for (int i = 0; i < 12; ++i) {
    if (i > 0) s += QLatin1Char('+');
    s += QChar(0x2014);
  }
  return s;
}

QList<TemplateEntry> templateEntriesFromLines(const QStringList &lines) {
  QList<TemplateEntry> entries;
  bool wantPath = false;
  for (const QString &line : lines) {
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (!wantPath) {
      entries.append({line, QString()});
    } else {
      entries.last().path = line;
    }
    wantPath = !wantPath;
  }
  return entries;
}

QStringList templateListLines(const QList<TemplateEntry> &entries, const QString &listPath) {
  QStringList lines{QStringLiteral(";")};
  for (const TemplateEntry &e : entries) lines << e.description << e.path << QStringLiteral(";");
  lines << QStringLiteral(";") << QStringLiteral("; End of File: ") + listPath << QStringLiteral(";");
  return lines;
}

QString templateDescriptionOf(const QString &path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // A description beginning ";" or empty would be read back as a comment:
  // the leading semicolons go, and a name that is all extension keeps its
  // whole name.
  // A line break in a file's name would split the entry in two.
  auto readable = [](QString d) {
    d.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (d.startsWith(QLatin1Char(';'))) d.remove(0, 1);
    return d;
  };
  const QString stem = readable(dot > 0 ? name.left(dot) : dot == 0 ? QString() : name);
  if (!stem.trimmed().isEmpty()) return stem;
  const QString whole = readable(name);
  if (!whole.trimmed().isEmpty()) return whole;
  // A name of semicolons alone: shown in brackets, so it stays an entry.
  return QLatin1Char('(') + QString(name).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
         QLatin1Char(')');
}

QString templateDescriptionProblem(const QString &description) {
  if (description.isEmpty()) return QStringLiteral("A description cannot be empty.");
  if (description.startsWith(QLatin1Char(';')))
    return QStringLiteral("A description cannot begin with \";\": the list would read it as a comment.");
  if (description.contains(QLatin1Char('\n')) || description.contains(QLatin1Char('\r')))
    return QStringLiteral("A description cannot hold a line break.");
  return QString();
}

QString templateFilePath(const QString &entryPath, const QString &listPath) {
  const bool windowsForm = entryPath.size() > 1 && entryPath.at(1) == QLatin1Char(':');
  if (entryPath.isEmpty() || windowsForm || entryPath.startsWith(QLatin1Char('\\')) || !QFileInfo(entryPath).isRelative())
    return entryPath;
  return QFileInfo(listPath).absoluteDir().filePath(entryPath);
}

QString templateFileOnDisk(const QString &entryPath, const QString &listPath) {
  const QString path = templateFilePath(entryPath, listPath);
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  return nativeListPath(path);
}

bool readTemplateList(const QString &path, QList<TemplateEntry> &entries, QString *error) {
  // A list an editor saved as UTF-16 or UTF-32 is read by its characters:
  // byte by byte its marks and zero bytes would make garbage descriptions,
  // every later pair shifted, which a save would write over the list.  A
  // file of other bytes (a picture chosen under "All files") is no list.
  QByteArray bytes;
  QString reason;
  ListReadRules rules{QStringLiteral("The file is not a list of templates: it is left as it is.")};
  const ListFileStatus status = readListBytes(path, &bytes, &reason, rules);
  if (status != ListFileStatus::Ok) {
    if (error) *error = reason.isEmpty() ? QStringLiteral("The file does not exist.") : reason;
    return false;
  }
  entries = templateEntriesFromLines(splitListLines(bytes));
  return true;
}

QString templateListProblem(const QList<TemplateEntry> &entries) {
  for (const TemplateEntry &e : entries) {
    // A path that would read as a comment or be skipped shifts the pairs too.
    const QString problem = e.isDivider() ? QString() : templateDescriptionProblem(e.description);
    if (!problem.isEmpty()) return problem;
    if (e.path.startsWith(QLatin1Char(';')) || e.path.contains(QLatin1Char('\n')) || e.path.contains(QLatin1Char('\r')) ||
        (e.path.isEmpty() && &e != &entries.last()))
      return QStringLiteral("The path of \"") + e.description + QStringLiteral("\" cannot be written.");
  }
  return QString();
}

bool writeTemplateList(const QString &path, const QList<TemplateEntry> &entries, QString *error) {
  if (const QString problem = templateListProblem(entries); !problem.isEmpty()) {
    if (error) *error = problem;
    return false;
  }
  return writeListFile(path, templateListLines(entries, path), error);
}

QString customPatternListPath(const QString &programName) {
  return programFolder() + QLatin1Char('/') + programName + QStringLiteral("-CustomTemplates.lst");
}

}  // namespace vh
