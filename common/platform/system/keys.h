#pragma once
// Key handlers work with the key's virtual-key code and a modifier sum
// (Shift 1, Ctrl 2, Alt 4), as the programs' key tables are written.  This
// turns a Qt key event into that pair, for a US keyboard layout.  Letters
// and digits are their upper-case characters: 'A' is 65, '0' is 48.

#include <Qt>

class QKeyEvent;

namespace vh {

namespace vk {
inline constexpr int Backspace = 8, Tab = 9, Clear = 12, Enter = 13;
inline constexpr int Shift = 16, Ctrl = 17, Alt = 18, Pause = 19, CapsLock = 20;
inline constexpr int Escape = 27, Space = 32;
inline constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int PrintScreen = 44, Insert = 45, Delete = 46;
inline constexpr int Windows = 91, Menu = 93;  // the Windows key, the context-menu key
// Keypad: Numpad0 + digit for the digits.
inline constexpr int Numpad0 = 96;
inline constexpr int Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
                     F10 = 121, F11 = 122, F12 = 123, F24 = 135;
inline constexpr int NumLock = 144, ScrollLock = 145;
// Punctuation keys of a US layout, named by their unshifted character.
inline constexpr int Semicolon = 186, Equals = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191,
                     Backquote = 192, BracketLeft = 219, Backslash = 220, BracketRight = 221, Quote = 222;
}  // namespace vk

// The modifier sum.
namespace shift {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

struct KeyCode {
  int key = 0;    // the virtual-key code; 0 for a key that has none
  int shift = 0;  // the modifier sum
};

// The virtual-key code of a Qt key; Qt::KeypadModifier tells the keypad's
// digits and operators from the main keys.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int shiftState(Qt::KeyboardModifiers modifiers);
KeyCode keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
KeyCode keyCodeOf(const QKeyEvent &event);

}  // namespace vh
