#include "text_tool/files/quick_copy_form.h"

#include "common/file_dialogs/quick_copy_window.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

namespace {
// The settings lines of the fixed target folder, of its mode (1: every
// file into that folder) and of "Confir&m overwriting of target file(s)";
// the window's place is kept for the run only.
constexpr int kQuickCopyTargetLine = 112, kQuickCopyTargetModeLine = 270, kConfirmQuickCopyLine = 271;
}  // namespace

void installQuickCopy(Workbench &wb) {
  QuickCopyForm form;
  form.textOf = [&wb](const QString &path) {
    for (int slot = 1; slot < wb.DocSlots.size(); ++slot)
      if (DocumentWindow *w = wb.windowOfSlot(slot); w && w->rtfRichTextBox1 && w->Caption() == path)
        return w->rtfRichTextBox1->text();
    return QString();
  };
  form.saveAllAltered = [&wb] { wb.SaveAllAlteredTexts(); };
  form.kept = [&wb](QuickCopyValue v) -> QVariant {
    if (v == QuickCopyValue::TargetFolder) return wb.settings.text(kQuickCopyTargetLine);
    if (v == QuickCopyValue::ConfirmOverwrite) return wb.settings.number(kConfirmQuickCopyLine);
    if (v == QuickCopyValue::TargetMode) return wb.settings.number(kQuickCopyTargetModeLine);
    return QVariant();
  };
  form.keep = [&wb](QuickCopyValue v, const QVariant &value) {
    if (v == QuickCopyValue::TargetFolder) wb.settings.set(kQuickCopyTargetLine, value);
    if (v == QuickCopyValue::ConfirmOverwrite) wb.settings.set(kConfirmQuickCopyLine, value);
  };
  form.plainResults = true;
  setQuickCopyForm(std::move(form));
  // The menu command and Shift+F10 do not wait; the file information's
  // quick copy opens it modally (mdiDocForm::MenuFile_Info_Clack).
  wb.main().ShowQuickCopy = [&wb] { frmCopyOntheFly::showWithoutWaiting(&wb.main()); };
}

}  // namespace vh::workbench
