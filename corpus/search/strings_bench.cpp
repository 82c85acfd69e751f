// Throughput of the corpus matcher over 100 MB of generated text, beside
// memchr and memmem over the same buffer in the same run.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "corpus/search/strings.h"

namespace {

QByteArray generateText(qsizetype size) {
  static const char *const words[] = {"the", "of", "and", "to", "in", "a", "is", "that", "for", "it",
                                      "was", "on", "with", "he", "as", "his", "they", "be", "at", "one",
                                      "have", "this", "from", "or", "had", "by", "word", "but", "what",
                                      "some", "we", "can", "out", "other", "were", "all", "there", "when",
                                      "Manuscript", "historical", "letters", "written", "Sentence"};
  const int count = int(sizeof words / sizeof *words);
  std::mt19937 rng(1234);
  QByteArray t;
  t.reserve(size + 64);
  int inSentence = 0;
  while (t.size() < size) {
    const std::uint32_t r = rng();
    if (r % 50000 == 0)
      t.append("Needle");  // rare, so the scan dominates
    else
      t.append(words[r % count]);
    if (++inSentence > 12 && r % 7 == 0) {
      t.append(". ");
      inSentence = 0;
      if (r % 5 == 0)
        t.append("\r\n");
    } else {
      t.append(' ');
    }
  }
  t.truncate(size);
  return t;
}

template <typename F>
void report(const char *name, qsizetype bytes, F &&countFinds) {
  const auto t0 = std::chrono::steady_clock::now();
  const long finds = countFinds();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%-42s %8ld finds  %8.3f s  %8.0f MB/s\n", name, finds, s, double(bytes) / s / 1e6);
}

}  // namespace

int main() {
  const qsizetype size = 100 * 1000 * 1000;
  const QByteArray text = generateText(size);
  const char *data = text.constData();
  const QByteArray pattern = "needle";
  const QByteArray exactPattern = "Needle";

  for (int round = 0; round < 2; ++round) {
    std::printf("round %d\n", round + 1);
    report("memchr 'N'", size, [&] {
      long n = 0;
      for (const char *p = data; (p = static_cast<const char *>(std::memchr(p, 'N', size_t(data + size - p))));
           ++p)
        ++n;
      return n;
    });
    report("memmem \"Needle\"", size, [&] {
      long n = 0;
      for (const char *p = data; (p = static_cast<const char *>(
                                      memmem(p, size_t(data + size - p), exactPattern.constData(), 6)));
           ++p)
        ++n;
      return n;
    });
    report("FindInByteBuffer \"Needle\" exact", size, [&] {
      long n = 0;
      for (qsizetype i = 0; (i = vh::corpus::findBytes(data, size, i, exactPattern, false, false)) >= 0; ++i)
        ++n;
      return n;
    });
    report("FindInByteBuffer \"needle\" letter folding", size, [&] {
      long n = 0;
      for (qsizetype i = 0; (i = vh::corpus::findBytes(data, size, i, pattern, true, false)) >= 0; ++i)
        ++n;
      return n;
    });
    report("FindInByteBuffer \"the\" letter folding", size, [&] {
      long n = 0;
      for (qsizetype i = 0; (i = vh::corpus::findBytes(data, size, i, "the", true, false)) >= 0; ++i)
        ++n;
      return n;
    });
    report("memmem \"the\"", size, [&] {
      long n = 0;
      for (const char *p = data;
           (p = static_cast<const char *>(memmem(p, size_t(data + size - p), "the", 3))); ++p)
        ++n;
      return n;
    });
  }
  return 0;
}
