#include "text_tool/analysis/text_collation.h"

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

QString lineText(const QTextDocument &doc, const QList<std::pair<int, int>> &lines, int i) {
  if (i >= lines.size()) return QString();
  const QTextBlock block = doc.findBlock(lines[i].first);
  return block.text().mid(lines[i].first - block.position(), lines[i].second - lines[i].first);
}

// Whether every character of the text has one and the same format: then
// its lines are their plain text in that format, and the collation can be
// written as one text.
bool oneFormatThroughout(const QTextDocument &doc, QTextCharFormat *format, bool *seen) {
  for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!*seen) {
        *format = f;
        *seen = true;
      } else if (f != *format) {
        return false;
      }
    }
  return true;
}

}  // namespace

QList<std::pair<int, int>> documentLines(const QTextDocument &document) {
  QList<std::pair<int, int>> lines;
  if (document.isEmpty()) return lines;
  for (QTextBlock b = document.firstBlock(); b.isValid(); b = b.next()) {
    const QString text = b.text();
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != kLineBreak) continue;
      lines.append({b.position() + start, b.position() + i});
      start = i + 1;
    }
  }
  // The empty paragraph that a final line end leaves is no line.
  if (lines.size() > 0 && lines.back().first == lines.back().second && document.lastBlock().text().isEmpty() &&
      document.characterCount() > 1)
    lines.removeLast();
  return lines;
}

CollationResult collateTexts(const QTextDocument &one, const QTextDocument &two, QTextDocument &out,
                             const CollationOptions &options, const std::function<bool(int)> &keepGoing) {
  CollationResult result;
  out.clear();
  // The collation is one step of the user's: no undo record per line.
  const bool undo = out.isUndoRedoEnabled();
  out.setUndoRedoEnabled(false);
  const QList<std::pair<int, int>> a = documentLines(one), b = documentLines(two);
  const int sets = int(std::max(a.size(), b.size()));
  QTextCharFormat shared;
  bool seen = false;
  if (!options.highlight && oneFormatThroughout(one, &shared, &seen) && oneFormatThroughout(two, &shared, &seen)) {
    // Texts of one format: the same sets, written into the output at once.
    QString text;
    const QChar end(QChar::ParagraphSeparator);
    bool first = true;
    auto line = [&](const QString &s) {
      if (!first) text += end;
      first = false;
      text += s;
    };
    for (int i = 0; i < sets; ++i) {
      const QString x = lineText(one, a, i), y = lineText(two, b, i);
      if (i >= a.size() || i >= b.size() || x != y) {
        line(QStringLiteral("!!!"));
        ++result.differing;
      }
      const QString number = QString::number(i + 1) + QStringLiteral(": ");
      line(options.numbering ? QStringLiteral("A") + number + x : x);
      line(options.numbering ? QStringLiteral("B") + number + y : y);
      if (options.emptyLine) line(QString());
      ++result.sets;
      if (keepGoing && !keepGoing(result.sets)) {
        result.stopped = result.sets < sets;
        break;
      }
    }
    QTextCursor(&out).insertText(text, shared);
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
    const bool differ = i >= a.size() || i >= b.size() || lineText(one, a, i) != lineText(two, b, i);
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
