#include "file_manager/main_window/branch_commands.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/two_drive/branch_files_window.h"
#include "file_manager/two_drive/branch_info_window.h"

namespace vh::shelver {

namespace {
// The folder the window works on: the node shown in the tree (also the
// one a right click in the tree chose).
QString shownFolder(frmFileManager &main) {
  const QString folder = main.CurrentFolder.isEmpty() ? main.txtFullPath->text() : main.CurrentFolder;
  if (QFileInfo(folder).isDir()) return folder;
  msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + folder, mb::OkOnly | mb::Exclamation);
  return QString();
}
}  // namespace

void ShowBranchFiles(frmFileManager &main) {
  const QString folder = shownFolder(main);
  if (folder.isEmpty()) return;
  BranchFilesServices services;
  services.topFolder = folder;
  frmFileManager *m = &main;
  services.pickFile = [m](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return pickShelverFile(*m, title, pattern, proposed, save);
  };
  services.branchInfo = [m](const QString &top) {
    frmBranchInfo::showModal(77, top, m->txtSearchSpec->currentText(), m);
  };
  services.recycleBin = [m](QWidget *window) { ShowRecycleBinWindow(m->settings, window); };
  services.programGroups = [m](QWidget *window) { frmProgramGroups::showFrom(*m, window); };
  frmBranchFiles::showModal(services, &main);
}

void ShowBranchInfo(frmFileManager &main, int mode) {
  const QString folder = shownFolder(main);
  if (folder.isEmpty()) return;
  const int result = frmBranchInfo::showModal(mode, folder, main.txtSearchSpec->currentText(), &main);
  Host::current().DialogResult = 0;
  if (result == 9) ShowBranchFiles(main);
}

void ShowBranchInfoAt(frmFileManager &main, const QString &folder) {
  if (!QFileInfo(folder).isDir()) return;
  QString kept = main.txtFullPath->text();
  QString at = folder;
  main.GoToFolder(at);
  ShowBranchInfo(main, 77);
  main.GoToFolder(kept);
}

}  // namespace vh::shelver
