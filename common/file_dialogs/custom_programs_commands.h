#pragma once
// The custom programs panel as the suite's editors carry it: the menus
// "&File", "&Office", "&Tasks", "&Varia", "&Left grid" and "&right grid",
// a bar of buttons for the same commands, and the grids' pop-up menu.  The
// word processor's panel offers the text tool where the text tool's panel
// offers the word processor, and has no "&Tasks" menu.

#include <QString>
#include <functional>

class QVBoxLayout;
class QWidget;

namespace vh {

class frmCustomPrograms;

enum class CustomProgramsForm { TextTool, WordProcessor, FileManager };

// `folder`, when set, is where the finders and the explorer start (the
// file manager's listed folder); else the host's active text's folder.
void BuildSuitePanelCommands(frmCustomPrograms &panel, QVBoxLayout *area, CustomProgramsForm form,
                             std::function<QString()> folder = {});
// The panel, modally over `parent`, as the host's "custom programs" opens it.
// Modelessly (beside the main window, from its menu) when `modeless`.
void ShowCustomProgramsPanel(QWidget *parent, CustomProgramsForm form, bool modeless = false,
                             std::function<QString()> folder = {});

}  // namespace vh
