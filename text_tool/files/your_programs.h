#pragma once
// The text tool's lists of the user's files and programs: "&Your current
// text files" (the suite's frmYourPrograms in the text tool's form, whose
// chosen file the frame opens) and "&Email program" (frmEmailProgram); the
// tile window's large view of a file.

namespace vh::workbench {

class Workbench;

// The list window, then its chosen file, when it exists, as a new text.
void ShowCurrentTextFiles(Workbench &wb);
// "Your email program": the e-mail program of the settings; "&Ok" starts
// it and closes.
void ShowEmailProgram(Workbench &wb);
// The tile window's large view in the text tool's form, web pages in the
// QuickView box.
void ShowTileLargeView(QWidget *parent);

}  // namespace vh::workbench
