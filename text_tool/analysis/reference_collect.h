#pragma once
// The probable bibliographical references of a text: author-year
// citations in round brackets (Collect), stretches from a start string to
// an end marker (Find), the list cleaned into one sorted entry per cited
// work (Rearrange) and thinned out (Remove).  Each item keeps the piece of
// the text that leads back to it (its locating string).  No widgets.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh::workbench {

struct ReferenceItem {
  QString text;    // as listed
  QString locate;  // a piece of the text holding the reference where it stands
  bool operator==(const ReferenceItem &) const = default;
};

// CR, LF, form feed and tab become blanks, runs of blanks one blank, and
// the ends are trimmed.
QString NormaliseSpacing(const QString &text);

// Every "(" with a ")" behind it and at least 4 characters between them
// whose bracketed text holds a digit.  With `alwaysLeft` the left part is
// up to `contextSize` characters before the bracket (cut behind a ")"),
// unless the bracket opens with a capital or a character above code 126;
// without it, the word (or "W3 and W2 W1", "W3 & W2 W1") before the
// bracket when the bracket opens with a digit.
QList<ReferenceItem> collectReferences(const QString &text, int contextSize, bool alwaysLeft,
                                       const std::function<bool()> &stop = {});

// The seven end markers of the Find command, by index; -1 for none.
QStringList endMarkerNames();
QString endMarkerString(int index);
// Every stretch from `start` through the first character of the end
// marker behind it (index 3: through the second blank behind it).  An
// empty start string finds nothing.
QList<ReferenceItem> findReferences(const QString &text, const QString &start, int markerIndex,
                                    const std::function<bool()> &stop = {});

// The items cleaned (brackets, page numbers after a year, text before the
// first capital dropped), cut at semicolons into pieces, each piece taken
// once, sorted without regard to case.
QList<ReferenceItem> rearrangeReferences(const QList<ReferenceItem> &items);

// The items left when the rows chosen go, sorted without regard to case.
QList<ReferenceItem> removeReferences(const QList<ReferenceItem> &items, const QList<int> &rows);
void sortReferences(QList<ReferenceItem> &items);

// The whole number a context-size box's text starts with; 0 for none.
int contextSizeOf(const QString &box);

}  // namespace vh::workbench
