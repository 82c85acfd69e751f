#include "find_text/search_aids.h"

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::seeker {

bool readHistory(const QString &path, QStringList *entries) {
  ListFileOptions options;
  options.dropEmptyLines = true;
  const ListFileContents contents = readListFile(path, options);
  if (!contents.ok()) return false;
  *entries = contents.lines;
  return true;
}

bool writeHistory(const QString &path, const QStringList &entries, QString *error) {
  // A line break inside an entry would split it into two when read back.
  QStringList lines;
  for (QString e : entries) {
    e.replace(QLatin1Char('\r'), QLatin1Char(' '));
    e.replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines << e;
  }
  return writeWholeFile(path, joinListLines(lines), error);
}

QStringList withHistoryString(QStringList entries, const QString &string) {
  if (!string.isEmpty() && !entries.contains(string, Qt::CaseSensitive)) entries << string;
  return entries;
}

QString templateOfTypes(bool rtf, bool doc, bool txt, bool html) {
  QString t;
  if (rtf) t += QStringLiteral("*.rtf;");
  if (doc) t += QStringLiteral("*.doc;*.docx;");
  if (txt) t += QStringLiteral("*.txt;*.asc;*.lst;");
  if (html) t += QStringLiteral("*.htm;*.html;*.xhtml;*.php;*.css;*.js;*.cgi;*.pl;");
  t.chop(t.isEmpty() ? 0 : 1);
  return t;
}

bool validFilterDay(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 2) return false;
  for (const QChar c : t)
    if (!c.isDigit() || c.unicode() > 127) return false;
  const int day = t.toInt();
  return day >= 1 && day <= 31;
}

bool validFilterYear(const QString &text) {
  const QString t = text.trimmed();
  if (t.size() != 4) return false;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace vh::seeker
