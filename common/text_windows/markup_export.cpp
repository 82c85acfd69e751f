#include "common/text_windows/markup_export.h"

#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/documents/rtf_formats.h"
#include "common/text_windows/markup_convert.h"

namespace vh {

namespace {

// A position's character format is the one of the character before it;
// the character at `position` is the one whose format counts here.
QTextCharFormat formatAt(const QTextDocument &doc, int position) {
  QTextCursor c(const_cast<QTextDocument *>(&doc));
  c.setPosition(std::min(position + 1, doc.characterCount() - 1));
  return c.charFormat();
}

QTextCursor findExact(QTextDocument &doc, const QString &what, int from) {
  return doc.find(what, from, QTextDocument::FindCaseSensitively);
}

void removeRange(QTextDocument &doc, int from, int length) {
  QTextCursor c(&doc);
  c.setPosition(from);
  c.setPosition(from + length, QTextCursor::KeepAnchor);
  c.removeSelectedText();
}

// The pairs of one kind, found in the document's text as it stands, each
// formatted by `apply` (which may refuse one: it is left as it is).
int convertKind(QTextDocument &doc, int kind, const std::function<bool(int from, int length)> &accept,
                const std::function<void(QTextCursor &range)> &apply) {
  return scanMarkupPairByPair(
      doc.toPlainText(), kind, kind, [&accept](int from, int length) { return accept(from, length) ? 1 : 0; },
      [&doc, &apply](const MarkupStep &step) {
        QTextCursor c(&doc);
        c.setPosition(step.position);
        c.setPosition(step.position + step.length, QTextCursor::KeepAnchor);
        if (step.what == MarkupStep::Format) apply(c);
        else c.removeSelectedText();
      });
}

}  // namespace

bool inFootnote(const QTextDocument &doc, int position) {
  return formatAt(doc, position).intProperty(rtf::kNoteKindProperty) != 0;
}

MarkupCounts convertMarkup(QTextDocument &doc, const WordMarkupOptions &options, const FootnoteMaker &makeFootnote) {
  MarkupCounts counts;
  if (options.removeTocMarkers) {
    for (const QString &marker : {options.tocMarker1, options.tocMarker2}) {
      if (marker.isEmpty()) continue;
      int from = 0;
      for (;;) {
        const QTextCursor m = findExact(doc, marker, from);
        if (m.isNull()) break;
        const int start = m.selectionStart();
        // The marker and its level character; a marker at the very end goes
        // alone.
        const int length = std::min(int(marker.size()) + 1, doc.characterCount() - 1 - start);
        removeRange(doc, start, length);
        from = start;
        ++counts.markersRemoved;
      }
    }
  }

  const QString left = QStringLiteral("«"), right = QStringLiteral("»");
  int from = 0;
  for (;;) {
    const QTextCursor o = findExact(doc, left, from);
    if (o.isNull()) break;
    const QTextCursor e = findExact(doc, right, o.selectionEnd());
    if (e.isNull()) break;
    const int after = makeFootnote ? makeFootnote(o.selectionStart(), e.selectionEnd()) : -1;
    if (after < 0) {
      // A refused note stays as it was; the search goes on behind it, so
      // the pass ends.
      ++counts.footnotesRefused;
      from = e.selectionEnd();
      continue;
    }
    from = std::max(after, o.selectionStart() + 1);
    ++counts.footnotes;
  }

  // Italic, bold, underline, superscript, subscript: in the notes too.
  const std::pair<int, void (*)(QTextCharFormat &)> styles[] = {
      {0, [](QTextCharFormat &f) { f.setFontItalic(true); }},
      {1, [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); }},
      {2, [](QTextCharFormat &f) { f.setFontUnderline(true); }},
      {4, [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }},
      {5, [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }},
  };
  for (const auto &[kind, set] : styles)
    counts.formatted += convertKind(
        doc, kind, [](int, int) { return true; },
        [set = set](QTextCursor &range) {
          QTextCharFormat f;
          set(f);
          range.mergeCharFormat(f);
        });

  double previousSize = 0;
  for (int level = 1; level <= 4; ++level) {
    counts.headings += convertKind(
        doc, 5 + level,
        // Headings are the main text's: a pair in a note stays.
        [&doc](int from, int) { return !inFootnote(doc, from); },
        [&](QTextCursor &range) {
          double size = formatAt(doc, range.selectionStart()).fontPointSize();
          if (size <= 0) size = doc.defaultFont().pointSizeF();
          if (size <= 0) size = previousSize;
          previousSize = size;
          QTextCharFormat f;
          f.setFontPointSize(double(qRound(size)) + 2 * level);
          range.mergeCharFormat(f);
        });
  }
  return counts;
}

}  // namespace vh
