// The editing keys of the topical notes' text and the tools behind them:
// marker lines, quick formatting, case, brackets, the quick font and colour
// windows, the held word list, and keys that reach other windows and
// programs.  Keys that are menu shortcuts of the window run the menu item
// and never get here.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/text_stores/topical_notes.h"

namespace vh::scribe {

namespace notes_keys {

inline constexpr int kBaseLineOffsetLine = 46;
inline constexpr int kMarkerTextLine[3] = {267, 268, 269}, kMarkerColourLine[3] = {881, 883, 885},
                     kMarkerFontLine[3] = {887, 889, 891}, kMarkerSizeLine[3] = {888, 890, 892};
inline constexpr int kMarkingForeLine = 457, kMarkingBackLine = 458, kMarkingStrikeLine = 459;
inline constexpr int kQuickFontForeLine = 867, kQuickFontBackLine = 868;
inline constexpr int kDefaultForeLine = 759, kDefaultBackLine = 760;
inline constexpr int kBrowserLine = 638;
inline constexpr int kCallerCode = 43;

int baseLineOffset() { return int(G().settings.number(kBaseLineOffsetLine)); }

}  // namespace notes_keys

using namespace notes_keys;
using text_editor::ApplyQuickFontChoice;
using text_editor::SmallCapsSelection;

void frmQuickClip::markNotesAltered() { TXTextControl1->setDataChanged(true); }

void frmQuickClip::InsertMarkerText(int marker) {
  if (marker < 1 || marker > 3) return;
  const int k = marker - 1;
  const ScribeSettings &s = G().settings;
  TextControl &t = *TXTextControl1;
  const long back = t.textBkColor(), fore = t.foreColor();
  const QString name = t.fontName();
  const double size = t.fontSize();
  const QString text = s.text(kMarkerTextLine[k]);
  t.setSelLength(0);
  if (!text.isEmpty()) {
    const int at = t.selStart();
    t.setSelText(text);
    t.setSelStart(at);
    t.setSelLength(int(text.size()));
    t.setForeColor(long(s.number(kMarkerColourLine[k])));
    if (!s.text(kMarkerFontLine[k]).isEmpty()) t.setFontName(s.text(kMarkerFontLine[k]));
    if (s.number(kMarkerSizeLine[k]) > 0) t.setFontSize(double(s.number(kMarkerSizeLine[k])));
    t.setSelStart(at + int(text.size()));
  }
  // Typing goes on in the format the caret had, on a new line.
  t.setTextBkColor(back);
  if (fore >= 0) t.setForeColor(fore);
  if (!name.isEmpty()) t.setFontName(name);
  if (size > 0) t.setFontSize(size);
  t.setSelText(QStringLiteral("\r\n"));
  markNotesAltered();
}

void frmQuickClip::EnterBrackets(int which) {
  static const char16_t *const kPairs[] = {u"//", u"[]", u"{}", u"\u201C\u201D"};
  TextControl &t = *TXTextControl1;
  if (which >= 0 && which < 4 && t.selLength() == 0) {
    t.setFontItalic(0);
    t.setFontUnderline(0);
    t.setFontBold(0);
    const int at = t.selStart();
    t.setSelText(QString::fromUtf16(kPairs[which]));
    t.setSelStart(at + 1);
    markNotesAltered();
  }
  t.setFocus();
}

void frmQuickClip::DoSmallCaps() {
  TextControl &t = *TXTextControl1;
  if (t.selLength() == 0) return;
  ReplaceSelectionCharacters(t, [](const QString &s) { return s.toLower(); });
  SmallCapsSelection(t);
  markNotesAltered();
}

void frmQuickClip::ResetCharacterFormat() {
  TextControl &t = *TXTextControl1;
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontStrikethru(0);
  t.setFontBold(0);
  t.setSmallCaps(0);
  t.setBaseLine(0);
  t.setForeColor(0);
  t.setTextBkColor(16777215);
  markNotesAltered();
}

void frmQuickClip::QuickFont() {
  Host &h = Host::current();
  TextControl &t = *TXTextControl1;
  const int base = t.baseLine();
  h.setValue(QStringLiteral("QuickFontApplied"), 0);
  h.setValue(QStringLiteral("UseThisColour"), 0);
  h.setValue(QStringLiteral("FontStyleFlags"),
             QVariantList{t.fontBold() == 1 ? 1 : 0, t.fontItalic() == 1 ? 1 : 0, t.fontUnderline() == 1 ? 1 : 0,
                          t.fontStrikethru() == 1 ? 1 : 0, base > 0 ? 1 : 0, base < 0 ? 1 : 0});
  h.setValue(QStringLiteral("CurrentFontInfo"), QStringList{t.fontName(), QString::number(qRound(t.fontSize()))});
  h.setValue(QStringLiteral("SubSuperOffset"), baseLineOffset());
  h.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(&t));
  h.DialogResult = 0;
  h.showQuickFontDialog();
  h.setValue(QStringLiteral("QuickFontTarget"), QVariant());
  if (h.value(QStringLiteral("QuickFontApplied")).toInt() == 1) {
    t.setFocus();
    const int choice = h.value(QStringLiteral("QuickFontAttrIndex")).toInt();
    if (choice == 1) {
      // The plain format, whatever the style flags say.
      if (const QString name = h.value(QStringLiteral("QuickFontName")).toString(); !name.isEmpty()) t.setFontName(name);
      if (const double size = h.value(QStringLiteral("QuickFontSize")).toDouble(); size > 0) t.setFontSize(size);
      ResetCharacterFormat();
    } else if (choice == 2 || choice == 3 || choice == 4) {
      // The case keeps each character's format.
      h.setValue(QStringLiteral("QuickFontAttrIndex"), 0);
      ApplyQuickFontChoice(t);
      const int start = t.selStart();
      const QString before = start > 0 ? t.text().mid(start - 1, 1) : QString();
      ReplaceSelectionCharacters(t, [choice, before](const QString &s) {
        return choice == 2 ? s.toUpper() : choice == 3 ? s.toLower() : TitleCaseText(s, before);
      });
    } else if (choice == 5) {
      h.setValue(QStringLiteral("QuickFontAttrIndex"), 0);
      ApplyQuickFontChoice(t);
      DoSmallCaps();
    } else {
      ApplyQuickFontChoice(t);
    }
    if (h.value(QStringLiteral("UseThisColour")).toInt() == 1) {
      t.setTextBkColor(long(G().settings.number(kQuickFontBackLine)));
      t.setForeColor(long(G().settings.number(kQuickFontForeLine)));
    }
    markNotesAltered();
  }
  t.setFocus();
  h.setValue(QStringLiteral("FontStyleFlags"), QVariantList{0, 0, 0, 0, 0, 0});
}

