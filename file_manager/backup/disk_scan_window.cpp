#include "file_manager/backup/disk_scan_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/two_drive/branch_info_window.h"

namespace vh::shelver {

namespace {
QString sizeOrZero(const Drive &d, qint64 bytes) {
  if (!d.ready || bytes <= 0) return QStringLiteral("0");
  return formatNumber(double(bytes), QStringLiteral("###,###,###"));
}
}  // namespace

QString diskScanDefaultAllowed() { return QStringLiteral("~,'_-+()[]{}&%#$!"); }

QString diskScanDriveEntry(const Drive &drive) {
  QString entry = QString(drive.letter).toLower() + QLatin1Char(':');
  if (!drive.name.trimmed().isEmpty()) entry += QStringLiteral(" [") + drive.name.trimmed() + QLatin1Char(']');
  return entry;
}

QString diskScanDriveBlock(const Drive &drive) {
  const QString entry = diskScanDriveEntry(drive);
  const QString crlf = QStringLiteral("\r\n");
  return crlf + QStringLiteral("Disk ") + entry.left(3).toUpper() + crlf + QStringLiteral("Drive type        ") +
         driveTypeText(drive.type) + crlf + QStringLiteral("Total disk space  ") + sizeOrZero(drive, drive.totalBytes) +
         QStringLiteral(" bytes") + crlf + QStringLiteral("Free disk space   ") + sizeOrZero(drive, drive.freeBytes) +
         QStringLiteral(" bytes") + crlf + QStringLiteral("Volume label      ") + entry.mid(2).trimmed() + crlf;
}

bool diskScanConsiders(const Drive &drive, bool diskettes) {
  const QChar letter = drive.letter.toUpper();
  if (letter >= QLatin1Char('C')) return true;
  return diskettes && (letter == QLatin1Char('A') || letter == QLatin1Char('B'));
}

bool diskScanOffers(const Drive &drive) {
  const QChar letter = drive.letter.toUpper();
  return letter == QLatin1Char('A') || letter == QLatin1Char('B') || drive.type == DriveType::Removable ||
         drive.type == DriveType::Fixed;
}

frmDiskScan::frmDiskScan(ShelverSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmDiskScan"));
  setWindowTitle(QStringLiteral("Scan disk drive"));
  keptFolder_ = QDir::currentPath();
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Available disk drives"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Drive information"), this), 0, 1);
  lstAllDrives = objectNamed(new QListWidget(this), "lstAllDrives");
  lstAllDrives->setSortingEnabled(true);
  grid->addWidget(lstAllDrives, 1, 0);
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Text1->setReadOnly(true);
  grid->addWidget(Text1, 1, 1);

  auto *options = new QGroupBox(this);
  auto *ov = new QVBoxLayout(options);
  chkFileNames = objectNamed(new QCheckBox(QStringLiteral("Scan file names"), options), "chkFileNames");
  chkFolderNames = objectNamed(new QCheckBox(QStringLiteral("Scan folder names"), options), "chkFolderNames");
  chkZeroSize = objectNamed(new QCheckBox(QStringLiteral("Report files of zero size"), options), "chkZeroSize");
  chkDiskettes = objectNamed(new QCheckBox(QStringLiteral("Scan diskette drives"), options), "chkDiskettes");
  for (QCheckBox *c : {chkFileNames, chkFolderNames, chkZeroSize, chkDiskettes}) ov->addWidget(c);
  auto *allowedRow = new QHBoxLayout;
  txtAllowedChars = objectNamed(new QLineEdit(options), "txtAllowedChars");
  allowedRow->addWidget(txtAllowedChars);
  allowedRow->addWidget(new QLabel(QStringLiteral("Other characters in names \nof files or folders. A-Z, a-z, \n"
                                                  "0-9, space always allowed."),
                                   options));
  ov->addLayout(allowedRow);
  grid->addWidget(options, 2, 0);

  auto *foundBox = new QVBoxLayout;
  foundBox->addWidget(new QLabel(QStringLiteral("Files / folders found"), this));
  lblFilesFound = objectNamed(new QLabel(this), "lblFilesFound");
  foundBox->addWidget(lblFilesFound);
  foundBox->addStretch(1);
  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdStop = objectNamed(new QPushButton(QStringLiteral("Stop scan now"), this), "cmdStop");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdCancel");
  for (QPushButton *b : {cmdProceed, cmdStop, cmdCancel}) buttons->addWidget(b);
  foundBox->addLayout(buttons);
  grid->addLayout(foundBox, 2, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);

  chkFileNames->setChecked(settings_.number(diskscanline::FileNames) == 1);
  chkFolderNames->setChecked(settings_.number(diskscanline::FolderNames) == 1);
  chkZeroSize->setChecked(settings_.number(diskscanline::ZeroSize) == 1);
  chkDiskettes->setChecked(settings_.number(diskscanline::Diskettes) == 1);
  QString allowed = settings_.text(diskscanline::Allowed);
  if (allowed.isEmpty()) {
    allowed = diskScanDefaultAllowed();
    settings_.set(diskscanline::Allowed, allowed);
  }
  txtAllowedChars->setText(allowed);
  // Each option is kept the moment it changes, so a scan the user stops
  // and a window closed by its box leave the same settings.
  const auto keep = [this](QCheckBox *box, int line) {
    connect(box, &QCheckBox::toggled, this, [this, line](bool on) { settings_.set(line, on ? 1 : 0); });
  };
  keep(chkFileNames, diskscanline::FileNames);
  keep(chkFolderNames, diskscanline::FolderNames);
  keep(chkZeroSize, diskscanline::ZeroSize);
  keep(chkDiskettes, diskscanline::Diskettes);
  connect(chkDiskettes, &QCheckBox::toggled, this, [this] { FillDriveInformation(); });
  connect(txtAllowedChars, &QLineEdit::textChanged, this,
          [this](const QString &text) { settings_.set(diskscanline::Allowed, text); });
  connect(cmdProceed, &QPushButton::clicked, this, &frmDiskScan::ScanCheckedDrives);
  connect(cmdStop, &QPushButton::clicked, this, [this] { stop_ = true; });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  FillDriveInformation();
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(twipsToPixels(9600), twipsToPixels(6400));
}

