#pragma once

#include <QTextCursor>

#include "common/platform/widgets/text_control.h"

namespace vh {

// Makes the formatting a command gives a text while it lives one step to
// undo: colours, strike-through and indents set one after another go back
// with a single undo.  For formatting only: the control learns of changes
// to its text when the step ends, so positions read inside it after an
// insertion would be stale.
class UndoStep {
 public:
  explicit UndoStep(TextControl &text) : cursor_(text.document()) { cursor_.beginEditBlock(); }
  ~UndoStep() { cursor_.endEditBlock(); }
  UndoStep(const UndoStep &) = delete;
  UndoStep &operator=(const UndoStep &) = delete;

 private:
  QTextCursor cursor_;
};

}  // namespace vh
