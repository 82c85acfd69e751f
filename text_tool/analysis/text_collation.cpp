#include "text_tool/analysis/text_collation.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace vh::workbench {

namespace {

constexpr QChar kLineBreak(0x2028);

// The line's characters with their own character formats.
void insertLine(QTextCursor &out, const QTextDocument &from, std::pair<int, int> line, const QColor *colour) {
  const QTextBlock block = from.findBlock(line.first);
  for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    const int start = std::max(f.position(), line.first), end = std::min(f.position() + f.length(), line.second);
    if (end <= start) continue;
    QTextCharFormat format = f.charFormat();
    if (colour) format.setForeground(*colour);
    out.insertText(f.text().mid(start - f.position(), end - start), format);
  }
}

// The lines of a document and, for the collation, their texts and whether
// all its characters share one format, read in one pass over its
// paragraphs; a count of the lines reads no texts and no formats.
struct Lines {
  QList<std::pair<int, int>> spans;
  // The texts: views into the raw text where the document has no frames
  // (its positions are the raw text's), else each line's own.
  QString raw;
  bool fromRaw = false;
  QStringList texts;
  bool oneFormat = true;
  QTextCharFormat format;  // that format, when there is a character
  bool formatSeen = false;
};

// Whether every character of the document shares one format, and which.
void readFormat(const QTextDocument &document, bool frameFree, Lines &out) {
  // Only one character format was ever made for it: every run has that one.
  if (frameFree) {
    const QList<QTextFormat> formats = document.allFormats();
    qsizetype charFormats = 0;
    QTextCharFormat only;
    for (const QTextFormat &f : formats)
      if (f.isCharFormat()) {
        ++charFormats;
        only = f.toCharFormat();
      }
    if (charFormats == 1) {
      out.formatSeen = document.characterCount() > document.blockCount();
      if (out.formatSeen) out.format = only;
      return;
    }
  }
  // Runs of the same format index have the same format; only a different
  // index needs the formats compared.
  int index = -1;
  for (QTextBlock b = document.firstBlock(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!out.formatSeen) {
        out.format = f.charFormat();
        out.formatSeen = true;
        index = f.charFormatIndex();
      } else if (f.charFormatIndex() != index && f.charFormat() != out.format) {
        out.oneFormat = false;
        return;
      }
    }
}

Lines readLines(const QTextDocument &document, bool forCollation) {
  Lines out;
  if (document.isEmpty()) return out;
  const bool frameFree = document.rootFrame()->childFrames().isEmpty();
  if (forCollation) readFormat(document, frameFree, out);
  if (frameFree) {
    // Without tables and frames the raw text has a character for each
    // position, a paragraph end between paragraphs: one pass reads it all.
    out.raw = document.toRawText();
    out.fromRaw = true;
    const QChar *chars = out.raw.constData();
    const qsizetype size = out.raw.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
      if (i < size && chars[i] != kLineBreak && chars[i] != QChar::ParagraphSeparator) continue;
      out.spans.append({int(start), int(i)});
      start = i + 1;
    }
  } else {
    for (QTextBlock b = document.firstBlock(); b.isValid(); b = b.next()) {
      const QString text = b.text();
      const int at = b.position();
      if (!text.contains(kLineBreak)) {
        out.spans.append({at, at + int(text.size())});
        if (forCollation) out.texts.append(text);
        continue;
      }
      int start = 0;
      for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != kLineBreak) continue;
        out.spans.append({at + start, at + i});
        if (forCollation) out.texts.append(text.mid(start, i - start));
        start = i + 1;
      }
    }
  }
  // The empty paragraph that a final line end leaves is no line.
  if (out.spans.size() > 0 && out.spans.back().first == out.spans.back().second &&
      document.lastBlock().text().isEmpty() && document.characterCount() > 1) {
    out.spans.removeLast();
    if (forCollation && !out.fromRaw) out.texts.removeLast();
  }
  return out;
}

QStringView lineText(const Lines &lines, qsizetype i) {
  if (i >= lines.spans.size()) return {};
  if (!lines.fromRaw) return lines.texts[i];
  const auto &[start, end] = lines.spans[i];
  return QStringView(lines.raw).mid(start, end - start);
}

}  // namespace

