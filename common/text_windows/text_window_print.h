#pragma once
// Printing the text of a text window: the print dialog offers
// copies and a range of pages, and every page of every copy goes to the
// printer as a print job of its own.

#include <QList>
#include <QString>
#include <functional>

class QPdfWriter;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace vh {
class frm_RTF_HTM;
}

namespace vh {

// The pages in the order they are sent, one job each: each copy runs from
// `from` to `to` (from below 1 is 1; to past the last page is the last).
QList<int> printJobPages(int from, int to, int copies, int pages);

struct PrintRange {
  int from = 1, to = 1, copies = 1;
};
// Stands in for the print dialog: false for a cancel.  Empty restores the
// system's dialog.
using PrintDialogRunner = std::function<bool(QPrinter &printer, int pages, PrintRange &range)>;
void setPrintDialogRunner(PrintDialogRunner runner);
// Keeps "Print" of the system's print dialog off while its output file
// names a pipe or a device: the dialog opens that file to see that it can
// be written, and a pipe without a reader would hold the program there
// for good.
void guardPrintFileTarget(QPrintDialog &dialog);
// The system's print dialog, so guarded: pages 1 to `pages`, copies; the
// printer is left at one copy, since each copy is sent as a round of jobs
// of its own.  False for a cancel.
bool ShowSystemPrintDialog(QPrinter &printer, int pages, PrintRange &range, QWidget *parent);
// The print dialog as the text windows show it (the runner a test set, or
// the system's): pages 1 to `pages`, copies; false for a cancel.
bool RunPrintDialog(QPrinter &printer, int pages, PrintRange &range, QWidget *parent);

// A print to the printer's output file: `draw` paints the PDF in memory at
// the printer's resolution, page layout and document name (else the file's
// base name), and it is put in place whole, so a disk that fills or a size
// limit leaves the file that was there as it was.  False with the reason
// when nothing was written.
bool drawPrintFile(const QPrinter &printer, const std::function<bool(QPdfWriter &writer)> &draw, QString *why);

class TextControl;
// A print to a file (the dialog's "Print to File (PDF)"): the pages from
// `from` to `to` drawn in memory and put in place whole, so a disk that
// fills or a size limit leaves the file that was there as it was.  False
// with the reason (the file named) when nothing was written.
bool printPagesToFile(const TextControl &text, const QPrinter &printer, int from, int to,
                      const std::function<QString(int part, int page, const QString &given)> &fill, QString *error);

// The print dialog on the text's pages and then the jobs, one a page and
// copy (a print to a file: the pages chosen, once, in one job); a failing
// printer gets the warning.  The text's view is left as it
// is (pages are laid out alike in both views).
// A refused print to a file (`refusedOutput` names why, or is empty) writes
// nothing and says why.
enum class PrintOutcome { Cancelled, Printed, Failed };
PrintOutcome PrintTextControl(TextControl &text, QWidget *parent,
                              const std::function<QString(const QString &file)> &refusedOutput = {});

// Why no PDF is written over a text the program holds open.
QString pdfOverOpenTextText(const QString &path);
// That text when a PDF at `file` would take the place of `shownFile` (the
// text on show), of a text window's or of a document window's file of the
// program (the same file or one reached through a link); else empty.
QString refusedTextWindowPrintTarget(const QString &shownFile, const QString &file);

// "&Print text": page view first, then the print dialog and the jobs; a
// cancel stops silently, a printer that fails says so.
void PrintTextWindow(frm_RTF_HTM &window);

}  // namespace vh
