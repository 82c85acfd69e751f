// Feeds arbitrary bytes to the line readers of VH_Scribe's start-up: the
// settings file (read, written and read again, which must give the same
// lines), the recent-files list, the lines of an auto-reload list and the
// command line.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "word_processor/core/recent_list.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/main_window/scribe_main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  vh::scribe::ScribeSettings settings;
  settings.parse(bytes);
  settings.prepareForWrite();
  const QByteArray written = settings.lines().serialize();
  if (written.count("\r\n") != vh::scribe::kSettingsLines) abort();
  vh::scribe::ScribeSettings again;
  again.parse(written);
  if (again.lines().serialize() != written) abort();

  const QString text = QString::fromLatin1(bytes);
  vh::scribe::RecentList recent;
  for (const QString &line : text.split(QLatin1Char('\n'))) {
    recent.entries.append(line);
    if (const auto entry = vh::scribe::parseAutoReloadLine(line)) {
      if (entry->path.isEmpty() || entry->caret < 0) abort();
      recent.update(entry->path, entry->caret);
    }
    const vh::scribe::CommandLine cl = vh::scribe::parseCommandLine(line);
    if (cl.autoReload && !cl.startFile.isEmpty()) abort();
  }
  recent.add(text.left(300), 0);
  if (recent.entries.size() > vh::scribe::kRecentLimit + 1 + text.count(QLatin1Char('\n'))) abort();
  return 0;
}
