#include "word_processor/tables/table_grid_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QShowEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/tables/table_text_cutting.h"

namespace vh::scribe {

namespace {

namespace gridline {
inline constexpr int Width = 1169, Height = 1170, Separator = 1171, FindText = 1172, FontName = 1173, FontSize = 1174;
}  // namespace gridline

// A .tbl file larger than this is not read: a table text of that size is
// no table a grid could edit.
constexpr qint64 kLargestTableFile = qint64(64) * 1024 * 1024;

// The caller code under which the clipboard viewer pastes into this window.
constexpr int kGridEditorCallerCode = 79;

const QString kRowsChoice = QStringLiteral("\r\n\r\n\"YES\" = selected rows, \"NO\" = all rows\r\n");

QString columnName(int n) { return QStringLiteral("Column_") + QString::number(n); }

}  // namespace

void frmTextToListview::showModal(TextControl *source, int table, QWidget *parent) {
  frmTextToListview window(source, table, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

frmTextToListview::frmTextToListview(TextControl *source, int table, QWidget *parent)
    : QDialog(parent), source_(source), table_(table) {
  setObjectName(QStringLiteral("frmTextToListview"));
  setWindowTitle(QStringLiteral("Table grid editor"));
  if (source_ && table_ == 0) table_ = source_->tableAtInputPos();
  if (!source_ || table_ == 0) table_ = -1;

  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QString &keys,
                     std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, "mnuLoad", QStringLiteral("&Load table"), QStringLiteral("Ctrl+L"), [this] { LoadTableFile(); });
  item(file, "mnuNew", QStringLiteral("&New table"), QStringLiteral("Ctrl+N"), [this] { NewTable(); });
  item(file, "mnuSave", QStringLiteral("&Save table"), QStringLiteral("Ctrl+S"), [this] { SaveTableFile(); });
  item(file, "mnuSeparator", QStringLiteral("To&ggle separator"), QStringLiteral("Ctrl+G"), [this] { ToggleSeparator(); });
  item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, "mnuWriteBack", QStringLiteral("&Write grid back to table"), QStringLiteral("F12"), [this] { WriteBack(); });
  item(edit, "mnuFont", QStringLiteral("&Font name and size"), QStringLiteral("Ctrl+T"), [this] { ChooseFont(); });
  item(edit, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [this] { TickAll(true); });
  item(edit, "mnuDeselectAll", QStringLiteral("D&eselect all"), QStringLiteral("Ctrl+E"), [this] { TickAll(false); });
  item(edit, "mnuInsertRow", QStringLiteral("&Insert row"), QStringLiteral("Ctrl+I"), [this] { InsertOrDuplicateRow(1); });
  item(edit, "mnuCopyRow", QStringLiteral("Cop&y row"), QStringLiteral("F9"), [this] { CopyRow(); });
  item(edit, "mnuPasteRow", QStringLiteral("Pa&ste row"), QStringLiteral("Ctrl+F9"), [this] { PasteRow(); });
  item(edit, "mnuDuplicateRow", QStringLiteral("Duplicate &row"), QStringLiteral("Ctrl+R"), [this] { InsertOrDuplicateRow(0); });
  item(edit, "mnuDeleteRow", QStringLiteral("&Delete row"), QStringLiteral("Shift+Del"), [this] { DeleteGridRow(); });
  item(edit, "mnuAddColumn", QStringLiteral("Add &column"), QStringLiteral("F11"), [this] { AddColumn(); });
  item(edit, "mnuCopyColumn", QStringLiteral("C&opy column"), QStringLiteral("Ctrl+F11"), [this] { CopyColumn(); });
  item(edit, "mnuPasteColumn", QStringLiteral("&Paste column"), QStringLiteral("Shift+F11"), [this] { PasteColumn(); });
  item(edit, "mnuDeleteColumn", QStringLiteral("Delete col&umn"), QStringLiteral("Ctrl+Shift+F11"), [this] { DeleteColumn(); });
  QMenu *navigate = bar->addMenu(QStringLiteral("&Navigate"));
  item(navigate, "mnuRowUp", QStringLiteral("Move row &up"), QStringLiteral("Ctrl+U"), [this] { MoveRow(-1); });
  item(navigate, "mnuRowDown", QStringLiteral("Move row &down"), QStringLiteral("Ctrl+D"), [this] { MoveRow(1); });
  QMenu *misc = bar->addMenu(QStringLiteral("&Miscellaneous"));
  item(misc, "mnuCopyToClipboard", QStringLiteral("&Copy to clipboard"), QStringLiteral("Ctrl+C"), [this] { CopyToClipboard(); });
  item(misc, "mnuTemporaryClipboard", QStringLiteral("&Temporary clipboard"), QStringLiteral("Ctrl+Y"),
       [this] { TemporaryClipboard(); });
  item(misc, "mnuTotal", QStringLiteral("Calculate &total"), QString(), [this] { CalculateTotal(false); });
  item(misc, "mnuMean", QStringLiteral("Calculate &mean"), QString(), [this] { CalculateTotal(true); });

  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  auto tool = [this, buttons](const char *name, const QString &tip, QStyle::StandardPixmap icon, const char *action) {
    auto *b = objectNamed(new QToolButton(this), name);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    buttons->addWidget(b);
    const QString target = QLatin1String(action);
    connect(b, &QToolButton::clicked, this, [this, target] {
      if (auto *a = findChild<QAction *>(target)) a->trigger();
    });
    return b;
  };
  cmdFileOpen = tool("cmdFileOpen", QStringLiteral("Load table"), QStyle::SP_DialogOpenButton, "mnuLoad");
  cmdNew = tool("cmdNew", QStringLiteral("New table"), QStyle::SP_FileIcon, "mnuNew");
  cmdFileSave = tool("cmdFileSave", QStringLiteral("Save table"), QStyle::SP_DialogSaveButton, "mnuSave");
  cmdSeparator = tool("cmdSeparator", QStringLiteral("Toggle separator"), QStyle::SP_BrowserReload, "mnuSeparator");
  cmdWriteBack = tool("cmdWriteBack", QStringLiteral("Write grid back to table"), QStyle::SP_ArrowBack, "mnuWriteBack");
  cmdWriteClip = tool("cmdWriteClip", QStringLiteral("Copy to clipboard"), QStyle::SP_FileLinkIcon, "mnuCopyToClipboard");
  cmdTmpClip = tool("cmdTmpClip", QStringLiteral("Temporary clipboard"), QStyle::SP_DriveFDIcon, "mnuTemporaryClipboard");
  cmdTotal = tool("cmdTotal", QStringLiteral("Calculate total"), QStyle::SP_MediaSeekForward, "mnuTotal");
  cmdMean = tool("cmdMean", QStringLiteral("Calculate mean"), QStyle::SP_MediaSeekBackward, "mnuMean");
  cmdSelectAll = tool("cmdSelectAll", QStringLiteral("Select all"), QStyle::SP_DialogYesButton, "mnuSelectAll");
  cmdDeselectAll = tool("cmdDeselectAll", QStringLiteral("Deselect all"), QStyle::SP_DialogNoButton, "mnuDeselectAll");
  cmdInsert = tool("cmdInsert", QStringLiteral("Insert row"), QStyle::SP_FileDialogNewFolder, "mnuInsertRow");
  cmdDelete = tool("cmdDelete", QStringLiteral("Delete row"), QStyle::SP_TrashIcon, "mnuDeleteRow");
  Image2 = tool("Image2", QStringLiteral("Move row up"), QStyle::SP_ArrowUp, "mnuRowUp");
  Image1 = tool("Image1", QStringLiteral("Move row down"), QStyle::SP_ArrowDown, "mnuRowDown");
  buttons->addStretch(1);
  cmdExit = tool("cmdExit", QStringLiteral("Exit"), QStyle::SP_DialogCloseButton, "mnuExit");
  outer->addLayout(buttons);

  auto *body = new QHBoxLayout;
  auto *gridFrame = new QGroupBox(this);
  auto *gridLayout = new QGridLayout(gridFrame);
  ListView1 = objectNamed(new Grid(gridFrame), "ListView1");
  ListView1->setRowMode(true);
  ListView1->setAllowSorting(false);
  gridLayout->addWidget(ListView1, 0, 0, 1, 4);
  txtCell = objectNamed(new QLineEdit(gridFrame), "txtCell");
  cmdEditCell = objectNamed(new QToolButton(gridFrame), "cmdEditCell");
  cmdEditCell->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  cmdEditCell->setToolTip(QStringLiteral("Write the cell"));
  txtFind = objectNamed(new QLineEdit(G().settings.text(gridline::FindText), gridFrame), "txtFind");
  cmdFind = objectNamed(new QToolButton(gridFrame), "cmdFind");
  cmdFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdFind->setToolTip(QStringLiteral("Find"));
  gridLayout->addWidget(txtCell, 1, 0);
  gridLayout->addWidget(cmdEditCell, 1, 1);
  gridLayout->addWidget(txtFind, 1, 2);
  gridLayout->addWidget(cmdFind, 1, 3);
  gridLayout->setColumnStretch(0, 16);
  gridLayout->setColumnStretch(2, 12);
  body->addWidget(gridFrame, 1);

  auto *side = new QVBoxLayout;
  lblColumns = objectNamed(new QLabel(QStringLiteral("Columns: 0"), this), "lblColumns");
  lblRowTotal = objectNamed(new QLabel(QStringLiteral("0 (0)"), this), "lblRowTotal");
  lblSeparator = objectNamed(new QLabel(this), "lblSeparator");
  lstColumns = objectNamed(new QListWidget(this), "lstColumns");
  lstColumns->setMaximumWidth(160);
  txtResult = objectNamed(new QLineEdit(this), "txtResult");
  txtResult->setReadOnly(true);
  auto *bufferFrame = new QGroupBox(QStringLiteral("Row buffer"), this);
  auto *bufferLayout = new QVBoxLayout(bufferFrame);
  txtColumnView = objectNamed(new QPlainTextEdit(bufferFrame), "txtColumnView");
  txtColumnView->setReadOnly(true);
  txtColumnView->setMaximumWidth(160);
  bufferLayout->addWidget(txtColumnView);
  for (QWidget *w : std::initializer_list<QWidget *>{lblColumns, lblRowTotal, lblSeparator, lstColumns, txtResult})
    side->addWidget(w);
  side->addWidget(bufferFrame, 1);
  body->addLayout(side);
  outer->addLayout(body, 1);

  connect(cmdEditCell, &QToolButton::clicked, this, [this] { EditCell(); });
  connect(txtCell, &QLineEdit::returnPressed, this, [this] { EditCell(); });
  connect(cmdFind, &QToolButton::clicked, this, [this] { FindNext(); });
  connect(txtFind, &QLineEdit::returnPressed, this, [this] { FindNext(); });
  connect(lstColumns, &QListWidget::currentRowChanged, this, [this] { ShowCurrentCell(); });
  connect(ListView1, &Grid::Click, this, [this](int, int) { ShowCurrentCell(); });
  connect(ListView1, &Grid::ColHeaderClick, this, [this](int col) { SortBy(col); });
  connect(ListView1->view()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowCurrentCell(); });

  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) { return ownKey(focus, key); });

  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  const ScribeSettings &s = G().settings;
  const int w = int(s.number(gridline::Width)), h = int(s.number(gridline::Height));
  setMinimumSize(twipsToPixels(7640), twipsToPixels(6500));
  resize(twipsToPixels(std::max(w, 11000)), twipsToPixels(std::max(h, 7800)));
  if (table_ != -1) LoadFromTable();
  QFont f = ListView1->font();
  if (!s.text(gridline::FontName).isEmpty()) f.setFamily(s.text(gridline::FontName));
  if (s.number(gridline::FontSize) > 0) f.setPointSizeF(double(s.number(gridline::FontSize)));
  ListView1->setFont(f);
  lblSeparator->setText(separator() == QLatin1Char('\t') ? QStringLiteral("Tabulator") : QStringLiteral("Comma"));
}

