#include "report_forms/tabulist_dialogs.h"
#include "report_forms/tabulist_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "common/database_windows/record_storage.h"
#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_structure.h"
#include "common/database_windows/table_viewer.h"
#include "common/format_dialogs/all_fonts_table.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_question.h"
#include "report_forms/examine_databases.h"
#include "report_forms/form_rows.h"

namespace vh::tabulist {

namespace {

const QStringList kFlankChoices = {QStringLiteral("."),          QStringLiteral(","),          QStringLiteral("-"),
                                   QStringLiteral(":"),          QStringLiteral(";"),          QString(QChar(0x2018)),
                                   QString(QChar(0x2019)),       QString(QChar(0x201C)),       QString(QChar(0x201D))};

QString savedLabel(int changed) {
  return QStringLiteral("Report form structure altered ?  ") + (changed == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
}

// The refusal to save over a form file, and why.
QString formNotWrittenOverText(const QString &path, const QStringList &why) {
  return joinLines(QStringList{QStringLiteral("This report form is not written over:"), QString(),
                               QDir::toNativeSeparators(path), QString()} +
                   why + QStringList{QString(), QStringLiteral("Save the form under another name to keep both.")});
}

// Over a form file whose text the reader did not take whole.
QString formNotHeldWholeText(const QString &path) {
  return formNotWrittenOverText(
      path, {QStringLiteral("It holds lines that the form does not keep as they stand (a field with"),
             QStringLiteral("more than six lines, text after the 81st field, a number or a \"yes\" or"),
             QStringLiteral("\"no\" written otherwise), which a save would lose.")});
}

// Over a form file that could not be read.
QString formUnreadText(const QString &path) {
  return formNotWrittenOverText(path, {QStringLiteral("It could not be read, so the rows do not show it: they still hold"),
                                       QStringLiteral("the form loaded before, which a save would put in its place.")});
}

void beep() {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
}

}  // namespace

QString fileDialogTitle(int mode) {
  switch (mode) {
    case 1: return QStringLiteral("Get report form");
    case 3: return QStringLiteral("Get model database");
    case 4: return QStringLiteral("Load database to view");
    default: return QStringLiteral("Directory lister");
  }
}

QStringList fileDialogFilters(int mode) {
  const QString all = QStringLiteral("All files (*)");
  switch (mode) {
    case 1: return {QStringLiteral("Database report forms (*.dbr)"), all};
    case 3:
    case 4: return {QStringLiteral("dBASE database files (*.dbf)"), all};
    default: return {all};
  }
}

frmTabulist::frmTabulist() {
  setObjectName(QStringLiteral("frmTabulist"));
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  buildMenus();
  buildToolBar();
  buildEditor();
  statusDrive = objectNamed(new QLabel(this), "drive");
  statusBar()->addWidget(statusDrive, 1);
}

frmTabulist::~frmTabulist() = default;

QList<ReportField> &frmTabulist::ReportFields() { return loadedReportForm().ReportFields; }
QString &frmTabulist::ReportFormPath() { return loadedReportForm().ReportFormPath; }
int &frmTabulist::ReportFormChanged() { return loadedReportForm().ReportFormChanged; }

// --- Menus and tool bar ---------------------------------------------------------

QAction *frmTabulist::addCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                                 std::function<void()> handler) {
  QAction *a = menu->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) {
    a->setShortcut(QKeySequence(shortcut));
    a->setShortcutContext(Qt::WindowShortcut);
  }
  connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  commands_.push_back(a);
  return a;
}

QAction *frmTabulist::action(const QString &name) const {
  for (QAction *a : commands_)
    if (a->objectName() == name) return a;
  return nullptr;
}

bool frmTabulist::runCommand(const QString &name) {
  QAction *a = action(name);
  if (!a) return false;
  a->trigger();
  return true;
}

