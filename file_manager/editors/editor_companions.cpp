#include "file_manager/editors/editor_companions.h"

#include <QTextEdit>

#include "common/core/host.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/text_windows_host.h"

namespace vh::shelver {
namespace {

// The selection's first characters that the word list is handed.
inline constexpr int kWordListSelectionLimit = 128;
// The small strings' code for the internal editor as their target.
inline constexpr int kSmallStringsEditorTarget = 28;

void focusCompanionText(frm_RTF_HTM &w) { w.ThisTextCtrl->editor()->setFocus(); }

QVariant textTarget(frm_RTF_HTM &w) { return QVariant::fromValue<QObject *>(w.ThisTextCtrl); }

}  // namespace

void ShowTopicalNotesFor(frm_RTF_HTM &w) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalNotesSource"), textTarget(w));
  host.setValue(QStringLiteral("TopicalNotesAltered"), 0);
  host.showTopicalNotes();
  host.setValue(QStringLiteral("TopicalNotesSource"), QVariant());
  if (host.value(QStringLiteral("TopicalNotesAltered"), 0).toInt() == 1) w.TextAltered = true;
  focusCompanionText(w);
}

void WordListFromEditor(frm_RTF_HTM &w) {
  if (WordListIntoText(*w.ThisTextCtrl, kWordListSelectionLimit)) w.TextAltered = true;
  focusCompanionText(w);
}

void ShowSmallStringsFor(frm_RTF_HTM &w) {
  Host &host = Host::current();
  host.DialogResult = kSmallStringsEditorTarget;
  host.setValue(QStringLiteral("SmallStringsTarget"), textTarget(w));
  host.setValue(QStringLiteral("TargetFontSize"), w.ThisTextCtrl->fontSize());
  host.showSmallStrings();
  host.setValue(QStringLiteral("SmallStringsTarget"), QVariant());
  host.DialogResult = 0;
  focusCompanionText(w);
}

void CalculatorFromEditor(frm_RTF_HTM &w) {
  if (CalculateSelection(*w.ThisTextCtrl, &w)) w.TextAltered = true;
  focusCompanionText(w);
}

void ShowShapesAndSymbols(frm_RTF_HTM &w) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("SymbolInsertTarget"), textTarget(w));
  frmElements::showModal(&w);
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  focusCompanionText(w);
}

void ShowUnicodeTableFor(frm_RTF_HTM &w) {
  Host &host = Host::current();
  // The tables serve this text: a result an earlier window left above 9
  // (77 after an export from the output options) would send their symbols
  // nowhere.
  host.DialogResult = 0;
  host.setValue(QStringLiteral("SymbolTableTarget"), textTarget(w));
  host.setValue(QStringLiteral("TargetFontSize"), w.ThisTextCtrl->fontSize());
  host.showUnicodeTable();
  host.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
  focusCompanionText(w);
}

void ShowCharacterTableFor(frm_RTF_HTM &w) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("SymbolInsertTarget"), textTarget(w));
  host.setValue(QStringLiteral("ChosenSymbol"), QString());
  // The editor's table opens in the kept default font, not the text's.
  host.setValue(QStringLiteral("CharTableKeptFontOnly"), 1);
  showSharedCharacterTable(&w);
  host.setValue(QStringLiteral("CharTableKeptFontOnly"), QVariant());
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  if (!host.value(QStringLiteral("ChosenSymbol")).toString().isEmpty()) w.TextAltered = true;
  focusCompanionText(w);
}

}  // namespace vh::shelver
