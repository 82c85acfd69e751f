#include "database_editor/contents_search.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/folder_walk.h"
#include "common/database_windows/table_messages.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/byte_matcher.h"

namespace vh::vault {

namespace {

// Whether the file's bytes hold the pattern in either case; true too when
// the file cannot be mapped (the table reader then says why).
bool bytesHold(const QString &path, const QByteArray &pattern) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return true;
  const qint64 size = f.size();
  if (size <= 0) return false;
  const uchar *data = f.map(0, size);
  if (!data) {
    const QByteArray all = f.readAll();
    return bytematch::find(all.constData(), all.size(), 0, pattern, bytematch::Fold::Text) >= 0;
  }
  const bool hit =
      bytematch::find(reinterpret_cast<const char *>(data), size, 0, pattern, bytematch::Fold::Text) >= 0;
  f.unmap(const_cast<uchar *>(data));
  return hit;
}

}  // namespace

bool searchTable(const QString &path, const QString &text, bool firstFieldOnly, TableFind *find, QString *reason,
                 const std::function<bool()> &keepGoing) {
  const QFileInfo info(path);
  find->path = QDir::toNativeSeparators(info.absoluteFilePath());
  find->size = info.size();
  find->modified = info.lastModified();
  find->row = find->column = 0;
  // Values are Windows-1252: a text it cannot hold is in no table.
  if (!text.isEmpty() && !ansiCanHold(text)) return true;
  dbase::Problem problem;
  const auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly, &problem);
  if (!table) {
    if (reason) *reason = openFailureText(path, problem);
    return false;
  }
  // A date shows as yyyy-mm-dd but is stored without its dashes, so a
  // text with a dash is looked for in the values alone.
  if (!text.isEmpty() && !text.contains(QLatin1Char('-'))) {
    const QByteArray pattern = toAnsi(text);
    const bool memoHolds = !table->memoPath().isEmpty() && bytesHold(table->memoPath(), pattern);
    if (!memoHolds && !bytesHold(path, pattern)) return true;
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
      if (value.contains(text, Qt::CaseInsensitive)) {
        find->row = row;
        find->column = f + 1;
        return true;
      }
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
      if (!searchTable(path, options.text, options.firstFieldOnly, &find, &reason, goOn)) {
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
