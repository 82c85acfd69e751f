#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/open_with_file.h"
#include "corpus/file_interface/load_settings_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/core/directory_lister.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/core/folder_tree.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "corpus/file_interface/composite_files.h"
#include "corpus/file_interface/file_conversion.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

namespace {
constexpr int kListSplitterMargin = 40;

// A command of the program; the not-available text where it has none.
void runProgramCommand(const char *id) { CorpusCommands::shared().run(QString::fromLatin1(id)); }

constexpr int kQuickListOffer = 5000;

// The side bar's cells (0xBBGGRR colours of the original's palette).
const QColor kListBarBack(0x93, 0x94, 0x9D);
const QColor kListBarPointedBack(0xFF, 0xFF, 0xF7);

FileInterfaceDriver &driver() {
  static FileInterfaceDriver d;
  return d;
}

// The program's main window, whichever of its windows asked for the file
// window: the viewers a command opens and the state the program shares are
// the main window's, and the window is placed and centred over it.
QWidget *programMainWindow(QWidget *owner) {
  for (QWidget *w = owner; w; w = w->parentWidget())
    if (qobject_cast<CorpusMainWindow *>(w)) return w;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (qobject_cast<CorpusMainWindow *>(w)) return w;
  return owner;
}

QString dateFormatFor(int dateStyle, int timeStyle) {
  QString f = dateStyle == 0 ? QStringLiteral("mm/dd/yyyy  hh:mm") : QStringLiteral("dd.mm.yyyy  hh:mm");
  if (timeStyle == 0) f += QStringLiteral(" AM/PM");
  return f;
}
}  // namespace

void setFileInterfaceDriver(FileInterfaceDriver d) { driver() = std::move(d); }

frmMyGetFile::frmMyGetFile(FileDialogState &state, CorpusSettings &settings, QWidget *owner)
    : QDialog(owner), state_(state), settings_(settings), main_(programMainWindow(owner)) {
  setObjectName(QStringLiteral("frmMyGetFile"));
  setSizeGripEnabled(true);
  buildWindow();
  loadWindow();
}

frmMyGetFile::~frmMyGetFile() = default;

