#pragma once
// The clean-ups of a text: removing markers and commented lines, special
// spaces, soft line breaks and excess line ends, and sorting lines.  Each
// works on the document's raw text (paragraph ends U+2029, soft line
// breaks U+2028) and answers the edits to make, so that the document
// changes only where an edit says and keeps every other character and its
// formatting.  Paragraph ends that bound a table cell or a frame, and the
// marks where a table or frame begins or ends, are shown to these
// routines as kFixedBreak: no clean-up joins, splits or deletes them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <utility>
#include <vector>

class QTextDocument;

namespace vh::scribe::cleanup {

inline constexpr QChar kParagraphEnd(0x2029);
inline constexpr QChar kSoftBreak(0x2028);
inline constexpr QChar kNonBreakingSpace(0x00A0);
// A paragraph end the clean-ups leave alone (cell and frame bounds).
inline constexpr QChar kFixedBreak(0xFDEF);

// One change: `length` characters from `start` become `replacement`.
// Edits of one list never overlap and stand in ascending order.
struct Edit {
  qsizetype start = 0;
  qsizetype length = 0;
  QString replacement;
  bool operator==(const Edit &) const = default;
};

// The text with the edits made.
QString applyEdits(const QString &text, const QList<Edit> &edits);

// The document's raw text with the fixed breaks marked.
QString workingText(const QTextDocument &document);
// Makes the edits in the document, last first, keeping each replaced
// character's format; an edit at a fixed break is skipped.  Returns the
// number of edits made.  The caller groups them into one undo step.
// `text`, where given, is the working text the edits were found in.
int applyToDocument(QTextDocument &document, const QList<Edit> &edits, QStringView text = {});

// The working text of a document the clean-ups change pass after pass:
// read once, then carried over each pass's edits where they tell the
// whole change (every edit made, none putting in a paragraph or frame
// mark Qt reads its own way), else read again when next asked.
// Removals found by gather() may be held back: they stand in the
// coordinates of the document as it is now, so a caller that changes the
// document outside WorkingText calls flush() before that change and
// forget() after it; nothing may be held when forget() is called, nor
// when the working text goes.
class WorkingText {
 public:
  explicit WorkingText(QTextDocument &document) : document_(document) {}
  // A caller ends its edit block only after flush(): whatever is held
  // here would make a second undo step, so it is a fault, reported, and
  // made only so that no removal asked for is lost.
  ~WorkingText();
  WorkingText(const WorkingText &) = delete;
  WorkingText &operator=(const WorkingText &) = delete;
  const QString &text();
  // applyToDocument, the text following.
  int apply(const QList<Edit> &edits);
  // The same, except that a pass of removals alone in a document without
  // tables or frames is held back, the text following at once, and made
  // in the document with the next flush() (or apply()) together with the
  // removals of the passes after it: removals of several passes that meet
  // (a commented line, the empty lines after it, a run of empty lines
  // thinned twice) go as one.  Returns what apply() would.
  int gather(const QList<Edit> &edits);
  // Makes the removals held back; the document then has the text.
  void flush();
  // The document was changed outside WorkingText (after a flush()): the
  // text is read again.  Removals still held would be at stale positions
  // and are dropped, reported as the caller's fault, never made.
  void forget();

 private:
  void carry(const QList<Edit> &edits, qsizetype size);

  QTextDocument &document_;
  QString text_;
  bool known_ = false;
  // Removals held back: stretches [first, second) of the text as the
  // document still has it, ascending, neither overlapping nor meeting.
  std::vector<std::pair<qsizetype, qsizetype>> held_;
  // The text's length less the document's character count, taken when
  // the first removal is held back.
  qsizetype offset_ = 0;
};

// Every `from` character of the text becomes `to`.
QList<Edit> replaceEvery(const QString &text, QChar from, QChar to);

// "Delete empty lines", one pass over [from, to): where two paragraph ends
// stand together the first goes; the scan goes on after the second, so a
// longer run is thinned, not collapsed.
QList<Edit> emptyLinePass(const QString &text, qsizetype from, qsizetype to);

// What a confirmation answers for one removal.
enum class Answer { Yes, No, Cancel };
// Asked before a removal with the stretch it would remove (in the text
// given); an empty function removes without asking.
using Confirm = std::function<Answer(qsizetype start, qsizetype length)>;

struct MarkerResult {
  QList<Edit> edits;
  bool cancelled = false;
};

// Commented lines: each marker from `from` on that begins before `to` is
// removed with the rest of its line and, where the marker opens the line,
// the line's end (a marker inside a line leaves that line's end).  The search goes
// on where the removed line was, so a commented line right after another
// goes too; an empty marker removes nothing.
MarkerResult commentedLines(const QString &text, qsizetype from, qsizetype to, const QString &marker,
                            const Confirm &confirm = {});

// Every occurrence of the marker that lies inside [from, to).
MarkerResult markerOccurrences(const QString &text, qsizetype from, qsizetype to, const QString &marker,
                               const Confirm &confirm = {});

// Table-of-contents markers in [from, to): with rangeEntry 0 every marker,
// with 1 to 4 only those whose level reads as a number of at least
// rangeEntry + 1.  A level digit or letter "a" to "g" goes with its
// marker.
MarkerResult tocMarkers(const QString &text, qsizetype from, qsizetype to, const QString &marker, int rangeEntry,
                        const Confirm &confirm = {});

// The selected lines sorted: split at paragraph ends and soft breaks,
// lines blank after trimming dropped, ordered by character code (or, case
// ignored, as a list view sorts, with the language's letters in their
// places), ascending or descending; joined with paragraph ends.
QString sortLines(const QString &selection, bool caseSensitive, bool ascending);
// The same lines as a list.
QStringList sortedLineList(const QString &selection, bool caseSensitive, bool ascending);

// "Remove line ends" without a selection: the paragraph start before
// `caret` (after a paragraph end followed by a Tab, two paragraph ends, or
// a paragraph end, a blank and a Tab or paragraph end; else the text's
// start).
qsizetype paragraphStartBefore(const QString &text, qsizetype caret);
// The paragraph ends to remove from `start` to 4 characters before the
// end, stopping at a paragraph end as the options say.
QList<Edit> lineEndsToEnd(const QString &text, qsizetype start, bool twoLineEndsEndParagraph, bool tabEndsParagraph);
// With a selection: every paragraph end in [from, to), not within the
// last 3 characters of the text.
QList<Edit> lineEndsInSelection(const QString &text, qsizetype from, qsizetype to);

}  // namespace vh::scribe::cleanup
