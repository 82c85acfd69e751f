// Tracked changes of TextControl: insertions and deletions kept in the
// character formats of the text they concern, with the author and time.

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_internal.h"

namespace vh {

namespace {

constexpr int kRevisionKind = QTextFormat::UserProperty + 0x5401;
constexpr int kRevisionAuthor = QTextFormat::UserProperty + 0x5402;
constexpr int kRevisionTime = QTextFormat::UserProperty + 0x5403;
constexpr int kRevisionWasStrike = QTextFormat::UserProperty + 0x5404;
constexpr int kRevisionWasFore = QTextFormat::UserProperty + 0x5405;
constexpr int kRevisionWasUnderline = QTextFormat::UserProperty + 0x5406;
const QColor kInsertedColour(0, 0x60, 0xC0), kDeletedColour(0xC0, 0, 0);

struct Run {
  int from = 0, to = 0;  // Qt positions
  int kind = 0;
  QString author;
  QDateTime time;
};

QList<Run> runsOf(const QTextDocument *doc) {
  QList<Run> runs;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    bool open = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat fmt = f.charFormat();
      const int kind = fmt.intProperty(kRevisionKind);
      if (kind != 1 && kind != 2) {
        open = false;
        continue;
      }
      const QString author = fmt.stringProperty(kRevisionAuthor);
      const QDateTime time = fmt.property(kRevisionTime).toDateTime();
      // Keys typed one after another make one change, timed by the first.
      if (open && runs.last().kind == kind && runs.last().author == author && runs.last().to == f.position()) {
        runs.last().to = f.position() + f.length();
      } else {
        runs.append({f.position(), f.position() + f.length(), kind, author, time});
        open = true;
      }
    }
  }
  return runs;
}

// The format a fragment had before it was marked.
QTextCharFormat unmarked(QTextCharFormat fmt) {
  const int kind = fmt.intProperty(kRevisionKind);
  if (kind == 2) fmt.setFontStrikeOut(fmt.boolProperty(kRevisionWasStrike));
  if (kind == 1) fmt.setFontUnderline(fmt.boolProperty(kRevisionWasUnderline));
  if (fmt.hasProperty(kRevisionWasFore)) fmt.setForeground(fmt.property(kRevisionWasFore).value<QBrush>());
  else fmt.clearForeground();
  for (int p : {kRevisionKind, kRevisionAuthor, kRevisionTime, kRevisionWasStrike, kRevisionWasFore, kRevisionWasUnderline})
    fmt.clearProperty(p);
  return fmt;
}

void restoreRange(QTextDocument *doc, int from, int to) {
  QList<std::pair<std::pair<int, int>, QTextCharFormat>> parts;
  for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int s = std::max(from, f.position()), e = std::min(to, f.position() + f.length());
      if (s < e) parts.append({{s, e}, unmarked(f.charFormat())});
    }
  }
  QTextCursor c(doc);
  for (const auto &[range, fmt] : parts) {
    c.setPosition(range.first);
    c.setPosition(range.second, QTextCursor::KeepAnchor);
    c.setCharFormat(fmt);
  }
}

QTextCharFormat marking(int kind, const QString &author, const QTextCharFormat &was) {
  QTextCharFormat f;
  f.setProperty(kRevisionKind, kind);
  f.setProperty(kRevisionAuthor, author);
  f.setProperty(kRevisionTime, QDateTime::currentDateTime());
  if (was.hasProperty(QTextFormat::ForegroundBrush)) f.setProperty(kRevisionWasFore, was.foreground());
  if (kind == 1) {
    f.setProperty(kRevisionWasUnderline, false);
    f.setFontUnderline(true);
    f.setFontStrikeOut(false);
    f.setForeground(kInsertedColour);
  } else {
    f.setProperty(kRevisionWasStrike, was.fontStrikeOut());
    f.setFontStrikeOut(true);
    f.setForeground(kDeletedColour);
  }
  return f;
}

}  // namespace

bool TextControl::isTrackChangesEnabled() const { return d->trackChanges; }
void TextControl::setTrackChangesEnabled(bool on) { d->trackChanges = on; }
void TextControl::setRevisionAuthor(const QString &author) { d->revisionAuthor = author; }

void TextControl::markInsertion(int qtFrom, int qtTo) {
  QTextCursor c(document());
  c.setPosition(qtFrom);
  c.setPosition(qtTo, QTextCursor::KeepAnchor);
  // Typed text keeps the user's own format but none of a deletion it
  // followed: the inherited deletion marks go first.
  restoreRange(document(), qtFrom, qtTo);
  c.mergeCharFormat(marking(1, d->revisionAuthor, c.charFormat()));
}

