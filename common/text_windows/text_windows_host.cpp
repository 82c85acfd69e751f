#include "common/text_windows/text_windows_host.h"

#include "common/core/control_helpers.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/file_dialogs/file_pick.h"

namespace vh {

void installSharedTextWindows(Host &host) {
  installSharedFileWindows(host);
  auto parent = [] { return ActiveModalOr(Host::current().mainWindow()); };
  host.setSharedWindow(QStringLiteral("StorageArea"), [parent] {
    // One storage area: a second opening while it is open finds it there.
    if (!frmClipTmp::saidOpenAlready(parent())) frmClipTmp::showModal(parent());
  });
  host.setSharedWindow(QStringLiteral("ClipboardViewer"), [parent] { ClipboardViewerWindow::showModal(parent()); });
}

TextWindowsHost::TextWindowsHost() { installSharedTextWindows(*this); }
void TextWindowsHost::showTextWindow() { frm_RTF_HTM::showModal(ActiveModalOr(mainWindow())); }
void TextWindowsHost::showClock() { frmShowTimer::showModal(ActiveModalOr(mainWindow())); }

void TextWindowsHost::showWordList() {
  HeldWordListHooks hooks;
  hooks.mainWindow = mainWindow();
  hooks.chooseFile = [](const QString &title, const QString &proposed, bool save) {
    const std::optional<QString> chosen =
        pickTextWindowFile({save, QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), title, proposed, QString()});
    return chosen.value_or(QString());
  };
  showHeldWordListForHost(heldWordList_, std::move(hooks), ActiveModalOr(mainWindow()));
}

void TextWindowsHost::showTextColoursDialog() { frmSetForegroundColour::showModal(ActiveModalOr(mainWindow())); }

}  // namespace vh
