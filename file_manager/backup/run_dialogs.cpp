#include "file_manager/backup/run_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>
#include <utility>

#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/backup/backup_session.h"
#include "common/core/whole_copy.h"
#include "common/text_windows/show_text_window.h"
#include "file_manager/core/file_dispatch.h"

namespace vh::shelver {

// --- Faulty drive ---

frmWhatToDo::frmWhatToDo(const QString &drive, const QString &label, const QString &explorePath, QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Possible faulty USB drive"));
  auto *g = new QGridLayout(this);
  lblDriveLetter = new QLabel(drive, this);
  lblDriveName = new QLabel(label, this);
  g->addWidget(new QLabel(QStringLiteral("Drive letter"), this), 0, 0);
  g->addWidget(lblDriveLetter, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Drive name"), this), 1, 0);
  g->addWidget(lblDriveName, 1, 1);
  cmdClose = new QPushButton(QStringLiteral("&Continue"), this);
  cmdSkipDrive = new QPushButton(QStringLiteral("S&kip drive"), this);
  cmdSkip = new QPushButton(QStringLiteral("&Stop backup"), this);
  cmdExplorer = new QPushButton(QStringLiteral("E&xplorer"), this);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdClose, cmdSkipDrive, cmdSkip, cmdExplorer}) row->addWidget(b);
  g->addLayout(row, 2, 0, 1, 2);
  connect(cmdClose, &QPushButton::clicked, this, [this] { DialogResult = 1; accept(); });
  connect(cmdSkipDrive, &QPushButton::clicked, this, [this] { DialogResult = 2; accept(); });
  connect(cmdSkip, &QPushButton::clicked, this, [this] { DialogResult = 0; accept(); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this, explorePath] { ExploreFolder(explorePath, this); });
}

int frmWhatToDo::ask(const QString &drive, const QString &label, const QString &explorePath, QWidget *parent) {
  frmWhatToDo w(drive, label, explorePath, parent);
  runModal(w);
  return w.DialogResult;
}

// --- Summary ---

