#include "file_manager/main_window/folder_op_windows.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"

namespace vh::shelver {

QStringList folderOpsEntries() {
  const QString pad(6, QLatin1Char(' '));
  QStringList entries;
  for (const char *text : {"Make folder under this one", "Rename the current folder     Ctrl-F8", "Copy the current folder",
                           "Move the current folder", "Delete the current folder", "Manipulate several folders    Ctrl-M",
                           "Set short term folder", "Goto short term folder"})
    entries << pad + QString::fromLatin1(text);
  return entries;
}

frmDirOps::frmDirOps(const QString &currentFolder, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDirOps"));
  setWindowTitle(QStringLiteral("Folder operations"));
  auto *layout = new QVBoxLayout(this);
  lstTopics = new QListWidget(this);
  lstTopics->addItems(folderOpsEntries());
  lstTopics->setCurrentRow(0);
  lstTopics->installEventFilter(this);
  layout->addWidget(lstTopics);
  auto *facts = new QGridLayout;
  facts->addWidget(new QLabel(QStringLiteral("Current folder ( in tree on left of screen )"), this), 0, 0);
  txtCurDir = new QLineEdit(QDir::toNativeSeparators(currentFolder), this);
  txtCurDir->setReadOnly(true);
  facts->addWidget(txtCurDir, 1, 0);
  facts->addWidget(new QLabel(QStringLiteral("Last section of full path"), this), 2, 0);
  const QString clean = QDir::cleanPath(currentFolder);
  txtCurDirEnd = new QLineEdit(clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1), this);
  txtCurDirEnd->setReadOnly(true);
  facts->addWidget(txtCurDirEnd, 3, 0);
  layout->addLayout(facts);
  auto *buttons = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdExitFrame = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdTodayFolders = new QPushButton(QStringLiteral("&Today's folders"), this);
  cmdFavouriteLocations = new QPushButton(QStringLiteral("&Favourite locations"), this);
  cmdSizeOfBranch = new QPushButton(QStringLiteral("&Size of branch"), this);
  for (QPushButton *b : {cmdAccept, cmdExitFrame, cmdTodayFolders, cmdFavouriteLocations, cmdSizeOfBranch}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, &frmDirOps::Proceed);
  connect(lstTopics, &QListWidget::itemDoubleClicked, this, &frmDirOps::Proceed);
  connect(cmdExitFrame, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdFavouriteLocations, &QPushButton::clicked, this, [this] { choose(88); });
  connect(cmdTodayFolders, &QPushButton::clicked, this, [this] { choose(99); });
  // The size of a branch has no window in this installation yet.
  connect(cmdSizeOfBranch, &QPushButton::clicked, this, [] { ShowOptionNotAvailable(); });
  ApplyWindowStyle(this);
  resize(sizeHint().expandedTo(QSize(520, 360)));
  CentreFormOnScreen(this, parent);
}

int frmDirOps::choose(const QString &currentFolder, QWidget *parent) {
  frmDirOps w(currentFolder, parent);
  runModal(w);
  return w.FolderOpChoice;
}

void frmDirOps::Proceed() {
  if (lstTopics->currentRow() >= 0) choose(lstTopics->currentRow() + 1);
}

void frmDirOps::choose(int choice) {
  FolderOpChoice = choice;
  accept();
}

bool frmDirOps::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstTopics && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Proceed();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmFolderOps::frmFolderOps(const QString &kind, const QString &folder, const QString &target, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmFolderOps"));
  setWindowTitle(QStringLiteral("Folder operations"));
  auto *layout = new QVBoxLayout(this);
  frameFolderOp = new QGroupBox(this);
  auto *inner = new QVBoxLayout(frameFolderOp);
  lblTypeOfOp = new QLabel(kind, frameFolderOp);
  lblFolderName = new QLabel(QDir::toNativeSeparators(folder), frameFolderOp);
  lblTargetFolder = new QLabel(QStringLiteral("to Target"), frameFolderOp);
  lblTargetFolderName = new QLabel(QDir::toNativeSeparators(target), frameFolderOp);
  lblFile = new QLabel(frameFolderOp);
  for (QLabel *l : {lblTypeOfOp, lblFolderName, lblTargetFolder, lblTargetFolderName, lblFile}) inner->addWidget(l);
  lblFile->setTextFormat(Qt::PlainText);
  layout->addWidget(frameFolderOp);
  ApplyWindowStyle(this);
  resize(QSize(560, sizeHint().height()));
  CentreFormOnScreen(this, parent);
}

void frmFolderOps::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    stopAsked = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmFolderOps::reject() { stopAsked = true; }

frmFolderOpNotify::frmFolderOpNotify(const QString &caption, const QString &source, const QString &target,
                                     const QString &explorerFolder, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmFolderOpNotify"));
  setWindowTitle(QStringLiteral("Folder operation"));
  auto *layout = new QVBoxLayout(this);
  Frame1 = new QGroupBox(caption, this);
  auto *grid = new QGridLayout(Frame1);
  Label2 = new QLabel(QStringLiteral("Source"), Frame1);
  Label3 = new QLabel(QStringLiteral("Target"), Frame1);
  lblSource = new QLabel(QDir::toNativeSeparators(source), Frame1);
  lblTarget = new QLabel(QDir::toNativeSeparators(target), Frame1);
  for (QLabel *l : {lblSource, lblTarget}) {
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
  }
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(lblSource, 0, 1);
  grid->addWidget(Label3, 1, 0);
  grid->addWidget(lblTarget, 1, 1);
  grid->setColumnStretch(1, 1);
  Label3->setVisible(!target.isEmpty());
  lblTarget->setVisible(!target.isEmpty());
  layout->addWidget(Frame1);
  auto *buttons = new QHBoxLayout;
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdExplorer = new QPushButton(QStringLiteral("&Explorer"), this);
  cmdRecycle = new QPushButton(QStringLiteral("&Recycle Bin"), this);
  for (QPushButton *b : {cmdExit, cmdExplorer, cmdRecycle}) buttons->addWidget(b);
  layout->addLayout(buttons);
  cmdExit->setDefault(true);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdExplorer, &QPushButton::clicked, this, [this, explorerFolder] { ExploreFolder(explorerFolder, this); });
  connect(cmdRecycle, &QPushButton::clicked, this, [this] { ShowRecycleBin(this); });
  ApplyWindowStyle(this);
  resize(QSize(600, sizeHint().height()));
  CentreFormOnScreen(this, parent);
}

void frmFolderOpNotify::showModal(const QString &caption, const QString &source, const QString &target,
                                  const QString &explorerFolder, QWidget *parent) {
  frmFolderOpNotify w(caption, source, target, explorerFolder, parent);
  runModal(w);
}

}  // namespace vh::shelver
