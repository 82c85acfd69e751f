// Editing commands on the active document's editor and the text pad's
// formatting, the save of all altered documents, the date stamp and the
// help command.

#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {
// The baseline offsets of superscript and subscript.
constexpr int kRaised = 32, kLowered = -32;
constexpr long kWhite = 16777215;
}  // namespace

TextControl *Pagewright::activeEditor() const {
  DocumentWindowBase *w = activeDocument();
  if (!w) return nullptr;
  if (ViewMode == view::Source) return w->rtfText;
  if (ViewMode == view::TextPad) return w->TxtPad;
  return nullptr;
}

TextControl *Pagewright::activeTextPad() const {
  DocumentWindowBase *w = activeDocument();
  return w ? w->TxtPad : nullptr;
}

namespace {
// The editor the command works on, or nullptr after the view warning.
TextControl *editorOrWarn(const Pagewright &g) {
  if (g.ViewMode == view::WebPage) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return nullptr;
  }
  return g.activeEditor();
}

void replaceSelection(TextControl *t, const QString &with) {
  const int start = t->selStart();
  t->setSelText(with);
  t->setSelStart(start);
  t->setSelLength(int(with.size()));
}
}  // namespace

void Pagewright::LowerCaseSelection() {
  if (TextControl *t = editorOrWarn(*this); t && t->selLength() > 0) replaceSelection(t, t->selText().toLower());
}

void Pagewright::UpperCaseSelection() {
  if (TextControl *t = editorOrWarn(*this); t && t->selLength() > 0) replaceSelection(t, t->selText().toUpper());
}

void Pagewright::DeleteSelection() {
  TextControl *t = editorOrWarn(*this);
  if (!t || !AnyTextLoaded()) return;
  if (t->selLength() > 0) t->setSelText(QString());
}

void Pagewright::ClearSelection() {
  if (TextControl *t = editorOrWarn(*this); t && t->selLength() > 0) t->setSelText(QString());
}

void Pagewright::SelectAllText() {
  if (TextControl *t = editorOrWarn(*this)) {
    t->setSelStart(0);
    t->setSelLength(t->textLength());
  }
}

void Pagewright::SendUndoKey() {
  TextControl *t = editorOrWarn(*this);
  if (t && AnyTextLoaded()) t->undo();
}

void Pagewright::SendPasteKey() {
  TextControl *t = editorOrWarn(*this);
  if (!t || !AnyTextLoaded()) return;
  // The source box takes the clipboard as its own paste command does.
  if (DocumentWindowBase *w = activeDocument(); w && t == w->rtfText) {
    w->runClack(QStringLiteral("mnuEdit_Paste_Clack"));
    return;
  }
  t->paste();
}

void Pagewright::SendCopyKey() {
  // The active editor's selection, not the source box's when the pad is shown.
  TextControl *t = editorOrWarn(*this);
  if (t && AnyTextLoaded() && t->selLength() > 0) t->copy();
}

void Pagewright::SendCutKey() {
  TextControl *t = editorOrWarn(*this);
  if (!t || !AnyTextLoaded() || t->selLength() <= 0) return;
  t->cut();
  ShowDocumentAltered();
}

void Pagewright::TxtPadSuperscript() {
  if (TextControl *p = activeTextPad()) p->setBaseLine(kRaised);
}

void Pagewright::TxtPadSubscript() {
  if (TextControl *p = activeTextPad()) p->setBaseLine(kLowered);
}

void Pagewright::TxtPadSmallCaps() {
  if (TextControl *p = activeTextPad()) p->setSmallCaps(1);
}

void Pagewright::TxtPadToggleBold() {
  if (TextControl *p = activeTextPad()) p->setFontBold(p->fontBold() == 1 ? 0 : 1);
}

void Pagewright::TxtPadToggleItalic() {
  if (TextControl *p = activeTextPad()) p->setFontItalic(p->fontItalic() == 1 ? 0 : 1);
}

void Pagewright::TxtPadToggleUnderline() {
  if (TextControl *p = activeTextPad()) p->setFontUnderline(p->fontUnderline() == 1 ? 0 : 1);
}

