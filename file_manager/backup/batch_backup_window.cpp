#include "file_manager/backup/batch_backup_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "file_manager/backup/backup_session.h"
#include "file_manager/backup/backup_window.h"
#include "file_manager/backup/drive_list_window.h"
#include "file_manager/backup/results_window.h"
#include "file_manager/backup/run_dialogs.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/branch_commands.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

using namespace batchline;

QString batchSizeText(qint64 bytes, bool known) {
  if (!known || bytes < 1000000) return QString();
  const bool giga = bytes >= 1000000000;
  const double units = double(bytes) / (giga ? 1e9 : 1e6);
  // One decimal, rounded half up.
  const qint64 tenths = qint64(units * 10.0 + 0.5);
  QString whole = QString::number(tenths / 10);
  if (giga)
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, QLatin1Char(','));
  return QStringLiteral("   ") + whole + QLatin1Char('.') + QString::number(tenths % 10) + (giga ? QStringLiteral(" GB") : QStringLiteral(" MB"));
}

QString availableDriveLine(const QString &entry, const QString &label, qint64 total, qint64 free, bool known) {
  const QString totalText = batchSizeText(total, known);
  return entry.toUpper() + QStringLiteral("  ") + label + totalText + (totalText.isEmpty() ? QString() : QStringLiteral(",")) +
         batchSizeText(free, known);
}

namespace {
QString batchDriveEntry(const Drive &d) {
  return QString(d.letter).toUpper() + QLatin1Char(':') + (d.name.isEmpty() ? QString() : QStringLiteral(" [") + d.name + QLatin1Char(']'));
}
bool batchSystemOrCd(const Drive &d, const QString &line) {
  return d.type == DriveType::CdRom || line.contains(QLatin1String("system"), Qt::CaseInsensitive) ||
         line.contains(QLatin1String("reserv"), Qt::CaseInsensitive);
}
QList<QListWidgetItem *> batchRows(QListWidget *list) {
  QList<QListWidgetItem *> out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i);
  return out;
}
}  // namespace

frmBatchBackup::frmBatchBackup(frmFileManager &main, const QString &listPath, QWidget *parent)
    : QDialog(parent ? parent : &main), main_(main) {
  setObjectName(QStringLiteral("frmBatchBackup"));
  buildControls();
  buildMenus();
  ShelverSettings &s = main_.settings;
  ApplyMenuFont(menu);
  ApplyUserFontToControls(this, 0);
  backupSession().RunTotalSize = 0;
  backupSession().RunFoldersExamined = 0;
  backupSession().RunFilesFound = 0;
  changed_ = false;
  applyColour();
  chkPause->setChecked(s.number(Pause) == 1);
  chkOnlyLog->setChecked(s.number(OnlyLog) == 1);
  chkIgnoreFirstFolder->setChecked(false);
  s.setFlag(IgnoreFirstFolder, false);
  chkRunDiskProbe->setChecked(s.number(ListUtility) == 1 || s.number(RunUtility) == 1);
  listPath_ = listPath.isEmpty() ? s.text(ListPath).trimmed() : listPath;
  fillDrives();
  readBatchFiles();
  const QString fontName = s.text(FontName).trimmed();
  if (!fontName.isEmpty()) {
    QFont f(fontName);
    if (s.number(FontSize) > 0) f.setPointSize(int(s.number(FontSize)));
    f.setBold(false);
    for (QListWidget *l : {lstBatchBackup, lstBatchBackupTarget, lstAvailableDrives, lstBatchFiles}) l->setFont(f);
  }
  LoadBatchList();
  const QList<QListWidgetItem *> named = lstBatchFiles->findItems(QFileInfo(listPath_).fileName(), Qt::MatchFixedString);
  if (!named.isEmpty()) lstBatchFiles->setCurrentItem(named.first());
  SyncDriveBox();

  if (layout()) layout()->activate();
  // 10960 by 8000 twips at the least.
  setMinimumSize(731, 534);
  restoreWindowPlacement(this, TwipsRect{int(s.number(Left)), int(s.number(Top)), int(s.number(Width)), int(s.number(Height))},
                         &main_);
}

