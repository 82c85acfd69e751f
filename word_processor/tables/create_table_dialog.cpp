#include "word_processor/tables/create_table_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/new_table_rule.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/tables/table_colour_label.h"
#include "word_processor/tables/table_settings.h"

namespace vh::scribe {

namespace {

// The picker's colours: caption text for a box not picked, highlight for
// a picked one.
constexpr long kUnpicked = 0x80000009, kPicked = 0x8000000D;

// A list text's number as the dialog reads it: its leading number, halves
// to the even neighbour.
int wholeNumberOf(const QString &text) { return int(std::rint(leadingNumber(text))); }

long setting(int line) { return long(G().settings.number(line)); }

void paintBox(QToolButton *box, long colour) {
  const QColor c = resolveColourValue(colour).value_or(QColor(Qt::gray));
  box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(c.name()));
  box->setProperty("vh.colour", qlonglong(colour));
}

}  // namespace

TableMemory &tableMemory() {
  static TableMemory memory;
  return memory;
}

frmTableDlg::frmTableDlg(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTableDlg"));
  setWindowTitle(QStringLiteral("Create a table"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto item = [&](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
  };
  item("mnuProceed", QStringLiteral("&Proceed"), [this] { cmdProceed_Click(); });
  item("mnuExit", QStringLiteral("&Cancel"), [this] { reject(); });

  auto *top = new QHBoxLayout;
  auto *form = new QGridLayout;
  auto combo = [&](const char *name, const QString &label, int row) {
    auto *c = objectNamed(new QComboBox(this), name);
    c->setEditable(true);
    form->addWidget(new QLabel(label, this), row, 0);
    form->addWidget(c, row, 1);
    return c;
  };
  cboRows = combo("cboRows", QStringLiteral("Rows"), 0);
  cboColumns = combo("cboColumns", QStringLiteral("Columns"), 1);
  cboCellWidth = combo("cboCellWidth", QStringLiteral("Column width"), 2);
  TableLeftMarginText = objectNamed(new QLineEdit(this), "TableLeftMarginText");
  form->addWidget(new QLabel(QStringLiteral("Left margin"), this), 3, 0);
  form->addWidget(TableLeftMarginText, 3, 1);
  cboCellBorderWidth = combo("cboCellBorderWidth", QStringLiteral("Cell border width"), 4);
  cboCellTextGap = combo("cboCellTextGap", QStringLiteral("Cell text offset"), 5);
  cboTableWidth = combo("cboTableWidth", QStringLiteral("Percentage of page width"), 6);
  top->addLayout(form);

  auto *pickerBox = new QVBoxLayout;
  auto *picker = new QGridLayout;
  picker->setSpacing(1);
  for (int k = 0; k < 144; ++k) {
    pic_array[k] = new QToolButton(this);
    pic_array[k]->setObjectName(QStringLiteral("pic_array_%1").arg(k));
    pic_array[k]->setFixedSize(14, 14);
    picker->addWidget(pic_array[k], k / 12, k % 12);
    connect(pic_array[k], &QToolButton::clicked, this, [this, k] { PickBox(k); });
  }
  pickerBox->addLayout(picker);
  auto *picked = new QHBoxLayout;
  lblRows = objectNamed(new QLabel(this), "lblRows");
  lblCols = objectNamed(new QLabel(this), "lblCols");
  picked->addWidget(lblRows);
  picked->addWidget(new QLabel(QStringLiteral("x"), this));
  picked->addWidget(lblCols);
  pickerBox->addLayout(picked);
  top->addLayout(pickerBox);
  layout->addLayout(top);

  auto *alignment = new QGroupBox(this);
  auto *alignmentLayout = new QHBoxLayout(alignment);
  optNone = objectNamed(new QRadioButton(QStringLiteral("None"), alignment), "optNone");
  optLeft = objectNamed(new QRadioButton(QStringLiteral("Left"), alignment), "optLeft");
  optCentre = objectNamed(new QRadioButton(QStringLiteral("Centre"), alignment), "optCentre");
  optRight = objectNamed(new QRadioButton(QStringLiteral("Right"), alignment), "optRight");
  int type = 0;
  for (QRadioButton *o : {optNone, optLeft, optCentre, optRight}) {
    alignmentLayout->addWidget(o);
    connect(o, &QRadioButton::toggled, this, [this, type](bool on) {
      if (on) AlignmentType = type;
    });
    ++type;
  }
  btnTwoColumns = objectNamed(new QPushButton(QStringLiteral("&Table percentage of page width"), this), "btnTwoColumns");
  alignmentLayout->addWidget(btnTwoColumns);
  layout->addWidget(alignment);

  auto *colours = new QGridLayout;
  chkTDB_FirstLineDark = objectNamed(new QCheckBox(QStringLiteral("&Display first line in a dark colour"), this), "chkTDB_FirstLineDark");
  cmdGetFirstLineForeColour = objectNamed(new QPushButton(QStringLiteral("Get &fore colour"), this), "cmdGetFirstLineForeColour");
  cmdGetFirstLineBackColour = objectNamed(new QPushButton(QStringLiteral("Get &back colour"), this), "cmdGetFirstLineBackColour");
  lblFirstLineForeColour = objectNamed(new QLabel(this), "lblFirstLineForeColour");
  lblFirstLineBackColour = objectNamed(new QLabel(this), "lblFirstLineBackColour");
  chkTDB_AlternateLinesGrey =
      objectNamed(new QCheckBox(QStringLiteral("&Display alternate lines with different background"), this), "chkTDB_AlternateLinesGrey");
  cmdGetAlternateLinesColour = objectNamed(new QPushButton(QStringLiteral("&Get colour"), this), "cmdGetAlternateLinesColour");
  lblAlternateLinesColour = objectNamed(new QLabel(this), "lblAlternateLinesColour");
  for (QLabel *l : {lblFirstLineForeColour, lblFirstLineBackColour, lblAlternateLinesColour}) {
    l->setFixedSize(40, 18);
    l->setAutoFillBackground(true);
  }
  colours->addWidget(chkTDB_FirstLineDark, 0, 0, 1, 4);
  colours->addWidget(cmdGetFirstLineForeColour, 1, 0);
  colours->addWidget(lblFirstLineForeColour, 1, 1);
  colours->addWidget(cmdGetFirstLineBackColour, 1, 2);
  colours->addWidget(lblFirstLineBackColour, 1, 3);
  colours->addWidget(chkTDB_AlternateLinesGrey, 2, 0, 1, 4);
  colours->addWidget(cmdGetAlternateLinesColour, 3, 0);
  colours->addWidget(lblAlternateLinesColour, 3, 1);
  layout->addLayout(colours);

  auto *buttonRow = new QWidget(this);
  auto *buttons = new QHBoxLayout(buttonRow);
  buttons->setContentsMargins(0, 0, 0, 0);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), buttonRow), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), buttonRow), "cmdCancel");
  cmdProceed->setDefault(true);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addWidget(buttonRow);
  // The menu bar's titles carry the same letters as these two buttons;
  // Qt would only move the focus between them at the first press.
  keepWindowKeysFirst(this, [buttonRow](QWidget *, QKeyCombination key) {
    return pressButtonByAltLetter({buttonRow}, key);
  });

  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(btnTwoColumns, &QPushButton::clicked, this, [this] { btnTwoColumns_Click(); });
  connect(cmdGetFirstLineForeColour, &QPushButton::clicked, this,
          [this] { chooseColour(line::TableFirstLineFore, lblFirstLineForeColour); });
  connect(cmdGetFirstLineBackColour, &QPushButton::clicked, this,
          [this] { chooseColour(line::TableFirstLineBack, lblFirstLineBackColour); });
  connect(cmdGetAlternateLinesColour, &QPushButton::clicked, this,
          [this] { chooseColour(line::TableAlternateColour, lblAlternateLinesColour); });

  // Load.
  optNone->setChecked(true);
  for (int i = 1; i <= 32; ++i) cboCellWidth->addItem(QString::number(200 * i + 400));
  for (int i = 1; i <= 16; ++i) cboColumns->addItem(QString::number(i));
  for (int i = 1; i <= 128; ++i) cboRows->addItem(QString::number(i));
  for (int i = 1; i <= 128; ++i) cboCellBorderWidth->addItem(QString::number(i));
  for (int i = 1; i <= 160; ++i) cboCellTextGap->addItem(QString::number(i));
  cboTableWidth->addItems({QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("60"), QStringLiteral("50"),
                           QStringLiteral("40"), QStringLiteral("20")});
  // A stored choice outside a list selects nothing.
  auto select = [](QComboBox *c, long index) { c->setCurrentIndex(index >= 0 && index < c->count() ? int(index) : -1); };
  select(cboRows, tableMemory().RowChoice);
  select(cboColumns, setting(line::TableColumnChoice));
  select(cboCellWidth, setting(line::TableCellWidthChoice));
  CellWidth = wholeNumberOf(cboCellWidth->currentText());
  const long border = setting(line::TableBorderWidth), offset = setting(line::TableTextOffset);
  select(cboCellBorderWidth, border - 1);
  select(cboCellTextGap, offset - 1);
  // The lists' Click and Change: the width to the dialog, border and
  // offset to the settings.
  connect(cboCellWidth, &QComboBox::currentTextChanged, this, [this](const QString &t) { CellWidth = wholeNumberOf(t); });
  connect(cboCellBorderWidth, &QComboBox::currentTextChanged, this,
          [](const QString &t) { G().settings.set(line::TableBorderWidth, wholeNumberOf(t)); });
  connect(cboCellTextGap, &QComboBox::currentTextChanged, this,
          [](const QString &t) { G().settings.set(line::TableTextOffset, wholeNumberOf(t)); });
  connect(TableLeftMarginText, &QLineEdit::textChanged, this,
          [](const QString &t) { G().settings.set(line::TableLeftMargin, wholeNumberOf(t)); });
  // Every opening starts from a margin of 200 twips.
  TableLeftMarginText->setText(QStringLiteral("200"));
  chkTDB_FirstLineDark->setChecked(setting(line::TableFirstLineColoured) == 1);
  chkTDB_AlternateLinesGrey->setChecked(setting(line::TableAlternateLines) == 1);
  connect(chkTDB_FirstLineDark, &QCheckBox::toggled, this,
          [](bool on) { G().settings.set(line::TableFirstLineColoured, on ? 1 : 0); });
  connect(chkTDB_AlternateLinesGrey, &QCheckBox::toggled, this,
          [](bool on) { G().settings.set(line::TableAlternateLines, on ? 1 : 0); });
  showColour(lblFirstLineForeColour, setting(line::TableFirstLineFore));
  showColour(lblFirstLineBackColour, setting(line::TableFirstLineBack));
  showColour(lblAlternateLinesColour, setting(line::TableAlternateColour));
  CleanUp();
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

