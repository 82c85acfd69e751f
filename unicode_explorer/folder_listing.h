#pragma once
// The file list's contents: a folder read on a worker thread (names as the
// file system holds them, each with its kind, size and date), sorted with
// folders first, and shown through a table model with the parent-folder
// item ".".  Names that are not valid UTF-8 are kept as their bytes and
// shown marked; nothing is ever done to them by a decoded name, which could
// name another file.

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>
#include <thread>

class QFileSystemWatcher;
class QThreadPool;
class QTimer;

namespace vh::glyphatlas {

struct FolderEntry {
  QByteArray rawName;   // the name's bytes as the folder holds them
  QString name;         // decoded; for a name that is not UTF-8 a lossy form
  bool validName = true;
  bool isFolder = false;
  bool isLink = false;
  qint64 size = 0;
  qint64 modifiedMs = 0;  // since the epoch, UTC
};

// The text shown for a name that is not valid UTF-8.
QString markedName(const FolderEntry &entry);
// The same for a whole path given by its bytes.
QString markedPath(const QByteArray &pathBytes);
// The whole path of an entry, by its bytes.
QByteArray entryPathBytes(const QString &folder, const FolderEntry &entry);
QByteArray entryPathBytes(const QByteArray &folder, const FolderEntry &entry);
// A file URL that names the path by its bytes, so a name that is not UTF-8
// reaches the desktop's program as the file it is.
QUrl fileUrlOfBytes(const QByteArray &pathBytes);

struct FolderReading {
  QList<FolderEntry> entries;
  bool readable = true;
};
// Reads a folder ("." and ".." left out, hidden entries kept) and sorts it:
// folders first, then names ignoring case.  Stops early, unsorted, when
// `stop` becomes true.
FolderReading readFolder(const QString &folder, const std::atomic_bool *stop = nullptr);
FolderReading readFolderBytes(const QByteArray &folder, const std::atomic_bool *stop = nullptr);
void sortEntries(QList<FolderEntry> &entries);

// The columns of the details view.
enum Column { ColName, ColSize, ColType, ColModified, ColumnCount };

class FolderListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit FolderListModel(QObject *parent = nullptr);
  ~FolderListModel() override;

  // Lists a folder: the old rows go at once, the new ones come when the
  // worker has read and sorted them (listingFinished).  withParent adds
  // the item "..".  False, with nothing changed, for a folder that cannot
  // be read.
  bool listFolder(const QString &folder, bool withParent);
  // The same for a folder given by its bytes, whose name may not be UTF-8:
  // folder() is then only its lossy form, for showing, and no item of it
  // has a path (pathOf), only its bytes (pathBytesOf).
  bool listFolderBytes(const QByteArray &folder, bool withParent);
  QString folder() const { return folder_; }
  const QByteArray &folderBytes() const { return folderBytes_; }
  bool folderNameValid() const { return folderNameValid_; }
  bool busy() const { return busy_; }

  bool isParentRow(int row) const { return withParent_ && row == 0; }
  // The entry of a row; null for ".." and rows out of range.
  const FolderEntry *entry(int row) const;
  QString pathOf(int row) const;  // "" for ".." and names that are not UTF-8
  QByteArray pathBytesOf(int row) const;  // empty for ".."
  int rowOfName(const QString &name) const;

  // Thumbnails of pictures in place of their icons, made off the
  // user-interface thread and kept for the run.
  void setThumbnails(bool on, int size);
  bool thumbnails() const { return thumbnails_; }

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

 Q_SIGNALS:
  void listingFinished();
  // The listed folder's items changed on disk (a moment after the change,
  // so that a burst of changes comes as one).
  void folderChanged();

 private:
  void takeReading(quint64 generation, FolderReading reading);
  QIcon iconOf(const FolderEntry &e, int row) const;
  QString typeOf(const FolderEntry &e) const;
  // key: the picture's path, time and size, so a changed picture is made anew.
  void requestThumbnail(const QString &path, const QString &key, int row) const;

  bool listFolderAs(const QByteArray &bytes, const QString &shown, bool withParent);

  QString folder_;
  QByteArray folderBytes_;
  bool folderNameValid_ = true;
  bool withParent_ = false;
  bool busy_ = false;
  QList<FolderEntry> entries_;
  quint64 generation_ = 0;
  std::shared_ptr<std::atomic_bool> stop_;
  std::thread worker_;
  QThreadPool *pictures_;
  QFileSystemWatcher *watcher_;
  QTimer *changeDelay_;
  bool thumbnails_ = false;
  int thumbnailSize_ = 48;
  mutable QHash<QString, QString> types_;  // by suffix
  mutable QHash<QString, QIcon> icons_;    // by suffix
  mutable QHash<QString, QIcon> thumbnailCache_;  // by requestThumbnail's key
  mutable QSet<QString> thumbnailsAsked_;
};

}  // namespace vh::glyphatlas
