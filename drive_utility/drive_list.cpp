#include "drive_utility/drive_list.h"

#include <QFileInfo>

#include <QDir>

#include "common/platform/system/udisks.h"

namespace vh::drive_utility {

DriveTypeAndLabel ReadDriveTypeAndLabel(const Drive &drive) {
  DriveTypeAndLabel r;
  r.type = driveTypeText(drive.type);
  r.label = drive.name.trimmed().isEmpty() ? QString() : drive.name;
  if (r.label.trimmed().isEmpty())
    r.label = (!drive.ready && drive.type == DriveType::CdRom) ? QStringLiteral("not ready") : QStringLiteral("no label");
  return r;
}

QList<DriveRow> driveRows(const QList<Drive> &drives) {
  QList<DriveRow> rows;
  for (const Drive &d : drives) {
    const DriveTypeAndLabel tl = ReadDriveTypeAndLabel(d);
    if (d.type == DriveType::CdRom) continue;
    rows.append({d.letterRoot().toUpper(), tl.label, tl.type, d.root, d.device});
  }
  return rows;
}

std::optional<Drive> driveMountedAs(const QString &mount, const QByteArray &device) {
  for (const Drive &d : driveTable())
    if (d.root == mount && (device.isEmpty() || d.device == device)) return d;
  return std::nullopt;
}

QStringList drive1Entries(const QList<Drive> &drives) {
  QStringList entries;
  for (const Drive &d : drives) {
    QString e = QString(d.letter.toLower()) + QLatin1Char(':');
    if (!d.name.isEmpty()) e += QStringLiteral(" [") + d.name + QLatin1Char(']');
    entries.append(e + QLatin1Char(' ') + d.root);
  }
  return entries;
}

QString changedRoot(const QStringList &oldEntries, const QStringList &newEntries, ChangeMode mode) {
  const QStringList &from = mode == ChangeMode::Arrival ? newEntries : oldEntries;
  const QStringList &against = mode == ChangeMode::Arrival ? oldEntries : newEntries;
  for (const QString &e : from)
    if (!against.contains(e)) return e.left(2).toUpper() + QLatin1Char('\\');
  return QString();
}

UsbDriveList FillUsbDriveList(const QList<Drive> &drives, const UDisksState &state) {
  UsbDriveList list;
  for (const Drive &d : drives) {
    const QString label = d.type == DriveType::Network ? d.name : (d.ready ? d.name : QString());
    const bool usb = busTypeOfMount(state, d.root, d.device) == QLatin1String("Usb");
    list.entries.append(d.letterRoot() + label + (usb ? QStringLiteral(" (USB)") : QString()));
    list.anyUsb = list.anyUsb || usb;
  }
  return list;
}

QString driveCaption(bool anyUsb) {
  return kCaptionStem + (anyUsb ? QStringLiteral("[ USB device(s) found on this computer ]")
                                : QStringLiteral("[ no USB device found on this computer ]"));
}

bool startDriveIsListed(const QString &startDrive, const QStringList &rowTexts) {
  if (startDrive.size() >= 2 && startDrive[1] == QLatin1Char(':'))
    for (const QString &row : rowTexts)
      if (row.startsWith(startDrive.left(1), Qt::CaseInsensitive)) return true;
  return startDrive.startsWith(QLatin1Char('/')) && QFileInfo::exists(startDrive);
}

QString startDriveOf(const QString &commandLine) {
  if (commandLine.startsWith(QLatin1Char('/')) && isDriveRoot(commandLine))
    if (const std::optional<Drive> d = driveOfPath(commandLine)) return d->letterRoot();
  return commandLine;
}

std::optional<Drive> driveOfRoot(const QString &root) {
  if (root.size() < 2 || root[1] != QLatin1Char(':')) return std::nullopt;
  return driveForLetter(root[0]);
}

}  // namespace vh::drive_utility