QChar frmTextToListview::separator() const {
  return G().settings.number(gridline::Separator) == 1 ? QLatin1Char(',') : QLatin1Char('\t');
}

int frmTextToListview::chosenColumn() const {
  const int c = lstColumns->currentRow() + 1;
  return c >= 1 && c <= ListView1->ColCount() ? c : 0;
}

int frmTextToListview::currentRow() const {
  const int r = ListView1->CurRow();
  return r >= 1 && r <= ListView1->RowCount() ? r : 0;
}

QList<QStringList> frmTextToListview::rows() const {
  QList<QStringList> all;
  for (int r = 1; r <= ListView1->RowCount(); ++r) {
    QStringList row;
    for (int c = 1; c <= ListView1->ColCount(); ++c) row << ListView1->CellText(r, c);
    all << row;
  }
  return all;
}

void frmTextToListview::addColumnHeader() {
  const int n = ListView1->ColCount() + 1;
  ListView1->AddCol(columnName(n), columnName(n));
  lstColumns->addItem(columnName(n));
}

void frmTextToListview::fitColumns() {
  const int n = ListView1->ColCount();
  if (n == 0) return;
  const int each = std::max(40, ListView1->width() / n - twipsToPixels(320));
  for (int c = 1; c <= n; ++c) ListView1->setColWidth(c, each);
}

