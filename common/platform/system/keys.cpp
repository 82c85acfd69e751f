#include "common/platform/system/keys.h"

#include <QKeyEvent>

namespace vh {

namespace {

// Qt reports a shifted main key by the character it gives; the key table
// wants the key itself.  US layout.
int unshiftedKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Colon: return ';';
    case Qt::Key_Plus: return '=';
    case Qt::Key_Less: return ',';
    case Qt::Key_Underscore: return '-';
    case Qt::Key_Greater: return '.';
    case Qt::Key_Question: return '/';
    case Qt::Key_AsciiTilde: return '`';
    case Qt::Key_BraceLeft: return '[';
    case Qt::Key_Bar: return '\\';
    case Qt::Key_BraceRight: return ']';
    case Qt::Key_QuoteDbl: return '\'';
    default: return qtKey;
  }
}

int keypadKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::Numpad0 + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Asterisk: return vk::Multiply;
    case Qt::Key_Plus: return vk::Add;
    case Qt::Key_Minus: return vk::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return vk::Decimal;
    case Qt::Key_Slash: return vk::Divide;
    default: return 0;
  }
}

}  // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    if (const int k = keypadKey(qtKey)) return k;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
  const int key = unshiftedKey(qtKey);
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
  switch (key) {
    case Qt::Key_Backspace: return vk::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Clear: return vk::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Enter;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Ctrl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return vk::Alt;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_CapsLock: return vk::CapsLock;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Print: return vk::PrintScreen;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return vk::Windows;
    case Qt::Key_Menu: return vk::Menu;
    case Qt::Key_NumLock: return vk::NumLock;
    case Qt::Key_ScrollLock: return vk::ScrollLock;
    case ';': return vk::Semicolon;
    case '=': return vk::Equals;
    case ',': return vk::Comma;
    case '-': return vk::Minus;
    case '.': return vk::Period;
    case '/': return vk::Slash;
    case '`': return vk::Backquote;
    case '[': return vk::BracketLeft;
    case '\\': return vk::Backslash;
    case ']': return vk::BracketRight;
    case '\'': return vk::Quote;
    default: return 0;
  }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
  int sum = 0;
  if (modifiers & Qt::ShiftModifier) sum += shift::Shift;
  if (modifiers & Qt::ControlModifier) sum += shift::Ctrl;
  if (modifiers & Qt::AltModifier) sum += shift::Alt;
  return sum;
}

KeyCode keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  return {virtualKeyCode(qtKey, modifiers), shiftState(modifiers)};
}

KeyCode keyCodeOf(const QKeyEvent &event) { return keyCodeOf(event.key(), event.modifiers()); }

}  // namespace vh
