#include "corpus/frame/ask_excel_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_outputs.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
constexpr int kExcelOnlySelectedColumns = 128, kExcelRemoveDelimiters = 264, kExcelKeywordHighlighting = 265,
              kExcelSelectedRows = 512;
// The main window whose corpus no export may replace: the one the dialog
// was opened over, else the program's.
const CorpusMainWindow *corpusWindowOf(QWidget *widget) {
  for (QWidget *w = widget; w; w = w->parentWidget())
    if (const auto *main = qobject_cast<const CorpusMainWindow *>(w)) return main;
  return qobject_cast<const CorpusMainWindow *>(Host::current().mainWindow());
}

}  // namespace

AskExcelState &askExcelState() {
  static AskExcelState state;
  return state;
}

frmAskExcel::frmAskExcel(AskExcelState &state, CorpusSettings &settings, QWidget *parent)
    : QDialog(parent), state_(state), settings_(settings) {
  setObjectName(QStringLiteral("frmAskExcel"));
  setWindowTitle(QStringLiteral("Specify Excel file"));
  state_.DialogResult = 0;
  const int kind = state_.ExcelGridKind;
  lstColumns = new QListWidget(this);
  lstColumns->setSelectionMode(QAbstractItemView::MultiSelection);
  chkRemoveDelimitersFromKeyword = new QCheckBox(QStringLiteral("Remove delimiters from keyword"), this);
  chkUseKeywordHighlighting = new QCheckBox(QStringLiteral("Use highlighting for keyword"), this);
  lblNote = new QLabel(QStringLiteral("( these only apply to line grid returns )"), this);
  chkOnlySelectedColumns = new QCheckBox(QStringLiteral("Only copy selected columns "), this);
  optAllRows = new QRadioButton(QStringLiteral("All rows of grid"), this);
  optSelectedRows = new QRadioButton(QStringLiteral("Only selected rows"), this);
  txtFileName = new QLineEdit(this);
  lblFolder = new QLabel(this);
  cmdGetDir = new QPushButton(QStringLiteral("&Specify folder"), this);
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdProceed->setDefault(true);

  if (kind == excel_kind::Statistics || kind == excel_kind::Keyness) {
    chkRemoveDelimitersFromKeyword->hide();
    chkUseKeywordHighlighting->hide();
    lblNote->hide();
    setWindowTitle(kind == excel_kind::Statistics ? QStringLiteral("Specify Excel file for statistics grid")
                                                  : QStringLiteral("Specify Excel file for \"keyness\" grid"));
  } else {
    chkRemoveDelimitersFromKeyword->setChecked(settings_.number(kExcelRemoveDelimiters) == 1);
    chkUseKeywordHighlighting->setChecked(settings_.number(kExcelKeywordHighlighting) == 1);
  }
  (settings_.number(kExcelSelectedRows) == 1 ? optSelectedRows : optAllRows)->setChecked(true);
  txtFileName->setText(kind == excel_kind::Statistics ? state_.ExcelStatsFileName
                       : kind == excel_kind::Keyness  ? state_.ExcelKeynessFileName
                                                      : state_.ExcelFileName);
  lblFolder->setText(state_.ExcelFolder.isEmpty() ? QDir::currentPath() : state_.ExcelFolder);
  chkOnlySelectedColumns->setChecked(settings_.number(kExcelOnlySelectedColumns) == 1);
  QStringList titles;
  if (kind < excel_kind::QuickSearch) {
    titles = state_.ExcelColumnTitles.mid(0, 6);
  } else {
    titles = {QStringLiteral("Left flank"), QStringLiteral("Find"), QStringLiteral("Right flank"),
              QStringLiteral("Location"), QStringLiteral("File name"), QStringLiteral("Node label")};
    if (kind == excel_kind::Concordance) titles[1] = QStringLiteral("Word");
  }
  lstColumns->addItems(titles);
  for (int i = 0; i < lstColumns->count() && i < 6; ++i) lstColumns->item(i)->setSelected(true);

  connect(chkRemoveDelimitersFromKeyword, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(kExcelRemoveDelimiters, on ? 1 : 0); });
  connect(chkUseKeywordHighlighting, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(kExcelKeywordHighlighting, on ? 1 : 0); });
  connect(cmdGetDir, &QPushButton::clicked, this, &frmAskExcel::specifyFolder);
  connect(cmdProceed, &QPushButton::clicked, this, &frmAskExcel::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &frmAskExcel::cancel);

  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Columns"), this), 0, 0);
  grid->addWidget(lstColumns, 1, 0, 6, 1);
  grid->addWidget(chkRemoveDelimitersFromKeyword, 1, 1);
  grid->addWidget(chkUseKeywordHighlighting, 2, 1);
  grid->addWidget(lblNote, 3, 1);
  grid->addWidget(chkOnlySelectedColumns, 4, 1);
  grid->addWidget(optAllRows, 5, 1);
  grid->addWidget(optSelectedRows, 6, 1);
  grid->addWidget(new QLabel(QStringLiteral("File name"), this), 7, 0);
  grid->addWidget(txtFileName, 7, 1);
  grid->addWidget(lblFolder, 8, 0, 1, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdGetDir);
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 9, 0, 1, 2);
  if (kind != 0 && kind < excel_kind::QuickSearch) setMinimumWidth(542);  // 8,130 twips
  SharedWindowKeys::install(this);
}

