#include "file_manager/main_window/shelver_small_strings.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/topical_notes_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

constexpr int kStorageAreaCallerCode = 46, kPlainRichTextCallerCode = 1;

const QString kFile = QStringLiteral("SmallStrings.File"), kFont = QStringLiteral("SmallStrings.Font"),
              kFontTwin = QStringLiteral("SmallStrings.FontTwin"), kPlace = QStringLiteral("SmallStrings"),
              kLastRow = QStringLiteral("SmallStrings.LastRow");

// The text an entry goes into, and the mark its window keeps.
std::optional<TextReceiver> receivingText() {
  Host &h = Host::current();
  if (h.DialogResult == kSmallStringsForEditor) {
    auto *text = qobject_cast<TextControl *>(h.value(QStringLiteral("SmallStringsTarget")).value<QObject *>());
    if (text) return TextReceiver{text, {}};
    return std::nullopt;
  }
  // The comment window says so with each opening, so its code goes before
  // a caller code another window may have left behind.
  if (h.DialogResult == kSmallStringsForComment) return textReceiver(kSmallStringsForComment);
  const int caller = h.value(QStringLiteral("CallerCode"), 0).toInt();
  // 1: the plain or rich text window that opened the list receives as it
  // does from the clipboard view.
  if (caller == kTopicalNotesCallerCode || caller == kStorageAreaCallerCode || caller == kPlainRichTextCallerCode)
    return textReceiver(caller);
  return std::nullopt;
}

}  // namespace

void bindSmallStringsSettings(Host &h) {
  const std::pair<QString, int> lines[] = {{kFile, 185},
                                           {kFont, 184},
                                           {kFontTwin, 722},
                                           {kPlace + QStringLiteral(".Left"), 718},
                                           {kPlace + QStringLiteral(".Top"), 719},
                                           {kPlace + QStringLiteral(".Width"), 720},
                                           {kPlace + QStringLiteral(".Height"), 721}};
  for (const auto &[role, line] : lines)
    if (!h.hasSetting(role)) h.bindSetting(role, line);
}

SmallStringsForm ShelverSmallStringsForm(frmFileManager &main) {
  bindSmallStringsSettings(Host::current());
  SmallStringsForm form;
  form.stringsFile = [] { return Host::current().keptValue(kFile).toString(); };
  form.keepStringsFile = [](const QString &path) { Host::current().keepValue(kFile, path); };
  form.font = [] { return Host::current().keptValue(kFont).toString(); };
  form.keepFont = [](const QString &name) {
    Host::current().keepValue(kFont, name);
    Host::current().keepValue(kFontTwin, name);
  };
  form.placement = [&main] {
    TwipsRect place = keptWindowPlacement(kPlace);
    // The screen the main window is on, less its task bars.
    const QScreen *screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (screen) {
      const QRect g = screen->availableGeometry();
      place = SmallStringsPlaceOnScreen(place, TwipsRect{pixelsToTwips(g.left()), pixelsToTwips(g.top()),
                                                         pixelsToTwips(g.width()), pixelsToTwips(g.height())});
    }
    return place;
  };
  form.keepPlacement = [](const TwipsRect &place) {
    Host &h = Host::current();
    h.keepValue(kPlace + QStringLiteral(".Left"), place.left);
    h.keepValue(kPlace + QStringLiteral(".Top"), place.top);
    h.keepValue(kPlace + QStringLiteral(".Width"), place.width);
    h.keepValue(kPlace + QStringLiteral(".Height"), place.height);
  };
  // The row last chosen is reselected at the next opening in this session.
  form.lastRow = [] { return Host::current().value(kLastRow, 0).toInt(); };
  form.keepLastRow = [](int row) { Host::current().setValue(kLastRow, row); };
  form.programFolder = programFolder();
  form.mainWindow = &main;
  form.formatOf = [](const QString &path) { return TextFormatFromExtension(path, 0); };
  form.chooseFile = [](QWidget *, const QString &proposed, bool save) {
    return pickTextWindowFile({save, QStringLiteral("*.*"), save ? QStringLiteral("Save list to disk") : QString(),
                               proposed, QString()})
        .value_or(QString());
  };
  form.reportMissing = [](const QString &path) { ShowCannotLocate(path); };
  form.reportWriteError = [](const QString &path, const QString &reason) { ReportFailedSave(path, reason); };
  form.showFileInfo = [](const QString &path, QWidget *window) { ShowFileInformation(path, window); };
  form.deliver = [](const QString &font, const QString &text) {
    const std::optional<TextReceiver> r = receivingText();
    if (!r || !r->text) return false;
    if (!font.isEmpty()) r->text->setFontName(font);
    r->text->setSelText(text);
    if (r->markAltered) r->markAltered();
    return true;
  };
  form.unicodeTable = [](TextControl &box, QWidget *) {
    Host &h = Host::current();
    // The tables know the list's box by 27; the code that names the text
    // the list serves is back afterwards.
    const QVariant before = h.value(QStringLiteral("SymbolTableTarget"));
    const int result = h.DialogResult;
    h.DialogResult = 27;
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(&box));
    h.setValue(QStringLiteral("TargetFontSize"), box.fontSize());
    h.showUnicodeTable();
    h.setValue(QStringLiteral("SymbolTableTarget"), before);
    h.DialogResult = result;
  };
  form.asciiTable = [](TextControl &box, QWidget *) {
    Host &h = Host::current();
    const QVariant before = h.value(QStringLiteral("SymbolInsertTarget"));
    h.setValue(QStringLiteral("CharTableCaller"), 2);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(&box));
    h.showCharacterTable();
    h.setValue(QStringLiteral("SymbolInsertTarget"), before);
  };
  form.browser = [&main] { RunSuiteProgram(main.settings.text(line::WebBrowser)); };
  form.textEditor = [] { RunTextEditor(); };
  form.smallExplorer = [&main] { Host::current().runSmallExplorer(main.pathBoxFolder()); };
  form.explorer = [&main] { ExploreFolder(main.pathBoxFolder()); };
  form.webmail = [] { OpenWebmail(); };
  form.toggleDesktop = [] { ToggleDesktop(); };
  form.userFolders = [&main] { frmUserFolders::showModal(main, ActiveModalOr(&main)); };
  form.newRichTextDocument = [] { NewRichTextDocument(); };
  return form;
}

}  // namespace vh::shelver
