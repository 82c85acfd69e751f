#include "web_browser/editor_tools.h"

#include "common/core/host.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/format_dialogs_host.h"
#include "common/format_dialogs/quick_font_window.h"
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

// The attribute list's entries, by position.
enum QuickAttribute {
  kAttrNone = 0,  // "--------"
  kAttrNormal,
  kAttrBold,
  kAttrItalic,
  kAttrUnderline,
  kAttrUppercase,
  kAttrLowercase,
  kAttrStrikethru,
  kAttrSuperscript,
  kAttrSubscript,
};

// The browser's form of the quick font window ("Set font name and size"):
// sorted screen fonts, ten attributes, "&Only this", an offset box kept in
// the setting "SubSuperOffset" (line 115, which the editor's super- and
// subscript use), a colour with the last one used (not applied), and the
// lines under the editor's paragraphs.  Its list positions, "&Only this"
// and the last colour are kept for the program's run.
QuickFontForm quickFontForm(TextControl &t) {
  static QuickFontMemory memory;
  QuickFontForm f;
  f.caption = QStringLiteral("Set font name and size");
  f.memory = &memory;
  f.sortedNames = true;
  f.attributes = {"--------", "Normal",    "Boldface",  "Italic",      "Underline",
                  "Uppercase", "Lowercase", "Strikthru", "Superscript", "Subscript"};
  f.onlyThis = QStringLiteral("&Only this");
  f.offsets = {"24", "32", "40", "48", "64"};
  // 24 to 48 select their entry; any other offset, 64 too, is shown as typed.
  f.selectableOffsets = 4;
  f.offset = [] { return Host::current().setting(QStringLiteral("SubSuperOffset"), 0).toInt(); };
  f.setOffset = [](int offset) { Host::current().setSetting(QStringLiteral("SubSuperOffset"), offset); };
  f.enterInOffsetApplies = true;
  f.colours = true;
  f.colourLabel = QStringLiteral("    Foreground colour");
  f.lastUsedLabel = QStringLiteral("Click to use");
  f.lastUsedTip = QStringLiteral("Last used colour");
  f.lines = &t;
  // The font dialog starts from the font chosen in the lists, else the
  // selection's own.
  f.allFontsStart = [&t] {
    QFont current = t.font();
    if (!t.fontName().isEmpty()) current.setFamily(t.fontName());
    if (t.fontSize() > 0) current.setPointSizeF(t.fontSize());
    return current;
  };
  f.boldAloneEntry = kAttrBold;
  f.italicAloneEntry = kAttrItalic;
  // The browser's control font leaves text and combo boxes as they are.
  f.controlFontKeepsTextBoxes = true;
  return f;
}

// Ctrl+1 and "&Quick font choice": the browser's quick font window, its
// choice applied to the selection: name, size, then the one attribute
// ("&Only this" first takes the selection's other styles off).  A font
// taken whole from the font dialog brings its styles together, each one
// chosen set and none turned off; with none, only name and size change.
// The window's colour is not applied.
void resetCharacterStyles(TextControl &t) {
  if (t.selLength() <= 0) return;
  t.setFontStrikethru(0);
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontBold(0);
  t.setBaseLine(0);
}

void applyQuickFont(frm_RTF_HTM &window, const QuickFontFormResult &r) {
  TextControl &t = *window.ThisTextCtrl;
  if (!r.fontName.isEmpty()) t.setFontName(r.fontName);
  if (r.size > 0) t.setFontSize(r.size);
  if (r.fromFontDialog) {
    const bool anyStyle = r.bold || r.italic || r.underline || r.strikethru;
    if (r.onlyThis && anyStyle) resetCharacterStyles(t);
    if (r.bold) t.setFontBold(1);
    if (r.italic) t.setFontItalic(1);
    if (r.underline) t.setFontUnderline(1);
    if (r.strikethru) t.setFontStrikethru(1);
    return;
  }
  if (r.onlyThis && r.attribute > kAttrNormal) resetCharacterStyles(t);
  const int offset = Host::current().setting(QStringLiteral("SubSuperOffset"), 0).toInt();
  switch (r.attribute) {
    case kAttrNormal: resetCharacterStyles(t); break;
    case kAttrBold: t.setFontBold(1); break;
    case kAttrItalic: t.setFontItalic(1); break;
    case kAttrUnderline: t.setFontUnderline(1); break;
    case kAttrUppercase: window.DoUppercase(); break;
    case kAttrLowercase: window.DoLowercase(); break;
    case kAttrStrikethru: t.setFontStrikethru(1); break;
    case kAttrSuperscript: t.setBaseLine(offset); break;
    case kAttrSubscript: t.setBaseLine(-offset); break;
    default: break;
  }
}