bool frmAskExcel::ask(AskExcelState &state, CorpusSettings &settings, int kind, QWidget *parent) {
  state.ExcelGridKind = kind;
  frmAskExcel window(state, settings, parent);
  runModal(window);
  state.ExcelGridKind = 0;
  return state.DialogResult == 1;
}

void frmAskExcel::specifyFolder() {
  // The program's folder choice starts at the output folder and leaves its
  // answer there; that setting stays the user's own, the export only takes
  // the folder shown.
  const QString outputFolder = settings_.text(line::OutputFolder);
  settings_.set(line::OutputFolder, lblFolder->text());
  FileDialogState request;
  request.FileDialogMode = kFileModeOutputFolder;
  runFileDialogRequest(request, settings_, this);
  const QString chosen = settings_.text(line::OutputFolder);
  settings_.set(line::OutputFolder, outputFolder);
  if (request.DialogResult == 1 && !chosen.isEmpty()) lblFolder->setText(chosen);
}

void frmAskExcel::proceed() {
  proceeded_ = true;
  done(QDialog::Accepted);
}

void frmAskExcel::cancel() {
  proceeded_ = false;
  done(QDialog::Rejected);
}

void frmAskExcel::done(int result) {
  state_.ExcelFileName = txtFileName->text();
  // No folder shown: the current one, as when none was ever chosen.
  QString folder = lblFolder->text();
  if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\')) folder += u'/';
  state_.ExcelFolder = folder;
  state_.ExcelFilePath = (folder.isEmpty() ? QDir::currentPath() + u'/' : folder) + state_.ExcelFileName;
  // No name would write a hidden ".xlsx" in the folder.
  if (proceeded_ && state_.ExcelFileName.trimmed().isEmpty()) {
    msgBox(QStringLiteral("You must enter at least one character as a name."), mb::OkOnly + mb::Exclamation,
           QString(), this);
    proceeded_ = false;
    return;
  }
  // The workbook is written under its .xlsx name: that is the file asked about.
  const QString workbook = xlsxFileName(state_.ExcelFilePath);
  // A workbook name that reaches the open dataset or one of its texts (a
  // link left there, say) would replace it: refused, whichever grid asks,
  // and the window stays open for another name.
  if (const CorpusMainWindow *main = proceeded_ ? corpusWindowOf(parentWidget()) : nullptr) {
    if (const QString why = corpusFileReplacedBy(*main, workbook); !why.isEmpty()) {
      ReportSaveDeleteFailure(workbook, false, why);
      proceeded_ = false;
      return;
    }
  }
  // A link whose target is gone is asked about too: the workbook would be
  // written through it.
  const QFileInfo target(workbook);
  if (proceeded_ && (target.exists() || target.isSymLink())) {
    const int answer = msgBox(QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + workbook,
                              mb::YesNo + mb::Question + mb::DefaultButton2, QString(), this);
    if (answer != mb::Yes) {
      proceeded_ = false;
      return;
    }
  }
  state_.DialogResult = proceeded_ ? 1 : 0;
  settings_.set(kExcelSelectedRows, optAllRows->isChecked() ? 0 : 1);
  if (state_.ExcelGridKind == excel_kind::Statistics) state_.ExcelStatsFileName = state_.ExcelFileName;
  if (state_.ExcelGridKind == excel_kind::Keyness) state_.ExcelKeynessFileName = state_.ExcelFileName;
  settings_.set(kExcelOnlySelectedColumns, chkOnlySelectedColumns->isChecked() ? 1 : 0);
  state_.ExcelColumnChosen.clear();
  state_.ExcelChosenColumnCount = 0;
  for (int i = 0; i < lstColumns->count(); ++i) {
    const bool chosen = lstColumns->item(i)->isSelected();
    state_.ExcelColumnChosen << (chosen ? 1 : 0);
    state_.ExcelChosenColumnCount += chosen ? 1 : 0;
  }
  QDialog::done(result);
}

}  // namespace vh::corpus

#include "moc_ask_excel_window.cpp"
