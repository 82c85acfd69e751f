#pragma once
// The rows of the "Files found" list: name, folder (ending in "/"), size
// and last-write time, a key "K_<number>" unique in the list, the icon of
// the file's kind and, when the list shows tick boxes, a tick.  Texts are
// formed when a row is shown, so a search of 200,000 files adds plain
// values.

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QString>
#include <vector>

#include "find_files/file_search.h"

namespace vh::hunter {

// "###,###,###": thousands separated by ","; 0 gives "".
QString groupedSize(qint64 size);
// "yyyy.mm.dd  hh:mm" (two blanks) in local time.
QString rowDateText(qint64 secondsSinceEpoch);
// A row as four texts, the way a list file carries it.
struct ListRow {
  QString name, folder, size, date;
  bool operator==(const ListRow &) const = default;
};

// The small icon of a file kind (`FileKindFromExtension`), one per kind.
QIcon kindIcon(int kind);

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

  // Rows added after the last one.
  void appendRows(const QList<FoundFile> &files);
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
  // Column 2 followed by column 1.
  QString fullPath(int row) const;
  int kind(int row) const;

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
  struct Row {
    QString name;
    QString folder;
    qint64 size = -1;  // -1: a text row without size and date
    qint64 modified = 0;
    int key = 0;
    mutable int kind = 0;  // 0 until first needed
    bool ticked = false;
    // A row read from a list file keeps its size and date as written.
    bool textual = false;
    QString sizeText, dateText;
  };
  std::vector<Row> rows_;
  int nextKey_ = 1;
  bool tickBoxes_ = false;
  bool icons_ = true;
};

}  // namespace vh::hunter
