// The text's paragraph, symbol, Return-string and find commands: the
// suite's align and indent, tab width, shapes and symbols and character
// table windows on this text, the left margin, the Return strings and the
// Ctrl+G target windows, the comment-marker jumps and the find dialog.

#include <QApplication>
#include <iterator>
#include <QComboBox>
#include <QPointer>
#include <QTextEdit>

#include "common/core/host.h"
#include "common/format_dialogs/paragraph_window.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/auto_correct_list.h"
#include "common/text_windows/auto_replace_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/positions.h"
#include "text_tool/document/small_settings_windows.h"
#include "text_tool/document/symbol_palette.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {
// A text box keeps at least this much of the window (twips) whatever the
// margin asked for.
constexpr int kNarrowestText = 1440;
}  // namespace

void mdiDocForm::ShowAlignIndent(int indentMode) {
  TextControl *box = rtfRichTextBox1;
  Host &h = Host::current();
  h.setValue(QStringLiteral("IndentMode"), indentMode);
  h.setValue(QStringLiteral("TabWidth"), EffectiveTabWidth(wb_));
  const bool was = box->dataChanged();
  box->setDataChanged(false);
  const int result = paragraph::frmIndent::showModal(*box, &wb_.main());
  // " Justify text" and "&More space (Ctrl-5)" are the text's own to do.
  if (result == 44) {
    box->setAlignment(TextControl::AlignJustify);
    box->setDataChanged(true);
  }
  if (box->dataChanged()) wb_.MarkTextAltered(this);
  else if (was) box->setDataChanged(true);
  if (result == 50) IncreaseLineSpacing();
  focusText();
}

void mdiDocForm::IncreaseLineSpacing() {
  rtfRichTextBox1->setLineSpacing(150);
  wb_.MarkTextAltered(this);
}

void mdiDocForm::NextNumberingFormat() {
  static constexpr int kFormats[] = {TextControl::ListNone,         TextControl::ListBullet,
                                     TextControl::ListNumbers,      TextControl::ListLowerLetters,
                                     TextControl::ListUpperLetters, TextControl::ListLowerRoman,
                                     TextControl::ListUpperRoman};
  TextControl *box = rtfRichTextBox1;
  const int now = box->listStyle();
  constexpr int kCount = int(std::size(kFormats));
  // A list of circles or squares (from a loaded text) goes on as bullets do.
  int index = 1;
  for (int i = 0; i < kCount; ++i)
    if (kFormats[i] == now) index = i;
  box->setListStyle(kFormats[(index + 1) % kCount]);
  wb_.MarkTextAltered(this);
}

void mdiDocForm::MenuEdit_Align_Clack() { ShowAlignIndent(0); }
void mdiDocForm::mnuFormat_Indent_Clack() { ShowAlignIndent(1); }

void mdiDocForm::mnuFormat_SetTabs_Clack() {
  TextControl *box = rtfRichTextBox1;
  int width = EffectiveTabWidth(wb_);
  const bool was = box->dataChanged();
  box->setDataChanged(false);
  frmTabWidth::showModal(*box, width, &wb_.main());
  // The width the window leaves is the program's tab width when it was
  // made the default there.
  if (width > 0 && Host::current().keptValue(QStringLiteral("TabWidthAsDefault"), 0).toInt() == 1)
    wb_.settings.set(line::TabWidth, width);
  if (box->dataChanged()) wb_.MarkTextAltered(this);
  else if (was) box->setDataChanged(true);
  RefreshTabRuler();
  focusText();
}

void mdiDocForm::mnuLeftMargin_Clack() {
  const int chosen = frmSetLeftOffset::ask(int(wb_.settings.number(line::LeftOffsetPlain)), &wb_.main());
  if (chosen >= 0) {
    // A margin wider than the window would leave the text no room.
    const int widest = std::max(0, pixelsToTwips(width()) - kNarrowestText);
    const int offset = std::min(chosen, widest);
    if (OutlineShown == 1 && !frameOutline->isHidden()) {
      wb_.settings.set(line::LeftOffsetOutline, offset);
      LeftOffsetOutline = offset;
    } else {
      wb_.settings.set(line::LeftOffsetPlain, offset);
      LeftOffsetPlain = offset;
    }
    Form_Resize();
  }
  focusText();
}

void mdiDocForm::MenuEdit_Elements_Clack() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(rtfRichTextBox1));
  const QString before = rtfRichTextBox1->text();
  frmElements::showModal(&wb_.main());
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  if (rtfRichTextBox1->text() != before) wb_.MarkTextAltered(this);
  focusText();
}

void mdiDocForm::mnuFormat_Symbol_Clack() {
  TextControl *box = rtfRichTextBox1;
  CharacterTableOptions options;
  options.targetFont = wb_.settings.text(line::CharacterTableFont);
  if (options.targetFont.isEmpty()) options.targetFont = QStringLiteral("Arial");
  QPointer<frmASCIIBox> table;
  options.decorate = [&table](QWidget *window) { table = dynamic_cast<frmASCIIBox *>(window); };
  options.insert = [this, box, &table](const QString &character) {
    if (character.isEmpty()) return;
    // The character goes in in the table's font.
    if (table && table->cboFont && !table->cboFont->currentText().isEmpty())
      box->setFontName(table->cboFont->currentText());
    box->setSelText(character);
    wb_.MarkTextAltered(this);
  };
  frmASCIIBox::ask(std::move(options), &wb_.main());
  focusText();
}

