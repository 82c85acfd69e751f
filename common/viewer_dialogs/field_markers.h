#pragma once
// Numbered text fields: labels made of a start marker, a number and an end
// marker (for example "[12]").  The routines work on a text control, ask
// nothing and say nothing; the field editor and the anchors window word the
// results.

#include <QString>

namespace vh {

class TextControl;

// A label split at its first run of digits (0 to 9): false when it holds
// no digit.  number is the run's value (0 when it does not fit).
struct FieldLabelParts {
  QString start, end;
  int number = 0;
};
bool splitFieldLabel(const QString &label, FieldLabelParts *parts);

// The first place (from 0) where one of the markers stands in the text but
// in no field, looking for the start marker through the whole text first,
// then for the end marker; -1 when every occurrence lies in a field.  An
// empty marker is not looked for.  *whichEnd says which one was found.  The
// caret is left as it was.
int markerOutsideField(TextControl &text, const QString &start, const QString &end, bool *whichEnd = nullptr);

// Renumbering of the text fields (kind 0) whose labels begin with the start
// marker, in text order, counting from 1 (again in each section when
// perSection).  Other fields keep their labels.  It stops at the first start
// marker that stands in no field: stoppedAt is that place, else -1.
struct FieldRenumbering {
  int renumbered = 0;
  int stoppedAt = -1;
};
FieldRenumbering renumberTextFields(TextControl &text, const QString &start, const QString &end, bool perSection);

// The label for a new note before position: start marker + the number of
// the last text field before it + 1 + end marker, taken while the fields
// from the text's start are text fields standing before position; empty
// when none gives a number above 0.
QString nextFieldLabel(TextControl &text, int position, const QString &start, const QString &end);

}  // namespace vh
