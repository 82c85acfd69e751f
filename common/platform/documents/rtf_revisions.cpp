#include "common/platform/documents/rtf_revisions.h"

#include <QBrush>
#include <QColor>

namespace vh::rtf {

namespace {

// What a marking changes, kept so that it can be given back.
constexpr int kWasStrike = QTextFormat::UserProperty + 0x5404;
constexpr int kWasForeground = QTextFormat::UserProperty + 0x5405;
constexpr int kWasUnderline = QTextFormat::UserProperty + 0x5406;

const QColor kInsertedColour(0, 0x60, 0xC0), kDeletedColour(0xC0, 0, 0);

}  // namespace

RevisionKind revisionKindOf(const QTextCharFormat &format)
{
    const int kind = format.intProperty(kRevisionKindProperty);
    return kind == RevisionInserted || kind == RevisionDeleted ? RevisionKind(kind) : RevisionNone;
}

QTextCharFormat revisionMarking(RevisionKind kind, const QString &author, const QDateTime &time,
                                const QTextCharFormat &was)
{
    QTextCharFormat f;
    f.setProperty(kRevisionKindProperty, int(kind));
    f.setProperty(kRevisionAuthorProperty, author);
    if (time.isValid())
        f.setProperty(kRevisionTimeProperty, time);
    if (was.hasProperty(QTextFormat::ForegroundBrush))
        f.setProperty(kWasForeground, was.foreground());
    if (kind == RevisionInserted) {
        f.setProperty(kWasUnderline, int(was.underlineStyle()));
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        f.setFontStrikeOut(false);
        f.setProperty(kWasStrike, was.fontStrikeOut());
        f.setForeground(kInsertedColour);
    } else {
        f.setProperty(kWasStrike, was.fontStrikeOut());
        f.setFontStrikeOut(true);
        f.setForeground(kDeletedColour);
    }
    return f;
}

QTextCharFormat withoutRevision(QTextCharFormat format)
{
    const RevisionKind kind = revisionKindOf(format);
    if (kind == RevisionNone)
        return format;
    format.setFontStrikeOut(format.boolProperty(kWasStrike));
    if (kind == RevisionInserted)
        format.setUnderlineStyle(QTextCharFormat::UnderlineStyle(format.intProperty(kWasUnderline)));
    if (format.hasProperty(kWasForeground))
        format.setForeground(format.property(kWasForeground).value<QBrush>());
    else
        format.clearForeground();
    for (int p : {kRevisionKindProperty, kRevisionAuthorProperty, kRevisionTimeProperty, kWasStrike, kWasForeground,
                  kWasUnderline})
        format.clearProperty(p);
    return format;
}

}  // namespace vh::rtf
