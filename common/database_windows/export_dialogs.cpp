#include "common/database_windows/export_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wildcard.h"
#include "common/platform/widgets/grid.h"

namespace vh {

namespace {

bool isTabulist() { return exportChoices().program == DatabaseProgram::Tabulist; }
bool isVarnholt() { return exportChoices().program == DatabaseProgram::Varnholt; }

QString smartQuotesCaption(int on) {
  return QStringLiteral("&Use smart quotes ?   ") + (on == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
}

void placeDialog(QDialog *dialog, QWidget *parent) { PlaceDatabaseDialog(dialog, parent); }

QString numberText(double v) { return formatNumber(v, QStringLiteral("###,###,###")); }

}  // namespace

void PlaceDatabaseDialog(QDialog *dialog, QWidget *parent) {
  if (isTabulist()) CentreFormOnScreen(dialog, parent);
}

ExportChoices &exportChoices() {
  static ExportChoices choices;
  return choices;
}

LoadedReportForm &loadedReportForm() {
  static LoadedReportForm form;
  return form;
}

RecordExportOptions recordExportOptions(const ExportChoices &c, const QList<bool> &hidden) {
  RecordExportOptions options;
  options.layout = c.ExportLayout;
  options.onlyVisibleFields = c.OnlyVisibleFields == 1;
  options.hiddenFields = hidden;
  options.hangingIndent = c.HangingIndent == 1;
  options.smartQuotes = c.UseSmartQuotes == 1;
  return options;
}

QList<qint64> recordsToExport(const ExportChoices &c, const Grid &grid, const TableSource &source, int fromRow,
                              QList<bool> &hidden) {
  hidden.clear();
  for (int f = 0; f < source.fieldCount(); ++f) hidden.push_back(!grid.ColumnVisible(f));
  if (c.ExportAllRecords != 1) return grid.SelBookmarks();
  QList<qint64> records;
  const int n = source.rowCount();
  records.reserve(std::max(0, n - fromRow));
  for (int row = std::max(0, fromRow); row < n; ++row) records.push_back(source.bookmark(row));
  return records;
}

bool ReadReportFormForExport(const QString &path, QList<ReportField> &fields) {
  QString error;
  switch (ReadReportForm(path, fields, &error)) {
    case ReportFormRead::Ok:
      return true;
    case ReportFormRead::Missing:
      ShowCannotLoadFile(path, QStringLiteral("The report form was not found; nothing is exported."));
      return false;
    case ReportFormRead::Unreadable:
      ShowCannotLoadFile(path, QStringLiteral("The report form cannot be read (") + error +
                                   QStringLiteral("); nothing is exported."));
      return false;
  }
  return false;
}

QString tableFileInfoText(const QString &path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray head = file.read(8);
  if (head.size() < 8) return QString();
  const quint32 records = quint32(static_cast<unsigned char>(head[4])) |
                          quint32(static_cast<unsigned char>(head[5])) << 8 |
                          quint32(static_cast<unsigned char>(head[6])) << 16 |
                          quint32(static_cast<unsigned char>(head[7])) << 24;
  const QFileInfo info(path);
  const QDateTime now = QDateTime::currentDateTime();
  return QStringLiteral("\r\n") + info.fileName() + QStringLiteral("\r\n\r\n") + QStringLiteral("Records   ") +
         numberText(records) + QStringLiteral("\r\n\r\n") + QStringLiteral("Size   ") + numberText(double(info.size())) +
         QStringLiteral("\r\n") + QStringLiteral("Archived   ") +
         formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss")) + QStringLiteral("\r\n\r\n") +
         QStringLiteral("Folder   ") + QDir::toNativeSeparators(info.absolutePath()) + QStringLiteral("\r\n\r\n") +
         QStringLiteral("Time   ") + now.time().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("\r\n") +
         QStringLiteral("Date   ") + formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy")) + QStringLiteral("\r\n");
}

void ShowTableFileInfo(const QString &path) {
  const QString text = tableFileInfoText(path);
  if (!text.isEmpty()) msgBox(text, mb::OkOnly | mb::Information);
}

// --- The drive, folder and file lists ---------------------------------------

FolderFileLists::FolderFileLists(const QString &pattern, QWidget *parent) : QWidget(parent), pattern_(pattern) {
  Drive1 = objectNamed(new QComboBox(this), "Drive1");
  Dir1 = objectNamed(new QListWidget(this), "Dir1");
  File1 = objectNamed(new QListWidget(this), "File1");
  for (const Drive &d : driveTable()) Drive1->addItem(QString(d.letter) + QStringLiteral(":  ") + d.root, d.root);
  auto *layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Drive1, 0, 0);
  layout->addWidget(Dir1, 1, 0);
  layout->addWidget(File1, 0, 1, 2, 1);
  connect(Drive1, &QComboBox::activated, this, [this](int index) { setFolder(Drive1->itemData(index).toString()); });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
    const QString name = item->data(Qt::UserRole).toString();
    setFolder(name);
  });
  connect(File1, &QListWidget::itemActivated, this, [this] {
    if (onFileActivated) onFileActivated();
  });
}

