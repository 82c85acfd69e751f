// Tracked changes of TextControl: insertions and deletions kept in the
// character formats of the text they concern, with the author and time.

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/documents/rtf_revisions.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_internal.h"
#include "common/platform/widgets/text_control_revisions.h"

namespace vh {

namespace {

using rtf::kRevisionAuthorProperty;
using rtf::kRevisionKindProperty;
using rtf::kRevisionTimeProperty;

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
      const int kind = fmt.intProperty(kRevisionKindProperty);
      if (kind != 1 && kind != 2) {
        open = false;
        continue;
      }
      const QString author = fmt.stringProperty(kRevisionAuthorProperty);
      const QDateTime time = fmt.property(kRevisionTimeProperty).toDateTime();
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

void restoreRange(QTextDocument *doc, int from, int to) {
  QList<std::pair<std::pair<int, int>, QTextCharFormat>> parts;
  for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int s = std::max(from, f.position()), e = std::min(to, f.position() + f.length());
      if (s < e) parts.append({{s, e}, rtf::withoutRevision(f.charFormat())});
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
  return rtf::revisionMarking(rtf::RevisionKind(kind), author, QDateTime::currentDateTime(), was);
}

}  // namespace

bool TextControl::isTrackChangesEnabled() const { return d->trackChanges; }
void TextControl::setTrackChangesEnabled(bool on) { d->trackChanges = on; }
void TextControl::setRevisionAuthor(const QString &author) { d->revisionAuthor = author; }

void TextControl::markInsertion(int qtFrom, int qtTo) {
  // Inserted text keeps its own format but none of a change it came from
  // or followed: those marks go first.  Each run is marked over its own
  // look, so that accepting gives every run its own back.
  restoreRange(document(), qtFrom, qtTo);
  QList<std::pair<std::pair<int, int>, QTextCharFormat>> parts;
  for (QTextBlock b = document()->findBlock(qtFrom); b.isValid() && b.position() < qtTo; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int s = std::max(qtFrom, f.position()), e = std::min(qtTo, f.position() + f.length());
      if (s < e) parts.append({{s, e}, f.charFormat()});
    }
  }
  QTextCursor c(document());
  for (const auto &[range, was] : parts) {
    c.setPosition(range.first);
    c.setPosition(range.second, QTextCursor::KeepAnchor);
    c.mergeCharFormat(marking(1, d->revisionAuthor, was));
  }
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
      const int kind = f.charFormat().intProperty(kRevisionKindProperty);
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

int TextControl::trackedInsertionPoint() {
  if (!isTrackChangesEnabled()) return -1;
  QTextCursor cursor = d->editor->textCursor();
  if (cursor.hasSelection()) {
    cursor.setPosition(markDeletion(cursor.selectionStart(), cursor.selectionEnd()));
    d->editor->setTextCursor(cursor);
  }
  return cursor.position();
}

bool TextControl::trackedKey(QKeyEvent *event) {
  if (event == QKeySequence::Cut) {
    cut();
    event->accept();
    return true;
  }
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
  if (!r || d->editor->isReadOnly()) return false;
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

int trackChangeEnd(const TextControl &text, int id) {
  const int start = text.trackChangeStart(id);
  return start < 0 ? -1 : start + text.trackChangeLength(id);
}

QString trackChangeUsers(const TextControl &text) {
  QStringList users;
  for (const Run &r : runsOf(text.document())) {
    if (!r.author.isEmpty() && !users.contains(r.author)) users << r.author;
  }
  return users.join(QStringLiteral(", "));
}

int trackChangeResolveAll(TextControl &text, bool accept) {
  if (text.editor()->isReadOnly()) return -1;
  QTextDocument *doc = text.document();
  const QList<Run> runs = runsOf(doc);
  if (runs.isEmpty()) return 0;
  QTextCursor c(doc);
  c.beginEditBlock();
  // From the last change to the first, so that what is removed never
  // moves the changes still to come.
  for (qsizetype i = runs.size() - 1; i >= 0; --i) {
    const Run &r = runs[i];
    if ((r.kind == 1) != accept) {
      c.setPosition(r.from);
      c.setPosition(r.to, QTextCursor::KeepAnchor);
      c.removeSelectedText();
    } else {
      restoreRange(doc, r.from, r.to);
    }
  }
  c.endEditBlock();
  return int(runs.size());
}

}  // namespace vh
