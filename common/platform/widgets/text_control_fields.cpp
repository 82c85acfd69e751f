// Fields of TextControl: runs of text that carry a field identifier, kind
// and data (rtf_formats.h), and the events of the caret entering and
// leaving them.

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/text_control_annotations.h"

namespace vh {

namespace {

// Stands for the text of a field that has none yet, so that the field has
// a place in the text.
constexpr QChar kEmptyField(0x200B);

int fieldIdOf(const QTextCharFormat &f) { return f.hasProperty(rtf::kFieldIdProperty) ? f.intProperty(rtf::kFieldIdProperty) : 0; }

void clearFieldProperties(QTextCharFormat &f) {
  for (int p : {rtf::kFieldIdProperty, rtf::kFieldTypeProperty, rtf::kFieldDataProperty, rtf::kFieldTypeDataProperty})
    f.clearProperty(p);
}

// The format of the field's first character.
QTextCharFormat fieldFormat(const QTextDocument *doc, int id) {
  int from = 0, to = 0;
  if (!fieldRange(doc, id, &from, &to)) return {};
  QTextCursor c(const_cast<QTextDocument *>(doc));
  c.setPosition(from + 1);
  return c.charFormat();
}

// Changes a property over the whole field.
void setFieldProperty(QTextDocument *doc, int id, int property, const QVariant &value) {
  int from = 0, to = 0;
  if (!fieldRange(doc, id, &from, &to)) return;
  QTextCursor c(doc);
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setProperty(property, value);
  c.mergeCharFormat(f);
}

}  // namespace

bool fieldRange(const QTextDocument *doc, int id, int *from, int *to) {
  if (id <= 0) return false;
  int first = -1, last = -1;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (fieldIdOf(fr.charFormat()) != id) continue;
      if (first < 0) first = fr.position();
      last = fr.position() + fr.length();
    }
  if (first < 0) return false;
  *from = first;
  *to = last;
  return true;
}

void TextControl::hookAnnotations() {
  if (!d->annotations) {
    d->annotations = std::make_shared<State::Annotations>();
    connect(d->editor, &QTextEdit::cursorPositionChanged, this, [this] { caretMovedForAnnotations(); });
  }
  State::Annotations &a = *d->annotations;
  if (a.changed) disconnect(a.changed);
  a.commentsKnown = false;
  a.currentField = a.fieldAtCaret = a.commentAtCaret = 0;
  a.changed = connect(document(), &QTextDocument::contentsChanged, this, [this] {
    d->annotations->commentsKnown = false;
    refreshCommentHighlight();
  });
  refreshCommentHighlight();
}

void TextControl::caretMovedForAnnotations() {
  State::Annotations &a = *d->annotations;
  if (a.busy) return;
  QTextCursor cursor = d->editor->textCursor();
  // Text typed at a field's end goes outside the field.
  if (!cursor.hasSelection()) {
    const int before = fieldIdOf(cursor.charFormat());
    if (before) {
      QTextCursor after(document());
      after.setPosition(std::min(cursor.position() + 1, document()->characterCount() - 1));
      if (after.position() == cursor.position() || fieldIdOf(after.charFormat()) != before) {
        QTextCharFormat f = cursor.charFormat();
        clearFieldProperties(f);
        a.busy = true;
        cursor.setCharFormat(f);
        d->editor->setTextCursor(cursor);
        a.busy = false;
      }
    }
  }
  const int field = fieldAtInputPos();
  if (field != a.fieldAtCaret) {
    const int left = a.fieldAtCaret;
    a.fieldAtCaret = field;
    if (left) Q_EMIT FieldLeft(left);
    if (field) Q_EMIT FieldEntered(field);
  }
  const int comment = commentAtInputPos();
  if (comment != a.commentAtCaret) {
    const int left = a.commentAtCaret;
    a.commentAtCaret = comment;
    if (left) Q_EMIT CommentLeft(left);
    if (comment) Q_EMIT CommentEntered(comment);
    if (a.highlightMode == 1) refreshCommentHighlight();
  }
}