void frmTabulist::buildMenus() {
  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  addCommand(file, "mnuFile_GetReportForm", QStringLiteral("&Get report form"), QStringLiteral("F5"), [this] { GetReportForm(); });
  addCommand(file, "mnuFile_ReportFormInfo", QStringLiteral("&Report form info"), QStringLiteral("Ctrl+I"),
             [this] { frmFileInfo::showModal(ReportFormPath(), this); });
  addCommand(file, "mnuFile_Save", QStringLiteral("&Save to disk"), QStringLiteral("Ctrl+S"), [this] { SaveReportForm(); });
  addCommand(file, "mnuFile_ModelDatabase", QStringLiteral("Model database"), QStringLiteral("F12"), [this] { ChooseModelDatabase(); });
  addCommand(file, "mnuFile_DirLister", QStringLiteral("Di&rectory lister"), QStringLiteral("F2"), [this] { ChooseFileWithDialog(99); });
  file->addSeparator();
  addCommand(file, "mnuFile_Exit", QStringLiteral("E&xit"), QString(), [this] { close(); });

  QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  addCommand(edit, "mnuEdit_SelectDatabase", QStringLiteral("&Select database to view"), QStringLiteral("Ctrl+D"),
             [this] { SelectDatabaseToView(); });
  addCommand(edit, "mnuEdit_GotoDatabase", QStringLiteral("&Goto loaded database"), QStringLiteral("Ctrl+G"),
             [this] { GotoLoadedDatabase(); });
  addCommand(edit, "mnuEdit_Export", QStringLiteral("Export &data using report form"), QStringLiteral("Ctrl+E"),
             [this] { ExportData(); });

  QMenu *misc = menuBar()->addMenu(QStringLiteral("&Miscellaneous"));
  addCommand(misc, "mnuMisc_ExamineAll", QStringLiteral("Examine all &databases"), QStringLiteral("F11"), [this] {
    QString folder = settings.text(line::ExamineSourceFolder);
    frmExamineAllDbs::showModal(folder, this);
    settings.set(line::ExamineSourceFolder, folder);
  });
  addCommand(misc, "mnuMisc_Explorer", QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"),
             [this] { ExploreCurrentFolder(); });
  addCommand(misc, "mnuMisc_YourProgram", QStringLiteral("&Your program"), QStringLiteral("F9"), [this] {
    QString program = settings.text(line::YourProgramPath);
    frmSetYourProg::showModal(program, YourProgramArgs, this);
    settings.set(line::YourProgramPath, program);
    ShowDatabaseInStatusBar();
  });
  addCommand(misc, "mnuMisc_Calendar", QStringLiteral("S&how calendar"), QStringLiteral("Ctrl+H"),
             [this] { frmDateType::showModal(this); });
  addCommand(misc, "mnuMisc_Clock", QStringLiteral("T&ime and date"), QStringLiteral("Shift+F11"),
             [this] { frmShowTimer::showModal(this); });
  addCommand(misc, "mnuMisc_MenuFont", QStringLiteral("Set me&nu font"), QString(), [this] { SetMenuFont(); });

  QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
  addCommand(help, "mnuHelp_Load", QStringLiteral("Load &help"), QStringLiteral("F1"), [this] { ShowHelp(); });
  addCommand(help, "mnuHelp_About", QStringLiteral("&About this program"), QString(),
             [this] { frmAboutDlg::showModal(this); });
}

void frmTabulist::buildToolBar() {
  toolBar = addToolBar(QStringLiteral("Tools"));
  toolBar->setObjectName(QStringLiteral("Toolbar1"));
  toolBar->setMovable(false);
  struct Button {
    const char *name;
    QStyle::StandardPixmap icon;
    const char *tip;
    const char *command;
  };
  static const Button buttons[] = {
      {"cmdExitProg", QStyle::SP_DialogCloseButton, "Exit program", "mnuFile_Exit"},
      {"cmdGetReportForm", QStyle::SP_DialogOpenButton, "Get report form", "mnuFile_GetReportForm"},
      {"cmdModelDb", QStyle::SP_FileDialogDetailedView, "Model database", "mnuFile_ModelDatabase"},
      {"cmdSave", QStyle::SP_DialogSaveButton, "Save report form to disk", "mnuFile_Save"},
      {"cmdDirLister", QStyle::SP_DirIcon, "Directory lister", "mnuFile_DirLister"},
      {"cmdSelectDb", QStyle::SP_FileDialogListView, "Goto database (load if necessary)", "mnuEdit_GotoDatabase"},
      {"cmdExportDb", QStyle::SP_ArrowRight, "Export loaded database", "mnuEdit_Export"},
      {"cmdExplorer", QStyle::SP_DirOpenIcon, "Load explorer", "mnuMisc_Explorer"},
      {"cmdDateTime", QStyle::SP_BrowserReload, "Show time & date", "mnuMisc_Clock"},
      {"cmdYourProg", QStyle::SP_ComputerIcon, "Your program", "mnuMisc_YourProgram"},
      {"cmdHelp", QStyle::SP_DialogHelpButton, "Help text", "mnuHelp_Load"},
  };
  for (const Button &b : buttons) {
    QAction *a = toolBar->addAction(style()->standardIcon(b.icon), QLatin1String(b.tip));
    a->setObjectName(QLatin1String(b.name));
    a->setToolTip(QLatin1String(b.tip));
    const QString command = QLatin1String(b.command);
    connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
  }
}

