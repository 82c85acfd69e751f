#pragma once
// The check for over-long names before a backup: every file of a branch
// with the length of its full path, from the shortest path to the longest.
// The walk and the sorted list are plain code without widgets; the window
// (name_length_window) shows the list and the walk's progress.
//
// The list is ordered by the length itself, then by path, so a path of a
// thousand characters comes after one of 999 and not among those whose
// length begins with 1.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vh::shelver {

struct NameLengthEntry {
  int length = 0;   // characters of the full path
  QString path;     // the full path, native form
  bool checked = false;
  bool deleted = false;  // the trash took the file: shown as a gap
};

// "[" + length right-aligned in three places + "] " + path; four digits
// widen the bracket.  A deleted entry reads "[   ] - - - - - -".
QString nameLengthText(const NameLengthEntry &entry);
QString nameLengthText(int length, const QString &path);
// Characters as the user counts them (a letter outside the basic plane is
// one, not two).
int pathCharacters(const QString &path);
bool nameLengthLess(const NameLengthEntry &a, const NameLengthEntry &b);
NameLengthEntry nameLengthEntry(const QString &path);

struct NameLengthScan {
  qint64 files = 0, folders = 0, bytes = 0;
  // Each folder the walk could not read, named once.
  QStringList unreadableFolders;
  // Names that are no text in the file system's encoding: left out.
  QStringList unreadableNames;
  bool stopped = false;
  bool outOfMemory = false;
};

struct NameLengthProgress {
  QString folder;  // the folder just listed
  qint64 folders = 0, files = 0;
};

// Walks the branch below `top` (each folder once) taking the files whose
// names match `templates` (";"-separated, "*.*" every file), and each link
// as a file of its own, never followed, as the backup copies it; hidden
// files are left out.  Entries are handed over in
// batches, unsorted, with the progress so far: the first of about
// `batchSize`, later ones half the files listed before them; `stop` ends
// the walk before its next folder.
NameLengthScan scanNameLengths(const QString &top, const QString &templates, const std::atomic<bool> *stop,
                               const std::function<void(QList<NameLengthEntry> &&, const NameLengthProgress &)> &batch,
                               int batchSize = 4096);

// Sorts a batch and merges it into an already sorted list.
void mergeNameLengths(QList<NameLengthEntry> &sorted, QList<NameLengthEntry> batch);

// "Branch: <top>   [ n files in m folders; file template: t; branch size: b bytes ]"
QString nameLengthCaption(const QString &top, const NameLengthScan &scan, const QString &templates);
// The one box after a walk that met folders or names it could not read;
// empty when there were none.
QString nameLengthProblemsText(const NameLengthScan &scan);

// The list as the window shows it: one row an entry, its box the check.
class NameLengthModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  const QList<NameLengthEntry> &entries() const { return entries_; }
  const NameLengthEntry &entry(int row) const { return entries_[row]; }
  void clear();
  // A batch of the walk, put in its sorted places.
  void addBatch(QList<NameLengthEntry> batch);
  void setChecked(int row, bool on);
  void setAllChecked(bool on);
  // The entry after a rename: the new path's length and path, in place
  // (the list is not sorted again, as the user finds it where it was).
  void setPath(int row, const QString &path);
  void markDeleted(int row);

 private:
  QList<NameLengthEntry> entries_;
};

}  // namespace vh::shelver