int TextControl::fieldInsert(const QString &text) {
  QTextCursor cursor = d->editor->textCursor();
  // A field inside a field has no place.
  if (fieldAtInputPos()) {
    int from = 0, to = 0;
    if (fieldRange(document(), fieldAtInputPos(), &from, &to) && cursor.selectionStart() < to) return 0;
  }
  State::Annotations &a = *d->annotations;
  // While changes are tracked the new field is an insertion (what was
  // selected a deletion), so that rejecting the changes takes it out again.
  const int tracked = trackedInsertionPoint();
  if (tracked >= 0) cursor = d->editor->textCursor();
  QTextCharFormat f = cursor.charFormat();
  clearFieldProperties(f);
  const int id = rtf::newFieldId();
  f.setProperty(rtf::kFieldIdProperty, id);
  f.setProperty(rtf::kFieldTypeProperty, 0);
  f.setProperty(rtf::kFieldDataProperty, QString());
  a.busy = true;
  cursor.insertText(text.isEmpty() ? QString(kEmptyField) : controlTextToQt(text), f);
  if (tracked >= 0) markInsertion(tracked, cursor.position());
  d->editor->setTextCursor(cursor);
  a.busy = false;
  a.currentField = id;
  caretMovedForAnnotations();
  return id;
}

int TextControl::fieldCurrent() const { return d->annotations->currentField; }
void TextControl::setFieldCurrent(int id) { d->annotations->currentField = id; }

void TextControl::reportFieldClick(const QPoint &at) {
  // The character under the pointer: the one after the caret the click
  // put before it.
  const int position = d->editor->cursorForPosition(at).position();
  if (position + 1 >= document()->characterCount()) return;
  QTextCursor c(document());
  c.setPosition(position + 1);
  const QTextCharFormat f = c.charFormat();
  if (const int id = fieldIdOf(f)) Q_EMIT FieldClicked(id);
  else if (f.isAnchor() && !f.anchorHref().isEmpty()) Q_EMIT LinkClicked(f.anchorHref());
}

int TextControl::fieldNext(int id) const {
  bool passed = id == 0;
  int previous = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const int here = fieldIdOf(it.fragment().charFormat());
      if (!here || here == previous) continue;
      previous = here;
      if (passed && here != id) return here;
      if (here == id) passed = true;
    }
  return 0;
}

int TextControl::fieldType() const { return fieldFormat(document(), fieldCurrent()).intProperty(rtf::kFieldTypeProperty); }
void TextControl::setFieldType(int type) { setFieldProperty(document(), fieldCurrent(), rtf::kFieldTypeProperty, type); }
QString TextControl::fieldData() const { return fieldFormat(document(), fieldCurrent()).stringProperty(rtf::kFieldDataProperty); }
void TextControl::setFieldData(const QString &data) { setFieldProperty(document(), fieldCurrent(), rtf::kFieldDataProperty, data); }
void TextControl::setNoteSelText(const QString &note) {
  if (note.startsWith(QLatin1String("{\\rtf")))
    setRtfSelText(rtf::heldRtfBytes(note));
  else
    setSelText(note);
}
QString TextControl::fieldTypeData() const {
  return fieldFormat(document(), fieldCurrent()).stringProperty(rtf::kFieldTypeDataProperty);
}
void TextControl::setFieldTypeData(const QString &data) {
  setFieldProperty(document(), fieldCurrent(), rtf::kFieldTypeDataProperty, data);
}

QString TextControl::fieldText() const {
  int from = 0, to = 0;
  if (!fieldRange(document(), fieldCurrent(), &from, &to)) return {};
  QString text = d->positions.text(from, to);
  text.remove(kEmptyField);
  return text;
}

void TextControl::setFieldText(const QString &text) {
  int from = 0, to = 0;
  if (!fieldRange(document(), fieldCurrent(), &from, &to)) return;
  QTextCursor c(document());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  const QTextCharFormat f = fieldFormat(document(), fieldCurrent());
  d->annotations->busy = true;
  c.insertText(text.isEmpty() ? QString(kEmptyField) : controlTextToQt(text), f);
  d->annotations->busy = false;
}

