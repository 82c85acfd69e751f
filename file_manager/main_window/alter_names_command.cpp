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
  QItemSelectionModel *selection = main.dirListView->selectionModel();
  for (int i = 0; i < main.listModel->rowCount(); ++i) {
    AlterEntry e;
    e.name = main.listModel->row(i).name;
    e.selected = selection->isRowSelected(i, QModelIndex());
    selected += e.selected && !e.name.trimmed().isEmpty();
    entries << e;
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
