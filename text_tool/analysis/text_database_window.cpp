#include "text_tool/analysis/text_database_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/cell_viewer.h"
#include "common/text_windows/clock_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

namespace {
// Settings lines of the window.
constexpr int kTablePathLine = 61, kFontNameLine = 62, kFontSizeLine = 63, kBackColourLine = 64, kRowHeightLine = 95,
              kCellFontNameLine = 96, kCellFontSizeLine = 97, kLeftLine = 143, kTopLine = 144, kWidthLine = 145,
              kHeightLine = 146;

// Column widths and the window's state are kept for the run only.
QList<int> &keptColumnWidths() {
  static QList<int> widths;
  return widths;
}
bool &keptMaximised() {
  static bool maximised = false;
  return maximised;
}

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor &) = delete;
  WaitCursor &operator=(const WaitCursor &) = delete;
};

QString thousands(qint64 n) { return formatNumber(double(n), QStringLiteral("###,###,###")); }

// The kept grid colour; 0 is no colour chosen (the colour dialog never
// keeps it), which leaves the grid white rather than black under its
// black text.
long keptTxtDbBackColour(const WorkbenchSettings &s) {
  const long kept = s.text(kBackColourLine).isEmpty() ? 0 : long(s.number(kBackColourLine));
  return kept > 0 ? kept : 16777215;
}
}  // namespace

QString textDatabaseCopyText(const TextToolTable &table) {
  QString out;
  for (const QStringList &row : table.rows) out += row.join(QString()) + QStringLiteral("\r\n");
  return out;
}

bool isForeignDatabaseFile(const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("dbf") || suffix == QLatin1String("mdb") || suffix == QLatin1String("accdb");
}

// --- frmDesignTable ---

frmDesignTable::frmDesignTable(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDesignTable"));
  setWindowTitle(QStringLiteral("Devise columns for new table"));
  titles = QStringList(kTextToolTableMaxColumns, QString());
  auto *layout = new QGridLayout(this);
  lstColumns = objectNamed(new QTreeWidget(this), "lstColumns");
  lstColumns->setHeaderLabels({QStringLiteral("Number"), QStringLiteral("Title")});
  lstColumns->setRootIsDecorated(false);
  lstColumns->setAllColumnsShowFocus(true);
  for (int i = 0; i < kTextToolTableMaxColumns; ++i) {
    auto *item = new QTreeWidgetItem(lstColumns, {QString::number(i + 1), QString()});
    item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(i + 1)));
  }
  lstColumns->setCurrentItem(lstColumns->topLevelItem(0));
  lstColumns->setMinimumSize(360, 300);
  layout->addWidget(lstColumns, 0, 0, 1, 4);
  txtColumnName = objectNamed(new QLineEdit(this), "txtColumnName");
  layout->addWidget(txtColumnName, 1, 0, 1, 4);
  auto button = [this, layout](const char *name, const QString &caption, int column, std::function<void()> f) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(f));
    layout->addWidget(b, 2, column);
  };
  button("cmdAssign", QStringLiteral("&Assign label to column"), 0, [this] { AssignLabel(); });
  button("cmdDelete", QStringLiteral("&Delete Entry"), 1, [this] { DeleteEntry(); });
  button("cmdCancel", QStringLiteral("&Cancel"), 2, [this] { reject(); });
  button("cmdMakeTable", QStringLiteral("&MakeTable"), 3, [this] { MakeTable(); });
  connect(txtColumnName, &QLineEdit::returnPressed, this, [this] { AssignLabel(); });
}

QStringList frmDesignTable::ask(QWidget *parent) {
  frmDesignTable window(parent);
  runModal(window);
  return window.made;
}

void frmDesignTable::AssignLabel() {
  QTreeWidgetItem *item = lstColumns->currentItem();
  if (!item || txtColumnName->text().trimmed().isEmpty()) return;
  const int i = lstColumns->indexOfTopLevelItem(item);
  titles[i] = txtColumnName->text();
  item->setText(1, titles[i]);
  txtColumnName->clear();
  if (i + 1 < lstColumns->topLevelItemCount()) lstColumns->setCurrentItem(lstColumns->topLevelItem(i + 1));
  txtColumnName->setFocus();
}