void frmTabulist::buildEditor() {
  auto *central = new QWidget(this);
  setCentralWidget(central);
  auto button = [](const char *name, const QString &caption, QWidget *parent) {
    auto *b = objectNamed(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
  };

  frameSettings = objectNamed(new QGroupBox(central), "frameSettings");
  lblFieldName = objectNamed(new QLabel(formHeaderText(), frameSettings), "lblFieldName");
  lstFieldValues = objectNamed(new QListWidget(frameSettings), "lstFieldValues");
  QFont fixed(QStringLiteral("Courier New"), 9);
  fixed.setStyleHint(QFont::TypeWriter);
  lstFieldValues->setFont(fixed);
  // The header's blanks were set for a proportional font: in the rows'
  // fixed one it would run far past them.
  lblInclude = objectNamed(new QLabel(QStringLiteral("Include field?"), frameSettings), "lblInclude");
  cmdSet1 = button("cmdSet1", QStringLiteral("Set &1"), frameSettings);
  cmdSet2 = button("cmdSet2", QStringLiteral("Set &2"), frameSettings);
  cmdSet3 = button("cmdSet3", QStringLiteral("Set &3"), frameSettings);
  cmdSet4 = button("cmdSet4", QStringLiteral("Set &4"), frameSettings);

  frameMain = objectNamed(new QGroupBox(central), "frameMain");
  lstRTFCodes = objectNamed(new QListWidget(frameMain), "lstRTFCodes");
  lstRTFCodes->addItems(rtfCodeNames());
  lstEndOfLine = objectNamed(new QListWidget(frameMain), "lstEndOfLine");
  lstEndOfLine->addItems(endOfLineNames());
  lstLeftFlank = objectNamed(new QComboBox(frameMain), "lstLeftFlank");
  lstRightFlank = objectNamed(new QComboBox(frameMain), "lstRightFlank");
  for (QComboBox *box : {lstLeftFlank, lstRightFlank}) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(kFlankChoices);
    box->setCurrentIndex(0);
  }
  lstRTFCodes->setCurrentRow(0);
  lstEndOfLine->setCurrentRow(0);
  cmdAcceptLeft = button("cmdAcceptLeft", QStringLiteral("Accept, &left"), frameMain);
  cmdAcceptRight = button("cmdAcceptRight", QStringLiteral("Accept, &right"), frameMain);
  cmdLeftFont = button("cmdLeftFont", QStringLiteral("&Font chart, left"), frameMain);
  cmdRightFont = button("cmdRightFont", QStringLiteral("Font &chart, right"), frameMain);
  cmdSmartQuotes = button("cmdSmartQuotes", QString(), frameMain);
  auto label = [this](const QString &text) { return new QLabel(text, frameMain); };
  QLabel *codesLabel = label(QStringLiteral("Double click for RTF code"));
  QLabel *leftLabel = label(QStringLiteral("Left flank feature"));
  QLabel *rightLabel = label(QStringLiteral("Right flank feature"));
  QLabel *eolLabel = label(QStringLiteral("Double click for feature"));

  // The lower frame's controls in four columns.
  const int colWidth = twipsToPixels(2300), gap = twipsToPixels(150);
  const int x[] = {gap, gap * 2 + colWidth, gap * 3 + colWidth * 2, gap * 4 + colWidth * 3};
  const int listTop = twipsToPixels(560), listHeight = twipsToPixels(1900);
  const int rowH = twipsToPixels(360);
  // The captions stand right above their controls, a line of text high.
  const int labelH = codesLabel->fontMetrics().height() + 2;
  const int labelTop = listTop - labelH - 1;
  codesLabel->setGeometry(x[0], labelTop, colWidth, labelH);
  lstRTFCodes->setGeometry(x[0], listTop, colWidth, listHeight);
  leftLabel->setGeometry(x[1], labelTop, colWidth, labelH);
  lstLeftFlank->setGeometry(x[1], listTop, colWidth, rowH);
  cmdAcceptLeft->setGeometry(x[1], listTop + rowH + gap, colWidth, rowH);
  cmdLeftFont->setGeometry(x[1], listTop + 2 * (rowH + gap), colWidth, rowH);
  rightLabel->setGeometry(x[2], labelTop, colWidth, labelH);
  lstRightFlank->setGeometry(x[2], listTop, colWidth, rowH);
  cmdAcceptRight->setGeometry(x[2], listTop + rowH + gap, colWidth, rowH);
  cmdRightFont->setGeometry(x[2], listTop + 2 * (rowH + gap), colWidth, rowH);
  cmdSmartQuotes->setGeometry(x[1], listTop + 3 * (rowH + gap) + gap, 2 * colWidth + gap, rowH);
  eolLabel->setGeometry(x[3], labelTop, colWidth, labelH);
  lstEndOfLine->setGeometry(x[3], listTop, colWidth, listHeight);
  frameMain->resize(x[3] + colWidth + gap, listTop + listHeight + twipsToPixels(240));

  // The editing controls wait for their "Set" button.
  for (QWidget *w : std::initializer_list<QWidget *>{lstRTFCodes, lstEndOfLine, lstLeftFlank, lstRightFlank}) {
    w->setEnabled(false);
    w->installEventFilter(this);
  }
  lstLeftFlank->lineEdit()->installEventFilter(this);
  lstRightFlank->lineEdit()->installEventFilter(this);

  connect(cmdSet1, &QPushButton::clicked, this, [this] { SetControl(1); });
  connect(cmdSet2, &QPushButton::clicked, this, [this] { SetControl(2); });
  connect(cmdSet3, &QPushButton::clicked, this, [this] { SetControl(3); });
  connect(cmdSet4, &QPushButton::clicked, this, [this] { SetControl(4); });
  connect(lstRTFCodes, &QListWidget::itemDoubleClicked, this, &frmTabulist::StoreRtfCode);
  connect(lstEndOfLine, &QListWidget::itemDoubleClicked, this, &frmTabulist::StoreEndOfLine);
  connect(cmdAcceptLeft, &QPushButton::clicked, this, [this] { AcceptFlank(0); });
  connect(cmdAcceptRight, &QPushButton::clicked, this, [this] { AcceptFlank(1); });
  connect(cmdLeftFont, &QPushButton::clicked, this, [this] { AddCharacterToFlank(0); });
  connect(cmdRightFont, &QPushButton::clicked, this, [this] { AddCharacterToFlank(1); });
  connect(cmdSmartQuotes, &QPushButton::clicked, this, &frmTabulist::ToggleSmartQuotes);
  connect(lstFieldValues, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
    if (fillingRows_) return;
    const int row = lstFieldValues->row(item);
    if (row < 0 || row >= ReportFields().size()) return;
    const int include = item->checkState() == Qt::Checked ? 1 : 0;
    if (ReportFields()[row].Include == include) return;
    ReportFields()[row].Include = include;
    // A field ticked in or out is an edit like any other: the exit and the
    // next form ask to save it.
    ReportFormChanged() = 1;
  });
  setMinimumSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));
  // "&Font chart, left" shares its letter with the "&File" menu: the
  // button's letter comes first, as the other buttons' do.  The menu's keys
  // come ahead of a flank box's own: where the desktop binds keys as X11
  // does, the box takes Ctrl+E (the line's end) from "Export data".
  keepWindowKeysFirst(this, [this](QWidget *, QKeyCombination key) {
    return pressButtonByAltLetter({frameSettings, frameMain}, key) || runWindowMenuKey(this, key);
  });
}

