#include "database_editor/directory_info_window.h"

#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"

namespace vh::vault {

namespace {

// A count or size in thousands; 0 shows as "0", not as nothing.
QString amount(double value) {
  return value == 0 ? QStringLiteral("0") : formatNumber(value, QStringLiteral("###,###,###"));
}

}  // namespace

QStringList directoryInfoLines(const DirectoryFacts &facts, const QDateTime &now) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  QStringList out;
  out << QStringLiteral("No. of files      ") + QStringLiteral(" %1").arg(facts.fileCount);
  out << QStringLiteral("Total size         ") + amount(facts.totalSize);
  out << QStringLiteral("File template     ") + facts.pattern;
  out << QStringLiteral("Time       ") + now.time().toString(QStringLiteral("hh:mm:ss"));
  out << QStringLiteral("Date       ") + english.toString(now.date(), QStringLiteral("dddd, MMM d yyyy"));
  const QStorageInfo drive(facts.folder);
  const bool readable = drive.isValid() && drive.isReady();
  out << QStringLiteral("Total space     ") + (readable ? amount(double(drive.bytesTotal())) : QString());
  out << QStringLiteral("Free space      ") + (readable ? amount(double(drive.bytesAvailable())) : QString());
  return out;
}

frmFileInfo::frmFileInfo(const DirectoryFacts &facts, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFileInfo"));
  setWindowTitle(QStringLiteral("Information on current directory"));
  const QStringList texts = directoryInfoLines(facts, QDateTime::currentDateTime());
  frameFolder = new QGroupBox(QLatin1Char(' ') + QDir::toNativeSeparators(facts.folder) + QLatin1Char(' '), this);
  frameDrive = new QGroupBox(this);
  auto *folderLines = new QVBoxLayout(frameFolder);
  auto *driveLines = new QVBoxLayout(frameDrive);
  for (int i = 0; i < texts.size(); ++i) {
    auto *l = new QLabel(texts[i], i < 5 ? frameFolder : frameDrive);
    l->setObjectName(QStringLiteral("lblInfo%1").arg(i));
    (i < 5 ? folderLines : driveLines)->addWidget(l);
    lines << l;
  }
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frameFolder);
  layout->addWidget(frameDrive);
  layout->addWidget(cmdOk, 0, Qt::AlignHCenter);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  setMinimumWidth(420);
}

void frmFileInfo::showModal(const DirectoryFacts &facts, QWidget *parent) {
  frmFileInfo window(facts, parent);
  runModal(window);
}

}  // namespace vh::vault
