#include "calculator/abacus_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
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
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "calculator/abacus_dialogs.h"
#include "calculator/abacus_globals.h"
#include "common/core/command_availability.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/column_widths.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/exit_confirmation.h"

namespace vh::abacus {

namespace {

constexpr int kMinWidthTwips = 13360, kMinHeightTwips = 9240;
constexpr int kListBarColumnPixels = 108;
constexpr long kListBarBack = 0x9D9493, kStripColour = 0xF7FFFF;

const char *const kSnipwatchPath = "C:\\Drive_G\\Varnholt\\VH_Snipwatch\\VH_Snipwatch.exe";

struct ListBarRow {
  const char *caption;
  QStyle::StandardPixmap icon;
};
const ListBarRow kListBarRows[11] = {
    {" Calculator ", QStyle::SP_ComputerIcon},     {" View clipboard ", QStyle::SP_FileDialogContentsView},
    {" History ", QStyle::SP_FileDialogDetailedView}, {" Running total ", QStyle::SP_FileDialogListView},
    {" Load grid ", QStyle::SP_DialogOpenButton},  {" Save grid ", QStyle::SP_DialogSaveButton},
    {" Load Workbench ", QStyle::SP_FileIcon},     {" Clip viewer ", QStyle::SP_FileDialogInfoView},
    {" Explorer ", QStyle::SP_DirOpenIcon},        {" Goto desktop ", QStyle::SP_DesktopIcon},
    {" Exit program ", QStyle::SP_DialogCloseButton}};

QColor colourOf(long value) { return resolveColourValue(value).value_or(QColor()); }

void setStrip(QLabel *label, long colour) {
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, colourOf(colour));
  label->setPalette(p);
}

// Paragraphs ended by "\n"; the raw text, as toPlainText() would turn a
// no-break space into a blank.
QString boxText(const QPlainTextEdit *edit) {
  QString text = edit->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void sayNotLoaded(const QString &path, const QString &into, const QString &reason) {
  msgBox(QStringLiteral("This file was not loaded into the ") + into +
             QStringLiteral(", and nothing will be written to it:\r\n\r\n") + QDir::toNativeSeparators(path) +
             QStringLiteral("\r\n\r\n") + reason,
         mb::OkOnly | mb::Exclamation);
}

void sayNotWritten(const QString &path, const QString &into, const QString &after = QString()) {
  msgBox(QStringLiteral("This file was not loaded into the ") + into + QStringLiteral(", so the ") + into +
             QStringLiteral(" is not written to it:\r\n\r\n") + QDir::toNativeSeparators(path) + after,
         mb::OkOnly | mb::Exclamation);
}

const char *const kSaveUnderOwnName =
    "\r\n\r\nSave the grid under a name of its own with \"Save grid/textbox as ...\".";

}  // namespace

// --- The spreadsheet ---

std::optional<SheetNumber> sheetNumber(const QString &text, QChar decimal) {
  QString t = text.trimmed();
  SheetNumber n;
  if (t.endsWith(QLatin1Char('%'))) {
    n.percent = true;
    t.chop(1);
    t = t.trimmed();
  }
  if (t.isEmpty()) return std::nullopt;
  if (decimal != QLatin1Char('.')) {
    if (t.contains(QLatin1Char('.'))) return std::nullopt;
    t.replace(decimal, QLatin1Char('.'));
  }
  // Digits with an optional sign, point and exponent: nothing a
  // spreadsheet would take for a formula, a date or a name.
  for (QChar c : t)
    if (!c.isDigit() && !QStringLiteral("+-.eE").contains(c)) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  n.value = n.percent ? v / 100 : v;
  return n;
}

namespace {

XlsxStyle headerStyle() {
  XlsxStyle s;
  s.fontName = QStringLiteral("Calibri");
  s.fillColourIndex = 50;
  s.fontColourIndex = 2;
  return s;
}

void writeSheetCell(XlsxWriter &w, int row, int col, const QString &text, XlsxStyle style, QChar decimal) {
  if (const std::optional<SheetNumber> n = sheetNumber(text, decimal)) {
    if (n->percent) style.numberFormat = QStringLiteral("0%");
    w.writeNumber(row, col, n->value, style);
  } else {
    w.writeText(row, col, text, style);
  }
}

}  // namespace

bool writeGridSheet(const QString &path, const QList<GridRow> &rows, bool checkedOnly, QChar decimal,
                    QString *error, SheetWritten *written) {
  XlsxWriter w(path);
  const char *headers[5] = {"Operand 1", "Operand 2", "Action", "Result", "Comment"};
  for (int c = 0; c < 5; ++c) {
    w.writeText(0, c, QString::fromLatin1(headers[c]), headerStyle());
    w.setColumnWidth(c, c, 10);
  }
  XlsxStyle cell;
  cell.fontName = QStringLiteral("Calibri");
  cell.fontSize = 12;
  int row = 1;
  bool cut = false;
  for (const GridRow &r : rows) {
    if (checkedOnly && !r.checked) continue;
    if (row >= kXlsxMaxRows) {
      cut = true;
      break;
    }
    for (int c = 0; c < 5; ++c) writeSheetCell(w, row, c, r.cells[c], cell, decimal);
    ++row;
  }
  if (written) *written = {row, cut};
  return w.close(error);
}

bool writeRunningSheet(const QString &path, const QList<RunningRow> &rows, const QString &totalText,
                       QString *error, SheetWritten *written) {
  XlsxWriter w(path);
  XlsxStyle head = headerStyle();
  head.fontSize = 12;
  w.writeText(0, 0, QStringLiteral("Amount"), head);
  w.writeText(0, 1, QStringLiteral("Description"), head);
  w.setColumnWidth(0, 1, 10);
  XlsxStyle cell;
  cell.fontName = QStringLiteral("Calibri");
  cell.fontSize = 12;
  // The total keeps its place below the last amount written, a blank row
  // between, so the amounts stop where the sheet still has room for it.
  const int n = int(std::min<qsizetype>(rows.size(), kXlsxMaxRows - 3));
  for (int i = 0; i < n; ++i) {
    writeSheetCell(w, i + 1, 0, rows[i].amount, cell, QLatin1Char('.'));
    writeSheetCell(w, i + 1, 1, rows[i].description, cell, QLatin1Char('.'));
  }
  XlsxStyle bold = cell;
  bold.bold = true;
  w.writeText(n + 2, 0, QStringLiteral("Total:"), bold);
  writeSheetCell(w, n + 2, 1, totalText, bold, QLatin1Char('.'));
  if (written) *written = {n + 3, n < rows.size()};
  return w.close(error);
}

// --- The window ---

frmCalc::frmCalc(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmCalc"));
  buildControls();
  buildMenus();
  wireKeys();
  // The operator buttons may narrow to their captions; no smaller window
  // than the one that shows every control whole.
  letButtonsNarrowToCaptions(Frame1->findChildren<QPushButton *>());
  setMinimumSize(QSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips)).expandedTo(layout()->minimumSize()));
}

frmCalc::~frmCalc() = default;

frmHistory *frmCalc::historyWindow() const { return history_; }
frmRunningTotal *frmCalc::runningTotalWindow() const { return running_; }
frmCalculator *frmCalc::keypadWindow() const { return keypad_; }

