#include "word_processor/tables/alter_table_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/tables/alter_columns_dialog.h"
#include "word_processor/tables/table_colour_label.h"
#include "word_processor/tables/table_settings.h"

namespace vh::scribe {

namespace {

// The narrowest a step makes a cell, twips, and the smallest font size.
constexpr int kNarrowestCell = 50;
constexpr double kSmallestFontSize = 1;

int numberIn(const QString &text) { return int(std::rint(leadingNumber(text))); }
// A box's value for a cell setting; nothing when the box holds no number,
// so that the setting is passed over rather than taken as 0.
std::optional<int> settingIn(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v) || std::fabs(v) > 1e9) return std::nullopt;
  return int(std::rint(v));
}
long settingValue(int line) { return long(G().settings.number(line)); }

TextControl *activeText() {
  DocumentWindowBase *w = ActiveDocument();
  return w ? w->TXTextControl1 : nullptr;
}

// The width part of a column entry "k :  width".
QString widthPart(const QString &entry) {
  const qsizetype colon = entry.indexOf(QLatin1Char(':'));
  return colon < 0 ? QString() : entry.mid(colon + 3);
}

}  // namespace

frmTablePosition::frmTablePosition(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTablePosition"));
  setWindowTitle(QStringLiteral("Alter table parameters"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto item = [&](QMenu *menu, const char *name, const QString &caption, const QString &keys, std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    connect(a, &QAction::triggered, this, std::move(handler));
    actions_ << a;
    return a;
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *align = bar->addMenu(QStringLiteral("&Align"));
  item(align, "mnuAlignLeft", QStringLiteral("&Left"), QStringLiteral("F3"), [this] { AlignTable(0); });
  item(align, "mnuAlignCentre", QStringLiteral("&Center"), QStringLiteral("Ctrl+F3"), [this] { AlignTable(1); });
  item(align, "mnuAlignRight", QStringLiteral("&Right"), QStringLiteral("Shift+F3"), [this] { AlignTable(2); });
  QMenu *tableMenu = bar->addMenu(QStringLiteral("&Table"));
  item(tableMenu, "mnuTableFrame", QStringLiteral("&Table frame"), QStringLiteral("Ctrl+T"), [this] { TableFrame(); });
  item(tableMenu, "mnuAlterColumns", QStringLiteral("&Alter columns"), QStringLiteral("Ctrl+A"),
       [this] { frmAlterColumns::showModal(this); });
  item(tableMenu, "mnuGridlines", QStringLiteral("Show &gridlines"), QStringLiteral("Ctrl+G"), [this] { ToggleGridlines(); });
  item(tableMenu, "mnuNewRow", QStringLiteral("&New row"), QStringLiteral("Ctrl+F1"), [this] {
    if (TextControl *t = control()) t->tableInsertLines(2, 1);
  });
  item(tableMenu, "mnuNewColumn", QStringLiteral("Ne&w column"), QStringLiteral("Ctrl+Shift+F1"), [this] { AddColumn(); });
  item(tableMenu, "mnuDeleteRows", QStringLiteral("&Delete rows"), QStringLiteral("Ctrl+F2"), [] { DeleteTableRows(); });
  item(tableMenu, "mnuDeleteColumns", QStringLiteral("Delete &columns"), QStringLiteral("Ctrl+Shift+F2"),
       [] { DeleteTableColumn(); });
  item(tableMenu, "mnuDeleteTable", QStringLiteral("Delete entire table"), QStringLiteral("Ctrl+Shift+F3"),
       [this] { DeleteTable(); });
  QMenu *colours = bar->addMenu(QStringLiteral("&Colours"));
  item(colours, "mnuEntireColouring", QStringLiteral("&Entire colouring"), QStringLiteral("F8"), [this] { ApplyEntireColouring(); });
  item(colours, "mnuAlternatingColouring", QStringLiteral("&Alternating colouring"), QStringLiteral("Ctrl+F8"),
       [this] { ApplyAlternatingColouring(); });
  item(colours, "mnuApplyColumnSettings", QStringLiteral("Apply col&umn settings"), QStringLiteral("Ctrl+U"),
       [this] { ApplyCellSettings(2); });
  item(colours, "mnuApplyCellSettings", QStringLiteral("Apply c&ell settings"), QStringLiteral("Ctrl+E"),
       [this] { ApplyCellSettings(1); });
  QMenu *font = bar->addMenu(QStringLiteral("F&ont"));
  item(font, "mnuFontIncrease", QStringLiteral("&Increase"), QStringLiteral("F9"), [this] { StepFontSize(1); });
  item(font, "mnuFontDecrease", QStringLiteral("&Decrease"), QStringLiteral("Ctrl+F9"), [this] { StepFontSize(0); });
  QMenu *size = bar->addMenu(QStringLiteral("&Size"));
  item(size, "mnuWiden", QStringLiteral("&Widen"), QStringLiteral("F6"), [this] { StepColumnWidths(1); });
  item(size, "mnuNarrow", QStringLiteral("&Narrow"), QStringLiteral("Ctrl+F6"), [this] { StepColumnWidths(0); });
  item(size, "mnuPageWidth", QStringLiteral("Set to page &width"), QStringLiteral("Ctrl+W"), [this] { TableToPageWidth(); });
  QMenu *convert = bar->addMenu(QStringLiteral("Con&vert"));
  item(convert, "mnuTableToText", QStringLiteral("&Table to text"), QStringLiteral("F11"), [this] { Convert(10); });
  item(convert, "mnuTableToGrid", QStringLiteral("Table to &grid"), QStringLiteral("Ctrl+F11"), [this] { Convert(20); });
  item(convert, "mnuTableToDb", QStringLiteral("Table to &database"), QStringLiteral("Ctrl+Shift+F11"), [this] { Convert(30); });

  // The picture buttons repeat menu commands.
  auto *tools = new QToolBar(this);
  auto tool = [&](const char *name, const QString &tip, QStyle::StandardPixmap icon, const char *menuItem) {
    auto *b = new QToolButton(tools);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setIcon(style()->standardIcon(icon));
    tools->addWidget(b);
    const QString target = QLatin1String(menuItem);
    connect(b, &QToolButton::clicked, this, [this, target] {
      if (QAction *a = action(target)) a->trigger();
    });
    return b;
  };
  cmdLeft = tool("cmdLeft", QStringLiteral("Align left"), QStyle::SP_ArrowLeft, "mnuAlignLeft");
  cmdCentre = tool("cmdCentre", QStringLiteral("Centre"), QStyle::SP_ArrowUp, "mnuAlignCentre");
  cmdRight = tool("cmdRight", QStringLiteral("Align right"), QStyle::SP_ArrowRight, "mnuAlignRight");
  cmdOtherParams = tool("cmdOtherParams", QStringLiteral("Table frame"), QStyle::SP_FileDialogDetailedView, "mnuTableFrame");
  cmdAlterColumns = tool("cmdAlterColumns", QStringLiteral("Alter columns"), QStyle::SP_FileDialogListView, "mnuAlterColumns");
  cmdLines = tool("cmdLines", QStringLiteral("Show gridlines"), QStyle::SP_FileDialogContentsView, "mnuGridlines");
  cmdAddRow = tool("cmdAddRow", QStringLiteral("New row"), QStyle::SP_ArrowDown, "mnuNewRow");
  cmdAddColumn = tool("cmdAddColumn", QStringLiteral("New column"), QStyle::SP_MediaSeekForward, "mnuNewColumn");
  cmdTableDelLines = tool("cmdTableDelLines", QStringLiteral("Delete rows"), QStyle::SP_DialogDiscardButton, "mnuDeleteRows");
  cmdTableDelCols = tool("cmdTableDelCols", QStringLiteral("Delete columns"), QStyle::SP_TrashIcon, "mnuDeleteColumns");
  cmdZoomIn = tool("cmdZoomIn", QStringLiteral("Increase font size"), QStyle::SP_TitleBarMaxButton, "mnuFontIncrease");
  cmdZoomOut = tool("cmdZoomOut", QStringLiteral("Decrease font size"), QStyle::SP_TitleBarMinButton, "mnuFontDecrease");
  cmdWiden = tool("cmdWiden", QStringLiteral("Widen"), QStyle::SP_MediaSeekForward, "mnuWiden");
  cmdNarrow = tool("cmdNarrow", QStringLiteral("Narrow"), QStyle::SP_MediaSeekBackward, "mnuNarrow");
  cmdTableToPageWidth = tool("cmdTableToPageWidth", QStringLiteral("Set to page width"), QStyle::SP_ToolBarHorizontalExtensionButton, "mnuPageWidth");
  cmdTableToText = tool("cmdTableToText", QStringLiteral("Table to text"), QStyle::SP_FileIcon, "mnuTableToText");
  cmdTableToGrid = tool("cmdTableToGrid", QStringLiteral("Table to grid"), QStyle::SP_FileDialogDetailedView, "mnuTableToGrid");
  cmdTableToDb = tool("cmdTableToDb", QStringLiteral("Table to database"), QStyle::SP_DriveHDIcon, "mnuTableToDb");
  cmdExit = tool("cmdExit", QStringLiteral("Exit"), QStyle::SP_DialogCloseButton, "mnuExit");
  layout->addWidget(tools);

  auto *frames = new QGridLayout;
  auto check = [this](const char *name, const QString &caption) { return objectNamed(new QCheckBox(caption, this), name); };
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  auto combo = [this](const char *name) {
    auto *c = objectNamed(new QComboBox(this), name);
    c->setEditable(true);
    return c;
  };
  auto colourLabel = [this](const char *name) {
    auto *l = objectNamed(new QLabel(this), name);
    l->setFixedSize(40, 18);
    l->setAutoFillBackground(true);
    return l;
  };

  auto *columns = new QGroupBox(QStringLiteral(" Columns "), this);
  auto *columnsLayout = new QGridLayout(columns);
  cboColumnWidths = combo("cboColumnWidths");
  cboColumnWidths->setEditable(false);
  cboCellWidth = combo("cboCellWidth");
  Option1 = check("Option1", QStringLiteral("Alter all column widths"));
  Option5 = check("Option5", QStringLiteral("Only alter current column"));
  cmdApplyColumns = button("cmdApplyColumns", QStringLiteral("Apply"));
  columnsLayout->addWidget(new QLabel(QStringLiteral("Current column"), columns), 0, 0);
  columnsLayout->addWidget(cboColumnWidths, 0, 1);
  columnsLayout->addWidget(new QLabel(QStringLiteral("Column width"), columns), 1, 0);
  columnsLayout->addWidget(cboCellWidth, 1, 1);
  columnsLayout->addWidget(Option1, 2, 0, 1, 2);
  columnsLayout->addWidget(Option5, 3, 0, 1, 2);
  columnsLayout->addWidget(cmdApplyColumns, 4, 1);
  frames->addWidget(columns, 0, 0);

  auto *cells = new QGroupBox(QStringLiteral(" Cell parameters ( use <Ctrl-4> to set spacing manually ) "), this);
  auto *cellsLayout = new QGridLayout(cells);
  TableLeftMarginText = objectNamed(new QLineEdit(cells), "TableLeftMarginText");
  cboCellTextGap = combo("cboCellTextGap");
  cboCellBorderWidth = combo("cboCellBorderWidth");
  Option2 = check("Option2", QStringLiteral("Alter left margin"));
  Option3 = check("Option3", QStringLiteral("Alter cell text offset"));
  Option4 = check("Option4", QStringLiteral("Alter cell border width"));
  cmdApplyCells = button("cmdApplyCells", QStringLiteral("Apply"));
  cmdAutoSpacing = button("cmdAutoSpacing", QStringLiteral("A&uto set cell spacing"));
  cboAutoSpacingValue = combo("cboAutoSpacingValue");
  cellsLayout->addWidget(new QLabel(QStringLiteral("Left margin"), cells), 0, 0);
  cellsLayout->addWidget(TableLeftMarginText, 0, 1);
  cellsLayout->addWidget(Option2, 0, 2);
  cellsLayout->addWidget(new QLabel(QStringLiteral("Cell text offset"), cells), 1, 0);
  cellsLayout->addWidget(cboCellTextGap, 1, 1);
  cellsLayout->addWidget(Option3, 1, 2);
  cellsLayout->addWidget(new QLabel(QStringLiteral("Border width"), cells), 2, 0);
  cellsLayout->addWidget(cboCellBorderWidth, 2, 1);
  cellsLayout->addWidget(Option4, 2, 2);
  cellsLayout->addWidget(cmdApplyCells, 3, 2);
  cellsLayout->addWidget(cmdAutoSpacing, 4, 0);
  cellsLayout->addWidget(new QLabel(QStringLiteral("Value"), cells), 4, 1);
  cellsLayout->addWidget(cboAutoSpacingValue, 4, 2);
  frames->addWidget(cells, 0, 1);

  auto *entire = new QGroupBox(QStringLiteral(" Entire colouring "), this);
  auto *entireLayout = new QGridLayout(entire);
  chkAlterColour = check("chkAlterColour", QStringLiteral("Alter background colour"));
  chkForEntireRow = check("chkForEntireRow", QStringLiteral("Alter for entire row"));
  chkForEntireCol = check("chkForEntireCol", QStringLiteral("Alter for entire column"));
  chkEntireTable = check("chkEntireTable", QStringLiteral("Alter entire table"));
  cmdGetEntireColour = button("cmdGetEntireColour", QStringLiteral("&Get colour"));
  lblBackgroundColour = colourLabel("lblBackgroundColour");
  cmdApplyEntire = button("cmdApplyEntire", QStringLiteral("Apply"));
  int row = 0;
  for (QCheckBox *c : {chkAlterColour, chkForEntireRow, chkForEntireCol, chkEntireTable}) entireLayout->addWidget(c, row++, 0, 1, 2);
  entireLayout->addWidget(cmdGetEntireColour, row, 0);
  entireLayout->addWidget(lblBackgroundColour, row, 1);
  entireLayout->addWidget(cmdApplyEntire, row + 1, 1);
  frames->addWidget(entire, 1, 0);

  auto *alternating = new QGroupBox(QStringLiteral(" Alternating colouring "), this);
  auto *alternatingLayout = new QGridLayout(alternating);
  chkTDB_FirstLineDark = check("chkTDB_FirstLineDark", QStringLiteral("&Display first line in a separate colour"));
  cmdGetFirstLineBackColour = button("cmdGetFirstLineBackColour", QStringLiteral("Get &back colour"));
  cmdGetFirstLineForeColour = button("cmdGetFirstLineForeColour", QStringLiteral("Get &fore colour"));
  chkTDB_AlternateLinesGrey = check("chkTDB_AlternateLinesGrey", QStringLiteral("&Display alternate lines with different background"));
  cmdGetAlternateLinesColour = button("cmdGetAlternateLinesColour", QStringLiteral("&Get colour"));
  lblFirstLineBackColour = colourLabel("lblFirstLineBackColour");
  lblFirstLineForeColour = colourLabel("lblFirstLineForeColour");
  lblAlternateLinesColour = colourLabel("lblAlternateLinesColour");
  cmdApplyAlternating = button("cmdApplyAlternating", QStringLiteral("Apply"));
  alternatingLayout->addWidget(chkTDB_FirstLineDark, 0, 0, 1, 4);
  alternatingLayout->addWidget(cmdGetFirstLineBackColour, 1, 0);
  alternatingLayout->addWidget(lblFirstLineBackColour, 1, 1);
  alternatingLayout->addWidget(cmdGetFirstLineForeColour, 1, 2);
  alternatingLayout->addWidget(lblFirstLineForeColour, 1, 3);
  alternatingLayout->addWidget(chkTDB_AlternateLinesGrey, 2, 0, 1, 4);
  alternatingLayout->addWidget(cmdGetAlternateLinesColour, 3, 0);
  alternatingLayout->addWidget(lblAlternateLinesColour, 3, 1);
  alternatingLayout->addWidget(cmdApplyAlternating, 3, 3);
  frames->addWidget(alternating, 1, 1);
  layout->addLayout(frames);
  lblFontSize = objectNamed(new QLabel(this), "lblFontSize");
  layout->addWidget(lblFontSize);

  connect(cmdApplyColumns, &QPushButton::clicked, this, [this] { ApplyCellSettings(2); });
  connect(cmdApplyCells, &QPushButton::clicked, this, [this] { ApplyCellSettings(1); });
  connect(cmdAutoSpacing, &QPushButton::clicked, this, [this] { AutoSetCellSpacing(); });
  connect(cmdApplyEntire, &QPushButton::clicked, this, [this] { ApplyEntireColouring(); });
  connect(cmdApplyAlternating, &QPushButton::clicked, this, [this] { ApplyAlternatingColouring(); });
  connect(cmdGetEntireColour, &QPushButton::clicked, this, [this] { chooseColour(line::TableEntireColour, lblBackgroundColour); });
  connect(cmdGetFirstLineBackColour, &QPushButton::clicked, this,
          [this] { chooseColour(line::TableFirstLineBack, lblFirstLineBackColour); });
  connect(cmdGetFirstLineForeColour, &QPushButton::clicked, this,
          [this] { chooseColour(line::TableFirstLineFore, lblFirstLineForeColour); });
  connect(cmdGetAlternateLinesColour, &QPushButton::clicked, this,
          [this] { chooseColour(line::TableAlternateColour, lblAlternateLinesColour); });

  // Load: the place.
  const long left = settingValue(line::TablePositionLeft), top = settingValue(line::TablePositionTop);
  adjustSize();
  if (left < 1) {
    CentreFormOnScreen(this, parent);
  } else {
    TwipsRect place = placementOf(this);
    place.left = int(left);
    place.top = int(top);
    applyPlacement(this, place);
  }
  FitFormIntoWorkArea(Host::current().mainWindow() ? Host::current().mainWindow() : this, this);
  ApplyUserFontToControls(this, 0);

  // The remembered options; an unset one shows unchecked.
  TableMemory &memory = tableMemory();
  QCheckBox *options[kTableOptionCount] = {Option1, Option5, Option2, Option3, Option4,
                                           chkAlterColour, chkForEntireRow, chkForEntireCol, chkEntireTable};
  for (int i = 0; i < kTableOptionCount; ++i) {
    options[i]->setChecked(memory.options[size_t(i)] == 1);
    connect(options[i], &QCheckBox::clicked, this, [this, i](bool on) {
      TableMemory &m = tableMemory();
      m.options[size_t(i)] = on ? 1 : 0;
      // The two width options exclude each other.
      if (on && (i == AlterAllWidths || i == AlterCurrentColumn)) {
        const int other = i == AlterAllWidths ? AlterCurrentColumn : AlterAllWidths;
        m.options[size_t(other)] = 0;
        (i == AlterAllWidths ? Option5 : Option1)->setChecked(false);
      }
      // Each of the three ways of colouring implies the colouring itself.
      if (on && (i == AlterEntireRow || i == AlterEntireColumn || i == AlterEntireTable)) {
        m.options[AlterColour] = 1;
        chkAlterColour->setChecked(true);
      }
    });
  }

  // The lists.
  for (const char *w : {"100", "200", "300"}) cboCellWidth->addItem(QLatin1String(w));
  for (int i = 1; i <= 32; ++i) cboCellWidth->addItem(QString::number(200 * i + 400));
  for (const char *v : {"40", "60", "80", "100", "120", "160", "200"}) cboAutoSpacingValue->addItem(QLatin1String(v));
  cboAutoSpacingValue->setEditText(QString::number(settingValue(line::TableAutoSpacing)));
  connect(cboAutoSpacingValue, &QComboBox::currentTextChanged, this,
          [](const QString &t) {
            if (const std::optional<int> v = settingIn(t)) G().settings.set(line::TableAutoSpacing, *v);
          });
  for (int i = 1; i <= 240; ++i) cboCellTextGap->addItem(QString::number(i));
  for (int i = 1; i <= 128; ++i) cboCellBorderWidth->addItem(QString::number(i));
  const long border = settingValue(line::TableBorderWidth);
  cboCellBorderWidth->setCurrentIndex(border >= 1 && border <= 128 ? int(border - 1) : -1);
  connect(cboColumnWidths, &QComboBox::activated, this,
          [this] { cboCellWidth->setEditText(widthPart(cboColumnWidths->currentText())); });

  TextControl *t = control();
  if (t && table() != 0) {
    // Each opening scans its own table: values of tables opened before
    // have no say.
    memory.LeftMargin = memory.CellWidth = memory.TextOffset = memory.BorderWidth = 0;
    const int rows = t->tableRows(table()), columnCount = t->tableColumns(table());
    for (int j = 1; j <= rows; ++j)
      for (int k = 1; k <= columnCount; ++k) {
        const int position = t->tableCellAttribute(table(), j, k, rtf::CellPosition);
        if (memory.LeftMargin < position) memory.LeftMargin = t->tableCellAttribute(table(), j, 1, rtf::CellPosition);
        memory.CellWidth = std::max(memory.CellWidth, t->tableCellAttribute(table(), j, k, rtf::CellWidth));
        memory.TextOffset = std::max(memory.TextOffset, t->tableCellAttribute(table(), j, k, rtf::CellGapLeft));
        memory.BorderWidth = std::max(memory.BorderWidth, t->tableCellAttribute(table(), j, k, rtf::CellBorder));
      }
    for (int k = 1; k <= columnCount; ++k)
      cboColumnWidths->addItem(QString::number(k) + QStringLiteral(" :  ") +
                               QString::number(t->tableCellAttribute(table(), 1, k, rtf::CellWidth)));
    showColour(lblBackgroundColour, settingValue(line::TableEntireColour));
    CaretColumn = t->tableColAtInputPos();
    CaretRow = t->tableRowAtInputPos();
    cboColumnWidths->setCurrentIndex(CaretColumn >= 1 && CaretColumn <= columnCount ? CaretColumn - 1 : 0);
    TableLeftMarginText->setText(QString::number(memory.LeftMargin));
    cboCellWidth->setEditText(QString::number(memory.CellWidth));
    cboCellTextGap->setEditText(QString::number(memory.TextOffset));
    cboCellBorderWidth->setEditText(QString::number(memory.BorderWidth));
    cboCellWidth->setEditText(widthPart(cboColumnWidths->currentText()));
  }
  chkTDB_FirstLineDark->setChecked(settingValue(line::TableFirstLineColoured) == 1);
  chkTDB_AlternateLinesGrey->setChecked(settingValue(line::TableAlternateLines) == 1);
  connect(chkTDB_FirstLineDark, &QCheckBox::toggled, this,
          [](bool on) { G().settings.set(line::TableFirstLineColoured, on ? 1 : 0); });
  connect(chkTDB_AlternateLinesGrey, &QCheckBox::toggled, this,
          [](bool on) { G().settings.set(line::TableAlternateLines, on ? 1 : 0); });
  showColour(lblFirstLineBackColour, settingValue(line::TableFirstLineBack));
  showColour(lblFirstLineForeColour, settingValue(line::TableFirstLineFore));
  showColour(lblAlternateLinesColour, settingValue(line::TableAlternateColour));
  ApplyWindowStyle(this);
  // The menu keys come first, also in the boxes that have keys of their
  // own (Ctrl+A selects a box's text, Ctrl+U clears it).
  for (QWidget *child : findChildren<QWidget *>()) child->installEventFilter(this);
}

bool frmTablePosition::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (actionForKey(actions_, key, false)) {
      // Not taken by the box: the menu's shortcut runs.
      event->ignore();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTablePosition::showModal(QWidget *parent) {
  frmTablePosition window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

QAction *frmTablePosition::action(const QString &name) const {
  for (QAction *a : actions_)
    if (a->objectName() == name) return a;
  return nullptr;
}

TextControl *frmTablePosition::control() const { return currentTable().control; }
int frmTablePosition::table() const { return currentTable().table; }

int frmTablePosition::usableWidth() const {
  TextControl *t = control();
  return t ? t->pageWidth() - t->pageMarginL() - t->pageMarginR() : 0;
}

void frmTablePosition::caretToFirstCell() {
  if (TextControl *t = control()) {
    const int start = t->tableCellStart(table(), 1, 1);
    if (start > 0) t->setSelStart(start - 1);
  }
}

void frmTablePosition::showColour(QLabel *label, long colour) { showTableColour(label, colour); }

void frmTablePosition::chooseColour(int settingLine, QLabel *label) { chooseTableColour(this, settingLine, label); }

void frmTablePosition::AlignTable(int mode) {
  TextControl *t = control();
  if (!t) return;
  TableUpdateRun run(t);
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  int tableWidth = 0;
  for (int c = 1; c <= columns; ++c) tableWidth += std::max(0, t->tableCellAttribute(id, 1, c, rtf::CellWidth));
  const int usable = usableWidth();
  const int offset = mode == 0 ? 0 : mode == 1 ? int(std::rint((usable - tableWidth) / 2.0)) : usable - tableWidth;
  for (int r = 1; r <= rows; ++r) {
    int position = offset;
    for (int c = 1; c <= columns; ++c) {
      t->setTableCellAttribute(id, r, c, rtf::CellPosition, position);
      position += std::max(0, t->tableCellAttribute(id, r, c, rtf::CellWidth));
    }
  }
}

void frmTablePosition::ApplyCellSettings(int mode) {
  TextControl *t = control();
  if (!t) return;
  TableUpdateRun run(t);
  TableMemory &m = tableMemory();
  const std::optional<int> margin = settingIn(TableLeftMarginText->text());
  const std::optional<int> width = settingIn(cboCellWidth->currentText());
  const std::optional<int> offset = settingIn(cboCellTextGap->currentText());
  const std::optional<int> border = settingIn(cboCellBorderWidth->currentText());
  if (offset) m.TextOffset = *offset;
  if (border) m.BorderWidth = *border;
  const int chosen = numberIn(cboColumnWidths->currentText());
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      if (mode == 2 && width) {
        if (m.options[AlterAllWidths] == 1)
          t->setTableCellAttribute(id, r, c, rtf::CellWidth, *width);
        else if (m.options[AlterCurrentColumn] == 1 && c == chosen)
          t->setTableCellAttribute(id, r, c, rtf::CellWidth, *width);
      }
      if (m.options[AlterLeftMargin] == 1 && margin) {
        int position = *margin;
        for (int before = 1; before < c; ++before) position += std::max(0, t->tableCellAttribute(id, r, before, rtf::CellWidth));
        t->setTableCellAttribute(id, r, c, rtf::CellPosition, position);
      }
      if (m.options[AlterTextOffset] == 1 && offset) {
        t->setTableCellAttribute(id, r, c, rtf::CellGapLeft, *offset);
        t->setTableCellAttribute(id, r, c, rtf::CellGapRight, *offset);
      }
      if (m.options[AlterBorderWidth] == 1 && border) t->setTableCellAttribute(id, r, c, rtf::CellBorder, *border);
    }
  }
  caretToFirstCell();
  MarkActiveTextAltered();
}

void frmTablePosition::StepColumnWidths(int mode) {
  TextControl *t = control();
  if (!t) return;
  TableUpdateRun run(t);
  const int caret = t->selStart();
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const int width = t->tableCellAttribute(id, r, c, rtf::CellWidth);
      // Narrowing stops at the narrowest cell; a cell already narrower
      // stays as it is.
      const int next = mode == 1 ? width + 50 : std::max(std::min(width, kNarrowestCell), width - 50);
      if (next != width) t->setTableCellAttribute(id, r, c, rtf::CellWidth, next);
    }
  t->setSelStart(caret);
}

void frmTablePosition::StepFontSize(int mode) {
  TextControl *t = control();
  if (!t) return;
  const int caret = t->selStart();
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  if (!t->tableCellSelect(id, 1, 1)) return;
  TableUpdateRun run(t);
  const double current = t->fontSize();
  const double size = mode == 1 ? current + 1 : std::max(kSmallestFontSize, current - 1);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      if (!t->tableCellSelect(id, r, c)) continue;
      t->setFontSize(size);
      // An empty cell keeps the size for the text typed into it.
      if (t->selLength() == 0) {
        QTextCursor cursor = t->editor()->textCursor();
        QTextCharFormat f;
        f.setFontPointSize(size);
        cursor.mergeBlockCharFormat(f);
        t->editor()->setTextCursor(cursor);
      }
    }
  t->setSelStart(caret);
  lblFontSize->setText(QString::number(size));
}

void frmTablePosition::TableToPageWidth() {
  TextControl *t = control();
  if (!t) return;
  TableUpdateRun run(t);
  const int caret = t->selStart();
  AlignTable(0);
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  if (columns > 0) {
    const int width = usableWidth() / columns;
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) t->setTableCellAttribute(id, r, c, rtf::CellWidth, width);
  }
  t->setSelStart(caret);
}

