#include "find_text/finds_rows.h"

#include <QDateTime>
#include <QFileInfo>

#include "common/platform/system/list_file.h"
#include "common/platform/system/vb_format.h"
#include "find_text/search/search_engine.h"

namespace vh::seeker {

QString findsDateText(const QDateTime &when) { return formatDateTime(when, QStringLiteral("d mmm yyyy, hh:mm")); }

QString folderColumnText(const QString &folder) {
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) return folder.chopped(1);
  return folder;
}

FindsRow rowOfFind(const FindRecord &find) {
  FindsRow row;
  const qsizetype slash = find.path.lastIndexOf(QLatin1Char('/'));
  row.name = find.path.mid(slash + 1);
  const QFileInfo info(find.path);
  if (!info.exists()) return row;  // gone since the search: no folder, no path
  row.folder = folderColumnText(slash == 0 ? QStringLiteral("/") : find.path.left(slash));
  row.date = findsDateText(find.modified.isValid() ? find.modified : info.lastModified());
  if (find.position > 0) row.location = QString::number(find.position);
  return row;
}

QString rowPath(const QString &name, const QString &folder) {
  if (name.trimmed().isEmpty() || folder.isEmpty()) return QString();
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

QString findsListLine(const FindsRow &row) {
  return listFieldText(row.name) + QLatin1Char('\t') + listFieldText(row.folder) + QLatin1Char('\t') +
         listFieldText(row.date) + QLatin1Char('\t') + listFieldText(row.location);
}

FindsRow parseFindsListLine(const QString &line) {
  FindsRow row;
  const QStringList parts = line.split(QLatin1Char('\t'));
  row.name = listFieldFromText(parts.value(0));
  if (parts.size() < 4) return row;
  row.folder = listFieldFromText(parts[1]);
  row.date = listFieldFromText(parts[2]);
  row.location = listFieldFromText(parts.last());
  return row;
}

bool fitsFindsList(const FindsRow &row) {
  for (const QString *field : {&row.name, &row.folder, &row.date, &row.location})
    for (const QChar c : *field)
      if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) return false;
  return true;
}

}  // namespace vh::seeker
