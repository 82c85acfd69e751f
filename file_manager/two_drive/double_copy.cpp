// The copy and move of the checked files of the active pane into the other
// pane's folder (or the folder typed in frmDblCopy).  The copying itself
// is the suite's copy run: every file is written whole under a temporary
// name and only then takes the target's name, a moved source goes only
// after its own whole copy, and a file is never copied onto itself.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/host.h"
#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/two_drive/double_dialogs.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {

namespace {

// What a target was before the run: a written target is a new file (the
// whole copy takes the name in one step), so its identity tells.
struct Identity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const Identity &o) const { return exists == o.exists && device == o.device && inode == o.inode; }
};
Identity identityOf(const QString &path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino};
}

}  // namespace

void frmDouble::buildCopyFrame() {
  frameCopy = objectNamed(new QFrame(Picture0->parentWidget()), "frameCopy");
  frameCopy->setFrameShape(QFrame::Box);
  frameCopy->setAutoFillBackground(true);
  FC_SourceFiles = objectNamed(new QListWidget(frameCopy), "FC_SourceFiles");
  lblFilesMarked = objectNamed(new QLabel(QStringLiteral("Marked files"), frameCopy), "lblFilesMarked");
  FC_MarkedTotal = objectNamed(new QLabel(frameCopy), "FC_MarkedTotal");
  lblWhichTypeOfOp = objectNamed(new QLabel(frameCopy), "lblWhichTypeOfOp");
  lblFilesAffected = objectNamed(new QLabel(frameCopy), "lblFilesAffected");
  FC_RunningCount = objectNamed(new QLabel(frameCopy), "FC_RunningCount");
  cmdCopyList = objectNamed(new QPushButton(QStringLiteral("Cop&y list"), frameCopy), "cmdCopyList");
  cmdStop = objectNamed(new QPushButton(QStringLiteral("&Stop"), frameCopy), "cmdStop");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), frameCopy), "cmdOk");
  auto *grid = new QGridLayout(frameCopy);
  grid->addWidget(lblWhichTypeOfOp, 0, 0, 1, 3);
  grid->addWidget(FC_SourceFiles, 1, 0, 1, 3);
  grid->addWidget(lblFilesMarked, 2, 0);
  grid->addWidget(FC_MarkedTotal, 2, 1);
  grid->addWidget(lblFilesAffected, 3, 0);
  grid->addWidget(FC_RunningCount, 3, 1);
  grid->addWidget(cmdCopyList, 4, 0);
  grid->addWidget(cmdStop, 4, 1);
  grid->addWidget(cmdOk, 4, 2);
  connect(cmdStop, &QPushButton::clicked, this, [this] { StopCode = 27; });
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    QApplication::processEvents();
    cmdOk->setDefault(false);
    frameCopy->hide();
  });
  connect(cmdCopyList, &QPushButton::clicked, this, [this] {
    QString text;
    for (int i = 0; i < FC_SourceFiles->count(); ++i) text += FC_SourceFiles->item(i)->text() + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
    TellPasteContentsFromClipboard();
  });
  frameCopy->hide();
}

void frmDouble::setCommandsEnabled(bool enabled) {
  for (QMenu *menu : findChild<QMenuBar *>(QStringLiteral("OfficeMenu1"))->findChildren<QMenu *>())
    for (QAction *a : menu->actions()) a->setEnabled(enabled);
  for (QAction *a : mnuPopup->actions()) a->setEnabled(enabled);
  for (QWidget *w : {Picture0, static_cast<QWidget *>(iGridListBar), pane1.Picture, pane2.Picture}) w->setEnabled(enabled);
}

