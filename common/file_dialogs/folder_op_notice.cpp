#include "common/file_dialogs/folder_op_notice.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"

namespace vh {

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

}  // namespace vh
