#include "file_manager/two_drive/manipulate_dirs_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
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
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/file_dialogs/tool_row.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh::shelver {

namespace {

const QString kManipulatePlace = QStringLiteral("Manipulate");

QString confirmPathText(const QString &path) {
  const std::optional<Drive> d = driveOfPath(path);
  return QStringLiteral("[Drive:] + ") + QDir::toNativeSeparators(d ? QLatin1Char('/') + pathBelowAnyDrive(path) : path);
}

QString manipulateDriveEntry(const Drive &d) {
  if (d.type == DriveType::Removable && (d.letter == u'A' || d.letter == u'B'))
    return QString(d.letter) + QStringLiteral(":[ Floppy Disk ]");
  if (!d.name.isEmpty()) return QString(d.letter) + QStringLiteral(": [") + d.name + QStringLiteral("]  ") + d.root;
  return (QString(d.letter) + QStringLiteral(":  ")).toUpper() + d.root;
}

}  // namespace

bool &ConfirmEachDrive() {
  static bool confirm = false;
  return confirm;
}

frmManipDirsConfirm::frmManipDirsConfirm(const QString &source, const QString &target, const QString &pending,
                                         QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmManipDirsConfirm"));
  setWindowTitle(QStringLiteral("Please confirm"));
  auto *grid = new QGridLayout(this);
  lblSource = objectNamed(new QLabel(confirmPathText(source), this), "lblSource");
  lblTarget = objectNamed(new QLabel(confirmPathText(target), this), "lblTarget");
  lblText = objectNamed(new QLabel(pending, this), "lblText");
  for (QLabel *l : {lblSource, lblTarget, lblText}) l->setWordWrap(true);
  grid->addWidget(new QLabel(QStringLiteral("Source path"), this), 0, 0);
  grid->addWidget(lblSource, 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Target path"), this), 1, 0);
  grid->addWidget(lblTarget, 1, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Pending action"), this), 2, 0);
  grid->addWidget(lblText, 2, 1, 1, 3);
  chkComfirmMultiDrive =
      objectNamed(new QCheckBox(QStringLiteral("Confirm continuation after each  drive"), this), "chkComfirmMultiDrive");
  chkComfirmMultiDrive->setChecked(ConfirmEachDrive());
  grid->addWidget(chkComfirmMultiDrive, 3, 0, 1, 4);
  cmdCopyToTarget = objectNamed(new QPushButton(QStringLiteral("Source as target"), this), "cmdCopyToTarget");
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  grid->addWidget(cmdCopyToTarget, 4, 1);
  grid->addWidget(cmdProceed, 4, 2);
  grid->addWidget(cmdCancel, 4, 3);
  grid->setColumnStretch(1, 1);
  connect(chkComfirmMultiDrive, &QCheckBox::toggled, this, [](bool on) { ConfirmEachDrive() = on; });
  connect(cmdCopyToTarget, &QPushButton::clicked, this, [this] {
    lblTarget->setText(lblSource->text());
    targetIsSource = true;
  });
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    result = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(twipsToPixels(7200), twipsToPixels(4515));
}

int frmManipDirsConfirm::showModal(const QString &source, QString &target, const QString &pending, QWidget *parent) {
  frmManipDirsConfirm w(source, target, pending, parent);
  runModal(w);
  if (w.targetIsSource) target = source;
  return w.result;
}

frmManipulateDirs::frmManipulateDirs(ManipulateServices services, QWidget *parent)
    : QDialog(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmManipulateDirs"));
  setWindowTitle(QStringLiteral("Manipulate several folders at once"));
  auto *outer = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  outer->setMenuBar(menuBar);

  auto *tools = new QHBoxLayout;
  const auto tool = [&tools, this](const char *name, const char *text, const char *tip) {
    return addToolRowButton(this, tools, name, text, tip);
  };
  cmdCopyFolder = tool("cmdCopyFolder", "Copy", "Copy checked folders to target");
  cmdDeleteFolder = tool("cmdDeleteFolder", "Delete", "Delete checked folders");
  cmdCopyFolderToDrives = tool("cmdCopyFolderToDrives", "To drives", "Copy checked folders to several drives");
  cmdDeleteOnDrives = tool("cmdDeleteOnDrives", "Del. drives", "Delete checked folders on several drives");
  cmdRemoveChecks = tool("cmdRemoveChecks", "Unchk", "Remove all checks");
  cmdBackup = tool("cmdBackup", "Backup", "Backup checked folders");
  tools->addStretch();
  outer->addLayout(tools);
  // The commands on either side in a second row, so every caption shows.
  tools = new QHBoxLayout;
  cmdBranchSize1 = tool("cmdBranchSize1", "Size L", "Branch size (left)");
  cmdBranchSize2 = tool("cmdBranchSize2", "Size R", "Branch size (right)");
  cmdExplorer1 = tool("cmdExplorer1", "Expl. L", "Windows Explorer (left folder)");
  cmdExplorer2 = tool("cmdExplorer2", "Expl. R", "Windows Explorer (right folder)");
  cmdSmallExplorer1 = tool("cmdSmallExplorer1", "Small L", "Small Explorer (left folder)");
  cmdSmallExplorer2 = tool("cmdSmallExplorer2", "Small R", "Small Explorer (right folder)");
  cmdDeleteFiles = tool("cmdDeleteFiles", "Eraser", "Start the file deleter");
  cmdCentreOnScreen = tool("cmdCentreOnScreen", "Centre", "Centre screen");
  cmdExit = tool("cmdExit", "Exit", "Exit");
  tools->addStretch();
  outer->addLayout(tools);

  auto *panes = new QGridLayout;
  panes->addWidget(new QLabel(QStringLiteral("Source folders are on left."), this), 0, 0);
  panes->addWidget(new QLabel(QStringLiteral("Target(s) location is on right."), this), 0, 1);
  txtFullPath1 = objectNamed(new QLineEdit(this), "txtFullPath1");
  txtFullPath2 = objectNamed(new QLineEdit(this), "txtFullPath2");
  txtFullPath1->setReadOnly(true);
  panes->addWidget(txtFullPath1, 1, 0);
  panes->addWidget(txtFullPath2, 1, 1);
  TreeView1 = objectNamed(new FolderTree(this), "TreeView1");
  TreeView2 = objectNamed(new FolderTree(this), "TreeView2");
  panes->addWidget(TreeView1, 2, 0);
  auto *right = new QVBoxLayout;
  right->setContentsMargins(0, 0, 0, 0);
  right->addWidget(TreeView2, 1);
  Frame1 = objectNamed(new QGroupBox(QStringLiteral("Choose drives for:"), this), "Frame1");
  auto *frame = new QVBoxLayout(Frame1);
  lblOpPending = objectNamed(new QLabel(Frame1), "lblOpPending");
  lstDrives = objectNamed(new QListWidget(Frame1), "lstDrives");
  lstDrives->setSelectionMode(QAbstractItemView::MultiSelection);
  frame->addWidget(lblOpPending);
  frame->addWidget(lstDrives, 1);
  frame->addWidget(new QLabel(QStringLiteral("N.B.: Above path will be used for each drive"), Frame1));
  auto *frameButtons = new QHBoxLayout;
  cmdSelectAll = objectNamed(new QPushButton(QStringLiteral("All"), Frame1), "cmdSelectAll");
  cmdDeSelect = objectNamed(new QPushButton(QStringLiteral("None"), Frame1), "cmdDeSelect");
  cmdCancelDriveDelete = objectNamed(new QPushButton(QStringLiteral("Cancel"), Frame1), "cmdCancelDriveDelete");
  cmdProceedOpOnSeveralDrives = objectNamed(new QPushButton(QStringLiteral("Proceed"), Frame1), "cmdProceedOpOnSeveralDrives");
  for (QPushButton *b : {cmdSelectAll, cmdDeSelect, cmdCancelDriveDelete, cmdProceedOpOnSeveralDrives}) {
    b->setAutoDefault(false);
    frameButtons->addWidget(b);
  }
  frame->addLayout(frameButtons);
  Frame1->hide();
  right->addWidget(Frame1, 1);
  panes->addLayout(right, 2, 1);
  panes->setRowStretch(2, 1);
  outer->addLayout(panes, 1);
  lblTypeOfOp = objectNamed(new QLabel(this), "lblTypeOfOp");
  lblTypeOfOp->setTextInteractionFlags(Qt::TextSelectableByMouse);
  outer->addWidget(lblTypeOfOp);

  // Every folder node of the left tree carries its tick box, however the
  // tree came to read it.  A tree item is tickable from birth but shows no
  // box until it holds a check state, so the state is what is looked at.
  connect(TreeView1->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex &parent, int first, int last) {
            QTreeWidgetItem *p = parent.isValid() ? static_cast<QTreeWidgetItem *>(parent.internalPointer()) : nullptr;
            for (int i = first; i <= last; ++i) {
              QTreeWidgetItem *item = p ? p->child(i) : TreeView1->topLevelItem(i);
              if (!item || item->data(0, Qt::CheckStateRole).isValid()) continue;
              item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
              item->setCheckState(0, Qt::Unchecked);
            }
          });
  connect(TreeView1, &FolderTree::folderShown, this, [this](const QString &p) { txtFullPath1->setText(p); });
  connect(TreeView2, &FolderTree::folderShown, this, [this](const QString &p) { txtFullPath2->setText(p); });

  using Run = std::function<void()>;
  const auto item = [](QMenu *menu, const char *name, const char *caption, const char *keys, Run run) {
    return addWindowMenuCommand(menu, name, QString::fromLatin1(caption), QKeySequence(QString::fromLatin1(keys)),
                                std::move(run));
  };
  const Run copy = [this] { ListCheckedFolders(ManipulateOp::Copy); };
  const Run move = [this] { ListCheckedFolders(ManipulateOp::Move); };
  const Run del = [this] { ListCheckedFolders(ManipulateOp::Delete); };
  const Run copyDrives = [this] { ChooseDrivesFor(ManipulateOp::Copy); };
  const Run moveDrives = [this] { ChooseDrivesFor(ManipulateOp::Move); };
  const Run delDrives = [this] { ChooseDrivesFor(ManipulateOp::Delete); };
  const Run checks = [this] { RemoveAllChecks(); };
  const Run backup = [this] { BackupChecked(); };
  const Run size1 = [this] { BranchSize(1); }, size2 = [this] { BranchSize(2); };
  const Run centre = [this] { CentreFormOnMain(this, 1); };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "mnuFile_BranchSize1", "&Branch size (left)", "F5", size1);
  item(file, "mnuFile_BranchSize2", "Branch si&ze (right)", "Ctrl+F5", size2);
  item(file, "mnuFile_Centre", "Centre scree&n", "Ctrl+Shift+F2", centre);
  item(file, "mnuFile_Exit", "E&xit", "Ctrl+Q", [this] {
    result_ = 0;
    reject();
  });
  QMenu *manipulate = menuBar->addMenu(QStringLiteral("&Manipulate"));
  item(manipulate, "mnuManip_Copy", "&Copy folders", "Ctrl+C", copy);
  item(manipulate, "mnuManip_Move", "&Move folders", "Ctrl+X", move);
  item(manipulate, "mnuManip_Delete", "&Delete folders", "Shift+F8", del);
  manipulate->addSeparator();
  item(manipulate, "mnuManip_CopyDrives", "C&opy folders to drives", "F9", copyDrives);
  item(manipulate, "mnuManip_MoveDrives", "Mo&ve folders to drives", "Shift+F9", moveDrives);
  item(manipulate, "mnuManip_DeleteDrives", "Delete folders on d&rives", "Ctrl+F9", delDrives);
  manipulate->addSeparator();
  item(manipulate, "mnuManip_RemoveChecks", "&Remove all checks", "Ctrl+R", checks);
  QMenu *backupMenu = menuBar->addMenu(QStringLiteral("&Backup"));
  item(backupMenu, "mnuBackup_Checked", "Backup &checked dirs.", "F12", backup);
  ApplyMenuFont(menuBar);

  mnuPopupTree1 = new QMenu(this);
  mnuPopupTree1->setObjectName(QStringLiteral("mnuPopupTree1"));
  const auto pop = [this](QMenu *menu, const char *caption, Run run) {
    connect(menu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this, std::move(run));
  };
  pop(mnuPopupTree1, "&Branch size (left)", size1);
  pop(mnuPopupTree1, "Backup &checked dirs.", backup);
  mnuPopupTree1->addSeparator();
  pop(mnuPopupTree1, "&Windows Explorer", [this] { Explore(1, false); });
  pop(mnuPopupTree1, "&Small Explorer", [this] { Explore(1, true); });
  mnuPopupTree1->addSeparator();
  pop(mnuPopupTree1, "&Copy folders", copy);
  pop(mnuPopupTree1, "&Move folders", move);
  pop(mnuPopupTree1, "&Delete folders", del);
  mnuPopupTree1->addSeparator();
  pop(mnuPopupTree1, "&Copy to drives", copyDrives);
  pop(mnuPopupTree1, "&Move to drives", moveDrives);
  pop(mnuPopupTree1, "&Delete on drives", delDrives);
  mnuPopupTree1->addSeparator();
  pop(mnuPopupTree1, "&Remove all checks", checks);
  mnuPopupTree2 = new QMenu(this);
  mnuPopupTree2->setObjectName(QStringLiteral("mnuPopupTree2"));
  pop(mnuPopupTree2, "Branch si&ze (right)", size2);
  mnuPopupTree2->addSeparator();
  pop(mnuPopupTree2, "&Windows Explorer", [this] { Explore(2, false); });
  pop(mnuPopupTree2, "&Small Explorer", [this] { Explore(2, true); });
  for (FolderTree *t : {TreeView1, TreeView2}) t->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TreeView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopupTree1->popup(TreeView1->viewport()->mapToGlobal(at)); });
  connect(TreeView2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopupTree2->popup(TreeView2->viewport()->mapToGlobal(at)); });

  connect(cmdCopyFolder, &QPushButton::clicked, this, copy);
  connect(cmdDeleteFolder, &QPushButton::clicked, this, del);
  connect(cmdCopyFolderToDrives, &QPushButton::clicked, this, copyDrives);
  connect(cmdDeleteOnDrives, &QPushButton::clicked, this, delDrives);
  connect(cmdRemoveChecks, &QPushButton::clicked, this, checks);
  connect(cmdBackup, &QPushButton::clicked, this, backup);
  connect(cmdBranchSize1, &QPushButton::clicked, this, size1);
  connect(cmdBranchSize2, &QPushButton::clicked, this, size2);
  connect(cmdExplorer1, &QPushButton::clicked, this, [this] { Explore(1, false); });
  connect(cmdExplorer2, &QPushButton::clicked, this, [this] { Explore(2, false); });
  connect(cmdSmallExplorer1, &QPushButton::clicked, this, [this] { Explore(1, true); });
  connect(cmdSmallExplorer2, &QPushButton::clicked, this, [this] { Explore(2, true); });
  connect(cmdDeleteFiles, &QPushButton::clicked, this, [this] {
    if (services_.fileDeleter) services_.fileDeleter();
  });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, centre);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
    lstDrives->selectAll();
    lstDrives->setFocus();
  });
  connect(cmdDeSelect, &QPushButton::clicked, this, [this] {
    lstDrives->clearSelection();
    lstDrives->setFocus();
  });
  connect(cmdCancelDriveDelete, &QPushButton::clicked, this, &frmManipulateDirs::CancelDrives);
  connect(cmdProceedOpOnSeveralDrives, &QPushButton::clicked, this, &frmManipulateDirs::ProceedOnSeveralDrives);

  setMinimumSize(twipsToPixels(8200), twipsToPixels(4800));
  resize(twipsToPixels(11000), twipsToPixels(7600));
  restoreWindowPlacement(this, kManipulatePlace, services_.mainWindow);
  for (FolderTree *t : {TreeView1, TreeView2}) t->FillDriveTree();
  SetLeftPath(services_.startFolder);
  SetRightPath(services_.startFolder);
  fillDrives();
}

