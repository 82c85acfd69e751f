#pragma once
// The positions TextControl takes and gives count in its plain text, in
// which every paragraph ends with CR LF.  That keeps byte i of a search
// buffer made from the text (toAnsi(text)) at position i of the control.
//
// How Qt's document maps onto that text:
// - Every QTextBlock is one paragraph, including each cell of a table and
//   each paragraph of a frame; paragraphs are separated by CR LF and the
//   last one has none.  Qt's own frame and cell marks are the separators of
//   the blocks before them, so they count as that paragraph's CR LF and
//   nothing more: a table of 2 x 2 cells adds four paragraphs.
// - A soft line break (U+2028) is one LF.
// - A character outside the Basic Multilingual Plane (a surrogate pair in
//   UTF-16, two Qt positions) is one position, as it is one "?" byte in
//   the search buffer.  Every other character, an inline image included,
//   is one position.
//
// A position in the middle of a CR LF has no Qt position; it rounds down
// to the paragraph's end or up to the next paragraph's start, as the
// caller asks.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace vh {

// Paragraph text for Qt (U+2029 between paragraphs, U+2028 for a line
// break) from the control's text: CR LF and a lone CR end a paragraph, a
// lone LF is a line break.
QString controlTextToQt(const QString &text);
// A plain text from outside the control (the clipboard's) in the control's
// form: each of its line ends, CR LF, a lone CR or a lone LF, a paragraph
// end (CR LF), as Qt's own paste of the same text makes them.  Other
// programs here end their lines with LF alone, which the control would
// take for line breaks inside one paragraph.
QString plainTextAsParagraphs(const QString &text);
// Whether the text holds a lone LF (one not after a CR): Qt itself ends a
// paragraph at CR LF, a lone CR and U+2029, so only such a text needs
// controlTextToQt before it goes into a document whole.
bool holdsLoneLineFeed(const QString &text);

// Whether Qt's QTextCursor::insertText ends a paragraph at the character:
// besides CR, LF and U+2029 it turns the frame marks U+FDD0 and U+FDD1
// into paragraph ends, so a text holding them cannot be counted as the
// characters it holds.
inline bool endsQtParagraph(QChar ch) {
  return ch == u'\r' || ch == u'\n' || ch == QChar(0x2029) || ch == QChar(0xFDD0) || ch == QChar(0xFDD1);
}
// The positions a text in the control's form (CR LF, a lone CR or LF)
// takes once put into the control: a pair one, a lone CR two (it reads
// back as CR LF), a frame mark two (it becomes a paragraph end).
int controlLength(QStringView controlText);

// The places, ascending, in a control's text (TextControl::text() of
// `doc`) of the line ends (the CR of each CR LF) at the edge of a table
// cell or a frame.  Deleting one would join what Qt keeps apart, and Qt
// deletes the whole table or frame in its place: an edit of the plain
// text must leave these alone.
std::vector<qsizetype> lineEndsAtFlowEdges(const QTextDocument &doc, QStringView text);
// Whether the stretch [from, to) of such a text takes in a character of
// one of those line ends.
bool touchesFlowEdge(const std::vector<qsizetype> &edges, qsizetype from, qsizetype to);

// Finds made in a copy of the control's text (TextControl::text()) are
// string indices, where a pair counts two; the control's positions count
// it once.  This maps one to the other for that text.
class StringPositions {
 public:
  explicit StringPositions(QStringView text);
  // The control position of a string index, and the string index of a
  // control position.
  int position(qsizetype index) const;
  qsizetype index(int position) const;
  // The positions a stretch of text takes in the control.
  static int length(QStringView text);

 private:
  // String indices of the pairs' first halves, ascending.
  std::vector<int> pairs_;
};

struct FormatStretch {
  int from = 0, to = 0;
};
// The stretches of one character format of a paragraph, for edits made
// from the last to the first.  stretch() gives the whole run of
// neighbouring fragments of one format, no object, that holds the Qt
// range [rangeFrom, rangeTo): nothing where the range crosses a change of
// format, an object or the paragraph's end.  Replacements inside such a
// stretch can go in as one insertion of the stretch's new text in its
// format, leaving every character and format as the replacements one by
// one would: a change in a document costs about the same whatever its
// length.
// A paragraph's fragments and text are read once, when a range in it is
// first asked for, and kept while the ranges asked for go back through
// it: an edit after a range leaves everything before it as it was.  Asked
// for each of many finds, reading the fragments from the paragraph's
// start each time would cost the square of their number.  forget() after
// an edit that may have made a paragraph start at a place already asked
// for.
class FormatRuns {
 public:
  std::optional<FormatStretch> stretch(const QTextBlock &block, int rangeFrom, int rangeTo);
  // The paragraph's text as read, and the Qt position it starts at.
  QStringView text() const { return text_; }
  int position() const { return position_; }
  void forget() { position_ = -1; }

