#include "clip_viewer/snipwatch_commands.h"

namespace vh::snipwatch {

const QList<MenuSpec> &mainMenus() {
  static const QList<MenuSpec> menus = {
      {"&File",
       "mnuFile",
       {
           {"&Load previous contents", "Ctrl+L", "mnuLoadBoxes"},
           {"&Save all text boxes", "Ctrl+S", "mnuSaveTextBoxes"},
           {"Save current &box", "Ctrl+B", "mnuSaveAs"},
           {"Appen&d box text to file", "Ctrl+D", "mnuAppend"},
           {"Set default &folder", "Ctrl+F11", "mnuFolder"},
           {},
           {"&Get file for cumulative clipboard", "Ctrl+G", "mnuIntoClipboard", false},
           {"Save cumulative clipboard &text", "Ctrl+T", "mnuSaveText"},
           {},
           {"E&xit", "", "mnuExit"},
       }},
      {"&Edit",
       "mnuEdit",
       {
           {"&All boxes in one", "F12", "mnuAllInOne"},
           {"&Copy one box contents", "Ctrl+F12", "mnuCopyOneBox"},
           {},
           {"&View cumulative clipboard", "Ctrl+Y", "mnuCumulative"},
           {"&Toggle full screen", "F5", "mnuViewBoxLarge"},
           {"&Windows clipboard", "F6", "mnuClipStyles"},
           {},
           {"Empt&y all boxes", "Ctrl+M", "mnuEmpty"},
       }},
      {"&View",
       "mnuView",
       {
           {"Show &all clipboard types", "F11", "mnuShowAllTypes"},
           {},
           {"&Show dockstrip", "F7", "mnuView_Dockstrip"},
           {"Dockstrip &width", "Shift+F7", "mnuViewDockstripWidth"},
           {},
           {"Window si&ze", "Ctrl+Shift+F2", "mnuScreenSize"},
           {"&Control font", "", "mnuContrlFont"},
           {"&Button colour", "", "mnuButtonColour"},
       }},
      {"&Misc",
       "mnuMisc",
       {
           {"&Topical notes", "F1", "mnuTopicalNotes"},
           {"&New text file", "Ctrl+N", "mnuNewTextFile"},
           {},
           {"Brief &help", "Shift+F1", "mnuHelp"},
           {"&Settings", "F3", "mnuSettings"},
           {},
           {"&Small Explorer", "Ctrl+F1", "mnuScanner"},
           {"E&xplorer", "Ctrl+Shift+F9", "mnuExplorer"},
           {"Text &editor", "Ctrl+E", "mnuView_Scratchpad"},
       }},
  };
  return menus;
}

const QList<ToolButtonSpec> &toolButtons() {
  static const QList<ToolButtonSpec> buttons = {
      {120, "cmdExit", "Exit program", "mnuExit"},
      {720, "cmdDesktop", "Show desktop", "cmdDesktop"},
      {1200, "cmdScreenSize", "Determine window size", "mnuScreenSize"},
      {1680, "cmdClip", "Show Windows clipboard", "mnuClipStyles"},
      {2160, "cmdAllTypes", "View all clipboard types", "mnuShowAllTypes"},
      {2640, "cmdScratchpad", "Load scratchpad utility", "mnuView_Scratchpad"},
      {3120, "cmdExplorer", "Load Windows Explorer", "mnuExplorer"},
      {3600, "cmdScanner", "Load File Scanner", "mnuScanner"},
      {4080, "cmdLoadPrevious", "Load previous contents of boxes", "mnuLoadBoxes"},
      {4560, "cmdAutosaveTextBoxes", "Autosave contents of text boxes", "mnuSaveTextBoxes"},
      {5040, "cmdSaveAs", "Save contents of current text box", "mnuSaveAs"},
      {5520, "cmdAppend", "Append text to disk file", "mnuAppend"},
      {6000, "cmdSaveText", "Save cumulative clipboard text to file", "mnuSaveText"},
      {6480, "cmdToggleDockstrip", "Toggle display of dockstrip", "mnuView_Dockstrip"},
      {6960, "cmdSettings", "Determine program settings", "mnuSettings"},
      {7440, "cmdViewBoxLarge", "Toggle full screen for box contents", "mnuViewBoxLarge"},
      {7920, "cmdAllInOne", "Contents of all boxes in one text window", "mnuAllInOne"},
      {8400, "cmdCopyOneBox", "Copy one box contents to Windows clipboard", "mnuCopyOneBox"},
  };
  return buttons;
}

}  // namespace vh::snipwatch
