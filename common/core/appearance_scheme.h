#pragma once
// The appearance schemes of the word processor, the text tool and the file
// manager: six lines of key, TAB and value ("Show Toolbar:", "Show
// Dockstrip:", "Button Size:", "Menu font name:", "Menu font size:", "Menu
// font bold:"), each ended by CR LF, in ANSI; the file manager's carry
// three more for the font of its folder tree and file list.

#include <QString>
#include <optional>

namespace vh {

struct AppearanceScheme {
  bool toolBar = true;
  bool dockstrip = true;
  int buttonSize = 2;  // 0 "Very small" to 4 "Very large"
  QString menuFontName;
  int menuFontSize = 0;
  bool menuFontBold = false;
  // The file manager's tree and list font (treeFont false elsewhere).
  bool treeFont = false;
  QString treeFontName;
  int treeFontSize = 0;
  bool treeFontBold = false;
  friend bool operator==(const AppearanceScheme &, const AppearanceScheme &) = default;
};

// "Very small" .. "Very large"; "" outside 0 to 4.
QString buttonSizeName(int size);

// The scheme as its file holds it.
QString appearanceSchemeText(const AppearanceScheme &scheme);

// A scheme's text read by position: the value after the first TAB is the
// tool bar, after the second the side bar, the first character after the
// third the button size, the rest of the fourth line the font name, the
// leading number of the fifth its size, and the sixth its bold state; a
// state is on exactly when it begins with "Yes".  With `treeFont` the
// three further lines are read too.  A text that does not hold a whole
// scheme (a line or a TAB missing, a size that is no number or out of
// range, no font name) gives nullopt and the reason in `why`.
std::optional<AppearanceScheme> readAppearanceScheme(const QString &text, bool treeFont, QString *why = nullptr);

}  // namespace vh
