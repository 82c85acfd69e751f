#include "word_processor/structure/spell_check_window.h"

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kFromCursorLine = 518, kAmericanLine = 519, kDictionaryFolderLine = 636;
}  // namespace

void RunSpellCheck(QWidget *parent) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  TextControl &t = *w->TXTextControl1;
  SpellCheckParameters parameters;
  parameters.onlySelection = t.selLength() > 0;
  parameters.fromCursor = G().settings.number(kFromCursorLine) == 1;
  parameters.american = G().settings.number(kAmericanLine) != 0;
  parameters.caretAtStart = t.selStart() == 0;
  if (!frmStartSpellCheck::ask(parameters, SpellCheckForm::WordProcessor, parent)) {
    FocusActiveText();
    return;
  }
  G().settings.set(kFromCursorLine, parameters.fromCursor ? 1 : 0);
  G().settings.set(kAmericanLine, parameters.american ? 1 : 0);
  QString text;
  int offset = 0;
  if (parameters.onlySelection) {
    text = t.selText();
    offset = t.selStart();
  } else if (parameters.fromCursor) {
    offset = t.selStart();
    // The caret counts a character beyond the basic plane once, the text's
    // indices twice: the rest of the text from the caret, to its very end.
    const QString all = t.text();
    text = all.mid(StringPositions(all).index(offset));
    t.setSelLength(-1);
  } else {
    text = t.text();
  }
  const QString language = parameters.american ? QStringLiteral("en_US") : QStringLiteral("en_GB");
  SpellChecker checker;
  QString error;
  if (!checker.open(language, G().settings.text(kDictionaryFolderLine), &error)) {
    msgBox(error, mb::OkOnly | mb::Exclamation);
    FocusActiveText();
    return;
  }
  frmSpellCheck window(t, text, offset, checker, parent);
  window.scrollTo = [](TextControl &control, int position) { ScrollToCharPosition(&control, position, 0); };
  frmSpellCheck::showModal(window);
  if (window.replacements > 0) MarkActiveTextAltered();
  t.setSelLength(0);
  frmSpellCheckStats::showModal({w->caption(), StringPositions::length(text), window.words(), window.misspellings, window.replacements},
                                SpellCheckForm::Shared, parent);
  FocusActiveText();
}

}  // namespace vh::scribe
