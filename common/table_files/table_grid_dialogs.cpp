#include "common/table_files/table_grid_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "common/table_files/table_file_grid.h"
#include "common/platform/system/units.h"

namespace vh {

frmTxtDbColName::frmTxtDbColName(const QString &oldName, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTxtDbColName"));
  setWindowTitle(QStringLiteral("Name of column"));
  auto *frame = new QGroupBox(QStringLiteral(" Alter name of current column "), this);
  lblOldName = objectNamed(new QLabel(oldName, frame), "lblOldName");
  lblOldName->setStyleSheet(QStringLiteral("background: #d4d4d4; padding: 2px"));
  lblOldName->setMinimumWidth(220);
  txtNewColumnName = objectNamed(new QLineEdit(oldName, frame), "txtNewColumnName");
  auto *grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Old name"), frame), 0, 0);
  grid->addWidget(lblOldName, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("New name"), frame), 1, 0);
  grid->addWidget(txtNewColumnName, 1, 1);
  cmdColAccept = objectNamed(new QPushButton(QStringLiteral("A&ccept"), this), "cmdColAccept");
  cmdColReject = objectNamed(new QPushButton(QStringLiteral("Re&ject"), this), "cmdColReject");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdColAccept);
  buttons->addWidget(cmdColReject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  connect(cmdColAccept, &QPushButton::clicked, this, [this] { cmdColAccept_Click(); });
  connect(cmdColReject, &QPushButton::clicked, this, [this] { cmdColReject_Click(); });
  txtNewColumnName->installEventFilter(this);
  txtNewColumnName->selectAll();
}

frmTxtDbColName::Result frmTxtDbColName::ask(const QString &oldName, QWidget *parent) {
  frmTxtDbColName window(oldName, parent);
  runModal(window);
  return window.result;
}

void frmTxtDbColName::cmdColAccept_Click() {
  result = {1, txtNewColumnName->text(), txtNewColumnName->cursorPosition() + 1};
  accept();
}

void frmTxtDbColName::cmdColReject_Click() { reject(); }

bool frmTxtDbColName::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtNewColumnName && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      cmdColReject_Click();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdColAccept_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void layOutFrameAndButtons(QDialog *dialog, QWidget *frame, QPushButton *&proceed, QPushButton *&cancel,
                           const QString &proceedCaption) {
  proceed = objectNamed(new QPushButton(proceedCaption, dialog), "cmdProceed");
  cancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), dialog), "cmdCancel");
  proceed->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(proceed);
  buttons->addWidget(cancel);
  auto *layout = new QVBoxLayout(dialog);
  layout->addWidget(frame);
  layout->addLayout(buttons);
}

QString addRowsEntry(int count) { return QString::number(count).rightJustified(3, QLatin1Char(' ')); }

