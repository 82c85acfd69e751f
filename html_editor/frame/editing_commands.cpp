// Editing commands on the active document's editor and the text pad's
// formatting, the save of all altered documents, the date stamp and the
// help command.

#include <QFileInfo>
#include <QSysInfo>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QHash>
#include <QTextFragment>
#include <QTextEdit>

#include "common/core/about_box.h"
#include "common/core/altered_files_window.h"
#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/saved_files_report.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/widgets/text_control.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/settings_window.h"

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

TextControl *Pagewright::editorOrWarn() const {
  if (ViewMode == view::WebPage) {
    WarnNotInTxtPadOrPreview();
    return nullptr;
  }
  return activeEditor();
}

// The selection in the other case, piece by piece in each piece's own
// format, so that a bold word in the text pad stays bold and the source's
// colours stay; selected again afterwards (a letter may become two).
void convertSelectionCase(TextControl *t, bool upper, bool htmlSource, bool ansiPage) {
  QTextEdit *e = t->editor();
  const QTextCursor selection = e->textCursor();
  const int from = selection.selectionStart(), to = selection.selectionEnd();
  struct Piece {
    int at, length;
    QString text;
    QTextCharFormat format;
  };
  QList<Piece> pieces;
  for (QTextBlock b = e->document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int a = std::max(from, f.position()), z = std::min(to, f.position() + f.length());
      if (a >= z) continue;
      const QString text = f.text().mid(a - f.position(), z - a);
      const QString changed = htmlSource ? sourceInOtherCase(text, upper, ansiPage) : upper ? text.toUpper() : text.toLower();
      if (changed != text) pieces.push_back({a, z - a, changed, f.charFormat()});
    }
  }
  int grown = 0;
  QTextCursor c(e->document());
  c.beginEditBlock();
  for (auto p = pieces.crbegin(); p != pieces.crend(); ++p) {
    c.setPosition(p->at);
    c.setPosition(p->at + p->length, QTextCursor::KeepAnchor);
    c.insertText(p->text, p->format);
    grown += int(p->text.size()) - p->length;
  }
  c.endEditBlock();
  QTextCursor again(e->document());
  again.setPosition(from);
  again.setPosition(to + grown, QTextCursor::KeepAnchor);
  e->setTextCursor(again);
}

namespace {
// The character a named reference stands for, or "" for a name HTML does
// not know.
QString referencedCharacter(const QString &name) {
  static QHash<QString, QString> known;
  const auto it = known.constFind(name);
  if (it != known.constEnd()) return it.value();
  const QString reference = QLatin1Char('&') + name + QLatin1Char(';');
  QString shown = QTextDocumentFragment::fromHtml(reference).toPlainText();
  // One character, or one beyond the first plane: a parser that read only
  // a known name's start ("&ampx;") gives more.
  const bool oneCharacter = shown.size() == 1 || (shown.size() == 2 && shown.at(0).isHighSurrogate());
  if (shown == reference || !oneCharacter) shown.clear();
  known.insert(name, shown);
  return shown;
}

// The reference of `name`'s character in the other case, or `name` itself.
QString referenceInOtherCase(const QString &name, bool upper) {
  const QString character = referencedCharacter(name);
  if (character.isEmpty()) return QString();
  const QString wanted = upper ? character.toUpper() : character.toLower();
  if (wanted == character) {
    // A name with no case of its own ("&AMP;", the old capital form) is
    // written small when lower-casing, as HTML names it.
    const QString small = name.toLower();
    return !upper && small != name && referencedCharacter(small) == character ? small : name;
  }
  // HTML writes the other case by the first letter ("auml", "Auml"), the
  // whole name ("eth", "ETH") or the first two ("aelig", "AElig").
  const auto changed = [upper](const QString &s) { return upper ? s.toUpper() : s.toLower(); };
  const QString candidates[] = {QString(changed(name.left(1)) + name.mid(1)), changed(name),
                                QString(changed(name.left(2)) + name.mid(2))};
  for (const QString &candidate : candidates)
    if (candidate != name && referencedCharacter(candidate) == wanted) return candidate;
  return name;
}
}  // namespace

