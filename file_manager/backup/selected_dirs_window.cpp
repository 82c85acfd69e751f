#include "file_manager/backup/selected_dirs_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/column_widths.h"
#include "file_manager/backup/backup_session.h"
#include "file_manager/backup/backup_window.h"
#include "file_manager/backup/results_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {


namespace {
const QString kSelectedDirsCaption = QStringLiteral("Backup selected directories");
QStringList subfoldersOf(const QString &folder) {
  QStringList out;
  const QStringList names =
      QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString &n : names) out << QDir(folder).filePath(n);
  return out;
}
}  // namespace

frmSelectedDirs::frmSelectedDirs(frmFileManager &main, QWidget *parent) : QDialog(parent ? parent : &main), main_(main) {
  setObjectName(QStringLiteral("frmSelectedDirs"));
  setWindowTitle(kSelectedDirsCaption);
  startFolder_ = QDir::currentPath();
  auto *outer = new QVBoxLayout(this);
  menu = new QMenuBar(this);
  outer->setMenuBar(menu);
  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  auto *buttons = new QHBoxLayout;
  cmdBackup = button("cmdBackup", QStringLiteral("Backup"), QStringLiteral("Backup the ticked folders (F12)"));
  cmdShowSizes = button("cmdShowSizes", QStringLiteral("Sizes"), QStringLiteral("Count the files of each folder"));
  cmdSelectedTotal = button("cmdSelectedTotal", QStringLiteral("Total"), QStringLiteral("Total of the ticked folders"));
  cmdDriveData = button("cmdDriveData", QStringLiteral("Drive"), QStringLiteral("Drive data"));
  cmdFileFind = button("cmdFileFind", QStringLiteral("Find"), QStringLiteral("Run File Finder"));
  cmdScanner = button("cmdScanner", QStringLiteral("Small Explorer"), QStringLiteral("Small Explorer"));
  cmdWinExplorer = button("cmdWinExplorer", QStringLiteral("Explorer"), QStringLiteral("Windows Explorer"));
  cmdDesktop = button("cmdDesktop", QStringLiteral("Desktop"), QStringLiteral("Windows desktop"));
  cmdCentreWindow = button("cmdCentreWindow", QStringLiteral("Centre"), QStringLiteral("Centre on the main window"));
  cmdStopFileCount = button("cmdStopFileCount", QStringLiteral("Stop"), QStringLiteral("Stop counting (Esc)"));
  cmdExit = button("cmdExit", QStringLiteral("Exit"), QStringLiteral("Close this window"));
  for (QPushButton *b : {cmdBackup, cmdShowSizes, cmdSelectedTotal, cmdDriveData, cmdFileFind, cmdScanner, cmdWinExplorer,
                         cmdDesktop, cmdCentreWindow, cmdStopFileCount, cmdExit})
    buttons->addWidget(b);
  buttons->addStretch(1);
  outer->addLayout(buttons);
  cmdStopFileCount->hide();

  auto *frame1 = new QGroupBox(this);
  auto *g = new QGridLayout(frame1);
  drvList = objectNamed(new QComboBox(frame1), "drvList");
  // A long mount path does not widen the drive column past its third.
  drvList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  drvList->setMinimumContentsLength(12);
  for (const Drive &d : driveTable())
    // With its mount path, as the main window's drive list shows it: the
    // letters alone do not tell the drives apart.
    drvList->addItem(QString(d.letter).toLower() + QStringLiteral(": [") + d.label + QStringLiteral("]  ") + d.root, d.root);
  tvwFolders = objectNamed(new QTreeWidget(frame1), "tvwFolders");
  tvwFolders->setHeaderHidden(true);
  ListView1 = objectNamed(new QTreeWidget(frame1), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Files"), QStringLiteral("Size")});
  g->addWidget(drvList, 0, 0);
  g->addWidget(tvwFolders, 1, 0);
  g->addWidget(ListView1, 0, 1, 2, 1);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(1, 2);
  outer->addWidget(frame1, 1);

  Frame2 = objectNamed(new QGroupBox(QStringLiteral("Drive data"), this), "Frame2");
  auto *f2 = new QVBoxLayout(Frame2);
  for (QLabel **l : {&Txt1, &Txt2, &Txt3, &Txt4, &Txt5}) {
    *l = new QLabel(Frame2);
    (*l)->setFont(QFont(QStringLiteral("Courier New")));
    f2->addWidget(*l);
  }
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), Frame2), "cmdClose");
  f2->addWidget(cmdClose, 0, Qt::AlignRight);
  Frame3 = objectNamed(new QGroupBox(QStringLiteral("Total of selected directories"), this), "Frame3");
  auto *f3 = new QVBoxLayout(Frame3);
  for (QLabel **l : {&Label10, &Label1, &Label2}) {
    *l = new QLabel(Frame3);
    (*l)->setFont(QFont(QStringLiteral("Courier New")));
    f3->addWidget(*l);
  }
  cmdCloseThis = objectNamed(new QPushButton(QStringLiteral("Clos&e"), Frame3), "cmdCloseThis");
  f3->addWidget(cmdCloseThis, 0, Qt::AlignRight);
  auto *frames = new QHBoxLayout;
  frames->addWidget(Frame2);
  frames->addWidget(Frame3);
  outer->addLayout(frames);
  Frame2->hide();
  Frame3->hide();

  // Menu-bar items of their own, each a command.
  const auto add = [this](const QString &caption, std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  add(QStringLiteral("E&xit"), [this] { close(); });
  add(QStringLiteral("&Selected total"), [this] { cmdSelectedTotal_Click(); });
  add(QStringLiteral("S&how sizes"), [this] { cmdShowSizes_Click(); });
  add(QStringLiteral("&Drive data"), [this] { cmdDriveData_Click(); });
  add(QStringLiteral("&Backup"), [this] { cmdBackup_Click(); });

  connect(cmdBackup, &QPushButton::clicked, this, &frmSelectedDirs::cmdBackup_Click);
  connect(cmdShowSizes, &QPushButton::clicked, this, &frmSelectedDirs::cmdShowSizes_Click);
  connect(cmdSelectedTotal, &QPushButton::clicked, this, &frmSelectedDirs::cmdSelectedTotal_Click);
  connect(cmdDriveData, &QPushButton::clicked, this, &frmSelectedDirs::cmdDriveData_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdClose, &QPushButton::clicked, Frame2, &QWidget::hide);
  connect(cmdCloseThis, &QPushButton::clicked, Frame3, &QWidget::hide);
  connect(cmdStopFileCount, &QPushButton::clicked, this, [this] { ScanContinue = 0; });
  connect(cmdCentreWindow, &QPushButton::clicked, this, [this] { CentreFormOnMain(this, 1); });
  connect(cmdDesktop, &QPushButton::clicked, this, [] { ToggleDesktop(); });
  connect(cmdWinExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(main_.txtFullPath->text(), this); });
  connect(cmdScanner, &QPushButton::clicked, this, [this] { RunSmallExplorerOnFolder(main_.txtFullPath->text()); });
  connect(cmdFileFind, &QPushButton::clicked, this, [this] { RunFileFinder(main_.txtFullPath->text()); });
  connect(drvList, &QComboBox::activated, this, [this] {
    SetDriveRoot();
    tvwFolders->setFocus();
  });
  connect(tvwFolders, &QTreeWidget::itemExpanded, this, &frmSelectedDirs::expand);
  connect(tvwFolders, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) {
    listed_ = node->data(0, Qt::UserRole).toString();
    FillFolderList();
  });
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  cmdStopFileCount->installEventFilter(this);
  // The list's own keys, as shortcuts so that they come before the main
  // window's keys of the same name.
  const auto listKey = [this](const QKeySequence &key, std::function<void()> handler) {
    auto *a = new QAction(ListView1);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetShortcut);
    connect(a, &QAction::triggered, this, std::move(handler));
    ListView1->addAction(a);
  };
  listKey(QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
    ListView1->setUpdatesEnabled(false);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    ListView1->setUpdatesEnabled(true);
  });
  listKey(QKeySequence(Qt::Key_F12), [this] { cmdBackup_Click(); });

  ShelverSettings &s = main_.settings;
  backupSession().RunTotalSize = 0;
  backupSession().RunFoldersExamined = 0;
  backupSession().RunFilesFound = 0;
  setMinimumSize(600, 338);
  TwipsRect stored{int(s.number(selecteddirsline::Left)), int(s.number(selecteddirsline::Top)), int(s.number(selecteddirsline::Width)), int(s.number(selecteddirsline::Height))};
  if (const std::optional<TwipsRect> area = workAreaOf(this, &main_)) {
    if (stored.top >= area->height - 240) stored.top = 360;
    if (stored.left >= area->width - 240) stored.left = 360;
  }
  restoreWindowPlacement(this, stored, &main_);
  if (const std::optional<Drive> d = driveOfPath(startFolder_)) {
    const int at = drvList->findData(d->root);
    if (at >= 0) drvList->setCurrentIndex(at);
  }
  SetDriveRoot();
  showFolder(startFolder_);
}

