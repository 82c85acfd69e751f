#include "file_manager/core/program_choice_window.h"
#include "file_manager/core/picker_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/object_names.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

namespace {
const QString kFolioLens = QStringLiteral("C:\\Drive_G\\Varnholt\\Folio_Lens\\Folio_Lens.exe");
const QString kScribe = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Scribe\\VH_Scribe.exe");

// The last separator of either form, so that a path in the suite's
// drive-letter form splits as well as this system's.
int lastSeparator(const QString &path) { return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))); }
}  // namespace

QString pathOfArgument(const QString &argument) {
  if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) && argument.endsWith(QLatin1Char('"')))
    return argument.mid(1, argument.size() - 2);
  return argument;
}

frmSpaceBarAction::frmSpaceBarAction(ShelverSettings &settings, FileOps &ops, QWidget *parent)
    : QDialog(parent), settings_(settings), ops_(ops) {
  setObjectName(QStringLiteral("frmSpaceBarAction"));
  setWindowTitle(QStringLiteral("Name and path for current file"));
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *g1 = new QGridLayout(Frame1);
  txtFileName = objectNamed(new QLineEdit(Frame1), "txtFileName");
  txtFilePath = objectNamed(new QLineEdit(Frame1), "txtFilePath");
  g1->addWidget(new QLabel(QStringLiteral("File:"), Frame1), 0, 0);
  g1->addWidget(txtFileName, 0, 1);
  g1->addWidget(new QLabel(QStringLiteral("Path:"), Frame1), 1, 0);
  g1->addWidget(txtFilePath, 1, 1);
  g1->addWidget(new QLabel(QStringLiteral("Suggested program for loading above file"), Frame1), 2, 0, 1, 2);
  lblSuggestedProgram = objectNamed(new QLabel(Frame1), "lblSuggestedProgram");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), Frame1), "cmdAccept");
  g1->addWidget(lblSuggestedProgram, 3, 0, 1, 2);
  g1->addWidget(cmdAccept, 4, 1, Qt::AlignRight);

  Frame2 = objectNamed(new QGroupBox(this), "Frame2");
  auto *g2 = new QGridLayout(Frame2);
  int row = 0;
  auto programRow = [&](const char *caption, QLabel *&label, const char *labelName, QPushButton *&button,
                        const char *buttonName) {
    g2->addWidget(new QLabel(QString::fromUtf8(caption), Frame2), row++, 0, 1, 2);
    label = objectNamed(new QLabel(Frame2), labelName);
    button = objectNamed(new QPushButton(QStringLiteral("..."), Frame2), buttonName);
    g2->addWidget(label, row, 0);
    g2->addWidget(button, row++, 1);
  };
  programRow("Program to use when viewing / editing Word files", lblWhichWordEditor, "lblWhichWordEditor",
             cmdGetWordEditor, "cmdGetWordEditor");
  programRow("Program to use when viewing / editing RTF files", lblWhichRTFEditor, "lblWhichRTFEditor", cmdGetRTFEditor,
             "cmdGetRTFEditor");
  programRow("Program to use when externally viewing PDF files", lblWhichPDFProgram, "lblWhichPDFProgram",
             cmdGetPDFProgram, "cmdGetPDFProgram");
  chkUseInternalPDFViewer = objectNamed(
      new QCheckBox(QStringLiteral("Use internal viewer for PDF files on hitting SpaceBar"), Frame2), "chkUseInternalPDFViewer");
  chkAlwaysUseYourPDFViewer =
      objectNamed(new QCheckBox(QStringLiteral("Always use this program for PDFs (otherwise Folio_Lens.exe is used)"), Frame2),
                  "chkAlwaysUseYourPDFViewer");
  g2->setColumnStretch(0, 1);
  g2->addWidget(chkUseInternalPDFViewer, row++, 0, 1, 2);
  g2->addWidget(chkAlwaysUseYourPDFViewer, row++, 0, 1, 2);
  for (QLabel *l : {lblSuggestedProgram, lblWhichWordEditor, lblWhichRTFEditor, lblWhichPDFProgram}) {
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
  }

  auto *buttons = new QGridLayout;
  int at = 0;
  auto button = [&](const char *caption, const char *name) {
    auto *b = objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
    buttons->addWidget(b, at / 6, at % 6);
    ++at;
    return b;
  };
  cmdWord = button("&Word", "cmdWord");
  cmdScribe = button("VH_&Scribe", "cmdScribe");
  cmdExplorer = button("Exp&lorer", "cmdExplorer");
  cmdRTFEditor = button("&RTF editor", "cmdRTFEditor");
  cmdWorkbench = button("VH_Wor&kbench", "cmdWorkbench");
  cmdImageViewer = button("&Image viewer", "cmdImageViewer");
  cmdImageEditor = button("Image e&ditor", "cmdImageEditor");
  cmdPDFReader = button("&PDF reader", "cmdPDFReader");
  cmdFolioLens = button("&Folio_Lens", "cmdFolioLens");
  cmdNet = button("&Browser", "cmdNet");
  cmdPagewrightEd = button("VH_Pa&gewright", "cmdPagewrightEd");
  cmdSettings = button("Setti&ngs", "cmdSettings");
  cmdEditText = button("Edit as &text", "cmdEditText");
  cmdEditRTF = button("Edit as rich t&ext", "cmdEditRTF");
  cmdOpenWith = button("Open wit&h ...", "cmdOpenWith");
  cmdInfo = button("File inf&o", "cmdInfo");
  cmdExit = button("E&xit", "cmdExit");

  auto *v = new QVBoxLayout(this);
  v->addWidget(Frame1);
  v->addWidget(Frame2);
  v->addLayout(buttons);

  // Load.
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  lblSuggestedProgram->setText(ops_.SuggestedProgram);
  lblWhichWordEditor->setText(settings_.text(line::WordEditor));
  lblWhichRTFEditor->setText(settings_.text(line::RtfEditor));
  lblWhichPDFProgram->setText(settings_.text(line::PdfProgram));
  chkAlwaysUseYourPDFViewer->setChecked(settings_.number(line::AlwaysPdfProgram) == 1);
  chkUseInternalPDFViewer->setChecked(settings_.number(line::InternalPdfViewer) == 1);
  path_ = pathOfArgument(ops_.FileOpArgument);
  const int cut = lastSeparator(path_);
  txtFileName->setText(path_.mid(cut + 1));
  txtFilePath->setText(cut < 0 ? QString() : path_.left(cut));
  if (path_.isEmpty() || !QFileInfo(path_).isFile())
    for (QLineEdit *box : {txtFileName, txtFilePath}) box->setStyleSheet(QStringLiteral("color: red; background: white;"));
  refreshPdfSuggestion();

  auto closing = [this](auto action) {
    return [this, action] {
      action();
      accept();
    };
  };
  const QString &argument = ops_.FileOpArgument;
  connect(cmdAccept, &QPushButton::clicked, this, closing([this] { RunSuiteProgram(lblSuggestedProgram->text(), ops_.FileOpArgument); }));
  connect(cmdWord, &QPushButton::clicked, this, &frmSpaceBarAction::word);
  connect(cmdScribe, &QPushButton::clicked, this, closing([&argument] { RunSuiteProgram(kScribe, argument); }));
  connect(cmdRTFEditor, &QPushButton::clicked, this,
          closing([this] { RunSuiteProgram(settings_.text(line::RtfEditor), ops_.FileOpArgument); }));
  connect(cmdPDFReader, &QPushButton::clicked, this,
          closing([this] { RunSuiteProgram(settings_.text(line::PdfProgram), ops_.FileOpArgument); }));
  connect(cmdWorkbench, &QPushButton::clicked, this, closing([&argument] { RunTextEditor(argument); }));
  connect(cmdImageViewer, &QPushButton::clicked, this, closing([&argument] { RunImageViewer(argument); }));
  connect(cmdFolioLens, &QPushButton::clicked, this, closing([&argument] { RunPdfViewer(argument); }));
  connect(cmdNet, &QPushButton::clicked, this, closing([&argument] { RunBrowser(argument); }));
  connect(cmdPagewrightEd, &QPushButton::clicked, this, closing([&argument] { RunHtmlEditor(argument); }));
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(txtFilePath->text(), this); });
  // The settings window is not part of this installation, and the image
  // editor has no program to start.
  connect(cmdSettings, &QPushButton::clicked, this, [] {
    if (dispatchContext().showSettings)
      dispatchContext().showSettings();
    else
      RunUnavailableProgram();
  });
  connect(cmdImageEditor, &QPushButton::clicked, this, [] { RunUnavailableProgram(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] {
    if (dispatchContext().showFileInformation)
      dispatchContext().showFileInformation(path_);
    else
      ShowFileInformation(path_, this);
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdEditText, &QPushButton::clicked, this, &frmSpaceBarAction::editText);
  connect(cmdEditRTF, &QPushButton::clicked, this, &frmSpaceBarAction::editRtf);
  connect(cmdOpenWith, &QPushButton::clicked, this, &frmSpaceBarAction::openWith);
  connect(cmdGetWordEditor, &QPushButton::clicked, this, [this] {
    getProgram(line::WordEditor, lblWhichWordEditor, QStringLiteral("Get program for editing Word files"));
  });
  connect(cmdGetRTFEditor, &QPushButton::clicked, this, [this] {
    getProgram(line::RtfEditor, lblWhichRTFEditor, QStringLiteral("Get program for editing RTF files"));
  });
  connect(cmdGetPDFProgram, &QPushButton::clicked, this, [this] {
    getProgram(line::PdfProgram, lblWhichPDFProgram, QStringLiteral("Get program for PDF files"));
  });
  connect(chkUseInternalPDFViewer, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(line::InternalPdfViewer, on ? 1 : 0); });
  connect(chkAlwaysUseYourPDFViewer, &QCheckBox::toggled, this, [this](bool on) {
    settings_.set(line::AlwaysPdfProgram, on ? 1 : 0);
    refreshPdfSuggestion();
  });
}

