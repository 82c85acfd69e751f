#include "corpus/search/returns_dialogs.h"

#include "common/platform/system/object_names.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/text_windows/cell_viewer.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {

namespace {

QPushButton *button(const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption), name);
  b->setAutoDefault(false);
  return b;
}


// A box that stores its setting at every click.
void bindToLine(QCheckBox *box, CorpusSettings &settings, int line) {
  box->setChecked(settings.number(line) == 1);
  QObject::connect(box, &QCheckBox::clicked, box, [box, &settings, line] { settings.set(line, checkFlag(box)); });
}

QListWidget *columnList(const char *name) {
  auto *list = objectNamed(new QListWidget, name);
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  list->addItems(returnsColumnTitles());
  for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(true);
  return list;
}

std::array<bool, kReturnsColumns> selectedEntries(const QListWidget *list) {
  std::array<bool, kReturnsColumns> selected{};
  for (int i = 0; i < kReturnsColumns && i < list->count(); ++i) selected[size_t(i)] = list->item(i)->isSelected();
  return selected;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons) {
  auto *row = new QHBoxLayout;
  for (QPushButton *b : buttons) row->addWidget(b);
  return row;
}

ReturnsWindowKeyHandler &windowKeyHandler() {
  static ReturnsWindowKeyHandler handler;
  return handler;
}

// A window key with a modifier goes to the program's handler; true when
// the handler took it.  The key alone (Shift, Ctrl, Alt) is no window key.
bool runWindowKey(const KeyCode &code) {
  const bool modifierAlone = code.key == vk::Shift || code.key == vk::Ctrl || code.key == vk::Alt;
  return code.shift != 0 && !modifierAlone && windowKeyHandler() && windowKeyHandler()(code.key, code.shift);
}

// The window keys go ahead of the keys a box of the window uses itself: a
// line edit under X11's key scheme takes Ctrl+E and Ctrl+K for its cursor.
class WindowKeysFirst : public QObject {
 public:
  explicit WindowKeysFirst(QDialog *dialog) : QObject(dialog), dialog_(dialog) { qApp->installEventFilter(this); }

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto *w = qobject_cast<QWidget *>(watched);
    // The window's own key presses reach its key handler.
    if (!w || w == dialog_ || w->window() != dialog_) return false;
    return runWindowKey(keyCodeOf(*static_cast<QKeyEvent *>(event)));
  }

 private:
  QDialog *dialog_;
};

}  // namespace

const QStringList &returnsColumnTitles() {
  static const QStringList titles{QStringLiteral("Left flank"), QStringLiteral("Find"),
                                  QStringLiteral("Right flank"), QStringLiteral("Location"),
                                  QStringLiteral("File name"), QStringLiteral("Node label")};
  return titles;
}

ReturnsHandOver &returnsHandOver() {
  static ReturnsHandOver values;
  return values;
}

void setExportColumns(ReturnsHandOver &values, const std::array<bool, kReturnsColumns> &selected,
                      bool onlySelectedColumns) {
  values.ExportColumns.fill(0);
  values.ExportColumnCount = 0;
  for (int i = 0; i < kReturnsColumns; ++i) {
    const bool take = !onlySelectedColumns || selected[size_t(i)];
    values.ExportColumns[size_t(i)] = take ? 1 : 0;
    if (take) ++values.ExportColumnCount;
  }
}

void setReturnsWindowKeyHandler(ReturnsWindowKeyHandler handler) { windowKeyHandler() = std::move(handler); }

// ---------------------------------------------------------------- base

ReturnsDialog::ReturnsDialog(QWidget *parent) : QDialog(parent) {
  setModal(true);
  new WindowKeysFirst(this);
}

