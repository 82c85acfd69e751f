#pragma once
// A program's recent-files table as the recent-files window shows and
// prunes it.  The table is the host value "RecentFileTable" (slots 0 to 73;
// slots 1 to 72 hold entries, "" is a free slot), read by the program at
// start-up and written back at exit; the window never touches the file.
// An entry reads "<path> | <position>*yyyy.mm.dd   hh:mm".

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace vh {

inline constexpr int kRecentFirstSlot = 1;
inline constexpr int kRecentLastSlot = 72;
inline constexpr int kRecentTableSlots = 74;
// The when-full rule keeps this many entries.
inline constexpr int kRecentKeptWhenFull = 16;

// The path: the text before the last "|" less the one character in front
// of it, trimmed; "" for an entry without "|".
QString recentEntryPath(const QString &entry);
// Everything after the "|" that ends the path ("" without one).  The
// position, date and time never hold "|", so a path that does keeps its
// own bars out of the Offset and Date texts.
QString recentEntryOffsetText(const QString &entry);
// Everything after the first "*" behind the path (the whole entry without
// one), so a "*" in the path is not taken for the date's mark.
QString recentEntryDateText(const QString &entry);
// The number at the start of an Offset text; 0 when there is none.
qint64 recentOffsetPosition(const QString &offsetText);

struct RecentFileRow {
  int slot = 0;
  QString file;      // File column
  QString location;  // Location column
  QString offset;    // Offset column, "" for a missing file
  QString date;      // Date column, "" for a missing file
  bool exists = false;
  QString storedPath;  // the path as its slot holds it
  QString fullPath() const;
  QString columnText(int column) const;
};

// The last slot the window shows and prunes: the host value
// "RecentLastSlot" when a program keeps a longer list, else 72.  The list
// file routines below keep 72.
int recentLastSlot();

// With the flag on and the last slot not blank, slots 17 onwards are emptied.
// True when it emptied them.
bool applyRecentWhenFullRule(QStringList &table, bool emptyWhenFull);
// One row per slot 1 to the last that is not exactly empty, after the when-full
// rule.  A file missing under its stored path is looked for under its other
// drive-folder form and shown there when found; the table keeps its form.
QList<RecentFileRow> buildRecentRows(QStringList &table, bool emptyWhenFull);

// Column 0 File, 1 Location, 2 Offset, 3 Date; order 0 ascending, 1
// descending.  Every opening starts with the most recent date first.
struct RecentSortState {
  int column = 3;
  int order = 1;
  // A column click: nothing with fewer than two rows; otherwise that column,
  // and the one order flag for all columns flips.  True when it changed.
  bool click(int clickedColumn, int rowCount);
};
void sortRecentRows(QList<RecentFileRow> &rows, const RecentSortState &state);

// Empties the row's slot and every other slot 1 to 72 that holds the same
// path (the whole path, case-sensitive): a file of the same name in another
// folder, or a longer name that ends in it, stays.
void deleteRecentEntries(QStringList &table, const RecentFileRow &row);
void emptyRecentTable(QStringList &table);

// "<path> | <position>*yyyy.mm.dd   hh:mm"
QString recentEntryText(const QString &path, qint64 position, const QDateTime &when);
// Records a file: the first slot 1 to 72 that holds the same path (whole,
// case-sensitive) is rewritten in place; otherwise the entries move down one
// slot and the new one takes slot 1.  Empty paths and names whose first 8
// characters are "Untitled" are not recorded, nor names that hold a line
// break (the list file keeps an entry a line).
void addRecentTableEntry(QStringList &table, const QString &path, qint64 position,
                         const QDateTime &when = QDateTime::currentDateTime());
// The table read from a list file: at most 72 lines into slots 1 to 72; a
// missing or unreadable file leaves the table empty.
QStringList readRecentTableList(const QString &listPath);
// Every non-empty slot 1 to 72 followed by CR LF, written whole or not at
// all (the old file stays); a failure is reported in the save-failure box.
bool saveRecentTableList(const QString &listPath, const QStringList &table);

QString recentCountText(int rows);  // "Files:  <n>"
QString whenToEmptyQuestion(bool emptyWhenFull);
QString emptyGridQuestion();
// File, Location, Offset, Date widths for a list of that width.
std::array<int, 4> recentColumnWidths(int listWidth, bool compact);

// The information box on a row; the size and last-change parts only for a
// file that exists.
// todayFormat: how the date of today is written ("dddd, mmm d yyyy"; the
// word processor's list "dddd, d mmmm yyyy").
QString recentInfoText(const RecentFileRow &row, const QDateTime &now, const QString &currentFolder,
                       const QString &todayFormat = QStringLiteral("dddd, mmm d yyyy"));

// --- Host values ---
QStringList recentFileTable();  // always kRecentTableSlots slots
void setRecentFileTable(const QStringList &table);

}  // namespace vh
