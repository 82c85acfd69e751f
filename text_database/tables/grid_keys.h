#pragma once
// The keys a table window's grid answers itself: which command a key code
// and modifier mask (1 Shift, 2 Ctrl, 4 Alt) run, and whether the grid
// still sees the key afterwards.  The first matching row wins; modifiers
// must match exactly, except for F10.

namespace vh::cabinet {

enum class GridKeyAction {
  None,
  SaveAs,
  SwitchFocus,
  EditCell,
  DatabaseFont,
  ToggleDesktop,
  ClipboardWindow,
  ExploreFolder,
  KeyColour,
  Webmail,
  DockstripWidth,
  Browser,
  Italic,
  Bold,
  Strikethru,
};

struct GridKeyCommand {
  GridKeyAction action = GridKeyAction::None;
  int keyColour = 0;  // 1 to 9 for KeyColour
  bool consumed = false;
};

GridKeyCommand gridKeyCommand(int keyCode, int mask);

}  // namespace vh::cabinet
