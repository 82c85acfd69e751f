// Feeds arbitrary text and markers to the text transformations of the
// editors: paragraph sort written back into the document, case alteration,
// markers to text clips and back, delimited text to clips, text blocks
// cut between markers.  Each run ends,
// and the text outside the stretches it handles stays as it was.
//
// Input: a byte choosing the transformation and its options, then fields
// separated by 0x01 (text, marker or left delimiter, clip or right
// delimiter, ...), read as Latin-1 so that every byte is one character.

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/message_box.h"
#include "common/text_windows/case_alteration_window.h"
#include "common/text_windows/marker_numbering.h"
#include "common/text_windows/paragraph_sort.h"
#include "common/text_windows/text_blocks_cut.h"

namespace {

QList<QString> fields(const QByteArray &bytes) {
  QList<QString> out;
  for (const QByteArray &part : bytes.split('\x01')) out.append(QString::fromLatin1(part));
  while (out.size() < 4) out.append(QString());
  return out;
}

qsizetype numberFrom(const QString &s, qsizetype limit) {
  if (limit <= 0) return 0;
  qsizetype n = 0;
  for (QChar c : s) n = (n * 31 + c.unicode()) % (limit + 1);
  return n;
}

// Edits in text order, apart, inside the text, none before `from`, each
// over a stretch that `fits`; and the text between them kept by the
// application of the edits.
template <typename Fits>
void checkEdits(const QString &text, qsizetype from, const vh::ClipRun &run, Fits fits) {
  qsizetype last = from;
  for (const vh::ClipEdit &e : run.edits) {
    if (e.at < last || e.length <= 0 || e.at + e.length > text.size()) abort();
    if (!fits(text.mid(e.at, e.length), e)) abort();
    last = e.at + e.length;
  }
  const QString out = vh::withClipEdits(text, run.edits);
  qsizetype p = 0, q = 0;
  for (const vh::ClipEdit &e : run.edits) {
    if (out.mid(q, e.at - p) != text.mid(p, e.at - p)) abort();
    q += e.at - p;
    if (out.mid(q, e.insert.size()) != e.insert) abort();
    q += e.insert.size();
    p = e.at + e.length;
  }
  if (out.mid(q) != text.mid(p)) abort();
}

void clips(const QList<QString> &f, bool confirmSome) {
  const QString &text = f[0], &marker = f[1], &clip = f[2];
  const qsizetype from = numberFrom(f[3], text.size());
  int asked = 0;
  const vh::ClipQuestion ask = [&](const vh::ClipEdit &, qsizetype) { return ++asked % 3 == 0 ? int(vh::mb::No) : int(vh::mb::Yes); };
  const vh::ClipRun there = vh::markersToClips(text, from, marker, clip, 1, confirmSome ? ask : vh::ClipQuestion());
  checkEdits(text, from, there, [&](const QString &found, const vh::ClipEdit &) {
    return QString::compare(found, marker, Qt::CaseInsensitive) == 0;
  });
  // And back: every find holds the clip's fixed parts.
  const QString numbered = vh::withClipEdits(text, there.edits);
  const vh::ClipRun back = vh::clipsToMarkers(numbered, 0, clip, marker);
  const QStringList parts = clip.split(u'#');
  checkEdits(numbered, 0, back, [&](const QString &found, const vh::ClipEdit &e) {
    return e.insert == marker && found.startsWith(parts.front(), Qt::CaseInsensitive) &&
           found.endsWith(parts.back(), Qt::CaseInsensitive);
  });
}

void delimited(const QList<QString> &f, bool retain) {
  const QString &text = f[0], &left = f[1], &right = f[2];
  const qsizetype from = numberFrom(f[3], text.size());
  const vh::ClipRun run = vh::delimitedToClips(text, from, left, right, QStringLiteral("#"), 1, retain);
  checkEdits(text, from, run, [&](const QString &found, const vh::ClipEdit &) {
    return found.size() >= left.size() + right.size() && found.startsWith(left, Qt::CaseInsensitive) &&
           found.endsWith(right, Qt::CaseInsensitive);
  });
}

void caseRun(const QList<QString> &f, int mode, bool ascii) {
  const QString &text = f[0];
  const qsizetype from = numberFrom(f[1], text.size());
  vh::CaseOptions o;
  o.mode = mode;
  o.asciiLettersOnly = ascii;
  o.skipShortWords = mode == vh::CaseInitialsUpper;
  QString out = text;
  vh::caseLetterChanges(text, from, o, {}, {}, [&](qsizetype at, QChar letter) {
    // Only letters change, only their case, never before the start.
    if (at < from || at >= text.size() || !text[at].isLetter() || letter == text[at]) abort();
    if (letter.toCaseFolded() != text[at].toCaseFolded() && letter.toLower() != text[at].toLower()) abort();
    out[at] = letter;
  });
  if (out.left(from) != text.left(from)) abort();
}

void paragraphSort(const QList<QString> &f, bool descending) {
  QString text = f[0];
  text.replace(u'\r', u'\n');
  QTextDocument doc;
  QTextCursor(&doc).insertText(text);
  const QString before = doc.toPlainText();
  const int length = doc.characterCount() - 1;
  const int a = int(numberFrom(f[1], length)), b = int(numberFrom(f[2], length));
  const vh::ParagraphRange range = vh::paragraphSortRange(doc, std::min(a, b), std::max(a, b), true);
  if (range.from < 0 || range.to > length || range.from > range.to) abort();
  int end = -1;
  const vh::ParagraphSortOutcome outcome = vh::sortParagraphRange(doc, range, descending, {}, &end);
  const QString after = doc.toPlainText();
  // What lies before and after the range is untouched.
  if (after.left(range.from) != before.left(range.from)) abort();
  const qsizetype tail = before.size() - range.to;
  if (after.right(tail) != before.right(tail)) abort();
  if (outcome != vh::ParagraphSortOutcome::Sorted && after != before) abort();
  if (outcome == vh::ParagraphSortOutcome::Sorted && (end < range.from || end > after.size())) abort();
}

// Block cutting: the first two bytes give the lengths of the begin and end
// markers taken from the front, the third the place the search starts;
// the rest is the text.  The search ends; every block lies inside the text
// as it stands at its cut, after the place; the text outside the blocks
// keeps its characters in order; and a search that does not cut finds the
// same blocks at the same places before the cuts.
void fuzzBlockCutting(const uint8_t *data, size_t size) {
  if (size < 3) return;
  const size_t lb = data[0] % 8, le = data[1] % 8;
  const int from = data[2];
  data += 3, size -= 3;
  if (size < lb + le) return;
  auto chars = [](const uint8_t *p, size_t n) {
    QString s;
    for (size_t i = 0; i < n; ++i) s += QChar(u"ab#\r\n[]x"[p[i] % 8]);
    return s;
  };
  const QString begin = chars(data, lb), end = chars(data + lb, le), text = chars(data + lb + le, size - lb - le);
  for (const bool withMarkers : {false, true}) {
    const QList<vh::TextBlockSpan> cut = vh::findTextBlocks(text, from, begin, end, withMarkers, true);
    const QList<vh::TextBlockSpan> kept = vh::findTextBlocks(text, from, begin, end, withMarkers, false);
    if (cut.size() != kept.size()) abort();
    if (!vh::textBlockMarkersProblem(begin, end).isEmpty() && !cut.isEmpty()) abort();
    QString outside;
    qsizetype last = 0;
    for (const vh::TextBlockSpan &s : kept) {
      if (s.start < std::min<int>(from, int(text.size())) || s.length < 0 || s.start + s.length > text.size() ||
          s.start < last)
        abort();
      outside += text.mid(last, s.start - last);
      last = s.start + s.length;
    }
    outside += text.mid(last);
    if (vh::cutTextBlocks(text, cut) != outside) abort();
  }
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static int argc = 1;
  static char name[] = "text_transforms_fuzz";
  static char *argv[] = {name, nullptr};
  static QGuiApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  if (size == 0 || size > 4096) return 0;
  const uint8_t choice = data[0];
  const QList<QString> f = fields(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
  switch (choice % 5) {
    case 0: clips(f, choice & 0x10); break;
    case 1: delimited(f, choice & 0x10); break;
    case 2: caseRun(f, (choice >> 4) % 3, choice & 0x80); break;
    case 3: paragraphSort(f, choice & 0x10); break;
    default: fuzzBlockCutting(data + 1, size - 1); break;
  }
  return 0;
}
