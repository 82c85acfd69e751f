#include "common/platform/system/keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(Keys, VirtualKeyCodes) {
  constexpr auto none = Qt::NoModifier;
  constexpr auto shifted = Qt::ShiftModifier;
  constexpr auto pad = Qt::KeypadModifier;
  struct Case {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_A, none, 65},          {Qt::Key_Z, shifted, 90},        {'a', none, 65},
      {'z', none, 90},                {Qt::Key_0, none, 48},           {Qt::Key_9, none, 57},
      {Qt::Key_Exclam, shifted, 49},  {Qt::Key_ParenRight, shifted, 48}, {Qt::Key_Asterisk, shifted, 56},
      {Qt::Key_F1, none, 112},        {Qt::Key_F3, none, vk::F3},      {Qt::Key_F12, none, 123},
      {Qt::Key_F24, none, 135},       {Qt::Key_Return, none, 13},      {Qt::Key_Enter, pad, 13},
      {Qt::Key_Escape, none, 27},     {Qt::Key_Tab, none, 9},          {Qt::Key_Backtab, shifted, 9},
      {Qt::Key_Backspace, none, 8},   {Qt::Key_Space, none, 32},       {Qt::Key_PageUp, none, 33},
      {Qt::Key_PageDown, none, 34},   {Qt::Key_End, none, 35},         {Qt::Key_Home, none, 36},
      {Qt::Key_Left, none, 37},       {Qt::Key_Up, none, 38},          {Qt::Key_Right, none, 39},
      {Qt::Key_Down, none, 40},       {Qt::Key_Insert, none, 45},      {Qt::Key_Delete, none, 46},
      // Keypad with NumLock on gives digits and operators of its own ...
      {Qt::Key_0, pad, 96},           {Qt::Key_7, pad, 103},           {Qt::Key_9, pad, 105},
      {Qt::Key_Asterisk, pad, 106},   {Qt::Key_Plus, pad, 107},        {Qt::Key_Minus, pad, 109},
      {Qt::Key_Period, pad, 110},     {Qt::Key_Slash, pad, 111},
      // ... and with NumLock off the keys it stands for.
      {Qt::Key_Home, pad, 36},        {Qt::Key_Clear, pad, 12},        {Qt::Key_Delete, pad, 46},
      // The main keyboard's plus and minus are punctuation keys.
      {Qt::Key_Plus, shifted, 187},   {Qt::Key_Minus, none, 189},
      {Qt::Key_Semicolon, none, 186}, {Qt::Key_Colon, shifted, 186},   {Qt::Key_Equal, none, 187},
      {Qt::Key_Comma, none, 188},     {Qt::Key_Less, shifted, 188},    {Qt::Key_Underscore, shifted, 189},
      {Qt::Key_Period, none, 190},    {Qt::Key_Slash, none, 191},      {Qt::Key_Question, shifted, 191},
      {Qt::Key_QuoteLeft, none, 192}, {Qt::Key_AsciiTilde, shifted, 192}, {Qt::Key_BracketLeft, none, 219},
      {Qt::Key_Backslash, none, 220}, {Qt::Key_Bar, shifted, 220},     {Qt::Key_BracketRight, none, 221},
      {Qt::Key_Apostrophe, none, 222}, {Qt::Key_QuoteDbl, shifted, 222},
      {Qt::Key_Shift, shifted, 16},   {Qt::Key_Control, Qt::ControlModifier, 17}, {Qt::Key_Alt, Qt::AltModifier, 18},
      {Qt::Key_Eacute, none, 0},      {Qt::Key_VolumeUp, none, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(virtualKeyCode(c.qtKey, c.modifiers), c.code) << std::hex << c.qtKey << " " << int(c.modifiers);
}

TEST(Keys, ModifierSum) {
  struct Case {
    Qt::KeyboardModifiers modifiers;
    int sum;
  };
  const Case cases[] = {
      {Qt::NoModifier, 0},
      {Qt::ShiftModifier, 1},
      {Qt::ControlModifier, 2},
      {Qt::AltModifier, 4},
      {Qt::ShiftModifier | Qt::ControlModifier, 3},
      {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
      {Qt::KeypadModifier | Qt::MetaModifier, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(shiftState(c.modifiers), c.sum) << int(c.modifiers);
}

TEST(Keys, FromAKeyEvent) {
  const QKeyEvent ctrlShiftS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("S"));
  const KeyCode k = keyCodeOf(ctrlShiftS);
  EXPECT_EQ(k.key, 'S');
  EXPECT_EQ(k.shift, shift::Shift + shift::Ctrl);

  const QKeyEvent numPlus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, QStringLiteral("+"));
  EXPECT_EQ(keyCodeOf(numPlus).key, vk::Add);
  EXPECT_EQ(keyCodeOf(numPlus).shift, shift::Ctrl);
}

}  // namespace
}  // namespace vh
