// The document window's Edit, View, Insert and Format commands, its
// text clean-ups and its keys: what the menus, the Main commands window,
// the side bar and the key table reach by the commands' names.

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/mini_texts.h"
#include "common/core/quick_undelete.h"
#include "common/core/launcher.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/system/ansi.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/statistics_window.h"
#include "word_processor/core/alt_shortcuts.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/auto_correction.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/printing.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/core/text_cleanup.h"
#include "word_processor/editing_aids/alt_macro_window.h"
#include "word_processor/editing_aids/macro_window.h"
#include "word_processor/lists_and_settings/word_export.h"
#include "word_processor/main_window/thumbnails_window.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/editing_aids/ascii_to_unicode.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/editing_aids/numbering_window.h"
#include "word_processor/editing_aids/page_setup_command.h"
#include "word_processor/lists_and_settings/output_options.h"
#include "word_processor/editing_aids/replace_lists.h"
#include "word_processor/editing_aids/sort_windows.h"
#include "common/text_windows/replace_sections_window.h"
#include "word_processor/editing_aids/attribute_runs.h"
#include "word_processor/editing_aids/conversion_dialogs.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/point_of_exit.h"
#include "word_processor/editing_aids/running_header_window.h"
#include "word_processor/main_window/structure_chooser.h"
#include "word_processor/main_window/key_table.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/menu_table.h"
#include "word_processor/main_window/scribe_main_window.h"
#include "word_processor/main_window/table_commands.h"
#include "word_processor/structure/clean_text_window.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/structure/reference_check_window.h"
#include "word_processor/structure/reference_manager_window.h"
#include "word_processor/structure/total_word_list_window.h"
#include "word_processor/structure/words_so_far_window.h"
#include "word_processor/structure/sections_words_window.h"
#include "word_processor/structure/sections_in_text_window.h"
#include "word_processor/structure/text_blocks_collect_window.h"
#include "word_processor/text_stores/mini_texts.h"
#include "word_processor/text_stores/small_strings.h"
#include "word_processor/text_stores/undo_buffers.h"

namespace vh::scribe {

namespace {

// The quick font window's paragraph boxes and colour pair on the
// selection's paragraphs, as the window left them.
void ApplyQuickParagraphChoice(TextControl &t) {
  Host &h = Host::current();
  const int step = G().IndentStep > 0 ? G().IndentStep : 567;
  const bool hanging = h.value(QStringLiteral("QuickFontHangingFirstLine")).toInt() == 1;
  if (h.setting(QStringLiteral("QuickFontIndent"), 0).toInt() == 1 || hanging) {
    t.setIndentL(step);
    t.setIndentFL(hanging ? -step : 0);
  }
  if (h.value(QStringLiteral("QuickFontJustify")).toInt() == 1) t.setAlignment(TextControl::AlignJustify);
  if (h.value(QStringLiteral("QuickFontRemoveSpacing")).toInt() == 1) {
    t.setIndentT(0);
    t.setIndentB(0);
    t.setLineSpacing(100);
  }
  h.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(&t));
  ApplyQuickColours();
  h.setValue(QStringLiteral("QuickFontTarget"), QVariant());
}

ScribeMainWindow *mainWindowOf() { return G().frame ? dynamic_cast<ScribeMainWindow *>(G().frame) : nullptr; }

QTextCursor cursorOf(TextControl *t) { return t->editor()->textCursor(); }

void markAltered(DocumentWindow *w) {
  if (DocumentSlot *slot = SlotOf(w)) slot->Altered = -1;
  w->TXTextControl1->setDataChanged(true);
  G().ChangedSinceBackup = true;
  if (G().frame) G().frame->ListLoadedDocuments();
}

void info(const QString &text) { msgBox(text, mb::OkOnly | mb::Information); }

// The section replacement on the text itself, at the place kept for it.
void ShowReplaceSections(TextControl *t, QWidget *parent) {
  ScribeSettings &s = G().settings;
  TwipsRect place{int(s.number(line::SectionsLeft)), int(s.number(line::SectionsTop)), int(s.number(line::SectionsWidth)),
                  int(s.number(line::SectionsHeight))};
  SectionWindowForm form;
  form.place = &place;
  form.mainWindow = G().frame ? G().frame->frameWidget() : nullptr;
  form.markAltered = [] { MarkActiveTextAltered(); };
  form.help = [](QWidget *owner) { ShowFindReplaceHelp(owner); };
  frmReplaceSections::showModal(t, form, parent);
  if (place.width > 0 && place.height > 0) {
    s.set(line::SectionsLeft, place.left);
    s.set(line::SectionsTop, place.top);
    s.set(line::SectionsWidth, place.width);
    s.set(line::SectionsHeight, place.height);
  }
}

inline constexpr int kMarkerTextColourLine = 317, kMarkerBackColourLine = 341;
inline constexpr int kKeywordEndMarkerLine = 102, kConfirmAutoReplaceLine = 221;
inline constexpr int kQuotesLine = 49, kAutoCorrectionLine = 51, kAltDigitModeLine = 624;
inline constexpr int kRemoveAllLineEndsLine = 1083, kLineEndBeforeTabLine = 1084, kTwoLineEndsLine = 1085,
                     kAddTabLine = 1238, kJustifyLine = 312;
inline constexpr int kAlterSpacingLine = 316, kLineSpacingNameLine = 698, kSpacingBeforeLine = 877, kSpacingAfterLine = 878;

}  // namespace

bool DocumentWindow::runAny(const QString &name) {
  if (run(name)) return true;
  ScribeMainWindow *main = mainWindowOf();
  if (!main) return false;
  QString stem = name;
  if (stem.endsWith(QLatin1String("_Clack"))) stem.chop(6);
  return main->runCommand(stem);
}

void DocumentWindow::mnuView_ZoomItem_Clack(int index) {
  if (index < 1 || index > 16) return;
  TXTextControl1->setZoomFactor(QString::fromLatin1(kZoomItemCaptions[index - 1]).chopped(1).toInt());
  // The zoom chosen from the list is the one Alt+Z comes back to.
  G().settings.set(line::DefaultZoom, TXTextControl1->zoomFactor());
  FocusActiveText();
}

// --- Clean-ups ---------------------------------------------------------------

