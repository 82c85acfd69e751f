#pragma once
// What the reader and the writer agree on beyond Qt's own format
// properties: RTF kinds of underline and baseline offsets that Qt cannot
// show are kept in user properties, so that a text read and written again
// keeps them.

#include <QTextFormat>

namespace vh::rtf {

// Underline kinds Qt draws as a single line; the property holds the kind.
enum class UnderlineKind { Double = 1, Words = 2, Thick = 3 };
inline constexpr int kUnderlineKindProperty = QTextFormat::UserProperty + 0x5201;

// Raise (positive) or lowering (negative) of the baseline in half-points,
// from \up and \dn; Qt shows it as superscript or subscript.
inline constexpr int kBaselineOffsetProperty = QTextFormat::UserProperty + 0x5202;

// Footnotes, endnotes, headers and footers have no place of their own in a
// QTextDocument.  Their text is held inline where the file has it (a
// header or footer usually at the start of its section's first paragraph,
// a note at its reference), each character marked with the kind and the
// serial number of the note it belongs to; the note's paragraph breaks are
// line separators (U+2028).  The writer gives the marked text back as the
// group it came from.
enum class NoteKind {
    Footnote = 1, Endnote, Header, HeaderLeft, HeaderRight, HeaderFirst, Footer, FooterLeft, FooterRight, FooterFirst
};
inline constexpr int kNoteKindProperty = QTextFormat::UserProperty + 0x5203;
// The page part a note kind stands for: 1 header, 2 first-page header,
// 4 footer, 8 first-page footer (left and right pages share the plain one's);
// 0 for a footnote or endnote.
inline constexpr int headerFooterPart(int noteKind) {
    switch (NoteKind(noteKind)) {
    case NoteKind::Header: case NoteKind::HeaderLeft: case NoteKind::HeaderRight: return 1;
    case NoteKind::HeaderFirst: return 2;
    case NoteKind::Footer: case NoteKind::FooterLeft: case NoteKind::FooterRight: return 4;
    case NoteKind::FooterFirst: return 8;
    default: return 0;
    }
}
// Tells two notes apart that follow each other with the same format.
inline constexpr int kNoteSerialProperty = QTextFormat::UserProperty + 0x5204;
// The text is the number of a footnote or its reference (\chftn), which the
// writer gives back as the automatic number.
inline constexpr int kAutoNumberProperty = QTextFormat::UserProperty + 0x5205;
// The paragraph look of a header or footer, on each of its characters (its
// text stands in a paragraph of the body): the alignment (a Qt::Alignment)
// and the frame bits of kFrameLineProperty, a separator line.
inline constexpr int kNoteAlignmentProperty = QTextFormat::UserProperty + 0x5240;
inline constexpr int kNoteFrameProperty = QTextFormat::UserProperty + 0x5241;

// Hidden text (\v) is one object character per run that takes no room and
// draws nothing; the run's text is the object format's property and its
// other properties are the run's character format.
inline constexpr int kHiddenTextObject = QTextFormat::UserObject + 0x52;
inline constexpr int kHiddenTextProperty = QTextFormat::UserProperty + 0x5206;
// Comments (\annotation with its \atnid, \atnauthor, \chatn and the
// \atrfstart/\atrfend marks of the commented range) and bookmarks
// (\bkmkstart, \bkmkend) are kept as the RTF
// they came as: a hidden object whose property holds the group's bytes,
// written back unchanged.
inline constexpr int kRawRtfProperty = QTextFormat::UserProperty + 0x5207;
// A paragraph's outline level for word processors that read one
// (\outlinelevel, 1 to 9 here, 0 or absent for body text); written only.
inline constexpr int kOutlineLevelProperty = QTextFormat::UserProperty + 0x5210;

// Fields of the text control other than links: a run of characters
// carrying the field's identifier (unique within the process, so that two
// fields side by side stay apart), its kind (0 a text field) and its data,
// written as {\field{\*\fldinst data}{\fldrslt text}}.
inline constexpr int kFieldIdProperty = QTextFormat::UserProperty + 0x5209;
inline constexpr int kFieldTypeProperty = QTextFormat::UserProperty + 0x520A;
inline constexpr int kFieldDataProperty = QTextFormat::UserProperty + 0x520B;
inline constexpr int kFieldTypeDataProperty = QTextFormat::UserProperty + 0x520C;

// A named target of the text control: the name (and the control's
// identifier of it) on the one character the target stands before, written
// as a bookmark of no extent, {\*\bkmkstart name}{\*\bkmkend name}, before
// that character.  A bookmark that spans text stays a kept raw group.
inline constexpr int kTargetNameProperty = QTextFormat::UserProperty + 0x5211;
inline constexpr int kTargetIdProperty = QTextFormat::UserProperty + 0x5212;

// A paragraph that begins a new section (\sect) carries the kind of its
// break on its block format: 512 on a new page (\sbkpage, the default), 256
// on a new line (\sbknone).  A section on a new page also breaks the page
// before the paragraph.
inline constexpr int kSectionBreakProperty = QTextFormat::UserProperty + 0x5208;
// A paragraph's frame lines (RTF \brdrt, \brdrl, \brdrb, \brdrr): bits
// 1 left, 2 right, 4 top, 8 bottom, 0x10 tab lines, 0x20 single lines,
// 0x40 double lines, 0x80 connected frames; no property, no lines.  The
// line below a paragraph alone is kFrameLineSingle or kFrameLineDouble.
// The lines' width and their distance to the text, in twips, in their own
// properties (none: 15 and 20).
inline constexpr int kFrameLineProperty = QTextFormat::UserProperty + 0x520D;
inline constexpr int kFrameWidthProperty = QTextFormat::UserProperty + 0x520E;
inline constexpr int kFrameSpaceProperty = QTextFormat::UserProperty + 0x520F;
inline constexpr int kFrameLineSingle = 40, kFrameLineDouble = 72;
inline constexpr int kFrameLeft = 1, kFrameRight = 2, kFrameTop = 4, kFrameBottom = 8, kFrameSides = 15,
                     kFrameTabLines = 0x10, kFrameSingle = 0x20, kFrameDouble = 0x40, kFrameConnected = 0x80;
inline constexpr int kFrameDefaultWidth = 15, kFrameDefaultSpace = 20;
inline constexpr int kSectionNewPage = 512, kSectionNewLine = 256;

// The document's own properties (\\info of RTF) are dynamic properties of
// the QTextDocument, by the load/save attribute number of the text
// control: 41 author, 42 creation date, 43 keywords, 44 modification date
// (dates as ISO text), 45 subject.  The title is the document's title
// (QTextDocument::DocumentTitle).
inline const char *documentInfoPropertyName(int attribute) {
  switch (attribute) {
    case 41: return "vh.info.author";
    case 42: return "vh.info.created";
    case 43: return "vh.info.keywords";
    case 44: return "vh.info.modified";
    case 45: return "vh.info.subject";
    default: return "vh.info.other";
  }
}

// The distances of the header (1) and the footer (2) from the page's top
// and bottom edge (\\headery, \\footery), in twips: dynamic properties of
// the QTextDocument, as the text control keeps them.
inline const char *headerFooterPositionPropertyName(int index) {
  return index == 2 ? "vh.headerFooterPosition.2" : "vh.headerFooterPosition.1";
}

// RTF lengths are twips; Qt's indents and spacing here are pixels at 96 dpi.
inline constexpr double kTwipsPerPixel = 15.0;

}  // namespace vh::rtf
