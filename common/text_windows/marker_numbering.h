#pragma once
// Numbering the markers of a text: from the caret on, every marker (one
// marker character, or the stretch between a left and a right delimiter)
// becomes a text clip in which "#" stands for a running number.  Linked
// markers hand the number of an anchor on to the pointers with the same
// label.  A second command brings every delimited stretch to the marker
// alone between its delimiters.  All searches ignore letter case.

#include <QChar>
#include <QList>
#include <QString>
#include <functional>

class QTextDocument;

namespace vh {

class TextControl;

// The font the inserted clip gets: an empty name, a size of 0 and an
// attribute of 0 change nothing.  Attributes 2 bold, 3 italic and 4
// underline switch the other two off; 5 to 9 are only shown.
struct ClipFont {
  QString name;
  int size = 0;
  int attribute = 0;
};
// The text the attribute box shows for a code (empty for 0 and unknown).
QString clipAttributeText(int code);

struct MarkerNumberingOptions {
  QString marker;      // its first character counts
  QString clip;        // "#" stands for the number
  int startValue = 1;
  bool delimited = false;
  QString left, right;  // one character each
  bool withoutDelimiters = false;  // the delimiters go with the text between them
  bool linked = false;
  QString pointer, anchor;  // one character each
  ClipFont font;
};

// The clip with every "#" the number in decimal.
QString expandTextClip(const QString &clip, qint64 number);

// Whether a run may start: a clip, a marker and a start value above 0
// (the delimiters in the delimited mode).
bool markerNumberingSettingsValid(const MarkerNumberingOptions &options);

struct MarkerRunResult {
  int count = 0;
  int linked = 0;          // pointers given their anchor's number
  bool cancelled = false;  // "Cancel" answered to a question
  bool stopped = false;    // the stop request ended it
};

// Asked before each replacement with the marker selected in the text:
// mb::Yes replaces, mb::No leaves it as it was, mb::Cancel ends the run.
// None: every marker is replaced.
using MarkerQuestion = std::function<int()>;
// Called at every round of a search loop; false ends the run (a stop).
using MarkerKeepGoing = std::function<bool()>;

// The numbering run from the caret to the end of the text.
MarkerRunResult numberMarkers(TextControl &text, const MarkerNumberingOptions &options, const MarkerQuestion &ask,
                              const MarkerKeepGoing &keepGoing);
// Every delimited stretch from the caret on becomes left delimiter +
// marker + right delimiter.
MarkerRunResult replaceDelimitedByMarker(TextControl &text, const MarkerNumberingOptions &options,
                                         const MarkerQuestion &ask, const MarkerKeepGoing &keepGoing);

// The word processor's text clips: one pass over the plain text from `from`
// on, so that a long text with many markers is read once.  Every find is a
// ClipEdit in the positions of the text as it was; `ask` (empty: every
// find is replaced) sees it at `now`, its place in the text as the run has
// changed it so far, and answers mb::Yes, mb::No or mb::Cancel; `keepGoing`
// (may be empty) is asked before each find.  A run never looks into what
// it inserted.
struct ClipEdit {
  qsizetype at = 0, length = 0;
  QString insert;
};
struct ClipRun {
  QList<ClipEdit> edits;  // those answered Yes, in text order
  bool cancelled = false, stopped = false;
};
using ClipQuestion = std::function<int(const ClipEdit &edit, qsizetype now)>;

// Every marker (letter case ignored) becomes the clip with "#" the counter,
// which starts at `start` and rises with each replacement.  After a find,
// replaced or not, the search goes on right behind the marker.
ClipRun markersToClips(const QString &text, qsizetype from, const QString &marker, const QString &clip, qint64 start,
                       const ClipQuestion &ask = {}, const std::function<bool()> &keepGoing = {});
// Every stretch from a left delimiter to the next right one after it becomes
// the clip (between the two delimiters when `retain`).  A stretch that runs
// over the edge of a table's cell or of a frame (a document's raw text marks
// them with U+FDD0 and U+FDD1) is passed over, as is one `cutsThrough`
// (may be empty) answers true for, [from, to) in the text's places: put in
// one piece, the text around the edge would go with it.
ClipRun delimitedToClips(const QString &text, qsizetype from, const QString &left, const QString &right,
                         const QString &clip, qint64 start, bool retain, const ClipQuestion &ask = {},
                         const std::function<bool()> &keepGoing = {},
                         const std::function<bool(qsizetype from, qsizetype to)> &cutsThrough = {});
// Every clip, with any digits (or none) where it holds "#", goes back to
// the marker.  A clip without "#" or made of "#" alone reverts nothing.
// Where `cutsThrough` (may be empty) answers true for a find, it ends
// before the first place that makes it so (digits that are a note's
// reference are no counter), or is passed over when the clip does not
// fit in front of it.
ClipRun clipsToMarkers(const QString &text, qsizetype from, const QString &clip, const QString &marker,
                       const ClipQuestion &ask = {}, const std::function<bool()> &keepGoing = {},
                       const std::function<bool(qsizetype from, qsizetype to)> &cutsThrough = {});
// Why a run cannot start, or "" when it can: empty markers or clips, a
// clip without "#", empty delimiters.
QString textClipMarkersProblem(const QString &marker, const QString &clip);
QString textClipDelimitersProblem(const QString &left, const QString &right);
QString textClipRevertProblem(const QString &marker, const QString &clip);

// The text with the run's edits made.
QString withClipEdits(const QString &text, const QList<ClipEdit> &edits);
// The run's edits made in the document in one undo step, each insertion in
// the format of the text it replaces.
void applyClipEdits(QTextDocument &doc, const QList<ClipEdit> &edits);

}  // namespace vh