void DocumentWindow::CleanTextNow() {
  SetDialogStatus(0);
  frmCleanText::showModal(window());
  if (DialogStatus() != 1) return;
  SetDialogStatus(0);
  const CleanTextRequest r = cleanTextRequest();
  TextControl *t = TXTextControl1;
  QTextDocument &doc = *t->document();
  // A removal asked about stays marked in the text while its question has
  // the focus.
  const bool selectionShown = t->selectionShownWhileInactive();
  if (r.confirm) t->setSelectionShownWhileInactive(true);
  const auto showAsBefore = qScopeGuard([t, selectionShown] { t->setSelectionShownWhileInactive(selectionShown); });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QTextCursor sel = cursorOf(t);
  qsizetype from = sel.selectionStart();
  qsizetype to = sel.hasSelection() ? sel.selectionEnd() : doc.characterCount() - 1;
  QTextCursor undo(&doc);
  undo.beginEditBlock();
  // Each pass reads the text as the one before left it.
  cleanup::WorkingText working(doc);
  auto pass = [&working](const QList<cleanup::Edit> &edits) { return working.apply(edits); };
  // Removals of several passes that meet go as one.
  auto removals = [&working](const QList<cleanup::Edit> &edits) { return working.gather(edits); };
  auto finish = [&] {
    working.flush();
    undo.endEditBlock();
    QApplication::restoreOverrideCursor();
    markAltered(this);
    FocusActiveText();
  };
  if (r.emptyLines) {
    for (int round = 0; round < 2; ++round) {
      const QList<cleanup::Edit> edits = cleanup::emptyLinePass(working.text(), from, to);
      to -= removals(edits);
    }
    working.flush();
    QTextCursor c = cursorOf(t);
    c.setPosition(int(from));
    t->editor()->setTextCursor(c);
    finish();
    return;
  }
  if (r.nonBreakingSpaces) {
    const int n = pass(cleanup::replaceEvery(working.text(), cleanup::kNonBreakingSpace, QLatin1Char(' ')));
    info(QStringLiteral("[ %1 ] non-breaking spaces converted to normal spaces.\r\n\r\n"
                        "( these types of spaces occur in Internet files. )").arg(n));
  }
  if (r.lineEnds == 1 || r.lineEnds == 2) {
    const int n = pass(cleanup::replaceEvery(working.text(), cleanup::kSoftBreak,
                                             r.lineEnds == 1 ? cleanup::kParagraphEnd : QChar(QLatin1Char(' '))));
    info(QStringLiteral("[ %1 ] vertical tabs converted to%2\r\n\r\n( these tabs occur in Internet files and need to be removed. )")
             .arg(n)
             .arg(r.lineEnds == 1 ? QStringLiteral(" new line chars.") : QStringLiteral(" spaces.")));
  }
  if (r.lineEnds == 3) {
    const QString &text = working.text();
    // The text's last paragraph end is the document's own and stays.
    QList<cleanup::Edit> edits = cleanup::replaceEvery(text.left(text.size() - 1), cleanup::kParagraphEnd, QLatin1Char(' '));
    const int n = pass(edits);
    info(QStringLiteral("[ %1 ] new line chars converted to spaces.").arg(n));
  }
  // The removals ask, when asked to, with the line or marker selected.
  qsizetype removedSoFar = 0;
  auto confirmer = [&](const QString &question) -> cleanup::Confirm {
    if (!r.confirm) return {};
    return [&, question](qsizetype start, qsizetype length) {
      QTextCursor c(&doc);
      c.setPosition(int(start - removedSoFar));
      c.setPosition(int(start - removedSoFar + length), QTextCursor::KeepAnchor);
      t->editor()->setTextCursor(c);
      QApplication::restoreOverrideCursor();
      const int a = msgBox(question, mb::YesNoCancel | mb::Question | mb::DefaultButton2);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (a == mb::Yes) {
        c.removeSelectedText();
        removedSoFar += length;
        return cleanup::Answer::Yes;
      }
      return a == mb::No ? cleanup::Answer::No : cleanup::Answer::Cancel;
    };
  };
  // One removal kind: asked ones are made as they are answered, the others
  // all at once; the range's end moves with what went.
  // An empty question: removed without asking.
  auto removal = [&](const std::function<cleanup::MarkerResult(const QString &, const cleanup::Confirm &)> &find,
                     const QString &question) {
    removedSoFar = 0;
    const cleanup::Confirm ask = question.isEmpty() ? cleanup::Confirm{} : confirmer(question);
    // The question shows the line in the document, which must have it.
    if (ask) working.flush();
    const cleanup::MarkerResult m = find(working.text(), ask);
    // Only what went from inside the range moves its end: a commented line
    // may run on past it.
    qsizetype removed = 0;
    for (const cleanup::Edit &e : m.edits) removed += std::max<qsizetype>(0, std::min(e.start + e.length, to) - e.start);
    // Asked removals were made as they were answered.
    if (!ask) removals(m.edits);
    else working.forget();
    to -= removed;
    return !m.cancelled;
  };
  bool goOn = true;
  if (goOn && r.commentedLines)
    goOn = removal([&](const QString &text, const cleanup::Confirm &c) { return cleanup::commentedLines(text, from, to, r.commentMarker, c); },
                   QStringLiteral("Remove this commented line ?"));
  if (goOn && r.keywordMarkers) {
    // Keyword markers go without a question, even with "Confirm all
    // removals" ticked.
    const ScribeSettings &s = G().settings;
    removal([&](const QString &text, const cleanup::Confirm &c) {
      return cleanup::markerOccurrences(text, from, to, s.text(line::KeywordBeginMarker), c);
    }, QString());
    removal([&](const QString &text, const cleanup::Confirm &c) {
      return cleanup::markerOccurrences(text, from, to, s.text(kKeywordEndMarkerLine), c);
    }, QString());
  }
  if (goOn && r.tocMarkers)
    goOn = removal([&](const QString &text, const cleanup::Confirm &c) { return cleanup::tocMarkers(text, from, to, r.tocMarker, r.rangeEntry, c); },
                   QStringLiteral("Remove this Table of Contents marker ?"));
  if (goOn && r.secondMarkers)
    removal([&](const QString &text, const cleanup::Confirm &c) { return cleanup::tocMarkers(text, from, to, r.tocMarker2, r.rangeEntry, c); },
            QStringLiteral("Remove this Table of Contents marker ?"));
  finish();
}

