#include "word_processor/tables/text_database_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file_grid.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

// No text database table is this large; reading a larger file would only
// exhaust the memory.
constexpr qint64 kMaxTxtDbBytes = qint64(512) * 1024 * 1024;
constexpr long kGridLineColour = 0xC00000;
constexpr long kBarColour = 0x9D9493, kBarHoverColour = 0xF7FFFF;
// Buttons a row of the tool panel.
constexpr int kPanelColumns = 10;

// The hourglass while a table is read or written.
class TxtDbWaitCursor {
 public:
  TxtDbWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TxtDbWaitCursor() { QApplication::restoreOverrideCursor(); }
  TxtDbWaitCursor(const TxtDbWaitCursor &) = delete;
  TxtDbWaitCursor &operator=(const TxtDbWaitCursor &) = delete;
};

QPointer<frmTxtDb> &theWindow() {
  static QPointer<frmTxtDb> w;
  return w;
}

QString nameOf(const QString &path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}

QString folderOf(const QString &path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return cut < 0 ? QString() : path.left(cut);
}

}  // namespace

frmTxtDb *frmTxtDb::instance() { return theWindow().data(); }

frmTxtDb *frmTxtDb::Show(QWidget *parent) {
  if (!theWindow()) {
    theWindow() = new frmTxtDb(parent);
    theWindow()->setAttribute(Qt::WA_DeleteOnClose);
  }
  frmTxtDb *w = theWindow();
  w->show();
  w->raise();
  w->activateWindow();
  w->Form_Activate();
  return w;
}

frmTxtDb::frmTxtDb(QWidget *parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmTxtDb"));
  setWindowTitle(QStringLiteral("Text database"));
  ScribeSettings &s = G().settings;
  auto *central = new QWidget(this);
  setCentralWidget(central);
  auto *outer = new QVBoxLayout(central);
  buildToolPanel();
  outer->addWidget(Picture1);
  auto *body = new QHBoxLayout;
  outer->addLayout(body, 1);

  Picture2 = objectNamed(new QWidget(central), "Picture2");
  auto *side = new QVBoxLayout(Picture2);
  side->setContentsMargins(0, 0, 0, 0);
  lblListBar = objectNamed(new QLabel(QStringLiteral("Commands"), Picture2), "lblListBar");
  iGridListBar = objectNamed(new Grid(Picture2), "iGridListBar");
  side->addWidget(lblListBar);
  side->addWidget(iGridListBar, 1);
  Picture2->setFixedWidth(160);
  body->addWidget(Picture2);

  TxtDbTabs = objectNamed(new QTabWidget(central), "TxtDbTabs");
  body->addWidget(TxtDbTabs, 1);
  for (int i = 0; i < 4; ++i) {
    auto *frame = new QWidget(TxtDbTabs);
    frame->setObjectName(QStringLiteral("TabFrame") + QString::number(i + 1));
    auto *l = new QVBoxLayout(frame);
    Grid *g = new Grid(frame);
    g->setObjectName(QStringLiteral("TxtDbGrid") + QString::number(i + 1));
    l->addWidget(g);
    TxtDbGrid[size_t(i)] = g;
    TxtDbTabs->addTab(frame, QStringLiteral("Database ") + QString::number(i + 1));
    const int slotNumber = i + 1;
    connect(g, &Grid::AfterCommitEdit, this, [this, slotNumber](int, int) { markAltered(slotNumber); });
    // A tick the user sets or clears changes the table as an edit does.
    connect(g->view()->model(), &QAbstractItemModel::dataChanged, this,
            [this, slotNumber] { markAltered(slotNumber); });
    wireGrid(g, slotNumber);
  }
  connect(TxtDbTabs, &QTabWidget::tabBarClicked, this, [this](int index) {
    TxtDbTabs->setCurrentIndex(index);
    ShowSelectedSlot();
  });
  buildMenus();
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  ApplyMenuFont(menuBar());

  // Load: the window's place, the current slot, the find box, the side bar.
  CurrentSlot = int(s.number(line::TextDbSlot));
  if (CurrentSlot < 1 || CurrentSlot > 4) CurrentSlot = 1;
  for (int i = 0; i < 4; ++i) Slots[size_t(i)].path = s.text(line::TextDbFile1 + i);
  const TwipsRect saved{int(s.number(line::TextDbLeft)), int(s.number(line::TextDbTop)), int(s.number(line::TextDbWidth)),
                        int(s.number(line::TextDbHeight))};
  QWidget *main = G().frame ? G().frame->frameWidget() : nullptr;
  if (saved.left <= 0 || saved.width <= 0 || saved.height <= 0) {
    resize(900, 600);
    CentreFormOnScreen(this, main);
  } else {
    restoreWindowPlacement(this, saved, main);
  }
  txtFindString->setText(s.text(line::TextDbFindString));
  chkAllowSorting->setChecked(false);
  BuildListBar();
  txtFindString->installEventFilter(this);
  connect(txtFindString, &QLineEdit::returnPressed, this, [this] { QuickFind(); });
}

frmTxtDb::~frmTxtDb() {
  if (theWindow() == this) theWindow() = nullptr;
}

