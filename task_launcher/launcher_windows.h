#pragma once
// The launcher's forms of the suite's shared windows: the custom programs
// panel with its commands, the list editor, the website list, the options
// dialog (office programs, wallpaper, return password, website list file),
// the wallpaper screen, "Set your program" and the file information.

#include <QString>
#include <QStringList>

class QWidget;

namespace vh {
class frmCustomPrograms;
struct ShortFormLayout;
}  // namespace vh

namespace vh::chore {

// The launcher's file information: "&Scan", "&Clip" and the caption that
// says whether the file exists.
ShortFormLayout launcherInfoLayout();
// The file information of the custom program list file.
void ShowCustomListInfo(QWidget *parent);

void ShowCustomPrograms(QWidget *parent);
void ShowCustomListEditor(QWidget *parent);
void ShowWebList(QWidget *parent);
void ShowProgramLocations(QWidget *parent);
void ShowWallpaper(QWidget *parent);
void ShowSetYourProgram(QWidget *parent);

// The panel's menu bar and fourteen buttons.
void BuildPanelCommands(frmCustomPrograms &panel, class QVBoxLayout *area);

// The panel's public starts of the other suite's programs by name
// ("Load_Scratchpad", "mnuDiary_Click", ...): the default path and whether
// the operation takes a file.  "" for an unknown name.
QString panelOperationPath(const QString &operation);
// Runs one; a file is one argument.  False when it did not start.
bool RunPanelOperation(const QString &operation, const QString &file = QString());

}  // namespace vh::chore