QList<std::pair<int, int>> documentLines(const QTextDocument &document) { return readLines(document, false).spans; }

CollationResult collateTexts(const QTextDocument &one, const QTextDocument &two, QTextDocument &out,
                             const CollationOptions &options, const std::function<bool(int)> &keepGoing) {
  CollationResult result;
  out.clear();
  // The collation is one step of the user's: no undo record per line.
  const bool undo = out.isUndoRedoEnabled();
  out.setUndoRedoEnabled(false);
  const Lines linesOne = readLines(one, true), linesTwo = readLines(two, true);
  const QList<std::pair<int, int>> &a = linesOne.spans, &b = linesTwo.spans;
  const int sets = int(std::max(a.size(), b.size()));
  // Texts of one and the same format (or empty ones) are collated as text.
  const bool oneFormat = linesOne.oneFormat && linesTwo.oneFormat &&
                         (!linesOne.formatSeen || !linesTwo.formatSeen || linesOne.format == linesTwo.format);
  const QTextCharFormat shared = linesOne.formatSeen ? linesOne.format : linesTwo.format;
  if (!options.highlight && oneFormat) {
    // Texts of one format: the same sets, written into the output at once.
    QString text;
    // Room for both texts and the marks and line ends between their lines.
    text.reserve(linesOne.raw.size() + linesTwo.raw.size() + 2 * qsizetype(sets) + 64);
    const QChar end(QChar::ParagraphSeparator);
    bool first = true;
    auto line = [&](QStringView s) {
      if (!first) text += end;
      first = false;
      text += s;
    };
    for (int i = 0; i < sets; ++i) {
      const QStringView x = lineText(linesOne, i), y = lineText(linesTwo, i);
      if (i >= a.size() || i >= b.size() || x != y) {
        line(QStringLiteral("!!!"));
        ++result.differing;
      }
      if (options.numbering) {
        const QString number = QString::number(i + 1) + QStringLiteral(": ");
        line(QString(QStringLiteral("A") + number).append(x));
        line(QString(QStringLiteral("B") + number).append(y));
      } else {
        line(x);
        line(y);
      }
      if (options.emptyLine) line(QStringView());
      ++result.sets;
      if (keepGoing && !keepGoing(result.sets)) {
        result.stopped = result.sets < sets;
        break;
      }
    }
    // One edit: the document tells of the new paragraphs once.
    QTextCursor into(&out);
    into.beginEditBlock();
    into.insertText(text, shared);
    into.endEditBlock();
    out.setUndoRedoEnabled(undo);
    return result;
  }
  QTextCursor cursor(&out);
  // One edit for the whole run: the document tells of its changes once.
  cursor.beginEditBlock();
  const QTextCharFormat plain;
  const QColor red(255, 0, 0);
  bool first = true;
  auto newLine = [&] {
    if (!first) cursor.insertBlock(QTextBlockFormat(), plain);
    first = false;
  };
  for (int i = 0; i < sets; ++i) {
    const bool differ = i >= a.size() || i >= b.size() || lineText(linesOne, i) != lineText(linesTwo, i);
    const QColor *colour = differ && options.highlight ? &red : nullptr;
    QTextCharFormat prefixFormat = plain;
    if (colour) prefixFormat.setForeground(*colour);
    if (differ) {
      newLine();
      cursor.insertText(QStringLiteral("!!!"), plain);
      ++result.differing;
    }
    const QString number = QString::number(i + 1) + QStringLiteral(": ");
    newLine();
    if (options.numbering) cursor.insertText(QStringLiteral("A") + number, prefixFormat);
    if (i < a.size()) insertLine(cursor, one, a[i], colour);
    newLine();
    if (options.numbering) cursor.insertText(QStringLiteral("B") + number, prefixFormat);
    if (i < b.size()) insertLine(cursor, two, b[i], colour);
    if (options.emptyLine) newLine();
    ++result.sets;
    if (keepGoing && !keepGoing(result.sets)) {
      result.stopped = result.sets < sets;
      break;
    }
  }
  cursor.endEditBlock();
  out.setUndoRedoEnabled(undo);
  return result;
}

}  // namespace vh::workbench