void frmTxtDb::buildToolPanel() {
  Picture1 = objectNamed(new QWidget(this), "Picture1");
  auto *l = new QGridLayout(Picture1);
  l->setContentsMargins(0, 0, 0, 0);
  struct B {
    const char *name;
    const char *caption;
    const char *command;
  };
  // Each button runs the menu command of the same action.
  const B buttons[] = {
      {"cmdNew", "New", "mnuEdit_Design"},          {"cmdOpen", "Open", "mnuFile_Open"},
      {"cmdSave", "Save", "mnuFile_Save"},          {"cmdSaveAs", "Save as", "mnuFile_SaveAs"},
      {"cmdSaveAll", "Save all", "mnuFile_SaveAll"}, {"cmdCloseDb", "Close", "mnuFile_Close"},
      {"cmdInfo", "Info", "mnuFile_Info"},          {"cmdExit", "Exit", "mnuFile_Exit"},
      {"cmdSwitchTabs", "Switch", "mnuFile_SwitchTabs"}, {"cmdFind", "Find", "mnuEdit_Find"},
      {"cmdAddOneRow", "Add row", "mnuEdit_AddOneRow"}, {"cmdAddSeveralRows", "Add rows", "mnuEdit_AddRows"},
      {"cmdSwitchRows", "Switch rows", "mnuView_SwitchRows"}, {"cmdGotoTop", "Top", "mnuView_GotoTop"},
      {"cmdFonts", "Font", "mnuView_Font"},         {"cmdColour", "Colour", "mnuView_BackColour"},
      {"cmdCopyToClip", "To clipboard", "mnuExport_TableToClipboard"},
      {"cmdCentreOnScreen", "Centre", "mnuView_Centre"}, {"cmdCustomPrograms", "Programs", "mnuMisc_CustomPrograms"},
      {"cmdYourProgram", "Your program", "mnuMisc_YourProgram"}, {"cmdExplorer", "Explorer", "mnuMisc_Explorer"},
      {"cmdWallpaper", "Wallpaper", "mnuMisc_Wallpaper"}, {"imgUp", "Row up", "mnuView_MoveRowUp"},
      {"imgDown", "Row down", "mnuView_MoveRowDown"},
  };
  int column = 0;
  for (const B &b : buttons) {
    auto *button = objectNamed(new QPushButton(QLatin1String(b.caption), Picture1), b.name);
    button->setFocusPolicy(Qt::NoFocus);
    // The panel narrows with the window; a caption may then be cut.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const QString command = QLatin1String(b.command);
    connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
    l->addWidget(button, column / kPanelColumns, column % kPanelColumns);
    ++column;
  }
  auto extra = [&](const char *name, const char *caption, std::function<void()> handler) {
    auto *button = objectNamed(new QPushButton(QLatin1String(caption), Picture1), name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(button, &QPushButton::clicked, this, std::move(handler));
    l->addWidget(button, column / kPanelColumns, column % kPanelColumns);
    ++column;
  };
  extra("cmdSettings", "Settings", [] { Host::current().showUserSettings(); });
  extra("cmdWebsites", "Websites", [] { Host::current().showWebsiteList(); });
  extra("cmdScratchpad", "Scratchpad", [] { RunTextEditor(); });
  extra("cmdHelp", "Help", [] { ShowHelp(1); });
  auto *row = new QHBoxLayout;
  txtFindString = objectNamed(new QLineEdit(Picture1), "txtFindString");
  txtRowHeight = objectNamed(new QLineEdit(Picture1), "txtRowHeight");
  txtRowHeight->setMaximumWidth(50);
  ZoomSlider = objectNamed(new QSlider(Qt::Horizontal, Picture1), "ZoomSlider");
  ZoomSlider->setRange(10, 400);
  ZoomSlider->setMaximumWidth(140);
  connect(ZoomSlider, &QSlider::valueChanged, this, [this](int value) {
    if (TakeSliderRowHeight(value)) ApplyRowHeight();
  });
  txtRowHeight->installEventFilter(this);
  // The main window's menu keys hold for the whole program; this window's
  // own come first while it is in front, ahead of its boxes' editing keys,
  // and so do its grids' keys (F4 edits a cell here, not the main window's
  // F4).
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    if (runWindowMenuKey(this, key)) return true;
    return ownGridKey(focus, key);
  });
  chkAllowSorting =
      objectNamed(new QCheckBox(QStringLiteral("Allow sorting on column header click"), Picture1), "chkAllowSorting");
  connect(chkAllowSorting, &QCheckBox::toggled, this, [this](bool on) {
    for (Grid *g : TxtDbGrid) g->setAllowSorting(on);
  });
  row->addWidget(txtFindString, 1);
  row->addWidget(txtRowHeight);
  row->addWidget(ZoomSlider);
  row->addWidget(chkAllowSorting);
  l->addLayout(row, 3, 0, 1, kPanelColumns);
}

