// Random text and selections through the source box's edits: none may
// crash, and none may change the text outside the selection it works on
// (the link clean-up: before the caret; the table: only inserts).

#include <QString>

#include <cstdint>
#include <cstdlib>

#include "html_editor/document/source_edits.h"

namespace {

using vh::pagewright::SourceEdit;

// The text outside [start, end) is the same after the edit.
bool outsideKept(const QString &before, const QString &after, int start, int end) {
  const int tail = int(before.size()) - end;
  if (after.size() < start + tail) return false;
  return after.left(start) == before.left(start) && after.right(tail) == before.right(tail);
}

bool editStaysInside(const QString &text, const SourceEdit &e, int start, int end) {
  if (e.start < start || e.start + e.length > end) return false;
  return outsideKept(text, vh::pagewright::applyEdit(text, e), start, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::pagewright;
  if (size < 4) return 0;
  // Two bytes pick the selection, the rest is the text (UTF-16 of the bytes).
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
  const int n = int(text.size());
  const int start = n ? (data[0] | (data[1] << 8)) % (n + 1) : 0;
  const int length = n - start ? (data[2] | (data[3] << 8)) % (n - start + 1) : 0;
  const int end = start + length;
  const QString selection = text.mid(start, length);

  // Strip tags: the selection replaced by its copy without tags.
  const QString stripped = stripTags(selection);
  if (stripped.size() > selection.size()) abort();
  QString after = text;
  after.replace(start, length, stripped);
  if (!outsideKept(text, after, start, end)) abort();

  for (int code = 0; code <= 10; ++code)
    if (!editStaysInside(text, formatTagEdit(text, start, length, code), start, end)) abort();
  if (!editStaysInside(text, pasteEdit(text, start, length, selection), start, end)) abort();
  if (!editStaysInside(text, swapAtCaret(text, start), std::max(0, start - 1), std::min(n, start + 1))) abort();

  const SourceEdit link = linkCleanup(text, start);
  if (!editStaysInside(text, link, start, n)) abort();
  if (vh::pagewright::applyEdit(text, link).size() != text.size()) abort();

  QString table;
  if (tabbedTextToTable(selection, &table) && !table.startsWith(QStringLiteral("\r\n<TABLE"))) abort();
  const HeldLocation held = holdLocation(text, start, 0);
  if (held.position < 0 || held.position > start) abort();
  (void)insertFormatOf(selection);
  (void)withoutUnderscores(selection);
  return 0;
}