frmTxtDbAddRows::frmTxtDbAddRows(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTxtDbAddRows"));
  setWindowTitle(QStringLiteral("Add rows"));
  auto *frame = new QGroupBox(QStringLiteral(" Add rows to text database "), this);
  List1 = objectNamed(new QListWidget(frame), "List1");
  for (int n = 1; n <= 12; ++n) List1->addItem(addRowsEntry(n));
  List1->setCurrentRow(1);
  auto *inner = new QVBoxLayout(frame);
  inner->addWidget(new QLabel(QStringLiteral("Rows to add"), frame));
  inner->addWidget(List1);
  layOutFrameAndButtons(this, frame, cmdProceed, cmdCancel, QStringLiteral("&Proceed"));
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

int frmTxtDbAddRows::ask(QWidget *parent) {
  frmTxtDbAddRows window(parent);
  runModal(window);
  return window.status;
}

void frmTxtDbAddRows::cmdProceed_Click() {
  const QListWidgetItem *item = List1->currentItem();
  status = item ? item->text().trimmed().toInt() : 0;
  accept();
}

// --- The range of rows ---------------------------------------------------------

frmChooseRange::frmChooseRange(int kept, int tickedValue, QWidget *parent)
    : QDialog(parent), keptChoice(kept), tickedValue_(tickedValue) {
  setObjectName(QStringLiteral("frmChooseRange"));
  setWindowTitle(QStringLiteral("Range"));
  auto *frame = new QGroupBox(this);
  Option1 = objectNamed(new QRadioButton(QStringLiteral("All rows in table"), frame), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Only rows with ticks in box on left"), frame), "Option2");
  auto *inner = new QVBoxLayout(frame);
  inner->addWidget(new QLabel(QStringLiteral("Choose range for pending operation"), frame));
  inner->addWidget(Option1);
  inner->addWidget(Option2);
  layOutFrameAndButtons(this, frame, cmdProceed, cmdCancel, QStringLiteral("&Proceed"));
  // Opening: nothing chosen yet, the kept choice selected.
  result = {0, keptChoice};
  if (keptChoice == tickedValue_) Option2->setChecked(true);
  else Option1->setChecked(true);
  connect(Option1, &QRadioButton::clicked, this, [this] { result.rangeChoice = 0; });
  connect(Option2, &QRadioButton::clicked, this, [this] { result.rangeChoice = tickedValue_; });
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmChooseRange::Result frmChooseRange::ask(int &kept, int tickedValue, QWidget *parent) {
  frmChooseRange window(kept, tickedValue, parent);
  runModal(window);
  if (window.result.status != 1) return {0, -1};
  kept = window.keptChoice;
  return window.result;
}

void frmChooseRange::cmdProceed_Click() {
  result.rangeChoice = Option1->isChecked() ? 0 : tickedValue_;
  keptChoice = result.rangeChoice;
  result.status = 1;
  accept();
}

void frmChooseRange::cmdCancel_Click() {
  result = {0, -1};
  reject();
}

// --- Row colours -----------------------------------------------------------------

namespace {

struct RowColourEntry {
  const char *entry;
  const char *sample;
  const char *keys;
  long back;  // -1: the table's background
  long fore;
};

const RowColourEntry kRowColours[9] = {
    {" De[f]ault", "Default", " Alt-1,Ctrl-Alt-F", -1, 0},
    {" G[h]osted", "Faded", " Alt-2,Ctrl-Alt-H", -1, 14737632},
    {" [Y]ellow", "Yellow", " Alt-3,Ctrl-Alt-Y", 8454143, 0},
    {" [R]ed", "Red", " Alt-4,Ctrl-Alt-R", 255, 16777215},
    {" Dar[k] blue", "Dark blue", " Alt-5,Ctrl-Alt-K", 16711680, 16777215},
    {" [L]ight blue", "Light blue", " Alt-6,Ctrl-Alt-L", 16777152, 12582912},
    {" [G[reen", "Green", " Alt-7,Ctrl-Alt-G", 12648384, 12582912},
    {" Gr[a]y", "Gray", " Alt-8,Ctrl-Alt-A", 12632256, 16777215},
    {" [O]range", "Orange", " Alt-9,Ctrl-Alt-O", 8438015, 12582912},
};

}  // namespace

RowColourPair rowColourOfEntry(int entry, long tableBack) {
  if (entry < 0 || entry > 8) return {tableBack, 0};
  const RowColourEntry &e = kRowColours[entry];
  return {e.back < 0 ? tableBack : e.back, e.fore};
}

RowColourPair rowColourOfKey(int key, long tableBack) {
  // The keys' yellow is a stronger one than the window's.
  if (key == 3) return {65535, 0};
  return rowColourOfEntry(key - 1, tableBack);
}

frmRowColour::frmRowColour(long tableBack, Kept &kept, StyleToggle toggle, QWidget *parent)
    : QDialog(parent), tableBack_(tableBack), kept_(kept) {
  setObjectName(QStringLiteral("frmRowColour"));
  setWindowTitle(QStringLiteral("Set colour for checked items in list"));
  lstColourOptions = objectNamed(new QListWidget(this), "lstColourOptions");
  auto *samples = new QVBoxLayout;
  samples->setSpacing(0);
  QString hints;
  for (int k = 0; k < 9; ++k) {
    const RowColourEntry &e = kRowColours[k];
    lstColourOptions->addItem(QLatin1String(e.entry));
    auto *label = new QLabel(QLatin1String(e.sample), this);
    // The samples stand on fixed backs: white for the two drawn on the
    // table's own background, the entry's own for the others.  The faded
    // and the grey pair are a shade deeper than in the grid, where their
    // names could not be read.
    QPalette look = label->palette();
    look.setColor(QPalette::Window, k < 2 ? QColor(Qt::white) : k == 7 ? QColor(0xa0, 0xa0, 0xa0) : colourFromValue(e.back));
    look.setColor(QPalette::WindowText, k == 1 ? QColor(0xa0, 0xa0, 0xa0) : colourFromValue(e.fore));
    label->setPalette(look);
    label->setAutoFillBackground(true);
    label->setContentsMargins(6, 1, 6, 1);
    samples->addWidget(label);
    hints += QLatin1String(e.keys) + QStringLiteral("\r\n");
  }
  lstColourOptions->setCurrentRow(qBound(0, kept_.lastEntry, 8));
  Text1 = objectNamed(new QPlainTextEdit(hints, this), "Text1");
  Text1->setReadOnly(true);
  chkRemoveChecksAtstart =
      objectNamed(new QCheckBox(QStringLiteral("Remove all checks in grid first"), this), "chkRemoveChecksAtstart");
  chkRemoveChecksAtstart->setChecked(kept_.removeChecksFirst);
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Set row colour"), this), "cmdAccept");
  cmdSelect = objectNamed(new QPushButton(QStringLiteral("Select &rows with colour"), this), "cmdSelect");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept->setDefault(true);
  auto *filter = new QGroupBox(this);
  optItalic = objectNamed(new QRadioButton(QStringLiteral("Ita&lic"), filter), "optItalic");
  optBold = objectNamed(new QRadioButton(QStringLiteral("B&old"), filter), "optBold");
  optStrikethrough = objectNamed(new QRadioButton(QStringLiteral("Strikethroug&h"), filter), "optStrikethrough");
  optItalic->setChecked(true);
  cmdFilter = objectNamed(new QPushButton(QStringLiteral("Filter to &attribute"), filter), "cmdFilter");
  cmdRemoveFilter = objectNamed(new QPushButton(QStringLiteral("Remo&ve filter"), filter), "cmdRemoveFilter");
  auto *filterLayout = new QGridLayout(filter);
  filterLayout->addWidget(optItalic, 0, 0);
  filterLayout->addWidget(optBold, 1, 0);
  filterLayout->addWidget(optStrikethrough, 2, 0);
  filterLayout->addWidget(cmdFilter, 0, 1);
  filterLayout->addWidget(cmdRemoveFilter, 1, 1);
  cmdItalic = objectNamed(new QPushButton(QStringLiteral("&Italic [Ctrl-Shift-I]"), this), "cmdItalic");
  cmdBold = objectNamed(new QPushButton(QStringLiteral("&Bold [Ctrl-Shift-B]"), this), "cmdBold");
  cmdStrikethrough =
      objectNamed(new QPushButton(QStringLiteral("Stri&kethrough [Ctrl-Shift-X]"), this), "cmdStrikethrough");

  auto *top = new QHBoxLayout;
  top->addWidget(lstColourOptions, 2);
  top->addLayout(samples, 1);
  top->addWidget(Text1, 2);
  auto *styles = new QHBoxLayout;
  for (QPushButton *b : {cmdItalic, cmdBold, cmdStrikethrough}) styles->addWidget(b);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(chkRemoveChecksAtstart);
  buttons->addStretch(1);
  for (QPushButton *b : {cmdAccept, cmdSelect, cmdCancel}) buttons->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(filter);
  layout->addLayout(styles);
  layout->addLayout(buttons);
  lstColourOptions->setMinimumHeight(9 * lstColourOptions->fontMetrics().height() + 12);

  connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
  connect(lstColourOptions, &QListWidget::itemDoubleClicked, this, [this] { cmdAccept_Click(); });
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    result.status = 0;
    reject();
  });
  connect(cmdFilter, &QPushButton::clicked, this, [this] { cmdFilter_Click(); });
  connect(cmdRemoveFilter, &QPushButton::clicked, this, [this] { cmdRemoveFilter_Click(); });
  connect(chkRemoveChecksAtstart, &QCheckBox::toggled, this, [this](bool on) { kept_.removeChecksFirst = on; });
  const auto styleButton = [this, toggle](QPushButton *b, int style) {
    connect(b, &QPushButton::clicked, this, [toggle, style] {
      if (toggle) toggle(style);
    });
  };
  styleButton(cmdItalic, 1);
  styleButton(cmdBold, 2);
  styleButton(cmdStrikethrough, 3);
  // A grid without row styles (the word processor's) has nothing for the
  // style buttons and the attribute filter to act on: they would be dead.
  if (!toggle) {
    filter->hide();
    for (QPushButton *b : {cmdItalic, cmdBold, cmdStrikethrough}) b->hide();
  }
}

frmRowColour::Result frmRowColour::ask(long tableBack, Kept &kept, StyleToggle toggle, QWidget *parent) {
  frmRowColour window(tableBack, kept, std::move(toggle), parent);
  runModal(window);
  return window.result;
}

void frmRowColour::TakeChosenColours() {
  const int entry = lstColourOptions->currentRow();
  if (entry < 0) return;
  kept_.lastEntry = entry;
  result.colours = rowColourOfEntry(entry, tableBack_);
}

void frmRowColour::cmdAccept_Click() {
  TakeChosenColours();
  result.status = 1;
  accept();
}

void frmRowColour::cmdSelect_Click() {
  TakeChosenColours();
  result.status = 2;
  accept();
}

void frmRowColour::cmdFilter_Click() {
  result.filterAttribute = optItalic->isChecked() ? 1 : optBold->isChecked() ? 2 : 3;
  result.status = 4;
  accept();
}

void frmRowColour::cmdRemoveFilter_Click() {
  result.status = 5;
  accept();
}

// --- Find and replace ------------------------------------------------------------

QString noFurtherGridFindText(const QString &text) {
  return QStringLiteral("No (further) find for string: \r\n\r\n\"") + text + QLatin1Char('"');
}

frmTableFindReplace::frmTableFindReplace(GridFindValues &values, int mode, std::function<Grid *()> activeGrid,
                                         std::function<void()> altered, QWidget *parent)
    : QDialog(parent), values_(values), activeGrid_(std::move(activeGrid)), altered_(std::move(altered)) {
  setObjectName(QStringLiteral("frmFindReplace"));
  setWindowTitle(QStringLiteral("Find and Replace"));
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  Text2 = objectNamed(new QLineEdit(this), "Text2");
  Check1 = objectNamed(new QCheckBox(QStringLiteral("&Case sensitive search"), this), "Check1");
  cmdFindButton = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFindButton");
  cmdReplaceButton = objectNamed(new QPushButton(QStringLiteral("&Replace"), this), "cmdReplaceButton");
  cmdTextTop = objectNamed(new QPushButton(QStringLiteral("&Top of db."), this), "cmdTextTop");
  cmdSwitch = objectNamed(new QPushButton(QStringLiteral("&Switch"), this), "cmdSwitch");
  cmdSwitch->setToolTip(QStringLiteral("Switch find and replace strings"));
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdCancel");
  cmdFindButton->setDefault(true);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Find string"), this), 0, 0);
  grid->addWidget(Text1, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Replace with"), this), 1, 0);
  grid->addWidget(Text2, 1, 1);
  grid->addWidget(Check1, 2, 1);
  Text1->setMinimumWidth(280);
  auto *buttons = new QVBoxLayout;
  for (QPushButton *b : {cmdFindButton, cmdReplaceButton, cmdTextTop, cmdSwitch, cmdCancel}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);

  Check1->setChecked(values_.ignoreCase != 1);
  Text1->setText(values_.findText);
  Text2->setText(values_.replaceText);
  if (mode == 1) {
    Text2->setEnabled(false);
    Text2->setStyleSheet(QStringLiteral("background: #e0e0e0"));
    cmdReplaceButton->setEnabled(false);
  }
  connect(cmdFindButton, &QPushButton::clicked, this, [this] { FindReplaceStep(0); });
  connect(cmdReplaceButton, &QPushButton::clicked, this, [this] { FindReplaceStep(1); });
  connect(cmdTextTop, &QPushButton::clicked, this, [this] { cmdTextTop_Click(); });
  connect(cmdSwitch, &QPushButton::clicked, this, [this] { cmdSwitch_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);
  // A fixed border, no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(sizeHint());
}

void frmTableFindReplace::show(GridFindValues &values, int mode, std::function<Grid *()> activeGrid,
                               std::function<void()> altered, QWidget *parent) {
  frmTableFindReplace window(values, mode, std::move(activeGrid), std::move(altered), parent);
  runModal(window);
}

void frmTableFindReplace::FindReplaceStep(int replace) {
  const QString text = Text1->text();
  values_.findText = text;
  Grid *grid = activeGrid_ ? activeGrid_() : nullptr;
  if (!grid) return;
  const Qt::CaseSensitivity cs = Check1->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const std::optional<GridCellFind> found = findNextGridCell(*grid, grid->CurRow(), grid->CurCol(), text, cs);
  if (!found) {
    msgBox(noFurtherGridFindText(text), mb::OkOnly | mb::Exclamation);
    return;
  }
  grid->setCurCell(found->row, found->col);
  grid->EnsureVisibleRow(found->row);
  if (replace != 1) return;
  const QString replacement = Text2->text();
  values_.replaceText = replacement;
  if (replacement.isEmpty()) return;
  // The occurrence found is replaced, in whatever case it was written.
  QString cell = grid->CellText(found->row, found->col);
  cell.replace(found->position, text.size(), replacement);
  grid->setCellValue(found->row, found->col, cell);
  if (altered_) altered_();
}

void frmTableFindReplace::cmdTextTop_Click() {
  if (Grid *grid = activeGrid_ ? activeGrid_() : nullptr) {
    grid->setCurCell(1, 1);
  }
}

void frmTableFindReplace::cmdSwitch_Click() {
  const QString find = Text1->text();
  Text1->setText(Text2->text());
  Text2->setText(find);
}

bool frmTableFindReplace::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == Text1 || watched == Text2) && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    // The keypad's Enter too, which comes with the keypad modifier.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      FindReplaceStep(watched == Text1 ? 0 : 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTableFindReplace::done(int result) {
  values_.ignoreCase = Check1->isChecked() ? 0 : 1;
  values_.findText = Text1->text();
  values_.replaceText = Text2->text();
  QDialog::done(result);
}

// --- Designing a table -----------------------------------------------------------

frmDesignTable::frmDesignTable(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDesignTable"));
  setWindowTitle(QStringLiteral("Devise columns for new table"));
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setColumnCount(2);
  ListView1->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Title")});
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setMinimumSize(320, 300);
  showItemGridLines(ListView1);
  for (int n = 1; n <= 24; ++n) {
    auto *item = new QTreeWidgetItem(ListView1, {QString::number(n), QString()});
    item->setData(0, Qt::UserRole, QStringLiteral("K_ %1").arg(n));
  }
  txtColumnName = objectNamed(new QLineEdit(QStringLiteral("(enter label)"), this), "txtColumnName");
  txtColumnName->selectAll();
  cmdMake = objectNamed(new QPushButton(QStringLiteral("&Make table"), this), "cmdMake");
  cmdAssign = objectNamed(new QPushButton(QStringLiteral("&Assign label to column"), this), "cmdAssign");
  cmdDeleteEntry = objectNamed(new QPushButton(QStringLiteral("&Delete entries"), this), "cmdDeleteEntry");
  cmdAutoLabel = objectNamed(new QPushButton(QStringLiteral("A&uto label cols."), this), "cmdAutoLabel");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  Image2 = objectNamed(new QToolButton(this), "Image2");
  Image2->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  Image2->setToolTip(QStringLiteral("Move current item up in list"));
  Image1 = objectNamed(new QToolButton(this), "Image1");
  Image1->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  Image1->setToolTip(QStringLiteral("Move current item down in list"));
  auto *side = new QVBoxLayout;
  side->addWidget(txtColumnName);
  for (QPushButton *b : {cmdAssign, cmdDeleteEntry, cmdAutoLabel}) side->addWidget(b);
  auto *moves = new QHBoxLayout;
  moves->addWidget(Image2);
  moves->addWidget(Image1);
  moves->addStretch(1);
  side->addLayout(moves);
  side->addStretch(1);
  side->addWidget(cmdMake);
  side->addWidget(cmdCancel);
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(ListView1, 1);
  layout->addLayout(side);
  cmdMake->setDefault(false);
  connect(cmdMake, &QPushButton::clicked, this, [this] { cmdMake_Click(); });
  connect(cmdAssign, &QPushButton::clicked, this, [this] { cmdAssign_Click(); });
  connect(cmdDeleteEntry, &QPushButton::clicked, this, [this] { cmdDeleteEntry_Click(); });
  connect(cmdAutoLabel, &QPushButton::clicked, this, [this] { cmdAutoLabel_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(Image2, &QToolButton::clicked, this, [this] { moveEntry(-1); });
  connect(Image1, &QToolButton::clicked, this, [this] { moveEntry(1); });
  txtColumnName->installEventFilter(this);
  ListView1->installEventFilter(this);
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
  // A fixed border, no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(sizeHint());
}

QStringList frmDesignTable::ask(QWidget *parent) {
  frmDesignTable window(parent);
  runModal(window);
  return window.labels;
}

void frmDesignTable::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // "No." takes a tenth of the list, "Title" two thirds.
  ListView1->header()->setStretchLastSection(false);
  ListView1->setColumnWidth(0, ListView1->width() / 10);
  ListView1->setColumnWidth(1, ListView1->width() / 30 * 20);
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
  ListView1->setFocus();
}

void frmDesignTable::cmdMake_Click() {
  QStringList given;
  for (int k = 0; k < ListView1->topLevelItemCount(); ++k) {
    const QString title = ListView1->topLevelItem(k)->text(1);
    if (!title.isEmpty()) given << title;
  }
  if (given.isEmpty()) {
    msgBox(QStringLiteral("No column names have been specified!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  labels = given;
  accept();
}

void frmDesignTable::cmdAssign_Click() {
  if (txtColumnName->text().trimmed().isEmpty()) return;
  if (QTreeWidgetItem *item = ListView1->currentItem()) item->setText(1, txtColumnName->text());
}

void frmDesignTable::cmdDeleteEntry_Click() {
  const QList<QTreeWidgetItem *> chosen = ListView1->selectedItems();
  if (chosen.isEmpty()) {
    msgBox(QStringLiteral("No items checked."), mb::OkOnly | mb::Information);
  } else if (msgBox(QStringLiteral("Delete  [ %1 ]  entries ?\r\n").arg(chosen.size()),
                    mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes) {
    for (QTreeWidgetItem *item : chosen) item->setText(1, QString());
  }
  ListView1->setFocus();
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void frmDesignTable::cmdAutoLabel_Click() {
  for (int k = 0; k < ListView1->topLevelItemCount(); ++k)
    ListView1->topLevelItem(k)->setText(1, QStringLiteral("Col %1").arg(k + 1));
}

void frmDesignTable::moveEntry(int step) {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const int at = ListView1->indexOfTopLevelItem(item), to = at + step;
  if (to < 0 || to >= ListView1->topLevelItemCount()) return;
  QTreeWidgetItem *other = ListView1->topLevelItem(to);
  // Numbers travel with their titles.
  for (int c = 0; c < 2; ++c) {
    const QString text = item->text(c);
    item->setText(c, other->text(c));
    other->setText(c, text);
  }
  ListView1->clearSelection();
  ListView1->setCurrentItem(other);
  other->setSelected(true);
  ListView1->setFocus();
}

void frmDesignTable::keyPressEvent(QKeyEvent *event) {
  // The window has no default button: Enter in the list (or on an arrow)
  // would otherwise make the table from the labels given so far, before
  // the user has finished them.  A focused button takes its own Enter.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmDesignTable::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == txtColumnName && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      cmdAssign_Click();
      return true;
    }
    if (watched == ListView1 && key == Qt::Key_Delete) {
      cmdDeleteEntry_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
