#pragma once
// The list of saved e-mail hyperlinks (the hyperlink list window's file):
// per link its address and label lines and a line ";", closed by
// "; End of file: " + path and ";".  Reading skips the lines that begin
// with ";" and pairs the others; a last one alone is an address without a
// label.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::scribe {

struct EmailHyperlink {
  QString address, label;
  bool operator==(const EmailHyperlink &) const = default;
};

QList<EmailHyperlink> readEmailHyperlinks(const QByteArray &bytes);
// The lines of the file for the links (each followed by CR LF when written).
QStringList emailHyperlinkLines(const QList<EmailHyperlink> &links, const QString &path);
QByteArray writeEmailHyperlinks(const QList<EmailHyperlink> &links, const QString &path);
// Why a link cannot be kept in the list (a value beginning ";" would read
// back as a comment, a line break would split it), or empty.
QString emailHyperlinkProblem(const EmailHyperlink &link);

}  // namespace vh::scribe
