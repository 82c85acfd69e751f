#include "dataset_maker/grower_picker.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/datasets/dataset.h"
#include "common/core/directory_lister.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/window_helpers.h"
#include "common/text_windows/show_text_window.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "dataset_maker/branch_walk.h"
#include "dataset_maker/viewer_windows.h"
#include "dataset_maker/grower_dialogs.h"
#include "dataset_maker/grower_globals.h"

namespace vh::grower {

namespace {

const char kDateFormat[] = "mm/dd/yyyy  hh:mm AM/PM";
// The splitter stays this far (pixels) from either side of the window.
constexpr int kSplitterMargin = 40;

}  // namespace

QStringList pickerPatterns(int mode) {
  switch (mode) {
    case 0:
    case 1:
      return {"*.vhx", "*.*", "*.rtf", "*.doc;*.docx", "*.txt;*.lst;*.asc"};
    case 2:
    case 9:
      return {"*.*", "*.rtf", "*.htm", "*.html", "*.dbf", "*.jpg", "*.bmp", "*.png", "*.gif", "*.wav"};
    case 3:
      return {"*.*"};
    case 4:
      return {"*.jpg", "*.bmp", "*.gif", "*.tif", "*.*"};
    default:
      return {"*.*", "*.rtf", "*.doc;*.docx", "*.txt;*.lst;*.asc"};
  }
}

QString pickerOpeningCaption(int mode, int saveFlag) {
  switch (mode) {
    case 0:
      return QStringLiteral("Load VHX file");
    case 1:
      return saveFlag ? QStringLiteral("Save text file") : QStringLiteral("Load VHX file");
    case 2:
    case 9:
      return QStringLiteral("Load file");
    case 3:
      return QStringLiteral("Choose home folder");
    case 4:
      return QStringLiteral("Load image file");
    default:
      return QStringLiteral("Load text file");
  }
}

QString pickerListingPrefix(int mode, int saveFlag) {
  Q_UNUSED(saveFlag);
  switch (mode) {
    case 0:
      return QStringLiteral("Load a dataset");
    case 1:
      return QStringLiteral("Save current dataset");
    case 2:
      return QStringLiteral("Get file to associate with node");
    default:
      return QString();
  }
}

// "Overwrite it ?" about a file already on disk: Yes, No or Cancel.
static int askOverwrite(const QString &path, QWidget *parent) {
  return msgBox(joinLines({QStringLiteral("The following file already exists on disk."), QString(), path, QString(),
                           QStringLiteral("Overwrite it ?")}),
                mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), parent);
}

QString joinFolder(const QString &folder, const QString &name) {
  return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}

frmMyGetFile::frmMyGetFile(QWidget *mainWindow) : QDialog(mainWindow), main_(mainWindow) {
  setObjectName(QStringLiteral("frmMyGetFile"));
  GrowerGlobals &g = globals();
  mode_ = g.GetFileMode;
  setWindowTitle(pickerOpeningCaption(mode_, g.SaveFlag));
  buildWindow();
  QString start = g.DatasetFolder;
  if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::currentPath();
  folder_ = QDir::cleanPath(start);
  QDir::setCurrent(folder_);
  txtSearchSpec->addItems(pickerPatterns(mode_));
  txtSearchSpec->setCurrentIndex(0);
  const QString result = g.GetFileResult;
  txtInputLine->setText(result.mid(result.lastIndexOf(QLatin1Char('/')) + 1));
  if (g.PickerGeometry.isValid()) {
    setGeometry(g.PickerGeometry);
    // A place kept from a larger screen would open the window out of reach.
    if (main_) FitFormIntoWorkArea(main_, this);
  } else {
    if (main_) resize(main_->width() * 9 / 10, main_->height() * 9 / 10);
    restoreWindowPlacement(this, TwipsRect{}, main_);
  }
}

frmMyGetFile::~frmMyGetFile() = default;

void frmMyGetFile::showModal(QWidget *mainWindow) {
  frmMyGetFile w(mainWindow);
  runModal(w);
}

