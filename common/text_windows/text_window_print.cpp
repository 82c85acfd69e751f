#include "common/text_windows/text_window_print.h"

#include <QBuffer>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "common/core/file_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {

namespace {

PrintDialogRunner &dialogRunner() {
  static PrintDialogRunner runner;
  return runner;
}

}  // namespace

bool ShowSystemPrintDialog(QPrinter &printer, int pages, PrintRange &range, QWidget *parent) {
  printer.setFromTo(1, pages);
  printer.setCopyCount(1);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, pages);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  guardPrintFileTarget(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printer.printRange() == QPrinter::PageRange) {
    range.from = printer.fromPage();
    range.to = printer.toPage();
  }
  range.copies = printer.copyCount();
  // Each copy is a round of jobs of its own: a printer left at the copies
  // would print every job that often again.
  printer.setCopyCount(1);
  return true;
}

void guardPrintFileTarget(QPrintDialog &dialog) {
  auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
  auto *buttons = dialog.findChild<QDialogButtonBox *>();
  QPushButton *print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
  if (!file || !print) return;
  const auto check = [file, print] {
    const QFileInfo target(file->text().trimmed());
    const bool refused =
        file->isEnabled() && !file->text().trimmed().isEmpty() && target.exists() && !target.isFile() && !target.isDir();
    print->setEnabled(!refused);
    print->setToolTip(refused ? notAFileReason() : QString());
  };
  QObject::connect(file, &QLineEdit::textChanged, print, check);
  // Another printer than the file takes no file name.
  if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers")))
    QObject::connect(printers, &QComboBox::currentIndexChanged, print, check);
  check();
}

void setPrintDialogRunner(PrintDialogRunner runner) { dialogRunner() = std::move(runner); }

bool RunPrintDialog(QPrinter &printer, int pages, PrintRange &range, QWidget *parent) {
  return dialogRunner() ? dialogRunner()(printer, pages, range) : ShowSystemPrintDialog(printer, pages, range, parent);
}

QList<int> printJobPages(int from, int to, int copies, int pages) {
  QList<int> jobs;
  pages = std::max(1, pages);
  from = std::clamp(from, 1, pages);
  to = std::clamp(to, from, pages);
  for (int copy = 0; copy < std::max(1, copies); ++copy)
    for (int page = from; page <= to; ++page) jobs << page;
  return jobs;
}

bool drawPrintFile(const QPrinter &printer, const std::function<bool(QPdfWriter &writer)> &draw, QString *why) {
  const QString path = printer.outputFileName();
  QByteArray bytes;
  bool drawn = false;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName().isEmpty() ? QFileInfo(path).completeBaseName() : printer.docName());
    drawn = draw(writer);
  }
  if (drawn) return writeWholeFile(path, bytes, why);
  if (why) *why = QStringLiteral("The pages could not be drawn.");
  return false;
}

bool printPagesToFile(const TextControl &text, const QPrinter &printer, int from, int to,
                      const std::function<QString(int, int, const QString &)> &fill, QString *error) {
  // The text lays its own pages out on the writer.
  QString why;
  if (drawPrintFile(printer, [&](QPdfWriter &writer) { return text.printPages(writer, from, to, fill); }, &why))
    return true;
  if (error) *error = cannotWriteText(printer.outputFileName(), why);
  return false;
}

QString pdfOverOpenTextText(const QString &path) {
  return QStringLiteral("This file is a text open in the program:\r\n\r\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\nNo PDF was written. Choose another name for the PDF.");
}

QString refusedTextWindowPrintTarget(const QString &shownFile, const QString &file) {
  const auto reaches = [&file](const QString &path) {
    if (path.isEmpty() || path == QLatin1String("Untitled.rtf")) return false;
    const QString held = resolveTextWindowPath(path, QDir::currentPath());
    return QFileInfo(held).absoluteFilePath() == QFileInfo(file).absoluteFilePath() || pathsReachOneFile(held, file);
  };
  // The PDF would stand where a text on show was read from: that window's
  // save would then write over the PDF, or its text be lost.
  if (reaches(shownFile)) return pdfOverOpenTextText(file);
  for (QWidget *top : QApplication::topLevelWidgets())
    if (const auto *window = qobject_cast<const frm_RTF_HTM *>(top); window && reaches(window->FilePath))
      return pdfOverOpenTextText(file);
  if (!DocumentWindowHolding(QFileInfo(file).absoluteFilePath()).isEmpty()) return pdfOverOpenTextText(file);
  return QString();
}

PrintOutcome PrintTextControl(TextControl &text, QWidget *parent,
                              const std::function<QString(const QString &file)> &refusedOutput) {
  const int pages = text.currentPages();
  QPrinter printer(QPrinter::HighResolution);
  PrintRange range{1, pages, 1};
  const bool chosen = dialogRunner() ? dialogRunner()(printer, pages, range) : ShowSystemPrintDialog(printer, pages, range, parent);
  if (!chosen) return PrintOutcome::Cancelled;
  const QString problem = QStringLiteral(
      "There was a problem printing to your printer!\r\n\r\nCheck that it is powered up, online and has enough paper.");
  const auto printed = [&](int from, int to) {
    QCoreApplication::processEvents();
    if (text.printPages(printer, from, to) && printer.printerState() != QPrinter::Error) return true;
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), parent);
    return false;
  };
  // A print to a file is one job: each job would start the file anew and
  // leave only its last page in it.
  if (!printer.outputFileName().isEmpty()) {
    if (const QString refused = refusedOutput ? refusedOutput(printer.outputFileName()) : QString(); !refused.isEmpty()) {
      msgBox(refused, mb::OkOnly | mb::Exclamation, QString(), parent);
      return PrintOutcome::Failed;
    }
    const QList<int> once = printJobPages(range.from, range.to, 1, pages);
    QString error;
    if (printPagesToFile(text, printer, once.first(), once.last(), {}, &error)) return PrintOutcome::Printed;
    msgBox(problem + QStringLiteral("\r\n\r\n") + error, mb::OkOnly | mb::Exclamation, QString(), parent);
    return PrintOutcome::Failed;
  }
  for (const int page : printJobPages(range.from, range.to, range.copies, pages))
    if (!printed(page, page)) return PrintOutcome::Failed;
  return PrintOutcome::Printed;
}

void PrintTextWindow(frm_RTF_HTM &window) {
  TextControl &text = *window.ThisTextCtrl;
  if (text.viewMode() == TextControl::NormalView) window.ToggleViewMode();
  PrintTextControl(text, &window,
                   [&window](const QString &file) { return refusedTextWindowPrintTarget(window.FilePath, file); });
}

}  // namespace vh
