#pragma once
// The correction of a typed word by the auto-correct list (read and
// written by the suite's list codec), which must be the wrong form whole.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "common/text_windows/auto_correct_list.h"

namespace vh::workbench {

using AutoCorrections = AutoCorrectPairs;

// The correction of the word, by the first pair whose wrong form is the
// whole word; none for an empty form or a word that only begins with one.
std::optional<QString> correctionOf(const QString &word, const AutoCorrections &pairs);
// Where the word that ends at `caret` begins: after the last blank, tab,
// line break or delimiter before it.
int typedWordStart(const QString &text, int caret, const QString &delimiters);

}  // namespace vh::workbench
