// Feeds arbitrary bytes to the dataset (.VHX) reader and interprets the
// header it finds, as the corpus program does when it opens a dataset.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/datasets/dataset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte chooses the comment indicator, as programs set their own.
    static const QString kIndicators[] = {QStringLiteral(";"), QStringLiteral("'"), QStringLiteral("//"),
                                          QString()};
    const QString &indicator = kIndicators[size > 0 ? data[0] % 4 : 0];
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const vh::DatasetContent content = vh::parseDataset(bytes, indicator, QStringLiteral("/corpus/DUMMY.RTF"));
    if (content.header.size() > vh::kHeaderLines)
        abort();
    for (const vh::NodeRecord &node : content.nodes)
        if (node.Level < 1 || node.Level > vh::kMaxLevel)
            abort();
    const vh::HeaderValues values = vh::interpretHeader(content.header);
    (void)values;
    for (const QString &line : content.header)
        vh::headerNumber(line);
    return 0;
}
