#include "common/database_windows/table_viewer.h"
#include "common/database_windows/font_chooser.h"
#include "common/format_dialogs/quick_font_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_commands.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/database_windows/cell_size_dialog.h"
#include "common/database_windows/column_widths.h"
#include "common/database_windows/database_info.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/grid_symbols.h"
#include "common/database_windows/record_text.h"
#include "common/database_windows/record_tools.h"
#include "common/database_windows/select_window.h"
#include "common/database_windows/table_grid_moves.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/structure_panel.h"
#include "common/database_windows/table_structure.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/report_forms/report_export.h"

namespace vh {

namespace {

// The settings roles of the viewer.
const QString kFontName = QStringLiteral("Viewer.GridFontName");
const QString kFontSize = QStringLiteral("Viewer.GridFontSize");
const QString kFontStyle = QStringLiteral("Viewer.GridFontStyle");
const QString kWidthsPath = QStringLiteral("Viewer.ColumnWidthsPath");
const QString kUseWidths = QStringLiteral("Viewer.UseStoredWidths");
const QString kHeightStep = QStringLiteral("Viewer.CellHeightStep");
const QString kWidthStep = QStringLiteral("Viewer.CellWidthStep");

// A help text larger than this is no help text; it is not read.
constexpr qint64 kMaxHelpBytes = 4 * 1024 * 1024;
// The column-widths file holds a short line per column.
constexpr qint64 kMaxWidthsBytes = 1024 * 1024;

int roleNumber(const QString &role) { return Host::current().setting(role, 0).toInt(); }

frmDatabase::TableOpener &viewerTableOpener() {
  static frmDatabase::TableOpener opener;
  return opener;
}

// A command that needs a table, given none.
void sayNoTableLoaded() {
  QApplication::beep();
  msgBox(QStringLiteral("No database loaded yet !"), mb::OkOnly | mb::Exclamation);
}

std::unique_ptr<dbase::Table> openViewerTable(const QString &path, dbase::Table::Mode mode, dbase::Problem *problem) {
  if (viewerTableOpener()) return viewerTableOpener()(path, mode, problem);
  return dbase::Table::open(path, mode, problem);
}

}  // namespace

ViewerSession &viewerSession() {
  static ViewerSession session;
  return session;
}

int cellHeightOfStep(int step) {
  static const int heights[] = {200, 300, 400, 500};
  return step >= 0 && step <= 3 ? heights[step] : -1;
}

int cellWidthOfStep(int step) {
  static const int widths[] = {1040, 1544, 2000, 3000, 4000, 5000};
  return step >= 0 && step <= 5 ? widths[step] : -1;
}

int gridFontStyleOf(const QFont &font) {
  if (font.bold() && font.italic()) return 4;
  if (font.italic()) return 3;
  if (font.bold()) return 2;
  return 1;
}

QFont applyGridFontSettings(QFont font, const QString &name, int size, int style) {
  // A name the system has no font for would be replaced by its fallback
  // font: the grid keeps its own name and size instead.  A name the system
  // stands another font in for ("Arial" by one of the same measures) is a
  // font it has.
  const auto known = [](const QString &family) {
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return true;
    const QString resolved = QFontInfo(QFont(family)).family();
    return !resolved.isEmpty() && resolved != QFontInfo(QFont(QStringLiteral("No Such Font Family"))).family();
  };
  if (!name.isEmpty() && known(name)) {
    font.setFamily(name);
    if (size > 0) font.setPointSize(size);
  }
  switch (style) {
    case 1: font.setBold(false); font.setItalic(false); break;
    case 2: font.setBold(true); font.setItalic(false); break;
    case 3: font.setBold(false); font.setItalic(true); break;
    default: break;
  }
  return font;
}

QList<int> proportionalWidths(const QList<int> &keptLengths, int windowWidth) {
  qint64 sum = 0;
  for (int l : keptLengths) sum += l;
  if (sum <= 0) return {};
  const int unit = int(roundHalfEven(double(windowWidth) / double(sum)));
  QList<int> widths;
  for (int l : keptLengths) widths.push_back((l + 1) * unit);
  return widths;
}

// --- The window -----------------------------------------------------------

frmDatabase::frmDatabase(const QString &viewFolder, const QString &viewFileName, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDatabase"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  grdDataGrid = objectNamed(new Grid(this), "grdDataGrid");
  lblStatus = objectNamed(new QLabel(this), "lblStatus");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  layout->addWidget(grdDataGrid, 1);
  layout->addWidget(lblStatus);
  buildMenus();
  buildFrames();
  // Alt and a frame button's letter press it ahead of the menu bar's titles
  // that share the letter ("&First" and "&File", "&Next" and "&Navigate",
  // "&End" and "&Edit"), which Qt would find together and press neither.
  keepWindowKeysFirst(this, [this](QWidget *, QKeyCombination key) {
    return pressButtonByAltLetter({frameRecord, FrameStructure, FrameHelp, frameClipList, FrameSearch, FrameClone}, key);
  });
  connect(grdDataGrid, &Grid::KeyDown, this, &frmDatabase::onGridKeyDown, Qt::DirectConnection);
  // The record tools' keys reach the grid before the menus' mnemonics.
  grdDataGrid->KeepKeysFromShortcuts({Qt::ALT | Qt::Key_X, Qt::ALT | Qt::Key_C, Qt::ALT | Qt::Key_V,
                                      Qt::ALT | Qt::Key_D, Qt::ALT | Qt::Key_R, Qt::ALT | Qt::Key_S});

  // The opening, in its order.
  ApplyMenuFont(menuBar);
  FitToMainWindow();
  FolderBeforeViewer = QDir::currentPath();
  exportChoices().OutputDbName.clear();
  exportChoices().OnlyVisibleFields = 0;
  ViewerHelpPath = QDir(programFolder()).filePath(programTitle() + QStringLiteral("_Database.tip"));
  FieldsForViewMode = 0;
  ViewerFolder = viewFolder;
  ViewerFileName = viewFileName;
  if (!ViewerFolder.isEmpty() && QFileInfo(ViewerFolder).isDir()) QDir::setCurrent(ViewerFolder);
  readStructure();
  openTable();
  // The caption names the file as it is found on disk.
  setWindowTitle(QDir(ViewerFolder).filePath(ViewerFileName));
  ApplyGridFont();
  ApplyGridSizes();
  if (roleNumber(kUseWidths) == 1) GetColumnWidths(0);
  SelectFieldFlags = QList<int>(ViewerFieldCount + 1, 0);
  selectFieldFlags() = SelectFieldFlags;
}

frmDatabase::~frmDatabase() {
  // The grids let go of the tables before the tables go.
  grdDataGrid->SetRecordSource(nullptr);
  grdDataGridTwo->SetRecordSource(nullptr);
}

void frmDatabase::showModal(const QString &viewFolder, const QString &viewFileName, QWidget *parent) {
  frmDatabase viewer(viewFolder, viewFileName, parent);
  runModal(viewer);
}

bool frmDatabase::tableOpen() const { return source_ != nullptr; }

void frmDatabase::setTableOpener(TableOpener opener) { viewerTableOpener() = std::move(opener); }

QAction *frmDatabase::addCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                                 std::function<void()> handler) {
  return addNamedCommand(this, menuBar, menu, name, caption, shortcut, std::move(handler), commands_);
}

