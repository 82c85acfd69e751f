#include "common/platform/documents/rtf_annotations.h"

#include <QTextDocument>
#include <algorithm>
#include <atomic>

#include "common/platform/documents/rtf_codec.h"

namespace vh::rtf {

int newFieldId()
{
    static std::atomic<int> next{0};
    return ++next;
}

namespace {

// The destination word of a group: "annotation" for {\*\annotation ...}.
QByteArray annotationDestinationOf(const QByteArray &raw)
{
    qsizetype i = 0;
    if (raw.startsWith('{'))
        ++i;
    if (raw.mid(i, 2) == "\\*")
        i += 2;
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\r' || raw[i] == '\n'))
        ++i;
    if (i >= raw.size() || raw[i] != '\\')
        return {};
    qsizetype j = ++i;
    while (j < raw.size() && raw[j] >= 'a' && raw[j] <= 'z')
        ++j;
    return raw.mid(i, j - i);
}

// The subgroup {\*\word ...} of a group, whole, or empty.
QByteArray annotationSubgroup(const QByteArray &raw, const char *word, qsizetype *at = nullptr)
{
    const QByteArray key = QByteArray("\\") + word;
    qsizetype from = 1;
    while ((from = raw.indexOf(key, from)) > 0) {
        const qsizetype after = from + key.size();
        if (after < raw.size() && raw[after] >= 'a' && raw[after] <= 'z') {
            from = after;
            continue;
        }
        qsizetype open = raw.lastIndexOf('{', from);
        if (open < 1)
            return {};
        int depth = 0;
        for (qsizetype i = open; i < raw.size(); ++i) {
            if (raw[i] == '\\') {
                ++i;
                continue;
            }
            if (raw[i] == '{')
                ++depth;
            else if (raw[i] == '}' && --depth == 0) {
                if (at)
                    *at = open;
                return raw.mid(open, i + 1 - open);
            }
        }
        return {};
    }
    return {};
}

}  // namespace

CommentPart commentPartOf(const QByteArray &raw)
{
    if (raw.startsWith("\\chatn"))
        return CommentPart::Mark;
    const QByteArray word = annotationDestinationOf(raw);
    if (word == "annotation")
        return CommentPart::Body;
    if (word == "atrfstart")
        return CommentPart::RangeStart;
    if (word == "atrfend")
        return CommentPart::RangeEnd;
    if (word == "atnid")
        return CommentPart::Initials;
    if (word == "atnauthor")
        return CommentPart::Author;
    return CommentPart::None;
}

QString groupText(const QByteArray &raw)
{
    // The group's words are dropped; its text is read as a document of its own.
    const QByteArray word = annotationDestinationOf(raw);
    qsizetype at = raw.indexOf(word);
    if (word.isEmpty() || at < 0)
        return {};
    at += word.size();
    if (at < raw.size() && raw[at] == ' ')
        ++at;
    QByteArray inner = raw.mid(at);
    if (inner.endsWith('}'))
        inner.chop(1);
    QTextDocument doc;
    read("{\\rtf1\\ansi " + inner + "}", &doc);
    QString text = doc.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QByteArray escapeText(const QString &text)
{
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\par ";
        } else if (c == '\r') {
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c >= 0x20) {
            out += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
        }
    }
    return out;
}

QByteArray makeGroup(const char *destination, const QString &text)
{
    return QByteArray("{\\*\\") + destination + ' ' + escapeText(text) + '}';
}

QDateTime fromPackedTime(qint64 value)
{
    const int minute = int(value & 0x3F), hour = int(value >> 6 & 0x1F), day = int(value >> 11 & 0x1F),
              month = int(value >> 16 & 0xF), year = 1900 + int(value >> 20 & 0x1FF);
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59)
        return {};
    return QDateTime(date, QTime(hour, minute));
}

qint64 toPackedTime(const QDateTime &time)
{
    if (!time.isValid())
        return 0;
    const QDate d = time.date();
    const QTime t = time.time();
    return qint64(t.minute()) | qint64(t.hour()) << 6 | qint64(d.day()) << 11 | qint64(d.month()) << 16 |
           qint64(std::clamp(d.year() - 1900, 0, 511)) << 20 | qint64(d.dayOfWeek() % 7) << 29;
}

CommentBody parseCommentBody(const QByteArray &raw)
{
    CommentBody body;
    QByteArray rest = raw;
    // The named subgroups are taken out; what stays is the comment's text.
    for (const char *word : {"atnref", "atndate", "atnparent", "atnicn", "atntime"}) {
        qsizetype at = -1;
        const QByteArray group = annotationSubgroup(rest, word, &at);
        if (group.isEmpty())
            continue;
        const QString value = groupText(group).trimmed();
        if (qstrcmp(word, "atnref") == 0)
            body.tag = value;
        else if (qstrcmp(word, "atnparent") == 0)
            body.parent = value;
        else if (qstrcmp(word, "atndate") == 0)
            body.created = fromPackedTime(value.toLongLong());
        rest.remove(at, group.size());
    }
    QString text = groupText(rest);
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    body.text = text;
    return body;
}

QByteArray makeCommentBody(const CommentBody &body)
{
    QByteArray out("{\\*\\annotation");
    out += makeGroup("atnref", body.tag);
    if (body.created.isValid())
        out += "{\\*\\atndate " + QByteArray::number(toPackedTime(body.created)) + '}';
    if (!body.parent.isEmpty())
        out += makeGroup("atnparent", body.parent);
    out += "\\pard\\plain {\\chatn }";
    out += escapeText(body.text);
    out += '}';
    return out;
}

}  // namespace vh::rtf
