#include "common/text_windows/output_options.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/pdf_encryption.h"

namespace vh {

namespace {
void setDialogResult(int value) { Host::current().DialogResult = value; }
}  // namespace

QString nameStem(const QString &fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? fileName : fileName.left(dot);
}

QString PdfUserPassword(const TextControl *control) {
  return control ? control->property("vhPdfUserPassword").toString() : QString();
}

void SetPdfUserPassword(TextControl *control, const QString &password) {
  if (control) control->setProperty("vhPdfUserPassword", password.isEmpty() ? QVariant() : QVariant(password));
}

bool WriteTextPdf(TextControl &t, const QString &path, const TextControl::PageTextFill &fill, bool colours,
                  QString *error, const TextControl::StepCheck &keepGoing) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  bool stopped = false;
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QFileInfo(path).completeBaseName());
    t.setPrintColors(colours);
    t.setPagePartsFormatted(true);
    const TextControl::StepCheck asked = keepGoing ? TextControl::StepCheck([&](qint64 done, qint64 total) {
      stopped = !keepGoing(done, total);
      return !stopped;
    })
                                                   : TextControl::StepCheck();
    drawn = t.printPages(writer, 1, t.currentPages(), fill, asked);
  }
  buffer.close();
  if (stopped) {
    if (error) error->clear();
    return false;
  }
  if (!drawn) {
    if (error) *error = QStringLiteral("The pages could not be drawn.");
    return false;
  }
  if (const QString password = PdfUserPassword(&t); !password.isEmpty()) {
    // Encrypted in memory: no unprotected copy ever reaches the disk.
    std::optional<QByteArray> protectedPdf = EncryptPdf(bytes, password, error);
    if (!protectedPdf) return false;
    bytes = std::move(*protectedPdf);
  }
  return writeWholeFile(path, bytes, error);
}

