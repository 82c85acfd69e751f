#include "common/core/directory_lister.h"

#include <QApplication>
#include <QColor>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSettings>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <cerrno>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include "common/core/dispatcher.h"
#include "common/core/shell_info.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/local_time.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wildcard.h"

namespace vh {

// --- Type filters ---

namespace {
struct FilterGroup {
  TypeFilter filter;
  const char *group;
  QStringList singles;  // the group is not added when the pattern names one of these already
};

const QList<FilterGroup> &filterGroups() {
  static const QList<FilterGroup> groups = {
      {FilterHtml, "*.htm;*.html;*.xhtml", {"*.xhtml", "*.html", "*.htm"}},
      {FilterPdf, "*.pdf", {}},
      {FilterText, "*.rtf;*.txt;*.lst;*.asc", {"*.rtf", "*.txt", "*.lst", "*.asc"}},
      {FilterOffice, "*.doc;*.docx;*.ppt;*.pptx;*.xls;*.xlsx", {"*.doc", "*.docx", "*.ppt", "*.pptx", "*.xls", "*.xlsx"}},
      {FilterImage, "*.jpg;*.jpeg;*.png;*.gif;*.bmp", {"*.jpg", "*.jpeg", "*.png", "*.gif", "*.bmp"}},
  };
  return groups;
}
}  // namespace

QString typeFilterGroup(TypeFilter filter) {
  for (const FilterGroup &g : filterGroups())
    if (g.filter == filter) return QString::fromLatin1(g.group);
  return QString();
}

QString applyTypeFilters(const QString &pattern, int ticked, const QString &htmlGroup) {
  QString p = pattern.trimmed();
  if (p == QLatin1String("*.*")) p.clear();
  for (FilterGroup g : filterGroups()) {
    QString group = QString::fromLatin1(g.group);
    if (g.filter == FilterHtml && !htmlGroup.isEmpty()) {
      group = htmlGroup;
      g.singles = htmlGroup.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    const qsizetype at = p.indexOf(group, 0, Qt::CaseInsensitive);
    if (at >= 0) p.remove(at, group.size());
    if (!(ticked & g.filter)) continue;
    const bool named = std::any_of(g.singles.begin(), g.singles.end(),
                                   [&](const QString &s) { return p.contains(s, Qt::CaseInsensitive); });
    if (named) continue;
    if (p.size() > 1) p += QLatin1Char(';');
    p += group;
  }
  while (p.contains(QLatin1String(";;"))) p.replace(QLatin1String(";;"), QLatin1String(";"));
  if (p.startsWith(QLatin1Char(';'))) p.remove(0, 1);
  if (p.endsWith(QLatin1Char(';'))) p.chop(1);
  return p.isEmpty() ? QStringLiteral("*.*") : p;
}

// --- Row texts ---

QString listDateFormat(bool dayFirst, bool twentyFourHour) {
  QString f = dayFirst ? QStringLiteral("dd.mm.yy  hh:mm") : QStringLiteral("mm/dd/yy  hh:mm");
  if (!twentyFourHour) f += QStringLiteral(" AM/PM");
  return f;
}

QString fullYearListDateFormat(bool dayFirst, bool twentyFourHour) {
  QString f = listDateFormat(dayFirst, twentyFourHour);
  f.replace(QStringLiteral("yy "), QStringLiteral("yyyy "));
  return f;
}

QString listSizeText(qint64 size) {
  if (size <= 0) return QString();
  if (size < 1'000'000'000'000'000) return digitsInThousands(size);
  return formatNumber(double(size), QStringLiteral("###,###,###"));
}

QString fileTypeName(const QString &name, bool individualIcons, int *kindCode) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString ext = dot >= 0 ? name.mid(dot).toLower() : QString();
  struct Entry {
    QString name;
    int code;
  };
  // Type lookups are the slow part of a listing; a folder has few types.
  static QHash<QString, Entry> kinds, mimes;
  auto kind = kinds.find(ext);
  if (kind == kinds.end()) {
    const FileKind k = FileKindFromExtension(ext);
    kind = kinds.insert(ext, {k.description, k.code});
  }
  // The kind's picture also stands in where the desktop's theme has none.
  if (kindCode) *kindCode = kind->code;
  if (!individualIcons) return kind->name;
  if (ext == QLatin1String(".rtf")) return QStringLiteral("rich text format");
  if (ext == QLatin1String(".lst")) return QStringLiteral("list file");
  if (ext == QLatin1String(".asc")) return QStringLiteral("ascii text file");
  auto it = mimes.find(ext);
  if (it == mimes.end()) {
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    QString comment = type.isDefault() ? QString() : CutAtNull(type.comment()).toLower();
    if (comment.isEmpty()) comment = QStringLiteral("unassigned file type");
    it = mimes.insert(ext, {comment, 0});
  }
  return it->name;
}

namespace {

FolderOpenAnswer &folderOpenAnswer() {
  static FolderOpenAnswer answer;
  return answer;
}

// One file of a folder as the listing reads it: its name, length and time
// of last change in UTC milliseconds.
struct FolderEntry {
  QString name;
  QByteArray rawName;  // only for a name the encoding cannot give back
  qint64 size = -1;
  qint64 modifiedMs = 0;
  bool timeKnown = false;
  bool mayExecute = true;
};

// The folder's files (not folders, not hidden files, not sockets and the
// like; a link counts as what it points to, a link to nothing is left out
// unless asked for) under the patterns, read with
// one status call each.  The times stay in UTC: the list converts to local
// time only the rows it shows, where converting every file's time asked the
// C library to read the time zone anew each time.
QList<FolderEntry> readFolder(const QString &folder, const QStringList &patterns, bool withHidden, bool withoutReadOnly,
                             bool withDanglingLinks, bool *unreadable) {
  QList<FolderEntry> found;
#if defined(Q_OS_UNIX)
  const QByteArray path = QFile::encodeName(folder);
  const int refused = folderOpenAnswer() ? folderOpenAnswer()(folder) : 0;
  if (refused != 0) errno = refused;
  DIR *dir = refused != 0 ? nullptr : ::opendir(path.constData());
  if (!dir) {
    // Asked by opening, not by the access test: that one lets a process
    // of the administrator read what the reading itself is refused.
    *unreadable = errno == EACCES || errno == EPERM;
    return found;
  }
  const int fd = ::dirfd(dir);
  // "*.exe" asks for programs, which here carry no ending: a file that may
  // be run is one, whatever its name.
  const bool programs = std::any_of(patterns.cbegin(), patterns.cend(), [](const QString &p) {
    return p.compare(QLatin1String("*.exe"), Qt::CaseInsensitive) == 0;
  });
  constexpr mode_t kMayRun = S_IXUSR | S_IXGRP | S_IXOTH;
  while (const dirent *e = ::readdir(dir)) {
    if (e->d_name[0] == '.' && (!withHidden || e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
      continue;  // hidden, and "." and ".."
    if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
    const QString name = QFile::decodeName(e->d_name);
    const bool named = matchesPatterns(name, patterns);
    if (!named && !programs) continue;
    // Invalid bytes decode to U+FFFD, which encodes to other bytes: the
    // name would address another file.
    const bool inexact = name.contains(QChar::ReplacementCharacter) && QFile::encodeName(name) != e->d_name;
    struct stat st;
    const bool dangling = ::fstatat(fd, e->d_name, &st, 0) != 0;
    if (dangling) {
      // A link to nothing: shown as the link it is (no size, its own time)
      // where that is asked.
      const int why = errno;
      if (!withDanglingLinks || !named || (why != ENOENT && why != ELOOP) ||
          ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
        continue;
    } else {
      if (!S_ISREG(st.st_mode)) continue;
      if (!named && !(st.st_mode & kMayRun)) continue;
      if (withoutReadOnly && !(st.st_mode & S_IWUSR)) continue;
    }
    FolderEntry entry;
    entry.name = name;
    if (inexact) entry.rawName = QByteArray(e->d_name);
    if (!dangling) entry.size = qint64(st.st_size);
    entry.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    entry.timeKnown = true;
    entry.mayExecute = !dangling && (st.st_mode & kMayRun) != 0;
    found.append(std::move(entry));
  }
  ::closedir(dir);
#else
  Q_UNUSED(withDanglingLinks);
  *unreadable = QFileInfo(folder).isDir() && !QDir(folder).isReadable();
  QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot | (withHidden ? QDir::Hidden : QDir::Filters()));
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    if (!matchesPatterns(info.fileName(), patterns)) continue;
    if (withoutReadOnly && !info.isWritable()) continue;
    FolderEntry entry;
    entry.name = info.fileName();
    entry.size = info.size();
    const QDateTime when = info.lastModified();
    entry.timeKnown = when.isValid();
    entry.modifiedMs = when.toMSecsSinceEpoch();
    found.append(std::move(entry));
  }
#endif
  return found;
}

}  // namespace

void setFolderOpenAnswer(FolderOpenAnswer answer) { folderOpenAnswer() = std::move(answer); }

ListingResult listFolder(const ListingRequest &request, const ListingTick &tick) {
  ListingResult result;
  QList<FolderEntry> found = readFolder(request.folder, splitPatterns(request.pattern), request.includeHidden,
                                        request.excludeReadOnly, request.includeDanglingLinks, &result.unreadable);
  std::sort(found.begin(), found.end(), [](const FolderEntry &a, const FolderEntry &b) {
    const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a.name < b.name;
  });
  result.entryCount = int(found.size());
  result.rows.reserve(found.size());
  const bool yielding = result.entryCount >= request.yieldFrom;
  for (int i = 0; i < result.entryCount; ++i) {
    if (yielding && tick && !tick(i, result.entryCount)) {
      result.stopped = true;
      break;
    }
    FolderEntry &entry = found[i];
    FileRow row;
    row.name = std::move(entry.name);
    row.rawName = std::move(entry.rawName);
    row.position = i + 1;
    row.unicodeName = !ansiCanHold(row.name);
    result.suspicious = result.suspicious || row.unicodeName;
    row.size = entry.size;
    row.mayExecute = entry.mayExecute;
    if (entry.timeKnown) row.modified = QDateTime::fromMSecsSinceEpoch(entry.modifiedMs, Qt::UTC);
    row.typeName = fileTypeName(row.name, request.individualIcons, &row.kindCode);
    if (row.size > 0) result.totalBytes += double(row.size);
    result.rows.append(std::move(row));
  }
  return result;
}

QString unreachableNameText(const QString &shownName) {
  return QStringLiteral("This file name is not valid in the system's encoding, so no command can act on this file:"
                        "\r\n\r\n") +
         shownName + QStringLiteral("\r\n\r\nGive it a valid name in the desktop's file manager first.");
}

bool nameReachesItsEntry(const QString &folder, const QString &name) {
  if (!name.contains(QChar::ReplacementCharacter)) return true;
  const QByteArray written = QFile::encodeName(name);
  DIR *dir = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
  if (!dir) return true;
  bool reaches = true;
  while (const dirent *e = ::readdir(dir)) {
    if (written != e->d_name && QFile::decodeName(e->d_name) == name) {
      reaches = false;
      break;
    }
  }
  ::closedir(dir);
  return reaches;
}

// --- Kind pictures ---

QIcon fileKindIcon(int kindCode) {
  struct Look {
    int code;
    const char *label;
    QRgb band;
  };
  static const Look looks[] = {
      {2, "RTF", 0x2b6cb0}, {3, "LST", 0x2c7a7b}, {4, "DOC", 0x1a4f9c}, {5, "XLS", 0x217346},
      {6, "PPT", 0xc55a11}, {7, "PUB", 0x077568}, {8, "MDB", 0xa4373a}, {9, "IMG", 0x7b3fa0},
      {10, "PDF", 0xd0312d}, {11, "EXE", 0x4a5568}, {12, "AUD", 0xb83280}, {13, "VID", 0x6b2c91},
      {14, "ZIP", 0x8d6e3f}, {15, "WEB", 0x3182ce}, {16, "INI", 0x718096}, {17, "DIC", 0x975a16},
      {18, "IBX", 0x2f855a}, {19, "OBX", 0xc05621}, {21, "TXT", 0x4a5568},
      {22, "XML", 0xb7791f},
  };
  static QHash<int, QIcon> made;
  if (const auto it = made.constFind(kindCode); it != made.constEnd()) return *it;
  const Look *look = nullptr;
  for (const Look &l : looks)
    if (l.code == kindCode) look = &l;
  QIcon icon;
  // A page with a folded corner; known kinds carry a coloured band with
  // their short name, an unidentified file none.
  for (const int size : {16, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 16.0;
    const QRectF page(2.5 * s, 0.5 * s, 11 * s, 15 * s);
    const qreal fold = 4 * s;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    if (look) {
      const QRectF band(0.5 * s, 7 * s, 15 * s, 6 * s);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(look->band));
      painter.drawRect(band);
      QFont f(QStringLiteral("Liberation Sans"));
      f.setPixelSize(int(5.5 * s));
      f.setBold(true);
      painter.setFont(f);
      painter.setPen(Qt::white);
      painter.drawText(band, Qt::AlignCenter, QString::fromLatin1(look->label));
    }
    painter.end();
    icon.addPixmap(pixmap);
  }
  return *made.insert(kindCode, icon);
}

// --- Sorting ---

SortState nextSort(SortState current, int clickedColumn) {
  if (clickedColumn != current.column) return {clickedColumn, false};
  return {clickedColumn, !current.descending};
}

static int compareNames(const FileRow &a, const FileRow &b) {
  const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
  return c != 0 ? c : QString::compare(a.name, b.name);
}

void sortRows(QList<FileRow> &rows, SortState sort) {
  auto key = [&](const FileRow &a, const FileRow &b) -> int {
    switch (sort.column) {
      case ColSize:
        if (a.size != b.size) return a.size < b.size ? -1 : 1;
        break;
      case ColType: {
        const int c = QString::compare(a.typeName, b.typeName, Qt::CaseInsensitive);
        if (c != 0) return c;
        break;
      }
      case ColModified:
        if (a.modified != b.modified) return a.modified < b.modified ? -1 : 1;
        break;
      default: break;
    }
    return compareNames(a, b);
  };
  const auto before = [&](const FileRow &a, const FileRow &b) {
    const int c = key(a, b);
    return sort.descending ? c > 0 : c < 0;
  };
  // A listing comes in name order already; one pass tells.
  if (!std::is_sorted(rows.begin(), rows.end(), before))
    std::stable_sort(rows.begin(), rows.end(), before);
}

// --- Model ---

void FileListModel::setRows(QList<FileRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  sortRows(rows_, sort_);
  checked_ = QList<bool>(rows_.size(), false);
  endResetModel();
}

void FileListModel::setDateFormat(const QString &format) {
  dateFormat_ = format;
  if (!rows_.isEmpty()) Q_EMIT dataChanged(index(0, ColModified), index(int(rows_.size()) - 1, ColModified));
}

void FileListModel::setCheckable(bool on) {
  if (checkable_ == on) return;
  checkable_ = on;
  // The rows stay the same files: a reset would drop the user's selection
  // and current row along with the tick boxes' old look.
  if (!rows_.isEmpty())
    Q_EMIT dataChanged(index(0, ColName), index(int(rows_.size()) - 1, ColName), {Qt::CheckStateRole});
}

void FileListModel::setChecked(int row, bool on) {
  if (row < 0 || row >= checked_.size()) return;
  checked_[row] = on;
  Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void FileListModel::sortBy(SortState sort) {
  // Ticks belong to files, not to places in the list.
  QHash<QString, bool> ticks;
  for (int i = 0; i < rows_.size(); ++i)
    if (checked_.value(i)) ticks.insert(rows_.at(i).name, true);
  Q_EMIT layoutAboutToBeChanged();
  const QModelIndexList before = persistentIndexList();
  QList<QString> names;
  for (const QModelIndex &i : before) names.append(rows_.at(i.row()).name);
  sort_ = sort;
  sortRows(rows_, sort_);
  QHash<QString, int> where;
  for (int i = 0; i < rows_.size(); ++i) where.insert(rows_.at(i).name, i);
  QModelIndexList after;
  for (int k = 0; k < before.size(); ++k) after.append(index(where.value(names.at(k)), before.at(k).column()));
  changePersistentIndexList(before, after);
  for (int i = 0; i < rows_.size(); ++i) checked_[i] = ticks.contains(rows_.at(i).name);
  Q_EMIT layoutChanged();
}

void FileListModel::sort(int column, Qt::SortOrder order) { sortBy({column, order == Qt::DescendingOrder}); }

int FileListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int FileListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 4; }

QIcon FileListModel::iconFor(const FileRow &row) const {
  if (iconKind_) {
    const int code = iconKind_(row.name);
    return code > 0 ? fileKindIcon(code) : QIcon();
  }
  const QString key = individualIcons_ ? row.typeName + QLatin1Char('\n') + QString::number(row.kindCode)
                                       : QString::number(row.kindCode);
  auto it = icons_.find(key);
  if (it != icons_.end()) return *it;
  const int shell = individualIcons_ ? GetSystemIconIndex(folder_ + QLatin1Char('/') + row.name) : 0;
  const QIcon icon = shell > 0 ? systemImageList().at(shell) : fileKindIcon(row.kindCode);
  return *icons_.insert(key, icon);
}

QIcon fileRowIcon(const FileRow &row, const QString &folder, bool individualIcons) {
  if (!individualIcons) return fileKindIcon(row.kindCode);
  if (row.name.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) {
    // A launcher names its own picture.
    const QSettings entry(folder + QLatin1Char('/') + row.name, QSettings::IniFormat);
    const QIcon own = QIcon::fromTheme(entry.value(QStringLiteral("Desktop Entry/Icon")).toString());
    if (!own.isNull()) return own;
  }
  const QFileInfo info(folder + QLatin1Char('/') + row.name);
  // Asking the system whether a file may be run costs two look-ups of its
  // path; a file without any execute bit cannot be run by anyone.
  if (row.mayExecute && info.isExecutable()) {
    // A program shows the picture of its own name where the theme has one.
    const QIcon own = QIcon::fromTheme(info.completeBaseName().toLower());
    if (!own.isNull()) return own;
  }
  // The desktop's icon of the type, asked once per type (the desktop may
  // change its theme while the program runs); the kind's picture where its
  // theme has none.
  static QHash<QString, QIcon> byType;
  const QString key = QIcon::themeName() + QLatin1Char('\n') + row.typeName + QLatin1Char('\n') + QString::number(row.kindCode);
  auto it = byType.find(key);
  if (it != byType.end()) return *it;
  const int shell = GetSystemIconIndex(info.filePath());
  return *byType.insert(key, shell > 0 ? systemImageList().at(shell) : fileKindIcon(row.kindCode));
}

QVariant FileListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const FileRow &r = rows_.at(index.row());
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
      case ColName: return r.name;
      case ColSize: return listSizeText(r.size);
      case ColType: return lowerCaseTypes_ ? r.typeName.toLower() : r.typeName;
      case ColModified: return formatDateTime(localDateTime(r.modified), dateFormat_);
      default: return {};
    }
  }
  if (role == Qt::UserRole) return r.name;
  if (!r.nameReachable() && index.column() == ColName) {
    if (role == Qt::ForegroundRole) return QColor(Qt::red);
    if (role == Qt::ToolTipRole) return unreachableNameText(r.name);
  }
  if (role == Qt::DecorationRole && index.column() == ColName) return iconFor(r);
  if (role == Qt::CheckStateRole && checkable_ && index.column() == ColName)
    return checked_.value(index.row()) ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::TextAlignmentRole && index.column() == ColSize)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