void frmTabulist::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  layOut();
}

void frmTabulist::layOut() {
  QWidget *central = centralWidget();
  const int innerWidth = central->width();
  const int innerHeight = central->height() + (menuBar()->isVisible() ? menuBar()->height() : 0) +
                          (toolBar->isVisible() ? toolBar->height() : 0);
  const int mainHeight = frameMain->height();
  const int settingsHeight = std::max(twipsToPixels(2000), innerHeight - mainHeight - twipsToPixels(960));
  const int settingsWidth = std::min(innerWidth - twipsToPixels(120), twipsToPixels(12300));
  const int top = std::max(0, twipsToPixels(500) - (innerHeight - central->height()));
  frameSettings->setGeometry((innerWidth - settingsWidth) / 2, top, settingsWidth, settingsHeight);
  const int buttonHeight = twipsToPixels(360);
  const int inner = twipsToPixels(120);
  lblFieldName->setGeometry(inner, twipsToPixels(240), settingsWidth - 2 * inner, buttonHeight);
  const int listTop = twipsToPixels(240) + buttonHeight;
  const int listHeight = std::max(40, settingsHeight - buttonHeight - twipsToPixels(840) - twipsToPixels(120));
  lstFieldValues->setGeometry(inner, listTop, settingsWidth - 2 * inner, listHeight);
  const int buttonsTop = settingsHeight - buttonHeight - twipsToPixels(200);
  lblInclude->setGeometry(inner, listTop + listHeight + 2, twipsToPixels(1600), buttonHeight);
  const int buttonWidth = twipsToPixels(1100);
  QPushButton *sets[] = {cmdSet1, cmdSet2, cmdSet3, cmdSet4};
  const int setX[] = {twipsToPixels(2600), twipsToPixels(4200), twipsToPixels(6600), twipsToPixels(8800)};
  for (int i = 0; i < 4; ++i) sets[i]->setGeometry(std::min(setX[i], settingsWidth - buttonWidth - inner), buttonsTop,
                                                 buttonWidth, buttonHeight);
  frameMain->move((innerWidth - frameMain->width()) / 2, frameSettings->y() + settingsHeight + twipsToPixels(40));
}

