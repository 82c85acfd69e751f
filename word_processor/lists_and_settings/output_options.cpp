#include "word_processor/lists_and_settings/output_options.h"

#include "common/format_dialogs/print_preview_window.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/printing.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kPrintColoursLine = 20, kCopyNameLine = 1195;
}  // namespace

bool ExportTextToPdf(DocumentWindowBase *window, QWidget *parent) {
  if (!window || !window->TXTextControl1) return false;
  if (frmPDFOptions::showModal(window->TXTextControl1, parent) == -1) return false;
  return ExportToPdf(window);
}

int ShowOutputOptions(DocumentWindowBase *window, QWidget *parent) {
  OutputOptionsForm form;
  if (window) {
    form.caption = window->caption();
    form.control = window->TXTextControl1;
  }
  form.exportText = [window](QWidget *owner) { return ExportTextToPdf(window, owner); };
  form.preview = [window](QWidget *owner) {
    if (!window || !window->TXTextControl1) return;
    PrintPreviewForm preview;
    preview.refusedOutput = pdfOverOpenTextRefusal;
    frmPrintPreview::ShowPreview(*window->TXTextControl1, owner, PageTextFillFor(window), preview);
  };
  // The text's own page setup command, the one its menu runs.
  form.pageSetup = [](QWidget *) {
    if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("mnuFile_PageSetup_Clack"));
  };
  form.printColours = [] { return G().settings.number(kPrintColoursLine) == 1; };
  form.setPrintColours = [](bool on) { G().settings.set(kPrintColoursLine, on ? 1 : 0); };
  form.copyName = [] { return G().settings.number(kCopyNameLine) == 1; };
  form.setCopyName = [](bool on) { G().settings.set(kCopyNameLine, on ? 1 : 0); };
  return frmPrintExport::showModal(std::move(form), parent);
}

}  // namespace vh::scribe
