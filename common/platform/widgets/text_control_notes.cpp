// Footnotes of TextControl.  The codec keeps a footnote's text inline at
// its reference, each character marked with the note's kind and serial
// (rtf_formats.h); the reference and the note's own first characters are
// the automatic number.  Numbers follow the footnotes' order in the text.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>
#include <optional>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_hidden_text.h"
#include "common/platform/widgets/text_control_annotations.h"

namespace vh {

namespace {

struct NotePlace {
  int serial = 0;
  int from = 0, to = 0;  // the note's text, Qt positions
  int refFrom = -1, refTo = -1;  // its reference mark, when it has one
};

bool isFootnoteFormat(const QTextCharFormat &f) {
  return f.intProperty(rtf::kNoteKindProperty) == int(rtf::NoteKind::Footnote);
}

QList<NotePlace> footnotePlaces(const QTextDocument *doc) {
  QList<NotePlace> notes;
  int lastRefFrom = -1, lastRefTo = -1;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const QTextCharFormat f = fr.charFormat();
      if (isFootnoteFormat(f)) {
        const int serial = f.intProperty(rtf::kNoteSerialProperty);
        if (notes.isEmpty() || notes.back().serial != serial || notes.back().to != fr.position()) {
          NotePlace n;
          n.serial = serial;
          n.from = fr.position();
          if (lastRefTo == fr.position()) {
            n.refFrom = lastRefFrom;
            n.refTo = lastRefTo;
          }
          notes << n;
        }
        notes.back().to = fr.position() + fr.length();
        continue;
      }
      if (f.boolProperty(rtf::kAutoNumberProperty) && !f.hasProperty(rtf::kNoteKindProperty)) {
        lastRefFrom = fr.position();
        lastRefTo = fr.position() + fr.length();
      }
    }
  return notes;
}

// The numbers shown follow the notes' order again.
void renumberFootnotes(QTextDocument *doc) {
  const QList<NotePlace> notes = footnotePlaces(doc);
  // From the last, so that a number of another length moves nothing still to do.
  for (qsizetype i = notes.size() - 1; i >= 0; --i) {
    const QString number = QString::number(i + 1);
    QList<QPair<int, int>> marks;
    if (notes[i].refFrom >= 0) marks << qMakePair(notes[i].refFrom, notes[i].refTo);
    for (QTextBlock b = doc->findBlock(notes[i].from); b.isValid() && b.position() < notes[i].to; b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (fr.position() >= notes[i].from && fr.position() < notes[i].to && fr.charFormat().boolProperty(rtf::kAutoNumberProperty))
          marks << qMakePair(fr.position(), fr.position() + fr.length());
      }
    for (qsizetype m = marks.size() - 1; m >= 0; --m) {
      QTextCursor c(doc);
      c.setPosition(marks[m].first);
      c.setPosition(marks[m].second, QTextCursor::KeepAnchor);
      if (c.selectedText() == number) continue;
      const QTextCharFormat f = [&] {
        QTextCursor first(doc);
        first.setPosition(marks[m].first + 1);
        return first.charFormat();
      }();
      c.insertText(number, f);
    }
  }
}

// The piece of text of one format that holds the character at the Qt
// position; none at a paragraph end.
std::optional<QTextFragment> fragmentAt(const QTextDocument *doc, int at) {
  const QTextBlock b = doc->findBlock(at);
  if (!b.isValid() || at < b.position() || at >= b.position() + b.length() - 1) return std::nullopt;
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    if (at >= fr.position() && at < fr.position() + fr.length()) return fr;
  }
  return std::nullopt;
}

int fieldHolding(const QTextCharFormat &f) {
  return f.hasProperty(rtf::kFieldIdProperty) ? f.intProperty(rtf::kFieldIdProperty) : 0;
}

