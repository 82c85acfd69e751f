#include "common/core/backup_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

namespace {

BackupFolderPicker &folderPicker() {
  static BackupFolderPicker picker;
  return picker;
}

bool folderExists(const QString &folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

}  // namespace

void setBackupFolderPicker(BackupFolderPicker picker) { folderPicker() = std::move(picker); }

QString invalidBackupFolderText(const QString &folder) {
  return joinLines({QStringLiteral("The following is not a valid folder"), QString(), folder, QString(),
                    QStringLiteral("Please enter/select another.")});
}

frmBackup::frmBackup(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBackup"));
  setWindowTitle(QStringLiteral("Backup parameters"));
  Host &h = Host::current();
  const QString prefix =
      h.value(QStringLiteral("Backup.FilePrefix"), QString(programTitle() + QStringLiteral("_BackUp_"))).toString();

  cmbInterval = objectNamed(new QComboBox(this), "cmbInterval");
  for (int i = 0; i <= kMaxBackupInterval; ++i) cmbInterval->addItem(QLatin1Char(' ') + QString::number(i));
  chkAutoDelete = newCheckBox("chkAutoDelete", QStringLiteral("Automatically delete backup files on proper exit"));
  chkAutoDelete->setParent(this);
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  lblDirectory = objectNamed(new QLabel(this), "lblDirectory");
  imgGetFolder = objectNamed(new QToolButton(this), "imgGetFolder");
  imgGetFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  imgGetFolder->setToolTip(QStringLiteral("Set folder for backup files"));
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept->setDefault(true);

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Frequency of backup in minutes"), this), 0, 0);
  grid->addWidget(cmbInterval, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("A value of 0 means no backup"), this), 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Folder for temporarily saved files"), this), 2, 0, 1, 2);
  auto *folderRow = new QHBoxLayout;
  folderRow->addWidget(Text1, 1);
  folderRow->addWidget(imgGetFolder);
  grid->addLayout(folderRow, 3, 0, 1, 2);
  auto *existsRow = new QHBoxLayout;
  existsRow->addWidget(new QLabel(QStringLiteral("Directory exists ?"), this));
  existsRow->addWidget(lblDirectory);
  existsRow->addStretch();
  grid->addLayout(existsRow, 4, 0, 1, 2);
  const QString numbers =
      h.value(QStringLiteral("Backup.NumbersText"), QStringLiteral("1,2,3, etc. and have")).toString();
  grid->addWidget(new QLabel(QStringLiteral("Files are named ") + prefix + numbers, this), 5, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("the extension .RTF, .HTM or .ASC depending on file type"), this), 6, 0, 1, 2);
  grid->addWidget(chkAutoDelete, 7, 0, 1, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  const int interval = h.setting(backuprole::Interval, 0).toInt();
  cmbInterval->setCurrentIndex(std::clamp(interval, 0, kMaxBackupInterval));
  chkAutoDelete->setChecked(h.setting(backuprole::AutoDelete, 0).toInt() == 1);
  QString folder = h.setting(backuprole::Folder).toString();
  if (folder.isEmpty()) folder = programFolder();
  Text1->setText(folder);
  h.setSetting(backuprole::Folder, folder);
  checkFolder();

  connect(Text1, &QLineEdit::textChanged, this, [this](const QString &text) {
    Host::current().setSetting(backuprole::Folder, text);
    checkFolder();
  });
  connect(chkAutoDelete, &QCheckBox::toggled, this,
          [](bool on) { Host::current().setSetting(backuprole::AutoDelete, on ? 1 : 0); });
  connect(imgGetFolder, &QToolButton::clicked, this, &frmBackup::imgGetFolder_Click);
  connect(cmdAccept, &QPushButton::clicked, this, &frmBackup::cmdAccept_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyUserFontToControls(this, 0);
}

void frmBackup::showModal(QWidget *parent) {
  frmBackup window(parent ? parent : Host::current().mainWindow());
  // Centred at the size it shows in, not at the size of a window not yet laid out.
  window.adjustSize();
  if (Host::current().mainWindow()) CentreFormOnMain(&window, 0);
  runModal(window);
}

QString frmBackup::showForFolder(const QString &start, QWidget *parent) {
  frmBackup window(parent ? parent : Host::current().mainWindow());
  if (!start.isEmpty() && Host::current().setting(backuprole::Folder).toString().isEmpty()) window.Text1->setText(start);
  runModal(window);
  return window.result() == QDialog::Accepted ? window.Text1->text() : QString();
}

void frmBackup::checkFolder() {
  lblDirectory->setText(folderExists(Text1->text()) ? QStringLiteral("YES") : QStringLiteral("NO"));
}

void frmBackup::imgGetFolder_Click() {
  const QString chosen = folderPicker() ? folderPicker()(this)
                                        : BrowseForFolderPath(QStringLiteral("Set folder for backup files"));
  if (!chosen.isEmpty()) Text1->setText(QDir::cleanPath(chosen));
}

void frmBackup::cmdAccept_Click() {
  const QString folder = Text1->text();
  Host::current().setSetting(backuprole::Folder, folder);
  checkFolder();
  if (!folderExists(folder)) {
    msgBox(invalidBackupFolderText(folder), mb::OkOnly | mb::Critical);
    return;
  }
  Host::current().setSetting(backuprole::Interval, cmbInterval->currentText().trimmed().toInt());
  accept();
}

}  // namespace vh
