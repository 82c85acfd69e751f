#pragma once
// VH_Scribe's mini texts: the shared window (frmFormattedStrings) with the
// program's prefix, its files in the storage folder it shares with the
// clip boxes (settings line 423), its place on lines 370 to 373.  A box
// goes into the active document over its selection: only the part of the
// box that is selected, the whole box (left selected) when nothing is.

#include "common/core/mini_texts.h"

class QWidget;

namespace vh::scribe {

MiniTextsForm ScribeMiniTextsForm();
// Modal, or beside the text without waiting (the window already open
// comes to the front).
void ShowScribeMiniTexts(QWidget *parent, bool modal);

}  // namespace vh::scribe
