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
#include "file_manager/core/text_output.h"
#include "file_manager/editors/editor_formatting.h"
#include "file_manager/editors/editor_keys.h"
#include "file_manager/main_window/shelver_picker.h"

namespace vh::shelver {

void bindEditorOutputSettings() {
  Host &host = Host::current();
  const std::pair<const char *, int> kept[] = {
      {"BackupFolder", 736}, {"RemoveTocMarkersFirst", 563}, {"Page.SettingsFile", 210}};
  for (const auto &[role, line] : kept)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
  bindShelverPrintPreviewPlace();
}

bool EditorExportFile(frm_RTF_HTM &w, QWidget *owner) { return ExportShelverText(*w.ThisTextCtrl, w.FilePath, owner); }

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
  if (ShowShelverOutputOptions(t, w.FilePath, [&w](QWidget *owner) { EditorPageSize(w, owner); }, &w) == 1)
    PrintTextControl(t, &w, [&w](const QString &file) { return refusedTextWindowPrintTarget(w.FilePath, file); });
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
