#include "file_manager/backup/backup_window.h"

#include <algorithm>
#include "common/text_windows/show_text_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "file_manager/two_drive/manipulate_dirs_window.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/exclusion_window.h"
#include "file_manager/backup/batch_backup_window.h"
#include "file_manager/backup/disk_scan_window.h"
#include "file_manager/backup/drive_list_window.h"
#include "file_manager/backup/selected_dirs_window.h"
#include "file_manager/backup/option_dialogs.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "file_manager/main_window/date_filter_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/backup/backup_session.h"
#include "file_manager/backup/results_window.h"
#include "file_manager/backup/run_dialogs.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/branch_commands.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

BackupSession &backupSession() {
  static BackupSession session;
  return session;
}

namespace {

const QString kMonths[12] = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                             QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                             QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                             QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
const QString kOpeningBoxText = QStringLiteral("(box to show files being copied; drag on window frame to increase size)");
const QString kProgressCaption = QStringLiteral(" Progress of copy ");

// A drive as the target lists show it: "E: [label]", else "E:".
QString driveEntry(const Drive &d) {
  const QString letter = QString(d.letter) + QLatin1Char(':');
  return d.name.isEmpty() ? letter : letter + QStringLiteral(" [") + d.name + QLatin1Char(']');
}

QString rootOfEntry(const QString &entry) {
  if (entry.isEmpty()) return QString();
  const std::optional<Drive> d = driveForLetter(entry.at(0).toUpper());
  return d ? d->root : QString();
}

}  // namespace

int frmBackup::MonthNumberFromName(const QString &name) {
  for (int m = 0; m < 12; ++m)
    if (name == kMonths[m]) return m + 1;
  return 0;
}

frmBackup::frmBackup(frmFileManager &main, QWidget *parent) : QDialog(parent ? parent : &main), main_(main) {
  setObjectName(QStringLiteral("frmBackup"));
  buildControls();
  buildMenus();
  // Its menu keys act wherever the focus stands: Ctrl+A in the log path
  // box chooses every drive rather than selecting the box's text.
  keepMenuKeysFirst(this);
  loadValues();
  backupSession().WindowOpen = true;
}

frmBackup::~frmBackup() { backupSession().WindowOpen = false; }

