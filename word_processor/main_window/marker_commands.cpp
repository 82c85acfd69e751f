// The document window's colours and colour markers, its keyboard-bound
// editing helpers (indents, letter swapping, the Alt-letter shortcuts, the
// block buffers, the formatting macro), its fields, its go-to keys and held
// positions, and its keyword and table-of-contents markers.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTextDocument>
#include <QTreeWidget>

#include "common/core/text_helpers.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/format_dialogs/text_cleaning.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/text_windows/clip_boxes_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "word_processor/core/alt_shortcuts.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/held_positions.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/editing_aids/force_font_window.h"
#include "word_processor/main_window/held_positions_window.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/scribe_main_window.h"
#include "word_processor/editing_aids/coloured_text_finder.h"
#include "word_processor/editing_aids/macro_window.h"
#include "word_processor/editing_aids/conversion_dialogs.h"
#include "word_processor/main_window/thumbnails_window.h"
#include "word_processor/structure/sections_in_text_window.h"
#include "word_processor/text_stores/mini_texts.h"
#include "word_processor/text_stores/undo_buffers.h"

namespace vh::scribe {

namespace {

namespace ln {
inline constexpr int CtrlPageTarget = 74, CtrlGTarget = 75, JokerString = 76, CommentMarker = 77;
inline constexpr int ForeColour = 271, BackColour = 272, MarkerText = 317, AltGBefore = 318, MarkerBack = 341;
inline constexpr int AltYFore = 457, AltYBack = 458, AltYStrike = 459, AltGFore = 460, AltGBack = 461, AltGAfter = 761;
inline constexpr int SearchBack = 894, SearchFore = 895, FormattingMacro = 344;
inline constexpr int KeywordBegin = 101, KeywordEnd = 102, KeywordBack = 706, KeywordFore = 707;
inline constexpr int TocMarker2 = 132, UseTocMarker2 = 133, GotoChooser = 1086;
inline constexpr int FindChooser = 1063, PasteChooser = 1065, PastePlain = 1067, PasteShowsClipboard = 253;
}  // namespace ln

ScribeSettings &S() { return G().settings; }

void warn(const QString &text) { msgBox(text, mb::OkOnly | mb::Exclamation); }

// A background of 0 was never chosen: it would blacken the text.
void setBackground(TextControl *t, qint64 colour) { t->setTextBkColor(colour > 0 ? long(colour) : -1); }

// The table-of-contents marker in use.
QString activeTocMarker() {
  return S().number(ln::UseTocMarker2) == 1 ? S().text(ln::TocMarker2) : S().text(line::TocMarker);
}

// The held stretch as the quick-reposition window shows it: one line, each
// tab, CR and LF a blank of its own (a paragraph end shows as two).
QString cleanStretch(QString s) {
  for (QChar &c : s)
    if (c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u' ';
  return s;
}

QString noFindText(const QString &s) {
  return QStringLiteral("No (further) find for this string:\t\r\n\r\n\"") + s + QLatin1Char('"');
}

}  // namespace

bool DocumentWindow::HasAssignedAltKey(int key, int shift) {
  const int settingLine = shift == 4 ? altShortcutLine(key) : 0;
  return settingLine != 0 && S().number(settingLine) != 0;
}

bool DocumentWindow::RunAssignedAltKey(int key, int shift) {
  if (!HasAssignedAltKey(key, shift)) return false;
  const int settingLine = altShortcutLine(key);
  const qint64 action = S().number(settingLine);
  if (action < 0 || action > 15) {
    // The key does nothing, as an unknown number asks; the user learns why.
    warn(QStringLiteral("The shortcut of this Alt key (settings line %1) is %2: only 0 to 15 are known, so the key does nothing.")
             .arg(settingLine)
             .arg(action));
    return true;
  }
  runKeyCommand(altShortcutCommand(int(action)));
  return true;
}

// --- Colours -----------------------------------------------------------------

void DocumentWindow::SetForegroundColour() {
  TextControl *t = TXTextControl1;
  Host &host = Host::current();
  host.DialogResult = -1;
  SetDialogStatus(-1);
  host.setValue(QStringLiteral("ColourApplyMode"), 0);
  host.showTextColoursDialog();
  if (host.DialogResult < 0) {
    FocusActiveText();
    return;
  }
  const int mode = host.value(QStringLiteral("ColourApplyMode")).toInt();
  // The window leaves its choice as host values, its lasting ones as kept
  // values (the settings of their roles where the program binds them).
  const int choice = host.keptValue(QStringLiteral("ColourTarget"), 0).toInt();
  const auto colourOr = [&host](const char *name, int settingLine) {
    const QVariant v = host.keptValue(QLatin1String(name));
    return v.isValid() ? v.toLongLong() : S().number(settingLine);
  };
  const auto chosen = [&host](const char *now, const char *last) {
    const QVariant v = host.value(QLatin1String(now));
    return long(v.isValid() ? v.toLongLong() : host.keptValue(QLatin1String(last)).toLongLong());
  };
  // The colours of one choice go back with one undo.
  UndoStepRun undo(*t);
  if (mode == 1) {
    undo.edit([&] {
      if (choice == 0 || choice == 1) t->setForeColor(chosen("TextForeColour", "LastForeColour"));
      if (choice == 0 || choice == 2) t->setTextBkColor(chosen("TextBackColour", "LastBackColour"));
    });
    markTextAltered();
  }
  if (mode == 2 || mode == 3) {
    const int answer = msgBox(QStringLiteral("Apply background colour to entire text?\r\n\r\nNo = only to selected text."),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) {
      FocusActiveText();
      return;
    }
    const long back = long(colourOr("DefaultBackColour", ln::BackColour));
    if (answer == mb::No) {
      undo.edit([&] { t->setTextBkColor(back); });
      markTextAltered();
    } else {
      QPalette p = t->editor()->palette();
      p.setColor(QPalette::Base, colourFromValue(back));
      t->editor()->setPalette(p);
      QPalette own = palette();
      own.setColor(QPalette::Window, colourFromValue(back));
      setPalette(own);
    }
  }
  if ((mode == 3 || mode == 4) && (choice == 0 || choice == 1)) {
    undo.edit([&] { t->setForeColor(long(colourOr("DefaultForeColour", ln::ForeColour))); });
    markTextAltered();
  }
  FocusActiveText();
}

void DocumentWindow::ChooseTextColour() {
  // Black is a colour like any other: only Cancel leaves the text as it is.
  const long initial = G().LastTextColour < 0 ? 0 : G().LastTextColour;
  const long chosen = PickColour(window(), true, initial);
  if (chosen < 0) return;
  G().LastTextColour = chosen;
  TXTextControl1->setForeColor(chosen);
  markTextAltered();
  FocusActiveText();
}

void DocumentWindow::ResetColours() {
  UndoStepRun(*TXTextControl1).edit([this] {
    TXTextControl1->setTextBkColor(0xFFFFFF);
    TXTextControl1->setForeColor(0);
  });
  markTextAltered();
}

void DocumentWindow::ApplyAltYColours() {
  TextControl *t = TXTextControl1;
  UndoStepRun(*t).edit([this, t] {
    t->setForeColor(long(S().number(ln::AltYFore)));
    setBackground(t, S().number(ln::AltYBack));
    t->setFontStrikethru(S().number(ln::AltYStrike) == 1 ? 1 : 0);
  });
  markTextAltered();
}

void DocumentWindow::ColourForAltG() {
  TextControl *t = TXTextControl1;
  const int s = t->selStart(), n = t->selLength();
  const QString before = S().text(ln::AltGBefore), after = S().text(ln::AltGAfter);
  // The symbols' lengths in the text's positions: one beyond the basic
  // plane is two units of the string but one position.
  const int b = controlLength(before), a = controlLength(after);
  // Symbols and colours go back with one undo.
  UndoStepRun undo(*t);
  undo.edit([&] {
    t->setSelLength(0);
    t->setSelStart(s);
    t->setSelText(before);
  });
  // The after-symbol goes after the passage, however long the symbols are.
  undo.edit([&] {
    t->setSelStart(s + b + n);
    t->setSelLength(0);
    t->setSelText(after);
  });
  undo.edit([&] {
    t->setSelStart(s);
    t->setSelLength(b + n + a);
    t->setForeColor(long(S().number(ln::AltGFore)));
    setBackground(t, S().number(ln::AltGBack));
  });
  t->setSelLength(0);
  t->setSelStart(s + b);
  markTextAltered();
}

void DocumentWindow::InsertJokerString() {
  TextControl *t = TXTextControl1;
  const QString joker = S().text(ln::JokerString);
  if (joker.isEmpty()) {
    warn(QStringLiteral("No joker string is set (Edit > \"&Goto options\")."));
    t->setFocus();
    return;
  }
  const int s = t->selStart(), length = controlLength(joker);
  UndoStepRun undo(*t);
  undo.edit([&] { t->setSelText(joker); });
  undo.edit([&] {
    t->setSelStart(s);
    t->setSelLength(length);
    t->setForeColor(long(S().number(ln::MarkerText)));
    setBackground(t, S().number(ln::MarkerBack));
  });
  t->setSelStart(s + length);
  t->setSelLength(0);
  markTextAltered();
  t->setFocus();
}

void DocumentWindow::SaveColoursForSearch() {
  TextControl *t = TXTextControl1;
  S().set(ln::SearchBack, qint64(t->textBkColor()));
  S().set(ln::SearchFore, qint64(t->foreColor()));
  if (msgBox(QStringLiteral("Background and foreground colours saved.\r\nSearch for text with these colours now?"),
             mb::YesNo | mb::Question) == mb::Yes)
    ShowFindColouredText();
}

void DocumentWindow::ShowFindColouredText() {
  if (frmFindColouredText::showModal(*TXTextControl1, window())) markTextAltered();
  FocusActiveText();
}

// --- Editing helpers -------------------------------------------------------------

void DocumentWindow::ToggleHangingIndent() {
  TextControl *t = TXTextControl1;
  UndoStepRun(*t).edit([t] {
    if (t->indentFL() != 0) {
      t->setIndentFL(0);
      t->setIndentL(0);
    } else {
      const int step = G().IndentStep > 0 ? G().IndentStep : 567;
      t->setIndentL(step);
      t->setIndentFL(-step);
    }
  });
  markTextAltered();
  FocusActiveText();
}

void DocumentWindow::SwapCharacters() {
  // At an end of the text, or across a paragraph end, nothing changes; the
  // caret ends after the swapped pair.
  if (SwapCharactersAtCaret(*TXTextControl1)) markTextAltered();
  FocusActiveText();
}

void DocumentWindow::StoreSelectionInBlockBuffer() {
  // The buffers are the shared ones, which the buffers window shows; it
  // opens as the program's buffers command opens it (modal above an open
  // command panel).
  StoreInBlockBuffer(*TXTextControl1, [] { Host::current().showSharedWindow(QStringLiteral("BlockBuffers")); });
  FocusActiveText();
}

void DocumentWindow::ApplyFormattingMacro() {
  switch (S().number(ln::FormattingMacro)) {
    case 1:
      if (TXTextControl1->selLength() == 0) {
        warn(QStringLiteral("No text selected yet!"));
        TXTextControl1->setFocus();
        return;
      }
      {
        // The mode lives in settings line 345.
        CaseWindowForm form;
        form.mode = [] { return int(G().settings.number(345)); };
        form.keepMode = [](int mode) { G().settings.set(345, mode); };
        form.markAltered = [] { MarkActiveTextAltered(); };
        frmCaseAlteration::showModal(TXTextControl1, form, window());
      }
      break;
    case 2:
      runKeyCommand(QStringLiteral("mnuMerge_Outline_Clack"));
      break;
    case 4:
      G().MacroRunning = true;
      RemoveLineEnds();
      G().MacroRunning = false;
      break;
    case 0: {
      // The shared formatting macro in the word processor's form; "&Tabs"
      // picks the width from the tab-width window.
      TextControl *t = TXTextControl1;
      if (keptFormattingMacroOptions().selectWholeText && t->selLength() == 0) {
        t->setSelStart(0);
        t->setSelLength(t->textLength());
      }
      const auto pickTabWidth = [](QWidget *over) {
        // The window opens on the macro's own value; closed without a
        // choice it leaves that value as it was.
        int width = 0;
        if (auto *macro = dynamic_cast<frmFormattingMacro *>(over)) width = macro->lblTabValue->text().toInt();
        if (width <= 0) width = G().IndentStep > 0 ? G().IndentStep : 567;
        TextControl scratch;
        Host::current().setValue(QStringLiteral("TabWidthPickMode"), 99);
        frmTabWidth::showModal(scratch, width, over);
        Host::current().setValue(QStringLiteral("TabWidthPickMode"), 0);
        return width;
      };
      if (frmFormattingMacro::ask(pickTabWidth, window(), FormattingMacroForm::WordProcessor)) {
        RunFormattingMacro(*t, keptFormattingMacroOptions());
        markTextAltered();
      }
      break;
    }
    case 3:
      showMacroEditor(window());
      return;
    default:
      break;
  }
  FocusActiveText();
}

// --- Fields ------------------------------------------------------------------

void DocumentWindow::CreateField() {
  TextControl *t = TXTextControl1;
  if (t->fieldAtInputPos() != 0) {
    warn(QStringLiteral("New field not allowed inside an existing one."));
    t->setFocus();
    return;
  }
  QString proposed;
  if (t->selLength() > 0) {
    // The field editor's label holds no blank, tab or line end at either
    // end: those of the selection stay in the text beside the field, or
    // the field would take them away with the selection it replaces.
    const QString selected = t->selText();
    qsizetype lead = 0, trail = 0;
    while (lead < selected.size() && selected.at(lead).isSpace()) ++lead;
    while (trail < selected.size() - lead && selected.at(selected.size() - 1 - trail).isSpace()) ++trail;
    proposed = selected.mid(lead, selected.size() - lead - trail);
    const int start = t->selStart(), length = t->selLength();
    t->setSelStart(proposed.isEmpty() ? start : start + int(lead));
    t->setSelLength(proposed.isEmpty() ? 0 : length - int(lead + trail));
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldText"), proposed);
  host.setValue(QStringLiteral("FieldEditMode"), 0);
  host.setValue(QStringLiteral("NewFieldKind"), 0);
  host.setValue(QStringLiteral("NewFieldAddress"), QString());
  host.setValue(QStringLiteral("NewFieldRtf"), QByteArray());
  SetDialogStatus(-1);
  if (!host.showSharedWindow(QStringLiteral("ViewEditField"))) {
    ShowOptionUnavailable();
    SetDialogStatus(0);
    t->setFocus();
    return;
  }
  if (DialogStatus() < 0) {
    t->setFocus();
    return;
  }
  SetDialogStatus(0);
  const int s = t->selStart(), n = t->selLength();
  // The new field, its parts, the selection it replaces and its look go
  // back with one undo; each edit still shows in the text before the next.
  UndoStepRun undo(*t);
  // The selection goes only once the field stands: a field that cannot be
  // made leaves the text as it was.
  t->setSelLength(0);
  int id = 0;
  undo.edit([&] { id = t->fieldInsert(QString()); });
  if (id == 0) {
    t->setSelStart(s);
    t->setSelLength(n);
    t->setFocus();
    return;
  }
  t->setFieldCurrent(id);
  const bool link = host.value(QStringLiteral("NewFieldKind")).toInt() == 1;
  // The field editor may have changed the label it was given.
  const QString label = host.value(QStringLiteral("FieldText")).toString();
  const QString fieldText = label.isEmpty() ? proposed : label;
  undo.edit([&] {
    t->setFieldText(fieldText);
    if (link) {
      t->setFieldType(1);
      t->setFieldTypeData(host.value(QStringLiteral("NewFieldAddress")).toString());
    } else {
      t->setFieldType(0);
      t->setFieldData(QString::fromUtf8(host.value(QStringLiteral("NewFieldRtf")).toByteArray()));
    }
  });
  // The selected text now stands after the field: remove it.
  if (n > 0) {
    t->setFieldCurrent(id);
    const int after = t->fieldEnd();
    t->setSelStart(after);
    t->setSelLength(n);
    undo.edit([&] { t->setSelText(QString()); });
  }
  t->setFieldCurrent(id);
  t->setSelStart(t->fieldStart() - 1);
  // The label's length in the text's positions: a character beyond the
  // basic plane is two units of the label but one position.
  t->setSelLength(controlLength(fieldText));
  undo.edit([&] {
    // The field editor's colours (settings lines 805 to 810).
    const FieldColours colours = fieldColours(link);
    t->setTextBkColor(colours.back);
    t->setForeColor(colours.fore);
    t->setFontUnderline(1);
    if (const QString font = S().text(500); !font.isEmpty()) t->setFontName(font);
    if (const qint64 size = S().number(501); size > 0) t->setFontSize(double(size));
    const int shiftBy = int(S().number(line::SuperscriptOffset));
    const qint64 baseMode = S().number(502);
    t->setBaseLine(baseMode == 1 ? shiftBy : baseMode == 2 ? -shiftBy : 0);
  });
  markTextAltered();
  t->setSelLength(0);
  t->setFocus();
}

void DocumentWindow::EditThisField() {
  TextControl *t = TXTextControl1;
  const int id = t->fieldAtInputPos();
  if (id == 0) {
    warn(QStringLiteral("Cursor not within a field."));
    FocusActiveText();
    return;
  }
  t->setFieldCurrent(id);
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldText"), t->fieldText());
  host.setValue(QStringLiteral("FieldNumber"), QString::number(id));
  host.setValue(QStringLiteral("FieldType"), t->fieldType());
  host.setValue(QStringLiteral("FieldData"), t->fieldType() != 0 ? t->fieldTypeData() : t->fieldData());
  host.setValue(QStringLiteral("FieldEditMode"), 1);
  SetDialogStatus(0);
  if (!host.showSharedWindow(QStringLiteral("ViewEditField"))) {
    ShowOptionUnavailable();
  } else if (DialogStatus() >= 0) {
    markTextAltered();
  }
  SetDialogStatus(0);
  FocusActiveText();
}

void DocumentWindow::ShowFieldList(int mode) {
  // Mode 1 lists the anchors and targets only.
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(TXTextControl1));
  host.setValue(QStringLiteral("FieldListFromNotePane"), 0);
  host.setValue(QStringLiteral("FieldListMode"), mode);
  host.setValue(QStringLiteral("FieldListAnchors"), 1);
  // "Edit &field from text": the field at this document's caret in the
  // field editor; a caret just before a field's first letter is on it.
  TextControl *text = TXTextControl1;
  host.setSharedWindow(QStringLiteral("FieldListEditField"), [text, list = window()] {
    Host &h = Host::current();
    int id = text->fieldAtInputPos();
    if (id == 0 && text->selStart() < text->textLength()) {
      const int caret = text->selStart();
      text->setSelStart(caret + 1);
      id = text->fieldAtInputPos();
      text->setSelStart(caret);
    }
    if (id == 0) {
      msgBox(QStringLiteral("No field at the text cursor."), mb::OkOnly | mb::Information);
      return;
    }
    // The editor forgets the text it wrote to; the list still shows it.
    const QVariant listed = h.value(QStringLiteral("FieldTextTarget"));
    const bool edited = EditFieldInEditor(*text, id, list);
    h.setValue(QStringLiteral("FieldTextTarget"), listed);
    h.setValue(QStringLiteral("FieldListEdited"), edited ? 1 : 0);
  });
  // Saved, deleted or edited fields: the document is altered.
  const bool changedBefore = text->dataChanged();
  text->setDataChanged(false);
  if (!host.showSharedWindow(QStringLiteral("FieldList"))) ShowOptionUnavailable();
  if (text->dataChanged()) markTextAltered();
  else text->setDataChanged(changedBefore);
  // The document may go while nothing shows its fields.
  host.setSharedWindow(QStringLiteral("FieldListEditField"), {});
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  host.setValue(QStringLiteral("FieldListMode"), 0);
  host.setValue(QStringLiteral("FieldListAnchors"), 0);
}

void DocumentWindow::SelectFirstEndnote() {
  TextControl *t = TXTextControl1;
  for (int id = t->fieldNext(0); id != 0; id = t->fieldNext(id)) {
    t->setFieldCurrent(id);
    if (t->fieldData() == QLatin1String("1")) {
      t->setSelStart(t->fieldStart() - 1);
      t->setSelLength(t->fieldEnd() - t->fieldStart() + 1);
      FocusActiveText();
      return;
    }
  }
  warn(QStringLiteral("Endnote not found."));
  FocusActiveText();
}

QList<int> DocumentWindow::textFieldsInSelection() const {
  TextControl *t = TXTextControl1;
  QList<int> ids;
  const int from = t->selStart(), to = t->selStart() + t->selLength();
  if (to <= from) return ids;
  const int current = t->fieldCurrent();
  for (int id = t->fieldNext(0); id != 0; id = t->fieldNext(id)) {
    t->setFieldCurrent(id);
    // Field positions count from 1.
    if (t->fieldType() == 0 && t->fieldStart() - 1 >= from && t->fieldStart() - 1 < to) ids << id;
  }
  if (current > 0) t->setFieldCurrent(current);
  return ids;
}

void DocumentWindow::NoteAnchorChange(const QString &event, int fieldId) {
  TextControl *t = TXTextControl1;
  if (fieldId <= 0 || S().number(848) != 1) return;
  t->setFieldCurrent(fieldId);
  if (t->fieldType() != 0) return;
  const QString data = t->fieldData();
  if (data.size() < 2) return;
  const QString target = QLatin1Char('T') + data.mid(1);
  // Every field is compared, the first of the text too.
  int found = 0;
  for (int id = t->fieldNext(0); id != 0 && found == 0; id = t->fieldNext(id)) {
    if (id == fieldId) continue;
    t->setFieldCurrent(id);
    if (t->fieldData() == target) found = id;
  }
  Global &g = G();
  if (found != 0) {
    t->setFieldCurrent(found);
    const QString text = t->text();
    // The field's start is a position, which counts a character beyond
    // U+FFFF once; the text's string counts it twice.
    const qsizetype s = std::clamp(StringPositions(text).index(t->fieldStart() - 1), qsizetype(0), text.size());
    qsizetype end = text.indexOf(QStringLiteral("\n\n"), s);
    if (end < 0) end = text.indexOf(QStringLiteral("\r\n\r\n"), s);
    if (end < 0) end = text.indexOf(QLatin1Char('\n'), s);
    if (end < 0) end = text.indexOf(QLatin1Char('0'), s);
    if (end < 0) end = text.size();
    g.AnchorNotice += text.mid(s, end - s).trimmed() + QStringLiteral("\r\n");
    const QString right = S().text(line::HardNoteRight);
    const qsizetype e = right.isEmpty() ? -1 : text.indexOf(right, s);
    if (e >= 0) (event == QLatin1String("Pasted") ? g.PastedTargets : g.CutTargets) += text.mid(s, e - s) + QLatin1Char(';');
  }
  g.AnchorNotice += QStringLiteral("\r\n");
}

void DocumentWindow::ShowAnchorNotice() {
  Global &g = G();
  if (g.AnchorNotice.trimmed().isEmpty()) {
    g.AnchorNotice.clear();
    return;
  }
  const QString notice = g.AnchorNotice;
  g.AnchorNotice.clear();
  // The viewer takes the notice once and empties the value itself.
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("ShowTextFields"), notice);
  text_viewer::frmShowText::showModal(window());
  host.setValue(QStringLiteral("ShowTextFields"), QString());
}

// --- Go-to keys and held positions ------------------------------------------------

void DocumentWindow::GotoString(const QString &needle, int direction) {
  TextControl *t = TXTextControl1;
  if (needle.isEmpty()) {
    warn(QStringLiteral("The string to go to is empty: nothing is searched (Edit > \"&Goto options\")."));
    FocusActiveText();
    return;
  }
  const QString text = t->text();
  // The search runs in the text's string, where a character beyond the
  // basic plane is two units; the control counts it once.
  const StringPositions positions(text);
  qsizetype at = -1;
  if (direction == 1) {
    at = text.indexOf(needle, positions.index(t->selStart() + t->selLength()));
  } else {
    const qsizetype from = positions.index(t->selStart()) - needle.size();
    at = from < 0 ? -1 : text.lastIndexOf(needle, from);
  }
  if (at < 0) {
    warn(noFindText(needle));
  } else {
    const int position = positions.position(at);
    t->setSelStart(position);
    t->setSelLength(StringPositions::length(needle));
    ScrollToCharPosition(t, position, 0);
  }
  FocusActiveText();
}

void DocumentWindow::GotoTarget(int target, int direction) {
  switch (target) {
    case 1: GotoString(activeTocMarker(), direction); break;
    case 2: GotoString(S().text(ln::CommentMarker), direction); break;
    case 3: GotoString(S().text(ln::JokerString), direction); break;
    case 4: ToggleOutlineFocus(); break;
    case 9:
      // The sections list made afresh: it is not kept up to date while open.
      if (TXTextControl1->viewMode() != TextControl::PageView) ToggleViewMode();
      frmSections::showWindow(window());
      GotoSectionBreak(direction);
      break;
    default:
      warn(QStringLiteral("No goto target is chosen yet (Edit > \"&Goto options\")."));
      FocusActiveText();
      break;
  }
}

void DocumentWindow::GotoSectionBreak(int direction) {
  TextControl *t = TXTextControl1;
  const int caret = t->selStart();
  // The first character after a break is where a section starts; the
  // first section's start is the text's and no break.
  int target = -1, section = 0;
  for (int i = 2; i <= t->sectionCount(); ++i) {
    const int start = t->sectionStart(i);
    if (start < 0) continue;
    if (direction == 1 ? start > caret && target < 0 : start < caret) {
      target = start;
      section = i;
    }
  }
  if (target < 0) {
    // No further break: the break window puts one in.
    runKeyCommand(QStringLiteral("mnuInsert_Break_Clack"));
    FocusActiveText();
    return;
  }
  t->setSelStart(target);
  t->setSelLength(0);
  ScrollToCharPosition(t, target, 0);
  if (frmSections *list = frmSections::instance(); list && section - 1 < list->lstSections->count())
    list->lstSections->setCurrentRow(section - 1);
  FocusActiveText();
}

void DocumentWindow::ToggleOutlineFocus() {
  if (!outlineShown()) {
    MakeOutline();
    return;
  }
  // The window's focus widget, also while the window is not in front.
  if (treeOutlineText->hasFocus() || window()->focusWidget() == treeOutlineText) TXTextControl1->setFocus();
  else treeOutlineText->setFocus();
}

void DocumentWindow::DoCtrlGAction(int direction) {
  int target = int(S().number(ln::CtrlGTarget));
  if (direction == 1 && S().number(ln::GotoChooser) == 1) {
    SetDialogStatus(0);
    frmCtrlGOpSelect::showModal(window());
    const int row = DialogStatus();
    SetDialogStatus(0);
    switch (row) {
      case 1:
        GotoPage();
        if (DialogStatus() == 99) ShowPagesOnRight();
        return;
      case 2: target = 1; break;
      case 3: target = 2; break;
      case 4: target = 3; break;
      case 5: target = 9; break;
      case 6:
        frmCtrl_G::showModal(window());
        FocusActiveText();
        return;
      case 7: ShowHelp(0); return;
      default: return;  // "Close" and Esc
    }
  }
  // With the outline toggle chosen, Shift+Ctrl+G makes the outline anew.
  if (target == 4 && direction != 1) {
    MakeOutline();
    return;
  }
  GotoTarget(target, direction);
}

void DocumentWindow::GotoNextMarker(int direction) {
  const int target = int(S().number(ln::CtrlPageTarget));
  // Ctrl+PageUp/Down has no outline toggle.
  GotoTarget(target == 4 ? 0 : target, direction);
}

void DocumentWindow::ShowPagesOnRight() {
  if (TXTextControl1->viewMode() != TextControl::PageView) ToggleViewMode();
  frmShowPagesOfText::open(window());
}

void DocumentWindow::HoldGotoPosition(int hold) {
  TextControl *t = TXTextControl1;
  const QString text = t->text();
  const int caret = t->selStart();
  // The label names the caret's own line and page.
  const bool pageView = t->viewMode() == TextControl::PageView;
  const int line = t->lineFromChar(caret) + 1;
  const int page = pageView ? t->pageAtPosition(caret) : 0;
  const int p = holdPosition(text, caret);
  // The caret goes to the start of its line when that lies on the same
  // line of the control; in a wrapped paragraph it stays where it was,
  // the line start still the place held.
  const int at = p != caret && t->lineFromChar(p) == t->lineFromChar(caret) ? p : caret;
  t->setSelStart(at);
  t->setSelLength(0);
  const HoldExcerpt excerpt = holdExcerpt(text, at);
  Global &g = G();
  if (hold == 1) {
    g.HoldHandOver = holdDisplayEntry(p, page, line, pageView, excerpt.shown);
    g.HoldHandOverRaw = excerpt.firstLine;
  } else {
    g.HoldHandOver.clear();
    g.HoldHandOverRaw.clear();
  }
  t->setSelLength(0);
  frmHoldPosition::show(window(), g.ModalPanelOpen == 1);
}

void DocumentWindow::DoQuickHoldPosition() {
  TextControl *t = TXTextControl1;
  if (quickHeld_ >= 0) {
    SetDialogStatus(0);
    frmQuickReposition::showModal(quickHeldStretch_, window());
    if (DialogStatus() == 1) {
      // A text shortened since the hold keeps the caret inside it.
      t->setSelStart(std::min(quickHeld_, t->textLength()));
      t->setSelLength(0);
      ScrollToCharPosition(t, t->selStart(), 0);
      quickHeld_ = -1;
      quickHeldStretch_.clear();
    }
    SetDialogStatus(0);
    FocusActiveText();
    return;
  }
  // The caret at the very start is held like any other place.
  quickHeld_ = t->selStart();
  const QString text = t->text();
  // 64 characters of the text, one beyond the basic plane among them.
  const StringPositions positions(text);
  const qsizetype from = positions.index(std::max(0, quickHeld_ - 1));
  quickHeldStretch_ = cleanStretch(text.mid(from, positions.index(std::max(0, quickHeld_ - 1) + 64) - from));
  SetDialogStatus(-1);
  frmQuickReposition::showModal(quickHeldStretch_, window());
  SetDialogStatus(0);
  FocusActiveText();
}

// --- Keyword and table-of-contents markers ----------------------------------------

void DocumentWindow::EnterKeywordMarkers() {
  TextControl *t = TXTextControl1;
  const QString begin = S().text(ln::KeywordBegin), end = S().text(ln::KeywordEnd);
  if (begin.isEmpty() && end.isEmpty()) {
    warn(QStringLiteral("No keyword markers are set: their begin and end strings (settings lines 101 and 102) are both empty."));
    FocusActiveText();
    return;
  }
  const long back = long(S().number(ln::KeywordBack)), fore = long(S().number(ln::KeywordFore));
  auto colour = [&] {
    setBackground(t, back);
    t->setForeColor(fore);
  };
  const int s = t->selStart(), n = t->selLength();
  // A marker's character beyond the basic plane is one place of the text.
  const int b = controlLength(begin), e = controlLength(end);
  // One undo takes the markers and their colours back.
  UndoStepRun undo(*t);
  if (n > 0) undo.edit(colour);
  undo.edit([&] {
    t->setSelStart(s);
    t->setSelLength(0);
    t->setSelText(begin);
  });
  undo.edit([&] {
    t->setSelStart(s);
    t->setSelLength(b);
    t->setFontBold(0);
    t->setFontItalic(0);
    t->setFontUnderline(0);
    colour();
  });
  undo.edit([&] {
    t->setSelStart(s + n + b);
    t->setSelLength(0);
    t->setSelText(end);
  });
  undo.edit([&] {
    t->setSelStart(s + n + b);
    t->setSelLength(e);
    colour();
  });
  // Collapsing the end marker's selection leaves the caret before it:
  // between the two markers when nothing was selected.
  t->setSelLength(0);
  t->setSelStart(s + n + b);
  markTextAltered();
  FocusActiveText();
}

void DocumentWindow::EnterKeywordsAltK() {
  TextControl *t = TXTextControl1;
  const QString begin = S().text(ln::KeywordBegin), end = S().text(ln::KeywordEnd);
  if (begin.isEmpty() && end.isEmpty()) {
    warn(QStringLiteral("No keyword markers are set: their begin and end strings (settings lines 101 and 102) are both empty."));
    FocusActiveText();
    return;
  }
  const int s = t->selStart(), n = t->selLength();
  const QString selected = t->selText();
  // A trailing blank stays outside the keyword.
  const int length = n > 0 && selected.endsWith(QLatin1Char(' ')) ? n - 1 : n;
  const long back = long(S().number(ln::KeywordBack)), fore = long(S().number(ln::KeywordFore));
  // One undo takes the markers and their colours back.
  UndoStepRun undo(*t);
  if (n > 0) undo.edit([&] {
    setBackground(t, back);
    t->setForeColor(fore);
  });
  const auto insertColoured = [&](int at, const QString &marker) {
    undo.edit([&] {
      t->setSelStart(at);
      t->setSelLength(0);
      t->setSelText(marker);
    });
    undo.edit([&] {
      t->setSelStart(at);
      t->setSelLength(controlLength(marker));
      setBackground(t, back);
      t->setForeColor(fore);
    });
  };
  insertColoured(s, begin);
  const int endAt = s + length + controlLength(begin);
  insertColoured(endAt, end);
  t->setSelLength(0);
  t->setSelStart(endAt);
  markTextAltered();
  FocusActiveText();
}

void DocumentWindow::FindNextToCMarker() {
  TextControl *t = TXTextControl1;
  t->setFocus();
  const QString marker = activeTocMarker();
  if (marker.isEmpty()) {
    warn(QStringLiteral("No table-of-contents marker is set."));
    FocusActiveText();
    return;
  }
  // The search runs in the text's string, where a character beyond the
  // basic plane is two units; the control counts it once.  A marker right
  // at the caret is the next one.
  const QString text = t->text();
  const StringPositions positions(text);
  const qsizetype at = text.indexOf(marker, positions.index(t->selStart()));
  if (at >= 0) {
    // One character into the marker, so that the next call finds the next.
    const int behind = positions.position(at) + 1;
    t->setSelStart(behind);
    t->setSelLength(0);
    ScrollToCharPosition(t, behind, 0);
  }
  FocusActiveText();
}

// --- More commands and the find and paste choosers ---------------------------------

void DocumentWindow::RunMoreCommands() {
  SetDialogStatus(0);
  ChosenCommand().clear();
  QApplication::processEvents();
  frmMoreCommands::showModal(window());
  const bool chosen = DialogStatus() == 1;
  const QString code = ChosenCommand();
  SetDialogStatus(0);
  if (chosen) {
    static const char *const kRows[] = {
        "OpenWebmail",           "ExploreActiveFolder",  "ToggleDesktop",         "EnterBrackets0",
        "EnterBrackets1",        "EnterBrackets2",       "EnterQuotes1",          "FollowLinkInText",
        "SaveColoursForSearch",  "ShowFindColouredText", "ShowStrikethruWindow",  "ConvertHtmlMarkupInText",
        "WrapInHtmlCode",        "DoQuickHoldPosition",  "mnuInsert_SectionBreak_Clack", "ShowCleanLineEnds"};
    bool ok = false;
    const int row = code.toInt(&ok);
    // Only the exact codes "1" to "16" run; "22" (Special commands) runs nothing.
    if (ok && row >= 1 && row <= 16 && code == QString::number(row)) runKeyCommand(QLatin1String(kRows[row - 1]));
  }
  FocusActiveText();
}

void DocumentWindow::SearchCommand() {
  // The find window takes the selection as its proposal itself.
  if (S().number(ln::FindChooser) <= 0) {
    runKeyCommand(QStringLiteral("DoStringFind"));
    SetDialogStatus(0);
    return;
  }
  frmFindOpSelect::showModal(window());
  const int row = DialogStatus();
  SetDialogStatus(0);
  static const char *const kRows[] = {"DoStringFind",           "mnuEdit_Replace_Clack",  "mnuEdit_Locate_Clack",
                                      "mnuEdit_ExtendedSearch_Clack", "mnuEdit_ExtendedReplace_Clack",
                                      "mnuEdit_AutoReplace_Clack", "ShowFindColouredText", "mnuMerge_CleanText_Clack",
                                      "ShowStrikethruWindow"};
  if (row >= 1 && row <= 9) runKeyCommand(QLatin1String(kRows[row - 1]));
  else if (row == 10) ShowHelp(0);
  SetDialogStatus(0);
}

void DocumentWindow::PasteIntoText() {
  TextControl *t = TXTextControl1;
  QClipboard *clip = QApplication::clipboard();
  if (S().number(ln::PastePlain) == 1) {
    // Only text, none when the clipboard holds none.
    if (const QString text = clip->text(); !text.isEmpty()) {
      t->setSelText(plainTextAsParagraphs(text));
      markTextAltered();
    }
    return;
  }
  if (S().number(ln::PasteShowsClipboard) == 1) {
    runKeyCommand(QStringLiteral("mnuEdit_ViewAndPaste_Clack"));
    return;
  }
  if (const QMimeData *data = clip->mimeData(); data && data->hasImage() && !data->hasText()) {
    // A bitmap goes back as a device-independent picture before the paste.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    clip->clear();
    clip->setImage(image);
  }
  t->setFocus();
  const int revision = t->document()->revision();
  QList<int> before;
  for (int id = t->fieldNext(0); id != 0; id = t->fieldNext(id)) before << id;
  t->paste();
  if (t->document()->revision() != revision) markTextAltered();
  // Anchors the paste brought: their targets are named.
  for (int id = t->fieldNext(0); id != 0; id = t->fieldNext(id))
    if (!before.contains(id)) NoteAnchorChange(QStringLiteral("Pasted"), id);
  ShowAnchorNotice();
}

void DocumentWindow::PasteCommand() {
  if (S().number(ln::PasteChooser) <= 0) {
    PasteIntoText();
    FocusActiveText();
    SetDialogStatus(0);
    return;
  }
  frmPasteOpSelect::showModal(window());
  const int row = DialogStatus();
  SetDialogStatus(0);
  switch (row) {
    case 1: PasteIntoText(); FocusActiveText(); break;
    case 2: runKeyCommand(QStringLiteral("mnuEdit_ViewAndPaste_Clack")); FocusActiveText(); break;
    case 3: runKeyCommand(QStringLiteral("mnuEdit_ViewClipboard_Clack")); break;
    case 4: frmWinClips::showModalWindow(window()); break;
    case 5: runKeyCommand(QStringLiteral("ShowBlockBuffers")); break;
    case 6: ShowScribeMiniTexts(window(), true); FocusActiveText(); break;
    case 7: runKeyCommand(QStringLiteral("mnuInsert_QuickCopy_Clack")); break;
    case 8: runKeyCommand(QStringLiteral("ShowUndoBuffers")); break;
    case 9: runKeyCommand(QStringLiteral("mnuQuickUndelete_Clack")); FocusActiveText(); break;
    default: break;  // "Close window" and Esc
  }
  SetDialogStatus(0);
}

// --- The command table -----------------------------------------------------------

void DocumentWindow::addMarkerCommands() {
  auto &c = commands_;
  c[QStringLiteral("SetForegroundColour")] = [this] { SetForegroundColour(); };
  c[QStringLiteral("mnuFormat_ForeBackColours_Clack")] = c[QStringLiteral("SetForegroundColour")];
  c[QStringLiteral("mnuFormat_ForeColor_Clack")] = [this] { ChooseTextColour(); };
  c[QStringLiteral("ResetColours")] = [this] { ResetColours(); };
  c[QStringLiteral("NoForeBackColours")] = c[QStringLiteral("ResetColours")];
  c[QStringLiteral("ApplyAltYColours")] = [this] { ApplyAltYColours(); };
  c[QStringLiteral("ColourForAltG")] = [this] { ColourForAltG(); };
  c[QStringLiteral("InsertJokerString")] = [this] { InsertJokerString(); };
  c[QStringLiteral("SaveColoursForSearch")] = [this] { SaveColoursForSearch(); };
  c[QStringLiteral("ShowFindColouredText")] = [this] { ShowFindColouredText(); };
  c[QStringLiteral("ToggleHangingIndent")] = [this] { ToggleHangingIndent(); };
  c[QStringLiteral("SwapCharacters")] = [this] { SwapCharacters(); };
  c[QStringLiteral("StoreSelectionInBlockBuffer")] = [this] { StoreSelectionInBlockBuffer(); };
  c[QStringLiteral("mnuStoreToBuff_Clack")] = c[QStringLiteral("StoreSelectionInBlockBuffer")];
  c[QStringLiteral("ApplyFormattingMacro")] = [this] { ApplyFormattingMacro(); };
  c[QStringLiteral("ShowForceFont")] = [this] { frmForceFont::showModal(window()); };
  c[QStringLiteral("mnuView_InsertField_Clack")] = [this] { CreateField(); };
  c[QStringLiteral("EditThisField")] = [this] { EditThisField(); };
  c[QStringLiteral("mnuView_EditField_Clack")] = c[QStringLiteral("EditThisField")];
  c[QStringLiteral("mnuView_ListAllFields_Clack")] = [this] { ShowFieldList(0); };
  c[QStringLiteral("mnuInsert_BrowseEndnote_Clack")] = [this] { ShowFieldList(1); };
  c[QStringLiteral("SelectFirstEndnote")] = [this] { SelectFirstEndnote(); };
  c[QStringLiteral("DoCtrlGAction1")] = [this] { DoCtrlGAction(1); };
  c[QStringLiteral("DoCtrlGAction0")] = [this] { DoCtrlGAction(0); };
  c[QStringLiteral("GotoNextMarker1")] = [this] { GotoNextMarker(1); };
  c[QStringLiteral("GotoNextMarker0")] = [this] { GotoNextMarker(0); };
  c[QStringLiteral("mnuView_HoldPosition_Clack")] = [this] { HoldGotoPosition(1); };
  c[QStringLiteral("mnuView_GotoPosition_Clack")] = [this] { HoldGotoPosition(0); };
  c[QStringLiteral("DoQuickHoldPosition")] = [this] { DoQuickHoldPosition(); };
  c[QStringLiteral("mnuEdit_Goto_Clack")] = [this] {
    frmCtrl_G::showModal(window());
    FocusActiveText();
  };
  c[QStringLiteral("mnuView_EnterKeyWord_Clack")] = [this] { EnterKeywordMarkers(); };
  c[QStringLiteral("mnuFormat_EnterKeywords")] = [this] { EnterKeywordsAltK(); };
  c[QStringLiteral("mnuView_FindToC_Clack")] = [this] { FindNextToCMarker(); };
  c[QStringLiteral("mnuView_LeftMarginOffset_Clack")] = [this] { frmSetLeftOffset::showModal(this); };
  c[QStringLiteral("MenuMisc_MoreCommands_Clack")] = [this] { RunMoreCommands(); };
  // A cut names the targets of the anchors it takes.
  c[QStringLiteral("mnuEdit_Cut_Clack")] = [this] {
    for (const int id : textFieldsInSelection()) NoteAnchorChange(QStringLiteral("Cut / Deleted"), id);
    markTextAltered();
    TXTextControl1->cut();
    ShowAnchorNotice();
    FocusActiveText();
  };
  c[QStringLiteral("CutSelection")] = c[QStringLiteral("mnuEdit_Cut_Clack")];
  c[QStringLiteral("mnuEdit_Search_Clack")] = [this] { SearchCommand(); };
  c[QStringLiteral("mnuEdit_Paste_Clack")] = [this] { PasteCommand(); };
  // The undo buffers and the block buffers are shared windows; the undo
  // block chosen there replaces the selection.
  c[QStringLiteral("ShowUndoBuffers")] = [this] { ShowUndoBuffers(window()); };
  c[QStringLiteral("mnuUndoBuff_Clack")] = c[QStringLiteral("ShowUndoBuffers")];
  c[QStringLiteral("ShowBlockBuffers")] = [] {
    if (!Host::current().showSharedWindow(QStringLiteral("BlockBuffers"))) ShowOptionUnavailable();
  };
  c[QStringLiteral("mnuBlkBuff_Clack")] = c[QStringLiteral("ShowBlockBuffers")];
}

}  // namespace vh::scribe