namespace {
// Letters in the other case; in a Windows-1252 page a letter keeps its
// case where the other one has no byte there.
QString lettersInOtherCase(const QString &text, bool upper, bool ansiPage) {
  const QString changed = upper ? text.toUpper() : text.toLower();
  if (!ansiPage || ansiCanHold(changed)) return changed;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype width =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    const QString letter = text.mid(i, width);
    const QString other = upper ? letter.toUpper() : letter.toLower();
    out += ansiCanHold(other) ? other : letter;
    i += width;
  }
  return out;
}
}  // namespace

QString sourceInOtherCase(const QString &text, bool upper, bool ansiPage) {
  QString out;
  out.reserve(text.size());
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    if (text[i] == u'&') {
      // "&" + a letter + letters and digits + ";"
      qsizetype end = i + 1;
      while (end < n && end - i <= 32 && (text[end].isLetterOrNumber() && text[end].unicode() < 128)) ++end;
      const QString name = text.mid(i + 1, end - i - 1);
      if (end < n && text[end] == u';' && !name.isEmpty() && name[0].isLetter()) {
        // A name the parser does not know may still be one a browser
        // knows: it is left as written rather than changed into none.
        const QString other = referenceInOtherCase(name, upper);
        out += QLatin1Char('&') + (other.isEmpty() ? name : other) + QLatin1Char(';');
        i = end + 1;
        continue;
      }
      if (i + 1 < n && text[i + 1] == u'#') {
        // A numeric reference keeps its digits and its "x".
        qsizetype stop = i + 2;
        while (stop < n && stop - i <= 12 && text[stop].isLetterOrNumber() && text[stop].unicode() < 128) ++stop;
        if (stop < n && text[stop] == u';') {
          out += text.mid(i, stop - i + 1);
          i = stop + 1;
          continue;
        }
      }
    }
    const qsizetype next = text.indexOf(u'&', i + 1);
    const QString plain = text.mid(i, (next < 0 ? n : next) - i);
    out += lettersInOtherCase(plain, upper, ansiPage);
    i = next < 0 ? n : next;
  }
  return out;
}

namespace {
// The source box holds HTML; the pad holds the page's text itself.
bool holdsHtmlSource(const Pagewright &g, const TextControl *t) {
  const DocumentWindowBase *w = g.activeDocument();
  return w && t == w->rtfText;
}

// Only the source box's page has an encoding of its own to keep to.
void convertEditorSelectionCase(const Pagewright &g, TextControl *t, bool upper) {
  const bool source = holdsHtmlSource(g, t);
  convertSelectionCase(t, upper, source, source && g.activeDocument()->encoding == TextEncoding::Ansi);
}
}  // namespace

void Pagewright::LowerCaseSelection() {
  if (TextControl *t = editorOrWarn(); t && t->selLength() > 0) convertEditorSelectionCase(*this, t, false);
}

void Pagewright::UpperCaseSelection() {
  if (TextControl *t = editorOrWarn(); t && t->selLength() > 0) convertEditorSelectionCase(*this, t, true);
}

void Pagewright::DeleteSelection() {
  TextControl *t = editorOrWarn();
  if (!t || !AnyTextLoaded()) return;
  if (t->selLength() > 0) t->setSelText(QString());
}

void Pagewright::ClearSelection() {
  if (TextControl *t = editorOrWarn(); t && t->selLength() > 0) t->setSelText(QString());
}

void Pagewright::SelectAllText() {
  if (TextControl *t = editorOrWarn()) {
    t->setSelStart(0);
    t->setSelLength(t->textLength());
  }
}

void Pagewright::SendUndoKey() {
  TextControl *t = editorOrWarn();
  if (t && AnyTextLoaded()) t->undo();
}

void Pagewright::SendPasteKey() {
  TextControl *t = editorOrWarn();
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
  TextControl *t = editorOrWarn();
  if (t && AnyTextLoaded() && t->selLength() > 0) t->copy();
}

