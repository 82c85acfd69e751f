#pragma once
// The load and save format of a file, decided by its name's ending alone.

#include <QString>

#include "common/platform/documents/text_document_io.h"  // the format codes

namespace vh {

// The file manager, the find-files program and the clipboard viewer also
// take form and project files (FRM, VBP) for plain text in strict mode;
// the text tool's strict mode takes Basic sources and classes (BAS, CLS)
// as well, and beside rich text nothing that is not a text it edits.
enum class TextFormatVariant { Standard, AlsoFormFiles, AlsoProgramSources };

// The format code for a file name, decided by its ending alone (no dot
// needed: "MYRTF" is rich text).  mode 1 is strict: an ending that is not
// a known text gives NotText instead of Plain.
int TextFormatFromExtension(const QString &fileName, int mode = 0,
                            TextFormatVariant variant = TextFormatVariant::Standard);

// The same decided by the whole extension after the name's last dot: an
// ending that only looks like one ("notes.adoc", "draftrtf") is plain text.
int TextFormatFromWholeExtension(const QString &fileName);

// Whether a file of the format (TextFormatFromExtension with mode 1) can
// be viewed and edited as a text: a PDF or a spreadsheet has a format of
// its own but is no text to view.
bool viewableAsText(int format);

}  // namespace vh
