// Feeds arbitrary text to the cumulative clipboard's reading of a clip
// file's headings: the tree of its markers and the section around a caret.
// First byte: the caret; the rest, as UTF-8, the text.  Every node points
// at its marker, a parent stands before its child, and the section lies
// inside the text; in the strict tree a child stands one level below its
// parent or under the first heading.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/storage_area_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  for (const QChar marker : {QChar(0xA7), QChar('#')}) {
    const QList<vh::StorageTreeNode> nodes = vh::buildStorageTree(text, marker);
    for (qsizetype i = 0; i < nodes.size(); ++i) {
      const vh::StorageTreeNode &n = nodes[i];
      if (n.position < 1 || n.position > text.size() || text.at(n.position - 1) != marker) abort();
      if (n.level < 1 || n.level > 6) abort();
      if (n.parent >= i || n.parent < -1) abort();
    }
    // The strict tree (the text tool's): a child hangs under a node one
    // level up (or under the first heading, which stands for level 1
    // whatever its own), and the headings keep their order.
    const QList<vh::StorageTreeNode> strict = vh::buildStorageTree(text, marker, true);
    for (qsizetype i = 0; i < strict.size(); ++i) {
      const vh::StorageTreeNode &n = strict[i];
      if (n.position < 1 || n.position > text.size() || text.at(n.position - 1) != marker) abort();
      if (n.parent >= i || n.parent < -1) abort();
      if (n.parent > 0 && strict[n.parent].level != n.level - 1) abort();
      if (i > 0 && (strict[i - 1].heading >= n.heading || strict[i - 1].position >= n.position)) abort();
    }
    const int caret = int(data[0]) * int(text.size()) / 255;
    const auto [start, length] = vh::storageSectionAround(text, caret, marker);
    if (start < 0 || length < 0 || start + length > text.size()) abort();
  }
  return 0;
}
