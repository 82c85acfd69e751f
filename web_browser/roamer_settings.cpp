#include "web_browser/roamer_settings.h"

namespace vh::roamer {

namespace {

// One character a line, in file order: T text, I 16-bit, L 32-bit, D real.
constexpr char kLineTypes[] =
    "TIITIIIITITTTLILLLLITTITITTTILLLLILLLLITLLLLTTILLLLIILLITIIIIILL"
    "LLILLILLLLIIITTLLLLTIIIIILTIIIILILLLLIIIIIIITIIIIIIIDTITITTII";
static_assert(sizeof(kLineTypes) - 1 == kSettingsLines);

}  // namespace

PositionalSettings roamerSettingsLayout() {
  PositionalSettings s(kSettingsLines);
  for (int l = 1; l <= kSettingsLines; ++l) {
    const SettingType type = SettingType(kLineTypes[l - 1]);
    s.declare(l, type, type == SettingType::Text ? QVariant(QString()) : QVariant(0));
  }
  s.declare(line::ZoomLevel, SettingType::Double, 1.0);
  // An address with a line break must not move every later line.
  s.setLineBreaksDroppedOnWrite(true);
  return s;
}

}  // namespace vh::roamer
