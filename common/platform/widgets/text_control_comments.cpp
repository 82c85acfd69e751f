// Word-compatible comments of TextControl.  The codec keeps each of a
// comment's groups as a hidden object (rtf_annotations.h); this file finds
// them, gives each comment its number, range, text, author, time and
// replies, changes a comment's text and deletes comments, and highlights
// the commented ranges.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_hidden_text.h"
#include "common/platform/widgets/text_control_annotations.h"

namespace vh {

namespace {

QByteArray commentRawAt(const QTextDocument *doc, int position) {
  QTextCursor c(const_cast<QTextDocument *>(doc));
  c.setPosition(position + 1);
  return c.charFormat().property(rtf::kRawRtfProperty).toByteArray();
}

QList<CommentPlace> scanComments(const QTextDocument *doc) {
  QList<CommentPlace> comments;
  CommentPlace pending;
  QList<QPair<QString, int>> starts, ends;
  // Looked for on every change: a text that never held a comment's parts
  // is not walked.
  if (!mayHoldFormatProperty(*doc, rtf::kRawRtfProperty)) return comments;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const QTextCharFormat f = fr.charFormat();
      if (!f.hasProperty(rtf::kRawRtfProperty)) continue;
      const QByteArray raw = f.property(rtf::kRawRtfProperty).toByteArray();
      const rtf::CommentPart part = rtf::commentPartOf(raw);
      for (int i = 0; i < fr.length(); ++i) {
        const int at = fr.position() + i;
        switch (part) {
          case rtf::CommentPart::RangeStart: starts << qMakePair(rtf::groupText(raw).trimmed(), at); break;
          case rtf::CommentPart::RangeEnd: ends << qMakePair(rtf::groupText(raw).trimmed(), at); break;
          case rtf::CommentPart::Initials: pending.initials = at; break;
          case rtf::CommentPart::Author: pending.author = at; break;
          case rtf::CommentPart::Mark: pending.mark = at; break;
          case rtf::CommentPart::Body: {
            const rtf::CommentBody body = rtf::parseCommentBody(raw);
            pending.body = at;
            pending.tag = body.tag;
            pending.parent = body.parent;
            comments << pending;
            pending = CommentPlace();
            break;
          }
          case rtf::CommentPart::None: break;
        }
      }
    }
  // A tag names its range marks; the first unused pair of each goes to the
  // first comment with that tag.  A comment without marks has none.
  for (CommentPlace &c : comments) {
    if (c.tag.isEmpty()) continue;
    for (qsizetype i = 0; i < starts.size(); ++i)
      if (starts[i].first == c.tag) {
        c.rangeStart = starts[i].second;
        starts.removeAt(i);
        break;
      }
    for (qsizetype i = 0; i < ends.size(); ++i)
      if (ends[i].first == c.tag) {
        c.rangeEnd = ends[i].second;
        ends.removeAt(i);
        break;
      }
  }
  // A reply answers the first comment with its parent's tag; an orphan
  // reply stands as a comment of its own.
  for (CommentPlace &c : comments) {
    if (c.parent.isEmpty()) continue;
    for (qsizetype i = 0; i < comments.size(); ++i)
      if (&comments[i] != &c && comments[i].tag == c.parent && comments[i].parent.isEmpty()) {
        c.parentNumber = int(i) + 1;
        break;
      }
  }
  return comments;
}

}  // namespace

static const QList<CommentPlace> &knownComments(const QTextDocument *doc, QList<CommentPlace> &cache, bool &known) {
  if (!known) {
    cache = scanComments(doc);
    known = true;
  }
  return cache;
}

int TextControl::commentCount() const { return int(knownComments(document(), d->annotations->comments, d->annotations->commentsKnown).size()); }

int TextControl::commentNext(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  for (int n = std::max(number, 0) + 1; n <= list.size(); ++n)
    if (!list[n - 1].parentNumber) return n;
  return 0;
}

int TextControl::commentParent(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  return number >= 1 && number <= list.size() ? list[number - 1].parentNumber : 0;
}

QList<int> TextControl::commentReplies(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  QList<int> replies;
  for (qsizetype i = 0; i < list.size(); ++i)
    if (list[i].parentNumber == number && number > 0) replies << int(i) + 1;
  return replies;
}

int TextControl::commentStart(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  if (number < 1 || number > list.size()) return 0;
  const CommentPlace &c = list[number - 1];
  const int at = c.rangeStart >= 0 ? c.rangeStart + 1 : (c.mark >= 0 ? c.mark : c.body);
  return std::min(d->positions.toControl(at), textLength()) + 1;
}

int TextControl::commentEnd(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  if (number < 1 || number > list.size()) return 0;
  const CommentPlace &c = list[number - 1];
  // A range whose end mark is missing or stands before its start ends
  // where the comment's own mark stands.
  int end = c.rangeEnd;
  if (end < 0 || end < c.rangeStart) end = c.mark >= 0 ? c.mark : c.body;
  return std::max(std::min(d->positions.toControl(end), textLength()), commentStart(number) - 1);
}

QString TextControl::commentText(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  if (number < 1 || number > list.size()) return {};
  return rtf::parseCommentBody(commentRawAt(document(), list[number - 1].body)).text;
}