void frmCalc::buildControls() {
  auto *central = new QWidget(this);
  setCentralWidget(central);
  auto *outer = new QHBoxLayout(central);
  outer->setContentsMargins(4, 4, 4, 4);

  // The list bar.
  auto *barColumn = new QVBoxLayout;
  lblListBar = objectNamed(new QLabel(central), "lblListBar");
  lblListBar->setFixedHeight(4);
  iGridListBar = objectNamed(new Grid(central), "iGridListBar");
  barColumn->addWidget(lblListBar);
  barColumn->addWidget(iGridListBar, 1);
  outer->addLayout(barColumn);

  auto *right = new QVBoxLayout;
  outer->addLayout(right, 1);

  // The tool row.
  auto *tools = new QHBoxLayout;
  auto tool = [&](const char *name, QStyle::StandardPixmap icon, const char *tip) {
    auto *b = objectNamed(new QToolButton(central), name);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoRaise(true);
    tools->addWidget(b);
    return b;
  };
  cmdCancel = tool("cmdCancel", QStyle::SP_DialogCloseButton, "Exit program");
  cmdCentreOnScreen = tool("cmdCentreOnScreen", QStyle::SP_TitleBarNormalButton, "Centre on screen");
  cmdOpen = tool("cmdOpen", QStyle::SP_DialogOpenButton, "Open file and load contents into textbox");
  cmdSave = tool("cmdSave", QStyle::SP_DialogSaveButton, "Save textbox contents to file");
  cmdSaveAs = tool("cmdSaveAs", QStyle::SP_DriveFDIcon, "Save textbox contents as ...");
  cmdInfo = tool("cmdInfo", QStyle::SP_MessageBoxInformation, "Info on file loaded into textbox");
  cmdFind = tool("cmdFind", QStyle::SP_FileDialogContentsView, "Find string in text box");
  cmdScratchpad = tool("cmdScratchpad", QStyle::SP_FileIcon, "Load scratchpad utility");
  cmdCustomBrowser = tool("cmdCustomBrowser", QStyle::SP_DirLinkIcon, "Load your browser");
  cmdSnipwatch = tool("cmdSnipwatch", QStyle::SP_FileDialogInfoView, "Load Clipboard Viewer");
  cmdDecimalPrecision = tool("cmdDecimalPrecision", QStyle::SP_ArrowRight, "Set decimal precision");
  cmdRunning = tool("cmdRunning", QStyle::SP_FileDialogListView, "Open \"Running Total\" window");
  cmdCalculator = tool("cmdCalculator", QStyle::SP_ComputerIcon, "Open \"Calculator\" window");
  tools->addStretch(1);
  right->addLayout(tools);

  // The two-operand calculator.
  Frame1 = objectNamed(new QGroupBox(central), "Frame1");
  auto *f1 = new QGridLayout(Frame1);
  labelOperand1 = objectNamed(new QLabel(QStringLiteral("Operand 1"), Frame1), "labelOperand1");
  labelOperand2 = objectNamed(new QLabel(QStringLiteral("Operand 2"), Frame1), "labelOperand2");
  labelResult = objectNamed(new QLabel(QStringLiteral("Result"), Frame1), "labelResult");
  txtOperand1 = objectNamed(new QLineEdit(Frame1), "txtOperand1");
  txtOperand2 = objectNamed(new QLineEdit(Frame1), "txtOperand2");
  txtResult = objectNamed(new QLineEdit(Frame1), "txtResult");
  lstOperators = objectNamed(new QListWidget(Frame1), "lstOperators");
  // Room for most of the six operations and their longest name.
  lstOperators->setMinimumSize(150, 100);
  lstOperators->setMaximumHeight(120);
  auto button = [&](const char *name, const char *caption, const char *tip) {
    auto *b = objectNamed(new QPushButton(QString::fromUtf8(caption), Frame1), name);
    if (*tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
  };
  cmdPlus = button("cmdPlus", "+", "Add Operand 1 and 2; <Alt-A>");
  cmdMinus = button("cmdMinus", "-", "Subtract Operand 2 from 1; <Alt-S>");
  cmdMultiply = button("cmdMultiply", "x", "Multiply Operand 1 by 2; <Alt-M>");
  cmdDivide = button("cmdDivide", "/", "Divide Operand 1 by 2; <Alt-D>");
  cmdPercent1 = button("cmdPercent1", "%", "Operand 1 (number) = percent of Operand 2 (result = percent); <Alt-P>");
  cmdPercent2 = button("cmdPercent2", "%", "Operand 1 (percent, 1-100%) of Operand 2 (result = number); <Alt-N>");
  cmdTextToOp1 = button("cmdTextToOp1", "> 1", "Put result in Operand 1; <Alt-1>");
  cmdTextToOp2 = button("cmdTextToOp2", "> 2", "Put result in Operand 2; <Alt-2>");
  cmdFlip = button("cmdFlip", "<>", "Switch values of operands; <Alt-W>");
  cmdHistory = button("cmdHistory", "...", "Show history of operations; <Alt-H>");
  cmdClip = button("cmdClip", "Clip &result", "");
  cmdTextToList = button("cmdTextToList", "&Text (selection) to list", "");
  chkDepositLineInGrid = objectNamed(new QCheckBox(QStringLiteral("D&eposit result in grid"), Frame1), "chkDepositLineInGrid");
  chkResultToCurrLine = objectNamed(new QCheckBox(QStringLiteral("Result to current &line"), Frame1), "chkResultToCurrLine");
  chkResultToCurrLine->setToolTip(QStringLiteral("Otherwise result is put in new line as end of grid"));
  Frame3 = objectNamed(new QGroupBox(QStringLiteral(" Settings "), Frame1), "Frame3");
  auto *f3 = new QVBoxLayout(Frame3);
  chkDecimalSeparator = objectNamed(new QCheckBox(QStringLiteral("Comma as decimal separator"), Frame3), "chkDecimalSeparator");
  chkConfirmExit = objectNamed(new QCheckBox(QStringLiteral("Confirm exit of program"), Frame3), "chkConfirmExit");
  chkAutoLoadFile = objectNamed(new QCheckBox(QStringLiteral("Autoload grid + textbox at start"), Frame3), "chkAutoLoadFile");
  chkAutoSaveFile = objectNamed(new QCheckBox(QStringLiteral("Autosave grid + textbox on exit"), Frame3), "chkAutoSaveFile");
  for (QCheckBox *c : {chkDecimalSeparator, chkConfirmExit, chkAutoLoadFile, chkAutoSaveFile}) f3->addWidget(c);
  f1->addWidget(labelOperand1, 0, 0);
  f1->addWidget(txtOperand1, 0, 1);
  f1->addWidget(cmdTextToOp1, 0, 2);
  f1->addWidget(labelOperand2, 1, 0);
  f1->addWidget(txtOperand2, 1, 1);
  f1->addWidget(cmdTextToOp2, 1, 2);
  f1->addWidget(labelResult, 2, 0);
  f1->addWidget(txtResult, 2, 1);
  f1->addWidget(cmdFlip, 2, 2);
  auto *ops = new QGridLayout;
  QPushButton *opButtons[] = {cmdPlus, cmdMinus, cmdMultiply, cmdDivide, cmdPercent1, cmdPercent2};
  for (int i = 0; i < 6; ++i) ops->addWidget(opButtons[i], i / 3, i % 3);
  ops->addWidget(cmdHistory, 2, 0);
  ops->addWidget(cmdClip, 2, 1, 1, 2);
  f1->addLayout(ops, 0, 3, 3, 1);
  f1->addWidget(lstOperators, 0, 4, 4, 1);
  f1->addWidget(chkDepositLineInGrid, 3, 0, 1, 2);
  f1->addWidget(chkResultToCurrLine, 4, 0, 1, 2);
  f1->addWidget(cmdTextToList, 3, 2, 1, 2);
  f1->addWidget(Frame3, 0, 5, 5, 1);
  lblOpType = objectNamed(new QLabel(Frame1), "lblOpType");
  lblOpType->hide();

  // Grid and text, with the splitter between them, and the number list.
  auto *lower = new QHBoxLayout;
  right->addWidget(Frame1);
  right->addLayout(lower, 1);
  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, central), "imgSplitV");
  imgSplitV->setHandleWidth(6);
  imgSplitV->setChildrenCollapsible(false);
  FrameGrid = objectNamed(new QGroupBox(imgSplitV), "FrameGrid");
  auto *fg = new QVBoxLayout(FrameGrid);
  iGrid1 = objectNamed(new Grid(FrameGrid), "iGrid1");
  fg->addWidget(iGrid1);
  FrameText = objectNamed(new QGroupBox(imgSplitV), "FrameText");
  auto *ft = new QGridLayout(FrameText);
  ft->setSpacing(0);
  Label1 = objectNamed(new QLabel(FrameText), "Label1");
  Label2 = objectNamed(new QLabel(FrameText), "Label2");
  Label1->setFixedWidth(6);
  Label2->setFixedHeight(6);
  setStrip(Label1, kStripColour);
  setStrip(Label2, kStripColour);
  txtSource = objectNamed(new QPlainTextEdit(FrameText), "txtSource");
  ft->addWidget(Label2, 0, 0, 1, 2);
  ft->addWidget(Label1, 1, 0);
  ft->addWidget(txtSource, 1, 1);
  imgSplitV->addWidget(FrameGrid);
  imgSplitV->addWidget(FrameText);
  // The grid keeps the width the splitter gave it and the text takes what
  // the window gains or loses, so the stored place comes back as it was.
  imgSplitV->setStretchFactor(0, 0);
  imgSplitV->setStretchFactor(1, 1);
  lower->addWidget(imgSplitV, 1);

  Frame4 = objectNamed(new QGroupBox(central), "Frame4");
  auto *f4 = new QVBoxLayout(Frame4);
  lstInput = objectNamed(new QListWidget(Frame4), "lstInput");
  lstInput->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QFont listFont(QStringLiteral("Cambria"));
  listFont.setPointSizeF(10.5);
  lstInput->setFont(listFont);
  lstResult = objectNamed(new QLineEdit(Frame4), "lstResult");
  QFont totalFont(QStringLiteral("Tahoma"));
  totalFont.setPointSizeF(10.5);
  lstResult->setFont(totalFont);
  cmdSum = objectNamed(new QPushButton(QStringLiteral("&List total"), Frame4), "cmdSum");
  imgSelectAll = objectNamed(new QPushButton(QStringLiteral("Select &all"), Frame4), "imgSelectAll");
  imgSelectAll->setToolTip(QStringLiteral("Select all items in list"));
  cmdListtoTextBox = objectNamed(new QPushButton(QStringLiteral("&Items to textbox"), Frame4), "cmdListtoTextBox");
  cmdListtoTextBox->setToolTip(QStringLiteral("Copy selected items to textbox"));
  cmdDelete = objectNamed(new QPushButton(QStringLiteral("&Delete items"), Frame4), "cmdDelete");
  cmdDelete->setToolTip(QStringLiteral("Delete all items in list"));
  f4->addWidget(lstInput, 1);
  for (QWidget *w : std::initializer_list<QWidget *>{imgSelectAll, cmdListtoTextBox, cmdDelete, cmdSum, lstResult})
    f4->addWidget(w);
  Frame4->setFixedWidth(180);
  lower->addWidget(Frame4);
}

