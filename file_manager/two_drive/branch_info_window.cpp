#include "file_manager/two_drive/branch_info_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/find_string_dialog.h"
#include "file_manager/core/notify_window.h"

namespace vh::shelver {

namespace {
// The notice runs the message loop about this often during the walk
// (milliseconds), where Esc is seen.
constexpr int kNoticeYieldInterval = 50;
QString countText(double n) {
  const QString s = formatNumber(n, QStringLiteral("###,###,###"));
  return s.isEmpty() ? QStringLiteral("0") : s;
}

}  // namespace

frmBranchInfo::frmBranchInfo(int mode, const QString &folder, const QString &templates, QWidget *parent)
    : QDialog(parent),
      mode_(mode),
      folder_(folder),
      // The folder manipulation's branch size counts every file, whatever
      // the main window's template.
      templates_(mode == 33 ? QStringLiteral("*.*") : templates) {
  setObjectName(QStringLiteral("frmBranchInfo"));
  setSizeGripEnabled(true);
  auto button = [this](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), this), name);
    b->setAutoDefault(false);
    return b;
  };
  frameFolder = objectNamed(new QGroupBox(QStringLiteral(" Folder "), this), "frameFolder");
  Text1 = objectNamed(new QPlainTextEdit(frameFolder), "Text1");
  Text1->setReadOnly(true);
  Text1->setFont(QFont(QStringLiteral("Courier New"), 10));
  lstCorruptFiles = objectNamed(new QListWidget(frameFolder), "lstCorruptFiles");
  lstCorruptFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstCorruptFiles->installEventFilter(this);
  auto *folderLayout = new QVBoxLayout(frameFolder);
  folderLayout->addWidget(Text1);
  folderLayout->addWidget(lstCorruptFiles);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  lstCorruptDirs = objectNamed(new QListWidget(Frame1), "lstCorruptDirs");
  (new QVBoxLayout(Frame1))->addWidget(lstCorruptDirs);
  frameDisk = objectNamed(new QGroupBox(QStringLiteral("Drive "), this), "frameDisk");
  auto *disk = new QGridLayout(frameDisk);
  const char *labels[] = {"No. of folders", "No. of files", "Total size", "File template"};
  QLabel **values[] = {&DskFoldersR, &DskFilesR, &DskSizeR, &DskTemplateR};
  const char *valueNames[] = {"DskFoldersR", "DskFilesR", "DskSizeR", "DskTemplateR"};
  for (int i = 0; i < 4; ++i) {
    disk->addWidget(new QLabel(QString::fromLatin1(labels[i]), frameDisk), i, 0);
    *values[i] = objectNamed(new QLabel(frameDisk), valueNames[i]);
    disk->addWidget(*values[i], i, 1);
  }
  Frame2 = objectNamed(new QGroupBox(QStringLiteral(" Volume data "), this), "Frame2");
  auto *volume = new QGridLayout(Frame2);
  QLabel **txt[] = {&Txt1, &Txt2, &Txt3, &Txt4, &Txt5};
  const char *txtNames[] = {"Txt1", "Txt2", "Txt3", "Txt4", "Txt5"};
  for (int i = 0; i < 5; ++i) {
    *txt[i] = objectNamed(new QLabel(Frame2), txtNames[i]);
    volume->addWidget(*txt[i], i, 0, 1, 4);
  }
  cmdToClipboard = button("cmdToClipboard", "&To clipboard");
  cmdHelp = button("cmdHelp", "&Help");
  cmdClose = button("cmdClose", "&Close");
  cmdExplorer = button("cmdExplorer", "E&xplorer");
  volume->addWidget(cmdToClipboard, 5, 0);
  volume->addWidget(cmdHelp, 5, 1);
  volume->addWidget(cmdClose, 5, 2);
  volume->addWidget(cmdExplorer, 5, 3);
  cmdBranchFiles = button("cmdBranchFiles", "Files in &branch");
  cmdFindString = button("cmdFindString", "&Find string");
  cmdOk = button("cmdOk", "&Ok");
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdBranchFiles);
  buttons->addWidget(cmdFindString);
  buttons->addWidget(cmdOk);
  buttons->addStretch();
  auto *lower = new QHBoxLayout;
  lower->addWidget(frameDisk);
  auto *right = new QVBoxLayout;
  right->addWidget(Frame1);
  right->addWidget(Frame2);
  lower->addLayout(right, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frameFolder, 1);
  layout->addLayout(lower);
  layout->addLayout(buttons);

  connect(cmdOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(cmdBranchFiles, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 9;
    done(QDialog::Accepted);
  });
  connect(cmdFindString, &QPushButton::clicked, this, &frmBranchInfo::FindString);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(folder_, this); });
  connect(cmdHelp, &QPushButton::clicked, this, [] { msgBox(corruptNamesHelpText(), mb::OkOnly | mb::Information); });
  connect(cmdToClipboard, &QPushButton::clicked, this, &frmBranchInfo::CopyListsToClipboard);
  connect(lstCorruptFiles, &QListWidget::itemDoubleClicked, this, [this] { ExploreCorruptEntry(lstCorruptFiles); });
  connect(lstCorruptDirs, &QListWidget::itemDoubleClicked, this, [this] { ExploreCorruptEntry(lstCorruptDirs); });
  cmdOk->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

