#include "common/text_windows/paragraph_sort.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/core/text_helpers.h"

namespace vh {

namespace {

struct Piece {
  QString text;
  QTextCharFormat format;
};

struct Paragraph {
  QString key;
  // A paragraph read from the raw text is only its stretch of it: every
  // such paragraph has the document's one paragraph and character format.
  QStringView raw;
  // The key in lower case when it is all ASCII, where that is how letter
  // case is folded: compared as bytes, in the same order.
  QByteArray asciiKey;
  bool ascii = false;
  // The paragraph's characters as runs of one format each (a list item
  // stays in its list through its paragraph format); a paragraph in a
  // table or a frame of its own is carried as a fragment.
  std::vector<Piece> pieces;
  QTextDocumentFragment content;
  bool asFragment = false;
  QTextBlockFormat blockFormat;
  QTextCharFormat charFormat;
};

bool plainParagraph(const QTextBlock &b) {
  QTextCursor c(b);
  return !c.currentTable() && c.currentFrame() == b.document()->rootFrame();
}

bool asciiLower(QStringView key, QByteArray *out) {
  out->resize(key.size());
  char *to = out->data();
  for (QChar c : key) {
    const char16_t u = c.unicode();
    if (u >= 0x80) {
      // A key beyond ASCII is compared as text: keep no half-made copy.
      out->clear();
      return false;
    }
    *to++ = char(u >= 'A' && u <= 'Z' ? u + 32 : u);
  }
  return true;
}

// A paragraph sorts by its first 80 characters; a longer one's key ends in
// "...", so it follows a paragraph that is exactly its first 80.
constexpr qsizetype kKeyLength = 80;
QString cutKey(QStringView text) { return text.left(kKeyLength).toString() + QStringLiteral("..."); }

// The sorted paragraphs as one text in one format: one insertion costs
// what one paragraph's would.
template <typename TextOf>
void insertJoined(QTextCursor &edit, const std::vector<int> &order, qsizetype size, TextOf textOf,
                  const QTextCharFormat &format) {
  QString text;
  text.reserve(size + qsizetype(order.size()));
  for (size_t i = 0; i < order.size(); ++i) {
    if (i > 0) text += QChar(QChar::ParagraphSeparator);
    text += textOf(order[i]);
  }
  edit.insertText(text, format);
}

// The first eight bytes of an ASCII key, zero-padded, as one number that
// orders as memcmp does; equal numbers leave the order to the whole keys.
quint64 keyPrefix(const QByteArray &asciiKey) {
  quint64 prefix = 0;
  const qsizetype n = std::min<qsizetype>(8, asciiKey.size());
  for (qsizetype i = 0; i < 8; ++i) prefix = prefix << 8 | (i < n ? quint8(asciiKey[i]) : 0u);
  return prefix;
}

// What the sort moves and compares: small, so that the comparisons stay in
// the cache; the paragraph is looked up only where the prefixes tie.
struct SortEntry {
  quint64 prefix;
  int index;
  bool ascii;
};

// A short paragraph of the raw text is its own key.
QStringView keyText(const Paragraph &p) { return p.key.isNull() ? p.raw : QStringView(p.key); }

int compareKeys(const Paragraph &a, const Paragraph &b) {
  if (a.ascii && b.ascii) {
    const qsizetype n = std::min(a.asciiKey.size(), b.asciiKey.size());
    const int c = n > 0 ? std::memcmp(a.asciiKey.constData(), b.asciiKey.constData(), size_t(n)) : 0;
    if (c != 0) return c;
    return a.asciiKey.size() < b.asciiKey.size() ? -1 : a.asciiKey.size() > b.asciiKey.size() ? 1 : 0;
  }
  return keyText(a).compare(keyText(b), Qt::CaseInsensitive);
}

// Whether the paragraphs are runs of one text in one format, as a plain
// text is: then they go back as one text.
bool oneFormat(const std::vector<Paragraph> &paragraphs) {
  const Paragraph &first = paragraphs.front();
  if (first.asFragment || first.pieces.size() != 1) return false;
  const QTextCharFormat &format = first.pieces.front().format;
  for (const Paragraph &p : paragraphs)
    if (p.asFragment || p.pieces.size() != 1 || p.pieces.front().format != format || p.charFormat != format ||
        p.blockFormat != first.blockFormat)
      return false;
  return true;
}

// Whether every paragraph and every character of the document share one
// paragraph format and one character format: only one of each was ever
// made for it.
bool oneFormatThroughout(const QTextDocument &doc) {
  int charFormats = 0, blockFormats = 0;
  for (const QTextFormat &f : doc.allFormats()) {
    if (f.isCharFormat()) ++charFormats;
    else if (f.isBlockFormat()) ++blockFormats;
    else if (!f.isFrameFormat()) return false;
  }
  return charFormats == 1 && blockFormats == 1;
}

}  // namespace

ParagraphRange paragraphSortRange(const QTextDocument &document, int selStart, int selEnd, bool wholeLast) {
  int from = std::min(selStart, selEnd), to = std::max(selStart, selEnd);
  if (from == to) return {0, document.characterCount() - 1};
  if (document.findBlock(to).position() == to) {
    to = std::max(from, to - 1);
  } else if (wholeLast) {
    const QTextBlock last = document.findBlock(to - 1);
    to = std::max(to, last.position() + last.length() - 1);
  }
  return {from, to};
}

ParagraphSortOutcome sortParagraphRange(QTextDocument &doc, ParagraphRange range, bool descending,
                                        const std::function<bool()> &keepGoing, int *end) {
  std::vector<Paragraph> paragraphs;
  // Tables and frames are frames of the root frame: without any, every
  // paragraph is a plain one.
  const bool framesInside = !doc.rootFrame()->childFrames().isEmpty();
  int asked = 0;
  paragraphs.reserve(size_t(std::max(0, doc.findBlock(range.to).blockNumber() - doc.findBlock(range.from).blockNumber() + 1)));
  const bool fromRawText = !framesInside && oneFormatThroughout(doc);
  // A short paragraph's key shares its text.
  const auto keyed = [](const QString &text, const QTextBlockFormat &blockFormat, const QTextCharFormat &charFormat) {
    Paragraph p;
    p.key = text.size() > kKeyLength ? cutKey(text) : text;
    p.ascii = asciiLower(p.key, &p.asciiKey);
    p.blockFormat = blockFormat;
    p.charFormat = charFormat;
    return p;
  };
  // The raw text's paragraphs copy nothing but their keys: no text, no
  // formats, and a key of plain ASCII only in its lowered form.
  const auto keyedView = [](QStringView text) {
    Paragraph p;
    p.raw = text;
    if (text.size() > kKeyLength) {
      p.key = cutKey(text);
      p.ascii = asciiLower(p.key, &p.asciiKey);
    } else {
      p.ascii = asciiLower(text, &p.asciiKey);
    }
    return p;
  };
  // The raw text outlives the edit: its paragraphs are stretches of it.
  QString raw;
  QTextBlockFormat rawBlockFormat;
  QTextCharFormat rawCharFormat;
  if (fromRawText) {
    // Every paragraph is one run in the one format: the paragraphs are
    // read from the raw text, where every position has its character.
    raw = doc.toRawText();
    const QTextBlock first = doc.findBlock(range.from);
    rawBlockFormat = first.blockFormat();
    rawCharFormat = first.charFormat();
    const qsizetype to = std::min<qsizetype>(range.to, raw.size());
    for (qsizetype start = std::max(0, first.position()); start < to;) {
      if (keepGoing && ++asked % 512 == 0 && !keepGoing()) return ParagraphSortOutcome::Stopped;
      qsizetype stop = raw.indexOf(QChar(QChar::ParagraphSeparator), start);
      if (stop < 0) stop = raw.size();
      const qsizetype from = std::max<qsizetype>(range.from, start), end = std::min(to, stop);
      start = stop + 1;
      if (end <= from) continue;
      const QStringView view = QStringView(raw).mid(from, end - from);
      if (onlyBlanks(view)) continue;
      paragraphs.push_back(keyedView(view));
    }
  }
  for (QTextBlock b = doc.findBlock(range.from); !fromRawText && b.isValid() && b.position() < range.to; b = b.next()) {
    if (keepGoing && ++asked % 512 == 0 && !keepGoing()) return ParagraphSortOutcome::Stopped;
    const int start = std::max(range.from, b.position());
    const int stop = std::min(range.to, b.position() + b.length() - 1);
    if (stop <= start) continue;
    const QString text = b.text().mid(start - b.position(), stop - start);
    if (onlyBlanks(text)) continue;
    Paragraph p = keyed(text, b.blockFormat(), b.charFormat());
    if (!framesInside || plainParagraph(b)) {
      for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int s = std::max(start, f.position()), e = std::min(stop, f.position() + f.length());
        if (e <= s) continue;
        // A paragraph of one run shares the text already read.
        if (s == start && e == stop) p.pieces.push_back({text, f.charFormat()});
        else if (s == f.position() && e == f.position() + f.length()) p.pieces.push_back({f.text(), f.charFormat()});
        else p.pieces.push_back({f.text().mid(s - f.position(), e - s), f.charFormat()});
      }
    } else {
      QTextCursor c(&doc);
      c.setPosition(start);
      c.setPosition(stop, QTextCursor::KeepAnchor);
      p.content = c.selection();
      p.asFragment = true;
    }
    paragraphs.push_back(std::move(p));
  }
  if (paragraphs.size() < 2) return ParagraphSortOutcome::TooFew;
  // A short text is sorted before anything typed after the command arrives.
  const bool longRun = keepGoing && asked >= 512;
  if (longRun && !keepGoing()) return ParagraphSortOutcome::Stopped;
  // The order is sorted, not the paragraphs: moving them is dearer than
  // comparing.
  std::vector<SortEntry> entries(paragraphs.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const Paragraph &p = paragraphs[i];
    entries[i] = {p.ascii ? keyPrefix(p.asciiKey) : 0, int(i), p.ascii};
  }
  std::stable_sort(entries.begin(), entries.end(), [&paragraphs, descending](const SortEntry &a, const SortEntry &b) {
    const int c = a.ascii && b.ascii && a.prefix != b.prefix
                      ? (a.prefix < b.prefix ? -1 : 1)
                      : compareKeys(paragraphs[size_t(a.index)], paragraphs[size_t(b.index)]);
    return descending ? c > 0 : c < 0;
  });
  std::vector<int> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = entries[i].index;
  entries = {};
  if (longRun && !keepGoing()) return ParagraphSortOutcome::Stopped;