void frmBatchBackup::buildControls() {
  auto *outer = new QVBoxLayout(this);
  menu = new QMenuBar(this);
  outer->setMenuBar(menu);
  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  auto check = [this](const char *name, const QString &caption) { return objectNamed(new QCheckBox(caption, this), name); };

  auto *lists = new QGroupBox(this);
  auto *g = new QGridLayout(lists);
  lstBatchBackup = objectNamed(new QListWidget(lists), "lstBatchBackup");
  lstBatchBackupTarget = objectNamed(new QListWidget(lists), "lstBatchBackupTarget");
  lstAvailableDrives = objectNamed(new QListWidget(lists), "lstAvailableDrives");
  lblSelectedDrives = objectNamed(new QLabel(lists), "lblSelectedDrives");
  cboChosenDrive = objectNamed(new QComboBox(lists), "cboChosenDrive");
  g->addWidget(new QLabel(QStringLiteral("Sources"), lists), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Targets"), lists), 0, 1);
  g->addWidget(cboChosenDrive, 0, 2);
  g->addWidget(lstBatchBackup, 1, 0);
  g->addWidget(lstBatchBackupTarget, 1, 1, 1, 2);
  g->addWidget(lstAvailableDrives, 1, 1, 1, 2);
  auto *right = new QHBoxLayout;
  cmdTargetDrive = button("cmdTargetDrive", QStringLiteral("Target"), QStringLiteral("Target for backup"));
  cmdMarkAllRight = button("cmdMarkAllRight", QStringLiteral("All"), QStringLiteral("Select all in list on RIGHT"));
  cmdUnMarkAllRight = button("cmdUnMarkAllRight", QStringLiteral("None"), QStringLiteral("Deselect all in list on RIGHT"));
  chkManyDrives = check("chkManyDrives", QStringLiteral("&Backup to many drives"));
  for (QWidget *w : std::initializer_list<QWidget *>{cmdTargetDrive, cmdMarkAllRight, cmdUnMarkAllRight, chkManyDrives, lblSelectedDrives})
    right->addWidget(w);
  right->addStretch(1);
  auto *left = new QHBoxLayout;
  cmdSourceDrive = button("cmdSourceDrive", QStringLiteral("Source"), QStringLiteral("Source for backup"));
  cmdMarkAllLeft = button("cmdMarkAllLeft", QStringLiteral("All"), QStringLiteral("Select all in list on LEFT"));
  cmdUnmarkAllLeft = button("cmdUnmarkAllLeft", QStringLiteral("None"), QStringLiteral("Deselect all in list on LEFT"));
  cmdAddItem = button("cmdAddItem", QStringLiteral("Add"), QStringLiteral("Add item to list"));
  cmdDeleteItem = button("cmdDeleteItem", QStringLiteral("Delete"), QStringLiteral("Delete item from list"));
  for (QWidget *w : std::initializer_list<QWidget *>{cmdSourceDrive, cmdMarkAllLeft, cmdUnmarkAllLeft, cmdAddItem, cmdDeleteItem})
    left->addWidget(w);
  left->addStretch(1);
  g->addLayout(left, 2, 0);
  g->addLayout(right, 2, 1, 1, 2);
  outer->addWidget(lists, 1);

  auto *options = new QHBoxLayout;
  chkPause = check("chkPause", QStringLiteral("&Pause after each item"));
  chkOnlyLog = check("chkOnlyLog", QStringLiteral("&Only make a log file"));
  chkRunDiskProbe = check("chkRunDiskProbe", QStringLiteral("&Run DiskProbe afterwards"));
  chkRunDiskProbe->setToolTip(QStringLiteral("Only when the source folder is on drive C:"));
  chkIgnoreFirstFolder = check("chkIgnoreFirstFolder", QStringLiteral("&Ignore first folder"));
  for (QCheckBox *c : {chkPause, chkOnlyLog, chkRunDiskProbe, chkIgnoreFirstFolder}) options->addWidget(c);
  options->addStretch(1);
  outer->addLayout(options);

  auto *tools = new QHBoxLayout;
  cmdDriveInfo = button("cmdDriveInfo", QStringLiteral("Drives"), QStringLiteral("Information on computer drives"));
  cmdSaveFile = button("cmdSaveFile", QStringLiteral("Save"), QStringLiteral("Save list to file"));
  cmdGetFile = button("cmdGetFile", QStringLiteral("Open"), QStringLiteral("Get list file"));
  cmdEditFile = button("cmdEditFile", QStringLiteral("Edit"), QStringLiteral("Edit list file"));
  cmdSize = button("cmdSize", QStringLiteral("Size"), QStringLiteral("Size of drive/branch"));
  cmdExplorer = button("cmdExplorer", QStringLiteral("Explorer"), QStringLiteral("Windows Explorer"));
  cmdDesktop = button("cmdDesktop", QStringLiteral("Desktop"), QStringLiteral("Windows desktop"));
  cmdFileFind = button("cmdFileFind", QStringLiteral("Find"), QStringLiteral("Run File Finder"));
  cmdScanner = button("cmdScanner", QStringLiteral("Small Explorer"), QStringLiteral("Small Explorer"));
  cmdCancel = button("cmdCancel", QStringLiteral("Close"), QStringLiteral("Close this window"));
  for (QPushButton *b : {cmdDriveInfo, cmdSaveFile, cmdGetFile, cmdEditFile, cmdSize, cmdExplorer, cmdDesktop, cmdFileFind,
                         cmdScanner, cmdCancel})
    tools->addWidget(b);
  tools->addStretch(1);
  outer->addLayout(tools);

  fraBatchFiles = objectNamed(new QGroupBox(this), "fraBatchFiles");
  auto *fb = new QGridLayout(fraBatchFiles);
  lstBatchFiles = objectNamed(new QListWidget(fraBatchFiles), "lstBatchFiles");
  fb->addWidget(lstBatchFiles, 0, 0, 5, 1);
  cmdSelectFile = button("cmdSelectFile", QStringLiteral("Load"), QStringLiteral("Select current batch file"));
  cmdEditBatchFile = button("cmdEditBatchFile", QStringLiteral("Edit"), QStringLiteral("Edit selected batch file"));
  cmdInfoOnBatchFile = button("cmdInfoOnBatchFile", QStringLiteral("Info"), QStringLiteral("Info on selected batch file"));
  cmdLoadExplorer = button("cmdLoadExplorer", QStringLiteral("Folder"), QStringLiteral("Goto folder with files"));
  fb->addWidget(cmdSelectFile, 0, 1);
  fb->addWidget(cmdEditBatchFile, 1, 1);
  fb->addWidget(cmdInfoOnBatchFile, 2, 1);
  fb->addWidget(cmdLoadExplorer, 3, 1);
  cmdAllDrives = button("cmdAllDrives", QStringLiteral("Drive info"), QStringLiteral("Drive info"));
  fb->addWidget(cmdAllDrives, 4, 1);
  cmdProceed = button("cmdProceed", QStringLiteral("Proceed"), QStringLiteral("Proceed with backup"));
  fb->addWidget(cmdProceed, 0, 2);
  fb->addWidget(new QLabel(QStringLiteral("Shortcut: F12"), fraBatchFiles), 1, 2);
  outer->addWidget(fraBatchFiles);

  lstAvailableDrives->hide();
  connect(lstBatchBackup, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0 && row < lstBatchBackupTarget->count()) lstBatchBackupTarget->setCurrentRow(row);
  });
  connect(lstBatchBackupTarget, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0 && row < lstBatchBackup->count()) lstBatchBackup->setCurrentRow(row);
  });
  connect(lstBatchBackup, &QListWidget::itemChanged, this, [this] {
    if (!filling_) setChanged();
  });
  connect(lstAvailableDrives, &QListWidget::itemChanged, this, [this] {
    if (filling_) return;
    int n = 0;
    for (QListWidgetItem *i : batchRows(lstAvailableDrives)) n += i->checkState() == Qt::Checked ? 1 : 0;
    ShowChosenDriveCount(n);
  });
  connect(chkManyDrives, &QCheckBox::toggled, this, [this](bool on) {
    main_.settings.setFlag(ManyDrives, on);
    ShowTargetMode();
  });
  connect(chkPause, &QCheckBox::toggled, this, [this](bool on) { main_.settings.setFlag(Pause, on); });
  connect(chkOnlyLog, &QCheckBox::toggled, this, [this](bool on) {
    main_.settings.setFlag(OnlyLog, on);
    if (on) main_.settings.setFlag(CreateLog, true);
  });
  connect(chkRunDiskProbe, &QCheckBox::toggled, this, [this](bool on) { main_.settings.setFlag(RunUtility, on); });
  connect(chkIgnoreFirstFolder, &QCheckBox::toggled, this, [this](bool on) { main_.settings.setFlag(IgnoreFirstFolder, on); });
  connect(cboChosenDrive, &QComboBox::activated, this, [this](int at) {
    if (chkManyDrives->isChecked() || at < 0) return;
    retarget(lstBatchBackupTarget, cboChosenDrive->itemText(at).at(0));
    lstBatchBackupTarget->show();
    lstBatchBackupTarget->setFocus();
    SyncDriveBox();
  });
  connect(lstBatchFiles, &QListWidget::itemDoubleClicked, this, &frmBatchBackup::LoadSelectedBatchFile);
  lstBatchFiles->installEventFilter(this);
  lstBatchBackup->installEventFilter(this);
}