void frmDesignTable::DeleteEntry() {
  QTreeWidgetItem *item = lstColumns->currentItem();
  if (!item) return;
  const int i = lstColumns->indexOfTopLevelItem(item);
  if (msgBox(QStringLiteral("Delete this entry ?\r\n\r\n") + titles[i] + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  titles[i].clear();
  item->setText(1, QString());
}

void frmDesignTable::MakeTable() {
  made.clear();
  for (const QString &t : titles)
    if (!t.isEmpty()) made << t;
  accept();
}

// --- frmTxtDb ---

frmTxtDb::frmTxtDb(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmTxtDb"));
  setWindowTitle(QStringLiteral("Text database"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto add = [this](QMenu *menu, const char *name, const QString &caption, const QString &keys,
                    std::function<void()> f) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, std::move(f));
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  add(file, "mnuNewTable", QStringLiteral("&New table"), QStringLiteral("Ctrl+N"), [this] { NewTable(); });
  add(file, "mnuLoadTable", QStringLiteral("&Load table"), QStringLiteral("Ctrl+L"), [this] { OpenTable(1); });
  add(file, "mnuSave", QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), [this] { Save(); });
  add(file, "mnuInfo", QStringLiteral("&Info"), QStringLiteral("Ctrl+I"), [this] { ShowInfo(); });
  add(file, "mnuDateTime", QStringLiteral("&Date and time"), QStringLiteral("Shift+F11"), [this] {
    frmShowTimer::showModal(this);
    TxtDbGrid->setFocus();
  });
  add(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  add(edit, "mnuEditCell", QStringLiteral("&Edit table cell"), QStringLiteral("F12"), [this] { EditCell(); });
  add(edit, "mnuSizeOfWindow", QStringLiteral("Si&ze of window"), QStringLiteral("F4"), [this] {
    if (isMaximized()) showNormal();
    else showMaximized();
  });
  add(edit, "mnuRefreshWidths", QStringLiteral("&Refresh column widths"), QStringLiteral("F8"),
      [this] { RefreshColumnWidths(); });
  add(edit, "mnuFind", QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), [this] { Find(); });
  add(edit, "mnuDeleteRow", QStringLiteral("&Delete current row"), QStringLiteral("Ctrl+D"),
      [this] { DeleteCurrentRow(); });
  add(edit, "mnuCopyToText", QStringLiteral("&Copy to text"), QStringLiteral("F5"), [this] { CopyToText(); });
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  add(view, "mnuColour", QStringLiteral("Colo&ur"), QString(), [this] { ChooseColour(); });
  add(view, "mnuFont", QStringLiteral("Fo&nt"), QString(), [this] { ChooseFont(); });

  TxtDbGrid = objectNamed(new Grid(this), "TxtDbGrid");
  TxtDbGrid->setEditable(true);
  layout->addWidget(TxtDbGrid, 1);
  connect(TxtDbGrid, &Grid::AfterCommitEdit, this, [this](int row, int col) {
    if (filling_ || row < 1 || size_t(row) > table.rows.size() || col < 1 || col > table.titles.size()) return;
    table.rows[size_t(row - 1)][col - 1] = TxtDbGrid->CellValue(row, col).toString();
    altered = true;
  });
  connect(TxtDbGrid, &Grid::DblClick, this, [this](int row, int col) {
    if (row > 0 && col > 0) editCellAt(row - 1, col - 1, -1);
  });
  // Down on the last row adds a row, as the grid's new-row line does.
  connect(
      TxtDbGrid, &Grid::KeyDown, this,
      [this](int &vkCode, int &shift) {
        if (vkCode == vk::F10 && shift == 0) {
          vkCode = 0;
          Save();
        } else if ((vkCode == 'L' || vkCode == 'R') && (shift & shift::Ctrl)) {
          // Ctrl+L itself is "&Load table"; Ctrl+Alt+L, Ctrl+R and
          // Ctrl+Alt+R dock filling the room, with Shift keeping the width.
          Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
          if (shift & shift::Shift) modifiers |= Qt::ShiftModifier;
          if (shift & shift::Alt) modifiers |= Qt::AltModifier;
          if (DockFormByKey(&wb_.main(), this, vkCode == 'L' ? Qt::Key_L : Qt::Key_R, modifiers)) vkCode = 0;
        } else if (vkCode == vk::Down && shift == 0 && !table.titles.isEmpty() &&
                   TxtDbGrid->CurRow() == int(table.rows.size())) {
          vkCode = 0;
          table.rows.push_back(QStringList(table.titles.size(), QString()));
          const int r = TxtDbGrid->AddRow();
          TxtDbGrid->setCurCell(r, std::max(TxtDbGrid->CurCol(), 1));
          altered = true;
        }
      },
      Qt::DirectConnection);

  Frame3 = objectNamed(new QGroupBox(this), "Frame3");
  auto *f3 = new QVBoxLayout(Frame3);
  lblInfo = objectNamed(new QLabel(Frame3), "lblInfo");
  f3->addWidget(lblInfo);
  auto *hide = objectNamed(new QPushButton(QStringLiteral("&Hide info window"), Frame3), "cmdHideInfo");
  connect(hide, &QPushButton::clicked, Frame3, &QWidget::hide);
  f3->addWidget(hide);
  markAsOverlay(Frame3);
  Frame3->hide();

  const WorkbenchSettings &s = wb_.settings;
  const int w = std::max(int(s.number(kWidthLine)), 9000), h = std::max(int(s.number(kHeightLine)), 6000);
  resize(twipsToPixels(w), twipsToPixels(h));
  if (s.number(kLeftLine) > 0) move(twipsToPixels(int(s.number(kLeftLine))), twipsToPixels(int(s.number(kTopLine))));
  FitFormIntoWorkArea(&wb_.main(), this);
  QFont f = TxtDbGrid->font();
  if (!s.text(kFontNameLine).isEmpty()) f.setFamily(s.text(kFontNameLine));
  if (s.number(kFontSizeLine) > 0) f.setPointSize(int(s.number(kFontSizeLine)));
  f.setBold(false);
  f.setItalic(false);
  TxtDbGrid->setFont(f);
  TxtDbGrid->setBackColor(keptTxtDbBackColour(s));
  if (s.number(kRowHeightLine) > 0) TxtDbGrid->setDefaultRowHeight(twipsToPixels(int(s.number(kRowHeightLine))));
  TxtDbTablePath = s.text(kTablePathLine);
}

QString frmTxtDb::showModal(Workbench &wb, QWidget *parent) {
  frmTxtDb window(wb, parent);
  if (!window.TxtDbTablePath.isEmpty()) window.OpenTable(0);
  else window.OpenTable(1);
  window.altered = false;
  if (keptMaximised()) window.setWindowState(Qt::WindowMaximized);
  runModal(window);
  return window.TxtDbCopyText;
}

bool frmTxtDb::runCommand(const QString &name) {
  for (QAction *a : findChildren<QAction *>(name)) {
    a->trigger();
    return true;
  }
  return false;
}

void frmTxtDb::OpenTable(int mode) {
  WaitCursor wait;
  QString path = TxtDbTablePath;
  if (mode == 1) {
    // The program's file chooser, or the system's dialog where the
    // extended file interface is switched off.
    wb_.DialogKind = dialogkind::TextDatabases;
    wb_.FilePattern = QStringLiteral("*.dbf;*.tbx;*.mdb;*.accdb");
    wb_.DialogTitle = QStringLiteral("Get text database");
    wb_.ChooseFiles(1);
    wb_.DialogKind = dialogkind::Texts;
    path = Host::current().DialogResult == 1 && wb_.ChosenCount > 0 ? wb_.ChosenFiles.value(0) : QString();
    if (path.isEmpty()) return;
    // Another table read in would drop the changes of this one.
    if (!mayGiveUpTable()) return;
  }
  ReadTable(path);
}

bool frmTxtDb::ReadTable(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  // dBASE and Access tables are no text: read by the line rules they would
  // make a table of nothing, which a save would then write over them.
  if (isForeignDatabaseFile(path)) {
    msgBox(QStringLiteral("This window reads only text-database tables (*.tbx):") + QStringLiteral("\r\n\r\n") + path,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // Read in parts to the end or not at all: a read that fails part-way
  // would give a table cut short, which a save would then write over the
  // whole file; one larger than the memory left is refused, not the end
  // of the program.
  QByteArray bytes;
  QString reason;
  if (readListFileBytes(path, &bytes, &reason) != ListFileStatus::Ok) {
    ShowCannotLoadFile(path, QStringLiteral("Current dir.: ") + QDir::currentPath() +
                                 (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason));
    return false;
  }
  const TextToolTableReadResult r = readTextToolTableFile(bytes);
  if (r.tooManyColumns) {
    // Table and path stay as they were: a save must not write a broken
    // table over the file.
    msgBox(textToolTableColumnLimitText(), mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  if (!r.looksLikeTable) {
    msgBox(QStringLiteral("This file holds no text-database table:\r\n\r\n") + path, mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  if (r.passedOverText)
    msgBox(QStringLiteral("Some text of this file lies outside the cells of its table and is not shown; the table "
                          "is saved only under another name, so that the file keeps it:\r\n\r\n") +
               path,
           mb::OkOnly | mb::Exclamation, QString(), this);
  else if (r.mixedForm)
    msgBox(QStringLiteral("This file mixes two encodings or kinds of line end, which a table saved by this window "
                          "cannot keep; the table is saved only under another name, so that the file keeps them:"
                          "\r\n\r\n") +
               path,
           mb::OkOnly | mb::Exclamation, QString(), this);
  lossyPath_ = notHeldWholePath(r.passedOverText || r.mixedForm, path);
  lossyReason_ = r.passedOverText ? QStringLiteral("text outside the cells of its table")
                                  : QStringLiteral("two encodings or kinds of line end");
  table = r.table;
  TxtDbTablePath = path;
  wb_.settings.set(kTablePathLine, path);
  TxtDbGrid->setBackColor(table.header.backColour > 0 ? long(table.header.backColour) : keptTxtDbBackColour(wb_.settings));
  if (!table.header.fontName.isEmpty() || table.header.fontSize > 0) {
    QFont font = TxtDbGrid->font();
    if (!table.header.fontName.isEmpty()) font.setFamily(table.header.fontName);
    if (table.header.fontSize > 0) font.setPointSize(table.header.fontSize);
    TxtDbGrid->setFont(font);
  }
  BuildGridColumns();
  altered = false;
  return true;
}

void frmTxtDb::BuildGridColumns() {
  if (table.titles.isEmpty()) return;
  filling_ = true;
  TxtDbGrid->BeginUpdate();
  TxtDbGrid->Clear(true);
  for (const QString &title : table.titles) TxtDbGrid->AddCol(QString(), title);
  TxtDbGrid->setRowCount(int(table.rows.size()));
  for (size_t r = 0; r < table.rows.size(); ++r)
    for (int c = 0; c < table.titles.size(); ++c) TxtDbGrid->setCellValue(int(r) + 1, c + 1, table.rows[r][c]);
  TxtDbGrid->EndUpdate();
  filling_ = false;
  setWindowTitle(TxtDbTablePath);
  const QList<int> &kept = keptColumnWidths();
  if (!kept.isEmpty() && kept.value(0) > 0) {
    for (int c = 0; c < table.titles.size() && c < kept.size(); ++c) TxtDbGrid->setColWidth(c + 1, kept[c]);
  } else {
    RefreshColumnWidths();
  }
  if (TxtDbGrid->RowCount() > 0) TxtDbGrid->setCurCell(1, 1);
}

void frmTxtDb::RefreshColumnWidths() {
  if (table.titles.isEmpty()) return;
  // Before the window is first shown the grid has no width of its own yet.
  const int gridWidth = std::max(TxtDbGrid->width(), width() - 24);
  const int w = int(gridWidth / (table.titles.size() * 1.02));
  const QFontMetrics metrics(TxtDbGrid->font());
  // No column narrower than its title.
  for (int c = 1; c <= table.titles.size(); ++c)
    TxtDbGrid->setColWidth(c, std::max({w, 40, metrics.horizontalAdvance(table.titles[c - 1]) + 24}));
}

bool frmTxtDb::WriteTable(const QString &path) {
  if (savesOverNotHeldWhole(lossyPath_, path)) {
    msgBox(QStringLiteral("This file holds ") + lossyReason_ +
               QStringLiteral(", which saving over it would lose; please save the table under another name:\r\n\r\n") +
               path,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  WaitCursor wait;
  const TableFileWriteResult w = writeTextToolTableFile(table, path, kTxtDbDeletedCell);
  QString error;
  if (!writeWholeFile(path, w.bytes, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return false;
  }
  altered = false;
  setWindowTitle(path);
  if (!w.changedCells.isEmpty())
    msgBox(tableFileChangedCellsText(w.changedCells), mb::OkOnly | mb::Information, QString(), this);
  return true;
}

bool frmTxtDb::Save() {
  TxtDbGrid->FinishEdit();
  const QString folder = QDir::currentPath();
  const QString path = askFileFromTree(QStringLiteral("Save text database to disk"), QString(), TxtDbTablePath, true);
  QDir::setCurrent(folder);
  if (path.isEmpty()) return false;
  if (isForeignDatabaseFile(path)) {
    msgBox(QStringLiteral("A text-database table is saved as a *.tbx file, never over a dBASE or Access table:") +
               QStringLiteral("\r\n\r\n") + path,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  if (!WriteTable(path)) return false;
  TxtDbTablePath = path;
  wb_.settings.set(kTablePathLine, path);
  return true;
}

void frmTxtDb::NewTable() {
  const QStringList titles = frmDesignTable::ask(this);
  if (titles.isEmpty() || !mayGiveUpTable()) return;
  table = TextToolTable{};
  table.header.backColour = qint32(keptTxtDbBackColour(wb_.settings));
  table.header.fontName = TxtDbGrid->font().family();
  table.header.fontSize = TxtDbGrid->font().pointSize();
  table.titles = titles.mid(0, kTextToolTableMaxColumns);
  table.rows.push_back(QStringList(table.titles.size(), QString()));
  TxtDbTablePath = QStringLiteral("NewTextDatabase.tbx");
  // A new table replaces a file only through the save question.
  lossyPath_.clear();
  BuildGridColumns();
  altered = false;
}

void frmTxtDb::editCellAt(int row, int column, int findStart) {
  if (row < 0 || size_t(row) >= table.rows.size() || column < 0 || column >= table.titles.size()) return;
  const WorkbenchSettings &s = wb_.settings;
  CellViewerValues v;
  v.cellText = table.rows[size_t(row)][column];
  v.fontName = s.text(kCellFontNameLine);
  v.fontSize = int(s.number(kCellFontSizeLine));
  v.cellSelStart = findStart;
  v.findString = lastFind;
  // The font has its settings lines; the place lasts for the run.
  takeKeptCellViewerPlace(v);
  const int status = frmViewCell::showModal(v, &wb_.main(), this);
  keepCellViewerPlace(v);
  if (status == kCellWrittenBack) {
    table.rows[size_t(row)][column] = v.cellText;
    filling_ = true;
    TxtDbGrid->setCellValue(row + 1, column + 1, v.cellText);
    filling_ = false;
    altered = true;
  }
  wb_.settings.set(kCellFontNameLine, v.fontName);
  wb_.settings.set(kCellFontSizeLine, v.fontSize);
  TxtDbGrid->setFocus();
}

void frmTxtDb::EditCell() {
  TxtDbGrid->FinishEdit();
  editCellAt(TxtDbGrid->CurRow() - 1, TxtDbGrid->CurCol() - 1, -1);
}

void frmTxtDb::Find() {
  TxtDbGrid->FinishEdit();
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter string to find in text database."), QString(), lastFind, this);
  if (!answer || answer->isEmpty()) return;
  lastFind = *answer;
  int r = 0, c = 0, at = 0;
  if (!findInTextToolTable(table, std::max(TxtDbGrid->CurRow() - 1, 0), TxtDbGrid->CurCol() - 1, lastFind, &r, &c, &at)) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) match for this string !\r\n\r\n\"") + lastFind + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  TxtDbGrid->setFocus();
  TxtDbGrid->setCurCell(r + 1, c + 1);
  editCellAt(r, c, at);
}

void frmTxtDb::DeleteCurrentRow() {
  TxtDbGrid->FinishEdit();
  const int row = TxtDbGrid->CurRow() - 1;
  if (row < 0 || size_t(row) >= table.rows.size()) return;
  const QString cells = table.rows[size_t(row)].join(QString());
  if (msgBox(QStringLiteral("Delete the currently selected row ?\r\n\r\n") + cells +
                 QStringLiteral("\r\n\r\nN.B.: Such rows will not be saved to disk.\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  filling_ = true;
  for (int c = 0; c < table.titles.size(); ++c) {
    table.rows[size_t(row)][c] = kTxtDbDeletedCell;
    TxtDbGrid->setCellValue(row + 1, c + 1, kTxtDbDeletedCell);
  }
  filling_ = false;
  altered = true;
  TxtDbGrid->setFocus();
}

void frmTxtDb::CopyToText() {
  TxtDbGrid->FinishEdit();
  TxtDbCopyText = textDatabaseCopyText(table);
  close();
}

void frmTxtDb::ShowInfo() {
  const QFileInfo fi(TxtDbTablePath);
  Frame3->setTitle(TxtDbTablePath);
  lblInfo->setText(QStringLiteral("No. of rows:  ") + thousands(qint64(table.rows.size())) +
                   QStringLiteral("\nFile size:  ") + thousands(fi.exists() ? fi.size() : 0) +
                   QStringLiteral("\nArchived:  ") +
                   (fi.exists() ? QLocale(QLocale::English).toString(fi.lastModified(), QLocale::ShortFormat) : QString()));
  Frame3->adjustSize();
  // The frame's caption is the whole path, as far as the window is wide.
  const int titleWidth = Frame3->fontMetrics().horizontalAdvance(TxtDbTablePath) + 32;
  Frame3->resize(std::min(std::max(Frame3->width(), titleWidth), width()), Frame3->height());
  Frame3->move((width() - Frame3->width()) / 2, std::max(0, (height() - Frame3->height()) / 2 - twipsToPixels(320)));
  Frame3->show();
  Frame3->raise();
}

void frmTxtDb::ChooseColour() {
  const long current = TxtDbGrid->BackColor();
  const long picked = PickColour(this, true, current);
  if (picked <= 0) return;
  wb_.settings.set(kBackColourLine, qint64(picked));
  table.header.backColour = qint32(picked);
  TxtDbGrid->setBackColor(picked);
}

void frmTxtDb::ChooseFont() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("QuickFontApplied"), 0);
  h.setValue(QStringLiteral("QuickFontName"), TxtDbGrid->font().family());
  h.setValue(QStringLiteral("QuickFontSize"), TxtDbGrid->font().pointSize());
  h.showQuickFontDialog();
  if (h.value(QStringLiteral("QuickFontApplied")).toInt() != 1) return;
  QFont f = TxtDbGrid->font();
  const QString name = h.value(QStringLiteral("QuickFontName")).toString();
  const int size = int(std::lround(h.value(QStringLiteral("QuickFontSize")).toDouble()));
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSize(size);
  TxtDbGrid->setFont(f);
  wb_.settings.set(kFontNameLine, f.family());
  wb_.settings.set(kFontSizeLine, f.pointSize());
  table.header.fontName = f.family();
  table.header.fontSize = f.pointSize();
}

void frmTxtDb::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
    Save();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmTxtDb::mayGiveUpTable() {
  // Text typed into a cell whose editor is still open is the table's too.
  TxtDbGrid->FinishEdit();
  if (!altered) return true;
  QApplication::beep();
  const int answer = msgBox(QStringLiteral("The text database has been changed.\r\n\r\n") + TxtDbTablePath +
                                QStringLiteral("\r\n\r\nDo you want to save the changes?\r\n"),
                            mb::YesNoCancel | mb::Exclamation, wb_.main().windowTitle(), this);
  return answer == mb::No || (answer == mb::Yes && Save());
}

bool frmTxtDb::finishClosing() {
  if (!mayGiveUpTable()) {
    // Nothing goes into the text while the window stays open.
    TxtDbCopyText.clear();
    return false;
  }
  keepSettings();
  return true;
}

void frmTxtDb::closeEvent(QCloseEvent *event) {
  // QDialog's own close step ends in done(), which must not ask again.
  if (!closingNow_ && !finishClosing()) {
    event->ignore();
    return;
  }
  const bool nested = closingNow_;
  closingNow_ = true;
  QDialog::closeEvent(event);
  closingNow_ = nested;
}

void frmTxtDb::done(int result) {
  if (!closingNow_ && !finishClosing()) return;
  const bool nested = closingNow_;
  closingNow_ = true;
  QDialog::done(result);
  closingNow_ = nested;
}

void frmTxtDb::keepSettings() {
  WorkbenchSettings &s = wb_.settings;
  keptMaximised() = isMaximized();
  if (!isMaximized()) {
    s.set(kLeftLine, pixelsToTwips(x()));
    s.set(kTopLine, pixelsToTwips(y()));
    s.set(kWidthLine, pixelsToTwips(width()));
    s.set(kHeightLine, pixelsToTwips(height()));
  }
  s.set(kRowHeightLine, pixelsToTwips(TxtDbGrid->DefaultRowHeight()));
  QList<int> &widths = keptColumnWidths();
  widths.clear();
  for (int c = 1; c <= TxtDbGrid->ColCount(); ++c) widths << TxtDbGrid->ColWidth(c);
}

}  // namespace vh::workbench
