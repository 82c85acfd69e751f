#include "common/core/auto_reload_list.h"

#include <QFile>
#include <QFileInfo>

#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {
const QString kTicked = QStringLiteral(" | Y");
const QString kUnticked = QStringLiteral(" | N");
}  // namespace

std::optional<AutoReloadItem> autoReloadItemFromLine(const QString &line) {
  if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) return std::nullopt;
  AutoReloadItem item;
  item.text = line;
  if (line.endsWith(kTicked)) {
    item.ticked = true;
    item.text.chop(kTicked.size());
  } else if (line.endsWith(kUnticked)) {
    item.text.chop(kUnticked.size());
  }
  return item;
}

QString autoReloadLineText(const AutoReloadItem &item) { return item.text + (item.ticked ? kTicked : kUnticked); }

AutoReloadRead readAutoReloadItems(const QString &path) {
  AutoReloadRead out;
  const ListFileContents list = readListFile(path);
  out.status = list.status;
  out.error = list.error;
  for (const QString &line : list.lines)
    if (const std::optional<AutoReloadItem> item = autoReloadItemFromLine(line)) out.items.append(*item);
  return out;
}

QString autoReloadItemProblem(const AutoReloadItem &item) { return filledListEntryProblem(item.text); }

bool writeAutoReloadItems(const QString &path, const QList<AutoReloadItem> &items, QString *error,
                          const QStringList &comments) {
  QStringList texts, lines = comments;
  for (const AutoReloadItem &item : items) {
    texts << item.text;
    lines << autoReloadLineText(item);
  }
  if (const QString problem = listEntriesProblem(texts); !problem.isEmpty()) {
    if (error) *error = problem;
    return false;
  }
  return writeListFile(path, lines, error);
}

}  // namespace vh
