// The shortcuts of a text's way into the search against the long ways they
// stand for, on arbitrary bytes: a plain-text file's buffer (one pass for
// ASCII with the pane's line ends, a byte pass for other ASCII) against
// decoding, converting the line ends and encoding again; and the word and
// sentence count sixteen bytes at a time against the count a byte at a
// time, with delimiters taken from the input.  A difference aborts.

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "corpus/search/advanced_search.h"
#include "corpus/search/search_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  if (plainTextBuffer(bytes) != toAnsi(paneLineEnds(decodePlainText(bytes).text)))
    std::abort();

  // The first bytes choose the delimiters: up to 8 sentence delimiters, up
  // to 32 word delimiters, the rest of the input is the text.
  const qsizetype sentences = size > 0 ? data[0] % 9 : 0;
  const qsizetype words = size > 1 ? data[1] % 33 : 0;
  const qsizetype head = std::min<qsizetype>(bytes.size(), 2 + sentences + words);
  DelimiterSettings settings;
  settings.sentenceDelimiters = fromAnsi(bytes.mid(2, sentences));
  settings.wordDelimiters = fromAnsi(bytes.mid(2 + sentences, words));
  CharacterTables tables;
  tables.build(settings);
  const QByteArray text = bytes.mid(head);
  WordSentenceCounts blocks;
  WordSentenceCounts byBytes;
  countWordsAndSentences(text, tables, blocks);
  countWordsAndSentences(text, tables, byBytes, [](qint64) { return true; });
  if (blocks.textWords != byBytes.textWords || blocks.textSentences != byBytes.textSentences)
    std::abort();
  return 0;
}