// Whether two neighbouring characters are parts of one thing that a note
// put between them would cut: a note (or header) of its own, a note's
// reference and the note, one field, one link.
bool heldTogether(const QTextCharFormat &before, const QTextCharFormat &after) {
  const bool noteBefore = before.hasProperty(rtf::kNoteKindProperty), noteAfter = after.hasProperty(rtf::kNoteKindProperty);
  if (noteBefore && noteAfter)
    return before.intProperty(rtf::kNoteKindProperty) == after.intProperty(rtf::kNoteKindProperty) &&
           before.intProperty(rtf::kNoteSerialProperty) == after.intProperty(rtf::kNoteSerialProperty);
  if (!noteBefore && before.boolProperty(rtf::kAutoNumberProperty) && (noteAfter || after.boolProperty(rtf::kAutoNumberProperty)))
    return true;
  if (const int field = fieldHolding(before); field && field == fieldHolding(after)) return true;
  return before.isAnchor() && after.isAnchor() && !before.anchorHref().isEmpty() &&
         before.anchorHref() == after.anchorHref();
}

}  // namespace

int wholePieceEnd(const QTextDocument *doc, int at) {
  while (at > 0) {
    const std::optional<QTextFragment> before = fragmentAt(doc, at - 1), after = fragmentAt(doc, at);
    if (!before || !after || !heldTogether(before->charFormat(), after->charFormat())) break;
    // The characters of one format hold together as the first two do.
    at = after->position() + after->length();
  }
  return at;
}

int wholePieceStart(const QTextDocument *doc, int at) {
  while (at > 0) {
    const std::optional<QTextFragment> before = fragmentAt(doc, at - 1), after = fragmentAt(doc, at);
    if (!before || !after || !heldTogether(before->charFormat(), after->charFormat())) break;
    at = before->position();
  }
  return at;
}

QTextCharFormat plainLookOf(const QTextCharFormat &format) {
  QTextCharFormat f = format;
  if (f.boolProperty(rtf::kAutoNumberProperty)) f.setVerticalAlignment(QTextCharFormat::AlignNormal);
  for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kNoteAlignmentProperty, rtf::kNoteFrameProperty,
                rtf::kAutoNumberProperty, rtf::kFieldIdProperty, rtf::kFieldTypeProperty, rtf::kFieldDataProperty,
                rtf::kFieldTypeDataProperty, rtf::kTargetNameProperty, rtf::kTargetIdProperty,
                int(QTextFormat::ObjectType), int(QTextFormat::ObjectIndex), rtf::kHiddenTextProperty,
                rtf::kRawRtfProperty, int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
                int(QTextFormat::ImageHeight), int(QTextFormat::ImageQuality), int(QTextFormat::ImageTitle),
                int(QTextFormat::ImageAltText), int(QTextFormat::AnchorHref), int(QTextFormat::AnchorName)})
    f.clearProperty(p);
  f.setAnchor(false);
  return f;
}

namespace {

bool isAutoNumber(const QTextCharFormat &f) { return f.boolProperty(rtf::kAutoNumberProperty); }

bool ofOneNote(const QTextCharFormat &a, const QTextCharFormat &b) {
  return a.hasProperty(rtf::kNoteKindProperty) && b.hasProperty(rtf::kNoteKindProperty) &&
         a.intProperty(rtf::kNoteKindProperty) == b.intProperty(rtf::kNoteKindProperty) &&
         a.intProperty(rtf::kNoteSerialProperty) == b.intProperty(rtf::kNoteSerialProperty);
}

bool ofOneLink(const QTextCharFormat &a, const QTextCharFormat &b) {
  return a.isAnchor() && b.isAnchor() && !a.anchorHref().isEmpty() && a.anchorHref() == b.anchorHref();
}

}  // namespace

