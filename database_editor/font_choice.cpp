#include "database_editor/font_choice.h"

#include "common/core/control_helpers.h"
#include "common/database_windows/font_chooser.h"
#include "common/format_dialogs/quick_font_window.h"
#include "database_editor/vault_settings.h"

namespace vh::vault {

namespace {
constexpr int kSuperscriptOffsetLine = 38;
}

QuickFontMemory &FontChoicePositions() {
  static QuickFontMemory positions;
  return positions;
}

FontChoice ChooseFontNameAndSize(VaultSettings &settings, QWidget *parent) {
  return ChooseDatabaseFont(
      DatabaseProgram::Vault, FontChoicePositions(),
      [&settings] { return int(settings.number(kSuperscriptOffsetLine)); },
      [&settings](int offset) { settings.set(kSuperscriptOffsetLine, offset); }, parent);
}

bool TakeCellFont(VaultSettings &settings, const FontChoice &choice) {
  if (!choice.made) return false;
  // "-----" and "0" keep what the grid had, rather than wiping the font
  // the user chose before.
  if (!choice.name.isEmpty()) settings.set(line::GridFontName, choice.name);
  if (choice.size > 0) settings.set(line::GridFontSize, choice.size);
  settings.set(line::GridFontStyle, choice.styleIndex);
  return true;
}

bool TakeLoadedFilesFont(VaultSettings &settings, const FontChoice &choice) {
  if (!choice.made) return false;
  settings.set(line::PanelFontName, choice.name);
  settings.set(line::PanelFontSize, choice.size);
  if (choice.style == QLatin1String("Normal"))
    settings.set(line::PanelFontStyle, 0);
  else if (choice.style == QLatin1String("Boldface"))
    settings.set(line::PanelFontStyle, 1);
  else if (choice.style == QLatin1String("Italic"))
    settings.set(line::PanelFontStyle, 2);
  return true;
}

bool ChooseColourLine(VaultSettings &settings, int colourLine, QWidget *owner) {
  long colour = long(settings.number(colourLine));
  if (!ChoosePanelColourSetting(owner, colour)) return false;
  settings.set(colourLine, qint64(colour));
  return true;
}

bool ChooseLoadedFilesColour(VaultSettings &settings, QWidget *owner) {
  return ChooseColourLine(settings, line::PanelBackColour, owner);
}

}  // namespace vh::vault
