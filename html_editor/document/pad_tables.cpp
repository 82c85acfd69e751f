#include "html_editor/document/pad_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/new_table_rule.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

// The settings lines of the pad's tables.
constexpr int kPadTableMargin = 54, kPadTableBorder = 55, kPadTableOffset = 56;
constexpr int kPadFirstLineDark = 58, kPadFirstLineBack = 59, kPadFirstLineFore = 60;
constexpr int kPadAlternateLines = 61, kPadAlternateColour = 62, kPadAlterColour = 67;

// The alteration window's place, for the run.
struct KeptPlace {
  int left = 0, top = 0;
} keptAlterPlace;

QStringList numbers(int from, int to, int step = 1) {
  QStringList out;
  for (int i = from; i <= to; i += step) out << QString::number(i);
  return out;
}

QComboBox *numberBox(QWidget *parent, const char *name, const QStringList &items, const QString &chosen) {
  QComboBox *c = tools::choices(parent, name, items, chosen);
  c->setEditable(true);
  c->setCurrentText(chosen);
  return c;
}

void showColour(QLabel *label, long colour) {
  tools::swatch(label, colourFromValue(colour));
  label->setMinimumSize(40, 18);
}

// The longest length a table takes, in twips (22 inches, a page as wide
// as rich text allows): beyond it the cells' places run out of range.
constexpr int kLongestTableLength = 31680;

// The box's number, or a message naming the box.
bool numberOrSay(const QString &text, const QString &what, int least, int *value,
                 int most = std::numeric_limits<int>::max()) {
  if (wholeNumberIn(text, value) && *value >= least && *value <= most) return true;
  msgBox(most == std::numeric_limits<int>::max()
             ? QStringLiteral("%1 must be a whole number of %2 or more.").arg(what).arg(least)
             : QStringLiteral("%1 must be a whole number from %2 to %3.").arg(what).arg(least).arg(most),
         mb::OkOnly | mb::Exclamation);
  return false;
}

}  // namespace

bool wholeNumberIn(const QString &text, int *value) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 9) return false;
  for (const QChar c : t)
    if (!c.isDigit() || c.unicode() > 127) return false;
  *value = t.toInt();
  return true;
}

namespace {

// A place of the table's grid that a merged cell, begun left of it or
// above it, covers: that cell is set at its own place, never again here.
bool coveredByMergedCell(const TextControl &pad, int table, int row, int column) {
  const int start = pad.tableCellStart(table, row, column);
  return (column > 1 && pad.tableCellStart(table, row, column - 1) == start) ||
         (row > 1 && pad.tableCellStart(table, row - 1, column) == start);
}

bool standsAlone(const TextControl &pad, int table, int row, int column) {
  const int start = pad.tableCellStart(table, row, column);
  return !coveredByMergedCell(pad, table, row, column) &&
         (column == pad.tableColumns(table) || pad.tableCellStart(table, row, column + 1) != start) &&
         (row == pad.tableRows(table) || pad.tableCellStart(table, row + 1, column) != start);
}

// The width of a place of the grid: a merged cell's places take the width
// their column has where a cell of its own stands in it.
int placeWidth(const TextControl &pad, int table, int row, int column) {
  if (!standsAlone(pad, table, row, column))
    for (int r = 1; r <= pad.tableRows(table); ++r)
      if (standsAlone(pad, table, r, column)) return std::max(0, pad.tableCellAttribute(table, r, column, rtf::CellWidth));
  return std::max(0, pad.tableCellAttribute(table, row, column, rtf::CellWidth));
}

// The cells of a row side by side from `left` on, each column's width
// counted once, a merged cell's covered places included.
void lineUpRow(TextControl &pad, int table, int row, qint64 left) {
  const int columns = pad.tableColumns(table);
  for (int c = 1; c <= columns; ++c) {
    if (!coveredByMergedCell(pad, table, row, c)) pad.setTableCellAttribute(table, row, c, rtf::CellPosition, int(left));
    left += placeWidth(pad, table, row, c);
  }
}

}  // namespace

