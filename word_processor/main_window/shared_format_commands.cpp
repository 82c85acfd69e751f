// The document window's commands that open the shared format windows: the
// shapes and symbols (Ctrl+3), the character table (Shift+F6), the
// align-and-indent window in its two modes (Ctrl+2, Ctrl+Shift+2) and the
// tab width (Ctrl+T), each on the document's text.

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QLabel>
#include <QUrl>

#include "common/file_dialogs/program_locations_window.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/loaded_files_panel.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/text_windows/document_context_menus.h"
#include "common/text_windows/appearance_window.h"
#include "common/text_windows/parameters_window.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_windows_host.h"
#include "word_processor/annotations/marker_points_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/core/launch_by_type.h"
#include "common/text_windows/quote_conversion.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/lists_and_settings/document_properties_window.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/scribe_main_window.h"
#include "word_processor/editing_aids/macro_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

void ShowScribeAppearance() {
  auto *main = dynamic_cast<ScribeMainWindow *>(Host::current().mainWindow());
  AppearanceOptions options;
  options.folder = G().programFolder;
  const bool accepted = frmAppearance::showModal(options, ActiveModalOr(main)) == 1;
  if (!main) return;
  // The menu font and a scheme used are settings already; the bars and
  // the buttons follow an accepted window.
  ApplyMenuFont(main->menuBar());
  if (accepted) {
    main->ShowToolBarRows(G().settings.number(line::ShowToolBar) != 0);
    main->DisplaySideButtonBar();
    main->ResizeButtons(0);
  }
  FocusActiveText();
}

bool ShowScribeProgramLocations(int mode, QWidget *owner) {
  static const struct {
    const char *caption;
    int line;
  } kPrograms[] = {{"Set your email program", 577},
                   {"Set your internet browser", 638},
                   {"Set your program for video files", 562}};
  if (mode < 1 || mode > 3) return false;
  const auto &p = kPrograms[mode - 1];
  frmLocationsOfProgs::Options o;
  o.caption = QLatin1String(p.caption);
  o.storedPath = G().settings.text(p.line);
  o.windowStyle = true;
  const int line = p.line;
  o.store = [line](const QString &path) { G().settings.set(line, path); };
  o.browse = [owner](const QString &title) -> std::optional<QString> {
    const QString chosen = PickFileFromTree(owner, title, QStringLiteral("*"), QString(), false);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  };
  return frmLocationsOfProgs::showModal(o, owner);
}

// "Handling &quotes": the quote window, then its conversion from the caret
// (or over the selection) of the active text.
static void ConvertQuotesInActiveText(QWidget *owner) {
  // Typing smart quotes is settings line 49.
  QuoteDialogOptions o;
  o.smartTyping = [] { return G().settings.number(49) == 1; };
  o.setSmartTyping = [](bool on) { G().settings.set(49, on ? 1 : 0); };
  o.decorate = [](QWidget *w) { ApplyWindowStyle(w); };
  const int choice = frmConvertQuotes::ask(o, owner);
  DocumentWindowBase *w = ActiveDocument();
  if (choice <= 0 || !w) return;
  TextControl *t = w->TXTextControl1;
  const int from = t->selStart();
  const int to = t->selLength() > 0 ? from + t->selLength() : t->textLength();
  const int count = replaceQuotes(t, from, to, frmConvertQuotes::conversionOf(choice));
  // A conversion that was asked for counts as an edit, whatever it found.
  MarkActiveTextAltered();
  msgBox(QString::number(count) + QStringLiteral(" replacements made."), mb::OkOnly | mb::Information);
  t->setFocus();
}