void frmSelectedDirs::SetDriveRoot() {
  tvwFolders->clear();
  const QString root = drvList->currentData().toString();
  const std::optional<Drive> d = driveOfPath(root);
  auto *node = new QTreeWidgetItem(tvwFolders);
  const QString letter = d ? QString(d->letter).toUpper() + QLatin1Char(':') : root;
  // The drive's letter and label in capitals; the mount path as it is.
  const QString entry = d ? letter + QStringLiteral(" [") + d->label.toUpper() + QStringLiteral("]  ") + d->root : root;
  node->setText(0, d && !d->name.isEmpty() ? letter + QStringLiteral("[ ") + d->name + QStringLiteral(" ]") : entry);
  node->setData(0, Qt::UserRole, root);
  new QTreeWidgetItem(node);  // the placeholder that lets it open
  listed_ = root;
  tvwFolders->setCurrentItem(node);
  node->setExpanded(true);
  FillFolderList();
}

void frmSelectedDirs::expand(QTreeWidgetItem *node) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (node->childCount() == 1 && node->child(0)->text(0).isEmpty() && node->child(0)->data(0, Qt::UserRole).isNull()) {
    delete node->takeChild(0);
    const QString folder = node->data(0, Qt::UserRole).toString();
    for (const QString &sub : subfoldersOf(folder)) {
      auto *child = new QTreeWidgetItem(node);
      child->setText(0, QFileInfo(sub).fileName());
      child->setData(0, Qt::UserRole, sub);
      if (!subfoldersOf(sub).isEmpty()) new QTreeWidgetItem(child);
    }
  }
  listed_ = node->data(0, Qt::UserRole).toString();
  FillFolderList();
  QApplication::restoreOverrideCursor();
}