int frmManipulateDirs::showModal(const ManipulateServices &services, QWidget *parent) {
  Host::current().DialogResult = 0;
  frmManipulateDirs w(services, parent);
  runModal(w);
  Host::current().DialogResult = w.result_;
  return w.result_;
}

void frmManipulateDirs::done(int r) {
  if (running_) {
    // Closing stops the run first; the window goes once it has ended.
    stopCode_ = 27;
    return;
  }
  saveWindowPlacement(this, kManipulatePlace);
  QDialog::done(r);
}

void frmManipulateDirs::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && running_) {
    stopCode_ = 27;
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmManipulateDirs::fillDrives() {
  lstDrives->clear();
  for (const Drive &d : driveTable()) {
    if (d.type == DriveType::CdRom) continue;
    auto *item = new QListWidgetItem(manipulateDriveEntry(d), lstDrives);
    item->setData(Qt::UserRole, d.root);
  }
}

void frmManipulateDirs::SetLeftPath(const QString &path) {
  TreeView1->SetTreePath(path);
  txtFullPath1->setText(TreeView1->currentKey().isEmpty() ? path : TreeView1->currentKey());
}

void frmManipulateDirs::SetRightPath(const QString &path) {
  TreeView2->SetTreePath(path);
  txtFullPath2->setText(TreeView2->currentKey().isEmpty() ? path : TreeView2->currentKey());
}

QStringList frmManipulateDirs::checkedFolders() const {
  QStringList out;
  std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *item) {
    if (!FolderTree::isPlaceholder(item) && item->checkState(0) == Qt::Checked) {
      const QString key = FolderTree::keyOf(item);
      // A drive node names no folder to work on.
      if (!key.isEmpty() && !isDriveRoot(key) && key != QLatin1String("/")) out << key;
    }
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
  };
  for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) walk(TreeView1->topLevelItem(i));
  return out;
}