void frmTableDlg::showModal(QWidget *parent) {
  frmTableDlg window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmTableDlg::showColour(QLabel *label, long colour) { showTableColour(label, colour); }

void frmTableDlg::chooseColour(int settingLine, QLabel *label) { chooseTableColour(this, settingLine, label); }

void frmTableDlg::CleanUp() {
  for (QToolButton *box : pic_array) paintBox(box, kUnpicked);
}

void frmTableDlg::PickBox(int k) {
  if (k < 0 || k >= 144) return;
  CleanUp();
  for (int r = 0; r <= k / 12; ++r)
    for (int c = 0; c <= k % 12; ++c) paintBox(pic_array[r * 12 + c], kPicked);
  const QString rows = QString::number(k / 12 + 1), columns = QString::number(k % 12 + 1);
  lblRows->setText(rows);
  lblCols->setText(columns);
  cboRows->setEditText(rows);
  cboColumns->setEditText(columns);
}

bool frmTableDlg::InsertNewTable() {
  TextControl *t = currentTable().control;
  if (!t) return false;
  const int rows = wholeNumberOf(cboRows->currentText()), columns = wholeNumberOf(cboColumns->currentText());
  // Texts that are no number count as 0: no table of no rows or columns.
  if (rows < 1 || columns < 1) {
    msgBox(QStringLiteral("Rows and columns must be 1 or more."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  NewTableLayout layout;
  layout.rows = rows;
  layout.columns = columns;
  layout.cellWidth = CellWidth;
  layout.leftMargin = setting(line::TableLeftMargin);
  layout.borderWidth = int(setting(line::TableBorderWidth));
  layout.textOffset = int(setting(line::TableTextOffset));
  layout.firstLineColoured = setting(line::TableFirstLineColoured) == 1;
  layout.alternateLines = setting(line::TableAlternateLines) == 1;
  layout.firstLineBack = setting(line::TableFirstLineBack);
  layout.alternateColour = setting(line::TableAlternateColour);
  const int id = InsertLaidOutTable(t, layout);
  if (id <= 0) return false;
  currentTable().table = id;
  return true;
}

void frmTableDlg::cmdProceed_Click() {
  if (InsertNewTable()) accept();
  // A table that failed for the caret's place closes the dialog too.
  else if (currentTable().control && currentTable().control->tableAtInputPos() != 0)
    reject();
}

void frmTableDlg::btnTwoColumns_Click() {
  TextControl *t = currentTable().control;
  if (!t) return;
  const int columns = wholeNumberOf(cboColumns->currentText());
  const double percent = leadingNumber(cboTableWidth->currentText());
  if (columns < 1 || wholeNumberOf(cboRows->currentText()) < 1) {
    msgBox(QStringLiteral("Rows and columns must be 1 or more."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!(percent > 0)) {
    msgBox(QStringLiteral("The percentage of the page width must be above 0."), mb::OkOnly | mb::Exclamation);
    return;
  }
  G().settings.set(line::TableFirstLineColoured, 0);
  G().settings.set(line::TableAlternateLines, 0);
  const int usable = t->pageWidth() - t->pageMarginL() - t->pageMarginR();
  const int tableWidth = int(std::rint(usable / (100.0 / percent)));
  CellWidth = int(std::rint(double(tableWidth) / columns));
  switch (AlignmentType) {
    case 1: G().settings.set(line::TableLeftMargin, 0); break;
    case 2: G().settings.set(line::TableLeftMargin, int(std::rint((usable - tableWidth) / 2.0))); break;
    case 3: G().settings.set(line::TableLeftMargin, usable - tableWidth); break;
    default: break;
  }
  if (InsertNewTable())
    accept();
  else if (t->tableAtInputPos() != 0)
    reject();
}

void frmTableDlg::done(int result) {
  // The choice is what the box shows, also when the picker or the user
  // wrote it there rather than choosing it from the list.
  auto choice = [](QComboBox *c) {
    const int shown = c->findText(c->currentText());
    return shown >= 0 ? shown : c->currentIndex();
  };
  tableMemory().RowChoice = choice(cboRows);
  G().settings.set(line::TableColumnChoice, choice(cboColumns));
  G().settings.set(line::TableCellWidthChoice, choice(cboCellWidth));
  QDialog::done(result);
}

}  // namespace vh::scribe
