#include "html_editor/frame/set_directory_window.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"

namespace vh::pagewright {

namespace {
constexpr char kParentEntry[] = "..";
}

frmSetDirectory::frmSetDirectory(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSetDirectory"));
  setWindowTitle(QStringLiteral("Set current directory"));
  Drive1 = objectNamed(new QComboBox(this), "Drive1");
  Dir1 = objectNamed(new QListWidget(this), "Dir1");
  File1 = objectNamed(new QListWidget(this), "File1");
  File1->setSelectionMode(QAbstractItemView::NoSelection);
  lblFolder = objectNamed(new QLabel(this), "lblFolder");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *grid = new QGridLayout(this);
  grid->addWidget(lblFolder, 0, 0, 1, 2);
  grid->addWidget(Drive1, 1, 0);
  grid->addWidget(Dir1, 2, 0);
  grid->addWidget(File1, 1, 1, 2, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 3, 0, 1, 2);
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) Drive1->addItem(QDir::toNativeSeparators(volume.rootPath()));
  connect(Drive1, &QComboBox::activated, this, [this](int index) { ShowFolder(Drive1->itemText(index)); });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
    QDir dir(folder_);
    if (item->text() == QLatin1String(kParentEntry) ? dir.cdUp() : dir.cd(item->text())) ShowFolder(dir.absolutePath());
  });
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    NewCurrentFolder = QDir::toNativeSeparators(folder_);
    Host::current().DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    NewCurrentFolder.clear();
    reject();
  });
  ShowFolder(QDir::currentPath());
  ApplyUserFontToControls(this, 0);
  resize(sizeHint().expandedTo(QSize(560, 380)));
  CentreFormOnScreen(this, parent);
}

void frmSetDirectory::ShowFolder(const QString &folder) {
  const QDir dir(folder);
  if (!dir.exists()) return;
  folder_ = dir.absolutePath();
  lblFolder->setText(QDir::toNativeSeparators(folder_));
  Dir1->clear();
  QDir up(folder_);
  if (up.cdUp()) Dir1->addItem(QLatin1String(kParentEntry));
  Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  File1->clear();
  File1->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
  // The drive list shows the volume the folder lies on.
  const int drive = Drive1->findText(QDir::toNativeSeparators(QStorageInfo(folder_).rootPath()));
  if (drive >= 0) Drive1->setCurrentIndex(drive);
}

QString frmSetDirectory::choose(QWidget *parent) {
  frmSetDirectory w(parent);
  runModal(w);
  return w.NewCurrentFolder;
}

}  // namespace vh::pagewright