void frmCalc::buildMenus() {
  auto add = [this](QMenu *menu, const char *name, const char *caption, const QKeySequence &keys,
                    std::function<void()> run) {
    auto *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  mnuLoad = add(file, "mnuLoad", "&Open file for grid/ textbox", QKeySequence(QStringLiteral("Ctrl+O")), [this] { OpenTextFile(); });
  mnuSaveGrid = add(file, "mnuSaveGrid", "Sa&ve grid/textbox to file", QKeySequence(QStringLiteral("Ctrl+S")), [this] { SaveAll(); });
  mnuSaveGridAs = add(file, "mnuSaveGridAs", "Save grid/textbox as ...", QKeySequence(QStringLiteral("F7")), [this] { SaveAs(); });
  mnuInfo = add(file, "mnuInfo", "&Info on grid/textbox", QKeySequence(QStringLiteral("Ctrl+I")), [this] { ShowInfo(); });
  file->addSeparator();
  mnuExit = add(file, "mnuExit", "E&xit program", QKeySequence(QStringLiteral("Ctrl+Q")), [this] { close(); });
  QMenu *grid = menuBar()->addMenu(QStringLiteral("&Grid"));
  mnuGrid_Comment = add(grid, "mnuGrid_Comment", "&Edit comment", QKeySequence(QStringLiteral("F5")), [this] { EditComment(); });
  mnuGrid_LineToOps = add(grid, "mnuGrid_LineToOps", "Grid &line to operands", QKeySequence(QStringLiteral("F9")), [this] { GridLineToOperands(); });
  mnuOpsToCurrLine = add(grid, "mnuOpsToCurrLine", "&Ops + result to grid line", QKeySequence(QStringLiteral("Ctrl+F9")), [this] { OperandsToGridLine(); });
  mnuGrid_MarkAll = add(grid, "mnuGrid_MarkAll", "&Select all items", QKeySequence(QStringLiteral("Ctrl+A")), [this] {
    // Ctrl+A in the number list selects its items.
    if (lstInput->hasFocus())
      SelectAllItems();
    else
      MarkAll();
  });
  mnuGrid_UnmarkAll = add(grid, "mnuGrid_UnmarkAll", "Deselect all &items", QKeySequence(QStringLiteral("Ctrl+D")), [this] { UnmarkAll(); });
  mnuGrid_Clip = add(grid, "mnuGrid_Clip", "&Clip selected item(s)", QKeySequence(QStringLiteral("Ctrl+F5")), [this] { ClipGridItems(); });
  mnuGrid_Delete = add(grid, "mnuGrid_Delete", "&Delete item(s)", QKeySequence(QStringLiteral("Shift+Del")), [this] { DeleteGridItems(); });
  mnuGrid_Excel = add(grid, "mnuGrid_Excel", "Make E&xcel sheet", QKeySequence(QStringLiteral("Ctrl+Shift+F5")), [this] { MakeExcelSheet(); });
  QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  mnuCalculator = add(edit, "mnuCalculator", "&Calculator", QKeySequence(QStringLiteral("F12")), [this] { ShowKeypad(); });
  mnuEdit_History = add(edit, "mnuEdit_History", "Show &history", QKeySequence(QStringLiteral("Ctrl+H")), [this] { ShowHistory(); });
  mnuEdit_DecimalPrecision = add(edit, "mnuEdit_DecimalPrecision", "Set decima&l precision", QKeySequence(QStringLiteral("Ctrl+L")), [this] { ShowDecimalPrecision(); });
  mnuEdit_Find = add(edit, "mnuEdit_Find", "&Find string in textbox", QKeySequence(QStringLiteral("Ctrl+F")), [this] { FindInTextBox(); });
  QMenu *varia = menuBar()->addMenu(QStringLiteral("&Varia"));
  mnuHelp = add(varia, "mnuHelp", "&Help", QKeySequence(QStringLiteral("F1")), [this] { RunHelp(); });
  mnuRunningTotal = add(varia, "mnuRunningTotal", "&Running total window", QKeySequence(QStringLiteral("F8")), [this] { ShowRunningTotal(); });
  mnuButtonColour = add(varia, "mnuButtonColour", "Set b&utton colour", QKeySequence(), [this] { SetButtonColour(); });
  mnuEdit_Font = add(varia, "mnuEdit_Font", "F&ont for grid/textbox", QKeySequence(), [this] { ChooseFont(); });
  mnuDockstripWidth = add(varia, "mnuDockstripWidth", "Dockstrip &width", QKeySequence(QStringLiteral("Ctrl+Shift+F7")), [this] { ToggleDockstripWidth(1); });
  mnuVaria_Centre = add(varia, "mnuVaria_Centre", "&Centre window on screen", QKeySequence(QStringLiteral("Ctrl+Shift+F2")), [this] { CentreInWorkArea(false); });
  mnuCustomBrowser = add(varia, "mnuCustomBrowser", "Custom &browser", QKeySequence(QStringLiteral("Ctrl+B")), [this] { ShowYourProgram(); });
  mnuSnipwatch = add(varia, "mnuSnipwatch", "Clipboard &viewer", QKeySequence(QStringLiteral("Ctrl+F8")), [] { RunSuiteProgram(QString::fromLatin1(kSnipwatchPath)); });

  mnubla = new QMenu(QStringLiteral("Popup"), this);
  mnubla->setObjectName(QStringLiteral("mnubla"));
  auto pop = [this](const char *caption, std::function<void()> run) {
    QAction *a = mnubla->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QAction *popLineToOps = pop("Current line to operands", [this] { GridLineToOperands(); });
  QAction *popOpsToLine = pop("Ops+result to current line", [this] { OperandsToGridLine(); });
  QAction *popComment = pop("Edit line comment", [this] { EditComment(); });
  pop("Make Excel sheet", [this] { MakeExcelSheet(); });
  mnubla->addSeparator();
  pop("Copy items", [this] { ClipGridItems(); });
  pop("Delete items", [this] { DeleteGridItems(); });
  mnubla->addSeparator();
  pop("Load grid/textbox", [this] { OpenTextFile(); });
  pop("Save grid/textbox", [this] { SaveAll(); });
  pop("Info on grid/textbox", [this] { ShowInfo(); });

  // The commands on the current grid line have nothing to act on while the
  // grid has none.
  availability_ = new CommandAvailability(this);
  availability_->require([this] { return iGrid1->CurRow() > 0; },
                         {mnuGrid_Comment, mnuGrid_LineToOps, mnuOpsToCurrLine, popLineToOps, popOpsToLine, popComment});
  availability_->watch(menuBar());
  availability_->watch(mnubla);
  QAbstractItemModel *rows = iGrid1->view()->model();
  for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(rows, changed, availability_, [this] { availability_->refresh(); });
  connect(rows, &QAbstractItemModel::modelReset, availability_, [this] { availability_->refresh(); });
  connect(iGrid1->view()->selectionModel(), &QItemSelectionModel::currentChanged, availability_,
          [this] { availability_->refresh(); });
  availability_->refresh();
}

void frmCalc::wireKeys() {
  connect(cmdCancel, &QToolButton::clicked, this, [this] { close(); });
  connect(cmdCentreOnScreen, &QToolButton::clicked, this, [this] { CentreInWorkArea(true); });
  connect(cmdOpen, &QToolButton::clicked, this, [this] { OpenTextFile(); });
  connect(cmdSave, &QToolButton::clicked, this, [this] { SaveAll(); });
  connect(cmdSaveAs, &QToolButton::clicked, this, [this] { SaveAs(); });
  connect(cmdInfo, &QToolButton::clicked, this, [this] { ShowInfo(); });
  connect(cmdFind, &QToolButton::clicked, this, [this] { FindInTextBox(); });
  connect(cmdScratchpad, &QToolButton::clicked, this, [] { RunTextEditor(); });
  connect(cmdCustomBrowser, &QToolButton::clicked, this, [this] { ShowYourProgram(); });
  connect(cmdSnipwatch, &QToolButton::clicked, this, [] { RunSuiteProgram(QString::fromLatin1(kSnipwatchPath)); });
  connect(cmdDecimalPrecision, &QToolButton::clicked, this, [this] { ShowDecimalPrecision(); });
  connect(cmdRunning, &QToolButton::clicked, this, [this] { ShowRunningTotal(); });
  connect(cmdCalculator, &QToolButton::clicked, this, [this] { ShowKeypad(); });

  const Operation opsOrder[] = {Operation::Add, Operation::Subtract, Operation::Multiply,
                                Operation::Divide, Operation::NumberToPercent, Operation::PercentToNumber};
  QPushButton *opButtons[] = {cmdPlus, cmdMinus, cmdMultiply, cmdDivide, cmdPercent1, cmdPercent2};
  for (int i = 0; i < 6; ++i) {
    const Operation op = opsOrder[i];
    connect(opButtons[i], &QPushButton::clicked, this, [this, op] { RunOperation(op); });
  }
  connect(lstOperators, &QListWidget::itemDoubleClicked, this, [this] {
    const int row = lstOperators->currentRow();
    if (row >= 0 && row < kOperationCount) RunOperation(Operation(row));
  });
  connect(cmdTextToOp1, &QPushButton::clicked, this, [this] { ResultToOperand(1); });
  connect(cmdTextToOp2, &QPushButton::clicked, this, [this] { ResultToOperand(2); });
  connect(cmdFlip, &QPushButton::clicked, this, [this] { Flip(); });
  connect(cmdHistory, &QPushButton::clicked, this, [this] { ShowHistory(); });
  connect(cmdClip, &QPushButton::clicked, this, [this] { ClipResult(); });
  connect(cmdTextToList, &QPushButton::clicked, this, [this] { TextToList(); });
  connect(cmdSum, &QPushButton::clicked, this, [this] { ListTotal(); });
  connect(imgSelectAll, &QPushButton::clicked, this, [this] { SelectAllItems(); });
  connect(cmdListtoTextBox, &QPushButton::clicked, this, [this] { ListToTextBox(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteListItems(); });
  connect(lstInput, &QListWidget::itemSelectionChanged, this, [this] { ShowListCounts(); });
  // Editing an operand, or a key in the result box, forgets the description.
  connect(txtOperand1, &QLineEdit::textEdited, lblOpType, &QLabel::clear);
  connect(txtOperand2, &QLineEdit::textEdited, lblOpType, &QLabel::clear);

  auto bindCheck = [](QCheckBox *box, int settingLine) {
    connect(box, &QCheckBox::clicked, box, [settingLine](bool on) { G().set(settingLine, on ? 1 : 0); });
  };
  bindCheck(chkDepositLineInGrid, line::Deposit);
  bindCheck(chkResultToCurrLine, line::ResultToCurrent);
  bindCheck(chkDecimalSeparator, line::CommaDecimal);
  bindCheck(chkConfirmExit, line::ConfirmExit);
  bindCheck(chkAutoLoadFile, line::AutoLoad);
  bindCheck(chkAutoSaveFile, line::AutoSave);

  for (QWidget *w : std::initializer_list<QWidget *>{txtOperand1, txtOperand2, txtResult, lstOperators, iGrid1->view(),
                                                     iGridListBar->view(), txtSource, lstInput, lstResult})
    w->installEventFilter(this);

  connect(iGridListBar, &Grid::DblClick, this, [this](int row, int) { RunListBarItem(row); });
  InstallSideBarHover(iGridListBar, kListBarBack);
  iGrid1->installEventFilter(this);
  // The right button opens the pop-up menu and leaves the current row
  // alone: its commands work on the row the user chose before.
  iGrid1->view()->viewport()->installEventFilter(this);
  connect(iGrid1, &Grid::DblClick, this, [this](int, int) { MakeExcelSheet(); });
  // "D&eposit result in grid" shares its letter with the menu "&Edit": Qt
  // would find both and press neither, so the window's own control comes
  // first where a letter is also a menu title's.
  keepWindowKeysFirst(this, [this](QWidget *, QKeyCombination key) {
    const QList<QAction *> titles = menuBar()->actions();
    const bool menuLetter = std::any_of(titles.begin(), titles.end(), [&key](const QAction *a) {
      return QKeySequence::mnemonic(a->text()) == QKeySequence(key);
    });
    return menuLetter && pressButtonByAltLetter({Frame1, Frame4}, key);
  });
}

bool frmCalc::operandKey(int key) {
  switch (key) {
    case Qt::Key_A: RunOperation(Operation::Add); return true;
    case Qt::Key_S: RunOperation(Operation::Subtract); return true;
    case Qt::Key_D: RunOperation(Operation::Divide); return true;
    case Qt::Key_M: RunOperation(Operation::Multiply); return true;
    case Qt::Key_P: RunOperation(Operation::NumberToPercent); return true;
    case Qt::Key_N: RunOperation(Operation::PercentToNumber); return true;
    case Qt::Key_W: Flip(); return true;
    case Qt::Key_1: ResultToOperand(1); return true;
    case Qt::Key_2: ResultToOperand(2); return true;
    case Qt::Key_R: ShowRunningTotal(); return true;
    case Qt::Key_C: ShowKeypad(); return true;
    case Qt::Key_H: ShowHistory(); return true;
    default: return false;
  }
}

void frmCalc::SizeGridColumns() {
  // The five columns share the grid's width 3 : 3 : 1.5 : 3 : 4, each
  // at least as wide as its header's caption.
  const double unit = PixelsToTwips(iGrid1->width(), 0) / 220.0;
  const double shares[5] = {3, 3, 1.5, 3, 4};
  std::vector<int> widths;
  for (double share : shares) widths.push_back(int(unit * share));
  widths = keepCaptionsWhole(widths, headerCaptionNeeds(iGrid1->view()->horizontalHeader()));
  for (int c = 0; c < 5; ++c) iGrid1->setColWidth(c + 1, widths[size_t(c)]);
}

bool frmCalc::eventFilter(QObject *watched, QEvent *event) {
  if (watched == iGrid1 && event->type() == QEvent::Resize) {
    SizeGridColumns();
    return false;
  }
  if (watched == iGrid1->view()->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
       event->type() == QEvent::MouseButtonDblClick)) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton) return false;
    if (event->type() == QEvent::MouseButtonPress)
      mnubla->popup(iGrid1->view()->viewport()->mapToGlobal(mouse->position().toPoint()));
    return true;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return QMainWindow::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  const bool override = event->type() == QEvent::ShortcutOverride;
  auto take = [&](const std::function<void()> &run) {
    if (override) {
      event->accept();
    } else {
      run();
    }
    return true;
  };
  // The focus cycle comes first wherever it is known.
  if ((mods == (Qt::ControlModifier | Qt::AltModifier) && k->key() == Qt::Key_S) ||
      (mods == Qt::AltModifier && k->key() == Qt::Key_X))
    return take([this] { CycleFocus(); });
  if (watched == txtOperand1 || watched == txtOperand2) {
    if (mods == Qt::AltModifier || (mods == Qt::ControlModifier && !override)) {
      static const QList<int> keysOfBoxes = {Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_M, Qt::Key_P, Qt::Key_N,
                                             Qt::Key_W, Qt::Key_1, Qt::Key_2, Qt::Key_R, Qt::Key_C, Qt::Key_H};
      if (keysOfBoxes.contains(k->key())) return take([this, k] { operandKey(k->key()); });
    }
    return false;
  }
  if (override) return false;
  if (watched == txtResult) {
    if (!k->text().isEmpty()) lblOpType->clear();
    return false;
  }
  if (watched == lstInput && mods == Qt::NoModifier && k->key() == Qt::Key_Delete) {
    DeleteListItems();
    return true;
  }
  if (watched == iGridListBar->view() && mods == Qt::NoModifier &&
      (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
    RunListBarItem(iGridListBar->CurRow());
    return true;
  }
  if (watched == iGrid1->view()) {
    if (mods == Qt::NoModifier && k->key() == Qt::Key_Space) {
      const int row = iGrid1->CurRow();
      if (row > 0 && iGrid1->CellCheckVisible(row, 1))
        iGrid1->setCellCheckState(row, 1, iGrid1->CellCheckState(row, 1) == 1 ? 0 : 1);
      return true;
    }
    if (mods == Qt::AltModifier && k->key() == Qt::Key_B) {
      RunSuiteProgram(G().text(line::YourProgram));
      return true;
    }
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && k->key() == Qt::Key_D) {
      ToggleDesktop();
      return true;
    }
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && k->key() == Qt::Key_X) {
      ExploreFolder(QDir::currentPath());
      return true;
    }
    if (mods == (Qt::ShiftModifier | Qt::AltModifier) && k->key() == Qt::Key_F7) {
      ToggleDockstripWidth(1);
      return true;
    }
  }
  return false;
}

