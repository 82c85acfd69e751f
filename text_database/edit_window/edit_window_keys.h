#pragma once
// The keys of VH_Cabinet's text edit window, beyond its menu shortcuts.
// The table is tried row by row and the first row matching the key and the
// exact modifier sum (Shift 1, Ctrl 2, Alt 4) acts; a row that does not go
// on takes the key from the text.  Ctrl+F is the menu's find: the window's
// altered mark stays as it is, since a change made through the character
// box, a Tab indent or a dragged tab stop would otherwise be closed unasked.

#include <QString>

namespace vh {
class frm_RTF_HTM;
}

namespace vh::cabinet {

enum class EditKey {
  None,
  FocusText,
  TabOrIndent,
  ZoomOut,
  ZoomIn,
  Save,
  CtrlShiftReturnText,
  WrapInMarkup,
  AltReturnText,
  SwapCharacters,
  ViewMode,
  PageSetup,
  TableAttributes,
  TabStops,
  FontDialog,
  SpecialCharacter,
  Fonts,
  ParagraphDialog,
  MarkAltered,
  SelectAll,
  ToggleBold,
  ToggleUnderline,
  ToggleItalic,
  PlainStyle,
  CopyPaste,
  BlackOnYellow,
  DockLeft,
  DockRight,
  DockRightWide,
  CentreOnMain,
  Webmail,
  ToggleDesktop,
  ExploreCaptionFolder,
  Browser,
  Clock,
  SmallExplorer,
  UrlInSelection,
};

struct EditKeyRow {
  int row = 0;  // 1-based place in the table; 0 for a key no row takes
  EditKey action = EditKey::None;
  bool consumed = false;
};

// The row a key with its modifier sum matches.
EditKeyRow editKeyRow(int vkCode, int shift);

// The folder of the text's file, "" for a text without one (a new text).
QString captionFolder(const frm_RTF_HTM &window);

// The window's key handler: acts on the row and sets the code to 0 when
// the row takes the key.
void cabinetTextKeyDown(frm_RTF_HTM &window, int &vkCode, int &shift);

}  // namespace vh::cabinet
