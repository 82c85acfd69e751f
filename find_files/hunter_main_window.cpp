#include "find_files/hunter_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include "common/core/ask_to_leave.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/core/folder_tree.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/wildcard.h"
#include "common/quick_view/quick_view_box.h"
#include "find_files/found_files_model.h"
#include "find_files/fragment_history.h"
#include "find_files/hunter_routines.h"

namespace vh::hunter {

namespace {

// The side bar's colours: the grid, and a row under the mouse.
const QColor kSideBarBack(147, 148, 157);
const QColor kSideBarHover(255, 255, 247);

// The template presets, in the order the box offers them.
const QStringList &templatePresets() {
  static const QStringList presets = {
      "*.*", "*.pdf", "*.rtf", "*.doc;*.docx", "*.rtf;*.doc;*.docx", "*.txt;*.asc;*.lst", "*.htm;*.html;*.xhtml",
      "*.pdf;*.rtf;*.doc;*.docx;*.txt;*.asc;*.lst;*.htm;*.html;*.xhtml", "*.jpg;*.jpeg;*.gif;*.bmp;*.png",
      "*.wav;*.mp3", "*.mp4;*.flv;*.avi;*.mpg;*.mpeg;*.wmv", "*.dbf;*.mdb", "*.exe;*.com", "*.ppt;*.pptx",
      "*.xls;*.xlsx"};
  return presets;
}

// The edges rounded, not the sizes, so that neighbours that meet in twips
// meet in pixels too.
QRect pixelRect(const TwipsRect &r) {
  const int left = twipsToPixels(r.left), top = twipsToPixels(r.top);
  return QRect(left, top, std::max(1, twipsToPixels(r.left + r.width) - left),
               std::max(1, twipsToPixels(r.top + r.height) - top));
}

// The splitter the user drags between the left panes and the list.
class SplitterBar : public QWidget {
 public:
  SplitterBar(frmHunter &owner, QWidget *parent) : QWidget(parent), owner_(owner) {
    setCursor(Qt::SplitHCursor);
    setAutoFillBackground(true);
  }

 protected:
  void mouseMoveEvent(QMouseEvent *event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    owner_.dragSplitterTo(mapToParent(event->position().toPoint()).x());
  }