void frmBatchBackup::buildMenus() {
  const auto add = [this](QMenu *m, const QString &caption, const QKeySequence &key, std::function<void()> handler) {
    return addWindowCommand(this, m, caption, key, std::move(handler));
  };
  const auto both = [&](QPushButton *b, QMenu *m, const QString &caption, const QKeySequence &key, std::function<void()> handler) {
    connect(b, &QPushButton::clicked, this, handler);
    return add(m, caption, key, std::move(handler));
  };
  QMenu *file = menu->addMenu(QStringLiteral("&File"));
  both(cmdProceed, file, QStringLiteral("&Proceed"), QKeySequence(Qt::Key_F12), [this] { RunBatch(); });
  both(cmdGetFile, file, QStringLiteral("&Open list"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenList(); });
  both(cmdSaveFile, file, QStringLiteral("&Save list"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveList(); });
  both(cmdEditFile, file, QStringLiteral("&Edit list"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EditList(); });
  add(file, QStringLiteral("&Autosave parameters?"), {}, [this] { AutosaveQuestion(); });
  file->addSeparator();
  both(cmdCancel, file, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

  QMenu *items = menu->addMenu(QStringLiteral("&Items"));
  both(cmdSourceDrive, items, QStringLiteral("Source for backup"), QKeySequence(Qt::Key_F8), [this] { SetDriveLetter(true); });
  both(cmdTargetDrive, items, QStringLiteral("Target for backup"), QKeySequence(Qt::Key_F9), [this] { SetDriveLetter(false); });
  both(cmdAddItem, items, QStringLiteral("Add e&ntry"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { AddEntry(); });
  both(cmdDeleteItem, items, QStringLiteral("&Delete entry"), QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { DeleteEntry(); });
  items->addSeparator();
  both(cmdMarkAllLeft, items, QStringLiteral("Select &all (left)"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
    for (QListWidgetItem *i : batchRows(lstBatchBackup)) i->setCheckState(Qt::Checked);
  });
  both(cmdUnmarkAllLeft, items, QStringLiteral("Dese&lect all (left)"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
    for (QListWidgetItem *i : batchRows(lstBatchBackup)) i->setCheckState(Qt::Unchecked);
  });
  both(cmdMarkAllRight, items, QStringLiteral("Select all (right)"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
    if (lstAvailableDrives->isHidden()) return;
    for (QListWidgetItem *i : batchRows(lstAvailableDrives))
      i->setCheckState(i->text().toUpper().contains(QLatin1String("C:")) ? i->checkState() : Qt::Checked);
  });
  both(cmdUnMarkAllRight, items, QStringLiteral("Deselect all (right)"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
    for (QListWidgetItem *i : batchRows(lstAvailableDrives)) i->setCheckState(Qt::Unchecked);
  });

  QMenu *tools = menu->addMenu(QStringLiteral("&Tools"));
  both(cmdDriveInfo, tools, QStringLiteral("Drive &info"), QKeySequence(Qt::CTRL | Qt::Key_I),
       [this] { frmListDrivesWithNames::choose(main_.settings, 99, this); });
  connect(cmdAllDrives, &QPushButton::clicked, cmdDriveInfo, &QPushButton::click);
  both(cmdSize, tools, QStringLiteral("Si&ze of drive/branch"), QKeySequence(Qt::Key_F6), [this] { SizeOfBranch(); });
  add(tools, QStringLiteral("Size of dri&ve"), {}, [this] { SizeOfBranch(); });
  both(cmdExplorer, tools, QStringLiteral("E&xplorer"), QKeySequence(Qt::Key_F11),
       [this] { ExploreFolder(main_.txtFullPath->text(), this); });
  both(cmdDesktop, tools, QStringLiteral("&Desktop"), QKeySequence(Qt::SHIFT | Qt::Key_F11), [] { ToggleDesktop(); });
  both(cmdFileFind, tools, QStringLiteral("&Find files"), QKeySequence(Qt::Key_F4), [this] { RunFileFinder(main_.txtFullPath->text()); });
  both(cmdScanner, tools, QStringLiteral("&Small Explorer"), QKeySequence(Qt::CTRL | Qt::Key_F1),
       [this] { RunSmallExplorerOnFolder(main_.txtFullPath->text()); });
  add(tools, QStringLiteral("Set b&utton colour"), {}, [this] { ButtonColour(); });

  connect(cmdSelectFile, &QPushButton::clicked, this, &frmBatchBackup::LoadSelectedBatchFile);
  connect(cmdEditBatchFile, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem *at = lstBatchFiles->currentItem()) RunTextEditor(QDir(batchFolder()).filePath(at->text()));
  });
  connect(cmdInfoOnBatchFile, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem *at = lstBatchFiles->currentItem()) main_.ShowShelverFileInformation(QDir(batchFolder()).filePath(at->text()));
  });
  connect(cmdLoadExplorer, &QPushButton::clicked, this, [this] {
    BrowseFilesFromTree(main_, 1, batchFolder(), QStringLiteral("Batch backup files"));
    readBatchFiles();
  });
}