void frmQuickClip::SetTextColours() {
  Host &host = Host::current();
  TextControl &t = *TXTextControl1;
  host.DialogResult = -1;
  host.setValue(QStringLiteral("ColourApplyMode"), 0);
  host.showTextColoursDialog();
  if (host.DialogResult >= 0) {
    const int kind = host.value(QStringLiteral("ColourApplyMode")).toInt();
    const int part = host.keptValue(QStringLiteral("ColourTarget"), 0).toInt();
    const auto chosen = [&host](const char *now, const char *last) {
      const QVariant v = host.value(QLatin1String(now));
      return long(v.isValid() ? v.toLongLong() : host.keptValue(QLatin1String(last)).toLongLong());
    };
    ScribeSettings &s = G().settings;
    if (kind == 1) {
      if (part == 0 || part == 1) t.setForeColor(chosen("TextForeColour", "LastForeColour"));
      if (part == 0 || part == 2) t.setTextBkColor(chosen("TextBackColour", "LastBackColour"));
      markNotesAltered();
    } else if (kind > 1) {
      if (part == 0 || part == 2) {
        const long back = long(host.keptValue(QStringLiteral("DefaultBackColour"), s.number(kDefaultBackLine)).toLongLong());
        s.set(kDefaultBackLine, qint64(back));
        applyBackground(back);
      }
      if (kind == 3 && (part == 0 || part == 1)) {
        const long fore = long(host.keptValue(QStringLiteral("DefaultForeColour"), s.number(kDefaultForeLine)).toLongLong());
        s.set(kDefaultForeLine, qint64(fore));
        QPalette p = t.editor()->palette();
        p.setColor(QPalette::Text, colourFromValue(fore));
        t.editor()->setPalette(p);
      }
    }
  }
  t.setFocus();
}

