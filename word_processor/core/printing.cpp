#include "word_processor/core/printing.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "common/core/host.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/launch_by_type.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/text_window_print.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/system_separators.h"

namespace vh::scribe {

QString fillPageMarks(const QString &text, int page, int total) {
  if (!text.contains(QChar(kPageNumberMark)) && !text.contains(QChar(kPageTotalMark))) return text;
  QString out = text;
  out.replace(QChar(kPageNumberMark), QString::number(page));
  out.replace(QChar(kPageTotalMark), QString::number(total));
  return out;
}

namespace {

inline constexpr int kDateStyleLine = 8, kTimeStyleLine = 9, kPrintColoursLine = 20;
// From this many pages on a PDF export shows its progress.
inline constexpr qint64 kPdfProgressPages = 20;

PrintDialogRunner &runner() {
  static PrintDialogRunner r;
  return r;
}

bool systemPrintDialog(QPrinter &printer, int pages, PrintChoice &choice) {
  PrintRange range{choice.from, choice.to, choice.copies};
  if (!ShowSystemPrintDialog(printer, pages, range, G().frame ? G().frame->frameWidget() : nullptr)) return false;
  choice = {std::max(1, range.from), range.to, std::max(1, range.copies)};
  return true;
}

// The pattern letters of the date and time styles in Qt's terms; "/" and
// ":" are the system's date and time separators.
QString qtPattern(QString pattern, bool time) {
  const auto quoted = [](const QString &text) -> QString { return QLatin1Char('\'') + text + QLatin1Char('\''); };
  if (time) {
    pattern.replace(QLatin1Char(':'), quoted(systemTimeSeparator()));
    const bool ampm = pattern.contains(QLatin1String("AMPM"));
    pattern.replace(QLatin1String("AMPM"), QLatin1String("AP"));
    if (ampm) pattern.replace(QLatin1String("hh"), QLatin1String("hh"));
    else pattern.replace(QLatin1String("hh"), QLatin1String("HH"));
    return pattern;
  }
  pattern.replace(QLatin1Char('/'), quoted(systemDateSeparator()));
  pattern.replace(QLatin1String("mmmm"), QLatin1String("MMMM"));
  pattern.replace(QLatin1String("mmm"), QLatin1String("MMM"));
  pattern.replace(QLatin1String("mm"), QLatin1String("MM"));
  return pattern;
}

QString printFileName(const QString &caption) {
  const qsizetype slash = std::max(caption.lastIndexOf(QLatin1Char('/')), caption.lastIndexOf(QLatin1Char('\\')));
  return slash < 0 ? caption : caption.mid(slash + 1);
}

TextControl::PageTextFill codeFiller(const QString &caption, int totalPages) {
  const ScribeSettings &s = G().settings;
  const QString date = HeaderDateText(int(s.number(kDateStyleLine)));
  const QString time = HeaderTimeText(int(s.number(kTimeStyleLine)));
  const QString name = printFileName(caption);
  // Only the parts the loaded texts raised a flag for (header 1, first-page
  // header 2, footer 3, first-page footer 4) are filled.
  const Global &g = G();
  const bool flagged[4] = {g.HeaderFooterFlags[0] != 0, g.HeaderFooterFlags[1] != 0, g.HeaderFooterFlags[2] != 0,
                           g.HeaderFooterFlags[3] != 0};
  return [=](int part, int page, const QString &given) {
    const QString text = fillPageMarks(given, page, totalPages);
    const int flag = part == 1 ? 0 : part == 2 ? 1 : part == 4 ? 2 : part == 8 ? 3 : -1;
    if (flag < 0 || !flagged[flag]) return text;
    return fillHeaderCodes(text, name, date, time, page);
  };
}

void printProblem() {
  msgBox(QStringLiteral("There was a problem printing to your printer!\r\n\r\nCheck that it is powered up, online and has enough paper."),
         mb::OkOnly);
}

PdfNameChooser &nameChooser() {
  static PdfNameChooser chooser;
  return chooser;
}

// A PDF file's name from the user ("" when cancelled).
// What is written is a PDF: a name typed with another ending (a text of
// the user's, say) gets ".pdf" put on, asked about when that file exists.
QString withPdfEnding(const QString &chosen) {
  if (chosen.isEmpty() || QFileInfo(chosen).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
    return chosen;
  const QString renamed = chosen + QStringLiteral(".pdf");
  return mayReplaceRenamed(chosen, renamed) ? renamed : QString();
}

QString pdfName(const QString &caption, const QString &title) {
  const QFileInfo proposed(caption);
  const QString pdfPath = proposed.absolutePath() + QLatin1Char('/') + proposed.completeBaseName() + QStringLiteral(".pdf");
  if (nameChooser()) {
    // The current folder is the user's; the picker must not move it.
    const QString current = QDir::currentPath();
    const QString chosen = nameChooser()(title, QStringLiteral("*.pdf"), pdfPath);
    QDir::setCurrent(current);
    return withPdfEnding(chosen);
  }
  Host &h = Host::current();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = 1;
  h.FileDialogPattern = QStringLiteral("*.pdf");
  QFileInfo info(caption);
  h.TargetFolder = info.absolutePath();
  h.setValue(QStringLiteral("FileDialogTitle"), title);
  h.setValue(QStringLiteral("FileDialogSaveName"), QString(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf")));
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QString chosen;
  if (h.DialogResult != 0) chosen = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  h.TargetFolder.clear();
  return withPdfEnding(chosen);
}

}  // namespace

QString HeaderDateText(int style, const QDate &date) {
  static const char *patterns[] = {"dddd, d mmmm yyyy", "ddd, d mmm yyyy", "d mmmm yyyy", "mm/dd/yy",
                                   "mm/dd/yyyy",        "dd.mm.yy",        "dd.mm.yyyy"};
  if (style < 0 || style > 6) return QString();
  return QLocale().toString(date, qtPattern(QLatin1String(patterns[style]), false));
}

QString HeaderTimeText(int style, const QTime &time) {
  static const char *patterns[] = {"hh:mm:ss AMPM", "hh:mm AMPM", "hh:mm:ss", "hh:mm"};
  if (style < 0 || style > 3) return QString();
  return QLocale().toString(time, qtPattern(QLatin1String(patterns[style]), true));
}

QString fillHeaderCodes(const QString &text, const QString &fileName, const QString &date, const QString &time,
                        int pageNumber) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('@') && i + 1 < text.size()) {
      const QChar code = text.at(i + 1).toUpper();
      if (code == QLatin1Char('F') || code == QLatin1Char('D') || code == QLatin1Char('T')) {
        out += code == QLatin1Char('F') ? fileName : code == QLatin1Char('D') ? date : time;
        ++i;
        continue;
      }
    }
    if (c == QLatin1Char('#')) {
      out += QString::number(pageNumber);
      continue;
    }
    out += c;
  }
  return out;
}

QString pdfOverOpenTextRefusal(const QString &path) {
  return SlotHoldingFile(path) != 0 ? pdfOverOpenTextText(path) : QString();
}

void setPrintDialogRunner(PrintDialogRunner r) { runner() = std::move(r); }
void setPdfNameChooser(PdfNameChooser chooser) { nameChooser() = std::move(chooser); }

bool WritePdf(DocumentWindowBase *window, const QString &path, QString *error) {
  if (!window || !window->TXTextControl1) return false;
  TextControl *t = window->TXTextControl1;
  // A name that is a text open in the program (its own, or one reached
  // through a link or a hard link) would put pages in place of that text
  // on the disk, behind the window that still shows it.
  if (const int slot = SlotHoldingFile(path); slot != 0) {
    if (error) *error = pdfOverOpenTextText(path);
    return false;
  }
  // A long text shows how far its pages are, and Esc or "&Stop" ends the
  // export with nothing written.
  QProgressDialog progress(QStringLiteral("Writing the PDF ..."), QStringLiteral("&Stop"), 0, 1,
                           G().frame ? G().frame->frameWidget() : nullptr);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  QObject::connect(&progress, &QDialog::rejected, &progress, &QProgressDialog::cancel);
  progress.hide();
  const auto keepGoing = [&progress](qint64 done, qint64 total) {
    if (total < kPdfProgressPages) return true;
    if (!progress.isVisible()) {
      progress.setMaximum(int(total));
      progress.show();
    }
    progress.setLabelText(QStringLiteral("Writing the PDF: page %1 of %2").arg(done + 1).arg(total));
    progress.setValue(int(done));
    QCoreApplication::processEvents();
    return !progress.wasCanceled();
  };
  // Laying out the pages is the costly part: once for both.
  const int pages = t->currentPages();
  return WriteTextPdf(*t, path, codeFiller(window->caption(), pages), G().settings.number(kPrintColoursLine) == 1,
                      error, keepGoing);
}

void PrintText(DocumentWindowBase *window) {
  if (!window || !window->TXTextControl1) return;
  TextControl *t = window->TXTextControl1;
  const int pages = t->currentPages();
  // Without a printer the printout goes to a PDF file.
  if (QPrinterInfo::availablePrinters().isEmpty() && !runner()) {
    const QString name = pdfName(window->caption(), QStringLiteral("Print to a PDF file"));
    if (name.isEmpty()) return;
    QString error;
    // A stop by the user has no reason to tell.
    if (!WritePdf(window, name, &error) && !error.isEmpty()) msgBox(error, mb::OkOnly);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  PrintChoice choice{1, pages, 1};
  const bool chosen = runner() ? runner()(printer, pages, choice) : systemPrintDialog(printer, pages, choice);
  if (!chosen) return;
  t->setPrintColors(G().settings.number(kPrintColoursLine) == 1);
  // Running headers in the font, alignment and separator they were given.
  t->setPagePartsFormatted(true);
  const TextControl::PageTextFill fill = codeFiller(window->caption(), pages);
  for (int copy = 0; copy < std::max(1, choice.copies); ++copy) {
    // Each copy is a job of its own.
    if (!t->printPages(printer, choice.from, choice.to, fill) || printer.printerState() == QPrinter::Error) {
      printProblem();
      return;
    }
  }
}

bool ExportToPdf(DocumentWindowBase *window) {
  if (!window) return false;
  const QString name = pdfName(window->caption(), QStringLiteral("Export current file to a PDF"));
  if (name.isEmpty()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool written = WritePdf(window, name, &error);
  QApplication::restoreOverrideCursor();
  if (!written) {
    if (!error.isEmpty()) msgBox(error, mb::OkOnly);
    return false;
  }
  RunPdfViewer(name);
  return true;
}

TextControl::PageTextFill PageTextFillFor(DocumentWindowBase *window) {
  TextControl *t = window ? window->TXTextControl1 : nullptr;
  if (!t) return {};
  t->setPagePartsFormatted(true);
  return codeFiller(window->caption(), t->currentPages());
}

}  // namespace vh::scribe