void frmMyGetFile::buildWindow() {
  menuBar = new QMenuBar(this);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuProceed = file->addAction(QStringLiteral("&Proceed"), this, &frmMyGetFile::Proceed);
  mnuMakeDataset = file->addAction(QStringLiteral("&Make dataset from files"), this, &frmMyGetFile::MakeDataset);
  mnuMakeDataset->setShortcut(Qt::Key_F5);
  mnuFileInfo = file->addAction(QStringLiteral("File &information"), this, &frmMyGetFile::FileInformation);
  mnuFileInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  mnuExplorer = file->addAction(QStringLiteral("&Windows Explorer"), this, &frmMyGetFile::WindowsExplorer);
  mnuExplorer->setShortcut(Qt::Key_F9);
  mnuExit = file->addAction(QStringLiteral("E&xit"), this, &frmMyGetFile::Exit);
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuSelectAll = edit->addAction(QStringLiteral("&Select all"), this, &frmMyGetFile::SelectAll);
  mnuSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  mnuDeselectAll = edit->addAction(QStringLiteral("&Deselect all"), this, &frmMyGetFile::DeselectAll);
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  mnuTest = view->addAction(QStringLiteral("Test &VHX file with Varnholt"), this, &frmMyGetFile::TestInCorpusProgram);
  mnuTest->setShortcut(Qt::Key_F12);
  mnuViewFile = view->addAction(QStringLiteral("&View file"), this, &frmMyGetFile::ViewFile);
  mnuCentre = view->addAction(QStringLiteral("&Centre on screen"), this, &frmMyGetFile::CentreOnScreen);

  auto *toolbar = objectNamed(new QWidget(this), "filToolbar");
  auto *tb = new QHBoxLayout(toolbar);
  tb->setContentsMargins(4, 2, 4, 2);
  const auto button = [&](QPushButton *&b, const char *name, QStyle::StandardPixmap icon, const QString &tip,
                          void (frmMyGetFile::*slot)()) {
    b = objectNamed(new QPushButton(style()->standardIcon(icon), QString(), toolbar), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(22, 22));
    connect(b, &QPushButton::clicked, this, slot);
    tb->addWidget(b);
  };
  button(btnExitProg, "btnExitProg", QStyle::SP_DialogCloseButton, QStringLiteral("Exit without loading"), &frmMyGetFile::Exit);
  button(cmdCentreOnScreen, "cmdCentreOnScreen", QStyle::SP_TitleBarNormalButton, QStringLiteral("Centre window on screen"),
         &frmMyGetFile::CentreOnScreen);
  button(btnViewFile, "btnViewFile", QStyle::SP_FileDialogContentsView, QStringLiteral("View current file"),
         &frmMyGetFile::ViewFile);
  button(cmdSelectAll, "cmdSelectAll", QStyle::SP_DialogApplyButton, QStringLiteral("Select all files"),
         &frmMyGetFile::SelectAll);
  button(cmdDeselectAll, "cmdDeselectAll", QStyle::SP_DialogResetButton, QStringLiteral("Deselect all files"),
         &frmMyGetFile::DeselectAll);
  button(btnExplorer, "btnExplorer", QStyle::SP_DirOpenIcon, QStringLiteral("Windows Explorer"),
         &frmMyGetFile::WindowsExplorer);
  button(cmdFileInfo, "cmdFileInfo", QStyle::SP_MessageBoxInformation, QStringLiteral("File information"),
         &frmMyGetFile::FileInformation);
  button(cmdMkDataset, "cmdMkDataset", QStyle::SP_FileDialogNewFolder, QStringLiteral("Make dataset from files"),
         &frmMyGetFile::MakeDataset);
  button(cmdLoadCP, "cmdLoadCP", QStyle::SP_MediaPlay, QStringLiteral("Test dataset file with Varnholt"),
         &frmMyGetFile::TestInCorpusProgram);
  button(btnDirectLoad, "btnDirectLoad", QStyle::SP_DialogOkButton, QStringLiteral("Load current file"),
         &frmMyGetFile::Proceed);
  txtSearchSpec = objectNamed(new QComboBox(toolbar), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  // A pattern typed is the pattern: "*.txt" completed to the listed
  // "*.txt;*.lst;*.asc" would list, and make datasets of, files not asked for.
  txtSearchSpec->setCompleter(nullptr);
  txtSearchSpec->setMinimumWidth(140);
  tb->addWidget(txtSearchSpec);
  // A new pattern is typed over the old.
  selectAllOnFocus(txtSearchSpec);
  cmdEscape = objectNamed(new QPushButton(QStringLiteral("Stop"), toolbar), "cmdEscape");
  cmdEscape->setEnabled(false);
  connect(cmdEscape, &QPushButton::clicked, this, &frmMyGetFile::requestStop);
  tb->addWidget(cmdEscape);
  ProgressBar1 = objectNamed(new QProgressBar(toolbar), "ProgressBar1");
  ProgressBar1->setEnabled(false);
  tb->addWidget(ProgressBar1, 1);

  auto *labels = new QHBoxLayout;
  lblMakingDataset = objectNamed(new QLabel(QStringLiteral("Checking dirs.:"), this), "lblMakingDataset");
  lblCheckingDirectory = objectNamed(new QLabel(this), "lblCheckingDirectory");
  labels->addWidget(lblMakingDataset);
  labels->addWidget(lblCheckingDirectory, 1);

  auto *split = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  dirTree = objectNamed(new FolderTree(split), "dirTree");
  dirTree->setHeaderHidden(true);
  // A name wider than the pane scrolls rather than being cut short.
  dirTree->header()->setStretchLastSection(false);
  dirTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  auto *right = new QWidget(split);
  auto *rl = new QVBoxLayout(right);
  rl->setContentsMargins(0, 0, 0, 0);
  txtFullPath = objectNamed(new QLineEdit(right), "txtFullPath");
  txtFullPath->setFont(QFont(QStringLiteral("Courier New"), 10));
  txtFullPath->setReadOnly(true);
  txtTmpPath = objectNamed(new QLineEdit(right), "txtTmpPath");
  txtTmpPath->setReadOnly(true);
  txtTmpPath->hide();
  listModel = new FileListModel(this);
  listModel->setDateFormat(QString::fromLatin1(kDateFormat));
  listModel->setIndividualIcons(true);
  listModel->sortBy(SortState{globals().PickerSortColumn, globals().PickerSortDescending});
  ListView1 = objectNamed(new QTreeView(right), "ListView1");
  ListView1->setModel(listModel);
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->header()->setSectionsClickable(true);
  txtInputLine = objectNamed(new QLineEdit(right), "txtInputLine");
  rl->addWidget(txtFullPath);
  rl->addWidget(txtTmpPath);
  rl->addWidget(ListView1, 1);
  rl->addWidget(txtInputLine);
  split->setStretchFactor(1, 3);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(toolbar);
  layout->addLayout(labels);
  layout->addWidget(split, 1);

  connect(dirTree, &FolderTree::folderChosen, this, [this](const QString &folder) {
    GoToFolder(folder);
    dirTree->setFocus();
  });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmMyGetFile::ColumnClick);
  connect(ListView1, &QTreeView::clicked, this, [this] { showCurrentName(); });
  connect(ListView1, &QTreeView::doubleClicked, this, [this] {
    showCurrentName();
    Proceed();
  });
  connect(txtSearchSpec, qOverload<int>(&QComboBox::activated), this, [this] { Reread(); });
  for (QWidget *w : {static_cast<QWidget *>(ListView1), static_cast<QWidget *>(dirTree),
                     static_cast<QWidget *>(txtSearchSpec), static_cast<QWidget *>(txtInputLine),
                     static_cast<QWidget *>(cmdEscape)})
    w->installEventFilter(this);
}

