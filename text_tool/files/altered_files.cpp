#include "text_tool/files/altered_files.h"

#include "common/core/altered_files_window.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

bool SaveAlteredText(Workbench &wb, int slot) {
  DocumentWindow *w = wb.windowOfSlot(slot);
  if (!w) return false;
  // The save routine keeps the form the text was loaded in, refuses a form
  // it cannot write back, and leaves a text it could not write altered.
  const bool untitled = isUntitled(w->Caption());
  return wb.SaveTextFile(w, slot, untitled ? 1 : 0, w->Caption()) != 0 && !w->rtfRichTextBox1->dataChanged();
}

void SaveAlteredFilesAndExit(Workbench &wb) {
  frmAlteredFiles::Options options;
  for (int slot = 1; slot < wb.DocSlots.size(); ++slot)
    if (const DocumentWindow *w = wb.windowOfSlot(slot))
      options.entries.append({slot, w->Caption(), w->rtfRichTextBox1->dataChanged()});
  options.save = [&wb](int slot) { return SaveAlteredText(wb, slot); };
  options.textToolReport = true;
  options.captionOf = [&wb](int slot) {
    const DocumentWindow *w = wb.windowOfSlot(slot);
    return w ? w->Caption() : QString();
  };
  if (frmAlteredFiles::showModal(options, &wb.main()) != 1) {
    wb.ListLoadedDocuments();
    wb.FocusActiveText();
    return;
  }
  // A text left unchecked and altered still asks before it goes.
  wb.main().close();
}

}  // namespace vh::workbench
