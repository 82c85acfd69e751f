#include "html_editor/document/key_tables.h"

#include "common/platform/system/keys.h"

namespace vh::pagewright {

namespace {
constexpr int S = shift::Shift, C = shift::Ctrl, A = shift::Alt;
// B with two or three of Shift, Ctrl and Alt.
const QList<int> kTwoOrThree{S | C, S | A, C | A, S | C | A};
// Alt alone, or two or three of them.
const QList<int> kAltOrTwo{A, S | C, S | A, C | A, S | C | A};
}  // namespace

const QList<KeyRule> &sourceBoxInsertionKeys() {
  static const QList<KeyRule> table{
      {vk::Space, {C | A}, "InsertFormatTag9"},
      {vk::Enter, {S | C}, "EnterCommentLine"},
      {vk::Space, {S | C}, "InsertFormatTag8"},
      {'1', {S | C}, "InsertHeading1"},
      {'2', {S | C}, "InsertHeading2"},
      {'3', {S | C}, "InsertHeading3"},
      {'4', {S | C}, "InsertHeading4"},
      {'5', {S | C}, "InsertHeading5"},
      {'6', {S | C}, "InsertHeading6"},
      {vk::Enter, {C}, "InsertParagraph"},
      {vk::Space, {C}, "InsertHardSpace"},
      {vk::Enter, {S}, "InsertLineBreak"},
      {vk::Enter, {A}, "InsertRule"},
      {'C', {C}, "mnuEdit_Copy_Clack"},
      {'X', {C}, "CutPasses"},
      {'V', {C}, "mnuEdit_Paste_Clack"},
      {vk::Escape, {0}, "StopRequest"},
      {'X', {A}, "mnuSwitchFocus"},
  };
  return table;
}

const QList<KeyRule> &sourceBoxCommandKeys() {
  static const QList<KeyRule> table{
      {'G', {S | A}, "RestoreOriginalSize"},
      {'B', {A}, "ShowBrowserChoice"},
      {vk::F1, {C}, "mnuFile_DosShell_Clack"},
      {vk::F2, {S}, "mnuMacro_Email_Clack"},
      {vk::F2, {C}, "mnuMacro_WebPages_Clack"},
      {'T', {S | C}, "mnuFormat_Table_Clack"},
      {'T', {C | A}, "mnuFormat_TabbedTextToTable_Clack"},
      {vk::F3, {S}, "mnuWindow_Calculator_Clack"},
      {vk::F4, {0}, "mnuStoreToBuff_Clack"},
      {'C', {S | C}, "mnuStoreToBuff_Clack"},
      {vk::F4, {S}, "mnuWindow_Size_Clack"},
      {vk::F5, {S}, "mnuInsert_Text_Clack"},
      {'Z', {A}, "mnuInsert_Text_Clack"},
      {'Q', {A}, "mnuUnicode_Symbol_Clack"},
      {vk::F5, {A}, "mnuMacro_TxtArr_Clack"},
      {vk::F6, {C}, "mnuMacro_Dictionary_Clack"},
      {vk::F7, {A}, "mnuFormat_Repaint_Clack"},
      {vk::F9, {A}, "mnuFormat_RepaintGrey_Clack"},
      {vk::F8, {A}, "mnuMacro_Template_Clack"},
      {vk::F9, {S}, "mnuFile_Info_Clack"},
      {vk::F10, {0}, "SaveUnderNewName"},
      {vk::Clear, {0}, "ShowLoadedFilesPasses"},
      {vk::F11, {A}, "mnuUndoBuff_Clack"},
      {vk::F12, {C}, "SaveDirect"},
      {vk::F12, {A}, "mnuBlkBuff_Clack"},
      {'V', {S | C}, "mnuBlkBuff_Clack"},
      {'F', {S | C}, "mnuEdit_FastFind_Clack"},
      {'1', {C}, "mnuEdit_NameSize_Clack"},
      {'2', {C}, "mnuFormat_Align_Clack"},
      {'3', {C}, "mnuEdit_SimpleNameSize_Clack"},
      {'6', {C}, "mnuTextPad_CharFromTable_Clack"},
      {'A', {A}, "mnuInsert_Symbol_Clack"},
      {'B', kTwoOrThree, "InsertFormatTag1"},
      {'I', kAltOrTwo, "InsertFormatTag2"},
      {'S', {A}, "SwapCharsAtCaret"},
      {'U', kAltOrTwo, "InsertFormatTag3"},
      {vk::Right, {A}, "InsertFormatTag4"},
      {vk::Left, {A}, "InsertFormatTag5"},
      {vk::Up, {A}, "InsertFormatTag6"},
      {vk::Down, {A}, "InsertFormatTag7"},
      {vk::F12, {C | A}, "ToggleScreenSize"},
      {'V', {C | A}, "mnuEdit_ViewAndPaste_Clack"},
      {'C', {C | A}, "mnuEdit_ClipWithoutUnderscores_Clack"},
      {'D', {C | A}, "ToggleDesktop"},
      {'X', {C | A}, "ExploreDocumentFolder"},
  };
  return table;
}

const QList<KeyRule> &textPadKeys() {
  static const QList<KeyRule> table{
      {vk::F7, {S | A}, "mnuMisc_DockstripWidth_Clack"},
      {'G', {S | A}, "RestoreOriginalSize"},
      {'B', {A}, "ShowBrowserChoice"},
      {vk::F1, {0}, "mnuMisc_Text_Clack"},
      {'O', {S | C}, "LoadTextPadFile"},
      {vk::F1, {C}, "mnuFile_DosShell_Clack"},
      {vk::F2, {0}, "mnuFile_DirList_Clack"},
      {vk::F2, {S}, "mnuMacro_Email_Clack"},
      {vk::F2, {C}, "mnuMacro_WebPages_Clack"},
      {vk::F3, {S}, "mnuWindow_Calculator_Clack"},
      {vk::F3, {C}, "mnuTextPad_CtrlChars_Clack"},
      {vk::F4, {0}, "mnuStoreToBuff_Clack"},
      {'1', {C}, "SetTxtPadFont"},
      {'2', {C}, "mnuTextPad_Alignment_Clack"},
      {'3', {C}, "mnuTextPad_StyleElements_Clack"},
      {'4', {C}, "mnuTextPad_FormatParagraph_Clack"},
      {'4', {S | C}, "mnuTextPad_ParagraphSpacing_Clack"},
      {'6', {C}, "mnuTextPad_CharFromTable_Clack"},
      {'B', {C | A}, "mnuTextPad_SaveToMemory_Clack"},
      {vk::F5, {A}, "mnuMacro_TxtArr_Clack"},
      {vk::F6, {C}, "mnuMacro_Dictionary_Clack"},
      {vk::F8, {A}, "mnuMacro_Template_Clack"},
      {vk::F9, {C}, "ShowClock"},
      {vk::F9, {A}, "mnuInsert_QuickCal_Clack"},
      {vk::F10, {0}, "mnuTextPad_Save_Clack"},
      {'S', {S | C}, "mnuTextPad_Save_Clack"},
      {vk::F12, {C}, "mnuTextPad_Save_Clack"},
      {vk::F11, {A}, "mnuUndoBuff_Clack"},
      {vk::F12, {S}, "CycleArrangement"},
      {vk::F12, {A}, "mnuBlkBuff_Clack"},
      {'B', kTwoOrThree, "TxtPadToggleBold"},
      {'I', kAltOrTwo, "TxtPadToggleItalic"},
      {'U', kAltOrTwo, "TxtPadToggleUnderline"},
      {'J', kAltOrTwo, "TxtPadToggleJustify"},
      {vk::Home, {S | C}, "TxtPadResetFormatting"},
      {vk::Up, {A}, "TxtPadSuperscript"},
      {vk::Down, {A}, "TxtPadSubscript"},
      {vk::Right, {A}, "UpperCaseSelection"},
      {vk::Left, {A}, "LowerCaseSelection"},
  };
  return table;
}

QString commandOfKey(const QList<KeyRule> &table, int key, int shift) {
  for (const KeyRule &rule : table)
    if (rule.key == key && rule.shifts.contains(shift)) return QLatin1String(rule.command);
  return QString();
}

}  // namespace vh::pagewright