void frmTxtDb::buildMenus() {
  QMenuBar *bar = menuBar();
  auto menu = [bar](const char *name, const char *caption) {
    QMenu *m = bar->addMenu(QLatin1String(caption));
    m->setObjectName(QLatin1String(name));
    return m;
  };
  auto command = [this](QMenu *m, const char *name, const QString &caption, const QString &key,
                        std::function<void()> handler) {
    // A key of the menu can arrive while a cell is being typed into: the
    // typed text goes into its cell before the command moves, marks or
    // reads the cells, or it would be dropped or land beside its cell.
    QAction *a = addMenuCommand(m, name, caption, key, [this, handler = std::move(handler)] {
      grid()->FinishEdit();
      handler();
    });
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  };
  auto focusGrid = [this] { grid()->setFocus(); };

  mnuFile = menu("mnuFile", "&File");
  command(mnuFile, "mnuFile_SwitchTabs", QStringLiteral("Switch &tabs"), QStringLiteral("F12"), [this] { SwitchTabs(); });
  command(mnuFile, "mnuFile_Open", QStringLiteral("&Open database"), QStringLiteral("Ctrl+O"), [this] { OpenTableIntoSlot(1); });
  command(mnuFile, "mnuFile_Close", QStringLiteral("&Close database"), QStringLiteral("Ctrl+Shift+F5"), [this] { CloseDatabase(); });
  command(mnuFile, "mnuFile_Save", QStringLiteral("&Save database"), QStringLiteral("Ctrl+S"), [this] { Save(); });
  command(mnuFile, "mnuFile_SaveAs", QStringLiteral("Save &as ...    ( Ctrl-Shift-S )"), QStringLiteral("Ctrl+Shift+S"),
          [this] { SaveAs(); });
  command(mnuFile, "mnuFile_SaveAll", QStringLiteral("Save all dbs."), QStringLiteral("Ctrl+F11"), [this] { SaveAll(); });
  command(mnuFile, "mnuFile_DateTime", QStringLiteral("&Date and time"), QStringLiteral("Shift+F7"), [this, focusGrid] {
    frmShowTimer::showModal(this);
    focusGrid();
  });
  command(mnuFile, "mnuFile_Info", QStringLiteral("&Info on database"), QStringLiteral("Ctrl+F7"), [this] { ShowDatabaseInfo(0); });
  command(mnuFile, "mnuFile_Exit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });

  mnuEdit = menu("mnuEdit", "&Edit");
  command(mnuEdit, "mnuEdit_EditCell", QStringLiteral("&Edit current cell"), QStringLiteral("Ctrl+T"), [this] { EditCurrentCell(); });
  command(mnuEdit, "mnuEdit_Design", QStringLiteral("Design &new database"), QStringLiteral("Ctrl+N"), [this] { DesignNewDatabase(); });
  command(mnuEdit, "mnuEdit_Find", QStringLiteral("&Find string"), QStringLiteral("Ctrl+F"), [this] { QuickFind(); });
  command(mnuEdit, "mnuEdit_Replace", QStringLiteral("&Replace"), QStringLiteral("Ctrl+R"), [this] { FindReplace(); });
  command(mnuEdit, "mnuEdit_ToggleTick", QStringLiteral("To&ggle tick in check box"), QStringLiteral("Ctrl+G"), [this] { ToggleTick(); });
  command(mnuEdit, "mnuEdit_AddOneRow", QStringLiteral("Add one ro&w"), QStringLiteral("Ctrl+W"), [this] { AddGridRows(1); });
  command(mnuEdit, "mnuEdit_AddRows", QStringLiteral("&Add rows"), QStringLiteral("Ctrl+A"), [this] { AddRows(); });
  command(mnuEdit, "mnuEdit_MarkRow", QStringLiteral("Mark &current row for delete"), QStringLiteral("F3"), [this] { MarkCurrentRowForDelete(); });
  command(mnuEdit, "mnuEdit_MarkChecked", QStringLiteral("Mark c&hecked rows for delete"), QStringLiteral("Ctrl+F3"), [this] { MarkCheckedRowsForDelete(); });
  command(mnuEdit, "mnuEdit_ColumnName", QStringLiteral("&Name of column"), QStringLiteral("Ctrl+L"), [this] { NameOfColumn(); });
  command(mnuEdit, "mnuEdit_InsertColumn", QStringLiteral("&Insert column"), QStringLiteral("Ctrl+I"), [this] { InsertColumn(); });
  command(mnuEdit, "mnuEdit_RemoveColumn", QStringLiteral("Re&move column"), QStringLiteral("Ctrl+M"), [this] { RemoveColumn(); });
  command(mnuEdit, "mnuEdit_RefreshWidths", QStringLiteral("Refresh column wi&dths"), QString(), [this] { RefreshColumnWidths(); });

  mnuImport = menu("mnuImport", "&Import");
  command(mnuImport, "mnuImport_Clipboard", QStringLiteral("&Tabbed text from clipboard"), QStringLiteral("Ctrl+F1"), [this] { ImportFromClipboardWindow(); });
  command(mnuImport, "mnuImport_ShowClipboard", QStringLiteral("Show &Windows clipboard    ( Ctrl-Alt-V )"),
          QStringLiteral("Ctrl+Alt+V"), [] { ShowClipboardContents(); });

  mnuExport = menu("mnuExport", "Exp&ort");
  command(mnuExport, "mnuExport_Cell", QStringLiteral("Copy &cell to text"), QStringLiteral("F6"), [this] { CopyCellToText(); });
  command(mnuExport, "mnuExport_Row", QStringLiteral("Copy one &row to text"), QStringLiteral("Shift+F6"), [this] { CopyRowToText(); });
  command(mnuExport, "mnuExport_Column", QStringLiteral("Copy current col&umn to clipboard"), QStringLiteral("Ctrl+F2"), [this] { CopyColumnToClipboard(); });
  command(mnuExport, "mnuExport_CheckedToText", QStringLiteral("Copy chec&ked rows to text"), QStringLiteral("Shift+F12"), [this] { CopyRowsAsText(1, 2); });
  command(mnuExport, "mnuExport_CheckedToClipboard", QStringLiteral("Cop&y checked rows to clipboard"),
          QStringLiteral("Ctrl+Shift+F12"), [this] { CopyRowsAsText(2, 2); });
  command(mnuExport, "mnuExport_TableToText", QStringLiteral("Copy &whole table to text"), QStringLiteral("Ctrl+Shift+F6"), [this] { CopyRowsAsText(1, 3); });
  command(mnuExport, "mnuExport_TableToClipboard", QStringLiteral("Copy whole table to clip&board"),
          QStringLiteral("Ctrl+Shift+F7"), [this] { CopyRowsAsText(2, 4); });
  command(mnuExport, "mnuExport_TextTable", QStringLiteral("Convert to text &table"), QStringLiteral("Ctrl+F9"), [this] { ConvertToTextTable(); });
  command(mnuExport, "mnuExport_Excel", QStringLiteral("Export to E&xcel table"), QStringLiteral("Ctrl+F12"), [this] { ExportToSpreadsheet(); });

  mnuCalculation = menu("mnuCalculation", "&Calculation");
  command(mnuCalculation, "mnuCalculation_Sum", QStringLiteral("&Calculate sum of cell values"), QString(), [this] { CalculateSum(); });
  command(mnuCalculation, "mnuCalculation_Calculator", QStringLiteral("&Load calculator"), QStringLiteral("Ctrl+Shift+F1"),
          [] { RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Abacus"))); });

  mnuView = menu("mnuView", "&View");
  command(mnuView, "mnuView_Font", QStringLiteral("&Font name and size"), QStringLiteral("Shift+F2"), [this] { FontNameAndSize(); });
  command(mnuView, "mnuView_BackColour", QStringLiteral("Bac&kground colour"), QStringLiteral("Shift+F3"), [this] { BackgroundColour(); });
  command(mnuView, "mnuView_RowColour", QStringLiteral("Specify row &colour"), QStringLiteral("Ctrl+Shift+F8"), [this] { SpecifyRowColour(); });
  command(mnuView, "mnuView_Centre", QStringLiteral("Centre &window"), QStringLiteral("Ctrl+Shift+F2"),
          [this] { CentreFormOnMain(this, 1); });
  command(mnuView, "mnuView_SwitchRows", QStringLiteral("Switch ad&jacent rows"), QStringLiteral("Ctrl+J"), [this] { MoveRowDown(0); });
  command(mnuView, "mnuView_MoveRowUp", QStringLiteral("Move row &up"), QStringLiteral("Ctrl+U"), [this] { MoveRowUp(); });
  command(mnuView, "mnuView_MoveRowDown", QStringLiteral("Move row &down"), QStringLiteral("Ctrl+D"), [this] { MoveRowDown(1); });
  command(mnuView, "mnuView_GotoTop", QStringLiteral("&Goto top of database"), QStringLiteral("F11"), [this] { GotoTop(); });

  mnuMisc = menu("mnuMisc", "&Misc");
  command(mnuMisc, "mnuMisc_Cabinet", QStringLiteral("Load VH &Cabinet"), QStringLiteral("Ctrl+F8"),
          [] { RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Cabinet"))); });
  command(mnuMisc, "mnuMisc_YourProgram", QStringLiteral("&Your program"), QStringLiteral("F9"),
          [] { Host::current().showYourProgram(); });
  command(mnuMisc, "mnuMisc_CustomPrograms", QStringLiteral("&Custom programs    ( Alt-F10 )"), QStringLiteral("Alt+F10"),
          [] { Host::current().showCustomPrograms(); });
  command(mnuMisc, "mnuMisc_Explorer", QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"),
          [this] { ExploreCaptionFolder(); });
  command(mnuMisc, "mnuMisc_Wallpaper", QStringLiteral("&Wallpaper"), QStringLiteral("F7"),
          [] { Host::current().showWallpaper(); });
}

bool frmTxtDb::runCommand(const QString &name) {
  for (QAction *a : findChildren<QAction *>(name)) {
    a->trigger();
    return true;
  }
  if (auto *b = findChild<QPushButton *>(name)) {
    b->click();
    return true;
  }
  return false;
}

// --- Side bar ------------------------------------------------------------

QString frmTxtDb::SetListBarText(int row) const {
  static const char *const captions[] = {"Switch tabs",  "Open database", "New database", "Save database",
                                         "Save all dbs.", "Info on db.",   "Edit cell",    "Import data",
                                         "Convert db.",  "Copy rows",     "Db. to Excel", "Explorer",
                                         "Browser",      "Desktop",       ""};
  return row >= 1 && row <= 15 ? QLatin1String(captions[row - 1]) : QString();
}

void frmTxtDb::BuildListBar() {
  Grid *b = iGridListBar;
  b->Clear(true);
  b->BeginUpdate();
  QList<QIcon> icons;
  const QStyle::StandardPixmap pictures[] = {
      QStyle::SP_BrowserReload, QStyle::SP_DialogOpenButton, QStyle::SP_FileIcon,     QStyle::SP_DialogSaveButton,
      QStyle::SP_DriveHDIcon,   QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogDetailedView,
      QStyle::SP_ArrowDown,     QStyle::SP_FileDialogListView, QStyle::SP_FileDialogContentsView,
      QStyle::SP_ArrowRight,    QStyle::SP_DirOpenIcon,      QStyle::SP_ComputerIcon, QStyle::SP_DesktopIcon,
      QStyle::SP_DialogCloseButton};
  for (QStyle::StandardPixmap p : pictures) icons << style()->standardIcon(p);
  b->SetImageList(icons);
  b->Header().setVisible(false);
  b->setGridLines(grid::LinesNone);
  b->AddCol(QStringLiteral("bar"), QString(), 146);
  b->setEditable(false);
  b->setIconAboveText(true);
  b->setDefaultRowHeight(64);
  b->setRowCount(15);
  ScribeSettings &s = G().settings;
  QFont f = b->font();
  if (!s.text(line::SideBarFontName).isEmpty()) f.setFamily(s.text(line::SideBarFontName));
  if (s.number(line::SideBarFontSize) > 0) f.setPointSize(int(s.number(line::SideBarFontSize)));
  f.setBold(s.number(line::SideBarFontBold) != 0);
  b->setFont(f);
  for (int r = 1; r <= 15; ++r) {
    b->setCellIcon(r, 1, r);
    b->setCellAlignH(r, 1, grid::AlignHCenter);
    b->setCellValue(r, 1, SetListBarText(r));
    b->setCellBackColor(r, 1, kBarColour);
    b->setCellForeColor(r, 1, 0xFFFFFF);
  }
  b->EndUpdate();
  b->setCurRow(1);
  connect(b, &Grid::MouseEnter, this, [b](int row, int col) {
    if (row < 1 || col < 1) return;
    b->setCellBackColor(row, col, kBarHoverColour);
    b->setCellForeColor(row, col, 0x000000);
    b->view()->viewport()->setCursor(Qt::OpenHandCursor);
  });
  connect(b, &Grid::MouseLeave, this, [b](int row, int col) {
    if (row < 1 || col < 1) return;
    b->setCellBackColor(row, col, kBarColour);
    b->setCellForeColor(row, col, 0xFFFFFF);
    b->view()->viewport()->unsetCursor();
  });
  connect(b, &Grid::DblClick, this, [this](int row, int) { RunListBarCommand(row); });
  connect(b, &Grid::KeyDown, this, [this, b](int &key, int &shift) {
    if ((key == vk::Space || key == vk::Enter) && shift == 0) {
      key = 0;
      RunListBarCommand(b->CurRow());
    } else if ((key == 'S' && shift == (shift::Ctrl | shift::Alt)) || (key == 'X' && shift == shift::Alt)) {
      key = 0;
      CycleFocus();
    }
  });
}

void frmTxtDb::RunListBarCommand(int row) {
  switch (row) {
    case 1: SwitchTabs(); break;
    case 2: OpenTableIntoSlot(1); break;
    case 3: runCommand(QStringLiteral("mnuEdit_Design")); break;
    case 4:
      SideBarSave = 1;
      Save();
      SideBarSave = 0;
      break;
    case 5: SaveAll(); break;
    case 6: ShowDatabaseInfo(0); break;
    case 7: runCommand(QStringLiteral("mnuEdit_EditCell")); break;
    case 8: runCommand(QStringLiteral("mnuImport_Clipboard")); break;
    case 9: runCommand(QStringLiteral("mnuExport_TextTable")); break;
    case 10: CopyRowsAsText(CopyDestination, 1); break;
    case 11: runCommand(QStringLiteral("mnuExport_Excel")); break;
    case 12: ExploreCaptionFolder(); break;
    case 13: RunProgramWithAddress(G().settings.text(line::BrowserProgram), QString()); break;
    case 14: ToggleDesktop(); break;
    case 15: close(); return;
    default: return;
  }
  if (iGridListBar && row >= 1 && row <= iGridListBar->RowCount()) {
    iGridListBar->setCurRow(row);
    iGridListBar->setCellSelected(row, 1, true);
  }
}

// --- Slots and tabs --------------------------------------------------------

void frmTxtDb::Form_Activate() {
  if (!FirstActivation) return;
  FirstActivation = false;
  const int kept = CurrentSlot;
  for (int i = 1; i <= 4; ++i) {
    const QString &p = Slots[size_t(i - 1)].path;
    if (p.isEmpty() || !QFileInfo(p).isFile()) continue;
    CurrentSlot = i;
    OpenTableIntoSlot(0);
  }
  chkAllowSorting->setChecked(false);
  QCoreApplication::processEvents();
  CurrentSlot = kept;
  TxtDbTabs->setCurrentIndex(0);
  ShowSelectedSlot();
}

void frmTxtDb::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void frmTxtDb::ShowSelectedSlot() {
  CurrentSlot = TxtDbTabs->currentIndex() + 1;
  if (CurrentSlot < 1) CurrentSlot = 1;
  setWindowTitle(slot().path.isEmpty() ? QStringLiteral("Text database") : QDir::toNativeSeparators(slot().path));
  // The box and the slider show the row height of the table in front: a
  // nudge of the slider starts from its own rows, not another tab's.
  if (grid()->ColCount() > 0) {
    const QSignalBlocker quiet(ZoomSlider);
    ZoomSlider->setValue(slot().rowHeight);
    txtRowHeight->setText(QString::number(slot().rowHeight));
  }
  grid()->setFocus();
}

void frmTxtDb::SelectSlot(int number) {
  TxtDbTabs->setCurrentIndex(number - 1);
  ShowSelectedSlot();
}

void frmTxtDb::SwitchTabs() { SelectSlot(CurrentSlot % 4 + 1); }

void frmTxtDb::markAltered(int number) {
  if (!filling_) Slots[size_t(number - 1)].altered = 1;
}

int frmTxtDb::AskSaveChangedTable() {
  // Text still being typed into a cell is a change of the table too: it is
  // asked about with the others rather than dropped with the grid.
  grid()->FinishEdit();
  if (slot().altered != 1) return 1;
  const int answer = msgBox(QStringLiteral("The text database has been changed.\r\n\r\n") + proposedPath() +
                                QStringLiteral("\r\n\r\nDo you want to save the changes?\r\n"),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Yes) {
    SaveAs();
    return slot().altered == 0 ? 1 : 0;
  }
  return answer == mb::No ? 1 : 0;
}

void frmTxtDb::closeEvent(QCloseEvent *event) {
  const int kept = CurrentSlot;
  for (int i = 1; i <= 4; ++i) {
    SelectSlot(i);
    if (AskSaveChangedTable() == 0) {
      event->ignore();
      return;
    }
  }
  ScribeSettings &s = G().settings;
  s.set(line::TextDbFindString, txtFindString->text());
  const TwipsRect place = placementOf(this);
  s.set(line::TextDbLeft, place.left);
  s.set(line::TextDbTop, place.top);
  s.set(line::TextDbWidth, place.width);
  s.set(line::TextDbHeight, place.height);
  for (int i = 0; i < 4; ++i) s.set(line::TextDbFile1 + i, Slots[size_t(i)].path);
  s.set(line::TextDbSlot, kept);
  s.set(line::TextDbSlotCopy, kept);
  event->accept();
}

void frmTxtDb::emptySlotGrid(int number) {
  Grid *g = TxtDbGrid[size_t(number - 1)];
  filling_ = true;
  g->hide();
  // At once: a large table removed row by row takes far longer than
  // reading it did.
  g->Clear(true);
  g->show();
  filling_ = false;
}

// The current slot emptied and given the look a table carries (colour,
// font, row height), before its rows go in.
TableSlot &frmTxtDb::emptySlotFor(const TableFile &table) {
  emptySlotGrid(CurrentSlot);
  TableSlot &s = slot();
  s.notHeldWhole.clear();
  s.form = TableFileForm();
  s.backColour = table.header.backColour;
  s.fontName = table.header.fontName;
  s.fontSize = table.header.fontSize;
  s.rowHeight = table.header.rowHeight;
  return s;
}

void frmTxtDb::CloseDatabase() {
  if (AskSaveChangedTable() == 0) return;
  TxtDbWaitCursor wait;
  slot().path.clear();
  TxtDbTabs->setTabText(CurrentSlot - 1, QStringLiteral("Database ") + QString::number(CurrentSlot));
  slot().altered = 0;
  slot().lastWrite = 0;
  slot().notHeldWhole.clear();
  emptySlotGrid(CurrentSlot);
  setWindowTitle(QStringLiteral("Text database"));
}

// --- Reading -----------------------------------------------------------------

int frmTxtDb::otherSlotHolding(const QString &path) const {
  for (int i = 1; i <= 4; ++i) {
    const QString &held = Slots[size_t(i - 1)].path;
    if (i != CurrentSlot && !held.isEmpty() && (held == path || pathsReachOneFile(held, path))) return i;
  }
  return 0;
}

void frmTxtDb::OpenTableIntoSlot(int mode) {
  if (mode == 1) {
    // A table goes into an empty slot: an altered one is asked about
    // first, so that columns of two tables never mix.
    if (AskSaveChangedTable() == 0) return;
    Host &h = Host::current();
    h.FileDialogMode = 3;
    h.FileDialogSaveMode = 0;
    h.FileDialogPattern = QStringLiteral("*.tbx");
    h.TargetFolder = slot().path.isEmpty() ? QDir::currentPath() : folderOf(slot().path);
    RunChosenFileDialog();
    const QString chosen = h.DialogResult == 1 ? h.ChosenFile : QString();
    h.FileDialogMode = 0;
    if (chosen.isEmpty()) return;
    // Save as writes the name as typed, so a table saved without an
    // extension opens again; the reader refuses what is no table.
    const QString suffix = QFileInfo(chosen).suffix();
    if (!suffix.isEmpty() && suffix.compare(QLatin1String("tbx"), Qt::CaseInsensitive) != 0) {
      msgBox(QStringLiteral("Only text database tables (.tbx) can be opened here:\r\n\r\n") + chosen,
             mb::OkOnly | mb::Exclamation);
      return;
    }
    // A table open on another tab is shown there: two copies of one file
    // would each be saved over the other's changes without a question.
    if (const int other = otherSlotHolding(chosen)) {
      msgBox(QStringLiteral("This database is already open on tab ") + QString::number(other) +
                 QStringLiteral(":\r\n\r\n") + Slots[size_t(other - 1)].path,
             mb::OkOnly | mb::Information);
      SelectSlot(other);
      return;
    }
    const QString before = slot().path;
    slot().path = chosen;
    // A file that cannot be read leaves the slot as it was.
    if (!ReadTableData()) slot().path = before;
    ShowSelectedSlot();
    return;
  }
  // A kept path whose file no longer reads is forgotten, so that no save
  // writes an empty table over it.
  if (!ReadTableData()) slot().path.clear();
}

bool frmTxtDb::ReadTableData() {
  const QString path = slot().path;
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) {
    // A pipe or a device chosen as a table is never read (a pipe would
    // wait for a writer, a device never end), and says so; a missing file
    // is passed over without a word.
    if (!path.isEmpty() && info.exists() && !info.isDir())
      msgBox(QStringLiteral("The following file is not a text database table:\r\n\r\n") + path +
                 QStringLiteral("\r\n\r\n") + notAFileReason(),
             mb::OkOnly | mb::Exclamation);
    return false;
  }
  TxtDbWaitCursor wait;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    ReportMissingFile(path, 0);
    return false;
  }
  if (f.size() > kMaxTxtDbBytes) {
    msgBox(QStringLiteral("This file is too large to be a text database table:\r\n\r\n") + path, mb::OkOnly | mb::Exclamation);
    return false;
  }
  TableFileReadResult read = readTableFile(f.readAll(), true);
  f.close();
  if (read.tooManyColumns) {
    msgBox(tableFileColumnLimitText(), mb::OkOnly | mb::Critical);
    return false;
  }
  if (!read.looksLikeTable) {
    msgBox(QStringLiteral("The following file is not a text database table:\r\n\r\n") + path, mb::OkOnly | mb::Exclamation);
    return false;
  }
  const TableFile &t = read.table;
  TableSlot &s = emptySlotFor(t);
  // Line ends of more than one kind cannot all be written back (the writer
  // ends every line alike): such a file is kept as it is, like one with
  // text the table cannot hold.
  s.notHeldWhole = notHeldWholePath(read.passedOverText || read.form.mixedLineEnds, path);
  s.form = read.form;
  Grid *g = grid();
  filling_ = true;
  g->hide();
  TableGridOptions options;
  options.allowSorting = chkAllowSorting->isChecked();
  showTableInGrid(t, *g, options);
  g->show();
  filling_ = false;
  {
    const QSignalBlocker quiet(ZoomSlider);
    ZoomSlider->setValue(s.rowHeight);
  }
  txtRowHeight->setText(QString::number(s.rowHeight));
  TxtDbTabs->setTabText(CurrentSlot - 1, nameOf(path));
  if (g->RowCount() > 0 && g->ColCount() > 0) {
    g->setCurRow(1);
    g->setCurCol(1);
  }
  s.altered = 0;
  QCoreApplication::processEvents();
  g->setFocus();
  return true;
}

// --- Writing -----------------------------------------------------------------

bool frmTxtDb::SaveThisTable() {
  TableSlot &s = slot();
  Grid *g = grid();
  // The text being typed into a cell belongs to the table that is saved.
  g->FinishEdit();
  s.lastWrite = 0;
  if (savesOverNotHeldWhole(s.notHeldWhole, s.path)) {
    msgBox(tableFileNotHeldWholeText(s.path), mb::OkOnly | mb::Exclamation);
    g->setFocus();
    return false;
  }
  TxtDbWaitCursor wait;
  QCoreApplication::processEvents();
  const TableFileHeader header{s.backColour, s.fontName, qint16(s.fontSize), qint16(s.rowHeight)};
  const TableFileWriteResult out = writeGridTableFile(*g, header, s.path, kTxtDbDeletedRow);
  QString error;
  // Written beside the old file and put in its place only when whole: a
  // failed write leaves the old table as it was.
  if (!writeWholeFile(s.path, tableFileBytesInForm(out, s.form), &error)) {
    ReportFileError(s.path, false, error, true);
    g->setFocus();
    return false;
  }
  s.altered = 0;
  s.lastWrite = 1;
  if (!out.changedCells.isEmpty()) {
    filling_ = true;
    for (const TableFileChangedCell &c : out.changedCells)
      g->setCellValue(c.row, c.column, tableFileCellText(g->CellText(c.row, c.column)));
    filling_ = false;
    msgBox(tableFileChangedCellsText(out.changedCells), mb::OkOnly | mb::Information);
  }
  g->setFocus();
  return true;
}

void frmTxtDb::Save() {
  if (slot().path.isEmpty() || !QFileInfo(slot().path).isFile()) {
    // An untitled table (designed or imported) or one whose file went is
    // named first, under the name Save as proposes.
    msgBox(QStringLiteral("Cannot save this file: \r\n\r\n") + proposedPath() +
               QStringLiteral("\r\n\r\nTry saving it explicitly."),
           mb::OkOnly | mb::Critical);
    SaveAs();
  } else {
    SaveThisTable();
    if (SideBarSave) ReportTableSaved();
  }
  SetDialogStatus(0);
}

void frmTxtDb::SaveAs() {
  const QString folder = QDir::currentPath();
  const QString name = PickFileFromTree(this, QStringLiteral("Save database to disk"), QStringLiteral("*.tbx"), proposedPath(), true);
  QDir::setCurrent(folder);
  if (name.isEmpty()) return;
  // The table of another tab would be left behind its file, and its next
  // save would write over this one unasked.
  if (const int other = otherSlotHolding(name)) {
    msgBox(QStringLiteral("This file is open on tab ") + QString::number(other) + QStringLiteral(":\r\n\r\n") + name +
               QStringLiteral("\r\n\r\nClose it there first, or save under another name."),
           mb::OkOnly | mb::Exclamation);
    SetDialogStatus(0);
    return grid()->setFocus();
  }
  const QString before = slot().path;
  slot().path = name;
  if (SaveThisTable()) {
    if (!SideBarSave) ReportTableSaved();
  } else {
    // Nothing was written (a save writes whole or not at all), also over a
    // file that was there: the slot keeps the file it had, so that a later
    // Ctrl+S does not write to the other file under the old tab's name.
    slot().path = before;
  }
  SetDialogStatus(0);
}

QString frmTxtDb::proposedPath() const {
  const QString &path = Slots[size_t(CurrentSlot - 1)].path;
  return path.isEmpty() ? QDir::toNativeSeparators(QDir::current().filePath(QStringLiteral("NewTextDatabase.tbx"))) : path;
}

void frmTxtDb::SaveAll() {
  const int kept = CurrentSlot;
  for (int i = 1; i <= 4; ++i) {
    if (Slots[size_t(i - 1)].path.isEmpty()) continue;
    SelectSlot(i);
    // A table not yet on disk gets its name through Save as.
    if (QFileInfo(slot().path).isFile()) SaveThisTable();
    else SaveAs();
  }
  SelectSlot(kept);
  ShowDatabaseInfo(1);
}

void frmTxtDb::ReportTableSaved() {
  if (slot().lastWrite == 1)
    msgBox(QStringLiteral("Database saved to this file: \r\n\r\n") + slot().path, mb::OkOnly | mb::Information);
}

QString frmTxtDb::DatabaseInfoText(int mode) const {
  const QString crlf = QStringLiteral("\r\n");
  QString t = mode == 1 ? crlf + QStringLiteral("Following databases saved to disk:") + crlf + crlf : crlf;
  for (int i = 1; i <= 4; ++i) {
    const TableSlot &s = Slots[size_t(i - 1)];
    const Grid *g = TxtDbGrid[size_t(i - 1)];
    t += QStringLiteral("Database ") + QString::number(i) + QStringLiteral(":") + crlf + crlf;
    // The list after Save all names every table, also one whose save failed
    // or was refused, or that has no file yet: it must not pass for saved.
    if (mode == 1 && s.altered == 1) t += QStringLiteral("Not saved to disk.") + crlf;
    t += QStringLiteral("Name: ") + nameOf(s.path) + crlf;
    const QString folder = folderOf(s.path);
    if (!folder.isEmpty()) t += QStringLiteral("Path: ") + folder + crlf;
    t += QStringLiteral("Cols: ") + QString::number(g->ColCount()) + crlf;
    t += QStringLiteral("Rows: ") + QString::number(g->RowCount()) + crlf;
    const QFileInfo f(s.path);
    if (!s.path.isEmpty() && f.isFile()) {
      t += QStringLiteral("Size: ") + formatNumber(double(f.size()), QStringLiteral("###,###,###")) +
           QStringLiteral(" bytes") + crlf;
      t += QStringLiteral("Archived: ") + formatDateTime(f.lastModified(), QStringLiteral("dd.mm.yyyy hh:mm:ss")) + crlf;
    }
    t += crlf;
  }
  return t;
}

void frmTxtDb::ShowDatabaseInfo(int mode) {
  text_viewer::frmShowText::showPlainText(DatabaseInfoText(mode), this);
}

void frmTxtDb::CycleFocus() {
  if (FocusCycle == 0) {
    grid()->setFocus();
    FocusCycle = 1;
  } else if (FocusCycle == 1) {
    txtFindString->setFocus();
    FocusCycle = 2;
  } else {
    if (Picture2->isVisible()) {
      iGridListBar->setCellSelected(std::max(1, iGridListBar->CurRow()), 1, true);
      iGridListBar->setFocus();
    }
    FocusCycle = 0;
  }
}

void frmTxtDb::GotoTop() {
  Grid *g = grid();
  if (g->RowCount() > 0 && g->ColCount() > 0) {
    g->setCurRow(1);
    g->setCurCol(1);
    g->EnsureVisibleRow(1);
  }
  g->setFocus();
}

void frmTxtDb::ExploreCaptionFolder() {
  const QString caption = windowTitle();
  const qsizetype cut = std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/')));
  ExploreFolder(cut < 0 ? QString() : caption.left(cut + 1));
}

bool frmTxtDb::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtRowHeight && event->type() == QEvent::KeyRelease) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Enter && k.shift == (shift::Ctrl | shift::Shift)) TakeTypedRowHeight();
    // Every key-up in the box is the box's own.
    return true;
  }
  if (watched == txtFindString && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == 'S' && k.shift == (shift::Ctrl | shift::Alt)) || (k.key == 'X' && k.shift == shift::Alt)) {
      CycleFocus();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vh::scribe
