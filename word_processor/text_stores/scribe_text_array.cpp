#include "word_processor/text_stores/scribe_text_array.h"

#include <QApplication>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
constexpr int kTextArrayMinWidth = 5970, kTextArrayMinHeight = 4000;
}  // namespace

TextArrayEdition ScribeTextArrayEdition() {
  TextArrayEdition e;
  e.commandMenu = true;
  e.restorePlace = [](QWidget *w) {
    ScribeSettings &s = G().settings;
    w->setMinimumSize(twipsToPixels(kTextArrayMinWidth), twipsToPixels(kTextArrayMinHeight));
    const TwipsRect place{int(s.number(line::TextArrayLeft)), int(s.number(line::TextArrayTop)),
                          int(s.number(line::TextArrayWidth)), int(s.number(line::TextArrayHeight))};
    if (place.width > 0 && place.height > 0) restoreWindowPlacement(w, place, Host::current().mainWindow());
    ApplyUserFontToControls(w, 0);
    ApplyWindowStyle(w);
  };
  e.keepPlace = [](QWidget *w) {
    ScribeSettings &s = G().settings;
    const TwipsRect place = placementOf(w);
    s.set(line::TextArrayLeft, place.left);
    s.set(line::TextArrayTop, place.top);
    s.set(line::TextArrayWidth, place.width);
    s.set(line::TextArrayHeight, place.height);
  };
  e.copyToText = [](const QString &text) {
    DocumentWindowBase *w = ActiveDocument();
    if (!w || !w->TXTextControl1) return false;
    // At the caret: the text's selection is not replaced.
    w->TXTextControl1->setSelLength(0);
    w->TXTextControl1->setSelText(text);
    MarkActiveTextAltered();
    return true;
  };
  e.documentSelection = [] {
    DocumentWindowBase *w = ActiveDocument();
    return w && w->TXTextControl1 ? w->TXTextControl1->selText() : QString();
  };
  e.autoSave = [] { return G().settings.number(line::TextArrayAutoSave) == 1; };
  e.keepAutoSave = [](bool on) { G().settings.set(line::TextArrayAutoSave, on ? 1 : 0); };
  e.chooseNewFile = [] {
    const QString chosen = ChooseFileInDialog(2, false, G().settings.text(line::TextArrayFile));
    if (chosen.isEmpty()) return false;
    G().settings.set(line::TextArrayFile, chosen);
    return true;
  };
  e.chooseSaveFile = [](const QString &proposed) {
    return PickFileFromTree(QApplication::activeWindow(), QStringLiteral("Save text array to disk"),
                            QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), proposed, true);
  };
  e.clipboardViewer = [] { ShowClipboardContents(); };
  e.textEditor = [] { RunTextEditor(); };
  e.smallExplorer = [] { Host::current().runSmallExplorer(FolderOfActiveText()); };
  e.explorer = [] { ExploreFolder(FolderOfActiveText()); };
  e.browser = [] { RunSuiteProgram(G().settings.text(line::BrowserProgram)); };
  e.webmail = [] { OpenWebmail(); };
  e.toggleDesktop = [] { ToggleDesktop(); };
  return e;
}

frmListBox *ShowTextArray(QWidget *parent) {
  // Over a modal window of the program the list is modal too, so that it
  // can be reached at all.
  return frmListBox::open(parent, ScribeTextArrayEdition(), QApplication::activeModalWidget() != nullptr);
}

}  // namespace vh::scribe
