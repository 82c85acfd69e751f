#include "common/file_dialogs/web_list.h"

#include <QFile>
#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

WebList parseWebList(const QByteArray &bytes) {
  WebList list;
  int place = 0;  // 0 name, 1 address, 2 tick
  for (const QString &line : splitListLines(bytes)) {
    if (line.startsWith(QLatin1Char(';'))) {
      ++list.linesNotKept;
      continue;
    }
    if (list.hadGroupMark) {
      list.groups << line.trimmed();
      if (list.groups.last() == kWebListDeleted) ++list.linesNotKept;
      continue;
    }
    if (line.startsWith(QLatin1String("***"))) {
      list.hadGroupMark = true;
      continue;
    }
    if (place == 0) {
      list.entries.append(WebListEntry{line, QString(), false});
      if (line == kWebListDeleted) list.linesNotKept += 3;
    } else if (place == 1) {
      list.entries.last().address = line;
    } else {
      WebListEntry &e = list.entries.last();
      e.ticked = line.trimmed() == QLatin1String("1") && !e.address.contains(kWebListSeparator);
    }
    place = (place + 1) % 3;
  }
  return list;
}

namespace {

// A line the reader would take for a comment (";") or for the group mark
// ("***") gets a blank before it: skipped, it would shift every later
// record by a line, and the next save would write the list garbled.
QString keptLine(const QString &line) {
  return line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1String("***")) ? QLatin1Char(' ') + line : line;
}

}  // namespace

QByteArray serializeWebList(const WebList &list) {
  QStringList lines;
  for (const WebListEntry &e : list.entries) {
    if (e.name == kWebListDeleted) continue;
    lines << keptLine(e.name) << keptLine(e.address)
          << (e.ticked && !e.address.contains(kWebListSeparator) ? QStringLiteral("1") : QStringLiteral("0"));
  }
  lines << QStringLiteral("***");
  for (const QString &g : list.groups)
    if (g != kWebListDeleted && !g.trimmed().isEmpty()) lines << keptLine(g.trimmed());
  lines << QString();
  // A value holding a line break would move every later line.
  for (QString &line : lines) line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return joinListLines(lines);
}

WebListRead readWebListFile(const QString &path, WebList &list, QString *error) {
  const QString native = nativeListPath(path);
  const QFileInfo info(native);
  if (path.trimmed().isEmpty() || !info.exists()) return WebListRead::Missing;
  const auto refused = [&native](WebListRead why) {
    withholdListFile(native);
    return why;
  };
  if (info.size() > kWebListMaxBytes) return refused(WebListRead::TooLarge);
  QFile file(native);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return refused(WebListRead::Unreadable);
  }
  QByteArray bytes = file.read(kWebListMaxBytes + 1);
  // A read that fails part way gives what came before the failure: a list
  // cut short, which a save would write over the whole one.
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return refused(WebListRead::Unreadable);
  }
  if (bytes.size() > kWebListMaxBytes) return refused(WebListRead::TooLarge);
  // An editor's "Unicode" form holds the list's characters.
  if (!wideListAsUtf8(&bytes) || !isListFileBytes(bytes)) return refused(WebListRead::Damaged);
  list = parseWebList(bytes);
  return WebListRead::Read;
}

bool writeWebListFile(const QString &path, const WebList &list, QString *error) {
  if (path.trimmed().isEmpty()) {
    if (error) *error = QStringLiteral("No file name");
    return false;
  }
  // A file this reader could not take (a binary file, one written as
  // UTF-16, one past the size limit) was told to be left as it is.
  const QString native = nativeListPath(path);
  if (isListFileWithheld(native)) {
    if (error) *error = withheldListFileReason(path);
    return false;
  }
  return writeWholeFile(native, serializeWebList(list), error);
}

QStringList webListAddresses(const QList<WebListEntry> &entries, int selected, bool selectedOnly, int *tickedCount) {
  QStringList addresses;
  int ticked = 0;
  for (const WebListEntry &e : entries) {
    if (!e.ticked || e.isSeparator()) continue;
    ++ticked;
    addresses << e.address.trimmed();
  }
  if (tickedCount) *tickedCount = ticked;
  if (ticked == 0 || selectedOnly) {
    addresses.clear();
    if (selected >= 0 && selected < entries.size() && !entries[selected].isSeparator())
      addresses << entries[selected].address.trimmed();
  }
  addresses.removeAll(QString());
  return addresses;
}

QStringList groupLineAddresses(const QString &line) {
  if (line.startsWith(kWebListSeparator)) return {};
  return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool isRefusedAddress(const QString &address) { return address.trimmed().startsWith(QLatin1Char('-')); }

}  // namespace vh