// --- Start-up and exit ---

void frmCalc::startUp() {
  Globals &g = G();
  g.ReadSettings();
  Decimals = g.decimals();
  // The window's place: a size never saved opens at three quarters of the
  // work area.
  restoreMainWindowPlacement(this, TwipsRect{int(g.number(line::MainLeft)), int(g.number(line::MainTop)),
                                              int(g.number(line::MainWidth)), int(g.number(line::MainHeight))});
  Host::current().setMainWindow(this);
  ApplyMainWindowColour();
  for (int i = 0; i < kOperationCount; ++i) lstOperators->addItem(QString::fromLatin1(operationInfo(Operation(i)).listEntry));
  txtSource->setPlainText(QStringLiteral("\n"));
  TextToList();
  chkDecimalSeparator->setChecked(g.number(line::CommaDecimal) == 1);
  chkConfirmExit->setChecked(g.number(line::ConfirmExit) == 1);
  chkAutoLoadFile->setChecked(g.number(line::AutoLoad) == 1);
  chkAutoSaveFile->setChecked(g.number(line::AutoSave) == 1);
  chkDepositLineInGrid->setChecked(g.number(line::Deposit) == 1);
  chkResultToCurrLine->setChecked(g.number(line::ResultToCurrent) == 1);
  buildListBar();
  setUpGrid();
  const QString textFile = g.text(line::TextBoxFile);
  if (g.number(line::AutoLoad) == 1 && !textFile.isEmpty() && QFileInfo(textFile).isFile()) {
    if (!LoadTextBox(textFile)) textRefusedPath_ = textFile;
    const QString gridFile = g.text(line::GridFile);
    if (!gridFile.isEmpty() && QFileInfo(gridFile).isFile()) LoadGridFile();
  }
  const int splitter = int(g.number(line::Splitter));
  if (splitter > 0) imgSplitV->setSizes({splitter, qMax(100, width() - splitter)});
  ToggleDockstripWidth(0);
}