void DocumentWindow::RemoveLineEnds() {
  TextControl *t = TXTextControl1;
  QTextDocument &doc = *t->document();
  const ScribeSettings &s = G().settings;
  const bool controlChars = t->controlChars();
  t->setControlChars(true);
  QTextCursor sel = cursorOf(t);
  const QString text = cleanup::workingText(doc);
  QList<cleanup::Edit> edits;
  qsizetype paragraphStart = sel.selectionStart();
  if (sel.hasSelection()) {
    if (s.number(kRemoveAllLineEndsLine) == 1) edits = cleanup::lineEndsInSelection(text, sel.selectionStart(), sel.selectionEnd());
  } else if (G().MacroRunning) {
    // The formatting macro works on a selection only, never on the rest of
    // the text.
    info(QStringLiteral("Select text and repeat command."));
    t->setControlChars(controlChars);
    return;
  } else {
    if (msgBox(QStringLiteral("Remove line ends from text from here to the end?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
      t->setControlChars(controlChars);
      return;
    }
    paragraphStart = cleanup::paragraphStartBefore(text, sel.position());
    edits = cleanup::lineEndsToEnd(text, paragraphStart, s.number(kTwoLineEndsLine) == 1, s.number(kLineEndBeforeTabLine) == 1);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QTextCursor undo(&doc);
  undo.beginEditBlock();
  cleanup::applyToDocument(doc, edits);
  QTextCursor c(&doc);
  const qsizetype lastRemoved = edits.isEmpty() ? paragraphStart : edits.last().start - (edits.size() - 1);
  if (sel.hasSelection() && s.number(kRemoveAllLineEndsLine) == 1) {
    c.setPosition(int(std::min<qsizetype>(lastRemoved, doc.characterCount() - 1)));
    c.insertBlock();
  }
  c.setPosition(int(std::min<qsizetype>(lastRemoved, doc.characterCount() - 1)));
  if (s.number(kAddTabLine) == 1 && doc.characterAt(c.position()) != cleanup::kParagraphEnd) c.insertText(QStringLiteral("\t"));
  c.setPosition(int(std::min<qsizetype>(paragraphStart, doc.characterCount() - 1)));
  t->editor()->setTextCursor(c);
  if (s.number(kJustifyLine) == 1) t->setAlignment(TextControl::AlignJustify);
  if (s.number(kAlterSpacingLine) == 1) {
    t->setIndentT(int(s.number(kSpacingBeforeLine)) * 50);
    t->setIndentB(int(s.number(kSpacingAfterLine)) * 50);
    applyLineSpacing(*t, lineSpacingFromName(s.text(kLineSpacingNameLine)));
  }
  undo.endEditBlock();
  if (!edits.isEmpty()) markAltered(this);
  t->setControlChars(controlChars);
  QApplication::restoreOverrideCursor();
  t->setFocus();
}

void DocumentWindow::LineFeedsToNewLines() {
  TextControl *t = TXTextControl1;
  const int caret = t->selStart();
  QTextCursor undo(t->document());
  undo.beginEditBlock();
  const int n = cleanup::applyToDocument(*t->document(), cleanup::replaceEvery(cleanup::workingText(*t->document()),
                                                                               cleanup::kSoftBreak, cleanup::kParagraphEnd));
  undo.endEditBlock();
  if (n > 0) markAltered(this);
  info(QString::number(n) + QStringLiteral(" line feeds were converted to new lines"));
  t->setFocus();
  t->setSelStart(std::min(caret, t->textLength()));
}

void DocumentWindow::SortSelectionNow() {
  TextControl *t = TXTextControl1;
  QTextCursor sel = cursorOf(t);
  if (!sel.hasSelection()) {
    WarnNoTextSelected();
    return;
  }
  // Lines of a table's cells would come out of their table, and the table
  // with them: a selection that reaches into one is not sorted.
  for (QTextBlock b = t->document()->findBlock(sel.selectionStart());
       b.isValid() && b.position() <= sel.selectionEnd(); b = b.next()) {
    if (QTextCursor(b).currentTable()) {
      msgBox(QStringLiteral("The selection reaches into a table, which sorting would break up.\r\n\r\n"
                            "Select lines outside the table."),
             mb::OkOnly | mb::Exclamation);
      FocusActiveText();
      return;
    }
  }
  if (SortSelection(*t, window())) markAltered(this);
  FocusActiveText();
}

void DocumentWindow::markTextAltered() { markAltered(this); }

// --- Tables -------------------------------------------------------------------

void DocumentWindow::mnuFormat_TableToText_Clack() { ConvertTablesToText(this); }

// --- Keys -----------------------------------------------------------------------

bool DocumentWindow::handlesKey(int key, int shift) const {
  if (findKeyRow(documentFirstKeys(), key, shift) || findKeyRow(documentKeyTable(), key, shift)) return true;
  if (key == vk::Tab && (shift == 0 || shift == 1 || shift == 6)) return true;
  if ((key == vk::PageUp || key == vk::PageDown) && shift == 2) return true;
  if (key == 'G' && (shift == 2 || shift == 3)) return true;
  if (key == 'Z' && shift == 6) return true;
  if (key >= '0' && key <= '9' && shift == 4) return true;
  if (key >= '1' && key <= '6' && shift == 6) return true;
  // A key the user gave a shortcut is the text's, ahead of a menu item
  // that has it (Alt+Backspace, the mini texts).
  return HasAssignedAltKey(key, shift);
}

void DocumentWindow::runKeyCommand(const QString &name) {
  if (!runAny(name)) ShowOptionUnavailable();
}

void DocumentWindow::KeyDown(int &key, int &shift) {
  if (key == vk::Escape) TXTextControl1->setFocus();
  TextControl *t = TXTextControl1;
  // Quick undelete: what Backspace and Delete take with nothing selected;
  // any other key, whatever it then runs, ends the run as one line.
  QuickUndeleteStore &undelete = quickUndeleteStore();
  if (t->selLength() == 0 && shift == 0 && (key == vk::Backspace || key == vk::Delete)) {
    captureSingleDeletion(undelete, *t, key == vk::Backspace);
  } else if (undelete.runOpen && key != vk::Backspace && key != vk::Delete) {
    CloseUndeleteEntry(undelete);
  }
  if (const KeyRow *row = findKeyRow(documentFirstKeys(), key, shift)) {
    key = 0;
    runKeyCommand(QLatin1String(row->command));
    return;
  }
  if (key == vk::Tab && (shift == 0 || shift == 1 || shift == 6)) {
    if (t->selLength() == 0 && shift != 6) {
      t->setSelText(QStringLiteral("\t"));
    } else {
      IndentByTab(shift);
    }
    key = 0;
    return;
  }
  if ((key == vk::PageUp || key == vk::PageDown) && shift == 2) {
    const int direction = key == vk::PageDown ? 1 : 0;
    key = 0;
    GotoNextMarker(direction);
    return;
  }
  if (key == 'Z' && shift == 6) {
    key = 0;
    runKeyCommand(QStringLiteral("mnuQuickUndelete_Clack"));
    return;
  }
  Global &g = G();
  if (key == 'G' && (shift == 2 || shift == 3)) {
    const int direction = shift == 2 ? 1 : 0;
    key = 0;
    DoCtrlGAction(direction);
    return;
  }
  if (key == vk::Escape) {
    g.EscapeFlag = 27;
    key = 0;
    return;
  }
  if (key == vk::Delete || key == vk::Backspace) {
    // Only a key that deletes alters the text and puts the selection in the
    // undo blocks: one the table below or the user's Alt shortcut takes for
    // a command (Alt+Shift+Backspace, the thumbnails) leaves both as they are.
    const bool command = shift != 0 && (findKeyRow(documentKeyTable(), key, shift) || HasAssignedAltKey(key, shift));
    if (!command) markAltered(this);
    if (t->selLength() > 0 && !command) {
      for (const int id : textFieldsInSelection()) NoteAnchorChange(QStringLiteral("Cut / Deleted"), id);
      ShowAnchorNotice();
      StoreUndoBlock(*t);
    }
    // Without a modifier the control deletes; with one the key table below
    // may still name it (Alt+Shift+Backspace, the thumbnails).
    if (shift == 0) return;
  }
  if (key >= '0' && key <= '9' && shift == 4) {
    // Heading mode (line 624 not 0): Alt+1 to Alt+6 make headings with
    // their marker, Alt+0 takes the paragraph's marker away, Alt+7 to Alt+9
    // do nothing.  Macro mode types the digit's Alt-key macro.
    const int digit = key - '0';
    key = 0;
    const bool headingMode = G().settings.number(kAltDigitModeLine) != 0;
    if (headingMode && digit >= 1 && digit <= 6) {
      ApplyHeadingLevel(digit, true);
    } else if (headingMode && digit == 0) {
      RemoveToCMarker();
    } else if (!headingMode && !altMacroState().texts.value(digit).isEmpty()) {
      TypeAltMacro(*TXTextControl1, digit);
      markTextAltered();
    }
    return;
  }
  if (key >= '1' && key <= '6' && shift == 6) {
    // Ctrl+Alt+4 opens the paragraph frames when pressed; its release then
    // makes no heading.
    if (const KeyRow *row = findKeyRow(documentKeyTable(), key, shift)) {
      commandKeyDown_ = key;
      key = 0;
      runKeyCommand(QLatin1String(row->command));
      return;
    }
    // The heading comes when the key is let go; the key itself types
    // nothing (some keyboards would give a "²" or "³").
    key = 0;
    return;
  }
  if (key == vk::Clear) {
    key = 0;
    ChooseLoadedText();
    FocusActiveText();
    return;
  }
  if (key == vk::Insert && shift == 0) {
    // Insert and overwrite change places; the key goes on to the text,
    // which does not switch again.
    t->editor()->setOverwriteMode(!t->editor()->overwriteMode());
    return;
  }
  // The user's Alt-letter shortcuts come before the keys' own commands.
  // Every key the key-shortcuts window offers: one set there runs here.
  if (shift == 4 && RunAssignedAltKey(key, shift)) {
    key = 0;
    return;
  }
  if (const KeyRow *row = findKeyRow(documentKeyTable(), key, shift)) {
    if (!row->passedOn) key = 0;
    runKeyCommand(QLatin1String(row->command));
  }
}

// Alt+0 in heading mode: the marker and level digit that open the caret's
// paragraph go (the marker in use, one character).
void DocumentWindow::RemoveToCMarker() {
  TextControl *t = TXTextControl1;
  const ScribeSettings &s = G().settings;
  // A marker of any length, as Ctrl+6 writes it, followed by a level digit.
  const QString marker = s.number(133) == 1 ? s.text(line::SecondOutlineMarker) : s.text(line::TocMarker);
  const TrackChangesPause untracked(*t);
  t->setSelLength(0);
  const QString text = t->text();
  // The paragraph is found in the text's string, where a character beyond
  // the basic plane is two units; the control counts it once.
  const StringPositions positions(text);
  const int caret = t->selStart();
  const qsizetype at = std::min(positions.index(caret), text.size());
  const qsizetype start = at == 0 ? 0 : text.left(at).lastIndexOf(u'\n') + 1;
  const qsizetype m = marker.size();
  if (m > 0 && start + m < text.size() && QStringView(text).mid(start, m) == marker && text.at(start + m) >= u'1' &&
      text.at(start + m) <= u'6') {
    const int from = positions.position(start), length = StringPositions::length(marker) + 1;
    t->setSelStart(from);
    t->setSelLength(length);
    t->setSelText(QString());
    t->setSelStart(caret >= from + length ? caret - length : from);
    markAltered(this);
  }
  FocusActiveText();
}

void DocumentWindow::KeyUp(int &key, int &shift) {
  if (key != 0 && key == commandKeyDown_) {
    commandKeyDown_ = 0;
    if (shift == 6) key = 0;
    return;
  }
  if (shift != 6 || key < '1' || key > '6') return;
  const int level = key - '0';
  key = 0;
  ApplyHeadingLevel(level, false);
}

void DocumentWindow::KeyPress(int &charCode) {
  // Tab was handled as a key.
  if (charCode == 9) {
    charCode = 0;
    return;
  }
  TextControl *t = TXTextControl1;
  const ScribeSettings &s = G().settings;
  if (charCode == '"' || charCode == '\'') {
    if (s.number(kQuotesLine) == 1) charCode = SmartQuoteAtCaret(*t, charCode);
    return;
  }
  // The word just typed, ended by a delimiter, is corrected by the list;
  // the delimiter follows the correction.
  if (s.number(kAutoCorrectionLine) != 1) return;
  const QString punctuation = s.text(line::AutoCorrectionPunctuation);
  const QChar typed = charCode <= 255 ? QChar(ansiToUnicode(static_cast<unsigned char>(charCode))) : QChar(charCode);
  const QString text = t->text();
  const int caret = t->selStart();
  if (text.size() < 2 || caret <= 0 || !IsDelimiterCode(typed, punctuation)) return;
  const AutoCorrectionList &list = autoCorrectionList();
  if (autoCorrectAtCaret(*t, text, list.wrong, list.right, punctuation)) markAltered(this);
}

void DocumentWindow::EnterPair(const QString &pair) {
  TextControl *t = TXTextControl1;
  if (t->selLength() == 0) {
    t->setFontItalic(0);
    t->setFontUnderline(0);
    t->setFontBold(0);
    t->setSelText(pair);
    t->setSelStart(t->selStart() - 1);
  }
  FocusActiveText();
}

void DocumentWindow::IndentByTab(int shift) {
  TextControl *t = TXTextControl1;
  UndoStepRun(*t).edit([&] {
    if (shift == 6) {
      t->setIndentL(0);
      t->setIndentR(0);
      t->setIndentFL(0);
      t->setAlignment(TextControl::AlignJustify);
    } else {
      const QList<int> tabs = t->tabPos();
      const int step = !tabs.isEmpty() && tabs.first() > 0 ? tabs.first() : G().IndentStep;
      t->setIndentL(std::max(0, t->indentL() + (shift == 1 ? -step : step)));
    }
  });
  markAltered(this);
}

void DocumentWindow::KeyPressString(int which) {
  // Text, colour, font and size lines of Ctrl+Shift+Enter, Alt+Enter and
  // Alt+Shift+Enter.
  static constexpr int textLine[3] = {267, 268, 269}, colourLine[3] = {881, 883, 885}, fontLine[3] = {887, 889, 891},
                       sizeLine[3] = {888, 890, 892};
  if (which < 1 || which > 3) return;
  const int k = which - 1;
  const ScribeSettings &s = G().settings;
  TextControl *t = TXTextControl1;
  const QString name = t->fontName();
  const double size = t->fontSize();
  const long fore = t->foreColor(), back = t->textBkColor();
  const QString text = s.text(textLine[k]);
  if (!text.isEmpty()) {
    if (!s.text(fontLine[k]).isEmpty()) t->setFontName(s.text(fontLine[k]));
    if (s.number(sizeLine[k]) > 0) t->setFontSize(double(s.number(sizeLine[k])));
    t->setForeColor(long(s.number(colourLine[k])));
    t->setSelText(text);
    t->setSelStart(t->selStart() + t->selLength());
  }
  // The line goes on in the caret's own format.
  if (!name.isEmpty()) t->setFontName(name);
  if (size > 0) t->setFontSize(size);
  if (fore >= 0) t->setForeColor(fore);
  t->setTextBkColor(back);
  t->setSelText(QStringLiteral("\r\n"));
  t->setSelStart(t->selStart() + t->selLength());
  markAltered(this);
}

void DocumentWindow::ZoomStep(int direction) {
  TextControl *t = TXTextControl1;
  if (t->selLength() > 0) {
    const double size = t->fontSize();
    if (size > 0) {
      t->setFontSize(std::max(1.0, size + 2 * direction));
      markAltered(this);
    }
    return;
  }
  const int zoom = t->zoomFactor();
  const int next = direction > 0 ? zoomStepIn(zoom) : zoomStepOut(zoom);
  t->setZoomFactor(next);
  G().settings.set(line::DefaultZoom, next);
  // The zoom box shows the new step.
  if (auto *main = dynamic_cast<ScribeMainWindow *>(G().frame)) main->SyncZoomCombo();
}

// The zoom of the present view, in its label and in the settings line a
// new window's view starts from.
void DocumentWindow::KeepViewZoom(int zoom) {
  const bool page = TXTextControl1->viewMode() == TextControl::PageView;
  (page ? lblPageModeZoom : lblDraftModeZoom)->setText(QString::number(zoom));
  G().settings.set(page ? line::PageViewZoom : line::DraftViewZoom, zoom);
}

void DocumentWindow::BlitzFind(int direction) {
  const QString needle = G().settings.text(line::BlitzFindString);
  TextControl *t = TXTextControl1;
  if (direction != blitzDirection_) blitzResult_ = 0;
  t->setFocus();
  if (blitzResult_ < 0) {
    // Nothing found last time: back to the last hit.
    t->setSelStart(std::min(blitzHit_, t->textLength()));
    t->setSelLength(int(needle.size()));
  } else {
    // Past the current hit, as an arrow key would move the caret.
    const int start = t->selStart(), length = t->selLength();
    const int caret = direction == 1 ? (length > 0 ? start + length : start + 1) : (length > 0 ? start : start - 1);
    t->setSelStart(std::clamp(caret, 0, t->textLength()));
  }
  blitzResult_ = needle.isEmpty() ? -1 : t->find(needle, -1, direction == 1 ? 16 : 17);
  blitzDirection_ = direction;
  if (blitzResult_ >= 0) blitzHit_ = blitzResult_;
}

// --- The command table ------------------------------------------------------------

void DocumentWindow::addEditingCommands() {
  auto &c = commands_;
  TextControl *t = TXTextControl1;
  auto focus = [] { FocusActiveText(); };
  c[QStringLiteral("mnuEdit_Copy_Clack")] = [t, focus] { t->copy(); focus(); };
  c[QStringLiteral("mnuEdit_Cut_Clack")] = [this, t, focus] {
    markAltered(this);
    t->cut();
    focus();
  };
  c[QStringLiteral("CutSelection")] = c[QStringLiteral("mnuEdit_Cut_Clack")];
  // Nothing to paste leaves the selection: it is not deleted for an empty paste.
  c[QStringLiteral("UnformattedCopy")] = [t] {
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty()) t->setSelText(plainTextAsParagraphs(text));
  };
  c[QStringLiteral("mnuEdit_SelectAll_Clack")] = [t, focus] { t->selectAll(); focus(); };
  c[QStringLiteral("SelectAllText")] = [t] {
    t->setSelStart(0);
    t->setSelLength(-1);
  };
  c[QStringLiteral("mnuUndo_Clack")] = [t, focus] { t->undo(); focus(); };
  c[QStringLiteral("mnuEdit_Undo_Clack")] = [t] { t->undo(); };
  c[QStringLiteral("mnuRedo_Clack")] = [t, focus] { t->redo(); focus(); };
  c[QStringLiteral("DoStringFind")] = [this] { frmFindString::showModal(window()); };
  auto openFind = [this, t](int replaceMode) {
    const QString selected = t->selText();
    const int outset = t->selStart();
    if (replaceMode == 1 && t->selLength() > 0) t->setSelStart(t->selStart() + t->selLength());
    findState().Replaced = false;
    const bool altered = t->dataChanged();
    const int revision = t->document()->revision();
    frmFindForm::showModal(replaceMode, selected.size() >= 1 && selected.size() <= 127 ? selected : QString(), window());
    // A search that changed nothing leaves the altered mark as it was; one
    // that replaced keeps the mark its change set.
    if (replaceMode == 0 && t->document()->revision() == revision) t->setDataChanged(altered);
    if (replaceMode == 1 && findState().FollowUpCommand == 0 &&
        msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question) == mb::Yes)
      t->setSelStart(std::min(outset, t->textLength()));
    if (findState().FollowUpCommand == 99) {
      findState().FollowUpCommand = 0;
      ShowReplaceSections(t, window());
    }
    if (findState().FollowUpCommand == 101) {
      findState().FollowUpCommand = 0;
      t->setSelStart(0);
      frmAsciiToUnicode::showModal(t, window());
    }
    findState().FollowUpCommand = 0;
  };
  c[QStringLiteral("mnuEdit_ExtendedSearch_Clack")] = [openFind] { openFind(0); };
  c[QStringLiteral("mnuEdit_ExtendedReplace_Clack")] = [openFind, focus] { openFind(1); focus(); };
  // The component's own find and replace; a text it changed is altered.
  c[QStringLiteral("mnuEdit_Replace_Clack")] = [this, t] {
    const int revision = t->document()->revision();
    FindReplaceDialog::run(*t, window());
    if (t->document()->revision() != revision) markAltered(this);
  };
  c[QStringLiteral("mnuEdit_Date_Clack")] = [this, t, focus] {
    if (const QString date = frmDateType::chooseText(window()); !date.isEmpty()) {
      t->setSelText(date);
      markAltered(this);
    }
    focus();
  };
  // The storage area collects the selection (when there is one) and
  // inserts back into this document.
  c[QStringLiteral("mnuEdit_ViewClipboard_Clack")] = [t, focus] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("ClipInsertTarget"), 0);
    h.setValue(QStringLiteral("ClipDepositKind"), 2);
    h.setValue(QStringLiteral("ClipDepositText"), t->selLength() > 0 ? QString::fromUtf8(t->rtfSelText()) : QString());
    h.showStorageArea();
    focus();
  };
  c[QStringLiteral("mnuEdit_ViewAndPaste_Clack")] = [focus] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("CallerCode"), 0);
    h.DialogResult = 0;
    h.showClipboardViewer();
    h.DialogResult = 0;
    focus();
  };
  c[QStringLiteral("mnuQuickUndelete_Clack")] = [this] { ShowQuickUndelete(window()); };
  c[QStringLiteral("mnuInsert_FormattedString_Clack")] = [this, focus] {
    // From an open panel it comes modal, as the panels' windows do;
    // otherwise beside the text, which the user goes on writing.
    const bool modal = G().ModalPanelOpen == 1;
    ShowScribeMiniTexts(window(), modal);
    if (modal) focus();
  };
  c[QStringLiteral("mnuInsert_Break_Clack")] = [this, t] { frmInsertBreak::showModal(t, window()); };
  c[QStringLiteral("mnuInsert_FromSymbolTables_Clack")] = [this, t] { frmSymbolTables::showModal(t, 0, window()); };
  // The macro editor is modeless: the text keeps working beside it.
  c[QStringLiteral("mnuFormat_Macro_Clack")] = [this] { showMacroEditor(window()); };
  c[QStringLiteral("mnuStr_ConvertTextToWord_Clack")] = [] { ConvertTextToWord(); };
  // Modeless beside the text; over a modal window (saving options) modal.
  c[QStringLiteral("mnuWindow_Thumbnails_Clack")] = [this] {
    frmThumbnails::open(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window(),
                        QApplication::activeModalWidget() != nullptr);
  };
  c[QStringLiteral("mnuInsert_AltMacro_Clack")] = [this] {
    frmAltMacro::showModal(window());
    FocusActiveText();
  };
  c[QStringLiteral("mnuFormat_ParagraphSpacing_Clack")] = [focus] {
    // The menu hands the result to no one: a later focus must not take it
    // for a window's "done".
    SetDialogStatus(0);
    ShowParagraphSpacing();
    SetDialogStatus(0);
    focus();
  };
  c[QStringLiteral("mnuFormat_Frames_Clack")] = [this, t, focus] {
    frmFramesDlg::showModal(t, window(), [this, t](TextControl *) {
      if (t->textFrameInsert(TextControl::TextFrameSpec{})) markAltered(this);
    });
    focus();
  };
  c[QStringLiteral("mnuSmallStrings_Clack")] = c[QStringLiteral("mnuInsert_SmallStrings_Clack")];
  c[QStringLiteral("mnuInsert_Table_Clack")] = [this] { mnuInsert_Table_Clack(this); };
  c[QStringLiteral("mnuFormat_TablePosition_Clack")] = [this] { mnuFormat_TablePosition_Clack(this); };
  c[QStringLiteral("mnuFormat_TableToTextDb_Clack")] = [this] { TableToTextDatabase(this); };
  c[QStringLiteral("mnuFormat_TableToText_Clack")] = [this] { mnuFormat_TableToText_Clack(); };
  c[QStringLiteral("mnuFormat_SelTextToTable_Clack")] = [this] { mnuFormat_SelTextToTable_Clack(this); };
  c[QStringLiteral("mnuFormat_TableToListView_Clack")] = [this] { mnuFormat_TableToListView_Clack(this); };
  c[QStringLiteral("mnuView_TableGridLines_Clack")] = [t] {
    t->setTableGridlines(!t->tableGridlines());
    G().settings.set(line::TableGridLines, t->tableGridlines() ? 1 : 0);
  };
  c[QStringLiteral("MakeBoxTable")] = [this, t, focus] {
    const int id = t->tableInsert(1, 1);
    if (id > 0) {
      t->setTableCellAttribute(id, 1, 1, 2, 3);
      t->setTableCellAttribute(id, 1, 1, 9, 180);
      t->setTableCellAttribute(id, 1, 1, 11, 200);
      t->setTableCellAttribute(id, 1, 1, 10, 180);
      t->setTableCellAttribute(id, 1, 1, 12, 180);
      // A line end one character back, the caret before it.
      t->setSelLength(0);
      t->setSelStart(std::max(0, t->selStart() - 1));
      t->setSelText(QStringLiteral("\r\n"));
      t->setSelStart(std::max(0, t->selStart() + t->selLength() - 1));
      t->setSelLength(0);
      markAltered(this);
    }
    focus();
  };
  c[QStringLiteral("mnuFormat_DeleteTableLines_Clack")] = [focus] {
    DeleteTableRows();
    focus();
  };
  c[QStringLiteral("mnuFile_PageSetup_Clack")] = [this] { ShowPageSetup([this](int direction) { ShiftLeftMargin(direction); }); };
  c[QStringLiteral("mnuFormat_PgSetup_Clack")] = c[QStringLiteral("mnuFile_PageSetup_Clack")];
  c[QStringLiteral("ShowPageSetup")] = c[QStringLiteral("mnuFile_PageSetup_Clack")];
  // Ctrl+F7: the structure tree at once, or with line 1066 on the chooser
  // of the structure operations; a row of a window not built says so.
  c[QStringLiteral("mnuMerge_GenStruct_Clack")] = [this] {
    if (G().settings.number(1066) <= 0) {
      frmDocStruct::showForActiveText(window());
      return;
    }
    SetDialogStatus(0);
    frmStructureOpSelect::showModal(window());
    const int row = DialogStatus();
    SetDialogStatus(0);
    static const char *const commands[] = {
        nullptr, "mnuMerge_Outline_Clack", "mnuMerge_EnterToC_Clack", "mnuView_ReorderSections_Clack",
        "mnuStr_SectionsWords_Clack", "mnuStr_TotalWordList_Clack", "mnuStr_WordStatistics_Clack",
        "ShowFirstLinesModal", "ShowKeywordsModal", "mnuView_EnterKeyWord_Clack",
        "mnuStr_TextSections_Clack", "mnuView_MarkSection_Clack", "mnuView_TextDb_Clack", "mnuMisc_Text_Clack",
    };
    if (row == 1) frmDocStruct::showForActiveText(window());
    else if (row >= 2 && row <= 14) runKeyCommand(QLatin1String(commands[row - 1]));
    SetDialogStatus(0);
  };
  // Shift+F3: the statistics of the selection, the text up to the caret or
  // the whole text; the focus goes back to the text afterwards.
  c[QStringLiteral("mnuStr_WordStatistics_Clack")] = [this, focus] {
    frmStatistics::showModal(TXTextControl1, caption(), window());
    focus();
  };
  // Ctrl+Shift+W, the tool bar's "Word count" and the context menus'
  // "&Words  in text": the word counts so far and over all texts.
  c[QStringLiteral("ShowWordCount")] = [this] {
    frmWordsSoFar::showModal(TXTextControl1, caption(), window());
    FocusActiveText();
  };
  c[QStringLiteral("WordsSoFar")] = c[QStringLiteral("ShowWordCount")];
  // Shift+F8: the words of every section, beside the text.
  c[QStringLiteral("mnuStr_SectionsWords_Clack")] = [this] { frmSectionsWords::showWindow(window()); };
  // Alt+Shift+F5: the sections the text's breaks divide, beside the text.
  c[QStringLiteral("mnuInsert_ShowDivisions_Clack")] = [this] { frmSections::showWindow(window()); };
  // Shift+F7: blocks cut out of the text count as a change of it.
  c[QStringLiteral("mnuStr_TextSections_Clack")] = [this] {
    if (frmTextSections::showModal(*TXTextControl1, window()) == 1) markAltered(this);
    FocusActiveText();
  };
  // The word list of the whole text; the focus goes back to the text.
  c[QStringLiteral("mnuStr_TotalWordList_Clack")] = [this] {
    frmTotalWordList::showModal(TXTextControl1, caption(), window());
    FocusActiveText();
  };
  // The reference check works on a copy of the whole text, beside it.
  c[QStringLiteral("mnuMisc_CollectRefs_Clack")] = [this] { frmCollectRefs::showFor(TXTextControl1, caption(), window()); };
  c[QStringLiteral("mnuMisc_ManageRefs_Clack")] = [this] { frmManageReferences::showWindow(window()); };
  c[QStringLiteral("mnuView_PDF_Preview_Clack")] = [] { PreviewActiveDocumentAsPdf(); };
  c[QStringLiteral("btnPDFPreview_Clack")] = c[QStringLiteral("mnuView_PDF_Preview_Clack")];
  c[QStringLiteral("mnuMerge_CleanText_Clack")] = [this] { CleanTextNow(); };
  c[QStringLiteral("RemoveLineEnds")] = [this] { RemoveLineEnds(); };
  c[QStringLiteral("ShowCleanLineEnds")] = [this] {
    if (frmCleanLineEnds::ask(TXTextControl1, window()) == kExecuteLineEndsNow) RemoveLineEnds();
  };
  c[QStringLiteral("ShowStrikethruWindow")] = [this] { frmStrikethru::showModal(TXTextControl1, window()); };
  c[QStringLiteral("LineFeedsToNewLines")] = [this] { LineFeedsToNewLines(); };
  c[QStringLiteral("mnuEdit_AutoReplace_Clack")] = [this] {
    TextControl *t = TXTextControl1;
    // The replacing runs from the caret, after a selection; the caret
    // comes back afterwards, when asked to after a question.
    if (t->selLength() > 0) t->setSelStart(t->selStart() + t->selLength());
    const int outset = t->selStart();
    if (ShowAutoReplace(*t, window())) markAltered(this);
    if (G().settings.number(kConfirmAutoReplaceLine) != 1 ||
        msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question) == mb::Yes) {
      t->setSelStart(std::min(outset, t->textLength()));
      ScrollToCharPosition(t, t->selStart(), 0);
    }
    FocusActiveText();
  };
  c[QStringLiteral("mnuFormat_AutoCorrect_Clack")] = [this] {
    ShowAutoCorrection(window());
    FocusActiveText();
  };
  c[QStringLiteral("mnuFormat_SortSelection_Clack")] = [this] { SortSelectionNow(); };
  c[QStringLiteral("SortSelectionNow")] = [this] { SortSelectionNow(); };
  c[QStringLiteral("mnuView_ControlChars_Clack")] = [t, focus] { t->setControlChars(!t->controlChars()); focus(); };
  c[QStringLiteral("ToggleControlChars")] = [t] { t->setControlChars(!t->controlChars()); };
  c[QStringLiteral("mnuView_ViewMode_Clack")] = [this] { ToggleViewMode(); };
  // The running header is written where it shows: a text in draft view
  // goes to page view first.
  c[QStringLiteral("mnuFile_RunningHeader_Clack")] = [this] {
    if (TXTextControl1->viewMode() != TextControl::PageView) ToggleViewMode();
    frmRunningHeader::showModal(*TXTextControl1, window());
    if (TXTextControl1->dataChanged()) MarkActiveTextAltered();
    FocusActiveText();
  };
  c[QStringLiteral("ToggleMaximized")] = [this] { setMaximisedDocument(!isMaximisedDocument()); };
  c[QStringLiteral("CloseDocument")] = [this] {
    if (QMdiSubWindow *sub = subWindow()) QTimer::singleShot(0, sub, &QWidget::close);
  };
  auto toggle = [this, t](int (TextControl::*get)() const, void (TextControl::*set)(int)) {
    return [this, t, get, set] {
      (t->*set)((t->*get)() == 1 ? 0 : 1);
      markAltered(this);
    };
  };
  c[QStringLiteral("ToggleBold")] = toggle(&TextControl::fontBold, &TextControl::setFontBold);
  c[QStringLiteral("ToggleItalic")] = toggle(&TextControl::fontItalic, &TextControl::setFontItalic);
  c[QStringLiteral("ToggleUnderline")] = toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline);
  c[QStringLiteral("ToggleStrikethru")] = toggle(&TextControl::fontStrikethru, &TextControl::setFontStrikethru);
  auto changeCase = [this, t](bool upper) {
    return [this, t, upper] {
      const int start = t->selStart(), length = t->selLength();
      if (length == 0) return;
      if (ReplaceSelectionCharacters(*t, [upper](const QString &s) { return upper ? s.toUpper() : s.toLower(); }))
        markAltered(this);
      else {
        t->setSelStart(start);
        t->setSelLength(length);
      }
    };
  };
  c[QStringLiteral("UpperCaseSelection")] = changeCase(true);
  c[QStringLiteral("LowerCaseSelection")] = changeCase(false);
  // The comment marker (line 77) before the selection, marker and
  // selection in the marker colours (lines 317 and 341).
  c[QStringLiteral("InsertCommentMarker")] = [this, t] {
    const QString marker = G().settings.text(line::CommentMarker);
    if (!marker.isEmpty()) {
      // The marker's length in the text's positions (one beyond the basic
      // plane is two units of the string).
      const int s = t->selStart(), n = t->selLength(), m = controlLength(marker);
      UndoStepRun undo(*t);
      undo.edit([&] {
        t->setFontBold(0);
        t->setFontItalic(0);
        t->setSelLength(0);
        t->setSelText(marker);
      });
      undo.edit([&] {
        t->setSelStart(s);
        t->setSelLength(n + m);
        t->setForeColor(long(G().settings.number(kMarkerTextColourLine)));
        // A background never chosen (0) would hide the black marker.
        if (const long back = long(G().settings.number(kMarkerBackColourLine)); back > 0) t->setTextBkColor(back);
      });
      t->setSelStart(s + m);
      t->setSelLength(0);
      markAltered(this);
    }
    FocusActiveText();
  };
  // The zoom box: only a value of the zoom list is taken, and only once
  // the window has been activated; the zoom of the present view keeps it.
  c[QStringLiteral("cboZoom_Clack")] = [this, t] {
    auto *main = dynamic_cast<ScribeMainWindow *>(G().frame);
    if (FirstActivation != 0 || !main) {
      FocusActiveText();
      return;
    }
    const QString text = main->cboZoom->currentText().trimmed();
    const int zoom = QString(text).remove(QLatin1Char('%')).trimmed().toInt();
    bool listed = false;
    for (const char *caption : kZoomItemCaptions) listed = listed || QString::fromLatin1(caption).chopped(1).toInt() == zoom;
    if (listed) {
      t->setZoomFactor(zoom);
      KeepViewZoom(zoom);
    }
    FocusActiveText();
  };
  c[QStringLiteral("mnuBriefHelp_Clack")] = [this] {
    ShowScribeBriefHelp(true, window());
    FocusActiveText();
  };
  c[QStringLiteral("EnterQuotes1")] = [this] { EnterPair(QStringLiteral("\u2018\u2019")); };
  c[QStringLiteral("EnterBrackets0")] = [this] { EnterPair(QStringLiteral("//")); };
  c[QStringLiteral("EnterBrackets1")] = [this] { EnterPair(QStringLiteral("[]")); };
  c[QStringLiteral("EnterBrackets2")] = [this] { EnterPair(QStringLiteral("{}")); };
  // The base line by the superscript offset of the settings (subscript
  // its negative); an offset of 0 leaves the type on the line.
  c[QStringLiteral("SetSuperscript")] = [this, t] {
    t->setBaseLine(int(G().settings.number(line::SuperscriptOffset)));
    markAltered(this);
  };
  c[QStringLiteral("SetSubscript")] = [this, t] {
    t->setBaseLine(-int(G().settings.number(line::SuperscriptOffset)));
    markAltered(this);
  };
  // Ctrl+1, Edit "Font &name and size": the quick font window with the
  // selection's styles ticked; what it hands back goes on the selection.
  auto quickNameSize = [this, t] {
    const std::array<int, 4> styles{t->fontBold(), t->fontItalic(), t->fontUnderline(), t->fontStrikethru()};
    std::array<int, 7> flags{styles[0] == 1, styles[1] == 1, styles[2] == 1, styles[3] == 1, 0, 0, 0};
    // A base line of 0 leaves both boxes as the record had them (clear).
    if (t->baseLine() > 0) flags[4] = 1;
    if (t->baseLine() < 0) flags[5] = 1;
    const QString size = t->fontSize() > 0 ? QString::number(qRound(t->fontSize())) : QString();
    const bool raisedOrLowered = flags[4] == 1 || flags[5] == 1;
    Host &h = Host::current();
    h.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(t));
    h.setValue(QStringLiteral("CallerCode"), 0);
    h.setValue(QStringLiteral("ColoursChosen"), 0);
    h.setValue(QStringLiteral("QuickFontLineSet"), 0);
    h.setValue(QStringLiteral("SubSuperOffset"), int(G().settings.number(line::SuperscriptOffset)));
    const QuickFontChoice choice = frmQuickNameSize::ask(t->fontName(), size, flags, window());
    h.setValue(QStringLiteral("QuickFontTarget"), QVariant());
    // A paragraph line or the colours of "Set co&lours" went on the text
    // while the window was open.
    if (h.value(QStringLiteral("QuickFontLineSet")).toInt() == 1 ||
        (!choice.accepted && h.value(QStringLiteral("ColoursChosen")).toInt() == 1))
      markAltered(this);
    if (choice.allSymbols) {
      // "All s&ymbols": the text's own symbol dialog in its place.
      if (SymbolDialog::run(*t, window())) markAltered(this);
      FocusActiveText();
      return;
    }
    if (!choice.accepted) {
      FocusActiveText();
      return;
    }
    t->setFocus();
    G().settings.set(line::SuperscriptOffset, choice.subSuperOffset);
    {
      // What the window asked for is one step to undo.
      QTextCursor step(t->document());
      step.beginEditBlock();
      const auto stepEnd = qScopeGuard([&step] { step.endEditBlock(); });
      ApplyQuickParagraphChoice(*t);
      if (!choice.fontName.isEmpty()) t->setFontName(choice.fontName);
      if (choice.size > 0) t->setFontSize(choice.size);
      if (choice.styleCode == 1) {
        run(QStringLiteral("ClearCharacterFormatting"));
      } else if (!choice.noStyleChange) {
        if (choice.useColour) t->setForeColor(choice.colour);
        SetQuickFontStyles(*t, {flags[0], flags[1], flags[2], flags[3]});
        // The window's own offset goes up for superscript, down for subscript.
        if (flags[4] == 1) t->setBaseLine(choice.subSuperOffset);
        if (flags[5] == 1) t->setBaseLine(-choice.subSuperOffset);
        // Both boxes clear: the line again only where the window opened
        // with one ticked.  A selection that begins on the line opens with
        // both clear, and the raised or lowered characters further on keep
        // their place.
        if (flags[4] != 1 && flags[5] != 1 && raisedOrLowered) t->setBaseLine(0);
        switch (choice.styleCode) {
          case 2: run(QStringLiteral("UpperCaseSelection")); break;
          case 3: run(QStringLiteral("LowerCaseSelection")); break;
          case 4: {
            // Positions count a character outside the BMP once, the string twice.
            const QString all = t->text();
            const qsizetype at = StringPositions(all).index(t->selStart());
            const QString before = at > 0 ? all.mid(at - 1, 1) : QString();
            ReplaceSelectionCharacters(*t, [&before](const QString &x) { return TitleCaseText(x, before); });
            break;
          }
          case 5:
            t->setSmallCaps(1);
            ReplaceSelectionCharacters(*t, [](const QString &x) { return x.toLower(); });
            break;
          default: break;
        }
      }
    }
    markAltered(this);
    FocusActiveText();
  };
  c[QStringLiteral("ShowQuickNameSize")] = quickNameSize;
  c[QStringLiteral("mnuEdit_NameSize_Clack")] = quickNameSize;
  // Insert "Insert text &frame": a frame of 6000 by 3000 twips at the
  // caret, with a thin border and 100 twips to the text round it, made by
  // the text control so that the text's file keeps it.
  c[QStringLiteral("mnuInsert_TextFrame_Clack")] = [this, t] {
    TextControl::TextFrameSpec frame;
    frame.width = 6000;
    frame.height = 3000;
    frame.style = 3;
    if (t->textFrameInsert(frame)) markAltered(this);
    FocusActiveText();
  };
  // "&More symbols" (Ctrl+Alt+Y): the text's own symbol dialog.
  c[QStringLiteral("mnuMoreSymbols_Clack")] = [this, t] {
    if (SymbolDialog::run(*t, window())) markAltered(this);
    t->setFocus();
  };
  c[QStringLiteral("ApplyDefaultFont")] = [this, t] {
    vh::ApplyDefaultFont(*t);
    markAltered(this);
  };
  c[QStringLiteral("ApplyCustomFont")] = [this, t] {
    vh::ApplyCustomFont(*t);
    markAltered(this);
  };
  c[QStringLiteral("ClearCharacterFormatting")] = [this, t] {
    SetPlainCharacters(*t);
    markAltered(this);
  };
  // Ctrl+Shift+L: small capitals (the selection lowered, each character in
  // its own format), or back to normal capitals.
  c[QStringLiteral("ToggleCapitals")] = [this, t] {
    if (t->smallCaps() == 1) {
      t->setSmallCaps(0);
    } else {
      t->setSmallCaps(1);
      ReplaceSelectionCharacters(*t, [](const QString &s) { return s.toLower(); });
    }
    markAltered(this);
  };
  c[QStringLiteral("SaveAllAltered")] = c[QStringLiteral("mnuFile_SaveAll_Clack")];
  c[QStringLiteral("ExploreActiveFolder")] = [] { ExploreFolder(FolderOfActiveText()); };
  c[QStringLiteral("OpenSmallExplorer")] = [] { OpenSmallExplorer(FolderOfActiveText()); };
  c[QStringLiteral("RunBrowser")] = [] { RunBrowser(QString()); };
  c[QStringLiteral("OpenWebmail")] = [] { OpenWebmail(); };
  c[QStringLiteral("ToggleDesktop")] = [] { ToggleDesktop(); };
  c[QStringLiteral("RunUnavailableProgram")] = [] { RunUnavailableProgram(QString()); };
  c[QStringLiteral("OpenTemplate")] = [] { OpenTemplate(); };
  c[QStringLiteral("mnuEdit_Template_Clack")] = [focus] { OpenTemplate(); focus(); };
  // The component's own dialogs; an applied one alters the text.
  auto componentDialog = [this, t](auto run) {
    return [this, t, run] {
      if (run(*t, window())) markAltered(this);
      FocusActiveText();
    };
  };
  c[QStringLiteral("mnuFormat_Paragraph_Clack")] =
      componentDialog([](TextControl &x, QWidget *w) { return ParagraphDialog::run(x, w); });
  c[QStringLiteral("mnuFormat_Lists_Clack")] =
      componentDialog([](TextControl &x, QWidget *w) { return BulletsNumberingDialog::run(x, w); });
  c[QStringLiteral("mnuEdit_AllFonts_Clack")] = componentDialog([](TextControl &x, QWidget *w) { return FontDialog::run(x, w); });
  c[QStringLiteral("mnuFormat_Table_Clack")] = [this, t] {
    if (t->tableAtInputPos() == 0) {
      WarnNotInTableCell();
      return;
    }
    if (t->tableAttrDialog()) markAltered(this);
    FocusActiveText();
  };
  // Opening the Edit menu: Undo and Redo as the text can take them.
  c[QStringLiteral("mnuEdit_Clack")] = [t] {
    auto *main = dynamic_cast<ScribeMainWindow *>(G().frame);
    if (!main) return;
    if (QAction *undo = main->action(QStringLiteral("mnuUndo"))) undo->setEnabled(t->canUndo());
    if (QAction *redo = main->action(QStringLiteral("mnuRedo"))) redo->setEnabled(t->canRedo());
  };
  // Alt+Z: the remembered zoom, shown in the zoom box and kept as the zoom
  // of the present view.
  c[QStringLiteral("ReturnToDefaultZoom")] = [this, t] {
    if (const int zoom = int(G().settings.number(line::DefaultZoom)); zoom > 0) {
      t->setZoomFactor(zoom);
      KeepViewZoom(zoom);
      LayoutText();
      if (auto *main = dynamic_cast<ScribeMainWindow *>(G().frame)) main->SyncZoomCombo();
    }
    FocusActiveText();
  };
  c[QStringLiteral("KeyPressString1")] = [this] { KeyPressString(1); };
  c[QStringLiteral("KeyPressString2")] = [this] { KeyPressString(2); };
  c[QStringLiteral("KeyPressString3")] = [this] { KeyPressString(3); };
  c[QStringLiteral("ZoomInOrEnlargeFont")] = [this] { ZoomStep(1); };
  c[QStringLiteral("ZoomOutOrShrinkFont")] = [this] { ZoomStep(-1); };
  c[QStringLiteral("BlitzFindOn")] = [this] { BlitzFind(1); };
  c[QStringLiteral("BlitzFindBack")] = [this] { BlitzFind(0); };
  c[QStringLiteral("BlitzFind_Clack")] = [t] {
    t->setFocus();
    const QString needle = G().settings.text(line::BlitzFindString);
    SetDialogStatus(needle.isEmpty() ? -1 : t->find(needle, -1, 0));
  };
  c[QStringLiteral("MenuMisc_MainCommands_Clack")] = [] { RunMainCommand(); };
  c[QStringLiteral("mnuFile_Print_Clack")] = [this] {
    // The output options come first: they print, export instead, or close.
    const int chosen = ShowOutputOptions(this, this);
    if (chosen == 0 || chosen == 77) return;
    if (TXTextControl1->viewMode() != TextControl::PageView) ToggleViewMode();
    PrintText(this);
  };
  c[QStringLiteral("mnuExportToPDF_Clack")] = [this] { ExportTextToPdf(this, this); };
  c[QStringLiteral("mnuEdit_Numbering_Clack")] = [this] {
    frmNumbering::showModal(this);
    TXTextControl1->setFocus();
  };
  c[QStringLiteral("mnuFile_PrintPreview_Clack")] = [this] {
    PrintPreviewForm form;
    form.refusedOutput = pdfOverOpenTextRefusal;
    frmPrintPreview::ShowPreview(*TXTextControl1, this, PageTextFillFor(this), form);
    TXTextControl1->setFocus();
  };
  // The point-of-exit marker's find, which the Main commands list offers
  // beside the chooser: the next marker from the caret on takes the caret.
  c[QStringLiteral("mnuInsert_FindPointOfExit_Clack")] = [t] {
    // The text's string counts a character beyond U+FFFF twice, the
    // caret once.
    const QString text = t->text();
    const StringPositions positions(text);
    const qsizetype at = text.indexOf(kPointOfExitMarker, positions.index(t->selStart()));
    if (at >= 0) {
      t->setSelStart(positions.position(at));
      t->setSelLength(0);
    } else {
      WarnNoStopMarker();
    }
    ScrollToCharPosition(t, t->selStart(), 0);
    FocusActiveText();
  };
}

}  // namespace vh::scribe
