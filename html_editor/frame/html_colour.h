#pragma once
// The colours of HTML source: tags red, double-quoted values blue,
// character entities green.  One state machine decides where a colour
// starts; two drivers use it: the rich-text string of a piece of HTML
// (colourHtmlAsRtf, byte by byte over the RTF as the insertion commands
// take it) and the colouring of a whole source document, which works on
// its characters and gives the runs to apply as character formats.

#include <QByteArray>
#include <QList>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace vh::pagewright {

// Colour numbers of the tables: 0 the automatic colour, 1 tags, 2 quoted
// values, 3 entities.
namespace hc {
inline constexpr int Plain = 0, Tag = 1, Value = 2, Entity = 3;
}

// The colour tables as written into rich text.
inline constexpr char kNormalColourTable[] = "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green160\\blue;}";
inline constexpr char kGreyColourTable[] =
    "{\\colortbl ;\\red245\\green245\\blue245;\\red245\\green245\\blue245;\\red158\\green158\\blue158;}";
// The colour (0x00BBGGRR) of a colour number in the normal or grey table;
// -1 for the automatic colour.
long colourValue(int number, bool grey);

// The scan's flags and the colour switches it asks for.  `documentPass`
// selects the whole-document rules (a "<!" opens no tag; a closing quote
// ends the value); otherwise the rules of a single inserted piece.
class HtmlColourState {
 public:
  explicit HtmlColourState(bool documentPass) : documentPass_(documentPass) {}
  // The switch written before the character c (next: the one after it,
  // 0 at the end), or -1.
  int before(ushort c, ushort next);
  // The switch written after it, or -1.
  int after(ushort c);
  bool inTag() const { return inTag_; }
  bool inValue() const { return inValue_; }

 private:
  bool documentPass_;
  bool inTag_ = false, inEntity_ = false, inQuote_ = false, inValue_ = false;
};

// A stretch of text in one colour.
struct ColourRun {
  int start = 0;
  int length = 0;
  int colour = hc::Plain;
};

struct ColouredText {
  QString text;  // the input, with the capitals the rule gives
  QList<ColourRun> runs;  // adjacent, covering the whole text; neighbours differ in colour
};

// The whole-document pass over plain text.  With `capitals` the element
// and attribute names of tags that begin "<letter" or "</letter" are
// written in capitals (never values, never inside a script); letters
// outside a-z keep their case.
ColouredText colourHtmlSource(const QString &text, bool capitals);
// A piece of HTML on its way in, by the piece's rules (no capitals).
ColouredText colourHtmlPiece(const QString &text);

// How a window's source is coloured: tag names in capitals (HTML pages),
// the grey colours or the normal ones.
struct SourceColours {
  bool capitals = false;
  bool grey = false;
};

// The runs as character formats at the cursor, in the normal or grey colours.
void insertColouredRuns(QTextCursor &cursor, const ColouredText &coloured, bool grey);
// Coloured text in place of the document's content; not undoable.
void applyColouredText(QTextDocument &document, const ColouredText &coloured, bool grey);
// The same as part of the document's last undoable edit, so that one undo
// gives back the text as it stood before that edit, colours and all (a
// replacement run and its colouring are one step).  With nothing to undo
// it is applyColouredText.
void applyColouredTextJoined(QTextDocument &document, const ColouredText &coloured, bool grey);
// The document's text replaced by the coloured text as one undoable edit of
// its own (a replacement run coloured as it goes in, the text built once).
void replaceWithColouredText(QTextDocument &document, const ColouredText &coloured, bool grey);
// The document's characters as the pass reads them: paragraphs separated
// by U+2029, every other character as it stands.
QString rawText(const QTextDocument &document);

// The characters of a text that rich text can hold: not the controls
// (tab and line ends aside), the object mark, the noncharacters or a lone
// surrogate.
QString richTextCharacters(const QString &text);

// Whether a document of this name gets the capitals: only HTML pages
// (".htm", ".html"); XHTML, XML, scripts and style sheets are case-
// sensitive.
bool capitalisesTags(const QString &fileName);

// A piece of HTML as rich text in the document font with the colour table
// and the colour switches; with `colouring` false the plain rich text.
QByteArray colourHtmlAsRtf(const QString &text, const QString &fontName, int fontSize, bool colouring);

}  // namespace vh::pagewright