void frmTextToListview::showCounts() {
  lblColumns->setText(QStringLiteral("Columns: ") + QString::number(ListView1->ColCount()));
  int ticked = 0;
  for (int r = 1; r <= ListView1->RowCount(); ++r) ticked += ListView1->CellCheckState(r, 1) == 1;
  lblRowTotal->setText(QString::number(ListView1->RowCount()) + QStringLiteral(" (") + QString::number(ticked) +
                       QStringLiteral(")"));
}

void frmTextToListview::setRows(const QList<QStringList> &rowTexts, int columns) {
  ListView1->BeginUpdate();
  while (ListView1->ColCount() < columns) addColumnHeader();
  for (const QStringList &cells : rowTexts) {
    const int r = ListView1->AddRow();
    ListView1->setCellCheckVisible(r, 1, true);
    for (int c = 1; c <= std::min<int>(columns, int(cells.size())); ++c) ListView1->setCellValue(r, c, cells[c - 1]);
  }
  ListView1->EndUpdate();
  fitColumns();
  if (lstColumns->currentRow() < 0 && lstColumns->count() > 0) lstColumns->setCurrentRow(0);
  showCounts();
}

void frmTextToListview::LoadFromTable() {
  if (!source_) return;
  const int rowsInTable = source_->tableRows(table_), cols = source_->tableColumns(table_);
  if (rowsInTable == 0 || cols == 0) return;
  ListView1->Clear(true);
  lstColumns->clear();
  QList<QStringList> cells;
  for (int r = 1; r <= rowsInTable; ++r) {
    QStringList row;
    for (int c = 1; c <= cols; ++c) row << source_->tableCellText(table_, r, c);
    cells << row;
  }
  setRows(cells, cols);
  lstColumns->setCurrentRow(0);
  ListView1->setCellCheckState(1, 1, 1);
  ListView1->setCurRow(1);
  ShowCurrentCell();
  showCounts();
}

