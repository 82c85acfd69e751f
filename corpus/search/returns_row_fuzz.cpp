// A returns row read back from arbitrary text, and a row made by the search
// read back again: whatever the context holds, the parts of a well-formed
// row come back as they were written, and no input makes the reader fail.
// A difference aborts.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/ansi.h"
#include "corpus/search/quick_returns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString text = fromAnsi(bytes);

  // Anything: no crash, and the parts stay inside the line.
  const QuickReturn any = parseQuickRow(text, QStringLiteral("["), QStringLiteral("]"));
  if (any.text != text || any.leftContext().size() > text.size() || any.find.size() > text.size())
    std::abort();

  // A row the search makes, its context the input without line breaks:
  // its tail is read back exactly.
  QString context = text;
  context.remove(u'\r').remove(u'\n');
  const QString label = context.left(7);
  const QString row = context + quickRowTail(QStringLiteral("dir\\a file.txt"), 42, 7, 1234, label);
  const QuickReturn back = parseQuickRow(row, QStringLiteral("["), QStringLiteral("]"));
  if (back.node != 42 || back.findInText != 7 || back.position != 1234 ||
      back.fileName != QStringLiteral("dir\\a file.txt") || back.nodeLabel != label)
    std::abort();
  return 0;
}
