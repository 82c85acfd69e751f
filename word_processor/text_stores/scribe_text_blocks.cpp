#include "word_processor/text_stores/scribe_text_blocks.h"

#include <QApplication>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_blocks_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

TextBlocksOptions ScribeTextBlocksOptions() {
  ScribeSettings &s = G().settings;
  TextBlocksOptions options;
  TextBlocksSettings &kept = options.settings;
  kept.file = s.text(line::TextBlocksFile);
  kept.row = int(s.number(line::TextBlocksRow));
  kept.rowHeight = s.number(line::TextBlocksRowHeight) >= 16 ? int(s.number(line::TextBlocksRowHeight)) : 48;
  kept.autoSave = s.number(line::TextBlocksAutoSave) == 1;
  kept.place = {int(s.number(line::TextBlocksLeft)), int(s.number(line::TextBlocksTop)), int(s.number(line::TextBlocksWidth)),
                int(s.number(line::TextBlocksHeight))};
  kept.editorPlace = {int(s.number(line::TextBlockEditLeft)), int(s.number(line::TextBlockEditTop)),
                      int(s.number(line::TextBlockEditWidth)), int(s.number(line::TextBlockEditHeight))};
  options.store = [](const TextBlocksSettings &t) {
    ScribeSettings &s = G().settings;
    s.set(line::TextBlocksFile, t.file);
    s.set(line::TextBlocksRow, t.row);
    s.set(line::TextBlocksRowHeight, t.rowHeight);
    s.set(line::TextBlocksAutoSave, t.autoSave ? 1 : 0);
    s.set(line::TextBlocksLeft, t.place.left);
    s.set(line::TextBlocksTop, t.place.top);
    s.set(line::TextBlocksWidth, t.place.width);
    s.set(line::TextBlocksHeight, t.place.height);
    s.set(line::TextBlockEditLeft, t.editorPlace.left);
    s.set(line::TextBlockEditTop, t.editorPlace.top);
    s.set(line::TextBlockEditWidth, t.editorPlace.width);
    s.set(line::TextBlockEditHeight, t.editorPlace.height);
  };
  options.insert = [](const QString &text) {
    DocumentWindowBase *w = ActiveDocument();
    // With no text open nothing is inserted; the window closes all the same.
    if (!w || !w->TXTextControl1) return;
    w->TXTextControl1->setSelText(text);
    MarkActiveTextAltered();
  };
  options.askFile = [](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return PickFileFromTree(QApplication::activeWindow(), title, pattern, proposed, save);
  };
  options.askBeforeClosingAltered = true;
  options.windowStyle = true;
  return options;
}

void ShowTextBlocks(QWidget *parent) {
  frmTextBlocks::showModal(ScribeTextBlocksOptions(), parent);
  FocusActiveText();
}

}  // namespace vh::scribe