void ReturnsDialog::keyPressEvent(QKeyEvent *event) {
  const KeyCode code = keyCodeOf(*event);
  if (code.key == vk::Escape && code.shift == 0) {
    escapePressed();
    return;
  }
  if (code.key == 'D' && code.shift == shift::Alt) {
    ToggleDesktop();
    return;
  }
  if (runWindowKey(code)) return;
  QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- frmRetrieveExport

frmRetrieveExport::frmRetrieveExport(ReturnsHandOver &values, ExportRowAccess rows, QWidget *parent)
    : ReturnsDialog(parent), values_(values), rows_(std::move(rows)) {
  setObjectName(QStringLiteral("frmRetrieveExport"));
  setWindowTitle(QStringLiteral("Export results of search"));
  List1 = objectNamed(new QListWidget, "List1");
  lblRowsSelected = objectNamed(new QLabel, "lblRowsSelected");
  cmdCheckAll = button("cmdCheckAll", QStringLiteral("Chec&k all rows"));
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  const QString pad(10, QLatin1Char(' '));
  const QString third = values_.ExportCaller == 1 ? QStringLiteral("Save to RTF table")
                                                  : QStringLiteral("Copy to advanced search");
  for (const QString &entry : {QStringLiteral("Save to text file"), QStringLiteral("Save to clipboard"), third,
                               QStringLiteral("Save to HTML file"), QStringLiteral("Save to Excel file")})
    List1->addItem(pad + entry);
  List1->setCurrentRow(0);
  List1->installEventFilter(this);
  lblRowsSelected->setText(QString::number(rows_.tickedCount ? rows_.tickedCount() : 0));
  values_.DialogAccepted = -1;

  auto *frame = new QGroupBox;
  auto *frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(List1);
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Rows checked:")));
  count->addWidget(lblRowsSelected);
  count->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(count);
  layout->addLayout(buttonRow({cmdCheckAll, cmdProceed, cmdCancel}));

  connect(cmdProceed, &QPushButton::clicked, this, &frmRetrieveExport::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &frmRetrieveExport::cancel);
  connect(cmdCheckAll, &QPushButton::clicked, this, &frmRetrieveExport::checkAllRows);
  connect(List1, &QListWidget::itemDoubleClicked, this, &frmRetrieveExport::proceed);
}

void frmRetrieveExport::proceed() {
  values_.DialogAccepted = List1->currentRow();
  accept();
}

void frmRetrieveExport::cancel() {
  values_.DialogAccepted = -1;
  reject();
}

void frmRetrieveExport::checkAllRows() {
  if (rows_.tickAll) rows_.tickAll();
  const int shown = rows_.rowCount ? rows_.rowCount() : (rows_.tickedCount ? rows_.tickedCount() : 0);
  lblRowsSelected->setText(QString::number(shown));
}

void frmRetrieveExport::showEvent(QShowEvent *event) {
  ReturnsDialog::showEvent(event);
  List1->setFocus();
}

bool frmRetrieveExport::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      proceed();
      return true;
    }
    if (key == Qt::Key_Escape) {
      cancel();
      return true;
    }
  }
  return ReturnsDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- frmHTMLoutput

