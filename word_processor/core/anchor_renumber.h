#pragma once
// The tags of the word processor's numbered anchor and target fields, the
// renumbering of all pairs of a text, and scrolling a text to a position.
//
// A tag is "AX-S" (anchor) or "TX-S" (target), the section number, "-"
// and the pair number: AX-S1-3 and TX-S1-3 are the third pair of section 1.
// A text field (type 0) whose data holds "AX-" is an anchor, one whose data
// holds "TX-" a target.

#include <QString>

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace line {
inline constexpr int AnchorTemplate = 833, TargetTemplate = 834, AnchorBackColour = 835, AnchorForeColour = 836,
                     AnchorSuperscript = 837, AutoRenumberFields = 838, AnchorFontName = 840, AnchorFontSize = 841,
                     TargetFontName = 842, TargetFontSize = 843, TargetBackColour = 844, TargetForeColour = 845,
                     TargetSuperscript = 846, ManageFieldsInSections = 847, RemoveFieldLabel = 872,
                     EnterDeletionMarker = 873, NotesHeadingBold = 882, NotesHeading = 902,
                     HardNoteEnterNumber = 981, HardNoteLeft = 982, HardNoteRight = 983;
}

QString anchorTag(bool target, int section, int number);
bool isAnchorData(const QString &data);
bool isTargetData(const QString &data);
// The partner's tag: "TX" and the anchor's tag from its third character on.
QString targetTagOf(const QString &anchorTag);
// The number that ends a tag; 0 when it ends in no digit ("AX-Sx-y").
int pairNumberOfTag(const QString &tag);
// The text with its first run of digits replaced by the number; a text
// without digits stays as it is.
QString withPairNumber(const QString &text, int number);
// The text before the first digit and after the run of digits there; false
// when the text holds no digit.
bool splitAtNumber(const QString &text, QString *before, QString *after);

// The section at a position of the text (1 while sections are not managed),
// the caret and selection left as they were.
int sectionAt(TextControl *text, int position, bool managed);

// GLOBAL.ScrollToCharPosition: the line of the position a quarter of the
// window below the top (mode 0) or at the top (mode 1).
void ScrollToCharPosition(TextControl *text, int position, int mode);

// GLOBAL.RenumberAnchorFields over a text: with mode 1 it asks first and
// reports at the end.  Anchors are numbered in text order (from 1 in each
// section while sections are managed); each target takes the new number of
// its own anchor, so that no pair comes apart.  Returns the number of
// anchors renumbered.
int RenumberAnchorFields(TextControl *text, int mode);
// The same on the active text, which is then marked altered.
void RenumberAnchorFields(int mode);

}  // namespace vh::scribe
