// Named targets of TextControl: a name and an identifier on the character a
// target stands before (rtf_formats.h), so that targets take no position of
// the text and move with it.

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>

#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/text_control_internal.h"

namespace vh {

namespace {

int targetIdOf(const QTextCharFormat &f) { return f.hasProperty(rtf::kTargetIdProperty) ? f.intProperty(rtf::kTargetIdProperty) : 0; }

// Calls `visit` (Qt position, identifier, name) for the first character of
// every target in text order; stops when it answers false.
template <class Visit>
void walkTargets(const QTextDocument *doc, Visit visit) {
  int previous = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      const int id = targetIdOf(f);
      if (!id || id == previous) {
        previous = id;
        continue;
      }
      previous = id;
      if (!visit(it.fragment().position(), id, f.stringProperty(rtf::kTargetNameProperty))) return;
    }
}

// The Qt position of a target's character, or -1.
int targetQtPosition(const QTextDocument *doc, int id) {
  int found = -1;
  walkTargets(doc, [&](int at, int here, const QString &) {
    if (here != id) return true;
    found = at;
    return false;
  });
  return found;
}

// Sets (or, with an empty name, clears) the target properties of the one
// character at a Qt position.  A character beyond the basic plane is two
// Qt positions: both take the mark, or the run would end between its
// halves and the character would no longer be drawn as one.
void markCharacter(QTextDocument *doc, int at, int id, const QString &name) {
  QTextCursor c(doc);
  c.setPosition(at);
  const bool pair = doc->characterAt(at).isHighSurrogate() && doc->characterAt(at + 1).isLowSurrogate();
  c.setPosition(at + (pair ? 2 : 1), QTextCursor::KeepAnchor);
  if (id) {
    QTextCharFormat f;
    f.setProperty(rtf::kTargetIdProperty, id);
    f.setProperty(rtf::kTargetNameProperty, name);
    c.mergeCharFormat(f);
    return;
  }
  // Every character that carries the identifier loses it (a copy of the
  // character carries it too).
  QTextCharFormat f = c.charFormat();
  f.clearProperty(rtf::kTargetIdProperty);
  f.clearProperty(rtf::kTargetNameProperty);
  c.setCharFormat(f);
}

}  // namespace

int TextControl::targetFind(const QString &name) const {
  int found = 0;
  walkTargets(document(), [&](int, int id, const QString &here) {
    if (here != name) return true;
    found = id;
    return false;
  });
  return found;
}

int TextControl::targetInsert(const QString &name, int position) {
  if (name.isEmpty() || targetFind(name)) return 0;
  const int at = position < 0 ? d->editor->textCursor().position() : d->positions.toQt(position, TextPositions::Round::Up);
  QTextCursor c(document());
  c.setPosition(at);
  // A target stands before a character of the text; a paragraph's end has none.
  if (c.atBlockEnd()) return 0;
  QTextCursor after(document());
  after.setPosition(at + 1);
  if (targetIdOf(after.charFormat())) return 0;
  const int id = rtf::newFieldId();
  markCharacter(document(), at, id, name);
  return id;
}

int TextControl::targetNext(int id) const {
  bool passed = id == 0;
  int next = 0;
  walkTargets(document(), [&](int, int here, const QString &) {
    if (passed) {
      next = here;
      return false;
    }
    if (here == id) passed = true;
    return true;
  });
  return next;
}

QString TextControl::targetName(int id) const {
  const int at = targetQtPosition(document(), id);
  if (at < 0) return {};
  QTextCursor c(document());
  c.setPosition(at + 1);
  return c.charFormat().stringProperty(rtf::kTargetNameProperty);
}

bool TextControl::setTargetName(int id, const QString &name) {
  const int at = targetQtPosition(document(), id);
  if (at < 0 || name.isEmpty()) return false;
  if (const int other = targetFind(name); other && other != id) return false;
  markCharacter(document(), at, id, name);
  return true;
}

int TextControl::targetPosition(int id) const {
  const int at = targetQtPosition(document(), id);
  return at < 0 ? -1 : d->positions.toControl(at);
}

bool TextControl::targetDelete(int id) {
  bool any = false;
  for (int at = targetQtPosition(document(), id); at >= 0; at = targetQtPosition(document(), id)) {
    markCharacter(document(), at, 0, QString());
    any = true;
  }
  return any;
}

QList<TextControl::TargetEntry> TextControl::targets() const {
  QList<TargetEntry> all;
  walkTargets(document(), [&](int at, int id, const QString &name) {
    all.append({id, name, d->positions.toControl(at)});
    return true;
  });
  return all;
}

QList<int> TextControl::targetInsertAll(const QList<TargetEntry> &namesAndPositions) {
  QSet<QString> names;
  walkTargets(document(), [&](int, int, const QString &name) {
    names.insert(name);
    return true;
  });
  QList<int> ids;
  ids.reserve(namesAndPositions.size());
  QTextCursor edit(document());
  edit.beginEditBlock();
  for (const TargetEntry &e : namesAndPositions) {
    int id = 0;
    if (!e.name.isEmpty() && !names.contains(e.name)) {
      const int at = d->positions.toQt(e.position, TextPositions::Round::Up);
      QTextCursor c(document());
      c.setPosition(at);
      QTextCursor after(document());
      after.setPosition(std::min(at + 1, document()->characterCount() - 1));
      if (!c.atBlockEnd() && !targetIdOf(after.charFormat())) {
        id = rtf::newFieldId();
        markCharacter(document(), at, id, e.name);
        names.insert(e.name);
      }
    }
    ids.append(id);
  }
  edit.endEditBlock();
  return ids;
}

int TextControl::targetDeleteAll(const QList<int> &ids) {
  const QSet<int> gone(ids.begin(), ids.end());
  // Every run that carries one of the identifiers, copies included.
  QList<QPair<int, int>> runs;
  QSet<int> found;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const int id = targetIdOf(it.fragment().charFormat());
      if (!id || !gone.contains(id)) continue;
      runs.append({it.fragment().position(), it.fragment().length()});
      found.insert(id);
    }
  QTextCursor edit(document());
  edit.beginEditBlock();
  for (const auto &[from, length] : runs) {
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(from + length, QTextCursor::KeepAnchor);
    QTextCharFormat f = c.charFormat();
    f.clearProperty(rtf::kTargetIdProperty);
    f.clearProperty(rtf::kTargetNameProperty);
    c.setCharFormat(f);
  }
  edit.endEditBlock();
  return int(found.size());
}

bool TextControl::targetGoto(int id) {
  const int at = targetQtPosition(document(), id);
  if (at < 0) return false;
  QTextCursor c = d->editor->textCursor();
  c.setPosition(at);
  d->editor->setTextCursor(c);
  d->editor->ensureCursorVisible();
  return true;
}

}  // namespace vh
