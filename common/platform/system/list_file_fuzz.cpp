// Feeds arbitrary bytes to the list-file reader under each of its options;
// what the writer makes of the lines read must read back as the same lines.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = vh::splitListLines(bytes);

    // The first byte chooses the options of a second reading.
    const uint8_t choice = size > 0 ? data[0] : 0;
    vh::ListFileOptions options;
    options.skipComments = choice & 1;
    options.dropEmptyLines = choice & 2;
    options.commentIndicator = (choice & 4) ? QStringLiteral("//") : QStringLiteral(";");
    options.maxLines = (choice >> 3) % 8;
    const QStringList chosen = vh::splitListLines(bytes, options);
    if (options.maxLines > 0 && chosen.size() > options.maxLines)
        abort();
    if (chosen.size() > lines.size())
        abort();

    if (vh::splitListLines(vh::joinListLines(lines)) != lines)
        abort();
    return 0;
}