// --- Start-up ---------------------------------------------------------------------

void frmTabulist::placeWindow() {
  const auto area = workAreaOf(this);
  if (!area) return;
  TwipsRect r{int(settings.number(line::WindowLeft)), int(settings.number(line::WindowTop)),
              int(settings.number(line::WindowWidth)), int(settings.number(line::WindowHeight))};
  // A place never saved takes three quarters of the work area; any place
  // is fitted into the work area.
  r = FitFormIntoWorkArea(r, *area, true);
  r.width = std::max(r.width, kMinWidthTwips);
  r.height = std::max(r.height, kMinHeightTwips);
  applyPlacement(this, r);
}

void frmTabulist::startUp() {
  HelpFilePath = tabulistFile(QStringLiteral("VH_Tabulist_Help.rtf"));
  ReportFormPath() = tabulistFile(QStringLiteral("Default.dbr"));
  ReportFields() = resetReportForm();
  exportChoices().program = DatabaseProgram::Tabulist;
  settingsPath = TabulistSettings::defaultPath();
  settings.read(settingsPath);
  ReportFormPath() = settings.text(line::ReportFormPath);
  placeWindow();
  ApplyMenuFont(menuBar());
  exportChoices().UseSmartQuotes = 1;
  ResetReportForm();
  const QString model = settings.text(line::ModelDatabasePath);
  if (!model.isEmpty() && QFileInfo(model).isFile()) ReadModelDatabase();
  if (!ReportFormPath().isEmpty() && QFileInfo(ReportFormPath()).isFile()) LoadReportForm();
  if (settings.text(line::ColumnWidthsPath).isEmpty())
    settings.set(line::ColumnWidthsPath, tabulistFile(QStringLiteral("VH_Tabulist.clw")));
  const QString icon = tabulistFile(QStringLiteral("drive.ico"));
  if (QFileInfo(icon).isFile()) statusDrive->setPixmap(QPixmap(icon));
  ShowDatabaseInStatusBar();
  ShowSmartQuotesCaption();
  layOut();
}

// --- The rows ------------------------------------------------------------------------

int frmTabulist::selectedRow() const { return lstFieldValues->currentRow(); }

QString frmTabulist::rowText(int row) const {
  const QListWidgetItem *item = lstFieldValues->item(row);
  return item ? item->text() : QString();
}

void frmTabulist::setRowText(int row, const QString &text) {
  if (QListWidgetItem *item = lstFieldValues->item(row)) item->setText(text);
}

