#include "common/text_windows/text_windows_host.h"

#include <QApplication>

#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {
namespace {

// Over the window that asked (a modal shared window), else the main window.
QWidget *ownerWindow(const Host &host) {
  if (QWidget *modal = QApplication::activeModalWidget()) return modal;
  return host.mainWindow();
}

}  // namespace

void TextWindowsHost::showTextWindow() { frm_RTF_HTM::showModal(ownerWindow(*this)); }
void TextWindowsHost::showClock() { frmShowTimer::showModal(ownerWindow(*this)); }

}  // namespace vh
