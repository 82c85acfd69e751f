#include "database_editor/vault_files.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/macros_window.h"
#include "database_editor/vault_file_dialog.h"

namespace vh::vault {

QStringList standardDialogFilters(int mode) {
  const QString all = QStringLiteral("All files (*)");
  switch (mode) {
    case 1: return {QStringLiteral("Databases (*.dbf)"), all};
    case 3: return {QStringLiteral("List file (*.lst)"), all};
    case 4: return {QStringLiteral("Delimited text files (*.dtx)"), all};
    case 5: return {QStringLiteral("Programs (*)"), all};
    case 6: return {QStringLiteral("Index card files (*.ixc)"), all};
    case 7: return {QStringLiteral("Databases (*.dbf)")};
    default: return {all};
  }
}

QString standardDialogTitle(int mode) {
  return mode == 0 || mode == 2 ? QStringLiteral("Directory lister") : QStringLiteral("Select file(s) to load");
}

QStringList splitDialogAnswer(const QString &answer) {
  if (answer.isEmpty()) return {};
  if (!answer.contains(QChar(0))) return {answer};
  const QStringList parts = answer.split(QChar(0), Qt::SkipEmptyParts);
  if (parts.size() < 2) return parts;
  const QString folder = parts.front();
  QStringList paths;
  for (qsizetype i = 1; i < parts.size(); ++i) paths.push_back(QDir(folder).filePath(parts[i]));
  return paths;
}

QStringList ChooseFilesWithWindowsDialog(int mode, const QString &folder) {
  FileDialogRequest ask;
  ask.kind = mode == 0 || mode == 2 ? FileDialogRequest::Open : FileDialogRequest::OpenMany;
  ask.title = standardDialogTitle(mode);
  ask.filters = standardDialogFilters(mode);
  ask.initialFolder = folder.isEmpty() ? QDir::currentPath() : folder;
  const auto answer = RunFileDialog(ask);
  // The standard dialog leaves the purpose at opening tables.
  setFileDialogMode(filemode::Databases);
  if (!answer) return {};
  const QStringList paths = splitDialogAnswer(*answer);
  if (!paths.isEmpty()) QDir::setCurrent(QFileInfo(paths.front()).absolutePath());
  return paths;
}


namespace {

// A list saved as UTF-16 or UTF-32 comes as its characters; a file that is
// no list (a zero byte, far too large, characters that cannot be read) is
// refused and then never written over by a save of the window.
ListFileStatus readCellList(const QString &path, QByteArray *bytes, QString *error) {
  return readListBytes(path, bytes, error, QStringLiteral("The file holds bytes no list holds (a zero byte)."));
}

}  // namespace

QStringList ReadMacroFile(const QString &path, const QStringList &current, bool atStartUp, bool *ok) {
  if (ok) *ok = false;
  QStringList macros = current;
  macros.resize(kMacroEntries);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    if (!atStartUp) ShowCannotLocate(path);
    return macros;
  }
  QByteArray bytes;
  QString error;
  if (readCellList(path, &bytes, &error) != ListFileStatus::Ok) {
    // Nothing of it is taken.
    msgBox(QStringLiteral("This file cannot be read as a macro file:\r\n\r\n") + QDir::toNativeSeparators(path) +
               (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error) +
               QStringLiteral("\r\n\r\nIt is left as it is."),
           mb::OkOnly | mb::Exclamation);
    return macros;
  }
  // The table takes the first 256 lines; saved over the file, it would cut
  // off the others, so a save there is refused and says why.
  if (macroFileLongerThanTable(bytes, kMacroEntries)) withholdListFile(path);
  if (ok) *ok = true;
  return macrosFromBytes(bytes, macros, kMacroEntries);
}

QStringList ReadShortcutList(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).exists()) return {};
  QByteArray bytes;
  QString error;
  if (readCellList(path, &bytes, &error) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("This file cannot be read as a short-cut file:\r\n\r\n") + QDir::toNativeSeparators(path) +
               (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error) +
               QStringLiteral("\r\n\r\nIt is left as it is."),
           mb::OkOnly | mb::Exclamation);
    return {};
  }
  return splitListLines(bytes);
}

}  // namespace vh::vault
