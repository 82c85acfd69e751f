#pragma once
// Numbered anchor and target fields: a new pair, the renumbering of the
// pairs after it, reformatting, deleting anchors with their targets and
// the check for marker text outside fields.  The routines work on a text
// control and read the anchor settings; the windows (anchor_dialogs.h,
// anchors_window.h) call them.

#include <QList>
#include <QString>

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The look and templates of anchors and targets, from the settings.
struct AnchorLook {
  QString fontName;
  int fontSize = 10;
  long fore = 0, back = 0xFFFFFF;
  bool superscript = false;
};
struct AnchorSettings {
  QString anchorTemplate, targetTemplate;
  AnchorLook anchor, target;
  bool autoRenumber = false, enterNumberAtEnd = false, manageSections = false;
  QString leftDelimiter, rightDelimiter;
  int baseLine = 0;
  static AnchorSettings fromSettings();
};

// Algorithm of a new anchor's number: the anchors of the section that
// begin at or before the anchor position, plus 1.
int NextAnchorNumber(TextControl *text, int anchorPosition, int section, bool manageSections);

// Inserts the pair: 0 done, 1 the anchor field could not be made, 2 the
// target field could not be made (each after its error box).
int InsertAnchorPair(TextControl *text, int anchorPosition, int targetPosition, int number, const QString &anchorText,
                     const QString &targetText, const AnchorSettings &settings);

// The anchors after a new one (same section) count on from firstNumber in
// text order; each target follows its anchor's new number.
void RenumberFollowingPairs(TextControl *text, int firstNumber, int newAnchorId, int newTargetId,
                            const AnchorSettings &settings);

// Every anchor and target takes the settings' look; its tag keeps its
// number and takes the section of its place.
void ReformatAnchors(TextControl *text, const AnchorSettings &settings);

// Deletes the anchors whose tags are given, and their targets: the field
// goes, its text stays or goes (removeLabel), or becomes "[del.:n]"
// (marker).  Returns the position of the first deleted field, -1 when
// none was found.
struct AnchorRow {
  QString text, contents;
  // The row's own field: of two anchors with one tag (a copied anchor),
  // the one ticked goes; 0 or a field that no longer carries the tag: the
  // first field with the tag.
  int id = 0;
};
int DeleteAnchorsWithTargets(TextControl *text, const QList<AnchorRow> &rows, bool removeLabel, bool marker);

// The consistency check: -1 when every margin stands in a field, else the
// position (from 0) of the first margin found outside one, in *which
// "Left" or "Right".  Asks first; -2 when declined or nothing to check
// (after saying so).
int CheckAnchorConsistency(TextControl *text, QString *which, QString *margin);

}  // namespace vh::scribe