 private:
  frmHunter &owner_;
};

}  // namespace

const QStringList &sideBarEntries() {
  static const QStringList entries = {"Quick file view",  "Word Processor", "Text Tool", "Find Text",
                                      "Windows Explorer", "Your Browser",   "Desktop",   "Exit program"};
  return entries;
}

frmHunter::frmHunter(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmHunter"));
  setWindowTitle(QStringLiteral("VH Hunter"));
  buildWindow();
  buildSideBar();
  buildToolbar();
  buildMenus();
  buildPopupMenus();
  wireControls();
}

frmHunter::~frmHunter() = default;

// --- The window's parts ---

void frmHunter::buildWindow() {
  auto *client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->installEventFilter(this);
  setCentralWidget(client);

  picToolbar = objectNamed(new QWidget(client), "picToolbar");
  picToolbar->setAutoFillBackground(true);

  // No access key: Alt+F belongs to the "&File" menu.
  cmdHunter = objectNamed(new QPushButton(QStringLiteral("Find"), client), "cmdHunter");
  cmdHunter->setToolTip(QStringLiteral("Begin search for files"));
  cmdHunter->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdStopSearch = objectNamed(new QPushButton(QStringLiteral("&Stop"), client), "cmdStopSearch");
  cmdStopSearch->setToolTip(QStringLiteral("Stop search now"));
  cmdStopSearch->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  cmdStopSearch->hide();
  cmdCustomTemplate = objectNamed(new QPushButton(client), "cmdCustomTemplate");
  cmdCustomTemplate->setToolTip(QStringLiteral("Set template and string from file name"));
  cmdCustomTemplate->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  lblCriteria = objectNamed(new QLabel(QStringLiteral("Set file template + string"), client), "lblCriteria");
  chkCase = objectNamed(new QCheckBox(QStringLiteral("&Case-sensitive?"), client), "chkCase");

  txtFilePattern = objectNamed(new QComboBox(client), "txtFilePattern");
  txtFilePattern->setEditable(true);
  txtFilePattern->setInsertPolicy(QComboBox::NoInsert);
  txtFilePattern->setCompleter(nullptr);
  txtFilePattern->setToolTip(QStringLiteral("Set file template for search"));
  txtSearchSpec = objectNamed(new QComboBox(client), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  txtSearchSpec->setInsertPolicy(QComboBox::NoInsert);
  // The box completes from its history itself, as the user types.
  txtSearchSpec->setCompleter(nullptr);
  txtSearchSpec->setToolTip(QStringLiteral(
      "Enter piece of file name for search; press <Ctrl-Del> in dropdown list to remove items, <F4> opens list"));

  TreeView1 = objectNamed(new FolderTree(client), "TreeView1");
  // 24 pixels a level; labels are never edited in place.
  TreeView1->setIndentation(24);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  // A clicked node shows its own picture while selected; the folders
  // visited before it show theirs with the visited sign.
  TreeView1->setChosenPicture(0);
  filListAll = objectNamed(new QListWidget(client), "filListAll");
  filListAll->setContextMenuPolicy(Qt::CustomContextMenu);
  Label1 = objectNamed(new QLabel(QStringLiteral("Folder:"), client), "Label1");
  Label1->setAutoFillBackground(true);
  txtTreeDirectory = objectNamed(new QLineEdit(client), "txtTreeDirectory");
  txtTreeDirectory->setReadOnly(true);

  imgSplitV = new SplitterBar(*this, client);
  imgSplitV->setObjectName(QStringLiteral("imgSplitV"));

  lblFiles = objectNamed(new QLabel(QStringLiteral("Files found:  "), client), "lblFiles");
  lblCount = objectNamed(new QLabel(client), "lblCount");
  lblCount->setMinimumWidth(twipsToPixels(900));
  cmdFindStringInList = objectNamed(new QPushButton(client), "cmdFindStringInList");
  cmdFindStringInList->setToolTip(QStringLiteral("Find string in list"));
  cmdFindStringInList->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  lblFindStringInList = objectNamed(new QLabel(QStringLiteral("Find:"), client), "lblFindStringInList");
  txtFindStringInList = objectNamed(new QLineEdit(client), "txtFindStringInList");

  found_ = new FoundFilesModel(this);
  QuickViewFrame = new QuickViewBox(client, QuickViewForm::FindFiles);
  QuickViewFrame->hide();
  ListView1 = objectNamed(new QTreeView(client), "ListView1");
  ListView1->setModel(found_);
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setItemsExpandable(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->header()->setStretchLastSection(false);
  ListView1->header()->setSectionsMovable(false);
  ListView1->header()->setSectionResizeMode(QHeaderView::Interactive);

  for (QPushButton *b : client->findChildren<QPushButton *>()) b->setAutoDefault(false);
}

void frmHunter::buildSideBar() {
  QWidget *client = centralWidget();
  lblListBar = objectNamed(new QLabel(client), "lblListBar");
  lblListBar->setAutoFillBackground(true);
  QPalette strip = lblListBar->palette();
  strip.setColor(QPalette::Window, kSideBarBack.darker(115));
  lblListBar->setPalette(strip);
  iGridListBar = objectNamed(new QListWidget(client), "iGridListBar");
  iGridListBar->setViewMode(QListView::IconMode);
  iGridListBar->setFlow(QListView::TopToBottom);
  iGridListBar->setWrapping(false);
  iGridListBar->setMovement(QListView::Static);
  iGridListBar->setResizeMode(QListView::Adjust);
  iGridListBar->setWordWrap(true);
  iGridListBar->setIconSize(QSize(32, 32));
  iGridListBar->setFrameShape(QFrame::NoFrame);
  iGridListBar->setMouseTracking(true);
  iGridListBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  iGridListBar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QPalette p = iGridListBar->palette();
  p.setColor(QPalette::Base, kSideBarBack);
  p.setColor(QPalette::Text, Qt::white);
  iGridListBar->setPalette(p);
  iGridListBar->hide();
  lblListBar->hide();
}

// --- Start-up ---

void frmHunter::startUp(const QStringList &arguments) {
  // The command line's folder, taken against the folder the program was
  // started in, before the settings change the current folder.
  QString argument = startupArgument(arguments);
  if (!argument.isEmpty()) argument = QFileInfo(argument).absoluteFilePath();

  loading_ = 1;
  noIcons_ = false;
  focusStep_ = 0;
  txtFilePattern->addItems(templatePresets());
  TreeView1->setIndentation(24);

  ReadSystemFolders();
  settings_.read(HunterSettings::defaultPath());
  // The drive the last run ended on, when it is not there now, is named;
  // the start goes on from the current drive.
  const QString lastDrive = settings_.text(line::StartDrive).left(1).toUpper();
  if (!lastDrive.isEmpty() && lastDrive[0].isLetter() && !driveForLetter(lastDrive[0]))
    WarnDriveNotAvailable(lastDrive);
  settings_.enterStoredFolder();
  updatingFragment_ = true;
  txtSearchSpec->addItems(readFragmentHistory(fragmentHistoryPath()));
  updatingFragment_ = false;

  ApplyButtonColour();
  ApplyMenuFont();
  txtFindStringInList->setText(settings_.text(line::FindInListText));

  restoreMainWindowPlacement(this, {int(settings_.number(line::MainLeft)), int(settings_.number(line::MainTop)),
                                    int(settings_.number(line::MainWidth)), int(settings_.number(line::MainHeight))});

  QString start = QDir::cleanPath(QDir::currentPath());
  if (!argument.isEmpty() && QFileInfo(argument).isDir()) start = QDir::cleanPath(argument);
  // A folder that is not there is named, so that a mistyped path does not
  // leave the user looking at another folder without a word.
  if (!argument.isEmpty() && !QFileInfo::exists(argument))
    ShowCannotLocate(startupArgument(arguments), CannotLocateForm::Brief);
  QCoreApplication::processEvents();
  QDir::setCurrent(start);

  fullScreen_ = false;
  foundListHasFocus_ = true;
  ApplyDisplayFont();
  noIcons_ = kindIcon(1).isNull();
  if (noIcons_) WarnImageListError();
  found_->setIconsShown(!noIcons_);

  dirList_ = start;
  treeFolder_ = start;
  FillDriveTree();
  dir1_ = start;
  FillListBar();
  // The start folder's node selected, opened and in view.
  treeMoving_ = true;
  ExpandTreeToFolder(start);
  treeFolder_ = start;
  if (QTreeWidgetItem *node = TreeView1->itemForKey(start)) {
    TreeView1->expandItem(node);
    TreeView1->scrollToItem(node, QAbstractItemView::PositionAtCenter);
  }
  treeMoving_ = false;
  txtTreeDirectory->setText(start);

  // The sort of the last run is taken up by the first header click.
  found_->setSortColumn(int(settings_.number(line::SortColumn)));
  found_->setSortOrder(int(settings_.number(line::SortOrder)));
  found_->setTickBoxes(settings_.number(line::TickBoxes) == 1);
  DateLimit = settings_.dateLimit();

  updatingFragment_ = true;
  txtSearchSpec->setEditText(settings_.text(line::Fragment));
  txtFilePattern->setEditText(settings_.text(line::Template));
  updatingFragment_ = false;
  QuickViewFrame->cmdTXFindString->setText(settings_.text(line::QuickViewSearch));
  fillAllFiles(treeFolder_, QStringLiteral("*.*"));
  chkCase->setChecked(settings_.number(line::CaseSensitive) == 1);
  Host::current().DialogResult = 0;
  if (settings_.number(line::SideBarShown) == 1) {
    iGridListBar->show();
    lblListBar->show();
  }
  Form_Resize();
}

void frmHunter::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (firstActivation_) QTimer::singleShot(0, this, &frmHunter::firstActivation);
}

void frmHunter::firstActivation() {
  if (!firstActivation_) return;
  firstActivation_ = false;
  ArrangePanes();
  SetColumnWidths(false);
  if (Host::current().DialogResult != 1 && settings_.number(line::TemplateWindowAtStart) == 1)
    cmdCustomTemplate_Click();
  loading_ = 0;
  if (settings_.flag(line::QuickViewShown)) ShowCurrentTextFile();
}

// --- Layout ---

// The panes follow the client area, which the window's own layout sizes
// after the window's resize.
void frmHunter::clientResized() { Form_Resize(); }

HunterLayoutInput frmHunter::layoutInput() const {
  const QWidget *client = centralWidget();
  HunterLayoutInput in;
  in.innerWidth = pixelsToTwips(client->width());
  in.innerHeight = pixelsToTwips(client->height());
  in.toolbarHeight = 480;
  in.sideBarShown = settings_.number(line::SideBarShown) == 1;
  in.sideBarWidth = sideBarWidthTwips(int(settings_.number(line::SideBarStep)));
  auto width = [](const QWidget *w) { return pixelsToTwips(w->sizeHint().width()); };
  in.startButtonWidth = std::max(width(cmdHunter), width(cmdStopSearch));
  in.templateButtonWidth = width(cmdCustomTemplate);
  in.criteriaLabelWidth = width(lblCriteria);
  in.caseBoxWidth = width(chkCase);
  in.filesLabelWidth = width(lblFiles);
  in.countWidth = pixelsToTwips(std::max(lblCount->minimumWidth(), lblCount->sizeHint().width()));
  in.findButtonWidth = width(cmdFindStringInList);
  in.findLabelWidth = width(lblFindStringInList) + 60;
  in.rowHeight = pixelsToTwips(txtFilePattern->sizeHint().height());
  in.folderLineHeight = pixelsToTwips(txtTreeDirectory->sizeHint().height());
  in.folderLabelWidth = width(Label1);
  // While the window opens the splitter comes from the settings; later it
  // stays where it stands.
  in.loading = loading_ == 1;
  in.splitterPixels = loading_ == 1 ? int(settings_.number(line::Splitter)) : splitterPixels_;
  in.fullScreen = fullScreen_;
  in.quickViewShown = settings_.flag(line::QuickViewShown) && !fullScreen_;
  in.quickViewFactor = int(settings_.number(line::QuickViewWidth));
  return in;
}

void frmHunter::applyLayout(const HunterLayout &l) {
  picToolbar->setGeometry(pixelRect(l.toolbar));
  const int size = std::max(16, twipsToPixels(l.toolbar.height) - 4);
  int x = 2;
  for (QToolButton *b : picToolbar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
    if (b->objectName() == QLatin1String("cmdDesktop")) {
      b->setGeometry(picToolbar->width() - size - 2, 2, size, size);
      continue;
    }
    b->setGeometry(x, 2, size, size);
    x += size + 2;
  }
  if (settings_.number(line::SideBarShown) == 1) {
    lblListBar->setGeometry(pixelRect(l.sideBarTitle));
    iGridListBar->setGeometry(pixelRect(l.sideBar));
    // The one column is as wide as the bar at every width step, so that a
    // narrower step wraps the texts rather than scrolls them sideways.
    const int column = std::max(32, iGridListBar->viewport()->width());
    if (iGridListBar->gridSize().width() != column) {
      iGridListBar->setGridSize(QSize(column, 64));
      for (int r = 0; r < iGridListBar->count(); ++r) iGridListBar->item(r)->setSizeHint(QSize(column, 64));
    }
  }
  cmdHunter->setGeometry(pixelRect(l.startButton));
  cmdStopSearch->setGeometry(pixelRect(l.startButton));
  cmdCustomTemplate->setGeometry(pixelRect(l.templateButton));
  lblCriteria->setGeometry(pixelRect(l.criteriaLabel));
  chkCase->setGeometry(pixelRect(l.caseBox));
  txtFilePattern->setGeometry(pixelRect(l.templateBox));
  txtSearchSpec->setGeometry(pixelRect(l.fragmentBox));
  TreeView1->setGeometry(pixelRect(l.tree));
  filListAll->setGeometry(pixelRect(l.allFiles));
  Label1->setGeometry(pixelRect(l.folderLabel));
  txtTreeDirectory->setGeometry(pixelRect(l.folderLine));
  lblFiles->setGeometry(pixelRect(l.filesLabel));
  lblCount->setGeometry(pixelRect(l.count));
  cmdFindStringInList->setGeometry(pixelRect(l.findButton));
  lblFindStringInList->setGeometry(pixelRect(l.findLabel));
  txtFindStringInList->setGeometry(pixelRect(l.findBox));
  ListView1->setGeometry(pixelRect(l.list));
  const bool paneShown = settings_.flag(line::QuickViewShown) && !fullScreen_;
  if (paneShown) QuickViewFrame->setGeometry(pixelRect(l.quickView));
  QuickViewFrame->setVisible(paneShown);
  imgSplitV->setGeometry(l.splitterPixels, l.splitterTopPixels, l.splitterWidthPixels, l.splitterHeightPixels);
  splitterPixels_ = l.splitterPixels;
  if (loading_ == 0) settings_.set(line::Splitter, l.splitterPixels);

  // Full-screen mode gives the list the whole width; the criteria row goes
  // with the boxes it belongs to, since the list's labels take its place
  // (Esc still stops a search).
  for (QWidget *w : std::initializer_list<QWidget *>{lblCriteria, cmdHunter, imgSplitV, txtFilePattern, txtSearchSpec,
                                                     TreeView1, filListAll, cmdCustomTemplate, chkCase})
    w->setVisible(!fullScreen_ && !(w == cmdHunter && searching()));
  cmdStopSearch->setVisible(!fullScreen_ && searching());
}

void frmHunter::Form_Resize() {
  const bool shown = settings_.number(line::SideBarShown) == 1;
  iGridListBar->setVisible(shown);
  lblListBar->setVisible(shown);
  // The width of a hidden side bar would change nothing to be seen.
  if (QAction *width = actions_.value(QStringLiteral("mnuSideBarWidth"))) width->setEnabled(shown);
  if (loading_ == 1) SetColumnWidths(false);
  ArrangePanes();
}

void frmHunter::ArrangePanes() {
  if (!centralWidget() || centralWidget()->width() <= 0) return;
  applyLayout(computeHunterLayout(layoutInput()));
}

void frmHunter::dragSplitterTo(int xPixels) {
  if (!splitterDragAccepted(xPixels, centralWidget()->width())) return;
  splitterPixels_ = xPixels;
  ArrangePanes();
}

void frmHunter::SetColumnWidths(bool reset) {
  const int listWidth = pixelsToTwips(ListView1->width());
  ColumnWidths widths = defaultColumnWidths(listWidth);
  // A share of a narrow list would cut a header short ("yyyy.mm.dd  hh:mm"
  // above all): no column starts narrower than its header.
  for (int c = 0; c < 4; ++c)
    widths.w[c] = std::max(widths.w[c], pixelsToTwips(ListView1->header()->sectionSizeHint(c)));
  if (!reset && settings_.number(line::Column1Width) > 0)
    for (int c = 0; c < 4; ++c) {
      const int stored = int(settings_.number(line::Column1Width + c));
      // A column stored without width would vanish: it takes its share.
      if (stored > 0) widths.w[c] = stored;
    }
  for (int c = 0; c < 4; ++c) ListView1->setColumnWidth(c, std::max(8, twipsToPixels(widths.w[c])));
}

void frmHunter::mnuView_FullScreen_Click() {
  fullScreen_ = !fullScreen_;
  ArrangePanes();
}

// --- Appearance ---

void frmHunter::ApplyDisplayFont() {
  const qint64 colour = settings_.number(line::DisplayBackColour);
  QFont font = settings_.displayFont(ListView1->font());
  font.setBold(false);
  for (QWidget *w : std::initializer_list<QWidget *>{TreeView1, ListView1, txtSearchSpec, txtFilePattern, filListAll})
    w->setFont(font);
  // 0 is black, which the colour window refuses: a file that never chose a
  // colour keeps the panes as designed.
  if (colour <= 0) return;
  const QColor c = colourFromValue(long(colour));
  SetTreeBackColour(c);
  for (QWidget *w : std::initializer_list<QWidget *>{ListView1, txtSearchSpec, txtFilePattern, filListAll}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
  }
}

void frmHunter::SetTreeBackColour(const QColor &colour) {
  QPalette p = TreeView1->palette();
  p.setColor(QPalette::Base, colour);
  TreeView1->setPalette(p);
  // The lines and the rows are painted afresh on the new colour.
  TreeView1->viewport()->update();
}

int frmHunter::PixelsToTwips(int pixels, int axis) { return vh::PixelsToTwips(pixels, axis); }

void frmHunter::ApplyMenuFont() {
  QFont font = menuBar()->font();
  if (!settings_.text(line::MenuFontName).isEmpty()) font.setFamily(settings_.text(line::MenuFontName));
  if (settings_.number(line::MenuFontSize) > 0) font.setPointSize(int(settings_.number(line::MenuFontSize)));
  font.setBold(settings_.number(line::MenuFontBold) != 0);
  menuBar()->setFont(font);
  for (QMenu *m : menuBar()->findChildren<QMenu *>()) m->setFont(font);
}

void frmHunter::ApplySideBarFont() {
  QFont font = iGridListBar->font();
  if (!settings_.text(line::SideBarFontName).isEmpty()) font.setFamily(settings_.text(line::SideBarFontName));
  if (settings_.number(line::SideBarFontSize) > 0) font.setPointSize(int(settings_.number(line::SideBarFontSize)));
  font.setBold(settings_.number(line::SideBarFontBold) != 0);
  iGridListBar->setFont(font);
}

void frmHunter::ApplyButtonColour() { hunter::ApplyButtonColour(this, settings_.number(line::ButtonColour)); }

// --- Side bar ---

void frmHunter::FillListBar() {
  iGridListBar->clear();
  iGridListBar->setGridSize(QSize(kSideBarColumnPixels, 64));
  static const QStyle::StandardPixmap icons[kSideBarRows] = {
      QStyle::SP_FileDialogContentsView, QStyle::SP_FileIcon,     QStyle::SP_FileDialogDetailedView,
      QStyle::SP_FileDialogListView,     QStyle::SP_DirOpenIcon,  QStyle::SP_DriveNetIcon,
      QStyle::SP_DesktopIcon,            QStyle::SP_DialogCloseButton};
  for (int r = 0; r < kSideBarRows; ++r) {
    // Every row's picture at the bar's 32 x 32, whatever sizes the style
    // draws its icons in.
    const QPixmap picture = style()->standardIcon(icons[r]).pixmap(QSize(32, 32));
    auto *item = new QListWidgetItem(QIcon(picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
                                     sideBarEntries()[r], iGridListBar);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setSizeHint(QSize(kSideBarColumnPixels, 64));
    item->setForeground(Qt::white);
  }
  ApplySideBarFont();
  iGridListBar->setCurrentRow(0);
}

void frmHunter::SetListBarWidth(bool step) {
  int current = int(settings_.number(line::SideBarStep));
  if (step) {
    current = nextSideBarStep(current);
    settings_.set(line::SideBarStep, current);
  }
  if (step) Form_Resize();
  ListView1->setFocus();
}

void frmHunter::mnuDockstrip_Click() {
  settings_.set(line::SideBarShown, settings_.number(line::SideBarShown) == 1 ? 0 : 1);
  Form_Resize();
}

// --- Closing ---

bool frmHunter::saveAtExit() {
  if (isMinimized()) showNormal();
  settings_.set(line::QuickViewMode, QuickViewFrame->viewMode == 2 ? 2 : 0);
  settings_.set(line::QuickViewSearch, QuickViewFrame->cmdTXFindString->text());
  settings_.set(line::Template, txtFilePattern->currentText());
  settings_.set(line::Fragment, txtSearchSpec->currentText());
  settings_.set(line::CaseSensitive, chkCase->isChecked() ? 1 : 0);
  for (int c = 0; c < 4; ++c) settings_.set(line::Column1Width + c, pixelsToTwips(ListView1->columnWidth(c)));
  const TwipsRect place = placementOf(this);
  settings_.set(line::MainLeft, place.left);
  settings_.set(line::MainTop, place.top);
  settings_.set(line::MainHeight, place.height);
  settings_.set(line::MainWidth, place.width);
  settings_.set(line::FindInListText, txtFindStringInList->text());
  if (loading_ == 0) settings_.set(line::Splitter, splitterPixels_);
  // The folder chosen in the tree, with its drive's letter.
  settings_.set(line::StartFolder, treeFolder_);
  const std::optional<Drive> drive = driveOfPath(treeFolder_);
  settings_.set(line::StartDrive, drive ? QString(drive->letter) : treeFolder_.left(1));
  const bool written = settings_.write(HunterSettings::defaultPath());
  QString error;
  if (!writeFragmentHistory(fragmentHistoryPath(), fragmentHistory(), &error))
    ReportFileError(fragmentHistoryPath(), false, error);
  QApplication::restoreOverrideCursor();
  return written;
}

void frmHunter::closeEvent(QCloseEvent *event) {
  if (Host::current().HandOverFlag) {
    event->accept();
    return;
  }
  if (search_) {
    // The search ends first; the leave question follows when it has unwound.
    closeAfterSearch_ = true;
    cmdStopSearch_Click();
    event->ignore();
    return;
  }
  if (frmAskToLeave::ask(this) != 1) {
    event->ignore();
    return;
  }
  // An edited text in the pane is saved or given up first; a save that
  // failed keeps the program open with the text.
  if (QuickViewFrame->isVisible() && paneTextEdited() && !QuickViewFrame->settleChange()) {
    event->ignore();
    return;
  }
  // The program's other windows go first, the last opened first: they
  // keep their places and folders in the settings as they close, so the
  // settings file is written after them.  A window that stays open (a
  // check still running, a "No" to its own closing question) keeps the
  // program open too.
  const QList<QWidget *> open = QApplication::topLevelWidgets();
  bool stayed = false;
  for (auto it = open.crbegin(); it != open.crend(); ++it)
    if (*it != this && (*it)->isVisible() && !(*it)->close()) stayed = true;
  if (stayed) {
    event->ignore();
    return;
  }
  saveAtExit();
  leaving_ = true;
  event->accept();
}

}  // namespace vh::hunter

#include "moc_hunter_main_window.cpp"
