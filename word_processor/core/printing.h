#pragma once
// Printing the active text with its header and footer codes filled in, and
// its export to a PDF file.  The codes ("@F" the file name, "@D" the date,
// "@T" the time, "#" the page's number) are filled in the printout of each
// page only; the text keeps its codes.

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/output_options.h"

class QPrinter;

namespace vh::scribe {

class DocumentWindowBase;

// Today's date and the present time in the styles of settings lines 8
// and 9 ("" for a style without a pattern).
QString HeaderDateText(int style, const QDate &date = QDate::currentDate());
QString HeaderTimeText(int style, const QTime &time = QTime::currentTime());
// The characters a page-number and a page-total field of a running header
// show in the text; a printed or exported page shows its number and the
// total in their place.
inline constexpr char16_t kPageNumberMark = 0xE0A1, kPageTotalMark = 0xE0A2;
QString fillPageMarks(const QString &text, int page, int total);
// A header or footer text with its codes filled for one page.
QString fillHeaderCodes(const QString &text, const QString &fileName, const QString &date, const QString &time,
                        int pageNumber);

// The printer dialog's answer: false when cancelled.  The program shows
// the system's print dialog; tests install their own answer.
struct PrintChoice {
  int from = 1, to = 1, copies = 1;
};
using PrintDialogRunner = std::function<bool(QPrinter &printer, int pages, PrintChoice &choice)>;
void setPrintDialogRunner(PrintDialogRunner runner);  // empty restores the system's

// Where the PDF's name is asked for: the title, the pattern ("*.pdf") and
// the proposed path; "" when given up.  The main window installs the
// program's tree file picker; without one the suite's file dialog asks.
using PdfNameChooser = std::function<QString(const QString &title, const QString &pattern, const QString &proposed)>;
void setPdfNameChooser(PdfNameChooser chooser);

// The print command: page view first (by the caller), the printer dialog,
// then each copy as a job of its own; without a printer the printout goes
// to a PDF file the user names.
void PrintText(DocumentWindowBase *window);
// What a page of the text shows in its headers and footers (their codes,
// the page number and total), as a printout draws them: for a preview.
TextControl::PageTextFill PageTextFillFor(DocumentWindowBase *window);
// Asks for a PDF name and writes the text there; the PDF window opens the
// file only after a good write.
bool ExportToPdf(DocumentWindowBase *window);  // true when written
// The password a PDF of the text demands to be opened: the shared text
// windows' (output_options.h).
using vh::PdfUserPassword;
using vh::SetPdfUserPassword;
// Writes the text as PDF through the printout's pages, encrypted when the
// text control holds a password; false with the reason when the file could
// not be written whole, or when it is a text open in the program.
bool WritePdf(DocumentWindowBase *window, const QString &path, QString *error = nullptr);
// That text when a PDF at `path` would take the place of a text open in the
// program (its own file, or one reached through a link); else empty.
QString pdfOverOpenTextRefusal(const QString &path);

}  // namespace vh::scribe
