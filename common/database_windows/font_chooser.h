#pragma once
// The quick font chooser "Set font name and size" of the database
// programs: the suite's quick font window in their form (a short list of
// names, the sizes from "0", eleven attributes from "--------", the box
// "Only this attribute" unticked at every opening, and the superscript
// offset, every change of which is taken at once).  VH_Tabulist's names
// lack "Segoe UI" and "Verdana" and its offsets run from 36 to 120.

#include <QString>
#include <functional>

#include "common/database_windows/export_dialogs.h"

class QWidget;

namespace vh {

struct QuickFontMemory;

struct DatabaseFontChoice {
  bool made = false;  // "&Apply" (or its keys) closed the window
  QString name;       // empty: "-----", keep the font
  int size = 0;       // 0: keep the size
  int styleIndex = 0; // the attribute entry's position
  QString style;      // the attribute entry's text, "--------" for none
};

// Shows the chooser modally over `parent`.  `positions` keeps the three
// list positions of the last choice; `offset` and `setOffset` are where
// the program keeps its superscript offset.
DatabaseFontChoice ChooseDatabaseFont(DatabaseProgram program, QuickFontMemory &positions,
                                      std::function<int()> offset, std::function<void(int)> setOffset,
                                      QWidget *parent);

}  // namespace vh
