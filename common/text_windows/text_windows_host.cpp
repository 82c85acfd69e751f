#include "common/text_windows/text_windows_host.h"

#include "common/core/control_helpers.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {

TextWindowsHost::TextWindowsHost() { installSharedFileWindows(*this); }
void TextWindowsHost::showTextWindow() { frm_RTF_HTM::showModal(ActiveModalOr(mainWindow())); }
void TextWindowsHost::showClock() { frmShowTimer::showModal(ActiveModalOr(mainWindow())); }

}  // namespace vh
