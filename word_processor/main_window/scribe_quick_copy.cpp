#include "word_processor/main_window/scribe_quick_copy.h"

#include "common/file_dialogs/quick_copy_window.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
int lineOf(QuickCopyValue v) {
  switch (v) {
    case QuickCopyValue::TargetFolder: return 54;
    case QuickCopyValue::ConfirmOverwrite: return 449;
    case QuickCopyValue::Width: return 572;
    case QuickCopyValue::Height: return 573;
    case QuickCopyValue::Top: return 574;
    case QuickCopyValue::Left: return 575;
    // VH_Scribe copies only to the same folders on the chosen drives.
    case QuickCopyValue::TargetMode: return 0;
  }
  return 0;
}
}  // namespace

void installScribeQuickCopy() {
  QuickCopyForm form;
  form.sources = [] {
    QList<QuickCopySource> out;
    const bool backups = alwaysSaveBackup();
    for (int slot = 1; slot <= G().DocumentSlots.size(); ++slot) {
      const DocumentWindowBase *w = DocumentInSlot(slot);
      if (!w) continue;
      const bool altered = G().DocumentSlots[slot - 1].Altered != 0;
      out.append({w->caption(), altered});
      if (backups) out.append({backupCopyName(w->caption()), altered});
    }
    return out;
  };
  form.textOf = [](const QString &path) {
    for (int slot = 1; slot <= G().DocumentSlots.size(); ++slot) {
      const DocumentWindowBase *w = DocumentInSlot(slot);
      if (w && w->TXTextControl1 && w->caption() == path) return w->TXTextControl1->text();
    }
    return QString();
  };
  form.saveAllAltered = [] { SaveAllAltered(); };
  form.fileScanner = [](const QString &folder) { OpenSmallExplorer(folder); };
  form.kept = [](QuickCopyValue v) -> QVariant {
    if (lineOf(v) == 0) return QVariant();
    if (v == QuickCopyValue::TargetFolder) return G().settings.text(lineOf(v));
    return G().settings.number(lineOf(v));
  };
  form.keep = [](QuickCopyValue v, const QVariant &value) {
    if (lineOf(v) != 0) G().settings.set(lineOf(v), value);
  };
  setQuickCopyForm(std::move(form));
}

}  // namespace vh::scribe