void ShowScribeSettings() {
  auto *main = dynamic_cast<ScribeMainWindow *>(Host::current().mainWindow());
  ParametersOptions options;
  options.runCommand = [main](const QString &command) {
    if (command == QLatin1String("SmallExplorer")) {
      RunSmallExplorer(ActiveDocument() ? FolderOfActiveText() : QString());
      return true;
    }
    if (command == QLatin1String("mnuBriefHelp")) {
      ShowScribeBriefHelp(true, ActiveModalOr(main));
      return true;
    }
    if (command == QLatin1String("BackupFolders")) {
      frmBackupDirs::showModal(ActiveModalOr(main));
      return true;
    }
    // The three outside programs: e-mail, browser, video player.
    static const char *const kPrograms[] = {"EmailProgram", "DefaultBrowser", "VideoPlayer"};
    for (int mode = 1; mode <= 3; ++mode) {
      if (command != QLatin1String(kPrograms[mode - 1])) continue;
      ShowScribeProgramLocations(mode, ActiveModalOr(main));
      return true;
    }
    if (command == QLatin1String("LoadNotesFile")) {
      ShowTopicalNotes(1);
      return true;
    }
    if (command == QLatin1String("OfficeFilesLocation")) {
      ShowProgramLocationsWindow(ActiveModalOr(main));
      return true;
    }
    if (command == QLatin1String("HandlingQuotes")) {
      ConvertQuotesInActiveText(ActiveModalOr(main));
      return true;
    }
    if (command == QLatin1String("GraphicsSettings")) {
      frmGraphicsSettings::showModal(ActiveModalOr(main));
      return true;
    }
    if (command == QLatin1String("MacroSettings")) {
      frmMacroSettings::showModal(ActiveModalOr(main));
      return true;
    }
    if (command == QLatin1String("FileProperties")) {
      ShowScribeDocumentProperties(ActiveModalOr(main));
      return true;
    }
    // The directory lister without a start folder, whatever text is open.
    if (command == QLatin1String("mnuMisc_DirList")) {
      Host::current().showDirectoryLister(QString());
      return true;
    }
    // These need no text: the main window's commands of the same names
    // go to the active text and do nothing without one.
    if (command == QLatin1String("KeyShortcuts")) return Host::current().showSharedWindow(command);
    if (command == QLatin1String("mnuSnipwatch")) {
      Host &h = Host::current();
      h.setValue(QStringLiteral("CallerCode"), 0);
      h.DialogResult = 0;
      h.showClipboardViewer();
      h.DialogResult = 0;
      return true;
    }
    if (command == QLatin1String("mnuEdit_ViewClipboard") && !(main && main->activeWindow())) {
      Host &h = Host::current();
      h.setValue(QStringLiteral("ClipInsertTarget"), -1);
      h.setValue(QStringLiteral("ClipDepositKind"), 0);
      h.setValue(QStringLiteral("ClipDepositText"), QString());
      h.showStorageArea();
      return true;
    }
    if (command == QLatin1String("mnuMisc_Explorer")) {
      ExploreFolder(QDir::currentPath(), ActiveModalOr(main));
      return true;
    }
    return main && main->runCommand(command);
  };
  options.apply = [main](const QString &what, int value) {
    if (!main) return;
    const ScribeSettings &s = G().settings;
    if (what == QLatin1String("MenuFont")) {
      ApplyMenuFont(main->menuBar());
    } else if (what == QLatin1String("DockstripFont")) {
      if (main->iGrid1 && main->iGrid1->isVisible()) {
        QFont f = main->iGrid1->font();
        f.setFamily(s.text(line::SideBarFontName));
        if (s.number(line::SideBarFontSize) > 0) f.setPointSize(int(s.number(line::SideBarFontSize)));
        f.setBold(s.number(line::SideBarFontBold) != 0);
        main->iGrid1->setFont(f);
      }
    } else if (what == QLatin1String("LoadedFilesFont") || what == QLatin1String("LoadedFilesColour")) {
      main->picLoadedFiles->ArrangeLoadedFilesPanel();
      main->ListLoadedDocuments();
    } else if (what == QLatin1String("ButtonColour")) {
      main->ApplyDockstripColour();
    } else if (what == QLatin1String("CurrentFileColour")) {
      main->ApplyCurrentFileColour();
    } else if (what == QLatin1String("MenuHeight")) {
      // Rows per menu: a longer menu scrolls.
      for (QMenu *m : main->menuBar()->findChildren<QMenu *>()) {
        const int row = m->fontMetrics().height() + 8;
        m->setMaximumHeight(value * row);
      }
    }
  };
  options.pick = [](QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                    bool folder) {
    return folder ? PickFolderFromTree(owner, title, start) : PickFileFromTree(owner, title, pattern, start, false);
  };
  frmParameters::showModal(options, ActiveModalOr(main));
  // Every open text takes the selection highlighting chosen, not only the
  // one in front: the setting is the program's.
  const bool dark = G().settings.number(line::SelectionHighlighting) != 0;
  for (const QPointer<DocumentWindowBase> &w : G().DocumentWindows)
    if (auto *d = dynamic_cast<DocumentWindow *>(w.data()); d && d->TXTextControl1) d->TXTextControl1->setDarkSelection(dark);
  FocusActiveText();
}

void DocumentWindow::RunContextMenuCommand(const QString &command) {
  if (run(command + QStringLiteral("_Clack")) || run(command)) return;
  if (command == QLatin1String("GotoDesktop")) {
    ToggleDesktop();
    return;
  }
  auto *main = dynamic_cast<ScribeMainWindow *>(Host::current().mainWindow());
  if (!main || !main->runCommand(command)) ShowOptionUnavailable();
}

void DocumentWindow::FollowSelection() {
  TextControl *t = TXTextControl1;
  const QString folder = QFileInfo(windowTitle()).absolutePath();
  const FollowTarget target = followTargetOf(t->selText(), folder);
  switch (target.kind) {
    case FollowTarget::WebAddress:
      openWithDesktop(QUrl(target.target));
      break;
    case FollowTarget::File:
      // A file another program shows goes there; the others open here.
      if (OpenByExtension(target.target) == 0) LoadTextFiles(target.target);
      break;
    case FollowTarget::Program:
      msgBox(QStringLiteral("This names a program or a script:\r\n\r\n") + QDir::toNativeSeparators(target.target) +
                 QStringLiteral("\r\n\r\nPrograms are not started from a name in a text."),
             mb::OkOnly | mb::Exclamation);
      break;
    case FollowTarget::Nothing:
      msgBox(QStringLiteral("The selection names no file or web address that can be loaded:\r\n\r\n") +
                 t->selText().left(200),
             mb::OkOnly | mb::Information);
      break;
  }
}

