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

    // The dataset maker's reading: written back in its layout, nodes whose
    // lines it accepts must read back unchanged.
    const vh::EditableDataset editable = vh::parseEditableDataset(bytes);
    if (editable.danglingLines < 0 || editable.danglingLines > 2)
        abort();
    QList<vh::DatasetWriteNode> kept;
    for (const vh::DatasetWriteNode &n : editable.nodes)
        if (vh::nodeLineFault(n.labelLine).isEmpty() && vh::nodeLineFault(n.fileName).isEmpty() &&
            vh::nodeLineFault(n.extra).isEmpty())
            kept << n;
    QStringList header;
    for (int i = 0; i < vh::kHeaderLines; ++i)
        header << QStringLiteral("h");
    const QByteArray written = vh::serializeDataset(vh::makerDataset({}, header, kept, QStringLiteral("/x.vhx")));
    const vh::EditableDataset back = vh::parseEditableDataset(written);
    if (back.nodes.size() != kept.size())
        abort();
    for (qsizetype i = 0; i < kept.size(); ++i)
        if (back.nodes[i].labelLine != kept[i].labelLine || back.nodes[i].fileName != kept[i].fileName ||
            back.nodes[i].extra != kept[i].extra)
            abort();
    return 0;
}