frmWasBackup::frmWasBackup(bool logRun, bool fileList, const BackupParams &params, QWidget *parent, qint64 colour)
    : QDialog(parent) {
  BackupSession &session = backupSession();
  auto *g = new QGridLayout(this);
  Label2 = new QLabel(this);
  Label4 = new QLabel(this);
  Label5 = new QLabel(this);
  Label6 = new QLabel(this);
  Label8 = new QLabel(this);
  Label11 = new QLabel(QStringLiteral("View log file now ?"), this);
  Label12 = new QLabel(this);
  Label13 = new QLabel(this);
  Label8->setTextInteractionFlags(Qt::TextSelectableByMouse);
  g->addWidget(new QLabel(QStringLiteral("Directories examined"), this), 0, 0);
  g->addWidget(Label4, 0, 1);
  g->addWidget(Label2, 1, 0);
  g->addWidget(Label5, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Total size of files"), this), 2, 0);
  g->addWidget(Label6, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("The following log file was created:"), this), 3, 0, 1, 2);
  g->addWidget(Label8, 4, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Log file copied to target?"), this), 5, 0);
  g->addWidget(Label13, 5, 1);
  g->addWidget(new QLabel(QStringLiteral("Log file copied to source?"), this), 6, 0);
  g->addWidget(Label12, 6, 1);
  g->addWidget(Label11, 7, 0, 1, 2);
  cmdYes = new QPushButton(QStringLiteral("&Yes"), this);
  cmdNo = new QPushButton(QStringLiteral("&No"), this);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdYes, cmdNo, cmdOk}) row->addWidget(b);
  g->addLayout(row, 8, 0, 1, 2);

  const QString caption = fileList ? QStringLiteral("File list") : logRun ? QStringLiteral("Log file results") : QStringLiteral("Backup results");
  setWindowTitle(caption);
  Label2->setText(fileList ? QStringLiteral("Files found on source") : logRun ? QStringLiteral("Files found") : QStringLiteral("Files copied to target"));
  const QString picture = QStringLiteral("###,###,###");
  Label4->setText(formatCount(session.RunFoldersExamined, picture));
  Label5->setText(formatCount(session.RunFilesFound, picture));
  Label6->setText(formatCount(double(session.RunTotalSize), picture));
  if (params.createLog && session.last.logFailed) {
    // The run has told why; the log of an earlier run is not offered as its.
    Label8->setText(QStringLiteral("( The log file could not be written! )"));
    Label12->setText(QStringLiteral("No"));
    Label13->setText(QStringLiteral("No"));
    Label11->hide();
    cmdYes->hide();
    cmdNo->hide();
    cmdOk->setDefault(true);
  } else if (params.createLog) {
    Label12->setText(params.logOnSource ? QStringLiteral("Yes") : QStringLiteral("No"));
    Label13->setText(params.logOnTarget ? QStringLiteral("Yes") : QStringLiteral("No"));
    Label8->setText(params.logPath);
    cmdOk->hide();
    cmdYes->setDefault(true);
  } else {
    Label8->setText(QStringLiteral("( No log file requested by user! )"));
    Label11->hide();
    cmdYes->hide();
    cmdNo->hide();
    cmdOk->setDefault(true);
  }
  ApplyColour(colour);
  session.ShowBackupResults = 0;
  connect(cmdYes, &QPushButton::clicked, this, [this] {
    backupSession().ShowBackupResults = 1;
    accept();
  });
  connect(cmdNo, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

void frmWasBackup::ApplyColour(qint64 colour) {
  const std::optional<QColor> c = colour == -1 ? std::nullopt : resolveColourValue(long(colour));
  if (!c) return;
  auto paint = [&](QWidget *w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, *c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  paint(this);
  for (QWidget *w : findChildren<QWidget *>())
    if (!qobject_cast<QPushButton *>(w)) paint(w);
}

void frmWasBackup::done(int r) {
  BackupSession &session = backupSession();
  session.RunTotalSize = 0;
  session.RunFoldersExamined = 0;
  session.RunFilesFound = 0;
  QDialog::done(r);
}

// --- Ignored files ---

frmBackupIgnoredFiles::frmBackupIgnoredFiles(QWidget *parent) : QDialog(parent) {
  const BackupResult &last = backupSession().last;
  auto *v = new QVBoxLayout(this);
  lstIgnoredFiles = new QListWidget(this);
  lstIgnoredFiles->addItems(last.ignoredFiles);
  if (lstIgnoredFiles->count() > 0) lstIgnoredFiles->setCurrentRow(0);
  v->addWidget(lstIgnoredFiles, 1);
  cmdViewFile = new QPushButton(QStringLiteral("&View file"), this);
  cmdCopyFiles = new QPushButton(QStringLiteral("Copy &file"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdViewFile, cmdCopyFiles, cmdClose}) row->addWidget(b);
  v->addLayout(row);
  setWindowTitle(QStringLiteral("File ignored during last backup = ") + QString::number(last.ignoredCount));
  connect(cmdViewFile, &QPushButton::clicked, this, &frmBackupIgnoredFiles::ViewFile);
  connect(lstIgnoredFiles, &QListWidget::itemDoubleClicked, this, &frmBackupIgnoredFiles::ViewFile);
  connect(cmdCopyFiles, &QPushButton::clicked, this, &frmBackupIgnoredFiles::CopyFile);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  // The list would take Space and letters for itself.
  lstIgnoredFiles->installEventFilter(this);
}

bool frmBackupIgnoredFiles::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstIgnoredFiles && event->type() == QEvent::KeyPress && listKey(static_cast<QKeyEvent *>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

bool frmBackupIgnoredFiles::listKey(const QKeyEvent *event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_F12) {
    ViewFile();
    return true;
  }
  if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_C && event->modifiers() == Qt::NoModifier)) {
    cmdCopyFiles->click();
    return true;
  }
  return false;
}

