// Feeds arbitrary bytes to the code-list reader and the checks: the part
// before the first zero byte is a codes file, the rest the text (also read
// as an other-characters file).  An error must lie in the text; the codes
// marked must lie in the text, in order; nothing may crash.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "text_tool/analysis/code_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::workbench;
  if (size < 1) return 0;
  const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));
  const qsizetype zero = all.indexOf('\0');
  const QByteArray listBytes = zero < 0 ? all : all.left(zero);
  const QString text = QString::fromUtf8(zero < 0 ? QByteArray() : all.mid(zero + 1));
  const QList<CodeEntry> codes = readCodeList(listBytes);
  if (codes.size() > kMaxCodeEntries) abort();
  int lastEnd = 0;
  const CheckResult r = checkCodes(text, codes, [&](int offset, int length) {
    if (offset < lastEnd || length < 1 || offset + length > text.size()) abort();
    lastEnd = offset + length;
  });
  if (r.outcome != CheckOutcome::NoError &&
      (r.errorOffset < 0 || r.errorLength < 1 || r.errorOffset + r.errorLength > text.size()))
    abort();
  const QStringList others = readOtherChars(listBytes);
  if (others.size() > kMaxOtherChars) abort();
  const int first = size > 1 ? data[0] : 32, last = size > 2 ? data[1] : 126;
  const CheckResult c = checkCharacters(text, first, last, others);
  if (c.outcome == CheckOutcome::IllegalCharacter &&
      (c.errorOffset < 0 || c.errorOffset + c.errorLength > text.size() || c.character.isEmpty()))
    abort();
  return 0;
}