void frmQuickClip::WordList() {
  Host &h = Host::current();
  TextControl &t = *TXTextControl1;
  int &code = G().InsertCallerCode;
  const int before = code;
  code = kCallerCode;
  if (t.selLength() > 0) {
    QString pending = h.value(QStringLiteral("HeldWordListText")).toString();
    for (QString piece : t.selText().left(1024).split(QRegularExpression(QStringLiteral("[\r\n\u2029\u2028]+")))) {
      piece = piece.trimmed();
      if (!piece.isEmpty()) pending += piece + QLatin1Char('\r');
    }
    h.setValue(QStringLiteral("HeldWordListText"), pending);
    h.setValue(QStringLiteral("WordListPick"), QString());
    h.showWordList();
  } else {
    h.setValue(QStringLiteral("WordListPick"), QString());
    h.showWordList();
    const QString pick = h.value(QStringLiteral("WordListPick")).toString();
    if (!pick.isEmpty()) {
      t.setSelText(pick);
      markNotesAltered();
    }
  }
  h.setValue(QStringLiteral("WordListPick"), QString());
  code = before;
  t.setFocus();
}

void frmQuickClip::ShowFieldTip(int fieldId) {
  TextControl &t = *TXTextControl1;
  t.setFieldCurrent(fieldId);
  QString tip = t.fieldData().isEmpty() ? t.fieldTypeData() : t.fieldData();
  tip.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  t.editor()->setToolTip(QStringLiteral("Field No. %1: ").arg(fieldId) + tip);
}

void frmQuickClip::FieldClicked(int fieldId) {
  TextControl &t = *TXTextControl1;
  t.editor()->setToolTip(QString());
  t.setFieldCurrent(fieldId);
  if (t.fieldCurrent() != fieldId || t.fieldType() != 1) return;
  Host &host = Host::current();
  rtfTempText->setText(t.fieldTypeData());
  host.setValue(QStringLiteral("FieldEditText"), t.fieldText());
  host.setValue(QStringLiteral("FieldContentsText"), t.fieldTypeData());
  host.setValue(QStringLiteral("LinkHandedIn"), 1);
  host.setValue(QStringLiteral("FieldCurrentId"), fieldId);
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
  host.setValue(QStringLiteral("FieldContentsToggle"), 1);
  int &code = G().InsertCallerCode;
  const int before = code;
  code = kCallerCode;
  frmShowFieldContents::showForHost(this);
  code = before;
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  host.setValue(QStringLiteral("FieldCurrentId"), 0);
  host.setValue(QStringLiteral("FieldContentsToggle"), 0);
  FocusActiveText();
}

