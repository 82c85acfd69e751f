#include "common/file_dialogs/topical_list.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <optional>
#include <QFileInfo>

#include <QDir>

#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/drives.h"

namespace vh {

QString topicalSeparatorText() { return QStringLiteral(".   ").repeated(18); }

QString topicalShelverSeparatorText() { return QLatin1Char('-') + QStringLiteral("+-").repeated(16); }

QString topicalFolderForm(const QString &folder) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
  return folder + QLatin1Char('/');
}

QString topicalDefaultListPath() { return QDir(programFolder()).filePath(QStringLiteral("TopicalList.lst")); }

QString topicalEntryProblem(const TopicalEntry &entry) {
  const QString problem = listEntryProblem(entry.name);
  return problem.isEmpty() ? listEntryProblem(entry.folder) : problem;
}

TopicalKind topicalKind(const TopicalEntry &entry) {
  if (entry.name.trimmed().isEmpty()) return TopicalKind::Blank;
  if (entry.isSeparator()) return TopicalKind::Separator;
  if (entry.folder.isEmpty()) return TopicalKind::Heading;
  const QFileInfo info(entry.path());
  if (info.isFile()) return TopicalKind::File;
  const bool folderThere = QFileInfo(entry.folder).isDir();
  if (folderThere && !entry.name.contains(QLatin1Char('.'))) return TopicalKind::Folder;
  return TopicalKind::MissingFile;
}

int topicalIconNumber(const QString &path) {
  if (!QFileInfo(path).isFile()) return 12;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0) return 1;
  static const QHash<QString, int> byEnding = [] {
    QHash<QString, int> h;
    const struct {
      int number;
      const char *endings;
    } table[] = {{5, "RTF"},
                 {6, "DOC DOCX"},
                 {11, "PDF"},
                 {7, "PPT PPTX"},
                 {8, "XLS XLSX"},
                 {9, "HTM HTML XHTML PHP"},
                 {10, "TXT ASC"},
                 {4, "LST LOG"},
                 {13, "DIC"},
                 {14, "MP3 WAV"},
                 {15, "JPG JPEG BMP PNG TIF TIFF ICO GIF PDR"},
                 {16, "MP4 MOV FLV MPG"},
                 {17, "VHX"},
                 {18, "VAV TDY"},
                 {19, "GLI"},
                 {20, "CFL"},
                 {21, "TRM"},
                 {22, "IBX"},
                 {23, "DBF"},
                 {24, "PUB"},
                 {25, "MDB ACCDB"},
                 {26, "EXE BAT"},
                 {27, "LNK PBK URL"}};
    for (const auto &row : table)
      for (const QString &e : QString::fromLatin1(row.endings).split(QLatin1Char(' '))) h.insert(e, row.number);
    return h;
  }();
  return byEnding.value(path.mid(dot + 1).toUpper(), 1);
}

QList<TopicalEntry> parseTopicalList(const QByteArray &bytes, QStringList *trailingComments) {
  const QStringList lines = splitListLines(bytes);
  const auto isComment = [](const QString &line) { return line.startsWith(QLatin1Char(';')); };
  QList<TopicalEntry> entries;
  QStringList pending;
  bool nameRead = false;  // the last entry still waits for its folder line
  std::optional<QList<Drive>> drives;  // read once, at the first drive letter
  for (const QString &line : lines) {
    if (isComment(line)) {
      pending.append(line);
      continue;
    }
    if (!nameRead) {
      TopicalEntry e;
      e.name = line;
      entries.append(e);
      nameRead = true;
      continue;
    }
    // A list made on Windows names its folders by drive letter: the entry
    // goes to the folder that drive is mounted on here.
    if (line.contains(QLatin1Char('\\')) && isAbsoluteListPath(line)) {
      if (!drives) drives = driveTable();
      entries.last().folder = topicalFolderForm(mapWindowsPath(line, *drives));
      entries.last().folderLine = line;
    } else {
      entries.last().folder = topicalFolderForm(line);
    }
    entries.last().comments += pending;
    pending.clear();
    nameRead = false;
  }
  if (nameRead) {
    entries.last().comments += pending;
    pending.clear();
  }
  // The comments of blank entries dropped at the end stay at the end.
  QStringList trailing;
  while (!entries.isEmpty() && entries.last().name.trimmed().isEmpty()) {
    trailing = entries.last().comments + trailing;
    entries.removeLast();
  }
  if (trailingComments) *trailingComments = trailing + pending;
  return entries;
}

bool readTopicalListFile(const QString &path, QList<TopicalEntry> &entries) {
  entries.clear();
  if (path.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  entries = parseTopicalList(file.readAll());
  return true;
}

bool writeTopicalListFile(const QString &path, const QList<TopicalEntry> &entries, QString *error,
                          const QStringList &trailingComments) {
  QStringList lines;
  lines.reserve(entries.size() * 2);
  std::optional<QList<Drive>> drives;  // read once, at the first drive letter
  for (const TopicalEntry &e : entries) {
    if (const QString problem = topicalEntryProblem(e); !problem.isEmpty()) {
      if (error) *error = problem + QStringLiteral("\r\n") + e.name;
      return false;
    }
    lines += e.comments;
    lines.append(e.name);
    if (!e.folderLine.isEmpty() && !drives) drives = driveTable();
    const bool asRead = !e.folderLine.isEmpty() && topicalFolderForm(mapWindowsPath(e.folderLine, *drives)) == e.folder;
    lines.append(asRead ? e.folderLine : e.folder);
  }
  lines += trailingComments;
  return writeListFile(path, lines, error);
}

QString topicalNotePath(const QString &listPath) {
  if (listPath.isEmpty()) return QString();
  const qsizetype slash = listPath.lastIndexOf(QLatin1Char('/'));
  const QString folder = listPath.left(slash + 1);
  QString name = listPath.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) name.truncate(dot);
  return folder + name + QStringLiteral("_(notes).rtf");
}

