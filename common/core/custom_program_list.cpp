#include "common/core/custom_program_list.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"

namespace vh {

namespace {

bool namesFile(const QString &path) {
  if (path.trimmed().isEmpty()) return false;
  return QFileInfo(nativeListPath(path)).isFile();
}

QString swapProgramFiles(const QString &path) {
  static const QString plain = QStringLiteral("C:\\Program Files\\");
  static const QString x86 = QStringLiteral("C:\\Program Files (x86)\\");
  if (path.startsWith(x86, Qt::CaseInsensitive)) return plain + path.mid(x86.size());
  if (path.startsWith(plain, Qt::CaseInsensitive)) return x86 + path.mid(plain.size());
  return path;
}

}  // namespace

void bindCustomProgramLines(Host &host, const CustomProgramLines &l) {
  const std::pair<QString, int> roles[] = {
      {customlistrole::File, l.file},
      {customlistrole::PanelPlace + QStringLiteral(".Left"), l.left},
      {customlistrole::PanelPlace + QStringLiteral(".Top"), l.top},
      {customlistrole::PanelPlace + QStringLiteral(".Width"), l.width},
      {customlistrole::PanelPlace + QStringLiteral(".Height"), l.height},
      {customlistrole::Grid1Row, l.grid1Row},
      {customlistrole::Grid2Row, l.grid2Row},
      {customlistrole::GridFontName, l.gridFontName},
      {customlistrole::GridFontSize, l.gridFontSize},
      {customlistrole::GridFontBold, l.gridFontBold},
  };
  for (const auto &[role, line] : roles)
    if (line > 0) host.bindSetting(role, line);
}

CustomProgramList CustomProgramList::fromLines(const QStringList &lines) {
  CustomProgramList list;
  const int n = int(std::min<qsizetype>(lines.size(), kCustomProgramLines));
  for (int i = 0; i < n; ++i) {
    QString line = lines[i];
    if (line.contains(QLatin1String(".exe"), Qt::CaseInsensitive) && !namesFile(line)) line = swapProgramFiles(line);
    CustomProgramEntry &row = list.rows[size_t(i % kCustomProgramRows)];
    (i < kCustomProgramRows ? row.name : i < 2 * kCustomProgramRows ? row.path : row.folder) = line;
  }
  list.moreLinesInFile = std::any_of(lines.begin() + n, lines.end(), [](const QString &l) { return !l.trimmed().isEmpty(); });
  return list;
}

QStringList CustomProgramList::toLines() const {
  QStringList names, paths, folders;
  for (const CustomProgramEntry &row : rows) {
    names << row.name;
    paths << (row.named() ? row.path : QString());
    folders << (row.named() ? row.folder : QString());
  }
  return names + paths + folders;
}

bool CustomProgramList::insertRow(int row) {
  if (row < 0 || row >= kCustomProgramRows) return false;
  if (rows.back().named()) return false;
  for (int i = kCustomProgramRows - 1; i > row; --i) rows[size_t(i)] = rows[size_t(i - 1)];
  rows[size_t(row)] = CustomProgramEntry();
  return true;
}

void CustomProgramList::deleteRow(int row) {
  if (row < 0 || row >= kCustomProgramRows) return;
  for (int i = row; i < kCustomProgramRows - 1; ++i) rows[size_t(i)] = rows[size_t(i + 1)];
  rows.back() = CustomProgramEntry();
}

bool CustomProgramList::moveRow(int row, int delta) {
  const int other = row + delta;
  if (row < 0 || row >= kCustomProgramRows || other < 0 || other >= kCustomProgramRows || delta == 0) return false;
  std::swap(rows[size_t(row)], rows[size_t(other)]);
  return true;
}

QString switchedX86Path(const QString &path) {
  static const QString mark = QStringLiteral(" (x86)");
  if (!path.contains(QLatin1String("Program Files"))) return path;
  QString out = path;
  if (const qsizetype at = out.indexOf(mark); at >= 0) return out.remove(at, mark.size());
  return out.insert(out.indexOf(QLatin1String("Files")) + 5, mark);
}

int CustomProgramList::switchX86() {
  int switched = 0;
  for (CustomProgramEntry &row : rows) {
    if (row.path.isEmpty() || !row.path.contains(QLatin1String("Program Files"))) continue;
    row.path = switchedX86Path(row.path);
    const qsizetype cut = std::max(row.path.lastIndexOf(QLatin1Char('\\')), row.path.lastIndexOf(QLatin1Char('/')));
    row.folder = cut < 0 ? QString() : row.path.left(cut);
    ++switched;
  }
  return switched;
}

int CustomProgramList::shownRowCount() const {
  for (int i = kCustomProgramRows - 1; i >= 0; --i)
    if (rows[size_t(i)].named()) return i + 1;
  return 0;
}

bool CustomProgramList::operator==(const CustomProgramList &other) const {
  for (int i = 0; i < kCustomProgramRows; ++i) {
    const CustomProgramEntry &a = rows[size_t(i)], &b = other.rows[size_t(i)];
    if (a.name != b.name || a.path != b.path || a.folder != b.folder) return false;
  }
  return true;
}

CustomGridSplit splitCustomRows(int shownRows) {
  const int n = std::clamp(shownRows, 0, kCustomProgramRows);
  return {(n + 1) / 2, n / 2};
}

CustomListRead readCustomProgramList(const QString &storedPath, CustomProgramList &list, QString *located) {
  QString path = storedPath;
  if (!path.isEmpty() && !namesFile(path)) {
    const QString other = MapDriveFolderPath(path);
    if (namesFile(other)) path = other;
  }
  if (located) *located = path;
  if (path.isEmpty() || !namesFile(path)) return CustomListRead::Missing;
  const QString file = nativeListPath(path);
  // Read whole, a file of gigabytes would take the memory and the time of
  // the window that opens it.
  if (QFileInfo(file).size() > kCustomListMaxBytes) {
    withholdListFile(file);
    return CustomListRead::Unreadable;
  }
  // One read serves the look for a zero byte and the lines.
  QByteArray bytes;
  QString error;
  const ListFileStatus status = readListFileBytes(file, &bytes, &error);
  if (status == ListFileStatus::ReadError) withholdListFile(file);
  if (status != ListFileStatus::Ok) return CustomListRead::Unreadable;
  // An editor's "Unicode" form holds the list's characters.
  if (!wideListAsUtf8(&bytes) || !isListFileBytes(bytes)) return CustomListRead::Damaged;
  return customListFromLines(splitListLines(bytes), list);
}

CustomListRead customListFromLines(const QStringList &lines, CustomProgramList &list) {
  // A list is text: a NUL byte marks a file of another kind, or a damaged one.
  for (const QString &line : lines)
    if (line.contains(QChar(0))) return CustomListRead::Damaged;
  list = CustomProgramList::fromLines(lines);
  return CustomListRead::Read;
}

bool writeCustomProgramList(const QString &path, const CustomProgramList &list, QString *error) {
  if (path.trimmed().isEmpty()) {
    if (error) *error = QStringLiteral("No file name");
    return false;
  }
  QStringList lines = list.toLines();
  // A value holding a line break would shift every later line: the break
  // becomes a blank.
  for (QString &line : lines) line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return writeListFile(nativeListPath(path), lines, error);
}

namespace {

// The program file a row names.  A name may end in a blank, so the path as
// it stands comes first, then without its outer blanks; a bare name is a
// program on PATH, and a path that begins at no root is never looked for in
// the current folder.
QString customProgramFile(const QString &program) {
  for (const QString &candidate : {program, program.trimmed()}) {
    if (candidate.trimmed().isEmpty()) continue;
    const QString native = nativeListPath(candidate);
    if (!QDir::isAbsolutePath(native)) return userProgramPath(candidate);
    if (QFileInfo(native).isFile()) return native;
  }
  return QString();
}

QString customStartFolder(const QString &folder) {
  for (const QString &candidate : {folder, folder.trimmed()}) {
    if (candidate.trimmed().isEmpty()) continue;
    const QString native = nativeListPath(candidate);
    if (QDir::isAbsolutePath(native) && QFileInfo(native).isDir()) return native;
  }
  return QString();
}

}  // namespace

bool StartCustomProgram(const QString &program, const QString &folder,
                        const std::function<void(const QString &)> &cannotLocate) {
  const QString file = customProgramFile(program);
  if (file.isEmpty()) {
    const QString shown = program.trimmed();
    cannotLocate ? cannotLocate(shown) : ShowCannotLocate(shown);
    return false;
  }
  QCoreApplication::processEvents();
  return startProgramOrTell(ProgramStart{file, {}, customStartFolder(folder)});
}

bool ReadCustomProgramList(CustomProgramList &list, const std::function<void(const QString &)> &cannotLocate,
                           CustomListRead *outcome) {
  Host &host = Host::current();
  const QString stored = host.setting(customlistrole::File).toString();
  QString located;
  const CustomListRead result = readCustomProgramList(stored, list, &located);
  if (outcome) *outcome = result;
  if (result == CustomListRead::Missing) {
    if (!stored.isEmpty()) cannotLocate ? cannotLocate(stored) : ShowCannotLocate(stored);
    return false;
  }
  if (result == CustomListRead::Damaged) {
    msgBox(notAProgramListText(located), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (result == CustomListRead::Unreadable) {
    // The list is there but could not be read: said, never passed over.
    msgBox(QStringLiteral("The list of programs could not be read:") + QStringLiteral("\r\n\r\n") +
               QDir::toNativeSeparators(located) + QStringLiteral("\r\n\r\nIt is left as it is."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (located != stored) host.setSetting(customlistrole::File, located);
  return result == CustomListRead::Read;
}

}  // namespace vh
