// The document window's commands of finding, moving the caret and the
// stores: find and replace through the documents, the find bar, go-to-line,
// held positions, automatic replacements, the block and undo buffers and
// the cumulative clipboard.

#include <QApplication>
#include <QKeyEvent>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/cumulative_clipboard_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/held_positions_window.h"
#include "html_editor/document/auto_replace_window.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/find_windows.h"
#include "html_editor/document/source_edits.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_settings.h"

namespace vh::pagewright {

namespace {

constexpr int kFindBarTextLine = 101;
constexpr int kHeldLeftLine = 207, kHeldTopLine = 208, kHeldWidthLine = 209, kHeldHeightLine = 210;

BlockBuffersFinderForm bufferForm(bool undo) {
  BlockBuffersFinderForm form;
  form.buffers = undo ? &undoBuffers() : &blockBuffers();
  form.undo = undo;
  form.clearButton = true;
  form.editableBoxes = true;
  form.offMainCorner = true;
  return form;
}

// The caret of the editor a collapse leaves at the selection's end.
int collapseToEnd(TextControl *t) {
  if (!t) return 0;
  const int end = t->selStart() + t->selLength();
  t->setSelStart(end);
  return end;
}

}  // namespace

BlockBufferState &undoBuffers() {
  static BlockBufferState state;
  return state;
}

void mdiDocForm::StoreDeletedSelection(TextControl &box) {
  StoreSelectionInNextBuffer(box, undoBuffers());
  g_.UndoBufferCount = undoBuffers().next;
}

void mdiDocForm::buildFindCommands() {
  Pagewright &g = g_;
  auto &c = commands_;
  const auto notInPreview = [&g] {
    if (g.ViewMode != view::WebPage) return true;
    Pagewright::WarnNotInTxtPadOrPreview();
    return false;
  };

  c[QStringLiteral("mnuEdit_Search_Clack")] = [this, &g, notInPreview] {
    if (!notInPreview()) return;
    TextControl *editor = shownEditorOf(this, g);
    const bool changed = editor->dataChanged();
    FindReplaceInDocuments(g, findmode::Find);
    g.FocusActiveEditor();
    editor->setDataChanged(changed);
  };
  c[QStringLiteral("mnuEdit_Replace_Clack")] = [this, &g, notInPreview] {
    if (!notInPreview()) return;
    TextControl *editor = shownEditorOf(this, g);
    const bool changed = editor->dataChanged();
    const int outset = collapseToEnd(editor);
    FindReplaceInDocuments(g, findmode::Replace);
    if (msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question) == mb::Yes) editor->setSelStart(outset);
    g.FocusActiveEditor();
    // A run that exchanged nothing (declined, cancelled, no instance)
    // leaves the text as it was, and so its altered state: the colours
    // laid on afterwards are no change of the page.
    if (findState().ReplacementCount > 0) {
      editor->setDataChanged(true);
      g.ShowDocumentAltered();
    } else {
      editor->setDataChanged(changed);
    }
  };
  c[QStringLiteral("mnuEdit_FastFind_Clack")] = [this, &g] {
    TextControl *editor = shownEditorOf(this, g);
    const bool changed = editor->dataChanged();
    FindDialogState &bar = findDialogState();
    if (bar.lastFindString.isEmpty()) bar.lastFindString = g.settings.text(kFindBarTextLine);
    FindDialogForm form;
    form.proposeSelection = true;
    frmFindString::showFor(findTargetOf(editor), &g.main(), form);
    g.settings.setValue(kFindBarTextLine, bar.lastFindString);
    g.FocusActiveEditor();
    editor->setDataChanged(changed);
  };
  c[QStringLiteral("mnuFormat_GotoPosition_Clack")] = [this, &g] {
    g.DialogResult() = 0;
    if (frmGotoLine::showModal(g) == 1) runClack(QStringLiteral("mnuFormat_PositionInfo_Clack"));
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuView_HoldPosition_Clack")] = [this, &g] {
    const QString text = rtfText->text();
    const int line = rtfText->editor()->textCursor().blockNumber();
    const HeldLocation held = holdLocation(text, indexOfPosition(text, rtfText->selStart()), line);
    g.HeldPositionLines.append(held.line);
    const int from = positionOfIndex(text, held.position);
    rtfText->setSelStart(from);
    rtfText->setSelLength(std::min(96, rtfText->textLength() - from));
    HeldPosition entry;
    entry.offset = from;
    entry.raw = rtfText->selText();
    entry.rowText = held.line.mid(held.line.indexOf(QStringLiteral("| ")) + 2);
    heldPositions().pending = entry;
    HeldPositionsOptions options;
    options.jumpOnly = true;
    options.selectedLength = 16;
    options.target = [&g]() -> TextControl * {
      mdiDocForm *doc = tools::activeDoc(g);
      return doc ? doc->rtfText : nullptr;
    };
    // Settings lines 207 to 210: left, top, width and height.
    options.restorePlace = [&g](QWidget *w) {
      if (g.settings.number(kHeldWidthLine) > 0 && g.settings.number(kHeldHeightLine) > 0)
        tools::placeFromSettings(g, w, kHeldTopLine, kHeldLeftLine, kHeldHeightLine, kHeldWidthLine);
    };
    options.keepPlace = [&g](const QWidget *w) {
      tools::keepGeometry(g, w, kHeldTopLine, kHeldLeftLine, kHeldHeightLine, kHeldWidthLine);
    };
    frmHoldPosition::showBeside(std::move(options), &g.main());
  };
  c[QStringLiteral("mnuEdit_AutoReplace_Clack")] = [this, &g] {
    // The run changes the source: from the text pad or the preview it
    // would change a text the user does not see.
    if (g.ViewMode != view::Source) {
      Pagewright::WarnNotInTxtPadOrPreview();
      return;
    }
    const int outset = collapseToEnd(rtfText);
    // The window marks the page for each string it replaces; a run that
    // replaced nothing leaves the page as unaltered as it was.
    frmAutoReplace::showModal(g);
    if (msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question) == mb::Yes) rtfText->setSelStart(outset);
    g.FocusActiveEditor();
  };

  // The block and undo buffers.
  c[QStringLiteral("mnuStoreToBuff_Clack")] = [&g, notInPreview] {
    if (!notInPreview()) return;
    if (TextControl *t = g.activeEditor()) StoreSelectionInNextBuffer(*t, blockBuffers());
    frmBlockBuffsFinder::show(false, bufferForm(false), &g.main());
    g.FocusActiveEditor();
  };
  const auto retrieve = [&g, notInPreview](bool undo) {
    if (!notInPreview()) return;
    const int chosen = frmBlockBuffsFinder::show(true, bufferForm(undo), &g.main());
    TextControl *t = g.activeEditor();
    const BlockBufferState &s = undo ? undoBuffers() : blockBuffers();
    if (t && chosen >= 1 && chosen <= 4 && !s.text[size_t(chosen - 1)].isEmpty()) {
      t->setRtfSelText(s.text[size_t(chosen - 1)]);
      t->setDataChanged(true);
      g.ShowDocumentAltered();
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuBlkBuff_Clack")] = [retrieve] { retrieve(false); };
  c[QStringLiteral("mnuUndoBuff_Clack")] = [retrieve] { retrieve(true); };

  // The cumulative clipboard.
  c[QStringLiteral("mnuEdit_ViewClipboard_Clack")] = [this, &g, notInPreview] {
    if (!notInPreview()) return;
    // The editor shown gives the selection and takes the insertion: the
    // hidden source would change unseen.
    TextControl *shown = shownEditorOf(this, g);
    g.ClipToCumulativeClipboard(
        shown->selLength() > 0 ? shown->rtfSelText() : QByteArray(),
        [&g](const QByteArray &rtf) {
          mdiDocForm *doc = tools::activeDoc(g);
          if (!doc) return;
          TextControl *into = shownEditorOf(doc, g);
          into->setRtfSelText(rtf);
          into->setDataChanged(true);
          g.ShowDocumentAltered();
          if (into == doc->rtfText) g.RecolourActiveDocument();
        },
        &g.main());
    g.FocusActiveEditor();
  };
}

}  // namespace vh::pagewright
