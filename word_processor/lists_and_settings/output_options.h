#pragma once
// frmPrintExport, "Output options": shown before the active text is
// printed; from here it is printed, exported to PDF instead, previewed or
// its page set up, printing in colours is chosen, and the file's name stem
// can go to the clipboard on closing.  frmPDFOptions, "PDF Settings": the
// password a PDF of the text demands to be opened, asked before each PDF
// export and kept on the text control in memory only.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class DocumentWindowBase;

// The part of a file name before its last "."; a name without a dot is its
// own stem.
QString nameStem(const QString &fileName);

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

// The password question, then the export; true when the PDF was written.
bool ExportTextToPdf(DocumentWindowBase *window, QWidget *parent = nullptr);

class frmPrintExport : public QDialog, public ModalDriver<frmPrintExport> {
 public:
  explicit frmPrintExport(DocumentWindowBase *window, QWidget *parent = nullptr);
  // 0 closed without printing, 1 print, 77 exported to PDF.
  static int showModal(DocumentWindowBase *window, QWidget *parent = nullptr);

  QLineEdit *txtFileName, *txtFileFolder;
  QCheckBox *chkCopyNameBeforePrinting;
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
  DocumentWindowBase *window_;
};

}  // namespace vh::scribe