InsertionPlace insertionPlace(const QTextDocument *doc, int at, const QTextCharFormat &caret) {
  const int asked = at;
  // Within a number, between a reference and its note's own number, and
  // between that number and the note's text, what comes in would become
  // the number (written over by the next renumbering, and saved as the
  // number alone) or part the reference from its note: it goes before the
  // reference, into the text the note belongs to.
  while (at > 0) {
    const std::optional<QTextFragment> before = fragmentAt(doc, at - 1);
    if (!before || !isAutoNumber(before->charFormat())) break;
    const std::optional<QTextFragment> after = fragmentAt(doc, at);
    const bool noteNumber = before->charFormat().hasProperty(rtf::kNoteKindProperty);
    const bool markGoesOn = after && (isAutoNumber(after->charFormat()) ||
                                      after->charFormat().hasProperty(rtf::kNoteKindProperty));
    if (!noteNumber && !markGoesOn) break;
    at = before->position();
  }
  InsertionPlace place;
  place.position = at;
  const std::optional<QTextFragment> before = at > 0 ? fragmentAt(doc, at - 1) : std::nullopt,
                                     after = fragmentAt(doc, at);
  // fragmentAt gives none across a paragraph's start.
  const bool beforeInBlock = before && doc->findBlock(at - 1) == doc->findBlock(at);
  QTextCharFormat f = caret;
  if (at != asked) {
    QTextCursor c(const_cast<QTextDocument *>(doc));
    c.setPosition(at);
    f = c.charFormat();
  }
  if (isAutoNumber(f)) {
    // The look of the text beside the mark, not the mark's.
    if (after && !isAutoNumber(after->charFormat()) && !after->charFormat().hasProperty(rtf::kNoteKindProperty))
      f = after->charFormat();
    else
      f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    f.clearProperty(rtf::kAutoNumberProperty);
  }
  const bool inside = beforeInBlock && after;
  const QTextCharFormat b = inside ? before->charFormat() : QTextCharFormat(),
                        a = inside ? after->charFormat() : QTextCharFormat();
  place.inNote = inside && ofOneNote(b, a) && !isAutoNumber(b) && !isAutoNumber(a);
  if (place.inNote) {
    for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kNoteAlignmentProperty, rtf::kNoteFrameProperty})
      f.setProperty(p, b.property(p));
  } else {
    for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kNoteAlignmentProperty, rtf::kNoteFrameProperty})
      f.clearProperty(p);
  }
  if (!inside || !fieldHolding(b) || fieldHolding(b) != fieldHolding(a))
    for (int p : {rtf::kFieldIdProperty, rtf::kFieldTypeProperty, rtf::kFieldDataProperty, rtf::kFieldTypeDataProperty})
      f.clearProperty(p);
  if (!inside || !ofOneLink(b, a)) {
    f.setAnchor(false);
    f.clearProperty(QTextFormat::AnchorHref);
    f.clearProperty(QTextFormat::AnchorName);
  }
  // A named target stands on one character; pictures, objects and hidden
  // runs are single characters of their own.
  for (int p : {rtf::kTargetNameProperty, rtf::kTargetIdProperty, int(QTextFormat::ObjectType),
                int(QTextFormat::ObjectIndex), rtf::kHiddenTextProperty, rtf::kRawRtfProperty,
                int(QTextFormat::ImageName), int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
                int(QTextFormat::ImageQuality), int(QTextFormat::ImageTitle), int(QTextFormat::ImageAltText)})
    f.clearProperty(p);
  place.format = f;
  return place;
}

void adoptPastedNotes(QTextDocument *doc, int from, int to) {
  struct Run {
    int from, to, kind, serial;
    bool referenced;  // its reference mark stands right before it
  };
  QList<Run> runs;
  QList<QPair<int, int>> refs;  // the references that came
  int refTo = -1, serial = 0;
  // Only what came is looked at; most pastes bring no note at all.
  for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      const QTextCharFormat f = fr.charFormat();
      const int at = fr.position(), end = at + fr.length();
      if (end <= from || at >= to) continue;
      if (!f.hasProperty(rtf::kNoteKindProperty)) {
        if (isAutoNumber(f) && at >= from && end <= to) {
          refTo = end;
          refs << qMakePair(at, end);
        }
        continue;
      }
      const int kind = f.intProperty(rtf::kNoteKindProperty);
      if (kind != int(rtf::NoteKind::Footnote) && kind != int(rtf::NoteKind::Endnote)) continue;
      const int s = f.intProperty(rtf::kNoteSerialProperty);
      if (!runs.isEmpty() && runs.back().to == at && runs.back().serial == s && runs.back().kind == kind)
        runs.back().to = end;
      else
        runs << Run{std::max(at, from), std::min(end, to), kind, s, refTo == at && at >= from};
      runs.back().to = std::min(end, to);
    }
  if (runs.isEmpty() && refs.isEmpty()) return;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      serial = std::max(serial, it.fragment().charFormat().intProperty(rtf::kNoteSerialProperty));
  bool notes = false;
  for (const Run &r : runs) {
    // Each note that came whole gets a serial of its own, so that it never
    // runs into a note of the text beside it; a piece of a note's text
    // without its reference is text.
    if (r.referenced) notes = true;
    const int newSerial = ++serial;
    for (QTextBlock b = doc->findBlock(r.from); b.isValid() && b.position() < r.to; b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        const int at = std::max(fr.position(), r.from), end = std::min(fr.position() + fr.length(), r.to);
        if (at >= end) continue;
        QTextCharFormat f = fr.charFormat();
        if (r.referenced) {
          f.setProperty(rtf::kNoteSerialProperty, newSerial);
        } else {
          for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kAutoNumberProperty}) f.clearProperty(p);
        }
        QTextCursor c(doc);
        c.setPosition(at);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.setCharFormat(f);
      }
  }
  // A reference that came without its note is a number of the text.
  for (const auto &[at, end] : refs) {
    if (std::any_of(runs.cbegin(), runs.cend(), [to = end](const Run &r) { return r.referenced && r.from == to; })) continue;
    QTextCursor c(doc);
    c.setPosition(at);
    c.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat f = c.charFormat();
    f.clearProperty(rtf::kAutoNumberProperty);
    c.setCharFormat(f);
  }
  if (notes) renumberFootnotes(doc);
}