bool FileListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::CheckStateRole || !checkable_ || index.column() != ColName) return false;
  setChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (!index.isValid()) return f;
  f |= Qt::ItemIsDragEnabled;
  if (checkable_ && index.column() == ColName) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char *const names[] = {"Name", "Size", "Type", "Modified"};
  return section >= 0 && section < 4 ? QString::fromLatin1(names[section]) : QVariant();
}

QStringList FileListModel::mimeTypes() const { return {QStringLiteral("text/uri-list")}; }

QMimeData *FileListModel::mimeData(const QModelIndexList &indexes) const {
  QList<int> rowsTaken;
  for (const QModelIndex &i : indexes)
    if (!rowsTaken.contains(i.row())) rowsTaken.append(i.row());
  std::sort(rowsTaken.begin(), rowsTaken.end());
  QList<QUrl> urls;
  const QString prefix = folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
  for (int r : rowsTaken)
    if (rows_.at(r).nameReachable()) urls.append(QUrl::fromLocalFile(prefix + rows_.at(r).name));
  auto *data = new QMimeData;
  data->setUrls(urls);
  return data;
}

void RemoveTicksAfterAsking(FileListModel &model) {
  int ticked = 0;
  for (int i = 0; i < model.rowCount(); ++i) ticked += model.isChecked(i) ? 1 : 0;
  const int answer = msgBox(QStringLiteral("Remove  [  ") + QString::number(ticked) + QStringLiteral("  ]  ticks from check boxes?"),
                            mb::YesNo | mb::Question);
  if (answer != mb::Yes) return;
  for (int i = 0; i < model.rowCount(); ++i) model.setChecked(i, false);
}

}  // namespace vh