void frmCalc::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  // A splitter never placed halves the room between grid and text.
  if (G().number(line::Splitter) <= 0) {
    const QList<int> sizes = imgSplitV->sizes();
    if (sizes.size() == 2) imgSplitV->setSizes({(sizes[0] + sizes[1]) / 2, (sizes[0] + sizes[1] + 1) / 2});
  }
  auto withoutPercent = [](QString t) {
    if (t.endsWith(QLatin1Char('%'))) t.chop(1);
    return t;
  };
  txtOperand1->setText(withoutPercent(G().text(line::Operand1)));
  txtOperand2->setText(withoutPercent(G().text(line::Operand2)));
}

void frmCalc::closeEvent(QCloseEvent *event) {
  Globals &g = G();
  if (g.number(line::ConfirmExit) == 1) {
    Host::current().DialogResult = 0;
    frmDoExit::showModal(QStringLiteral("VH_Abacus"), this);
    if (Host::current().DialogResult != 1) {
      event->ignore();
      return;
    }
  }
  const bool autosave = g.number(line::AutoSave) == 1 && !g.text(line::TextBoxFile).trimmed().isEmpty();
  // The grid file is named before the settings are written, so the next
  // start's autoload finds the grid the autosave writes.
  if (autosave && g.text(line::GridFile).trimmed().isEmpty())
    g.set(line::GridFile, gridPathForText(g.text(line::TextBoxFile)));
  // A failed autosave keeps the window open: what the text box and the
  // grid hold can still be saved under another name.
  if (autosave && !SaveAll(false)) {
    event->ignore();
    return;
  }
  g.set(line::Operand1, txtOperand1->text());
  g.set(line::Operand2, txtOperand2->text());
  const TwipsRect place = placementOf(this);
  g.set(line::MainLeft, place.left);
  g.set(line::MainTop, place.top);
  g.set(line::MainWidth, place.width);
  g.set(line::MainHeight, place.height);
  if (imgSplitV->sizes().size() == 2) g.set(line::Splitter, imgSplitV->sizes().at(0));
  // The other windows close first, without their questions, so that their
  // places go into the file.
  g.Exiting = true;
  for (QWidget *w : std::initializer_list<QWidget *>{keypad_, running_, history_})
    if (w) w->close();
  g.WriteSettings();
  event->accept();
}

void frmCalc::buildListBar() {
  Grid *bar = iGridListBar;
  bar->BeginUpdate();
  bar->Clear(true);
  QList<QIcon> icons;
  for (const ListBarRow &r : kListBarRows) icons << style()->standardIcon(r.icon);
  bar->SetImageList(icons);
  bar->Header().setVisible(false);
  bar->setGridLines(grid::LinesNone);
  // The icon above its caption, which wraps within the narrow bar.
  bar->setIconAboveText(true);
  bar->AddCol(QStringLiteral("item"), QString(), kListBarColumnPixels);
  bar->setDefaultRowHeight(64);
  bar->setBackColor(kListBarBack);
  bar->setFont(QFont(QStringLiteral("Calibri"), 11));
  const QFontMetrics captionFont(QFont(QStringLiteral("Calibri"), 11));
  for (int i = 0; i < 11; ++i) {
    const int row = bar->AddRow();
    const QString caption = QString::fromLatin1(kListBarRows[i].caption);
    // A caption that wraps onto a second line gets the height it needs.
    const QList<QSize> iconSizes = icons[i].availableSizes();
    const int iconHeight = iconSizes.isEmpty() ? 32 : iconSizes.first().height();
    const int textHeight =
        captionFont.boundingRect(QRect(0, 0, kListBarColumnPixels - 12, 1000), Qt::TextWordWrap | Qt::AlignHCenter, caption)
            .height();
    bar->setRowHeight(row, std::max(64, iconHeight + textHeight + 16));
    bar->setCellValue(row, 1, caption);
    bar->setCellIcon(row, 1, i + 1);
    bar->setCellAlignH(row, 1, grid::AlignHCenter);
    bar->setCellForeColor(row, 1, 0xFFFFFF);
  }
  bar->setEditable(false);
  bar->EndUpdate();
  bar->setCurRow(1);
  applyDockstripWidth();
}

void frmCalc::RunListBarItem(int item) {
  const int remembered = iGridListBar->CurRow();
  switch (item) {
    case 1: ShowKeypad(); break;
    case 2:
    case 8: RunSuiteProgram(QString::fromLatin1(kSnipwatchPath)); break;
    case 3: ShowHistory(); break;
    case 4: ShowRunningTotal(); break;
    case 5: OpenTextFile(); break;
    case 6: SaveAll(); break;
    case 7: RunTextEditor(); break;
    case 9: ExploreFolder(QDir::currentPath()); break;
    case 10: ToggleDesktop(); break;
    case 11: close(); break;
    default: break;
  }
  if (remembered > 0) iGridListBar->setCurRow(remembered);
}

void frmCalc::ToggleDockstripWidth(int change) {
  Globals &g = G();
  if (change == 1) g.set(line::DockstripStep, (g.number(line::DockstripStep) + 1) % 8);
  applyDockstripWidth();
}

void frmCalc::applyDockstripWidth() {
  const qint64 step = G().number(line::DockstripStep);
  if (step < 0 || step > 7) return;
  const int twips = step == 0 ? PixelsToTwips(kListBarColumnPixels, 0) : int(2000 + (step - 1) * 150);
  const int pixels = twipsToPixels(twips);
  // A window too low for the eleven rows scrolls the bar: its scroll bar
  // stands beside the column, not over the captions.
  const int bar = pixels + 4 + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, iGridListBar);
  iGridListBar->setFixedWidth(bar);
  iGridListBar->setColWidth(1, pixels);
  lblListBar->setFixedWidth(bar);
}

void frmCalc::CentreInWorkArea(bool restoreFirst) {
  if (restoreFirst && isMaximized()) showNormal();
  const std::optional<TwipsRect> work = workAreaOf(this);
  if (!work) return;
  TwipsRect place = placementOf(this);
  place.top = work->top + (work->height - place.height) / 2;
  place.left = work->left + (work->width - place.width) / 2;
  applyPlacement(this, place);
}

void frmCalc::CycleFocus() {
  switch (FocusCycleState) {
    case 0: txtOperand1->setFocus(); FocusCycleState = 1; break;
    case 1: txtOperand2->setFocus(); FocusCycleState = 2; break;
    case 2: txtResult->setFocus(); FocusCycleState = 3; break;
    case 3: lstOperators->setFocus(); FocusCycleState = 4; break;
    case 4: iGrid1->view()->setFocus(); FocusCycleState = 5; break;
    case 5: txtSource->setFocus(); FocusCycleState = 6; break;
    case 6: lstInput->setFocus(); FocusCycleState = 7; break;
    case 7: lstResult->setFocus(); FocusCycleState = 8; break;
    default:
      if (iGridListBar->isVisible()) {
        iGridListBar->view()->setFocus();
        iGridListBar->setCurRow(qMax(1, iGridListBar->CurRow()));
      }
      FocusCycleState = 0;
      break;
  }
}

