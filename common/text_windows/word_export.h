#pragma once
// The export of a text to a word-processor document: a copy of the text
// gets its markup turned into footnotes and formatting (markup_export.h),
// is written as RTF by the suite's codec, and LibreOffice Writer starts
// once on that RTF as the template of a new document (soffice -n): the
// user gets an untitled, unsaved document holding the converted text, and
// nothing is saved on the user's behalf.  The text itself, its caret and
// the clipboard are left alone.  Without LibreOffice the RTF is still
// written and the message says where.
//
// frmExportToWord, "Export to word processor": the confirmation with the
// file's name and folder and "&Remove ToC markers first?" (kept value
// "RemoveTocMarkersFirst").

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QWidget;
class QPushButton;

namespace vh {

class TextControl;

// What runs LibreOffice.  A test puts a fake in place; empty members are
// the system's (soffice found on PATH, started through the launcher).
struct WordProcessorRunner {
  // The soffice program; "" when none is installed.
  std::function<QString()> locate;
  // Starts the word processor with these arguments, detached; false when it
  // could not start.  The system's is the launcher's (StartWordProcessorOnExport).
  std::function<bool(const QString &program, const QStringList &arguments)> open;
};
void setWordProcessorRunner(WordProcessorRunner runner);  // {} restores the system's

// The one start of the word processor on an export's RTF: `program` with
// "-n" and the file, so Writer opens a new, untitled document made from it
// and the RTF itself is never the user's document (a save asks for a
// name).  Started from the RTF's folder, never through a shell; a start
// that fails is said by the launcher unless `sayFailure` is false (the
// caller says it).  Both programs' exports start so.
bool StartWordProcessorOnExport(const QString &program, const QString &rtfPath, bool sayFailure = true);

struct WordExportResult {
  bool written = false;  // the RTF copy was written
  bool opened = false;   // the word processor was started on it
  QString rtfPath;
  QString message;  // what the user is told ("" after a plain success)
};

// Exports the whole text of `text`; `name` gives the document's name (the
// edited file's), `folder` where the RTF goes ("" the system's temporary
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