void frmMyGetFile::buildWindow() {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 0, 4, 4);

  menuBar = new QMenuBar(this);
  outer->setMenuBar(menuBar);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuLoadSelectedItem = file->addAction(QStringLiteral("&Load selected item"));
  mnuLoadSelectedItem->setShortcut(Qt::Key_F12);
  mnuDirectLoad = file->addAction(QStringLiteral("&Direct load, no dataset"));
  mnuDirectLoad->setShortcut(Qt::SHIFT | Qt::Key_F12);
  mnuQuickMake = file->addAction(QStringLiteral("&Quick make dataset"));
  mnuQuickMake->setShortcut(Qt::CTRL | Qt::Key_Q);
  file->addSeparator();
  mnuExit = file->addAction(QStringLiteral("E&xit"));
  buildEditMenu(file);
  buildMoreMenus(file, menuBar->addMenu(QStringLiteral("&View")));
  connect(mnuLoadSelectedItem, &QAction::triggered, this, &frmMyGetFile::MenuFile_Retrieve_Click);
  connect(mnuDirectLoad, &QAction::triggered, this, &frmMyGetFile::DirectLoad);
  connect(mnuQuickMake, &QAction::triggered, this, &frmMyGetFile::QuickMake);
  connect(mnuExit, &QAction::triggered, this, &frmMyGetFile::Exit);

  // Toolbar strip: picture buttons, the pattern box, Stop and progress.
  filToolbar = new QToolBar(this);
  QStyle *st = style();
  auto tool = [&](QAction *&action, QStyle::StandardPixmap pixmap, const char *tip) {
    action = filToolbar->addAction(st->standardIcon(pixmap), QString::fromLatin1(tip));
  };
  tool(cmdResetSplitter, QStyle::SP_ToolBarHorizontalExtensionButton, "Reset division of screen");
  tool(btnOpenWith, QStyle::SP_DialogOpenButton, "Open with");
  tool(cmdMakeDataSet, QStyle::SP_FileDialogNewFolder, "Make dataset");
  tool(cmdCentreOnScreen, QStyle::SP_TitleBarNormalButton, "Centre screen");
  tool(btnExitProg, QStyle::SP_DialogCloseButton, "Exit");
  tool(btnLoad, QStyle::SP_DialogOkButton, "Load");
  tool(btnDirectLoad, QStyle::SP_ArrowRight, "Load");
  tool(btnDirInfo, QStyle::SP_FileDialogInfoView, "Directory information");
  tool(btnToggleMode, QStyle::SP_FileDialogListView, "Toggle quick file display mode");
  tool(btnFindFile, QStyle::SP_FileDialogContentsView, "Find file");
  tool(btnViewFile, QStyle::SP_FileIcon, "View file");
  tool(btnNewView, QStyle::SP_FileDialogDetailedView, "New view");
  tool(btnDateTime, QStyle::SP_BrowserReload, "Date and time");
  tool(btnHelp, QStyle::SP_DialogHelpButton, "Help");
  txtSearchSpec = new QComboBox(this);
  txtSearchSpec->setEditable(true);
  txtSearchSpec->setInsertPolicy(QComboBox::NoInsert);
  txtSearchSpec->setMinimumContentsLength(20);
  filToolbar->addWidget(txtSearchSpec);
  cmdEscape = new QPushButton(QStringLiteral("Stop"), this);
  cmdEscape->setAutoDefault(false);
  ProgressBar1 = new QProgressBar(this);
  // The bar takes what the strip leaves, so a narrower window keeps it in
  // the strip rather than behind the strip's overflow arrow.
  ProgressBar1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ProgressBar1->setMinimumWidth(40);
  // A tool bar shows and hides its widgets through their actions: hiding
  // the widget itself is undone when the bar lays itself out.
  escapeAction_ = filToolbar->addWidget(cmdEscape);
  progressAction_ = filToolbar->addWidget(ProgressBar1);
  showListingProgress(false);
  outer->addWidget(filToolbar);
  connect(cmdResetSplitter, &QAction::triggered, this, &frmMyGetFile::ResetSplitter);
  connect(cmdCentreOnScreen, &QAction::triggered, this, &frmMyGetFile::CentreOnScreen);
  connect(btnExitProg, &QAction::triggered, this, &frmMyGetFile::Cancel);
  connect(btnLoad, &QAction::triggered, this, &frmMyGetFile::MenuFile_Retrieve_Click);
  // The second load button takes the Load button's way, so that a text
  // chosen for a dataset is questioned there too.
  connect(btnDirectLoad, &QAction::triggered, this, &frmMyGetFile::MenuFile_Retrieve_Click);
  connect(btnToggleMode, &QAction::triggered, this, &frmMyGetFile::ToggleQuickDisplay);
  connect(cmdEscape, &QPushButton::clicked, this, [this] { StopListing = true; });
  connect(txtSearchSpec, &QComboBox::activated, this, [this] {
    patternChosen();
    txtSearchSpec->setFocus();
  });
  connect(txtSearchSpec->lineEdit(), &QLineEdit::returnPressed, this, &frmMyGetFile::patternChosen);

  imgSplitV = new QSplitter(Qt::Horizontal, this);
  imgSplitV->setChildrenCollapsible(false);
  imgSplitV->setHandleWidth(6);

  // Left column: side bar and tree side by side, the input line under them.
  auto *left = new QWidget(imgSplitV);
  auto *leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto *bars = new QHBoxLayout;
  auto *barColumn = new QVBoxLayout;
  lblListBar = new QLabel(QStringLiteral("Shortcuts"), left);
  iGridListBar = new QListWidget(left);
  iGridListBar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  iGridListBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar's one column is 146 pixels wide; its frame and scroll bar come
  // on top, so no caption is cut by the bar beside it.
  iGridListBar->setFixedWidth(146 + 2 * iGridListBar->frameWidth() +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, iGridListBar));
  barColumn->addWidget(lblListBar);
  barColumn->addWidget(iGridListBar, 1);
  dirTree = new FolderTree(left);
  dirTree->setMinimumWidth(kListSplitterMargin);
  bars->addLayout(barColumn);
  bars->addWidget(dirTree, 1);
  leftLayout->addLayout(bars, 1);
  auto *inputRow = new QHBoxLayout;
  txtInputLine = new QLineEdit(left);
  cmdEnterFileName = new QPushButton(QStringLiteral("F1"), left);
  cmdEnterFileName->setAutoDefault(false);
  lblCheckingDirectory = new QLabel(left);
  lblCheckingDirectory->hide();
  inputRow->addWidget(txtInputLine, 1);
  inputRow->addWidget(lblCheckingDirectory, 1);
  inputRow->addWidget(cmdEnterFileName);
  leftLayout->addLayout(inputRow);

  // Right column: the path box over whichever list is in use.
  auto *right = new QWidget(imgSplitV);
  auto *rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(3, 0, 0, 0);
  txtFullPath = new QLineEdit(right);
  txtFullPath->setReadOnly(true);
  ListView1 = new QTreeView(right);
  listModel = new FileListModel(ListView1);
  listModel->setCheckable(true);
  ListView1->setModel(listModel);
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSortIndicatorShown(true);
  filList = new QListWidget(right);
  filList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  filList->hide();
  rightLayout->addWidget(txtFullPath);
  rightLayout->addWidget(ListView1, 1);
  rightLayout->addWidget(filList, 1);
  imgSplitV->addWidget(left);
  imgSplitV->addWidget(right);
  imgSplitV->setStretchFactor(1, 1);
  outer->addWidget(imgSplitV, 1);

  for (QWidget *w : std::initializer_list<QWidget *>{ListView1, filList, dirTree, txtInputLine, txtSearchSpec,
                                                    txtSearchSpec->lineEdit()})
    w->installEventFilter(this);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmMyGetFile::ColumnClick);
  connect(ListView1, &QTreeView::clicked, this, &frmMyGetFile::fullListClicked);
  connect(ListView1, &QTreeView::doubleClicked, this, &frmMyGetFile::listActivated);
  connect(filList, &QListWidget::itemDoubleClicked, this, &frmMyGetFile::listActivated);
  // The listing gives its list the focus; a folder entered from the tree
  // leaves it in the tree, so the tree is walked on from there.
  connect(dirTree, &FolderTree::folderChosen, this, [this](const QString &folder) {
    goToFolder(folder);
    if (!finished_) dirTree->setFocus();
  });
  connect(dirTree, &FolderTree::folderShown, this, [this](const QString &p) { txtFullPath->setText(p); });
  connect(txtInputLine, &QLineEdit::returnPressed, this, [this] {
    if (state_.FileDialogSaving == 1) MenuFile_Retrieve_Click();
  });
  connect(imgSplitV, &QSplitter::splitterMoved, this, &frmMyGetFile::ArrangePanes);

  // Bottom row.
  auto *bottom = new QHBoxLayout;
  auto button = [&](QPushButton *&b, const char *caption) {
    b = new QPushButton(QString::fromLatin1(caption), this);
    b->setAutoDefault(false);
    bottom->addWidget(b);
  };
  button(cmdQuickMake, "&Quick make");
  button(cmdSettings, "Settin&gs");
  button(cmdWordList, "&Word list");
  button(cmdCompositeFile, "Compos&ite file");
  button(cmdHTMLConvert, "Co&nvert files");
  button(cmdMkDataset, "&Make dataset");
  button(cmdView, "Vie&w");
  button(cmdCancel, "&Cancel");
  button(cmdOk, "&Load");
  outer->addLayout(bottom);
  connect(cmdCancel, &QPushButton::clicked, this, &frmMyGetFile::Cancel);
  connect(cmdOk, &QPushButton::clicked, this, &frmMyGetFile::MenuFile_Retrieve_Click);

  // The commands of the buttons that other programs or later windows
  // carry out: each runs the program's command, which says when it is not
  // available.  Viewing a file, the dataset maker, composite files,
  // conversion, the load settings, the word list of chosen files and the
  // file-name window are such later windows.
  const std::pair<QAction *, const char *> tools[] = {
      {cmdMakeDataSet, "RunDatasetMaker"}, {btnFindFile, "RunFileFinder"},
      {btnDateTime, "ShowClock"}, {btnHelp, "ContextHelp"}};
  for (const auto &[action, id] : tools)
    connect(action, &QAction::triggered, this, [id = id] { runProgramCommand(id); });
  connect(btnDirInfo, &QAction::triggered, this, &frmMyGetFile::ShowDirectoryInfo);
  connect(btnViewFile, &QAction::triggered, this, [this] { ViewSelectedFile(0); });
  connect(btnNewView, &QAction::triggered, this, [this] { ViewSelectedFile(1); });
  connect(btnOpenWith, &QAction::triggered, this, &frmMyGetFile::OpenWith);
  connect(cmdMkDataset, &QPushButton::clicked, this, [] { runProgramCommand("RunDatasetMaker"); });
  connect(cmdWordList, &QPushButton::clicked, this, &frmMyGetFile::WordListForChosenFiles);
  connect(cmdCompositeFile, &QPushButton::clicked, this, &frmMyGetFile::BuildCompositeFile);
  connect(cmdHTMLConvert, &QPushButton::clicked, this, &frmMyGetFile::ConvertFiles);
  connect(cmdQuickMake, &QPushButton::clicked, this, &frmMyGetFile::QuickMake);
  connect(cmdSettings, &QPushButton::clicked, this, [this] { frmLoadSettings::showModal(settings_, this); });
  connect(cmdView, &QPushButton::clicked, this, [this] { ViewSelectedFile(0); });
  connect(cmdEnterFileName, &QPushButton::clicked, this, &frmMyGetFile::EnterFileName);
  connect(iGridListBar, &QListWidget::itemActivated, this,
          [this](QListWidgetItem *item) { RunListBarEntry(iGridListBar->row(item) + 1); });
  for (QWidget *w : std::initializer_list<QWidget *>{ListView1, filList}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this] { popupDirLevel(); });
  }
  iGridListBar->installEventFilter(this);
  iGridListBar->setMouseTracking(true);
  iGridListBar->viewport()->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemEntered, this,
          [this](QListWidgetItem *item) { paintListBarRows(iGridListBar->row(item)); });
  // Two bottom buttons share Alt+W ("&Word list", "Vie&w") and one shares
  // Alt+M with the "&Miscellaneous" title: the toolkit finds both and runs
  // neither.  Alt+W is the program's website list in every window, and
  // Alt+M presses "&Make dataset".
  keepWindowKeysFirst(this, [this](QWidget *, QKeyCombination key) {
    if (key == QKeyCombination(Qt::AltModifier, Qt::Key_W)) {
      runProgramCommand("WebsiteList");
      return true;
    }
    if (key == QKeyCombination(Qt::AltModifier, Qt::Key_M) && cmdMkDataset->isVisible() &&
        cmdMkDataset->isEnabled()) {
      cmdMkDataset->click();
      return true;
    }
    return false;
  });
}

