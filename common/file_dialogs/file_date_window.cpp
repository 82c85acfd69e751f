#include "common/file_dialogs/file_date_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_operations.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmFileDate::frmFileDate(QWidget *parent, const QDate &today) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFileDate"));
  Host &h = Host::current();
  setWindowTitle(QStringLiteral("Set date stamp for ") + QString::number(h.value(QStringLiteral("FileStampCount"), 0).toInt()) +
                 QStringLiteral(" selected files"));
  frmDateFilter = objectNamed(new QGroupBox(QStringLiteral("Specify new date stamp"), this), "frmDateFilter");
  lstMonths = objectNamed(new QComboBox(frmDateFilter), "lstMonths");
  lstDays = objectNamed(new QComboBox(frmDateFilter), "lstDays");
  lstYears = objectNamed(new QComboBox(frmDateFilter), "lstYears");
  lstMonths->addItems(monthNames());
  for (int d = 1; d <= 31; ++d) lstDays->addItem(QString::number(d));
  for (int y = 2000; y <= 2050; ++y) lstYears->addItem(QString::number(y));
  lstMonths->setCurrentIndex(today.month() - 1);
  lstDays->setCurrentIndex(today.day() - 1);
  lstYears->setCurrentIndex(today.year() >= 2000 && today.year() <= 2050 ? today.year() - 2000 : 0);
  auto *grid = new QHBoxLayout(frmDateFilter);
  grid->addWidget(lstMonths, 2);
  grid->addWidget(lstDays, 1);
  grid->addWidget(lstYears, 1);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdProceed->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frmDateFilter);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, &frmFileDate::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &frmFileDate::CancelChoice);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(420, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmFileDate::showModal(QWidget *parent) {
  frmFileDate w(parent);
  runModal(w);
}

QDate frmFileDate::chosenDay() const {
  return stampDate(lstMonths->currentIndex() + 1, lstDays->currentIndex() + 1, lstYears->currentText().toInt());
}

void frmFileDate::Proceed() {
  const int month = lstMonths->currentIndex() + 1, day = lstDays->currentIndex() + 1;
  const int year = lstYears->currentText().toInt();
  if (!chosenDay().isValid()) {
    msgBox(impossibleDayText(month, day, year), mb::OkOnly | mb::Exclamation);
    return;
  }
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileStampDate"), QStringLiteral("%1/%2/%3")
                                                  .arg(month, 2, 10, QLatin1Char('0'))
                                                  .arg(day, 2, 10, QLatin1Char('0'))
                                                  .arg(lstYears->currentText()));
  h.DialogResult = 1;
  done(QDialog::Accepted);
}

void frmFileDate::CancelChoice() {
  Host::current().DialogResult = 0;
  done(QDialog::Rejected);
}

std::optional<FileStampRun> askAndStampFiles(QWidget *parent, const QString &folder, const QStringList &names) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileStampCount"), int(names.size()));
  h.DialogResult = 0;
  frmFileDate::showModal(parent);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result != 1) return std::nullopt;
  FileStampRun run;
  run.stamp = h.value(QStringLiteral("FileStampDate")).toString();
  const QDate day = QDate::fromString(run.stamp, QStringLiteral("MM/dd/yyyy"));
  // The files' own times are set; the system clock is never touched.
  const QTime now = QTime::currentTime();
  for (const QString &name : names) {
    if (const QString why = stampFileDate(joinFolderName(folder, name), day, now); why.isEmpty())
      ++run.stamped;
    else
      run.failures.append(name + QStringLiteral(": ") + why);
  }
  return run;
}

bool StampFileDatesThroughWindow(const QString &folder, const QStringList &names, QWidget *parent) {
  const std::optional<FileStampRun> run = askAndStampFiles(parent, folder, names);
  if (!run) return false;
  if (!run->failures.isEmpty()) msgBox(unstampedFilesText(run->failures), mb::OkOnly | mb::Exclamation);
  return true;
}

}  // namespace vh
