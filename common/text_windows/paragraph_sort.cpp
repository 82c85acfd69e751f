#include "common/text_windows/paragraph_sort.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <vector>

namespace vh {

namespace {

struct Piece {
  QString text;
  QTextCharFormat format;
};

struct Paragraph {
  QString key;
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

}  // namespace

bool sortParagraphsInPlace(QTextCursor &cursor, bool descending) {
  QTextDocument *doc = cursor.document();
  if (!doc) return false;
  QTextBlock first = doc->firstBlock(), last = doc->lastBlock();
  if (cursor.hasSelection()) {
    first = doc->findBlock(cursor.selectionStart());
    // A selection that ends at the start of a paragraph does not take it.
    int end = cursor.selectionEnd();
    if (end > cursor.selectionStart() && doc->findBlock(end).position() == end) --end;
    last = doc->findBlock(end);
  }
  if (!first.isValid() || !last.isValid() || first == last) return false;

  std::vector<Paragraph> paragraphs;
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    Paragraph p;
    p.key = b.text().left(80);
    p.blockFormat = b.blockFormat();
    p.charFormat = b.charFormat();
    if (plainParagraph(b)) {
      for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
        p.pieces.push_back({it.fragment().text(), it.fragment().charFormat()});
    } else {
      QTextCursor c(doc);
      c.setPosition(b.position());
      c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
      p.content = c.selection();
      p.asFragment = true;
    }
    paragraphs.push_back(std::move(p));
    if (b == last) break;
  }
  std::stable_sort(paragraphs.begin(), paragraphs.end(), [descending](const Paragraph &a, const Paragraph &b) {
    const int order = QString::compare(a.key, b.key, Qt::CaseInsensitive);
    return descending ? order > 0 : order < 0;
  });

  const int start = first.position();
  QTextCursor edit(doc);
  edit.beginEditBlock();
  edit.setPosition(start);
  edit.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  edit.removeSelectedText();
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) edit.insertBlock(paragraphs[i].blockFormat, paragraphs[i].charFormat);
    else edit.setBlockFormat(paragraphs[i].blockFormat);
    if (paragraphs[i].asFragment) {
      edit.insertFragment(paragraphs[i].content);
      continue;
    }
    for (const Piece &piece : paragraphs[i].pieces) edit.insertText(piece.text, piece.format);
  }
  edit.endEditBlock();
  cursor.setPosition(start);
  cursor.setPosition(edit.position(), QTextCursor::KeepAnchor);
  return true;
}

}  // namespace vh