void installQuickFontTool() {
  setTextWindowTool(QStringLiteral("QuickFont"), [](frm_RTF_HTM &window) {
    TextControl &t = *window.ThisTextCtrl;
    const QuickFontFormResult r = frmQuickNameSize::showForm(quickFontForm(t), &window);
    if (r.lineSet) window.TextAltered = true;
    if (r.applied) {
      t.setFocus();
      const int start = t.selStart(), length = t.selLength();
      applyQuickFont(window, r);
      // A case change replaces the words: the selection stays on them.
      t.setSelStart(start);
      t.setSelLength(length);
      window.TextAltered = true;
    }
    t.setFocus();
  });
}

// The editor keeps tab positions in 16 bits: stops past 32767 twips are
// not set.
void installSetTabsTool() {
  setTabWidthHighestStop(32767);
  setTabWidthExitTakesTypedWidth(true);
  setTabWidthStopsOnly(true);
  setTextWindowTool(QStringLiteral("SetTabs"), [](frm_RTF_HTM &window) {
    Host &h = Host::current();
    int width = h.setting(QStringLiteral("TabWidth"), 0).toInt();
    TextControl &text = *window.ThisTextCtrl;
    const QList<int> before = text.tabPos();
    const bool alteredBefore = window.isAltered();
    frmTabWidth::showModal(text, width, &window);
    h.setSetting(QStringLiteral("TabWidth"), width);
    // The window's redrawing of the text on the way out is no change of it.
    if (text.tabPos() != before)
      window.TextAltered = true;
    else if (!alteredBefore)
      window.clearAltered();
    // "&Units" may have changed the ruler's measure.
    window.SetRulerUnits();
    text.setFocus();
  });
}

// F5, Ctrl+Insert and the tool-bar button: the browser's form of the field
// list, always on this editor's text.  Deleting fields alters the text.
void installListFieldsTool() {
  setTextWindowTool(QStringLiteral("ListFields"), [](frm_RTF_HTM &window) {
    Host &h = Host::current();
    TextControl &text = *window.ThisTextCtrl;
    // The links of a page or an HTML file are listed as the fields they are.
    text.linkFieldsFromAnchors();
    const int fieldsBefore = int(listedFields(text).size());
    h.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&text));
    h.setValue(QStringLiteral("FieldListFromNotePane"), 0);
    frmListFields::showModal(&window, FieldListForm::Browser);
    h.setValue(QStringLiteral("FieldTextTarget"), QVariant());
    if (int(listedFields(text).size()) != fieldsBefore) window.TextAltered = true;
    text.setFocus();
  });
}

}  // namespace

void installEditorTools(Host &host) {
  const struct {
    const char *role;
    int line;
  } lines[] = {{"Cleaning.RemoveFields", 102}, {"Cleaning.OneLineEndToTwo", 103}, {"Cleaning.LineSpacing", 104},
               {"Cleaning.SetTabs", 105},      {"Cleaning.Indent", 106},          {"Cleaning.Justify", 107},
               {"Cleaning.RemoveFormatting", 108}, {"Cleaning.FontName", 109},    {"Cleaning.FontSize", 110},
               {"Cleaning.TabValue", 111},     {"Cleaning.HangingFirstLine", 112}, {"TabWidth", 113},
               {"MeasureUnits", 114},          {"SubSuperOffset", 115}};
  for (const auto &l : lines) host.bindSetting(QString::fromLatin1(l.role), l.line);
  setTextWindowTool(QStringLiteral("CleanText"), [](frm_RTF_HTM &window) {
    if (!frmFormattingMacro::ask(pickCleaningTabWidth, &window)) return;
    // A cleaning the user stopped put the text back as it was.
    const bool alteredBefore = window.isAltered();
    if (CleanText(*window.ThisTextCtrl, keptCleaningOptions()))
      window.TextAltered = true;
    else if (!alteredBefore)
      window.clearAltered();
    window.ThisTextCtrl->setFocus();
  });
  installSharedFormatDialogs(host);
  installQuickFontTool();
  installSetTabsTool();
  installListFieldsTool();
}

}  // namespace vh::roamer
