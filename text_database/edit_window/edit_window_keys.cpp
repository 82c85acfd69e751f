#include "text_database/edit_window/edit_window_keys.h"

#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <array>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "text_database/edit_window/markup_tools.h"

namespace vh::cabinet {

namespace {

constexpr int kAnyState = -1, kAnyButNone = -2;
constexpr long kBlackText = 0, kYellowBack = 0x00FFFF;

struct Row {
  int key, otherKey;  // otherKey -1 when the row has one key
  int state;
  EditKey action;
  bool consumed;
};

using namespace vh::shift;
constexpr int CtrlShift = Ctrl | Shift, CtrlAlt = Ctrl | Alt;

// In the order the keys are tried.
constexpr std::array<Row, 36> kRows{{
    {vk::Escape, -1, kAnyState, EditKey::FocusText, false},
    {vk::Tab, -1, kAnyState, EditKey::TabOrIndent, true},
    {vk::Subtract, -1, Ctrl, EditKey::ZoomOut, true},
    {vk::Add, -1, Ctrl, EditKey::ZoomIn, true},
    {'S', vk::F12, Ctrl, EditKey::Save, true},
    {vk::Enter, -1, CtrlShift, EditKey::CtrlShiftReturnText, true},
    {'L', -1, CtrlAlt, EditKey::WrapInMarkup, true},
    {vk::Enter, -1, Alt, EditKey::AltReturnText, true},
    {'S', -1, Alt, EditKey::SwapCharacters, true},
    {vk::F3, -1, Alt, EditKey::ViewMode, true},
    {'7', -1, Ctrl, EditKey::PageSetup, true},
    {'8', -1, Ctrl, EditKey::TableAttributes, true},
    {'T', -1, Ctrl, EditKey::TabStops, true},
    {'0', -1, Ctrl, EditKey::FontDialog, true},
    {'Y', -1, CtrlAlt, EditKey::SpecialCharacter, true},
    {'1', -1, Ctrl, EditKey::Fonts, true},
    {'4', '2', Ctrl, EditKey::ParagraphDialog, true},
    {'X', 'V', Ctrl, EditKey::MarkAltered, false},
    {'A', -1, Ctrl, EditKey::SelectAll, true},
    {'B', -1, CtrlShift, EditKey::ToggleBold, true},
    {'U', -1, CtrlShift, EditKey::ToggleUnderline, true},
    {'I', -1, CtrlShift, EditKey::ToggleItalic, true},
    {vk::Home, -1, CtrlShift, EditKey::PlainStyle, true},
    {'V', -1, CtrlAlt, EditKey::CopyPaste, true},
    {'Y', -1, Alt, EditKey::BlackOnYellow, true},
    {'L', -1, CtrlShift, EditKey::DockLeft, true},
    {'R', -1, CtrlShift, EditKey::DockRight, true},
    {'R', -1, CtrlAlt, EditKey::DockRightWide, true},
    {vk::F2, -1, CtrlShift, EditKey::CentreOnMain, true},
    {vk::F5, -1, CtrlAlt, EditKey::Webmail, true},
    {'D', -1, CtrlAlt, EditKey::ToggleDesktop, true},
    {'X', -1, CtrlAlt, EditKey::ExploreCaptionFolder, true},
    {'B', -1, Alt, EditKey::Browser, true},
    {vk::F11, -1, kAnyButNone, EditKey::Clock, true},
    {vk::F1, -1, CtrlShift, EditKey::SmallExplorer, true},
    {'U', -1, Alt, EditKey::UrlInSelection, true},
}};

bool stateMatches(int rowState, int shift) {
  if (rowState == kAnyState) return true;
  if (rowState == kAnyButNone) return shift != 0;
  return rowState == shift;
}

void focus(frm_RTF_HTM &w) { w.ThisTextCtrl->editor()->setFocus(); }

// The sibling-program commands of the frame, which the frame's host names.
void runFrameCommand(const char *name) {
  Host &h = Host::current();
  if (!h.showSharedWindow(QLatin1String(name))) h.showOptionUnavailable();
}

int toggled(int value) { return value == 1 ? 0 : 1; }

}  // namespace

EditKeyRow editKeyRow(int vkCode, int shift) {
  for (size_t i = 0; i < kRows.size(); ++i) {
    const Row &r = kRows[i];
    if ((vkCode == r.key || (r.otherKey >= 0 && vkCode == r.otherKey)) && stateMatches(r.state, shift))
      return {int(i) + 1, r.action, r.consumed};
  }
  return {};
}

QString captionFolder(const frm_RTF_HTM &window) {
  return window.FilePath.contains(QLatin1Char('/')) ? QFileInfo(window.FilePath).absolutePath() : QString();
}

void cabinetTextKeyDown(frm_RTF_HTM &w, int &vkCode, int &shiftSum) {
  const EditKeyRow row = editKeyRow(vkCode, shiftSum);
  if (row.action == EditKey::None) return;
  TextControl &t = *w.ThisTextCtrl;
  Host &h = Host::current();
  const int state = shiftSum;
  if (row.consumed) vkCode = 0;
  switch (row.action) {
    case EditKey::None:
      break;
    case EditKey::FocusText:
      focus(w);
      break;
    case EditKey::TabOrIndent:
      if (t.selLength() > 1)
        w.ShiftParagraphIndent(state);
      else
        t.setSelText(QStringLiteral("\t"));
      break;
    case EditKey::ZoomOut:
      w.DoThisZoomOut();
      break;
    case EditKey::ZoomIn:
      w.DoThisZoomIn();
      break;
    case EditKey::Save:
      w.Save();
      break;
    case EditKey::CtrlShiftReturnText:
      w.InsertReturnText(1);
      break;
    case EditKey::WrapInMarkup:
      if (CabinetWrapInHtmlCode(t, &w)) w.TextAltered = true;
      break;
    case EditKey::AltReturnText:
      w.InsertReturnText(2);
      break;
    case EditKey::SwapCharacters:
      w.TransposeCharacters();
      break;
    case EditKey::ViewMode:
      w.ToggleViewMode();
      break;
    case EditKey::PageSetup:
      w.PageSetup();
      break;
    case EditKey::TableAttributes:
      if (t.tableAtInputPos() == 0)
        ShowNotInTableCell();
      else
        w.TableFormat();
      break;
    case EditKey::TabStops:
      w.TabsDialog();
      break;
    case EditKey::FontDialog:
      w.FontDialog();
      break;
    case EditKey::SpecialCharacter:
      w.SymbolDialog();
      break;
    case EditKey::Fonts:
      w.FontsCommand();
      break;
    case EditKey::ParagraphDialog:
      w.ParagraphFormatting();
      break;
    case EditKey::MarkAltered:
      w.TextAltered = true;
      break;
    case EditKey::SelectAll:
      t.setSelStart(0);
      t.setSelLength(-1);
      break;
    case EditKey::ToggleBold:
      t.setFontBold(toggled(t.fontBold()));
      break;
    case EditKey::ToggleUnderline:
      t.setFontUnderline(toggled(t.fontUnderline()));
      break;
    case EditKey::ToggleItalic:
      t.setFontItalic(toggled(t.fontItalic()));
      break;
    case EditKey::PlainStyle: {
      // One key, one step to undo.
      QTextCursor step(t.document());
      step.beginEditBlock();
      t.setFontItalic(0);
      t.setFontUnderline(0);
      t.setFontStrikethru(0);
      t.setFontBold(0);
      t.setBaseLine(0);
      step.endEditBlock();
      break;
    }
    case EditKey::CopyPaste:
      w.CopyPaste();
      break;
    case EditKey::BlackOnYellow: {
      QTextCursor step(t.document());
      step.beginEditBlock();
      t.setForeColor(kBlackText);
      t.setTextBkColor(kYellowBack);
      step.endEditBlock();
      break;
    }
    case EditKey::DockLeft:
      DockFormLeftOfMain(h.mainWindow(), &w, 0);
      break;
    case EditKey::DockRight:
      DockFormRightOfMain(h.mainWindow(), &w, 0);
      break;
    case EditKey::DockRightWide:
      DockFormRightOfMain(h.mainWindow(), &w, 1);
      break;
    case EditKey::CentreOnMain:
      CentreFormOnMain(&w, 1);
      break;
    case EditKey::Webmail:
      runFrameCommand("CabinetWebmail");
      break;
    case EditKey::ToggleDesktop:
      ToggleDesktop();
      break;
    case EditKey::ExploreCaptionFolder:
      ExploreFolder(captionFolder(w), &w);
      break;
    case EditKey::Browser:
      runFrameCommand("CabinetBrowser");
      break;
    case EditKey::Clock:
      h.showClock();
      focus(w);
      break;
    case EditKey::SmallExplorer:
      h.runSmallExplorer(captionFolder(w));
      break;
    case EditKey::UrlInSelection: {
      UrlSelectionForm form;
      form.informationIcon = true;
      form.refuseSwitchLike = true;
      ShowUrlInSelection(t, &w, form);
      focus(w);
      break;
    }
  }
}

}  // namespace vh::cabinet