QString frmSpaceBarAction::currentPath() const { return path_; }

void frmSpaceBarAction::refreshPdfSuggestion() {
  if (!path_.toLower().endsWith(QLatin1String(".pdf"))) return;
  lblSuggestedProgram->setText(chkAlwaysUseYourPDFViewer->isChecked() ? settings_.text(line::PdfProgram) : kFolioLens);
}

void frmSpaceBarAction::getProgram(int settingLine, QLabel *label, const QString &title) {
  const QString kept = QDir::currentPath();
  const QString chosen = pickOneFile(this, shelverPickerForm(), title, QStringLiteral("*.exe"), label->text(), false);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  settings_.set(settingLine, chosen);
  label->setText(chosen);
  if (settingLine == line::PdfProgram) refreshPdfSuggestion();
}

void frmSpaceBarAction::word() {
  const QString own = settings_.text(line::WordEditor);
  if (!own.trimmed().isEmpty()) {
    RunSuiteProgram(own, ops_.FileOpArgument);
    return;
  }
  if (StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QStringLiteral("Microsoft Word"), path_)) accept();
}

void frmSpaceBarAction::editText() {
  const QString upper = ops_.FileOpArgument.toUpper();
  if ((upper.contains(QLatin1String(".HTM")) || upper.contains(QLatin1String(".XHTM"))) &&
      settings_.number(line::AskHtmlAsText) != 1) {
    ops_.BrowserAddress = ops_.FileOpArgument;
    ShowInOwnOrUserBrowser(ops_.FileOpArgument);
    accept();
    return;
  }
  if (ConfirmLargeFileView(ops_.FileOpName)) ShowInTextWindow(ops_.FileOpName);
  accept();
}

