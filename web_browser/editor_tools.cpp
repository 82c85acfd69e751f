#include "web_browser/editor_tools.h"

#include "common/core/host.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/format_dialogs/text_cleaning.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::roamer {
namespace {

// The cleaning's "&Tabs" picks a width only: the dialog works on a text of
// its own and the kept tab width stays as it was.
int pickCleaningTabWidth(QWidget *over) {
  int width = Host::current().setting(QStringLiteral("TabWidth"), 0).toInt();
  TextControl scratch;
  frmTabWidth::showModal(scratch, width, over);
  return width;
}

}  // namespace

void installEditorTools(Host &host) {
  const struct {
    const char *role;
    int line;
  } lines[] = {{"Cleaning.RemoveFields", 102}, {"Cleaning.OneLineEndToTwo", 103}, {"Cleaning.LineSpacing", 104},
               {"Cleaning.SetTabs", 105},      {"Cleaning.Indent", 106},          {"Cleaning.Justify", 107},
               {"Cleaning.RemoveFormatting", 108}, {"Cleaning.FontName", 109},    {"Cleaning.FontSize", 110},
               {"Cleaning.TabValue", 111},     {"Cleaning.HangingFirstLine", 112}, {"TabWidth", 113}};
  for (const auto &l : lines) host.bindSetting(QString::fromLatin1(l.role), l.line);
  setTextWindowTool(QStringLiteral("CleanText"), [](frm_RTF_HTM &window) {
    if (!frmFormattingMacro::ask(pickCleaningTabWidth, &window)) return;
    CleanText(*window.ThisTextCtrl, keptCleaningOptions());
    window.TextAltered = true;
    window.ThisTextCtrl->setFocus();
  });
  setTextWindowTool(QStringLiteral("SetTabs"), [](frm_RTF_HTM &window) {
    Host &h = Host::current();
    int width = h.setting(QStringLiteral("TabWidth"), 0).toInt();
    TextControl &text = *window.ThisTextCtrl;
    const QList<int> before = text.tabPos();
    frmTabWidth::showModal(text, width, &window);
    h.setSetting(QStringLiteral("TabWidth"), width);
    if (text.tabPos() != before) window.TextAltered = true;
    text.setFocus();
  });
}

}  // namespace vh::roamer