void frmBackup::buildControls() {
  auto *outer = new QVBoxLayout(this);
  outer->setSpacing(4);
  menu = new QMenuBar(this);
  outer->setMenuBar(menu);

  frmDriveFiles = new QGroupBox(QStringLiteral("Target drive, file template and top directory"), this);
  auto *g = new QGridLayout(frmDriveFiles);
  drvDrives = new QComboBox(frmDriveFiles);
  txtTargetPath = new QLineEdit(frmDriveFiles);
  cmbTemplate = new QComboBox(frmDriveFiles);
  cmbTemplate->setEditable(true);
  // A template typed is the template: completing "*.txt" to the listed
  // "*.txt;*.asc;*.lst" would copy files the user never asked for.
  cmbTemplate->setCompleter(nullptr);
  imgListDrives = new QToolButton(frmDriveFiles);
  imgListDrives->setText(QStringLiteral("Drives"));
  imgListDrives->setToolTip(QStringLiteral("Target drive"));
  getTargetPath = new QToolButton(frmDriveFiles);
  getTargetPath->setText(QStringLiteral("Folder"));
  getTargetPath->setToolTip(QStringLiteral("Top directory"));
  Image1 = new QToolButton(frmDriveFiles);
  Image1->setText(QStringLiteral("Reread"));
  Image1->setToolTip(QStringLiteral("Reread drives"));
  g->addWidget(drvDrives, 0, 0);
  g->addWidget(imgListDrives, 0, 1);
  g->addWidget(Image1, 0, 2);
  g->addWidget(txtTargetPath, 1, 0);
  g->addWidget(getTargetPath, 1, 1);
  g->addWidget(cmbTemplate, 2, 0);

  lstDrives = new QListWidget(this);
  lstDrives->setSelectionMode(QAbstractItemView::MultiSelection);
  lstDrives->setContextMenuPolicy(Qt::CustomContextMenu);
  cmdNoOfDrivesSelected = new QPushButton(QStringLiteral("0"), this);
  cmdNoOfDrivesSelected->setObjectName(QStringLiteral("cmdNoOfDrivesSelected"));
  cmdNoOfDrivesSelected->setStyleSheet(QStringLiteral("background-color: rgb(255,255,247)"));
  cmdSelectAll = new QPushButton(QStringLiteral("All"), this);
  cmdSelectAll->setToolTip(QStringLiteral("Select all drives"));
  cmdDeSelect = new QPushButton(QStringLiteral("None"), this);
  cmdDeSelect->setToolTip(QStringLiteral("Deselect all drives"));
  cmdDriveInformation = new QPushButton(QStringLiteral("Drive info"), this);
  cmdSystemTime = new QPushButton(QStringLiteral("System time"), this);
  txtDrives = new QPlainTextEdit(this);
  txtDrives->setReadOnly(true);
  txtDrives->hide();
  auto *drivesRow = new QHBoxLayout;
  // Two columns of buttons, so that the window fits a small screen.
  auto *driveButtons = new QGridLayout;
  driveButtons->addWidget(cmdNoOfDrivesSelected, 0, 0);
  driveButtons->addWidget(cmdSelectAll, 0, 1);
  driveButtons->addWidget(cmdDeSelect, 1, 1);
  driveButtons->addWidget(cmdDriveInformation, 2, 0);
  driveButtons->addWidget(cmdSystemTime, 2, 1);
  driveButtons->setRowStretch(3, 1);
  drivesRow->addWidget(frmDriveFiles, 3);
  drivesRow->addWidget(lstDrives, 2);
  drivesRow->addWidget(txtDrives, 2);
  drivesRow->addLayout(driveButtons);
  outer->addLayout(drivesRow);

  auto *parameters = new QGroupBox(this);
  parameters->setObjectName(QStringLiteral("frmParameters"));
  auto *pg = new QGridLayout(parameters);
  chkUpdate = newCheckBox("chkUpdate", QStringLiteral("Only update files"));
  chkDateFilter = newCheckBox("chkDateFilter", QStringLiteral("Use date filter"));
  chkLogFile = newCheckBox("chkLogFile", QStringLiteral("Create log file"));
  chkDelOriginals = newCheckBox("chkDelOriginals", QStringLiteral("Delete source files"));
  chkStartAtLastFolderInPath = newCheckBox("chkStartAtLastFolderInPath", QStringLiteral("Start at right folder"));
  chkRange = newCheckBox("chkRange", QStringLiteral("Only current branch"));
  chkPutLogOnSource = newCheckBox("chkPutLogOnSource", QStringLiteral("Store log on source"));
  chkPutLogOnTarget = newCheckBox("chkPutLogOnTarget", QStringLiteral("Store log on target"));
  chkOnlyLog = newCheckBox("chkOnlyLog", QStringLiteral("Only make log file"));
  chkIgnoreFirstFolder = newCheckBox("chkIgnoreFirstFolder", QStringLiteral("Ignore first folder"));
  chkDoublePass = newCheckBox("chkDoublePass", QStringLiteral("Make double pass"));
  const QList<QCheckBox *> boxes = {chkUpdate,        chkDateFilter,  chkLogFile,         chkDelOriginals,
                                    chkStartAtLastFolderInPath, chkRange, chkPutLogOnSource, chkPutLogOnTarget,
                                    chkOnlyLog,       chkIgnoreFirstFolder, chkDoublePass};
  for (int i = 0; i < boxes.size(); ++i) pg->addWidget(boxes[i], i / 4, i % 4);
  txtCurrBranch = new QLineEdit(parameters);
  txtCurrBranch->setReadOnly(true);
  cmdJustListFiles = new QPushButton(QStringLiteral("&Just list files"), parameters);
  cmdJustListFiles->setObjectName(QStringLiteral("cmdJustListFiles"));
  cmdLastBackup = new QPushButton(QStringLiteral("Last backup"), parameters);
  cmdLastBackup->setObjectName(QStringLiteral("cmdLastBackup"));
  cmdLastBackup->setStyleSheet(QStringLiteral("background-color: rgb(223,224,208)"));
  pg->addWidget(txtCurrBranch, 3, 0, 1, 2);
  pg->addWidget(cmdJustListFiles, 3, 2);
  pg->addWidget(cmdLastBackup, 3, 3);
  outer->addWidget(parameters);

  auto *middle = new QHBoxLayout;
  frmExclusion = new QGroupBox(QStringLiteral("Exclusion of files; type of update"), this);
  auto *eg = new QGridLayout(frmExclusion);
  chkExclude = newCheckBox("chkExclude", QStringLiteral("Use exclusion lists"));
  cmdExclude = new QPushButton(QStringLiteral("&Edit list"), frmExclusion);
  cmdUpdate = new QPushButton(QStringLiteral("&Update"), frmExclusion);
  chkIgnoreNamesWithTemp = newCheckBox("chkIgnoreNamesWithTemp", QStringLiteral("In files"));
  chkIgnoreFoldersWithTemp = newCheckBox("chkIgnoreFoldersWithTemp", QStringLiteral("In folders"));
  eg->addWidget(chkExclude, 0, 0);
  eg->addWidget(cmdExclude, 0, 1);
  eg->addWidget(cmdUpdate, 0, 2);
  eg->addWidget(new QLabel(QStringLiteral("Ignore \"temp/tmp\"?"), frmExclusion), 1, 0);
  eg->addWidget(chkIgnoreNamesWithTemp, 1, 1);
  eg->addWidget(chkIgnoreFoldersWithTemp, 1, 2);
  middle->addWidget(frmExclusion);

  auto *dateFilter = new QGroupBox(this);
  dateFilter->setObjectName(QStringLiteral("frmDateFilter"));
  auto *dg = new QGridLayout(dateFilter);
  lstDays = new QComboBox(dateFilter);
  lstMonths = new QComboBox(dateFilter);
  lstYears = new QComboBox(dateFilter);
  for (QComboBox *c : {lstDays, lstMonths, lstYears}) c->setEditable(true);
  cmdCalendar = new QPushButton(QStringLiteral("Calendar"), dateFilter);
  cmdFilter = new QPushButton(QStringLiteral("&Filter"), dateFilter);
  chkConfirmBackupCopy = newCheckBox("chkConfirmBackupCopy", QStringLiteral("Confirm file copying to target?"));
  dg->addWidget(lstDays, 0, 0);
  dg->addWidget(lstMonths, 0, 1);
  dg->addWidget(lstYears, 0, 2);
  dg->addWidget(cmdCalendar, 1, 0);
  dg->addWidget(cmdFilter, 1, 1);
  dg->addWidget(chkConfirmBackupCopy, 2, 0, 1, 3);
  middle->addWidget(dateFilter);
  outer->addLayout(middle);

  txtOnlyLog = new QLineEdit(this);
  auto *logRow = new QHBoxLayout;
  logRow->addWidget(new QLabel(QStringLiteral("Log file"), this));
  logRow->addWidget(txtOnlyLog);
  outer->addLayout(logRow);

  frameProgress = new QGroupBox(this);
  auto *fg = new QGridLayout(frameProgress);
  txtCurrentFolder = new QLineEdit(frameProgress);
  txtCurrentFile = new QLineEdit(frameProgress);
  txtCurrentFolder->setReadOnly(true);
  txtCurrentFile->setReadOnly(true);
  ProgressBar1 = new QProgressBar(frameProgress);
  ProgressBar1->setTextVisible(false);
  lblPercentCopied = new QLabel(frameProgress);
  fg->addWidget(new QLabel(QStringLiteral("Folder"), frameProgress), 0, 0);
  fg->addWidget(txtCurrentFolder, 0, 1);
  fg->addWidget(new QLabel(QStringLiteral("File"), frameProgress), 1, 0);
  fg->addWidget(txtCurrentFile, 1, 1);
  fg->addWidget(ProgressBar1, 2, 1);
  fg->addWidget(lblPercentCopied, 2, 0);
  auto *copying = new QGroupBox(this);
  copying->setObjectName(QStringLiteral("frmCopying"));
  auto *cg = new QGridLayout(copying);
  lblCopying = new QLabel(copying);
  lblNewlyCopied = new QLabel(copying);
  lblOnlyUpdated = new QLabel(copying);
  lblTargetSize = new QLabel(copying);
  lblSpaceOnTarget = new QLabel(copying);
  cg->addWidget(lblCopying, 0, 0, 1, 4);
  cg->addWidget(new QLabel(QStringLiteral("New files copied"), copying), 1, 0);
  cg->addWidget(lblNewlyCopied, 1, 1);
  cg->addWidget(new QLabel(QStringLiteral("Updated files"), copying), 1, 2);
  cg->addWidget(lblOnlyUpdated, 1, 3);
  cg->addWidget(new QLabel(QStringLiteral("Target drive"), copying), 2, 0);
  cg->addWidget(lblTargetSize, 2, 1);
  cg->addWidget(new QLabel(QStringLiteral("Space left"), copying), 2, 2);
  cg->addWidget(lblSpaceOnTarget, 2, 3);
  auto *progressRow = new QHBoxLayout;
  progressRow->addWidget(frameProgress, 3);
  progressRow->addWidget(copying, 1);
  outer->addLayout(progressRow);

  ShowFilesBox = new QPlainTextEdit(this);
  ShowFilesBox->setReadOnly(true);
  ShowFilesBox->setPlainText(kOpeningBoxText);
  ShowFilesBox->setMaximumBlockCount(20000);
  outer->addWidget(ShowFilesBox, 1);

  cmdOk = new QPushButton(QStringLiteral("Proceed"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->installEventFilter(this);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  outer->addLayout(buttons);

  connect(cmdOk, &QPushButton::clicked, this, &frmBackup::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmBackup::cmdCancel_Click);
  connect(cmdJustListFiles, &QPushButton::clicked, this, &frmBackup::cmdJustListFiles_Click);
  connect(cmdLastBackup, &QPushButton::clicked, this, &frmBackup::cmdLastBackup_Click);
  connect(cmdSelectAll, &QPushButton::clicked, this, &frmBackup::SelectAllDrives);
  connect(cmdDeSelect, &QPushButton::clicked, this, &frmBackup::DeselectAllDrives);
  connect(cmdDriveInformation, &QPushButton::clicked, this, [] { RunDriveUtility(QString()); });
  connect(cmdSystemTime, &QPushButton::clicked, this, [] { RunUnavailableProgram(); });
  connect(cmdCalendar, &QPushButton::clicked, this, &frmBackup::cmdCalendar_Click);
  connect(cmdUpdate, &QPushButton::clicked, this, &frmBackup::cmdUpdate_Click);
  connect(cmdExclude, &QPushButton::clicked, this, &frmBackup::cmdExclude_Click);
  connect(cmdFilter, &QPushButton::clicked, this, &frmBackup::cmdFilter_Click);
  connect(imgListDrives, &QToolButton::clicked, this, &frmBackup::imgListDrives_Click);
  connect(getTargetPath, &QToolButton::clicked, this, &frmBackup::getTargetPath_Click);
  connect(Image1, &QToolButton::clicked, this, &frmBackup::RereadDrives);
  connect(lstDrives, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    if (!item->isSelected()) {
      countSelected();
      return;
    }
    const int at = drvDrives->findText(item->text());
    if (at >= 0) drvDrives->setCurrentIndex(at);
    txtTargetPath->setText(rootOfEntry(item->text()));
    countSelected();
  });
  connect(lstDrives, &QListWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    QMenu popup(this);
    popup.addAction(QStringLiteral("Drive information"), this, [] { RunDriveUtility(QString()); });
    popup.addAction(QStringLiteral("Show Recycle Bin"), this, [this] { Host::current().showRecycleBinWindow(this); });
    popup.addAction(QStringLiteral("Windows Explorer"), this, [this] {
      if (QListWidgetItem *item = lstDrives->currentItem()) ExploreFolder(rootOfEntry(item->text()), this);
    });
    popup.addAction(QStringLiteral("Exit backup"), this, &frmBackup::cmdCancel_Click);
    popup.exec(lstDrives->viewport()->mapToGlobal(at));
  });
  connect(drvDrives, &QComboBox::activated, this, [this] {
    const QString root = rootOfEntry(drvDrives->currentText());
    if (!root.isEmpty()) txtTargetPath->setText(root);
  });
  connect(txtTargetPath, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (!loaded_) return;
    main_.settings.set(backupline::TargetPath, text);
    const std::optional<Drive> d = driveOfPath(text);
    if (d) main_.settings.set(backupline::TargetDrive, QString(QString(d->letter) + QLatin1Char(':')));
    ShowTargetDrive();
  });
}