void mdiDocForm::mnuInsert_CtrlRet_Clack() {
  frmCtrlRet::showModal(wb_, &wb_.main());
  focusText();
}

void mdiDocForm::mnuInsert_Ctrl_G_Clack() {
  frmCtrl_G::showModal(wb_, &wb_.main());
  focusText();
}

void mdiDocForm::FindCommentMarker(int direction) {
  TextControl *box = rtfRichTextBox1;
  const QString marker = wb_.settings.text(line::CommentMarker);
  const int at = marker.isEmpty() ? -1 : nextInstance(box->text(), marker, box->selStart(), box->selLength(), direction == 1);
  if (at < 0) {
    QApplication::beep();
    msgBox(joinLines({QStringLiteral("No (further) find for this marker :"), QString(), marker}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  scrollFindIntoView(*box, at, marker.size(), box->text(), direction == 1);
}

void mdiDocForm::mnuEdit_FastFind_Clack() {
  TextControl *box = rtfRichTextBox1;
  // "Out&set" goes back to where the first search of a showing began, kept
  // in the settings, so an earlier showing's place serves before a search.
  bool backToOutset = false;
  FindDialogForm form;
  form.outset = [&backToOutset] { backToOutset = true; };
  form.firstSearch = [this, box] { wb_.settings.set(line::FastFindOutset, box->selStart()); };
  form.characterTable = true;
  frmFindString::showFor(findTargetOf(box), &wb_.main(), form);
  if (backToOutset) {
    box->setSelStart(std::clamp(int(wb_.settings.number(line::FastFindOutset)), 0, box->textLength()));
    box->setSelLength(3);
  }
  focusText();
}

void mdiDocForm::mnuFormat_CustFont_Clack() {
  WorkbenchSettings &s = wb_.settings;
  if (s.text(line::PaletteFontName).isEmpty() && s.text(line::CustomFontName).isEmpty()) {
    const QString font = frmFontList::ask(&wb_.main());
    if (font.isEmpty()) return focusText();
    s.set(line::CustomFontName, font);
  }
  frmCustFont::showBeside(wb_, &wb_.main());
}

void mdiDocForm::mnuFormat_GetCustFont_Clack() {
  frmFontsCustomDefault::showModal(wb_, &wb_.main());
  focusText();
}

void mdiDocForm::mnuInsert_FromSymbolTables_Clack() {
  const QString before = rtfRichTextBox1->text();
  frmSymbolTables::showModal(rtfRichTextBox1, 0, &wb_.main());
  if (rtfRichTextBox1->text() != before) wb_.MarkTextAltered(this);
  focusText();
}

void mdiDocForm::mnuFormat_AutoCorrect_Clack() {
  WorkbenchSettings &s = wb_.settings;
  AutoCorrectListState state;
  state.path = s.text(line::AutoCorrectListFile);
  state.on = s.number(line::AutoCorrectWhileTyping) == 1;
  state.punctuation = s.text(line::AutoCorrectPunctuation);
  state.pairs = wb_.AutoCorrections;
  frmAutoCorr::showModal(state, &wb_.main());
  s.set(line::AutoCorrectListFile, state.path);
  s.set(line::AutoCorrectWhileTyping, state.on ? 1 : 0);
  s.set(line::AutoCorrectPunctuation, state.punctuation);
  wb_.AutoCorrections = state.pairs;
  focusText();
}

void mdiDocForm::MenuEdit_AutoReplace_Clack() {
  TextControl *box = rtfRichTextBox1;
  // A selection collapses to its end; the run starts at the caret.
  if (box->selLength() > 0) box->setSelStart(box->selStart() + box->selLength());
  const int outset = box->selStart();
  WorkbenchSettings &s = wb_.settings;
  AutoReplaceState state;
  state.path = s.text(line::AutoReplaceListFile);
  state.confirm = s.number(line::AutoReplaceConfirm) == 1;
  state.caseSensitive = s.number(line::AutoReplaceCaseSensitive) == 1;
  state.place = {int(s.number(line::AutoReplaceLeft)), int(s.number(line::AutoReplaceTop)),
                 int(s.number(line::AutoReplaceWidth)), int(s.number(line::AutoReplaceHeight))};
  state.target = box;
  frmAutoReplace::showModal(state, &wb_.main());
  s.set(line::AutoReplaceListFile, state.path);
  s.set(line::AutoReplaceConfirm, state.confirm ? 1 : 0);
  s.set(line::AutoReplaceCaseSensitive, state.caseSensitive ? 1 : 0);
  s.set(line::AutoReplaceLeft, state.place.left);
  s.set(line::AutoReplaceTop, state.place.top);
  s.set(line::AutoReplaceWidth, state.place.width);
  s.set(line::AutoReplaceHeight, state.place.height);
  if (msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question, QString(), &wb_.main()) == mb::Yes)
    box->setSelStart(std::min(outset, int(box->text().size())));
  if (state.replaced > 0) wb_.MarkTextAltered(this);
  focusText();
}

}  // namespace vh::workbench
