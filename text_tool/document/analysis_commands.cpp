// The document window's commands for the text statistics, automatic
// tagging, normalising, the text macros and the topical notes.

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/case_alteration_window.h"
#include "common/text_windows/macros_window.h"
#include "common/text_windows/replace_sections_window.h"
#include "common/text_windows/statistics_window.h"
#include "common/text_windows/topical_notes_window.h"
#include "text_tool/analysis/cleanup_window.h"
#include "text_tool/analysis/code_check_window.h"
#include "text_tool/analysis/pair_tagging_window.h"
#include "text_tool/analysis/reference_collect_window.h"
#include "text_tool/analysis/words_so_far_window.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_host.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

void mdiDocForm::MenuTools_TextStats_Clack() {
  frmStatistics::showModal(rtfRichTextBox1, Caption(), this);
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuMacro_CodeCheck_Clack() {
  int position = -1, length = 0;
  {
    frmCodeCheck window(wb_, rtfRichTextBox1, this);
    window.run();
    position = window.ErrorPosition;
    length = window.ErrorLength;
  }
  if (position >= 0 && position <= rtfRichTextBox1->textLength()) {
    rtfRichTextBox1->setSelStart(position);
    rtfRichTextBox1->setSelLength(length);
  }
  wb_.FocusActiveText();
}

void mdiDocForm::mnuMisc_ReplaceSections_Clack() {
  SectionWindowForm form;
  form.workingCopy = true;
  form.mainWindow = &wb_.main();
  form.markAltered = [this] { wb_.MarkTextAltered(this); };
  frmReplaceSections::showModal(rtfRichTextBox1, form, this);
  if (wb_.activeDocument() == this) rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuFormat_Capitalise_Clack() {
  CaseWindowForm form;
  form.byLetters = true;
  form.mode = [this] { return int(wb_.settings.number(line::CaseMode)); };
  form.keepMode = [this](int mode) { wb_.settings.set(line::CaseMode, mode); };
  form.markAltered = [this] { wb_.MarkTextAltered(this); };
  frmCaseAlteration::showModal(rtfRichTextBox1, form, this);
  wb_.FocusActiveText();
}

void mdiDocForm::mnuFormat_Cleanup_Clack() {
  {
    frmCleanup window(wb_, rtfRichTextBox1, this);
    window.run();
  }
  wb_.FocusActiveText();
}

void mdiDocForm::mnuMisc_CollectRefs_Clack() {
  // Beside the texts: the window does not block, and works on its copy.
  // It is one window: open already, it comes forward with its list and
  // its copy as they are.
  if (frmCollectRefs *open = frmCollectRefs::current()) {
    open->showNormal();
    open->raise();
    open->activateWindow();
    return;
  }
  auto *window = new frmCollectRefs(wb_, rtfRichTextBox1, &wb_.main());
  window->show();
}

void mdiDocForm::MenuMacro_WordsLines_Clack() { MenuTools_TextStats_Clack(); }

void mdiDocForm::MenuTools_WordCount_Clack() {
  {
    frmWordsSoFar window(wb_, this);
    window.run();
  }
  if (wb_.activeDocument() == this) rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuTools_Tagging2_Clack() {
  wb_.TaggingStartPosition = rtfRichTextBox1->selStart();
  {
    frmAutoTag window(wb_, this);
    window.run();
  }
  if (wb_.activeDocument() == this) rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuTools_Normalise_Clack() {
  {
    frmNormalise window(wb_, this);
    window.run();
  }
  if (wb_.activeDocument() == this) rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuMacro_Macros_Clack() {
  MacrosWindowOptions options;
  QStringList macros = wb_.TextMacros.mid(0, kWorkbenchTextMacros);
  QString file = wb_.settings.text(line::TextMacroFile);
  options.macros = &macros;
  options.macroFile = &file;
  options.count = kWorkbenchTextMacros;
  options.firstNumber = 0;
  options.newFileShown = true;
  options.storingKeysTyped = true;
  options.doubleClickInserts = true;
  options.hint = QStringLiteral("In text,  Ctrl-Alt + 0-9 = insert macro; others are retrieved via this window");
  options.pattern = kListWindowsPattern;
  options.askFile = [](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return askFileFromTree(title, pattern, proposed, save);
  };
  options.namesExtraLines = true;
  options.savedCaptionPathAlone = true;
  const QString chosen = frmMacros::showModal(options, this);
  for (qsizetype i = 0; i < macros.size() && i < kWorkbenchTextMacros; ++i) wb_.TextMacros[i] = macros[i];
  wb_.settings.set(line::TextMacroFile, file);
  if (!chosen.isEmpty() && wb_.activeDocument() == this) {
    rtfRichTextBox1->setSelText(chosen);
    wb_.MarkTextAltered(this);
  }
  if (wb_.activeDocument() == this) rtfRichTextBox1->setFocus();
}

void mdiDocForm::ShowTopicalNotes(bool move) {
  TopicalNotesOptions options = workbenchNotesOptions(wb_.main());
  Workbench *wb = &wb_;
  QPointer<mdiDocForm> self(this);
  // The text the notes were opened from, as long as it is still open.
  options.source = [self]() -> TextControl * { return self ? self->rtfRichTextBox1 : nullptr; };
  options.sourceAltered = [wb, self] {
    if (self) wb->MarkTextAltered(self);
  };
  options.moveMode = move;
  wb_.MoveSwitch = move ? 1 : 0;
  frmStoreSelectedText::showModal(options, this);
  wb_.MoveSwitch = 0;
  if (self && wb_.activeDocument() == this) rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuEdit_QuickClip_Clack() { ShowTopicalNotes(false); }

void mdiDocForm::mnuMacro_QuickClip_Clack() { ShowTopicalNotes(false); }

}  // namespace vh::workbench
