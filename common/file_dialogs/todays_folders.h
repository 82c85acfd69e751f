#pragma once
// The folders of the current work: the folders the file dialog visited in
// this run merged into a list of working folders kept in a list file (the
// setting "FoldersListPath"; none until the user loads or saves one): one
// folder a line, Windows-1252 text with CR LF.  Reading drops empty lines
// and lines that name nothing that exists.  A list is written whole or not
// at all, only when it changed, and never over a file that could not be
// read or holds binary data (no list, told as one that could not be read).

#include <QString>
#include <QStringList>

#include "common/platform/system/list_file.h"

namespace vh {

struct FoldersListRead {
  ListFileStatus status = ListFileStatus::Missing;
  QStringList entries;
  int dropped = 0;  // lines that named nothing (or were empty)
  // The lines among them that name a folder not there now (a drive not
  // plugged in): not shown, but written back with the list.
  QStringList missing;
  QString error;
};
FoldersListRead readFoldersList(const QString &path);

// The list with every visited folder appended that it does not hold yet
// (compared exactly, letter case included).
QStringList mergeVisitedFolders(QStringList entries, const QStringList &visited);

// The list as "&Save list" writes it (empty entries as empty lines) and as
// a close writes it (empty entries left out).
bool writeFoldersListText(const QString &path, const QStringList &entries, QString *error = nullptr);
bool writeFoldersListOnClose(const QString &path, const QStringList &entries, QString *error = nullptr);

// "Cannot change to:" and the folder.
QString cannotChangeToText(const QString &folder);

}  // namespace vh
