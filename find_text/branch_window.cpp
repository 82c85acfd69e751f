#include "find_text/branch_window.h"

#include <atomic>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/stop_on_escape.h"
#include "find_text/show_text_window.h"

namespace vh::seeker {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString grouped(qint64 value) { return formatNumber(double(value), QStringLiteral("###,###,###")); }

}  // namespace

BranchCount countBranch(const QString &folder, const QString &templates,
                        const std::function<bool(const QString &)> &eachFolder,
                        const std::function<bool()> &keepGoing) {
  BranchCount count;
  FolderWalkOptions options;
  std::atomic<bool> stop{false};
  options.stop = &stop;
  if (keepGoing)
    options.enterFolder = [&](const QString &) {
      // The stop ends the walk before the folder, and no folder above it
      // is counted after it.
      if (!stop && !keepGoing()) {
        stop = true;
        count.abandoned = true;
      }
      return true;
    };
  options.templates = templates.trimmed().isEmpty() ? QStringLiteral("*.*") : templates;
  options.fileDetails = true;
  options.secondsOnly = true;
  options.subfolderOrder = SubfolderOrder::NameDescending;
  options.filesOrder = FilesOrder::AfterSubfolders;
  // Only sums: no folder's names need sorting, and no file's name is read.
  options.unordered = true;
  options.fileNamesUnused = true;
  options.countOnly = true;
  const FolderWalkResult result = walkFolderTree(folder, options, [&](const WalkedFolder &f) {
    if (eachFolder && !eachFolder(f.path)) {
      count.abandoned = true;
      return false;
    }
    ++count.folders;
    count.files += f.countedFiles;
    count.bytes += f.countedBytes;
    return true;
  });
  count.unreadable = result.unreadableFolders;
  count.unreadable.removeDuplicates();
  return count;
}

BranchVolume volumeOfBranch(const QString &folder) {
  BranchVolume v;
  if (const std::optional<Drive> d = driveOfPath(QDir::cleanPath(folder))) {
    v.label = d->label;
    v.type = driveTypeText(d->type);
    v.total = d->totalBytes;
    v.free = d->freeBytes;
  } else {
    v.label = QStringLiteral("not ready");
    v.type = driveTypeText(DriveType::Unknown);
  }
  return v;
}

QStringList volumeLines(const BranchVolume &v) {
  return {QStringLiteral("Disk label:  ") + v.label, QStringLiteral("Disk type:  ") + v.type,
          QStringLiteral("Total space:  ") + grouped(v.total),
          QStringLiteral("Used by files:  ") + grouped(v.total - v.free),
          QStringLiteral("Remaining:  ") + grouped(v.free)};
}

QString branchReportText(const QString &folder, const BranchVolume &volume, const BranchCount &count,
                         const QString &templates) {
  QString text = kCrLf + QStringLiteral("Path: ") + folder + kCrLf + kCrLf;
  for (const QString &line : volumeLines(volume)) text += line + kCrLf;
  text += kCrLf;
  text += QStringLiteral("No. of folders:  ") + QString::number(count.folders) + kCrLf;
  text += QStringLiteral("No. of files:  ") + grouped(count.files) + kCrLf;
  text += QStringLiteral("Total size:  ") + grouped(count.bytes) + kCrLf;
  text += QStringLiteral("File template:  ") + templates + kCrLf;
  return text;
}

