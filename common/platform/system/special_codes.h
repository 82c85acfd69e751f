#pragma once
// The special codes a find or replace string may hold ("^p" a paragraph end
// and its kin) read into the characters they stand for.  No widgets: the
// find-text program's search engine expands its replacement strings with
// them on a worker thread.

#include <QList>
#include <QString>

#include <utility>

namespace vh {

// The text with its special codes replaced, read left to right: "^pb" form
// feed, "^p" CR LF, "^c" CR, "^l" LF, "^t" TAB, "^vt" vertical tab.  The
// word processor takes the codes in lower case only, the corpus program's
// custom function in any case.
QString expandSpecialCodes(const QString &text, Qt::CaseSensitivity codeCase = Qt::CaseSensitive);
// The same with a program's own table of codes and the characters they
// stand for; a longer code that begins like a shorter one comes first.
using SpecialCodeTable = QList<std::pair<QString, QString>>;
QString expandSpecialCodes(const QString &text, const SpecialCodeTable &codes,
                           Qt::CaseSensitivity codeCase = Qt::CaseSensitive);

}  // namespace vh
