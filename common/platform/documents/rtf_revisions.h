#pragma once
// Tracked changes as the text control and the RTF codec share them: each
// character of an insertion or a deletion carries the kind, the author and
// the time of its change, and shows it (an insertion underlined in blue, a
// deletion struck through in red) over the look it had before, which the
// format keeps so that accepting or rejecting gives it back.  The codec
// writes the look before the change with \revised or \deleted, the
// author's place in the revision table and the time, and reads them into
// the same marked format.

#include <QDateTime>
#include <QString>
#include <QTextCharFormat>

namespace vh::rtf {

enum RevisionKind { RevisionNone = 0, RevisionInserted = 1, RevisionDeleted = 2 };

inline constexpr int kRevisionKindProperty = QTextFormat::UserProperty + 0x5401;
inline constexpr int kRevisionAuthorProperty = QTextFormat::UserProperty + 0x5402;
inline constexpr int kRevisionTimeProperty = QTextFormat::UserProperty + 0x5403;

// The kind of change a format marks, RevisionNone for none.
RevisionKind revisionKindOf(const QTextCharFormat &format);

// The properties to merge into `was`, the look of the text before the
// change, to mark it as a change of `kind`.
QTextCharFormat revisionMarking(RevisionKind kind, const QString &author, const QDateTime &time,
                                const QTextCharFormat &was);

// A marked format as it was before the change was marked.
QTextCharFormat withoutRevision(QTextCharFormat format);

}  // namespace vh::rtf