frmDiskScan::~frmDiskScan() { QDir::setCurrent(keptFolder_); }

void frmDiskScan::FillDriveInformation() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lstAllDrives->clear();
  QString info;
  const bool diskettes = chkDiskettes->isChecked();
  for (const Drive &d : driveTable()) {
    if (!diskScanConsiders(d, diskettes)) continue;
    info += diskScanDriveBlock(d);
    if (!diskScanOffers(d)) continue;
    auto *item = new QListWidgetItem(diskScanDriveEntry(d), lstAllDrives);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, d.root);
  }
  Text1->setPlainText(info);
  QApplication::restoreOverrideCursor();
}

void frmDiskScan::ScanCheckedDrives() {
  lblFilesFound->clear();
  found_ = 0;
  scanned_.clear();
  QStringList roots;
  for (int i = 0; i < lstAllDrives->count(); ++i)
    if (lstAllDrives->item(i)->checkState() == Qt::Checked) roots << lstAllDrives->item(i)->data(Qt::UserRole).toString();
  if (roots.isEmpty()) {
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
    msgBox(QStringLiteral("No drives selected yet !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  stop_ = false;
  BranchInfoHooks hooks;
  hooks.stopRequested = [this] { return stop_; };
  hooks.walked = [this](const BranchInfoCounts &counts) {
    found_ += counts.corruptFileCount + counts.corruptDirCount;
    lblFilesFound->setText(QString::number(found_));
  };
  for (const QString &root : roots) {
    // The user's stop ends the whole run, not only the drive being walked.
    if (stop_) break;
    QDir::setCurrent(root);
    scanned_ << root;
    frmBranchInfo::showModal(99, root, QStringLiteral("*.*"), this, hooks);
  }
}

void frmDiskScan::showModal(ShelverSettings &settings, QWidget *parent) {
  frmDiskScan w(settings, parent);
  runModal(w);
}

}  // namespace vh::shelver