void frmSelectedDirs::showFolder(const QString &folder) {
  // Opens the tree down to the folder, so the list shows its subfolders.
  QTreeWidgetItem *node = tvwFolders->topLevelItem(0);
  if (!node) return;
  const QString clean = QDir::cleanPath(folder);
  for (bool found = true; found;) {
    found = false;
    node->setExpanded(true);
    for (int i = 0; i < node->childCount(); ++i) {
      const QString p = node->child(i)->data(0, Qt::UserRole).toString();
      if (!p.isEmpty() && (clean == p || clean.startsWith(p + QLatin1Char('/')))) {
        node = node->child(i);
        found = true;
        break;
      }
    }
  }
  tvwFolders->setCurrentItem(node);
  listed_ = node->data(0, Qt::UserRole).toString();
  FillFolderList();
}

void frmSelectedDirs::FillFolderList() {
  ListView1->clear();
  List1.clear();
  List2.clear();
  int position = 0;
  for (const QString &sub : subfoldersOf(listed_)) {
    auto *row = new QTreeWidgetItem(ListView1);
    row->setText(0, sub);
    row->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(++position)));
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Unchecked);
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

BranchCount frmSelectedDirs::CountBranch(const QString &folder) {
  BranchCount count;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ScanContinue = -1;
  cmdStopFileCount->show();
  cmdStopFileCount->setFocus();
  QCoreApplication::processEvents();
  // Counted as the backup walks the folder: a link is one file of its
  // own, never followed, so a link to another folder (or to "/") adds
  // nothing the backup would not copy, and a drive mounted inside the
  // folder is not entered.
  FolderWalkOptions options;
  options.includeHidden = true;
  options.keepLinks = true;
  options.oneFileSystem = true;
  options.unordered = true;
  options.countOnly = true;
  options.fileNamesUnused = true;
  options.fileDetails = true;
  options.filesOrder = FilesOrder::AfterSubfolders;
  const FolderWalkResult r = walkFolderTree(folder, options, [&](const WalkedFolder &f) {
    setWindowTitle(QStringLiteral("Scanning :  ") + f.path);
    QCoreApplication::processEvents();
    if (ScanContinue == 0) return false;
    count.files += f.countedFiles;
    count.bytes += f.countedBytes;
    return true;
  });
  if (!r.unreadableFolders.isEmpty() && ScanContinue != 0) {
    count.error = QStringLiteral("Cannot read this folder:\r\n\r\n") + r.unreadableFolders.constFirst();
    msgBox(count.error, mb::OkOnly | mb::Exclamation);
    ScanContinue = 0;
  }
  cmdStopFileCount->hide();
  QApplication::restoreOverrideCursor();
  return count;
}

