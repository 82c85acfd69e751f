#include "common/viewer_dialogs/recent_files.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh {
namespace {

bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// Entries written on Windows carry X:\ paths; they are read through the
// drive table; a native path ("/" first) keeps its backslashes, which
// belong to its names.
QString nativeEntryPath(const QString &path) {
  return path.contains(QLatin1Char('\\')) && !path.startsWith(QLatin1Char('/')) ? nativeListPath(path) : path;
}

}  // namespace

QString recentEntryPath(const QString &entry) {
  const qsizetype bar = entry.lastIndexOf(QLatin1Char('|'));
  if (bar < 0) return QString();
  return entry.left(std::max<qsizetype>(bar - 1, 0)).trimmed();
}

QString recentEntryOffsetText(const QString &entry) {
  const qsizetype bar = entry.lastIndexOf(QLatin1Char('|'));
  return bar < 0 ? QString() : entry.mid(bar + 1);
}

QString recentEntryDateText(const QString &entry) {
  const qsizetype star = entry.indexOf(QLatin1Char('*'), std::max<qsizetype>(entry.lastIndexOf(QLatin1Char('|')), 0));
  return star < 0 ? entry : entry.mid(star + 1);
}

qint64 recentOffsetPosition(const QString &offsetText) {
  static const QRegularExpression number(QStringLiteral("^[ \\t]*([+-]?[0-9]+)"));
  const QRegularExpressionMatch m = number.match(offsetText);
  return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

QString RecentFileRow::fullPath() const {
  if (location.isEmpty()) return file;
  return location + QLatin1Char('/') + file;
}

QString RecentFileRow::columnText(int column) const {
  switch (column) {
    case 0: return file;
    case 1: return location;
    case 2: return offset;
    default: return date;
  }
}

int recentLastSlot() {
  const int last = Host::current().value(QStringLiteral("RecentLastSlot"), kRecentLastSlot).toInt();
  return last > kRecentKeptWhenFull ? last : kRecentLastSlot;
}

bool applyRecentWhenFullRule(QStringList &table, bool emptyWhenFull) {
  const qsizetype upper = table.size() - 1;
  const int lastSlot = recentLastSlot();
  if (upper < lastSlot || !emptyWhenFull || table[lastSlot].trimmed().isEmpty()) return false;
  for (qsizetype slot = upper; slot > kRecentKeptWhenFull; --slot) table[slot].clear();
  return true;
}

QList<RecentFileRow> buildRecentRows(QStringList &table, bool emptyWhenFull) {
  applyRecentWhenFullRule(table, emptyWhenFull);
  QList<RecentFileRow> rows;
  const qsizetype last = std::min<qsizetype>(recentLastSlot(), table.size() - 1);
  for (qsizetype slot = kRecentFirstSlot; slot <= last; ++slot) {
    const QString &entry = table[slot];
    if (entry.isEmpty()) continue;
    RecentFileRow row;
    row.slot = int(slot);
    row.storedPath = recentEntryPath(entry);
    QString path = nativeEntryPath(row.storedPath);
    if (!isFile(path)) {
      const QString other = MapDriveFolderPath(path);
      if (isFile(other)) path = other;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    row.file = path.mid(slash + 1);
    row.location = slash < 0 ? QString() : path.left(slash);
    row.exists = isFile(path);
    if (row.exists) {
      row.offset = recentEntryOffsetText(entry);
      row.date = recentEntryDateText(entry);
    }
    rows.append(row);
  }
  return rows;
}

bool RecentSortState::click(int clickedColumn, int rowCount) {
  if (rowCount < 2) return false;
  column = clickedColumn;
  order = order == 0 ? 1 : 0;
  return true;
}

void sortRecentRows(QList<RecentFileRow> &rows, const RecentSortState &state) {
  // "yyyy.mm.dd   hh:mm" sorts by time as text, so one text order serves
  // every column.
  std::stable_sort(rows.begin(), rows.end(), [&state](const RecentFileRow &a, const RecentFileRow &b) {
    const int c = QString::compare(a.columnText(state.column), b.columnText(state.column), Qt::CaseInsensitive);
    return state.order == 0 ? c < 0 : c > 0;
  });
}

void deleteRecentEntries(QStringList &table, const RecentFileRow &row) {
  const qsizetype last = std::min<qsizetype>(recentLastSlot(), table.size() - 1);
  if (row.slot >= kRecentFirstSlot && row.slot <= last) table[row.slot].clear();
  // A row without a path of its own stands for its slot only.
  if (row.storedPath.isEmpty()) return;
  for (qsizetype slot = kRecentFirstSlot; slot <= last; ++slot)
    if (!table[slot].isEmpty() && recentEntryPath(table[slot]) == row.storedPath) table[slot].clear();
}

void emptyRecentTable(QStringList &table) {
  const qsizetype last = std::min<qsizetype>(recentLastSlot(), table.size() - 1);
  for (qsizetype slot = kRecentFirstSlot; slot <= last; ++slot) table[slot].clear();
}

QString recentEntryText(const QString &path, qint64 position, const QDateTime &when) {
  return path + QStringLiteral(" | ") + QString::number(position) + QLatin1Char('*') +
         when.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("   ") + when.toString(QStringLiteral("hh:mm"));
}

void addRecentTableEntry(QStringList &table, const QString &path, qint64 position, const QDateTime &when) {
  if (path.isEmpty() || path.left(8) == QLatin1String("Untitled")) return;
  // The list file keeps an entry a line: a name with a line break in it
  // would keep the whole list from being written.
  if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) return;
  while (table.size() < kRecentTableSlots) table.append(QString());
  const QString entry = recentEntryText(path, position, when);
  for (qsizetype slot = kRecentFirstSlot; slot <= kRecentLastSlot; ++slot) {
    // The whole path: a path that is part of another listed one must not
    // take that entry's slot.
    if (!table[slot].isEmpty() && recentEntryPath(table[slot]) == path) {
      table[slot] = entry;
      return;
    }
  }
  for (qsizetype slot = kRecentLastSlot; slot > kRecentFirstSlot; --slot) table[slot] = table[slot - 1];
  table[kRecentFirstSlot] = entry;
}

QStringList readRecentTableList(const QString &listPath) {
  ListFileOptions options;
  options.maxLines = kRecentLastSlot;
  const QStringList lines = readListFile(listPath, options).lines;
  QStringList table(kRecentTableSlots);
  for (qsizetype i = 0; i < lines.size(); ++i) table[kRecentFirstSlot + i] = lines[i];
  return table;
}

bool saveRecentTableList(const QString &listPath, const QStringList &table) {
  QStringList lines;
  const qsizetype last = std::min<qsizetype>(kRecentLastSlot, table.size() - 1);
  for (qsizetype slot = kRecentFirstSlot; slot <= last; ++slot)
    if (!table[slot].isEmpty()) lines.append(table[slot]);
  QString error;
  if (writeListFile(listPath, lines, &error)) return true;
  ReportSaveDeleteFailure(listPath, false, error);
  return false;
}

QString recentCountText(int rows) { return QStringLiteral("Files:  ") + QString::number(rows); }

QString whenToEmptyQuestion(bool emptyWhenFull) {
  return QStringLiteral("Empty list when full ?  (16 of ") + QString::number(recentLastSlot()) +
         QStringLiteral(" items retained )\r\n\r\nCurrent value: ") +
         (emptyWhenFull ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n");
}

QString emptyGridQuestion() { return QStringLiteral("Clear all entries in recent files list?"); }

std::array<int, 4> recentColumnWidths(int listWidth, bool compact) {
  if (compact) return {listWidth * 17 / 24, 0, 0, listWidth * 4 / 24};
  return {listWidth * 13 / 48, listWidth * 40 / 96, listWidth / 18, listWidth * 3 / 24};
}

QString recentInfoText(const RecentFileRow &row, const QDateTime &now, const QString &currentFolder,
                       const QString &todayFormat) {
  const QString gap = QStringLiteral("\r\n\r\n");
  QString text = QStringLiteral("File  ") + row.file + gap + QStringLiteral("Dir.:  ") + row.location + gap;
  const QFileInfo info(row.fullPath());
  if (info.isFile()) {
    text += QStringLiteral("Size  ") + formatNumber(double(info.size()), QStringLiteral("###,###,###")) + gap;
    text += QStringLiteral("Archived  ") + QLocale::system().toString(info.lastModified(), QLocale::ShortFormat) + gap;
  }
  text += QStringLiteral("Time  ") + formatTime(now.time(), QStringLiteral("hh:mm:ss")) + QStringLiteral("\r\n");
  text += QStringLiteral("Date  ") + formatDate(now.date(), todayFormat) + gap;
  text += QStringLiteral("Current Dir. :  ") + currentFolder + QStringLiteral("\t\r\n");
  return text;
}

QStringList recentFileTable() {
  QStringList table = Host::current().value(QStringLiteral("RecentFileTable")).toStringList();
  while (table.size() < std::max(kRecentTableSlots, recentLastSlot() + 2)) table.append(QString());
  return table;
}

void setRecentFileTable(const QStringList &table) {
  Host::current().setValue(QStringLiteral("RecentFileTable"), table);
}

}  // namespace vh
