#include "file_manager/previews/copy_target_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/core/notify_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {
constexpr int kLineLastCopyTarget = 275;
const QString kCopyPlace = QStringLiteral("CopyTarget");

DriveRoomProbe &roomProbe() {
  static DriveRoomProbe probe;
  return probe;
}

DriveRoom roomOf(const QString &folder) {
  if (roomProbe()) return roomProbe()(folder);
  const QStorageInfo drive(folder);
  return {drive.bytesTotal(), drive.bytesAvailable()};
}
}  // namespace

void setCopyTargetRoomProbe(DriveRoomProbe probe) { roomProbe() = std::move(probe); }

bool copyTargetSelectable(const QString &folder) {
  const QString upper = folder.toUpper();
  return !upper.contains(QLatin1String("RECYCLED")) && !folder.contains(QLatin1String("/.local/share/Trash"));
}

frmCopy::frmCopy(frmFileManager &main, const QString &sourceFolder, const QStringList &names, QWidget *parent)
    : QDialog(parent), main_(main), sourceFolder_(sourceFolder), names_(names), startFolder_(QDir::currentPath()) {
  setObjectName(QStringLiteral("frmCopy"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  dirTree = objectNamed(new FolderTree(this), "dirTree");
  dirTree->setChosenPicture(FolderTree::ShownFolder);
  layout->addWidget(dirTree, 1);
  lblPath = objectNamed(new QLabel(this), "lblPath");
  lblPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblPath);
  auto *row = new QHBoxLayout;
  const auto button = [this, row](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), this), name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };
  cmdOk = button("cmdOk", "&Ok");
  cmdNewDir = button("cmdNewDir", "&New folder");
  cmdExplorer = button("cmdExplorer", "E&xplorer");
  cmdCancel = button("cmdCancel", "&Cancel");
  layout->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, [this] { Copy(); });
  connect(cmdNewDir, &QPushButton::clicked, this, [this] { NewFolder(); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(main_.txtFullPath->text(), this); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    StopCode = 27;
    if (!running_) close();
  });
  connect(dirTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { choose(FolderTree::keyOf(item)); });
  connect(dirTree, &FolderTree::folderChosen, this, [this](const QString &key) { choose(key); });
  cmdOk->installEventFilter(this);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  setMinimumSize(twipsToPixels(4500), twipsToPixels(4500));
  resize(twipsToPixels(6000), twipsToPixels(7500));
  restoreWindowPlacement(this, kCopyPlace, &main);
  dirTree->FillDriveTree();
  QString start = main_.settings.text(kLineLastCopyTarget).trimmed();
  if (start.isEmpty() || !QFileInfo(start).isDir()) start = sourceFolder_;
  SetTreePath(start);
  dirTree->setFocus();
  setWindowTitle(QStringLiteral("(Copy) Target for:  ") + QString::number(names_.size()) + QStringLiteral(" file(s)"));
}

frmCopy::~frmCopy() = default;

void frmCopy::showModal(frmFileManager &main, const QString &sourceFolder, const QStringList &names, QWidget *parent) {
  frmCopy window(main, sourceFolder, names, parent ? parent : &main);
  runModal(window);
}

void frmCopy::choose(const QString &key) {
  if (key.isEmpty() || running_ || !copyTargetSelectable(key)) return;
  path_ = key;
  lblPath->setText(path_);
}

void frmCopy::SetTreePath(const QString &path) {
  dirTree->SetTreePath(path);
  if (QTreeWidgetItem *item = dirTree->currentItem()) {
    item->setExpanded(true);
    dirTree->scrollToItem(item);
    choose(FolderTree::keyOf(item));
  }
}

void frmCopy::Copy() {
  if (running_) return;
  QApplication::processEvents();
  const QString target = path_;
  if (target.isEmpty() || !QFileInfo(target).isDir()) {
    msgBox(QStringLiteral("Please select a target folder."), mb::OkOnly | mb::Exclamation);
    return;
  }
  // Every file would be copied onto itself.
  if (samePlace(sourceFolder_, target)) {
    msgBox(QStringLiteral("Source and Target files must be different !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  running_ = true;
  StopCode = -1;
  cmdCancel->setText(QStringLiteral("Escape = Stop"));
  cmdCancel->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const DriveRoom room = roomOf(target);
  CopyMoveJob job;
  job.mode = 1;
  job.sourceFolder = sourceFolder_;
  job.names = names_;
  job.targetFolder = target;
  job.cancelStops = true;
  job.totalSpace = room.total;
  job.freeSpace = room.free;
  CopyMoveCallbacks callbacks;
  callbacks.ask = [this](const QString &source, QString &targetPath) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const OverwriteChoice choice = frmAskCopyMove::ask(source, targetPath, this, true);
    QApplication::restoreOverrideCursor();
    return choice;
  };
  callbacks.keepGoing = [this] {
    QApplication::processEvents();
    return StopCode != 27;
  };
  const CopyMoveOutcome out = runCopyMove(job, callbacks);
  QApplication::restoreOverrideCursor();
  running_ = false;
  cmdCancel->setText(QStringLiteral("&Cancel"));
  if (out.written > 0) main_.settings.set(kLineLastCopyTarget, target);
  if (out.driveFull) {
    QApplication::beep();
    // Files that failed before the drive filled are named too.
    QString text = driveFullText(target, out);
    if (!out.notWritten.isEmpty())
      text += QStringLiteral("\r\n\r\nNot copied:\r\n") + out.notWritten.join(QStringLiteral("\r\n"));
    msgBox(text, mb::OkOnly | mb::Exclamation);
  } else if (out.stopped && !out.cancelled) {
    StopCode = -1;
    frmInterrupt::showNotice(this, kShelverCancelNotice);
  } else if (!out.notWritten.isEmpty()) {
    // The files that did not arrive are named; the window stays for
    // another target.
    msgBox(QString::number(out.written) + QStringLiteral(" file(s) copied to ") + target +
               QStringLiteral("\r\n\r\nNot copied:\r\n") + out.notWritten.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  StopCode = 0;
  close();
}

void frmCopy::NewFolder() {
  if (running_ || path_.isEmpty()) return;
  const std::optional<QString> made = askNewFolder(this, path_, NameDialogForm::FileManager);
  if (!made) return;
  dirTree->FillDriveTree();
  SetTreePath(*made);
}

void frmCopy::reject() {
  StopCode = 27;
  if (!running_) QDialog::reject();
}

void frmCopy::closeEvent(QCloseEvent *event) {
  // A run in hand first sees the stop and ends.
  if (running_) {
    StopCode = 27;
    event->ignore();
    return;
  }
  saveWindowPlacement(this, kCopyPlace);
  QDir::setCurrent(startFolder_);
  QDialog::closeEvent(event);
}

bool frmCopy::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdOk && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_F2 && k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::shelver