void frmSpaceBarAction::editRtf() {
  if (ops_.FileOpArgument.toUpper().contains(QLatin1String(".HTM"))) {
    if (settings_.number(line::AskHtmlAsText) == 1)
      RunBrowser(ops_.FileOpArgument);
    else
      RunHtmlEditor(ops_.FileOpArgument);
    accept();
    return;
  }
  // "Edit as rich t&ext" is the rich-text window's, for a plain text too.
  if (ConfirmLargeFileView(ops_.FileOpName)) ShowInRichTextWindow(ops_.FileOpName);
  accept();
}

void frmSpaceBarAction::openWith() {
  const QString file = lastSeparator(ops_.FileOpName) >= 0 ? ops_.FileOpName
                                                            : QDir(txtFilePath->text()).filePath(ops_.FileOpName);
  if (OpenFileWithChosenProgram(file) && dispatchContext().recordOpened) dispatchContext().recordOpened(file);
  accept();
}

void frmSpaceBarAction::showModal(ShelverSettings &settings, FileOps &ops, QWidget *parent) {
  frmSpaceBarAction w(settings, ops, parent);
  runModal(w);
}

QStringList programChoiceEntries() {
  return {QStringLiteral("  WinWord"),      QStringLiteral("  Excel"),        QStringLiteral("  PowerPnt"),
          QStringLiteral("  MsAccess"),     QString(12, QChar(0x2014)),       QStringLiteral("  VH_Scribe"),
          QStringLiteral("  VH_Notepad"),   QStringLiteral("  VH_Workbench"), QStringLiteral("  Folio_Lens")};
}

namespace {
constexpr int kChoiceSeparatorRow = 4;
}

frmProgramChoice::frmProgramChoice(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProgramChoice"));
  setWindowTitle(QStringLiteral("Choose program"));
  auto *layout = new QVBoxLayout(this);
  List1 = objectNamed(new QListWidget(this), "List1");
  List1->addItems(programChoiceEntries());
  List1->installEventFilter(this);
  layout->addWidget(List1, 1);
  auto *buttons = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, &frmProgramChoice::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  const int kept = Host::current().value(QStringLiteral("ChosenProgramIndex"), 0).toInt();
  List1->setCurrentRow(kept >= 0 && kept < List1->count() ? kept : 0);
  resize(320, 300);
}

void frmProgramChoice::showModal(QWidget *parent) {
  frmProgramChoice w(parent);
  runModal(w);
}

std::optional<QString> ChooseProgramFromList(QWidget *parent) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenProgramName"), QString());
  frmProgramChoice::showModal(parent);
  const QString name = h.value(QStringLiteral("ChosenProgramName")).toString();
  if (name.isEmpty()) return std::nullopt;
  return name;
}

void frmProgramChoice::Accept() {
  const int row = List1->currentRow();
  if (row < 0 || row == kChoiceSeparatorRow) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenProgramName"), QString(List1->item(row)->text().trimmed() + QStringLiteral(".exe")));
  h.setValue(QStringLiteral("ChosenProgramIndex"), row);
  accept();
}

bool frmProgramChoice::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::shelver