 private:
  struct Run {
    int from, to;
    bool object;
  };
  int position_ = -1;
  QString text_;
  std::vector<Run> runs_;
};

// One replacement inside a stretch of one format: Qt positions
// [from, to), not empty.
struct StretchEdit {
  int from, to;
  QStringView with;
};
// Puts the edits (ascending, apart, inside one stretch of `runs`'
// paragraph) in as one new text of the stretch from the first edit to the
// last, in the format of the first character replaced: cursors outside
// that stretch stay where they are, and the copy is no longer than it.
void replaceInOneFormat(QTextCursor &cursor, const FormatRuns &runs, const std::vector<StretchEdit> &edits);

class TextPositions : public QObject {
 public:
  enum class Round { Down, Up };

  explicit TextPositions(QTextDocument *document, QObject *parent = nullptr);
  void setDocument(QTextDocument *document);

  // Qt cursor position -> control position.
  int toControl(int qtPosition) const;
  // Control position -> Qt cursor position; out-of-range values clamp.
  int toQt(int controlPosition, Round round = Round::Down) const;

  // The same for many positions in ascending order, in one walk through
  // the paragraphs rather than a search for each.
  std::vector<int> toQtAscending(const std::vector<int> &controlPositions, Round round = Round::Down) const;
  // The same for many positions in any order, each answer in its place.
  std::vector<int> toQtInAnyOrder(const std::vector<int> &controlPositions, Round round = Round::Down) const;

  // Number of positions in the control's text.
  int length() const;
  // The whole text, and the text between two Qt positions.
  QString text() const;
  QString text(int qtFrom, int qtTo) const;

  // Before one change that puts `insertedLength` characters, none of them
  // a surrogate, in place of each Qt range [qtEnds[2i], qtEnds[2i + 1])
  // (ascending, apart): the pairs afterwards follow from the ranges, so
  // the changed stretch is not read back.  endExpectedReplacement() after
  // the change.
  void expectReplacement(const std::vector<int> &qtEnds, int insertedLength);
  void endExpectedReplacement();
  // With expectReplacement, where the whole text is at hand: the same
  // change in control positions (`controlEnds` as qtEnds), so that the
  // whole text afterwards is made from the one before rather than read
  // again.  Taken up only where the one before holds no pair, comes from a
  // document without tables and frames, no range ends inside a CR LF, and
  // the replacement holds no line end, frame mark (endsQtParagraph) or
  // surrogate (each of which Qt may read back otherwise).
  void expectText(const std::vector<int> &controlEnds, const QString &replacement);
  // Before one change of character formats alone: the characters stay, so
  // the pairs and the whole text are kept rather than read again.
  // endExpectedReplacement() after the change.
  void expectFormatChange();

  // Whether the pairs are known without a scan of the whole text, as they
  // are after a change kept up from its own stretch (for the tests of
  // which changes leave the whole text to be scanned).
  bool pairsKnown() const { return scannedCount_ >= 0; }

 private:
  void contentsChanged(int from, int removed, int added);
  void ensureScanned() const;
  void scanRange(int from, int to) const;
  int lastQtPosition() const;
  QString wholeFrameFreeText() const;

  QPointer<QTextDocument> document_;
  QMetaObject::Connection connection_;
  // Qt positions of the first halves of the surrogate pairs, ascending.
  mutable std::vector<int> pairs_;
  // Character count the pair list was made for; -1 when it must be rebuilt.
  mutable int scannedCount_ = -1;
  mutable QString text_;
  mutable bool textValid_ = false;
  // Character count the text was made for: inside an edit block Qt reports
  // the block's changes only at its end, so a count that moved meanwhile
  // means the pairs and the text are to be read again.
  mutable int textCount_ = -1;
  // A change of the text known before it, to be made when the text is
  // next asked for.
  struct TextChange {
    QString before;
    std::vector<int> ends;
    QString replacement;
  };
  // The pairs and character count a change announced by expectReplacement
  // leaves.
  struct Expected {
    std::vector<int> pairs;
    int characterCount = 0;
    std::optional<TextChange> text;
    bool formatsOnly = false;
  };
  std::optional<Expected> expected_;
  mutable std::optional<TextChange> pendingText_;
};

}  // namespace vh