void frmMyGetFile::showListingProgress(bool shown) {
  // The widgets follow at once, not only at the bar's next layout.
  escapeAction_->setVisible(shown);
  progressAction_->setVisible(shown);
  cmdEscape->setVisible(shown);
  ProgressBar1->setVisible(shown);
}

void frmMyGetFile::OpenWith() {
  QString name;
  if (quickListShown()) {
    if (QListWidgetItem *item = filList->currentItem()) name = item->data(Qt::UserRole).toString();
  } else if (const QModelIndex current = ListView1->currentIndex(); current.isValid()) {
    name = listModel->row(current.row()).name;
  }
  if (name.isEmpty()) return;
  openFileWith(QDir(listedFolder_).filePath(name), settings_, this);
}

void frmMyGetFile::RunListBarEntry(int row) {
  const int previous = listBarRow_;
  switch (row) {
    case 1: runProgramCommand("RunFileManager"); break;
    case 2: runProgramCommand("RunTextEditor"); break;
    case 3: runProgramCommand("RunWordProcessor"); break;
    case 4: runProgramCommand("RunDatasetMaker"); break;
    case 5: QuickMake(); break;
    case 6: runProgramCommand("RunClipboardViewer"); break;
    case 7: runProgramCommand("RunTextFinder"); break;
    case 8: runProgramCommand("RunFileFinder"); break;
    case 9: GotoDocumentsFolder(); break;
    case 10: runProgramCommand("ExploreCurrentFolder"); break;
    case 11: runProgramCommand("SetBrowser"); break;
    case 12: runProgramCommand("ToggleDesktop"); break;
    case 13: close(); return;
    default: return;
  }
  // The bar is a row of shortcuts, not a choice: the row current before
  // stays current.
  if (iGridListBar->count() > 0) iGridListBar->setCurrentRow(std::clamp(previous, 0, iGridListBar->count() - 1));
}

void frmMyGetFile::popupDirLevel() {
  switch (ClickOptions::popup(QStringLiteral("mnuDirLevel"), this)) {
    case 1: MenuFile_Retrieve_Click(); break;
    case 2: DirectLoad(); break;
    case 3: ViewSelectedFile(0); break;
    case 4: ToggleQuickDisplay(); break;
    case 5: frmLoadSettings::showModal(settings_, this); break;
    case 6: runProgramCommand("RunTextFinder"); break;
    case 7: runProgramCommand("RunFileFinder"); break;
    case 8: mnuRereadDrives->trigger(); break;
    case 9: RefreshFileList(); break;
    case 10: CopyOrMoveMarkedFiles(1); break;
    case 11: CopyOrMoveMarkedFiles(2); break;
    case 12: DeleteMarkedFiles(); break;
    case 13: RenameSelectedFile(); break;
    case 14: DuplicateSelectedFile(); break;
    case 15: Exit(); break;
    default: break;
  }
}

