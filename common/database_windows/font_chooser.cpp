#include "common/database_windows/font_chooser.h"

#include "common/format_dialogs/quick_font_window.h"

namespace vh {

DatabaseFontChoice ChooseDatabaseFont(DatabaseProgram program, QuickFontMemory &positions,
                                      std::function<int()> offset, std::function<void(int)> setOffset,
                                      QWidget *parent) {
  const bool tabulist = program == DatabaseProgram::Tabulist;
  QuickFontMemory memory = positions;
  memory.onlyThis = false;  // the box opens unticked every time
  QuickFontForm f;
  f.caption = QStringLiteral("Set font name and size");
  f.memory = &memory;
  f.names = {"-----", "Arial", "XPhon_Arial", "Calibri", "Courier New", "Fixedsys", "Garamond", "Segoe UI",
             "Symbol", "Tahoma", "Terminal", "Cambria", "Verdana", "XPhon_Times"};
  if (tabulist) {
    f.names.removeAll(QStringLiteral("Segoe UI"));
    f.names.removeAll(QStringLiteral("Verdana"));
  }
  f.sizes = {"0", "8", "9", "10", "11", "12", "14", "18", "20", "24", "28", "36"};
  f.attributes = {"--------",  "Normal",    "Boldface",  "Italic",    "Underline", "Superscript",
                  "Subscript", "Uppercase", "Lowercase", "SmallCaps", "StrikeThru"};
  f.onlyThis = QStringLiteral("Only this attribute");
  f.offsets = tabulist ? QStringList{"36", "48", "64", "72", "84", "96", "108", "120"}
                       : QStringList{"24", "32", "40", "48"};
  f.offset = std::move(offset);
  f.setOffset = std::move(setOffset);
  f.offsetTakenAsTyped = true;
  f.placement = QuickFontForm::Placement::OverParent;
  const QuickFontFormResult r = frmQuickNameSize::showForm(f, parent);
  DatabaseFontChoice c;
  if (!r.applied) return c;
  positions.nameIndex = memory.nameIndex;
  positions.sizeIndex = memory.sizeIndex;
  positions.attrIndex = memory.attrIndex;
  c.made = true;
  c.name = r.fontName;
  c.size = r.size;
  c.styleIndex = r.attribute;
  c.style = r.attributeText;
  return c;
}

}  // namespace vh
