#include "file_manager/core/text_output.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_window_print.h"
#include "file_manager/core/file_dispatch.h"

namespace vh::shelver {

namespace {

bool printColours() { return Host::current().keptValue(QStringLiteral("PrintTextColours"), 0).toInt() == 1; }

}  // namespace

void bindShelverPrintPreviewPlace() {
  Host &host = Host::current();
  const std::pair<const char *, int> kept[] = {{"PrintPreview.Left", 668},
                                               {"PrintPreview.Top", 669},
                                               {"PrintPreview.Height", 670},
                                               {"PrintPreview.Width", 671}};
  for (const auto &[role, line] : kept)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
}

namespace {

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

QString proposedExportPath(const QString &filePath) {
  const QFileInfo file(filePath);
  const QString stem = file.completeBaseName().isEmpty() ? QStringLiteral("Untitled") : file.completeBaseName();
  const QString folder = file.isAbsolute() ? file.absolutePath() : QDir::currentPath();
  return QDir(folder).filePath(stem + QStringLiteral(".pdf"));
}

}  // namespace

bool ExportShelverText(TextControl &t, const QString &filePath, QWidget *owner) {
  TextWindowPick pick;
  pick.save = true;
  pick.pattern = QStringLiteral("*.pdf");
  pick.title = QStringLiteral("Export document");
  pick.proposed = proposedExportPath(filePath);
  const std::optional<QString> chosen = pickTextWindowFile(pick);
  // Given up: nothing is written, and the output options close all the same.
  if (!chosen || chosen->isEmpty()) return true;
  const QString path = *chosen;
  // The export is a copy: written over the file being edited, it would
  // replace that file in another format, behind the editor's back.
  if (pathsReachOneFile(path, filePath)) {
    msgBox(QStringLiteral("The text cannot be exported over the file it was opened from:\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nChoose another name for the export."),
           mb::OkOnly | mb::Exclamation, QString(), owner);
    return true;
  }
  const int format = TextFormatFromExtension(path, 0);
  if (format == textformat::Pdf && frmPDFOptions::showModal(&t, owner) == -1) return true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
  QString error;
  bool written = false;
  if (format == textformat::Pdf) {
    written = WriteTextPdf(t, path, {}, printColours(), &error);
  } else {
    // The control has said why when it could not write the file.
    written = saveTextWithPage(t, path, format);
  }
  QApplication::restoreOverrideCursor();
  if (!written) {
    if (format == textformat::Pdf)
      msgBox(QStringLiteral("The text could not be exported to\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + error,
             mb::OkOnly | mb::Exclamation, QString(), owner);
    return true;
  }
  openExported(path);
  return true;
}

int ShowShelverOutputOptions(TextControl &t, const QString &filePath, std::function<void(QWidget *)> pageSetup,
                             QWidget *owner) {
  bindShelverPrintPreviewPlace();
  OutputOptionsForm form;
  form.caption = filePath;
  form.control = &t;
  form.exportText = [&t, filePath](QWidget *parent) { return ExportShelverText(t, filePath, parent); };
  form.preview = [&t, filePath](QWidget *parent) {
    PrintPreviewForm look;
    look.documentName = QStringLiteral("VH_Shelver");
    look.sayWhenNoPrinter = true;
    // The preview prints the text on show as the editor's "Print" does: a
    // PDF never takes the place of a text the program holds open.
    look.refusedOutput = [filePath](const QString &file) { return refusedTextWindowPrintTarget(filePath, file); };
    frmPrintPreview::ShowPreview(t, parent, {}, look);
  };
  form.pageSetup = std::move(pageSetup);
  form.printColours = printColours;
  form.setPrintColours = [](bool on) { Host::current().keepValue(QStringLiteral("PrintTextColours"), on ? 1 : 0); };
  const int chosen = frmPrintExport::showModal(std::move(form), owner);
  if (chosen == 1) t.setPrintColors(printColours());
  return chosen;
}

}  // namespace vh::shelver