QString frmBatchBackup::batchFolder() const {
  if (!listPath_.isEmpty() && QFileInfo(listPath_).isFile()) return QFileInfo(listPath_).absolutePath();
  return programFolder();
}

void frmBatchBackup::readBatchFiles() {
  const QString folder = batchFolder();
  lstBatchFiles->clear();
  const QStringList names = QDir(folder).entryList({QStringLiteral("*.bks")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  lstBatchFiles->addItems(names);
  if (lstBatchFiles->count() > 0) lstBatchFiles->setCurrentRow(0);
  fraBatchFiles->setTitle(QStringLiteral(" Batch backup files ( ") + QDir::toNativeSeparators(folder) + QStringLiteral(" ) "));
}

void frmBatchBackup::fillDrives() {
  filling_ = true;
  cboChosenDrive->clear();
  lstAvailableDrives->clear();
  for (const Drive &d : driveTable()) {
    cboChosenDrive->addItem(QString(d.letter).toUpper() + QStringLiteral(": [") + d.label + QLatin1Char(']'), d.root);
    const QString line = availableDriveLine(batchDriveEntry(d), d.label, d.totalBytes, d.freeBytes, d.ready && d.totalBytes > 0);
    if (batchSystemOrCd(d, line)) continue;
    auto *item = new QListWidgetItem(line, lstAvailableDrives);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, QString(d.letter).toUpper());
  }
  if (lstAvailableDrives->count() > 0) lstAvailableDrives->setCurrentRow(lstAvailableDrives->count() - 1);
  filling_ = false;
}

BatchList frmBatchBackup::listInWindow() const {
  BatchList list;
  list.manyDrives = chkManyDrives->isChecked() ? 1 : 0;
  list.driveUtility = int(main_.settings.number(ListUtility));
  for (int i = 0; i < lstBatchBackup->count(); ++i) {
    BatchItem item;
    item.source = lstBatchBackup->item(i)->text();
    item.selected = lstBatchBackup->item(i)->checkState() == Qt::Checked;
    item.target = i < lstBatchBackupTarget->count() ? lstBatchBackupTarget->item(i)->text() : QString();
    list.items << item;
  }
  return list;
}

void frmBatchBackup::LoadBatchList() {
  filling_ = true;
  lstBatchBackup->clear();
  lstBatchBackupTarget->clear();
  int many = 0;
  if (!listPath_.isEmpty() && QFileInfo(listPath_).isFile()) {
    QFile f(listPath_);
    if (!f.open(QIODevice::ReadOnly)) {
      msgBox(QStringLiteral("Cannot open this file\r\n\r\n") + listPath_ + QStringLiteral("\r\n"), mb::OkOnly | mb::Critical);
    } else {
      const BatchList list = parseBatchList(f.readAll());
      many = list.manyDrives;
      preselect_ = many == 99;
      main_.settings.set(ListUtility, list.driveUtility);
      chkRunDiskProbe->setChecked(list.driveUtility == 1 || main_.settings.number(RunUtility) == 1);
      for (const BatchItem &item : list.items) {
        auto *row = new QListWidgetItem(item.source, lstBatchBackup);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(item.selected ? Qt::Checked : Qt::Unchecked);
        lstBatchBackupTarget->addItem(item.target);
      }
      setWindowTitle(QDir::toNativeSeparators(listPath_));
      changed_ = false;
    }
  }
  if (windowTitle().isEmpty()) setWindowTitle(QStringLiteral("Batch backup"));
  if (lstBatchBackup->count() > 0) {
    lstBatchBackup->setCurrentRow(0);
    lstBatchBackupTarget->setCurrentRow(0);
  }
  filling_ = false;
  const QSignalBlocker quiet(chkManyDrives);
  chkManyDrives->setChecked(many != 0);
  main_.settings.setFlag(ManyDrives, many != 0);
  ShowTargetMode();
}

bool frmBatchBackup::SaveBatchList() {
  if (chkManyDrives->isChecked()) ShowTargetMode();
  QString error;
  if (!writeWholeFile(listPath_, batchListBytes(listInWindow()), &error)) {
    ReportFailedSave(listPath_, error);
    return false;
  }
  setWindowTitle(QDir::toNativeSeparators(listPath_));
  changed_ = false;
  main_.settings.set(ListPath, listPath_);
  readBatchFiles();
  return true;
}

void frmBatchBackup::SaveList() {
  const QString saved = QDir::currentPath();
  QDir::setCurrent(programFolder());
  const QString chosen = pickShelverFile(main_, QString(), QStringLiteral("*.bks"),
                                         listPath_.isEmpty() ? QDir(programFolder()).filePath(QStringLiteral("Batch.bks")) : listPath_, true);
  if (!chosen.isEmpty()) {
    listPath_ = chosen;
    SaveBatchList();
  }
  QDir::setCurrent(saved);
}

bool frmBatchBackup::AskSaveChanges() {
  if (msgBox(QStringLiteral("Backup parameters altered. Save file to disk?"), mb::YesNo | mb::Question) != mb::Yes) return true;
  SaveList();
  // No file chosen, or the file not written: stop, the list stays altered.
  return !changed_;
}

void frmBatchBackup::OpenList() {
  const QString saved = QDir::currentPath();
  if (changed_ && !AskSaveChanges()) return;
  QString start = main_.settings.text(LastFolder).trimmed();
  if (!QFileInfo(start).isDir()) start = programFolder();
  const QString chosen = pickShelverFile(main_, QStringLiteral("Load Backup Scheme file (.bks)"), QStringLiteral("*.bks"), start, false);
  if (chosen.isEmpty()) return;
  listPath_ = chosen;
  LoadBatchList();
  main_.settings.set(ListPath, listPath_);
  main_.settings.set(LastFolder, QFileInfo(chosen).absolutePath());
  readBatchFiles();
  QDir::setCurrent(saved);
}

void frmBatchBackup::EditList() {
  QString file = listPath_;
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    file = pickShelverFile(main_, QStringLiteral("Load batch backup list file"), QStringLiteral("*.bks"), programFolder(), false);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
  }
  // The plain-text window, modally; the outside text editor while that
  // window is already open with a text of its own.
  if (text_editor::frm_RTF_ASC::loaded()) {
    RunTextEditor(file);
  } else {
    Host::current().setValue(QStringLiteral("CurrentFilePath"), file);
    text_editor::frm_RTF_ASC::showModal(this);
  }
  if (msgBox(QStringLiteral("Load this file for batch backup\r\n\r\n") + file, mb::YesNo | mb::Question) == mb::Yes) {
    listPath_ = file;
    LoadBatchList();
  }
}

