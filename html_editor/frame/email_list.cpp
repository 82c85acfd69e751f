#include "html_editor/frame/email_list.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::pagewright {

QList<EmailEntry> parseEmailList(const QByteArray &bytes) {
  QList<EmailEntry> entries;
  bool name = true;
  for (const QString &line : splitListLines(bytes)) {
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (name) entries.append(EmailEntry{line, QString()});
    else entries.last().address = line;
    name = !name;
  }
  return entries;
}

QByteArray serializeEmailList(const QList<EmailEntry> &entries) {
  QStringList lines;
  for (const EmailEntry &e : entries) {
    if (isDeletedEmailEntry(e.name, e.address)) continue;
    lines << e.name << e.address << QString();
  }
  return joinListLines(lines);
}

QString emailEntryRefusal(const EmailEntry &entry) {
  if (isDeletedEmailEntry(entry.name, entry.address)) return QString();
  const QString named = QStringLiteral("\r\n\r\nName:  ") + entry.name + QStringLiteral("\r\nAddress:  ") + entry.address;
  if (entry.name.isEmpty() || entry.address.isEmpty())
    return QStringLiteral("This entry needs both a name and an address:") + named;
  if (entry.name.startsWith(QLatin1Char(';')) || entry.address.startsWith(QLatin1Char(';')))
    return QStringLiteral("A name or address cannot begin with \";\":") + named;
  for (const QString &t : {entry.name, entry.address})
    if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')))
      return QStringLiteral("A name or address cannot hold a line break:") + named;
  return QString();
}

QString emailQuotedForm(const EmailEntry &entry) {
  return QLatin1Char('"') + entry.name + QStringLiteral("\" <") + entry.address + QLatin1Char('>');
}

namespace {
const QString kEmailListNotAList = QStringLiteral("The file is not a list of addresses.");
}  // namespace

EmailListRead readEmailListFile(const QString &path, QList<EmailEntry> &entries, QString *error) {
  const QString native = nativeListPath(path);
  const QFileInfo info(native);
  if (path.trimmed().isEmpty() || !info.exists()) return EmailListRead::Missing;
  // A file not taken whole is left as it is: the window's list would
  // replace the user's addresses with the few typed since.
  const auto refused = [&native](EmailListRead why) {
    withholdListFile(native);
    return why;
  };
  if (info.size() > kEmailListMaxBytes) return refused(EmailListRead::TooLarge);
  QByteArray bytes;
  QString reason;
  // A list an editor saved as UTF-16 or UTF-32 comes by its characters;
  // a zero byte among them makes it some other file.
  ListReadRules rules;
  rules.notAList = kEmailListNotAList;
  rules.limit = kEmailListMaxBytes + 1;
  if (readListBytes(native, &bytes, &reason, rules) != ListFileStatus::Ok) {
    if (reason == kEmailListNotAList) return refused(EmailListRead::Damaged);
    if (error) *error = reason;
    return refused(EmailListRead::Unreadable);
  }
  if (bytes.size() > kEmailListMaxBytes) return refused(EmailListRead::TooLarge);
  entries = parseEmailList(bytes);
  return EmailListRead::Read;
}

bool writeEmailListFile(const QString &path, const QList<EmailEntry> &entries, QString *error) {
  if (path.trimmed().isEmpty()) {
    if (error) *error = QStringLiteral("No file name");
    return false;
  }
  const QString native = nativeListPath(path);
  if (isListFileWithheld(native)) {
    if (error) *error = withheldListFileReason(native);
    return false;
  }
  return writeWholeFile(native, serializeEmailList(entries), error);
}

}  // namespace vh::pagewright
