#include "file_manager/editors/editor_output.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "common/core/host.h"
#include "common/core/text_receivers.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/page_dialog.h"
#include "common/text_windows/position_text_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_window_print.h"
#include "common/text_windows/word_export.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/editors/editor_formatting.h"
#include "file_manager/editors/editor_keys.h"
#include "file_manager/main_window/shelver_picker.h"

namespace vh::shelver {

namespace {

constexpr int kPdfFormat = 12;

bool printColours() { return Host::current().keptValue(QStringLiteral("PrintTextColours"), 0).toInt() == 1; }

// The exported file opens with the program for its type: a PDF in the
// suite's PDF viewer, any other with the program the user's list names
// for it, a word-processor document failing that in the suite's word
// processor.
void openExported(const QString &path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("pdf")) {
    RunPdfViewer(path);
    return;
  }
  if (OpenWithExtensionProgram(path) == 1) return;
  if (extension == QLatin1String("docx") || extension == QLatin1String("doc") || extension == QLatin1String("rtf"))
    RunWordProcessor(path);
}

QString proposedExportPath(const frm_RTF_HTM &w) {
  const QFileInfo file(w.FilePath);
  const QString stem = file.completeBaseName().isEmpty() ? QStringLiteral("Untitled") : file.completeBaseName();
  const QString folder = file.isAbsolute() ? file.absolutePath() : QDir::currentPath();
  return QDir(folder).filePath(stem + QStringLiteral(".pdf"));
}

}  // namespace

void bindEditorOutputSettings() {
  Host &host = Host::current();
  const std::pair<const char *, int> kept[] = {{"BackupFolder", 736},          {"RemoveTocMarkersFirst", 563},
                                               {"Page.SettingsFile", 210},     {"PrintPreview.Left", 668},
                                               {"PrintPreview.Top", 669},      {"PrintPreview.Height", 670},
                                               {"PrintPreview.Width", 671}};
  for (const auto &[role, line] : kept)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
}

