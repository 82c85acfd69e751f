// Feeds arbitrary bytes to the readers of the lists VH_Scribe keeps beside
// its texts: the text array, the text blocks and the e-mail hyperlink list.  Whatever a list's writer
// accepts reads back as the same items.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/text_blocks_window.h"
#include "word_processor/text_stores/email_link_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The text array: no entry is blank or a comment; what is written reads
  // back entry for entry.
  const QStringList entries = vh::readTextArrayLines(bytes);
  for (const QString &e : entries)
    if (e.trimmed().isEmpty() || e.startsWith(QLatin1Char(';'))) abort();
  QStringList keepable;
  for (const QString &e : entries)
    if (vh::textArrayEntryProblem(e).isEmpty()) keepable << e;
  const std::optional<QByteArray> array = vh::textArrayBytes(keepable);
  if (!array || vh::readTextArrayLines(*array) != keepable) abort();

  // The text blocks: the file written from the blocks read holds each
  // block as kept (a "]]" line with a blank in front, a final line break),
  // and reading it gives those blocks again; writing them once more
  // changes nothing.
  const QStringList blocks = vh::parseTextBlocks(vh::decodeFileLine(bytes));
  if (const std::optional<QByteArray> written = vh::textBlocksFileBytes(blocks)) {
    QStringList kept;
    for (const QString &b : blocks) kept << vh::keptTextBlock(b);
    const QStringList reread = vh::parseTextBlocks(vh::decodeFileLine(*written));
    if (reread != kept) abort();
    for (const QString &b : reread)
      if (vh::textBlockClosingLines(b) != 0) abort();
    if (vh::textBlocksFileBytes(reread) != written) abort();
  }

  // The hyperlink list: the links read are written and read back equal.
  {
    const auto links = vh::scribe::readEmailHyperlinks(bytes);
    if (vh::scribe::readEmailHyperlinks(vh::scribe::writeEmailHyperlinks(links, QStringLiteral("/f.lst"))) != links)
      abort();
  }
  return 0;
}