bool topicalListHolds(const QList<TopicalEntry> &entries, const QString &path) {
  for (const TopicalEntry &e : entries)
    if (!e.name.isEmpty() && topicalFolderForm(e.folder) + e.name == path) return true;
  return false;
}

namespace {
// The last entry appended moves up to stand right below the remembered
// row and is selected; without an addition the row after the remembered
// one is selected.
void placeLastAdded(QList<TopicalEntry> &entries, int before, int rememberedRow, TopicalAddResult &r) {
  const int remembered = std::clamp(rememberedRow, 0, std::max(before - 1, 0));
  if (r.added == 0) {
    r.selected = std::min(remembered + 1, std::max(int(entries.size()) - 1, 0));
    return;
  }
  int at = int(entries.size()) - 1;
  const int target = before == 0 ? 0 : remembered + 1;
  while (at > target) {
    entries.swapItemsAt(at, at - 1);
    --at;
  }
  r.selected = at;
}
}  // namespace

TopicalEntry topicalFolderEntry(const QString &folder) {
  const QString clean = QDir::cleanPath(folder);
  QString name = clean.section(QLatin1Char('/'), -1);
  if (name.isEmpty()) name = clean;
  return {name, topicalFolderForm(clean)};
}

TopicalAddResult addTopicalFolder(QList<TopicalEntry> &entries, const QString &folder, int rememberedRow) {
  TopicalAddResult r;
  const int before = int(entries.size());
  const TopicalEntry entry = topicalFolderEntry(folder);
  const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&entry](const TopicalEntry &e) {
    return e.name == entry.name && e.folder == entry.folder;
  });
  if (listed) {
    r.alreadyListed.append(folder);
  } else if (!topicalEntryProblem(entry).isEmpty()) {
    r.unlistable.append(folder);
  } else if (!folder.isEmpty()) {
    entries.append(entry);
    ++r.added;
  }
  placeLastAdded(entries, before, rememberedRow, r);
  return r;
}

TopicalAddResult addTopicalPaths(QList<TopicalEntry> &entries, const QStringList &paths, int rememberedRow) {
  TopicalAddResult r;
  const int before = int(entries.size());
  for (const QString &path : paths) {
    if (path.isEmpty()) continue;
    if (topicalListHolds(entries, path)) {
      r.alreadyListed.append(path);
      continue;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const TopicalEntry entry{path.mid(slash + 1), path.left(slash + 1)};
    if (!topicalEntryProblem(entry).isEmpty()) {
      r.unlistable.append(path);
      continue;
    }
    entries.append(entry);
    ++r.added;
  }
  placeLastAdded(entries, before, rememberedRow, r);
  return r;
}

QString topicalClipText(const QList<TopicalEntry> &entries, bool pathFirst) {
  QString text;
  for (const TopicalEntry &e : entries) {
    if (e.isSeparator()) continue;
    if (pathFirst) text += e.folder + e.name + QStringLiteral("\r\n");
    else text += e.name + QStringLiteral("\r\n") + e.folder + QStringLiteral("\r\n");
  }
  return text;
}

QString topicalListDamage(const QByteArray &bytes) {
  if (bytes.contains('\0'))
    return QStringLiteral("This file is not a list of files (it holds binary data) and was not read:");
  return QString();
}

QString topicalListSizeProblem(qint64 size) {
  if (size <= kLargestListFileBytes) return QString();
  return QStringLiteral("This file is too large to be a list of files and was not read:");
}

int topicalBarWidthTwips(int step) {
  if (step < 0 || step > 6) step = 0;
  return 2000 + 200 * step;
}

int topicalNextBarStep(int step) { return step < 0 || step >= 6 ? 0 : step + 1; }

int topicalMainBarWidthTwips(int step, int columnTwips) {
  if (step < 1 || step > 7) return columnTwips;
  return 2000 + 150 * (step - 1);
}

TopicalViewer topicalViewerFor(const QString &path) {
  const QString upper = path.toUpper();
  const auto endsWithAny = [&upper](std::initializer_list<const char *> endings) {
    for (const char *e : endings)
      if (upper.endsWith(QLatin1String(e))) return true;
    return false;
  };
  if (upper.endsWith(QLatin1String(".RTF"))) return TopicalViewer::TextWindow;
  if (endsWithAny({".FLV", ".MP4", ".MPG", ".MPEG", ".WMV", ".AVI", ".MOV"})) return TopicalViewer::Video;
  if (endsWithAny({".JPG", ".JPEG", ".BMP", ".GIF", ".PNG", ".TIF", ".ICO"})) return TopicalViewer::Image;
  if (endsWithAny({".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) return TopicalViewer::WebPage;
  if (endsWithAny({".WAV", ".MP3"})) return TopicalViewer::Sound;
  if (endsWithAny({".DOC", ".DOCX"})) return TopicalViewer::Word;
  if (endsWithAny({".PPT", ".PPTX"})) return TopicalViewer::PowerPoint;
  if (upper.endsWith(QLatin1String(".PUB"))) return TopicalViewer::Publisher;
  if (endsWithAny({".XLS", ".XLSX"})) return TopicalViewer::Excel;
  if (upper.endsWith(QLatin1String(".DBF"))) return TopicalViewer::Database;
  if (upper.endsWith(QLatin1String(".PDF"))) return TopicalViewer::Pdf;
  if (upper.endsWith(QLatin1String(".EXE"))) return TopicalViewer::Program;
  return TopicalViewer::TextWindow;
}

QString topicalNoteSeparatorLine() { return QStringLiteral("+-").repeated(32) + QLatin1Char('\n'); }

}  // namespace vh
