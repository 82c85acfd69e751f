// Any bytes through what Open does with a file: decoding (whole and from a
// device), the node table, keys, levels, start positions, the pane
// positions and the export.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "xml_viewer/viewer/node_table.h"
#include "xml_viewer/viewer/xml_file.h"
#include "xml_viewer/viewer/xml_text.h"

using namespace vh::xml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const DecodedXml d = decodeXml(bytes);
  // Read from a device, a plain UTF-8 file gives what its whole bytes give.
  QBuffer device;
  device.setData(bytes);
  device.open(QIODevice::ReadOnly);
  const std::optional<DecodedXml> streamed = decodeUtf8Stream(device);
  if (streamed.has_value() != (d.parseBytes && !d.format.byteOrderMark)) abort();
  if (streamed && (streamed->text != d.text || streamed->format.lineEnds != d.format.lineEnds)) abort();
  const NodeTable t = NodeTable::parse(d.text, d.parseBytes ? &bytes : nullptr);
  // Where libxml2 read it, the table is the stream reader's to the offset.
  if (t.reader() == NodeTable::Reader::Sax) {
    const NodeTable qt = NodeTable::parseWithStreamReader(d.text, bytes);
    if (qt.count() != t.count() || qt.error().isError() || qt.names() != t.names()) abort();
    for (int n = 0; n < t.count(); ++n)
      if (qt.nameId(n) != t.nameId(n) || qt.parent(n) != t.parent(n) || qt.start(n) != t.start(n) || qt.end(n) != t.end(n))
        abort();
  }
  const PanePositions positions(d.text);
  qint64 lastStart = -1;
  for (int n = 0; n < t.count(); ++n) {
    if (t.start(n) < 0 || t.start(n) > t.end(n) || t.end(n) > d.text.size()) abort();
    if (t.start(n) < lastStart) abort();  // document order
    lastStart = t.start(n);
    if (d.text.at(t.start(n)) != u'<') abort();
    if (t.nodeForKey(t.key(n)) != n) abort();
    if (t.parent(n) >= 0 && t.level(n) != t.level(t.parent(n)) + 1) abort();
    if (t.level(n) > t.maxLevel()) abort();
    if (positions.toPane(t.start(n)) < t.start(n)) abort();
  }
  QString out;
  if (t.exportText(out, 1 << 20) && t.count() > 0 && !out.endsWith(QLatin1String("\r\n"))) abort();
  // A text of one line comes back as the very bytes it was read from.
  if (!d.text.contains(u'\r') && !d.text.contains(u'\n')) {
    const std::optional<QByteArray> back = encodeXml(d.text, d.format);
    if (!back || *back != bytes) abort();
  }
  return 0;
}
