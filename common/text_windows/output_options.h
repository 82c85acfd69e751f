#pragma once
// frmPrintExport, "Output options": shown before a text is printed; from
// here it is printed, exported to PDF (or another format) instead,
// previewed or its page set up, and printing in colours is chosen.
// frmPDFOptions, "PDF Settings": the password a PDF of the text demands to
// be opened, asked before each PDF export and kept on the text control in
// memory only.  What differs between the programs (how a preview, a page
// setup and an export are made, where the colour choice is kept) comes in
// an OutputOptionsForm.
//
// WriteTextPdf is the one PDF writer of the text windows: the pages as
// they print, encrypted with the text's open password where it has one,
// written whole or not at all.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/text_control.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh {

// The part of a file name before its last "."; a name without a dot is its
// own stem.
QString nameStem(const QString &fileName);

// The password a PDF of the text demands to be opened, kept in memory on
// the text control only (never in a file); "" for none.
QString PdfUserPassword(const TextControl *control);
void SetPdfUserPassword(TextControl *control, const QString &password);

// The text's pages (headers and footers filled by `fill`) as a PDF at
// `path`, encrypted when the control holds an open password; false with
// the reason when the file could not be written whole.  keepGoing, when
// given, is asked before each page; its false stops the export with
// nothing written and no reason.
bool WriteTextPdf(TextControl &text, const QString &path, const TextControl::PageTextFill &fill, bool colours,
                  QString *error = nullptr, const TextControl::StepCheck &keepGoing = {});

class frmPDFOptions : public QDialog, public ModalDriver<frmPDFOptions> {
 public:
  explicit frmPDFOptions(TextControl *control, QWidget *parent = nullptr);
  // -1 when cancelled (the export stops), else 0.
  static int showModal(TextControl *control, QWidget *parent = nullptr);

  QCheckBox *chkUserPassword;
  QLineEdit *txtUserPassword;
  QPushButton *cmdOK, *cmdCancel;
  void cmdOK_Click();

 private:
  TextControl *control_;
};

struct OutputOptionsForm {
  // The text's path (its name and folder are shown).
  QString caption;
  TextControl *control = nullptr;
  // "&Export to PDF": true when an export was made (the window closes
  // with 77).
  std::function<bool(QWidget *parent)> exportText;
  std::function<void(QWidget *parent)> preview;
  std::function<void(QWidget *parent)> pageSetup;
  // Whether printing uses the text's colours, and its change.
  std::function<bool()> printColours;
  std::function<void(bool)> setPrintColours;
  // The program's "Copy file name to clipboard  before printing" box: shown
  // when both are set.
  std::function<bool()> copyName;
  std::function<void(bool)> setCopyName;
};

class frmPrintExport : public QDialog, public ModalDriver<frmPrintExport> {
 public:
  explicit frmPrintExport(OutputOptionsForm form, QWidget *parent = nullptr);
  // 0 closed without printing, 1 print, 77 exported.
  static int showModal(OutputOptionsForm form, QWidget *parent = nullptr);

  QLineEdit *txtFileName, *txtFileFolder;
  QCheckBox *chkCopyNameBeforePrinting = nullptr;
  QPushButton *cmdPrint, *cmdExportToPDF, *cmdPrintPreview, *cmdPageSetup, *cmdPrintColours, *cmdCancel;
  int result = 0;
  QString stem;

  void cmdPrint_Click();
  void cmdExportToPDF_Click();
  void cmdPrintPreview_Click();
  void cmdPageSetup_Click();
  void cmdPrintColours_Click();

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  OutputOptionsForm form_;
};

}  // namespace vh
