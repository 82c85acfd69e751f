#include "database_editor/font_choice.h"

#include "common/core/control_helpers.h"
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
  QuickFontMemory &kept = FontChoicePositions();
  QuickFontMemory memory = kept;
  memory.onlyThis = false;  // the box opens unticked every time
  QuickFontForm f;
  f.caption = QStringLiteral("Set font name and size");
  f.memory = &memory;
  f.names = {"-----",   "Arial",  "XPhon_Arial", "Calibri", "Courier New", "Fixedsys", "Garamond",
             "Segoe UI", "Symbol", "Tahoma",      "Terminal", "Cambria",    "Verdana",  "XPhon_Times"};
  f.sizes = {"0", "8", "9", "10", "11", "12", "14", "18", "20", "24", "28", "36"};
  f.attributes = {"--------",    "Normal",    "Boldface",  "Italic",    "Underline", "Superscript",
                  "Subscript",   "Uppercase", "Lowercase", "SmallCaps", "StrikeThru"};
  f.onlyThis = QStringLiteral("Only this attribute");
  f.offsets = {"24", "32", "40", "48"};
  f.offset = [&settings] { return int(settings.number(kSuperscriptOffsetLine)); };
  f.setOffset = [&settings](int offset) { settings.set(kSuperscriptOffsetLine, offset); };
  f.offsetTakenAsTyped = true;
  f.placement = QuickFontForm::Placement::OverParent;
  const QuickFontFormResult r = frmQuickNameSize::showForm(f, parent);
  FontChoice c;
  if (!r.applied) return c;
  kept.nameIndex = memory.nameIndex;
  kept.sizeIndex = memory.sizeIndex;
  kept.attrIndex = memory.attrIndex;
  c.made = true;
  c.name = r.fontName;
  c.size = r.size;
  c.styleIndex = r.attribute;
  c.style = r.attributeText;
  return c;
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