QAction *frmDatabase::action(const QString &name) const { return namedCommand(commands_, name); }

bool frmDatabase::runCommand(const QString &name) {
  QAction *a = action(name);
  if (!a) return false;
  a->trigger();
  return true;
}

void frmDatabase::buildMenus() {
  // No window takes text over into the table: that command says so.
  auto na = [] { return [] { ShowOptionNotAvailable(); }; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  addCommand(file, "mnuFile_Info", QStringLiteral("&Info on database"), QStringLiteral("Ctrl+I"), [this] { ShowDatabaseInfo(); });
  addCommand(file, "mnuFile_Structure", QStringLiteral("&Database structure"), QString(), [this] { ShowStructure(); });
  addCommand(file, "mnuFile_Quit", QStringLiteral("&Quit database viewer"), QStringLiteral("Ctrl+Q"), [this] { close(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  addCommand(edit, "mnuEdit_Card", QStringLiteral("Edit record as car&d"), QStringLiteral("Alt+Backspace"),
             [this] { EditAsCard(recordTarget()); });
  addCommand(edit, "mnuEdit_Symbol", QStringLiteral("&Get symbol from chart"), QString(),
             [this] { InsertSymbol(); });
  addCommand(edit, "mnuEdit_EmptyRow", QStringLiteral("&Empty current row"), QString(),
             [this] { EmptyCurrentRow(recordTarget()); });
  addCommand(edit, "mnuEdit_CopyRow", QStringLiteral("&Copy row to buffer ( Alt-C )"), QString(),
             [this] { CopyToRowBuffer(recordTarget()); });
  addCommand(edit, "mnuEdit_PasteRow", QStringLiteral("&Retrieve row buiffer ( Alt-V )"), QString(),
             [this] { RetrieveRowBuffer(recordTarget()); });
  addCommand(edit, "mnuEdit_Duplicate", QStringLiteral("D&uplicate current record  ( Alt-D )"), QString(),
             [this] { DuplicateCurrentRow(recordTarget()); });
  addCommand(edit, "mnuEdit_DeleteSelected", QStringLiteral("Delete &selected records"), QStringLiteral("Shift+Del"),
             [this] { DeleteSelectedRecords(recordTarget()); });
  addCommand(edit, "mnuEdit_CopyToClipList", QStringLiteral("Copy to clip list"), QStringLiteral("Ctrl+F9"),
             [this] { DoCopyToClipList(); });
  addCommand(edit, "mnuEdit_OpenClipList", QStringLiteral("Open clip list"), QStringLiteral("F9"), [this] { OpenClipList(); });

  QMenu *nav = menuBar->addMenu(QStringLiteral("&Navigate"));
  addCommand(nav, "mnuNavigate_Up20", QStringLiteral("Move &up 20 records"), QString(), [this] { MoveRows(-20); });
  addCommand(nav, "mnuNavigate_Down20", QStringLiteral("Move &down 20 records"), QString(), [this] { MoveRows(20); });
  addCommand(nav, "mnuNavigate_FirstCol", QStringLiteral("&First column"), QString(), [this] { FirstColumn(); });
  addCommand(nav, "mnuNavigate_LastCol", QStringLiteral("&Last column"), QString(), [this] { LastColumn(); });

  QMenu *display = menuBar->addMenu(QStringLiteral("Displa&y"));
  addCommand(display, "mnuDisplay_Cell", QStringLiteral("&Size of cell"), QStringLiteral("Ctrl+S"), [this] { ChooseCellSize(); });
  addCommand(display, "mnuDisplay_Font", QStringLiteral("Fon&t for cell"), QStringLiteral("Ctrl+T"), [this] { ChooseCellFont(); });
  addCommand(display, "mnuDisplay_WindowSize", QStringLiteral("&Window size"), QStringLiteral("Ctrl+W"), [this] { FitToMainWindow(); });
  addCommand(display, "mnuDisplay_FieldsForView", QStringLiteral("&Fields for view"), QStringLiteral("Ctrl+Y"), [this] { ToggleFieldsForView(); });
  addCommand(display, "mnuDisplay_StoreWidths", QStringLiteral("Store &column widths"), QString(), [this] { StoreColumnWidths(); });
  addCommand(display, "mnuDisplay_GetWidths", QStringLiteral("&Get column widths"), QString(), [this] { GetColumnWidths(1); });

  QMenu *search = menuBar->addMenu(QStringLiteral("Sea&rch"));
  addCommand(search, "mnuSearch_Find", QStringLiteral("&Find string"), QStringLiteral("Ctrl+F"), [this] { DoFindString(1); });
  addCommand(search, "mnuSearch_Next", QStringLiteral("&Next find"), QStringLiteral("Ctrl+N"), [this] { DoFindString(0); });
  addCommand(search, "mnuSearch_Replace", QStringLiteral("Find and &replace"), QStringLiteral("Ctrl+R"),
             [this] { DoFindString(2); });

  addCommand(nullptr, "mnuBrowse", QStringLiteral("Bro&wse view"), QString(), [this] { ShowRecordForm(); });
  addCommand(nullptr, "mnuSelect", QStringLiteral("Se&lect ( Ctrl-F5 )"), QString(), [this] { SelectThroughList(); });
  addCommand(nullptr, "mnuIndexCard", QStringLiteral("&Index card"), QString(), [this] {
    // Not over the second table's frame.
    if (!FrameClone->isVisible()) ShowRecordText();
  });
  addCommand(nullptr, "mnuExport", QStringLiteral("Exp&ort ( F6 )"), QString(), [this] { ExportWithReportForm(false); });

  QMenu *copy = menuBar->addMenu(QStringLiteral("Co&py"));
  addCommand(copy, "mnuCopy_Selected", QStringLiteral("Copy &selected records"), QStringLiteral("F8"),
             [this] { DoCopySelectedRecords(); });
  addCommand(copy, "mnuCopy_ViewSecond", QStringLiteral("&View second database"), QString(), [this] { ViewSecondDatabase(); });
  // No window takes the text over yet: the item says so rather than doing nothing.
  addCommand(copy, "mnuCopy_TransferText", QStringLiteral("Transfe&r text to database"), QStringLiteral("Ctrl+F6"), na());
  addCommand(copy, "mnuCopy_Transfer", QStringLiteral("&Put in temporary storage"), QStringLiteral("Shift+F8"),
             [this] { DoRecordTransfer(); });
  addCommand(copy, "mnuCopy_Storage", QStringLiteral("&Goto temporary storage"), QStringLiteral("Ctrl+F8"),
             [this] { DoRecordStorage(); });

  addCommand(nullptr, "mnuHelp", QStringLiteral("&Help"), QString(), [this] { ShowHelpText(); });
}

void frmDatabase::buildFrames() {
  auto frame = [this](const char *name, int widthTwips, int heightTwips) {
    return tablePanelFrame(name, this, widthTwips, heightTwips);
  };
  const auto button = tablePanelButton;

  frameRecord = frame("frameRecord", 7200, 6000);
  txtRecord = objectNamed(new QPlainTextEdit(frameRecord), "txtRecord");
  txtRecord->setReadOnly(true);
  txtRecord->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtRecord->setTabStopDistance(txtRecord->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
  cmdFirst = button("cmdFirst", QStringLiteral("&First"), frameRecord);
  cmdPrevious = button("cmdPrevious", QStringLiteral("&Previous"), frameRecord);
  cmdNext = button("cmdNext", QStringLiteral("&Next"), frameRecord);
  cmdLast = button("cmdLast", QStringLiteral("&Last"), frameRecord);
  cmdNames = button("cmdNames", QStringLiteral("Na&mes"), frameRecord);
  cmdEnd = button("cmdEnd", QStringLiteral("&End"), frameRecord);
  auto *record = new QVBoxLayout(frameRecord);
  record->addWidget(txtRecord, 1);
  auto *recordButtons = new QHBoxLayout;
  for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdNames, cmdEnd}) recordButtons->addWidget(b);
  record->addLayout(recordButtons);
  connect(cmdFirst, &QPushButton::clicked, this, [this] { MoveRecord(0); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { MoveRecord(1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { MoveRecord(2); });
  connect(cmdLast, &QPushButton::clicked, this, [this] { MoveRecord(3); });
  connect(cmdNames, &QPushButton::clicked, this, &frmDatabase::ToggleRecordNames);
  connect(cmdEnd, &QPushButton::clicked, this, &frmDatabase::HideRecordText);

  auto *structure = new StructurePanel(QStringLiteral("&Hide structure"), this);
  FrameStructure = structure;
  ListView1 = structure->ListView1;
  lblFieldToView = structure->lblFieldToView;
  cmdHideStructure = structure->cmdHide;
  connect(cmdHideStructure, &QPushButton::clicked, this, &frmDatabase::HideStructure);

  FrameHelp = frame("FrameHelp", 8400, 6400);
  txtHelp = objectNamed(new QPlainTextEdit(FrameHelp), "txtHelp");
  txtHelp->setReadOnly(true);
  cmdHideHelp = button("cmdHideHelp", QStringLiteral("&Hide help text"), FrameHelp);
  auto *help = new QVBoxLayout(FrameHelp);
  help->addWidget(txtHelp, 1);
  help->addWidget(cmdHideHelp, 0, Qt::AlignRight);
  connect(cmdHideHelp, &QPushButton::clicked, this, &frmDatabase::HideHelpText);
  buildClipList();
  buildSearchFrame();
}

void frmDatabase::centreFrame(QFrame *frame) {
  const int top = (height() - frame->height()) / 2 - twipsToPixels(360);
  const int left = (width() - frame->width()) / 2;
  frame->move(std::max(0, left), std::max(0, top));
  frame->show();
  frame->raise();
}

// --- Opening and closing ---------------------------------------------------

void frmDatabase::readStructure() {
  ListView1->clear();
  lstSearchFields->clear();
  const TableHeader header = readTableHeader(QDir(ViewerFolder).filePath(ViewerFileName));
  if (header.status != TableHeader::Ok) {
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
    msgBox(QStringLiteral("Error reading structure of: ") + ViewerFileName, mb::OkOnly | mb::Exclamation);
    return;
  }
  static_cast<StructurePanel *>(FrameStructure)->fill(header);
  lstSearchFields->clear();
  for (const HeaderField &f : header.fields) lstSearchFields->addItem(f.name);
}

void frmDatabase::openTable() {
  const QString path = QFileInfo(QDir(ViewerFolder).filePath(ViewerFileName)).absoluteFilePath();
  dbase::Problem problem;
  auto table = openViewerTable(path, dbase::Table::Mode::Exclusive, &problem);
  // A table the system will not let this user write (a read-only medium or
  // share) is still shown, and kept from every change.
  ReadOnly = false;
  if (!table && problem.error == dbase::Error::NoAccess && QFileInfo(path).isFile()) {
    dbase::Problem readProblem;
    // Read, not mapped: the holder may cut the file while it is shown.
    table = openViewerTable(path, dbase::Table::Mode::ReadOnlyCopy, &readProblem);
    ReadOnly = table != nullptr;
    if (!table) problem = readProblem;
    else openedReadOnlyReason_ = problem.detail;
  }
  if (!table) {
    // The grid stays empty; the user learns why.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
    msgBox(openFailureText(path, problem), mb::OkOnly | mb::Exclamation);
    lblStatus->setText(QStringLiteral(" (no database)"));
    return;
  }
  source_ = std::make_unique<TableSource>(std::move(table));
  ViewerRecordCount = quint32(source_->rowCount());
  ViewerFieldCount = source_->fieldCount();
  grdDataGrid->SetRecordSource(source_.get());
  grdDataGrid->setAllowUpdate(!ReadOnly);
  showCounts();
}

void frmDatabase::showCounts() {
  lblStatus->setText(QStringLiteral(" %1 records, %2 fields").arg(ViewerRecordCount).arg(ViewerFieldCount) +
                     (ReadOnly ? QStringLiteral("  (read-only: ") + openedReadOnlyReason_ + QLatin1Char(')') : QString()));
}

bool frmDatabase::finishClosing() {
  // A row in edit is written first; one that cannot be keeps the viewer
  // open on it, so nothing typed is lost, unless the user lets it go: a
  // table that takes no write (changed by another program, gone) would
  // otherwise keep the viewer from ever closing.
  if (source_ && !grdDataGrid->CommitRow()) {
    if (searching_ || exporting_) return false;
    if (msgBox(QStringLiteral("The row in edit could not be written to the database.\r\n\r\n"
                              "Close the viewer and leave out what was typed into that row ?"),
               mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
      return false;
    grdDataGrid->CancelRow();
  }
  // The search frame is answered first.
  if (searching_) return false;
  if (!closed_) {
    closed_ = true;
    grdDataGrid->SetRecordSource(nullptr);
    source_.reset();
    HideSecondDatabase();
    if (!FolderBeforeViewer.isEmpty() && QFileInfo(FolderBeforeViewer).isDir()) QDir::setCurrent(FolderBeforeViewer);
  }
  return true;
}

void frmDatabase::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

void frmDatabase::done(int result) {
  closing_.done([&] { QDialog::done(result); });
}

void frmDatabase::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  for (QFrame *f : {frameRecord, FrameStructure, FrameHelp})
    if (f->isVisible()) centreFrame(f);
  if (frameClipList->isVisible()) OpenClipList();
  if (FrameClone->isVisible()) centreFrame(FrameClone);
  if (FrameSearch->isVisible()) centreFrame(FrameSearch);
}

void frmDatabase::FitToMainWindow() {
  QWidget *main = Host::current().mainWindow();
  if (main && main != this) setGeometry(main->geometry());
}

// --- Commands ----------------------------------------------------------------

int frmDatabase::currentRow() const { return currentTableRow(*grdDataGrid, source_.get()); }

void frmDatabase::ShowDatabaseInfo() {
  frmDBInfo::showModal(viewerInfoLines(QDir(ViewerFolder).filePath(ViewerFileName), ViewerRecordCount, ViewerFieldCount),
                       this);
}

void frmDatabase::ShowStructure() {
  FrameStructure->setWindowTitle(QStringLiteral("Structure of current database"));
  centreFrame(FrameStructure);
}

void frmDatabase::ToggleFieldsForView() {
  if (FieldsForViewMode == 1) {
    for (int c = 0; c < ViewerFieldCount; ++c) grdDataGrid->setColumnVisible(c, true);
    FieldsForViewMode = 0;
    return;
  }
  FieldsForViewMode = 1;
  lblFieldToView->setText(QStringLiteral("Click fields to view"));
  ShowStructure();
  ListView1->setFocus();
}

void frmDatabase::HideStructure() {
  if (lblFieldToView->text().isEmpty()) {
    FrameStructure->hide();
    return;
  }
  static_cast<StructurePanel *>(FrameStructure)->applyFieldsForView(*grdDataGrid, pixelsToTwips(width()));
  FrameStructure->hide();
}

void frmDatabase::ShowRecordText() {
  centreFrame(frameRecord);
  grdDataGrid->setEnabled(false);
  BuildRecordText();
  txtRecord->setPlainText(RecordText);
}

void frmDatabase::BuildRecordText() {
  const int row = currentRow();
  if (row < 0) return;  // before the first or after the last record
  RecordText = tableRecordText(*source_, row, viewerSession().RecordTextNamesHidden == 1);
}

void frmDatabase::MoveRecord(int how) {
  if (!source_ || source_->rowCount() == 0) return;
  moveTableRecord(*grdDataGrid, source_.get(), how);
  BuildRecordText();
  txtRecord->setPlainText(RecordText);
}

void frmDatabase::ToggleRecordNames() {
  int &hidden = viewerSession().RecordTextNamesHidden;
  hidden = hidden == 1 ? 0 : 1;
  BuildRecordText();
  txtRecord->setPlainText(RecordText);
}

void frmDatabase::HideRecordText() {
  frameRecord->hide();
  grdDataGrid->setEnabled(true);
  grdDataGrid->view()->viewport()->update();
  grdDataGrid->setFocus();
}

void frmDatabase::MoveRows(int delta) {
  if (!source_ || source_->rowCount() == 0) return;
  QCoreApplication::processEvents();
  moveTableRows(*grdDataGrid, source_.get(), delta);
}

void frmDatabase::FirstColumn() { gridToFirstColumn(*grdDataGrid); }

void frmDatabase::LastColumn() { gridToLastColumn(*grdDataGrid, ViewerFieldCount); }

void frmDatabase::ChooseCellFont() {
  // The chooser's list positions and its superscript offset, which no
  // settings line of the viewer's programs keeps, last for the run.
  static QuickFontMemory positions;
  static int superscriptOffset = 0;
  const DatabaseFontChoice chosen = ChooseDatabaseFont(
      exportChoices().program, positions, [] { return superscriptOffset; },
      [](int offset) { superscriptOffset = offset; }, this);
  if (!chosen.made) return;
  Host &h = Host::current();
  // "-----" and "0" keep the font and size the cells had, rather than
  // wiping the ones chosen before.
  if (!chosen.name.isEmpty()) h.setSetting(kFontName, chosen.name);
  if (chosen.size > 0) h.setSetting(kFontSize, chosen.size);
  h.setSetting(kFontStyle, chosen.styleIndex);
  ApplyGridFont();
  grdDataGrid->setFocus();
}

void frmDatabase::ApplyGridFont() {
  const Host &h = Host::current();
  grdDataGrid->setFont(applyGridFontSettings(grdDataGrid->font(), h.setting(kFontName).toString(),
                                             roleNumber(kFontSize), roleNumber(kFontStyle)));
}

void frmDatabase::ApplyGridSizes() {
  const int height = cellHeightOfStep(roleNumber(kHeightStep));
  if (height > 0) grdDataGrid->setRowHeightAll(twipsToPixels(height));
  const int width = cellWidthOfStep(roleNumber(kWidthStep));
  if (width > 0)
    for (int c = 0; c < ViewerFieldCount; ++c) grdDataGrid->setColumnWidth(c, twipsToPixels(width));
}

void frmDatabase::ChooseCellSize() {
  int height = roleNumber(kHeightStep);
  int width = roleNumber(kWidthStep);
  if (!frmResize::showModal(&height, &width, this)) return;
  Host &h = Host::current();
  h.setSetting(kHeightStep, height);
  h.setSetting(kWidthStep, width);
  ApplyGridSizes();
}

void frmDatabase::SelectThroughList() {
  // A row in edit is written before the grid's selection is rebuilt.
  if (!source_ || !grdDataGrid->CommitRow()) return;
  frmSelect::showModal(*source_, *grdDataGrid, this);
  SelectFieldFlags = selectFieldFlags();
  GetColumnWidths(0);
}

void frmDatabase::StoreColumnWidths() {
  // One file serves every table: without a table there are no widths to
  // store, and an empty file would lose those stored before.
  if (!source_) {
    sayNoTableLoaded();
    return;
  }
  const QString path = Host::current().setting(kWidthsPath).toString();
  QList<double> widths;
  for (int c = 0; c < ViewerFieldCount; ++c) widths.push_back(pixelsToTwips(grdDataGrid->ColumnWidth(c)));
  QString error;
  if (path.isEmpty() || !writeColumnWidthsFile(path, widths, &error)) {
    ReportFileSaveError(path, false, error);
    return;
  }
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  const int answer = msgBox(
      QStringList{QStringLiteral("Column widths for this database stored to disk."),
                  QStringLiteral("To retrieve choose \"Get column widths\""),
                  QStringLiteral("Do you wish to use these widths automatically"),
                  QStringLiteral("in future when a database is loaded ?")}
              .join(QStringLiteral("\r\n\r\n")) +
          QStringLiteral("\r\n"),
      mb::YesNo | mb::Question);
  Host::current().setSetting(kUseWidths, answer == mb::Yes ? 1 : 0);
}

void frmDatabase::GetColumnWidths(int notify) {
  const QString path = Host::current().setting(kWidthsPath).toString();
  QFile file(path);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    if (notify == 1) ShowCannotLoadFile(path);
    return;
  }
  const QList<int> widths = parseColumnWidths(file.read(kMaxWidthsBytes), std::max(ViewerFieldCount, 1));
  QList<int> &stored = viewerSession().StoredColumnWidths;
  stored.clear();
  for (int c = 0; c < ViewerFieldCount && c < widths.size(); ++c) {
    // A line that holds no width leaves its column as it is.
    if (widths[c] > 0) grdDataGrid->setColumnWidth(c, twipsToPixels(widths[c]));
    stored.push_back(pixelsToTwips(grdDataGrid->ColumnWidth(c)));
  }
}

void frmDatabase::ShowHelpText() {
  if (ViewerHelpPath.isEmpty() || !QFileInfo(ViewerHelpPath).isFile()) {
    ShowCannotLocate(ViewerHelpPath, CannotLocateForm::Short);
    return;
  }
  QFile file(ViewerHelpPath);
  if (QFileInfo(ViewerHelpPath).size() > kMaxHelpBytes) {
    ShowCannotLoadFile(ViewerHelpPath, QStringLiteral("The file is too large to be a help text (%1 bytes).")
                                           .arg(QFileInfo(ViewerHelpPath).size()));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    ShowCannotLoadFile(ViewerHelpPath, file.errorString());
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtHelp->setPlainText(decodeFileLine(file.readAll()));
  centreFrame(FrameHelp);
  QApplication::restoreOverrideCursor();
}

void frmDatabase::HideHelpText() { FrameHelp->hide(); }

void frmDatabase::InsertSymbol() {
  // The chart's choice would go nowhere in a table that takes no change.
  if (RefuseChangeToReadOnly(recordTarget())) return;
  InsertGridSymbol(grdDataGrid->view(), false, nullptr, this);
}

void frmDatabase::AddCurrentToSelection() {
  const qint64 b = grdDataGrid->Bookmark();
  if (b >= 0) grdDataGrid->SelBookmarksAdd(b);
}

void frmDatabase::onGridKeyDown(int &key, int &shift) {
  const bool alt = shift == vh::shift::Alt, ctrl = shift == vh::shift::Ctrl, none = shift == 0;
  auto consume = [&key] { key = 0; };
  if (alt && key == 'S') {
    AddCurrentToSelection();
    consume();
  } else if (alt && (key == 'X' || key == 'C' || key == 'V' || key == 'D' || key == 'R')) {
    const RecordTarget t = recordTarget();
    const int tool = key;
    consume();
    switch (tool) {
      case 'X': QuickDeleteSelectedRecord(t); break;
      case 'C': CopyToRowBuffer(t); break;
      case 'V': RetrieveRowBuffer(t); break;
      case 'D': DuplicateCurrentRow(t); break;
      default: EditAsCard(t); break;
    }
  } else if (ctrl && key == '3') {
    consume();
    InsertSymbol();
  } else if (ctrl && key == vk::F5) {
    consume();
    SelectThroughList();
  } else if (none && key == vk::F1) {
    ShowHelpText();
    consume();
  } else if (none && key == vk::F4) {
    FitToMainWindow();
    consume();
  } else if (none && key == vk::F6) {
    ExportWithReportForm(false);
    consume();
  }
}

bool frmDatabase::eventFilter(QObject *watched, QEvent *event) {
  if (exporting_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    stopExport_ = true;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// --- The export ---------------------------------------------------------------

void frmDatabase::ExportWithReportForm(bool fromMainWindow) {
  ExportChoices &c = exportChoices();
  const LoadedReportForm &loaded = loadedReportForm();
  QList<ReportField> form = loaded.ReportFields;
  auto wholeTable = [&c] {
    c.ExportLayout = 0;
    c.ExportAllRecords = 1;
    c.OnlyVisibleFields = 0;
    c.ExportTarget = 1;
  };
  if (fromMainWindow) {
    wholeTable();
  } else {
    const int answer = msgBox(joinLines({QStringLiteral("Use the following loaded report form ?"), QString(),
                                         loaded.ReportFormPath, QString(),
                                         QStringLiteral("All fields of all records will be exported.")}) +
                                  QStringLiteral("\r\n"),
                              mb::YesNo | mb::Question);
    if (answer == mb::Yes) {
      wholeTable();
    } else {
      // A form chosen here serves this export; the form the editor holds
      // stays as it is.
      c.ReportFormPath = loaded.ReportFormPath;
      frmExpType::showModal(this);
      if (c.ExportLayout == -1) return;
      form = c.ReportFields;
    }
  }
  if (!source_) {
    sayNoTableLoaded();
    return;
  }
  // What was typed into the row in edit is part of the export.
  if (!grdDataGrid->CommitRow()) return;
  // All records: from the first, wherever the grid stands.
  QList<bool> hidden;
  const QList<qint64> records = recordsToExport(c, *grdDataGrid, *source_, 0, hidden);
  if (records.isEmpty() && c.ExportAllRecords != 1) {
    WarnNoItemsSelected();
    return;
  }
  const RecordExportOptions options = recordExportOptions(c, hidden);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  stopExport_ = false;
  exporting_ = true;
  qApp->installEventFilter(this);
  const QString status = lblStatus->text();
  menuBar->setEnabled(false);
  grdDataGrid->setEnabled(false);
  const int total = int(records.size());
  int unreadMemos = 0;
  const QByteArray rtf = exportRecordsRtf(
      source_->table(), records, form, options,
      [this, total](int done) {
        lblStatus->setText(QStringLiteral(" Exporting record %1 of %2  ( Esc = Stop )").arg(done).arg(total));
        QCoreApplication::processEvents();
        return !stopExport_;
      },
      &unreadMemos);
  qApp->removeEventFilter(this);
  exporting_ = false;
  menuBar->setEnabled(true);
  grdDataGrid->setEnabled(true);
  lblStatus->setText(status);
  QApplication::restoreOverrideCursor();
  if (stopExport_) {
    msgBox(QStringLiteral("The export was stopped; the clipboard was not changed."), mb::OkOnly | mb::Information);
    return;
  }
  PutRichTextOnClipboard(rtf, rtfPlainText(rtf));
  if (!WarnUnreadMemos(unreadMemos, source_->table().memoPath(), true)) TellPasteFromClipboard();
}

}  // namespace vh

#include "moc_table_viewer.cpp"