void frmTablePosition::AutoSetCellSpacing() {
  TextControl *t = control();
  if (!t) return;
  const std::optional<int> spacing = settingIn(cboAutoSpacingValue->currentText());
  if (!spacing) return;
  TableUpdateRun run(t);
  const int value = *spacing;
  G().settings.set(line::TableTextOffset, value);
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c)
      for (int gap : {rtf::CellGapLeft, rtf::CellGapRight, rtf::CellGapTop, rtf::CellGapBottom})
        t->setTableCellAttribute(id, r, c, gap, value);
}

void frmTablePosition::ApplyEntireColouring() {
  TextControl *t = control();
  if (!t) return;
  TableUpdateRun run(t);
  const TableMemory &m = tableMemory();
  const int colour = int(settingValue(line::TableEntireColour));
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  const bool colourOn = m.options[AlterColour] == 1;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const bool whole = m.options[AlterEntireTable] == 1;
      const bool inRow = colourOn && r == CaretRow && (m.options[AlterEntireRow] == 1 || c == CaretColumn);
      const bool inColumn = colourOn && c == CaretColumn && (m.options[AlterEntireColumn] == 1 || r == CaretRow);
      if (whole || inRow || inColumn) t->setTableCellAttribute(id, r, c, rtf::CellBackground, colour);
    }
  MarkActiveTextAltered();
}