void frmBatchBackup::AutosaveQuestion() {
  const bool on = main_.settings.number(AutoSave) == 1;
  const int answer = msgBox(QStringLiteral("Auto save backup parameters?\r\n\r\nCurrent value: ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo | mb::Question);
  main_.settings.set(AutoSave, answer == mb::Yes ? 1 : 0);
}

void frmBatchBackup::AddEntry() {
  const QString start = QFileInfo(main_.txtFullPath->text()).isDir() ? main_.txtFullPath->text() : programFolder();
  const QString source = pickShelverFolder(main_, QStringLiteral("Add SOURCE path to batch backup list"), start);
  if (source.isEmpty()) return;
  filling_ = true;
  auto *row = new QListWidgetItem(source, lstBatchBackup);
  row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
  row->setCheckState(Qt::Unchecked);
  filling_ = false;
  const QString target = pickShelverFolder(main_, QStringLiteral("Add TARGET path to batch backup list"), start);
  if (target.isEmpty()) {
    delete lstBatchBackup->takeItem(lstBatchBackup->count() - 1);
    return;
  }
  lstBatchBackupTarget->addItem(target);
  setChanged();
  lstBatchBackup->setCurrentRow(lstBatchBackup->count() - 1);
}

void frmBatchBackup::DeleteEntry() {
  const int row = lstBatchBackup->currentRow();
  const QString current = row >= 0 ? lstBatchBackup->item(row)->text() : QString();
  if (msgBox(QStringLiteral("Delete this item from list?\r\n\r\n") + current + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  if (row < 0 || lstBatchBackup->count() == 0) return;
  delete lstBatchBackup->takeItem(row);
  if (row < lstBatchBackupTarget->count()) delete lstBatchBackupTarget->takeItem(row);
  const int now = std::min(row, lstBatchBackup->count() - 1);
  lstBatchBackup->setCurrentRow(now);
  lstBatchBackupTarget->setCurrentRow(now);
  setChanged();
}

void frmBatchBackup::retarget(QListWidget *list, QChar letter) {
  for (QListWidgetItem *i : batchRows(list)) {
    if (i->text().trimmed().isEmpty()) continue;
    const QString moved = onDriveOfLetter(i->text(), letter);
    if (!moved.isEmpty()) i->setText(moved);
  }
}

void frmBatchBackup::SetDriveLetter(bool sources) {
  const bool drivesShown = !lstAvailableDrives->isHidden();
  const QString chosen = frmListDrivesWithNames::choose(main_.settings, sources ? 1 : 0, this).trimmed();
  if (chosen.isEmpty()) return;
  retarget(sources ? lstBatchBackup : lstBatchBackupTarget, chosen.at(0).toUpper());
  lstAvailableDrives->hide();
  lstBatchBackupTarget->show();
  lstBatchBackupTarget->setFocus();
  SyncDriveBox();
  setChanged();
  if (drivesShown) {
    lstBatchBackupTarget->hide();
    lstAvailableDrives->show();
  }
}

void frmBatchBackup::SyncDriveBox() {
  const QString first = lstBatchBackupTarget->count() > 0 ? lstBatchBackupTarget->item(0)->text() : QString();
  const std::optional<Drive> d = driveOfPath(first);
  int at = 0;
  for (int i = 0; d && i < cboChosenDrive->count(); ++i)
    if (cboChosenDrive->itemText(i).at(0).toUpper() == d->letter.toUpper()) at = i;
  if (cboChosenDrive->count() > 0) cboChosenDrive->setCurrentIndex(at);
}

void frmBatchBackup::ShowChosenDriveCount(int count) {
  lblSelectedDrives->setText(QStringLiteral("[ ") + QString::number(count) + QStringLiteral(" drives chosen ]"));
}

void frmBatchBackup::ShowTargetMode() {
  filling_ = true;
  if (chkManyDrives->isChecked()) {
    lstBatchBackupTarget->hide();
    int n = 0;
    if (preselect_) {
      for (QListWidgetItem *i : batchRows(lstAvailableDrives)) {
        const bool on = !i->text().contains(QLatin1String("C:"));
        i->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        n += on ? 1 : 0;
      }
    } else {
      for (QListWidgetItem *i : batchRows(lstAvailableDrives)) n += i->checkState() == Qt::Checked ? 1 : 0;
    }
    ShowChosenDriveCount(n);
    lblSelectedDrives->show();
    lstAvailableDrives->show();
    lstAvailableDrives->setFocus();
  } else {
    for (QListWidgetItem *i : batchRows(lstAvailableDrives)) i->setCheckState(Qt::Unchecked);
    lstAvailableDrives->hide();
    lstBatchBackupTarget->show();
    lstBatchBackupTarget->setFocus();
    lblSelectedDrives->hide();
  }
  filling_ = false;
}

bool frmBatchBackup::SeveralDriveTarget() const {
  if (lstBatchBackupTarget->count() == 0) return false;
  const QString first = lstBatchBackupTarget->item(0)->text();
  for (int i = 1; i < lstBatchBackupTarget->count(); ++i) {
    const QString t = lstBatchBackupTarget->item(i)->text();
    if (t.isEmpty()) continue;
    if (first.isEmpty() || t.at(0) != first.at(0)) return true;
  }
  return false;
}

void frmBatchBackup::RunBatch() {
  BackupSession &session = backupSession();
  ShelverSettings &s = main_.settings;
  const bool many = chkManyDrives->isChecked();
  QStringList letters;
  for (QListWidgetItem *i : batchRows(lstAvailableDrives))
    if (i->checkState() == Qt::Checked) letters << i->data(Qt::UserRole).toString();
  if (many && !letters.isEmpty()) {
    filling_ = true;
    retarget(lstBatchBackupTarget, letters.first().at(0));
    filling_ = false;
  }
  if (chkIgnoreFirstFolder->isChecked()) {
    const int answer = msgBox(QStringLiteral("Ignore first folder on source ?\t\r\n\r\nCurrent value: YES"), mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::No) chkIgnoreFirstFolder->setChecked(false);
  }
  if (many) {
    if (letters.isEmpty()) {
      msgBox(QStringLiteral("At least one target must be specified for backup !\r\n"), mb::OkOnly | mb::Exclamation);
      return;
    }
    chkPause->setChecked(false);
  }
  if (lstBatchBackup->count() == 1) lstBatchBackup->item(0)->setCheckState(Qt::Checked);
  QStringList sources, targets;
  for (int i = 0; i < lstBatchBackup->count(); ++i)
    if (lstBatchBackup->item(i)->checkState() == Qt::Checked) {
      sources << lstBatchBackup->item(i)->text();
      targets << (i < lstBatchBackupTarget->count() ? lstBatchBackupTarget->item(i)->text() : QString());
    }
  if (sources.isEmpty()) {
    msgBox(QStringLiteral("No drive selected for backup !\r\n"), mb::OkOnly | mb::Exclamation);
    return;
  }
  session.BackupSourceMode = 2;
  session.BatchBackupRunning = true;
  session.BackupSources = sources;
  session.BackupTargets = targets;
  session.BackupDriveLetters = many ? letters : QStringList();
  session.ShowBackupResults = 0;
  session.ArchiveMode = false;
  session.ListFilesOnly = false;
  session.last = BackupResult();
  {
    frmBackup window(main_, this);
    window.run();
  }
  preselect_ = false;
  session.BatchBackupRunning = false;
  session.BackupSourceMode = 0;
  session.BackupDriveLetters.clear();
  const BackupParams params = BackupParams::fromSettings(s);
  // A run that broke off with a failed copy has said so, and named what it
  // did not copy: its totals were never counted, and a summary of them
  // would read as the batch's results.
  const bool failed = session.last.majorError;
  if (!failed) {
    frmWasBackup summary(params.onlyLog, false, params, this);
    summary.run();
  }
  if (session.ShowBackupResults == 1) {
    if (QFileInfo(params.logPath).isFile()) {
      frmBackupResults results(main_, params.logPath, false, this);
      results.run();
    } else {
      msgBox(QStringLiteral("Cannot find the following log file!\r\n\r\n") + params.logPath, mb::OkOnly | mb::Critical);
    }
  }
  session.ShowBackupResults = 0;
  session.last = BackupResult();
  BatchDriveC = lstBatchBackup->count() > 0 && lstBatchBackup->item(0)->text().toUpper().startsWith(QLatin1String("C:")) ? 1 : 0;
  if (const std::optional<Drive> d = driveOfPath(lstBatchBackup->count() > 0 ? lstBatchBackup->item(0)->text() : QString()))
    if (d->letter.toUpper() == QLatin1Char('C')) BatchDriveC = 1;
}

void frmBatchBackup::SizeOfBranch() {
  const int row = lstBatchBackup->currentRow();
  if (row < 0) return;
  ShowBranchInfoAt(main_, lstBatchBackup->item(row)->text().trimmed());
}

void frmBatchBackup::LoadSelectedBatchFile() {
  QListWidgetItem *at = lstBatchFiles->currentItem();
  if (!at) return;
  listPath_ = QDir(batchFolder()).filePath(at->text());
  main_.settings.set(ListPath, listPath_);
  LoadBatchList();
}

void frmBatchBackup::applyColour() {
  // -1 is no colour, and a line never set (0) leaves the window as designed.
  const qint64 colour = main_.settings.number(ButtonColourLine);
  if (colour <= 0) return;
  const QColor c = QColor::fromRgb(QRgb(colour & 0xFF) << 16 | QRgb(colour & 0xFF00) | QRgb((colour >> 16) & 0xFF));
  QPalette p = palette();
  p.setColor(QPalette::Window, c);
  setPalette(p);
  setAutoFillBackground(true);
}

void frmBatchBackup::ButtonColour() {
  long colour = long(main_.settings.number(ButtonColourLine));
  if (!ChooseColourSetting(this, true, colour)) {
    main_.settings.set(ButtonColourLine, -1);
    return;
  }
  main_.settings.set(ButtonColourLine, qint64(colour));
  applyColour();
}

bool frmBatchBackup::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (watched == lstBatchFiles) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        LoadSelectedBatchFile();
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        close();
        return true;
      }
    }
    if (watched == lstBatchBackup && k->key() == Qt::Key_F2 && k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnScreen(this, &main_);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmBatchBackup::done(int result) {
  if (changed_) {
    if (main_.settings.number(AutoSave) == 1 && !listPath_.isEmpty()) {
      if (!SaveBatchList()) return;
    } else if (!AskSaveChanges()) {
      return;
    }
  }
  ShelverSettings &s = main_.settings;
  s.setFlag(Pause, chkPause->isChecked());
  s.setFlag(IgnoreFirstFolder, chkIgnoreFirstFolder->isChecked());
  if (!listPath_.isEmpty()) s.set(ListPath, listPath_);
  const TwipsRect place = placementOf(this);
  s.set(Top, place.top);
  s.set(Left, place.left);
  s.set(Height, place.height);
  s.set(Width, place.width);
  QDialog::done(result);
}

void OpenBatchBackup(frmFileManager &main, const QString &listPath, bool fromBriefHelp) {
  BackupSession &session = backupSession();
  if (session.WindowOpen) return;
  const QString saved = QDir::currentPath();
  session.SavedFolder = saved;
  int driveC = 0;
  bool askedUtility = false;
  {
    frmBatchBackup window(main, listPath);
    window.run();
    driveC = window.BatchDriveC;
    askedUtility = window.chkRunDiskProbe->isChecked();
  }
  if (!fromBriefHelp && (main.settings.number(ListUtility) == 1 || (askedUtility && driveC == 1)))
    RunDriveUtility(QDir::currentPath());
  if (QFileInfo(saved).isDir()) QDir::setCurrent(saved);
}

}  // namespace vh::shelver

#include "moc_batch_backup_window.cpp"
