#include "word_processor/editing_aids/page_setup_command.h"

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/page_dialog.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

int ShowPageSetup(std::function<void(int)> shiftText) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return 0;
  PageDialogContext context;
  context.target = w->TXTextControl1;
  context.measurementUnit = G().MeasureUnit;
  context.unitChanged = [](int unit) { G().MeasureUnit = unit; };
  const int slot = w->Tag;
  context.markAltered = [slot] {
    if (slot < 1 || slot > G().DocumentSlots.size()) return;
    G().DocumentSlots[slot - 1].Altered = -1;
    if (G().frame) G().frame->ListLoadedDocuments();
  };
  context.shiftText = [shiftText](int direction) {
    // The text's left edge never goes left of the window's.
    if (direction == 0 && G().settings.number(line::TextLeftOffset) - kTextLeftStep < 0) return;
    if (shiftText) shiftText(direction);
  };
  context.pickFile = [](QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save) {
    return PickFileFromTree(owner, title, pattern, start, save);
  };
  return frmPageDlg::showModal(std::move(context));
}

}  // namespace vh::scribe