PadTableFacts readPadTable(const TextControl &pad, int table) {
  PadTableFacts f;
  const int rows = pad.tableRows(table), columns = pad.tableColumns(table);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      // A row reaching further right than the margin so far gives the
      // margin its first cell's place.
      if (pad.tableCellAttribute(table, r, c, rtf::CellPosition) > f.leftMargin)
        f.leftMargin = pad.tableCellAttribute(table, r, 1, rtf::CellPosition);
      f.width = std::max(f.width, pad.tableCellAttribute(table, r, c, rtf::CellWidth));
      f.textOffset = std::max(f.textOffset, pad.tableCellAttribute(table, r, c, rtf::CellGapLeft));
      f.borderWidth = std::max(f.borderWidth, pad.tableCellAttribute(table, r, c, rtf::CellBorder));
      if (r == 1)
        f.columnList += QStringLiteral("%1: %2; ").arg(c).arg(pad.tableCellAttribute(table, 1, c, rtf::CellWidth));
    }
  }
  return f;
}

void applyPadTableChange(TextControl &pad, int table, const PadTableChange &x) {
  const int rows = pad.tableRows(table), columns = pad.tableColumns(table);
  pad.beginTableUpdate();
  // Every row's widths first: a merged cell's places take their widths
  // from the other rows when the cells are lined up.
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      if ((x.allWidths || (x.thisColumnWidth && c == x.caretColumn)) && !coveredByMergedCell(pad, table, r, c))
        pad.setTableCellAttribute(table, r, c, rtf::CellWidth, x.width);
    }
  for (int r = 1; r <= rows; ++r) {
    if (x.leftMargin) lineUpRow(pad, table, r, x.margin);
    for (int c = 1; c <= columns; ++c) {
      if (x.textOffset) {
        pad.setTableCellAttribute(table, r, c, rtf::CellGapLeft, x.offset);
        pad.setTableCellAttribute(table, r, c, rtf::CellGapRight, x.offset);
      }
      if (x.borderWidth) pad.setTableCellAttribute(table, r, c, rtf::CellBorder, x.border);
      if (x.colour && r == x.caretRow && (x.entireRow || c == x.caretColumn))
        pad.setTableCellAttribute(table, r, c, rtf::CellBackground, int(x.background));
      if (x.colour && c == x.caretColumn && (x.entireColumn || r == x.caretRow))
        pad.setTableCellAttribute(table, r, c, rtf::CellBackground, int(x.background));
    }
  }
  pad.endTableUpdate();
}

int centredTableOffset(int pageWidth, int marginLeft, int marginRight, int tableWidth) {
  // A table wider than the page's text starts at the left edge, never left of it.
  return std::max(0, (pageWidth - marginLeft - marginRight - tableWidth) / 2);
}

void centrePadTable(TextControl &pad, int table) {
  const int rows = pad.tableRows(table), columns = pad.tableColumns(table);
  int total = 0;
  for (int c = 1; c <= columns; ++c) total += std::max(0, pad.tableCellAttribute(table, 1, c, rtf::CellWidth));
  const int offset = centredTableOffset(pad.pageWidth(), pad.pageMarginL(), pad.pageMarginR(), total);
  pad.beginTableUpdate();
  for (int r = 1; r <= rows; ++r) lineUpRow(pad, table, r, offset);
  pad.endTableUpdate();
}

// --- frmTableDlg ---