void frmMyGetFile::loadWindow() {
  ListingSuppressed = true;
  ListedPath.clear();
  LoadComplete = false;
  menuBar->setFont(menuFontOf(settings_, menuBar->font()));

  resize(900, 600);
  restoreWindowPlacement(this,
                         TwipsRect{intLine(fiu::Left), intLine(fiu::Top), intLine(fiu::Width), intLine(fiu::Height)},
                         main_);

  const int mode = state_.FileDialogMode;
  if (mode != fimode::DirectLoad) state_.DirectLoadMode = 0;
  // Results of an earlier use must never pass for this one's.
  state_.ChosenFile.clear();
  state_.ChosenFiles.clear();
  state_.ChosenFileCount = 0;
  const bool saving = state_.FileDialogSaving == 1;
  const FileInterfaceMode spec = fileInterfaceMode(mode);
  txtSearchSpec->addItems(spec.patterns);
  txtSearchSpec->setCurrentIndex(spec.patterns.isEmpty() ? -1 : 0);
  mnuLoadSelectedItem->setEnabled(spec.loadSelectedItem);
  if (mode == fimode::OutputFolder) cmdOk->setText(QStringLiteral("&Select"));
  state_.FileDialogFolder = fileInterfaceStartFolder(mode, saving, state_.FileDialogStartFolder,
                                                     settings_.text(fiu::OutputFolder), QDir::currentPath());
  state_.FileDialogCancelled = 0;
  if (saving) {
    cmdOk->setText(QStringLiteral("&Save"));
    txtInputLine->setText(saveNameFromInput(state_.FileDialogFileName));
    setTabOrder(txtInputLine, dirTree);
  }
  applyFonts();

  state_.DialogResult = 1;
  if (intLine(fiu::Maximised) == 1 || intLine(fiu::MaximiseAtStartup) != 0) setWindowState(Qt::WindowMaximized);
  applyDateStyle();
  listModel->setIndividualIcons(intLine(fiu::IndividualFileIcons) == 1);
  listModel->sortBy({qBound(0, intLine(fiu::SortColumn), 3), intLine(fiu::SortDescending) != 0});
  ListView1->header()->setSortIndicator(listModel->sortState().column, listModel->sortState().descending
                                                                           ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder);
  ApplyDisplayMode();
  BuildListBar();
  LoadComplete = true;
}

void frmMyGetFile::applyFonts() {
  const QString name = settings_.text(fiu::FontName);
  const double size = settings_.lines().value(fiu::FontSize).toDouble();
  if (name.isEmpty() && size <= 0) return;
  QFont f = ListView1->font();
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSizeF(size);
  for (QWidget *w : std::initializer_list<QWidget *>{ListView1, filList, dirTree, txtSearchSpec, txtFullPath,
                                                    txtInputLine})
    w->setFont(f);
}

void frmMyGetFile::BuildListBar() {
  static const char *const captions[] = {"File Manager", "Text Editor",   "Word Processor",   "Grower",
                                         "Quick Make",   "Clipboard Viewer", "Find Text",      "Find Files",
                                         "My Documents", "Windows Explorer", "Your Browser",   "Show Desktop",
                                         "Exit this level"};
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_DirIcon,          QStyle::SP_FileIcon,       QStyle::SP_FileDialogDetailedView,
      QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogStart, QStyle::SP_DialogSaveButton,
      QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogInfoView, QStyle::SP_DirHomeIcon,
      QStyle::SP_DirOpenIcon,      QStyle::SP_DriveNetIcon,   QStyle::SP_DesktopIcon,
      QStyle::SP_DialogCloseButton};
  lblListBar->setFixedWidth(iGridListBar->width());
  iGridListBar->setUpdatesEnabled(false);
  iGridListBar->clear();
  for (int i = 0; i < 13; ++i) {
    auto *item = new QListWidgetItem(style()->standardIcon(icons[i]), QString::fromLatin1(captions[i]));
    item->setSizeHint(QSize(146, 64));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    iGridListBar->addItem(item);
  }
  paintListBarRows(-1);
  iGridListBar->setCurrentRow(0);
  iGridListBar->setUpdatesEnabled(true);
}

void frmMyGetFile::paintListBarRows(int pointedRow) {
  // White on grey; the row under the pointer black on a pale cream.
  for (int i = 0; i < iGridListBar->count(); ++i) {
    QListWidgetItem *item = iGridListBar->item(i);
    const bool pointed = i == pointedRow;
    item->setForeground(pointed ? QColor(Qt::black) : QColor(Qt::white));
    item->setBackground(pointed ? kListBarPointedBack : kListBarBack);
  }
  iGridListBar->viewport()->setCursor(pointedRow >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void frmMyGetFile::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (ListingSuppressed) firstActivation();
}

void frmMyGetFile::firstActivation() {
  ListingSuppressed = false;
  const int saved = intLine(fiu::Splitter);
  const int inner = qMax(width(), 2 * kListSplitterMargin + 1);
  const int s = qBound(kListSplitterMargin, saved > 0 ? saved : inner / 3, inner - kListSplitterMargin);
  imgSplitV->setSizes({s, qMax(inner - s, kListSplitterMargin)});
  listedFolder_ = state_.FileDialogFolder;
  dirTree->FillDriveTree();
  SetTreePath(listedFolder_);
  txtFullPath->setText(listedFolder_);
  ListFolder();
  ListedPath.clear();
  setColumnWidths();
  if (state_.QuickMakeHint == 1)
    msgBox(QStringLiteral("You may now use the Quick Make function (see button at bottom of screen or press Ctrl-Q) "
                          "to create your own corpus from existing files either (i) as a \"flat\" corpus of files "
                          "from a single directory or (ii) as a corpus consisting of files in a branch of your disk "
                          "tree."),
           mb::OkOnly | mb::Information, QString(), this);
  if (state_.FileDialogSaving == 1)
    txtInputLine->setFocus();
  else
    dirTree->setFocus();
}

void frmMyGetFile::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (LoadComplete) setColumnWidths();
}

