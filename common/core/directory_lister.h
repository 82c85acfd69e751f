#pragma once
// The file list of the file dialogs: reading a folder under a pattern,
// the type filters that widen or narrow the pattern, the row texts and the
// sort.  Rows keep their raw size and date, so sorting never compares the
// formatted texts.

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <functional>

namespace vh {

// From this many files on, a listing yields to the message loop, hides the
// list and shows its progress and the Stop button.
inline constexpr int kYieldingListSize = 1001;

// --- Type filters ---
enum TypeFilter { FilterHtml = 1, FilterPdf = 2, FilterText = 4, FilterOffice = 8, FilterImage = 16 };
QString typeFilterGroup(TypeFilter filter);
// Rebuilds the pattern from the ticked filters (a sum of TypeFilter).  A
// program whose "HTML files" stand for more types names its own group.
QString applyTypeFilters(const QString &pattern, int ticked, const QString &htmlGroup = QString());

// --- Row texts ---
// "dd.mm.yy  hh:mm", "mm/dd/yy  hh:mm AM/PM", ...
QString listDateFormat(bool dayFirst, bool twentyFourHour);
// The same with four-digit years: "dd.mm.yyyy  hh:mm", ...
QString fullYearListDateFormat(bool dayFirst, bool twentyFourHour);
// "###,###,###": a 0-byte file and an unreadable length show nothing.
QString listSizeText(qint64 size);

struct FileRow {
  QString name;         // the real name, shown and used for every operation
  qint64 size = -1;     // -1 when the length could not be read
  QDateTime modified;   // in UTC; shown in local time
  QString typeName;
  int kindCode = 0;     // the dispatcher's kind, for the icon without individual icons
  int position = 0;     // 1-based position in the folder's reading
  bool unicodeName = false;  // a character the code page cannot hold
  // False where the file has no execute permission for anyone, so no one
  // can run it; true where that is not known.
  bool mayExecute = true;
  // The name's own bytes when they are not valid in the system's encoding:
  // `name` then holds stand-in characters and leads to another file (or
  // none), so no command may take the row.  Empty for every other name.
  QByteArray rawName;
  bool nameReachable() const { return rawName.isEmpty(); }
};

struct ListingRequest {
  QString folder;
  QString pattern;
  bool individualIcons = false;
  // Display filters: hidden (dot) files listed too; files whose owner may
  // not write them (the read-only attribute) left out.
  bool includeHidden = false;
  bool excludeReadOnly = false;
  // Links whose target is gone listed too (no size, the link's own time),
  // for a file manager that shows a folder as it is.
  bool includeDanglingLinks = false;
  // From this many files on the tick is called for each row.
  int yieldFrom = kYieldingListSize;
};

struct ListingResult {
  QList<FileRow> rows;
  int entryCount = 0;     // files the folder holds under the pattern
  double totalBytes = 0;  // of the rows made
  bool stopped = false;
  bool suspicious = false;  // some name the code page cannot hold: the Unicode-name check may follow
  bool unreadable = false;  // the folder is there but may not be read: listed empty
};

// Called for each file from kYieldingListSize files on, with the row index
// and the count; answering false stops the listing.
using ListingTick = std::function<bool(int index, int count)>;

// The folder's files (not folders, not hidden files) under the pattern, in
// name order, each with its length, date and type.
ListingResult listFolder(const ListingRequest &request, const ListingTick &tick = {});

// Stands in for the system's answer to opening a folder for its listing:
// an error number (EACCES for a folder that may not be read), or 0 to open
// it.  Tests refuse a folder this way, which no permission does for the
// administrator; empty restores the system's answer.
using FolderOpenAnswer = std::function<int(const QString &folder)>;
void setFolderOpenAnswer(FolderOpenAnswer answer);

// The type name of a file: the dispatcher's description, or with
// individual icons the desktop's type comment, each type looked up once.
QString fileTypeName(const QString &name, bool individualIcons, int *kindCode = nullptr);

// The small picture of a file kind (the dispatcher's kind code), one for
// each kind whatever the desktop's icon theme holds; 22 is an XML file,
// a kind of its own for the programs that picture it apart.
QIcon fileKindIcon(int kindCode);

// The picture of a listed file: without individual icons the kind's
// picture; with them the theme's icon of its type, looked up once per
// type, and for a program or a desktop launcher its own picture.
QIcon fileRowIcon(const FileRow &row, const QString &folder, bool individualIcons);

// "This file name is not valid in the system's encoding …": why a row
// whose name cannot be reached is taken by no command.
QString unreachableNameText(const QString &shownName);
// False when the name (a bare name within folder) is what an entry whose
// bytes the system's encoding cannot give back shows: its stand-in
// characters would address another file, or none.  True for every other
// name.
bool nameReachesItsEntry(const QString &folder, const QString &name);

// Column numbers of the list.
enum ListColumn { ColName = 0, ColSize = 1, ColType = 2, ColModified = 3 };

struct SortState {
  int column = ColName;
  bool descending = false;
};
// A header click: a new column sorts ascending, the same column again
// turns the order round.
SortState nextSort(SortState current, int clickedColumn);
void sortRows(QList<FileRow> &rows, SortState sort);

// The rows as the list view shows them.
class FileListModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setRows(QList<FileRow> rows);
  const QList<FileRow> &rows() const { return rows_; }
  const FileRow &row(int i) const { return rows_.at(i); }
  void setDateFormat(const QString &format);
  const QString &dateFormat() const { return dateFormat_; }
  void setIndividualIcons(bool on) { individualIcons_ = on; }
  // The type column in small letters ("text file"), as some choosers show it.
  void setLowerCaseTypes(bool on) { lowerCaseTypes_ = on; }
  // A program's own type pictures: the kind code (fileKindIcon) a name
  // shows, 0 for none; unset: the suite's kinds.
  void setIconKind(std::function<int(const QString &name)> kind) { iconKind_ = std::move(kind); }
  void setCheckable(bool on);
  bool isChecked(int row) const { return checked_.value(row); }
  void setChecked(int row, bool on);
  void sortBy(SortState sort);
  SortState sortState() const { return sort_; }

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;
  QStringList mimeTypes() const override;
  QMimeData *mimeData(const QModelIndexList &indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

  // The folder the rows lie in, for the file URLs of a drag.
  void setFolder(const QString &folder) { folder_ = folder; }
  const QString &folder() const { return folder_; }

 private:
  QIcon iconFor(const FileRow &row) const;

  QList<FileRow> rows_;
  QList<bool> checked_;
  QString dateFormat_ = QStringLiteral("dd.mm.yy  hh:mm");
  QString folder_;
  SortState sort_;
  bool individualIcons_ = false;
  bool lowerCaseTypes_ = false;
  std::function<int(const QString &name)> iconKind_;
  bool checkable_ = false;
  mutable QHash<QString, QIcon> icons_;  // one icon per type
};

// "Remove  [  n  ]  ticks from check boxes?"; Yes clears every tick.
void RemoveTicksAfterAsking(FileListModel &model);

}  // namespace vh