void frmBackupIgnoredFiles::ViewFile() {
  QListWidgetItem *item = lstIgnoredFiles->currentItem();
  if (!item || !QFileInfo(item->text()).isFile()) return;
  DispatchContext &context = dispatchContext();
  if (!context.ops) return;
  context.ops->FileOpFolder = QFileInfo(item->text()).absolutePath();
  context.ops->FileOpName = item->text();
  LoadFileByType(10, 0, 2);
}

void frmBackupIgnoredFiles::CopyFile() {
  QListWidgetItem *item = lstIgnoredFiles->currentItem();
  if (!item || !item->isSelected()) {
    msgBox(QStringLiteral("No files selected !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString kept = QDir::currentPath();
  frmCopyMove::showForPaths(1, {item->text()}, QFileInfo(item->text()).absolutePath(), this);
  QDir::setCurrent(kept);
}

void frmBackupIgnoredFiles::keyPressEvent(QKeyEvent *event) {
  if (!listKey(event)) QDialog::keyPressEvent(event);
}

// --- Mirror copy ---

namespace {

// The folder and those above it up to the drive's root, as the file system
// knows them (device and inode).
std::set<std::pair<dev_t, ino_t>> folderChainIds(const QString &folder, const QString &root) {
  std::set<std::pair<dev_t, ino_t>> ids;
  QString at = QDir::cleanPath(folder);
  const QString top = QDir::cleanPath(root);
  for (;;) {
    struct stat st {};
    if (::stat(QFile::encodeName(at).constData(), &st) == 0) ids.insert({st.st_dev, st.st_ino});
    const QString parent = QFileInfo(at).path();
    if (at == top || parent == at || !at.startsWith(top)) break;
    at = parent;
  }
  return ids;
}

// True when the target's folder, or one above it on the target drive, is
// the source's folder or one above it seen through a second mount (a bind
// mount): its copy would be written over the source itself.
bool folderShownAgainOnTarget(const QString &targetFolder, const QString &targetRoot, const QString &sourceFolder,
                              const QString &sourceRoot) {
  const std::set<std::pair<dev_t, ino_t>> source = folderChainIds(sourceFolder, sourceRoot);
  for (const auto &id : folderChainIds(targetFolder, targetRoot))
    if (source.count(id)) return true;
  return false;
}

}  // namespace

MirrorCopyReport mirrorCopyFiles(const QStringList &sources, const QString &targetRoot,
                                 const std::function<void(const QString &source)> &shown) {
  MirrorCopyReport report;
  const QList<Drive> drives = driveTable();
  for (qsizetype at = 0; at < sources.size(); ++at) {
    const QString &source = sources.at(at);
    Drive drive;
    const std::optional<QString> below = pathBelowDrive(source, &drive);
    if (!below) continue;
    if (drive.root == targetRoot) {
      msgBox(QStringLiteral("Source and target drive are identical."), mb::OkOnly | mb::Exclamation);
      report.sameDrive = true;
      return report;
    }
    if (!QFileInfo(source).isFile()) {
      report.missing << source;
      continue;
    }
    const QString target = joinDrivePath(targetRoot, *below);
    if (!staysOnDrive(QFileInfo(target).absolutePath(), targetRoot, drives) ||
        folderShownAgainOnTarget(QFileInfo(target).absolutePath(), targetRoot, QFileInfo(source).absolutePath(), drive.root)) {
      report.offDrive << target;
      continue;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (shown) shown(source);
    const WholeCopyResult c = copyWholeFile(source, target);
    if (!c.ok) {
      // The copying ends here: the files after this one are named too, as
      // no report follows a failed copy.  Taken by place, not by name: a
      // file listed twice may have been copied at its first place.
      report.notCopied = sources.mid(at);
      QString text = QStringLiteral("File: ") + source + QStringLiteral("\n\r\n") + c.error;
      if (report.notCopied.size() > 1)
        text += QStringLiteral("\r\n\r\nThese files were not copied either:\r\n") +
                report.notCopied.mid(1).join(QStringLiteral("\r\n"));
      msgBox(text, mb::OkOnly | mb::Critical);
      report.failed = true;
      return report;
    }
    report.text += source + QStringLiteral("\r\n") + target + QStringLiteral("\r\n\r\n");
    ++report.copied;
  }
  return report;
}

namespace {

// A drive as the mirror copy names it: its letter and its label.
QString mirrorDriveCaption(const Drive &d) {
  return QString(d.letter) + QStringLiteral(": [") + d.label + QLatin1Char(']');
}

}  // namespace

frmMirrorCopy::frmMirrorCopy(const QStringList &sources, QWidget *parent) : QDialog(parent), sources_(sources) {
  setWindowTitle(QStringLiteral("Mirror copy files to chosen drive"));
  auto *g = new QGridLayout(this);
  drvDrives = new QComboBox(this);
  // Each drive with its mount, as the main window lists it: the letters
  // alone do not tell the drives apart, and nothing warns before a copy
  // overwrites.
  for (const Drive &d : driveTable())
    drvDrives->addItem(mirrorDriveCaption(d) + QStringLiteral("  ") + d.root, d.root);
  lblPath = new QLabel(this);
  lblFile = new QLabel(this);
  // A long path is cut at the window's edge (its tooltip holds it whole)
  // rather than widen the window beyond the screen.
  for (QLabel *l : {lblPath, lblFile}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Label4 = new QLabel(QStringLiteral("Number of selected files:  [  ") + QString::number(sources.size()) + QStringLiteral("  ]"), this);
  g->addWidget(drvDrives, 0, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Source path:"), this), 1, 0);
  g->addWidget(lblPath, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Source file:"), this), 2, 0);
  g->addWidget(lblFile, 2, 1);
  g->addWidget(Label4, 3, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("No overwrite warning will be issued. Proceed with caution."), this), 4, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Files will be copied to same folders but a different drive (mirror copy)."), this), 5, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Choose a drive to copy selected files to."), this), 6, 0, 1, 2);
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  auto *row = new QHBoxLayout;
  row->addWidget(cmdProceed);
  row->addWidget(cmdCancel);
  g->addLayout(row, 7, 0, 1, 2);
  connect(cmdProceed, &QPushButton::clicked, this, &frmMirrorCopy::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMirrorCopy::Proceed() {
  const QString here = QDir::currentPath();
  const QString targetRoot = drvDrives->currentData().toString();
  const MirrorCopyReport report = mirrorCopyFiles(sources_, targetRoot, [this](const QString &source) {
    const QFileInfo info(source);
    lblFile->setText(info.fileName());
    lblPath->setText(info.absolutePath());
    lblPath->setToolTip(info.absolutePath());
    QCoreApplication::processEvents();
  });
  if (!report.failed) {
    QString text = QStringLiteral("\r\nSource drive  ");
    if (!sources_.isEmpty())
      if (const std::optional<Drive> d = driveOfPath(sources_.last())) text += mirrorDriveCaption(*d);
    text += QStringLiteral("\r\nTarget drive   ");
    if (const std::optional<Drive> d = driveOfPath(targetRoot)) text += mirrorDriveCaption(*d).toUpper();
    text += QStringLiteral("\r\n\r\nMirror copy of [ ") +
            QString::number(report.copied) + QStringLiteral(" ] files (Source + Target):\r\n\r\n") + report.text;
    if (!report.missing.isEmpty())
      text += QStringLiteral("\r\nThese files are gone and were not copied:\r\n") + report.missing.join(QStringLiteral("\r\n"));
    if (!report.offDrive.isEmpty())
      text += QStringLiteral("\r\nThese targets were not written, as their folders lead off the target drive:\r\n") +
              report.offDrive.join(QStringLiteral("\r\n"));
    // A window that scrolls: a message box of some hundred files runs off
    // the screen with its button.
    frmShowText::showModal(QStringLiteral("Mirror copy"), text, this);
  }
  QDir::setCurrent(here);
  accept();
}

}  // namespace vh::shelver

#include "moc_run_dialogs.cpp"
