#pragma once
// Numbering the markers of a text: from the caret on, every marker (one
// marker character, or the stretch between a left and a right delimiter)
// becomes a text clip in which "#" stands for a running number.  Linked
// markers hand the number of an anchor on to the pointers with the same
// label.  A second command brings every delimited stretch to the marker
// alone between its delimiters.  All searches ignore letter case.

#include <QChar>
#include <QString>
#include <functional>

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
QString expandTextClip(const QString &clip, int number);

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

}  // namespace vh
