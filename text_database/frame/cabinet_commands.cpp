#include "text_database/frame/cabinet_commands.h"

namespace vh::cabinet {

namespace {

constexpr bool F = true;   // forwarded to the table window
constexpr bool O = false;  // the frame's own

}  // namespace

const QList<MenuRow> &cabinetMenus() {
  static const QList<MenuRow> menus = {
      {"mnuFile",
       "&File",
       {{"mnuFile_Open", "&Open database (new tab)", "Ctrl+O", O},
        {"mnuFile_FileInfo", "&File info", "Shift+F9", F},
        {"-", "-", "", O},
        {"mnuFile_Save", "&Save database to disk", "Ctrl+S", F},
        {"mnuFile_SaveAs", "Save &as ...    ( F10, Ctrl+Shift-S )", "", F},
        {"mnuFile_SaveAll", "Sa&ve all   ( Ctrl-Shift-S )", "Ctrl+F11", O},
        {"mnuFile_Close", "&Close this tab", "Ctrl+Q", O},
        {"-", "-", "", O},
        {"mnuFile_Recent", "&Recent files", "F5", O},
        {"mnuFile_DirLister", "&Directory lister", "Ctrl+F5", O},
        {"-", "-", "", O},
        {"mnuFile_Exit", "E&xit program   ( Alt-F4 )", "", O}}},
      {"mnuEdit",
       "&Edit",
       {{"mnuEdit_EditCell", "Edi&t cell contents", "Ctrl+T", F},
        {"mnuEdit_DesignDb", "Design &new database", "Ctrl+N", O},
        {"-", "-", "", O},
        {"mnuEdit_Find", "&Find", "Ctrl+F", F},
        {"mnuEdit_Replace", "&Replace", "Ctrl+R", F},
        {"-", "-", "", O},
        {"mnuEdit_ToggleSelection", "To&ggle tick in check box", "Ctrl+G", F},
        {"mnuEdit_AddOneRow", "Add one ro&w", "Ctrl+W", F},
        {"mnuEdit_AddRows", "Add man&y rows", "Ctrl+Y", F},
        {"mnuEdit_SetRowHeight", "Set row &height", "Ctrl+H", F},
        {"-", "-", "", O},
        {"mnuEdit_Delete", "Mark &current row for delete", "Ctrl+Shift+F3", F},
        {"mnuDel_CheckedRows", "Mar&k checked rows for deletion", "Ctrl+Shift+F8", F},
        {"-", "-", "", O},
        {"mnuEdit_ColumnName", "Name of col&umn", "", F},
        {"mnuEdit_InsertColumn", "&Insert column", "Ctrl+I", F},
        {"mnuEdit_DeleteColumn", "Re&move column", "Ctrl+M", F},
        {"MnuEdit_RefreshColumnWidths", "Refresh column wi&dths", "", F}}},
      {"mnuImport",
       "&Import",
       {{"mnuImport_Clip", "&Tabbed text from clipboard", "Ctrl+F1", O},
        {"-", "-", "", O},
        {"mnuEdit_WinClip", "Show &Windows clipboard    ( Ctrl-Alt-V )", "", F}}},
      {"mnuExport",
       "Exp&ort",
       {{"mnuSelAll_TickBoxes", "Mark t&ick box in all visible rows", "Ctrl+A", F},
        {"mnuSelAll_UnTickBoxes", "Remove t&icks in all visible rows", "Ctrl+U", F},
        {"-", "-", "", O},
        {"mnuEdit_CopyCellToText", "Copy &cell contents to text", "F6", F},
        {"mnuEdit_CopyRowToText", "Copy one &row to text", "Shift+F6", F},
        {"mnuCopyColumn", "Copy c&urrent column to clipboard", "Ctrl+F2", F},
        {"-", "-", "", O},
        {"mnuCopyCheckedRows", "Copy checked row&s to text", "Shift+F5", F},
        {"mnuCopyCheckedRowsToClipb", "Cop&y checked rows to clipboard", "Ctrl+Shift+F5", F},
        {"-", "-", "", O},
        {"mnuCopyTableToText", "Copy &whole table to text", "Ctrl+Shift+F6", F},
        {"mnuCopyTableToClipboard", "Copy whole table to clip&board", "Ctrl+Shift+F7", F},
        {"-", "-", "", O},
        {"mnuEdit_MakeTable", "Convert to text &table", "Ctrl+F9", F},
        {"mnuExport_Excel", "Export to E&xcel table", "Ctrl+F12", F}}},
      {"mnuCalc",
       "&Calculation",
       {{"mnuCalc_Add", "&Calculate sum of cell values", "", F},
        {"-", "-", "", O},
        {"mnuMisc_Calc", "&Load calculator", "Ctrl+Shift+F1", O}}},
      {"mnuView",
       "&View",
       {{"mnuEdit_Font", "Database fon&t", "", F},
        {"mnuFormat_BColor", "Bac&kground colour...", "", F},
        {"mnuFormat_RowColour", "Specify row &colour", "Ctrl+F3", F},
        {"-", "-", "", O},
        {"mnuDockstripWidth", "Set Dock&strip width    ( Alt-Shift-F7 )", "", F},
        {"mnuView_TextEdit", "Text &edit window", "Ctrl+E", O}}},
      {"mnuWindow",
       "&Window",
       {{"mnuFile_SwitchTabsForward", "&Next tab", "F12", O},
        {"mnuFile_SwitchTabsBack", "&Previous tab", "Shift+F12", O},
        {"-", "-", "", O},
        {"mnuWindowSize", "Program window si&ze", "Ctrl+Shift+F2", F},
        {"mnuFile_AreLoaded", "&Show loaded files", "F8", O}}},
      {"mnuStyles", "St&yles", {}},
      {"mnuMisc",
       "M&iscellaneous",
       {{"mnuHelpText", "&Help text", "F1", O},
        {"mnuMisc_About", "Abo&ut Cabinet", "", O},
        {"mnuMisc_Settings", "&Settings", "F3", O},
        {"mnuMisc_Wallpaper", "&Wallpaper", "F7", O},
        {"-", "-", "", O},
        {"mnuMisc_Browser", "Internet &browser    ( Alt-B )", "", O},
        {"mnuMisc_Websites", "&List of websites", "Ctrl+F7", O},
        {"mnuMisc_YourProgram", "&Your program", "F9", O},
        {"-", "-", "", O},
        {"mnuMisc_Clock", "&Time and date", "", O},
        {"mnuMisc_Explorer", "Windows E&xplorer", "Ctrl+Shift+F9", O}}},
      {"mnuDockstrip", "&Dockstrip", {}},
  };
  return menus;
}

const QList<StyleEntry> &cabinetStyleEntries() {
  static const QList<StyleEntry> entries = {
      {2, "gray, unrounded", 5}, {3, "blue and orange, 1", 6}, {5, "blue and orange, 2", 10},
      {7, "blue and white", 12}, {8, "gray, rounded", 14},     {9, "blue, rounded", 13},
      {11, "bluegray", 25},
  };
  return entries;
}

const QList<PopupRow> &cabinetPopupEntries() {
  static const QList<PopupRow> entries = {
      {0, "Edit cell", "mnuEdit_EditCell"},
      {1, "Find string", "mnuEdit_Find"},
      {2, "-", ""},
      {3, "New database", "mnuEdit_DesignDb"},
      {4, "Open database", "mnuFile_Open"},
      {5, "File info", "mnuFile_FileInfo"},
      {6, "Save database", "mnuFile_Save"},
      {7, "Save as...", "mnuFile_SaveAs"},
      {8, "Save all dbs.", "mnuFile_SaveAll"},
      {9, "-", ""},
      {10, "Add row to table", "mnuEdit_AddOneRow"},
      {11, "Add several rows", "mnuEdit_AddRows"},
      {12, "Copy whole table", "mnuCopyTableToClipboard"},
      {13, "-", ""},
      {14, "Export to Excel", "mnuExport_Excel"},
      {15, "Import tabbed text", "mnuImport_Clip"},
      {16, "-", ""},
      {17, "Exit program", "mnuFile_Exit"},
  };
  return entries;
}

const QList<ToolRow> &cabinetToolButtons() {
  // The tips are the program's own, "Widnows" included.
  static const QList<ToolRow> buttons = {
      {"cmdExit", "Exit program", "mnuFile_Exit"},
      {"cmdStyleForward", "Previous style", "StyleForward"},
      {"cmdStyleBack", "Next style", "StyleBack"},
      {"cmdSwitchTabsBack", "Previous tab", "mnuFile_SwitchTabsBack"},
      {"cmdSwitchTabsForward", "Next tab", "mnuFile_SwitchTabsForward"},
      {"cmdRecent", "List of recent files", "mnuFile_Recent"},
      {"cmdOpen", "Open database", "mnuFile_Open"},
      {"cmdClose", "Close current tab", "mnuFile_Close"},
      {"cmdDesignDb", "Design database", "mnuEdit_DesignDb"},
      {"cmdImportText", "Import tabbed text", "mnuImport_Clip"},
      {"cmdSaveAsExcel", "Save to Excel table", "mnuExport_Excel"},
      {"cmdCopyToClip", "Copy whole table to clipboard", "mnuCopyTableToClipboard"},
      {"cmdFileInfo", "File information", "mnuFile_FileInfo"},
      {"cmdLoadedFiles", "Show loaded databases", "mnuFile_AreLoaded"},
      {"cmdDirLister", "Directory listing", "mnuFile_DirLister"},
      {"cmdFonts", "Specify font", "mnuEdit_Font"},
      {"cmdSetColour", "Specify background colour for database", "mnuFormat_BColor"},
      {"cmdClock", "Show time and date", "mnuMisc_Clock"},
      {"cmdWindowsExplorer", "Load Widnows Explorer", "mnuMisc_Explorer"},
      {"cmdDesktop", "Show desktop", "ToggleDesktop"},
      {"cmdEditCell", "Edit cell contents", "mnuEdit_EditCell"},
      {"imgUp", "Move current row up (Ctrl-U)", "mnuRowUp"},
      {"imgDown", "Move current row down (Ctrl-D)", "mnuRowDown"},
  };
  return buttons;
}

const MenuItemRow *findMenuItem(const QString &name) {
  for (const MenuRow &m : cabinetMenus())
    for (const MenuItemRow &i : m.items)
      if (name == QLatin1String(i.name)) return &i;
  return nullptr;
}

}  // namespace vh::cabinet
