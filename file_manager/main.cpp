#include <QApplication>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/input_box.h"
#include "common/web_view/web_engine_start.h"
#include "file_manager/backup/backup_window.h"
#include "file_manager/backup/name_length_window.h"
#include "file_manager/editors/internal_editor.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/main_window/shelver_host.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/alter_names_command.h"
#include "file_manager/main_window/folder_tool_commands.h"
#include "file_manager/main_window/two_drive_commands.h"
#include "file_manager/main_window/work_lists_commands.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/tile_view.h"
#include "file_manager/previews/tool_lists_commands.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  vh::prepareWebEngine();  // the QuickView box shows pages
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setInputPresenter([](const vh::InputRequest &request, QWidget *parent) {
    return vh::presentInputBox(request, parent);
  });
  vh::setProgramIdentity(QStringLiteral("VH_Shelver"), QStringLiteral("VH_Shelver"));
  QApplication::setApplicationName(QStringLiteral("VH_Shelver"));

  const QStringList arguments = app.arguments().mid(1);
  // A second start, with a folder or without, only brings the running copy
  // to the front.
  vh::SingleInstanceOptions single;
  single.handsOverFiles = true;
  if (!vh::shouldStart(vh::startSingleInstance(QStringLiteral("VH_Shelver"), arguments, single))) return 0;

  vh::shelver::frmFileManager window;
  vh::shelver::installBackupCommands(window);
  vh::shelver::installNameLengthCommand(window);
  vh::shelver::installWorkListCommands(window);
  vh::shelver::installPreviewCommands(window);
  vh::shelver::installTileViewCommands(window);
  vh::shelver::installTwoDriveCommands(window);
  vh::shelver::installFolderToolCommands(window);
  vh::shelver::installToolWindowCommands(window);
  vh::shelver::installToolListCommands(window);
  vh::shelver::installEditorCommands(window);
  vh::shelver::installFileListCommands(window);
  vh::shelver::installAlterNamesCommand(window);
  vh::shelver::ShelverHost host(window);
  vh::Host::install(&host);
  host.setMainWindow(&window);
  window.startUp(arguments);
  window.show();
  const int rc = app.exec();
  vh::Host::install(nullptr);
  return rc;
}