void FolderFileLists::setFolder(const QString &folder) {
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir()) return;
  folder_ = QDir::cleanPath(info.absoluteFilePath());
  fill();
}

void FolderFileLists::fill() {
  Dir1->clear();
  File1->clear();
  QDir dir(folder_);
  if (!isDriveRoot(folder_) && folder_ != QLatin1String("/")) {
    auto *up = new QListWidgetItem(QStringLiteral(".."), Dir1);
    up->setData(Qt::UserRole, QFileInfo(folder_).absolutePath());
  }
  const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo &f : folders) {
    auto *item = new QListWidgetItem(f.fileName(), Dir1);
    item->setData(Qt::UserRole, f.absoluteFilePath());
  }
  const QStringList patterns = splitPatterns(pattern_);
  const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo &f : files)
    if (matchesPatterns(f.fileName(), patterns)) File1->addItem(f.fileName());
  if (const auto d = driveOfPath(folder_)) {
    const int index = Drive1->findData(d->root);
    if (index >= 0) Drive1->setCurrentIndex(index);
  }
}

QString FolderFileLists::selectedFile() const {
  const QListWidgetItem *item = File1->currentItem();
  return item ? item->text() : QString();
}

QString FolderFileLists::selectedPath() const {
  const QString name = selectedFile();
  if (name.isEmpty()) return QString();
  return folder_.endsWith(QLatin1Char('/')) ? QString(folder_ + name) : QString(folder_ + QLatin1Char('/') + name);
}

// --- frmExpType ----------------------------------------------------------------

QString exportTipText() {
  return QStringLiteral("To select a record click with the left mouse button on the extreme ") +
         QStringLiteral("left edge of a row; this is then displayed in dark blue. Repeat for as ") +
         QStringLiteral("many rows as you want by holding the Ctrl-key down while clicking ") +
         QStringLiteral("(rows need not be contiguous).") + QStringLiteral("\r\n\r\n") +
         QStringLiteral("Here you are also asked to specify a report form for export. This is a template which ") +
         QStringLiteral("will determine how the information in records is transferred to text. You ") +
         QStringLiteral("can create a report form with the supplied program \"VH Tabulist\" and ") +
         QStringLiteral("maintain several of these for different types of output.");
}