void frmTextToListview::ShowCurrentCell() {
  const int r = currentRow(), c = chosenColumn();
  txtCell->setText(r && c ? ListView1->CellText(r, c) : QString());
}

void frmTextToListview::EditCell() {
  const int r = currentRow(), c = chosenColumn();
  if (!r || !c) return;
  ListView1->setCellValue(r, c, txtCell->text());
}

void frmTextToListview::LoadTableFile() {
  bool clear = true;
  if (ListView1->RowCount() > 0) {
    const int answer = msgBox(QStringLiteral("Clear grid before loading table text file\r\n\r\n\"NO\" = data will be added to "
                                             "current table\r\n"),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    clear = answer == mb::Yes;
  }
  const QString folder = QDir::currentPath();
  const QString path = ChooseFileInDialog(0, false, QString(), QStringLiteral("*.tbl"));
  QDir::setCurrent(folder);
  if (path.isEmpty()) return;
  QFile f(path);
  if (f.size() > kLargestTableFile) {
    msgBox(QStringLiteral("The table text file is too large to load (above 64 MB):\r\n\r\n") + QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    msgBox(QStringLiteral("The table text file could not be read:\r\n\r\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\r\n\r\n") + f.errorString(),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const TableTextRead read = readTableTextFile(decodeFileLine(f.readAll()), separator());
  if (clear) {
    ListView1->Clear(true);
    lstColumns->clear();
  }
  const int columns = clear || ListView1->ColCount() == 0 ? read.columns : ListView1->ColCount();
  setRows(read.rows, columns);
  lstColumns->setCurrentRow(0);
  showCounts();
  QStringList said;
  if (read.unclosedLine)
    said << QStringLiteral("A quoted cell in line %1 has no closing quote: it was read as it stands.").arg(read.unclosedLine);
  if (read.columns > columns)
    said << QStringLiteral("Lines of the file hold up to %1 cells; the grid has %2 columns, so the cells beyond them were "
                           "not added.")
                .arg(read.columns)
                .arg(columns);
  if (!said.isEmpty()) msgBox(said.join(QStringLiteral("\r\n\r\n")), mb::OkOnly | mb::Information);
}

QString frmTextToListview::rowsText(bool tickedOnly) const {
  QList<QStringList> chosen;
  const QList<QStringList> all = rows();
  for (int r = 1; r <= all.size(); ++r)
    if (!tickedOnly || ListView1->CellCheckState(r, 1) == 1) chosen << all[r - 1];
  return tableTextFile(chosen, separator());
}

void frmTextToListview::SaveTableFile() {
  const QString folder = QDir::currentPath();
  QString path = ChooseFileInDialog(0, true, QString(), QStringLiteral("*.tbl"));
  QDir::setCurrent(folder);
  if (path.isEmpty()) return;
  const int answer = msgBox(QStringLiteral("Save grid rows to table text file?") + kRowsChoice,
                            mb::YesNoCancel | mb::DefaultButton2 | mb::Question);
  if (answer == mb::Cancel) return;
  if (rowsText(answer == mb::Yes).isEmpty()) {
    // Nothing to write: the chosen file stays as it is.
    msgBox(QStringLiteral("No rows to save (no row is ticked). Nothing was written."), mb::OkOnly | mb::Information);
    return;
  }
  QString error;
  if (!writeWholeFile(path, encodeFileLine(rowsText(answer == mb::Yes)), &error))
    msgBox(QStringLiteral("The table text file was not saved:\r\n\r\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation);
}

void frmTextToListview::NewTable() {
  if (msgBox(QStringLiteral("Start a new table?\r\n\r\nChoose NO to save your data before this step."),
             mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes)
    return;
  ListView1->Clear(true);
  lstColumns->clear();
  showCounts();
  const std::optional<QString> answer = inputBox(QStringLiteral("Enter number of columns for new table."));
  if (!answer || answer->trimmed().isEmpty()) return;
  bool ok = false;
  const int n = answer->trimmed().toInt(&ok);
  if (!ok || n < 1 || n > kMostTableColumns) {
    msgBox(QStringLiteral("The number of columns must be a whole number from 1 to %1.").arg(kMostTableColumns),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  setRows({QStringList()}, n);
  lstColumns->setCurrentRow(0);
  ListView1->setCurRow(1);
}

void frmTextToListview::ToggleSeparator() {
  G().settings.set(gridline::Separator, separator() == QLatin1Char('\t') ? 1 : 0);
  lblSeparator->setText(separator() == QLatin1Char('\t') ? QStringLiteral("Tabulator") : QStringLiteral("Comma"));
}

void frmTextToListview::WriteBack() {
  if (table_ == -1 || !source_ || source_->tableRows(table_) == 0) {
    msgBox(QStringLiteral("No source table in current text."), mb::OkOnly | mb::Information);
    return;
  }
  const int answer = msgBox(QStringLiteral("Write back rows of grid to text table?") + kRowsChoice,
                            mb::YesNoCancel | mb::DefaultButton2 | mb::Question);
  if (answer == mb::Cancel) return;
  QList<QStringList> chosen;
  const QList<QStringList> all = rows();
  for (int r = 1; r <= all.size(); ++r)
    if (answer != mb::Yes || ListView1->CellCheckState(r, 1) == 1) chosen << all[r - 1];
  TextControl *t = source_;
  const int gridColumns = ListView1->ColCount();
  // The table grows to take every row and column of the grid, so that
  // nothing written is dropped.
  QStringList said;
  if (chosen.size() > t->tableRows(table_)) {
    const int more = int(chosen.size()) - t->tableRows(table_);
    t->setSelStart(std::max(0, t->tableCellStart(table_, t->tableRows(table_), 1) - 1));
    t->setSelLength(0);
    if (t->tableInsertLines(2, more))
      said << QStringLiteral("%1 rows were added to the table.").arg(more);
  }
  const int wanted = std::min(gridColumns, kMostTableColumns);
  if (wanted > t->tableColumns(table_)) {
    const int more = wanted - t->tableColumns(table_);
    int added = 0;
    for (int k = 0; k < more; ++k) {
      t->setSelStart(std::max(0, t->tableCellStart(table_, 1, t->tableColumns(table_)) - 1));
      t->setSelLength(0);
      if (!t->tableInsertColumn(2)) break;
      ++added;
    }
    if (added) said << QStringLiteral("%1 columns were added to the table.").arg(added);
  }
  if (gridColumns > t->tableColumns(table_))
    said << QStringLiteral("The grid's columns beyond %1 were not written: a table can have at most %2 columns.")
                .arg(t->tableColumns(table_))
                .arg(kMostTableColumns);
  if (chosen.size() > t->tableRows(table_))
    said << QStringLiteral("The grid's rows beyond %1 were not written.").arg(t->tableRows(table_));
  const int columns = std::min(gridColumns, t->tableColumns(table_));
  // A cell takes plain text when written, so only a cell whose text the
  // grid changes is written: the others keep their format.
  bool changed = !said.isEmpty();
  const auto write = [t, this, &changed](int r, int c, const QString &cell) {
    if (t->tableCellText(table_, r, c) == cell) return;
    t->setTableCellText(table_, r, c, cell);
    changed = true;
  };
  int target = 1;
  for (const QStringList &row : chosen) {
    if (target > t->tableRows(table_)) break;
    for (int c = 1; c <= columns; ++c) write(target, c, row.value(c - 1));
    ++target;
  }
  for (int r = target; r <= t->tableRows(table_); ++r)
    for (int c = 1; c <= columns; ++c) write(r, c, QString());
  if (DocumentWindowBase *doc = ActiveDocument(); changed && doc && doc->TXTextControl1 == t) MarkActiveTextAltered();
  if (!said.isEmpty()) msgBox(said.join(QStringLiteral("\r\n")), mb::OkOnly | mb::Information);
}

void frmTextToListview::ChooseFont() {
  ScribeSettings &s = G().settings;
  const QFont current = ListView1->font();
  std::array<int, 7> flags{};
  const QuickFontChoice choice =
      frmQuickNameSize::ask(current.family(), QString::number(qRound(current.pointSizeF())), flags, this);
  if (!choice.accepted || choice.fontName.isEmpty()) return;
  QFont f = current;
  f.setFamily(choice.fontName);
  s.set(gridline::FontName, choice.fontName);
  if (choice.size > 0) {
    f.setPointSizeF(choice.size);
    s.set(gridline::FontSize, qRound(double(choice.size)));
  }
  ListView1->setFont(f);
}

void frmTextToListview::TickAll(bool ticked) {
  for (int r = 1; r <= ListView1->RowCount(); ++r) ListView1->setCellCheckState(r, 1, ticked ? 1 : 0);
  showCounts();
}

void frmTextToListview::InsertOrDuplicateRow(int insert) {
  const int sel = currentRow();
  if (!sel || ListView1->ColCount() == 0) return;
  const int last = ListView1->AddRow();
  ListView1->setCellCheckVisible(last, 1, true);
  for (int r = last; r > sel; --r)
    for (int c = 1; c <= ListView1->ColCount(); ++c) ListView1->setCellValue(r, c, ListView1->CellText(r - 1, c));
  if (insert == 1)
    for (int c = 1; c <= ListView1->ColCount(); ++c) ListView1->setCellValue(sel, c, QString());
  showCounts();
  ShowCurrentCell();
}

void frmTextToListview::DeleteGridRow() {
  const int sel = currentRow();
  if (!sel) return;
  if (msgBox(QStringLiteral("Delete this line from grid?\r\n\r\nColumn 1: \"") + ListView1->CellText(sel, 1) +
                 QStringLiteral("\""),
             mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes)
    return;
  ListView1->RemoveRow(sel);
  if (ListView1->RowCount() > 0) ListView1->setCurRow(std::min(sel, ListView1->RowCount()));
  showCounts();
  ShowCurrentCell();
}

void frmTextToListview::AddColumn() {
  const int chosen = chosenColumn();
  addColumnHeader();
  fitColumns();
  const int n = ListView1->ColCount();
  if (chosen) {
    for (int r = 1; r <= ListView1->RowCount(); ++r) {
      for (int c = n; c > chosen + 1; --c) ListView1->setCellValue(r, c, ListView1->CellText(r, c - 1));
      ListView1->setCellValue(r, chosen + 1, QString());
    }
  }
  if (lstColumns->currentRow() < 0) lstColumns->setCurrentRow(0);
  showCounts();
}

void frmTextToListview::DeleteColumn() {
  const int chosen = chosenColumn();
  if (!chosen) return;
  if (msgBox(QStringLiteral("Delete this column from grid?\r\n\r\n\"Column ") + QString::number(chosen) + QStringLiteral("\""),
             mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes)
    return;
  const int n = ListView1->ColCount();
  for (int r = 1; r <= ListView1->RowCount(); ++r)
    for (int c = chosen; c < n; ++c) ListView1->setCellValue(r, c, ListView1->CellText(r, c + 1));
  ListView1->RemoveCol(n);
  delete lstColumns->takeItem(lstColumns->count() - 1);
  fitColumns();
  showCounts();
  ShowCurrentCell();
}

void frmTextToListview::CopyRow() {
  const int sel = currentRow();
  if (!sel) return;
  rowBuffer.clear();
  for (int c = 1; c <= ListView1->ColCount(); ++c) rowBuffer << ListView1->CellText(sel, c);
  txtColumnView->setPlainText(rowBuffer.join(QLatin1Char('\n')));
}

void frmTextToListview::CopyColumn() {
  const int chosen = chosenColumn();
  if (!chosen) return;
  rowBuffer.clear();
  for (int r = 1; r <= ListView1->RowCount(); ++r) rowBuffer << ListView1->CellText(r, chosen);
  txtColumnView->setPlainText(rowBuffer.join(QLatin1Char('\n')));
}

void frmTextToListview::PasteRow() {
  const int sel = currentRow();
  if (!sel) return;
  for (int c = 1; c <= std::min<int>(ListView1->ColCount(), int(rowBuffer.size())); ++c)
    ListView1->setCellValue(sel, c, rowBuffer[c - 1]);
  ShowCurrentCell();
}

void frmTextToListview::PasteColumn() {
  const int chosen = chosenColumn();
  if (!chosen) return;
  for (int r = 1; r <= std::min<int>(ListView1->RowCount(), int(rowBuffer.size())); ++r)
    ListView1->setCellValue(r, chosen, rowBuffer[r - 1]);
  ShowCurrentCell();
}

void frmTextToListview::MoveRow(int step) {
  const int sel = currentRow(), other = sel + step;
  if (!sel || other < 1 || other > ListView1->RowCount()) return;
  for (int c = 1; c <= ListView1->ColCount(); ++c) {
    const QString a = ListView1->CellText(sel, c);
    ListView1->setCellValue(sel, c, ListView1->CellText(other, c));
    ListView1->setCellValue(other, c, a);
  }
  ListView1->setCurRow(other);
  ListView1->view()->setFocus();
  ShowCurrentCell();
}

void frmTextToListview::CopyToClipboard() {
  const int answer = msgBox(QStringLiteral("Write rows of grid to Windows clipboard?") + kRowsChoice,
                            mb::YesNoCancel | mb::DefaultButton3 | mb::Question);
  if (answer == mb::Cancel) return;
  const QString text = QStringLiteral("\r\n") + rowsText(answer == mb::Yes) + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(text);
  ShowClipboardContents();
}

void frmTextToListview::TemporaryClipboard() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ClipInsertTarget"), -1);
  h.setValue(QStringLiteral("ClipDepositText"), QString());
  h.showStorageArea();
}

void frmTextToListview::PasteIntoCell() {
  // The viewer pastes into a text of its receivers, and the cell box is a
  // line edit: it takes the plain text that a scratch text received.  With
  // no receiver of its own the viewer pasted into the document under this
  // window.
  TextControl scratch;
  const ScopedTextReceiver cell(kGridEditorCallerCode, [&scratch] {
    TextReceiver r;
    r.text = &scratch;
    r.plainOnly = true;
    return r;
  });
  if (showClipboardViewerFor(kGridEditorCallerCode) != 1) return;
  txtCell->insert(scratch.text());
  txtCell->setFocus();
}

void frmTextToListview::CalculateTotal(bool mean) {
  const int chosen = chosenColumn();
  if (!chosen) return;
  double sum = 0;
  for (int r = 1; r <= ListView1->RowCount(); ++r) sum += cellValue(ListView1->CellText(r, chosen));
  const int n = ListView1->RowCount();
  txtResult->setText(gridNumberText(mean ? (n ? sum / n : 0) : sum));
}

void frmTextToListview::FindNext() {
  const QString what = txtFind->text();
  G().settings.set(gridline::FindText, what);
  const int chosen = chosenColumn();
  if (what.isEmpty() || !chosen) return;
  for (int r = currentRow() + 1; r <= ListView1->RowCount(); ++r)
    if (ListView1->CellText(r, chosen).contains(what, Qt::CaseSensitive)) {
      ListView1->setCurRow(r);
      ListView1->EnsureVisibleRow(r);
      ShowCurrentCell();
      return;
    }
  msgBox(QStringLiteral("No (further) find for:\r\n\r\n\"") + what + QStringLiteral("\""), mb::OkOnly | mb::Information);
}

void frmTextToListview::SortBy(int column) {
  if (ListView1->RowCount() < 2 || column < 1 || column > ListView1->ColCount()) return;
  sortDescending_ = column == sortedColumn_ ? !sortDescending_ : false;
  sortedColumn_ = column;
  struct Row {
    QStringList cells;
    int tick;
  };
  QList<Row> all;
  const QList<QStringList> texts = rows();
  for (int r = 1; r <= texts.size(); ++r) all.append(Row{texts[r - 1], ListView1->CellCheckState(r, 1)});
  std::stable_sort(all.begin(), all.end(), [&](const Row &a, const Row &b) {
    const QString &x = a.cells[column - 1], &y = b.cells[column - 1];
    return sortDescending_ ? cellSortsBefore(y, x) : cellSortsBefore(x, y);
  });
  ListView1->BeginUpdate();
  for (int r = 1; r <= all.size(); ++r) {
    for (int c = 1; c <= ListView1->ColCount(); ++c) ListView1->setCellValue(r, c, all[r - 1].cells[c - 1]);
    ListView1->setCellCheckState(r, 1, all[r - 1].tick);
  }
  ListView1->EndUpdate();
  ShowCurrentCell();
}

bool frmTextToListview::ownKey(QWidget *focus, QKeyCombination key) {
  const bool inGrid = focus && (focus == ListView1->view() || ListView1->isAncestorOf(focus));
  if (!inGrid && focus != txtCell) return false;
  const Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
  const int k = key.key();
  auto is = [&](Qt::KeyboardModifiers m, int code) { return mods == m && k == code; };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
  Host &h = Host::current();
  if (inGrid && is(Qt::NoModifier, Qt::Key_Escape)) {
    close();
  } else if (is(Qt::NoModifier, Qt::Key_F2) || is(ctrl, Qt::Key_F5)) {
    ShowDirectoryLister(1, QString());
  } else if (is(alt, Qt::Key_U)) {
    TextControl scratch;
    scratch.setText(txtCell->text());
    FollowLinkInText(scratch, 1);
  } else if (is(ctrl, Qt::Key_K)) {
    if (txtCell->hasSelectedText()) {
      h.setValue(QStringLiteral("HeldWordListText"),
                 QString(h.value(QStringLiteral("HeldWordListText")).toString() + txtCell->selectedText() + QLatin1Char('\r')));
      h.showWordList();
    } else {
      h.setValue(QStringLiteral("WordListPick"), QString());
      h.showWordList();
      const QString pick = h.value(QStringLiteral("WordListPick")).toString();
      if (!pick.isEmpty()) txtCell->insert(pick);
    }
  } else if (is(shift | alt, Qt::Key_Q)) {
    vh::RunUnavailableProgram();
  } else if (is(alt, Qt::Key_F1)) {
    ShowTopicalNotes(1);
  } else if (is(ctrl | shift, Qt::Key_F9) || is(ctrl | alt, Qt::Key_X)) {
    ExploreFolder(FolderOfActiveText(), this);
  } else if (is(ctrl | shift, Qt::Key_F1)) {
    OpenSmallExplorer(FolderOfActiveText());
  } else if (inGrid && is(ctrl, Qt::Key_V)) {
    PasteIntoCell();
  } else if (inGrid && (is(ctrl | shift, Qt::Key_5) || is(ctrl | shift, Qt::Key_Percent))) {
    if (DocumentWindowBase *doc = ActiveDocument(); doc && doc->TXTextControl1) CalculateSelection(*doc->TXTextControl1, this);
  } else if (inGrid && is(ctrl | alt, Qt::Key_F5)) {
    OpenWebmail();
  } else if (is(ctrl | alt, Qt::Key_D)) {
    ToggleDesktop();
  } else {
    return false;
  }
  return true;
}

void frmTextToListview::reject() {
  // Escape closes from the grid only: in the cell and find boxes it would
  // ask to leave in the middle of typing.
  QWidget *focus = focusWidget();
  if (focus && (focus == ListView1->view() || ListView1->isAncestorOf(focus))) close();
}

void frmTextToListview::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmTextToListview::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The columns were sized before the window had its size; the grid has
  // its own only now.
  fitColumns();
}

void frmTextToListview::closeEvent(QCloseEvent *event) {
  if (msgBox(QStringLiteral("Exit this level?\r\n\r\nData is NOT automatically saved."),
             mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes) {
    event->ignore();
    return;
  }
  G().settings.set(gridline::Width, pixelsToTwips(width()));
  G().settings.set(gridline::Height, pixelsToTwips(height()));
  event->accept();
  QDialog::done(QDialog::Rejected);
}

}  // namespace vh::scribe