void frmMyGetFile::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (opening_) firstActivation();
}

void frmMyGetFile::firstActivation() {
  if (!opening_) return;
  dirTree->FillDriveTree();
  dirTree->SetTreePath(folder_);
  txtFullPath->setText(folder_);
  fitTreeToNames();
  opening_ = false;
  ListFolderFiles();
  dirTree->setFocus();
  GrowerGlobals &g = globals();
  if (g.ShowMakeDatasetHint == 1) {
    g.ShowMakeDatasetHint = 0;
    // Once the picker stands on the screen: the hint speaks of the folders
    // it shows, and would otherwise come over the main window alone.
    QTimer::singleShot(0, this, [this] {
      if (!finished_) showMakeDatasetHint();
    });
  }
}

void frmMyGetFile::showMakeDatasetHint() {
  msgBox(joinLines({QStringLiteral("First move to your start directory which:"), QString(),
                    QStringLiteral("1) Contains all the files you wish to include in a new dataset (flat)  OR"),
                    QStringLiteral("2) Is the top directory in a tree branch with all the files you need "
                                   "(hierachical)"),
                    QString(), QStringLiteral("Then press <F5> to make your new dataset.")}),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmMyGetFile::GoToFolder(const QString &folder) {
  if (listing_ || folder.isEmpty()) return;
  folder_ = QDir::cleanPath(folder);
  txtFullPath->setText(folder_);
  ListFolderFiles();
}

void frmMyGetFile::Reread() {
  lastListed_.clear();
  ListFolderFiles();
}

void frmMyGetFile::ListFolderFiles() {
  if (opening_ || listing_) return;
  if (txtFullPath->text() == lastListed_) return;
  listing_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);
  ListingRequest req{folder_, txtSearchSpec->currentText()};
  // The Type column names each file's type as the system does, each type
  // with its own picture.
  req.individualIcons = true;
  req.includeHidden = true;
  stopRequested_ = false;
  QElapsedTimer sinceYield;
  sinceYield.start();
  bool big = false;
  const ListingResult r = listFolder(req, [&](int index, int count) {
    if (!big) {
      big = true;
      cmdEscape->setEnabled(true);
      ProgressBar1->setEnabled(true);
      ProgressBar1->setRange(0, qMax(0, count - 1));
      ListView1->hide();
      cmdEscape->setFocus();
      // Show the Stop button at once and take a key already pressed: a
      // fast disk may list the whole folder before the first time slice.
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    if (sinceYield.elapsed() >= 30) {
      ProgressBar1->setValue(index);
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    return !stopRequested_;
  });
  listModel->setFolder(folder_);
  listModel->setRows(r.rows);
  ListView1->show();
  cmdEscape->setEnabled(false);
  ProgressBar1->setEnabled(false);
  const QString prefix = pickerListingPrefix(mode_, globals().SaveFlag);
  QString caption = prefix + QStringLiteral("  ( %1 files matching template)").arg(r.entryCount);
  if (r.rows.size() < r.entryCount)
    msgBox(QStringLiteral("Only %1 of the %2 files in this directory were read.")
               .arg(formatNumber(r.rows.size(), QStringLiteral("###,###")),
                    formatNumber(r.entryCount, QStringLiteral("###,###"))),
           mb::OkOnly | mb::Exclamation, QString(), this);
  else
    ProgressBar1->setValue(ProgressBar1->maximum());
  QStringList odd;
  for (const FileRow &row : r.rows)
    if (row.unicodeName) odd << row.name;
  if (!odd.isEmpty()) {
    const int answer = msgBox(
        QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\n") + odd.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\nLoad Windows Explorer to check?\r\n\r\n( Press Insert key afterwards to reread directory. )\r\n"),
        mb::YesNo | mb::Exclamation, QString(), this);
    if (answer == mb::Yes) ExploreDatasetFolder(folder_, this);
  }
  caption += QStringLiteral("  |  Total size: ") + formatNumber(r.totalBytes, QStringLiteral("###,###,###"));
  setWindowTitle(caption);
  ListView1->clearSelection();
  if (listModel->rowCount() > 0) {
    ListView1->setCurrentIndex(listModel->index(0, 0));
    ListView1->selectionModel()->select(listModel->index(0, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The name to save under stays what the caller suggested until the
    // user picks an entry: Enter would otherwise offer to overwrite
    // whichever dataset happens to be listed first.
    if (mode_ != 1) showCurrentName();
  }
  setColumnWidths();
  ListView1->setFocus();
  lblCheckingDirectory->setText(folder_);
  lastListed_ = txtFullPath->text();
  QApplication::restoreOverrideCursor();
  listing_ = false;
}

int pickerTreeWidth(int namesWidth, int innerWidth) {
  // Wide enough for the names the opened tree shows, as far as the file
  // list keeps half the window; never past the splitter's own limits.
  const int wanted = std::min(namesWidth, innerWidth / 2);
  return std::clamp(wanted, kSplitterMargin, std::max(kSplitterMargin, innerWidth - kSplitterMargin));
}

void frmMyGetFile::fitTreeToNames() {
  auto *split = findChild<QSplitter *>(QStringLiteral("imgSplitV"));
  if (!split) return;
  // The splitter's width is the one the window gives it, not its first.
  if (layout()) layout()->activate();
  // The names are measured as they stand once the start folder is open.
  dirTree->resizeColumnToContents(0);
  const int names = dirTree->columnWidth(0) + dirTree->frameWidth() * 2 +
                    dirTree->verticalScrollBar()->sizeHint().width() + 4;
  const int inner = split->width();
  const int tree = pickerTreeWidth(names, inner);
  split->setSizes({tree, std::max(1, inner - tree - split->handleWidth())});
  dirTree->horizontalScrollBar()->setValue(0);
}

void frmMyGetFile::setColumnWidths() {
  const int w = ListView1->viewport()->width();
  ListView1->setColumnWidth(0, w * 13 / 36);
  ListView1->setColumnWidth(1, w / 10);
  ListView1->setColumnWidth(2, w / 5);
  ListView1->setColumnWidth(3, w * 4 / 26);
}

void frmMyGetFile::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (!opening_) setColumnWidths();
}

void frmMyGetFile::ColumnClick(int column) {
  if (listModel->rowCount() < 2) return;
  const SortState sort = nextSort(listModel->sortState(), column);
  listModel->sortBy(sort);
  globals().PickerSortColumn = sort.column;
  globals().PickerSortDescending = sort.descending;
}

int frmMyGetFile::currentRow() const {
  const QModelIndex i = ListView1->currentIndex();
  return i.isValid() ? i.row() : -1;
}

QList<int> frmMyGetFile::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

QStringList frmMyGetFile::selectedNames() const {
  QStringList out;
  for (int r : selectedRows()) out << listModel->row(r).name;
  return out;
}

bool frmMyGetFile::rowsReachable(const QList<int> &rows) {
  QStringList unreachable;
  for (int r : rows)
    if (!listModel->row(r).nameReachable()) unreachable << listModel->row(r).name;
  if (unreachable.isEmpty()) return true;
  QApplication::beep();
  msgBox(unreachableNameText(unreachable.join(QStringLiteral("\r\n"))), mb::OkOnly | mb::Exclamation, QString(),
         this);
  return false;
}

void frmMyGetFile::selectNames(const QStringList &names) {
  ListView1->clearSelection();
  for (int r = 0; r < listModel->rowCount(); ++r)
    if (names.contains(listModel->row(r).name)) {
      ListView1->selectionModel()->select(listModel->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
      ListView1->selectionModel()->setCurrentIndex(listModel->index(r, 0), QItemSelectionModel::NoUpdate);
    }
}

void frmMyGetFile::showCurrentName() {
  const int r = currentRow();
  if (r >= 0) txtInputLine->setText(listModel->row(r).name);
}

void frmMyGetFile::SelectAll() {
  ListView1->selectAll();
  ListView1->setFocus();
}

void frmMyGetFile::DeselectAll() {
  ListView1->clearSelection();
  ListView1->setFocus();
}

void frmMyGetFile::finish(bool accepted) {
  if (finished_) return;
  // While a folder is read, Esc and Exit are its Stop key: the window
  // stays, as it does for its close box.
  if (!accepted && listing_) {
    stopRequested_ = true;
    return;
  }
  finished_ = true;
  GrowerGlobals &g = globals();
  if (!accepted) {
    g.DialogState = 0;
    g.GetFileResult.clear();
    g.ChosenFolder.clear();
  }
  g.DatasetFolder = txtFullPath->text();
  g.SaveFlag = 0;
  g.PickerGeometry = geometry();
  if (accepted)
    QDialog::accept();
  else
    QDialog::reject();
  close();
}

void frmMyGetFile::Exit() { finish(false); }
void frmMyGetFile::reject() { finish(false); }

void frmMyGetFile::closeEvent(QCloseEvent *event) {
  if (listing_) {
    stopRequested_ = true;
    event->ignore();
    return;
  }
  if (!finished_) finish(false);
  QDialog::closeEvent(event);
}

void frmMyGetFile::Proceed() {
  // While a folder is read the list still holds the folder before: a name
  // taken from it would not be in the folder being listed.
  if (listing_) return;
  GrowerGlobals &g = globals();
  if (mode_ == 3) {
    g.ChosenFolder = folder_;
    g.DialogState = 1;
    finish(true);
    return;
  }
  if (mode_ == 1) {
    const QString text = txtInputLine->text().trimmed();
    if (text.isEmpty()) return;
    QString path = QDir::isAbsolutePath(text) ? text : joinFolder(folder_, text);
    // Dataset names ignore case: a name that differs from a file of the
    // folder only in case is that file, and the question below names it.
    path = resolvePathCase(QDir::cleanPath(path));
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
      msgBox(QStringLiteral("A file name cannot hold a line break."), mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    if (QFileInfo(path).isDir()) {
      GoToFolder(path);
      return;
    }
    g.GetFileResult = path;
    if (QFileInfo::exists(path)) {
      const int a = askOverwrite(path, this);
      if (a == mb::No) return;
      if (a != mb::Yes) {
        finish(false);
        return;
      }
    }
    g.DialogState = 1;
    finish(true);
    return;
  }
  QDir::setCurrent(folder_);
  if (listModel->rowCount() == 0) {
    finish(false);
    return;
  }
  if (mode_ == 9) {
    if (!rowsReachable(selectedRows())) return;
    g.DirectLoadNames = selectedNames();
    g.DialogState = 1;
    finish(true);
    return;
  }
  const int r = currentRow();
  if (r < 0 || !rowsReachable({r})) return;
  g.GetFileResult = joinFolder(folder_, listModel->row(r).name);
  g.DialogState = 1;
  finish(true);
}

void frmMyGetFile::TestInCorpusProgram() {
  if (listing_) return;  // the list is not yet the listed folder's
  const int r = currentRow();
  if (r >= 0 && !rowsReachable({r})) return;
  const QString file = r < 0 ? QString() : joinFolder(folder_, listModel->row(r).name);
  StartSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\Varnholt.exe"), file, QString(), this);
}

void frmMyGetFile::FileInformation() {
  QString text = QStringLiteral("\r\nPath:  ") + txtFullPath->text() + QStringLiteral("\r\n\r\n");
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  double total = 0;
  for (int r : rows) {
    const FileRow &row = listModel->row(r);
    total += qMax<qint64>(0, row.size);
    text += QString::number(r + 1) + QStringLiteral(": \t") + row.name + QLatin1Char('\t') +
            formatNumber(double(qMax<qint64>(0, row.size)), QStringLiteral("###,###,###")) + QLatin1Char('\t') +
            row.modified.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("\r\n");
  }
  text += QStringLiteral("\r\nNo. of selected files:  ") + formatNumber(rows.size(), QStringLiteral("###,###")) +
          QStringLiteral("\r\nTotal size: ") + formatNumber(total, QStringLiteral("###,###,###"));
  frmShowText::showModal(QStringLiteral("File information"), text, this);
}

void frmMyGetFile::ViewFile() {
  const int r = currentRow();
  if (r < 0 || !rowsReachable({r})) return;
  const QString path = joinFolder(folder_, listModel->row(r).name);
  GrowerGlobals &g = globals();
  g.ViewFileName = path;
  // The picker also shows icons as pictures and server pages in the browser.
  if (path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
    frmViewImage::showModal(this);
  } else if (path.endsWith(QLatin1String(".asp"), Qt::CaseInsensitive) ||
             path.endsWith(QLatin1String(".cgi"), Qt::CaseInsensitive)) {
    g.BrowserAddress = path;
    frmBrowser::showModal(this);
  } else {
    ShowFileByEnding(path, this);
  }
  ListView1->setFocus();
}

void frmMyGetFile::WindowsExplorer() { ExploreDatasetFolder(QDir::currentPath(), this); }

void frmMyGetFile::CentreOnScreen() {
  if (isMaximized()) showNormal();
  if (main_) CentreFormOnMain(this, 1);
}

void frmMyGetFile::FindInList() {
  frmFindStingInList::showModal(this, QStringLiteral("Find file in list"));
  const QString s = Host::current().value(QStringLiteral("ListSearchText")).toString();
  if (!s.isEmpty()) {
    // The search starts after the selected entry, so a second search finds the next one.
    const int from = currentRow() + 1;
    for (int r = from; r < listModel->rowCount(); ++r) {
      if (listModel->row(r).name.contains(s, Qt::CaseInsensitive)) {
        const QModelIndex i = listModel->index(r, 0);
        ListView1->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        ListView1->scrollTo(i);
        showCurrentName();
        return;
      }
    }
  }
  msgBox(QStringLiteral("No find for this string: \"") + s + QLatin1Char('"'), mb::OkOnly | mb::Information,
         QString(), this);
}

void frmMyGetFile::MakeDataset() {
  if (listing_) return;  // the list is not yet the listed folder's
  GrowerGlobals &g = globals();
  g.DialogState = 0;
  g.SelectedFileCount = int(selectedNames().size());
  g.DatasetTemplate.clear();
  frmAskToMakeDataset::showModal(txtSearchSpec->currentText(), this);
  g.SelectedFileCount = 0;
  g.MakeDatasetMode = g.DialogState;
  if (g.MakeDatasetMode != 0 && !g.DatasetTemplate.isEmpty()) txtSearchSpec->setCurrentText(g.DatasetTemplate);
  if (g.MakeDatasetMode == 1)
    makeFlat();
  else if (g.MakeDatasetMode == 2)
    makeBranch();
  ListView1->show();
  txtTmpPath->hide();
  txtFullPath->show();
}

QString frmMyGetFile::chooseNewDatasetPath(int fileCount, bool flat) {
  GrowerGlobals &g = globals();
  for (;;) {
    FileDialogRequest req;
    req.kind = FileDialogRequest::Save;
    req.title = QStringLiteral("Save dataset file to disk (contains %1 files)").arg(fileCount);
    req.initialFolder = folder_;
    req.fileName = g.GetFileResult.isEmpty() ? QString() : QFileInfo(g.GetFileResult).fileName();
    req.filters = dialogFilters(QStringLiteral("Dataset files (*.vhx)|*.vhx|All files (*.*)|*.*"));
    req.defaultSuffix = QStringLiteral("vhx");
    const std::optional<QString> chosen = RunFileDialog(req);
    if (!chosen || chosen->isEmpty()) {
      g.DialogState = -1;
      return QString();
    }
    const QString path = QDir::cleanPath(QFileInfo(*chosen).absoluteFilePath());
    if (flat && QFileInfo(path).absolutePath() != QFileInfo(folder_).absoluteFilePath()) {
      msgBox(joinLines({QStringLiteral("You must save the dataset file to the same folder as the text files it refers to!"),
                        QString(), QStringLiteral("Text file folder:   ") + folder_}),
             mb::OkOnly | mb::Exclamation, QString(), this);
      continue;
    }
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
      msgBox(QStringLiteral("A file name cannot hold a line break."), mb::OkOnly | mb::Exclamation, QString(), this);
      continue;
    }
    // Dataset names ignore case: the dialog asked only about the name as
    // typed, so a file named so in other case is asked about here.
    const QString existing = resolvePathCase(path);
    if (existing != path && QFileInfo(existing).isFile()) {
      const int a = askOverwrite(existing, this);
      if (a == mb::No) continue;
      if (a != mb::Yes) {
        g.DialogState = -1;
        return QString();
      }
      return existing;
    }
    return path;
  }
}

void frmMyGetFile::makeFlat() {
  QStringList names;
  QList<int> rows;
  for (int r : selectedRows())
    if (!listModel->row(r).name.trimmed().isEmpty()) {
      names << listModel->row(r).name;
      rows << r;
    }
  if (names.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("You must select at least one file to make a dataset"), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  if (!rowsReachable(rows)) return;
  // The list is the folder as it was read: a file deleted or renamed since
  // would be an item that names nothing.
  QStringList gone;
  for (const QString &n : names)
    if (!QFileInfo(joinFolder(folder_, n)).isFile()) gone << n;
  if (!gone.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("These files are no longer in the folder, so no dataset was made:\r\n\r\n") +
               gone.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\n\r\n( Press Insert key to reread directory. )"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (const QString problem = datasetItemNamesProblem(names); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  // A file the reader would take for a heading would vanish from the
  // dataset made of it.
  for (const QString &n : names)
    if (const QString problem = datasetFileProblem(joinFolder(folder_, n), n, joinFolder(folder_, n));
        !problem.isEmpty()) {
      msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
  if (msgBox(QStringLiteral("Make a dataset with %1 files ?").arg(names.size()), mb::YesNo | mb::Question, QString(),
             this) != mb::Yes)
    return;
  const QString path = chooseNewDatasetPath(int(names.size()), true);
  if (path.isEmpty()) return;
  // Only the ending goes: "Goethe.Faust.vhx" is the dataset "Goethe.Faust".
  const QString name = QFileInfo(path).completeBaseName();
  if (const QString problem = datasetNameProblem(name); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QString error;
  if (!writeDatasetFile(path, serializeDataset(flatDataset(name, names, true)), &error)) {
    ReportSaveDeleteFailure(path, false, error, FailureWording::ReasonSentence);
    return;
  }
  afterNewDataset(name, true);
}

void frmMyGetFile::makeBranch() {
  ListView1->hide();
  txtFullPath->hide();
  txtTmpPath->show();
  stopRequested_ = false;
  cmdEscape->setEnabled(true);
  cmdEscape->setFocus();
  listing_ = true;
  QElapsedTimer sinceYield;
  sinceYield.start();
  const BranchCollection c = CollectBranchFolders(folder_, txtSearchSpec->currentText(), [&](const QString &f) {
    if (sinceYield.elapsed() >= 30) {
      txtTmpPath->setText(f);
      lblCheckingDirectory->setText(f);
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    return !stopRequested_;
  });
  listing_ = false;
  cmdEscape->setEnabled(false);
  txtTmpPath->hide();
  txtFullPath->show();
  ListView1->show();
  if (c.stopped) {
    msgBox(QStringLiteral("The search of the folder branch was stopped; no dataset was made."),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  // Not even the start folder was read: a dataset of it would hold no item.
  if (c.folders.isEmpty()) {
    msgBox(joinLines({QStringLiteral("This folder could not be read; no dataset was made:"), QString(), folder_}),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (!c.skippedFolders.isEmpty())
    msgBox(QStringLiteral("These folders could not be read and are left out:\r\n\r\n") +
               c.skippedFolders.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (!c.unspellableNames.isEmpty())
    msgBox(QStringLiteral("These files and folders have names that are not valid in the system's encoding and are "
                          "left out:\r\n\r\n") +
               c.unspellableNames.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (const QString problem = BranchDatasetProblem(folder_, c.folders); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString path = chooseNewDatasetPath(int(c.fileCount), false);
  if (path.isEmpty()) return;
  QString error;
  if (!writeDatasetFile(path, branchDataset(folder_, c.folders, QFileInfo(path).absolutePath()), &error)) {
    ReportSaveDeleteFailure(path, false, error, FailureWording::ReasonSentence);
    return;
  }
  afterNewDataset(path, false);
}

void frmMyGetFile::afterNewDataset(const QString &shownName, bool flat) {
  Q_UNUSED(flat);
  txtSearchSpec->setCurrentText(QStringLiteral("*.vhx"));
  msgBox(joinLines({shownName, QString(), QStringLiteral("successfuly created. You can load this dataset file with"),
                    QStringLiteral("Varnholt to start work with the files it contains.")}),
         mb::OkOnly | mb::Information, QString(), this);
  Reread();
}

bool frmMyGetFile::handleKey(QObject *watched, int key, int shift) {
  using namespace vh::vk;
  const bool inList = watched == ListView1;
  if ((key == 'X' || key == 'S') && (shift == (shift::Shift | shift::Alt))) {
    if (txtSearchSpec->hasFocus()) {
      ListView1->setFocus();
      showCurrentName();
    } else {
      txtSearchSpec->setFocus();
      if (txtSearchSpec->lineEdit()) txtSearchSpec->lineEdit()->selectAll();
    }
    return true;
  }
  if ((key == 'X' && shift == shift::Alt) || (key == 'S' && shift == (shift::Ctrl | shift::Alt))) {
    // File list -> input line -> folder tree -> file list, from wherever the focus is.
    if (watched == ListView1 && txtInputLine->isEnabled()) {
      txtInputLine->setFocus();
    } else if (watched == ListView1 || watched == txtInputLine) {
      dirTree->setFocus();
    } else {
      ListView1->setFocus();
      const int r = currentRow();
      if (r >= 0)
        ListView1->selectionModel()->select(listModel->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    return true;
  }
  if (watched == cmdEscape && (key == Escape || key == Space)) {
    stopRequested_ = true;
    return true;
  }
  if (watched == txtSearchSpec && key == Enter) {
    Reread();
    return true;
  }
  if (watched == txtInputLine) {
    if (key == Escape) {
      Exit();
      return true;
    }
    if (key == Enter && mode_ == 1) {
      Proceed();
      return true;
    }
    return false;
  }
  if (!inList) return false;
  if (key == Enter && shift == 0) Proceed();
  else if (key == Space && shift == 0) ViewFile();
  else if (key == Escape) Exit();
  else if (key == 'A' && shift == shift::Ctrl) SelectAll();
  else if (key == 'A' && shift == (shift::Ctrl | shift::Shift)) DeselectAll();
  else if (key == 'S' && shift == shift::Alt) FindInList();
  else if (key == 'U' && shift == shift::Alt) RunGlyphAtlas(txtFullPath->text(), this);
  else if (key == Insert && shift == 0) Reread();
  else return false;
  return true;
}

bool frmMyGetFile::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (handleKey(watched, k.key, k.shift)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::grower