int frmBranchInfo::showModal(int mode, const QString &folder, const QString &templates, QWidget *parent,
                             const BranchInfoHooks &hooks) {
  Host::current().DialogResult = 0;
  frmBranchInfo w(mode, folder, templates, parent);
  w.hooks = hooks;
  w.WalkBranch();
  if (w.hooks.walked) w.hooks.walked(w.counts());
  runModal(w);
  return Host::current().DialogResult;
}

void frmBranchInfo::WalkBranch() {
  if (mode_ == 77 &&
      msgBox(QStringLiteral("Show information on branch of tree?\r\n\r\n\"NO\" = only info on selected folder is shown.\t"),
             mb::YesNo | mb::Question) != mb::Yes)
    mode_ = 1;
  NotifyDrive noticeDrive;
  if (const std::optional<Drive> drive = driveOfPath(folder_)) {
    driveTotal_ = drive->totalBytes;
    driveFree_ = drive->freeBytes;
    noticeDrive = {drive->label, driveTypeText(drive->type), drive->totalBytes, drive->freeBytes};
    Txt1->setText(QStringLiteral("Label   ") + drive->label);
    Txt2->setText(QStringLiteral("Type    ") + driveTypeText(drive->type));
  }
  Txt3->setText(QStringLiteral("Total space    ") + countText(double(driveTotal_)));
  Txt4->setText(QStringLiteral("Used    ") + countText(double(driveTotal_ - driveFree_)));
  Txt5->setText(QStringLiteral("Remaining      ") + countText(double(driveFree_)));

  BranchInfoWalkOptions o;
  o.branch = mode_ != 1;
  if (mode_ == 99) {
    o.templates = QStringLiteral("*.*");
    o.checkNames = true;
    o.scanFileNames = fd::intSetting("DiskScan.FileNames") == 1;
    o.scanFolderNames = fd::intSetting("DiskScan.FolderNames") == 1;
    o.reportZeroSize = fd::intSetting("DiskScan.ZeroSize") == 1;
    o.allowed = fd::textSetting("DiskScan.Allowed");
  } else {
    o.templates = templates_;
  }
  // The drive check shows its progress in its own window and stops by its
  // own button; every other report has the notice, which Esc stops.
  int escapeRequest = 0;
  std::unique_ptr<frmNotify> notice;
  if (mode_ != 99) {
    notice = std::make_unique<frmNotify>(noticeDrive, escapeRequest, parentWidget());
    notice->setTask(QStringLiteral("Scanning this branch ") + folder_);
    notice->setFolder(folder_);
    notice->showNotice();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QElapsedTimer sinceYield;
  sinceYield.start();
  QCoreApplication::processEvents();
  o.keepGoing = [&](const QString &folder) {
    if (sinceYield.elapsed() >= kNoticeYieldInterval) {
      if (notice) notice->setFolder(folder);
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    return escapeRequest != kEscapeRequested && !(hooks.stopRequested && hooks.stopRequested());
  };
  counts_ = walkBranchInfo(folder_, o);
  notice.reset();
  QApplication::restoreOverrideCursor();
  setWindowTitle(QStringLiteral("Time: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                 QStringLiteral(", Date: ") + QDate::currentDate().toString(QStringLiteral("dddd, MMMM d yyyy")));
  frameDisk->setTitle(QStringLiteral("Drive ") + (driveOfPath(folder_) ? driveOfPath(folder_)->letterRoot().left(2).toUpper()
                                                                        : QString()));
  if (mode_ == 99)
    showDriveCheck();
  else
    showReport();
}

void frmBranchInfo::showReport() {
  frameFolder->setTitle(QStringLiteral(" Folder ") + folder_);
  Frame1->hide();
  Frame2->hide();
  frameDisk->hide();
  lstCorruptFiles->hide();
  BranchReportFacts facts;
  facts.folder = folder_;
  facts.templates = templates_;
  facts.withTree = mode_ == 77 || mode_ == 33;
  facts.driveTotal = driveTotal_;
  facts.driveFree = driveFree_;
  QString text = branchInfoReport(counts_, facts);
  if (counts_.abandoned) text += QStringLiteral(" (The walk was stopped: the counts are those reached so far.)\r\n");
  if (!counts_.unreadableFolders.isEmpty())
    text += QStringLiteral(" Folders that could not be read: ") + QString::number(counts_.unreadableFolders.size()) +
            QStringLiteral("\r\n");
  Text1->setPlainText(text);
  if (facts.withTree) frameFolder->setTitle(QString());
  resize(std::max(width(), twipsToPixels(9990)), std::max(height(), twipsToPixels(7600)));
  setMinimumSize(twipsToPixels(9990), twipsToPixels(6000));
  Text1->setFocus();
}

void frmBranchInfo::showDriveCheck() {
  Text1->hide();
  cmdOk->hide();
  cmdBranchFiles->hide();
  cmdFindString->hide();
  DskFoldersR->setText(QString::number(counts_.folders));
  DskFilesR->setText(countText(double(counts_.files)));
  DskSizeR->setText(countText(counts_.totalBytes));
  DskTemplateR->setText(QStringLiteral("*.*"));
  lstCorruptFiles->addItems(counts_.corruptFiles);
  lstCorruptDirs->addItems(counts_.corruptDirs);
  frameFolder->setTitle(QStringLiteral(" Corrupt filenames (or zero size)   ") + countText(counts_.corruptFileCount) +
                        QStringLiteral(" files  (double-click for folder)"));
  Frame1->setTitle(QStringLiteral(" Corrupt folders   ( ") + countText(counts_.corruptDirCount) +
                   QStringLiteral(" )  (double-click for folder)"));
  resize(twipsToPixels(10872), twipsToPixels(5796));
}

void frmBranchInfo::FindString() {
  frmFindString::showFor(findTargetOf(Text1), this);
}

void frmBranchInfo::CopyListsToClipboard() {
  QStringList files, dirs;
  for (int i = 0; i < lstCorruptFiles->count(); ++i) files << lstCorruptFiles->item(i)->text();
  for (int i = 0; i < lstCorruptDirs->count(); ++i) dirs << lstCorruptDirs->item(i)->text();
  QGuiApplication::clipboard()->setText(corruptListsClipboardText(files, dirs));
  TellPasteFromClipboard();
}

void frmBranchInfo::ExploreCorruptEntry(QListWidget *list) {
  const QListWidgetItem *item = list->currentItem();
  if (!item) return;
  const QString path = pathOfCorruptEntry(item->text());
  ExploreFolder(list == lstCorruptFiles ? QFileInfo(path).absolutePath() : path, this);
}

void frmBranchInfo::DeleteSelectedCorruptFiles() {
  const QList<QListWidgetItem *> selected = lstCorruptFiles->selectedItems();
  if (selected.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) + QStringLiteral(" file(s) ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  static const QString deletedMark = QStringLiteral("( file deleted by user ! )");
  int deleted = 0;
  QStringList stayed;
  for (QListWidgetItem *item : selected) {
    if (item->text() == deletedMark) continue;
    const QString path = pathOfCorruptEntry(item->text());
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) continue;
    QString reason;
    if (moveToRecycleBin(path, &reason)) {
      item->setText(deletedMark);
      ++deleted;
    } else {
      stayed << path + QStringLiteral(": ") + reason;
    }
  }
  QString text = QStringLiteral("The deleted files ( ") + QString::number(deleted) +
                 QStringLiteral(" ) can be retrieved from the Recycle Bin.");
  if (!stayed.isEmpty()) text += QStringLiteral("\r\n\r\nNot deleted (still listed):\r\n") + stayed.join(QStringLiteral("\r\n"));
  msgBox(text, mb::OkOnly | (stayed.isEmpty() ? mb::Information : mb::Exclamation));
}

bool frmBranchInfo::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == lstCorruptFiles && key->key() == Qt::Key_Delete) {
      DeleteSelectedCorruptFiles();
      return true;
    }
    if (watched == cmdOk && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      done(QDialog::Accepted);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::shelver
