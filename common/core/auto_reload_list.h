#pragma once
// The auto-reload list as its window edits it: one entry a line, the entry
// (a path, or a path, " | " and a caret position) followed by " | Y" when it
// is ticked or " | N" when not; and the start file that runs the program on
// the list ("/A-" and the list's path).

#include <QList>
#include <QString>
#include <optional>

#include "common/core/auto_reload_start.h"
#include "common/platform/system/list_file.h"

namespace vh {

struct AutoReloadItem {
  QString text;
  bool ticked = false;
  bool operator==(const AutoReloadItem &) const = default;
};

// A line of the list file; nullopt for a comment or an empty line.  Only a
// final " | Y" or " | N" is taken off: a line without it keeps its whole
// text (a path is never cut short).
std::optional<AutoReloadItem> autoReloadItemFromLine(const QString &line);
QString autoReloadLineText(const AutoReloadItem &item);

struct AutoReloadRead {
  ListFileStatus status = ListFileStatus::Missing;
  QList<AutoReloadItem> items;
  QString error;
};
AutoReloadRead readAutoReloadItems(const QString &path);
// Why an entry cannot stand in the list ("" when it can): empty, a line
// break or a leading ";" would be read back as another entry or none.
QString autoReloadItemProblem(const AutoReloadItem &item);
// Whole or not at all; false with the reason.  `comments` (lines that
// begin with ";") go first, as they are.
bool writeAutoReloadItems(const QString &path, const QList<AutoReloadItem> &items, QString *error,
                          const QStringList &comments = {});

}  // namespace vh
