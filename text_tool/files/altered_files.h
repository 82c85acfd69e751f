#pragma once
// "Save altered files and exi&t": the loaded texts with the altered ones
// checked; the checked ones are saved, each in the form it was loaded in,
// and the program ends only when every one of them was written.

namespace vh::workbench {

class Workbench;

// Saves one text: to its own path, or through the name question when it
// was never saved.  True when it was written; a failure keeps its altered
// mark and has been named.
bool SaveAlteredText(Workbench &wb, int slot);
void SaveAlteredFilesAndExit(Workbench &wb);

}  // namespace vh::workbench