void frmDouble::CopyOrMoveMarkedFiles(int mode) {
  if (running_) return;
  const int from = ActivePane() == 2 ? 2 : 1;
  const int to = from == 1 ? 2 : 1;
  Pane &source = pane(from);
  DoubleCopyRequest request;
  request.mode = mode;
  request.pane = from;
  request.sourceFolder = source.folder;
  request.targetFolder = pane(to).folder;
  // A row whose name the system's encoding cannot hold leads to no file:
  // it is left and named.
  QStringList names, unreachable;
  checkedRows(from, names, unreachable);
  request.marked = int(names.size() + unreachable.size());
  frmDblCopy::showModal(request, this);
  if (!request.accepted) return;

  const QString targetFolder = request.targetFolder;
  CopyMoveJob job;
  job.mode = mode;
  job.sourceFolder = source.folder;
  job.targetFolder = targetFolder;
  job.names = names;
  job.updateOnly = Host::current().setting(QStringLiteral("UpdateOnly"), 0).toInt() == 1;
  const QStorageInfo storage(targetFolder);
  job.totalSpace = storage.bytesTotal();
  job.freeSpace = storage.bytesAvailable();

  // The frame, centred over the window.
  const int wide = Host::current().setting(QStringLiteral("DoubleCopy.Width"), 0).toInt();
  QWidget *body = Picture0->parentWidget();
  const int frameWidth = wide > 7600 ? std::min(twipsToPixels(wide), body->width()) : std::min(480, body->width());
  const int frameHeight = std::min(360, body->height());
  frameCopy->setGeometry((body->width() - frameWidth) / 2, (body->height() - frameHeight) / 2, frameWidth, frameHeight);
  FC_SourceFiles->clear();
  const QString done = mode == 1 ? QStringLiteral("Files copied") : QStringLiteral("Files moved");
  lblWhichTypeOfOp->setText(done);
  lblFilesAffected->setText(done);
  FC_MarkedTotal->setText(QString::number(request.marked));
  FC_RunningCount->setText(QStringLiteral("0"));
  frameCopy->show();
  frameCopy->raise();
  cmdStop->setEnabled(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);

  QList<Identity> before;
  QStringList targets;
  for (const QString &n : names) {
    targets << copyMovePath(targetFolder, n);
    before << identityOf(targets.last());
  }
  running_ = true;
  setCommandsEnabled(false);
  cmdStop->setFocus();
  StopCode = -1;
  int taken = 0;
  CopyMoveCallbacks cb;
  bool cancelled = false;
  cb.ask = [&](const QString &sourcePath, QString &target) {
    QApplication::restoreOverrideCursor();
    QApplication::beep();
    const QString asked = target;
    const OverwriteChoice c = frmAskCopyMove::ask(sourcePath, target, this, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (c == OverwriteChoice::Cancel) cancelled = true;
    if (target != asked) {
      const int at = int(targets.indexOf(asked));
      if (at >= 0) {
        targets[at] = target;
        before[at] = identityOf(target);
      }
    }
    return c;
  };
  cb.keepGoing = [&] {
    QApplication::processEvents();
    return StopCode != 27 && !cancelled;
  };
  // The count tells the files taken for writing so far: those the rules
  // or the answers leave are not counted.
  cb.taken = [&](const QString &) { FC_RunningCount->setText(QString::number(++taken)); };
  const CopyMoveOutcome outcome = runCopyMove(job, cb);
  running_ = false;
  setCommandsEnabled(true);

  // The files written are those whose target is new since the run began.
  for (int i = 0; i < names.size(); ++i) {
    const Identity now = identityOf(targets.at(i));
    if (now.exists && !(now == before.at(i))) {
      FC_SourceFiles->addItem(copyMovePath(source.folder, names.at(i)));
    }
  }
  FC_RunningCount->setText(QString::number(outcome.written));
  QApplication::restoreOverrideCursor();

  if (outcome.driveFull)
    msgBox(targetFullText(targetFolder, outcome.totalSpace, outcome.freeSpace, outcome.haltedAt, outcome.haltedSize),
           mb::OkOnly | mb::Exclamation, QString(), this);
  QStringList left;
  for (const QString &n : unreachable) left << n + QStringLiteral(": ") + unreachableNameText(n);
  left += outcome.notWritten;
  for (const QString &n : outcome.notReached)
    left << n + (outcome.driveFull ? QStringLiteral(": not copied, the target drive being full")
                                   : QStringLiteral(": not copied, the run having ended before it"));
  if (!left.isEmpty() || !outcome.sourcesKept.isEmpty()) {
    QStringList lines{QString::number(outcome.written) + QStringLiteral(" file(s) written whole to:"), targetFolder};
    if (!left.isEmpty()) lines << QString() << QStringLiteral("Not copied:") << left;
    if (!outcome.sourcesKept.isEmpty())
      lines << QString() << QStringLiteral("Copied, but the source could not be deleted:") << outcome.sourcesKept;
    msgBox(joinLines(lines), mb::OkOnly | mb::Exclamation, QString(), this);
  }
  if (StopCode == 27 || cancelled) {
    frmInterrupt::showNotice(this, QStringLiteral("Key pressed / mouse clicked -- process cancelled."));
    StopCode = -1;
  }
  // Both panes read again; the active one stays active.
  const int wasActive = ActivePane();
  RereadList(1);
  RereadList(2);
  activate(wasActive);
  // The closing steps.
  StopCode = 0;
  cmdStop->setEnabled(false);
  cmdOk->setDefault(true);
  cmdOk->setFocus();
}

}  // namespace vh::shelver