int TextControl::markDeletion(int qtFrom, int qtTo) {
  QTextDocument *doc = document();
  QList<std::pair<int, int>> own;
  QList<std::pair<std::pair<int, int>, QTextCharFormat>> others;
  for (QTextBlock b = doc->findBlock(qtFrom); b.isValid() && b.position() < qtTo; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int s = std::max(qtFrom, f.position()), e = std::min(qtTo, f.position() + f.length());
      if (s >= e) continue;
      const int kind = f.charFormat().intProperty(kRevisionKind);
      if (kind == 1) own.append({s, e});
      else if (kind != 2) others.append({{s, e}, f.charFormat()});
    }
  }
  QTextCursor c(doc);
  c.beginEditBlock();
  for (const auto &[range, was] : others) {
    c.setPosition(range.first);
    c.setPosition(range.second, QTextCursor::KeepAnchor);
    c.mergeCharFormat(marking(2, d->revisionAuthor, was));
  }
  // One's own insertion, deleted, is simply gone.
  int removed = 0;
  for (qsizetype i = own.size() - 1; i >= 0; --i) {
    c.setPosition(own[i].first);
    c.setPosition(own[i].second, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    removed += own[i].second - own[i].first;
  }
  c.endEditBlock();
  return qtTo - removed;
}

bool TextControl::trackedKey(QKeyEvent *event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  QTextCursor cursor = d->editor->textCursor();
  const bool backspace = event->key() == Qt::Key_Backspace, del = event->key() == Qt::Key_Delete;
  if ((backspace || del) && mods == Qt::NoModifier) {
    int from = cursor.selectionStart(), to = cursor.selectionEnd();
    if (from == to) {
      // One character, never a paragraph end: that joins paragraphs as usual.
      const QTextBlock block = cursor.block();
      if (backspace && from > block.position()) from -= 1;
      else if (del && to < block.position() + block.length() - 1) to += 1;
      else return false;
    }
    const int end = markDeletion(from, to);
    cursor.setPosition(backspace ? from : end);
    d->editor->setTextCursor(cursor);
    event->accept();
    return true;
  }
  const QString typed = event->text();
  if (cursor.hasSelection() && mods == Qt::NoModifier && !typed.isEmpty() && typed.at(0).isPrint()) {
    // Typing over a selection keeps it as a deletion; the new text follows it.
    const int end = markDeletion(cursor.selectionStart(), cursor.selectionEnd());
    cursor.setPosition(end);
    d->editor->setTextCursor(cursor);
  }
  return false;
}

int TextControl::trackChangeCount() const { return int(runsOf(document()).size()); }

int TextControl::trackChangeNext(int id) const {
  const int count = trackChangeCount();
  return id >= 0 && id < count ? id + 1 : 0;
}

namespace {
const Run *runAt(const QList<Run> &runs, int id) { return id >= 1 && id <= runs.size() ? &runs[id - 1] : nullptr; }
}  // namespace

int TextControl::trackChangeKind(int id) const {
  const QList<Run> runs = runsOf(document());
  const Run *r = runAt(runs, id);
  return r ? r->kind : 0;
}

int TextControl::trackChangeStart(int id) const {
  const QList<Run> runs = runsOf(document());
  const Run *r = runAt(runs, id);
  return r ? d->positions.toControl(r->from) : -1;
}

int TextControl::trackChangeLength(int id) const {
  const QList<Run> runs = runsOf(document());
  const Run *r = runAt(runs, id);
  return r ? d->positions.toControl(r->to) - d->positions.toControl(r->from) : 0;
}

QString TextControl::trackChangeAuthor(int id) const {
  const QList<Run> runs = runsOf(document());
  const Run *r = runAt(runs, id);
  return r ? r->author : QString();
}

QDateTime TextControl::trackChangeTime(int id) const {
  const QList<Run> runs = runsOf(document());
  const Run *r = runAt(runs, id);
  return r ? r->time : QDateTime();
}

int TextControl::trackChangeAtInputPos() const {
  const int at = d->editor->textCursor().position();
  const QList<Run> runs = runsOf(document());
  for (qsizetype i = 0; i < runs.size(); ++i) {
    if (at >= runs[i].from && at <= runs[i].to) return int(i) + 1;
  }
  return 0;
}

bool TextControl::trackChangeAccept(int id, bool accept) {
  const QList<Run> runs = runsOf(document());
  const Run *r = runAt(runs, id);
  if (!r) return false;
  const bool remove = (r->kind == 1) != accept;
  if (remove) {
    QTextCursor c(document());
    c.setPosition(r->from);
    c.setPosition(r->to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  } else {
    restoreRange(document(), r->from, r->to);
  }
  return true;
}

}  // namespace vh
