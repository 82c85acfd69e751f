#include "common/format_dialogs/format_dialogs_host.h"

#include "common/core/control_helpers.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"

namespace vh {

void installSharedFormatDialogs(Host &host) {
  auto parent = [] { return ActiveModalOr(Host::current().mainWindow()); };
  host.setSharedWindow(QStringLiteral("QuickFont"), [parent] { frmQuickNameSize::showModal(parent()); });
  host.setSharedWindow(QStringLiteral("AlignIndent"), [parent] { showAlignIndentForHost(parent()); });
}

}  // namespace vh