int TextControl::fieldStart() const {
  int from = 0, to = 0;
  return fieldRange(document(), fieldCurrent(), &from, &to) ? d->positions.toControl(from) + 1 : 0;
}

int TextControl::fieldEnd() const {
  int from = 0, to = 0;
  return fieldRange(document(), fieldCurrent(), &from, &to) ? d->positions.toControl(to) : 0;
}

int TextControl::fieldAtInputPos() const {
  const int p = d->editor->textCursor().selectionStart();
  if (p <= 0) return 0;
  // Read from the block's runs: a cursor placed at p would lay the text out
  // up to there, which on a long text costs more than all the rest of an
  // Open.
  const QTextBlock block = document()->findBlock(p);
  if (!block.isValid() || block.position() == p) return 0;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    if (p - 1 >= fr.position() && p - 1 < fr.position() + fr.length()) return fieldIdOf(fr.charFormat());
  }
  return 0;
}

bool TextControl::fieldDelete(bool keepText) {
  const int id = fieldCurrent();
  int from = 0, to = 0;
  if (!fieldRange(document(), id, &from, &to)) return false;
  QTextCursor c(document());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  d->annotations->busy = true;
  if (keepText) {
    // Each run keeps its own look; only the field's marks go.  The runs
    // are found first: a changed format merges fragments under a walk.
    struct Run {
      int position, length;
      QTextCharFormat format;
    };
    QList<Run> runs;
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to; b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (fieldIdOf(fr.charFormat()) == id) runs.push_back({fr.position(), fr.length(), fr.charFormat()});
      }
    for (Run &r : runs) {
      QTextCursor run(document());
      run.setPosition(r.position);
      run.setPosition(r.position + r.length, QTextCursor::KeepAnchor);
      clearFieldProperties(r.format);
      run.setCharFormat(r.format);
    }
    // A field that never had text leaves nothing behind.
    QTextCursor empty(document());
    empty.setPosition(from);
    empty.setPosition(to, QTextCursor::KeepAnchor);
    if (empty.selectedText() == QString(kEmptyField)) empty.removeSelectedText();
  } else {
    c.removeSelectedText();
  }
  d->annotations->busy = false;
  if (d->annotations->currentField == id) d->annotations->currentField = 0;
  return true;
}

int TextControl::linkFieldsFromAnchors() {
  // The runs are found first: a changed format merges fragments under a
  // walk.  Neighbouring runs of one address (a link partly bold) make one
  // field.
  struct Run {
    int position, length, field;
    QTextCharFormat format;
  };
  QList<Run> runs;
  QString lastHref;
  int lastEnd = -1, made = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const QTextCharFormat f = fr.charFormat();
      if (!f.isAnchor() || f.anchorHref().isEmpty() || fieldIdOf(f)) continue;
      const bool sameLink = fr.position() == lastEnd && f.anchorHref() == lastHref;
      if (!sameLink) ++made;
      runs.push_back({fr.position(), fr.length(), sameLink ? runs.last().field : rtf::newFieldId(), f});
      lastHref = f.anchorHref();
      lastEnd = fr.position() + fr.length();
    }
  if (runs.isEmpty()) return 0;
  const bool modified = document()->isModified();
  // The words and their look stay: no change is told.
  const QSignalBlocker quiet(this);
  d->annotations->busy = true;
  QTextCursor group(document());
  group.beginEditBlock();
  for (Run &r : runs) {
    const QString href = r.format.anchorHref();
    r.format.setAnchor(false);
    r.format.clearProperty(QTextFormat::AnchorHref);
    r.format.setProperty(rtf::kFieldIdProperty, r.field);
    r.format.setProperty(rtf::kFieldTypeProperty, 1);
    r.format.setProperty(rtf::kFieldDataProperty, QString());
    r.format.setProperty(rtf::kFieldTypeDataProperty, href);
    QTextCursor run(document());
    run.setPosition(r.position);
    run.setPosition(r.position + r.length, QTextCursor::KeepAnchor);
    run.setCharFormat(r.format);
  }
  group.endEditBlock();
  d->annotations->busy = false;
  document()->setModified(modified);
  return made;
}

}  // namespace vh