bool EditorExportFile(frm_RTF_HTM &w, QWidget *owner) {
  TextControl &t = *w.ThisTextCtrl;
  TextWindowPick pick;
  pick.save = true;
  pick.pattern = QStringLiteral("*.pdf");
  pick.title = QStringLiteral("Export document");
  pick.proposed = proposedExportPath(w);
  const std::optional<QString> chosen = pickTextWindowFile(pick);
  // Given up: nothing is written, and the output options close all the same.
  if (!chosen || chosen->isEmpty()) return true;
  const QString path = *chosen;
  const int format = TextFormatFromExtension(path, 0);
  if (format == kPdfFormat && frmPDFOptions::showModal(&t, owner) == -1) return true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
  QString error;
  bool written = false;
  if (format == kPdfFormat) {
    written = WriteTextPdf(t, path, {}, printColours(), &error);
  } else {
    // The control has said why when it could not write the file.
    written = saveTextWithPage(t, path, format);
  }
  QApplication::restoreOverrideCursor();
  if (!written) {
    if (format == kPdfFormat)
      msgBox(QStringLiteral("The text could not be exported to\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + error,
             mb::OkOnly | mb::Exclamation, QString(), owner);
    return true;
  }
  openExported(path);
  return true;
}

void EditorPageSize(frm_RTF_HTM &w, QWidget *owner) {
  PageDialogContext context;
  context.target = w.ThisTextCtrl;
  context.inchLabel = QStringLiteral("inch");
  Host &host = Host::current();
  context.measurementUnit = host.keptValue(QStringLiteral("MeasureUnit"), 1).toInt() == 2 ? 2 : 1;
  context.unitChanged = [](int unit) { Host::current().keepValue(QStringLiteral("MeasureUnit"), unit); };
  context.markAltered = [&w] { w.TextAltered = true; };
  context.shiftText = [&w](int direction) { StepTextLeftEdge(w, direction); };
  context.pickFile = [](QWidget *, const QString &title, const QString &pattern, const QString &start, bool save) {
    TextWindowPick pick;
    pick.save = save;
    pick.title = title;
    pick.pattern = pattern;
    pick.proposed = start;
    return pickTextWindowFile(pick).value_or(QString());
  };
  frmPageDlg::showModal(std::move(context), owner ? owner : &w);
  w.ThisTextCtrl->editor()->setFocus();
}

void EditorPrint(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  // Printing happens in page view.
  if (t.viewMode() == TextControl::NormalView) w.ToggleViewMode();
  OutputOptionsForm form;
  form.caption = w.FilePath;
  form.control = &t;
  form.exportText = [&w](QWidget *owner) { return EditorExportFile(w, owner); };
  form.preview = [&t](QWidget *owner) {
    PrintPreviewForm look;
    look.documentName = QStringLiteral("VH_Shelver");
    look.sayWhenNoPrinter = true;
    frmPrintPreview::ShowPreview(t, owner, {}, look);
  };
  form.pageSetup = [&w](QWidget *owner) { EditorPageSize(w, owner); };
  form.printColours = printColours;
  form.setPrintColours = [](bool on) { Host::current().keepValue(QStringLiteral("PrintTextColours"), on ? 1 : 0); };
  const int chosen = frmPrintExport::showModal(std::move(form), &w);
  if (chosen == 1) {
    t.setPrintColors(printColours());
    PrintTextControl(t, &w);
  }
  w.ThisTextCtrl->editor()->setFocus();
}

void EditorDrafts(frm_RTF_HTM &w, frmFileManager &main) {
  // The drafts window saves the active text: the editor's, while it is open.
  const ScopedTextReceiver editorText(0, [&w] { return TextReceiver{w.ThisTextCtrl, {}}; });
  // Asked for by the user, not by the question before an exit: whatever an
  // earlier window left in DialogResult, this one only closes.
  Host::current().DialogResult = 0;
  frmDrafts::showModal(shelverDraftsForm(main), &w);
  w.ThisTextCtrl->editor()->setFocus();
}

void EditorExportToWord(frm_RTF_HTM &w) {
  ExportToWordCommand(*w.ThisTextCtrl, w.FilePath, &w);
  w.ThisTextCtrl->editor()->setFocus();
}

namespace {

const char *const kOpeningZoomProperty = "OpeningZoom";
const QString kViewOffsetRole = QStringLiteral("EditorLeftOffset");

int viewMeasureUnit() { return Host::current().keptValue(QStringLiteral("MeasureUnit"), 1).toInt() == 2 ? 2 : 1; }

int roundedToHundredth(int twips, int unit) { return pageTextToTwips(pageTwipsText(twips, unit), unit); }

// The offset shown, and kept for the next opening.
void showAndKeepOffset(frm_RTF_HTM &w, int twips) {
  const int offset = std::clamp(twips, 0, largestLeftOffset(w));
  w.setTextLeftOffset(offset);
  Host::current().setSetting(kViewOffsetRole, offset);
}

void focusViewText(frm_RTF_HTM &w) { w.ThisTextCtrl->editor()->setFocus(); }

}  // namespace

int centredTextOffset(int pageWidth, int leftMargin, int rightMargin, int innerWidth, int zoom, int unit) {
  const int textWidth =
      roundedToHundredth(pageWidth, unit) - roundedToHundredth(leftMargin, unit) - roundedToHundredth(rightMargin, unit);
  const double offset = std::lround((innerWidth - textWidth) / 2.0);
  if (zoom > 100) return int(std::lround(offset - offset / 100.0 * (zoom - 100) / 1.25));
  if (zoom < 100) return int(std::lround(offset + offset / 100.0 * (100 - zoom) / 1.25));
  return int(offset);
}

void CentreTextInWindow(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  if (t.viewMode() != TextControl::NormalView) return;
  showAndKeepOffset(w, centredTextOffset(t.pageWidth(), t.pageMarginL(), t.pageMarginR(),
                                       pixelsToTwips(w.contentsRect().width()), t.zoomFactor(), viewMeasureUnit()));
  focusViewText(w);
}

void RestoreOpeningZoom(frm_RTF_HTM &w) {
  QApplication::processEvents();
  focusViewText(w);
  const int opening = w.property(kOpeningZoomProperty).toInt();
  if (opening > 0 && w.ThisTextCtrl->zoomFactor() != opening) {
    w.ThisTextCtrl->setZoomFactor(opening);
    Host::current().keepValue(QStringLiteral("LastZoom"), opening);
  }
}

void StepTextLeftEdge(frm_RTF_HTM &w, int direction) {
  showAndKeepOffset(w, steppedLeftOffset(w.textLeftOffset(), direction, largestLeftOffset(w)));
}

void installEditorView(frm_RTF_HTM &w) {
  // The window is being built: the zoom it opens with is the one kept at
  // the last closing, which its loading applies next (none kept: 100 %).
  const int kept = Host::current().keptValue(QStringLiteral("LastZoom"), 100).toInt();
  w.setProperty(kOpeningZoomProperty, kept > 0 ? kept : 100);
  setEditorCommand(QStringLiteral("RestoreOpeningZoom"), [](frm_RTF_HTM &e) { RestoreOpeningZoom(e); });
  setEditorCommand(QStringLiteral("CentreTextInWindow"), [](frm_RTF_HTM &e) { CentreTextInWindow(e); });
}

}  // namespace vh::shelver