ManipulateCallbacks frmManipulateDirs::callbacks() {
  ManipulateCallbacks c;
  int step = 0;
  c.keepGoing = [this, step]() mutable {
    if (++step % 16 == 0) QApplication::processEvents();
    return stopCode_ != 27;
  };
  c.progress = [this](const QString &text) {
    lblTypeOfOp->setText(text);
    QApplication::processEvents();
  };
  c.mergeInto = [this](const QString &destination) {
    return msgBox(QStringLiteral("The target folder already exists. Overwrite it ?\r\n\r\n") +
                      QDir::toNativeSeparators(destination) +
                      QStringLiteral("\r\n\r\nN.B.: Source files will overwrite target files with same name.\r\n"),
                  mb::YesNo | mb::Question | mb::DefaultButton2,
                  pending_ == ManipulateOp::Move ? QStringLiteral("MOVING folders") : QStringLiteral("COPYING folders"),
                  this) == mb::Yes;
  };
  c.refused = [this](const QString &problem) { msgBox(problem, mb::OkOnly | mb::Critical, QString(), this); };
  return c;
}

void frmManipulateDirs::report(ManipulateOp op) {
  lblTypeOfOp->clear();
  lblOpPending->clear();
  result_ = 1;
  if (const QString text = manipulateReportText(outcome_, op); !text.isEmpty())
    msgBox(text, mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmManipulateDirs::ListCheckedFolders(ManipulateOp op) {
  if (running_) return;
  const QStringList folders = checkedFolders();
  if (folders.isEmpty()) {
    msgBox(QStringLiteral("No directories have been selected yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString target = QDir::cleanPath(txtFullPath2->text());
  if (op != ManipulateOp::Delete && target.isEmpty()) {
    msgBox(QStringLiteral("No target specified."), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  if (msgBox(manipulateQuestionText(op, int(folders.size()), target, txtFullPath1->text()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  pending_ = op;
  running_ = true;
  stopCode_ = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  outcome_ = manipulateFolders(op, folders, target, callbacks());
  QApplication::restoreOverrideCursor();
  running_ = false;
  if (op != ManipulateOp::Copy) {
    for (FolderTree *t : {TreeView1}) t->FillDriveTree();
    const QString left = txtFullPath1->text();
    SetLeftPath(QFileInfo(left).isDir() ? left : QFileInfo(left).path());
  }
  TreeView2->FillDriveTree();
  SetRightPath(target);
  report(op);
}

void frmManipulateDirs::ChooseDrivesFor(ManipulateOp op) {
  if (running_) return;
  pending_ = op;
  TreeView2->hide();
  lblOpPending->setText(op == ManipulateOp::Copy ? QStringLiteral("COPY")
                        : op == ManipulateOp::Move ? QStringLiteral("MOVE")
                                                   : QStringLiteral("DELETE"));
  Frame1->show();
  lstDrives->setFocus();
}

void frmManipulateDirs::CancelDrives() {
  Frame1->hide();
  TreeView2->show();
}

void frmManipulateDirs::ProceedOnSeveralDrives() {
  if (running_) return;
  QStringList roots, entries;
  for (int i = 0; i < lstDrives->count(); ++i)
    if (lstDrives->item(i)->isSelected()) {
      roots << lstDrives->item(i)->data(Qt::UserRole).toString();
      entries << lstDrives->item(i)->text();
    }
  if (roots.isEmpty()) {
    msgBox(QStringLiteral("No drives have been selected yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QStringList folders = checkedFolders();
  if (folders.isEmpty()) {
    msgBox(QStringLiteral("No directories have been selected yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QString target = QDir::cleanPath(txtFullPath2->text());
  if (frmManipDirsConfirm::showModal(txtFullPath1->text(), target, manipulateDrivesText(pending_, int(folders.size()), int(roots.size())),
                                     this) != 1)
    return;
  txtFullPath2->setText(target);
  running_ = true;
  stopCode_ = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  outcome_ = manipulateOnDrives(pending_, folders, roots, target, callbacks(), [this, &roots, &entries](const QString &root) {
    if (!ConfirmEachDrive()) return true;
    QApplication::restoreOverrideCursor();
    const bool go = msgBox(QStringLiteral("Continue operation with next drive: ") + entries.value(int(roots.indexOf(root))),
                           mb::YesNo | mb::Question, QString(), this) == mb::Yes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return go;
  });
  QApplication::restoreOverrideCursor();
  running_ = false;
  const ManipulateOp op = pending_;
  CancelDrives();
  if (op != ManipulateOp::Copy) {
    TreeView1->FillDriveTree();
    const QString left = txtFullPath1->text();
    SetLeftPath(QFileInfo(left).isDir() ? left : QFileInfo(left).path());
  }
  TreeView2->FillDriveTree();
  SetRightPath(target);
  report(op);
}

void frmManipulateDirs::RemoveAllChecks() {
  QList<QTreeWidgetItem *> ticked;
  std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *item) {
    if (item->checkState(0) == Qt::Checked) ticked << item;
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
  };
  for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) walk(TreeView1->topLevelItem(i));
  if (ticked.isEmpty()) {
    msgBox(QStringLiteral("No folders checked."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Remove checks for [ ") + QString::number(ticked.size()) + QStringLiteral(" ] folders?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  for (QTreeWidgetItem *item : ticked) item->setCheckState(0, Qt::Unchecked);
}

QString frmManipulateDirs::sideFolder(int side) const {
  const QString folder = (side == 1 ? txtFullPath1 : txtFullPath2)->text();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : services_.mainFolder;
}

void frmManipulateDirs::BranchSize(int side) {
  const QString folder = sideFolder(side);
  if (services_.branchSize && !folder.isEmpty()) services_.branchSize(folder, this);
}

void frmManipulateDirs::BackupChecked() {
  const QStringList folders = checkedFolders();
  if (folders.isEmpty()) {
    msgBox(QStringLiteral("No folders checked."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (services_.backup) services_.backup(folders, this);
}

void frmManipulateDirs::Explore(int side, bool small) {
  const QString folder = sideFolder(side);
  if (folder.isEmpty()) return;
  if (!small)
    ExploreFolder(folder, this);
  else if (services_.smallExplorer)
    services_.smallExplorer(folder);
}

}  // namespace vh::shelver