frmTableDlg::frmTableDlg(Pagewright &g, TextControl *pad, QWidget *parent) : QDialog(parent), g_(g), pad_(pad) {
  setObjectName(QStringLiteral("frmTableDlg"));
  setWindowTitle(QStringLiteral("Create a table"));
  const auto kept = [&g](int line, int least) {
    const int v = int(g.settings.number(line));
    return QString::number(std::max(least, v));
  };
  cboRows = numberBox(this, "cboRows", numbers(1, 128), QStringLiteral("4"));
  cboColumns = numberBox(this, "cboColumns", numbers(1, 16), QStringLiteral("2"));
  cboCellWidth = numberBox(this, "cboCellWidth", numbers(600, 3600, 200), QStringLiteral("1800"));
  // The remembered values as they are: 0 until the user first chose one.
  cboCellBorderWidth = numberBox(this, "cboCellBorderWidth", numbers(1, 128), kept(kPadTableBorder, 0));
  cboCellTextGap = numberBox(this, "cboCellTextGap", numbers(1, 160), kept(kPadTableOffset, 0));
  TableLeftMarginText = tools::edit(this, "TableLeftMarginText", QStringLiteral("200"));
  chkTDB_FirstLineDark = objectNamed(new QCheckBox(QStringLiteral("&Display first line in a dark colour"), this),
                                     "chkTDB_FirstLineDark");
  chkTDB_AlternateLinesGrey = objectNamed(
      new QCheckBox(QStringLiteral("&Display alternate lines with different background"), this),
      "chkTDB_AlternateLinesGrey");
  chkTDB_FirstLineDark->setChecked(g.settings.number(kPadFirstLineDark) == 1);
  chkTDB_AlternateLinesGrey->setChecked(g.settings.number(kPadAlternateLines) == 1);
  cmdGetFirstLineBackColour = tools::button(this, "cmdGetFirstLineBackColour", QStringLiteral("Get &back colour"));
  cmdGetFirstLineForeColour = tools::button(this, "cmdGetFirstLineForeColour", QStringLiteral("Get &fore colour"));
  cmdGetAlternateLinesColour = tools::button(this, "cmdGetAlternateLinesColour", QStringLiteral("&Get colour"));
  lblFirstLineBackColour = objectNamed(new QLabel(this), "lblFirstLineBackColour");
  lblFirstLineForeColour = objectNamed(new QLabel(this), "lblFirstLineForeColour");
  lblAlternateLinesColour = objectNamed(new QLabel(this), "lblAlternateLinesColour");
  showColour(lblFirstLineBackColour, long(g.settings.number(kPadFirstLineBack)));
  showColour(lblFirstLineForeColour, long(g.settings.number(kPadFirstLineFore)));
  showColour(lblAlternateLinesColour, long(g.settings.number(kPadAlternateColour)));
  btnOk = tools::button(this, "btnOk", QStringLiteral("&Ok"));
  btnCancel = tools::button(this, "btnCancel", QStringLiteral("&Cancel"));
  btnOk->setDefault(true);

  auto *grid = new QGridLayout;
  int r = 0;
  const auto row = [&](const QString &caption, QWidget *w) {
    grid->addWidget(new QLabel(caption, this), r, 0);
    grid->addWidget(w, r++, 1);
  };
  row(QStringLiteral("Rows"), cboRows);
  row(QStringLiteral("Cols"), cboColumns);
  row(QStringLiteral("Column width"), cboCellWidth);
  row(QStringLiteral("Cell border width"), cboCellBorderWidth);
  row(QStringLiteral("Cell text offset"), cboCellTextGap);
  row(QStringLiteral("Left margin"), TableLeftMarginText);
  auto *colours = new QGridLayout;
  colours->addWidget(chkTDB_FirstLineDark, 0, 0, 1, 4);
  colours->addWidget(cmdGetFirstLineBackColour, 1, 0);
  colours->addWidget(lblFirstLineBackColour, 1, 1);
  colours->addWidget(cmdGetFirstLineForeColour, 1, 2);
  colours->addWidget(lblFirstLineForeColour, 1, 3);
  colours->addWidget(chkTDB_AlternateLinesGrey, 2, 0, 1, 4);
  colours->addWidget(cmdGetAlternateLinesColour, 3, 0);
  colours->addWidget(lblAlternateLinesColour, 3, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(colours);
  layout->addWidget(new QLabel(QStringLiteral("NB: A more flexible means of making a table is to create\r\n"
                                              "or edit a text database and then convert it to a table."),
                               this));
  layout->addLayout(buttons);

  const auto keep = [&g](int line, const QString &text) {
    int v = 0;
    if (wholeNumberIn(text, &v)) g.settings.setValue(line, v);
  };
  connect(cboCellBorderWidth, &QComboBox::currentTextChanged, this,
          [keep](const QString &t) { keep(kPadTableBorder, t); });
  connect(cboCellTextGap, &QComboBox::currentTextChanged, this, [keep](const QString &t) { keep(kPadTableOffset, t); });
  connect(TableLeftMarginText, &QLineEdit::textChanged, this, [keep](const QString &t) { keep(kPadTableMargin, t); });
  connect(chkTDB_FirstLineDark, &QCheckBox::toggled, this,
          [&g](bool on) { g.settings.setValue(kPadFirstLineDark, on ? 1 : 0); });
  connect(chkTDB_AlternateLinesGrey, &QCheckBox::toggled, this,
          [&g](bool on) { g.settings.setValue(kPadAlternateLines, on ? 1 : 0); });
  connect(cmdGetFirstLineBackColour, &QPushButton::clicked, this,
          [this] { chooseColour(kPadFirstLineBack, lblFirstLineBackColour); });
  connect(cmdGetFirstLineForeColour, &QPushButton::clicked, this,
          [this] { chooseColour(kPadFirstLineFore, lblFirstLineForeColour); });
  connect(cmdGetAlternateLinesColour, &QPushButton::clicked, this,
          [this] { chooseColour(kPadAlternateColour, lblAlternateLinesColour); });
  connect(btnOk, &QPushButton::clicked, this, &frmTableDlg::btnOk_Click);
  // Escape and "&Cancel" close without a table.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  tools::centre(this);
}

void frmTableDlg::chooseColour(int line, QLabel *label) {
  const long chosen = PickColour(this, true, long(g_.settings.number(line)));
  if (chosen < 0) return;
  g_.settings.setValue(line, qlonglong(chosen));
  showColour(label, chosen);
}

bool frmTableDlg::InsertTable() {
  if (!pad_) return false;
  NewTableLayout l;
  int margin = 0;
  if (!numberOrSay(cboRows->currentText(), QStringLiteral("Rows"), 1, &l.rows) ||
      !numberOrSay(cboColumns->currentText(), QStringLiteral("Cols"), 1, &l.columns) ||
      !numberOrSay(cboCellWidth->currentText(), QStringLiteral("Column width"), 1, &l.cellWidth, kLongestTableLength) ||
      !numberOrSay(cboCellBorderWidth->currentText(), QStringLiteral("Cell border width"), 0, &l.borderWidth, kLongestTableLength) ||
      !numberOrSay(cboCellTextGap->currentText(), QStringLiteral("Cell text offset"), 0, &l.textOffset, kLongestTableLength) ||
      !numberOrSay(TableLeftMarginText->text(), QStringLiteral("Left margin"), 0, &margin, kLongestTableLength))
    return false;
  l.leftMargin = margin;
  l.firstLineColoured = chkTDB_FirstLineDark->isChecked();
  l.alternateLines = chkTDB_AlternateLinesGrey->isChecked();
  l.firstLineBack = long(g_.settings.number(kPadFirstLineBack));
  l.firstLineFore = long(g_.settings.number(kPadFirstLineFore));
  l.alternateColour = long(g_.settings.number(kPadAlternateColour));
  return InsertLaidOutTable(pad_, l) > 0;
}

void frmTableDlg::btnOk_Click() {
  if (InsertTable()) {
    accept();
    return;
  }
  // The caret inside a table: the window closes without a new table.
  if (pad_ && pad_->tableAtInputPos() != 0) reject();
}

void frmTableDlg::showModal(Pagewright &g, TextControl *pad, QWidget *parent) {
  frmTableDlg w(g, pad, parent);
  runModal(w);
}

// --- frmTablePosition ---

frmTablePosition::frmTablePosition(Pagewright &g, TextControl *pad, int table, QWidget *parent)
    : QDialog(parent), g_(g), pad_(pad), table_(table) {
  setObjectName(QStringLiteral("frmTablePosition"));
  setWindowTitle(QStringLiteral("Alter table parameters"));
  const auto check = [this](const char *name, const QString &caption) {
    return objectNamed(new QCheckBox(caption, this), name);
  };
  Option1 = check("Option1", QStringLiteral("Alter all column widths"));
  Option5 = check("Option5", QStringLiteral("Alter only this column width"));
  Option2 = check("Option2", QStringLiteral("Alter left margin"));
  Option3 = check("Option3", QStringLiteral("Alter cell text offset"));
  Option4 = check("Option4", QStringLiteral("Alter cell border width"));
  chkAlterColour = check("chkAlterColour", QStringLiteral("Alter background colour"));
  chkForEntireRow = check("chkForEntireRow", QStringLiteral("Alter for entire row"));
  chkForEntireCol = check("chkForEntireCol", QStringLiteral("Alter for entire column"));
  const int keptBorder = std::max(0, int(g.settings.number(kPadTableBorder)));
  cboCellWidth = numberBox(this, "cboCellWidth", numbers(600, 3600, 200), QString());
  cboCellTextGap = numberBox(this, "cboCellTextGap", numbers(1, 160), QString());
  cboCellBorderWidth = numberBox(this, "cboCellBorderWidth", numbers(1, 128), QString::number(keptBorder));
  TableLeftMarginText = tools::edit(this, "TableLeftMarginText");
  lblCurrentColumn = objectNamed(new QLabel(this), "lblCurrentColumn");
  lblAllColumns = objectNamed(new QLabel(this), "lblAllColumns");
  lblBackgroundColour = objectNamed(new QLabel(this), "lblBackgroundColour");
  lblBackgroundColour->setMinimumSize(40, 18);
  btnOk = tools::button(this, "btnOk", QStringLiteral("&Ok"));
  btnCancel = tools::button(this, "btnCancel", QStringLiteral("&Cancel"));
  cmdCentre = tools::button(this, "cmdCentre", QStringLiteral("C&entre table"));
  cmdTableDelLines = tools::button(this, "cmdTableDelLines", QStringLiteral("&Delete row(s)"));
  cmdBackgroundColour = tools::button(this, "cmdBackgroundColour", QStringLiteral("&Get colour"));

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Current column of table"), this), 0, 0);
  grid->addWidget(lblCurrentColumn, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Widths of all columns in current table"), this), 1, 0);
  grid->addWidget(lblAllColumns, 1, 1);
  grid->addWidget(Option1, 2, 0);
  grid->addWidget(Option5, 3, 0);
  grid->addWidget(cboCellWidth, 2, 1, 2, 1);
  grid->addWidget(Option2, 4, 0);
  grid->addWidget(TableLeftMarginText, 4, 1);
  grid->addWidget(Option3, 5, 0);
  grid->addWidget(cboCellTextGap, 5, 1);
  grid->addWidget(Option4, 6, 0);
  grid->addWidget(cboCellBorderWidth, 6, 1);
  grid->addWidget(chkAlterColour, 7, 0);
  auto *colourRow = new QHBoxLayout;
  colourRow->addWidget(cmdBackgroundColour);
  colourRow->addWidget(lblBackgroundColour);
  grid->addLayout(colourRow, 7, 1);
  grid->addWidget(chkForEntireRow, 8, 0);
  grid->addWidget(chkForEntireCol, 9, 0);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {btnOk, cmdCentre, cmdTableDelLines}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(new QLabel(QStringLiteral("To increase the vertical offset in a table, set the space\r\n"
                                              "before and after paragraphs via Ctrl-4 (Format paragraph)"),
                               this));
  layout->addLayout(buttons);

  connect(Option1, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Option5->setChecked(false);
  });
  connect(Option5, &QCheckBox::toggled, this, [this](bool on) {
    if (on) Option1->setChecked(false);
  });
  for (QCheckBox *both : {chkForEntireRow, chkForEntireCol})
    connect(both, &QCheckBox::toggled, this, [this](bool on) {
      if (on) chkAlterColour->setChecked(true);
    });
  connect(btnOk, &QPushButton::clicked, this, [this] {
    if (ApplyTableParameters()) accept();
  });
  // Escape and "&Cancel" close, changing nothing.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdCentre, &QPushButton::clicked, this, &frmTablePosition::cmdCentre_Click);
  connect(cmdTableDelLines, &QPushButton::clicked, this, &frmTablePosition::cmdTableDelLines_Click);
  connect(cmdBackgroundColour, &QPushButton::clicked, this, &frmTablePosition::cmdBackgroundColour_Click);

  ApplyUserFontToControls(this, 0);
  if (keptAlterPlace.left > 0) {
    // The frame goes back where it was, kept inside the work area: the
    // window never opens off the screen nor creeps up by its title bar.
    adjustSize();
    TwipsRect place = placementOf(this);
    place.left = keptAlterPlace.left;
    place.top = keptAlterPlace.top;
    restoreWindowPlacement(this, place, &g.main());
  } else {
    tools::centre(this);
  }

  if (!pad_ || table_ == 0) return;
  const PadTableFacts f = readPadTable(*pad_, table_);
  CaretColumn = pad_->tableColAtInputPos();
  CaretRow = pad_->tableRowAtInputPos();
  ColourToApply = pad_->tableCellAttribute(table_, CaretRow, CaretColumn, rtf::CellBackground);
  if (ColourToApply < 0) ColourToApply = vh::colourValue(255, 255, 255);
  tools::swatch(lblBackgroundColour, colourFromValue(ColourToApply));
  lblAllColumns->setText(f.columnList);
  lblCurrentColumn->setText(QString::number(CaretColumn));
  TableLeftMarginText->setText(QString::number(f.leftMargin));
  cboCellWidth->setCurrentText(QString::number(f.width));
  cboCellTextGap->setCurrentText(QString::number(f.textOffset));
  cboCellBorderWidth->setCurrentText(QString::number(f.borderWidth));
}

bool frmTablePosition::ApplyTableParameters() {
  if (!pad_ || table_ == 0) return true;
  PadTableChange x;
  x.allWidths = Option1->isChecked();
  x.thisColumnWidth = Option5->isChecked();
  x.leftMargin = Option2->isChecked();
  x.textOffset = Option3->isChecked();
  x.borderWidth = Option4->isChecked();
  x.colour = chkAlterColour->isChecked();
  x.entireRow = chkForEntireRow->isChecked();
  x.entireColumn = chkForEntireCol->isChecked();
  // Only the boxes whose change is ticked must hold a number.
  if ((x.allWidths || x.thisColumnWidth) &&
      !numberOrSay(cboCellWidth->currentText(), QStringLiteral("Column width"), 1, &x.width, kLongestTableLength))
    return false;
  if (x.leftMargin && !numberOrSay(TableLeftMarginText->text(), QStringLiteral("Left margin"), 0, &x.margin, kLongestTableLength))
    return false;
  if (x.textOffset && !numberOrSay(cboCellTextGap->currentText(), QStringLiteral("Cell text offset"), 0, &x.offset, kLongestTableLength))
    return false;
  if (x.borderWidth &&
      !numberOrSay(cboCellBorderWidth->currentText(), QStringLiteral("Cell border width"), 0, &x.border, kLongestTableLength))
    return false;
  x.background = ColourToApply;
  x.caretColumn = CaretColumn;
  x.caretRow = CaretRow;
  applyPadTableChange(*pad_, table_, x);
  pad_->setDataChanged(true);
  g_.ShowDocumentAltered();
  return true;
}

void frmTablePosition::cmdCentre_Click() {
  if (pad_ && table_ != 0) {
    centrePadTable(*pad_, table_);
    pad_->setDataChanged(true);
    g_.ShowDocumentAltered();
  }
  accept();
}

void frmTablePosition::cmdTableDelLines_Click() {
  if (!g_.AnyTextLoaded() || !pad_) return;
  QApplication::beep();
  if (msgBox(QStringLiteral("Are you sure you want to delete selected rows from the current table ?"),
             mb::YesNo | mb::Exclamation | mb::DefaultButton2) != mb::Yes)
    return;
  if (pad_->tableDeleteLines()) {
    pad_->setDataChanged(true);
    g_.ShowDocumentAltered();
  }
  accept();
}

void frmTablePosition::cmdBackgroundColour_Click() {
  const long chosen = PickColour(this, true, long(g_.settings.number(kPadAlterColour)));
  if (chosen < 0) return;
  g_.settings.setValue(kPadAlterColour, qlonglong(chosen));
  ColourToApply = chosen;
  tools::swatch(lblBackgroundColour, colourFromValue(chosen));
}

void frmTablePosition::done(int r) {
  const TwipsRect place = placementOf(this);
  keptAlterPlace = {place.left, place.top};
  QDialog::done(r);
}

void frmTablePosition::showModal(Pagewright &g, TextControl *pad, int table, QWidget *parent) {
  frmTablePosition w(g, pad, table, parent);
  runModal(w);
}

// --- The commands ---

void EnterTextPadTable(Pagewright &g, TextControl *pad) {
  if (g.ViewMode != view::TextPad) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  frmTableDlg::showModal(g, pad, &g.main());
  g.RecolourActiveDocument();
  pad->setFocus();
}

void AlterTextPadTable(Pagewright &g, TextControl *pad) {
  if (g.ViewMode != view::TextPad) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  frmTablePosition::showModal(g, pad, pad->tableAtInputPos(), &g.main());
  pad->setFocus();
}

}  // namespace vh::pagewright
