#pragma once
// The comment file beside the documents: one section per document, headed
// by a rule and "=>FILE: " with the document's path, then one entry per
// numbered comment marker (begin character, number, end character, in the
// marker colours), two blanks, the context of the marker in the document
// and the comment the user writes.
//
// The text is reached through CommentText so that the same routines work
// on a window's text control (where a replacement keeps the look of the
// characters it replaces) and on a plain string (the fuzz target).  Only
// markers in the marker colours with nothing but digits between their
// characters are numbered markers: "[see 3]" in a comment stays as typed.

#include <QString>

namespace vh {
class TextControl;
}

namespace vh::scribe {

struct CommentMarkerChars {
  QString begin, end;
  bool usable() const { return begin.size() == 1 && end.size() == 1 && begin != end; }
};

class CommentText {
 public:
  virtual ~CommentText() = default;
  virtual QString text() const = 0;
  // Replaces length characters at pos; marker says whether the new text
  // is a marker (marker colours) or ordinary text (the colours of the
  // text), where the text is coloured at all.
  virtual void replace(int pos, int length, const QString &with, bool marker) = 0;
  // True when the character at pos is written in the marker colours.
  virtual bool inMarkerColours(int pos) const = 0;
};

// The rule of 32 "+-" pairs and a "+".
QString commentRule();
// LF LF rule LF "=>FILE: " path LF LF.
QString commentSectionHeader(const QString &documentPath);

// Where the section of a document begins: the position after its header
// line and the two line feeds that end a header, or -1.  The path must
// fill the header line, so "a.rtf" does not find the section of "a.rtf.bak".
int findCommentSection(const QString &text, const QString &documentPath);
// Where the section that holds pos ends: the start of the next header
// (its two line feeds and rule), or the end of the text.
int commentSectionEnd(const QString &text, int pos);
// The start of the section that holds pos: just behind its "=>FILE: "
// line, or 0 when no header comes before pos.
int commentSectionStart(const QString &text, int pos);

struct NumberedMarker {
  int start = -1, length = 0;
  int number = 0;  // -1 when the digits overflow
  bool valid() const { return start >= 0; }
};
// The next numbered marker at or after from and before to.
NumberedMarker nextNumberedMarker(const CommentText &text, int from, int to, const CommentMarkerChars &chars);
// The marker of the entry at the caret: the last begin character at or
// before it and the end character after that, both in the text; its text
// with both characters, empty when there is none.
QString markerTextAt(const QString &text, int caret, const CommentMarkerChars &chars);

// Numbers the numbered markers from from to to: from first on (first > 0)
// or each one up by one (first == 0).  Text outside the markers is left
// as it is; the count of markers renumbered comes back.
int renumberCommentMarkers(CommentText &text, int from, int to, const CommentMarkerChars &chars, int first);

// A new entry at pos: the marker for number, two blanks, the context and
// two line feeds; the entries after it in the section move one number up.
// The caret for the comment (the empty line after the context) comes back.
int insertCommentEntry(CommentText &text, int pos, const CommentMarkerChars &chars, int number, const QString &context);

// Where the entry of a new or existing marker goes in the section that
// begins at sectionStart.  For an existing marker (isNew false) the place
// behind the first character after the marker whose number text equals
// number; for a new one the start of the first marker of that value.  -1
// when the section holds no such marker.
int commentEntryPlace(const CommentText &text, int sectionStart, const CommentMarkerChars &chars, const QString &number,
                      bool isNew);

struct CommentEntrySpan {
  int start = -1, end = -1;
  bool valid() const { return start >= 0 && end >= start; }
};
// The entry whose marker starts at markerStart: up to the next numbered
// marker of the section, or the section's end.
CommentEntrySpan commentEntrySpan(const CommentText &text, int markerStart, const CommentMarkerChars &chars);
// Removes that entry and numbers the section's entries from 1.
void deleteCommentEntry(CommentText &text, const CommentEntrySpan &span, const CommentMarkerChars &chars);

// "[ " + up to 64 characters after the marker + "... ]", line breaks as
// blanks.
QString markerContext(const QString &documentText, int afterMarker);
// The marker at the caret of a document: its number text, empty when the
// caret is not on a numbered marker.
QString markerNumberAt(const QString &documentText, int caret, const CommentMarkerChars &chars);

// The same routines on a text control: markers are coloured with the
// marker colours, other text with colours taken where it is put.
class ControlCommentText : public CommentText {
 public:
  ControlCommentText(TextControl &control, long markerBack, long markerFore, long textBack, long textFore);
  QString text() const override;
  void replace(int pos, int length, const QString &with, bool marker) override;
  bool inMarkerColours(int pos) const override;

 private:
  TextControl &control_;
  long markerBack_, markerFore_, textBack_, textFore_;
};

// The same on a plain string; inMarkerColours answers by the mask, one
// character per position ('m' marker colours), or true where it is short.
class PlainCommentText : public CommentText {
 public:
  explicit PlainCommentText(QString text, QString mask = QString()) : text_(std::move(text)), mask_(std::move(mask)) {}
  QString text() const override { return text_; }
  void replace(int pos, int length, const QString &with, bool marker) override;
  bool inMarkerColours(int pos) const override;

 private:
  QString text_, mask_;
};

}  // namespace vh::scribe