void frmTabulist::ResetReportForm() {
  fillingRows_ = true;
  lstFieldValues->clear();
  for (int i = 0; i < kFormRows; ++i) {
    ReportFields()[i] = resetReportField();
    auto *item = new QListWidgetItem(formRowText(QString(), ReportFields()[i]), lstFieldValues);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  lstFieldValues->setCurrentRow(0);
  fillingRows_ = false;
}

void frmTabulist::ShowEntryColumn(int column) {
  const int row = selectedRow();
  if (row < 0) return;
  QString value;
  switch (column) {
    case 1: value = lstRTFCodes->currentItem() ? lstRTFCodes->currentItem()->text() : QString(); break;
    case 2: value = lstLeftFlank->currentText(); break;
    case 3: value = lstRightFlank->currentText(); break;
    case 4: value = lstEndOfLine->currentItem() ? lstEndOfLine->currentItem()->text() : QString(); break;
    default: return;
  }
  setRowText(row, withEntryColumn(rowText(row), column, value));
}

void frmTabulist::showEntryColumnOf(int row, int column) {
  const ReportField &e = ReportFields()[row];
  QString value;
  switch (column) {
    case 1: value = rtfCodeName(e.RtfCode); break;
    case 2: value = e.LeftFlank; break;
    case 3: value = e.RightFlank; break;
    case 4: value = endOfLineName(e.EndOfLine); break;
    default: return;
  }
  // A code outside the list leaves the row's column as it was.
  if ((column == 1 || column == 4) && value.isEmpty()) return;
  setRowText(row, withEntryColumn(rowText(row), column, value));
}

void frmTabulist::SetControl(int which) {
  const int row = selectedRow();
  if (row < 0) return;
  const ReportField &e = ReportFields()[row];
  switch (which) {
    case 1:
      lstRTFCodes->setEnabled(true);
      lstRTFCodes->setFocus();
      break;
    case 2:
      lstLeftFlank->setEditText(e.LeftFlank);
      lstLeftFlank->setEnabled(true);
      lstLeftFlank->setFocus();
      break;
    case 3:
      lstRightFlank->setEditText(e.RightFlank);
      lstRightFlank->setEnabled(true);
      lstRightFlank->setFocus();
      break;
    case 4:
      lstEndOfLine->setEnabled(true);
      lstEndOfLine->setFocus();
      break;
    default: break;
  }
}

void frmTabulist::StoreRtfCode() {
  const int row = selectedRow();
  if (row < 0 || !lstRTFCodes->isEnabled()) return;
  ReportFields()[row].RtfCode = lstRTFCodes->currentRow();
  ShowEntryColumn(1);
  lstRTFCodes->setEnabled(false);
  ReportFormChanged() = 1;
}

void frmTabulist::StoreEndOfLine() {
  const int row = selectedRow();
  if (row < 0 || !lstEndOfLine->isEnabled()) return;
  ReportFields()[row].EndOfLine = lstEndOfLine->currentRow();
  ShowEntryColumn(4);
  lstEndOfLine->setEnabled(false);
  ReportFormChanged() = 1;
}

void frmTabulist::AcceptFlank(int side) {
  const int row = selectedRow();
  if (row < 0) return;
  QComboBox *box = side == 0 ? lstLeftFlank : lstRightFlank;
  // A line of "~~~" ends a group in the form file: as a flank it would
  // shift every later line of the saved form.
  if (box->currentText() == QLatin1String("~~~")) {
    beep();
    msgBox(joinLines({QStringLiteral("A flank cannot be \"~~~\":"),
                      QStringLiteral("that line ends a field's group in the report-form file.")}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  (side == 0 ? ReportFields()[row].LeftFlank : ReportFields()[row].RightFlank) = box->currentText();
  ShowEntryColumn(side == 0 ? 2 : 3);
  box->setEnabled(false);
  ReportFormChanged() = 1;
}

bool frmTabulist::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusOut) {
    // Leaving an editing control disables it again, nothing stored; leaving
    // the right box counts as a change.
    const auto reason = static_cast<QFocusEvent *>(event)->reason();
    QWidget *control = nullptr;
    if (watched == lstRTFCodes || watched == lstEndOfLine) control = static_cast<QWidget *>(watched);
    if (watched == lstLeftFlank || watched == lstLeftFlank->lineEdit()) control = lstLeftFlank;
    if (watched == lstRightFlank || watched == lstRightFlank->lineEdit()) control = lstRightFlank;
    if (control && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
      QWidget *now = QApplication::focusWidget();
      const bool inside = now && (now == control || control->isAncestorOf(now));
      if (!inside) {
        control->setEnabled(false);
        if (control == lstRightFlank) ReportFormChanged() = 1;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmTabulist::AddCharacterToFlank(int side) {
  // Nothing is stored before "Accept": the characters only join the box.
  // The chart opens at its first font in 12 points every time, in the
  // middle of the screen.
  allfonts::AllFontsMemory fresh;
  allfonts::AllFontsOptions options;
  options.memory = &fresh;
  options.centredOnScreen = true;
  const auto chosen = allfonts::frmASCIIBox::choose(this, options);
  if (!chosen || chosen->symbols.isEmpty()) return;
  QComboBox *box = side == 0 ? lstLeftFlank : lstRightFlank;
  box->setEditText(box->currentText() + chosen->symbols);
}

void frmTabulist::ShowSmartQuotesCaption() {
  cmdSmartQuotes->setText(QStringLiteral("&Use smart quotes ?   ") +
                          (exportChoices().UseSmartQuotes == 1 ? QStringLiteral("YES") : QStringLiteral("NO")));
}

void frmTabulist::ToggleSmartQuotes() {
  int &on = exportChoices().UseSmartQuotes;
  on = on == 1 ? 0 : 1;
  ShowSmartQuotesCaption();
}

// --- Forms and the model table ---------------------------------------------------

QString frmTabulist::ChooseFileWithDialog(int mode) {
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Open;
  ask.title = fileDialogTitle(mode);
  ask.filters = fileDialogFilters(mode);
  ask.fileName = LastChosenFile;
  ask.initialFolder = LastChosenFile.isEmpty() ? QDir::currentPath() : QFileInfo(LastChosenFile).absolutePath();
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return QString();
  LastChosenFile = *chosen;
  return *chosen;
}

void frmTabulist::GetReportForm() {
  // Closing the question by its close box decides nothing: the form stays.
  const int answer = frmWarn::ask(ReportFormPath(), savedLabel(ReportFormChanged()), ReportFormChanged() != 1, -1, this);
  if (answer == -1) return;
  // A form the user meant to keep that was not written stays, rather than
  // give way to the next one.
  if (answer == 1 && !SaveReportForm()) return;
  const QString chosen = ChooseFileWithDialog(1);
  if (chosen.isEmpty()) return;
  ReportFormPath() = chosen;
  if (QFileInfo(chosen).isFile())
    LoadReportForm();
  else
    ShowCannotLocate(chosen, CannotLocateForm::Short);
}

void frmTabulist::LoadReportForm() {
  if (ReportFormPath().isEmpty()) return;
  QList<ReportField> fields;
  int groups = 0;
  QString error;
  bool heldWhole = true;
  switch (LoadReportFormFile(ReportFormPath(), fields, &groups, &error, &heldWhole)) {
    case ReportFormRead::Ok: break;
    case ReportFormRead::Missing: return;
    case ReportFormRead::Unreadable:
      ShowCannotLoadFile(ReportFormPath(), error);
      formsUnread_ << ReportFormPath();
      return;
  }
  fillingRows_ = true;
  // Entries the file does not reach start afresh rather than keep an
  // earlier form's values.
  for (int i = 0; i < kFormRows; ++i) {
    ReportFields()[i] = fields[i];
    // The columns of a code the lists do not know keep the row's text.
    const ReportField &now = fields[i];
    if (QListWidgetItem *item = lstFieldValues->item(i)) item->setCheckState(now.Include == 1 ? Qt::Checked : Qt::Unchecked);
    for (int column = 1; column <= 4; ++column) showEntryColumnOf(i, column);
  }
  ReportFields()[kFormRows] = fields[kFormRows];
  fillingRows_ = false;
  LoadedGroupCount = groups;
  formNotHeldWhole_ = heldWhole ? QString() : QFileInfo(ReportFormPath()).absoluteFilePath();
  formsUnread_.clear();
  ReportFormChanged() = 0;
  frameSettings->setTitle(QLatin1Char(' ') + QDir::toNativeSeparators(ReportFormPath()) + QLatin1Char(' '));
  lstFieldValues->setCurrentRow(0);
}

bool frmTabulist::SaveReportForm() {
  // The entries the model table has fields for; without a model table the
  // groups of the form as it was loaded.
  int count = 0;
  while (count < lstFieldNames.size() && count < kMaxReportFileGroups && !lstFieldNames[count].isEmpty()) ++count;
  if (lstFieldNames.isEmpty()) count = LoadedGroupCount;
  if (count == 0) {
    msgBox(joinLines({QStringLiteral("The report form has no fields to save."), QString(),
                      QStringLiteral("Choose a model database (F12) or get a report form (F5) first;"),
                      QStringLiteral("nothing was written.")}),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Save;
  ask.title = QStringLiteral("Save report form");
  ask.filters = {QStringLiteral("Report form files (*.dbr)"), QStringLiteral("All files (*)")};
  ask.fileName = proposedReportFormName(ReportFormPath());
  ask.initialFolder = QFileInfo(ask.fileName).absolutePath();
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return false;
  // By any name that leads to it, a link too.
  if (WritesOverLoadedFile(*chosen, formNotHeldWhole_)) {
    beep();
    msgBox(formNotHeldWholeText(*chosen), mb::OkOnly | mb::Exclamation);
    return false;
  }
  for (const QString &unread : std::as_const(formsUnread_)) {
    if (!WritesOverLoadedFile(*chosen, unread)) continue;
    beep();
    msgBox(formUnreadText(*chosen), mb::OkOnly | mb::Exclamation);
    return false;
  }
  QString error;
  if (!WriteReportForm(*chosen, ReportFields(), count, &error)) {
    ReportFileSaveError(*chosen, false, error);
    return false;
  }
  ReportFormPath() = *chosen;
  LoadedGroupCount = count;
  ReportFormChanged() = 0;
  frameSettings->setTitle(QLatin1Char(' ') + QDir::toNativeSeparators(*chosen) + QLatin1Char(' '));
  return true;
}

void frmTabulist::ChooseModelDatabase() {
  const QString chosen = ChooseFileWithDialog(3);
  if (chosen.isEmpty()) return;
  settings.set(line::ModelDatabasePath, chosen);
  if (QFileInfo(chosen).isFile())
    ReadModelDatabase();
  else
    ShowCannotLocate(chosen, CannotLocateForm::Short);
}

void frmTabulist::ReadModelDatabase() {
  const QString path = settings.text(line::ModelDatabasePath);
  const TableHeader header = readTableHeader(path, kLastReportFileEntry);
  if (header.status == TableHeader::Unreadable) {
    ShowCannotLoadFile(path, header.error);
    return;
  }
  if (header.status == TableHeader::TooShort) {
    beep();
    msgBox(QStringLiteral("Error reading structure of: ") + path, mb::OkOnly | mb::Exclamation);
    return;
  }
  lstFieldNames.clear();
  if (header.fieldCount > kLastReportFileEntry) {
    beep();
    msgBox(tooManyFieldsText(path, header.fieldCount), mb::OkOnly | mb::Exclamation);
    return;
  }
  for (const HeaderField &f : header.fields) lstFieldNames << f.name;
  for (int i = 0; i < lstFieldNames.size() && i < kFormRows; ++i) setRowText(i, withFieldName(rowText(i), lstFieldNames[i]));
  lstFieldValues->setCurrentRow(0);
}

// --- The table viewer and the export ------------------------------------------------

void frmTabulist::ShowDatabaseInStatusBar() {
  statusBar()->hide();
  statusDrive->setText(ViewFileName.isEmpty() ? QStringLiteral("(no database loaded)")
                                              : QDir::toNativeSeparators(QDir(ViewFolder).filePath(ViewFileName)));
  statusBar()->show();
}

void frmTabulist::showViewer() { frmDatabase::showModal(ViewFolder, ViewFileName, this); }

void frmTabulist::SelectDatabaseToView() {
  const QString chosen = ChooseFileWithDialog(4);
  if (chosen.isEmpty()) return;
  const QFileInfo info(chosen);
  ViewFolder = info.absolutePath();
  ViewFileName = info.fileName();
  ShowDatabaseInStatusBar();
  showViewer();
}

void frmTabulist::GotoLoadedDatabase() {
  if (!ViewFileName.isEmpty())
    showViewer();
  else
    SelectDatabaseToView();
}

void frmTabulist::ExportData() {
  if (ViewFileName.isEmpty()) {
    beep();
    msgBox(QStringLiteral("No database loaded yet !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  // The viewer is loaded without being shown, to reach its table.
  frmDatabase viewer(ViewFolder, ViewFileName, this);
  if (viewer.tableOpen()) viewer.ExportWithReportForm(true);
  viewer.close();
}

// --- Miscellaneous -------------------------------------------------------------------

void frmTabulist::ExploreCurrentFolder() { ExploreFolder(QDir::currentPath(), this); }

void frmTabulist::SetMenuFont() {
  const FontSetting current{settings.text(line::MenuFontName), int(settings.number(line::MenuFontSize)),
                            settings.number(line::MenuFontBold) != 0};
  const auto chosen = ChooseFontSetting(this, current);
  if (!chosen) return;
  settings.set(line::MenuFontName, chosen->name);
  settings.set(line::MenuFontSize, chosen->size);
  settings.set(line::MenuFontBold, chosen->bold ? -1 : 0);
  ApplyMenuFont(menuBar());
}

void frmTabulist::ShowHelp() {
  if (HelpFilePath.isEmpty() || !QFileInfo(HelpFilePath).isFile()) {
    ShowCannotLocate(HelpFilePath);
    return;
  }
  long colour = long(settings.number(line::HelpColour));
  frmTreeHelp::showModal(HelpFilePath, this, HelpLayout::TreeWithTools, &colour);
  settings.set(line::HelpColour, qint64(colour));
}

// --- Exit ----------------------------------------------------------------------------

bool frmTabulist::ConfirmExit() {
  if (ReportFormChanged() == 1) {
    // Closed by its close box, the question keeps the program open.
    const int answer = frmWarn::ask(ReportFormPath(), savedLabel(1), false, -1, this);
    if (answer == -1) return false;
    // The program stays open with a form the user meant to keep that was
    // not written.
    if (answer == 1 && !SaveReportForm()) return false;
  }
  Host &h = Host::current();
  h.DialogResult = 0;
  frmDoExit::showModal(QString::fromLatin1(kProgramTitle), this);
  return h.DialogResult == 1;
}

void frmTabulist::closeEvent(QCloseEvent *event) {
  if (Host::current().HandOverFlag != 0) {
    event->accept();
    return;
  }
  const TwipsRect place = placementOf(this);
  settings.set(line::WindowLeft, place.left);
  settings.set(line::WindowTop, place.top);
  settings.set(line::WindowWidth, place.width);
  settings.set(line::WindowHeight, place.height);
  if (isMinimized()) showMaximized();
  if (!ConfirmExit() || !mayLoseStoredOnlyCopies()) {
    event->ignore();
    return;
  }
  settings.set(line::ReportFormPath, ReportFormPath());
  settings.write(settingsPath);
  event->accept();
}

}  // namespace vh::tabulist

#include "moc_tabulist_window.cpp"