void Pagewright::SendCutKey() {
  TextControl *t = editorOrWarn();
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
      case 5: convertSelectionCase(p, true, false); break;
      case 6: convertSelectionCase(p, false, false); break;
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
  SavedFilesReport report;
  const auto record = [](QStringList &names, QStringList &folders, const QString &caption) {
    const qsizetype cut = std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/')));
    names << caption.mid(cut + 1);
    folders << (cut < 0 ? QString() : caption.left(cut));
  };
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    DocumentWindowBase *w = DocumentWindows.value(s);
    if (DocumentSlots[s].Free != 0 || !w) continue;
    if (!w->rtfText->dataChanged()) {
      record(report.unalteredNames, report.unalteredFolders, w->sourceName());
      continue;
    }
    // The first text not saved ends the run; its save has said why.
    if (!SaveDocument(w, s, w->sourceName(), 0)) return;
    record(report.savedNames, report.savedFolders, w->sourceName());
  }
  SavedFilesExtras extras;
  extras.exploreCurrentFolder = true;
  frmSavedAlteredFiles::showModal(report, &main_, extras);
  FocusActiveEditor();
}

bool Pagewright::SaveDocumentWindow(int slot) {
  DocumentWindowBase *w = DocumentWindows.value(slot);
  if (slot < 1 || slot >= DocumentSlots.size() || DocumentSlots[slot].Free != 0 || !w) return false;
  // An untitled text is named by the user; the others keep their caption.
  const bool untitled = w->sourceName().startsWith(UntitledName);
  return SaveDocument(w, slot, untitled ? QString() : w->sourceName(), 0);
}

void Pagewright::SaveAlteredFilesAndExit() {
  QList<AlteredFileEntry> entries;
  for (int s = 1; s < DocumentSlots.size(); ++s) {
    DocumentWindowBase *w = DocumentWindows.value(s);
    if (DocumentSlots[s].Free != 0 || !w) continue;
    entries.append({s, w->sourceName(), w->rtfText->dataChanged()});
  }
  frmAlteredFiles::Options options;
  options.entries = entries;
  options.save = [this](int slot) { return SaveDocumentWindow(slot); };
  options.captionOf = [this](int slot) {
    DocumentWindowBase *w = DocumentWindows.value(slot);
    return w ? w->sourceName() : QString();
  };
  if (frmAlteredFiles::showModal(options, &main_) != 1) {
    main_.ListLoadedDocuments();
    FocusActiveEditor();
    return;
  }
  ExitWithoutQuestion = 1;
  main_.close();
  // Still running: a document window kept the program open.
  ExitWithoutQuestion = 0;
}

void Pagewright::InsertDateStamp() {
  if (ViewMode == view::WebPage) {
    WarnNotInTxtPadOrPreview();
    return;
  }
  const QString date = frmDateType::chooseText(&main_);
  TextControl *t = date.isEmpty() ? nullptr : activeEditor();
  if (!t) return;
  t->setSelText(date);
  t->setFocus();
}

void Pagewright::ShowHelpTree() {
  if (HelpFilePath.isEmpty() || !QFileInfo(HelpFilePath).isFile()) {
    ShowCannotLocate(HelpFilePath);
    return;
  }
  long colour = long(settings.number(line::HelpBackColour));
  frmTreeHelp::showModal(HelpFilePath, &main_, HelpLayout::LevelledWithTools, &colour);
  settings.setValue(line::HelpBackColour, qint64(colour));
}

void Pagewright::ShowAbout() {
  AboutBoxContent about;
  about.caption = QStringLiteral("Running under ") + QSysInfo::prettyProductName();
  about.lines = {QStringLiteral("VH Pagewright a compact text editor for processing internet"),
                 QStringLiteral("files in HTML (Hypertext Markup Language) format")};
  frmAbout::showModal(about, &main_);
}

void Pagewright::ShowSettingsWindow() {
  frmSettings::showModal(*this, &main_);
}

}  // namespace vh::pagewright