void frmBackup::buildMenus() {
  auto add = [this](QMenu *m, const QString &caption, const QKeySequence &key, std::function<void()> handler) {
    return addWindowCommand(this, m, caption, key, std::move(handler));
  };
  QMenu *file = menu->addMenu(QStringLiteral("&File"));
  add(file, QStringLiteral("&Proceed"), QKeySequence(Qt::Key_F12), [this] { cmdOk_Click(); });
  add(file, QStringLiteral("&Just list files"), QKeySequence(Qt::CTRL | Qt::Key_J), [this] { cmdJustListFiles_Click(); });
  add(file, QStringLiteral("&Last backup"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { cmdLastBackup_Click(); });
  file->addSeparator();
  add(file, QStringLiteral("E&xit backup"), {}, [this] { cmdCancel_Click(); });
  QMenu *setup = menu->addMenu(QStringLiteral("&Setup"));
  add(setup, QStringLiteral("&Target drive"), QKeySequence(Qt::Key_F2), [this] { imgListDrives_Click(); });
  add(setup, QStringLiteral("&Top directory"), QKeySequence(Qt::SHIFT | Qt::Key_F2), [this] { getTargetPath_Click(); });
  add(setup, QStringLiteral("&Reread drives"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), [this] { RereadDrives(); });
  add(setup, QStringLiteral("&Select all drives"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { SelectAllDrives(); });
  add(setup, QStringLiteral("D&eselect all drives"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { DeselectAllDrives(); });
  setup->addSeparator();
  add(setup, QStringLiteral("&Backup type"), QKeySequence(Qt::Key_F9), [this] { cmdUpdate_Click(); });
  add(setup, QStringLiteral("E&xclusion list"), QKeySequence(Qt::Key_F3), [this] { cmdExclude_Click(); });
  add(setup, QStringLiteral("&Filter"), QKeySequence(Qt::CTRL | Qt::Key_F9), [this] { cmdFilter_Click(); });
  add(setup, QStringLiteral("&Calendar"), QKeySequence(Qt::Key_F8), [this] { cmdCalendar_Click(); });
  add(setup, QStringLiteral("C&olour"), {}, [this] {
    long colour = long(main_.settings.number(backupline::WindowColour));
    if (!ChooseColourSetting(this, true, colour)) return;
    main_.settings.set(backupline::WindowColour, qint64(colour));
    ColourBackupWindow();
  });
  QMenu *view = menu->addMenu(QStringLiteral("&View"));
  add(view, QStringLiteral("&Branch info"), QKeySequence(Qt::CTRL | Qt::Key_B),
      [this] { ShowBranchInfoAt(main_, txtCurrBranch->text()); });
  add(view, QStringLiteral("Centre &window"), QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { CentreWindow(); });
  add(view, QStringLiteral("&Desktop"), QKeySequence(Qt::CTRL | Qt::Key_D), [] { ToggleDesktop(); });
  QMenu *misc = menu->addMenu(QStringLiteral("&Miscellenaous"));
  add(misc, QStringLiteral("Drive &info"), QKeySequence(Qt::CTRL | Qt::Key_I), [] { RunDriveUtility(QString()); });
  add(misc, QStringLiteral("&System time"), QKeySequence(Qt::CTRL | Qt::Key_F8), [] { RunUnavailableProgram(); });
  add(misc, QStringLiteral("&Recycle Bin"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Host::current().showRecycleBinWindow(this); });
  add(misc, QStringLiteral("E&xplorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
      [this] { ExploreFolder(main_.txtFullPath->text(), this); });
  add(misc, QStringLiteral("&File scanner"), QKeySequence(Qt::CTRL | Qt::Key_F1),
      [this] { RunSmallExplorerOnFolder(main_.txtFullPath->text()); });
  add(misc, QStringLiteral("&Browse files"), QKeySequence(Qt::CTRL | Qt::Key_F5),
      [this] { BrowseFilesFromTree(main_, 1, QString()); });
}

void frmBackup::bindCheck(QCheckBox *box, int line) {
  box->setChecked(main_.settings.text(line).trimmed() == QLatin1String("1"));
  connect(box, &QCheckBox::clicked, this, [this, box, line](bool on) { main_.settings.setFlag(line, on); (void)box; });
}

void frmBackup::loadValues() {
  using namespace backupline;
  ShelverSettings &s = main_.settings;
  BackupSession &session = backupSession();
  setWindowTitle(QStringLiteral("Disk ") + (session.ArchiveMode ? QStringLiteral("archive") : QStringLiteral("backup")) +
                 QStringLiteral(" parameters;   Date: ") +
                 formatDate(QDate::currentDate(), QStringLiteral("dddd, d mmmm yyyy")) + QStringLiteral("   Time: ") +
                 formatTime(QTime::currentTime(), QStringLiteral("hh:mm")));
  lblCopying->setAlignment(Qt::AlignCenter);
  lblCopying->setText(formatDate(QDate::currentDate(), QStringLiteral("d mmmm yyyy")) + QStringLiteral("   "));

  const QString storedTemplate = s.text(Template).isEmpty() ? QStringLiteral("*.*") : s.text(Template);
  cmbTemplate->addItems({storedTemplate, QStringLiteral("*.*"), QStringLiteral("*.rtf;*.doc;*.docx"),
                         QStringLiteral("*.htm;*.html;*.xhtml"), QStringLiteral("*.txt;*.asc;*.lst"),
                         QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico"), QStringLiteral("*.wav;*.mp3"),
                         QStringLiteral("*.xls;*.xlsx"), QStringLiteral("*.ppt;*.pptx"), QStringLiteral("*.dbf")});
  cmbTemplate->setCurrentIndex(0);
  connect(cmbTemplate, &QComboBox::currentTextChanged, this,
          [this](const QString &t) { main_.settings.set(backupline::Template, t); });

  bindCheck(chkDelOriginals, DeleteSources);
  bindCheck(chkLogFile, CreateLog);
  bindCheck(chkOnlyLog, OnlyLog);
  bindCheck(chkDateFilter, UseDateFilter);
  bindCheck(chkUpdate, OnlyUpdate);
  bindCheck(chkRange, OnlyBranch);
  bindCheck(chkExclude, UseExclusions);
  bindCheck(chkDoublePass, DoublePass);
  bindCheck(chkPutLogOnSource, LogOnSource);
  bindCheck(chkPutLogOnTarget, LogOnTarget);
  bindCheck(chkConfirmBackupCopy, ConfirmCopy);
  bindCheck(chkIgnoreNamesWithTemp, TempInFiles);
  bindCheck(chkIgnoreFoldersWithTemp, TempInFolders);
  bindCheck(chkIgnoreFirstFolder, IgnoreFirstFolder);
  bindCheck(chkStartAtLastFolderInPath, StartAtRightFolder);

  connect(chkDelOriginals, &QCheckBox::clicked, this, [this](bool on) {
    if (on && msgBox(QStringLiteral("Are you sure you wish to delete originals at source ?"),
                     mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
      chkDelOriginals->setChecked(false);
      main_.settings.setFlag(backupline::DeleteSources, false);
    }
  });
  connect(chkOnlyLog, &QCheckBox::clicked, this, [this](bool on) {
    if (on) {
      chkLogFile->setChecked(true);
      main_.settings.setFlag(backupline::CreateLog, true);
    }
  });
  connect(chkDateFilter, &QCheckBox::clicked, this, [this](bool on) {
    if (!on && backupSession().ArchiveMode) {
      chkDateFilter->setChecked(true);
      main_.settings.setFlag(backupline::UseDateFilter, true);
      msgBox(QStringLiteral("You must use a date filter when archiving files !"));
    }
  });
  connect(chkIgnoreFirstFolder, &QCheckBox::clicked, this, [this](bool on) {
    if (on) {
      chkStartAtLastFolderInPath->setChecked(false);
      main_.settings.setFlag(backupline::StartAtRightFolder, false);
    }
  });
  connect(chkStartAtLastFolderInPath, &QCheckBox::clicked, this, [this](bool on) {
    if (on) {
      chkIgnoreFirstFolder->setChecked(false);
      main_.settings.setFlag(backupline::IgnoreFirstFolder, false);
    }
  });

  lstMonths->addItem(s.text(MonthName));
  for (const QString &m : kMonths) lstMonths->addItem(m);
  lstYears->addItem(s.text(Year));
  for (int y = 2000; y <= 2050; ++y) lstYears->addItem(QString::number(y));
  lstDays->addItem(s.text(Day));
  for (int d = 1; d <= 31; ++d) lstDays->addItem(QString::number(d));
  for (QComboBox *c : {lstDays, lstMonths, lstYears}) c->setCurrentIndex(0);
  connect(lstDays, &QComboBox::currentTextChanged, this, [this](const QString &t) { main_.settings.set(backupline::Day, t); });
  connect(lstYears, &QComboBox::currentTextChanged, this, [this](const QString &t) { main_.settings.set(backupline::Year, t); });
  connect(lstMonths, &QComboBox::currentTextChanged, this, [this](const QString &t) {
    main_.settings.set(backupline::MonthName, t);
    const int n = MonthNumberFromName(t);
    if (n > 0) main_.settings.set(backupline::MonthNumber, n);
  });

  if (session.ArchiveMode) cmdUpdate->setEnabled(false);
  if (session.BackupSourceMode == 0) {
    txtCurrBranch->setText(QDir::currentPath());
  } else {
    chkRange->setChecked(true);
    s.setFlag(OnlyBranch, true);
    const QString first = session.BackupSources.value(0);
    if (!first.trimmed().isEmpty()) {
      if (QFileInfo(first).isDir()) {
        QDir::setCurrent(first);
        txtCurrBranch->setText(first);
      } else {
        QApplication::beep();
        msgBox(QStringLiteral("Cannot change to this location\r\n\r\n") + first + QStringLiteral("\r\n"),
               mb::OkOnly | mb::Exclamation);
      }
    }
  }
  QString log = s.text(LogPath);
  if (log.trimmed().isEmpty()) {
    log = QDir(programFolder()).filePath(QStringLiteral("VH_Shelver.log"));
    s.set(LogPath, log);
  }
  txtOnlyLog->setText(log);
  connect(txtOnlyLog, &QLineEdit::editingFinished, this, [this] { main_.settings.set(backupline::LogPath, txtOnlyLog->text()); });

  FillDriveList();
  QString target = s.text(TargetPath);
  const std::optional<Drive> here = driveOfPath(QDir::currentPath());
  const QString hereRoot = here ? here->root : QStringLiteral("/");
  if (target.trimmed().isEmpty()) {
    target = hereRoot;
  } else {
    // A drive that is gone or cannot be read would fail every later step.
    const std::optional<Drive> stored = driveOfPath(target);
    const QDir root(stored ? stored->root : QString());
    const QFileInfo folder(target);
    const bool readable = (folder.isDir() && folder.isReadable()) || (stored && root.exists() && root.isReadable());
    if (!readable) {
      QString drive = s.text(TargetDrive).trimmed().toUpper();
      if (drive.isEmpty()) drive = target;
      msgBox(QStringLiteral("Error reading backup target drive  ") + drive +
                 QStringLiteral("\r\n\r\nThis will be reset to avoid errors.\r\n"),
             mb::OkOnly | mb::Critical);
      target = hereRoot;
      if (here) s.set(TargetDrive, QString(QString(here->letter) + QLatin1Char(':')));
    }
  }
  // A batch shows its first item's own target.
  if (session.BackupSourceMode == 2 && !session.BackupTargets.value(0).trimmed().isEmpty()) target = session.BackupTargets.value(0);
  txtTargetPath->setText(target);
  ShowTargetDrive();
  if (session.ArchiveMode) {
    chkDateFilter->setChecked(true);
    s.setFlag(UseDateFilter, true);
  }
  // No drive is ticked that the user did not choose: the target kept from
  // the last time (ShowTargetDrive above) is the one choice there is.
  countSelected();
  loaded_ = true;
  if (s.number(AutoUseFilter) == 1) ApplyFilterDate(backupFilterDate(QDate::currentDate(), int(s.number(FilterChoice))));
  ColourBackupWindow();

  const QString fontName = s.text(line::ListFontName).trimmed();
  if (!fontName.isEmpty()) {
    QFont f(fontName);
    if (s.number(line::ListFontSize) > 0) f.setPointSize(int(s.number(line::ListFontSize)));
    // The flags are -1 for on; a 1 written by hand counts too.
    f.setBold(s.number(line::ListFontBold) != 0);
    f.setItalic(s.number(line::ListFontItalic) != 0);
    ShowFilesBox->setFont(f);
  }
  // The stored place, kept inside the work area; never stored (0), three
  // quarters of the work area, centred in it.  Its least size is known only
  // once the layout has run.
  if (layout()) layout()->activate();
  const TwipsRect stored{int(s.number(Left)), int(s.number(Top)), int(s.number(Width)), int(s.number(Height))};
  restoreWindowPlacement(this, stored, &main_);
  // Never stored: centred in the work area at the size it took, which its
  // least size may make taller than three quarters of a small screen.
  if (stored.width <= 0 || stored.height <= 0) {
    if (const std::optional<TwipsRect> area = workAreaOf(this, &main_))
      applyPlacement(this, CentreFormOnScreen(placementOf(this), *area));
  }
  FitFormIntoWorkArea(&main_, this);
}

void frmBackup::ApplyFilterDate(const FilterDate &date) {
  using namespace backupline;
  main_.settings.set(Day, QString::number(date.day));
  main_.settings.set(MonthName, date.monthName);
  main_.settings.set(Year, QString::number(date.year));
  const int month = MonthNumberFromName(date.monthName);
  if (month > 0) main_.settings.set(MonthNumber, month);
  lstMonths->setCurrentText(date.monthName);
  lstDays->setCurrentText(QString::number(date.day));
  lstYears->setCurrentText(QString::number(date.year));
}

void frmBackup::ColourBackupWindow() {
  // -1 is no colour, and so is 0, the value of a line never set.
  const qint64 colour = main_.settings.number(backupline::WindowColour);
  if (colour <= 0) return;
  // The buttons that start and stop a run and the two of fixed colours
  // keep theirs.
  ApplyButtonColour(this, colour,
                    {QStringLiteral("cmdOk"), QStringLiteral("cmdJustListFiles"), QStringLiteral("cmdCancel"),
                     QStringLiteral("cmdNoOfDrivesSelected"), QStringLiteral("cmdLastBackup")},
                    QString());
}

void frmBackup::FillDriveList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lstDrives->hide();
  lstDrives->clear();
  drvDrives->clear();
  const std::optional<Drive> source = driveOfPath(txtCurrBranch->text().isEmpty() ? QDir::currentPath() : txtCurrBranch->text());
  const QList<Drive> table = driveTable();
  for (const Drive &d : table) {
    const QString entry = driveEntry(d);
    drvDrives->addItem(entry);
    // Only the drives a user can mean: never the root file system or what
    // the system mounts for itself.
    if (!isUserDataDrive(d, table)) continue;
    auto *item = new QListWidgetItem(entry, lstDrives);
    item->setData(Qt::UserRole, d.root);
    item->setData(Qt::UserRole + 1, source && source->root == d.root);
  }
  lstDrives->show();
  QApplication::restoreOverrideCursor();
}

void frmBackup::SelectAllDrives() {
  lstDrives->clearSelection();
  for (int i = 0; i < lstDrives->count(); ++i) {
    QListWidgetItem *item = lstDrives->item(i);
    // The source's own drive is never a target.
    item->setSelected(!item->data(Qt::UserRole + 1).toBool());
  }
  countSelected();
  lstDrives->setFocus();
}

void frmBackup::DeselectAllDrives() {
  lstDrives->clearSelection();
  cmdNoOfDrivesSelected->setText(QStringLiteral("0"));
  lstDrives->setFocus();
}

void frmBackup::countSelected() {
  cmdNoOfDrivesSelected->setText(QString::number(lstDrives->selectedItems().size()));
}

void frmBackup::ShowTargetDrive() {
  const std::optional<Drive> d = driveOfPath(txtTargetPath->text());
  if (!d) return;
  const int at = drvDrives->findText(driveEntry(*d));
  if (at >= 0) drvDrives->setCurrentIndex(at);
  MarkTargetInList();
}

void frmBackup::MarkTargetInList() {
  const std::optional<Drive> d = driveOfPath(txtTargetPath->text());
  if (!d) return;
  for (int i = 0; i < lstDrives->count(); ++i)
    // The source's own drive is never a target.
    if (lstDrives->item(i)->data(Qt::UserRole).toString() == d->root && !lstDrives->item(i)->data(Qt::UserRole + 1).toBool()) {
      lstDrives->item(i)->setSelected(true);
      break;
    }
  countSelected();
}

void frmBackup::RereadDrives() {
  FillDriveList();
  ShowTargetDrive();
}

void frmBackup::CentreWindow() {
  if (isMaximized()) showNormal();
  const TwipsRect m = placementOf(&main_);
  const int width = m.width * 95 / 100;
  applyPlacement(this, {m.left + (m.width - width) / 2, m.top, width, m.height});
}

QStringList frmBackup::selectedDriveRoots() const {
  QStringList roots;
  for (int i = 0; i < lstDrives->count(); ++i)
    if (lstDrives->item(i)->isSelected()) roots << lstDrives->item(i)->data(Qt::UserRole).toString();
  return roots;
}

void frmBackup::cmdCalendar_Click() {
  const QDate shown(lstYears->currentText().toInt(), std::max(1, MonthNumberFromName(lstMonths->currentText())),
                    std::max(1, lstDays->currentText().toInt()));
  const std::optional<QDate> chosen = frmCalendar::choose(shown.isValid() ? shown : QDate::currentDate(), this, &main_.settings);
  if (!chosen) return;
  main_.settings.set(backupline::Year, QString::number(chosen->year()));
  main_.settings.set(backupline::MonthName, kMonths[chosen->month() - 1]);
  main_.settings.set(backupline::MonthNumber, chosen->month());
  main_.settings.set(backupline::Day, QString::number(chosen->day()));
  lstYears->setCurrentText(QString::number(chosen->year()));
  lstMonths->setCurrentText(kMonths[chosen->month() - 1]);
  lstDays->setCurrentText(QString::number(chosen->day()));
}

void frmBackup::cmdOk_Click() {
  if (running_) return;
  if (main_.settings.number(backupline::AskLogRunFirst) == 1 &&
      msgBox(QStringLiteral("Have you done a log run already?\r\n\r\nProceed with backup now?"), mb::YesNo | mb::Question) !=
          mb::Yes) {
    close();
    return;
  }
  RunBackup();
  backupSession().ListFilesOnly = false;
}

void frmBackup::cmdJustListFiles_Click() {
  if (running_) return;
  if (msgBox(QStringLiteral("This function lists all files created/modifed since the date specified. Remember some or all "
                            "of these files may be on any chosen target drive. Continue?"),
             mb::YesNo | mb::Information) != mb::Yes)
    return;
  backupSession().ListFilesOnly = true;
  lstDrives->clearSelection();
  countSelected();
  cmdOk_Click();
}

void frmBackup::requestStop() {
  if (run_) run_->breakKey = 27;
}

void frmBackup::cmdCancel_Click() {
  if (majorError_ && !running_) {
    accept();
    return;
  }
  if (running_) {
    requestStop();
    return;
  }
  accept();
}

void frmBackup::reject() { cmdCancel_Click(); }

void frmBackup::closeEvent(QCloseEvent *event) {
  if (running_) {
    // The file in hand is finished (or rolled back) first; then the window
    // closes.
    closeAfterRun_ = true;
    requestStop();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmBackup::storePlace() {
  using namespace backupline;
  const TwipsRect place = placementOf(this);
  main_.settings.set(Top, place.top);
  main_.settings.set(Left, place.left);
  main_.settings.set(Height, place.height);
  main_.settings.set(Width, place.width);
}

// Every way out (Cancel, Esc, the menu, the end of a run, the title bar)
// passes here.
void frmBackup::done(int result) {
  if (running_) {
    closeAfterRun_ = true;
    requestStop();
    return;
  }
  storePlace();
  main_.settings.set(backupline::TargetPath, txtTargetPath->text());
  if (const std::optional<Drive> d = driveOfPath(txtTargetPath->text()))
    main_.settings.set(backupline::TargetDrive, QString(QString(d->letter) + QLatin1Char(':')));
  QDialog::done(result);
}

bool frmBackup::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdCancel && event->type() == QEvent::KeyPress && running_) {
    requestStop();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmBackup::cmdLastBackup_Click() {
  const QString log = main_.settings.text(backupline::LogPath);
  if (msgBox(QStringLiteral("Last backup made on this date:\r\n\r\n") + main_.settings.text(backupline::LastBackupDate) +
                 QStringLiteral("\r\n\r\nView the following log file now?\r\n\r\n") + log,
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  if (log.isEmpty() || !QFileInfo(log).isFile()) return;
  const QString here = QDir::currentPath();
  frmBackupResults results(main_, log, true, this);
  results.run();
  QDir::setCurrent(here);
}

void frmBackup::setRunningLayout(bool on) {
  cmdOk->setVisible(!on);
  cmdDriveInformation->setVisible(!on);
  cmdSystemTime->setVisible(!on);
  cmdCancel->setText(on ? QStringLiteral("Escape  =  Stop") : QStringLiteral("Cancel"));
  cmdCancel->setStyleSheet(on ? QStringLiteral("background-color: rgb(254,216,225)") : QString());
  for (QWidget *w : {static_cast<QWidget *>(cmdUpdate), static_cast<QWidget *>(cmdFilter),
                     static_cast<QWidget *>(cmdCalendar), static_cast<QWidget *>(cmdExclude),
                     static_cast<QWidget *>(chkExclude), static_cast<QWidget *>(chkIgnoreFoldersWithTemp),
                     static_cast<QWidget *>(chkIgnoreNamesWithTemp), static_cast<QWidget *>(cmdJustListFiles)})
    w->setEnabled(!on && !(w == cmdUpdate && backupSession().ArchiveMode));
  frmExclusion->setVisible(!on);
  if (on) cmdCancel->setFocus();
}

void frmBackup::resetProgress() {
  frameProgress->setTitle(QString());
  txtCurrentFile->clear();
  txtCurrentFolder->clear();
  lblPercentCopied->clear();
  lblTargetSize->clear();
  lblSpaceOnTarget->clear();
  txtDrives->hide();
  lstDrives->show();
}

void frmBackup::flushBox() {
  if (boxPending_.isEmpty()) return;
  QString text = boxPending_;
  boxPending_.clear();
  if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  ShowFilesBox->appendPlainText(text);
}

void frmBackup::showProgress(const BackupProgress &p, bool force) {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  if (!force && clock.elapsed() - lastPaint_ < 100) return;
  lastPaint_ = clock.elapsed();
  flushBox();
  const QString picture = QStringLiteral("###,###,###");
  ProgressBar1->setMaximum(std::max(1, p.maximum));
  ProgressBar1->setValue(std::min(p.filesDone, std::max(1, p.maximum)));
  lblPercentCopied->setText(
      QString::number(p.maximum > 0 ? qRound(100.0 * p.filesDone / p.maximum) : 0) + QLatin1Char('%'));
  lblNewlyCopied->setText(formatCount(p.newFiles, QStringLiteral("###,###")));
  lblOnlyUpdated->setText(formatCount(p.updatedFiles, QStringLiteral("###,###")));
  lblTargetSize->setText(formatNumber(double(p.targetTotal), picture));
  lblSpaceOnTarget->setText(formatNumber(double(p.freeSpace), picture));
  txtCurrentFile->setText(p.currentFile);
  txtCurrentFolder->setText(p.currentFolder);
  // Until the first file the caption tells which drives are examined.
  if (p.filesDone > 0)
    frameProgress->setTitle(kProgressCaption + QStringLiteral(":  ") + QString::number(p.filesDone) + QStringLiteral(" of ") +
                          QString::number(p.maximum) + QStringLiteral(" files;  Target  ") + p.targetText +
                          QStringLiteral(" - free space: ") + formatNumber(double(p.freeSpace), picture) + QLatin1Char(' '));
}

void frmBackup::RunBackup() {
  BackupSession &session = backupSession();
  QStringList problems;
  BackupParams params = BackupParams::fromSettings(main_.settings, &problems);
  for (const QString &problem : std::as_const(problems)) msgBox(problem, mb::OkOnly | mb::Exclamation);
  params.archive = session.ArchiveMode;
  params.listOnly = session.ListFilesOnly;
  params.sources = session.BackupSourceMode == 0 ? QStringList{txtCurrBranch->text()} : session.BackupSources;
  params.ownProgram = QCoreApplication::applicationFilePath();
  if (params.dateFilter && !params.filterDate.isValid()) params.dateFilter = false;
  if (session.BackupSourceMode == 2) {
    // A batch brings each item's target; the drives ticked here are not used.
    params.itemTargets = session.BackupTargets;
    while (params.itemTargets.size() < params.sources.size()) params.itemTargets << QString();
    params.driveLetters = session.BackupDriveLetters;
    params.pauseBetweenItems = main_.settings.number(backupline::PauseAfterItem) == 1;
    params.targetPath.clear();
  }
  const QStringList chosen = session.BackupSourceMode == 2 ? QStringList() : selectedDriveRoots();
  // A drive taken out since the list was read leaves its mount folder behind
  // on the drive it was mounted on: the copies would go there, to another
  // drive than the one chosen (the source's, maybe).
  const QList<Drive> drivesNow = driveTable();
  for (const QString &root : chosen) {
    const bool mounted = std::any_of(drivesNow.cbegin(), drivesNow.cend(), [&](const Drive &d) { return d.root == root; });
    if (!mounted && !params.listOnly) {
      msgBox(targetUnavailableText(root), mb::OkOnly | mb::Critical);
      return;
    }
  }
  if (chosen.size() == 1) {
    const std::optional<Drive> current = driveOfPath(txtTargetPath->text());
    if (!current || current->root != chosen.first()) txtTargetPath->setText(chosen.first());
  }
  if (session.BackupSourceMode != 2) params.targetPath = txtTargetPath->text();
  if (chosen.size() >= 2) params.targetDrives = chosen;

  majorError_ = false;
  ShowFilesBox->clear();
  if (chosen.size() >= 2) {
    QString text = QStringLiteral("\n") + QString::number(chosen.size()) + QStringLiteral(" drives selected.\n\n") +
                   (params.onlyLog ? QStringLiteral("Making log for:") : QStringLiteral("Copying to drive:")) +
                   QStringLiteral("\n\n");
    txtDrives->setPlainText(text);
    txtDrives->show();
    lstDrives->hide();
  }
  setRunningLayout(true);
  lblCopying->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblCopying->setText(params.onlyLog ? QStringLiteral("Making log file  . . . . .") : QStringLiteral("Copying files  . . . . ."));
  frameProgress->setTitle(params.onlyLog ? QStringLiteral(" Progress of log file ") : kProgressCaption);
  running_ = true;

  BackupHooks hooks;
  hooks.yield = [] { QCoreApplication::processEvents(); };
  hooks.progress = [this](const BackupProgress &p) { showProgress(p, p.filesDone == 0 || p.filesDone == p.maximum); };
  hooks.boxText = [this](const QString &text) { boxPending_ += text; };
  hooks.faultyDrive = [this](const QString &drive, const QString &label) {
    return frmWhatToDo::ask(drive, label, main_.txtFullPath->text(), this);
  };
  hooks.stopped = [this] {
    QApplication::beep();
    frmInterrupt::showNotice(this, QStringLiteral("Key pressed / mouse clicked -- process cancelled."));
  };
  hooks.caption = [this](const QString &caption) { frameProgress->setTitle(caption); };
  hooks.targetStarted = [this](const QString &root) {
    for (int i = 0; i < lstDrives->count(); ++i)
      if (lstDrives->item(i)->data(Qt::UserRole).toString() == root)
        txtDrives->setPlainText(txtDrives->toPlainText() + lstDrives->item(i)->text() + QLatin1Char('\n'));
  };
  BackupRun engine(params, hooks);
  run_ = &engine;
  const BackupResult result = engine.run();
  run_ = nullptr;
  flushBox();
  afterRun(result);
}

void frmBackup::afterRun(const BackupResult &result) {
  BackupSession &session = backupSession();
  ShelverSettings &s = main_.settings;
  const BackupParams params = BackupParams::fromSettings(s);
  if (result.logSwitchedOff) {
    s.setFlag(backupline::CreateLog, false);
    chkLogFile->setChecked(false);
  }
  if (result.logFailed)
    msgBox(QStringLiteral("The log file could not be written:\r\n\r\n") + params.logPath + QStringLiteral("\r\n\r\n") +
               result.logError + QStringLiteral("\r\n\r\nThe log file of the run before is left as it was."),
           mb::OkOnly | mb::Critical);
  // The last backup's date goes with its log, which "&Last backup" offers.
  if (!result.lastBackupDate.isEmpty() && !result.logFailed) s.set(backupline::LastBackupDate, result.lastBackupDate);
  resetProgress();
  setRunningLayout(false);
  txtOnlyLog->setText(params.logPath);
  session.last = result;
  session.lastWasLogRun = params.onlyLog;
  majorError_ = result.majorError;

  QStringList notes;
  if (!result.skippedFolders.isEmpty())
    notes << QStringLiteral("These folders or names could not be read and were passed over:") << result.skippedFolders << QString();
  if (!result.specialEntries.isEmpty())
    notes << QStringLiteral("These are devices, pipes or sockets, not files, and were not copied:") << result.specialEntries << QString();
  if (!result.ontoSourceDrive.isEmpty())
    notes << QStringLiteral("These target folders lead through a link or a second mount back onto the source drive, and nothing was copied into them:")
          << result.ontoSourceDrive << QString();
  if (!result.notCopied.isEmpty())
    notes << QStringLiteral("The copying broke off, and these files were not copied:") << result.notCopied << QString();
  if (!result.notTrashed.isEmpty())
    notes << QStringLiteral("These copied source files could not be moved to the trash and are still in place:")
          << result.notTrashed << QString();
  if (!notes.isEmpty()) msgBox(joinLines(notes), mb::OkOnly | mb::Exclamation);

  if (result.endedWithWindowOpen) {
    running_ = false;
    if (closeAfterRun_) close();
    return;
  }
  session.RunFoldersExamined += result.foldersExamined;
  session.RunFilesFound += result.filesFound;
  session.RunTotalSize += result.totalSize;
  const auto reportLongPaths = [this, &result] {
    if (result.longTargetPaths.isEmpty()) return;
    frmShowText::showModal(QStringLiteral("Paths too long"),
                           QStringLiteral("\r\nThe following files (with their paths) are longer than 256 characters\r\nand could not be copied "
                                          "in the current backup.\r\n\r\n") +
                               result.longTargetPaths.join(QStringLiteral("\r\n")),
                           this);
  };
  if (session.BatchBackupRunning) {
    // The batch window shows the summary and the results of the whole
    // batch; the files left uncopied are named now all the same.
    reportLongPaths();
    running_ = false;
    accept();
    return;
  }

  // The summary takes the backup windows' colour only with coloured
  // buttons and without the Windows 10/11 style.
  const qint64 summaryColour =
      s.number(backupline::ButtonsInColour) == 1 && s.number(backupline::Windows10Style) != 1 && s.number(backupline::WindowColour) > 0
          ? s.number(backupline::WindowColour)
          : -1;
  frmWasBackup summary(params.onlyLog, session.ListFilesOnly, params, this, summaryColour);
  summary.run();
  if (session.ShowBackupResults == 1) {
    if (QFileInfo(params.logPath).isFile()) {
      frmBackupResults results(main_, params.logPath, false, this);
      results.run();
    } else {
      msgBox(QStringLiteral("Cannot find the following log file!\r\n\r\n") + params.logPath, mb::OkOnly | mb::Critical);
    }
  }
  if (!params.onlyLog && QFileInfo(session.SavedFolder).isDir()) QDir::setCurrent(session.SavedFolder);
  session.ShowBackupResults = 0;
  reportLongPaths();
  running_ = false;
  accept();
}

void frmBackup::cmdUpdate_Click() { frmTypeOfUpdate::ask(main_.settings, this); }

void frmBackup::cmdExclude_Click() {
  ShelverSettings &s = main_.settings;
  QStringList entries;
  for (int line = backupline::FirstExclusion; line <= backupline::LastExclusion; ++line) entries << s.text(line).trimmed();
  // The dialog's box is the image-folder option; the list's own switch is
  // this window's "Use exclusion lists".
  ExclusionSwitch imageFolders;
  imageFolders.caption = QStringLiteral("Exclude image folders created for files");
  imageFolders.objectName = "chkExcludeImageDirectories";
  imageFolders.keep = [&s](bool on) { s.set(backupline::ExcludeImageFolders, on ? 1 : 0); };
  ExclusionListForm form;
  form.entriesInUseOnly = true;
  form.hint = QStringLiteral("Only enter letters of an extension, e.g.");
  form.note = QStringLiteral("*.EXE as EXE. Max. no. of entries: 16");
  form.userFont = true;
  const frmExclude::Result r = frmExclude::edit(entries, 16, s.number(backupline::ExcludeImageFolders) == 1, this,
                                                QStringLiteral("File types to exclude from backup"), imageFolders, form);
  if (r.accepted) {
    // The entries in use first, so the stored list has no gaps.
    QStringList kept;
    for (const QString &e : r.entries)
      if (!e.trimmed().isEmpty()) kept << e.trimmed().toUpper();
    for (int i = 0; i < 16; ++i) s.set(backupline::FirstExclusion + i, kept.value(i));
  }
}

void frmBackup::cmdFilter_Click() {
  if (const std::optional<FilterDate> date = frmBackupFilter::ask(main_.settings, this)) ApplyFilterDate(*date);
}

void frmBackup::imgListDrives_Click() {
  const QString chosen = frmListDrivesWithNames::choose(main_.settings, 0, this).trimmed();
  if (chosen.isEmpty()) return;
  const std::optional<Drive> d = driveForLetter(chosen.at(0).toUpper());
  if (!d) return;
  frmDriveFiles->setTitle(QStringLiteral(" Target drive  ") + chosen + QLatin1Char(' '));
  txtTargetPath->setText(d->root);
  ShowTargetDrive();
}

void frmBackup::getTargetPath_Click() {
  QString start = txtTargetPath->text();
  if (const std::optional<Drive> d = driveOfPath(start)) start = d->root;
  const QString chosen = frmGetTargetPath::choose(start, main_.txtFullPath->text(), this);
  if (chosen.isEmpty()) return;
  main_.settings.set(backupline::TargetPath, chosen);
  txtTargetPath->setText(chosen);
  ShowTargetDrive();
}

void OpenBackupWindow(frmFileManager &main, bool archive, const QStringList &folders) {
  BackupSession &session = backupSession();
  if (session.WindowOpen) return;
  session.SavedFolder = QDir::currentPath();
  session.ShowBackupResults = 0;
  session.BackupSourceMode = folders.isEmpty() ? 0 : 1;
  session.BackupSources = folders;
  session.ArchiveMode = archive;
  session.ListFilesOnly = false;
  main.settings.setFlag(backupline::IgnoreFirstFolder, false);
  session.RunTotalSize = 0;
  session.RunFoldersExamined = 0;
  session.RunFilesFound = 0;
  const QString shown = main.txtFullPath->text();
  if (QFileInfo(shown).isDir()) QDir::setCurrent(shown);
  {
    frmBackup window(main);
    window.run();
  }
  session.ArchiveMode = false;
  session.BackupSourceMode = 0;
}

void installBackupCommands(frmFileManager &main) {
  // "&Backup one drive" and "&Archive files" of the main window's backup
  // menu open the window through this.
  main.commands.provide(QString::fromLatin1(kBackupOneDrive), [&main] { OpenBackupWindow(main, false); });
  main.commands.provide(QString::fromLatin1(kArchiveFiles), [&main] { OpenBackupWindow(main, true); });
  // The folder manipulation's backup of its ticked folders, handed over in
  // the host value "SelectedDirs".
  main.commands.provide(QString::fromLatin1(kBackupCheckedDirs), [&main] {
    const QStringList folders = Host::current().value(QStringLiteral("SelectedDirs")).toStringList();
    if (!folders.isEmpty()) OpenBackupWindow(main, false, folders);
  });
  main.commands.provide(QStringLiteral("Backup &selected directories"), [&main] { OpenSelectedDirsBackup(main); });
  // A start switch or a .bks file opened from the list names the list in
  // BatchFile for the time of the call.
  const auto batch = [&main] { OpenBatchBackup(main, QFileInfo(main.BatchFile).isAbsolute() ? main.BatchFile : QString()); };
  main.commands.provide(QStringLiteral("Batc&h copy"), batch);
  main.commands.provide(QStringLiteral("Batch back&up"), batch);
  // The brief help's "&Backup your files": no drive utility afterwards.
  main.commands.provide(QStringLiteral("BatchBackupFromBriefHelp"), [&main] { OpenBatchBackup(main, QString(), true); });
  main.commands.provide(QStringLiteral("Scan disk d&rive"), [&main] { frmDiskScan::showModal(main.settings, &main); });
  dispatchContext().showBackupLog = [&main](const QString &logPath) {
    frmBackupResults results(main, logPath, true, &main);
    results.run();
  };
}

}  // namespace vh::shelver

#include "moc_backup_window.cpp"