frmHTMLoutput::frmHTMLoutput(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent)
    : ReturnsDialog(parent), values_(values), settings_(settings) {
  setObjectName(QStringLiteral("frmHTMLoutput"));
  setWindowTitle(QStringLiteral("Export to HTML file"));
  values_.DialogAccepted = 0;
  lstColumns = columnList("lstColumns");
  chkBorder = newCheckBox("chkBorder", QStringLiteral("Show table border"));
  chkRemoveDelimiters = newCheckBox("chkRemoveDelimiters", QStringLiteral("Remove delimiters from finds"));
  chkUseVHRoamer = newCheckBox("chkUseVHRoamer", QStringLiteral("View output with VH Roamer"));
  optAllRows = objectNamed(new QRadioButton(QStringLiteral("Export all rows")), "optAllRows");
  optSelectedRows = objectNamed(new QRadioButton(QStringLiteral("Only selected rows")), "optSelectedRows");
  lblKeyWordColour = objectNamed(new QLabel, "lblKeyWordColour");
  lblKeyWordColour->setMinimumSize(40, 16);
  lblKeyWordColour->setAutoFillBackground(true);
  cmdColour = button("cmdColour", QStringLiteral("Colour for &keyword"));
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  bindToLine(chkBorder, settings_, returns_line::HtmlBorder);
  bindToLine(chkRemoveDelimiters, settings_, returns_line::RemoveFindDelimiters);
  bindToLine(chkUseVHRoamer, settings_, returns_line::UseSuiteBrowser);
  (settings_.number(returns_line::HtmlAllRows) == 1 ? optAllRows : optSelectedRows)->setChecked(true);
  paintColourLabel();

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstColumns);
  layout->addWidget(chkBorder);
  layout->addWidget(chkRemoveDelimiters);
  auto *roamer = new QHBoxLayout;
  roamer->addWidget(chkUseVHRoamer);
  roamer->addWidget(new QLabel(QStringLiteral("(allows multiple files for viewing)")));
  layout->addLayout(roamer);
  layout->addWidget(optAllRows);
  layout->addWidget(optSelectedRows);
  auto *colour = new QHBoxLayout;
  colour->addWidget(cmdColour);
  colour->addWidget(lblKeyWordColour);
  layout->addLayout(colour);
  layout->addLayout(buttonRow({cmdProceed, cmdCancel}));

  connect(cmdProceed, &QPushButton::clicked, this, &frmHTMLoutput::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdColour, &QPushButton::clicked, this, &frmHTMLoutput::chooseColour);
}

void frmHTMLoutput::proceed() {
  setExportColumns(values_, selectedEntries(lstColumns), settings_.number(returns_line::OnlySelectedColumns) == 1);
  values_.DialogAccepted = 1;
  accept();
}

void frmHTMLoutput::chooseColour() {
  const long chosen = PickColour(this, true, long(settings_.number(returns_line::HtmlFindColour)));
  if (chosen < 0) return;
  settings_.set(returns_line::HtmlFindColour, qint64(chosen));
  paintColourLabel();
}

void frmHTMLoutput::paintColourLabel() {
  QPalette palette = lblKeyWordColour->palette();
  palette.setColor(QPalette::Window, colourFromValue(long(settings_.number(returns_line::HtmlFindColour))));
  lblKeyWordColour->setPalette(palette);
}

void frmHTMLoutput::done(int result) {
  settings_.set(returns_line::HtmlAllRows, optAllRows->isChecked() ? 1 : 0);
  ReturnsDialog::done(result);
}

// ---------------------------------------------------------------- frmDisksaveType

