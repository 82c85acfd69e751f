#pragma once
// Placeholders to formatting: from the caret on, the text between a left
// and a right placeholder character (letter case counts) takes a chosen
// font, size and attribute, and both placeholders go.

#include <QString>
#include <functional>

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
PlaceholderRun convertPlaceholders(TextControl &text, QChar left, QChar right, const PlaceholderFormat &format,
                                   const std::function<bool()> &keepGoing = {});

}  // namespace vh::workbench
