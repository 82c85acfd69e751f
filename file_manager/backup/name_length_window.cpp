#include "file_manager/backup/name_length_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <thread>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString number(qint64 v) { return formatCount(double(v), QStringLiteral("###,###,###")); }

}  // namespace

frmCheckNameLength::frmCheckNameLength(frmFileManager &main, QWidget *parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmCheckNameLength"));
  top_ = main.dirList.isEmpty() ? QDir::currentPath() : main.dirList;
  templates_ = main.txtSearchSpec->currentText().trimmed();
  if (templates_.isEmpty()) templates_ = QStringLiteral("*.*");
  setWindowTitle(QStringLiteral("Top folder: ") + QDir::toNativeSeparators(top_));
  setMinimumSize(twipsToPixels(8196), twipsToPixels(4800));

  const auto tool = [this](const char *name, const QString &tip, QStyle::StandardPixmap icon) {
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(true);
    return b;
  };
  cmdViewFile = tool("cmdViewFile", QStringLiteral("View current file"), QStyle::SP_FileDialogContentsView);
  cmdViewWith = tool("cmdViewWith", QStringLiteral("Custom edit current file"), QStyle::SP_FileDialogDetailedView);
  cmdFileInfo = tool("cmdFileInfo", QStringLiteral("Info on current file"), QStyle::SP_FileDialogInfoView);
  cmdFind = tool("cmdFind", QStringLiteral("Find file name in list"), QStyle::SP_FileDialogListView);
  cmdFindFile = tool("cmdFindFile", QStringLiteral("Find file(s) on disk"), QStyle::SP_DriveHDIcon);
  cmdRename = tool("cmdRename", QStringLiteral("Rename file in list"), QStyle::SP_FileLinkIcon);
  cmdDelete = tool("cmdDelete", QStringLiteral("Delete selected file(s)"), QStyle::SP_TrashIcon);
  cmdExplorer = tool("cmdExplorer", QStringLiteral("Windows Explorer"), QStyle::SP_DirOpenIcon);
  cmdRecycleBin = tool("cmdRecycleBin", QStringLiteral("View Recycle Bin"), QStyle::SP_DialogDiscardButton);
  cmdClipList = tool("cmdClipList", QStringLiteral("Put selected file names in Windows clipboard"), QStyle::SP_DialogSaveButton);
  cmdClock = tool("cmdClock", QStringLiteral("Show time and date"), QStyle::SP_BrowserReload);
  cmdSelectAll = tool("cmdSelectAll", QStringLiteral("Select all file names"), QStyle::SP_DialogYesButton);
  cmdDeselectAll = tool("cmdDeselectAll", QStringLiteral("Deselect all file names"), QStyle::SP_DialogNoButton);
  cmdCentreOnScreen = tool("cmdCentreOnScreen", QStringLiteral("Centre window on screen"), QStyle::SP_TitleBarNormalButton);
  cmdExit = tool("cmdExit", QStringLiteral("Exit this level"), QStyle::SP_DialogCloseButton);
  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  for (QToolButton *b : {cmdViewFile, cmdViewWith, cmdFileInfo, cmdFind, cmdFindFile, cmdRename, cmdDelete, cmdExplorer,
                         cmdRecycleBin, cmdClipList, cmdClock, cmdSelectAll, cmdDeselectAll, cmdCentreOnScreen, cmdExit})
    buttons->addWidget(b);
  buttons->addStretch(1);
  const auto wire = [this](QToolButton *b, void (frmCheckNameLength::*slot)()) {
    connect(b, &QToolButton::clicked, this, slot);
  };
  wire(cmdViewFile, &frmCheckNameLength::ViewFile);
  wire(cmdViewWith, &frmCheckNameLength::CustomEdit);
  wire(cmdFileInfo, &frmCheckNameLength::FileInfo);
  wire(cmdFind, &frmCheckNameLength::FindInList);
  wire(cmdFindFile, &frmCheckNameLength::FindOnDisk);
  wire(cmdRename, &frmCheckNameLength::RenameFile);
  wire(cmdDelete, &frmCheckNameLength::DeleteFile);
  wire(cmdExplorer, &frmCheckNameLength::Explorer);
  wire(cmdRecycleBin, &frmCheckNameLength::RecycleBin);
  wire(cmdClipList, &frmCheckNameLength::ClipNames);
  wire(cmdClock, &frmCheckNameLength::TimeAndDate);
  wire(cmdSelectAll, &frmCheckNameLength::SelectAll);
  wire(cmdDeselectAll, &frmCheckNameLength::DeselectAll);
  wire(cmdCentreOnScreen, &frmCheckNameLength::CentreOnMain);
  connect(cmdExit, &QToolButton::clicked, this, &QDialog::close);

  frameList = new QFrame(this);
  frameList->setFrameShape(QFrame::StyledPanel);
  lblHeading = new QLabel(
      QStringLiteral("Length of full path (drive letter, folder/subfolders plus file name) given in square brackets"),
      frameList);
  lblHeading->setWordWrap(true);
  AllFiles = new QListView(frameList);
  AllFiles->setObjectName(QStringLiteral("AllFiles"));
  AllFiles->setModel(&model_);
  AllFiles->setUniformItemSizes(true);
  AllFiles->setSelectionMode(QAbstractItemView::SingleSelection);
  AllFiles->setContextMenuPolicy(Qt::CustomContextMenu);
  AllFiles->installEventFilter(this);
  auto *listLayout = new QVBoxLayout(frameList);
  listLayout->addWidget(lblHeading);
  listLayout->addWidget(AllFiles, 1);
  connect(AllFiles, &QListView::doubleClicked, this, [this] { ViewFile(); });

  frameProgress = new QFrame(this);
  frameProgress->setFrameShape(QFrame::StyledPanel);
  lblScanning = new QLabel(QStringLiteral("Scanning folders for files"), frameProgress);
  txtFolder = new QLabel(frameProgress);
  txtFolder->setObjectName(QStringLiteral("txtFolder"));
  txtFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto *foldersCaption = new QLabel(QStringLiteral("Folders scanned"), frameProgress);
  lblFolders = new QLabel(QStringLiteral("0"), frameProgress);
  auto *filesCaption = new QLabel(QStringLiteral("Matching files found"), frameProgress);
  lblFiles = new QLabel(QStringLiteral("0"), frameProgress);
  txtDriveType = new QPlainTextEdit(frameProgress);
  txtDriveData = new QPlainTextEdit(frameProgress);
  for (QPlainTextEdit *t : {txtDriveType, txtDriveData}) {
    t->setReadOnly(true);
    t->setMaximumHeight(twipsToPixels(900));
  }
  cmdCancel = new QPushButton(QStringLiteral("Stop scanning branch for files"), frameProgress);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdCancel, &QPushButton::clicked, this, &frmCheckNameLength::StopScan);
  auto *progress = new QVBoxLayout(frameProgress);
  progress->addWidget(lblScanning);
  progress->addWidget(txtFolder);
  auto *counts = new QHBoxLayout;
  counts->addWidget(foldersCaption);
  counts->addWidget(lblFolders);
  counts->addSpacing(24);
  counts->addWidget(filesCaption);
  counts->addWidget(lblFiles);
  counts->addStretch(1);
  progress->addLayout(counts);
  auto *drive = new QHBoxLayout;
  drive->addWidget(txtDriveType);
  drive->addWidget(txtDriveData);
  progress->addLayout(drive);
  progress->addWidget(cmdCancel);
  frameProgress->hide();

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(frameProgress, 1);
  layout->addWidget(frameList, 1);
  buildMenus();
  resize(twipsToPixels(10800), twipsToPixels(7000));
}