void frmQuickClip::NotesKeyDown(int &key, int &shiftSum) {
  using namespace vh::shift;
  TextControl &t = *TXTextControl1;
  const int k = key, s = shiftSum;
  const bool ctrl = s == Ctrl, alt = s == Alt, ctrlShift = s == (Ctrl | Shift), ctrlAlt = s == (Ctrl | Alt);
  const auto notesFolder = [this] {
    const QString folder = QFileInfo(notesPath()).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QDir::currentPath();
  };
  bool handled = true;
  if (k == vk::Tab && s == 0) {
    t.setSelText(QStringLiteral("\t"));
    markNotesAltered();
  } else if (k == vk::Enter && (ctrlShift || alt || s == (Alt | Shift))) {
    InsertMarkerText(ctrlShift ? 1 : alt ? 2 : 3);
  } else if (ctrlShift && (k == 'B' || k == 'I' || k == 'U' || k == 'X')) {
    if (k == 'B') t.setFontBold(t.fontBold() == 1 ? 0 : 1);
    if (k == 'I') t.setFontItalic(t.fontItalic() == 1 ? 0 : 1);
    if (k == 'U') t.setFontUnderline(t.fontUnderline() == 1 ? 0 : 1);
    if (k == 'X') t.setFontStrikethru(t.fontStrikethru() == 1 ? 0 : 1);
    markNotesAltered();
  } else if (ctrlShift && k == vk::Home) {
    ResetCharacterFormat();
  } else if (alt && (k == vk::Up || k == vk::Down)) {
    t.setBaseLine(k == vk::Up ? baseLineOffset() : -baseLineOffset());
    markNotesAltered();
  } else if (alt && (k == vk::Right || k == vk::Left)) {
    // Each character keeps its own format.
    if (ReplaceSelectionCharacters(t, [up = k == vk::Right](const QString &x) { return up ? x.toUpper() : x.toLower(); }))
      markNotesAltered();
  } else if (alt && k == 'A') {
    EnterBrackets(3);
  } else if (ctrlShift && k >= '7' && k <= '9') {
    EnterBrackets(k - '7');
  } else if (alt && k == 'S') {
    // Nothing changes at either end of the text.
    if (SwapCharactersAtCaret(t)) markNotesAltered();
  } else if (alt && k == 'Y') {
    const ScribeSettings &st = G().settings;
    t.setForeColor(long(st.number(kMarkingForeLine)));
    t.setTextBkColor(long(st.number(kMarkingBackLine)));
    t.setFontStrikethru(st.number(kMarkingStrikeLine) == 1 ? 1 : 0);
    markNotesAltered();
  } else if ((alt && k == 'Q') || (ctrlAlt && k == 'O')) {
    if (HandleSharedTextKey(t, k, s) == SharedTextKey::Font) markNotesAltered();
  } else if (ctrl && k == '1') {
    QuickFont();
  } else if (ctrlShift && k == '1') {
    SetTextColours();
  } else if ((ctrl && k == '3') || (ctrlAlt && k == 'Y')) {
    if (SymbolDialog::run(t, this)) markNotesAltered();
  } else if (ctrl && k == '8') {
    if (InsertTableDialog::run(t, this)) markNotesAltered();
  } else if (ctrl && k == vk::F3) {
    t.setControlChars(!t.controlChars());
  } else if (ctrl && k == vk::F5) {
    if (BulletsNumberingDialog::run(t, this)) markNotesAltered();
  } else if (alt && k == 'U') {
    FollowLinkInText(t, 0);
  } else if ((ctrlAlt || ctrlShift) && (k == 'L' || k == 'R')) {
    if (QWidget *main = Host::current().mainWindow()) {
      if (k == 'L') DockFormLeftOfMain(main, this, ctrlAlt ? 1 : 0);
      else DockFormRightOfMain(main, this, ctrlAlt ? 1 : 0);
    }
  } else if (ctrl && k == 'W') {
    Host::current().showWebsiteList();
  } else if (alt && k == vk::F10) {
    Host::current().showCustomPrograms();
  } else if (s == 0 && k == vk::F2) {
    ListFolderInTree(FolderOfActiveText());
  } else if (ctrlAlt && k == 'X') {
    ExploreFolder(notesFolder(), this);
  } else if (ctrlShift && k == vk::F1) {
    RunSmallExplorer(notesFolder());
  } else if (alt && k == 'B') {
    RunSuiteProgram(G().settings.text(kBrowserLine));
  } else if (ctrlAlt && k == vk::F5) {
    OpenWebmail();
  } else if (ctrlAlt && k == 'D') {
    ToggleDesktop();
  } else if (k == vk::F11 && (s == Shift || s == Ctrl || s == Alt)) {
    Host::current().showClock();
  } else {
    handled = false;
  }
  if (handled) key = 0;
}

}  // namespace vh::scribe
