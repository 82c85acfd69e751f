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

frmDirOps::frmDirOps(const QString &currentFolder, QWidget *parent, std::function<void()> sizeOfBranch)
    : QDialog(parent) {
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
  connect(cmdSizeOfBranch, &QPushButton::clicked, this, [sizeOfBranch = std::move(sizeOfBranch)] {
    if (sizeOfBranch)
      sizeOfBranch();
    else
      ShowOptionNotAvailable();
  });
  ApplyWindowStyle(this);
  resize(sizeHint().expandedTo(QSize(520, 360)));
  CentreFormOnScreen(this, parent);
}

int frmDirOps::choose(const QString &currentFolder, QWidget *parent, std::function<void()> sizeOfBranch) {
  frmDirOps w(currentFolder, parent, std::move(sizeOfBranch));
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

}  // namespace vh::shelver