frmCheckNameLength::~frmCheckNameLength() { stop_ = true; }

void frmCheckNameLength::buildMenus() {
  auto *bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  const auto item = [this, file](const QString &caption, const QKeySequence &key, void (frmCheckNameLength::*slot)()) {
    QAction *a = file->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  using K = QKeySequence;
  item(QStringLiteral("&View current file"), K(Qt::Key_F5), &frmCheckNameLength::ViewFile);
  item(QStringLiteral("&Custom edit current file"), K(Qt::ALT | Qt::Key_Backspace), &frmCheckNameLength::CustomEdit);
  item(QStringLiteral("Info on &current file"), K(Qt::CTRL | Qt::Key_C), &frmCheckNameLength::FileInfo);
  item(QStringLiteral("&Find file name in list"), K(Qt::CTRL | Qt::Key_F), &frmCheckNameLength::FindInList);
  item(QStringLiteral("Fin&d file(s) on disk"), K(Qt::Key_F4), &frmCheckNameLength::FindOnDisk);
  file->addSeparator();
  item(QStringLiteral("&Rename current file"), K(Qt::Key_F2), &frmCheckNameLength::RenameFile);
  item(QStringLiteral("&Delete selected file(s)"), K(Qt::Key_Delete), &frmCheckNameLength::DeleteFile);
  file->addSeparator();
  item(QStringLiteral("&Windows Explorer"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), &frmCheckNameLength::Explorer);
  item(QStringLiteral("Recycle &Bin"), K(Qt::CTRL | Qt::Key_B), &frmCheckNameLength::RecycleBin);
  // Ctrl+B is the Recycle Bin's: one key cannot run two commands.
  item(QStringLiteral("&Selected file names to clipboard"), K(), &frmCheckNameLength::ClipNames);
  item(QStringLiteral("&Time and date"), K(Qt::Key_F11), &frmCheckNameLength::TimeAndDate);
  file->addSeparator();
  item(QStringLiteral("Select &all file names"), K(Qt::CTRL | Qt::Key_A), &frmCheckNameLength::SelectAll);
  item(QStringLiteral("&Deselect all file names"), K(Qt::CTRL | Qt::Key_D), &frmCheckNameLength::DeselectAll);
  file->addSeparator();
  QAction *exit = file->addAction(QStringLiteral("E&xit this level"));
  exit->setShortcut(K(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QDialog::close);

  mnuPopup = new QMenu(this);
  const auto popup = [this](const QString &caption, void (frmCheckNameLength::*slot)()) {
    QAction *a = mnuPopup->addAction(caption);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  mnuPopup->setDefaultAction(popup(QStringLiteral("View current file"), &frmCheckNameLength::ViewFile));
  popup(QStringLiteral("Edit current file"), &frmCheckNameLength::CustomEdit);
  mnuPopup->addSeparator();
  popup(QStringLiteral("Info on current file"), &frmCheckNameLength::FileInfo);
  popup(QStringLiteral("Find file name in list"), &frmCheckNameLength::FindInList);
  popup(QStringLiteral("Find file(s) on disk"), &frmCheckNameLength::FindOnDisk);
  mnuPopup->addSeparator();
  popup(QStringLiteral("Rename file"), &frmCheckNameLength::RenameFile);
  popup(QStringLiteral("Delete file(s)"), &frmCheckNameLength::DeleteFile);
  mnuPopup->addSeparator();
  popup(QStringLiteral("Windows Explorer"), &frmCheckNameLength::Explorer);
  popup(QStringLiteral("Recycle Bin"), &frmCheckNameLength::RecycleBin);
  mnuPopup->addSeparator();
  popup(QStringLiteral("File names to clipboard"), &frmCheckNameLength::ClipNames);
  popup(QStringLiteral("Show time and date"), &frmCheckNameLength::TimeAndDate);
  mnuPopup->addSeparator();
  connect(mnuPopup->addAction(QStringLiteral("Exit this level")), &QAction::triggered, this, &QDialog::close);
  connect(AllFiles, &QListView::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopup->popup(AllFiles->viewport()->mapToGlobal(at)); });
}

void frmCheckNameLength::showModal(frmFileManager &main) {
  const QString kept = QDir::currentPath();
  {
    frmCheckNameLength w(main, &main);
    runModal(w);
  }
  if (QFileInfo(kept).isDir()) QDir::setCurrent(kept);
  // The main window shows its own path again, with what was renamed or
  // moved to the trash.
  main.RereadDir();
}

void frmCheckNameLength::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  QTimer::singleShot(0, this, [this] {
    if (!scanned_ && !scanning_) StartScan();
  });
}

int frmCheckNameLength::currentRow() const {
  const QModelIndex i = AllFiles->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void frmCheckNameLength::setCurrentRow(int row) {
  if (row < 0 || row >= model_.rowCount()) return;
  AllFiles->setCurrentIndex(model_.index(row));
}

QString frmCheckNameLength::currentPath() const {
  const int row = currentRow();
  if (row < 0 || model_.entry(row).deleted) return {};
  return model_.entry(row).path;
}

void frmCheckNameLength::StartScan() {
  if (scanning_) return;
  QDir::setCurrent(top_);
  model_.clear();
  scan_ = {};
  stop_ = false;
  ScanBranch();
  if (QFileInfo(top_).isDir()) QDir::setCurrent(top_);
  scanned_ = true;
  if (model_.rowCount() > 0) {
    const int last = model_.rowCount() - 1;
    model_.setChecked(last, true);
    setCurrentRow(last);
    AllFiles->setFocus();
  }
  ShowBranchCaption();
  if (scan_.outOfMemory) msgBox(QStringLiteral("Abandoning operation..."), mb::OkOnly | mb::Exclamation);
  const QString problems = nameLengthProblemsText(scan_);
  if (!problems.isEmpty()) msgBox(problems, mb::OkOnly | mb::Exclamation);
  if (closeAfterScan_) {
    closeAfterScan_ = false;
    close();
  }
}

void frmCheckNameLength::ScanBranch() {
  scanning_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (const std::optional<Drive> d = driveOfPath(top_)) {
    txtDriveType->setPlainText(QStringLiteral("Label: ") + d->label + kCrLf + QStringLiteral("Type: ") +
                               driveTypeText(d->type));
    txtDriveData->setPlainText(QStringLiteral("Total space: ") + number(d->totalBytes) + kCrLf +
                               QStringLiteral("Used by files: ") + number(d->totalBytes - d->freeBytes) + kCrLf +
                               QStringLiteral("Remaining: ") + number(d->freeBytes));
  }
  frameList->hide();
  frameProgress->show();
  txtFolder->setText(QDir::toNativeSeparators(top_));
  lblFolders->setText(QStringLiteral("0"));
  lblFiles->setText(QStringLiteral("0"));
  if (isVisible()) {
    resize(twipsToPixels(9816), twipsToPixels(5028));
    CentreFormOnScreen(this, &main_);
  }
  cmdCancel->setFocus();

  // The walk runs beside the window: the list takes each batch as it
  // comes, and Stop is seen the moment it is pressed.
  QEventLoop loop;
  std::atomic<bool> done{false};
  const QString top = top_, templates = templates_;
  std::thread worker([&, top, templates] {
    NameLengthScan result = scanNameLengths(top, templates, &stop_, [&](QList<NameLengthEntry> &&batch,
                                                                        const NameLengthProgress &p) {
      QMetaObject::invokeMethod(
          this,
          [this, b = std::move(batch), p]() mutable {
            model_.addBatch(std::move(b));
            txtFolder->setText(QDir::toNativeSeparators(p.folder));
            lblFolders->setText(number(p.folders));
            lblFiles->setText(number(p.files));
          },
          Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(
        this,
        [this, &loop, &done, result] {
          scan_ = result;
          done = true;
          loop.quit();
        },
        Qt::QueuedConnection);
  });
  if (!done) loop.exec();
  worker.join();
  // What the last batches brought, before the list is shown.
  QCoreApplication::sendPostedEvents(this);
  lblFolders->setText(number(scan_.folders));
  lblFiles->setText(number(scan_.files));

  frameProgress->hide();
  frameList->show();
  if (isVisible()) {
    resize(twipsToPixels(10800), twipsToPixels(7000));
    CentreFormOnMain(this, 0);
  }
  QApplication::restoreOverrideCursor();
  scanning_ = false;
}

void frmCheckNameLength::ShowBranchCaption() { setWindowTitle(nameLengthCaption(top_, scan_, templates_)); }

void frmCheckNameLength::StopScan() { stop_ = true; }

void frmCheckNameLength::ViewFile() {
  const int row = currentRow();
  if (row < 0 || model_.entry(row).deleted) return;
  const QString path = model_.entry(row).path;
  // A link listed by its own path may lead to a folder or to nothing:
  // neither is a file to open.
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
  } else if (FileOps *ops = dispatchContext().ops) {
    ops->FileOpName = path;
    ops->FileOpFolder = QFileInfo(path).absolutePath();
    LoadFileByType(1, 0, 1);
  }
  model_.setChecked(row, true);
}

void frmCheckNameLength::CustomEdit() {
  const QString path = currentPath();
  if (path.isEmpty()) return;
  const QString kept = QDir::currentPath();
  if (OpenFileWithChosenProgram(path)) main_.recentFiles.add(path);
  QDir::setCurrent(kept);
}

void frmCheckNameLength::FileInfo() {
  const QString path = currentPath();
  if (!path.isEmpty()) ShowFileInformation(path, this);
}

void frmCheckNameLength::FindInList() {
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter string to find in list."), QString(), lastFind_, this);
  if (answer) {
    lastFind_ = *answer;
    if (!lastFind_.isEmpty()) {
      for (int row = currentRow() + 1; row < model_.rowCount(); ++row) {
        const NameLengthEntry &e = model_.entry(row);
        if (!nameLengthText(e).contains(lastFind_, Qt::CaseSensitive)) continue;
        model_.setChecked(row, true);
        setCurrentRow(row);
        break;
      }
    }
  }
  AllFiles->setFocus();
}

void frmCheckNameLength::FindOnDisk() { RunFileFinder(main_.txtFullPath->text()); }

void frmCheckNameLength::RenameFile() {
  const int row = currentRow();
  if (row < 0 || model_.entry(row).deleted) return;
  const QString kept = QDir::currentPath();
  const QFileInfo info(model_.entry(row).path);
  const QString folder = info.absolutePath();
  QDir::setCurrent(folder);
  Host &h = Host::current();
  h.setValue(QStringLiteral("RenameFolder"), folder);
  h.setValue(QStringLiteral("RenameOldName"), info.fileName());
  h.setValue(QStringLiteral("RenameNewName"), QString());
  h.DialogResult = 0;
  frmRenFile::showModal(this);
  const bool renamed = h.DialogResult == 1;
  h.DialogResult = 0;
  if (renamed) {
    const QString name = h.value(QStringLiteral("RenameNewName")).toString();
    model_.setPath(row, QDir(folder).filePath(name));
  }
  AllFiles->setFocus();
  if (QFileInfo(kept).isDir()) QDir::setCurrent(kept);
}

void frmCheckNameLength::DeleteFile() {
  const int row = currentRow();
  if (row < 0 || model_.entry(row).deleted) return;
  const QString path = model_.entry(row).path;
  if (msgBox(QStringLiteral("Delete this file ?") + kCrLf + kCrLf + QDir::toNativeSeparators(path),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  // The entry becomes a gap only when the file is in the trash now.
  QString reason;
  if (moveToRecycleBin(path, &reason)) {
    model_.markDeleted(row);
  } else {
    msgBox(recycleBinFailureText(path, reason), mb::OkOnly | mb::Exclamation);
  }
  AllFiles->setFocus();
}

void frmCheckNameLength::Explorer() { ExploreFolder(main_.txtFullPath->text(), this); }

void frmCheckNameLength::RecycleBin() { ShowRecycleBinWindow(main_.settings, this); }

void frmCheckNameLength::ClipNames() {
  QString text;
  for (const NameLengthEntry &e : model_.entries())
    if (e.checked) text += nameLengthText(e) + kCrLf;
  QApplication::clipboard()->setText(text);
  msgBox(QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."),
         mb::OkOnly | mb::Information);
  AllFiles->setFocus();
}

void frmCheckNameLength::TimeAndDate() { Host::current().showClock(); }

void frmCheckNameLength::SelectAll() {
  // Hidden while every box changes, so the list is drawn once.
  AllFiles->hide();
  model_.setAllChecked(true);
  AllFiles->show();
}

void frmCheckNameLength::DeselectAll() {
  AllFiles->hide();
  model_.setAllChecked(false);
  AllFiles->show();
}

void frmCheckNameLength::CentreOnMain() {
  if (isMaximized()) showNormal();
  resize(std::max(minimumWidth(), main_.width() * 95 / 100), std::max(minimumHeight(), main_.height() * 95 / 100));
  CentreFormOnMain(this, 0);
}

void frmCheckNameLength::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && scanning_) {
    StopScan();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmCheckNameLength::reject() {
  // A close asked for during the walk ends the walk first; the window
  // closes when it has unwound.
  if (scanning_) {
    StopScan();
    closeAfterScan_ = true;
    return;
  }
  QDialog::reject();
}

void frmCheckNameLength::closeEvent(QCloseEvent *event) {
  if (scanning_) {
    StopScan();
    closeAfterScan_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool frmCheckNameLength::eventFilter(QObject *watched, QEvent *event) {
  if (watched == AllFiles && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (DockFormByKey(&main_, this, key->key(), key->modifiers())) return true;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      ViewFile();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void installNameLengthCommand(frmFileManager &main) {
  main.commands.provide(QStringLiteral("Chec&k for overlong names    ( Alt-L )"),
                        [&main] { frmCheckNameLength::showModal(main); });
}

}  // namespace vh::shelver
