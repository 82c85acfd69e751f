#include "common/database_windows/database_info.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/database_windows/export_dialogs.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"

namespace vh {

frmDBInfo::frmDBInfo(const QStringList &lines, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDBInfo"));
  const DatabaseProgram program = exportChoices().program;
  setWindowTitle(program == DatabaseProgram::Vault ? QStringLiteral("Info on database and text")
                                                   : QStringLiteral("Database information"));
  auto *layout = new QVBoxLayout(this);
  lblInfo = objectNamed(new QLabel(lines.join(QLatin1Char('\n')), this), "lblInfo");
  lblInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblInfo);
  Command1 = objectNamed(new QPushButton(program == DatabaseProgram::Tabulist ? QStringLiteral("&Ok") : QStringLiteral("Ok"), this), "Command1");
  layout->addWidget(Command1, 0, Qt::AlignRight);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  PlaceDatabaseDialog(this, parent);
}

void frmDBInfo::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmDBInfo::showModal(const QStringList &lines, QWidget *parent) {
  frmDBInfo box(lines, parent);
  runModal(box);
}

namespace {

QString infoNumber(double v) {
  const QString s = formatNumber(v, QStringLiteral("###,###,###"));
  return s.isEmpty() ? QStringLiteral("0") : s;
}

QString infoStamp(const QFileInfo &info) {
  return formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm"));
}

QString infoTime() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }

QString infoDate() { return formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")); }

}  // namespace

QStringList viewerInfoLines(const QString &tablePath, quint32 recordCount, int fieldCount) {
  const QFileInfo info(tablePath);
  return {QStringLiteral("Database  ") + info.fileName(),
          QStringLiteral("Archived   ") + infoStamp(info),
          QStringLiteral("File size   ") + infoNumber(double(info.size())),
          QStringLiteral("Records   ") + QString::number(recordCount),
          QStringLiteral("Fields   ") + QString::number(fieldCount),
          QStringLiteral("Folder   ") + QDir::toNativeSeparators(info.absolutePath()),
          QStringLiteral("Time   ") + infoTime(),
          QStringLiteral("Date   ") + infoDate()};
}

QStringList databaseInfoLines(const QString &tablePath, quint32 recordCount, int fieldCount) {
  const QFileInfo info(tablePath);
  // The long name is the one the folder lists for the file.
  QString longName = info.fileName();
  const QStringList listed = info.absoluteDir().entryList({info.fileName()}, QDir::Files);
  if (!listed.isEmpty()) longName = listed.first();
  return {QStringLiteral("Database  ") + QDir::toNativeSeparators(info.absoluteFilePath()),
          QStringLiteral("Long name  ") + longName,
          QStringLiteral("Records   ") + infoNumber(recordCount),
          QStringLiteral("Fields   ") + QString::number(fieldCount),
          QStringLiteral("Archived   ") + infoStamp(info),
          QStringLiteral("File size   ") + infoNumber(double(info.size())),
          QStringLiteral("Folder   ") + QDir::toNativeSeparators(info.absolutePath()),
          QStringLiteral("Time   ") + infoTime(),
          QStringLiteral("Date   ") + infoDate()};
}

}  // namespace vh