void frmMyGetFile::setColumnWidths() {
  const double w = ListView1->viewport()->width();
  ListView1->setColumnWidth(ColName, int(w / 36 * 13));
  ListView1->setColumnWidth(ColSize, int(w / 10));
  ListView1->setColumnWidth(ColType, int(w / 5));
  ListView1->setColumnWidth(ColModified, int(w / 26 * 4));
}

void frmMyGetFile::ArrangePanes() {
  // The splitter keeps 40 pixels clear of either edge.
  const QList<int> sizes = imgSplitV->sizes();
  if (sizes.size() != 2) return;
  const int total = sizes[0] + sizes[1];
  if (total > 2 * kListSplitterMargin) {
    const int s = qBound(kListSplitterMargin, sizes[0], total - kListSplitterMargin);
    if (s != sizes[0]) imgSplitV->setSizes({s, total - s});
  }
  if (LoadComplete) setColumnWidths();
}

void frmMyGetFile::ResetSplitter() {
  const int total = imgSplitV->sizes().value(0) + imgSplitV->sizes().value(1);
  imgSplitV->setSizes({total / 2, total - total / 2});
  ArrangePanes();
}

void frmMyGetFile::CentreOnScreen() {
  if (!main_) return;
  if (isMaximized()) setWindowState(windowState() & ~Qt::WindowMaximized);
  const TwipsRect m = placementOf(main_);
  TwipsRect r;
  r.width = int(std::lround(m.width * 0.95));
  r.height = int(std::lround(m.height * 0.95));
  r.top = m.top + (m.height - r.height) / 2;
  r.left = m.left + (m.width - r.width) / 2;
  applyPlacement(this, r);
}

void frmMyGetFile::ApplyDisplayMode() {
  const bool quick = intLine(fiu::QuickFileDisplay) == 1;
  ListView1->setVisible(!quick);
  filList->setVisible(quick);
  if (quick) {
    if (filList->count() > 0) filList->setCurrentRow(0);
  } else if (listModel->rowCount() > 0) {
    ListView1->setCurrentIndex(listModel->index(0, 0));
  }
}

bool frmMyGetFile::quickListShown() const { return intLine(fiu::QuickFileDisplay) == 1; }

void frmMyGetFile::ToggleQuickDisplay() {
  if (listing_) return;
  settings_.set(fiu::QuickFileDisplay, quickListShown() ? 0 : 1);
  ApplyDisplayMode();
  ListedPath.clear();
  ListFolder();
}

// --- Navigation ---

void frmMyGetFile::SetTreePath(const QString &path) {
  dirTree->SetTreePath(path);
  if (QFileInfo(path).isDir()) QDir::setCurrent(path);
}

void frmMyGetFile::goToFolder(const QString &folder) {
  if (listing_) return;
  listedFolder_ = QDir::cleanPath(folder);
  txtFullPath->setText(listedFolder_);
  ListFolder();
}

void frmMyGetFile::GotoParentFolder() {
  if (listing_) return;
  QDir dir(listedFolder_);
  if (!dir.cdUp()) return;
  const QString parent = dir.path();
  SetTreePath(parent);
  goToFolder(parent);
}

void frmMyGetFile::RefreshFileList() {
  if (listing_) return;
  ListedPath.clear();
  ListFolder();
  const int count = quickListShown() ? filList->count() : listModel->rowCount();
  if (RememberedIndex >= 1 && RememberedIndex <= count) {
    if (quickListShown()) {
      filList->clearSelection();
      filList->setCurrentRow(RememberedIndex - 1);
      filList->setFocus();
    } else {
      const QModelIndex i = listModel->index(RememberedIndex - 1, 0);
      ListView1->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      ListView1->setCurrentIndex(i);
      ListView1->scrollTo(i);
      ListView1->setFocus();
    }
  }
}

void frmMyGetFile::patternChosen() {
  if (listing_ || ListingSuppressed) return;
  ListedPath.clear();
  ListFolder();
  ListedPath = txtFullPath->text();
}

