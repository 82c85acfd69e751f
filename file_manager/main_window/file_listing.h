#pragma once
// What the main window's file list computes apart from its widgets: the
// date filter, the "Modified" forms, the warning of a cut listing, the
// column widths and the name search.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "common/core/directory_lister.h"

namespace vh::shelver {

// From this many names on, a listing hides the list, shows its progress
// and the Stop button and lets the window answer between files.
inline constexpr int kLongListing = 1025;
// A long listing lets the window answer at least this often.
inline constexpr int kYieldBudgetMs = 30;

// The 17 patterns of the pattern box, in their order.
QStringList startPatterns();

// "dd.mm.yyyy  hh:mm", "mm/dd/yyyy  hh:mm AM/PM", ...
QString modifiedFormat(bool dayFirst, bool twentyFourHour);

// The local date of a file's last change as yyyymmdd.
int dateNumber(const QDateTime &when);
// Keeps the files changed on or after the filter date (before it with
// `before`); a file whose time is unknown counts with the time of the
// file before it (0 for the first).  filterDate 0: no filter.
QList<FileRow> applyDateFilter(QList<FileRow> rows, int filterDate, bool before);

// "This link leads to no file: ..." for a link whose target is gone.
QString danglingLinkText(const QString &link, const QString &target);

// "Only 500 of the 2,000 files in this directory were read."
QString onlyReadText(int items, int names);

// The widths of the four columns for a list W twips wide.
std::array<int, 4> startColumnWidths(int listWidth);
std::array<int, 4> resetColumnWidths(int listWidth);
std::array<int, 4> fittedColumnWidths(int listWidth);

// Rows whose name contains the text, ignoring case.
QList<int> rowsContaining(const QList<FileRow> &rows, const QString &text);

// The "File type" text with individual icons: this program names its own
// text files; any other file keeps the desktop's type.
QString individualTypeText(const QString &name, const QString &desktopType);
void applyIndividualTypeTexts(QList<FileRow> &rows);

// The main window's list: the common rows under this window's headers.
class ShelverListModel : public FileListModel {
 public:
  using FileListModel::FileListModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

// The sort a header click gives: every click turns the order round, also
// when the column changes.
SortState clickedSort(SortState current, int column);

// The names of the selected files as "Quick copy file names" and Ctrl+Alt+F
// give them: the names alone (for the clipboard), and the whole text of
// names, paths and details (path, size, date).  A size of 0 is shown as 0.
struct SelectedNamesReport {
  QString names;
  QString text;
};
SelectedNamesReport selectedNamesReport(const QString &folder, const QStringList &names, const QString &dateFormat);

}  // namespace vh::shelver