frmDisksaveType::frmDisksaveType(ReturnsHandOver &values, CorpusSettings &settings, int rowCount, QWidget *parent)
    : ReturnsDialog(parent), values_(values), settings_(settings), rowCount_(rowCount) {
  setObjectName(QStringLiteral("frmDisksaveType"));
  setWindowTitle(QStringLiteral("Save returns to disk"));
  lstColumns = columnList("lstColumns");
  optRTFText = objectNamed(new QRadioButton(QStringLiteral("Text file (for later processing)")), "optRTFText");
  optReloadable = objectNamed(new QRadioButton(QStringLiteral("Reloadable text database format")), "optReloadable");
  auto *formats = new QButtonGroup(this);
  formats->addButton(optRTFText);
  formats->addButton(optReloadable);
  Option1 = objectNamed(new QRadioButton(QStringLiteral("New line")), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Page break")), "Option2");
  Option3 = objectNamed(new QRadioButton(QStringLiteral("Series of dashes")), "Option3");
  Option4 = objectNamed(new QRadioButton(QStringLiteral("Equal signs")), "Option4");
  Option5 = objectNamed(new QRadioButton(QStringLiteral("No separator")), "Option5");
  auto *separators = new QButtonGroup(this);
  for (QRadioButton *b : {Option1, Option2, Option3, Option4, Option5}) separators->addButton(b);
  chkColumnTitles = newCheckBox("chkColumnTitles", QStringLiteral("Insert column titles"));
  chkSelectedRows = newCheckBox("chkSelectedRows", QStringLiteral("Only copy selected rows of returns grid"));
  chkSelectedCols = newCheckBox("chkSelectedCols", QStringLiteral("Only copy selected columns "));
  chkRemoveDelimiters = newCheckBox("chkRemoveDelimiters", QStringLiteral("Remove delimiters from finds"));
  chkTrim = newCheckBox("chkTrim", QStringLiteral("Trim fields on file creation"));
  txtOutputFile = objectNamed(new QLineEdit, "txtOutputFile");
  lblSelectedRows = objectNamed(new QLabel, "lblSelectedRows");
  lblSelectedCols = objectNamed(new QLabel, "lblSelectedCols");
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed to save"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  const qint64 separator = settings_.number(returns_line::ReturnsSeparator);
  const std::array<QRadioButton *, 5> separatorButtons{Option1, Option2, Option3, Option4, Option5};
  if (separator >= 0 && separator < 5) separatorButtons[size_t(separator)]->setChecked(true);
  (settings_.number(returns_line::ReturnsFileFormat) == 1 ? optRTFText : optReloadable)->setChecked(true);
  chkColumnTitles->setChecked(settings_.number(returns_line::InsertColumnTitles) == 1);
  chkSelectedRows->setChecked(settings_.number(returns_line::OnlySelectedRows) == 1);
  chkSelectedCols->setChecked(settings_.number(returns_line::OnlySelectedColumns) == 1);
  bindToLine(chkRemoveDelimiters, settings_, returns_line::RemoveFindDelimiters);
  chkTrim->setChecked(values_.TrimFields == 1);
  const QString file = settings_.text(returns_line::ReturnsOutputFile);
  txtOutputFile->setText(file);
  txtOutputFile->setToolTip(file);
  lblSelectedRows->setText(QString::number(chkSelectedRows->isChecked() ? values_.TickedCount : rowCount_));
  countColumns();

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstColumns);
  for (QWidget *w : std::initializer_list<QWidget *>{optRTFText, optReloadable, Option1, Option2, Option3, Option4,
                                                     Option5, chkColumnTitles, chkSelectedRows, chkSelectedCols,
                                                     chkRemoveDelimiters, chkTrim, txtOutputFile, lblSelectedRows,
                                                     lblSelectedCols})
    layout->addWidget(w);
  layout->addLayout(buttonRow({cmdProceed, cmdCancel}));

  auto renameFor = [this](bool table) {
    txtOutputFile->setText(nameForFormat(txtOutputFile->text(), table));
  };
  connect(optRTFText, &QRadioButton::clicked, this, [renameFor] { renameFor(false); });
  connect(optReloadable, &QRadioButton::clicked, this, [renameFor] { renameFor(true); });
  connect(txtOutputFile, &QLineEdit::textChanged, this, [this](const QString &text) {
    settings_.set(returns_line::ReturnsOutputFile, text);
    txtOutputFile->setToolTip(text);
  });
  connect(lstColumns, &QListWidget::itemSelectionChanged, this, &frmDisksaveType::countColumns);
  connect(cmdProceed, &QPushButton::clicked, this, &frmDisksaveType::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmDisksaveType::nameForFormat(const QString &name, bool table) {
  // The proposal is a whole path after the first save: a dot in one of its
  // folders is no extension, and a name without one keeps its name.
  const qsizetype nameStart = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1;
  const qsizetype dot = name.indexOf(u'.', nameStart);
  const QString extension = table ? QStringLiteral("tbx") : QStringLiteral("txt");
  if (dot < 0) return name.size() == nameStart ? QString(name + extension) : QString(name + u'.' + extension);
  return name.left(dot + 1) + extension;
}

void frmDisksaveType::countColumns() {
  int n = 0;
  for (bool b : selectedEntries(lstColumns)) n += b ? 1 : 0;
  lblSelectedCols->setText(QString::number(n));
}

void frmDisksaveType::proceed() {
  settings_.set(returns_line::ReturnsFileFormat, optRTFText->isChecked() ? 1 : 2);
  const bool onlyRows = chkSelectedRows->isChecked();
  settings_.set(returns_line::OnlySelectedRows, onlyRows ? 1 : 0);
  if (!onlyRows) values_.TickedCount = rowCount_;
  const bool onlyColumns = chkSelectedCols->isChecked();
  settings_.set(returns_line::OnlySelectedColumns, onlyColumns ? 1 : 0);
  setExportColumns(values_, selectedEntries(lstColumns), onlyColumns);
  values_.TrimFields = chkTrim->isChecked() ? 1 : 0;
  int separator = 4;
  const std::array<QRadioButton *, 5> separatorButtons{Option1, Option2, Option3, Option4, Option5};
  for (int i = 0; i < 5; ++i)
    if (separatorButtons[size_t(i)]->isChecked()) separator = i;
  settings_.set(returns_line::ReturnsSeparator, separator);
  settings_.set(returns_line::InsertColumnTitles, chkColumnTitles->isChecked() ? 1 : 0);
  settings_.set(returns_line::ReturnsOutputFile, txtOutputFile->text());
  values_.DialogAccepted = 1;
  accept();
}

// ---------------------------------------------------------------- frmRTFexport

frmRTFexport::frmRTFexport(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent)
    : ReturnsDialog(parent), values_(values), settings_(settings) {
  setObjectName(QStringLiteral("frmRTFexport"));
  setWindowTitle(QStringLiteral("Specify amount of grid to export"));
  lstColumns = columnList("lstColumns");
  chkOnlyTextOfReturns = newCheckBox("chkOnlyTextOfReturns", QStringLiteral("Only export text of returns"));
  chkSelectedRows = newCheckBox("chkSelectedRows", QStringLiteral("Only export checked rows of grid"));
  chkSelectedCols = newCheckBox("chkSelectedCols", QStringLiteral("Only export checked columns"));
  chkRemoveDelimiters = newCheckBox("chkRemoveDelimiters", QStringLiteral("Remove delimiters from finds"));
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  chkOnlyTextOfReturns->setChecked(settings_.number(returns_line::OnlyTextOfReturns) == 1);
  chkSelectedRows->setChecked(settings_.number(returns_line::RtfOnlySelectedRows) == 1);
  chkSelectedCols->setChecked(settings_.number(returns_line::OnlySelectedColumns) == 1);
  bindToLine(chkRemoveDelimiters, settings_, returns_line::RemoveFindDelimiters);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstColumns);
  for (QCheckBox *box : {chkOnlyTextOfReturns, chkSelectedRows, chkSelectedCols, chkRemoveDelimiters})
    layout->addWidget(box);
  layout->addLayout(buttonRow({cmdProceed, cmdCancel}));

  connect(cmdProceed, &QPushButton::clicked, this, &frmRTFexport::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &frmRTFexport::cancel);
}

void frmRTFexport::proceed() {
  settings_.set(returns_line::OnlyTextOfReturns, checkFlag(chkOnlyTextOfReturns));
  settings_.set(returns_line::RtfOnlySelectedRows, checkFlag(chkSelectedRows));
  settings_.set(returns_line::OnlySelectedColumns, checkFlag(chkSelectedCols));
  setExportColumns(values_, selectedEntries(lstColumns), chkSelectedCols->isChecked());
  values_.DialogAccepted = 1;
  accept();
}

void frmRTFexport::cancel() {
  values_.DialogAccepted = 0;
  reject();
}

// ---------------------------------------------------------------- frmTransferReturns

frmTransferReturns::frmTransferReturns(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent)
    : ReturnsDialog(parent), values_(values), settings_(settings) {
  setObjectName(QStringLiteral("frmTransferReturns"));
  setWindowTitle(QStringLiteral("Transfer selected rows to advanced search level"));
  values_.DialogAccepted = 0;
  lblRowCount = objectNamed(new QLabel(QString::number(values_.TransferRowCount)), "lblRowCount");
  chkTransferWithDelimiters =
      newCheckBox("chkTransferWithDelimiters", QStringLiteral("Use delimiters with keywords on transfer"));
  chkOnlySelected = newCheckBox("chkOnlySelected", QStringLiteral("Only transfer selected lines of input ?"));
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  chkTransferWithDelimiters->setChecked(values_.TransferWithDelimiters == 1);
  connect(chkTransferWithDelimiters, &QCheckBox::clicked, this,
          [this] { values_.TransferWithDelimiters = checkFlag(chkTransferWithDelimiters); });
  bindToLine(chkOnlySelected, settings_, returns_line::RestructureOnlySelected);

  auto *layout = new QVBoxLayout(this);
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Rows selected")));
  count->addWidget(lblRowCount);
  count->addStretch();
  layout->addLayout(count);
  layout->addWidget(chkTransferWithDelimiters);
  layout->addWidget(chkOnlySelected);
  layout->addLayout(buttonRow({cmdProceed, cmdCancel}));

  connect(cmdProceed, &QPushButton::clicked, this, &frmTransferReturns::proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTransferReturns::proceed() {
  values_.DialogAccepted = 1;
  accept();
}

// ---------------------------------------------------------------- frmReturnsSearch

frmReturnsSearch::frmReturnsSearch(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent)
    : ReturnsDialog(parent), values_(values), settings_(settings) {
  setObjectName(QStringLiteral("frmReturnsSearch"));
  values_.DialogAccepted = 0;
  txtFindStringInReturns = objectNamed(new QLineEdit, "txtFindStringInReturns");
  chkCaseSensitiveSearchInReturns = newCheckBox("chkCaseSensitiveSearchInReturns", QStringLiteral("Case sensitive search"));
  chkAutoDepositReturnsInClipboard =
      newCheckBox("chkAutoDepositReturnsInClipboard", QStringLiteral("Deposit matches in storage area"));
  chkAutoSearchInReturns = newCheckBox("chkAutoSearchInReturns", QStringLiteral("Search through returns automatically"));
  chkRemoveReturnMarking = newCheckBox("chkRemoveReturnMarking", QStringLiteral("Remove any selection before search"));
  chkAndTickCheckBoxes = newCheckBox("chkAndTickCheckBoxes", QStringLiteral("Tick check boxes with finds"));
  cmdOk = button("cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  txtFindStringInReturns->setText(settings_.text(returns_line::ReturnsSearchString));
  chkCaseSensitiveSearchInReturns->setChecked(values_.ReturnsSearchCaseSensitive == 1);
  chkAutoDepositReturnsInClipboard->setChecked(values_.ReturnsSearchDeposit == 1);
  chkAutoSearchInReturns->setChecked(values_.ReturnsSearchAll == 1);
  chkRemoveReturnMarking->setChecked(values_.ReturnsSearchClearTicks == 1);
  chkAndTickCheckBoxes->setChecked(settings_.number(returns_line::ReturnsSearchTickFinds) == 1);

  // Depositing needs the whole walk and the whole walk deposits; unticking
  // one leaves the other as it is.
  connect(chkAutoDepositReturnsInClipboard, &QCheckBox::clicked, this, [this](bool on) {
    if (on) chkAutoSearchInReturns->setChecked(true);
  });
  connect(chkAutoSearchInReturns, &QCheckBox::clicked, this, [this](bool on) {
    if (on) chkAutoDepositReturnsInClipboard->setChecked(true);
  });

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter string to find in returns")));
  layout->addWidget(txtFindStringInReturns);
  for (QCheckBox *box : {chkCaseSensitiveSearchInReturns, chkAutoDepositReturnsInClipboard, chkAutoSearchInReturns,
                         chkRemoveReturnMarking, chkAndTickCheckBoxes})
    layout->addWidget(box);
  layout->addLayout(buttonRow({cmdOk, cmdCancel}));

  connect(cmdOk, &QPushButton::clicked, this, &frmReturnsSearch::ok);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(txtFindStringInReturns, &QLineEdit::returnPressed, this, &frmReturnsSearch::ok);
}

void frmReturnsSearch::ok() {
  const QString text = txtFindStringInReturns->text();
  if (text.trimmed().isEmpty()) return;
  settings_.set(returns_line::ReturnsSearchString, text);
  values_.ReturnsSearchCaseSensitive = checkFlag(chkCaseSensitiveSearchInReturns);
  values_.ReturnsSearchDeposit = checkFlag(chkAutoDepositReturnsInClipboard);
  values_.ReturnsSearchAll = checkFlag(chkAutoSearchInReturns);
  values_.ReturnsSearchClearTicks = checkFlag(chkRemoveReturnMarking);
  settings_.set(returns_line::ReturnsSearchTickFinds, checkFlag(chkAndTickCheckBoxes));
  values_.DialogAccepted = 1;
  accept();
}

// ---------------------------------------------------------------- frmViewCell

frmViewCell::frmViewCell(ReturnsHandOver &values, CorpusSettings &settings, QWidget *mainWindow, QWidget *parent)
    : ReturnsDialog(parent), settings_(settings), cellText_(values.CurrentCellText) {
  setObjectName(QStringLiteral("frmViewCell"));
  setWindowTitle(QStringLiteral("Contents of current cell"));
  txtCurrentCell = objectNamed(new QPlainTextEdit(this), "txtCurrentCell");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdPutInClipboard = objectNamed(new QPushButton(QStringLiteral("&Put in clipboard"), this), "cmdPutInClipboard");
  cmdClose->setAutoDefault(false);
  cmdPutInClipboard->setAutoDefault(false);
  txtCurrentCell->setPlainText(values.CurrentCellText);
  setMinimumSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));

  TwipsRect saved;
  saved.left = int(settings_.number(returns_line::CellWindowLeft));
  saved.top = int(settings_.number(returns_line::CellWindowTop));
  saved.width = std::max(int(settings_.number(returns_line::CellWindowWidth)), 0);
  saved.height = std::max(int(settings_.number(returns_line::CellWindowHeight)), 0);
  restoreWindowPlacement(this, saved, mainWindow);
  layOut();

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdPutInClipboard, &QPushButton::clicked, this, &frmViewCell::putInClipboard);
}

void frmViewCell::putInClipboard() {
  QClipboard *clipboard = QApplication::clipboard();
  clipboard->clear();
  // Every character as the cell holds it: a no-break space stays one.
  clipboard->setText(cellTextOfBox(*txtCurrentCell, cellText_));
}

void frmViewCell::layOut() {
  const int innerWidth = width();
  const int innerHeight = height();
  const int margin = twipsToPixels(120);
  txtCurrentCell->setGeometry(margin, margin, std::max(innerWidth - twipsToPixels(240), 0),
                              std::max(innerHeight - twipsToPixels(720), 0));
  const int buttonTop = innerHeight - twipsToPixels(480);
  const int buttonHeight = twipsToPixels(360);
  cmdClose->setGeometry(margin, buttonTop, cmdClose->sizeHint().width(), buttonHeight);
  cmdPutInClipboard->setGeometry(innerWidth - margin - cmdPutInClipboard->sizeHint().width(), buttonTop,
                                 cmdPutInClipboard->sizeHint().width(), buttonHeight);
}

void frmViewCell::resizeEvent(QResizeEvent *event) {
  ReturnsDialog::resizeEvent(event);
  layOut();
}

void frmViewCell::done(int result) {
  const TwipsRect place = placementOf(this);
  settings_.set(returns_line::CellWindowLeft, place.left);
  settings_.set(returns_line::CellWindowTop, place.top);
  settings_.set(returns_line::CellWindowWidth, place.width);
  settings_.set(returns_line::CellWindowHeight, place.height);
  ReturnsDialog::done(result);
}

// ---------------------------------------------------------------- frmRestructure

frmRestructure::frmRestructure(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent)
    : ReturnsDialog(parent), values_(values), settings_(settings) {
  setObjectName(QStringLiteral("frmRestructure"));
  setWindowTitle(QStringLiteral("Restructuring of line returns"));
  auto *spans = new QGroupBox(QStringLiteral("Choose required number"));
  auto *spansLayout = new QVBoxLayout(spans);
  const int span = int(settings_.number(returns_line::CollocateSpan));
  for (size_t i = 0; i < kSpans.size(); ++i) {
    const QString caption = kSpans[i] == 1 ? QStringLiteral("1 field") : QStringLiteral("%1 fields").arg(kSpans[i]);
    Option[i] = new QRadioButton(caption, spans);
    Option[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    Option[i]->setChecked(kSpans[i] == span);
    spansLayout->addWidget(Option[i]);
  }
  cboBothFlanks = objectNamed(new QComboBox, "cboBothFlanks");
  cboBothFlanks->addItems({QStringLiteral("Both flanks"), QStringLiteral("Left flank"), QStringLiteral("Right flank")});
  const int flanks = int(settings_.number(returns_line::CollocateFlanks));
  cboBothFlanks->setCurrentIndex(flanks >= 0 && flanks < cboBothFlanks->count() ? flanks : -1);
  chkOnlySelected = newCheckBox("chkOnlySelected", QStringLiteral("&Just restructure selected lines of input ?"));
  chkAddFileToCollocates = newCheckBox("chkAddFileToCollocates", QStringLiteral("&Add file name at end of each row ?"));
  chkAddCollocatesPercent = newCheckBox("chkAddCollocatesPercent", QStringLiteral("&Show numbers and percentages"));
  bindToLine(chkOnlySelected, settings_, returns_line::RestructureOnlySelected);
  bindToLine(chkAddFileToCollocates, settings_, returns_line::CollocateFileColumn);
  bindToLine(chkAddCollocatesPercent, settings_, returns_line::CollocatePercentages);
  cmdOk = button("cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(spans);
  layout->addWidget(new QLabel(QStringLiteral("Flanks to restructure")));
  layout->addWidget(cboBothFlanks);
  for (QCheckBox *box : {chkOnlySelected, chkAddFileToCollocates, chkAddCollocatesPercent}) layout->addWidget(box);
  layout->addLayout(buttonRow({cmdOk, cmdCancel}));

  connect(cmdOk, &QPushButton::clicked, this, &frmRestructure::ok);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRestructure::ok() {
  values_.DialogAccepted = 1;
  for (size_t i = 0; i < kSpans.size(); ++i)
    if (Option[i]->isChecked()) settings_.set(returns_line::CollocateSpan, kSpans[i]);
  if (cboBothFlanks->currentIndex() >= 0) settings_.set(returns_line::CollocateFlanks, cboBothFlanks->currentIndex());
  accept();
}

// ---------------------------------------------------------------- frmHowManySelected

frmHowManySelected::frmHowManySelected(ReturnsHandOver &values, QWidget *parent) : ReturnsDialog(parent) {
  setObjectName(QStringLiteral("frmHowManySelected"));
  txtHowManySelected = objectNamed(new QLineEdit, "txtHowManySelected");
  txtHowManySelected->setText(values.HowManySelectedText);
  txtHowManySelected->setCursorPosition(int(values.HowManySelectedText.size()));
  txtHowManySelected->setMinimumWidth(420);
  cmdConclude = button("cmdConclude", QStringLiteral("&Conclude"));
  cmdDepositInClipboard = button("cmdDepositInClipboard", QStringLiteral("&Deposit in clipboard"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtHowManySelected);
  layout->addLayout(buttonRow({cmdConclude, cmdDepositInClipboard}));
  connect(cmdConclude, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdDepositInClipboard, &QPushButton::clicked, this, &frmHowManySelected::depositInClipboard);
}

void frmHowManySelected::depositInClipboard() {
  QClipboard *clipboard = QApplication::clipboard();
  clipboard->clear();
  clipboard->setText(txtHowManySelected->text());
  tellHowToPasteStoredText();
}

}  // namespace vh::corpus

#include "moc_returns_dialogs.cpp"
