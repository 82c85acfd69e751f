#pragma once
// The contents search over the tables of a folder tree: every table
// (*.dbf) below a folder is looked at for a text, and the first place of
// each table that holds it is kept.  The tables are read read-only and
// shared; a table's raw bytes (with its memo file) are scanned for the
// text first, and only a table that holds it is read field by field.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vh::dbase {
class Table;
}

namespace vh::vault {

// The table the program itself holds open under a path (its lock keeps
// every other reader out), or nothing.
using HeldTableLookup = std::function<const dbase::Table *(const QString &path)>;
// The program's open tables, for the contents search window; empty
// forgets them.
void setHeldTables(HeldTableLookup lookup);
const HeldTableLookup &heldTables();

struct TableFind {
  QString path;
  qint64 size = 0;
  QDateTime modified;
  int row = 0;     // 1-based record among those not deleted
  int column = 0;  // 1-based field
};

struct ContentsSearchOptions {
  QString text;
  bool firstFieldOnly = false;
  const std::atomic<bool> *stop = nullptr;
  // After each table and folder: the caller lets window events run (so a
  // Cancel is noticed); false stops the search.
  std::function<bool()> keepGoing;
  std::function<void(const TableFind &)> found;
  // A table found here is searched as the program holds it.
  HeldTableLookup heldTable;
};

struct ContentsSearchResult {
  QList<TableFind> finds;
  QStringList unreadableTables;   // with the reason
  QStringList unreadableFolders;
  bool stopped = false;
};

// The place of the text in one table, row 0 when it holds none (the size
// and time are then left empty); false
// (and the reason) when the table cannot be read.
// `held`: the table as the program holds it open, read instead of the file.
bool searchTable(const QString &path, const QString &text, bool firstFieldOnly, TableFind *find, QString *reason,
                 const std::function<bool()> &keepGoing = {}, const dbase::Table *held = nullptr);
// Every table below the folder, subfolders (last to first) before the
// folder's own tables.
ContentsSearchResult searchFolderTree(const QString &folder, const ContentsSearchOptions &options);

}  // namespace vh::vault
