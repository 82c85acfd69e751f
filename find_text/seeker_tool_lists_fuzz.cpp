// Feeds arbitrary bytes to the readers of the lists the find-text
// program's tools keep: the text array, the Alt-key macros, the word list,
// the open-with programs and a favourite location.  Whatever a list's
// writer accepts is read back the same.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/format_dialogs/alt_macro_window.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/ansi.h"
#include "common/text_windows/held_word_list.h"
#include "common/viewer_dialogs/open_with.h"
#include "find_text/favourite_locations_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  const QStringList entries = vh::readTextArrayLines(bytes);
  for (const QString &e : entries)
    if (e.trimmed().isEmpty() || e.startsWith(QLatin1Char(';'))) abort();
  if (const std::optional<QByteArray> written = vh::textArrayBytes(entries))
    if (vh::readTextArrayLines(*written) != entries) abort();
  // The comments a save over the file writes back ahead of the entries
  // read back as comments, the entries as entries.
  const QStringList comments = vh::readTextArrayComments(bytes);
  for (const QString &c : comments)
    if (!c.startsWith(QLatin1Char(';'))) abort();
  if (const std::optional<QByteArray> written = vh::textArrayBytes(entries)) {
    QByteArray whole;
    for (const QString &c : comments) whole += vh::toAnsi(c) + "\r\n";
    whole += *written;
    if (vh::readTextArrayLines(whole) != entries || vh::readTextArrayComments(whole) != comments) abort();
  }

  const vh::AltMacroTexts macros = vh::readAltMacroLines(bytes, {});
  if (const std::optional<QByteArray> written = vh::altMacroBytes(macros)) {
    if (written->count("\r\n") != vh::kAltMacroCount) abort();
    if (vh::readAltMacroLines(*written, {}) != macros) abort();
  }

  const QStringList words = vh::readHeldWordListBytes(bytes);
  QStringList keepable;
  for (const QString &w : words)
    if (vh::heldEntryProblem(w).isEmpty()) keepable << w;
  if (vh::readHeldWordListBytes(vh::heldWordListBytes(keepable)) != keepable) abort();
  // Comments written back ahead of the entries change neither.
  const QStringList notes = vh::heldWordListComments(bytes);
  const QByteArray withNotes = vh::heldWordListBytes(notes + keepable);
  if (vh::readHeldWordListBytes(withNotes) != keepable || vh::heldWordListComments(withNotes) != notes) abort();

  for (const vh::OpenWithProgram &p : vh::parseOpenWithPrograms(bytes))
    if (p.name.isEmpty()) abort();

  // A location is a path of one line; no form of it may crash the rule.
  if (size < 1024) {
    const QString location = vh::fromAnsi(bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n')));
    // A blank row names no folder.
    if (location.trimmed().isEmpty() && !vh::seeker::favouriteFolder(location).isEmpty()) abort();
    if (!location.trimmed().isEmpty()) (void)vh::seeker::favouriteFolder(location);
  }
  return 0;
}
