#pragma once
// The auto-correct list of the text tool: pairs of a wrong form and its
// correction, read from the list file (blank lines and lines that begin
// with ";" skipped, the rest alternating form and correction), and the
// correction of a typed word, which must be the wrong form whole.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace vh::workbench {

using AutoCorrections = QList<QPair<QString, QString>>;

AutoCorrections parseAutoCorrectList(const QByteArray &bytes);
// The correction of the word, by the first pair whose wrong form is the
// whole word; none for an empty form or a word that only begins with one.
std::optional<QString> correctionOf(const QString &word, const AutoCorrections &pairs);
// Where the word that ends at `caret` begins: after the last blank, tab,
// line break or delimiter before it.
int typedWordStart(const QString &text, int caret, const QString &delimiters);

}  // namespace vh::workbench
