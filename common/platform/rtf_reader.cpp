#include "common/platform/rtf_codec.h"

#include <QTextCursor>
#include <QTextDocument>

namespace vh::rtf {

bool looksLikeRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

ReadResult read(const QByteArray &, QTextDocument *into)
{
    into->clear();
    return {};
}

ReadResult insert(const QByteArray &, QTextCursor &)
{
    return {};
}

}  // namespace vh::rtf
