// The document window's keyword commands (the keywords window beside the
// text, the keyword entry at the caret) and its list of lines collected
// from the text.

#include <QFileInfo>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keywords_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/main_window/document_window.h"

namespace vh::scribe {

namespace {

TextControl *keywordTargetText() {
  DocumentWindowBase *d = ActiveDocument();
  return d ? d->TXTextControl1 : nullptr;
}

KeywordsEdition scribeKeywordsEdition() {
  KeywordsEdition e;
  e.document = keywordTargetText;
  e.documentName = [] {
    DocumentWindowBase *d = ActiveDocument();
    return d ? d->caption() : QString();
  };
  e.markAltered = [] { MarkActiveTextAltered(); };
  e.hints = {QStringLiteral("Select words in text and press Alt-K to mark as keywords."),
             QStringLiteral("Use Ctrl-Alt-K to enter a keyword in a window for this purpose.")};
  e.colours = true;
  e.removeWithinSelection = true;
  e.recolourOnRemoval = true;
  e.showClipboardAfterCopy = true;
  e.standardFileDialog = [] { return G().settings.number(line::StandardFileDialog) == 1; };
  e.minimumHeightTwips = 4900;
  return e;
}

FirstLinesEdition scribeFirstLinesEdition() {
  FirstLinesEdition e;
  e.wordProcessor = true;
  e.document = keywordTargetText;
  e.marker = [] { return Host::current().setting(QStringLiteral("TocMarkerChar")).toString(); };
  e.folder = [] {
    DocumentWindowBase *d = ActiveDocument();
    if (!d) return QString();
    const QFileInfo file(d->caption());
    return file.absolutePath();
  };
  e.runBrowser = [] { RunProgramWithAddress(G().settings.text(line::BrowserProgram), QString()); };
  e.showHelp = [] { ShowFindReplaceHelp(); };
  return e;
}

}  // namespace

void DocumentWindow::addKeywordCommands() {
  auto &c = commands_;
  // Ctrl+Shift+K: beside the text.
  c[QStringLiteral("MenuTools_KeyWords_Clack")] = [this] { frmKeyWords::showModeless(scribeKeywordsEdition(), window()); };
  // The structure chooser's rows open their windows modally.
  c[QStringLiteral("ShowKeywordsModal")] = [this] {
    frmKeyWords::showModal(scribeKeywordsEdition(), false, window());
    FocusActiveText();
  };
  // Ctrl+Alt+K: a keyword between the markers behind the selection, in the
  // keyword colours.
  c[QStringLiteral("KeywordDoEntry")] = [this] {
    TextControl *t = TXTextControl1;
    KeywordEntryEdition entry;
    entry.showSettings = [](QWidget *parent) { frmKeyWords::showModal(scribeKeywordsEdition(), true, parent); };
    const std::optional<QString> keyword = frmKeywordEntry::ask(t->selText(), entry, window());
    const KeywordMarkers markers = keywordMarkersSetting();
    // Without both markers the keyword would stand in the text unmarked.
    if (keyword && !markers.complete()) msgBox(keywordMarkersMissingText(markers), mb::OkOnly | mb::Exclamation);
    else if (keyword) {
      ControlKeywordText target(*t);
      const QString text = target.text();
      int at = target.index(t->selStart() + t->selLength());
      while (at > 0 && at <= text.size() && text[at - 1] == QLatin1Char(' ')) --at;
      const Host &h = Host::current();
      const long fore = long(h.setting(QStringLiteral("Keywords.ForeColour"), 0).toLongLong());
      const long back = keywordBackgroundOfSetting(long(h.setting(QStringLiteral("Keywords.BackColour"), 0).toLongLong()));
      const int behind = insertKeyword(target, markers, at, *keyword, true, fore, back);
      t->setSelStart(target.position(behind));
      t->setSelLength(0);
      // What is typed next is in the text's own colours again.
      t->setForeColor(-1);
      t->setTextBkColor(-1);
      markTextAltered();
    }
    Host::current().DialogResult = 0;
    FocusActiveText();
  };
  // Alt+Shift+F3: the lines beside the text; the chooser's row modally.
  c[QStringLiteral("mnuStructure_FirstLines_Clack")] = [this] {
    frmGetFirstLines::showModeless(scribeFirstLinesEdition(), window());
  };
  c[QStringLiteral("ShowFirstLinesModal")] = [this] {
    frmGetFirstLines::showModal(scribeFirstLinesEdition(), window());
    FocusActiveText();
  };
}

}  // namespace vh::scribe