void frmSelectedDirs::cmdShowSizes_Click() {
  if (counting_) return;
  counting_ = true;
  List1.clear();
  List2.clear();
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *row = ListView1->topLevelItem(i);
    const BranchCount c = CountBranch(row->text(0));
    if (ScanContinue == 0 && c.error.isEmpty()) break;
    List1 << c.files;
    List2 << c.bytes;
    row->setText(1, formatCount(double(c.files), QStringLiteral("###,###")));
    row->setText(2, formatCount(double(c.bytes), QStringLiteral("###,###,###")));
    if (ScanContinue == 0) break;
  }
  setWindowTitle(kSelectedDirsCaption);
  counting_ = false;
  if (closeAfterCount_) {
    closeAfterCount_ = false;
    done(closeResult_);
  }
}

void frmSelectedDirs::cmdSelectedTotal_Click() {
  qint64 files = 0, bytes = 0;
  int rows = 0;
  bool counted = false;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    if (ListView1->topLevelItem(i)->checkState(0) != Qt::Checked) continue;
    ++rows;
    if (i < List1.size()) {
      files += List1.at(i);
      bytes += List2.at(i);
      counted = true;
    }
  }
  Label10->setText(QStringLiteral("Directories ") + QString(5, QLatin1Char(' ')) + QString::number(rows));
  Label1->setText(QStringLiteral("File total") + QString(10, QLatin1Char(' ')) +
                  (counted ? formatCount(double(files), QStringLiteral("###,###,###")) : QString()));
  Label2->setText(QStringLiteral("Total size") + QString(8, QLatin1Char(' ')) +
                  (counted ? formatCount(double(bytes), QStringLiteral("###,###,###")) : QString()));
  Frame3->show();
}