frmExpType::frmExpType(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExpType"));
  setWindowTitle(QStringLiteral("Format for exporting a database"));
  ExportChoices &c = exportChoices();
  lstClient = objectNamed(new QListWidget(this), "lstClient");
  lstClient->addItems({QStringLiteral(" Output with report form"), QStringLiteral(" Separate line per field "),
                       QStringLiteral(" All fields on one line ")});
  lstClient->setCurrentRow(isVarnholt() ? std::clamp(c.LastExportLayout, 0, 2) : 0);
  lstClient->installEventFilter(this);
  connect(lstClient, &QListWidget::itemDoubleClicked, this, &frmExpType::Export);

  auto *records = new QGroupBox(this);
  optAllRecords = objectNamed(new QRadioButton(QStringLiteral("Export all records"), records), "optAllRecords");
  optSelection = objectNamed(new QRadioButton(QStringLiteral("Only selection"), records), "optSelection");
  auto *recordsLayout = new QVBoxLayout(records);
  recordsLayout->addWidget(optAllRecords);
  recordsLayout->addWidget(optSelection);
  (c.ExportAllRecords == 1 ? optAllRecords : optSelection)->setChecked(true);

  auto *target = new QGroupBox(this);
  optClipboard = objectNamed(new QRadioButton(QStringLiteral("Export to clipboard"), target), "optClipboard");
  optTextFile = objectNamed(
      new QRadioButton(isTabulist() ? QStringLiteral("Export to text editor") : QStringLiteral("Export to text file"),
                       target),
      "optTextFile");
  auto *targetLayout = new QVBoxLayout(target);
  targetLayout->addWidget(optClipboard);
  targetLayout->addWidget(optTextFile);
  if (isTabulist()) {
    // Neither is set for a value other than 0 and 1.
    if (c.ExportTarget == 0) optClipboard->setChecked(true);
    else if (c.ExportTarget == 1) optTextFile->setChecked(true);
  } else {
    (c.ExportToClipboard != 0 ? optClipboard : optTextFile)->setChecked(true);
  }

  chkVisibleFields = newCheckBox("chkVisibleFields", QStringLiteral("Only visible fields"));
  chkVisibleFields->setParent(this);
  chkVisibleFields->setChecked(c.OnlyVisibleFields == 1);
  txtTip = objectNamed(new QPlainTextEdit(exportTipText(), this), "txtTip");
  txtTip->setReadOnly(true);
  cmdExport = objectNamed(new QPushButton(QStringLiteral("&Export"), this), "cmdExport");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdExport->setDefault(true);

  auto *left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Layout of exported records"), this));
  left->addWidget(lstClient);
  left->addWidget(records);
  left->addWidget(target);
  left->addWidget(chkVisibleFields);
  if (isTabulist()) {
    // Opens unchecked every time; the value of its last click stays in force.
    chkHangingIndent = newCheckBox("chkHangingIndent", QStringLiteral("Use hanging indent"));
    chkHangingIndent->setParent(this);
    left->addWidget(chkHangingIndent);
    connect(chkHangingIndent, &QCheckBox::toggled, this, [](bool on) { exportChoices().HangingIndent = on ? 1 : 0; });
  }
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdExport);
  buttons->addWidget(cmdCancel);
  if (!isTabulist()) {
    cmdSmartQuotes = objectNamed(new QPushButton(smartQuotesCaption(c.UseSmartQuotes), this), "cmdSmartQuotes");
    cmdSettings = objectNamed(new QPushButton(QStringLiteral("&Settings"), this), "cmdSettings");
    cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Help"), this), "cmdHelp");
    buttons->addWidget(cmdSmartQuotes);
    buttons->addWidget(cmdSettings);
    buttons->addWidget(cmdHelp);
    connect(cmdSmartQuotes, &QPushButton::clicked, this, [this] {
      ExportChoices &ch = exportChoices();
      ch.UseSmartQuotes = ch.UseSmartQuotes == 1 ? 0 : 1;
      showSmartQuotesCaption();
    });
    connect(cmdSettings, &QPushButton::clicked, this, [this] { frmCommandLine::showModal(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
      if (exportChoices().showProgramHelp) exportChoices().showProgramHelp(this);
      else ShowOptionNotAvailable();
    });
  }
  if (isVarnholt()) {
    // The export always goes to a file; no tip, no quotes or settings.
    target->hide();
    chkVisibleFields->setText(QStringLiteral("Only visible columns"));
    for (QPushButton *b : {cmdSmartQuotes, cmdSettings, cmdHelp}) b->hide();
    txtTip->hide();
  }
  auto *layout = new QHBoxLayout(this);
  auto *right = new QVBoxLayout;
  right->addWidget(txtTip, 1);
  right->addLayout(buttons);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  resize(twipsToPixels(9600), twipsToPixels(5400));

  connect(optAllRecords, &QRadioButton::toggled, this, [](bool on) {
    if (on) exportChoices().ExportAllRecords = 1;
  });
  connect(optSelection, &QRadioButton::toggled, this, [](bool on) {
    if (on) exportChoices().ExportAllRecords = 0;
  });
  connect(optClipboard, &QRadioButton::toggled, this, [](bool on) {
    if (!on) return;
    if (isTabulist()) exportChoices().ExportTarget = 0;
    else exportChoices().ExportToClipboard = 1;
  });
  connect(optTextFile, &QRadioButton::toggled, this, [](bool on) {
    if (!on) return;
    if (isTabulist()) exportChoices().ExportTarget = 1;
    else exportChoices().ExportToClipboard = 0;
  });
  connect(chkVisibleFields, &QCheckBox::toggled, this, [](bool on) { exportChoices().OnlyVisibleFields = on ? 1 : 0; });
  connect(cmdExport, &QPushButton::clicked, this, &frmExpType::Export);
  connect(cmdCancel, &QPushButton::clicked, this, &frmExpType::Cancel);
  // Closing the window any other way than "Export" cancels.
  c.ExportLayout = -1;
  placeDialog(this, parent);
}

