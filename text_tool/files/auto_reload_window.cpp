#include "text_tool/files/auto_reload_window.h"

#include <QCoreApplication>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

AutoReloadForm workbenchAutoReloadForm(Workbench &wb) {
  AutoReloadForm form;
  form.textTool = true;
  form.program = QCoreApplication::applicationFilePath();
  form.loadedTexts = [&wb] {
    QStringList out;
    for (int slot = 1; slot < wb.DocSlots.size(); ++slot)
      if (const DocumentWindow *w = wb.windowOfSlot(slot))
        out << w->Caption() + QStringLiteral(" | ") + QString::number(w->rtfRichTextBox1->selStart());
    return out;
  };
  form.pickFile = [](QWidget *, const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return askFileFromTree(title, pattern, proposed, save);
  };
  form.reportWriteFailure = [](const QString &path, const QString &reason) {
    ReportSaveDeleteFailure(path, false, reason);
  };
  form.reportMissing = [](const QString &path) { ShowCannotLocate(path); };
  return form;
}

void ManageAutoReload(Workbench &wb, bool loadChosen) {
  Host &h = Host::current();
  h.DialogResult = 0;
  const QStringList chosen = frmAutoReload::showModal(workbenchAutoReloadForm(wb), &wb.main());
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result == 33 && loadChosen) {
    wb.LoadAutoReloadLines(chosen, true);
  } else {
    wb.FocusActiveText();
  }
}

}  // namespace vh::workbench
