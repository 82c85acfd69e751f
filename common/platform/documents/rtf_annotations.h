#pragma once
// Fields and Word-compatible comments as the RTF codec keeps them.
//
// A comment comes from the file as separate groups, each kept as a hidden
// object holding the group's bytes (rtf_formats.h): the start and end
// marks of its range ({\*\atrfstart tag}, {\*\atrfend tag}), its author's
// initials and name ({\*\atnid}, {\*\atnauthor}), the mark \chatn and the
// body ({\*\annotation{\*\atnref tag}{\*\atndate n}...text}).  A reply's
// body names the tag of the comment it answers ({\*\atnparent tag}).
// These routines read and make such groups, so that a comment's text can
// be changed while everything else the file said about it stays.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vh::rtf {

// A new field identifier, never given before in this process.
int newFieldId();

enum class CommentPart { None, RangeStart, RangeEnd, Initials, Author, Mark, Body };
CommentPart commentPartOf(const QByteArray &raw);

// The plain text of a one-destination group such as {\*\atnauthor name}
// or {\*\atrfstart 12}: escapes decoded, surrounding blanks kept.
QString groupText(const QByteArray &raw);
QByteArray makeGroup(const char *destination, const QString &text);

struct CommentBody {
    QString tag;       // \atnref: joins the body to its range marks
    QString parent;    // \atnparent: the tag of the comment answered, empty for none
    QDateTime created; // from \atndate; invalid when the file gave none
    QString text;      // paragraphs separated by CR LF
};
CommentBody parseCommentBody(const QByteArray &raw);
QByteArray makeCommentBody(const CommentBody &body);

// Word's packed date and time (\atndate, \dttm): minutes, hours, day,
// month and year since 1900 in bit fields.
QDateTime fromPackedTime(qint64 value);
qint64 toPackedTime(const QDateTime &time);

// RTF text with \, { and } escaped and everything beyond ASCII as \u.
QByteArray escapeText(const QString &text);

}  // namespace vh::rtf