frmPDFOptions::frmPDFOptions(TextControl *control, QWidget *parent) : QDialog(parent), control_(control) {
  setObjectName(QStringLiteral("frmPDFOptions"));
  setWindowTitle(QStringLiteral("PDF Settings"));
  auto *layout = new QVBoxLayout(this);
  auto *Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *fl = new QVBoxLayout(Frame1);
  chkUserPassword = new QCheckBox(QStringLiteral("&Demand  a password to open document"), Frame1);
  chkUserPassword->setObjectName(QStringLiteral("chkUserPassword"));
  auto *Label1 = new QLabel(QStringLiteral("&Specify password:"), Frame1);
  Label1->setObjectName(QStringLiteral("Label1"));
  txtUserPassword = new QLineEdit(Frame1);
  txtUserPassword->setObjectName(QStringLiteral("txtUserPassword"));
  txtUserPassword->setEchoMode(QLineEdit::Password);
  Label1->setBuddy(txtUserPassword);
  fl->addWidget(chkUserPassword);
  fl->addWidget(Label1);
  fl->addWidget(txtUserPassword);
  layout->addWidget(Frame1);
  auto *row = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  row->addStretch();
  row->addWidget(cmdOK);
  row->addWidget(cmdCancel);
  layout->addLayout(row);

  const QString password = PdfUserPassword(control_);
  chkUserPassword->setChecked(!password.isEmpty());
  txtUserPassword->setText(password);
  txtUserPassword->setEnabled(chkUserPassword->isChecked());
  connect(chkUserPassword, &QCheckBox::clicked, this, [this](bool on) { txtUserPassword->setEnabled(on); });
  connect(cmdOK, &QPushButton::clicked, this, &frmPDFOptions::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  setDialogResult(0);
  ApplyWindowStyle(this);
}

void frmPDFOptions::cmdOK_Click() {
  if (chkUserPassword->isChecked() && txtUserPassword->text().isEmpty()) {
    msgBox(QStringLiteral("Password field is empty. Please enter something or deselect the password option."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    txtUserPassword->setFocus();
    return;
  }
  SetPdfUserPassword(control_, chkUserPassword->isChecked() ? txtUserPassword->text() : QString());
  setDialogResult(0);
  accept();
}

int frmPDFOptions::showModal(TextControl *control, QWidget *parent) {
  frmPDFOptions w(control, parent);
  runModal(w);
  // Any close but "&Ok" is the cancel.
  const int answer = w.result() == QDialog::Accepted ? 0 : -1;
  setDialogResult(answer);
  return answer;
}

frmPrintExport::frmPrintExport(OutputOptionsForm form, QWidget *parent) : QDialog(parent), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmPrintExport"));
  setWindowTitle(QStringLiteral("Output options"));
  auto *bar = new QMenuBar(this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  auto *frame = new QGroupBox(this);
  auto *grid = new QGridLayout(frame);
  txtFileName = new QLineEdit(frame);
  txtFileName->setObjectName(QStringLiteral("txtFileName"));
  txtFileFolder = new QLineEdit(frame);
  txtFileFolder->setObjectName(QStringLiteral("txtFileFolder"));
  grid->addWidget(new QLabel(QStringLiteral("Current text file"), frame), 0, 0);
  grid->addWidget(txtFileName, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Folder with file"), frame), 2, 0);
  grid->addWidget(txtFileFolder, 3, 0);
  layout->addWidget(frame);
  if (form_.copyName && form_.setCopyName) {
    chkCopyNameBeforePrinting = new QCheckBox(QStringLiteral("Copy file name to clipboard  before printing"), this);
    chkCopyNameBeforePrinting->setObjectName(QStringLiteral("chkCopyNameBeforePrinting"));
    layout->addWidget(chkCopyNameBeforePrinting);
  }
  auto *row = new QHBoxLayout;
  // The Alt keys are the menu's: a button with the same mnemonic would make
  // each key ambiguous, and then neither runs.
  const auto withoutMnemonic = [](const char *caption) {
    return QString::fromLatin1(caption).remove(QLatin1Char('&'));
  };
  auto button = [&](QPushButton *&b, const char *name, const char *caption, void (frmPrintExport::*run)()) {
    b = new QPushButton(withoutMnemonic(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, run);
    QAction *a = bar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QStringLiteral("mnu") + QLatin1String(name + 3));
    connect(a, &QAction::triggered, this, run);
  };
  button(cmdPrint, "cmdPrint", "&Print", &frmPrintExport::cmdPrint_Click);
  button(cmdExportToPDF, "cmdExportToPDF", "&Export to PDF", &frmPrintExport::cmdExportToPDF_Click);
  button(cmdPrintPreview, "cmdPrintPreview", "Print pre&view", &frmPrintExport::cmdPrintPreview_Click);
  button(cmdPageSetup, "cmdPageSetup", "Page set&up", &frmPrintExport::cmdPageSetup_Click);
  button(cmdPrintColours, "cmdPrintColours", "&Colours", &frmPrintExport::cmdPrintColours_Click);
  cmdCancel = new QPushButton(withoutMnemonic("E&xit"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  row->addWidget(cmdCancel);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  QAction *exit = bar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  layout->addLayout(row);

  const QString caption = form_.caption;
  const qsizetype slash = std::max(caption.lastIndexOf(QLatin1Char('/')), caption.lastIndexOf(QLatin1Char('\\')));
  txtFileName->setText(caption.mid(slash + 1));
  if (slash >= 0) txtFileFolder->setText(caption.left(slash));
  if (chkCopyNameBeforePrinting) {
    chkCopyNameBeforePrinting->setChecked(form_.copyName());
    connect(chkCopyNameBeforePrinting, &QCheckBox::clicked, this, [this](bool on) { form_.setCopyName(on); });
  }
  stem = nameStem(txtFileName->text());
  txtFileName->setSelection(0, int(stem.size()));
  txtFileName->installEventFilter(this);
  cmdPrint->installEventFilter(this);
  setDialogResult(0);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  // The menu in the user's menu font.
  ApplyMenuFont(bar);
  resize(std::max(width(), 560), sizeHint().height());
}

bool frmPrintExport::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == txtFileName && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      cmdPrint_Click();
      return true;
    }
    if ((watched == txtFileName || watched == cmdPrint) && key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPrintExport::cmdPrint_Click() {
  result = 1;
  accept();
}

void frmPrintExport::cmdExportToPDF_Click() {
  // The name on the clipboard is the PDF's only once the PDF is written.
  if (!form_.exportText || !form_.exportText(this)) return;
  stem += QStringLiteral(".pdf");
  result = 77;
  accept();
}

void frmPrintExport::cmdPrintPreview_Click() {
  if (form_.preview) form_.preview(this);
}

void frmPrintExport::cmdPageSetup_Click() {
  if (form_.pageSetup) form_.pageSetup(this);
}

void frmPrintExport::cmdPrintColours_Click() {
  if (!form_.printColours || !form_.setPrintColours) return;
  const QString current = form_.printColours() ? QStringLiteral("Yes") : QStringLiteral("No");
  const int answer = msgBox(QStringLiteral("Print text using colours ?\r\n\r\nCurrent value  :   ") + current +
                                QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer == mb::Yes) form_.setPrintColours(true);
  else if (answer == mb::No) form_.setPrintColours(false);
}

void frmPrintExport::done(int r) {
  if (chkCopyNameBeforePrinting && chkCopyNameBeforePrinting->isChecked()) {
    QClipboard *clip = QApplication::clipboard();
    clip->clear();
    if (!stem.isEmpty()) clip->setText(stem);
  }
  setDialogResult(result);
  QDialog::done(r);
}

int frmPrintExport::showModal(OutputOptionsForm form, QWidget *parent) {
  frmPrintExport w(std::move(form), parent);
  runModal(w);
  return w.result;
}

}  // namespace vh
