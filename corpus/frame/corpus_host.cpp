#include "corpus/frame/corpus_host.h"

#include "common/file_dialogs/shared_file_windows.h"
#include "common/core/control_helpers.h"
#include "common/file_dialogs/file_pick.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/core/link_helpers.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/open_with_file.h"
#include "corpus/frame/settings_window.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

// The roles of the shared windows the program opens, on its lines; an
// unbound role reads as its fallback.
CorpusHost::CorpusHost(CorpusMainWindow &window) : window_(window) {
  installSharedFileWindows(*this);
  setSettingsStore(&window.settings.lines());
  WebListLines web;
  web.file = 69;
  web.top = 504, web.left = 505, web.width = 506, web.height = 507;
  web.browser1 = 508, web.browser2 = 509, web.browser3 = 510, web.choice = 511;
  bindWebListLines(*this, web);
  // The file interface's window for the name of a file to save.
  bindSetting(QStringLiteral("FileNameEntry.Width"), 393);
  bindSetting(QStringLiteral("FileNameEntry.FontSize"), 394);
  // Its Ctrl+U turns the blanks alone into underscores, as the input line's
  // does: dots and commas of the name stay.
  EnterFileNameForm nameForm;
  nameForm.underscores = [](QString name) { return name.replace(QLatin1Char(' '), QLatin1Char('_')); };
  setEnterFileNameForm(std::move(nameForm));
  // The screen lock shows the corpus picture.
  bindSetting(wallpaperrole::File, line::DatasetPicture);
  bindSetting(wallpaperrole::Stretch, line::WallpaperStretch);
  installFieldWindows();
  // The suite's windows choose files through the program's file dialog.
  setTextWindowPicker([](const TextWindowPick &pick) -> std::optional<QString> {
    FileDialogAsk ask;
    ask.title = pick.title;
    ask.filter = pick.pattern;
    ask.proposedName = pick.proposed;
    ask.saving = pick.save;
    const QString chosen = askStandardFileDialog(ask).value(0);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  });
}

CorpusHost::~CorpusHost() {
  setTextWindowPicker({});
  setEnterFileNameForm({});
}

// The suite's field editor, field list and link window on the program's
// lines: their places, the user's browser, the deletion question and the
// menu font.  The
// field colours are values of the run, 0 (black) at start.
void CorpusHost::installFieldWindows() {
  installSharedFieldWindows(*this);
  setSharedWindow(QStringLiteral("FieldList"), [] {
    frmListFields::showModal(ActiveModalOr(Host::current().mainWindow()), FieldListForm::Corpus);
  });
  const struct {
    const char *role;
    int line;
  } lines[] = {{"FieldList.Width", 443},     {"FieldList.Height", 444},   {"FieldList.Top", 445},
               {"FieldList.Left", 446},      {"FieldContents.Top", 447},  {"FieldContents.Left", 448},
               {"FieldContents.Width", 449}, {"FieldEditor.Width", 457},  {"FieldEditor.Height", 458},
               {"FieldEditor.Top", 459},     {"FieldEditor.Left", 460},   {"BrowserProgram", 421},
               {"UseBrowserProgram", 450},   {"ConfirmDelete", 179},      {"MenuFont.Name", 379},
               {"MenuFont.Size", 380},       {"MenuFont.Bold", 381}};
  for (const auto &l : lines) bindSetting(QString::fromLatin1(l.role), l.line);
  // Create new field hands back 1 for a hyperlink, 0 for a text field.
  setValue(QStringLiteral("FieldKindsSwapped"), 1);
  setValue(QStringLiteral("FieldContentsBrowserOnly"), 1);
  setValue(QStringLiteral("FieldEntryToStorage"), 1);
  setValue(QStringLiteral("HyperlinkForeColour"), 0);
  setValue(QStringLiteral("TextFieldForeColour"), 0);
}

QWidget *CorpusHost::mainWindow() const { return &window_; }

void CorpusHost::showOptionUnavailable() { ShowOptionNotAvailable(); }

void CorpusHost::showNotEnoughSpace() { showNoRoomToDockWindow(); }

// The corpus picture as the screen lock; the return password is kept only
// as its hash, so the settings compare what is typed.
void CorpusHost::showWallpaper() {
  WallpaperOptions lock;
  lock.hasPassword = [this] { return !window_.settings.text(line::ReturnPassword).isEmpty(); };
  lock.checkPassword = [this](const QString &typed) { return window_.settings.passwordMatches(typed); };
  // Without a return password the picture simply closes.
  lock.askOnlyWithPassword = true;
  frmWallpaper::showModal(ActiveModalOr(&window_), lock);
}

void CorpusHost::showStorageArea() {
  // The field editor's entry hands its selection over as plain text; an
  // empty one just opens the area.
  const QVariant plain = value(QStringLiteral("ClipDepositPlainText"));
  if (plain.isValid()) {
    setValue(QStringLiteral("ClipDepositPlainText"), QVariant());
    const QString text = plain.toString();
    setValue(QStringLiteral("StorageAreaMode"), text.isEmpty() ? 9 : 0);
    setValue(QStringLiteral("StorageAreaText"), text);
    CorpusCommands::shared().run(QStringLiteral("StorageArea"));
    return;
  }
  showStorageForEditor(window_);
}

void CorpusHost::showTextColoursDialog() {
  if (value(QStringLiteral("FieldEditorOpen"), 0).toInt() != 1) return showOptionUnavailable();
  DialogResult = -1;
  const std::optional<QColor> chosen =
      askColour(colourFromValue(long(window_.settings.number(line::SecondaryBackColour))),
                ActiveModalOr(&window_));
  if (!chosen || colourValue(*chosen) == 0) return;
  setValue(QStringLiteral("TextForeColour"), qlonglong(colourValue(*chosen)));
  setValue(QStringLiteral("TextBackColour"), qlonglong(0xFFFFFF));
  DialogResult = 1;
}

void CorpusHost::showQuickFontDialog() {
  QFont initial(value(QStringLiteral("QuickFontName")).toString());
  const double size = value(QStringLiteral("QuickFontSize"), 0).toDouble();
  if (size > 0) initial.setPointSizeF(size);
  const std::optional<QFont> chosen = askFont(initial, ActiveModalOr(&window_));
  setValue(QStringLiteral("QuickFontApplied"), chosen ? 1 : 0);
  if (!chosen) return;
  setValue(QStringLiteral("QuickFontName"), chosen->family());
  setValue(QStringLiteral("QuickFontSize"), chosen->pointSizeF());
  // The font dialog has no raised or lowered place: the choice is neither.
  setValue(QStringLiteral("FontStyleFlags"), QVariantList{0, 0, 0, 0, 0, 0});
}

void CorpusHost::showOpenWithDialog() {
  // The caller starts what was chosen; starting it here as well ran it twice.
  DialogResult = 0;
  const QString file = value(QStringLiteral("OpenWithFile")).toString();
  if (file.trimmed().isEmpty()) return;
  showOpenWithWindow(linkAsArgument(file), window_.settings, ActiveModalOr(&window_));
}

void CorpusHost::showClipboardViewer() {
  // The internal editor asks to view the clipboard and paste from it.
  TextControl *editor = openEditorText();
  if (!editor) return showOptionUnavailable();
  DialogResult = frmViewAndPaste::showFor(*editor, corpusViewAndPasteForm(), editor->window());
}

void CorpusHost::showWebsiteList() { ShowWebsiteListWindow(&window_); }

void CorpusHost::showClock() { CorpusCommands::shared().run(QStringLiteral("ShowClock")); }

}  // namespace vh::corpus