void frmTablePosition::ApplyAlternatingColouring() {
  TextControl *t = control();
  if (!t) return;
  TableUpdateRun run(t);
  const int id = table(), rows = t->tableRows(id), columns = t->tableColumns(id);
  if (rows < 1 || columns < 1) return;
  const int back = int(colourValue(t->editor()->palette().color(QPalette::Base)));
  const bool header = settingValue(line::TableFirstLineColoured) == 1;
  const bool alternate = settingValue(line::TableAlternateLines) == 1;
  if (!header) {
    for (int c = 1; c <= columns; ++c) t->setTableCellAttribute(id, 1, c, rtf::CellBackground, back);
    t->tableSelectCells(id, 1, 1, 1, columns);
    const long fore = t->foreColor();
    if (fore >= 0) t->setForeColor(fore);
  }
  const int d = header ? 1 : 0;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c)
      t->setTableCellAttribute(id, r, c, rtf::CellBackground,
                               (r + d) % 2 == 1 || !alternate ? back : int(settingValue(line::TableAlternateColour)));
  if (header) {
    for (int c = 1; c <= columns; ++c)
      t->setTableCellAttribute(id, 1, c, rtf::CellBackground, int(settingValue(line::TableFirstLineBack)));
    t->tableSelectCells(id, 1, 1, 1, columns);
    t->setForeColor(settingValue(line::TableFirstLineFore));
  }
  caretToFirstCell();
  MarkActiveTextAltered();
}