void frmExpType::showModal(QWidget *parent) {
  frmExpType dialog(parent);
  runModal(dialog);
}

void frmExpType::showSmartQuotesCaption() {
  if (cmdSmartQuotes) cmdSmartQuotes->setText(smartQuotesCaption(exportChoices().UseSmartQuotes));
}

void frmExpType::Export() {
  ExportChoices &c = exportChoices();
  c.ExportLayout = std::max(0, lstClient->currentRow());
  if (isVarnholt()) c.LastExportLayout = c.ExportLayout;
  if (isVarnholt()) {
    if (c.ExportLayout == 0 && c.readReportForm && !c.readReportForm()) c.ExportLayout = -1;
  } else if (c.ExportLayout == 0) {
    frmChooseReport::showModal(this);
    if (!c.ReportFormPath.isEmpty() && QFileInfo(c.ReportFormPath).isFile()) {
      if (!ReadReportFormForExport(c.ReportFormPath, c.ReportFields)) c.ExportLayout = -1;
    } else {
      ShowCannotLoadFile(c.ReportFormPath);
      c.ExportLayout = -1;
    }
  }
  accept();
}

void frmExpType::Cancel() {
  exportChoices().ExportLayout = -1;
  reject();
}

bool frmExpType::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstClient && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Enter) {
      Export();
      return true;
    }
    if (k.key == vk::Escape) {
      Cancel();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- frmChooseReport -------------------------------------------------------------

frmChooseReport::frmChooseReport(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmChooseReport"));
  setWindowTitle(QStringLiteral("Choose a report for exporting data to a text file / clipboard"));
  ExportChoices &c = exportChoices();
  lists = new FolderFileLists(QStringLiteral("*.dbr"), this);
  txtReportForm = objectNamed(new QLineEdit(c.ReportFormPath, this), "txtReportForm");
  txtReportForm->installEventFilter(this);
  cmdSelect = objectNamed(new QPushButton(QStringLiteral("&Select file"), this), "cmdSelect");
  cmdContinue = objectNamed(new QPushButton(QStringLiteral("C&ontinue"), this), "cmdContinue");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdEdit = objectNamed(new QPushButton(QStringLiteral("&Edit report form"), this), "cmdEdit");
  for (QPushButton *b : {cmdSelect, cmdContinue, cmdCancel, cmdEdit}) b->setAutoDefault(false);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lists, 1);
  layout->addWidget(txtReportForm);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdSelect, cmdEdit}) buttons->addWidget(b);
  buttons->addStretch();
  for (QPushButton *b : {cmdContinue, cmdCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  resize(twipsToPixels(8400), twipsToPixels(6000));

  const QFileInfo form(c.ReportFormPath);
  lists->setFolder(!c.ReportFormPath.isEmpty() && form.absoluteDir().exists() ? form.absolutePath()
                                                                              : QDir::currentPath());
  lists->onFileActivated = [this] { SelectFile(); };
  connect(cmdSelect, &QPushButton::clicked, this, &frmChooseReport::SelectFile);
  connect(cmdContinue, &QPushButton::clicked, this, &frmChooseReport::Continue);
  connect(cmdCancel, &QPushButton::clicked, this, &frmChooseReport::Cancel);
  connect(cmdEdit, &QPushButton::clicked, this, &frmChooseReport::EditReportForm);
  connect(txtReportForm, &QLineEdit::textEdited, this, [](const QString &text) { exportChoices().ReportFormPath = text; });
  placeDialog(this, parent);
  if (c.ReportFormPath.isEmpty() || !QFileInfo(c.ReportFormPath).isFile()) {
    msgBox(joinLines({QStringLiteral("You have not specified a report form yet."), QString(),
                      QStringLiteral("Choose one from the following file listing before proceeding.")}),
           mb::OkOnly | mb::Information);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  }
}

void frmChooseReport::showModal(QWidget *parent) {
  frmChooseReport dialog(parent);
  runModal(dialog);
}

void frmChooseReport::SelectFile() {
  const QString path = lists->selectedPath();
  if (path.isEmpty()) return;
  exportChoices().ReportFormPath = path;
  txtReportForm->setText(path);
}

void frmChooseReport::Continue() {
  ExportChoices &c = exportChoices();
  if (c.ReportFormPath.isEmpty() || !QFileInfo(c.ReportFormPath).isFile()) {
    ShowCannotLoadFile(c.ReportFormPath);
    c.ExportLayout = -1;
  } else if (!ReadReportFormForExport(c.ReportFormPath, c.ReportFields)) {
    c.ExportLayout = -1;
  }
  accept();
}

void frmChooseReport::Cancel() {
  exportChoices().ExportLayout = -1;
  reject();
}

QString frmChooseReport::reportFormProgram() {
  const QString beside = QDir(programFolder()).filePath(QStringLiteral("VH_Tabulist"));
  if (QFileInfo(beside).isFile()) return beside;
  const QString fixed = defaultProgramPath(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Tabulist\\VH_Tabulist.exe"));
  if (QFileInfo(fixed).isFile()) return fixed;
  // The suite lays the generator out below VH_Vault's folder.
  return suiteProgramPath(QStringLiteral("VH_Tabulist"));
}

void frmChooseReport::EditReportForm() {
  const QString form = lists->selectedPath();
  const QString program = reportFormProgram();
  if (!QFileInfo(program).isFile()) {
    ShowCannotLoadFile(program);
    return;
  }
  startProgram(program, form.isEmpty() ? QStringList() : QStringList{form});
}

bool frmChooseReport::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtReportForm && event->type() == QEvent::KeyPress && isTabulist()) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == vk::F12 || k.key == vk::Enter) && (k.shift & shift::Shift) == 0) {
      Continue();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- frmChooseDbOutput -----------------------------------------------------------

frmCommandLine::frmCommandLine(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCommandLine"));
  setWindowTitle(QStringLiteral("Determine behaviour on exporting records to text"));
  ExportChoices &c = exportChoices();
  txtRecordFontSize = objectNamed(new QLineEdit(QString::number(c.ExportFontSize), this), "txtRecordFontSize");
  chkHangingIndent = objectNamed(new QCheckBox(QStringLiteral("Use hanging indent for exported records"), this),
                                 "chkHangingIndent");
  chkNumberPlaceholder = objectNamed(
      new QCheckBox(QStringLiteral("Enter number placeholder before all exported records"), this), "chkNumberPlaceholder");
  chkHangingIndent->setChecked(c.HangingIndent == 1);
  chkNumberPlaceholder->setChecked(c.NumberPlaceholder == 1);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Help"), this), "cmdHelp");
  cmdOk->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  auto *size = new QHBoxLayout;
  size->addWidget(new QLabel(QStringLiteral("Size of font for exported records"), this));
  size->addWidget(txtRecordFontSize);
  layout->addLayout(size);
  layout->addWidget(chkHangingIndent);
  layout->addWidget(chkNumberPlaceholder);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdHelp);
  layout->addLayout(buttons);
  connect(cmdHelp, &QPushButton::clicked, this, [] { ShowOptionNotAvailable(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    ExportChoices &ch = exportChoices();
    bool ok = false;
    const double size = txtRecordFontSize->text().trimmed().toDouble(&ok);
    // "0" or no number leaves the size as it was.
    if (ok && size >= 1) ch.ExportFontSize = int(size);
    ch.HangingIndent = chkHangingIndent->isChecked() ? 1 : 0;
    ch.NumberPlaceholder = chkNumberPlaceholder->isChecked() ? 1 : 0;
    result = 1;
    accept();
  });
  placeDialog(this, parent);
}

void frmCommandLine::showModal(QWidget *parent) {
  frmCommandLine dialog(parent);
  runModal(dialog);
}

frmChooseDbOutput::frmChooseDbOutput(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmChooseDbOutput"));
  setWindowTitle(QStringLiteral("Choose output database for record export"));
  ExportChoices &c = exportChoices();
  lists = new FolderFileLists(QStringLiteral("*.dbf"), this);
  lblSuggested = objectNamed(
      new QLabel(QStringLiteral("Suggested output for ") + QString::number(c.SelectedRecordCount) +
                     QStringLiteral(" selected records"),
                 this),
      "lblSuggested");
  txtReportForm = objectNamed(new QLineEdit(c.OutputDbName, this), "txtReportForm");
  txtReportForm->setSelection(0, std::max<int>(0, int(c.OutputDbName.size()) - 4));
  txtReportForm->installEventFilter(this);
  cmdSelect = objectNamed(new QPushButton(QStringLiteral("&Select database"), this), "cmdSelect");
  cmdContinue = objectNamed(new QPushButton(QStringLiteral("C&ontinue"), this), "cmdContinue");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdFileInfo = objectNamed(new QPushButton(QStringLiteral("&File info"), this), "cmdFileInfo");
  for (QPushButton *b : {cmdSelect, cmdContinue, cmdCancel, cmdFileInfo}) b->setAutoDefault(false);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblSuggested);
  layout->addWidget(lists, 1);
  layout->addWidget(txtReportForm);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdSelect, cmdFileInfo}) buttons->addWidget(b);
  buttons->addStretch();
  for (QPushButton *b : {cmdContinue, cmdCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  resize(twipsToPixels(8400), twipsToPixels(6000));
  lists->setFolder(QDir::currentPath());
  lists->onFileActivated = [this] { SelectDatabase(); };
  lists->File1->installEventFilter(this);
  lists->File1->viewport()->installEventFilter(this);
  connect(cmdSelect, &QPushButton::clicked, this, &frmChooseDbOutput::SelectDatabase);
  connect(cmdContinue, &QPushButton::clicked, this, &frmChooseDbOutput::Continue);
  connect(cmdCancel, &QPushButton::clicked, this, &frmChooseDbOutput::Cancel);
  connect(cmdFileInfo, &QPushButton::clicked, this, &frmChooseDbOutput::FileInfo);
  connect(txtReportForm, &QLineEdit::textEdited, this, [](const QString &text) { exportChoices().OutputDbName = text; });
  placeDialog(this, parent);
  // The name box takes the keys first, its name part selected, so that
  // typing replaces the name and Enter continues.
  txtReportForm->setFocus();
}

void frmChooseDbOutput::showModal(QWidget *parent) {
  frmChooseDbOutput dialog(parent);
  runModal(dialog);
}

void frmChooseDbOutput::SelectDatabase() {
  const QString name = lists->selectedFile();
  if (name.isEmpty()) return;
  exportChoices().OutputDbName = name;
  txtReportForm->setText(name);
}

void frmChooseDbOutput::Continue() {
  // The result is a bare file name in the current folder: a folder part
  // or a character no file name may hold would write elsewhere.
  if (!CheckFileNameCharacters(exportChoices().OutputDbName)) return;
  accept();
}

void frmChooseDbOutput::Cancel() {
  exportChoices().ExportLayout = -1;
  reject();
}

void frmChooseDbOutput::FileInfo() {
  // The file of the listed folder, whatever the current folder is.
  const QString path = lists->selectedPath();
  if (!path.isEmpty()) ShowTableFileInfo(path);
}

bool frmChooseDbOutput::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (watched == txtReportForm && (k.key == vk::F12 || k.key == vk::Enter) && (k.shift & shift::Shift) == 0) {
      Continue();
      return true;
    }
    if (watched == lists->File1 && k.key == vk::Space && (k.shift & shift::Shift) == 0) {
      FileInfo();
      return true;
    }
  }
  if (watched == lists->File1->viewport() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    if (QListWidgetItem *item = lists->File1->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
      lists->File1->setCurrentItem(item);
    FileInfo();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
