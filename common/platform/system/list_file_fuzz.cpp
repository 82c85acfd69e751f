// Feeds arbitrary bytes to the list-file reader under each of its options,
// and to the writer as the text of lines.  Read, no line holds a line break
// and a line of ASCII is its own bytes, the ones the writer gives it; the
// options only leave lines out and stop at the limit; what the writer makes
// of any lines reads back as the same lines.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace {

bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool holdsLineBreak(const QString &line) {
    return line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = vh::splitListLines(bytes);

    // Line by line as the readers without options take them.
    qsizetype at = 0;
    bool same = true;
    vh::forEachListLine(bytes, [&](QByteArrayView raw) {
        if (at >= lines.size()) {
            same = false;
            return false;
        }
        const QString &line = lines[at++];
        if (holdsLineBreak(line)) abort();
        if (isAscii(raw)) {
            if (line != QString::fromLatin1(raw)) abort();
            if (vh::encodeFileLine(line) != raw) abort();
        }
        // Any line read is written so that it reads back as itself.
        if (vh::decodeFileLine(vh::encodeFileLine(line)) != line) abort();
        return true;
    });
    if (!same || at != lines.size())
        abort();

    // The first byte chooses the options of a second reading: the lines
    // the options keep, in order, up to the limit.
    const uint8_t choice = size > 0 ? data[0] : 0;
    vh::ListFileOptions options;
    options.skipComments = choice & 1;
    options.dropEmptyLines = choice & 2;
    options.commentIndicator = (choice & 4) ? QStringLiteral("//") : QStringLiteral(";");
    options.maxLines = (choice >> 3) % 8;
    QStringList kept;
    for (const QString &line : lines) {
        if (options.maxLines > 0 && kept.size() >= options.maxLines) break;
        if (options.dropEmptyLines && line.isEmpty()) continue;
        if (options.skipComments && line.startsWith(options.commentIndicator)) continue;
        kept << line;
    }
    if (vh::splitListLines(bytes, options) != kept)
        abort();

    const QByteArray joined = vh::joinListLines(lines);
    if (joined.isNull() || !joined.endsWith(lines.isEmpty() ? "" : "\r\n"))
        abort();
    if (vh::splitListLines(joined) != lines)
        abort();

    // The same bytes as the text of lines a window saves: every line that
    // holds no line break reads back as it was given.
    QStringList given = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString &line : given) line.remove(QLatin1Char('\r'));
    if (vh::splitListLines(vh::joinListLines(given)) != given)
        abort();
    for (const QString &line : given) {
        QByteArray out("x");
        if (vh::appendFileLine(out, line) || !out.startsWith('x')) abort();
    }
    return 0;
}
