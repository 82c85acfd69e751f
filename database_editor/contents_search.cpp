#include "database_editor/contents_search.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "common/core/folder_walk.h"
#include "common/database_windows/table_messages.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/byte_matcher.h"

namespace vh::vault {

namespace {

// Whether the bytes hold the pattern in either case.
bool bytesHold(QByteArrayView bytes, const QByteArray &pattern) {
  return bytematch::find(bytes.data(), bytes.size(), 0, pattern, bytematch::Fold::Text) >= 0;
}

HeldTableLookup &heldTablesSlot() {
  static HeldTableLookup lookup;
  return lookup;
}

}  // namespace

void setHeldTables(HeldTableLookup lookup) { heldTablesSlot() = std::move(lookup); }
const HeldTableLookup &heldTables() { return heldTablesSlot(); }

bool searchTable(const QString &path, const QString &text, bool firstFieldOnly, TableFind *find, QString *reason,
                 const std::function<bool()> &keepGoing, const dbase::Table *held) {
  const QFileInfo info(path);
  find->path = QDir::toNativeSeparators(info.absoluteFilePath());
  find->size = 0;
  find->modified = {};
  find->row = find->column = 0;
  // Most tables of a tree hold nothing: the file's size and time are read
  // for those that do.
  auto found = [&](int row, int column) {
    find->row = row;
    find->column = column;
    find->size = info.size();
    find->modified = info.lastModified();
    return true;
  };
  // Values are Windows-1252: a text it cannot hold is in no table.
  if (!text.isEmpty() && !ansiCanHold(text)) return true;
  dbase::Problem problem;
  // Each table is looked at once: read, not mapped.
  std::unique_ptr<dbase::Table> opened;
  const dbase::Table *table = held;
  if (!table) {
    opened = dbase::Table::open(path, dbase::Table::Mode::ReadOnlyCopy, &problem);
    if (!opened) {
      if (reason) *reason = openFailureText(path, problem);
      return false;
    }
    table = opened.get();
  }
  // A date shows as yyyy-mm-dd but is stored without its dashes, so a
  // text with a dash is looked for in the values alone.
  if (!text.isEmpty() && !text.contains(QLatin1Char('-'))) {
    // The counted records (the header holds no value), then the memo file.
    const QByteArray pattern = toAnsi(text);
    if (!bytesHold(table->recordBytes(), pattern) && !bytesHold(table->memoFileBytes(), pattern)) return true;
  }
  const int fields = firstFieldOnly ? std::min(1, table->fieldCount()) : table->fieldCount();
  int row = 0;
  for (quint32 r = 0; r < table->recordCount(); ++r) {
    if (table->isDeleted(r)) continue;
    ++row;
    if (keepGoing && (r & 4095) == 4095 && !keepGoing()) return true;
    for (int f = 0; f < fields; ++f) {
      if (table->fields()[f].name.size() <= 1) continue;
      const QString value = table->value(r, f);
      if (value.isEmpty()) continue;
      if (value.contains(text, Qt::CaseInsensitive)) return found(row, f + 1);
    }
  }
  return true;
}

ContentsSearchResult searchFolderTree(const QString &folder, const ContentsSearchOptions &options) {
  ContentsSearchResult result;
  FolderWalkOptions walk;
  walk.templates = QStringLiteral("*.dbf");
  walk.subfolderOrder = SubfolderOrder::NameDescending;
  walk.filesOrder = FilesOrder::AfterSubfolders;
  walk.stop = options.stop;
  walk.includeHidden = true;
  auto goOn = [&options] {
    if (options.stop && options.stop->load()) return false;
    return !options.keepGoing || options.keepGoing();
  };
  const FolderWalkResult walked = walkFolderTree(folder, walk, [&](const WalkedFolder &f) {
    for (const WalkedFile &file : f.files) {
      if (!goOn()) {
        result.stopped = true;
        return false;
      }
      TableFind find;
      QString reason;
      const QString path = QDir(f.path).filePath(file.name);
      const dbase::Table *held = options.heldTable ? options.heldTable(path) : nullptr;
      if (!searchTable(path, options.text, options.firstFieldOnly, &find, &reason, goOn, held)) {
        result.unreadableTables << reason;
        continue;
      }
      if (find.row > 0) {
        result.finds.push_back(find);
        if (options.found) options.found(find);
      }
    }
    if (!goOn()) {
      result.stopped = true;
      return false;
    }
    return true;
  });
  result.unreadableFolders = walked.unreadableFolders;
  result.stopped = result.stopped || walked.stopped;
  return result;
}

}  // namespace vh::vault