void frmSelectedDirs::cmdDriveData_Click() {
  const std::optional<Drive> d = driveOfPath(listed_.isEmpty() ? QDir::currentPath() : listed_);
  const QLocale english(QLocale::English);
  const QDateTime now = QDateTime::currentDateTime();
  setWindowTitle(QStringLiteral("Time: ") + now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" Date: ") +
                 english.toString(now.date(), QStringLiteral("dddd, MMM d yyyy")));
  const QString pic = QStringLiteral("###,###,###");
  Txt1->setText(QStringLiteral("Label   ") + (d ? d->label : QString()));
  Txt2->setText(QStringLiteral("Type    ") + (d ? driveTypeText(d->type) : QString()));
  Txt3->setText(QStringLiteral("Total space    ") + (d ? formatNumber(double(d->totalBytes), pic) : QString()));
  Txt4->setText(QStringLiteral("Used by files  ") + (d ? formatNumber(double(d->totalBytes - d->freeBytes), pic) : QString()));
  Txt5->setText(QStringLiteral("Remaining      ") + (d ? formatNumber(double(d->freeBytes), pic) : QString()));
  Frame2->show();
}

void frmSelectedDirs::cmdBackup_Click() {
  BackupSession &session = backupSession();
  if (session.WindowOpen) return;
  session.SavedFolder = QDir::currentPath();
  QStringList sources;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) sources << ListView1->topLevelItem(i)->text(0);
  const QPoint place = pos();
  move(0, 0);
  session.BackupSources = sources;
  session.BackupSourceMode = 1;
  session.BatchBackupRunning = false;
  session.ArchiveMode = false;
  session.ListFilesOnly = false;
  session.ShowBackupResults = 0;
  {
    frmBackup window(main_, this);
    window.run();
  }
  session.BackupSourceMode = 0;
  move(place);
}

bool frmSelectedDirs::eventFilter(QObject *watched, QEvent *event) {
  // The columns keep their parts of the list's width (7/12, 1/12, 2/12), so
  // the folders' full paths stay readable however the window is sized.
  if (event->type() == QEvent::Resize && watched == ListView1->viewport()) {
    const int width = ListView1->viewport()->width();
    setSharedColumnWidths(ListView1->header(), {width * 7 / 12, width / 12, width * 2 / 12});
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  if (watched == cmdStopFileCount && k->key() == Qt::Key_Escape) {
    ScanContinue = 0;
    return true;
  }
  if (watched == ListView1) {
    if (DockFormByKey(&main_, this, k->key(), k->modifiers())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmSelectedDirs::keyPressEvent(QKeyEvent *event) {
  // Esc during the count stops it, wherever the focus is; the window stays.
  if (event->key() == Qt::Key_Escape && counting_) {
    ScanContinue = 0;
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmSelectedDirs::done(int result) {
  // A close asked for during the count ends the count first; the window
  // closes when it has unwound.
  if (counting_) {
    ScanContinue = 0;
    closeAfterCount_ = true;
    closeResult_ = result;
    return;
  }
  const TwipsRect place = placementOf(this);
  main_.settings.set(selecteddirsline::Top, place.top);
  main_.settings.set(selecteddirsline::Left, place.left);
  main_.settings.set(selecteddirsline::Width, place.width);
  main_.settings.set(selecteddirsline::Height, place.height);
  backupSession().BackupSources.clear();
  if (QFileInfo(startFolder_).isDir()) QDir::setCurrent(startFolder_);
  QDialog::done(result);
}

void OpenSelectedDirsBackup(frmFileManager &main) {
  BackupSession &session = backupSession();
  if (session.WindowOpen) return;
  const QString saved = QDir::currentPath();
  const QString shown = main.txtFullPath->text();
  if (QFileInfo(shown).isDir()) QDir::setCurrent(shown);
  {
    frmSelectedDirs window(main);
    window.run();
  }
  if (QFileInfo(saved).isDir()) QDir::setCurrent(saved);
}

}  // namespace vh::shelver

#include "moc_selected_dirs_window.cpp"
