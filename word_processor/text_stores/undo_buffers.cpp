#include "word_processor/text_stores/undo_buffers.h"

#include <optional>

#include "common/core/quick_undelete.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/undo_buffers_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {
namespace {

// The settings lines of the undelete list's size.
constexpr int kUndeleteHeightLine = 294, kUndeleteWidthLine = 850;

int chooseUndoBlock(QWidget *parent) {
  return frmUndoBuffs::chooseAtBuffersPlace(G().UndoBlocks, parent, UndoBuffersForm{true});
}

// An empty block (never filled, or cleared) would only take the text's
// selection away, so nothing goes in then.
void insertUndoBlock(int block) {
  if (block < 1 || block > 4) return;
  const QByteArray &rtf = G().UndoBlocks.text[size_t(block - 1)];
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1 || rtf.isEmpty()) return;
  w->TXTextControl1->setRtfSelText(rtf);
  MarkActiveTextAltered();
}

}  // namespace

void StoreUndoBlock(const TextControl &text) { StoreSelectionInNextBuffer(text, G().UndoBlocks); }

void ShowUndoBuffers(QWidget *parent) {
  if (!AnyTextLoaded()) return;
  insertUndoBlock(chooseUndoBlock(parent));
  FocusActiveText();
}

void ShowQuickUndelete(QWidget *parent) {
  ScribeSettings &s = G().settings;
  TwipsRect place{0, 0, int(s.number(kUndeleteWidthLine)), int(s.number(kUndeleteHeightLine))};
  QuickUndeleteForm form;
  form.wordProcessor = true;
  form.place = &place;
  form.activeFolder = []() -> std::optional<QString> {
    const bool loaded = ActiveDocument() != nullptr;
    const QString folder = FolderOfActiveText();  // says "No form loaded." without a text
    if (!loaded) return std::nullopt;
    return folder;
  };
  frmQuickUndelete::showModal([parent] { insertUndoBlock(chooseUndoBlock(parent)); }, parent, form);
  s.set(kUndeleteWidthLine, place.width);
  s.set(kUndeleteHeightLine, place.height);
  FocusActiveText();
}

}  // namespace vh::scribe
