#include "word_processor/text_stores/email_link_list.h"

#include <QDir>

#include "common/platform/system/list_file.h"

namespace vh::scribe {

QList<EmailHyperlink> readEmailHyperlinks(const QByteArray &bytes) {
  ListFileOptions options;
  options.skipComments = true;
  const QStringList lines = splitListLines(bytes, options);
  QList<EmailHyperlink> links;
  for (qsizetype i = 0; i < lines.size(); i += 2)
    links.append({lines[i], i + 1 < lines.size() ? lines[i + 1] : QString()});
  return links;
}

QStringList emailHyperlinkLines(const QList<EmailHyperlink> &links, const QString &path) {
  QStringList lines;
  for (const EmailHyperlink &l : links) lines << l.address << l.label << QStringLiteral(";");
  lines << QStringLiteral("; End of file: ") + QDir::toNativeSeparators(path) << QStringLiteral(";");
  return lines;
}

QByteArray writeEmailHyperlinks(const QList<EmailHyperlink> &links, const QString &path) {
  return joinListLines(emailHyperlinkLines(links, path));
}

QString emailHyperlinkProblem(const EmailHyperlink &link) {
  QString problem = listEntryProblem(link.address);
  if (problem.isEmpty()) problem = listEntryProblem(link.label);
  return problem;
}

}  // namespace vh::scribe