void insertAsNoteText(QTextDocument *document, QTextCursor &cursor, const QTextDocument &source,
                      const QTextCharFormat &note) {
  const int kind = note.intProperty(rtf::kNoteKindProperty), serial = note.intProperty(rtf::kNoteSerialProperty);
  QTextCharFormat line = note;
  line.clearProperty(rtf::kAutoNumberProperty);
  bool firstBlock = true, hiddenText = false, signatures = false;
  QTextBlock last = source.lastBlock();
  while (last.isValid() && last != source.begin() && last.text().isEmpty()) last = last.previous();
  for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
    if (!firstBlock) cursor.insertText(QString(QChar::LineSeparator), line);
    firstBlock = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextCharFormat f = it.fragment().charFormat();
      // Pictures and objects go into the note with the rest: a picture
      // takes its image along, named as in the note's own rich text.
      if (f.isImageFormat()) {
        const QUrl name(f.toImageFormat().name());
        if (const QVariant image = source.resource(QTextDocument::ImageResource, name); image.isValid())
          document->addResource(QTextDocument::ImageResource, name, image);
      }
      hiddenText = hiddenText || f.objectType() == rtf::kHiddenTextObject;
      signatures = signatures || f.objectType() == rtf::kSignatureFieldObject;
      f.setProperty(rtf::kNoteKindProperty, kind);
      f.setProperty(rtf::kNoteSerialProperty, serial);
      for (int p : {rtf::kNoteAlignmentProperty, rtf::kNoteFrameProperty})
        if (note.hasProperty(p)) f.setProperty(p, note.property(p));
      f.clearProperty(rtf::kAutoNumberProperty);
      cursor.insertText(it.fragment().text(), f);
    }
    if (b == last) break;
  }
  if (hiddenText) rtf::keepHiddenTextHidden(document);
  if (signatures) rtf::keepSignatureFieldsDrawn(document);
}

int TextControl::footnoteNext(int number) const {
  const qsizetype count = footnotePlaces(document()).size();
  return number >= 0 && number < count ? number + 1 : 0;
}

bool TextControl::footnoteGoto(int number) {
  const QList<NotePlace> notes = footnotePlaces(document());
  if (number < 1 || number > notes.size()) return false;
  const NotePlace &n = notes[number - 1];
  QTextCursor c(document());
  // Right before the note's mark: between the mark and the note's text
  // whatever is typed or put in would take the mark's number format (and
  // go with the next renumbering) or part the mark from its note.
  c.setPosition(n.refFrom >= 0 ? n.refFrom : n.from);
  // At a paragraph's start the format is the mark's own.
  c.setCharFormat(insertionPlace(document(), c.position(), c.charFormat()).format);
  d->editor->setTextCursor(c);
  return true;
}