void frmCalc::SetButtonColour() {
  const long colour = PickColour(this, true, long(G().number(line::MainColour)));
  G().set(line::MainColour, qint64(colour));
  if (colour != -1) ApplyMainWindowColour();
}

void paintWindow(QWidget *window, long colour, const std::function<bool(QWidget *)> &paints) {
  if (colour == -1) return;
  const QColor c = colourOf(colour);
  auto paint = [&c](QWidget *w) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
  };
  const QList<QWidget *> controls = window->findChildren<QWidget *>();
  // Every child takes the window's palette unless it has one of its own: a
  // control the painter leaves out, and the menu bar, keep the colours they
  // had (a dark colour would hide their captions).
  for (QWidget *w : controls) {
    if (paints(w) || (w->objectName().isEmpty() && !qobject_cast<QMenuBar *>(w))) continue;
    QPalette own = w->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
      own.setColor(role, own.color(role));
    w->setPalette(own);
    // A label shows what lies behind it unless it fills its own ground.
    if (qobject_cast<QLabel *>(w)) w->setAutoFillBackground(true);
  }
  paint(window);
  for (QWidget *w : controls)
    if (paints(w)) paint(w);
}

void frmCalc::ApplyMainWindowColour() {
  paintWindow(this, long(G().number(line::MainColour)), [](QWidget *w) {
    if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w) && !qobject_cast<QGroupBox *>(w)) return false;
    const QString n = w->objectName();
    if (n.isEmpty()) return false;
    return !n.contains(QLatin1String("Label")) && !n.contains(QLatin1String("lbl")) &&
           !n.contains(QLatin1String("cmdCancel")) && n != QLatin1String("Readout");
  });
}

// --- Two-operand calculation ---

void frmCalc::RunOperation(Operation op) {
  const Separators sep = G().separators();
  const OperandsRead in = readOperands(txtOperand1->text(), txtOperand2->text(), sep);
  txtOperand1->setText(in.op1);
  txtOperand2->setText(in.op2);
  if (!in.ok) {
    if (in.beep) QApplication::beep();
    msgBox(in.warning, mb::OkOnly | mb::Exclamation);
    return;
  }
  const Calculation c = calculate(op, in, Decimals, sep);
  if (!c.ok) {
    msgBox(c.warning, mb::OkOnly | mb::Exclamation, QStringLiteral("Calculator"));
    return;
  }
  Operand1Value = in.a;
  Operand2Value = in.b;
  ResultValue = c.value;
  txtResult->setText(c.result);
  txtOperand1->setText(c.op1Box);
  lblOpType->setText(QString::fromLatin1(operationInfo(op).description));
  AddToHistory();
  QTextCursor cursor(txtSource->document());
  cursor.movePosition(QTextCursor::Start);
  cursor.insertText(QString(c.logText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  txtSource->setTextCursor(cursor);
  txtSource->moveCursor(QTextCursor::Start);
  if (chkDepositLineInGrid->isChecked()) {
    LastAction = QString::fromLatin1(operationInfo(op).gridAction);
    DepositResultLine(LastAction, chkResultToCurrLine->isChecked());
  }
}

void frmCalc::ShowResult() {
  txtResult->setText(resultText(ResultValue, Decimals, G().separators().decimal));
  StripPercentSigns();
}

void frmCalc::StripPercentSigns() {
  for (QLineEdit *box : {txtOperand1, txtOperand2}) {
    QString t = box->text();
    if (t.endsWith(QLatin1Char('%'))) {
      t.chop(1);
      box->setText(t);
    }
  }
}

void frmCalc::AddToHistory() {
  Globals &g = G();
  if (!g.OperationHistory.isEmpty() && g.OperationHistory.last().isEmpty()) g.OperationHistory.removeLast();
  g.NewestRecord = int(g.OperationHistory.size());
  g.OperationHistory << historyRecord(lblOpType->text(), txtOperand1->text(), txtOperand2->text(), txtResult->text());
  g.OperationHistory << QString();
  ++g.OperationCount;
  if (history_) history_->FillOperationsList();
}

void frmCalc::Flip() {
  const QString a = txtOperand1->text();
  txtOperand1->setText(txtOperand2->text());
  txtOperand2->setText(a);
  StripPercentSigns();
}

void frmCalc::ResultToOperand(int which) { (which == 1 ? txtOperand1 : txtOperand2)->setText(txtResult->text()); }

void frmCalc::ClipResult() {
  QString t = txtResult->text();
  t.replace(QLatin1Char('.'), G().separators().decimal);
  clipWithHint(t);
}

// --- The result grid ---

void frmCalc::setUpGrid() {
  Grid *g = iGrid1;
  g->Clear(true);
  g->BeginUpdate();
  g->Header().setVisible(true);
  g->setGridLines(grid::LinesHorizontal);
  g->AddCol(QStringLiteral("op1"), QStringLiteral("Operand 1"), 100);
  g->AddCol(QStringLiteral("op2"), QStringLiteral("Operand 2"), 100);
  g->AddCol(QStringLiteral("action"), QStringLiteral("Action"), 50);
  g->AddCol(QStringLiteral("result"), QStringLiteral("Result"), 100);
  g->AddCol(QStringLiteral("comment"), QStringLiteral("Comment"), 100);
  g->setDefaultRowHeight(24);
  g->setEditable(false);
  g->setRowMode(true);
  g->setMultiSelect(true);
  g->setBackColor(kStripColour);
  g->setFont(QFont(QStringLiteral("Calibri"), 11));
  g->EndUpdate();
}

int frmCalc::addGridRow() {
  const int row = iGrid1->AddRow();
  iGrid1->setCellCheckVisible(row, 1, true);
  iGrid1->setCellCheckState(row, 1, 0);
  return row;
}

void frmCalc::DepositResultLine(const QString &action, bool toCurrentLine) {
  int row = iGrid1->CurRow();
  if (!toCurrentLine || iGrid1->RowCount() == 0 || row <= 0) row = addGridRow();
  const QChar dec = G().separators().decimal;
  iGrid1->setCellValue(row, 1, generalNumber(Operand1Value, dec));
  iGrid1->setCellValue(row, 2, generalNumber(Operand2Value, dec));
  iGrid1->setCellValue(row, 3, action);
  iGrid1->setCellValue(row, 4, txtResult->text());
  iGrid1->setCellCheckVisible(row, 1, true);
}

QList<GridRow> frmCalc::gridRows() const {
  QList<GridRow> rows;
  for (int r = 1; r <= iGrid1->RowCount(); ++r) {
    GridRow row;
    for (int c = 0; c < 5; ++c) row.cells[c] = iGrid1->CellValue(r, c + 1).toString();
    row.checked = iGrid1->CellCheckState(r, 1) == 1;
    rows << row;
  }
  return rows;
}

void frmCalc::setGridRows(const QList<GridRow> &rows) {
  iGrid1->BeginUpdate();
  iGrid1->Clear();
  for (const GridRow &r : rows) {
    const int row = addGridRow();
    for (int c = 0; c < 5; ++c) iGrid1->setCellValue(row, c + 1, r.cells[c]);
    iGrid1->setCellCheckState(row, 1, r.checked ? 1 : 0);
  }
  iGrid1->EndUpdate();
}

int frmCalc::checkedGridRows() const {
  int n = 0;
  for (int r = 1; r <= iGrid1->RowCount(); ++r) n += iGrid1->CellCheckState(r, 1) == 1;
  return n;
}

frmCalc::Saved frmCalc::SaveGridFile() {
  Globals &g = G();
  // A grid never saved under a name of its own goes beside the text file.
  const QString named = g.text(line::GridFile);
  const QString path = named.trimmed().isEmpty() ? gridPathForText(g.text(line::TextBoxFile)) : named;
  // The text box's own file (a grid file opened as text, say) is never
  // written over with the grid.
  if (QFileInfo(path).absoluteFilePath() == QFileInfo(g.text(line::TextBoxFile)).absoluteFilePath()) {
    msgBox(QStringLiteral("The grid is not written to this file, which the textbox holds:\r\n\r\n") +
               QDir::toNativeSeparators(path) + QString::fromLatin1(kSaveUnderOwnName),
           mb::OkOnly | mb::Exclamation);
    return Saved::Failed;
  }
  const QList<GridRow> rows = gridRows();
  // What the start could not read would be lost under the rows shown.
  if (path == gridRefusedPath_ && QFileInfo::exists(path)) {
    // A grid that holds no row has nothing to lose, and does not hold up
    // the exit.
    if (rows.isEmpty()) return Saved::Unaltered;
    sayNotWritten(path, QStringLiteral("grid"), QString::fromLatin1(kSaveUnderOwnName));
    return Saved::Failed;
  }
  if (named.trimmed().isEmpty()) g.set(line::GridFile, path);
  if (rows.isEmpty() && !QFileInfo::exists(path)) return Saved::Empty;
  // An empty grid over a file this run never loaded nor wrote (its text
  // file gone at start, or autoload off) would only wipe the user's rows.
  if (rows.isEmpty() && path != gridSavedPath_ && !replaceConfirmed_) return Saved::Unaltered;
  const QByteArray bytes = serializeGrid(rows);
  if (path == gridSavedPath_ && bytes == gridSavedBytes_ && QFileInfo(path).isFile()) return Saved::Unaltered;
  QString error;
  if (!writeWholeFile(path, bytes, &error)) {
    ReportSaveFailure(path, error);
    return Saved::Failed;
  }
  gridSavedPath_ = path;
  gridSavedBytes_ = bytes;
  return Saved::Written;
}

bool frmCalc::LoadGridFile() {
  const QString path = G().text(line::GridFile);
  QByteArray bytes;
  if (const QString reason = readDataFile(path, QStringLiteral("grid"), &bytes); !reason.isEmpty()) {
    gridRefusedPath_ = path;
    sayNotLoaded(path, QStringLiteral("grid"), reason);
    return false;
  }
  // An editor's "Unicode" form is read by its characters, not refused for
  // the zero bytes of its units.
  if (QByteArray text; listBytesAsRead(bytes, &text)) bytes = text;
  const GridFileRead read = readGridFile(bytes);
  if (!read.reason.isEmpty()) {
    gridRefusedPath_ = path;
    sayNotLoaded(path, QStringLiteral("grid"), read.reason);
    return false;
  }
  const QList<GridRow> &rows = read.rows;
  setGridRows(rows);
  // The rows as they would be written: a grid left as loaded is not
  // written back.
  gridSavedPath_ = path;
  gridSavedBytes_ = serializeGrid(rows);
  return true;
}

void frmCalc::EditComment() {
  const int row = iGrid1->CurRow();
  if (row <= 0) return;
  Globals &g = G();
  g.CommentText = iGrid1->CellValue(row, 5).toString();
  g.DialogAnswer = 0;
  frmEditComment::showModal(this);
  if (g.DialogAnswer == 1) iGrid1->setCellValue(row, 5, g.CommentText);
}

void frmCalc::GridLineToOperands() {
  const int row = iGrid1->CurRow();
  if (row <= 0) return;
  txtOperand1->setText(iGrid1->CellValue(row, 1).toString());
  txtOperand2->setText(iGrid1->CellValue(row, 2).toString());
}

void frmCalc::OperandsToGridLine() {
  const int row = iGrid1->CurRow();
  if (row <= 0) return;
  iGrid1->setCellValue(row, 1, txtOperand1->text());
  iGrid1->setCellValue(row, 2, txtOperand2->text());
  iGrid1->setCellValue(row, 3, LastAction);
  iGrid1->setCellValue(row, 4, txtResult->text());
}

void frmCalc::MarkAll() {
  for (int r = 1; r <= iGrid1->RowCount(); ++r) iGrid1->setCellCheckState(r, 1, 1);
  iGrid1->view()->setFocus();
}

void frmCalc::UnmarkAll() {
  const int n = checkedGridRows();
  if (n == 0) {
    msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information);
  } else if (msgBox(QStringLiteral("Deselect [ ") + QString::number(n) + QStringLiteral(" ] items in grid?"),
                    mb::YesNo | mb::Question) == mb::Yes) {
    for (int r = 1; r <= iGrid1->RowCount(); ++r) iGrid1->setCellCheckState(r, 1, 0);
  }
  iGrid1->view()->setFocus();
}

void frmCalc::ClipGridItems() {
  QString text;
  for (const GridRow &r : gridRows())
    if (r.checked)
      text += QStringList{r.cells[0], r.cells[1], r.cells[2], r.cells[3], r.cells[4]}.join(QLatin1Char('\t')) +
              QStringLiteral("\r\n");
  iGrid1->Refresh();
  if (text.isEmpty())
    msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information);
  else
    clipWithHint(text);
}

