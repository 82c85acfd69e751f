#pragma once
// The rows of "Files in tree branch": every file of a folder and all the
// folders below it whose name matches a template, listed by one walk that
// appends its rows as it goes (so files that appear while it runs never
// overrun what was counted) and ends at once on a stop; and the branch
// list file, one full path a line, read and written whole.

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

#include "common/core/folder_walk.h"

namespace vh::shelver {

// A listed file.  Its size and time are read when they are first asked
// for (the grid asks for the rows it draws), so a scan costs a look at
// each folder, not one at each file, and shows the file as it is then.
struct BranchRow {
  // A row whose file was deleted or moved from the window stays, marked.
  enum class Mark : quint8 { None, Deleted, Moved };
  QString name;    // with its ending
  QString folder;  // ends with "/"
  bool checked = false;
  Mark mark = Mark::None;
  // The inode number its folder's listing gave the file when it was listed
  // (0: unknown), so that a command can tell the file listed from another
  // that has taken its name since.
  quint64 listedInode = 0;
  QString path() const { return folder + name; }
  // What follows the last "." of the name, in capitals (the whole name
  // without one).
  QString type() const;
  qint64 size() const;         // -1: no such file (a list entry that is gone)
  QDateTime modified() const;  // invalid with size -1

 private:
  void readDetails() const;
  mutable bool read_ = false;
  mutable qint64 size_ = -1;
  mutable qint64 modifiedSeconds_ = 0;
};

}  // namespace vh::shelver

// Rows move as plain bytes when the list grows: a branch of many files is
// listed without moving each row one by one.
Q_DECLARE_TYPEINFO(vh::shelver::BranchRow, Q_RELOCATABLE_TYPE);

namespace vh::shelver {

// The "Type" column: the text after the last "." in capitals, or the whole
// name in capitals when it has none.
QString branchFileType(const QString &name);
// A row for a list line: the name after the last "/", the folder up to and
// with it (empty without one); a line in Windows form is first mapped to
// the drive it names.
BranchRow branchRowOfLine(const QString &line);
// "yyyy/MM/dd hh:mm", "" for an invalid time.
QString branchDateText(const QDateTime &t);

// The 11 templates of the template box, in order.
QStringList branchTemplates();

struct BranchScanResult {
  qint64 files = 0;
  qint64 folders = 0;
  bool stopped = false;
  QStringList unreadableFolders;
  // Entries whose names the system cannot read back as text: no row can
  // name them, so they are counted here instead of listed.
  QStringList unreadableNames;
};

// Walks the branch below `top` (any depth; a folder reached again through
// a link is not entered twice) and hands the matching files of each folder
// to `add` as one list, in walk order.  `keepGoing` is asked before every
// file and every folder; a false ends the walk there, the rows of the
// folder's files before it handed over.
BranchScanResult scanBranch(const QString &top, const QString &templates, const std::function<bool()> &keepGoing,
                            const std::function<void(QList<BranchRow> &&)> &add);

// A walk as scanBranch makes it, its top and templates given.
using BranchWalk = std::function<BranchScanResult(const std::function<bool()> &keepGoing,
                                                  const std::function<void(QList<BranchRow> &&)> &add)>;

// The scan as the window runs it: the walk on a thread of its own while the
// calling thread is given the rows found so far, in walk order, at each
// turn (about every `turnMs`) and the last of them when the walk is back.
// `show` and `turn` run on the calling thread; a false from `turn` stops the
// walk, which ends at once, and `turn` is not asked again.
BranchScanResult runBranchScan(const BranchWalk &walk, int turnMs, const std::function<void(QList<BranchRow> &&)> &show,
                               const std::function<bool()> &turn);

// Whether a row's name still leads to the file it listed: each folder's
// listing is read once for all the rows asked about, as the command runs.
class ListedFileCheck {
 public:
  enum State { Same, Gone, Replaced };
  State state(const BranchRow &row);
  // The inode number the listing of `folder` gives `name` now (0: none).
  quint64 inodeNow(const QString &folder, const QString &name);

 private:
  FolderListingInodes listing_;
};
// Gives rows made from list lines the inode numbers of their files now.
void noteListedInodes(QList<BranchRow> &rows);
// Why a command leaves the file of a row whose name another file has
// taken since it was listed.
QString replacedSinceListedText();

// --- The branch list file ---
struct BranchListContents {
  QStringList paths;  // the lines that are neither empty nor begin with ";"
};
BranchListContents parseBranchList(const QByteArray &bytes);
// The lines to write: each row's folder and name; "" when all can stand,
// else the problem (a path holding CR or LF is refused: it would shift the
// list when read back).
QString branchListProblem(const QStringList &paths);

// " Files: 1,234 in 56 folders"; without folders (a loaded list) " Files: 1,234".
QString branchSummaryText(qint64 files, qint64 folders = -1);

// The grid's rows: six columns ("No.", "File name", "File path", "Type",
// "Size", "Date"), a check box in the first.
class BranchFilesModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 6; }
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  void clear();
  // Rows gathered meanwhile are shown in one step (an empty grid takes the
  // list itself, without moving a row).
  void append(QList<BranchRow> &&rows);
  const QList<BranchRow> &rows() const { return rows_; }
  int checkedCount() const;
  void setChecked(int row, bool checked);
  void setAllChecked(bool checked);
  // The marks of a deleted or moved file: its row no longer names a file.
  void setMark(int row, BranchRow::Mark mark);
  void setName(int row, const QString &name);

 private:
  QList<BranchRow> rows_;
};

}  // namespace vh::shelver
