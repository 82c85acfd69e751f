// Feeds arbitrary bytes to the readers of the word processor's replacement
// lists: the auto-correction list and the auto-replace list.  Neither
// crashes; what a reader gives, written and read again, gives the same
// entries in the same order (entries a file cannot hold are refused by the
// writers, never written shifted).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/auto_correct_list.h"
#include "common/text_windows/auto_replace_list.h"

namespace {

void autoCorrection(const QByteArray &bytes) {
  bool odd = false;
  const vh::AutoCorrectPairs pairs = vh::parseAutoCorrectList(bytes, &odd);
  vh::AutoCorrectPairs writable;
  for (const auto &p : pairs)
    if (vh::autoCorrectEntryProblem(p.first, false).isEmpty() && vh::autoCorrectEntryProblem(p.second, true).isEmpty())
      writable.append(p);
  // Every pair the reader gives has two non-empty sides without a break.
  for (const auto &[wrong, right] : pairs)
    if (wrong.isEmpty() || right.isEmpty() || wrong.contains(u'\n') || right.contains(u'\n')) abort();
  const QByteArray written = vh::autoCorrectListBytes(writable);
  bool oddAgain = true;
  if (vh::parseAutoCorrectList(written, &oddAgain) != writable || oddAgain) abort();
  const vh::AutoCorrectTables tables = vh::RebuildAutoCorrectTable(writable);
  if (tables.wrong.size() != tables.corrections.size() || tables.wrong.size() > writable.size()) abort();
}

void autoReplace(const QByteArray &bytes) {
  const QList<vh::ReplacementPair> pairs = vh::readReplacementList(bytes);
  const QString path = QStringLiteral("C:\\lists\\pairs.lst");
  QString problem;
  const std::optional<QByteArray> written = vh::replacementListBytes(pairs, path, &problem);
  if (!written) {
    if (problem.isEmpty()) abort();  // a refusal always says which entry
    return;
  }
  if (vh::readReplacementList(*written) != pairs) abort();
  if (!written->contains("; File: ")) abort();
}

// The readers of the auto-reload lists and of the header list join here.

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  autoCorrection(bytes);
  autoReplace(bytes);
  return 0;
}