bool TextControl::footnoteEdit(int number) {
  const QList<NotePlace> notes = footnotePlaces(document());
  if (number < 1 || number > notes.size()) return false;
  QTextCursor c(document());
  c.setPosition(notes[number - 1].from);
  c.setPosition(notes[number - 1].to, QTextCursor::KeepAnchor);
  d->editor->setTextCursor(c);
  return true;
}

QString TextControl::textForWordCount() const {
  QString text = d->positions.text();
  std::vector<int> places;  // the automatic numbers' characters, as control positions
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (isAutoNumber(fr.charFormat()))
        for (int k = 0; k < fr.length(); ++k) places.push_back(d->positions.toControl(fr.position() + k));
    }
  if (places.empty()) return text;
  const StringPositions units(text);
  for (const int p : places)
    if (const qsizetype at = units.index(p); at >= 0 && at < text.size() && !text.at(at).isSurrogate()) text[at] = QLatin1Char(' ');
  return text;
}

QString TextControl::textWithNotesMasked() const {
  QString text = d->positions.text();
  std::vector<int> places;  // the notes' characters, as control positions
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (isAutoNumber(fr.charFormat()) || fr.charFormat().hasProperty(rtf::kNoteKindProperty))
        for (int k = 0; k < fr.length(); ++k) places.push_back(d->positions.toControl(fr.position() + k));
    }
  if (places.empty()) return text;
  const StringPositions units(text);
  for (const int p : places) {
    const qsizetype at = units.index(p);
    if (at < 0 || at >= text.size()) continue;
    // Both units of a character beyond the basic plane: the text keeps
    // its length, so text()'s positions still map its indices.
    const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    text[at] = QChar::ObjectReplacementCharacter;
    if (pair) text[at + 1] = QChar::ObjectReplacementCharacter;
  }
  return text;
}

QString TextControl::footnoteText(int number) const {
  const QList<NotePlace> notes = footnotePlaces(document());
  if (number < 1 || number > notes.size()) return {};
  const NotePlace &n = notes[number - 1];
  // Without its own number and the blank after it.
  int from = n.from;
  for (QTextBlock b = document()->findBlock(n.from); b.isValid() && b.position() < n.to; b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (fr.position() == from && fr.charFormat().boolProperty(rtf::kAutoNumberProperty)) from += fr.length();
    }
  QString text = d->positions.text(from, n.to);
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  if (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
  return text;
}

bool TextControl::footnoteInsert(const QByteArray &rtf) {
  QTextDocument source;
  if (!rtf::read(rtf, &source).ok) return false;
  QTextCursor cursor = d->editor->textCursor();
  cursor.setPosition(wholePieceEnd(document(), cursor.position()));
  int serial = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      serial = std::max(serial, it.fragment().charFormat().intProperty(rtf::kNoteSerialProperty));
  ++serial;
  // The look of the text beside the caret, never what makes a character
  // beside it one of its own: a comment's hidden group there would
  // otherwise be written once for each character of the note.
  QTextCharFormat plain = plainLookOf(cursor.charFormat());
  QTextCharFormat mark = plain;
  mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  mark.setProperty(rtf::kAutoNumberProperty, true);
  QTextCharFormat noteMark = mark;
  noteMark.setProperty(rtf::kNoteKindProperty, int(rtf::NoteKind::Footnote));
  noteMark.setProperty(rtf::kNoteSerialProperty, serial);
  QTextCharFormat noteText = plain;
  noteText.setProperty(rtf::kNoteKindProperty, int(rtf::NoteKind::Footnote));
  noteText.setProperty(rtf::kNoteSerialProperty, serial);
  cursor.beginEditBlock();
  cursor.insertText(QStringLiteral("0"), mark);
  cursor.insertText(QStringLiteral("0"), noteMark);
  cursor.insertText(QStringLiteral(" "), noteText);
  // The text keeps its own look; its paragraphs become lines of the note.
  insertAsNoteText(document(), cursor, source, noteText);
  // The numbers that move belong to the same step: one undo takes the note
  // away and gives the others their numbers back.
  renumberFootnotes(document());
  cursor.endEditBlock();
  // What is typed next belongs to the text again.
  cursor.setCharFormat(plain);
  d->editor->setTextCursor(cursor);
  setDataChanged(true);
  return true;
}

}  // namespace vh