  // The first paragraph takes over the paragraph format where the range
  // starts a paragraph; one that starts inside a paragraph keeps its own.
  const bool atParagraphStart = doc.findBlock(range.from).position() == range.from;
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  edit.setPosition(range.from);
  edit.setPosition(range.to, QTextCursor::KeepAnchor);
  edit.removeSelectedText();
  if (fromRawText) {
    // One text in the one format, as below; every paragraph of such a
    // document has its formats, so none need comparing.
    if (atParagraphStart) edit.setBlockFormat(rawBlockFormat);
    qsizetype size = 0;
    for (const Paragraph &p : paragraphs) size += p.raw.size();
    insertJoined(edit, order, size, [&](int i) { return paragraphs[size_t(i)].raw; }, rawCharFormat);
    order.clear();
  } else if (oneFormat(paragraphs) && doc.findBlock(range.from).blockFormat() == paragraphs.front().blockFormat) {
    if (atParagraphStart) edit.setBlockFormat(paragraphs.front().blockFormat);
    qsizetype size = 0;
    for (const Paragraph &p : paragraphs) size += p.pieces.front().text.size();
    insertJoined(edit, order, size, [&](int i) -> QStringView { return paragraphs[size_t(i)].pieces.front().text; },
                 paragraphs.front().pieces.front().format);
    order.clear();
  }
  for (size_t i = 0; i < order.size(); ++i) {
    const Paragraph &p = paragraphs[size_t(order[i])];
    if (i > 0) edit.insertBlock(p.blockFormat, p.charFormat);
    else if (atParagraphStart) edit.setBlockFormat(p.blockFormat);
    if (p.asFragment) {
      edit.insertFragment(p.content);
      continue;
    }
    for (const Piece &piece : p.pieces) edit.insertText(piece.text, piece.format);
  }
  edit.endEditBlock();
  if (end) *end = edit.position();
  return ParagraphSortOutcome::Sorted;
}

bool sortParagraphsInPlace(QTextCursor &cursor, bool descending) {
  QTextDocument *doc = cursor.document();
  if (!doc) return false;
  const ParagraphRange range = paragraphSortRange(*doc, cursor.selectionStart(), cursor.selectionEnd(), true);
  int end = 0;
  if (sortParagraphRange(*doc, range, descending, {}, &end) != ParagraphSortOutcome::Sorted) return false;
  cursor.setPosition(range.from);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  return true;
}

}  // namespace vh