void Pagewright::TxtPadToggleJustify() {
  if (TextControl *p = activeTextPad())
    p->setAlignment(p->alignment() == TextControl::AlignLeft ? TextControl::AlignJustify : TextControl::AlignLeft);
}

void Pagewright::TxtPadResetFormatting() {
  TextControl *p = activeTextPad();
  if (!p) return;
  p->setFontItalic(0);
  p->setFontUnderline(0);
  p->setFontBold(0);
  p->setFontStrikethru(0);
  p->setBaseLine(0);
  p->setSmallCaps(0);
  p->setTextBkColor(kWhite);
  p->setForeColor(0);
}

void Pagewright::SetTxtPadFont() {
  if (!AnyTextLoaded()) return;
  FontChoice.Chosen = 0;
  if (QuickFontWindow) QuickFontWindow(&main_);
  else Host::current().showOptionUnavailable();
  if (FontChoice.Chosen == 1) ApplyTxtPadFontChoice();
  else if (TextControl *p = activeTextPad()) p->setFocus();
}

void Pagewright::ApplyTxtPadFontChoice(bool withColour) {
  TextControl *p = activeTextPad();
  if (!p) return;
  p->setFocus();
  if (withColour) p->setForeColor(FontChoice.TextColour);
  if (p->selLength() > 0) {
    if (!FontChoice.FontName.isEmpty()) p->setFontName(FontChoice.FontName);
    if (FontChoice.FontSize > 0) p->setFontSize(FontChoice.FontSize);
    const int code = FontChoice.AttributeIndex;
    if (FontChoice.OnlyAttribute == 1 && code > 1) TxtPadResetFormatting();
    switch (code) {
      case 1: TxtPadResetFormatting(); break;
      case 2: p->setFontBold(1); break;
      case 3: p->setFontItalic(1); break;
      case 4: p->setFontUnderline(1); break;
      case 5: replaceSelection(p, p->selText().toUpper()); break;
      case 6: replaceSelection(p, p->selText().toLower()); break;
      case 7: TxtPadSmallCaps(); break;
      case 8: TxtPadSuperscript(); break;
      case 9: TxtPadSubscript(); break;
      case 10: p->setFontStrikethru(1); break;
      case 11:
        p->setForeColor(RedMarkingColour);
        if (RedMarkingBold == 1) p->setFontBold(1);
        if (RedMarkingUnderline == 1) p->setFontUnderline(1);
        break;
      case 12: p->setForeColor(FadedTextColour); break;
      default: break;
    }
  }
  p->setFocus();
}

void Pagewright::AlterTxtPadTable() {
  if (ViewMode != view::TextPad) {
    WarnNotInTxtPadOrPreview();
    return;
  }
  // The window is the document window's.
  if (DocumentWindowBase *d = activeDocument()) d->runClack(QStringLiteral("mnuTextPad_AlterTable_Clack"));
}

void Pagewright::SaveAllAlteredTexts() {
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    DocumentWindowBase *w = DocumentWindows.value(s);
    if (DocumentSlots[s].Free != 0 || !w || !w->rtfText->dataChanged()) continue;
    SaveDocument(w, s, w->lblFileName.isEmpty() ? w->Caption() : w->lblFileName, 0);
  }
}

void Pagewright::InsertDateStamp() {
  if (ViewMode == view::WebPage) {
    WarnNotInTxtPadOrPreview();
    return;
  }
  Host &h = Host::current();
  h.DialogResult = 0;
  frmDateType::showModal(&main_);
  if (h.DialogResult != 1) return;
  TextControl *t = activeEditor();
  if (!t) return;
  t->setSelText(h.value(QStringLiteral("DateStampText")).toString());
  t->setFocus();
}

void Pagewright::ShowHelpTree() {
  if (HelpFilePath.isEmpty() || !QFileInfo(HelpFilePath).isFile()) {
    ShowCannotLocate(HelpFilePath);
    return;
  }
  // The help window of this program is not built yet.
  Host::current().showOptionUnavailable();
}

}  // namespace vh::pagewright