void frmMyGetFile::ColumnClick(int column) {
  if (listing_ || listModel->rowCount() < 2) return;
  settings_.set(fiu::SortColumn, column);
  settings_.set(fiu::SortDescending, intLine(fiu::SortDescending) != 0 ? 0 : 1);
  listModel->sortBy({column, intLine(fiu::SortDescending) != 0});
  ListView1->header()->setSortIndicator(column,
                                        intLine(fiu::SortDescending) != 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
  ListedPath.clear();
  ListFolder();
  ListedPath = txtFullPath->text();
}

// --- Listing ---

void frmMyGetFile::ListFolder() {
  if (ListingSuppressed || listing_) return;
  if (!ListedPath.isEmpty() && ListedPath == txtFullPath->text()) return;
  const bool exists = QFileInfo(listedFolder_).isDir();
  if (exists) QDir::setCurrent(listedFolder_);
  const QString pattern = txtSearchSpec->currentText().trimmed();
  ListingRequest request{listedFolder_, pattern.isEmpty() ? QStringLiteral("*.*") : pattern,
                         intLine(fiu::IndividualFileIcons) == 1};

  if (!quickListShown() && exists) {
    const int files = int(QDir(listedFolder_).entryList(QDir::Files | QDir::NoDotAndDotDot).size());
    if (files > kQuickListOffer &&
        msgBox(QStringLiteral("The following folder contains more than 5,000 files.\t\r\n\r\n") +
                   QDir::toNativeSeparators(listedFolder_) +
                   QStringLiteral("\r\n\r\nDo you wish to use fast file display here?\r\n\r\n"
                                  "(to revert to full display, press F3 on desktop for\r\n"
                                  " Settings and untick option \"Quick display of files\")"),
               mb::YesNo | mb::Question, QString(), this) == mb::Yes) {
      settings_.set(fiu::QuickFileDisplay, 1);
      ApplyDisplayMode();
    }
  }

  listing_ = true;
  StopListing = false;
  ListedTotalBytes = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool yielding = false;
  QElapsedTimer sinceYield;
  auto tick = [&](int i, int count) {
    if (!yielding) {
      yielding = true;
      ProgressBar1->setRange(0, count - 1);
      ProgressBar1->setValue(0);
      showListingProgress(true);
      sinceYield.start();
      QCoreApplication::processEvents();
      cmdEscape->setFocus();
    } else if (sinceYield.elapsed() >= 15) {
      // Yielding for every file would cost more than the listing itself.
      ProgressBar1->setValue(i);
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    return !StopListing;
  };
  ListingResult result = listFolder(request, tick);
  ListedTotalBytes = result.totalBytes;
  const int rows = int(result.rows.size());
  const bool saving = state_.FileDialogSaving == 1;

  if (quickListShown()) {
    filList->clear();
    for (const FileRow &r : result.rows) {
      auto *item = new QListWidgetItem(r.name, filList);
      item->setData(Qt::UserRole, r.name);
    }
    if (filList->count() > 0) {
      filList->setCurrentRow(0);
      filList->setFocus();
      if (!saving) txtInputLine->setText(result.rows.first().name);
    }
  } else {
    ListView1->hide();
    listModel->setFolder(listedFolder_);
    listModel->setRows(std::move(result.rows));
    ListView1->show();
    if (listModel->rowCount() > 0) {
      ListView1->selectionModel()->clearSelection();
      const QModelIndex first = listModel->index(0, 0);
      ListView1->setCurrentIndex(first);
      ListView1->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      if (!saving) txtInputLine->setText(listModel->row(0).name);
    }
    ListView1->setFocus();
  }
  setWindowTitle(fileInterfaceCaption(state_.FileDialogMode, saving, result.entryCount, ListedTotalBytes));
  if (yielding) showListingProgress(false);
  ListedPath = txtFullPath->text();
  QApplication::restoreOverrideCursor();
  listing_ = false;
  if (rows < result.entryCount)
    msgBox(QStringLiteral("Only ") + formatNumber(rows, QStringLiteral("###,###")) + QStringLiteral(" of the ") +
               formatNumber(result.entryCount, QStringLiteral("###,###")) +
               QStringLiteral(" files in this directory were read."),
           mb::OkOnly | mb::Information, QString(), this);
  // Names the code page cannot hold are set out at once in the window of
  // Unicode names, where they can still be viewed.
  if (!quickListShown() && result.suspicious) ShowUnicodeFileNames();
}

QStringList frmMyGetFile::listedNames() const {
  QStringList names;
  if (quickListShown()) {
    for (int i = 0; i < filList->count(); ++i) names.append(filList->item(i)->data(Qt::UserRole).toString());
  } else {
    for (const FileRow &r : listModel->rows()) names.append(r.name);
  }
  return names;
}

QStringList frmMyGetFile::selectedNames() const {
  QStringList names;
  if (quickListShown()) {
    for (int i = 0; i < filList->count(); ++i)
      if (filList->item(i)->isSelected()) names.append(filList->item(i)->data(Qt::UserRole).toString());
    return names;
  }
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  for (int r : rows) names.append(listModel->row(r).name);
  return names;
}

void frmMyGetFile::applyDateStyle() {
  listModel->setDateFormat(dateFormatFor(intLine(fiu::DateStyle), intLine(fiu::TimeStyle)));
}

void frmMyGetFile::selectNames(const QStringList &names) {
  // The current entry moves to the first marked name, so that the next
  // command on the current entry acts on the entry the user sees marked.
  if (quickListShown()) {
    int first = -1;
    for (int i = 0; i < filList->count(); ++i) {
      const bool marked = names.contains(filList->item(i)->data(Qt::UserRole).toString());
      if (marked && first < 0) first = i;
      filList->item(i)->setSelected(marked);
    }
    if (first >= 0) filList->setCurrentRow(first, QItemSelectionModel::NoUpdate);
    return;
  }
  QItemSelection selection;
  int first = -1;
  for (int i = 0; i < listModel->rowCount(); ++i)
    if (names.contains(listModel->row(i).name)) {
      if (first < 0) first = i;
      selection.select(listModel->index(i, 0), listModel->index(i, 3));
    }
  ListView1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (first < 0) return;
  const QModelIndex current = listModel->index(first, 0);
  ListView1->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  ListView1->scrollTo(current);
  if (state_.FileDialogSaving != 1) txtInputLine->setText(listModel->row(first).name);
}

void frmMyGetFile::fullListClicked() {
  if (state_.FileDialogSaving == 1) return;
  const QModelIndex current = ListView1->currentIndex();
  if (current.isValid()) txtInputLine->setText(listModel->row(current.row()).name);
}

void frmMyGetFile::listActivated() {
  if (listing_) return;
  if (state_.FileDialogSaving == 1) {
    // While saving, a double-click only proposes the entry's name.
    QString name;
    if (quickListShown()) {
      if (filList->currentItem()) name = filList->currentItem()->data(Qt::UserRole).toString();
    } else if (ListView1->currentIndex().isValid()) {
      name = listModel->row(ListView1->currentIndex().row()).name;
    }
    if (!name.isEmpty()) txtInputLine->setText(name);
    return;
  }
  AcceptChosenFiles();
}

bool frmMyGetFile::eventFilter(QObject *watched, QEvent *event) {
  if (watched == iGridListBar->viewport() && event->type() == QEvent::Leave) paintListBarRows(-1);
  if (watched == iGridListBar && event->type() == QEvent::FocusIn) listBarRow_ = iGridListBar->currentRow();
  if (watched == iGridListBar && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunListBarEntry(iGridListBar->currentRow() + 1);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool inList = watched == ListView1 || watched == filList;
    const bool inListOrTree = inList || watched == dirTree;
    if (key->key() == Qt::Key_Escape && (inListOrTree || watched == txtInputLine)) {
      Cancel();
      return true;
    }
    if (inListOrTree && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      if (state_.FileDialogSaving == 1)
        MenuFile_Retrieve_Click();
      else
        AcceptChosenFiles();
      return true;
    }
    if (inListOrTree && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      DeleteMarkedFiles();
      return true;
    }
    if (inListOrTree && key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
      SelectAll();
      return true;
    }
    if ((watched == ListView1 || watched == dirTree) && key->key() == Qt::Key_S &&
        key->modifiers() == Qt::AltModifier) {
      FindInFileWindow();
      return true;
    }
    if (inList && key->key() == Qt::Key_Backspace) {
      GotoParentFolder();
      return true;
    }
    if (inListOrTree && key->key() == Qt::Key_Insert) {
      RefreshFileList();
      return true;
    }
    // The pattern box hands its keys on to its line without filters, so
    // the box itself is watched.
    const bool inPattern = watched == txtSearchSpec || watched == txtSearchSpec->lineEdit();
    const bool inControl = inListOrTree || watched == txtInputLine || inPattern;
    // The side bar takes the two focus keys of the controls as well.
    const bool inFocusKeys = inControl || watched == iGridListBar;
    const auto mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (inFocusKeys && mods == (Qt::AltModifier | Qt::ShiftModifier) &&
        (key->key() == Qt::Key_X || key->key() == Qt::Key_S)) {
      if (!inPattern)
        txtSearchSpec->setFocus();
      else if (quickListShown())
        filList->setFocus();
      else
        ListView1->setFocus();
      return true;
    }
    if (inControl && key->key() == Qt::Key_U && mods == Qt::AltModifier) {
      RunUnicodeFileExplorer(txtFullPath->text());
      return true;
    }
    if (watched == ListView1 && key->key() == Qt::Key_U && mods == (Qt::ControlModifier | Qt::AltModifier)) {
      ShowUnicodeFileNames();
      return true;
    }
    if (inFocusKeys && ((key->key() == Qt::Key_X && mods == Qt::AltModifier) ||
                      (key->key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::AltModifier)))) {
      CycleFocus();
      return true;
    }
    if (inControl && mods == Qt::AltModifier && (key->key() == Qt::Key_B || key->key() == Qt::Key_D)) {
      runProgramCommand(key->key() == Qt::Key_B ? "SetBrowser" : "ToggleDesktop");
      return true;
    }
    if (watched == txtInputLine && key->key() == Qt::Key_U && mods == Qt::ControlModifier) {
      txtInputLine->setText(txtInputLine->text().replace(QLatin1Char(' '), QLatin1Char('_')));
      return true;
    }
    const bool copy = (key->key() == Qt::Key_C && mods == Qt::ControlModifier) ||
                      (key->key() == Qt::Key_F10 && mods == Qt::NoModifier);
    const bool move = (key->key() == Qt::Key_X && mods == Qt::ControlModifier) ||
                      (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
    if (inList && key->key() == Qt::Key_Space && mods == Qt::NoModifier) {
      ViewSelectedFile(0);
      return true;
    }
    if (inListOrTree && (copy || move)) {
      CopyOrMoveMarkedFiles(copy ? 1 : 2);
      return true;
    }
    if (watched == txtInputLine && key->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
      EnterFileName();
      return true;
    }
  }
  if (event->type() == QEvent::KeyRelease && watched == ListView1) {
    // Walking the list with the arrows keeps the input line on the entry.
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down))
      fullListClicked();
  }
  return QDialog::eventFilter(watched, event);
}

