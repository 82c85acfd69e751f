#include "common/text_windows/text_window_print.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {

namespace {

PrintDialogRunner &dialogRunner() {
  static PrintDialogRunner runner;
  return runner;
}

bool systemDialog(QPrinter &printer, int pages, PrintRange &range, QWidget *parent) {
  printer.setFromTo(1, pages);
  printer.setCopyCount(1);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, pages);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printer.printRange() == QPrinter::PageRange) {
    range.from = printer.fromPage();
    range.to = printer.toPage();
  }
  range.copies = printer.copyCount();
  return true;
}

}  // namespace

void setPrintDialogRunner(PrintDialogRunner runner) { dialogRunner() = std::move(runner); }

bool RunPrintDialog(QPrinter &printer, int pages, PrintRange &range, QWidget *parent) {
  return dialogRunner() ? dialogRunner()(printer, pages, range) : systemDialog(printer, pages, range, parent);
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

PrintOutcome PrintTextControl(TextControl &text, QWidget *parent) {
  const int pages = text.currentPages();
  QPrinter printer(QPrinter::HighResolution);
  PrintRange range{1, pages, 1};
  const bool chosen = dialogRunner() ? dialogRunner()(printer, pages, range) : systemDialog(printer, pages, range, parent);
  if (!chosen) return PrintOutcome::Cancelled;
  const auto printed = [&](int from, int to) {
    QCoreApplication::processEvents();
    if (text.printPages(printer, from, to) && printer.printerState() != QPrinter::Error) return true;
    msgBox(QStringLiteral("There was a problem printing to your printer!\r\n\r\nCheck that it is powered up, online "
                          "and has enough paper."),
           mb::OkOnly | mb::Exclamation, QString(), parent);
    return false;
  };
  // A print to a file is one job: each job would start the file anew and
  // leave only its last page in it.
  if (!printer.outputFileName().isEmpty()) {
    const QList<int> once = printJobPages(range.from, range.to, 1, pages);
    return printed(once.first(), once.last()) ? PrintOutcome::Printed : PrintOutcome::Failed;
  }
  for (const int page : printJobPages(range.from, range.to, range.copies, pages))
    if (!printed(page, page)) return PrintOutcome::Failed;
  return PrintOutcome::Printed;
}

void PrintTextWindow(frm_RTF_HTM &window) {
  TextControl &text = *window.ThisTextCtrl;
  if (text.viewMode() == TextControl::NormalView) window.ToggleViewMode();
  PrintTextControl(text, &window);
}

}  // namespace vh