void frmCalc::DeleteGridItems() {
  const int n = checkedGridRows();
  if (n == 0) {
    msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information);
    return;
  }
  if (msgBox(QStringLiteral("Delete [ ") + QString::number(n) + QStringLiteral(" ] items from grid?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  for (int r = iGrid1->RowCount(); r >= 1; --r)
    if (iGrid1->CellCheckState(r, 1) == 1) iGrid1->RemoveRow(r);
}

void exportSpreadsheet(QWidget *owner, int source, const SheetWrite &write) {
  Globals &g = G();
  g.SpreadsheetSource = source;
  g.DialogAnswer = 0;
  frmAskExcel::showModal(owner);
  if (g.DialogAnswer != 1) return;
  // "Proceed" with no name is told as the failed save it is, rather than
  // ending without a word.
  if (g.text(line::ExcelPath).trimmed().isEmpty()) {
    ReportSaveFailure(QString(), QStringLiteral("No file name"));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString path = xlsxFileName(g.text(line::ExcelPath));
  QString error;
  SheetWritten written;
  const bool ok = write(path, &error, &written);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    ReportSaveFailure(path, error);
    return;
  }
  ShowExportedSpreadsheet(path, written.rows, written.cut);
}

void frmCalc::MakeExcelSheet() {
  exportSpreadsheet(this, 0, [this](const QString &path, QString *error, SheetWritten *written) {
    Globals &g = G();
    return writeGridSheet(path, gridRows(), g.number(line::ExcelCheckedOnly) != 0, g.separators().decimal, error,
                          written);
  });
}

bool frmCalc::SaveAll(bool report) {
  Globals &g = G();
  const QString textFile = g.text(line::TextBoxFile);
  if (textFile.trimmed().isEmpty()) return true;
  const Saved text = SaveTextBox(textFile);
  if (text == Saved::Failed) return false;
  const Saved grid = SaveGridFile();
  if (grid == Saved::Failed) return false;
  if (!report) return true;
  QStringList written, unaltered, empty;
  const auto listed = [&](Saved s) -> QStringList & {
    return s == Saved::Written ? written : s == Saved::Empty ? empty : unaltered;
  };
  listed(text) << QStringLiteral("Textbox:  ") + QDir::toNativeSeparators(textFile);
  listed(grid) << QStringLiteral("Grid:  ") + QDir::toNativeSeparators(g.text(line::GridFile));
  QStringList lines;
  const auto section = [&lines](const QString &heading, const QStringList &files) {
    if (files.isEmpty()) return;
    if (!lines.isEmpty()) lines << QString();
    lines << heading << QString() << files;
  };
  section(QStringLiteral("Written:"), written);
  section(QStringLiteral("Not altered since loaded or saved, so not written:"), unaltered);
  section(QStringLiteral("Empty, so no file was made:"), empty);
  msgBox(lines.join(QStringLiteral("\r\n")), mb::OkOnly | mb::Information);
  return true;
}

void frmCalc::SaveAs() {
  Globals &g = G();
  const std::optional<QString> chosen =
      RunFileDialog(requestOnPath(true, QStringLiteral("Save grid and textbox contents to file"),
                                  QStringLiteral("Grid database files (*.gdb)|*.gdb|All files (*.*)|*.*"),
                                  g.text(line::GridFile)));
  if (!chosen || chosen->isEmpty()) return;
  QString grid = *chosen;
  const QString text = textPathForGrid(grid);
  // A name ending in ".txt" is the text file's: the grid goes beside it,
  // rather than both into one file.
  if (text == grid) grid = gridPathForText(grid);
  // The dialog asked about the name chosen alone; the other file of the
  // pair may be another of the user's.
  if (!mayReplaceRenamed(*chosen, grid, this)) return;
  if (text != textLoadedPath_ && !mayReplaceRenamed(*chosen, text, this)) return;
  // A failed save under the new names leaves the old ones, and what counts
  // as saved, as they were: the next Save and the exit's autosave go where
  // they went before, not to a place that cannot be written.
  // The members are named once, so that what is kept and what is put back
  // cannot drift apart when one is added.
  const auto members = [this] {
    return std::tie(textLoadedPath_, textLineEnd_, textEncoding_, gridSavedPath_, gridSavedBytes_, gridRefusedPath_,
                    textRefusedPath_);
  };
  const std::tuple<QString, QString, TextEncoding, QString, QByteArray, QString, QString> kept = members();
  const QString keptGrid = g.text(line::GridFile), keptText = g.text(line::TextBoxFile);
  const bool keptModified = txtSource->document()->isModified();
  // A file the start could not read was confirmed as replaced: in the
  // dialog when chosen by name, by the question above when it is the other
  // file of the pair.  Only a text file already loaded was not asked about.
  if (grid == gridRefusedPath_) gridRefusedPath_.clear();
  if (text == textRefusedPath_ && (text == *chosen || text != textLoadedPath_)) textRefusedPath_.clear();
  g.set(line::GridFile, grid);
  g.set(line::TextBoxFile, text);
  replaceConfirmed_ = true;
  const bool saved = SaveAll();
  replaceConfirmed_ = false;
  if (saved) return;
  members() = kept;
  g.set(line::GridFile, keptGrid);
  g.set(line::TextBoxFile, keptText);
  txtSource->document()->setModified(keptModified);
}

// --- The text box and the number list ---

bool frmCalc::LoadTextBox(const QString &path) {
  QByteArray bytes;
  TextBoxFile file;
  file.reason = readDataFile(path, QStringLiteral("textbox"), &bytes);
  if (file.reason.isEmpty()) file = readTextBoxFile(bytes);
  if (!file.reason.isEmpty()) {
    sayNotLoaded(path, QStringLiteral("textbox"), file.reason);
    return false;
  }
  txtSource->setPlainText(file.text);
  txtSource->document()->setModified(false);
  textLoadedPath_ = path;
  textEncoding_ = file.encoding;
  textLineEnd_ = file.lineEnd;
  return true;
}

frmCalc::Saved frmCalc::SaveTextBox(const QString &path) {
  if (path == textRefusedPath_) {
    // Nothing typed or calculated since: nothing to lose, and the exit is
    // not held up.
    if (!txtSource->document()->isModified()) return Saved::Unaltered;
    sayNotWritten(path, QStringLiteral("textbox"));
    return Saved::Failed;
  }
  // A file loaded and not altered since is not written back.
  if (path == textLoadedPath_ && !txtSource->document()->isModified() && QFileInfo(path).isFile())
    return Saved::Unaltered;
  if (boxText(txtSource).trimmed().isEmpty() && !QFileInfo::exists(path)) return Saved::Empty;
  // A blank box over a file this run never loaded nor wrote would only
  // wipe the user's text.
  if (boxText(txtSource).trimmed().isEmpty() && path != textLoadedPath_ && !replaceConfirmed_)
    return Saved::Unaltered;
  // A file never loaded here is new: ANSI with CR LF, as the suite writes.
  TextEncoding encoding = path == textLoadedPath_ ? textEncoding_ : TextEncoding::Ansi;
  const QString lineEnd = path == textLoadedPath_ ? textLineEnd_ : QStringLiteral("\r\n");
  QString error;
  if (!writeWholeFile(path, textBoxFileBytes(boxText(txtSource), encoding, lineEnd), &error)) {
    ReportSaveFailure(path, error);
    return Saved::Failed;
  }
  txtSource->document()->setModified(false);
  textLoadedPath_ = path;
  textEncoding_ = encoding;
  textLineEnd_ = lineEnd;
  return Saved::Written;
}

void frmCalc::OpenTextFile() {
  FileDialogRequest r;
  r.title = QStringLiteral("Load text file into textbox");
  r.filters = dialogFilters(QStringLiteral("Text files (*.txt)|*.txt|RTF files (*.rtf)|*.rtf|All files (*.*)|*.*"));
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) return;
  // A file refused stays out of reach of the next save.
  if (LoadTextBox(*chosen)) G().set(line::TextBoxFile, *chosen);
}

void frmCalc::ShowInfo() {
  const QString path = G().text(line::TextBoxFile);
  // The calculator's window has "&More info" and "&Ok" alone.
  ShortFormLayout layout;
  layout.explorerButton = false;
  ShowFileInformation(path, this, QFileInfo(gridPathForText(path)).fileName(), long(G().number(line::MainColour)),
                      layout);
}

void frmCalc::FindInTextBox() {
  Globals &g = G();
  g.DialogAnswer = -1;
  frmFindString::showModal(this);
  if (g.DialogAnswer == 1) {
    // From the caret, or past the match that stands selected, so a repeated
    // search moves on and a match at the very start is found.
    const QTextCursor cur = txtSource->textCursor();
    const int from = cur.hasSelection() ? cur.selectionStart() + 1 : cur.position();
    const QString what = g.text(line::FindString);
    const int at = findInText(boxText(txtSource), what, from);
    if (at >= 0) {
      QTextCursor c(txtSource->document());
      c.setPosition(at);
      c.setPosition(at + int(what.size()), QTextCursor::KeepAnchor);
      txtSource->setTextCursor(c);
    } else {
      msgBox(QStringLiteral("No (further) find in textbox for:\r\n\r\n\"") + what + QStringLiteral("\"\r\n"),
             mb::OkOnly | mb::Information);
    }
  }
  txtSource->setFocus();
}

void frmCalc::ChooseFont() {
  const std::optional<QFont> f = vh::ChooseFont(this, txtSource->font());
  if (!f || f->family().isEmpty()) return;
  // The name and the size: a style chosen with them is not the box's.
  QFont font = txtSource->font();
  font.setFamily(f->family());
  if (f->pointSizeF() > 0)
    font.setPointSizeF(f->pointSizeF());
  else if (f->pixelSize() > 0)
    font.setPixelSize(f->pixelSize());
  txtSource->setFont(font);
}

void frmCalc::TextToList() {
  QString source = txtSource->textCursor().selectedText();
  source.replace(QChar(0x2029), QLatin1Char('\n'));
  if (source.isEmpty()) source = txtSource->toPlainText();
  source.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  if (!source.endsWith(QStringLiteral("\r\n"))) source += QStringLiteral("\r\n");
  lstInput->addItems(extractTrailingNumbers(source, G().separators()));
  lstInput->selectAll();
  ShowListCounts();
}

void frmCalc::ListToTextBox() {
  QString joined;
  for (int i = 0; i < lstInput->count(); ++i) {
    const QListWidgetItem *item = lstInput->item(i);
    if (item->isSelected() && !item->text().trimmed().isEmpty()) joined += item->text() + QLatin1Char('\n');
  }
  // The selection collapses to its start, whichever way it was drawn, and
  // the items go in before the text that was selected.
  QTextCursor c = txtSource->textCursor();
  c.setPosition(c.selectionStart());
  c.insertText(QLatin1Char('\n') + joined + QLatin1Char('\n'));
  txtSource->setTextCursor(c);
}

void frmCalc::SelectAllItems() {
  lstInput->selectAll();
  ShowListCounts();
}

void frmCalc::DeleteListItems() {
  const QList<QListWidgetItem *> selected = lstInput->selectedItems();
  if (selected.isEmpty()) {
    msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information);
    return;
  }
  if (msgBox(QStringLiteral("Delete  [  ") + QString::number(selected.size()) + QStringLiteral("  ]  from list ?\t\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes) {
    for (int i = lstInput->count() - 1; i >= 0; --i)
      if (lstInput->item(i)->isSelected()) delete lstInput->takeItem(i);
  }
  ShowListCounts();
}

void frmCalc::ListTotal() {
  QStringList items;
  for (const QListWidgetItem *item : lstInput->selectedItems()) items << item->text();
  const QChar dec = G().separators().decimal;
  ResultValue = sumOfItems(items, dec);
  lblOpType->clear();
  ShowResult();
  lstResult->setText(resultFormatText(ResultValue, Decimals, dec));
}

void frmCalc::ShowListCounts() {
  Frame4->setTitle(QStringLiteral(" List: ") + QString::number(lstInput->count()) + QStringLiteral("; Selected: ") +
                   QString::number(lstInput->selectedItems().size()) + QStringLiteral(" "));
}

// --- The other windows ---

void frmCalc::ShowKeypad() {
  if (!keypad_) keypad_ = new frmCalculator(this);
  keypad_->show();
  keypad_->raise();
}

void frmCalc::ShowHistory() {
  if (!history_) history_ = new frmHistory(this);
  history_->FillOperationsList();
  history_->show();
  history_->raise();
  history_->List1->setFocus();
}

void frmCalc::ShowRunningTotal() {
  if (!running_) running_ = new frmRunningTotal(this);
  running_->show();
  running_->raise();
}

void frmCalc::ShowDecimalPrecision() {
  Globals &g = G();
  g.DialogAnswer = 0;
  frmDecimalPrecision::showModal(this);
  // A precision chosen here holds as chosen, 0 decimals too.
  if (g.DialogAnswer == 1) Decimals = int(std::clamp<qint64>(g.number(line::Precision), 0, 8));
  if (keypad_) keypad_->pad.setDecimals(Decimals);
}

void frmCalc::ShowYourProgram() {
  frmSetYourProg::Options o;
  o.caption = QStringLiteral("Set your browser");
  o.storedPath = G().text(line::YourProgram);
  o.store = [](const QString &path) { G().set(line::YourProgram, path); };
  o.accepted = [](frmSetYourProg &dialog) { StartStoredProgram(G().text(line::YourProgram), &dialog); };
  frmSetYourProg::showModal(o, this);
}

void frmCalc::RunHelp() { RunTextEditor(QDir(programFolder()).filePath(QStringLiteral("VH_Abacus_Help.rtf"))); }

}  // namespace vh::abacus
