#include "common/text_windows/text_windows_host.h"

#include "common/core/control_helpers.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"

namespace vh {

TextWindowsHost::TextWindowsHost() { installSharedFileWindows(*this); }
void TextWindowsHost::showTextWindow() { frm_RTF_HTM::showModal(ActiveModalOr(mainWindow())); }
void TextWindowsHost::showClock() { frmShowTimer::showModal(ActiveModalOr(mainWindow())); }
void TextWindowsHost::showStorageArea() {
  // One storage area: a second opening while it is open finds it there.
  if (frmClipTmp::isOpen()) return;
  frmClipTmp::showModal(ActiveModalOr(mainWindow()));
}
void TextWindowsHost::showDraftsWindow() { frmDrafts::showModal(ActiveModalOr(mainWindow())); }
void TextWindowsHost::showClipboardViewer() { ClipboardViewerWindow::showModal(ActiveModalOr(mainWindow())); }

}  // namespace vh