void frmTablePosition::AddColumn() {
  TextControl *t = activeText();
  if (!t || (t->tableAtInputPos() == 0 && t->tableFromSelection() == 0)) return;
  const int answer = msgBox(QStringLiteral("Add column after (= YES) current one, otherwise before (= NO) ?\r\n\r\n"
                                           "N.B.: New table size must not exceed page width."),
                            mb::YesNoCancel | mb::Question);
  if (!t->tableCanInsertColumn()) {
    msgBox(QStringLiteral("Column cannot be added to table."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (answer == mb::Yes)
    t->tableInsertColumn(2);
  else if (answer == mb::No)
    t->tableInsertColumn(1);
}

void frmTablePosition::DeleteTable() {
  TextControl *t = control();
  if (!t) return;
  if (msgBox(QStringLiteral("Delete current table completely ?"), mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes)
    return;
  // The table the dialog works on, which was the one at the caret.
  const int id = table() != 0 ? table() : t->tableAtInputPos();
  // The paragraphs before and after the table stand apart in the text;
  // without the table between them they would run into one.
  int join = -1;
  const int caret = t->selStart();
  if (t->tableCellSelect(id, 1, 1))
    if (const QTextTable *whole = t->editor()->textCursor().currentTable()) join = whole->firstPosition() - 1;
  t->setSelStart(caret);
  // One step for undo: the table and the break kept between the paragraphs.
  QTextCursor step(t->document());
  step.beginEditBlock();
  const bool deleted = t->tableDelete(id);
  if (deleted && join >= 0) {
    QTextCursor at(t->document());
    at.setPosition(std::min(join, t->document()->characterCount() - 1));
    if (!at.atBlockStart() && !at.atBlockEnd()) at.insertBlock();
  }
  step.endEditBlock();
  if (deleted) MarkActiveTextAltered();
}

void frmTablePosition::TableFrame() {
  TextControl *t = activeText();
  if (t && t->tableAtInputPos() != 0)
    t->tableAttrDialog();
  else
    WarnNotInTableCell();
}

void frmTablePosition::ToggleGridlines() {
  TextControl *t = activeText();
  if (!t) return;
  t->setTableGridlines(!t->tableGridlines());
  G().settings.set(line::TableGridlinesShown, t->tableGridlines() ? 1 : 0);
}

void frmTablePosition::Convert(int status) {
  SetDialogStatus(status);
  close();
}

void frmTablePosition::done(int result) {
  const TwipsRect place = placementOf(this);
  G().settings.set(line::TablePositionLeft, place.left);
  G().settings.set(line::TablePositionTop, place.top);
  QDialog::done(result);
}

void DeleteTableColumn() {
  if (!AnyTextLoaded()) return;
  TextControl *t = activeText();
  if (!t) return;
  if (t->tableAtInputPos() != 0 || t->tableFromSelection() != 0) {
    if (msgBox(QStringLiteral("Delete selected column from the current table ?"),
               mb::YesNo | mb::DefaultButton2 | mb::Exclamation) == mb::Yes) {
      t->tableDeleteColumn();
      MarkActiveTextAltered();
    }
    return;
  }
  msgBox(QStringLiteral("Cursor not in table."), mb::OkOnly | mb::Information);
  FocusActiveText();
}

}  // namespace vh::scribe
