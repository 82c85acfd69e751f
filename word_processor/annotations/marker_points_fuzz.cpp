// Feeds arbitrary text and an arbitrary marker to the marker-point
// filling and arbitrary bytes to the list reader: every item lies inside
// the text, marker first (at the control's position of it), and a list written from the items reads back as
// the same items where the code page holds them.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/ansi.h"
#include "word_processor/annotations/marker_points.h"

using namespace vh::scribe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const int markerLength = 1 + data[0] % 4;
  if (size < size_t(1 + markerLength)) return 0;
  const QString marker = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), markerLength);
  const QByteArray rest(reinterpret_cast<const char *>(data + 1 + markerLength), qsizetype(size - 1 - markerLength));
  const QString text = QString::fromUtf8(rest);
  const QList<MarkerItem> items = collectMarkerItems(text, marker);
  // Offsets are the text control's positions: byte i of the text in the
  // code page is position i (a character outside the BMP is one).
  const QByteArray positions = vh::toAnsi(text), markerBytes = vh::toAnsi(marker);
  for (const MarkerItem &item : items) {
    const QByteArray itemBytes = vh::toAnsi(item.text);
    if (item.offset < 0 || item.offset + markerBytes.size() + itemBytes.size() > positions.size()) abort();
    if (positions.mid(item.offset, markerBytes.size()) != markerBytes) abort();
    if (positions.mid(item.offset + markerBytes.size(), itemBytes.size()) != itemBytes) abort();
    if (item.text.contains(QLatin1Char('\n')) || item.text.size() > kMarkerItemLength) abort();
  }
  // What the list holds comes back from its file.
  QList<MarkerItem> kept;
  for (const MarkerItem &item : items)
    if (!item.text.trimmed().isEmpty() && !item.text.startsWith(QLatin1Char(';')) && !item.text.contains(QLatin1Char('\r')) &&
        vh::fromAnsi(vh::toAnsi(item.text)) == item.text)
      kept.append(item);
  int unread = 0;
  const QList<MarkerItem> back = readMarkerList(writeMarkerList(kept), &unread);
  if (unread != 0 || back.size() != kept.size()) abort();
  for (qsizetype i = 0; i < kept.size(); ++i)
    if (back[i].text != kept[i].text || back[i].offset != kept[i].offset) abort();
  // Any bytes as a list file: an answer, never a crash.
  readMarkerList(rest, &unread);
  if (unread < 0) abort();
  return 0;
}