frmBranch::frmBranch(const QString &branch, const QString &templates, QWidget *mainWindow)
    : QDialog(mainWindow), branch_(branch), templates_(templates) {
  setObjectName(QStringLiteral("frmBranch"));
  setWindowTitle(branch);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto *outer = new QVBoxLayout(this);
  frameDisk = objectNamed(new QGroupBox(this), "frameDisk");
  auto *disk = new QHBoxLayout(frameDisk);
  auto *counts = new QVBoxLayout;
  for (QLabel **l : {&lblFolders, &lblFiles, &lblSize, &lblTemplate}) {
    *l = new QLabel(frameDisk);
    counts->addWidget(*l);
  }
  lblFolders->setObjectName(QStringLiteral("lblFolders"));
  lblFiles->setObjectName(QStringLiteral("lblFiles"));
  lblSize->setObjectName(QStringLiteral("lblSize"));
  lblTemplate->setObjectName(QStringLiteral("lblTemplate"));
  counts->addStretch();
  frameVolume = objectNamed(new QGroupBox(QStringLiteral("  Volume data  "), frameDisk), "frameVolume");
  auto *volume = new QVBoxLayout(frameVolume);
  for (int i = 0; i < 5; ++i) {
    lblVolume << new QLabel(frameVolume);
    volume->addWidget(lblVolume.back());
  }
  disk->addLayout(counts, 1);
  disk->addWidget(frameVolume, 1);
  outer->addWidget(frameDisk);
  auto *buttons = new QHBoxLayout;
  cmdViewAsText = objectNamed(new QPushButton(QStringLiteral("&View as text"), this), "cmdViewAsText");
  cmdExplorer = objectNamed(new QPushButton(QStringLiteral("E&xplorer"), this), "cmdExplorer");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdClose->setDefault(true);
  cmdViewAsText->setAutoDefault(false);
  cmdExplorer->setAutoDefault(false);
  buttons->addStretch();
  for (QPushButton *b : {cmdViewAsText, cmdExplorer, cmdClose}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(cmdViewAsText, &QPushButton::clicked, this, [this] { frmShowText::showText(branch_, report_, this); });
  connect(cmdExplorer, &QPushButton::clicked, this,
          [this] { ExploreFolder(QFileInfo(branch_).isDir() ? branch_ : QDir::currentPath(), this); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  run(mainWindow);
}

void frmBranch::run(QWidget *mainWindow) {
  const BranchVolume volume = volumeOfBranch(branch_);
  const QString title = mainWindow ? mainWindow->windowTitle() : QString();
  {
    // Esc abandons the count.  The main window's commands take no input
    // meanwhile: run inside the count, a search or a second count would
    // start over it, and a close could take the main window away under it.
    StopOnEscape esc;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Also between the folders that give no count: a stretch of unreadable
    // ones (as below /proc) would keep Esc and the close box waiting.
    const auto keepGoing = [&esc] {
      QCoreApplication::processEvents();
      return !esc.stopped;
    };
    count_ = countBranch(
        branch_, templates_,
        [&](const QString &folder) {
          if (!keepGoing()) return false;
          if (mainWindow) mainWindow->setWindowTitle(folder);
          return true;
        },
        keepGoing);
    QApplication::restoreOverrideCursor();
    closing_ = esc.closing();
  }
  if (mainWindow) mainWindow->setWindowTitle(title);
  if (closing_) return;
  if (count_.abandoned) msgBox(QStringLiteral("Abandoning operation..."), mb::OkOnly | mb::Exclamation);
  if (!count_.unreadable.isEmpty())
    msgBox(QStringLiteral("These folders could not be read and are not counted:\r\n\r\n") +
               count_.unreadable.join(kCrLf),
           mb::OkOnly | mb::Exclamation);
  // The drive's letter as the drive table names it ("C:"), which a path of
  // this system does not begin with.
  const std::optional<Drive> drive = driveOfPath(QDir::cleanPath(branch_));
  const QString driveName = drive ? QString(drive->letter) + QLatin1Char(':') : branch_.left(2).toUpper();
  frameDisk->setTitle(QStringLiteral(" Drive: ") + driveName + QLatin1Char(' '));
  lblFolders->setText(QStringLiteral("No. of folders:  ") + QString::number(count_.folders));
  lblFiles->setText(QStringLiteral("No. of files:  ") + grouped(count_.files));
  lblSize->setText(QStringLiteral("Total size:  ") + grouped(count_.bytes));
  lblTemplate->setText(QStringLiteral("File template:  ") + templates_);
  const QStringList lines = volumeLines(volume);
  for (int i = 0; i < 5; ++i) lblVolume[i]->setText(lines[i]);
  report_ = branchReportText(QFileInfo(branch_).isDir() ? branch_ : QDir::currentPath(), volume, count_, templates_);
  // A fixed border: the report keeps the size it was laid out in.
  setFixedSize(std::max(sizeHint().width(), twipsToPixels(7200)), sizeHint().height());
}

void frmBranch::showBranch(const QString &branch, const QString &templates, QWidget *mainWindow) {
  const QString kept = QDir::currentPath();
  if (QFileInfo(branch).isDir()) QDir::setCurrent(branch);
  {
    frmBranch window(branch, templates, mainWindow);
    if (!window.closing()) runModal(window);
  }
  QDir::setCurrent(kept);
}

QString copyListText(const QList<FindsRow> &rows) {
  QString text;
  for (const FindsRow &r : rows)
    text += findsListLine(r) + kCrLf;
  return text + kCrLf;
}

frmCopyList::frmCopyList(const QString &text, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCopyList"));
  setWindowTitle(QStringLiteral("Copy of checked items in search returns list"));
  auto *outer = new QVBoxLayout(this);
  txtList = objectNamed(new QPlainTextEdit(this), "txtList");
  txtList->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtList->setPlainText(QString(text).replace(kCrLf, QStringLiteral("\n")));
  outer->addWidget(txtList, 1);
  auto *buttons = new QHBoxLayout;
  cmdCopy = objectNamed(new QPushButton(QStringLiteral("&Copy to clipboard"), this), "cmdCopy");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCopy->setDefault(true);
  cmdOk->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cmdCopy);
  buttons->addWidget(cmdOk);
  outer->addLayout(buttons);
  connect(cmdCopy, &QPushButton::clicked, this, &frmCopyList::CopyToClipboard);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  resize(twipsToPixels(9000), twipsToPixels(5400));
  // Centred over the main window, also when the finds window asks.
  const QWidget *main = Host::current().mainWindow();
  if (const QWidget *centre = main ? main : parent) {
    const QRect over = centre->frameGeometry();
    move(over.left() + (over.width() - width()) / 2, over.top() + (over.height() - height()) / 2);
  }
}

void frmCopyList::CopyToClipboard() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(txtList->toPlainText().replace(QLatin1Char('\n'), kCrLf));
  TellPasteFromClipboard();
}

void frmCopyList::showList(const QList<FindsRow> &tickedRows, QWidget *parent) {
  frmCopyList window(copyListText(tickedRows), parent);
  runModal(window);
}

}  // namespace vh::seeker

#include "moc_branch_window.cpp"
