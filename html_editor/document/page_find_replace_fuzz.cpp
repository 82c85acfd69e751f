// Random bytes through the find engine and the replacement runs: the
// first bytes choose the find and replacement strings and the answers of
// a confirmed run, the rest is the text.  Every run ends, the text outside
// the exchanged instances stays as it was, and the counts are right.

#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/auto_replace_list.h"
#include "html_editor/document/find_engine.h"

namespace {

using namespace vh::pagewright;

// The confirmed run as the find window walks it: answers taken from
// `answers` bit by bit (1 exchange, 0 keep).
void confirmedRun(const QString &text, const QString &find, const QString &replace, quint32 answers, bool upward,
                  Qt::CaseSensitivity cs) {
  QString current = text;
  int resume = upward ? int(text.size()) : 0;
  int steps = 0, exchanged = 0;
  for (;;) {
    if (!upward && resume >= current.size()) break;
    const int p = findInstance(current, find, upward ? resume : resume + 1, upward, cs);
    if (p == 0) break;
    const int at = p - 1;
    if (current.mid(at, find.size()).compare(find, cs) != 0) std::abort();
    // Never inside a text already exchanged or passed.
    if (!upward && at < resume) std::abort();
    if (upward && at + find.size() > resume) std::abort();
    if (++steps > text.size() + 2) std::abort();  // the run must end
    const bool yes = (answers >> (steps % 32)) & 1;
    if (yes) {
      current = current.left(at) + replace + current.mid(at + find.size());
      ++exchanged;
      resume = upward ? at : resumeAfterExchange(at, replace.size());
    } else {
      resume = upward ? at : resumeAfterDecline(at, find.size());
    }
  }
  // Each exchange changes the length by the same amount.
  if (current.size() != text.size() + qsizetype(exchanged) * (replace.size() - find.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 6) return 0;
  const int findLength = data[0] % 5 + 1;
  const int replaceLength = data[1] % 6;
  const quint32 answers = quint32(data[2]) | quint32(data[3]) << 8 | quint32(data[4]) << 16;
  const bool upward = data[5] & 1;
  const Qt::CaseSensitivity cs = data[5] & 2 ? Qt::CaseInsensitive : Qt::CaseSensitive;
  // A small alphabet, so that instances are frequent and overlap.
  QString rest;
  for (size_t i = 6; i < size; ++i) rest += QChar(u"abAB \r\n"[data[i] % 7]);
  const QString find = rest.left(findLength), replace = rest.mid(findLength, replaceLength);
  const QString text = rest.mid(findLength + replaceLength);
  if (find.isEmpty()) return 0;

  // Replace All: the shared list's finds, left to right, none overlapping.
  const QList<qsizetype> finds = vh::replacementFinds(text, find, 0, cs);
  qsizetype last = -1;
  for (const qsizetype at : finds) {
    if (at < last || text.mid(at, find.size()).compare(find, cs) != 0) std::abort();
    last = at + find.size();
  }
  // Every instance found: none left between the finds.
  {
    qsizetype from = 0, n = 0;
    for (;;) {
      const qsizetype at = text.indexOf(find, from, cs);
      if (at < 0) break;
      ++n;
      from = at + find.size();
    }
    if (n != finds.size()) std::abort();
  }
  const QString replaced = vh::replacedAt(text, finds, find.size(), replace);
  // The text outside the instances is unchanged.
  {
    qsizetype in = 0, out = 0;
    for (const qsizetype at : finds) {
      if (replaced.mid(out, at - in) != text.mid(in, at - in)) std::abort();
      out += at - in;
      if (replaced.mid(out, replace.size()) != replace) std::abort();
      out += replace.size();
      in = at + find.size();
    }
    if (replaced.mid(out) != text.mid(in)) std::abort();
  }
  if (cs == Qt::CaseSensitive && replaced != QString(text).replace(find, replace)) std::abort();

  // The automatic replacements: two pairs in turn, the count their sum.
  const QList<vh::ReplacementPair> pairs{{find, replace}, {replace.isEmpty() ? find : replace, find}};
  qsizetype count = 0;
  const QString afterPairs = vh::replacePairs(text, pairs, 0, Qt::CaseSensitive, &count);
  qsizetype expected = 0;
  QString step = text;
  for (const auto &p : pairs) {
    const QList<qsizetype> f = vh::replacementFinds(step, p.find, 0, Qt::CaseSensitive);
    expected += f.size();
    step = vh::replacedAt(step, f, p.find.size(), p.insert);
  }
  if (count != expected || afterPairs != step) std::abort();

  confirmedRun(text, find, replace, answers, upward, cs);

  // Lines: a start is the text's start or follows a line end.
  for (int n = 1; n < 6; ++n) {
    const int at = lineStartOffset(text, n);
    if (at < -1 || at > text.size()) std::abort();
    if (at > 0 && text.at(at - 1) != u'\r' && text.at(at - 1) != u'\n') std::abort();
  }
  (void)lineNumberOf(text);
  return 0;
}
