#include "file_manager/main_window/access_log_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/core/host.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/core/control_helpers.h"
#include "file_manager/core/access_log.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

frmViewLogFile::frmViewLogFile(AccessLog &log, ShelverSettings &settings, QWidget *parent)
    : QDialog(parent), log_(log), settings_(settings) {
  setObjectName(QStringLiteral("frmViewLogFile"));
  setWindowTitle(QStringLiteral("Viewing log file"));
  auto *grid = new QGridLayout(this);
  lstLog = new QListWidget(this);
  lstLog->setObjectName(QStringLiteral("lstLog"));
  grid->addWidget(lstLog, 0, 0, 1, 4);
  chkOnlyUpdateFileInLogList = new QCheckBox(QStringLiteral("Only update files in list (no double listings)"), this);
  chkOnlyUpdateFileInLogList->setChecked(settings_.number(line::LogOnlyUpdate) == 1);
  grid->addWidget(chkOnlyUpdateFileInLogList, 1, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Log file:"), this), 2, 0);
  txtLogFile = new QLineEdit(settings_.text(line::AccessLogFile), this);
  grid->addWidget(txtLogFile, 2, 1, 1, 3);
  cmdRead = new QPushButton(QStringLiteral("&Read log file"), this);
  cmdSave = new QPushButton(QStringLiteral("&Save"), this);
  cmdView = new QPushButton(QStringLiteral("&View file"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  grid->addWidget(cmdRead, 3, 0);
  grid->addWidget(cmdSave, 3, 1);
  grid->addWidget(cmdView, 3, 2);
  grid->addWidget(cmdExit, 3, 3);
  connect(chkOnlyUpdateFileInLogList, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(line::LogOnlyUpdate, on ? 1 : 0); });
  connect(txtLogFile, &QLineEdit::textChanged, this,
          [this](const QString &t) { settings_.set(line::AccessLogFile, t.trimmed()); });
  connect(cmdRead, &QPushButton::clicked, this, &frmViewLogFile::ReadLogFile);
  connect(cmdSave, &QPushButton::clicked, this, &frmViewLogFile::SaveLogFile);
  connect(cmdView, &QPushButton::clicked, this, &frmViewLogFile::ViewSelectedFile);
  connect(lstLog, &QListWidget::itemDoubleClicked, this, &frmViewLogFile::ViewSelectedFile);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  resize(720, 480);
  fill();
}

void frmViewLogFile::showModal(AccessLog &log, ShelverSettings &settings, QWidget *parent) {
  frmViewLogFile w(log, settings, parent);
  runModal(w);
}

void frmViewLogFile::fill() {
  lstLog->clear();
  for (const QString &e : log_.entries)
    if (!e.trimmed().isEmpty()) lstLog->addItem(e);
  if (lstLog->count() > 0) lstLog->setCurrentRow(lstLog->count() - 1);
}

void frmViewLogFile::ReadLogFile() {
  QString path = txtLogFile->text().trimmed();
  AccessLog read;
  if (!vh::shelver::ReadAccessLog(read, path, false)) return;
  log_ = read;
  settings_.set(line::AccessLogFile, path);
  fill();
}

bool frmViewLogFile::SaveLogFile() {
  const QString path = txtLogFile->text().trimmed();
  if (path.isEmpty()) {
    msgBox(QStringLiteral("Enter the path of the log file first."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (!SaveAccessLog(log_, path)) return false;
  settings_.set(line::AccessLogFile, path);
  // A log that exists now takes the files opened from here on.
  if (log_.count < 0) log_.count = int(log_.entries.size());
  return true;
}

void frmViewLogFile::ViewSelectedFile() {
  const QListWidgetItem *item = lstLog->currentItem();
  const QString path = item ? accessLogPath(item->text()) : QString();
  if (path.isEmpty()) {
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!dispatchContext().ops) return;
  FileOps &ops = *dispatchContext().ops;
  const QFileInfo info(QFileInfo::exists(path) ? path : nativeListPath(path));
  ops.FileOpName = info.filePath();
  ops.FileOpFolder = info.absolutePath();
  LoadFileByType(0, 0, 0);
}

}  // namespace vh::shelver
