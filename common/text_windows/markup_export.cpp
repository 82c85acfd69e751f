#include "common/text_windows/markup_export.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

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

// The word processor's markers: only before a level digit, removed from
// the end back; overlapping markers count once.
int removeLevelMarkers(QTextDocument &doc, const WordMarkupOptions &o) {
  const QString raw = doc.toRawText();
  struct Hit {
    int at, length, level;
  };
  QList<Hit> hits;
  auto levelOf = [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('6') ? c.digitValue() : 0; };
  for (const QString &marker : {o.tocMarker1, o.tocMarker2}) {
    if (marker.isEmpty()) continue;
    for (qsizetype i = raw.indexOf(marker); i >= 0; i = raw.indexOf(marker, i + 1)) {
      const qsizetype next = i + marker.size();
      if (next < raw.size() && levelOf(raw.at(next)) > 0)
        hits.append({int(i), int(marker.size() + 1), marker == o.tocMarker1 ? levelOf(raw.at(next)) : 0});
    }
  }
  std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.at > b.at; });
  int last = -1, count = 0;
  for (const Hit &h : hits) {
    if (last >= 0 && h.at + h.length > last) continue;
    if (o.toOutlineLevels && h.level > 0) {
      QTextCursor c(&doc);
      c.setPosition(h.at);
      QTextBlockFormat f;
      f.setProperty(rtf::kOutlineLevelProperty, h.level);
      c.mergeBlockFormat(f);
    }
    removeRange(doc, h.at, h.length);
    last = h.at;
    ++count;
  }
  return count;
}

// Each run of [from, to) grows by `points` from its own size.
void growRuns(QTextDocument &doc, int from, int to, int points) {
  const double fallback = doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12.0;
  struct Run {
    int from, to;
    double size;
  };
  QList<Run> runs;
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int a = std::max(from, f.position()), e = std::min(to, f.position() + f.length());
      if (a >= e) continue;
      const double own = f.charFormat().fontPointSize();
      runs.append({a, e, own > 0 ? own : fallback});
    }
  }
  for (const Run &run : runs) {
    QTextCursor c(&doc);
    c.setPosition(run.from);
    c.setPosition(run.to, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontPointSize(run.size + points);
    c.mergeCharFormat(f);
  }
}

}  // namespace

FootnoteMaker documentFootnotes(QTextDocument &doc) {
  int serial = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      serial = std::max(serial, it.fragment().charFormat().intProperty(rtf::kNoteSerialProperty));
  return [&doc, serial](int from, int to) mutable {
    if (to - from < 2) return -1;
    QTextCharFormat note;
    note.setProperty(rtf::kNoteKindProperty, int(rtf::NoteKind::Footnote));
    note.setProperty(rtf::kNoteSerialProperty, ++serial);
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    removeRange(doc, to - 1, 1);
    const int innerFrom = from + 1, innerTo = to - 1;
    // The note's paragraphs become lines of the note.
    for (int i = innerTo - 1; i >= innerFrom; --i) {
      if (doc.characterAt(i) != QChar::ParagraphSeparator) continue;
      QTextCursor p(&doc);
      p.setPosition(i);
      const QTextCharFormat f = p.charFormat();
      p.setPosition(i + 1, QTextCursor::KeepAnchor);
      p.insertText(QString(QChar::LineSeparator), f);
    }
    if (innerTo > innerFrom) {
      QTextCursor c(&doc);
      c.setPosition(innerFrom);
      c.setPosition(innerTo, QTextCursor::KeepAnchor);
      c.mergeCharFormat(note);
    }
    QTextCursor at(&doc);
    at.setPosition(from + 1);
    QTextCharFormat plain = at.charFormat();
    for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kAutoNumberProperty}) plain.clearProperty(p);
    removeRange(doc, from, 1);
    at.setPosition(from);
    QTextCharFormat mark = plain;
    mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    mark.setProperty(rtf::kAutoNumberProperty, true);
    QTextCharFormat noteMark = mark;
    noteMark.merge(note);
    QTextCharFormat noteText = plain;
    noteText.merge(note);
    at.insertText(QStringLiteral("0"), mark);
    at.insertText(QStringLiteral("0"), noteMark);
    at.insertText(QStringLiteral(" "), noteText);
    edit.endEditBlock();
    // Three characters of marks in front, the two guillemets gone.
    return to + 1;
  };
}

bool inFootnote(const QTextDocument &doc, int position) {
  return formatAt(doc, position).intProperty(rtf::kNoteKindProperty) != 0;
}

MarkupCounts convertMarkup(QTextDocument &doc, const WordMarkupOptions &options, const FootnoteMaker &makeFootnote) {
  MarkupCounts counts;
  if (options.removeTocMarkers && options.markersBeforeLevelsOnly) {
    counts.markersRemoved = removeLevelMarkers(doc, options);
  } else if (options.removeTocMarkers) {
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

  // Italic, bold, underline, struck through, superscript, subscript: in
  // the notes too.
  const std::pair<int, void (*)(QTextCharFormat &)> styles[] = {
      {0, [](QTextCharFormat &f) { f.setFontItalic(true); }},
      {1, [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); }},
      {2, [](QTextCharFormat &f) { f.setFontUnderline(true); }},
      {3, [](QTextCharFormat &f) { f.setFontStrikeOut(true); }},
      {4, [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }},
      {5, [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }},
  };
  // One edit block for the pairs: a cursor placed outside one measures
  // its place on the laid-out line, which lays out every paragraph a pair
  // is in once per pair.
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  for (const auto &[kind, set] : styles)
    if (kind != 3 || options.strikeThrough)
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
          if (options.headingRunsKeepProportions) {
            growRuns(doc, range.selectionStart(), range.selectionEnd(), 2 * level);
            return;
          }
          double size = formatAt(doc, range.selectionStart()).fontPointSize();
          if (size <= 0) size = doc.defaultFont().pointSizeF();
          if (size <= 0) size = previousSize;
          previousSize = size;
          QTextCharFormat f;
          f.setFontPointSize(double(qRound(size)) + 2 * level);
          range.mergeCharFormat(f);
        });
  }
  edit.endEditBlock();
  return counts;
}

}  // namespace vh
