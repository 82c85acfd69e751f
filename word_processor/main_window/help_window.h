#pragma once
// The word processor's help window: the suite's tree help window on the
// program's help text, with its own menu items and "&Save file".

#include <QString>

class QTextDocument;

namespace vh {
class frmTreeHelp;
}

namespace vh::scribe {

// Opens the help text at HelpTopic (when set; cleared afterwards).
void ShowScribeHelp(int mode);
// What the program adds to the shared window before it shows.
void PrepareScribeHelp(frmTreeHelp &window);
// "&Save file": the file asked for; a failed save is said and changes
// nothing.
void SaveHelpAs(frmTreeHelp &window);
// The text written whole or not at all; false with the reason.
bool SaveHelpText(QTextDocument &document, const QString &path, QString *error);

}  // namespace vh::scribe