bool TextControl::setCommentText(int number, const QString &text) {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  if (number < 1 || number > list.size()) return false;
  const int at = list[number - 1].body;
  rtf::CommentBody body = rtf::parseCommentBody(commentRawAt(document(), at));
  body.text = text;
  QTextCursor c(document());
  c.setPosition(at);
  c.setPosition(at + 1, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setProperty(rtf::kRawRtfProperty, rtf::makeCommentBody(body));
  d->annotations->busy = true;
  c.mergeCharFormat(f);
  d->annotations->busy = false;
  d->annotations->commentsKnown = false;
  setDataChanged(true);
  return true;
}

QString TextControl::commentUserName(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  if (number < 1 || number > list.size() || list[number - 1].author < 0) return {};
  return rtf::groupText(commentRawAt(document(), list[number - 1].author)).trimmed();
}

QDateTime TextControl::commentCreationTime(int number) const {
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  if (number < 1 || number > list.size()) return {};
  return rtf::parseCommentBody(commentRawAt(document(), list[number - 1].body)).created;
}

bool TextControl::commentDelete(int number) {
  const QList<CommentPlace> list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  if (number < 1 || number > list.size()) return false;
  QList<int> places;
  QList<int> numbers{number};
  for (qsizetype i = 0; i < list.size(); ++i)
    if (list[i].parentNumber == number) numbers << int(i) + 1;
  for (int n : numbers) {
    const CommentPlace &c = list[n - 1];
    for (int p : {c.body, c.mark, c.author, c.initials, c.rangeStart, c.rangeEnd})
      if (p >= 0) places << p;
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  QTextCursor c(document());
  d->annotations->busy = true;
  c.beginEditBlock();
  for (qsizetype i = places.size() - 1; i >= 0; --i) {
    c.setPosition(places[i]);
    c.setPosition(places[i] + 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  c.endEditBlock();
  d->annotations->busy = false;
  d->annotations->commentsKnown = false;
  setDataChanged(true);
  return true;
}

bool TextControl::commentInsert(const QString &text, const QString &author, const QString &initials,
                                const QDateTime &created) {
  const QTextCursor selection = d->editor->textCursor();
  if (!selection.hasSelection()) return false;
  // The range's marks never part a note from its reference, nor stand in
  // a note's text, a field or a link: the range takes in the whole of one
  // it ends or starts inside of.
  const int from = wholePieceStart(document(), selection.selectionStart());
  const int to = wholePieceEnd(document(), selection.selectionEnd());
  // A tag no comment of the text has: one past the highest number.
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  int tag = 0;
  for (const CommentPlace &c : list) tag = std::max(tag, c.tag.toInt());
  const QString name = QString::number(tag + 1);
  rtf::CommentBody body;
  body.tag = name;
  body.created = created;
  body.text = text;
  // The groups Word writes for a comment: the range's marks around the
  // selection, then initials, author, the mark and the body.
  const QByteArray after[] = {rtf::makeGroup("atrfend", name), rtf::makeGroup("atnid", initials),
                              rtf::makeGroup("atnauthor", author), QByteArrayLiteral("\\chatn "),
                              rtf::makeCommentBody(body)};
  rtf::keepHiddenTextHidden(document());
  QTextCursor c(document());
  auto insertGroup = [&c](const QByteArray &raw) {
    // The look beside it, but nothing of the note or number it follows:
    // the group would be renumbered or written as part of the note.
    QTextCharFormat f = plainLookOf(c.charFormat());
    f.setObjectType(rtf::kHiddenTextObject);
    f.setProperty(rtf::kRawRtfProperty, raw);
    c.insertText(QString(QChar::ObjectReplacementCharacter), f);
  };
  d->annotations->busy = true;
  c.beginEditBlock();
  c.setPosition(to);
  for (const QByteArray &raw : after) insertGroup(raw);
  c.setPosition(from);
  insertGroup(rtf::makeGroup("atrfstart", name));
  c.endEditBlock();
  d->annotations->busy = false;
  d->annotations->commentsKnown = false;
  refreshCommentHighlight();
  setDataChanged(true);
  return true;
}

int TextControl::commentAtInputPos() const {
  // In Qt positions: this runs as the caret moves, also in the middle of
  // an edit, before the control's own positions have heard of it.
  const int caret = d->editor->textCursor().selectionStart();
  const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
  for (qsizetype i = 0; i < list.size(); ++i) {
    const CommentPlace &c = list[i];
    if (c.rangeStart < 0) continue;
    int end = c.rangeEnd;
    if (end < c.rangeStart) end = c.mark >= 0 ? c.mark : c.body;
    if (caret > c.rangeStart && caret < end) return c.parentNumber ? c.parentNumber : int(i) + 1;
  }
  return 0;
}

int TextControl::commentHighlightMode() const { return d->annotations->highlightMode; }

void TextControl::setCommentHighlightMode(int mode) {
  d->annotations->highlightMode = std::clamp(mode, 1, 3);
  refreshCommentHighlight();
}

void TextControl::refreshCommentHighlight() {
  if (!d->annotations || !d->editor) return;
  QList<QTextEdit::ExtraSelection> marks;
  const int mode = d->annotations->highlightMode;
  if (mode != 2) {
    const QList<CommentPlace> &list = knownComments(document(), d->annotations->comments, d->annotations->commentsKnown);
    const int current = mode == 1 ? d->annotations->commentAtCaret : 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
      const int n = int(i) + 1;
      if (list[i].parentNumber || list[i].rangeStart < 0) continue;
      if (mode == 1 && n != current) continue;
      QTextEdit::ExtraSelection s;
      s.cursor = QTextCursor(document());
      s.cursor.setPosition(d->positions.toQt(commentStart(n) - 1));
      s.cursor.setPosition(d->positions.toQt(commentEnd(n), TextPositions::Round::Up), QTextCursor::KeepAnchor);
      s.format.setBackground(QColor(0xFF, 0xF2, 0xAB));
      marks << s;
    }
  }
  d->editor->setExtraSelections(marks);
}

}  // namespace vh
