#include "word_processor/lists_and_settings/output_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/printing.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
constexpr int kPrintColoursLine = 20, kCopyNameLine = 1195;
}  // namespace

QString nameStem(const QString &fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? fileName : fileName.left(dot);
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
  SetDialogStatus(0);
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
  SetDialogStatus(0);
  accept();
}

int frmPDFOptions::showModal(TextControl *control, QWidget *parent) {
  frmPDFOptions w(control, parent);
  runModal(w);
  // Any close but "&Ok" is the cancel.
  const int answer = w.result() == QDialog::Accepted ? 0 : -1;
  SetDialogStatus(answer);
  return answer;
}

bool ExportTextToPdf(DocumentWindowBase *window, QWidget *parent) {
  if (!window || !window->TXTextControl1) return false;
  if (frmPDFOptions::showModal(window->TXTextControl1, parent) == -1) return false;
  return ExportToPdf(window);
}

frmPrintExport::frmPrintExport(DocumentWindowBase *window, QWidget *parent) : QDialog(parent), window_(window) {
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
  chkCopyNameBeforePrinting = new QCheckBox(QStringLiteral("Copy file name to clipboard  before printing"), this);
  chkCopyNameBeforePrinting->setObjectName(QStringLiteral("chkCopyNameBeforePrinting"));
  layout->addWidget(chkCopyNameBeforePrinting);
  auto *row = new QHBoxLayout;
  auto button = [&](QPushButton *&b, const char *name, const char *caption, void (frmPrintExport::*run)()) {
    b = new QPushButton(QString::fromLatin1(caption), this);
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
  cmdCancel = new QPushButton(QStringLiteral("E&xit"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  row->addWidget(cmdCancel);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  QAction *exit = bar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  layout->addLayout(row);

  Global &g = G();
  if (window_) {
    const QString caption = window_->caption();
    const qsizetype slash = std::max(caption.lastIndexOf(QLatin1Char('/')), caption.lastIndexOf(QLatin1Char('\\')));
    txtFileName->setText(caption.mid(slash + 1));
    if (slash >= 0) txtFileFolder->setText(caption.left(slash));
  }
  chkCopyNameBeforePrinting->setChecked(g.settings.number(kCopyNameLine) == 1);
  connect(chkCopyNameBeforePrinting, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(kCopyNameLine, on ? 1 : 0); });
  stem = nameStem(txtFileName->text());
  txtFileName->setSelection(0, int(stem.size()));
  txtFileName->installEventFilter(this);
  cmdPrint->installEventFilter(this);
  SetDialogStatus(0);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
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
  if (!ExportTextToPdf(window_, this)) return;
  stem += QStringLiteral(".pdf");
  result = 77;
  accept();
}

void frmPrintExport::cmdPrintPreview_Click() {
  if (!window_ || !window_->TXTextControl1) return;
  frmPrintPreview::ShowPreview(*window_->TXTextControl1, this, PageTextFillFor(window_));
}

void frmPrintExport::cmdPageSetup_Click() {
  // The text's own page setup command, the one its menu runs.
  if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("mnuFile_PageSetup_Clack"));
}

void frmPrintExport::cmdPrintColours_Click() {
  Global &g = G();
  const QString current = g.settings.number(kPrintColoursLine) == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
  const int answer = msgBox(QStringLiteral("Print text using colours ?\r\n\r\nCurrent value  :   ") + current +
                                QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer == mb::Yes) g.settings.set(kPrintColoursLine, 1);
  else if (answer == mb::No) g.settings.set(kPrintColoursLine, 0);
}

void frmPrintExport::done(int r) {
  if (chkCopyNameBeforePrinting->isChecked()) {
    QClipboard *clip = QApplication::clipboard();
    clip->clear();
    if (!stem.isEmpty()) clip->setText(stem);
  }
  SetDialogStatus(result);
  QDialog::done(r);
}

int frmPrintExport::showModal(DocumentWindowBase *window, QWidget *parent) {
  frmPrintExport w(window, parent);
  runModal(w);
  return w.result;
}

}  // namespace vh::scribe