namespace {
// The unit question of the tab width window and the align window's slider
// ("MeasureUnits": 1 centimetres, 2 inches) set the program's unit: the
// measure dialogs, settings line 179 and every text's ruler follow it.
void offerMeasureUnit() { Host::current().keepValue(QStringLiteral("MeasureUnits"), G().MeasureUnit == 2 ? 1 : 2); }
void UpdateRulerUnits() {
  const bool metric = Host::current().keptValue(QStringLiteral("MeasureUnits"), 1).toInt() == 1;
  G().MeasureUnit = metric ? 2 : 1;
  G().settings.set(line::Centimetres, metric ? 1 : 0);
  for (const QPointer<DocumentWindowBase> &w : G().DocumentWindows)
    if (auto *d = dynamic_cast<DocumentWindow *>(w.data()); d && d->TXRuler1) d->TXRuler1->setMetric(metric);
}
}  // namespace

void DocumentWindow::addSharedFormatCommands() {
  auto &c = commands_;
  c[QStringLiteral("mnuAppearance_Clack")] = [] { ShowScribeAppearance(); };
  c[QStringLiteral("mnuMisc_Parameters_Clack")] = [] { ShowScribeSettings(); };
  // Main commands 8.8: the clock, then back to the text.
  c[QStringLiteral("mnuMisc_Timer_Clack")] = [] {
    Host::current().showClock();
    FocusActiveText();
  };
  c[QStringLiteral("FollowSelection")] = [this] { FollowSelection(); };
  TextControl *t = TXTextControl1;
  // The text's changed mark becomes the document's altered mark.
  auto afterwards = [this, t](bool wasChanged) {
    if (t->dataChanged() && !wasChanged) markTextAltered();
    FocusActiveText();
  };
  c[QStringLiteral("mnuEdit_Elements_Clack")] = [t, afterwards] {
    const bool was = t->dataChanged();
    t->setDataChanged(false);
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(t));
    h.showSymbolsWindow();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    afterwards(false);
    if (was) t->setDataChanged(true);
  };
  c[QStringLiteral("ShowElements")] = c[QStringLiteral("mnuEdit_Elements_Clack")];
  c[QStringLiteral("mnuEdit_Symbol_Clack")] = [this, t, afterwards] {
    const bool was = t->dataChanged();
    t->setDataChanged(false);
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolTarget"), 0);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(t));
    // The character goes into the text in the table's font: in another
    // font it would be another character.
    const QVariant inFont = h.value(QStringLiteral("CharBoxInsertsInFont"));
    h.setValue(QStringLiteral("CharBoxInsertsInFont"), 1);
    showSharedCharacterTable(window());
    h.setValue(QStringLiteral("CharBoxInsertsInFont"), inFont);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    afterwards(false);
    if (was) t->setDataChanged(true);
  };
  auto alignIndent = [this, t, afterwards](int mode) {
    const bool was = t->dataChanged();
    t->setDataChanged(false);
    Host &h = Host::current();
    h.setValue(QStringLiteral("IndentMode"), mode);
    h.setValue(QStringLiteral("TabWidth"), G().IndentStep);
    offerMeasureUnit();
    h.setValue(QStringLiteral("TabHairline"), QVariant::fromValue<QObject *>(tabHairline));
    frmIndent::showModal(*t, window());
    h.setValue(QStringLiteral("TabHairline"), QVariant());
    tabHairline->hide();
    UpdateRulerUnits();
    if (const int step = h.value(QStringLiteral("TabWidth")).toInt(); step > 0) G().IndentStep = step;
    afterwards(false);
    if (was) t->setDataChanged(true);
  };
  c[QStringLiteral("mnuEdit_Align_Clack")] = [alignIndent] { alignIndent(0); };
  c[QStringLiteral("mnuEdit_Indent_Clack")] = [alignIndent] { alignIndent(1); };
  c[QStringLiteral("ShowIndentDialog")] = c[QStringLiteral("mnuEdit_Indent_Clack")];
  c[QStringLiteral("mnuEdit_SetTab_Clack")] = [this, t, afterwards] {
    const bool was = t->dataChanged();
    t->setDataChanged(false);
    int width = G().IndentStep;
    Host::current().DialogResult = 0;
    offerMeasureUnit();
    frmTabWidth::showModal(*t, width, window());
    UpdateRulerUnits();
    if (width > 0) G().IndentStep = width;
    // "&Tab dialog": the control's own tab dialog follows.
    if (Host::current().DialogResult == 99) {
      Host::current().DialogResult = 0;
      TabsDialog::run(*t, window());
    }
    afterwards(false);
    if (was) t->setDataChanged(true);
  };
}

}  // namespace vh::scribe
