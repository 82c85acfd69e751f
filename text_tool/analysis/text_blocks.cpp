#include "text_tool/analysis/text_blocks.h"

#include <QPointer>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_blocks_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

void ShowTextBlocks(Workbench &wb) {
  WorkbenchSettings &s = wb.settings;
  TextBlocksOptions options;
  TextBlocksSettings &kept = options.settings;
  kept.file = s.text(line::TextBlocksFile);
  kept.row = int(s.number(line::TextBlocksRow));
  kept.rowHeight = s.number(line::TextBlocksRowHeight) >= 16 ? int(s.number(line::TextBlocksRowHeight)) : 48;
  kept.autoSave = s.number(line::TextBlocksAutoSave) == 1;
  kept.place = {int(s.number(line::TextBlocksLeft)), int(s.number(line::TextBlocksTop)),
                int(s.number(line::TextBlocksWidth)), int(s.number(line::TextBlocksHeight))};
  options.store = [&s](const TextBlocksSettings &t) {
    s.set(line::TextBlocksFile, t.file);
    s.set(line::TextBlocksRow, t.row);
    s.set(line::TextBlocksRowHeight, t.rowHeight);
    s.set(line::TextBlocksAutoSave, t.autoSave ? 1 : 0);
    s.set(line::TextBlocksLeft, t.place.left);
    s.set(line::TextBlocksTop, t.place.top);
    s.set(line::TextBlocksWidth, t.place.width);
    s.set(line::TextBlocksHeight, t.place.height);
  };
  QPointer<DocumentWindow> doc(wb.activeDocument());
  options.insert = [&wb, doc](const QString &text) {
    // With no text open nothing is inserted; the window closes all the same.
    if (!doc) return;
    doc->rtfRichTextBox1->setSelText(text);
    wb.MarkTextAltered(doc);
  };
  options.askFile = [](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return askFileFromTree(title, pattern, proposed, save);
  };
  frmTextBlocks::showModal(std::move(options), &wb.main());
  wb.FocusActiveText();
}

}  // namespace vh::workbench
