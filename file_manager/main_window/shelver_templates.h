#pragma once
// VH_Shelver's form of the shared templates window ("Load file tem&plate
// ( Alt-F8 )"): the tree file picker for templates and lists, a template
// viewed by its type, one started with a chosen program recorded as
// opened, the button colour of settings line 498 (where the user's button
// colours rule and the Windows 10/11 style is off, lines 705 and 706).

#include <QString>

namespace vh {
struct TemplatesForm;
}

namespace vh::shelver {

class frmFileManager;

// The types a viewed template opens with the program for its type; any
// other goes to the internal editor (or, while that holds a text, to the
// text editor program).
bool templateViewedByType(const QString &path);

TemplatesForm shelverTemplatesForm(frmFileManager &main);

}  // namespace vh::shelver