void frmMyGetFile::keyPressEvent(QKeyEvent *event) {
  // The window's own keys reach it from every control, the side bar and
  // the buttons too, as the controls pass on what they do not take.
  const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (event->key() == Qt::Key_D && mods == Qt::AltModifier) {
    runProgramCommand("ToggleDesktop");
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- Accepting and closing ---

QString frmMyGetFile::chosenPath(const QString &name) const { return joinFolderName(listedFolder_, name); }

void frmMyGetFile::MenuFile_Retrieve_Click() {
  if (listing_ || finished_) return;
  const int mode = state_.FileDialogMode;
  if (mode == fimode::OutputFolder || mode == fimode::ConfigFolder) {
    // The output folder chosen is said, as "Output file directory" says it.
    if (mode == fimode::OutputFolder)
      SetOutputFolder();
    else
      settings_.set(fiu::ConfigFolder, listedFolder_);
    acceptAndClose();
    return;
  }
  if (state_.FileDialogSaving == 1) {
    const QString name = saveNameFromInput(txtInputLine->text()).trimmed();
    txtInputLine->setText(name);
    // An empty name would save under the folder's own path.
    if (!checkSaveName(name)) return;
    // The file is saved in the listed folder, so that is where it may exist.
    const QFileInfo existing(chosenPath(name));
    // A link whose target is gone still takes the name: the save would
    // write through it, to wherever it points, with no question asked.
    if (existing.exists() || existing.isSymLink()) {
      const int answer = msgBox(overwriteQuestion(name, existing.size(), existing.lastModified(), listedFolder_),
                                mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
      if (answer == mb::No) return;
      if (answer != mb::Yes) {
        Cancel();
        return;
      }
    }
    state_.FileDialogFileName = chosenPath(name);
    acceptAndClose();
    return;
  }
  if (mode == fimode::Lister) return;
  AcceptChosenFiles();
}

void frmMyGetFile::AcceptChosenFiles() {
  if (listing_ || finished_) return;
  if (QFileInfo(listedFolder_).isDir()) QDir::setCurrent(listedFolder_);
  if (listedNames().isEmpty()) {
    state_.FileDialogCancelled = 1;
    finishWindow(false);
    return;
  }
  QStringList chosen;
  for (const QString &name : selectedNames()) {
    if (name.trimmed().isEmpty()) continue;
    const QString path = chosenPath(name);
    if (name.toUpper().contains(QLatin1String(".LST")) && QFileInfo(path).size() >= kLargeListBytes &&
        msgBox(largeListQuestion(name), mb::YesNo | mb::Exclamation | mb::DefaultButton2, QString(), this) != mb::Yes)
      return;
    chosen.append(path);
  }
  // With nothing selected there is nothing to hand back; the window stays.
  if (chosen.isEmpty()) return;
  state_.ChosenFiles = chosen;
  state_.ChosenFileCount = int(chosen.size());
  state_.ChosenFile = chosen.first();
  if (state_.FileDialogMode != fimode::Dataset || state_.DirectLoadMode != 0 ||
      state_.ChosenFile.toUpper().endsWith(QLatin1String(".VHX"))) {
    state_.FileDialogFileName = state_.ChosenFile;
    acceptAndClose();
    return;
  }
  msgBox(notADatasetMessage(QDir::toNativeSeparators(state_.ChosenFile)), mb::OkOnly | mb::Information, QString(),
         this);
  txtSearchSpec->addItem(QStringLiteral("*.vhx"));
}

void frmMyGetFile::WordListForChosenFiles() { handChosenFilesTo("WordListForChosenFiles"); }

void frmMyGetFile::TextStatisticsForChosenFiles() { handChosenFilesTo("TextStatisticsForChosenFiles"); }

void frmMyGetFile::handChosenFilesTo(const char *command) {
  if (listing_ || finished_) return;
  // An empty folder has nothing to count; saying so beats a command that
  // seems to do nothing.
  if (listedNames().isEmpty()) {
    showNoItemsSelected();
    return;
  }
  QStringList chosen;
  for (const QString &name : selectedNames())
    if (!name.trimmed().isEmpty()) chosen.append(chosenPath(name));
  state_.ChosenFiles = chosen;
  state_.ChosenFileCount = int(chosen.size());
  runProgramCommand(command);
}

QStringList frmMyGetFile::openDatasetFiles() const {
  const auto *window = qobject_cast<const CorpusMainWindow *>(main_);
  if (!window || window->DatasetPath.isEmpty()) return {};
  return {window->DatasetPath};
}

void frmMyGetFile::BuildCompositeFile() {
  if (listing_ || finished_) return;
  const QStringList names = markedNames();
  if (names.size() < 2)
    msgBox(compositeNeedsTwoFilesMessage(), mb::OkOnly | mb::Information, QString(), this);
  else
    frmJoinFiles::open(listedFolder_, names,
                       compositeExtensionFor(names.first(), settings_.number(line::LoadHtmlAsText) == 1), this,
                       openDatasetFiles());
  ListedPath.clear();
  ListFolder();
}

void frmMyGetFile::ConvertFiles() {
  if (listing_ || finished_) return;
  const QStringList converted = frm_HTML_convert::open(settings_, listedFolder_, listedNames(), this);
  ListedPath.clear();
  ListFolder();
  if (converted.isEmpty()) return;
  // The new files are marked: selected, and ticked in the full list.
  selectNames(converted);
  if (!quickListShown())
    for (int i = 0; i < listModel->rowCount(); ++i)
      if (converted.contains(listModel->row(i).name)) listModel->setChecked(i, true);
}

void frmMyGetFile::DirectLoad() {
  if (state_.FileDialogSaving == 1) return;
  state_.DirectLoadMode = 1;
  AcceptChosenFiles();
}

void frmMyGetFile::Exit() {
  if (listing_) return;
  if (state_.FileDialogMode != fimode::Lister) {
    state_.FileDialogCancelled = 1;
    state_.ChosenFile.clear();
  }
  finishWindow(false);
}

void frmMyGetFile::Cancel() { reject(); }

void frmMyGetFile::reject() {
  if (listing_) {
    // Esc (in a list, the tree or the window) and the close box while a
    // long listing or a branch walk runs stop it and leave the window open.
    StopListing = true;
    return;
  }
  finishWindow(false);
}

void frmMyGetFile::acceptAndClose() { finishWindow(true); }

void frmMyGetFile::finishWindow(bool accepted) {
  if (finished_) return;
  finished_ = true;
  if (accepted) {
    state_.DialogResult = 1;
  } else {
    // Whatever way the window is left without a choice, no caller may take
    // the earlier DialogResult 1 or a half-made choice for an answer.
    state_.DialogResult = 0;
    state_.ChosenFile.clear();
    state_.ChosenFiles.clear();
    state_.ChosenFileCount = 0;
    if (state_.FileDialogMode != fimode::Lister) state_.FileDialogCancelled = 1;
  }
  writeBack();
  QDialog::done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

void frmMyGetFile::writeBack() {
  const TwipsRect place = placementOf(this);
  settings_.set(fiu::Width, place.width);
  settings_.set(fiu::Height, place.height);
  settings_.set(fiu::Top, place.top);
  settings_.set(fiu::Left, place.left);
  settings_.set(fiu::Maximised, isMaximized() ? 1 : 0);
  const int s = imgSplitV->sizes().value(0);
  if (s > 0) settings_.set(fiu::Splitter, qMax(s, kListSplitterMargin));
  state_.FileDialogSaving = 0;
  state_.FileDialogStartFolder.clear();
}

int runFileInterface(FileDialogState &state, CorpusSettings &settings, QWidget *mainWindow) {
  const QString current = QDir::currentPath();
  {
    frmMyGetFile window(state, settings, mainWindow);
    window.setModal(true);
    if (driver()) {
      window.show();
      driver()(window);
      // A driver that forgot to close still leaves a cancelled window.
      if (window.isVisible()) window.reject();
    } else {
      window.exec();
    }
  }
  QDir::setCurrent(current);
  return state.DialogResult;
}

void installOwnFileInterface() {
  setOwnFileInterface([](FileDialogState &s, CorpusSettings &c, QWidget *o) { runFileInterface(s, c, o); });
}

void installQuickMakeCommand(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("QuickMakeDataset"), [guard] {
    if (!guard) return;
    guard->fileDialog.QuickMakeHint = 1;
    runFileInterface(guard->fileDialog, guard->settings, guard);
    if (guard) guard->fileDialog.QuickMakeHint = 0;
  });
}

}  // namespace vh::corpus

#include "moc_file_interface.cpp"
