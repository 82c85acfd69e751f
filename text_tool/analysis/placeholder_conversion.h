#pragma once
// Placeholders to formatting: from the caret on, the text between a left
// and a right placeholder character (letter case counts) takes a chosen
// font, size and attribute, and both placeholders go.

#include <QString>
#include <functional>

#include "common/platform/system/positional_settings.h"

namespace vh {
class TextControl;
}

namespace vh::workbench {

// An empty name, a size of 0 and an attribute of 0 keep what the text has;
// attribute 2 bold, 3 italic, 4 underline, 10 strike-through.
struct PlaceholderFormat {
  QString fontName;
  int fontSize = 0;
  int attribute = 0;
};

struct PlaceholderRun {
  int converted = 0;
  bool stopped = false;
};

// keepGoing runs before each pair; false stops the run there.  A left
// placeholder with no right one after it stays, and the search goes on
// behind it.
// Each placeholder goes whole (the window gives one character, one outside
// the Basic Multilingual Plane included); half of a surrogate pair converts
// nothing.
PlaceholderRun convertPlaceholders(TextControl &text, const QString &left, const QString &right,
                                   const PlaceholderFormat &format, const std::function<bool()> &keepGoing = {});


}  // namespace vh::workbench
