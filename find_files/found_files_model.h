#pragma once
// The rows of the "Files found" list: name, folder (ending in "/"), size
// and last-write time, a key "K_<number>" unique in the list, the icon of
// the file's kind and, when the list shows tick boxes, a tick.  Texts are
// formed when a row is shown, so a search of 200,000 files adds plain
// values.

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <limits>
#include <memory>
#include <vector>

#include "find_files/file_search.h"

namespace vh::hunter {

// "###,###,###": thousands separated by ","; 0 gives "".
QString groupedSize(qint64 size);
// "yyyy.mm.dd  hh:mm" (two blanks) in local time.
QString rowDateText(qint64 secondsSinceEpoch);
// While one of these lives on a thread, the date texts made there take
// the zone as it was at their first text: a pass over every row of a long
// list (a list written out, a copy of all rows) asks for TZ and the clock
// once rather than once a row.  Nothing in such a pass changes the zone.
class SteadyZone {
 public:
  SteadyZone();
  ~SteadyZone();
  SteadyZone(const SteadyZone &) = delete;
  SteadyZone &operator=(const SteadyZone &) = delete;
};
// A row as four texts, the way a list file carries it.
struct ListRow {
  QString name, folder, size, date;
  bool operator==(const ListRow &) const = default;
};

// The path of a row's file: its folder, a "/" when the folder does not end
// in one (a list read from a CSV file may bring such folders), and its name.
// Run together, the two would name another file.  An empty folder stays
// empty: the row is a removed one.
QString joinFolderAndName(const QString &folder, const QString &name);
// A row read from a CSV file may name a folder (or give no name and so
// stand for its folder): the commands on found files act on files only,
// never on a folder whole.  A link to a folder is a file here.
bool namesFolder(const QString &path);

// The number a "Size" text stands for: its digits ("1,234" is 1234); an
// empty text is 0.
qint64 sizeFromText(const QString &text);
// "yyyy.mm.dd  hh:mm" as yyyymmddhhmm, so that numbers order as times do;
// -1 for an empty text, and after every time a text of another form.
qint64 dateKeyFromText(const QString &text);

// The small icon of a file kind (`FileKindFromExtension`), one per kind.
QIcon kindIcon(int kind);

// Rows kept in blocks that never move once made: a list that grows to
// 200,000 rows copies none of them as it grows and touches each page of
// its memory once, where a vector's doubling moves every row made before
// into new pages again and again.
template <typename T>
class RowBlocks {
 public:
  static constexpr size_t kBits = 12;
  static constexpr size_t kBlock = size_t(1) << kBits;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T &operator[](size_t i) { return blocks_[i >> kBits][i & (kBlock - 1)]; }
  const T &operator[](size_t i) const { return blocks_[i >> kBits][i & (kBlock - 1)]; }
  void push_back(T &&value) {
    if ((size_ >> kBits) == blocks_.size()) blocks_.push_back(std::make_unique<T[]>(kBlock));
    (*this)[size_++] = std::move(value);
  }
  // The rows after i move up one place, as a vector's erase moves them.
  void erase(size_t i) {
    for (size_t j = i; j + 1 < size_; ++j) (*this)[j] = std::move((*this)[j + 1]);
    (*this)[--size_] = T();
  }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }
  template <typename F>
  void forEach(F f) {
    for (size_t i = 0; i < size_; ++i) f((*this)[i]);
  }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  size_t size_ = 0;
};

class FoundFilesModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { NameColumn = 0, FolderColumn, SizeColumn, DateColumn, ColumnCount };
  static const QStringList &headers();

  explicit FoundFilesModel(QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  // Rows added after the last one; the second form takes the texts over
  // instead of sharing them.
  void appendRows(const QList<FoundFile> &files);
  void appendRows(QList<FoundFile> &&files);
  // A row that only carries a text in its name column ("No find for: ...").
  void appendTextRow(const QString &text);
  // Rows given as texts (a list read back from a file); each gets the
  // icon of its name's kind.
  void appendListRows(const QList<ListRow> &rows);
  void clear();
  // The four texts of a row; of every row in list order.
  ListRow listRow(int row) const;
  QList<ListRow> listRows() const;

  // The texts of a row's four columns as the list shows them.
  QString text(int row, int column) const;
  QString key(int row) const;
  // Column 2, a "/" when it does not end in one, then column 1.
  QString fullPath(int row) const;
  // Column 2 as a folder here: a list written on Windows names its folders
  // by drive letter ("C:\Work\"), which stands for that drive's folder
  // (the list keeps its own text); a drive that is not here leaves the
  // text as it is.
  QString nativeFolder(int row) const;
  int kind(int row) const;

  // Sorting: a column (0 to 3 from the left), an order (0 ascending, 1
  // descending) and a switch that is off until the first sort, so that
  // rows stand in the order they came; once on, new rows are placed by
  // the sort too.  Names and folders compare without regard to case,
  // sizes by number, dates in time order; rows that compare equal keep
  // the order they came in.
  void setSortColumn(int column);
  void setSortOrder(int order);
  int sortColumn() const { return sortColumn_; }
  int sortOrder() const { return sortOrder_; }
  bool sorting() const { return sorting_; }
  // A click on a column header: with two rows or more the switch goes on,
  // the column becomes the sort column, the order flips and the rows are
  // sorted.  False, and nothing changed, with fewer rows.
  bool sortByColumn(int column);

  // The row leaves the list; its file is not touched.
  void removeListRow(int row);

  void setTickBoxes(bool on);
  bool tickBoxes() const { return tickBoxes_; }
  bool isTicked(int row) const;
  void setTicked(int row, bool on);
  void untickAll();
  void setIconsShown(bool on);

  // What the commands on found files change in place.  A row whose file
  // left (trashed, moved away) keeps its place as "- - -" with an empty
  // folder, size and date.
  void markRemoved(int row);
  bool isRemoved(int row) const;
  void setName(int row, const QString &name);
  void setModified(int row, qint64 secondsSinceEpoch);

 private:
  // A search of 200,000 files keeps one of these per file, so it holds
  // what every row needs and no more: the texts of rows read from a list
  // file and the keys a sort makes live beside the rows.
  struct Row {
    QString name;
    QString folder;
    qint64 size = -1;  // -1: a text row without size and date
    qint64 modified = 0;
    int key = 0;
    // A row read from a list file keeps its size and date as written: the
    // index of its two texts in writtenTexts_, -1 for two empty ones.
    int written = -1;
    mutable qint16 kind = 0;  // 0 until first needed
    bool ticked = false;
    bool textual = false;
  };
  struct WrittenTexts {
    QString size, date;
  };
  static constexpr qint64 kNoKey = std::numeric_limits<qint64>::min();
  Row &at(int row) { return rows_[size_t(order_[size_t(row)])]; }
  const Row &at(int row) const { return rows_[size_t(order_[size_t(row)])]; }
  bool valid(int row) const { return row >= 0 && row < int(order_.size()); }
  // Rows by their places in rows_.
  int compareRows(int a, int b) const;
  bool before(int a, int b) const;
  const QString &sizeText(const Row &r) const;
  const QString &dateText(const Row &r) const;
  qint64 dateKey(int stored) const;
  const QString &folded(int stored) const;
  // Makes room for the sort keys of every row, so that a comparison never
  // moves the keys another comparison holds.
  void prepareSortKeys() const;
  // The row at this place in rows_ changed or left.
  void forgetSortKeys(int stored) const;
  int storedIndex(int row) const { return order_[size_t(row)]; }
  // Rows appended at `first` and after, placed by the sort among the rows
  // before them.
  void placeNewRows(int first);
  // order[newRow] = the old row it shows; selections and the current row
  // go with their rows.
  void applyOrder(const std::vector<int> &order);
  void appendStored(Row &&row);

  // The rows in the order they came; order_ gives the row shown at each
  // place, so a sort moves numbers, not rows.
  RowBlocks<Row> rows_;
  std::vector<int> order_;
  std::vector<WrittenTexts> writtenTexts_;
  // Made when first sorted by a column, per place in rows_: the name or the
  // folder in case-folded form (of foldedColumn_), so that comparisons need
  // not fold each character each time, and the date as yyyymmddhhmm in
  // local time.  An empty text or kNoKey is not made yet.
  mutable std::vector<QString> folded_;
  mutable int foldedColumn_ = -1;
  mutable std::vector<qint64> dateKeys_;
  // Windows-drive folders as folders here: a list holds many rows of few
  // folders, and each mapping reads the mounts.
  mutable QHash<QString, QString> nativeFolders_;
  // The files of rows in Windows form as found here ignoring letter case.
  mutable QHash<QString, QString> resolvedPaths_;
  int sortColumn_ = 0;
  int sortOrder_ = 0;
  bool sorting_ = false;
  int nextKey_ = 1;
  bool tickBoxes_ = false;
  bool icons_ = true;
};

}  // namespace vh::hunter
