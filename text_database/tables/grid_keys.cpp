#include "text_database/tables/grid_keys.h"

namespace vh::cabinet {

namespace {

constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

// The nine key colours: 1 or F, 2 or H, 3 or Y, 4 or R, 5 or K, 6 or L,
// 7 or G, 8 or A, 9 or O.
int keyColourOf(int code) {
  if (code >= '1' && code <= '9') return code - '0';
  const char letters[] = "FHYRKLGAO";
  for (int k = 0; k < 9; ++k)
    if (code == letters[k]) return k + 1;
  return 0;
}

}  // namespace

GridKeyCommand gridKeyCommand(int code, int mask) {
  using A = GridKeyAction;
  if (code == 121) return {A::SaveAs, 0, true};  // F10, whatever is held
  if (code == 'X' && mask == kAlt) return {A::SwitchFocus, 0, true};
  if (code == 115 && mask == 0) return {A::EditCell, 0, true};  // F4
  if (code == '1' && mask == kCtrl) return {A::DatabaseFont, 0, true};
  if (mask == (kCtrl | kAlt)) {
    if (code == 'D') return {A::ToggleDesktop, 0, true};
    if (code == 'V') return {A::ClipboardWindow, 0, true};
    if (code == 'X') return {A::ExploreFolder, 0, true};
    if (const int colour = keyColourOf(code)) return {A::KeyColour, colour, false};
    if (code == 116) return {A::Webmail, 0, true};  // F5
    return {};
  }
  if (code == 118 && mask == (kShift | kAlt)) return {A::DockstripWidth, 0, true};  // F7
  if (code == 'B' && mask == kAlt) return {A::Browser, 0, true};
  if (mask == (kCtrl | kShift)) {
    if (code == 'I') return {A::Italic, 0, true};
    if (code == 'B') return {A::Bold, 0, true};
    if (code == 'X') return {A::Strikethru, 0, true};
  }
  return {};
}

}  // namespace vh::cabinet
