#include "file_manager/main_window/alter_names_command.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include "common/core/directory_lister.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/two_drive/alter_names_window.h"

namespace vh::shelver {

void OpenAlterFileNames(frmFileManager &main) {
  if (main.warnTreeOnly()) return;
  QList<AlterEntry> entries;
  int selected = 0;
  QStringList unreachable;
  QItemSelectionModel *selection = main.dirListView->selectionModel();
  for (int i = 0; i < main.listModel->rowCount(); ++i) {
    const FileRow &row = main.listModel->row(i);
    AlterEntry e;
    e.name = row.name;
    e.selected = selection->isRowSelected(i, QModelIndex());
    // The name shown for such a file leads to another file or none: a
    // rename by it would change the wrong file.
    if (e.selected && !row.nameReachable()) {
      unreachable << row.name;
      e.selected = false;
    }
    selected += e.selected && !e.name.trimmed().isEmpty();
    entries << e;
  }
  if (!unreachable.isEmpty()) {
    msgBox(unreachableNameText(unreachable.join(QStringLiteral("\r\n"))), mb::OkOnly | mb::Exclamation);
    if (selected == 0) return;
  }
  if (selected == 0) {
    msgBox(QStringLiteral("No files selected."), mb::OkOnly | mb::Exclamation);
    return;
  }
  Host &h = Host::current();
  h.setValue(QStringLiteral("SelectedFileCount"), selected);
  h.DialogResult = 0;
  frmAlterFileNames::showModal(main.dirList, entries, &main);
  if (h.DialogResult != 1) return;
  h.DialogResult = 0;
  main.NoteFolderVisited(main.txtFullPath->text());
  main.RereadDir();
}

void installAlterNamesCommand(frmFileManager &main) {
  main.commands.provide(QString::fromLatin1(kAlterFileNames), [&main] { OpenAlterFileNames(main); });
}

}  // namespace vh::shelver
