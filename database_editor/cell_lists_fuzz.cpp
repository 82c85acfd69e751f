// Feeds arbitrary bytes to the cell-macro and short-cut readers: at most
// 256 macros are kept, and what the writers make of the lists read reads
// back as the same lists.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "common/text_windows/macros_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList macros = vh::macrosFromBytes(bytes, {});
  if (macros.size() != vh::kTextMacroCount) abort();
  for (const QString &m : macros)
    if (!vh::macroTextProblem(m).isEmpty()) abort();
  if (vh::macrosFromBytes(vh::macroFileBytes(macros), {}) != macros) abort();
  // A file of fewer lines changes only the first macros.
  QStringList kept(vh::kTextMacroCount, QStringLiteral("kept"));
  const QStringList over = vh::macrosFromBytes(bytes, kept);
  const QStringList lines = vh::splitListLines(bytes);
  for (int i = int(std::min<qsizetype>(lines.size(), vh::kTextMacroCount)); i < vh::kTextMacroCount; ++i)
    if (over[i] != QStringLiteral("kept")) abort();

  // The short cuts: one a line, no limit.
  if (vh::splitListLines(vh::joinListLines(lines)) != lines) abort();
  return 0;
}
