#include "text_tool/files/file_windows.h"

#include "text_tool/files/altered_files.h"
#include "text_tool/files/auto_reload_window.h"
#include "text_tool/files/file_text_window.h"
#include "text_tool/files/your_programs.h"
#include "text_tool/files/quick_copy_form.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

void installFileWindows(Workbench &wb) {
  wb.main().ShowAutoReloadWindow = [&wb] { ManageAutoReload(wb); };
  wb.main().SaveAlteredAndExit = [&wb] { SaveAlteredFilesAndExit(wb); };
  wb.main().ShowFileTextInfo = [&wb] { frmFileText::showForActiveText(wb); };
  wb.main().ShowCurrentTextFiles = [&wb] { ShowCurrentTextFiles(wb); };
  wb.main().ShowEmailProgram = [&wb] { ShowEmailProgram(wb); };
  wb.main().ShowTileLargeView = [](QWidget *parent) { ShowTileLargeView(parent); };
  installQuickCopy(wb);
}

}  // namespace vh::workbench
