#pragma once
// The export of a text to a word-processor document: a copy of the text
// gets its markup turned into footnotes and formatting (markup_export.h),
// is written as RTF by the suite's codec and converted to DOCX by
// LibreOffice (soffice --headless --convert-to docx), and the document
// opens in LibreOffice Writer.  The text itself, its caret and the
// clipboard are left alone.  Without LibreOffice the RTF is still written
// and the message says where.
//
// frmExportToWord, "Export to word processor": the confirmation with the
// file's name and folder and "&Remove ToC markers first?" (kept value
// "RemoveTocMarkersFirst").

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QWidget;
class QPushButton;

namespace vh {

class TextControl;

// What runs LibreOffice.  A test puts a fake in place; empty members are
// the system's (soffice found on PATH).
struct WordProcessorRunner {
  // The soffice program; "" when none is installed.
  std::function<QString()> locate;
  // Converts the RTF into a DOCX beside it; false with the reason.  Run
  // inside ConvertExportToDocx's wait, for VH_Scribe's export too.
  std::function<bool(const QString &program, const QString &rtfPath, const QString &docxPath, QString *error)>
      convert;
  // Opens the document in the word processor; false when it could not start.
  std::function<bool(const QString &program, const QString &docxPath)> open;
};
void setWordProcessorRunner(WordProcessorRunner runner);  // {} restores the system's

// What became of an export's conversion.
struct DocxConversion {
  enum Outcome { Converted, Failed, Closing } outcome = Failed;
  QString reason;  // Failed: why, "" when nothing was said
};

// The conversion every Word export makes: the RTF to the DOCX beside it, in
// the process's office apart from the user's (runOfficeApart), the window
// painted under the wait cursor and Esc or a close stopping it
// (WindowWait).  A DOCX of an earlier export goes first, so a stale one
// never passes for this one.  `window` is the export's (its text's): only
// its close, or a close of a window above it, or a quit, stops the
// conversion; another window's close waits for its end.  Closing: that
// close or quit came during the wait, whatever the office did; it comes
// next, so the export opens nothing and says nothing now, and its RTF
// stays.  If the close is then refused (a "save?" answered Cancel) the
// window stays with an export that was not finished, and `sayUnfinished`
// runs once with what ended it: "stopped", as after Esc, when the close
// stopped the office or came after a good conversion; the office's own
// reason when it had ended before the close (out of time, failed).
DocxConversion ConvertExportToDocx(const QString &program, const QString &rtfPath, const QString &docxPath,
                                   QWidget *window, std::function<void(const QString &reason)> sayUnfinished);

struct WordExportResult {
  bool written = false;  // the RTF copy was written
  bool converted = false;
  bool opened = false;
  bool closing = false;  // DocxConversion::Closing: nothing opened, no message now
  QString rtfPath, docxPath;
  QString message;  // what the user is told ("" after a plain success)
};

// Exports the whole text of `text`, in its window (ConvertExportToDocx's
// `window`; after a refused close the stop is said there, as a message
// box, since the result has long been returned); `name` gives the documents' name (the
// edited file's), `folder` where they go ("" the system's temporary
// folder, below "Varnholt export", taken only as a folder of the user's
// alone: private_folder.h).
WordExportResult ExportTextToWordProcessor(TextControl &text, const QString &name, bool removeTocMarkers,
                                           const QString &folder = QString());

class frmExportToWord : public QDialog, public ModalDriver<frmExportToWord> {
 public:
  frmExportToWord(const QString &filePath, QWidget *parent = nullptr);
  // DialogResult: 1 "&Proceed", 0 otherwise.
  static int showModal(const QString &filePath, QWidget *parent = nullptr);
  QLineEdit *txtFileName, *txtFileFolder;
  QCheckBox *chkRemoveToCMarkers;
  QPushButton *cmdProceed, *cmdCancel;
  int DialogResult = 0;
};

// The command: the confirmation, then the export and its message; the
// text's own selection and the clipboard are untouched.
void ExportToWordCommand(TextControl &text, const QString &filePath, QWidget *parent);

}  // namespace vh
