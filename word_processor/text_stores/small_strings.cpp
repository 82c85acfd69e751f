#include "word_processor/text_stores/small_strings.h"

#include <QDir>
#include <QHash>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/control_helpers.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

QHash<int, SmallStringsTarget> &targets() {
  static QHash<int, SmallStringsTarget> map;
  return map;
}

// Every window of the program opens the list in this form.
const bool kFormHandedIn = [] {
  frmSmallStrings::setProgramForm(&ScribeSmallStringsForm);
  return true;
}();

}  // namespace

void SetSmallStringsTarget(int callerCode, SmallStringsTarget target) {
  if (target) targets().insert(callerCode, std::move(target));
  else targets().remove(callerCode);
}

SmallStringsForm ScribeSmallStringsForm() {
  (void)kFormHandedIn;
  SmallStringsForm form;
  auto settings = []() -> ScribeSettings & { return G().settings; };
  form.stringsFile = [settings] { return settings().text(line::SmallStringsFile); };
  form.keepStringsFile = [settings](const QString &path) { settings().set(line::SmallStringsFile, path); };
  form.font = [settings] { return settings().text(line::SmallStringsFont); };
  form.keepFont = [settings](const QString &name) { settings().set(line::SmallStringsFont, name); };
  form.placement = [settings] {
    ScribeSettings &s = settings();
    return TwipsRect{int(s.number(line::SmallStringsLeft)), int(s.number(line::SmallStringsTop)),
                     int(s.number(line::SmallStringsWidth)), int(s.number(line::SmallStringsHeight))};
  };
  form.keepPlacement = [settings](const TwipsRect &place) {
    ScribeSettings &s = settings();
    s.set(line::SmallStringsLeft, place.left);
    s.set(line::SmallStringsTop, place.top);
    s.set(line::SmallStringsWidth, place.width);
    s.set(line::SmallStringsHeight, place.height);
  };
  form.lastRow = [settings] { return int(settings().number(line::SmallStringsRow)); };
  form.keepLastRow = [settings](int row) { settings().set(line::SmallStringsRow, row); };
  form.programFolder = G().programFolder;
  form.mainWindow = G().frame ? G().frame->frameWidget() : nullptr;
  form.formatOf = [](const QString &path) { return TextFormatFromExtension(path, 0); };
  form.chooseFile = [](QWidget *window, const QString &proposed, bool save) {
    return PickFileFromTree(window, QString(), QStringLiteral("*.*"), proposed, save);
  };
  form.reportMissing = [](const QString &path) { ReportMissingFile(path, 0); };
  form.reportWriteError = [](const QString &path, const QString &reason) { ReportFileError(path, false, reason, true); };
  form.showFileInfo = [](const QString &path, QWidget *) { ShowFileInfo(path, nullptr); };
  form.deliver = [](const QString &font, const QString &text) {
    const int code = G().InsertCallerCode;
    if (code != 0 && targets().contains(code)) {
      targets().value(code)(font, text);
      return true;
    }
    if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1) {
      if (!font.isEmpty()) w->TXTextControl1->setFontName(font);
      w->TXTextControl1->setSelText(text);
      return true;
    }
    return false;
  };
  form.unicodeTable = [](TextControl &box, QWidget *window) {
    Global &g = G();
    const int before = g.InsertCallerCode;
    g.InsertCallerCode = 27;
    frmSymbolTables::showModal(&box, 0, window);
    g.InsertCallerCode = before;
  };
  // The character table's pick goes in place of the edit box's selection,
  // in the box's own font.
  form.asciiTable = [](TextControl &box, QWidget *window) {
    const QString chosen = frmASCIIBox::ask({}, window);
    if (!chosen.isEmpty()) box.setSelText(chosen);
  };
  form.optionUnavailable = [] { ShowOptionUnavailable(); };
  form.browser = [] { RunSuiteProgram(G().settings.text(line::BrowserProgram)); };
  form.textEditor = [] { RunTextEditor(); };
  form.smallExplorer = [] { Host::current().runSmallExplorer(FolderOfActiveText()); };
  form.explorer = [] { ExploreFolder(FolderOfActiveText()); };
  form.webmail = [] { OpenWebmail(); };
  form.toggleDesktop = [] { ToggleDesktop(); };
  return form;
}

}  // namespace vh::scribe
