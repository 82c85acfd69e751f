// The document window's commands of the marker numbering, the placeholder
// conversion and the collation of two texts.

#include <QApplication>
#include <QTextCursor>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/document_window.h"
#include "common/text_windows/marker_numbering_window.h"
#include "common/text_windows/paragraph_sort_window.h"
#include "text_tool/analysis/processing_windows.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"
#include "text_tool/frame/workbench_settings.h"

namespace vh::workbench {

void mdiDocForm::mnuFormat_Numbers_Clack() {
  frmNumbering::Services services;
  Workbench &wb = wb_;
  services.activeText = [&wb] { return wb.activeTextBox(); };
  services.markAltered = [&wb] {
    if (DocumentWindow *w = wb.activeDocument()) wb.MarkTextAltered(w);
  };
  services.chooseFont = [&wb]() -> std::optional<ClipFont> {
    std::array<int, 7> flags{};
    const QuickFontChoice choice = AskQuickFont(wb, QString(), QString(), flags, QApplication::activeModalWidget());
    std::optional<ClipFont> font;
    if (choice.accepted) {
      font = ClipFont{choice.fontName, std::max(choice.size, 0), 0};
      // The first style set, in the order bold, italic, underline,
      // strike-through, superscript, subscript; then upper or lower case.
      static constexpr int codes[6] = {2, 3, 4, 9, 7, 8};
      for (int i = 0; i < 6; ++i)
        if (flags[size_t(i)]) {
          font->attribute = codes[i];
          break;
        }
      if (choice.styleCode == 2) font->attribute = 5;
      if (choice.styleCode == 3) font->attribute = 6;
    }
    ClearFontStyleFlags();
    return font;
  };
  frmNumbering::showModal(std::move(services), &wb_.main());
  wb_.FocusActiveText();
}

void mdiDocForm::mnuFormat_ConvertText_Clack() {
  frmConvertText::showModal(wb_, &wb_.main());
  wb_.FocusActiveText();
}

void mdiDocForm::MenuTools_Collate_Clack() {
  frmCollate::showModal(wb_, &wb_.main());
  wb_.FocusActiveText();
}

void mdiDocForm::SortParagraphsInWindow() {
  WorkbenchSettings &settings = wb_.settings;
  ParagraphSortForm form;
  form.descending = [&settings] { return settings.number(line::SortOrder) == 1; };
  form.keepDescending = [&settings](bool on) { settings.set(line::SortOrder, on ? 1 : 0); };
  form.numbering = [&settings] { return settings.number(line::SortParagraphNumbering) == 1; };
  form.keepNumbering = [&settings](bool on) { settings.set(line::SortParagraphNumbering, on ? 1 : 0); };
  form.tabWidthTwips = [&settings] { return int(settings.number(line::TabWidth)); };
  form.wholeLastParagraph = true;
  form.numberByGridRow = true;
  form.listSelectedRowsWithStart = true;
  form.pasteHint = [] { ShowPasteHint(); };
  form.gridCopyClipExitCopiesList = true;
  form.deleteQuestionWithTab = true;
  form.deleteOnlyInGrid = true;
  form.askAfterClipAndExit = true;
  form.captionCountWithBlank = true;
  TextControl &text = *rtfRichTextBox1;
  frmSortParagraph w(text, std::move(form), &wb_.main());
  SetWindowsColours(wb_, &w);
  w.run();
  if (w.ParagraphSortResult == 99 && !w.result.isEmpty()) {
    // Exactly the range the paragraphs were collected from, directly: the
    // clipboard keeps what the user put there.
    QTextCursor range(text.document());
    range.setPosition(w.collectedStart());
    range.setPosition(w.collectedEnd(), QTextCursor::KeepAnchor);
    range.beginEditBlock();
    range.removeSelectedText();
    range.insertFragment(w.result);
    range.endEditBlock();
    wb_.MarkTextAltered(this);
  }
  focusText();
}

}  // namespace vh::workbench
